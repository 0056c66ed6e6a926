/*
 * Builds small scenes, copies their physics components into a PhysicsSimulation with
 * sync_from_scene, and checks the state that body_state and joint_state report. The path runs one
 * way during a sync: the scene supplies shape, mass, pose and joints, and the simulation keeps its
 * own adjusted copy, keyed by entity id. Stepping writes poses back into the scene, which the rope
 * and lift tests read. The later tests drive that copy directly through velocities and steps. The
 * layer filters and worker count are checked on their own, with no scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_simulation.h"
#include "engine/physics/rigid_body_world.h"
#include "tests/physics/physics_fixtures.h"

namespace quor {
namespace {

using test::add_body;

// The scene keeps the raw zeros, and only the mirrored copy is raised to the minimum. The mass
// floor matters because a dynamic body of mass 0 would have no finite inverse mass to simulate
// with.
TEST(Mirroring, ShapeSizesAndMassHaveFloors) {
    Scene scene("Clamps");
    const auto box = add_body(scene, "Box", {0, 0, 0}, RigidBodyKind::Dynamic, ColliderKind::Box, {0, 0, 0}, 0.0f);
    const auto sphere = add_body(scene, "Sphere", {5, 0, 0}, RigidBodyKind::Static, ColliderKind::Sphere, {0, 0, 0});
    // add_body copies half.x into the radius and half.y into the half height, so this capsule asks
    // for 0.05 and 0, and both come back as 0.1. Its floor is larger than the 0.06 used for the
    // box and the sphere.
    const auto capsule = add_body(scene, "Capsule", {10, 0, 0}, RigidBodyKind::Kinematic, ColliderKind::CapsuleY,
                                  {0.05f, 0.0f, 0.05f});
    PhysicsSimulation physics;
    physics.sync_from_scene(scene, FloatingOrigin{});
    const PhysicsBodyState b = *physics.body_state(box);
    EXPECT_FLOAT_EQ(b.half_extents.x, 0.06f);
    EXPECT_FLOAT_EQ(b.half_extents.z, 0.06f);
    // The convex radius must stay below the smallest half extent: 0.05 still fits inside the 0.06
    // floor.
    EXPECT_FLOAT_EQ(b.convex_radius, 0.05f);
    EXPECT_FLOAT_EQ(b.mass_kg, 1.0f);
    // Damping depends on the kind of body: this dynamic box gets 0.25 linear, while the static
    // sphere below gets 0.05.
    EXPECT_FLOAT_EQ(b.linear_damping, 0.25f);
    EXPECT_FLOAT_EQ(b.angular_damping, 1.6f);
    EXPECT_FLOAT_EQ(physics.body_state(sphere)->radius, 0.06f);
    EXPECT_FLOAT_EQ(physics.body_state(sphere)->linear_damping, 0.05f);
    EXPECT_FLOAT_EQ(physics.body_state(capsule)->radius, 0.1f);
    EXPECT_FLOAT_EQ(physics.body_state(capsule)->half_height, 0.1f);
    EXPECT_EQ(physics.body_state(capsule)->kind, 2);
}

TEST(Mirroring, BodiesAreCreatedOnceAndRebuiltOnlyByReset) {
    Scene scene("Once");
    const auto id = add_body(scene, "Box", {0, 0, 0}, RigidBodyKind::Dynamic, ColliderKind::Box, {1, 1, 1}, 5.0f);
    // An entity without a physics component must add nothing to the body count.
    scene.spawn("No physics", Transform64{});
    PhysicsSimulation physics;
    FloatingOrigin origin;
    physics.sync_from_scene(scene, origin);
    physics.sync_from_scene(scene, origin);
    EXPECT_EQ(physics.body_count(), 1u);
    // Edits made after creation don't reach the existing body. The next sync still reports 5 kg
    // and shape 0 (box), and only reset followed by another sync picks up 50 kg and shape 1
    // (sphere). Code that changes a component during play can't rely on a sync to apply it.
    scene.get(id)->physics->mass_kg = 50.0f;
    scene.get(id)->physics->shape = ColliderKind::Sphere;
    physics.sync_from_scene(scene, origin);
    EXPECT_FLOAT_EQ(physics.body_state(id)->mass_kg, 5.0f);
    EXPECT_EQ(physics.body_state(id)->shape, 0);
    physics.reset();
    EXPECT_EQ(physics.body_count(), 0u);
    physics.sync_from_scene(scene, origin);
    EXPECT_FLOAT_EQ(physics.body_state(id)->mass_kg, 50.0f);
    EXPECT_EQ(physics.body_state(id)->shape, 1);
}

TEST(Mirroring, MovingPartsLockTipping) {
    Scene scene("Lock");
    const auto car = add_body(scene, "Car", {0, 0, 0}, RigidBodyKind::Dynamic);
    // The vehicle component has to be attached before the first sync, because the body is built
    // then. It is the only difference between car and crate that decides the tipping lock, since
    // both are dynamic boxes of equal size and mass.
    scene.get(car)->vehicle = VehicleComponent{};
    const auto crate = add_body(scene, "Crate", {5, 0, 0}, RigidBodyKind::Dynamic);
    PhysicsSimulation physics;
    physics.sync_from_scene(scene, FloatingOrigin{});
    EXPECT_TRUE(physics.body_state(car)->tipping_locked);
    EXPECT_FALSE(physics.body_state(crate)->tipping_locked);
}

TEST(Mirroring, BodiesStartAtTheWorldPoseRelativeToTheOrigin) {
    Scene scene("Origin");
    const auto id = add_body(scene, "Box", {1000.5, 2, -300}, RigidBodyKind::Static);
    FloatingOrigin origin;
    // Bodies live in coordinates relative to the origin: x is 1000.5 − 1024 = −23.5 and z is −300
    // − (−256) = −44. The chosen values are exact in binary, so the subtraction loses nothing.
    origin.origin = DVec3{1024, 0, -256};
    PhysicsSimulation physics;
    physics.sync_from_scene(scene, origin);
    const Vec3 p = physics.body_state(id)->position;
    EXPECT_FLOAT_EQ(p.x, -23.5f);
    EXPECT_FLOAT_EQ(p.y, 2.0f);
    EXPECT_FLOAT_EQ(p.z, -44.0f);
    physics.apply_origin_rebase(Vec3{0, 0, 0});
    EXPECT_EQ(physics.body_state(id)->position, p);
    // The rebase argument is added to body positions: −23.5 + 256 = 232.5 and −44 − 64 = −108. A
    // caller moving the origin must therefore pass old origin minus new origin, not the reverse.
    physics.apply_origin_rebase(Vec3{256, 0, -64});
    EXPECT_FLOAT_EQ(physics.body_state(id)->position.x, 232.5f);
    EXPECT_FLOAT_EQ(physics.body_state(id)->position.z, -108.0f);
}

TEST(Mirroring, DistanceJointLimitsAreHeld) {
    Scene scene("Rope");
    const auto id = add_body(scene, "Weight", {0, 5, 0}, RigidBodyKind::Dynamic);
    PhysicsJointComponent j;
    j.kind = JointKind::DistanceSpring;
    j.world_anchor = DVec3{0, 8, 0};
    // The limits are given in the wrong order on purpose. The minimum wins, and the maximum is
    // lifted to 0.05 above it, 3.05, so the joint never gets an empty range. Damping is capped at
    // 2 and a negative spring frequency becomes 0.
    j.min_dist_m = 3.0f;
    j.max_dist_m = 1.0f;
    j.damping = 5.0f;
    j.spring_hz = -1.0f;
    scene.get(id)->joint = j;
    PhysicsSimulation physics;
    physics.sync_from_scene(scene, FloatingOrigin{});
    const PhysicsJointState s = *physics.joint_state(id);
    EXPECT_EQ(s.kind, 1);
    EXPECT_FLOAT_EQ(s.min_distance, 3.0f);
    EXPECT_FLOAT_EQ(s.max_distance, 3.05f);
    EXPECT_FLOAT_EQ(s.damping, 2.0f);
    EXPECT_FLOAT_EQ(s.spring_hz, 0.0f);
    // A hard rope: the weight hangs near 3 m below the anchor instead of falling away.
    for (int i = 0; i < 120; ++i) physics.step_play_with_events(1.0f / 60.0f, scene, FloatingOrigin{});
    // The weight starts exactly 3 m under the anchor, so it should barely move in these 2 seconds.
    // Without the joint it would have dropped more than 30 m.
    EXPECT_NEAR(scene.get(id)->transform.position.y, 5.0, 0.2);
}

TEST(Mirroring, JointsWaitForTheirTargetAndLeaveWithTheirOwner) {
    Scene scene("Wait");
    // The target starts without a physics component, so the joint has only one body to hold and
    // must stay pending instead of failing for good.
    const auto target = scene.spawn("Target", Transform64{DVec3{0, 5, 0}, {}, {1, 1, 1}});
    const auto owner = add_body(scene, "Owner", {0, 2, 0}, RigidBodyKind::Dynamic);
    PhysicsJointComponent j;
    j.kind = JointKind::Fixed;
    j.target_entity = target;
    scene.get(owner)->joint = j;
    PhysicsSimulation physics;
    FloatingOrigin origin;
    physics.sync_from_scene(scene, origin);
    EXPECT_EQ(physics.active_joint_count(), 0u);
    // Giving the target a body is enough: the same sync creates the body and then the waiting
    // joint, without touching the joint component.
    scene.get(target)->physics = PhysicsBodyComponent{};
    physics.sync_from_scene(scene, origin);
    EXPECT_EQ(physics.active_joint_count(), 1u);
    // Removing the owner's component takes away its body and its joint in one sync. The one body
    // left is the target's.
    scene.get(owner)->physics.reset();
    physics.sync_from_scene(scene, origin);
    EXPECT_EQ(physics.active_joint_count(), 0u);
    EXPECT_EQ(physics.body_count(), 1u);
}

TEST(Mirroring, WorldHoldsAtMost4096BodiesAndRetriesLater) {
    Scene scene("Full");
    // One more body than the limit. The grid places 64 per row at 3 m spacing, so the 1 m boxes
    // never touch.
    for (int i = 0; i < 4097; ++i)
        add_body(scene, "B", {static_cast<double>(i % 64) * 3, 0, static_cast<double>(i / 64) * 3},
                 RigidBodyKind::Static);
    PhysicsSimulation physics;
    FloatingOrigin origin;
    physics.sync_from_scene(scene, origin);
    EXPECT_EQ(physics.body_count(), 4096u);
    // Bodies are created in scene order, so the entity left out is the last one spawned.
    const std::uint64_t last = scene.entities.back().id;
    EXPECT_FALSE(physics.has_body(last));
    scene.remove(scene.entities.front().id);
    physics.sync_from_scene(scene, origin);  // frees the room; creation comes first, so the next pass fills it
    EXPECT_EQ(physics.body_count(), 4095u);
    physics.sync_from_scene(scene, origin);
    EXPECT_EQ(physics.body_count(), 4096u);
    EXPECT_TRUE(physics.has_body(last));
}

TEST(Mirroring, LayersKeepStaticBodiesApart) {
    ObjectLayerPairFilterImpl pairs;
    // Layer 0 holds static bodies and layer 1 moving ones. Two static bodies can't move into each
    // other, so testing that pair would be wasted work. An unknown layer such as 2 collides with
    // nothing, not even with moving bodies.
    EXPECT_FALSE(pairs.should_collide(0, 0));
    EXPECT_TRUE(pairs.should_collide(0, 1));
    EXPECT_TRUE(pairs.should_collide(1, 0));
    EXPECT_TRUE(pairs.should_collide(1, 1));
    EXPECT_FALSE(pairs.should_collide(2, 1));
    ObjectVsBroadPhaseLayerFilterImpl vs;
    EXPECT_FALSE(vs.should_collide(0, 0));
    EXPECT_TRUE(vs.should_collide(0, 1));
    EXPECT_TRUE(vs.should_collide(1, 0));
    BPLayerInterfaceImpl bp;
    EXPECT_EQ(bp.num_broad_phase_layers(), 2u);
    EXPECT_STREQ(bp.broad_phase_layer_name(0), "NON_MOVING");
    // Any index other than 0 tested here falls back to the moving name, so an out-of-range layer
    // still gives a printable string.
    EXPECT_STREQ(bp.broad_phase_layer_name(7), "MOVING");
}

TEST(Mirroring, WorkerCountFollowsHardwareThreads) {
    // std::thread::hardware_concurrency may return 0 when the count is unknown, and that must
    // still give one worker. The rows fit "threads minus one, held between 1 and 4", which leaves
    // a thread for the caller: 4 gives 3, and 16 gives 4 rather than 15.
    EXPECT_EQ(physics_worker_count(0), 1u);
    EXPECT_EQ(physics_worker_count(1), 1u);
    EXPECT_EQ(physics_worker_count(2), 1u);
    EXPECT_EQ(physics_worker_count(3), 2u);
    EXPECT_EQ(physics_worker_count(4), 3u);
    EXPECT_EQ(physics_worker_count(16), 4u);
}

TEST(Mirroring, LibraryNameIsTheLinkedOne) { EXPECT_STREQ(physics_library_name(), "Bullet Physics 3.24"); }

// How the world treats velocities, damping and contacts.
TEST(RigidBodySemantics, AngularVelocityDecaysByTheDampingFactor) {
    Scene scene("Spin");
    const auto id = add_body(scene, "Ball", {0, 100, 0}, RigidBodyKind::Dynamic, ColliderKind::Sphere);
    PhysicsSimulation physics;
    physics.sync_from_scene(scene, FloatingOrigin{});
    physics.set_body_velocity(id, Vec3{}, Vec3{0, 2, 0});
    physics.step_play_with_events(1.0f / 60.0f, scene, FloatingOrigin{});
    // The factor is linear in the step: 2 × (1 − 0.02667) = 1.94667. An exponential decay would
    // give 1.94737, which is outside the tolerance, so changing the formula fails here. The ball
    // spins 100 m up, where no contact can disturb it.
    EXPECT_NEAR(physics.body_state(id)->angular_velocity.y, 2.0f * (1.0f - 1.6f / 60.0f), 1e-4f);
}

TEST(RigidBodySemantics, BouncyBallReboundsOffADullFloor) {
    Scene scene("Bounce");
    add_body(scene, "Floor", {0, -0.5, 0}, RigidBodyKind::Static, ColliderKind::Box, {10, 0.5f, 10}, 0.0f);
    const auto ball = add_body(scene, "Ball", {0, 3, 0}, RigidBodyKind::Dynamic, ColliderKind::Sphere, {0.3f, 0.3f, 0.3f});
    // Restitution is set before the first step, because that step creates the body and later edits
    // would be ignored.
    scene.get(ball)->physics->restitution = 0.65f;
    PhysicsSimulation physics;
    float best_up = 0.0f;
    // The ball falls 2.7 m to touch the floor, which takes about 0.54 s at 18.5 m/s². The 90 steps
    // cover 0.75 s, enough to include the bounce.
    for (int i = 0; i < 90; ++i) {
        physics.step_play_with_events(1.0f / 120.0f, scene, FloatingOrigin{});
        best_up = std::max(best_up, physics.body_state(ball)->linear_velocity.y);
    }
    EXPECT_GT(best_up, 4.0f);  // about 0.65 of the ~10 m/s landing speed
}

TEST(RigidBodySemantics, VelocityOnStaticBodiesIsIgnoredAndKinematicBodiesMoveByIt) {
    Scene scene("Kinds");
    const auto wall = add_body(scene, "Wall", {0, 0, 0}, RigidBodyKind::Static);
    const auto lift = add_body(scene, "Lift", {5, 0, 0}, RigidBodyKind::Kinematic);
    const auto rock = add_body(scene, "Rock", {10, 100, 0}, RigidBodyKind::Dynamic);
    PhysicsSimulation physics;
    physics.sync_from_scene(scene, FloatingOrigin{});
    physics.set_body_velocity(wall, Vec3{3, 0, 0}, Vec3{});
    physics.set_body_velocity(lift, Vec3{0, 2, 0}, Vec3{});
    physics.set_body_velocity(rock, Vec3{600, 0, 0}, Vec3{});
    EXPECT_EQ(physics.body_state(wall)->linear_velocity, Vec3{});
    // Speed is capped when it is set: 600 becomes 500 before any step has run.
    EXPECT_FLOAT_EQ(physics.body_state(rock)->linear_velocity.x, 500.0f);
    for (int i = 0; i < 10; ++i) physics.step_play_with_events(0.05f, scene, FloatingOrigin{});
    // Ten steps of 0.05 s at 2 m/s lift the kinematic body by 1 m. Gravity doesn't pull it down.
    EXPECT_NEAR(scene.get(lift)->transform.position.y, 1.0, 1e-4);
    EXPECT_EQ(scene.get(wall)->transform.position.x, 0.0);
}

TEST(RigidBodySemantics, SettingVelocityWakesASleepingBody) {
    Scene scene("Sleep");
    add_body(scene, "Floor", {0, -0.5, 0}, RigidBodyKind::Static, ColliderKind::Box, {10, 0.5f, 10}, 0.0f);
    const auto box = add_body(scene, "Box", {0, 0.5, 0}, RigidBodyKind::Dynamic);
    PhysicsSimulation physics;
    physics.sync_from_scene(scene, FloatingOrigin{});
    // Stops as soon as the box falls asleep, with a limit of 10 simulated seconds so that a box
    // that never rests fails the assertion below instead of hanging.
    for (int i = 0; i < 200 && physics.body_state(box)->active; ++i)
        physics.step_play_with_events(0.05f, scene, FloatingOrigin{});
    ASSERT_FALSE(physics.body_state(box)->active);
    // A zero shift must leave sleeping bodies asleep, or rebasing would wake a resting scene for
    // nothing.
    physics.apply_origin_rebase(Vec3{});
    EXPECT_FALSE(physics.body_state(box)->active);
    physics.set_body_velocity(box, Vec3{1, 0, 0}, Vec3{});
    EXPECT_TRUE(physics.body_state(box)->active);
}

}  // namespace
}  // namespace quor
