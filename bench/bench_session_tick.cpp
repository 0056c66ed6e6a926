// Session tick cost: a booted archive of a city block (about 400 entities: static buildings, dynamic
// crates, street lights, pickups, boost pads, patrolling guards and the player's car, plus the city
// chunks the streamer adds) ticked 600 times with the throttle held, against the car alone on a ground
// as the anchor and the 60 Hz frame budget.
// Then the city block's mix of entities grown to about 1,000 and 5,000 on a larger ground, at the same
// density, so the cost per entity should stay the same (the two sizes tick in turns of 20 frames).
// Then guards whose patrol target lies inside a walled yard (no path reaches it): a scene of about
// 1,000 entities with 50 guards, 39 of them sent into yards, against the same scene with every target
// outside the yards, at full and half size.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/bench_command_line.h"
#include "engine/core/archive.h"
#include "engine/gameplay/blueprint.h"
#include "engine/session/game_session.h"

namespace {

// A static ground (600 m unless told) with the player's car at its centre.
void add_ground_and_car(quor::Scene& scene, float half_size = 300.0f) {
    quor::Transform64 t;
    t.position = quor::DVec3{0, -0.5, 0};
    const auto ground = scene.spawn("Ground", t);
    scene.get(ground)->physics = quor::PhysicsBodyComponent{quor::RigidBodyKind::Static, quor::ColliderKind::Box,
                                                            quor::Vec3{half_size, 0.5f, half_size}};
    t.position = quor::DVec3{0, 0.5, 0};
    const auto car = scene.spawn_mesh("Player Car", t, quor::MeshRef{quor::MeshKind::VehicleBody, {}}, {});
    scene.get(car)->vehicle.emplace();
    quor::PhysicsBodyComponent car_body{quor::RigidBodyKind::Dynamic, quor::ColliderKind::Box, quor::Vec3{1.0f, 0.5f, 2.0f}};
    car_body.mass_kg = 1200.0f;
    scene.get(car)->physics = car_body;
}

quor::Scene make_block(bool populated) {
    quor::Scene scene("Bench Block");
    add_ground_and_car(scene);
    quor::Transform64 t;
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

std::unique_ptr<quor::GameSession> boot(const quor::Scene& scene) {
    quor::QuorVfs vfs;
    const std::string doc = scene.to_json_pretty();
    vfs.insert("scenes/main.quorscene", std::vector<std::uint8_t>(doc.begin(), doc.end()));
    std::string error;
    auto session = quor::GameSession::from_quorpak_bytes(vfs.write_quorpak(), quor::TargetPlatform::LinuxX64, false, &error);
    if (!session) std::fprintf(stderr, "boot failed: %s\n", error.c_str());
    return session;
}

double ms_per_tick(const quor::Scene& scene, float throttle, int ticks, std::size_t* entities) {
    quor::QuorVfs vfs;
    const std::string doc = scene.to_json_pretty();
    vfs.insert("scenes/main.quorscene", std::vector<std::uint8_t>(doc.begin(), doc.end()));
    std::string error;
    auto session = quor::GameSession::from_quorpak_bytes(vfs.write_quorpak(), quor::TargetPlatform::LinuxX64, false, &error);
    if (!session) {
        std::fprintf(stderr, "boot failed: %s\n", error.c_str());
        return 0.0;
    }
    quor::GameplayInput input;
    input.throttle = throttle;
    session->tick(1.0f / 60.0f, input);  // first frame builds the bodies
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < ticks; ++i) session->tick(1.0f / 60.0f, input);
    const auto end = std::chrono::steady_clock::now();
    if (entities) *entities = session->scene.entities.size();
    return std::chrono::duration<double, std::milli>(end - start).count() / ticks;
}

// The city block's mix in its proportions (buildings and crates 30 % each, street lights 20 %, pickups
// 10 %, boost pads 6 %, guards 4 %), `count` entities in all, dealt round the kinds on a grid of 10 m
// cells that grows with the count; the cells near the car stay empty.
quor::Scene make_mix(int count) {
    const int cells_per_row = static_cast<int>(std::ceil(std::sqrt(count * 1.1))) + 4;
    const double half = cells_per_row * 5.0;
    quor::Scene scene("Bench Mix");
    add_ground_and_car(scene, static_cast<float>(half + 20.0));
    quor::Transform64 t;
    static constexpr int kDeal[50] = {0, 1, 2, 0, 1, 3, 0, 1, 2, 4, 0, 1, 2, 0, 1, 3, 0, 1, 2, 5, 0, 1, 2, 0, 1,
                                      3, 0, 1, 2, 4, 0, 1, 2, 0, 1, 3, 0, 1, 2, 5, 0, 1, 2, 0, 1, 3, 4, 0, 1, 2};
    int placed = 0;
    for (int cell = 0; placed < count; ++cell) {
        const double x = -half + (cell % cells_per_row + 0.5) * 10.0;
        const double z = -half + (cell / cells_per_row + 0.5) * 10.0;
        if (std::abs(x) < 20.0 && std::abs(z) < 20.0) continue;
        switch (kDeal[placed % 50]) {
            case 0: {
                t.position = quor::DVec3{x, 6.0, z};
                const auto id = scene.spawn_mesh("Building", t, quor::MeshRef{}, {});
                scene.get(id)->physics = quor::PhysicsBodyComponent{quor::RigidBodyKind::Static, quor::ColliderKind::Box,
                                                                    quor::Vec3{4.0f, 6.0f, 4.0f}};
                break;
            }
            case 1: {
                t.position = quor::DVec3{x, 0.6, z};
                const auto id = scene.spawn_mesh("Crate", t, quor::MeshRef{}, {});
                quor::PhysicsBodyComponent box{quor::RigidBodyKind::Dynamic};
                box.mass_kg = 30.0f;
                scene.get(id)->physics = box;
                break;
            }
            case 2:
                t.position = quor::DVec3{x, 5.0, z};
                scene.get(scene.spawn("Street Light", t))->point_light.emplace();
                break;
            case 3:
                t.position = quor::DVec3{x, 1.2, z};
                scene.get(scene.spawn("Kit", t))->pickup.emplace();
                break;
            case 4:
                t.position = quor::DVec3{x, 0.0, z};
                scene.get(scene.spawn("Boost Pad", t))->trigger_volume.emplace();
                break;
            default: {
                t.position = quor::DVec3{x, 0.5, z};
                const auto id = scene.spawn("Guard", t);
                scene.get(id)->ai_brain.emplace();
                scene.get(id)->nav_agent.emplace();
                break;
            }
        }
        ++placed;
    }
    scene.blueprint = quor::BlueprintGraph::city_trigger_surge().to_json_pretty();
    return scene;
}

// Four walled yards (closed rings of static walls) around a car, patrolling guards and street lights.
// `scale` 2 gives 50 guards and about 1,000 entities, 1 half of each. With `into_yards`, 39 in 50
// guards patrol to a yard's centre, which no path reaches; otherwise to a spot outside that yard.
quor::Scene make_yard_scene(int scale, bool into_yards) {
    quor::Scene scene("Bench Yards");
    add_ground_and_car(scene);
    quor::Transform64 t;

    const quor::DVec3 yards[4] = {{-60, 0, -60}, {60, 0, -60}, {-60, 0, 60}, {60, 0, 60}};
    for (const quor::DVec3& c : yards) {
        // Inner 12 x 12 m, walls 2 m thick and 3 m high, overlapping at the corners.
        const struct {
            double dx, dz;
            float hx, hz;
        } walls[4] = {{0, 7, 8, 1}, {0, -7, 8, 1}, {7, 0, 1, 8}, {-7, 0, 1, 8}};
        for (const auto& w : walls) {
            t.position = quor::DVec3{c.x + w.dx, 1.5, c.z + w.dz};
            const auto id = scene.spawn_mesh("Yard Wall", t, quor::MeshRef{}, {});
            scene.get(id)->physics = quor::PhysicsBodyComponent{quor::RigidBodyKind::Static, quor::ColliderKind::Box,
                                                                quor::Vec3{w.hx, 1.5f, w.hz}};
        }
    }
    const int guards = 25 * scale;
    const int shut_out = guards * 39 / 50;
    for (int i = 0; i < guards; ++i) {
        // Guards on two rings between the yards, out of the car's sight.
        const double angle = i * 2.399963;
        const double radius = 36.0 + (i % 2) * 46.0;
        t.position = quor::DVec3{radius * std::cos(angle), 0.5, radius * std::sin(angle)};
        const auto id = scene.spawn("Guard", t);
        quor::AiBrainComponent brain;
        brain.home_pos = t.position;
        const quor::DVec3& yard = yards[i % 4];
        brain.patrol_target = into_yards && i < shut_out ? yard : quor::DVec3{yard.x * 0.6, 0.5, yard.z * 0.6};
        scene.get(id)->ai_brain = brain;
    }
    const int lights = 475 * scale;
    for (int i = 0; i < lights; ++i) {
        t.position = quor::DVec3{-90.0 + (i % 40) * 4.5, 5.0, -90.0 + (i / 40) * 4.5 * 40.0 / (lights / 40 + 1)};
        scene.get(scene.spawn("Street Light", t))->point_light.emplace();
    }
    return scene;
}

struct YardRun {
    double ms_per_tick = 0.0;
    std::size_t entities = 0;
    std::vector<quor::DVec3> guard_positions;  // in scene order
    bool shut_out_agree = true;  // every guard without a path has none by a fresh search either
};

std::unique_ptr<quor::GameSession> boot_yards(int scale, bool into_yards) {
    quor::QuorVfs vfs;
    const std::string doc = make_yard_scene(scale, into_yards).to_json_pretty();
    vfs.insert("scenes/main.quorscene", std::vector<std::uint8_t>(doc.begin(), doc.end()));
    std::string error;
    auto session = quor::GameSession::from_quorpak_bytes(vfs.write_quorpak(), quor::TargetPlatform::LinuxX64, false, &error);
    if (!session) {
        std::fprintf(stderr, "boot failed: %s\n", error.c_str());
        return nullptr;
    }
    const quor::GameplayInput input;
    for (int i = 0; i < 30; ++i) session->tick(1.0f / 60.0f, input);  // bodies, streamed chunks, the nav grid
    return session;
}

YardRun summary(const quor::GameSession& session, double total_ms, int ticks) {
    YardRun run;
    run.ms_per_tick = total_ms / ticks;
    run.entities = session.scene.entities.size();
    for (const quor::Entity& e : session.scene.entities) {
        if (!e.ai_brain || !e.nav_agent) continue;
        run.guard_positions.push_back(e.transform.position);
        if (e.nav_agent->path.empty() && !session.nav.find_path(e.transform.position, e.nav_agent->goal).empty())
            run.shut_out_agree = false;
    }
    return run;
}

// Both scenes tick in turn, so a change in the machine's load falls on both alike.
std::pair<YardRun, YardRun> run_yards(int scale, int ticks) {
    auto reachable = boot_yards(scale, false);
    auto shut = boot_yards(scale, true);
    if (!reachable || !shut) return {};
    const quor::GameplayInput input;
    double reachable_ms = 0.0, shut_ms = 0.0;
    for (int i = 0; i < ticks; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        reachable->tick(1.0f / 60.0f, input);
        const auto t1 = std::chrono::steady_clock::now();
        shut->tick(1.0f / 60.0f, input);
        const auto t2 = std::chrono::steady_clock::now();
        reachable_ms += std::chrono::duration<double, std::milli>(t1 - t0).count();
        shut_ms += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    return {summary(*reachable, reachable_ms, ticks), summary(*shut, shut_ms, ticks)};
}

// CPU time of the calling thread in milliseconds: what a tick costs without the time the machine gives to
// other processes.
double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}

// The full mix at 1,000 and 5,000 entities, ticked in blocks of 20 taken in turn after the first frame, so
// that a change in the machine's load falls on both sizes alike while each block runs on its own warm
// caches. Also what each system of the pipeline took in all.
struct MixPair {
    std::size_t entities[2] = {0, 0};
    double total_ms[2] = {0.0, 0.0};
    double cpu_ms[2] = {0.0, 0.0};  ///< the ticking thread's CPU time
    std::vector<std::string> systems;
    std::vector<double> system_ms[2];
    int ticks = 0;
    bool booted = false;

