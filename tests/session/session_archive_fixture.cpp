/*
 * Builds a small playable scene and turns it into an archive image in memory from which a session
 * can boot. The scene from make_arena goes to pack, which stores it as JSON beside the caller's
 * entries and returns the bytes. The importers are state shared between tests, and the guard's
 * destructor clears them.
 */
#include "tests/session/session_archive_fixture.h"

#include <gtest/gtest.h>

#include "engine/core/archive.h"
#include "engine/session/session_importers.h"

namespace quor::test {

std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

Scene make_arena(ArenaIds* ids, std::string_view name) {
    Scene scene{std::string(name)};
    Transform64 t;
    // The ground's box is centred half a metre down with a half height of 0.5, so its top lies at
    // y = 0 and the car's box rests on it.
    t.position = {0, -0.5, 0};
    const std::uint64_t ground = scene.spawn("Ground", t);
    scene.get(ground)->physics = PhysicsBodyComponent{RigidBodyKind::Static, ColliderKind::Box, {120, 0.5, 120}};
    t.position = {0, 0.5, 0};
    const std::uint64_t car = scene.spawn_mesh("Player Car", t, MeshRef{MeshKind::VehicleBody, {}}, MaterialPbr{});
    scene.get(car)->vehicle.emplace();
    scene.get(car)->vehicle->max_speed_kmh = 90.0f;
    PhysicsBodyComponent body{RigidBodyKind::Dynamic, ColliderKind::Box, {1.0f, 0.5f, 2.0f}};
    body.mass_kg = 1200.0f;
    scene.get(car)->physics = body;
    t.position = {4, 0.5, 0};
    const std::uint64_t runner = scene.spawn("Runner", t);
    scene.get(runner)->character.emplace();
    scene.get(runner)->visible = false;
    t.position = {0, 1.2, 1.5};
    const std::uint64_t kit = scene.spawn("Kit", t);
    scene.get(kit)->pickup.emplace();
    scene.get(kit)->pickup->quantity = 3;
    t.position = {60, 0, 0};
    const std::uint64_t warp = scene.spawn("Warp Pad", t);
    TriggerVolumeComponent pad;
    pad.kind = TriggerVolumeKind::Teleport;
    pad.label = "Warp Gate";
    pad.target_pos = {5, 0.5, 5};
    scene.get(warp)->trigger_volume = pad;
    // Callers that need no ids pass null.
    if (ids) *ids = {car, runner, kit, warp};
    return scene;
}

std::vector<std::uint8_t> pack(const Scene& scene, const ArchiveEntries& extra) {
    QuorVfs vfs;
    EXPECT_TRUE(vfs.insert("scenes/main.quorscene", bytes_of(scene.to_json_pretty())));
    // A refused entry fails the test but does not stop the packing.
    for (const auto& [path, bytes] : extra) EXPECT_TRUE(vfs.insert(path, bytes));
    return vfs.write_quorpak();
}

SessionImportersGuard::~SessionImportersGuard() { set_session_importers({}); }

}  // namespace quor::test
