/*
 * Checks the rules behind a goal broadcast: plan length, the places and framing of live and replay
 * cameras, what blocks their view, the offside verdict, the gate that lets a commentary cue
 * through, and the shade of the turf. Each test calls free functions with literal arguments and
 * sets up no shared state. Many rows sit on either side of a limit, so the tables also record
 * where each limit lies and which side the equal value belongs to. Turkish labels are compared as
 * UTF-8 bytes.
 */
#include "jov/rules/presentation/artificial_turf.h"

#include "jov/rules/common/fnv1a.h"
#include "jov/rules/presentation/commentary_gate.h"
#include "jov/rules/presentation/goal_broadcast_geometry.h"
#include "jov/rules/presentation/offside_verdict.h"

#include <gtest/gtest.h>

#include <limits>

namespace quor::jov {
namespace {

// The expected lengths are 6 for variants divisible by three and 5 otherwise, while the short plan
// gives 3 whatever the variant. In C++ the remainder of a negative number is negative or zero, so
// -1 is simply not divisible. INT32_MIN has no positive counterpart in 32 bits, and it leaves a
// remainder of -2, hence 5.
TEST(GoalBroadcastPlan, LengthByVariantAndShortPlan) {
    struct Row {
        std::int32_t variant;
        bool short_plan;
        std::int32_t length;
    } rows[] = {{0, false, 6}, {1, false, 5}, {2, false, 5}, {3, false, 6}, {-1, false, 5}, {-3, false, 6},
                {INT32_MIN, false, 5}, {7, true, 3}, {0, true, 3}};
    for (const auto& r : rows)
        EXPECT_EQ(resolve_goal_director_plan_length(r.variant, r.short_plan), r.length) << r.variant;
}

TEST(GoalBroadcastStation, DefaultStationsStandWhereTheTableSays) {
    const auto main = compute_goal_director_station_eye("main", 52.5, 34, 1, 1, 41.5, 6.5);
    EXPECT_EQ(main.eye_x, 0.0);
    EXPECT_EQ(main.eye_lateral, 45.0);
    EXPECT_EQ(main.eye_height, 13.5);
    EXPECT_EQ(main.target_x, 41.5);
    EXPECT_EQ(main.target_lateral, 6.5);
    EXPECT_EQ(main.target_height, 1.1);
    const auto box = compute_goal_director_station_eye("box-high", 52.5, 34, 1, 1, 41.5, 6.5);
    // 17 m inside the goal line, 52.5 - 17 = 35.5, and 11 m outside the touchline, 34 + 11 = 45.
    EXPECT_EQ(box.eye_x, 35.5);
    EXPECT_EQ(box.eye_lateral, 45.0);
    EXPECT_EQ(box.eye_height, 10.5);
    EXPECT_NEAR(box.fov_deg, 6.853153070251241, 1e-12);
    // The fourth argument counts by its sign only: -5 puts the eye at -35.5, not five times as far
    // out.
    const auto rev = compute_goal_director_station_eye("reverse-high", 52.5, 34, -5, -1, 0, -1);
    EXPECT_EQ(rev.eye_x, -35.5);
    EXPECT_EQ(rev.eye_lateral, 45.0);
}

TEST(GoalBroadcastStation, PitchsideAndUnknownStandAlikeButFrameDifferently) {
    const auto side = compute_goal_director_station_eye("pitchside-low", 52.5, 34, 1, 1, 41.5, 6.5);
    const auto other = compute_goal_director_station_eye("drone", 52.5, 34, 1, 1, 41.5, 6.5);
    EXPECT_EQ(side.eye_x, 28.5);
    EXPECT_EQ(side.eye_x, other.eye_x);
    EXPECT_EQ(side.eye_lateral, 37.2);
    EXPECT_EQ(side.eye_lateral, other.eye_lateral);
    EXPECT_EQ(side.eye_height, other.eye_height);
    // The two names share a position but not a frame, so an unknown id is not a full synonym for
    // pitchside-low.
    EXPECT_LT(side.fov_deg, other.fov_deg);
    // the pitch-side eye is held inside the goal lines
    EXPECT_EQ(compute_goal_director_station_eye("pitchside-low", 52.5, 34, 1, -1, 45, 0).eye_x, 48.5);
}

TEST(GoalBroadcastStation, SmallPitchesAndCloseStationsAreHeld) {
    const auto tiny = compute_goal_director_station_eye("box-high", 10, 5, 1, 1, 0, 0);
    // Half length 10 is raised to 20 and half width 5 to 14, so the same offsets give 20 - 17 = 3
    // and 14 + 11 = 25.
    EXPECT_EQ(tiny.eye_x, 3.0);         // L = 20
    EXPECT_EQ(tiny.eye_lateral, 25.0);  // W = 14
    // "goal-low" right beside the focus: D is held to 4 and the wide frame to 30 degrees
    const auto near = compute_goal_director_station_eye("goal-low", 20, 14, 1, 1, 22.5, 10.5);
    EXPECT_EQ(near.fov_deg, 30.0);
    for (const char* id : {"main", "box-high", "reverse-high", "goal-high", "corner-low", "goal-low", "pitchside-low"}) {
        // Focus points far off the pitch on both sides push the distance up, while the nearer ones
        // give ordinary frames; the angle has to stay between 2.4 and 30 degrees throughout.
        for (double fx : {-500.0, 0.0, 40.0, 500.0}) {
            const double fov = compute_goal_director_station_eye(id, 52.5, 34, 1, 1, fx, 3).fov_deg;
            EXPECT_GE(fov, 2.4);
            EXPECT_LE(fov, 30.0);
        }
    }
}

TEST(GoalBroadcastReplay, BehindGoalOfTheDefaultPreset) {
    const auto p = compute_goal_replay_station_shot("behindGoal", 52.5, 34, 1, 1, 41.5, 6.5, 0.35, 6.5);
    // 20 m behind the goal line: 52.5 + 20.
    EXPECT_EQ(p.eye_x, 72.5);
    // The eye stands across from the last argument: 6.5 gives -5 and -0.1, further down, gives +5.
    EXPECT_EQ(p.eye_lateral, -5.0);
    EXPECT_EQ(p.eye_height, 11.5);
    EXPECT_EQ(p.target_height, 1.3);
    EXPECT_NEAR(p.fov_deg, 15.632935722019528, 1e-12);
    EXPECT_EQ(compute_goal_replay_station_shot("behindGoal", 52.5, 34, 1, 1, 41.5, 6.5, 0.35, -0.1).eye_lateral, 5.0);
    const auto trail = compute_goal_replay_station_shot("trail", 52.5, 34, 1, 1, 46, -4, 2.0, -4);
    EXPECT_EQ(trail.eye_x, 0.5);
    EXPECT_EQ(trail.eye_lateral, -8.8);
    // The eighth argument lifts the target: 2.0 gives 2.9 here, while 0.35 gave 1.3 above.
    EXPECT_EQ(trail.target_height, 2.9);
    // A far-off last argument of 100 doesn't carry the eye along; it stops at 9.
    EXPECT_EQ(compute_goal_replay_station_shot("trail", 52.5, 34, 1, 1, 46, -4, 2.0, 100).eye_lateral, 9.0);
    const auto fallback = compute_goal_replay_station_shot("insideGoal", 52.5, 34, -1, 1, 41.5, 6.5, 0, 0);
    EXPECT_EQ(fallback.eye_x, 22.5);
    EXPECT_EQ(fallback.eye_lateral, -45.0);
    EXPECT_EQ(fallback.eye_height, 13.5);
    for (const char* id : {"broadcast", "behindGoal", "reverse", "low", "corner", "trail", "x"}) {
        for (double fx : {-500.0, 0.0, 40.0, 500.0}) {
            const double fov = compute_goal_replay_station_shot(id, 52.5, 34, 1, 1, fx, 3, 0.35, 3).fov_deg;
            // Replay shots have limits of their own, 4 to 46 degrees, wider at the top than those
            // of the live stations.
            EXPECT_GE(fov, 4.0);
            EXPECT_LE(fov, 46.0);
        }
    }
}

TEST(GoalBroadcastOccluders, GoalFramesAndPlayersOnTheSightLine) {
    // Eye and target share the same ground point, so there is no sight line to test. The count is
    // then 99, well above the counts of the real lines of sight below.
    EXPECT_EQ(count_goal_director_occluders(5, 5, 10, 5, 5, {}, 52.5), 99);
    // a low camera behind the goal line looking back along x: the far goal box is in the way
    EXPECT_EQ(count_goal_director_occluders(56, 0, 1.45, 40, 0, {}, 52.5), 1);
    // With a half length of 1 the goals stand near the middle, outside the stretch from x 40 to 56
    // that the sight line covers. The player rows that follow pass 0, and their counts come from
    // the players alone.
    EXPECT_EQ(count_goal_director_occluders(56, 0, 1.45, 40, 0, {}, 1.0), 0);
    // a high camera clears the crossbar
    EXPECT_EQ(count_goal_director_occluders(56, 0, 12, 40, 0, {}, 52.5), 0);
    // a low eye counts a player 2 m in front of it even off the sight line
    EXPECT_EQ(count_goal_director_occluders(0, 0, 1.45, 20, 0, {{1.2, 1.6}}, 0), 1);
    // a player on the line halfway counts; one next to the target does not; one off the line does not
    EXPECT_EQ(count_goal_director_occluders(0, 0, 1.45, 20, 0, {{10, 0.3}, {19.8, 0.1}, {10, 0.7}}, 0), 1);
    // a high eye sees over players near it
    EXPECT_EQ(count_goal_director_occluders(0, 0, 10, 20, 0, {{1, 0}}, 0), 0);
    // At 19 of 20 m the sight line has come most of the way down, so a player there blocks even a
    // high camera, unlike the one 1 m from the eye.
    EXPECT_EQ(count_goal_director_occluders(0, 0, 10, 20, 0, {{19, 0}}, 0), 1);
}

TEST(OffsideV2, VerdictsOfTheLabCases) {
    // Title literals are split where a hex escape is followed by a hex digit: after \x92 comes "5
    // cm" and after \xbc comes "cadeleye", and both first characters would otherwise be read as
    // part of the escape.
    struct Row {
        // In metres. The 0.48 row has a start of 0.14 and reads already_offside although its shift
        // of -0.35 is larger than the -0.30 that gives line_driven, so the start takes precedence.
        double margin, start, advance, shift;
        std::int32_t part, interference, line;
        // Rounded to whole centimetres: 0.005 becomes 1, and -0.004 becomes 0, which the title
        // shows as "+0".
        std::int32_t cm;
        // Holds for small positive margins only. 0.23 is marginal, 0.35 no longer is, and neither
        // is -0.05, although its driver is still marginal_run_up.
        bool marginal;
        const char* driver;
        const char* title;
    } rows[] = {
        {0.23, 0.02, 0.34, -0.05, 8, 1, 2, 23, true, "marginal_run_up",
         "VAR \xc2\xb7 OFSAYT \xc2\xb7 +23 cm \xc2\xb7 sa\xc4\x9f ayak"},
        {0.62, 0.0, 0.52, -0.1, 0, 3, 2, 62, false, "receiver_driven",
         "VAR \xc2\xb7 OFSAYT \xc2\xb7 +62 cm \xc2\xb7 ba\xc5\x9f \xc2\xb7 kaleciyi perdeledi"},
        {0.48, 0.14, 0.12, -0.35, 10, 4, 1, 48, false, "already_offside",
         "VAR \xc2\xb7 OFSAYT \xc2\xb7 +48 cm \xc2\xb7 sa\xc4\x9f omuz \xc2\xb7 kurtar\xc4\xb1\xc5\x9f/sekmeden "
         "d\xc3\xb6nen top \xc2\xb7 \xc3\xa7izgi: top"},
        {0.50, 0.0, 0.10, -0.30, 11, 0, 2, 50, false, "line_driven", "VAR \xc2\xb7 OFSAYT \xc2\xb7 +50 cm"},
        {0.50, 0.0, 0.10, -0.12, -1, 1, 3, 50, false, "combined", "VAR \xc2\xb7 OFSAYT \xc2\xb7 +50 cm"},
        {-0.05, 0.0, 0.0, 0.0, 1, 2, 0, -5, false, "marginal_run_up",
         "VAR \xc2\xb7 OFSAYT \xc2\xb7 \xe2\x88\x92" "5 cm \xc2\xb7 g\xc3\xb6vde \xc2\xb7 rakiple m\xc3\xbc"
         "cadeleye girdi \xc2\xb7 \xc3\xa7izgi: orta saha"},
        {-0.004, 0.0, 0.0, 0.0, 99, 0, 2, 0, false, "marginal_run_up", "VAR \xc2\xb7 OFSAYT \xc2\xb7 +0 cm"},
        {0.35, 0.0, 0.0, 0.0, 99, 0, 2, 35, false, "combined", "VAR \xc2\xb7 OFSAYT \xc2\xb7 +35 cm"},
        {0.005, 0.0, 0.0, 0.0, 99, 0, 2, 1, true, "marginal_run_up", "VAR \xc2\xb7 OFSAYT \xc2\xb7 +1 cm"},
    };
    for (const auto& r : rows) {
        const auto v = evaluate_offside_v2_verdict(r.margin, r.start, r.advance, r.shift, r.part, r.interference, r.line);
        EXPECT_EQ(v.margin_cm, r.cm) << r.margin;
        EXPECT_EQ(v.is_marginal, r.marginal) << r.margin;
        EXPECT_EQ(v.run_up_driver, r.driver) << r.margin;
        EXPECT_EQ(v.verdict_title, r.title) << r.margin;
    }
}

TEST(OffsideV2, LabelsAndNonFiniteMargins) {
    EXPECT_EQ(offside_v2_part_label_tr(0), "ba\xc5\x9f");
    EXPECT_EQ(offside_v2_part_label_tr(10), "sa\xc4\x9f omuz");
    EXPECT_EQ(offside_v2_part_label_tr(11), "");
    EXPECT_EQ(offside_v2_part_label_tr(-1), "");
    // Converting a double beyond the int32 range is undefined in C++, so the margin has to be held
    // to the range first. NaN compares false with everything and needs its own answer, 0.
    EXPECT_EQ(evaluate_offside_v2_verdict(1e300, 0, 0, 0, 0, 0, 2).margin_cm, INT32_MAX);
    EXPECT_EQ(evaluate_offside_v2_verdict(-1e300, 0, 0, 0, 0, 0, 2).margin_cm, INT32_MIN);
    const auto nan = evaluate_offside_v2_verdict(std::numeric_limits<double>::quiet_NaN(), 0, 0, 0, 0, 0, 2);
    EXPECT_EQ(nan.margin_cm, 0);
    EXPECT_FALSE(nan.is_marginal);
    const auto low = evaluate_offside_v2_verdict(-1e300, 0, 0, 0, 99, 0, 2);
    // The digits are those of 2147483648, one more than an int32 can hold, so the sign can't be
    // removed by negating the 32-bit value.
    EXPECT_EQ(low.verdict_title, "VAR \xc2\xb7 OFSAYT \xc2\xb7 \xe2\x88\x92" "2147483648 cm");
}

struct GateRow {
    const char* cue;
    // Clock times in milliseconds, except for the window, which is a count: 3 is refused as
    // saturated and 2 still passes.
    std::int32_t now, last_any, last_same, last_goal, window;
    bool enabled;
    bool allowed;
    const char* reason;
};

// The rows pin each limit from both sides, and reaching it is enough to pass. A goal silences for
// 7000 ms: 66999 - 60000 is refused, 67000 - 60000 allowed. For shot the cooldown is 6000 ms, for
// longShot the gap to any cue is 4000 ms. The rows at the ends of the int32 range need differences
// taken in a wider type, since INT32_MIN - INT32_MAX doesn't fit.
TEST(CommentaryGate, RulesApplyInOrder) {
    const GateRow rows[] = {
        {"save", 45000, 38000, 20000, 10000, 1, true, true, "emit_ok"},
        {"Save", 45000, 38000, 20000, 10000, 1, true, false, "unknown_cue"},
        {"save", 45000, 38000, 20000, 10000, 1, false, false, "muted"},
        {"backPass", 63500, -1, -1, 60000, 0, true, false, "post_goal_silence"},
        {"backPass", 67000, -1, -1, 60000, 0, true, true, "emit_ok"},
        {"backPass", 66999, -1, -1, 60000, 0, true, false, "post_goal_silence"},
        {"penaltyMissed", 50000, -1, -1, -1, 3, true, false, "window_saturated"},
        {"shot", 50000, -1, 44001, -1, 2, true, false, "kind_cooldown"},
        {"shot", 50000, -1, 44000, -1, 2, true, true, "emit_ok"},
        {"longShot", 50000, 46001, -1, -1, 0, true, false, "global_gap"},
        {"longShot", 50000, 46000, -1, -1, 0, true, true, "emit_ok"},
        {"penaltyMissed", 50000, 48000, -1, -1, 0, true, true, "emit_ok"},
        {"backPass", 50000, 44001, -1, -1, 0, true, false, "global_gap"},
        // clock values at the ends of the range do not wrap
        {"save", INT32_MIN, INT32_MAX, -1, -1, 0, true, false, "global_gap"},
        {"save", INT32_MAX, 0, INT32_MIN, INT32_MIN, 0, true, true, "emit_ok"},
        {"save", INT32_MIN, -1, -1, 1, 0, true, false, "post_goal_silence"},
    };
    for (const auto& r : rows) {
        const auto g = evaluate_commentary_w12_gate(r.cue, r.now, r.last_any, r.last_same, r.last_goal, r.window, r.enabled);
        EXPECT_EQ(g.allowed, r.allowed) << r.cue << " " << r.now;
        EXPECT_EQ(g.reason, r.reason) << r.cue << " " << r.now;
    }
}

TEST(CommentaryGate, CueTableMatchesTheReferenceTableByteForByte) {
    std::string all;
    for (const auto& c : all_commentary_w12_cues()) {
        if (!all.empty()) all += '\n';
        all += c.id + "|" + std::to_string(c.priority) + "|" + std::to_string(c.cooldown_ms) + "|" +
               std::to_string(c.duration_ms) + "|" + c.line_key;
    }
    // Length and hash cover the rows in table order, so moving a cue fails this test even if no
    // figure changes.
    EXPECT_EQ(all.size(), 988u);
    EXPECT_EQ(fnv1a_u32(all), 0xc9898020u);
}

TEST(CommentaryGate, MutedCarriesFiguresUnknownCarriesZeros) {
    // A muted cue is still a known one, so its figures are filled in. "goal" is not in the cue
    // table and gets zeros, which therefore mean no entry and not a gap of zero.
    const auto muted = evaluate_commentary_w12_gate("save", 0, -1, -1, -1, 0, false);
    EXPECT_EQ(muted.priority, 8);
    EXPECT_EQ(muted.cooldown_ms, 5000);
    EXPECT_EQ(muted.global_gap_ms, 2000);
    const auto unknown = evaluate_commentary_w12_gate("goal", 0, -1, -1, -1, 0, true);
    EXPECT_EQ(unknown.priority, 0);
    EXPECT_EQ(unknown.cooldown_ms, 0);
    EXPECT_EQ(unknown.global_gap_ms, 0);
    EXPECT_EQ(all_commentary_w12_cues().size(), 19u);
    EXPECT_EQ(find_commentary_w12_cue("backPass")->line_key, "back_pass");
    EXPECT_FALSE(find_commentary_w12_cue("").has_value());
    // The gap depends on priority in steps: 8 gives 2000 ms, 5 and 7 give 4000, 4 gives 6000.
    EXPECT_EQ(commentary_w12_global_gap_ms(8), 2000);
    EXPECT_EQ(commentary_w12_global_gap_ms(7), 4000);
    EXPECT_EQ(commentary_w12_global_gap_ms(5), 4000);
    EXPECT_EQ(commentary_w12_global_gap_ms(4), 6000);
}

// Four rolls, each 0.25 wide, alternate between 1.058 and 0.942, and a probe on a seam loses
// 0.145. A probe of 1.0 wraps round to 0, the seam of the first roll; 0.254 is already clear of
// the seam at 0.25. Expected values are written as differences where the exact double matters.
TEST(ArtificialTurf, ShadeAcrossTheRollsAndTheirSeams) {
    struct Row {
        double probe;
        double shade;
        bool seam;
    } rows[] = {
        {0.125, 1.058, false}, {0.375, 0.942, false}, {0.25, 0.7969999999999999, true}, {1.0, 1.058 - 0.145, true},
        {0.254, 0.942, false}, {-0.25, 0.942 - 0.145, true},  // -0.25 reads as 0.75: roll 3 starts there
        {0.625, 1.058, false}, {-0.125, 0.942, false},
    };
    for (const auto& r : rows) {
        const auto t = evaluate_pro_artificial_turf_spec(r.probe);
        EXPECT_EQ(t.roll_shade_at_probe, r.shade) << r.probe;
        EXPECT_EQ(t.on_roll_seam, r.seam) << r.probe;
    }
    const auto t = evaluate_pro_artificial_turf_spec(std::numeric_limits<double>::infinity());
    // An infinite probe has no place within the roll pattern and gets the same shade as a probe of
    // 0.
    EXPECT_EQ(t.roll_shade_at_probe, 1.058 - 0.145);
    EXPECT_EQ(t.base_turf_bmp_bytes, 786486u);
    EXPECT_EQ(t.micro_turf_bmp32_bytes, 262282u);
    EXPECT_EQ(t.fence_bmp32_bytes, 262282u);
    EXPECT_EQ(t.kickboard_bmp_bytes, 98358u);
    EXPECT_EQ(t.total_staged_bytes, 786486u + 262282u + 262282u + 98358u);
}

}  // namespace
}  // namespace quor::jov