    double us_per_entity(int k, double ms) const { return ms * 1000.0 / (static_cast<double>(entities[k]) * ticks); }
};

MixPair run_mix_pair(int ticks) {
    constexpr int kBlock = 20;
    MixPair run;
    std::unique_ptr<quor::GameSession> sessions[2] = {boot(make_mix(1000)), boot(make_mix(5000))};
    if (!sessions[0] || !sessions[1]) return run;
    run.booted = true;
    const quor::GameplayInput input;
    for (const auto& entry : sessions[0]->scheduler.entries()) run.systems.push_back(entry.name);
    for (int k = 0; k < 2; ++k) {
        run.system_ms[k].assign(run.systems.size(), 0.0);
        sessions[k]->tick(1.0f / 60.0f, input);  // first frame builds the bodies
    }
    std::vector<std::uint64_t> runs;
    for (run.ticks = 0; run.ticks < ticks; run.ticks += kBlock) {
        for (int k = 0; k < 2; ++k) {
            quor::GameSession& session = *sessions[k];
            for (int i = 0; i < kBlock; ++i) {
                runs.clear();
                for (const auto& entry : session.scheduler.entries()) runs.push_back(entry.runs);
                const double c0 = thread_cpu_ms();
                const auto t0 = std::chrono::steady_clock::now();
                session.tick(1.0f / 60.0f, input);
                const auto t1 = std::chrono::steady_clock::now();
                run.cpu_ms[k] += thread_cpu_ms() - c0;
                run.total_ms[k] += std::chrono::duration<double, std::milli>(t1 - t0).count();
                const auto& entries = session.scheduler.entries();
                for (std::size_t n = 0; n < run.systems.size() && n < entries.size(); ++n)
                    if (entries[n].runs != runs[n]) run.system_ms[k][n] += entries[n].last_ms;
            }
        }
    }
    for (int k = 0; k < 2; ++k) run.entities[k] = sessions[k]->scene.entities.size();
    return run;
}

// Where the full mix's tick goes: per system of the pipeline and for the rest of the tick, microseconds per
// entity at both sizes.
int print_mix_parts(int ticks) {
    const MixPair run = run_mix_pair(ticks);
    if (!run.booted) return 1;
    std::printf("full mix, us per entity per tick        %6zu ents  %6zu ents  ratio\n", run.entities[0],
                run.entities[1]);
    auto row = [&](const char* name, double small_ms, double large_ms) {
        const double a = run.us_per_entity(0, small_ms), b = run.us_per_entity(1, large_ms);
        std::printf("  %-36s %11.4f  %11.4f  %5.2fx\n", name, a, b, a > 0.0 ? b / a : 0.0);
    };
    double in_systems[2] = {0.0, 0.0};
    for (std::size_t n = 0; n < run.systems.size(); ++n) {
        in_systems[0] += run.system_ms[0][n];
        in_systems[1] += run.system_ms[1][n];
        row(run.systems[n].c_str(), run.system_ms[0][n], run.system_ms[1][n]);
    }
    row("(rest of the tick)", run.total_ms[0] - in_systems[0], run.total_ms[1] - in_systems[1]);
    row("whole tick", run.total_ms[0], run.total_ms[1]);
    row("whole tick, the thread's CPU time", run.cpu_ms[0], run.cpu_ms[1]);
    return 0;
}

}  // namespace

