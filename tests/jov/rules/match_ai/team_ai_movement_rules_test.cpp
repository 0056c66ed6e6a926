/*
 * Checks the movement formulas used for team AI: top speed, time to cover a distance, the
 * defending test, role lookups, the offside trap and force-field speed. Each function is called
 * directly with numbers, and the top speed also feeds two rows of the time table. Much of the
 * weight is on the edges, where NaN, out-of-range values and unknown roles must still give a
 * defined answer.
 */
#include "jov/rules/match_ai/team_ai_movement_rules.h"

#include <cmath>

#include <gtest/gtest.h>

namespace quor::jov {
namespace {

TEST(TeamAiMovement, TopSpeedFromTirednessAndPhysique) {
    // The four results fit (7.2 + 1.6 * physique) * (1 - 0.3 * tiredness). For 0.2 and 0.75 that
    // is 8.4 * 0.94 = 7.896. NaN counts as 0 in both places, which leaves the plain 7.2.
    EXPECT_NEAR(gpf_max_velocity_mps(0, 1), 8.8, 1e-12);
    EXPECT_NEAR(gpf_max_velocity_mps(1, 0), 5.04, 1e-12);
    EXPECT_NEAR(gpf_max_velocity_mps(0.2, 0.75), 7.896, 1e-12);
    EXPECT_NEAR(gpf_max_velocity_mps(std::nan(""), std::nan("")), 7.2, 1e-12);
}

TEST(TeamAiMovement, TimeNeededTable) {
    // A tolerance of 0 demands the exact value. In the two rows without the extended flag the
    // optimistic time is 200 ms shorter; over 0.2 m or less the two times are equal.
    const struct {
        double d, v, top;
        bool extended;
        double usual, optimistic, tolerance;
    } cases[] = {
        {20, 3, 7.896, false, 3276, 3076, 0},
        {8, 3, 7.896, true, 1234.1, 1150.6, 0.05},
        {0.2, 0, 7.896, true, 7, 7, 0},
        {0, 0, 7.896, true, 0, 0, 0},
        {18, 4, 6.8, false, 3373, 3173, 0},
        {6.5, 2, gpf_max_velocity_mps(0.35, 0.65), true, 1132.5, 1043.1, 0.05},
        {11.5, 6.2, gpf_max_velocity_mps(0.05, 0.95), true, 1452.0, 1375.2, 0.05},
    };
    for (const auto& c : cases) {
        // Starting at -1 makes an output that was never written fail the comparison.
        double usual = -1, optimistic = -1;
        gpf_time_needed_for_distance_ms(c.d, c.v, c.top, c.extended, usual, optimistic);
        EXPECT_NEAR(usual, c.usual, c.tolerance) << c.d;
        EXPECT_NEAR(optimistic, c.optimistic, c.tolerance) << c.d;
        EXPECT_LE(optimistic, usual);
    }
    // The velocity is held to +-V, and NaN counts as -V.
    double a, b, c, d;
    gpf_time_needed_for_distance_ms(10, 20, 5, true, a, b);
    gpf_time_needed_for_distance_ms(10, 5, 5, true, c, d);
    EXPECT_EQ(a, c);
    EXPECT_EQ(b, d);
    gpf_time_needed_for_distance_ms(10, std::nan(""), 5, true, a, b);
    gpf_time_needed_for_distance_ms(10, -5, 5, true, c, d);
    EXPECT_EQ(a, c);
    EXPECT_EQ(b, d);
}

TEST(TeamAiMovement, DefendingMovementTest) {
    EXPECT_TRUE(gpf_need_defending_movement(3.0, 2.6));
    EXPECT_FALSE(gpf_need_defending_movement(5.5, 2.2));
    EXPECT_TRUE(gpf_need_defending_movement(-1, 0));
    // A comparison with NaN is false, so an unknown first value means no movement even when the
    // second is as large as 100.
    EXPECT_FALSE(gpf_need_defending_movement(std::nan(""), 100));
}

TEST(TeamAiMovement, RoleMindsetsAndStrategies) {
    EXPECT_EQ(gpf_ai_mindset_for_role("GK"), 0.0);
    EXPECT_EQ(gpf_ai_mindset_for_role("AM"), 0.75);
    // Roles match whole and by case, so "CFF" and "cf" get the neutral 0.5, as an empty role does.
    for (const char* r : {"", "CFF", "cf"}) EXPECT_EQ(gpf_ai_mindset_for_role(r), 0.5);
    EXPECT_EQ(gpf_strategy_kind_for_role("GK"), "mid");
    EXPECT_EQ(gpf_strategy_kind_for_role("DM"), "def");
    EXPECT_EQ(gpf_strategy_kind_for_role("CF"), "off");
    EXPECT_EQ(gpf_strategy_kind_for_role("dm"), "mid");
    EXPECT_EQ(gpf_strategy_params("def").make_run_threshold, -1.0);
    EXPECT_FALSE(gpf_strategy_params("off").offside_trap);
}

TEST(TeamAiMovement, OffsideTrapPullsPlayersIntoTheLastTwoMetres) {
    // With the line at 18, positions up to 16 stay put and the part beyond 16 is halved: 19.2
    // gives 16 + 1.6 = 17.6. For 25 the sum would be 20.5, so it stops at the line. The negative
    // side below mirrors this.
    const double cases[][2] = {{15, 15}, {16, 16}, {17, 16.5}, {19.2, 17.6}, {25, 18}};
    for (const auto& c : cases) EXPECT_NEAR(gpf_apply_offside_trap_x(1, c[0], 18), c[1], 1e-12) << c[0];
    EXPECT_NEAR(gpf_apply_offside_trap_x(-1, -19.2, -18), -17.6, 1e-12);
}

TEST(TeamAiMovement, ForceFieldSpeed) {
    EXPECT_NEAR(gpf_force_field_speed_mps(0.85, 0.35, 20, 10), 10.0 / 3.0, 1e-12);
    // Two zero inputs must give a speed of 0 and not the NaN of a zero division.
    EXPECT_EQ(gpf_force_field_speed_mps(0, 0, 1, 1), 0.0);
    EXPECT_EQ(gpf_force_field_speed_mps(1, 0, 5, 10), 4.0);
    EXPECT_EQ(gpf_force_field_speed_mps(0, 2, 5, 10), 8.0);
    // NaN in the first place counts as 0, so the result equals the line above.
    EXPECT_EQ(gpf_force_field_speed_mps(std::nan(""), 2, 5, 10), 8.0);
}

}  // namespace
}  // namespace quor::jov
