/*
 * Runs whole play steps and fractures on small scenes and checks what they leave behind in the
 * scene and in the simulation. A step mirrors the scene first, so most tests never call
 * sync_from_scene; it then moves the bodies, writes poses back to the entities and returns the
 * impacts it found. fracture_entity hides the prop, spawns shards as new entities with bodies, and
 * drops the prop's body along with the joints that hold it. The same simulation can serve a second
 * scene only after a reset.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/physics/physics_simulation.h"
#include "tests/physics/physics_fixtures.h"

namespace quor {
namespace {

using test::add_body;
using test::add_ground;

constexpr float kFrame = 1.0f / 60.0f;

// The rows fit a straight line, 4 + 1.75 × (delta − 8), capped at 42: 12 gives 11, and 30 gives
// 42.5, held at 42. Intensity fits delta / 20, held between 0.45 and 2: 8 would give 0.4 and is
// raised, 60 would give 3 and is cut. Below the threshold there is no impact at all, rather than
// one with zero damage.
TEST(PlayStep, CrashDamageFollowsTheHorizontalVelocityChange) {
    struct Case {
        float delta;
        bool hit;
        float damage;
        float intensity;
    };
    const Case cases[] = {{7.5f, false, 0, 0}, {8.0f, true, 4.0f, 0.45f}, {12.0f, true, 11.0f, 0.6f},
                          {30.0f, true, 42.0f, 1.5f}, {60.0f, true, 42.0f, 2.0f}};
    for (const Case& c : cases) {
        const auto impact = crash_impact_for_speed_change(c.delta);
        // Checked before the optional is read, so a wrong hit or miss stops the test here and
        // names the delta.
        ASSERT_EQ(impact.has_value(), c.hit) << c.delta;
        if (!impact) continue;
        EXPECT_FLOAT_EQ(impact->damage, c.damage) << c.delta;
        EXPECT_FLOAT_EQ(impact->intensity, c.intensity) << c.delta;
    }
}

TEST(PlayStep, TimeStepIsHeldBetweenOneOver240AndOneTwentieth) {
    // A zero step still advances by 1/240 s and a full second only by 0.05 s. From rest, one step
    // gives −18.5 × 0.05 = −0.925 m/s. Damping the speed after gravity was added would give about
    // −0.913 and fail, so the order of those two matters.
    for (const auto& [dt, expected] : {std::pair{0.0f, 1.0f / 240.0f}, std::pair{1.0f, 0.05f}}) {
        Scene scene("Fall");
        const auto ball = add_body(scene, "Ball", DVec3{0, 50, 0}, RigidBodyKind::Dynamic, ColliderKind::Sphere);
        PhysicsSimulation physics;
        physics.step_play_with_events(dt, scene, FloatingOrigin{});
        EXPECT_NEAR(physics.body_state(ball)->linear_velocity.y, -18.5f * expected, 1e-3f) << dt;
    }
}

// The body is static, so the crate stays put while a step looks for things that hit it.
std::uint64_t add_crate(Scene& scene, DVec3 pos, std::uint8_t shards = 6) {
    const auto id = add_body(scene, "Crate", pos, RigidBodyKind::Static);
    DestructibleComponent d;
    d.shard_count = shards;
    scene.get(id)->destructible = d;
    return id;
}

TEST(PlayStep, FastPlayerVehiclesSmashPropsAboveThirtyEightKmh) {
    // The limit is strict: exactly 38 leaves the crate whole, 38.1 breaks it. The body-less car
    // also shows that smashing goes by distance and the stored speed, not by a solver contact.
    for (const auto& [speed, smashed] : {std::pair{38.0f, false}, std::pair{38.1f, true}}) {
        Scene scene("Smash");
        const auto crate = add_crate(scene, DVec3{0, 0, 0});
        // A car without a body keeps its speed read-out as set.
        const auto car = scene.spawn("Car", Transform64{DVec3{1.5, 0, 0}, {}, {1, 1, 1}});
        VehicleComponent v;
        v.current_speed_kmh = speed;
        scene.get(car)->vehicle = v;
        PhysicsSimulation physics;
        const auto impacts = physics.step_play_with_events(0.05f, scene, FloatingOrigin{});
        EXPECT_EQ(scene.get(crate)->destructible->fractured, smashed) << speed;
        EXPECT_EQ(impacts.size(), smashed ? 1u : 0u) << speed;
    }
}

TEST(PlayStep, OneProjectileBreaksEveryDestructibleInReach) {
    Scene scene("Orb");
    const auto a = add_crate(scene, DVec3{-1, 0, 0});
    const auto b = add_crate(scene, DVec3{1, 0, 0});
    // The orb has a tag but no physics component, so these hits come from a reach test, not from
    // contacts. It sits midway between the crates, 1 m from each, and must not stop at the first
    // one it finds.
    const auto orb = scene.spawn("Orb", Transform64{});
    scene.get(orb)->tag = "Projectile";
    PhysicsSimulation physics;
    const auto impacts = physics.step_play_with_events(0.05f, scene, FloatingOrigin{});
    ASSERT_EQ(impacts.size(), 2u);
    for (const CollisionImpact& c : impacts) {
        EXPECT_FLOAT_EQ(c.intensity, 1.45f);
        // A projectile reports an intensity for effects but no damage value.
        EXPECT_FLOAT_EQ(c.damage, 0.0f);
    }
    EXPECT_TRUE(scene.get(a)->destructible->fractured);
    EXPECT_TRUE(scene.get(b)->destructible->fractured);
}

TEST(PlayStep, FractureShardCountsAndTheBrokenPropStopsColliding) {
    struct Case {
        std::optional<std::uint8_t> shard_count;
        std::uint64_t shards;
    };
    // Shard counts are held between 3 and 10: 1 becomes 3 and 20 becomes 10. A prop with no
    // destructible component still breaks, into 6.
    for (const Case& c : {Case{std::uint8_t{1}, 3}, Case{std::uint8_t{20}, 10}, Case{std::nullopt, 6}}) {
        Scene scene("Break");
        const auto prop = add_body(scene, "Prop", DVec3{0, 1, 0}, RigidBodyKind::Static);
        if (c.shard_count) {
            DestructibleComponent d;
            d.shard_count = *c.shard_count;
            scene.get(prop)->destructible = d;
        }
        PhysicsSimulation physics;
        FloatingOrigin origin;
        physics.sync_from_scene(scene, origin);
        EXPECT_EQ(physics.fracture_entity(prop, scene, origin, DVec3{0, 0, 0}, 16.0f), c.shards);
        EXPECT_FALSE(scene.get(prop)->visible);
        // Equal to the shard count alone, so the prop's own body is already gone when the call
        // returns and the shards have theirs without waiting for a sync.
        EXPECT_EQ(physics.body_count(), c.shards);
        physics.sync_from_scene(scene, origin);
        EXPECT_FALSE(physics.has_body(prop)) << "a broken prop leaves no invisible collider";
        // This also holds for the prop that had no destructible component: fracturing adds one to
        // carry the flag. Without the flag, a sync would see the physics component and build the
        // body again.
        EXPECT_TRUE(scene.get(prop)->destructible->fractured);
        // Hidden now: a second fracture does nothing.
        EXPECT_EQ(physics.fracture_entity(prop, scene, origin, DVec3{}, 16.0f), 0u);
    }
}

TEST(PlayStep, ShardsFlyAwayFromTheHitPoint) {
    Scene scene("Shards");
    const auto prop = add_crate(scene, DVec3{0, 2, 0}, 4);
    PhysicsSimulation physics;
    FloatingOrigin origin;
    // No sync has run yet, and the hit point lies exactly at the prop's centre, so the fracture
    // has to work without a mirrored body and with a zero offset from the hit.
    physics.fracture_entity(prop, scene, origin, DVec3{0, 2, 0}, 10.0f);
    std::size_t shard = 0;
    for (const Entity& e : scene.entities) {
        if (e.name != "Debris Shard") continue;
        EXPECT_EQ(e.tag, "Debris");
        EXPECT_FALSE(e.persistent);
        EXPECT_FLOAT_EQ(e.physics->mass_kg, 18.0f);
        EXPECT_FLOAT_EQ(e.transform.scale.x, 0.42f);
        const PhysicsBodyState s = *physics.body_state(e.id);
        EXPECT_GT(s.linear_velocity.y, 3.2f);
        // Spin grows with the shard's index: 2.8, 3.5, 4.2, 4.9. The count follows scene order, so
        // this also fixes the order in which shards are spawned.
        EXPECT_NEAR(s.angular_velocity.x, 2.8f + 0.7f * static_cast<float>(shard), 1e-4f);
        ++shard;
    }
    EXPECT_EQ(shard, 4u);
}

TEST(PlayStep, JointsDoNotOutliveTheBodiesTheyHold) {
    Scene scene("Joints");
    const auto anchor = add_body(scene, "Anchor", DVec3{0, 5, 0}, RigidBodyKind::Dynamic);
    const auto owner = add_crate(scene, DVec3{0, 3, 0});
    // Changed before the first step, since a body keeps the kind it was created with.
    scene.get(owner)->physics->kind = RigidBodyKind::Dynamic;
    PhysicsJointComponent joint;
    joint.kind = JointKind::HingeY;
    joint.target_entity = anchor;
    scene.get(owner)->joint = joint;
    const auto hanger = add_body(scene, "Hanger", DVec3{2, 3, 0}, RigidBodyKind::Dynamic);
    PhysicsJointComponent rope;
    rope.kind = JointKind::DistanceSpring;
    rope.target_entity = owner;
    scene.get(hanger)->joint = rope;

    PhysicsSimulation physics;
    FloatingOrigin origin;
    physics.step_play_with_events(kFrame, scene, origin);
    ASSERT_EQ(physics.active_joint_count(), 2u);
    // Breaking the owner drops both joints: its own and the one that targets it.
    physics.fracture_entity(owner, scene, origin, DVec3{0, 3, 0}, 16.0f);
    EXPECT_EQ(physics.active_joint_count(), 0u);
    // Both joint components are still on their entities. Further steps must not rebuild them,
    // because the broken owner no longer gets a body.
    for (int i = 0; i < 30; ++i) physics.step_play_with_events(kFrame, scene, origin);
    EXPECT_EQ(physics.active_joint_count(), 0u);

    // Deleting a target drops the joint too; it returns when the target has a body again.
    Scene second("Target");
    const auto t = add_body(second, "T", DVec3{0, 5, 0}, RigidBodyKind::Dynamic);
    const auto o = add_body(second, "O", DVec3{0, 2, 0}, RigidBodyKind::Dynamic);
    rope.target_entity = t;
    second.get(o)->joint = rope;
    // Clears the bodies and joints of the first scene. They are keyed by entity id, so leftovers
    // could otherwise be taken for entities of the second one.
    physics.reset();
    physics.step_play_with_events(kFrame, second, origin);
    EXPECT_EQ(physics.active_joint_count(), 1u);
    second.get(t)->physics.reset();
    physics.step_play_with_events(kFrame, second, origin);
    EXPECT_EQ(physics.active_joint_count(), 0u);
    // A fresh component brings back the body and then the joint within a single step, so bodies
    // have to be created before joints.
    second.get(t)->physics = PhysicsBodyComponent{};
    second.get(t)->physics->kind = RigidBodyKind::Dynamic;
    physics.step_play_with_events(kFrame, second, origin);
    EXPECT_EQ(physics.active_joint_count(), 1u);
    second.remove(t);
    physics.step_play_with_events(kFrame, second, origin);
    EXPECT_EQ(physics.active_joint_count(), 0u);
}

TEST(PlayStep, WriteBackKeepsAParentedBodyWhereTheWorldHasIt) {
    Scene scene("Parent");
    Transform64 pt;
    pt.position = DVec3{10, 0, 0};
    // The turn puts the child's local z offset along world x. Storing the body's world pose
    // straight into the local transform would then move the child visibly.
    pt.rotation = Quat::from_euler_yxz_deg(Vec3{0, 90, 0});
    const auto parent = scene.spawn("Parent", pt);
    Transform64 ct;
    ct.position = DVec3{0, 20, 4};
    const auto child = scene.spawn("Child", ct);
    scene.get(child)->physics = PhysicsBodyComponent{RigidBodyKind::Dynamic};
    scene.set_parent(child, parent);
    // Read after set_parent, so the comparison starts from wherever parenting has put the child.
    const DVec3 start = scene.world_transform(child).position;
    PhysicsSimulation physics;
    FloatingOrigin origin;
    for (int i = 0; i < 10; ++i) physics.step_play_with_events(0.05f, scene, origin);
    const DVec3 now = scene.world_transform(child).position;
    const Vec3 body = physics.body_state(child)->position;
    EXPECT_NEAR(now.x, body.x, 1e-3);
    EXPECT_NEAR(now.y, body.y, 1e-3);
    EXPECT_NEAR(now.z, body.z, 1e-3);
    EXPECT_NEAR(now.x, start.x, 1e-3);  // falling straight down
    EXPECT_NEAR(now.z, start.z, 1e-3);
    // Half a second of falling covers more than 2 m, so a drop of 1 m proves that the body really
    // moved and the match above isn't between two resting poses.
    EXPECT_LT(now.y, start.y - 1.0);
}

}  // namespace
}  // namespace quor