// `bench_session_tick [mix-1000|mix-5000 [ticks]]`: with an argument, only that size of the full mix runs
// (for a profiler). `bench_session_tick mix-parts [ticks]`: both sizes, with the time of each system.
namespace {

constexpr std::string_view kProgram = "bench_session_tick";

void print_usage(std::ostream& out) {
    out << "Usage: bench_session_tick [mix-1000 | mix-5000 | mix-parts [ticks]]\n"
        << "       bench_session_tick --help | --version\n"
        << "A run named alone ticks that mix only, [ticks] times (1 to 1000000, default 300); mix-parts splits the tick into its parts.\n"
        << "Session tick cost: a booted archive of a city block (about 400 entities: static buildings, dynamic\n"
        << "crates, street lights, pickups, boost pads, patrolling guards and the player's car, plus the city\n"
        << "chunks the streamer adds) ticked 600 times with the throttle held, against the car alone on a ground\n"
        << "as the anchor and the 60 Hz frame budget.\n"
        << "Then the city block's mix of entities grown to about 1,000 and 5,000 on a larger ground, at the same\n"
        << "density, so the cost per entity should stay the same (the two sizes tick in turns of 20 frames).\n"
        << "Then guards whose patrol target lies inside a walled yard (no path reaches it): a scene of about\n"
        << "1,000 entities with 50 guards, 39 of them sent into yards, against the same scene with every target\n"
        << "outside the yards, at full and half size.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const quor::bench::BenchArguments args = quor::bench::read_bench_arguments(argc, argv, kProgram, print_usage, 2);
    if (args.exit_code) return *args.exit_code;
    if (!args.words.empty()) {
        const std::string& which = args.words[0];
        if (which != "mix-1000" && which != "mix-5000" && which != "mix-parts")
            return quor::bench::refuse_usage(kProgram, "unknown run " + quor::runtime::echoed_value(which) +
                                                           " (runs: mix-1000, mix-5000, mix-parts)");
        const std::optional<std::int64_t> ticks_read = args.whole_number(1, kProgram, "[ticks]", "ticks", 1, 1000000, 300);
        if (!ticks_read) return quor::runtime::kExitUsage;
        const int ticks = static_cast<int>(*ticks_read);
        if (which == "mix-parts") return print_mix_parts(ticks);
        std::size_t entities = 0;
        const double ms = ms_per_tick(make_mix(which == "mix-1000" ? 1000 : 5000), 0.0f, ticks, &entities);
        std::printf("session tick, full mix, %zu entities: %8.3f ms/tick\n", entities, ms);
        return 0;
    }
    constexpr int kTicks = 600;
    std::size_t anchor_entities = 0;
    std::size_t block_entities = 0;
    const double anchor = ms_per_tick(make_block(false), 1.0f, kTicks, &anchor_entities);
    const double block = ms_per_tick(make_block(true), 1.0f, kTicks, &block_entities);
    std::printf("session tick, car on a ground, streamed chunks (%zu entities):  %8.3f ms/tick (anchor)\n", anchor_entities, anchor);
    std::printf("session tick, city block, streamed chunks (%zu entities):%8.3f ms/tick (%.2fx the anchor, %.1f%% of a 60 Hz frame)\n",
                block_entities, block, anchor > 0.0 ? block / anchor : 0.0, block / (1000.0 / 60.0) * 100.0);

    // The car stands still here, so both sizes see the same play around it.
    const MixPair mix = run_mix_pair(300);
    if (mix.booted) {
        const double small_us = mix.us_per_entity(0, mix.total_ms[0]);
        const double large_us = mix.us_per_entity(1, mix.total_ms[1]);
        std::printf("session tick, full mix, %zu entities:       %8.3f ms/tick, %6.3f us/entity (anchor)\n",
                    mix.entities[0], mix.total_ms[0] / mix.ticks, small_us);
        std::printf("session tick, full mix, %zu entities:       %8.3f ms/tick, %6.3f us/entity (%.2fx the anchor per entity, goal <= 1.3x)\n",
                    mix.entities[1], mix.total_ms[1] / mix.ticks, large_us, large_us / small_us);
        const double small_cpu = mix.us_per_entity(0, mix.cpu_ms[0]), large_cpu = mix.us_per_entity(1, mix.cpu_ms[1]);
        std::printf("  the same in the ticking thread's CPU time:     %6.3f and %6.3f us/entity (%.2fx)\n", small_cpu,
                    large_cpu, large_cpu / small_cpu);
    }

    constexpr int kYardTicks = 300;
    double per_size[2] = {0.0, 0.0};
    bool all_same = true;
    for (const int scale : {2, 1}) {
        const auto [reachable, shut] = run_yards(scale, kYardTicks);
        // Guards with the same (reachable) target walk the same way in both scenes.
        const int guards = 25 * scale, shut_out = guards * 39 / 50;
        bool same = shut.shut_out_agree && reachable.shut_out_agree &&
                    shut.guard_positions.size() == static_cast<std::size_t>(guards) &&
                    reachable.guard_positions.size() == shut.guard_positions.size();
        for (int i = shut_out; same && i < guards; ++i)
            same = shut.guard_positions[static_cast<std::size_t>(i)] == reachable.guard_positions[static_cast<std::size_t>(i)];
        all_same = all_same && same;
        per_size[scale - 1] = shut.ms_per_tick;
        std::printf("session tick, %zu entities, %d guards, all targets reachable:      %8.3f ms/tick (anchor)\n",
                    reachable.entities, guards, reachable.ms_per_tick);
        std::printf("session tick, %zu entities, %d guards, %d targets walled off:      %8.3f ms/tick (%.2fx the anchor, goal <= 1.2x) %s\n",
                    shut.entities, guards, shut_out, shut.ms_per_tick, shut.ms_per_tick / reachable.ms_per_tick,
                    same ? "identical" : "DIFFERENT");
    }
    std::printf("walled-off targets, full size / half size: %.2fx (linear: 2.0)\n", per_size[1] / per_size[0]);
    return all_same ? 0 : 1;
}
