/*
 * Drives the referee engine directly with chosen duels, passes and clock steps. A duel goes in as
 * an intensity and a mood signal, and the decision that comes back is checked together with the
 * state the engine keeps: foul and card counts, phase, advantage timer and decision list. Because
 * that state carries over between calls, most loops build a fresh engine per row, while the card,
 * clock and advantage tests rely on the order of their calls.
 */
#include <array>

#include <gtest/gtest.h>

#include "jov/lab/lab_referee.h"

namespace quor::jov {
namespace {

TEST(LabReferee, Foul_threshold_follows_strictness) {
    struct Row {
        float strictness;
        float below;
        float at;
    };
    // The rows bracket the limit from both sides: about 0.38 at strictness 1 and 0.686 at 0.1,
    // which fits 0.72 - 0.34 x strictness. A stricter referee needs less contact.
    const Row rows[] = {{1.0f, 0.379f, 0.381f}, {0.1f, 0.685f, 0.687f}};
    for (const Row& row : rows) {
        RefereeEngine e;
        e.config.strictness = row.strictness;
        EXPECT_EQ(e.evaluate_duel_foul(3, true, row.below, {}, Vec3{}, false, 0.0).player, -1);
        EXPECT_EQ(e.evaluate_duel_foul(3, true, row.at, {}, Vec3{}, false, 0.0).player, 3);
        // One foul after two duels shows that the weaker one was not counted.
        EXPECT_EQ(e.home_fouls, 1u);
    }
}

TEST(LabReferee, Mood_nudges_intensity_by_022) {
    struct Row {
        float intensity;
        MindSignal signal;
        bool foul;
    };
    // Default strictness: threshold 0.533.
    const Row rows[] = {
        {0.32f, {1.0f, 1.0f}, true},   {0.30f, {1.0f, 1.0f}, false}, {0.76f, {0.0f, 1.0f}, true},
        {0.74f, {0.0f, 1.0f}, false},  {1.2f, {-3.0f, 1.0f}, true},  {1.17f, {-3.0f, 1.0f}, false},
        {0.54f, {1.0f, 0.0f}, true},   {0.52f, {1.0f, 0.0f}, false},
    };
    // A level of 1 adds 0.22 and a level of 0 takes it away, so 0.32 + 0.22 = 0.54 is a foul and
    // 0.30 + 0.22 = 0.52 is not. A level of -3 takes away only 0.66, as if it were -1, and a
    // weight of 0 removes the mood's effect.
    for (const Row& row : rows) {
        RefereeEngine e;
        EXPECT_EQ(e.evaluate_duel_foul(14, false, row.intensity, row.signal, Vec3{}, false, 0.0).player == 14, row.foul)
            << row.intensity;
        EXPECT_EQ(e.away_fouls, row.foul ? 1u : 0u);
    }
}

TEST(LabReferee, Second_yellow_sends_off) {
    RefereeEngine e;
    // Card values: 1 is a yellow, 2 a second yellow that sends the player off, and 3 a straight
    // red.
    EXPECT_EQ(e.evaluate_duel_foul(5, true, 0.7f, {}, Vec3{}, false, 1.0).card, 1);
    const RefereeDecision d = e.evaluate_duel_foul(5, true, 0.7f, {}, Vec3{}, false, 2.0);
    EXPECT_EQ(d.card, 2);
    EXPECT_EQ(e.yellow_cards(5), 2);
    EXPECT_TRUE(e.is_sent_off(5));
    // Indexes outside the 22 players read as a clean record.
    EXPECT_EQ(e.yellow_cards(30), 0);
    EXPECT_FALSE(e.is_sent_off(-1));
    EXPECT_EQ(e.evaluate_duel_foul(6, true, 0.9f, {}, Vec3{}, false, 3.0).card, 3);
    EXPECT_TRUE(e.is_sent_off(6));
}

TEST(LabReferee, Foul_in_own_box_is_a_penalty_even_with_advantage) {
    struct Row {
        Vec3 at;
        bool home;
        std::uint8_t restart;
        bool stoppage;
    };
    const Row rows[] = {
        {Vec3{-40.0f, 0.0f, 10.0f}, true, 4, true},
        {Vec3{40.0f, 0.0f, -10.0f}, false, 4, true},
        {Vec3{-40.0f, 0.0f, 25.0f}, true, 2, false},  // wide of the box: advantage
    };
    // The advantage flag is set in every row, so only the place of the foul decides. Home defends
    // the -x end and away the +x end.
    for (const Row& row : rows) {
        RefereeEngine e;
        const RefereeDecision d = e.evaluate_duel_foul(2, row.home, 0.55f, {}, row.at, true, 0.0);
        EXPECT_EQ(d.restart, row.restart);
        EXPECT_EQ(d.stoppage, row.stoppage);
        EXPECT_EQ(e.phase, row.restart);
        if (row.restart == 4) {
            // The spot is 11 m in from the goal line: 52.5 - 11 = 41.5.
            EXPECT_EQ(d.position, (Vec3{row.home ? -41.5f : 41.5f, 0.22f, 0.0f}));
        }
        if (row.restart == 2) {
            EXPECT_FLOAT_EQ(e.advantage_timer, 2.6f);
        }
    }
}

TEST(LabReferee, Offside_needs_strictly_beyond_the_second_last_defender) {
    std::array<Vec3, 22> pos{};
    for (int i = 11; i < 22; ++i) pos[static_cast<std::size_t>(i)] = Vec3{10.0f, 0.0f, 0.0f};
    pos[11] = Vec3{49.0f, 0.0f, 0.0f};
    pos[12] = Vec3{30.0f, 0.0f, 0.0f};  // second-last defender
    struct Row {
        float receiver_x;
        float ball_x;
        bool offside;
    };
    // The line is at x = 30 with a small tolerance: 0.12 m beyond is allowed and 0.2 m is not. The
    // third receiver is beyond the line but behind the ball at 31, and the last is in his own
    // half.
    const Row rows[] = {{30.12f, 0.0f, false}, {30.2f, 0.0f, true}, {30.2f, 31.0f, false}, {-5.0f, -10.0f, false}};
    for (const Row& row : rows) {
        RefereeEngine e;
        const RefereeDecision d =
            e.check_offside(true, 9, Vec3{row.receiver_x, 0.0f, 0.0f}, Vec3{row.ball_x, 0.0f, 0.0f}, pos, 1.0);
        EXPECT_EQ(d.stoppage, row.offside) << row.receiver_x;
        EXPECT_EQ(e.offsides, row.offside ? 1u : 0u);
        EXPECT_EQ(e.decisions.size(), row.offside ? 1u : 0u);
    }
}

TEST(LabReferee, Clock_sets_half_time_and_stops_at_full_time) {
    RefereeEngine e;
    e.phase = 1;
    // 1400 s is still in the first half; the second call brings the clock to 2800 s, which is past
    // half time.
    EXPECT_EQ(e.step_clock(1400.0f, 1.0f), 1);
    EXPECT_EQ(e.step_clock(1400.0f, 1.0f), 9);
    // Half time does not hold the clock, so this step carries on to full time. From phase 10 on,
    // the clock stands still.
    e.step_clock(3000.0f, 1.0f);
    EXPECT_EQ(e.phase, 10);
    const double stopped = e.clock;
    e.step_clock(10.0f, 1.0f);
    EXPECT_EQ(e.clock, stopped);
}

TEST(LabReferee, Advantage_runs_out_back_to_open_play) {
    RefereeEngine e;
    e.evaluate_duel_foul(3, true, 0.55f, {}, Vec3{0.0f, 0.0f, 0.0f}, true, 0.0);
    ASSERT_EQ(e.phase, 2);
    EXPECT_EQ(e.step_clock(2.0f, 1.0f), 2);
    // 2.0 + 0.6 uses up the 2.6 s window, so the phase returns to 1.
    EXPECT_EQ(e.step_clock(0.6f, 1.0f), 1);
    EXPECT_FLOAT_EQ(e.advantage_timer, 0.0f);
    // A negative step is ignored, so the clock below still shows 2.6.
    EXPECT_EQ(e.step_clock(-1.0f, 1.0f), 1);
    EXPECT_DOUBLE_EQ(e.clock, 2.0 + static_cast<double>(0.6f));
    e.step_clock(1.0f, 100.0f);  // time scale held to 30
    EXPECT_NEAR(e.clock, 32.6, 1e-6);
}

TEST(LabReferee, Keeps_64_decisions_and_config_round_trips) {
    RefereeEngine e;
    for (int i = 0; i < 70; ++i) e.evaluate_duel_foul(1, true, 0.6f, {}, Vec3{}, false, static_cast<double>(i));
    ASSERT_EQ(e.decisions.size(), 64u);
    // The oldest decisions go first: of clocks 0 to 69, the first six are dropped.
    EXPECT_EQ(e.decisions.front().clock, 6.0);

    RefereeConfig c;
    c.strictness = 0.9f;
    c.yellow_severity = 0.7f;
    RefereeConfig back;
    ASSERT_TRUE(back.apply_json(c.to_json_pretty()));
    EXPECT_EQ(back, c);
    EXPECT_EQ(c.to_json_pretty().find("penalty"), std::string::npos);
    // Out-of-range values are accepted and held to the limits, so the call still succeeds.
    ASSERT_TRUE(back.apply_json(R"({"format":"QUORREFCFG1","strictness":0,"advantage_window_sec":99})"));
    EXPECT_FLOAT_EQ(back.strictness, 0.1f);
    EXPECT_FLOAT_EQ(back.advantage_window_sec, 6.0f);
    // The format name is case-sensitive, and a mismatch leaves the config as it was.
    EXPECT_FALSE(back.apply_json(R"({"format":"quorrefcfg1","strictness":1})"));
    EXPECT_FLOAT_EQ(back.strictness, 0.1f);
    EXPECT_EQ(match_phase_label(9, true), "Devre Arası");
    EXPECT_EQ(match_phase_label(11, false), "Open Play");
}

}  // namespace
}  // namespace quor::jov
