// A small playable archive for the player tests: a ground slab, a player car and a crate.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/scene/scene.h"

namespace quor::runtime::test {

// Builds the arena scene in code, turns it into JSON text and packs that as the single entry of an
// in-memory archive. Callers load the bytes directly or write them to a file first. The name is a
// shared constant because the window test expects it in the title.
inline constexpr const char* kArenaName = "Player Test Arena";

inline Scene make_player_arena() {
    Scene scene(kArenaName);
    Transform64 t;
    t.position = {0, -0.5, 0};
    t.scale = {200, 1, 200};
    MaterialPbr grass;
    grass.base_color = {0.25f, 0.55f, 0.2f, 1.0f};
    const std::uint64_t ground = scene.spawn_mesh("Ground", t, MeshRef{MeshKind::Cube, {}}, grass);
    // The collider takes half the scale on each axis: 200, 1, 200 becomes 100, 0.5, 100.
    scene.get(ground)->physics = PhysicsBodyComponent{RigidBodyKind::Static, ColliderKind::Box, {100, 0.5, 100}};
    t.position = {0, 0.6, 0};
    // The transform is reused, so without this reset the car and the crate would inherit the
    // slab's scale of 200.
    t.scale = {1, 1, 1};
    MaterialPbr paint;
    paint.base_color = {0.8f, 0.1f, 0.1f, 1.0f};
    const std::uint64_t car = scene.spawn_mesh("Player Car", t, MeshRef{MeshKind::VehicleBody, {}}, paint);
    scene.get(car)->vehicle.emplace();
    PhysicsBodyComponent body{RigidBodyKind::Dynamic, ColliderKind::Box, {1.0f, 0.5f, 2.0f}};
    body.mass_kg = 1200.0f;
    scene.get(car)->physics = body;
    t.position = {3, 0.5, -6};
    scene.spawn_mesh("Crate", t, MeshRef{MeshKind::Cube, {}}, MaterialPbr{});
    return scene;
}

inline std::vector<std::uint8_t> player_arena_archive() {
    const std::string text = make_player_arena().to_json_pretty();
    QuorVfs vfs;
    vfs.insert("scenes/main.quorscene", std::vector<std::uint8_t>(text.begin(), text.end()));
    return vfs.write_quorpak();
}

}  // namespace quor::runtime::test
