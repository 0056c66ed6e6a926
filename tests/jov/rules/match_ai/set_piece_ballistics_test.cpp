/*
 * Checks set-piece rules in two layers: the id, band and support-window helpers by themselves,
 * then solve_set_piece_ballistics from a config through to the finished arc and its verdict. The
 * solver tests share one geometry, with the goal plane at x = 52.5 and distance measured to the
 * goal centre at z = 0. Their configs come from free_kick(), either as it stands or with a few
 * fields changed, or from the preset table. The tests share no mutable state, so they can run in
 * any order.
 */
#include "jov/rules/match_ai/set_piece_ballistics.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace quor::jov {
namespace {

// Base config whose numbers feed the traced results below, so a change here moves them too. The
// ball is 52.5 - 30.5 = 22 m from the goal line and 4.2 m off centre, which gives the distance
// sqrt(22² + 4.2²) = 22.3973.
SetPieceBallisticConfig free_kick() {
    SetPieceBallisticConfig c;
    c.kind = NativeSetPieceKind::FreeKick;
    c.ball_x_m = 30.5;
    c.ball_z_m = 4.2;
    c.launch_speed_mps = 25.8;
    c.launch_elevation_deg = 17.5;
    c.aim_offset_deg = -4.5;
    c.sidespin_rad_s = 38.0;
    c.topspin_rad_s = 16.0;
    c.wall_count = 4;
    return c;
}

TEST(SetPieceVocabulary, WallBandsFollowTheDistanceBounds) {
    // The upper bounds belong to the nearer band: 21.0 is still Close and 42.0 is still Long. NaN
    // compares false with every bound, so its Medium result is a chosen default and not a place in
    // the ordering.
    const struct {
        double d;
        NativeWallBand band;
    } cases[] = {{21.0, NativeWallBand::Close},      {21.0001, NativeWallBand::Medium}, {29.0, NativeWallBand::Medium},
                 {42.0, NativeWallBand::Long},       {42.5, NativeWallBand::OwnHalf},   {-3.0, NativeWallBand::Close},
                 {std::nan(""), NativeWallBand::Medium}};
    for (const auto& c : cases) EXPECT_EQ(wall_band_for_distance_m(c.d), c.band) << c.d;
    // A value outside the enumerators still gets a usable id, the same Medium default that NaN
    // gets above.
    EXPECT_EQ(wall_band_id(static_cast<NativeWallBand>(9)), "medium");
}

TEST(SetPieceVocabulary, KindIdsAcceptTheListedSpellingsOnly) {
    // Matching is exact and case-sensitive: the empty id and "Corner" both land on FreeKick, while
    // "corner_right" is an accepted spelling of Corner.
    EXPECT_EQ(set_piece_kind_from_id(""), NativeSetPieceKind::FreeKick);
    EXPECT_EQ(set_piece_kind_from_id("Corner"), NativeSetPieceKind::FreeKick);
    EXPECT_EQ(set_piece_kind_from_id("throw_in"), NativeSetPieceKind::ThrowIn);
    EXPECT_EQ(set_piece_kind_from_id("corner_right"), NativeSetPieceKind::Corner);
    EXPECT_EQ(set_piece_kind_from_id("goal_kick"), NativeSetPieceKind::GoalKick);
    EXPECT_EQ(set_piece_kind_id(static_cast<NativeSetPieceKind>(0)), "free-kick");
    EXPECT_EQ(set_piece_kind_id(NativeSetPieceKind::Penalty), "penalty");
    EXPECT_EQ(native_set_piece_mode_for_kind(NativeSetPieceKind::Corner), 4);
    EXPECT_EQ(goal_kick_restart_from_id("target"), GoalKickRestartMode::Target);
    // The capital letter makes this an unknown id, so it falls back to Mixed, as the out-of-range
    // enum value does on the way out.
    EXPECT_EQ(goal_kick_restart_from_id("Short"), GoalKickRestartMode::Mixed);
    EXPECT_EQ(goal_kick_restart_id(static_cast<GoalKickRestartMode>(7)), "mixed");
    // The second argument changes the pass distance: close is 8, far is 28, and "mid" gives 12.
    EXPECT_EQ(kick_probe_default_distance_m("pass", "close"), 8.0);
    EXPECT_EQ(kick_probe_default_distance_m("pass", "far"), 28.0);
    EXPECT_EQ(kick_probe_default_distance_m("pass", "mid"), 12.0);
    EXPECT_EQ(kick_probe_default_distance_m("cross", ""), 22.0);
    EXPECT_EQ(kick_probe_default_distance_m("shot", ""), 17.0);
}

TEST(SetPieceSupportWindow, HoldsTheContactAndChecksTheLimits) {
    // Contact frame 3 is too early for six frames before it, so it moves to 6. The window then
    // runs from 6 - 6 = 0 to 6 + 6 = 12, which is 13 samples with both ends counted. The
    // correction of 0.15 sits exactly on its limit and passes; 0.1501 below does not.
    const KickProbeSupportWindow early = verify_kick_probe_support_window(3, true, 0.15, 0.003, 0.003);
    EXPECT_EQ(early.contact_frame, 6);
    EXPECT_EQ(early.first_frame, 0);
    EXPECT_EQ(early.last_frame, 12);
    EXPECT_EQ(early.sample_count, 13);
    EXPECT_EQ(early.support_foot, "right");
    EXPECT_TRUE(early.verified);
    EXPECT_FALSE(verify_kick_probe_support_window(24, false, 0.1501, 0, 0).verified);
    // NaN and negative measurements are replaced by zero before the limits are checked, so they
    // count as no error and the window is verified.
    const KickProbeSupportWindow nan_inputs = verify_kick_probe_support_window(24, false, std::nan(""), -1, 0);
    EXPECT_EQ(nan_inputs.correction_m, 0.0);
    EXPECT_EQ(nan_inputs.first_error_m, 0.0);
    EXPECT_TRUE(nan_inputs.verified);
    // A contact frame at the top of the range saturates rather than wrapping.
    const KickProbeSupportWindow top = verify_kick_probe_support_window(std::numeric_limits<int>::max(), false, 0, 0, 0);
    EXPECT_EQ(top.last_frame, std::numeric_limits<int>::max());
    // All three measurements are zero here, so the refusal comes from the frame range and not from
    // the error limits.
    EXPECT_FALSE(top.verified);
}

TEST(SetPieceBallistics, FreeKickClearsTheWallAndBendsOnTarget) {
    const SetPieceArcSolution s = solve_set_piece_ballistics(free_kick());
    EXPECT_NEAR(s.distance_m, 22.3973, 1e-4);
    EXPECT_EQ(s.wall_band, NativeWallBand::Medium);
    // The count includes the launch point, so 131 points are 130 steps, and 1.04 s / 130 gives a
    // step of 8 ms.
    EXPECT_EQ(s.path_points, 131u);
    EXPECT_NEAR(s.flight_time_s, 1.04, 1e-9);
    EXPECT_NEAR(s.height_at_wall_m, 2.17107, 1e-5);
    EXPECT_TRUE(s.clears_wall);
    EXPECT_NEAR(s.peak_height_m, 2.49287, 1e-5);
    EXPECT_NEAR(s.lateral_bend_m, 2.28814, 1e-5);
    // The crossing is checked to a centimetre, looser than the wall and peak heights above. 1.66 m
    // up and 0.47 m off centre is inside a goal 2.44 m high and 7.32 m wide.
    EXPECT_NEAR(s.goal_plane_y_m, 1.66, 0.01);
    EXPECT_NEAR(s.goal_plane_z_m, 0.47, 0.01);
    EXPECT_TRUE(s.on_target);
    EXPECT_EQ(s.verdict, "on_target");
    // The first sample is the launch point itself, so exact equality holds; the ball starts 0.11
    // above the ground.
    EXPECT_EQ(s.samples[0].x, 30.5);
    EXPECT_EQ(s.samples[0].y, 0.11);
}

TEST(SetPieceBallistics, PresetFlightsEndAsTheNotesSay) {
    // kind, ball x/z, speed, elevation, aim, side spin, top spin, wall; then the expected flight.
    const struct {
        const char* name;
        SetPieceBallisticConfig config;
        std::size_t points;
        double flight_time, goal_y, goal_z;
        const char* verdict;
    } cases[] = {
        {"free-kick", free_kick(), 131, 1.04, 1.66, 0.47, "on_target"},
        {"penalty", {NativeSetPieceKind::Penalty, true, 41.5, 0.0, 29.0, 9.5, 12.0, 10.0, 4.0, 0, 1.88}, 54, 0.424,
         1.11, 2.46, "on_target"},
        {"corner", {NativeSetPieceKind::Corner, true, 52.0, 33.5, 24.0, 24.0, -14.0, -44.0, 10.0, 0, 1.88}, 241, 1.92,
         -1, -1, "wide"},
        {"kickoff", {NativeSetPieceKind::Kickoff, true, 0.0, 0.0, 14.0, 4.0, 0, 0, 0, 0, 1.88}, 75, 0.592, -1, -1,
         "wide"},
        {"goal-kick", {NativeSetPieceKind::GoalKick, true, -47.0, 2.5, 30.0, 28.0, 6.0, 8.0, 4.0, 0, 1.88}, 241, 1.92,
         -1, -1, "wide"},
    };
    for (const auto& c : cases) {
        const SetPieceArcSolution s = solve_set_piece_ballistics(c.config);
        EXPECT_EQ(s.path_points, c.points) << c.name;
        // Flight time follows from the point count: the penalty's 54 points give 53 * 0.008 =
        // 0.424 s, and the kickoff's 75 give 74 * 0.008 = 0.592 s.
        EXPECT_NEAR(s.flight_time_s, c.flight_time, 1e-9) << c.name;
        EXPECT_EQ(s.verdict, c.verdict) << c.name;
        if (c.goal_y >= 0) {
            EXPECT_NEAR(s.goal_plane_y_m, c.goal_y, 0.01) << c.name;
            EXPECT_NEAR(s.goal_plane_z_m, c.goal_z, 0.01) << c.name;
        } else {
            // Never crossed: the goal-plane values are where the flight ended and there is no bend.
            EXPECT_EQ(s.goal_plane_z_m, s.samples[23].z) << c.name;
            // Index 23 is the end of the flight whether the path has 75 points or 241, so the
            // samples are a fixed-size selection from the path and not its first 24 points.
            EXPECT_EQ(s.goal_plane_y_m, s.samples[23].y) << c.name;
            EXPECT_EQ(s.lateral_bend_m, 0.0) << c.name;
        }
    }
    const SetPieceArcSolution kickoff = solve_set_piece_ballistics(cases[3].config);
    // The kickoff has a wall count of 0, so there is no height to report and the wall counts as
    // cleared even at 52.5 m.
    EXPECT_EQ(kickoff.height_at_wall_m, 0.0);
    EXPECT_TRUE(kickoff.clears_wall);
    EXPECT_NEAR(solve_set_piece_ballistics(cases[1].config).distance_m, 11.0, 1e-12);
    EXPECT_EQ(solve_set_piece_ballistics(cases[1].config).wall_band, NativeWallBand::Close);
}

TEST(SetPieceBallistics, WallAppliesOnlyBeyondTenPointFifteenMetres) {
    SetPieceBallisticConfig low = free_kick();
    // Without gravity the ball would be at about 0.11 + 9.15 * tan(5°) = 0.91 m when it reaches
    // the wall, and gravity lowers it further. Any wall that applies must therefore stop it.
    low.launch_elevation_deg = 5.0;  // a hard, low drive: under the wall at 9.15 m
    low.launch_speed_mps = 40.0;
    low.aim_offset_deg = 0.0;
    low.sidespin_rad_s = 0.0;
    low.topspin_rad_s = 0.0;
    low.ball_z_m = 0.0;
    low.ball_x_m = 52.5 - 10.15;
    const SetPieceArcSolution at_limit = solve_set_piece_ballistics(low);
    // 52.5 - 10.15 is rounded, so the distance worked back from it could land just above the
    // limit. Stopping here keeps the next check from testing the wrong side of the bound.
    ASSERT_LE(at_limit.distance_m, 10.15);
    EXPECT_TRUE(at_limit.clears_wall);
    low.ball_x_m = 52.5 - 10.16;
    const SetPieceArcSolution blocked = solve_set_piece_ballistics(low);
    EXPECT_FALSE(blocked.clears_wall);
    // One more centimetre brings the wall into play. A blocked kick takes this verdict and is not
    // on target, wherever the computed path would have crossed.
    EXPECT_EQ(blocked.verdict, "wall_blocked");
    EXPECT_FALSE(blocked.on_target);
}

// The top spin from free_kick() stays on, because it curves the flight within the vertical plane
// and must not push the ball sideways.
TEST(SetPieceBallistics, SpinFreeKickStaysInThePlaneThroughTheGoal) {
    SetPieceBallisticConfig c = free_kick();
    c.ball_z_m = 0.0;
    c.aim_offset_deg = 0.0;
    c.sidespin_rad_s = 0.0;
    c.wall_count = 0;
    const SetPieceArcSolution s = solve_set_piece_ballistics(c);
    EXPECT_NEAR(s.lateral_bend_m, 0.0, 1e-12);
    EXPECT_NEAR(s.goal_plane_z_m, 0.0, 1e-12);
}

TEST(SetPieceBallistics, InputsAreHeldToTheirRanges) {
    // Elevation 0 is raised to 1 and speed 50 is lowered to 40, so both configs describe the same
    // flight and a mid-flight sample matches exactly.
    SetPieceBallisticConfig a = free_kick();
    a.launch_elevation_deg = 0.0;
    a.launch_speed_mps = 50.0;
    SetPieceBallisticConfig b = free_kick();
    b.launch_elevation_deg = 1.0;
    b.launch_speed_mps = 40.0;
    EXPECT_EQ(solve_set_piece_ballistics(a).samples[5].x, solve_set_piece_ballistics(b).samples[5].x);
    // NaN takes the lower end of each range: speed 8, aim -35 and elevation 1. The sideways
    // position of the last sample is compared because it depends on all three.
    SetPieceBallisticConfig n = free_kick();
    n.launch_speed_mps = std::nan("");
    n.aim_offset_deg = std::nan("");
    n.launch_elevation_deg = std::nan("");
    SetPieceBallisticConfig m = free_kick();
    m.launch_speed_mps = 8.0;
    m.aim_offset_deg = -35.0;
    m.launch_elevation_deg = 1.0;
    EXPECT_EQ(solve_set_piece_ballistics(n).samples[23].z, solve_set_piece_ballistics(m).samples[23].z);
}

}  // namespace
}  // namespace quor::jov
