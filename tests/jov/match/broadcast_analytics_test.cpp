/*
 * Checks shot values, player ratings and the stoppage tracker against fixed numbers. A new
 * BroadcastAnalyticsEngine already holds a sample match, so tests read its totals directly or call
 * clear before recording shots of their own. The evaluate functions need no engine and work from
 * their arguments. The tracker remembers earlier observations, so the order of calls in its test
 * matters.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "jov/match/broadcast_analytics.h"

namespace quor::jov {
namespace {

// Lengths are halves measured from the centre of the pitch: 52.5 by 34 stands for a pitch of 105
// by 68 metres.
const PitchDimensionsSpec kStadium{52.5f, 34.0f, 3.66f};
const PitchDimensionsSpec kSmallPitch{22.0f, 12.0f, 2.5f};

TEST(BroadcastAnalytics, Sample_derby_ratings_and_mvp) {
    const BroadcastAnalyticsEngine e;
    struct Row {
        std::int32_t team;
        std::uint32_t shirt;
        double rating;
    };
    // The order is checked too: lines run from the highest rating to the lowest, and the first is
    // also the match's best player.
    const Row expected[] = {{0, 9, 7.9}, {0, 10, 7.3}, {1, 9, 6.6}, {0, 1, 6.5}, {0, 4, 6.3}, {1, 1, 6.0}};
    ASSERT_EQ(e.lines.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(e.lines[i].team, expected[i].team) << i;
        EXPECT_EQ(e.lines[i].shirt, expected[i].shirt) << i;
        EXPECT_DOUBLE_EQ(e.lines[i].rating, expected[i].rating) << i;
    }
    const auto mvp = e.match_mvp();
    ASSERT_TRUE(mvp.has_value());
    EXPECT_EQ(mvp->team, 0);
    EXPECT_EQ(mvp->shirt, 9u);
    EXPECT_EQ(e.home.goals, 2);
    EXPECT_EQ(e.away.goals, 1);
    EXPECT_EQ(e.home.shots, 3);
    EXPECT_EQ(e.away.woodwork, 1);
    EXPECT_EQ(e.away.saves, 1);
    EXPECT_FLOAT_EQ(e.home.possession_pct, 56.4f);
    EXPECT_EQ(e.away.misc_counts[2], 13);
    EXPECT_EQ(e.shots.size(), 5u);
    EXPECT_EQ(e.shots[0].shooter, e.lines[0].name);
}

TEST(BroadcastAnalytics, Sample_shot_xg_values) {
    struct Row {
        std::int32_t team;
        float x, y, z;
        ShotOutcome outcome;
        float xg, xgot, distance;
        bool in_box, big_chance;
    };
    // Team 0 shoots towards positive x and team 1 towards negative x. Distance is measured on the
    // ground to the middle of the goal: from 43.5 and 2.4 it is the root of 9 squared plus 2.4
    // squared, about 9.31. An xg of 0 in a row means its numbers are not compared, just its flags.
    const Row rows[] = {
        {0, 43.5f, 0.25f, 2.4f, ShotOutcome::Goal, 0.283f, 0.467f, 9.31f, true, false},
        {0, 46.0f, 0.25f, -1.8f, ShotOutcome::Goal, 0.396f, 0.6538f, 6.745f, true, true},
        {1, -44.2f, 1.85f, 1.6f, ShotOutcome::Goal, 0.218f, 0.3589f, 8.453f, true, false},
        {0, 34.0f, 0.25f, -5.2f, ShotOutcome::Saved, 0.0f, 0.0f, 0.0f, false, false},
        {1, -36.5f, 0.25f, 6.5f, ShotOutcome::Woodwork, 0.0f, 0.0f, 0.0f, true, false},
    };
    for (const Row& row : rows) {
        const VenueShotXg r =
            evaluate_shot_xg_venue_aware(row.team, row.x, row.y, row.z, static_cast<std::uint8_t>(row.outcome), kStadium);
        if (row.xg > 0.0f) {
            EXPECT_NEAR(r.xg, row.xg, 0.001f) << row.x;
            EXPECT_NEAR(r.xgot, row.xgot, 0.001f) << row.x;
            EXPECT_NEAR(r.distance_m, row.distance, 0.005f) << row.x;
        }
        EXPECT_EQ(r.in_box, row.in_box) << row.x;
        EXPECT_EQ(r.big_chance, row.big_chance) << row.x;
        // A shot against the woodwork was not on target, so its xgot is 0 whatever its xg.
        if (row.outcome == ShotOutcome::Woodwork) {
            EXPECT_EQ(r.xgot, 0.0f);
        }
        // A saved shot is worth 1.45 times its xg, capped at 0.99. The goal rows show a larger
        // factor of about 1.65, as from 0.283 to 0.467.
        if (row.outcome == ShotOutcome::Saved) {
            EXPECT_FLOAT_EQ(r.xgot, std::min(1.45f * r.xg, 0.99f));
        }
    }
}

TEST(BroadcastAnalytics, Box_lines_follow_the_venue) {
    struct Row {
        PitchDimensionsSpec pitch;
        float x, z;
        bool in_box;
    };
    // The pairs close in on each line. The side of the box lies between 20.1 and 20.2 on the large
    // pitch but between 7.19 and 7.21 on the small one, so fixed box sizes would fail here.
    const Row rows[] = {
        {kStadium, 34.0f, 0.0f, false}, {kStadium, 36.5f, 0.0f, true},  {kStadium, 36.5f, 20.2f, false},
        {kStadium, 36.5f, 20.1f, true}, {kSmallPitch, 14.5f, 0.0f, false}, {kSmallPitch, 14.55f, 0.0f, true},
        {kSmallPitch, 18.0f, 7.19f, true}, {kSmallPitch, 18.0f, 7.21f, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(evaluate_shot_xg_venue_aware(0, row.x, 0.2f, row.z, 4, row.pitch).in_box, row.in_box)
            << row.pitch.half_length << " " << row.x << " " << row.z;
    // Team 0 shooting from its own end is over 100 metres from goal, and xg stops at a floor of
    // 0.01.
    EXPECT_FLOAT_EQ(evaluate_shot_xg_venue_aware(0, -50.0f, 0.2f, 30.0f, 0, kStadium).xg, 0.01f);
    // An outcome number that is not known reads as off target.
    EXPECT_EQ(shot_outcome_id(9), "offtarget");
    EXPECT_EQ(shot_outcome_id(2), "woodwork");
}

TEST(BroadcastAnalytics, Rating_rules) {
    struct Row {
        PlayerMatchRatingInput in;
        double rating;
    };
    PlayerMatchRatingInput keeper;
    keeper.position = "GK";
    PlayerMatchRatingInput striker;
    striker.position = "ST";
    striker.minutes = 20;
    PlayerMatchRatingInput sent_off;
    sent_off.position = "CB";
    sent_off.team_conceded = 5;
    sent_off.cautions = 3;
    sent_off.sent_off = true;
    // Copied after sent_off is filled in, so it differs in cautions alone. With 20 of them the
    // rating stops at the floor of 3.5, just as star stops at 10.0.
    PlayerMatchRatingInput floor = sent_off;
    floor.cautions = 20;
    PlayerMatchRatingInput star;
    star.team_goals = 9;
    star.goals = 9;
    star.shots = 9;
    star.shots_on_target = 9;
    star.position = "ST";
    const Row rows[] = {{keeper, 6.4}, {striker, 6.1}, {sent_off, 4.4}, {floor, 3.5}, {star, 10.0}};
    for (const Row& row : rows) EXPECT_DOUBLE_EQ(evaluate_player_match_rating(row.in), row.rating) << row.in.position;
}

TEST(BroadcastAnalytics, Record_shot_clamps_and_names) {
    BroadcastAnalyticsEngine e;
    // Without this the sample shots and totals would still be there, and the ids and counts below
    // would be wrong.
    e.clear();
    EXPECT_FALSE(e.match_mvp().has_value());
    // Each value out of range is pulled in: minute 0 and shirt 0 become 1, x 80 becomes 52.5, z
    // -50 becomes -34 and height -1 becomes 0. An empty name turns into the shirt number.
    const ShotEventRecord r = e.record_shot(0, 0, 0, "", 80.0f, -1.0f, -50.0f, 0, kStadium);
    EXPECT_EQ(r.id, 1);
    EXPECT_EQ(r.shirt, 1u);
    EXPECT_EQ(r.shooter, "#1");
    EXPECT_EQ(r.minute, 1);
    EXPECT_EQ(r.x, 52.5f);
    EXPECT_EQ(r.z, -34.0f);
    EXPECT_EQ(r.height_m, 0.0f);
    // The upper limits are minute 120 and shirt 99.
    EXPECT_EQ(e.record_shot(1, 130, 250, "Named", 0.0f, 0.2f, 0.0f, 3, kStadium).minute, 120);
    EXPECT_EQ(e.shots.back().shirt, 99u);
    EXPECT_EQ(e.shots.back().id, 2);
    EXPECT_EQ(e.home.goals, 1);
    EXPECT_EQ(e.away.blocked, 1);
    EXPECT_TRUE(e.lines.empty());  // after a clear, shots change totals but no rating
}

TEST(BroadcastAnalytics, Stoppage_tracker) {
    PositionShotTracker t;
    t.reset();
    // The first counts are just a baseline, since shots taken before watching began have no known
    // time. The stamp stays far in the past, so no shot looks recent.
    t.observe(2, 3, 500);
    EXPECT_EQ(t.last_shot_ms, -1000000);  // the first observation never stamps
    t.observe(2, 4, 10000);
    EXPECT_EQ(t.last_shot_ms, 10000);
    PositionStoppageInput in;
    // The window after a shot is 1100 ms and includes its end: 11100 - 10000 still counts, one
    // millisecond more does not.
    in.now_ms = 11100;
    EXPECT_TRUE(t.is_position_stoppage(in));
    in.now_ms = 11101;
    EXPECT_FALSE(t.is_position_stoppage(in));
    // Mode 4 is a stoppage by itself, even with the shot window over.
    in.game_mode = 4;
    EXPECT_TRUE(t.is_position_stoppage(in));
    struct Row {
        std::int32_t team, swapped;
        float x;
        bool stoppage;
    };
    // In mode 3 it depends on whether the restart is far enough towards the goal the taking team
    // attacks. Swapped sides turn the sign of x round, and 20.4 is not yet far enough.
    const Row rows[] = {{0, 0, 22.0f, true}, {0, 0, -22.0f, false}, {1, 0, -22.0f, true},
                        {0, 1, -22.0f, true}, {1, 1, 22.0f, true},  {0, 0, 20.4f, false}};
    for (const Row& row : rows) {
        PositionStoppageInput fk;
        // This is 40 seconds after the stamped shot, so the shot window cannot decide any of these
        // rows.
        fk.now_ms = 50000;
        fk.game_mode = 3;
        fk.set_piece_team = row.team;
        fk.sides_swapped = row.swapped;
        fk.restart_x = row.x;
        EXPECT_EQ(t.is_position_stoppage(fk), row.stoppage) << row.team << row.swapped << row.x;
    }
}

}  // namespace
}  // namespace quor::jov
