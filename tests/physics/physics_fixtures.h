// Small scene builders shared by the physics tests.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/scene.h"

namespace quor::test {

// Spawns a cube mesh and attaches a physics component; the simulation makes the body later, when
// it syncs. One size argument serves every collider: x doubles as the radius and y as the half
// height, so {0.3, 0.3, 0.3} gives a sphere of radius 0.3. Values are stored unclamped, which lets
// tests pass zeros.
inline std::uint64_t add_body(Scene& scene, const std::string& name, DVec3 pos, RigidBodyKind kind,
                              ColliderKind shape = ColliderKind::Box, Vec3 half = {0.5f, 0.5f, 0.5f},
                              float mass = 10.0f) {
    Transform64 t;
    t.position = pos;
    const std::uint64_t id = scene.spawn_mesh(name, t, MeshRef{MeshKind::Cube, {}}, MaterialPbr{});
    PhysicsBodyComponent body;
    body.kind = kind;
    body.shape = shape;
    body.half_extents = half;
    body.radius = half.x;
    body.half_height = half.y;
    body.mass_kg = mass;
    scene.get(id)->physics = body;
    return id;
}

/// A static slab whose top face is at y = 0.
inline std::uint64_t add_ground(Scene& scene) {
    // The centre at −0.5 plus the half height of 0.5 puts the top at 0. The slab reaches 400 m
    // from the centre on each side.
    return add_body(scene, "Ground", DVec3{0.0, -0.5, 0.0}, RigidBodyKind::Static, ColliderKind::Box,
                    Vec3{400.0f, 0.5f, 400.0f}, 0.0f);
}

/// The open-world city's player car, as the city template builds it.
inline std::uint64_t add_supercar(Scene& scene, DVec3 pos = DVec3{48.0, 0.65, 56.0}) {
    Transform64 t;
    t.position = pos;
    MaterialPbr paint;
    paint.base_color = {0.14f, 0.80f, 0.98f, 1.0f};
    paint.metallic = 0.85f;
    paint.roughness = 0.18f;
    const std::uint64_t id = scene.spawn_mesh("QuorGT Supercar", t, MeshRef{MeshKind::VehicleBody, {}}, paint);
    Entity& car = *scene.get(id);
    car.tag = "PlayerVehicle";
    PhysicsBodyComponent body;
    body.kind = RigidBodyKind::Dynamic;
    body.shape = ColliderKind::Box;
    // Half extents, so the box is 2 × 1.1 × 4.5 m. At the default height of 0.65 its underside
    // sits 0.1 m above y = 0.
    body.half_extents = Vec3{1.0f, 0.55f, 2.25f};
    body.mass_kg = 1450.0f;
    body.friction = 0.72f;
    car.physics = body;
    VehicleComponent v;
    v.is_player_controlled = true;
    v.max_speed_kmh = 220.0f;
    v.acceleration = 32.0f;
    v.brake_force = 44.0f;
    v.steer_speed = 2.6f;
    v.health = 100.0f;
    v.max_health = 100.0f;
    // Having a vehicle component is what makes the simulation lock tipping and refuse to grab this
    // body.
    car.vehicle = v;
    return id;
}

}  // namespace quor::test
