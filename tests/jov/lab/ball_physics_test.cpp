#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "jov/lab/ball_physics.h"

namespace quor::jov {
namespace {

TEST(LabBallStep, Resting_ball_stays_put_without_events) {
    BallState s;
    s.position = Vec3{3.0f, 0.22f, -1.0f};
    const BallStepResult r = step_ball_physics(s, BallPhysicsConfig{}, 0.05f);
    EXPECT_FALSE(r.bounced);
    EXPECT_FALSE(r.hit_frame);
    EXPECT_EQ(r.scorer_side, -1);
    EXPECT_EQ(s.position, (Vec3{3.0f, 0.22f, -1.0f}));
    EXPECT_EQ(s.velocity, (Vec3{}));
}

TEST(LabBallStep, Ground_contact_bounces_only_faster_than_095) {
    struct Row {
        float vy;
        bool bounced;
        float vy_after;
    };
    const Row rows[] = {{-0.9f, false, 0.0f}, {-2.0f, true, 1.08f}};
    for (const Row& row : rows) {
        BallState s;
        s.position = Vec3{0.0f, 0.22f, 0.0f};
        s.velocity = Vec3{0.0f, row.vy, 0.0f};
        const BallStepResult r = step_ball_physics(s, BallPhysicsConfig{}, 0.05f);
        EXPECT_EQ(r.bounced, row.bounced) << row.vy;
        EXPECT_NEAR(s.velocity.y, row.vy_after, 1e-6f) << row.vy;
        EXPECT_FLOAT_EQ(s.position.y, 0.22f);
    }
}

// The speed kept by one realistic drag step from level flight shows the drag-crisis factor.
float realistic_drag_keep(float speed) {
    BallPhysicsConfig c;
    c.gravity_mps2 = 2.0f;  // small, and removed below
    BallState s;
    s.position = Vec3{0.0f, 5.0f, 0.0f};
    s.velocity = Vec3{speed, 0.0f, 0.0f};
    step_ball_physics(s, c, 0.01f);
    return s.velocity.x / speed;
}

TEST(LabBallStep, Drag_crisis_factor_is_128_slow_and_072_fast) {
    const BallPhysicsConfig c;
    struct Row {
        float speed;
        float crisis;
    };
    const Row rows[] = {{5.0f, 1.28f}, {11.0f, 1.28f}, {21.0f, 0.72f}, {30.0f, 0.72f}};
    for (const Row& row : rows) {
        const float s = std::sqrt(row.speed * row.speed + 0.02f * 0.02f);
        const float expected = 1.0f - 0.044f * c.air_density * c.drag_coeff_base * row.crisis * s * 0.01f;
        EXPECT_NEAR(realistic_drag_keep(row.speed), expected, 2e-6f) << row.speed;
    }
}

TEST(LabBallStep, Time_step_is_held_to_005) {
    BallState a, b;
    a.position = b.position = Vec3{0.0f, 0.22f, 0.0f};
    a.velocity = b.velocity = Vec3{10.0f, 0.0f, 0.0f};
    step_ball_physics(a, BallPhysicsConfig{}, 0.2f);
    step_ball_physics(b, BallPhysicsConfig{}, 0.05f);
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.velocity, b.velocity);
}

// What a ball launched from `from` with `velocity` (no spin) meets first within `seconds`, stepped by dt:
// the first goal or frame hit, with the step's state after it.
struct FirstEvent {
    int scorer = -1;
    bool frame = false;
    BallState after;
};
FirstEvent first_event(Vec3 from, Vec3 velocity, float dt, float seconds = 3.0f) {
    BallState s;
    s.position = from;
    s.velocity = velocity;
    FirstEvent e;
    const int steps = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < steps; ++i) {
        const BallStepResult r = step_ball_physics(s, BallPhysicsConfig{}, dt);
        if (r.scorer_side >= 0 || r.hit_frame) {
            e.scorer = r.scorer_side;
            e.frame = r.hit_frame;
            break;
        }
    }
    e.after = s;
    return e;
}

// A launch and what it should meet first: the scoring side (-1 none) and whether it strikes the frame.
struct LaunchRow {
    const char* what;
    Vec3 from, velocity;
    int scorer;
    bool frame;
};

