/*
 * Checks how rays, shockwaves, pushes, grabs and arc prediction read and change the world. Two
 * kinds of ray query appear: raycast_world tests physics bodies, while pick_entity_ray tests boxes
 * around visible meshes and needs no simulation. Rays are given relative to the floating origin,
 * but hit points, teleports and blast centres are world positions. The simulation calls bring the
 * scene's bodies in by themselves, so the tests rarely sync first. Velocities are mostly read
 * before any step, so gravity doesn't disturb the expected numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/physics/physics_simulation.h"
#include "tests/physics/physics_fixtures.h"

namespace quor {
namespace {

using test::add_body;

TEST(Queries, RayCastFindsTheNearestBodyWithinAtLeastOneMetre) {
    Scene scene("Rays");
    const auto near_box = add_body(scene, "Near", {100, 0, -5}, RigidBodyKind::Static);
    add_body(scene, "Far", {100, 0, -10}, RigidBodyKind::Dynamic);
    const auto roof = add_body(scene, "Roof", {100, 0.8, 0}, RigidBodyKind::Static, ColliderKind::Box, {2, 0.1f, 2});
    PhysicsSimulation physics;
    FloatingOrigin origin;
    origin.origin = DVec3{100, 0, 0};

    // The direction has length 2 but the distance is in metres: from z = 2 to the near box's face
    // at −4.5 is 6.5. The point comes back in world space, so x is 100, not 0.
    const auto hit = physics.raycast_world(Ray3{{0, 0.0f, 2}, {0, 0, -2}}, scene, origin, 50.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->entity_id, near_box);
    EXPECT_NEAR(hit->distance, 6.5f, 1e-3f);
    EXPECT_NEAR(hit->point.x, 100.0, 1e-6);
    EXPECT_NEAR(hit->point.z, -4.5, 1e-3);
    EXPECT_FALSE(physics.raycast_world(Ray3{{0, 0, 2}, {0, 0, 1}}, scene, origin, 50.0f));
    // A range of 0.2 m casts 1 m; a zero direction casts straight up.
    const auto up = physics.raycast_world(Ray3{{0, 0, 0}, {0, 0, 0}}, scene, origin, 0.2f);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->entity_id, roof);
    // The roof's centre is at 0.8 with a half height of 0.1, so its underside is at 0.7. That is
    // beyond the requested 0.2 m but inside the 1 m minimum.
    EXPECT_NEAR(up->distance, 0.7f, 1e-3f);
    // From y = −0.5 the underside is 1.2 m away, so the minimum range stays at 1 m and the ray
    // misses.
    EXPECT_FALSE(physics.raycast_world(Ray3{{0, -0.5f, 0}, {0, 1, 0}}, scene, origin, 0.2f));
    // A ray that starts inside a body hits it at distance 0.
    const auto inside = physics.raycast_world(Ray3{{0, 0, -10.2f}, {0, 0, 1}}, scene, origin, 50.0f);
    ASSERT_TRUE(inside);
    EXPECT_NE(inside->entity_id, near_box);
    EXPECT_EQ(inside->distance, 0.0f);
    EXPECT_NEAR(inside->point.z, -10.2, 1e-5);
}

// Adds a mesh without a physics component, so anything picked here is found by its mesh alone.
std::uint64_t add_mesh(Scene& scene, const char* name, DVec3 pos, MeshKind mesh = MeshKind::Cube,
                       Vec3 scale = {1, 1, 1}) {
    return scene.spawn_mesh(name, Transform64{pos, {}, scale}, MeshRef{mesh, {}}, MaterialPbr{});
}

TEST(Queries, PickingUsesBoxesAroundVisibleMeshes) {
    Scene scene("Pick");
    // Every entity that must be skipped stands nearer to the ray than the real target, so wrongly
    // accepting any of them would change the answer. The skipped cases are the two tags, an
    // invisible mesh and an entity without a mesh.
    const auto terrain = add_mesh(scene, "Terrain", {0, 0, -3});
    scene.get(terrain)->tag = "Terrain";
    const auto ocean = add_mesh(scene, "Ocean", {0, 0, -4});
    scene.get(ocean)->tag = "Ocean";
    const auto hidden = add_mesh(scene, "Hidden", {0, 0, -5});
    scene.get(hidden)->visible = false;
    scene.spawn("Empty", Transform64{DVec3{0, 0, -6}, {}, {1, 1, 1}});
    const auto first = add_mesh(scene, "First", {0, 0, -10});
    add_mesh(scene, "Twin", {0, 0, -10});
    FloatingOrigin origin;
    const Ray3 ray{{0, 0, 0}, {0, 0, -1}};
    EXPECT_EQ(pick_entity_ray(ray, scene, origin), first);  // equal distances: scene order wins

    // The car body is picked by a fixed 2.2 × 1.6 × 4.6 m box whatever its scale.
    Scene cars("Cars");
    const auto car = add_mesh(cars, "Car", {2.0, 0, -20}, MeshKind::VehicleBody, {0.1f, 0.1f, 0.1f});
    // The box is centred at x = 2 with a half width of 1.1, so its edge is at 3.1: 3.05 hits and
    // 3.15 misses. Using the scale of 0.1 would make both miss.
    EXPECT_EQ(pick_entity_ray(Ray3{{3.05f, 0, 0}, {0, 0, -1}}, cars, origin), car);
    EXPECT_FALSE(pick_entity_ray(Ray3{{3.15f, 0, 0}, {0, 0, -1}}, cars, origin));
}

TEST(Queries, SlabTestMissesParallelRaysOutsideAndStartsInsideAtZero) {
    const Ray3 inside{{0, 0, 0}, {0, 0, -1}};
    // The entry point lies behind the start, and the result is held at 0 instead of going
    // negative.
    EXPECT_EQ(inside.intersect_aabb({-1, -1, -1}, {1, 1, 1}), 0.0f);
    // The direction has no y part, so dividing by it can't give a usable entry or exit. The start
    // at y = 2 is outside the −1 to 1 slab, which alone must decide the miss.
    const Ray3 parallel{{0, 2, 0}, {0, 0, -1}};
    EXPECT_FALSE(parallel.intersect_aabb({-1, -1, -5}, {1, 1, -3}));
    const Ray3 scaled{{0, 0, 0}, {0, 0, -2}};
    // The result counts direction lengths, not metres: the face is 3 m away and the direction is 2
    // long, giving 1.5. Callers that want metres must normalise first.
    EXPECT_FLOAT_EQ(*scaled.intersect_aabb({-1, -1, -5}, {1, 1, -3}), 1.5f);
}

// Sets health and maximum together so the prop starts undamaged. Static, so a shockwave can hurt
// it but never push it.
std::uint64_t add_destructible(Scene& scene, DVec3 pos, float health) {
    const auto id = add_body(scene, "Barrel", pos, RigidBodyKind::Static);
    DestructibleComponent d;
    d.health = health;
    d.max_health = health;
    scene.get(id)->destructible = d;
    return id;
}

TEST(Queries, ShockwaveDamagesByDistanceWithAFloorOfEight) {
    Scene scene("Wave");
    const auto centre = add_destructible(scene, {0, 0, 0}, 100.0f);
    const auto rim = add_destructible(scene, {10, 0, 0}, 100.0f);
    const auto outside = add_destructible(scene, {10.5, 0, 0}, 100.0f);
    PhysicsSimulation physics;
    FloatingOrigin origin;
    // Returns 0 because nothing broke and static bodies aren't pushed; damage alone isn't counted.
    // The centre loses 64, which is 3.2 × the strength of 20. At the rim the falloff reaches 0, so
    // the floor of 8 applies, and past the radius there is none.
    EXPECT_EQ(physics.apply_radial_impulse({0, 0, 0}, scene, origin, 10.0f, 20.0f), 0u);
    EXPECT_FLOAT_EQ(scene.get(centre)->destructible->health, 100.0f - 64.0f);
    EXPECT_FLOAT_EQ(scene.get(rim)->destructible->health, 92.0f);
    EXPECT_FLOAT_EQ(scene.get(outside)->destructible->health, 100.0f);

    // A radius of 0.3 acts as 1 m; weak waves still take 8.
    Scene small("Small");
    const auto near_one = add_destructible(small, {0.9, 0, 0}, 100.0f);
    physics.apply_radial_impulse({0, 0, 0}, small, origin, 0.3f, 1.0f);
    EXPECT_FLOAT_EQ(small.get(near_one)->destructible->health, 92.0f);
}

TEST(Queries, ShockwaveBreaksPropsAndPushesTheirShards) {
    Scene scene("Blast");
    const auto prop = add_destructible(scene, {0, 1, 0}, 10.0f);
    scene.get(prop)->destructible->shard_count = 4;
    const auto crate = add_body(scene, "Crate", {3, 1, 0}, RigidBodyKind::Dynamic);
    add_body(scene, "Wall", {-3, 1, 0}, RigidBodyKind::Static);
    PhysicsSimulation physics;
    FloatingOrigin origin;
    // Four shards spawned, then four shards and the crate pushed.
    EXPECT_EQ(physics.apply_radial_impulse({0, 1, 0}, scene, origin, 12.0f, 30.0f), 4u + 5u);
    EXPECT_TRUE(scene.get(prop)->destructible->fractured);
    const Vec3 v = physics.body_state(crate)->linear_velocity;
    EXPECT_GT(v.x, 0.0f);
    EXPECT_GT(v.y, 0.0f);
    // The crate's push: direction (1, 0.65, 0) normalised × 30 × (1 − 3/12).
    EXPECT_NEAR(std::hypot(v.x, v.y), 22.5f, 1e-3f);
}

TEST(Queries, PushAndTeleportActOnBodies) {
    Scene scene("Push");
    const auto crate = add_body(scene, "Crate", {0, 10, 0}, RigidBodyKind::Dynamic, ColliderKind::Box, {0.5f, 0.5f, 0.5f}, 500.0f);
    const auto wall = add_body(scene, "Wall", {5, 0, 0}, RigidBodyKind::Static);
    const auto bare = scene.spawn("Bare", Transform64{});
    PhysicsSimulation physics;
    FloatingOrigin origin;
    origin.origin = DVec3{0, 0, 100};
    // No sync has run, so the call has to create the crate's body before it can push it.
    EXPECT_TRUE(physics.apply_entity_impulse(crate, Vec3{4, 0, 0}, scene, origin));
    EXPECT_TRUE(physics.apply_entity_impulse(crate, Vec3{4, 0, 0}, scene, origin));
    EXPECT_FLOAT_EQ(physics.body_state(crate)->linear_velocity.x, 8.0f);  // a velocity change, whatever the mass
    EXPECT_FALSE(physics.apply_entity_impulse(wall, Vec3{4, 0, 0}, scene, origin));
    EXPECT_FALSE(physics.apply_entity_impulse(bare, Vec3{4, 0, 0}, scene, origin));

    EXPECT_TRUE(physics.teleport_entity(crate, DVec3{7, 3, 90}, scene, origin, true));
    const PhysicsBodyState s = *physics.body_state(crate);
    // The body gets the position relative to the origin, 90 − 100 = −10, while the scene entity
    // keeps the world value. Both must change together, or the next step would write the old place
    // back.
    EXPECT_EQ(s.position, (Vec3{7, 3, -10}));
    EXPECT_EQ(s.linear_velocity, Vec3{});
    EXPECT_EQ(scene.get(crate)->transform.position, (DVec3{7, 3, 90}));
    // An entity without a body can still be moved through its transform; only an unknown id fails.
    EXPECT_TRUE(physics.teleport_entity(bare, DVec3{1, 1, 1}, scene, origin, true));
    EXPECT_FALSE(physics.teleport_entity(9999, DVec3{1, 1, 1}, scene, origin, true));
}

TEST(Queries, ProjectileSizeAndMassAreHeld) {
    Scene scene("Orbs");
    PhysicsSimulation physics;
    FloatingOrigin origin;
    const auto big = physics.launch_projectile(scene, origin, DVec3{0, 5, 0}, Vec3{0, 0, -30}, 10.0f, 0.1f);
    // This reference is last used before the second launch adds another entity to the scene.
    const Entity& e = *scene.get(big);
    EXPECT_EQ(e.name, "Physics Orb");
    EXPECT_EQ(e.tag, "Projectile");
    EXPECT_TRUE(e.persistent);
    // Scale is the diameter: a radius of 10 is held at 3, so the mesh is 6 across.
    EXPECT_FLOAT_EQ(e.transform.scale.x, 6.0f);
    EXPECT_FLOAT_EQ(e.physics->radius, 3.0f);
    // The component's mass is held at 0.5 at launch, and mirroring then raises the body's mass to
    // 1, so the two differ.
    EXPECT_FLOAT_EQ(e.physics->mass_kg, 0.5f);
    EXPECT_FLOAT_EQ(e.physics->restitution, 0.68f);
    EXPECT_FLOAT_EQ(e.material.emissive[1], 1.404f);
    const PhysicsBodyState s = *physics.body_state(big);
    EXPECT_FLOAT_EQ(s.radius, 3.0f);
    EXPECT_FLOAT_EQ(s.mass_kg, 1.0f);  // every dynamic body weighs at least 1 kg
    EXPECT_FLOAT_EQ(s.linear_velocity.z, -30.0f);
    const auto tiny = physics.launch_projectile(scene, origin, DVec3{}, Vec3{}, 0.01f, 3.0f);
    EXPECT_FLOAT_EQ(scene.get(tiny)->physics->radius, 0.15f);
}

TEST(Queries, GrabHoldAndThrowOnlyFreeDynamicBodies) {
    Scene scene("Grab");
    // The car is dynamic like the crate, so its refusal comes from the vehicle component. The four
    // targets stand 10 m apart, so each aimed ray can meet only one.
    const auto car = test::add_supercar(scene, DVec3{0, 0, -10});
    const auto wall = add_body(scene, "Wall", {10, 0, -10}, RigidBodyKind::Static);
    const auto lift = add_body(scene, "Lift", {20, 0, -10}, RigidBodyKind::Kinematic);
    const auto crate = add_body(scene, "Crate", {30, 0, -10}, RigidBodyKind::Dynamic);
    PhysicsSimulation physics;
    FloatingOrigin origin;
    auto aim = [](float x) { return Ray3{{x, 0, 0}, {0, 0, -1}}; };
    EXPECT_FALSE(physics.grab_body_raycast(aim(0), scene, origin, 50.0f));
    EXPECT_FALSE(physics.grab_body_raycast(aim(10), scene, origin, 50.0f));
    EXPECT_FALSE(physics.grab_body_raycast(aim(20), scene, origin, 50.0f));
    EXPECT_FALSE(physics.hold_grabbed_body(DVec3{}, origin));
    ASSERT_EQ(physics.grab_body_raycast(aim(30), scene, origin, 50.0f), crate);
    EXPECT_EQ(physics.grabbed_entity(), crate);
    (void)car;
    (void)wall;
    (void)lift;

    // 10 m away pulls at the 28 m/s limit, not 105.
    ASSERT_TRUE(physics.hold_grabbed_body(DVec3{30, 0, 0}, origin));
    const PhysicsBodyState held = *physics.body_state(crate);
    EXPECT_NEAR(held.linear_velocity.z, 28.0f, 1e-4f);
    EXPECT_FLOAT_EQ(held.angular_velocity.y, 0.35f);
    // Close by it pulls at 10.5 × the gap.
    ASSERT_TRUE(physics.hold_grabbed_body(DVec3{30, 0, -9}, origin));
    EXPECT_NEAR(physics.body_state(crate)->linear_velocity.z, 10.5f, 1e-4f);

    // A tiny throw keeps the velocity; the grab ends either way.
    EXPECT_TRUE(physics.release_or_throw_grabbed(Vec3{0.05f, 0, 0}));
    EXPECT_NEAR(physics.body_state(crate)->linear_velocity.z, 10.5f, 1e-4f);
    EXPECT_FALSE(physics.grabbed_entity());
    // The tiny throw already ended the grab, so there is nothing left to release.
    EXPECT_FALSE(physics.release_or_throw_grabbed(Vec3{5, 0, 0}));
    ASSERT_TRUE(physics.grab_body_raycast(aim(30), scene, origin, 50.0f));
    EXPECT_TRUE(physics.release_or_throw_grabbed(Vec3{5, 0, 0}));
    // A real throw replaces the velocity: the earlier 10.5 along z is gone, not added to.
    EXPECT_EQ(physics.body_state(crate)->linear_velocity, (Vec3{5, 0, 0}));

    // A grabbed body that loses its physics part ends the grab.
    ASSERT_TRUE(physics.grab_body_raycast(aim(30), scene, origin, 50.0f));
    scene.get(crate)->physics.reset();
    physics.sync_from_scene(scene, origin);
    // Holding has to notice that the body has vanished, return false and forget the grab, so that
    // callers don't keep steering a missing body.
    EXPECT_FALSE(physics.hold_grabbed_body(DVec3{}, origin));
    EXPECT_FALSE(physics.grabbed_entity());
}

TEST(Queries, BallisticArcStepsAreHeldAndStopAtTheGround) {
    // The step count is held between 4 and 64, and the start point is included, hence 5 and 65
    // points. From 100 m up, one second of falling never reaches the ground, so nothing cuts the
    // arc short.
    EXPECT_EQ(predict_ballistic_arc({0, 100, 0}, {1, 0, 0}, 1.0f, 2).size(), 5u);
    EXPECT_EQ(predict_ballistic_arc({0, 100, 0}, {1, 0, 0}, 1.0f, 100).size(), 65u);
    const auto ground = predict_ballistic_arc({3, 0, 4}, {5, 0, 0}, 2.0f, 16);
    // The first step already drops below the ground, so that point is placed at y = 0.05 and the
    // arc ends there, whatever steps remain.
    ASSERT_EQ(ground.size(), 2u);
    EXPECT_EQ(ground[0], (DVec3{3, 0, 4}));
    EXPECT_EQ(ground[1].y, 0.05);
    // One step of 0.25 s: drag g = 1 − 0.02.
    const auto arc = predict_ballistic_arc({0, 10, 0}, {4, 0, 0}, 1.0f, 4);
    EXPECT_DOUBLE_EQ(arc[1].x, 0.98 * 4 * 0.25);
    // Gravity is added first, then drag scales the velocity, and the point moves by the new
    // velocity: 0.98 × −2.4525 × 0.25 takes y from 10 to about 9.399. Swapping any of these steps
    // changes the result.
    EXPECT_DOUBLE_EQ(arc[1].y, 10 + 0.98 * (0 - 9.81 * 0.25) * 0.25);
}

}  // namespace
}  // namespace quor
