#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/cloth_net_solver.h"

namespace quor {
namespace {

// The middle of the back panel of a default net, a little in front of it.
constexpr Vec3 kBackCentre{2.0f, 1.2f, 0.0f};

TEST(ClothNet, DefaultGoalHasFourPanelsOf398ParticlesAtRest) {
    const ClothNetSolver net;
    const ClothNetStats s = net.stats();
    EXPECT_EQ(s.particle_count, 153u + 119u + 63u + 63u);
    EXPECT_EQ(s.particle_count, 398u);
    // 16x8 + 16x6 + 6x8 + 6x8 cells, 4 triangles each.
    EXPECT_EQ(s.triangle_count, (128u + 96u + 48u + 48u) * 4u);
    // Per cell: right, down and two diagonals, plus the last column's down and last row's right springs.
    EXPECT_EQ(s.spring_count, (128u * 4 + 8 + 16) + (96u * 4 + 6 + 16) + 2 * (48u * 4 + 8 + 6));
    EXPECT_TRUE(s.at_rest);
    EXPECT_EQ(s.impact_count, 0u);

    const auto& p = net.particles();
    // Back panel corner on the ground and the roof's first particle on the goal line.
    EXPECT_FLOAT_EQ(p[0].rest.x, 2.38f);
    EXPECT_FLOAT_EQ(p[0].rest.y, 0.02f);
    EXPECT_FLOAT_EQ(p[0].rest.z, -3.66f);
    EXPECT_TRUE(p[0].pinned);
    EXPECT_FALSE(p[17 + 1].pinned);
    EXPECT_FLOAT_EQ(p[153].rest.x, 0.0f);
    EXPECT_FLOAT_EQ(p[153].rest.y, 2.44f);
    EXPECT_FLOAT_EQ(p[17 + 3].u, 3.0f / 16.0f);
    EXPECT_FLOAT_EQ(p[17 + 3].v, 1.0f / 8.0f);
}

TEST(ClothNet, RebuildClampsTheShapeAndKeepsTheImpactCount) {
    ClothNetParams params;
    params.width = 1.0f;
    params.columns = 40;
    params.depth_segments = 1;
    params.facing = -0.5f;
    ClothNetSolver net(params);
    EXPECT_FLOAT_EQ(net.params().width, 2.0f);
    EXPECT_EQ(net.params().columns, 32u);
    EXPECT_EQ(net.params().depth_segments, 3u);
    EXPECT_FLOAT_EQ(net.params().facing, -1.0f);
    // 33x9 + 33x4 + 2 x 4x9 particles; the back hangs on the negative side.
    EXPECT_EQ(net.stats().particle_count, 297u + 132u + 72u);
    EXPECT_FLOAT_EQ(net.particles()[0].rest.x, -2.38f);

    net.rebuild({});
    ASSERT_TRUE(net.apply_ball_impact(kBackCentre, {20, 0, 0}, 0.11f));
    net.rebuild({});
    EXPECT_EQ(net.stats().impact_count, 1u);
    EXPECT_TRUE(net.stats().at_rest);
}

TEST(ClothNet, SlowBallsAndPinnedOnlyReachChangeNothing) {
    ClothNetParams params;
    params.impact_radius = 0.0f;  // reach falls to its floor of 0.45 m
    ClothNetSolver net(params);
    EXPECT_FALSE(net.apply_ball_impact(kBackCentre, {0.2f, 0, 0}, 0.11f));
    // 0.3 m in front of the left post: only the pinned post line lies within 0.45 m.
    EXPECT_FALSE(net.apply_ball_impact({-0.3f, 1.2f, -3.66f}, {10, 0, 0}, 0.0f));
    EXPECT_FALSE(net.apply_ball_impact({50, 1, 0}, {10, 0, 0}, 0.11f));
    const ClothNetStats s = net.stats();
    EXPECT_TRUE(s.at_rest);
    EXPECT_EQ(s.impact_count, 0u);
    for (const ClothParticle& p : net.particles()) EXPECT_EQ(p.velocity, Vec3{});
    EXPECT_FALSE(net.step(1.0f / 60.0f));
}

TEST(ClothNet, ImpactSpeedIsHeldBetween2And36) {
    const auto push = [](float speed) {
        ClothNetSolver net;
        EXPECT_TRUE(net.apply_ball_impact(kBackCentre, {speed, 0, 0}, 0.11f));
        return net.particles()[4 * 17 + 8].velocity;  // middle of the back panel
    };
    const struct {
        float fast;
        float capped;
    } cases[] = {{50.0f, 36.0f}, {1.0f, 2.0f}};
    for (const auto& c : cases) {
        const Vec3 a = push(c.fast);
        const Vec3 b = push(c.capped);
        EXPECT_GT(std::fabs(a.x), 0.01f);
        EXPECT_NEAR(a.x, b.x, 1e-4f * std::fabs(b.x));
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }
}

TEST(ClothNet, StepUsesFixedSubstepsOfAtMostOneHundredTwentiethOfASecond) {
    // A long frame runs the same six substeps as a 0.05 s frame.
    ClothNetSolver long_frame;
    ClothNetSolver capped_frame;
    ClothNetSolver six_calls;
    for (ClothNetSolver* net : {&long_frame, &capped_frame, &six_calls})
        ASSERT_TRUE(net->apply_ball_impact(kBackCentre, {20, 0, 0}, 0.11f));
    EXPECT_TRUE(long_frame.step(1.0f));
    EXPECT_TRUE(capped_frame.step(0.05f));
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(six_calls.step(1.0f / 120.0f));
    for (std::size_t i = 0; i < long_frame.particles().size(); ++i) {
        EXPECT_EQ(long_frame.particles()[i].position, capped_frame.particles()[i].position);
        EXPECT_NEAR(long_frame.particles()[i].position.x, six_calls.particles()[i].position.x, 1e-5f);
    }

    // A 1 ms frame is one substep of 1 ms: a free particle moves by exactly v' h with v' = v + F h.
    ClothNetSolver short_frame;
    ASSERT_TRUE(short_frame.apply_ball_impact(kBackCentre, {20, 0, 0}, 0.11f));
    const ClothParticle before = short_frame.particles()[4 * 17 + 8];
    EXPECT_TRUE(short_frame.step(0.001f));
    const ClothParticle after = short_frame.particles()[4 * 17 + 8];
    const float expected_vx = before.velocity.x + (-before.velocity.x * 2.55f + 0.0f) * 0.001f;
    EXPECT_NEAR(after.velocity.x, expected_vx, std::fabs(before.velocity.x) * 2e-3f);
    EXPECT_NEAR(after.position.x - before.position.x, after.velocity.x * 0.001f, 1e-6f);
}

TEST(ClothNet, ParticleDrivenBelowTheGroundStopsAndBouncesWithAQuarterOfItsSpeed) {
    ClothNetSolver net;
    // A loose flat patch far from the goal; the ball comes down on it from straight above its middle.
    net.add_panel(1, 1, {49.9f, 0.02f, -0.1f}, {50.1f, 0.02f, -0.1f}, {49.9f, 0.02f, 0.1f}, {50.1f, 0.02f, 0.1f},
                  false, false, false, false);
    const std::size_t first = 398;
    ASSERT_TRUE(net.apply_ball_impact({50, 1.0f, 0}, {0, -10, 0}, 0.11f));
    const float vy = net.particles()[first].velocity.y;
    ASSERT_LT(vy, -1.0f);
    for (std::size_t i = first; i < first + 4; ++i) EXPECT_FLOAT_EQ(net.particles()[i].velocity.y, vy);
    EXPECT_TRUE(net.step(0.001f));
    for (std::size_t i = first; i < first + 4; ++i) {
        EXPECT_FLOAT_EQ(net.particles()[i].position.y, 0.02f);
        EXPECT_NEAR(net.particles()[i].velocity.y, -0.25f * (vy - vy * 2.55f * 0.001f), 1e-5f);
    }
}

TEST(ClothNet, NetWakesOnImpactStaysWithinItsLimitAndSettlesExactlyAtRest) {
    ClothNetSolver net;
    ASSERT_TRUE(net.apply_ball_impact(kBackCentre, {30, 2, 1}, 0.11f));
    EXPECT_FALSE(net.stats().at_rest);
    int frames = 0;
    float largest = 0.0f;
    while (net.step(1.0f / 60.0f)) {
        largest = std::max(largest, net.stats().max_displacement_now);
        ASSERT_LT(++frames, 60 * 60) << "the net never settled";
    }
    EXPECT_GT(frames, 10);
    EXPECT_GT(largest, 0.1f);
    EXPECT_LE(largest, 1.16f + 1e-4f);
    const ClothNetStats s = net.stats();
    EXPECT_TRUE(s.at_rest);
    EXPECT_EQ(s.max_displacement_now, 0.0f);
    EXPECT_EQ(s.kinetic_energy, 0.0f);
    EXPECT_EQ(s.impact_count, 1u);
    for (const ClothParticle& p : net.particles()) {
        EXPECT_EQ(p.position, p.rest);
        EXPECT_EQ(p.velocity, Vec3{});
    }
    EXPECT_FALSE(net.step(1.0f / 60.0f));
}

TEST(ClothNet, NormalsOfTheRestingBackPanelFaceAcrossTheDepthAxis) {
    const ClothNetSolver net;
    const auto normals = net.compute_normals();
    ASSERT_EQ(normals.size(), 398u);
    for (const Vec3& n : normals) EXPECT_NEAR(n.x * n.x + n.y * n.y + n.z * n.z, 1.0f, 1e-5f);
    // The back panel leans from (2.38, 0) to (1.08, 2.44): its normal lies in the x-y plane.
    const Vec3 n = normals[4 * 17 + 8];
    EXPECT_NEAR(n.z, 0.0f, 1e-5f);
    EXPECT_NEAR(-1.3f * n.x + 2.42f * n.y, 0.0f, 1e-4f);
}

TEST(ClothNet, StylesAndNetSystemsComeFromTheirTables) {
    EXPECT_TRUE(is_valid_goal_style_id("box"));
    EXPECT_FALSE(is_valid_goal_style_id("Box"));
    EXPECT_TRUE(is_valid_goal_net_system_id("heavy"));
    EXPECT_FALSE(is_valid_goal_net_system_id("Heavy"));

    const GoalNetStyleProfile street = goal_net_profile_by_style("street");
    EXPECT_EQ(street.style_id, "street");
    EXPECT_FLOAT_EQ(street.top_depth, 0.70f);
    EXPECT_FLOAT_EQ(street.frame_roughness, 0.94f);
    const GoalNetStyleProfile unknown = goal_net_profile_by_style("Box");
    EXPECT_EQ(unknown.style_id, "broadcast");
    EXPECT_FLOAT_EQ(unknown.top_depth, 1.08f);
    EXPECT_FLOAT_EQ(unknown.bottom_depth, 2.38f);

    ClothNetParams params;
    params.impact_radius = 2.0f;
    apply_goal_net_system_preset(params, "heavy");
    EXPECT_FLOAT_EQ(params.impact_strength, 0.82f);
    EXPECT_FLOAT_EQ(params.damping, 3.35f);
    apply_goal_net_system_preset(params, "tight");
    EXPECT_FLOAT_EQ(params.impact_strength, 0.94f);
    EXPECT_FLOAT_EQ(params.stiffness, 42.0f);
    EXPECT_FLOAT_EQ(params.max_displacement, 0.86f);
    EXPECT_FLOAT_EQ(params.impact_radius, 2.0f);
    apply_goal_net_system_preset(params, "unknown");
    EXPECT_FLOAT_EQ(params.stiffness, 31.0f);
    EXPECT_FLOAT_EQ(params.anchor_stiffness, 11.2f);
}

}  // namespace
}  // namespace quor
