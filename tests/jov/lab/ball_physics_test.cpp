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

TEST(LabBallStep, Goal_line_crossings_score_or_hit_the_frame) {
    struct Row {
        float x, y, z;
        bool frame;
        int scorer;
    };
    const Row rows[] = {
        {52.6f, 1.0f, 3.5f, true, -1},  // post region
        {52.6f, 1.0f, 0.0f, false, 0},
        {-52.6f, 1.0f, 0.0f, false, 1},
        {52.6f, 2.44f, 0.0f, true, -1},  // crossbar
        {52.6f, 1.0f, 6.0f, false, -1},  // wide: nothing
        {52.6f, 3.5f, 0.0f, false, -1},  // high: nothing
    };
    for (const Row& row : rows) {
        BallState s;
        s.position = Vec3{row.x, row.y, row.z};
        s.velocity = Vec3{row.x > 0 ? 0.001f : -0.001f, 0.5f, 0.0f};
        const BallStepResult r = step_ball_physics(s, BallPhysicsConfig{}, 0.0005f);
        EXPECT_EQ(r.hit_frame, row.frame) << row.x << "," << row.y << "," << row.z;
        EXPECT_EQ(r.scorer_side, row.scorer) << row.x << "," << row.y << "," << row.z;
        if (row.frame) {
            EXPECT_FLOAT_EQ(std::fabs(s.position.x), 52.5f - 0.18f);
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
