#include <gtest/gtest.h>

#include "jov/rules/match_physics/goal_frames.h"
#include "jov/rules/match_physics/goal_net_cloth.h"

namespace quor::jov {
namespace {

TEST(GoalFrames, IdsAreExactAndFallBack) {
    EXPECT_EQ(all_goal_styles().size(), 11u);
    EXPECT_EQ(all_goal_net_systems().size(), 6u);
    EXPECT_EQ(normalize_goal_style_id("Classic"), "broadcast");
    EXPECT_EQ(normalize_goal_style_id(""), "broadcast");
    EXPECT_EQ(normalize_goal_style_id("street"), "street");
    EXPECT_EQ(normalize_goal_net_system_id("HEX"), "balanced");
    EXPECT_EQ(goal_net_system_spec("nope").id, "balanced");
    EXPECT_EQ(goal_style_spec("nope").id, "broadcast");
}

TEST(GoalFrames, NetDepthIsHeldAtBothEnds) {
    for (const double h : {-3.0, 0.0, 1.3, 9.0}) EXPECT_EQ(goal_net_depth_at_height(h, "box"), 2.16);
    EXPECT_DOUBLE_EQ(goal_net_depth_at_height(3.0, "classic"), 0.88);
    EXPECT_EQ(goal_net_depth_at_height(-1.0, "classic"), 2.25);
}

TEST(GoalFrames, PanelTransferTable) {
    EXPECT_EQ(goal_net_panel_transfer("back", "top", 1.8755555555555554), 0.16);
    EXPECT_EQ(goal_net_panel_transfer("back", "top", 1.9), 0.30);
    EXPECT_EQ(goal_net_panel_transfer("top", "top", 0.3), 1.0);
    EXPECT_EQ(goal_net_panel_transfer("top", "bottom", 0.3), 0.12);
    EXPECT_EQ(goal_net_panel_transfer("side", "back", 0.3), 0.5);
    EXPECT_EQ(goal_net_panel_transfer("side", "bottom", 0.79), 0.28);
    EXPECT_EQ(goal_net_panel_transfer("bottom", "side", 0.79), 0.28);
}

GoalNetImpactParams params(const char* style, const char* net, const char* contact, double speed, double height,
                           double lateral, double strength, double duration) {
    GoalNetImpactParams p;
    p.goal_style = style;
    p.net_system = net;
    p.contact_panel = contact;
    p.shot_speed_mps = speed;
    p.impact_height_m = height;
    p.impact_lateral_m = lateral;
    p.impact_strength = strength;
    p.duration_s = duration;
    return p;
}

TEST(GoalNetCloth, BackHitReferenceRun) {
    const auto t = simulate_goal_net_impact(params("broadcast", "balanced", "back", 43.0755, 2.15, 2.65, 1.0, 1.8));
    EXPECT_EQ(t.impact_energy01, 1.0);
    EXPECT_NEAR(t.depth_at_impact_m, 1.2837234042553192, 1e-15);
    EXPECT_NEAR(t.peak_back_disp_m, 0.9340296844662579, 1e-9);
    EXPECT_EQ(t.peak_pocket_bulge_m, t.peak_back_disp_m);
    EXPECT_NEAR(t.peak_side_near_disp_m, 0.28885740121704623, 1e-9);
    EXPECT_NEAR(t.peak_side_far_disp_m, 0.16803426334844077, 1e-9);
    EXPECT_NEAR(t.peak_top_disp_m, 0.30406609686266645, 1e-9);
    EXPECT_NEAR(t.peak_bottom_disp_m, 0.13125547682077696, 1e-9);
    EXPECT_NEAR(t.peak_sway_m, 0.11751144176967035, 1e-9);
    EXPECT_NEAR(t.settle_time_s, 1.8, 1e-12);
    EXPECT_EQ(t.total_vertices, 585);
    EXPECT_EQ(t.active_panel_count, 5);
    EXPECT_NEAR(t.back_bulge_profile[10], 0.7854853820149655, 1e-9);
    EXPECT_EQ(t.back_bulge_profile[0], 0.0);
    EXPECT_EQ(t.back_bulge_profile[12], 0.0);
    for (const double v : t.back_bulge_profile) EXPECT_LE(v, t.back_bulge_profile[10]);
}

TEST(GoalNetCloth, SideHitReferenceRun) {
    const auto t = simulate_goal_net_impact(params("championship", "hex", "side", 20.5, 1.65, 3.25, 1.0, 0.3));
    EXPECT_NEAR(t.impact_energy01, 0.784, 1e-12);
    EXPECT_NEAR(t.depth_at_impact_m, 1.6230851063829785, 1e-15);
    EXPECT_NEAR(t.peak_back_disp_m, 0.3305207866269387, 1e-9);
    EXPECT_NEAR(t.peak_side_near_disp_m, 0.8802295818537063, 1e-9);
    EXPECT_EQ(t.peak_pocket_bulge_m, t.peak_side_near_disp_m);
    EXPECT_NEAR(t.peak_side_far_disp_m, 0.1446766611150397, 1e-9);
    EXPECT_NEAR(t.peak_top_disp_m, 0.15799310473977282, 1e-9);
    EXPECT_NEAR(t.peak_bottom_disp_m, 0.09906223721884097, 1e-9);
    EXPECT_NEAR(t.peak_sway_m, 0.09430745652949124, 1e-9);
    EXPECT_EQ(t.contact_panel, "side");
}

TEST(GoalNetCloth, WeakImpactMovesNothing) {
    const auto t = simulate_goal_net_impact(params("broadcast", "balanced", "back", 30, 1.0, 0.0, 0.0005, 1.8));
    EXPECT_EQ(t.peak_pocket_bulge_m, 0.0);
    EXPECT_EQ(t.peak_sway_m, 0.0);
    EXPECT_EQ(t.settle_time_s, 0.0);
    EXPECT_EQ(t.total_vertices, 585);
    EXPECT_EQ(t.active_panel_count, 0);
    for (const double v : t.back_bulge_profile) EXPECT_EQ(v, 0.0);
}

TEST(GoalNetCloth, InputsAreResolvedAndClamped) {
    GoalNetImpactParams p;
    p.contact_panel = "bottom";
    p.shot_speed_mps = 80;
    p.goal_style = "Nope";
    p.net_system = "";
    auto t = simulate_goal_net_impact(p);
    EXPECT_EQ(t.contact_panel, "back");
    EXPECT_EQ(t.shot_speed_mps, 55.0);
    EXPECT_EQ(t.impact_energy01, 1.0);
    EXPECT_EQ(t.goal_style, "broadcast");
    EXPECT_EQ(t.net_system, "balanced");
    p.shot_speed_mps = 2;
    EXPECT_EQ(simulate_goal_net_impact(p).impact_energy01, 0.0);
    EXPECT_DOUBLE_EQ(simulate_goal_net_impact(GoalNetImpactParams{}).depth_at_impact_m, 1.2837234042553192);
}

TEST(GoalNetCloth, DurationIsHeldToTwentyToFourHundredSteps) {
    GoalNetImpactParams p;
    p.shot_speed_mps = 43.0755;
    p.duration_s = 0.05;
    EXPECT_NEAR(simulate_goal_net_impact(p).settle_time_s, 0.2, 1e-12);
    p.duration_s = 10;
    const auto t = simulate_goal_net_impact(p);
    EXPECT_LE(t.settle_time_s, 4.0 + 1e-12);
    EXPECT_GT(t.settle_time_s, 1.8);
}

TEST(GoalNetCloth, RepeatRunsAreBitIdentical) {
    const auto p = params("retro", "diamond", "top", 25.0, 2.3, 0.4, 1.0, 1.8);
    EXPECT_EQ(simulate_goal_net_impact(p), simulate_goal_net_impact(p));
}

}  // namespace
}  // namespace quor::jov