// Shots and rolling balls near the goals: only a ball that crosses a goal line from the field, between
// the posts and under the bar, scores; posts and crossbar are met on that line too.
TEST(LabBallStep, Only_a_crossing_of_the_goal_mouth_from_the_field_scores) {
    const LaunchRow rows[] = {
        {"on target from 10 m", {42.5f, 0.22f, 0.0f}, {28.0f, 2.6f, 2.0f}, 0, false},
        {"on target at the -x end", {-40.0f, 0.22f, 3.0f}, {-27.0f, 3.0f, -2.0f}, 1, false},
        {"wide of the post", {42.5f, 0.22f, 0.0f}, {28.0f, 2.6f, 14.0f}, -1, false},
        {"over the bar", {42.5f, 0.22f, 0.0f}, {28.0f, 9.0f, 0.0f}, -1, false},
        {"behind the goal, rolling across", {56.0f, 0.22f, 8.0f}, {0.0f, 0.0f, -9.0f}, -1, false},
        {"along the goal line", {52.5f, 0.22f, 8.0f}, {0.0f, 0.0f, -9.0f}, -1, false},
        {"just short of the line", {52.4f, 0.22f, 8.0f}, {0.0f, 0.0f, -9.0f}, -1, false},
        {"back out from behind the goal", {54.0f, 1.0f, 0.0f}, {-10.0f, 0.0f, 0.0f}, -1, false},
        {"post (z 3.5, y 1)", {52.4f, 1.0f, 3.5f}, {4.0f, 0.0f, 0.0f}, -1, true},
        {"centre of the goal (z 0, y 1)", {52.4f, 1.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, 0, false},
        {"crossbar", {52.4f, 2.44f, 0.0f}, {4.0f, 0.5f, 0.0f}, -1, true},
    };
    for (const LaunchRow& row : rows) {
        const FirstEvent e = first_event(row.from, row.velocity, 0.05f);
        EXPECT_EQ(e.scorer, row.scorer) << row.what;
        EXPECT_EQ(e.frame, row.frame) << row.what;
        if (row.frame) {
            EXPECT_FLOAT_EQ(std::fabs(e.after.position.x), 52.5f - 0.18f) << row.what;
            EXPECT_LT(e.after.velocity.x * row.from.x, 0.0f) << row.what;  // sent back into the field
        }
    }
}

// A ball that crosses the line inside the goal but ends the step wide of the post scores at every step
// length, and a crossing on the post is the post at every step length.
TEST(LabBallStep, The_same_crossing_gives_the_same_result_at_20_60_and_144_hz) {
    const LaunchRow rows[] = {
        {"in at 3.1 m, wide of the post by the end of a long step", {51.3f, 1.0f, 1.0f}, {20.0f, 0.0f, 35.0f}, 0, false},
        {"on the post", {51.3f, 1.0f, 2.0f}, {20.0f, 0.0f, 25.0f}, -1, true},
        {"over the bar", {51.3f, 2.9f, 0.0f}, {20.0f, 0.0f, 0.0f}, -1, false},
    };
    for (const LaunchRow& row : rows) {
        for (const float dt : {1.0f / 20.0f, 1.0f / 60.0f, 1.0f / 144.0f}) {
            const FirstEvent e = first_event(row.from, row.velocity, dt, 0.5f);
            EXPECT_EQ(e.scorer, row.scorer) << row.what << " at dt " << dt;
            EXPECT_EQ(e.frame, row.frame) << row.what << " at dt " << dt;
        }
    }
}

TEST(LabBallConfig, Document_has_the_tag_and_sorted_keys) {
    const std::string text = BallPhysicsConfig{}.to_json_pretty();
    EXPECT_EQ(text.rfind("{\n  \"drag_coeff_base\": ", 0), 0u) << text;
    EXPECT_NE(text.find("\"format\": \"QUORBALLCFG1\""), std::string::npos);
    EXPECT_NE(text.find("\"model\": \"realistic\""), std::string::npos);
    BallPhysicsConfig c;
    c.model = 1;
    c.gravity_mps2 = 12.5f;
    c.turf_roll_drag = 0.75f;
    BallPhysicsConfig back;
    ASSERT_TRUE(back.apply_json(c.to_json_pretty()));
    EXPECT_EQ(back, c);
}

TEST(LabBallConfig, Reader_clamps_and_refuses) {
    struct Row {
        std::string text;
        bool ok;
        std::uint8_t model;
        float gravity;
        float restitution;
    };
    const Row rows[] = {
        {R"({"format":"QUORBALLCFG1","model":"classic","gravity_mps2":100,"turf_restitution":0})", true, 1, 25.0f, 0.1f},
        {R"({"format":"QUORBALLCFG1","model":"Classic"})", true, 0, 9.81f, 0.54f},
        {R"({"format":"QUORBALLCFG1"})", true, 0, 9.81f, 0.54f},
        {R"({"format":"QUORBALLCFG2","model":"classic","gravity_mps2":3})", false, 1, 9.81f, 0.54f},
        {R"(["QUORBALLCFG1"])", false, 1, 9.81f, 0.54f},
        {"not json", false, 1, 9.81f, 0.54f},
        // A wrong type stops the read; the keys before it stay applied.
        {R"({"format":"QUORBALLCFG1","gravity_mps2":3,"drag_coeff_base":"x","turf_restitution":0.8})", false, 0, 3.0f,
         0.54f},
    };
    for (const Row& row : rows) {
        BallPhysicsConfig c;
        c.model = 1;
        EXPECT_EQ(c.apply_json(row.text), row.ok) << row.text;
        EXPECT_EQ(c.model, row.model) << row.text;
        EXPECT_FLOAT_EQ(c.gravity_mps2, row.gravity) << row.text;
        EXPECT_FLOAT_EQ(c.turf_restitution, row.restitution) << row.text;
    }
}

}  // namespace
}  // namespace quor::jov
