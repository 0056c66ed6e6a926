// Session tick cost: a booted archive of a city block (about 400 entities: static buildings, dynamic
// crates, street lights, pickups, boost pads, patrolling guards and the player's car, plus the city
// chunks the streamer adds) ticked 600 times with the throttle held, against the car alone on a ground
// as the anchor and the 60 Hz frame budget.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/gameplay/blueprint.h"
#include "engine/session/game_session.h"

namespace {

quor::Scene make_block(bool populated) {
    quor::Scene scene("Bench Block");
    quor::Transform64 t;
    t.position = quor::DVec3{0, -0.5, 0};
    const auto ground = scene.spawn("Ground", t);
    scene.get(ground)->physics = quor::PhysicsBodyComponent{quor::RigidBodyKind::Static, quor::ColliderKind::Box,
                                                            quor::Vec3{300.0f, 0.5f, 300.0f}};
    t.position = quor::DVec3{0, 0.5, 0};
    const auto car = scene.spawn_mesh("Player Car", t, quor::MeshRef{quor::MeshKind::VehicleBody, {}}, {});
    scene.get(car)->vehicle.emplace();
    quor::PhysicsBodyComponent car_body{quor::RigidBodyKind::Dynamic, quor::ColliderKind::Box, quor::Vec3{1.0f, 0.5f, 2.0f}};
    car_body.mass_kg = 1200.0f;
    scene.get(car)->physics = car_body;
    if (!populated) return scene;

    for (int i = 0; i < 120; ++i) {  // buildings on a grid
        t.position = quor::DVec3{-110.0 + (i % 12) * 20.0, 6.0, -110.0 + (i / 12) * 20.0 + 8.0};
        const auto id = scene.spawn_mesh("Building", t, quor::MeshRef{}, {});
        scene.get(id)->physics = quor::PhysicsBodyComponent{quor::RigidBodyKind::Static, quor::ColliderKind::Box,
                                                            quor::Vec3{4.0f, 6.0f, 4.0f}};
    }
    for (int i = 0; i < 120; ++i) {  // crates
        t.position = quor::DVec3{-60.0 + (i % 20) * 6.0, 0.6, 30.0 + (i / 20) * 6.0};
        const auto id = scene.spawn_mesh("Crate", t, quor::MeshRef{}, {});
        quor::PhysicsBodyComponent box{quor::RigidBodyKind::Dynamic};
        box.mass_kg = 30.0f;
        scene.get(id)->physics = box;
    }
    for (int i = 0; i < 80; ++i) {  // street lights
        t.position = quor::DVec3{-100.0 + (i % 20) * 10.0, 5.0, -4.0 + (i / 20) * 2.0};
        scene.get(scene.spawn("Street Light", t))->point_light.emplace();
    }
    for (int i = 0; i < 40; ++i) {  // pickups along the road
        t.position = quor::DVec3{0.0, 1.2, -20.0 - i * 8.0};
        scene.get(scene.spawn("Kit", t))->pickup.emplace();
    }
    for (int i = 0; i < 24; ++i) {  // boost pads
        t.position = quor::DVec3{0.0, 0.0, -40.0 - i * 12.0};
        scene.get(scene.spawn("Boost Pad", t))->trigger_volume.emplace();
    }
    for (int i = 0; i < 16; ++i) {  // guards
        t.position = quor::DVec3{-30.0 + i * 4.0, 0.5, 60.0};
        const auto id = scene.spawn("Guard", t);
        scene.get(id)->ai_brain.emplace();
        scene.get(id)->nav_agent.emplace();
    }
    scene.blueprint = quor::BlueprintGraph::city_trigger_surge().to_json_pretty();
    return scene;
}

double ms_per_tick(bool populated, int ticks, std::size_t* entities) {
    quor::QuorVfs vfs;
    const std::string doc = make_block(populated).to_json_pretty();
    vfs.insert("scenes/main.quorscene", std::vector<std::uint8_t>(doc.begin(), doc.end()));
    std::string error;
    auto session = quor::GameSession::from_quorpak_bytes(vfs.write_quorpak(), quor::TargetPlatform::LinuxX64, false, &error);
    if (!session) {
        std::fprintf(stderr, "boot failed: %s\n", error.c_str());
        return 0.0;
    }
    quor::GameplayInput input;
    input.throttle = 1.0f;
    session->tick(1.0f / 60.0f, input);  // first frame builds the bodies
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < ticks; ++i) session->tick(1.0f / 60.0f, input);
    const auto end = std::chrono::steady_clock::now();
    if (entities) *entities = session->scene.entities.size();
    return std::chrono::duration<double, std::milli>(end - start).count() / ticks;
}

}  // namespace

int main() {
    constexpr int kTicks = 600;
    std::size_t anchor_entities = 0;
    std::size_t block_entities = 0;
    const double anchor = ms_per_tick(false, kTicks, &anchor_entities);
    const double block = ms_per_tick(true, kTicks, &block_entities);
    std::printf("session tick, car on a ground, streamed chunks (%zu entities):  %8.3f ms/tick (anchor)\n", anchor_entities, anchor);
    std::printf("session tick, city block, streamed chunks (%zu entities):%8.3f ms/tick (%.2fx the anchor, %.1f%% of a 60 Hz frame)\n",
                block_entities, block, anchor > 0.0 ? block / anchor : 0.0, block / (1000.0 / 60.0) * 100.0);
    return 0;
}
