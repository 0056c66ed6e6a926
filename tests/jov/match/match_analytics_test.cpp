/*
 * Checks the statistics gathered during a match. Ball samples feed possession time, a 21 by 14
 * heat grid and a momentum list; shots, passes and player poses each update totals of their own.
 * All of it accumulates in one object, which is then written as JSON together with the score,
 * overlay and clock given by the caller.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "jov/match/match_analytics.h"

namespace quor::jov {
namespace {

TEST(MatchAnalytics, Fresh_object_is_even_and_empty) {
    JovMatchAnalytics a;
    // With no time recorded the shares are an even 50, which avoids dividing zero by zero.
    EXPECT_EQ(a.home_possession_pct(), 50.0f);
    EXPECT_EQ(a.away_possession_pct(), 50.0f);
    for (int c = 0; c < 21; ++c)
        for (int r = 0; r < 14; ++r) EXPECT_EQ(a.normalized_heat(c, r), 0.0f);
    const std::string doc = a.to_json_pretty(0, 0, JovTacticalOverlay{}, 0.0);
    EXPECT_NE(doc.find("\"shot_map\": []"), std::string::npos) << doc;
    EXPECT_NE(doc.find("\"pass_network\": []"), std::string::npos);
    EXPECT_NE(doc.find("\"momentum\": []"), std::string::npos);
    EXPECT_NE(doc.find("\"format\": \"QUORJOV_ANALYTICS1\""), std::string::npos);
    EXPECT_NE(doc.find("\"var_offside_x\": {\n    \"away\": 22.0,\n    \"home\": -22.0\n  }"), std::string::npos);
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // document's first bytes.
    EXPECT_EQ(doc.rfind("{\n  \"expected_goals_xg\": {", 0), 0u);
}

TEST(MatchAnalytics, Ball_on_the_far_edge_lands_in_the_last_column) {
    struct Row {
        float x, z;
        int column, row;
    };
    // A column is 105 / 21 = 5 m wide. At x = 52.5 the division gives 21, one past the end, and is
    // held to 20; x = -60 is held to 0. Likewise z = 34 would give row 14 and is held to 13.
    const Row rows[] = {{52.5f, 0.0f, 20, 7}, {-60.0f, -40.0f, 0, 0}, {0.0f, 34.0f, 10, 13}, {-52.5f, 33.9f, 0, 13}};
    for (const Row& row : rows) {
        JovMatchAnalytics a;
        a.sample_ball(Vec3{row.x, 0.22f, row.z}, 0.5f, 0.0, 52.5f, 34.0f);
        EXPECT_EQ(a.normalized_heat(row.column, row.row), 1.0f) << row.x << "," << row.z;
        EXPECT_FLOAT_EQ(a.max_heat, 0.5f);
    }
    JovMatchAnalytics a;
    EXPECT_EQ(a.normalized_heat(21, 0), 0.0f);
    EXPECT_EQ(a.normalized_heat(0, -1), 0.0f);
}

TEST(MatchAnalytics, Momentum_samples_every_2_seconds_and_keeps_48) {
    JovMatchAnalytics a;
    // 196 calls of 0.5 s cover 98 s, which makes 49 samples at one per 2 s, one more than the list
    // keeps. Halves are exact in binary, so the 2 s marks are hit precisely.
    for (int i = 0; i < 4 * 49; ++i) a.sample_ball(Vec3{52.5f, 0.22f, 0.0f}, 0.5f, 0.5 * (i + 1), 52.5f, 34.0f);
    ASSERT_EQ(a.momentum.size(), 48u);
    EXPECT_EQ(a.momentum.front().clock, 4.0);  // the first sample (2.0 s) was pushed out
    EXPECT_EQ(a.momentum.back().clock, 98.0);
    EXPECT_FLOAT_EQ(a.momentum.back().balance, 1.0f);  // 0.35 + 0.65 held to 1
    EXPECT_EQ(a.home_possession_pct(), 100.0f);
    a.possession_team = 1;
    // Possession adds up the step lengths and not the clock: 98 s for home, then 98 s for away,
    // gives 50 percent each.
    a.sample_ball(Vec3{}, 98.0f, 0.0, 52.5f, 34.0f);
    EXPECT_FLOAT_EQ(a.away_possession_pct(), 50.0f);
}

TEST(MatchAnalytics, Shot_xg_uses_the_goal_mouth_angle) {
    struct Row {
        Vec3 at;
        float d;  // distance to the goal line used
    };
    // The first shot is 0.3 m from the goal line, raised to 0.5; its chance comes out near 1 and
    // is held to 0.88. The second keeps its 12.5 m and gives about 0.27.
    const Row rows[] = {{Vec3{52.2f, 0.22f, 0.0f}, 0.5f}, {Vec3{40.0f, 0.22f, 5.0f}, 12.5f}};
    for (const Row& row : rows) {
        const float hw = 3.66f;
        const float angle = std::fabs(std::atan2(row.at.z + hw, row.d) - std::atan2(row.at.z - hw, row.d));
        const float dist = std::sqrt(row.at.z * row.at.z + row.d * row.d);
        const float expected = 1.0f / (1.0f + std::exp(1.65f + 0.115f * dist - 4.4f * angle));
        JovMatchAnalytics a;
        a.record_shot(true, row.at, 3.0, 52.5f, hw);
        EXPECT_FLOAT_EQ(a.home_xg, std::min(std::max(expected, 0.02f), 0.88f));
        EXPECT_FLOAT_EQ(a.momentum_accum, 0.55f);
    }
    JovMatchAnalytics far;
    // Away attacks towards negative x, so this shot is 102.5 m from its goal line and falls to the
    // minimum of 0.02. Its momentum counts negative.
    far.record_shot(false, Vec3{50.0f, 0.22f, 30.0f}, 0.0, 52.5f, 3.66f);
    EXPECT_FLOAT_EQ(far.away_xg, 0.02f);
    EXPECT_FLOAT_EQ(far.momentum_accum, -0.55f);
}

TEST(MatchAnalytics, Shot_list_stops_at_256_but_sums_continue_and_goals_mark_the_newest) {
    JovMatchAnalytics a;
    for (int i = 0; i < 260; ++i) a.record_shot(i % 2 == 0, Vec3{0.0f, 0.22f, 0.0f}, i, 52.5f, 3.66f);
    EXPECT_EQ(a.shots.size(), 256u);
    EXPECT_NEAR(a.home_xg, 130 * 0.02f, 1e-5f);
    // Odd indexes are away shots. The first mark takes 255; the second skips it as already a goal,
    // passes over home's 254 and takes 253.
    a.mark_last_shot_goal(false);
    EXPECT_TRUE(a.shots[255].goal);
    a.mark_last_shot_goal(false);
    EXPECT_TRUE(a.shots[253].goal);
}

TEST(MatchAnalytics, Passes_share_a_cell_per_pair_and_the_network_shows_shirts) {
    JovMatchAnalytics a;
    a.record_pass(true, 7, 3);
    a.record_pass(true, 3, 7);
    a.record_pass(true, 3, 3);    // to oneself
    a.record_pass(true, 3, 14);   // to the other side
    a.record_pass(false, 18, 14); // away 7 -> 3
    a.record_pass(true, 0, 1);
    // A pair is stored once with the smaller index first, so 7 to 3 and 3 to 7 both count in cell
    // 3 x 11 + 7. Passes to oneself or across teams are ignored.
    EXPECT_EQ(a.home_pass_pairs[3 * 11 + 7], 2);
    EXPECT_EQ(a.away_pass_pairs[3 * 11 + 7], 1);
    // The arguments are the side, the lowest count that qualifies and the most links to return;
    // the busiest pair comes first.
    const auto links = a.top_pass_links(true, 1, 12);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].count, 2);
    EXPECT_EQ(a.top_pass_links(true, 3, 12).size(), 0u);
    EXPECT_EQ(a.top_pass_links(true, 1, 1).size(), 1u);
    const std::string doc = a.to_json_pretty(1, 2, JovTacticalOverlay{}, 61.5);
    // Indexes 0 and 1 appear as shirts 1 and 2.
    EXPECT_NE(doc.find("{\n      \"count\": 1,\n      \"from\": 1,\n      \"team\": \"home\",\n      \"to\": 2\n    }"),
              std::string::npos)
        << doc;
    EXPECT_NE(doc.find("\"team\": \"away\""), std::string::npos);
    EXPECT_NE(doc.find("\"match_clock_sec\": 61.5"), std::string::npos);
    for (int i = 0; i < 70000; ++i) a.record_pass(true, 1, 2);
    // The counter stops at 65000 although 70000 passes were recorded.
    EXPECT_EQ(a.home_pass_pairs[1 * 11 + 2], 65000);
}

TEST(MatchAnalytics, Player_means_become_a_moving_average_after_360_samples) {
    JovMatchAnalytics a;
    std::array<JovPlayerPose, 22> poses{};
    poses[4].position = Vec3{10.0f, 0.0f, -4.0f};
    a.sample_players(poses);
    EXPECT_EQ(a.avg_positions[4].x, 10.0f);
    // The average is a flat pitch position, so its y holds the world z.
    EXPECT_EQ(a.avg_positions[4].y, -4.0f);
    poses[4].position = Vec3{20.0f, 0.0f, 0.0f};
    a.sample_players(poses);
    EXPECT_FLOAT_EQ(a.avg_positions[4].x, 15.0f);
}

}  // namespace
}  // namespace quor::jov
