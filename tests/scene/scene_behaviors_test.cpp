/*
 * Steps scenes by hand and checks what the two per-frame passes write into the entities.
 * step_scene_behaviors takes the time step, the clock and a point in the world, and moves
 * transforms or drives light and emissive colour. step_scene_animators picks a clip from the
 * action timer and the speed, and creates or advances the entity's animation player. Both return
 * how many entities they handled, which the tests use to tell a skipped entity from one that was
 * handled without a visible change.
 */
#include "engine/scene/scene_behaviors.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace quor {
namespace {

std::uint64_t with_behavior(Scene& scene, BehaviorKind kind, float speed, float amplitude) {
    const auto id = scene.spawn("b", {});
    // The optional has to be filled first, since the lines below write through it.
    scene.get(id)->behavior.emplace();
    scene.get(id)->behavior->kind = kind;
    scene.get(id)->behavior->speed = speed;
    scene.get(id)->behavior->amplitude = amplitude;
    return id;
}

TEST(SceneBehaviors, RotateYTurnsNinetyDegreesPerSecondAtSpeedTwo) {
    Scene scene;
    const auto id = with_behavior(scene, BehaviorKind::RotateY, 2.0f, 0.65f);
    // Sixty steps make one second, and speed 2 gives 90 degrees, so one unit of speed is 45
    // degrees per second. The tolerance covers rounding that builds up over the steps.
    for (int i = 0; i < 60; ++i) step_scene_behaviors(scene, 1.0f / 60.0f, i / 60.0, {});
    const Vec3 euler = scene.get(id)->transform.euler_degrees();
    EXPECT_NEAR(euler.y, 90.0f, 0.01f);
    EXPECT_NEAR(euler.x, 0.0f, 0.01f);
}

TEST(SceneBehaviors, BobAndPatrolFollowTheCosine) {
    Scene scene;
    const auto bob = with_behavior(scene, BehaviorKind::BobFloat, 1.0f, 0.65f);
    const auto sway = with_behavior(scene, BehaviorKind::PatrolPingPong, 1.0f, 0.65f);
    // At time 0 the cosine is 1, so the step adds amplitude * speed * dt = 0.65 * 1 * 0.1 = 0.065
    // to the position, on y for the bob and on x for the patrol.
    EXPECT_EQ(step_scene_behaviors(scene, 0.1f, 0.0, {}), 2u);
    EXPECT_NEAR(scene.get(bob)->transform.position.y, 0.065, 1e-7);
    EXPECT_NEAR(scene.get(sway)->transform.position.x, 0.065, 1e-7);
}

TEST(SceneBehaviors, BeaconUsesAtLeastOneMetreRadius) {
    Scene scene;
    const auto id = with_behavior(scene, BehaviorKind::ProximityBeacon, 1.0f, 0.5f);
    // The radius is raised to 1, so a point 0.5 m away gives g = 0.5. With 0.5 taken as it stands,
    // the point would be on the edge and g would be 0.
    scene.get(id)->behavior->trigger_radius_m = 0.5f;
    scene.get(id)->point_light.emplace();
    scene.get(id)->material.base_color = {1.0f, 0.5f, 0.2f, 1.0f};
    step_scene_behaviors(scene, 0.1f, 0.0, DVec3{0.5, 0, 0});
    // g = 0.5, h = 0.5 * 3.5 + 0.25 = 2
    EXPECT_FLOAT_EQ(scene.get(id)->point_light->intensity, 22.0f);
    EXPECT_FLOAT_EQ(scene.get(id)->material.emissive[0], 2.0f);
    // Far outside the radius g is 0 and h falls to 0.25, so the glow does not go out: green is 0.5
    // * 0.25 = 0.125 and the light rests at 4.
    step_scene_behaviors(scene, 0.1f, 0.0, DVec3{50, 0, 0});
    EXPECT_FLOAT_EQ(scene.get(id)->point_light->intensity, 4.0f);
    EXPECT_FLOAT_EQ(scene.get(id)->material.emissive[1], 0.125f);
}

TEST(SceneBehaviors, FloodStrobesFlickerOutOfStep) {
    Scene scene;
    const auto a = with_behavior(scene, BehaviorKind::StadiumFloodStrobe, 1.0f, 1.0f);
    const auto b = with_behavior(scene, BehaviorKind::StadiumFloodStrobe, 1.0f, 1.0f);
    scene.get(a)->point_light.emplace();
    scene.get(b)->point_light.emplace();
    // Kind, speed and amplitude are equal, so the difference has to come from a phase that each
    // entity has for itself.
    step_scene_behaviors(scene, 0.016f, 3.0, {});
    EXPECT_NE(scene.get(a)->point_light->intensity, scene.get(b)->point_light->intensity);
    // The added 1.0f is the phase of the first entity. The wave stays between 0.10 and 1.00, which
    // keeps the intensity between 16.6 and 40.
    const float s = std::sin(1.0f * 3.0f * 6.0f + 1.0f) * 0.45f + 0.55f;
    EXPECT_FLOAT_EQ(scene.get(a)->point_light->intensity, s * 26.0f * 1.0f + 14.0f);
    EXPECT_FLOAT_EQ(scene.get(a)->material.emissive[2], 0.85f * (s * 2.2f + 1.2f));
}

TEST(SceneBehaviors, DisabledIsSkippedAndUnknownKindCounted) {
    Scene scene;
    const auto off = with_behavior(scene, BehaviorKind::BobFloat, 1.0f, 1.0f);
    scene.get(off)->behavior->enabled = false;
    const auto odd = with_behavior(scene, static_cast<BehaviorKind>(7), 1.0f, 1.0f);
    // The disabled behavior is not counted, but the unknown kind is, although it moves nothing.
    EXPECT_EQ(step_scene_behaviors(scene, 0.1f, 0.0, {}), 1u);
    EXPECT_EQ(scene.get(off)->transform, Transform64{});
    EXPECT_EQ(scene.get(odd)->transform, Transform64{});
}

std::uint64_t with_animator(Scene& scene) {
    const auto id = scene.spawn("a", {});
    scene.get(id)->animator.emplace();
    return id;
}

TEST(SceneAnimators, ZeroStepChangesNothing) {
    Scene scene;
    const auto id = with_animator(scene);
    scene.get(id)->animator->action_timer_sec = 1.0f;
    // A zero step returns before the timer is touched and before a player is created.
    EXPECT_EQ(step_scene_animators(scene, 0.0f), 0u);
    EXPECT_FLOAT_EQ(scene.get(id)->animator->action_timer_sec, 1.0f);
    EXPECT_FALSE(scene.get(id)->animation);
}

TEST(SceneAnimators, NewPlayerRunsAtFiveMetresPerSecond) {
    Scene scene;
    const auto id = with_animator(scene);
    scene.get(id)->animator->current_speed_mps = 5.0f;
    const float dt = 0.016f;
    EXPECT_EQ(step_scene_animators(scene, dt), 1u);
    // The player exists only after the first step, so the reference is taken here.
    const auto& p = *scene.get(id)->animation;
    EXPECT_EQ(p.active_clip, "Run");
    EXPECT_EQ(p.previous_clip, "Idle");
    // blend_weight is the share of the previous clip. It starts at 1 and falls to 0 over 0.18 s,
    // so one step leaves about 0.91.
    EXPECT_FLOAT_EQ(p.blend_weight, 1.0f - dt / 0.18f);
    EXPECT_FLOAT_EQ(p.time_sec, dt);
}

TEST(SceneAnimators, ExpiringActionTimerDoesNotChooseTheAction) {
    Scene scene;
    const auto id = with_animator(scene);
    scene.get(id)->animator->action_timer_sec = 0.01f;
    // The timer is counted down before the clip is chosen: 0.01 - 0.016 is held at 0, so the
    // action is already over. With 0.5 there is time left after the step and the kick plays.
    step_scene_animators(scene, 0.016f);
    EXPECT_EQ(scene.get(id)->animation->active_clip, "Idle");
    EXPECT_FLOAT_EQ(scene.get(id)->animator->action_timer_sec, 0.0f);
    scene.get(id)->animator->action_timer_sec = 0.5f;
    step_scene_animators(scene, 0.016f);
    EXPECT_EQ(scene.get(id)->animation->active_clip, "Kick");
}

TEST(SceneAnimators, SpeedSourcesAndEmptyClips) {
    Scene scene;
    const auto car = with_animator(scene);
    scene.get(car)->vehicle.emplace();
    scene.get(car)->vehicle->current_speed_kmh = -36.0f;  // 10 m/s
    // The sign of the vehicle's speed is dropped, and a speed equal to the threshold is enough to
    // run.
    scene.get(car)->animator->run_speed_threshold = 10.0f;
    const auto brain = with_animator(scene);
    scene.get(brain)->ai_brain.emplace();  // Patrol at 5.5 m/s
    const auto still = with_animator(scene);
    // With no walk or run clip the choice falls back to idle, whatever the speed.
    scene.get(still)->animator->walk_clip.clear();
    scene.get(still)->animator->run_clip.clear();
    scene.get(still)->animator->current_speed_mps = 50.0f;
    const auto blank = with_animator(scene);
    scene.get(blank)->animation.emplace();
    scene.get(blank)->animation->active_clip = "Dance";
    // When idle is empty as well, nothing can be chosen and the player keeps its clip.
    scene.get(blank)->animator->idle_clip.clear();
    EXPECT_EQ(step_scene_animators(scene, 0.016f), 4u);
    EXPECT_EQ(scene.get(car)->animation->active_clip, "Run");
    EXPECT_EQ(scene.get(brain)->animation->active_clip, "Run");
    EXPECT_EQ(scene.get(still)->animation->active_clip, "Idle");
    EXPECT_EQ(scene.get(blank)->animation->active_clip, "Dance");
}

TEST(SceneAnimators, CrossFadeEndsAndClearsThePreviousClip) {
    Scene scene;
    const auto id = with_animator(scene);
    scene.get(id)->animator->current_speed_mps = 1.0f;
    // Twenty steps are 0.32 s, longer than the 0.18 s fade. The weight ends at exactly 0, not
    // below it, and only then is the previous clip forgotten.
    for (int i = 0; i < 20; ++i) step_scene_animators(scene, 0.016f);
    const auto& p = *scene.get(id)->animation;
    EXPECT_EQ(p.active_clip, "Walk");
    EXPECT_EQ(p.blend_weight, 0.0f);
    EXPECT_TRUE(p.previous_clip.empty());
}

}  // namespace
}  // namespace quor
