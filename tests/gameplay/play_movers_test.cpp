// The play frame's movers: the player's vehicle and character driven by the input, police, traffic and
// pedestrians, each followed by the physics play step.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/gameplay/play_movers.h"
#include "engine/physics/physics_simulation.h"
#include "tests/physics/physics_fixtures.h"

namespace quor {
namespace {

using test::add_body;
using test::add_ground;
using test::add_supercar;

constexpr float kFrame = 1.0f / 60.0f;

// Degrees from atan2, so 0 faces -z, 90 faces -x and the result wraps at 180. Callers subtract two
// headings without unwrapping, which holds only while the car stays away from that seam. The
// entity must exist, as the pointer is not checked.
float heading_deg(const Scene& scene, std::uint64_t id) {
    const Vec3 f = scene.get(id)->transform.forward();
    return std::atan2(-f.x, -f.z) * kRadToDeg;
}

TEST(PlayStep, SupercarAtFullThrottleReachesHighSpeedAndStaysLevel) {
    Scene scene("Drive");
    add_ground(scene);
    const auto car = add_supercar(scene);
    PhysicsSimulation physics;
    FloatingOrigin origin;
    GameplayInput input;
    input.throttle = 1.0f;
    // 180 frames of 1/60 s are three seconds of driving.
    for (int i = 0; i < 180; ++i) step_play_frame(physics, kFrame, scene, input, origin);

    const Entity& e = *scene.get(car);
    EXPECT_GT(e.vehicle->current_speed_kmh, 120.0f);
    EXPECT_LE(e.vehicle->current_speed_kmh, 220.0f);
    const Vec3 euler = e.transform.euler_degrees();
    EXPECT_NEAR(euler.x, 0.0f, 0.5f);  // pitch
    EXPECT_NEAR(euler.z, 0.0f, 0.5f);  // roll
    EXPECT_LT(e.transform.position.z, 56.0 - 50.0);  // drove forward along -z
    EXPECT_NEAR(e.transform.position.y, 0.55, 0.1);  // rests on the ground
    // Resting and rolling on the ground must not be counted as a crash.
    EXPECT_EQ(e.vehicle->health, 100.0f);
}

TEST(PlayStep, SteeringAtSpeedTurnsTheCarClockwise) {
    Scene scene("Turn");
    add_ground(scene);
    const auto car = add_supercar(scene);
    PhysicsSimulation physics;
    FloatingOrigin origin;
    GameplayInput input;
    input.throttle = 1.0f;
    // One second of straight driving first, so that the steering is measured on a car that already
    // moves.
    for (int i = 0; i < 60; ++i) step_play_frame(physics, kFrame, scene, input, origin);
    const float before = heading_deg(scene, car);
    input.steer = 1.0f;
    for (int i = 0; i < 30; ++i) step_play_frame(physics, kFrame, scene, input, origin);
    const float after = heading_deg(scene, car);
    // Positive steer turns clockwise seen from above: the heading (measured from -z towards -x) falls.
    const float change = before - after;
    EXPECT_GT(change, 20.0f);
    // Full positive steer gives a negative wheel angle, the same sign as the falling heading.
    EXPECT_FLOAT_EQ(scene.get(car)->vehicle->steer_angle_rad, -0.45f);
}

TEST(PlayStep, CrashIntoWallGivesOneClampedImpact) {
    Scene scene("Crash");
    add_ground(scene);
    const auto car = add_supercar(scene, DVec3{0.0, 0.65, 0.0});
    add_body(scene, "Wall", DVec3{0.0, 3.0, -130.0}, RigidBodyKind::Static, ColliderKind::Box,
             Vec3{20.0f, 3.0f, 5.0f}, 0.0f);
    PhysicsSimulation physics;
    FloatingOrigin origin;
    GameplayInput input;
    input.throttle = 1.0f;
    std::vector<CollisionImpact> all;
    for (int i = 0; i < 400; ++i) {
        // Once released, the throttle is not pressed again, even if the car rebounds past -121, so
        // the engine does not keep driving it against the wall while impacts are counted.
        if (scene.get(car)->transform.position.z < -121.0) input.throttle = 0.0f;  // coast the last metres
        for (const CollisionImpact& c : step_play_frame(physics, kFrame, scene, input, origin)) all.push_back(c);
    }
    // Impacts are gathered over all 400 frames, so the crash must be reported once and not again
    // for each frame of contact.
    ASSERT_EQ(all.size(), 1u);
    // The damage and intensity are the clamped values, and the health follows from them: 100 - 42
    // = 58.
    EXPECT_FLOAT_EQ(all[0].damage, 42.0f);
    EXPECT_FLOAT_EQ(all[0].intensity, 2.0f);
    EXPECT_FLOAT_EQ(scene.get(car)->vehicle->health, 58.0f);
    EXPECT_LT(all[0].position.z, scene.get(car)->transform.position.z);  // in front of the car
    EXPECT_NEAR(all[0].position.y, scene.get(car)->transform.position.y + 0.65, 0.2);
}

TEST(PlayStep, LandingFromAHeightDealsNoCrashDamage) {
    Scene scene("Drop");
    add_ground(scene);
    const auto car = add_supercar(scene, DVec3{0.0, 8.0, 0.0});
    PhysicsSimulation physics;
    FloatingOrigin origin;
    // Two seconds with idle input; every frame, including the one of the landing, has to return no
    // impact.
    for (int i = 0; i < 120; ++i) EXPECT_TRUE(step_play_frame(physics, kFrame, scene, {}, origin).empty());
    EXPECT_FLOAT_EQ(scene.get(car)->vehicle->health, 100.0f);
}

// A vehicle without ground contact: only the drive and damping act on its horizontal speed.
float top_speed_kmh(float health, bool boost, float throttle = 1.0f) {
    Scene scene("Top");
    const auto car = add_supercar(scene, DVec3{0, 1000, 0});
    scene.get(car)->vehicle->health = health;
    PhysicsSimulation physics;
    GameplayInput input;
    input.throttle = throttle;
    input.boost_sprint = boost;
    for (int i = 0; i < 200; ++i) step_play_frame(physics, 0.05f, scene, input, FloatingOrigin{});
    return scene.get(car)->vehicle->current_speed_kmh;
}

TEST(PlayStep, HealthAndBoostSetTheTopSpeed) {
    // Each expected value is a share of 220 km/h. Nearly no health gives 0.28 * 220 = 61.6, low
    // health 158.4, and boost at full health 319. The rows sample the health bands and do not pin
    // where one turns into the next.
    EXPECT_NEAR(top_speed_kmh(0.5f, false), 0.28f * 220.0f, 0.01f);
    EXPECT_NEAR(top_speed_kmh(20.0f, false), 0.72f * 220.0f, 0.01f);
    EXPECT_NEAR(top_speed_kmh(100.0f, false), 220.0f, 0.01f);
    EXPECT_NEAR(top_speed_kmh(100.0f, true), 1.45f * 220.0f, 0.02f);
    // Health of exactly 5 is on the side without boost, so this row matches the unboosted one at
    // 20.
    EXPECT_NEAR(top_speed_kmh(5.0f, true), 0.72f * 220.0f, 0.01f);  // boost needs health above 5
    // The reported speed is a magnitude: full reverse reads as +88, not -88.
    EXPECT_NEAR(top_speed_kmh(100.0f, false, -1.0f), 0.4f * 220.0f, 0.01f);  // reverse limit
}

TEST(PlayStep, ReversingSteersTheOtherWay) {
    // Each call builds its own scene, drives straight for 1.5 s to gain speed in the wanted
    // direction, then steers for a single step and returns the turn rate about the vertical axis.
    auto yaw_rate = [](float throttle) {
        Scene scene("Yaw");
        const auto car = add_supercar(scene, DVec3{0, 1000, 0});
        PhysicsSimulation physics;
        GameplayInput input;
        input.throttle = throttle;
        for (int i = 0; i < 30; ++i) step_play_frame(physics, 0.05f, scene, input, FloatingOrigin{});
        input.steer = 1.0f;
        step_play_frame(physics, 0.05f, scene, input, FloatingOrigin{});
        return physics.body_state(car)->angular_velocity.y;
    };
    // A negative rate is clockwise seen from above. The same steer input gives the opposite sign
    // in reverse, as with a real car.
    EXPECT_LT(yaw_rate(1.0f), 0.0f);
    EXPECT_GT(yaw_rate(-1.0f), 0.0f);
}

TEST(PlayStep, EveryPlayerVehicleIsDriven) {
    Scene scene("Two");
    const auto a = add_supercar(scene, DVec3{0, 500, 0});
    // Set 20 m to the side, so the two cars do not touch while both answer to the same input.
    const auto b = add_supercar(scene, DVec3{20, 500, 0});
    PhysicsSimulation physics;
    GameplayInput input;
    input.throttle = 1.0f;
    for (int i = 0; i < 10; ++i) step_play_frame(physics, 0.05f, scene, input, FloatingOrigin{});
    EXPECT_GT(scene.get(a)->vehicle->current_speed_kmh, 50.0f);
    EXPECT_GT(scene.get(b)->vehicle->current_speed_kmh, 50.0f);
}

TEST(PlayStep, PoliceHeadForTheirTargetAndTrafficCruises) {
    Scene scene("Chase");
    // The player's car is what the police car chases; it stands 100 m away towards -x.
    add_supercar(scene, DVec3{0, 500, 0});
    const auto cop = add_body(scene, "Cop", DVec3{100, 500, 0}, RigidBodyKind::Dynamic, ColliderKind::Box,
                              Vec3{1.0f, 0.55f, 2.25f}, 1550.0f);
    scene.get(cop)->police_pursuit = PolicePursuitComponent{};
    const auto bus = add_body(scene, "Bus", DVec3{-100, 500, 0}, RigidBodyKind::Kinematic);
    NpcTrafficComponent traffic;
    traffic.cruise_speed_mps = 14.0f;
    // Along z with direction -1, the bus covers 14 * 0.05 = 0.7 m towards -z in the one step.
    traffic.along_z = true;
    traffic.direction = -1.0f;
    scene.get(bus)->npc_traffic = traffic;
    PhysicsSimulation physics;
    step_play_frame(physics, 0.05f, scene, {}, FloatingOrigin{});
    const PhysicsBodyState c = *physics.body_state(cop);
    // d = 100: speed min(0.6·100 + 10, 34) = 34 towards −x, facing −x.
    EXPECT_NEAR(c.linear_velocity.x, -34.0f * (1.0f - 0.25f * 0.05f), 0.3f);
    EXPECT_NEAR(scene.get(cop)->transform.forward().x, -1.0f, 1e-3f);
    EXPECT_NEAR(scene.get(bus)->transform.position.z, -14.0 * 0.05, 1e-3);
}

TEST(PlayStep, PedestrianWalksItsCircleWithoutABody) {
    Scene scene("Walk");
    const auto ped = scene.spawn("Walker", Transform64{});
    NpcPedestrianComponent walk;
    walk.patrol_origin = DVec3{10, 0, 20};
    walk.patrol_radius_m = 5.0f;
    scene.get(ped)->npc_pedestrian = walk;
    PhysicsSimulation physics;
    step_play_frame(physics, 0.05f, scene, {}, FloatingOrigin{});
    // The phase advances before the position is taken from it. With 0.0225 the walker stands near
    // (15.0, 20.11); using the old phase of 0 would leave z at 20. It is put on the circle at
    // once, however far away it was spawned.
    const float phase = 0.45f * 0.05f;
    EXPECT_FLOAT_EQ(scene.get(ped)->npc_pedestrian->phase, phase);
    EXPECT_NEAR(scene.get(ped)->transform.position.x, 10.0 + std::cos(phase) * 5.0, 1e-5);
    EXPECT_NEAR(scene.get(ped)->transform.position.z, 20.0 + std::sin(phase) * 5.0, 1e-5);
}

TEST(PlayStep, PlayerCharacterWalksSprintsAndJumpsFromTheGround) {
    Scene scene("Runner");
    add_ground(scene);
    const auto runner = add_body(scene, "Runner", DVec3{0, 0.95, 0}, RigidBodyKind::Dynamic, ColliderKind::CapsuleY,
                                 Vec3{0.35f, 0.55f, 0.35f}, 75.0f);
    CharacterComponent c;
    c.is_player_controlled = true;
    scene.get(runner)->character = c;
    PhysicsSimulation physics;
    FloatingOrigin origin;
    // Half a second without input lets the capsule come to rest, since the jump below starts from
    // the ground.
    for (int i = 0; i < 30; ++i) step_play_frame(physics, kFrame, scene, {}, origin);  // settle
    GameplayInput input;
    input.throttle = 1.0f;
    step_play_frame(physics, kFrame, scene, input, origin);
    // One frame is enough: walking sets the speed to 6.2 at once instead of building it up, and
    // sprinting does the same with 11.5.
    EXPECT_NEAR(physics.body_state(runner)->linear_velocity.z, -6.2f, 0.3f);
    input.boost_sprint = true;
    step_play_frame(physics, kFrame, scene, input, origin);
    EXPECT_NEAR(physics.body_state(runner)->linear_velocity.z, -11.5f, 0.5f);
    input.jump_handbrake = true;
    step_play_frame(physics, kFrame, scene, input, origin);
    // Gravity already acts in the frame of the jump: 7.8 - 18.5 / 60 is about 7.49.
    EXPECT_NEAR(physics.body_state(runner)->linear_velocity.y, 7.8f - 18.5f * kFrame, 0.1f);
    EXPECT_TRUE(physics.body_state(runner)->tipping_locked);
}

}  // namespace
}  // namespace quor
