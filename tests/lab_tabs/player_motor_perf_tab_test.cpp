// The player motor, ball carry and frame probe tab's actions: the summary's fixed budget verdict, the result lines,
// the copy of the four evaluations, the payload's key order, presets, the dribble combo, staging, sync and the route.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/player_motor_perf_tab.h"
#include "editor/labs/player_motor_perf_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/match_physics/ball_roll_frame_budget.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::contains;
using testing::RecordedLink;

// The accessors hand out live state: lab() builds a fresh PlayerMotorLab on each call, yet
// director() and group() can return references from that temporary because its members are
// themselves references. An edit through one accessor is therefore seen by the next call, and no
// test needs to hold a lab object.
class PlayerMotorTab : public testing::LabPageTest {
protected:
    PlayerMotorLab lab() {
        return PlayerMotorLab{labs->director<jov::PlayerMotorBallPerfDirector>(),
                              features->jov_workspace.player_motor_perf};
    }
    jov::PlayerMotorBallPerfDirector& director() { return lab().director; }
    jov::PlayerMotorPerfRecord& group() { return lab().record; }
    // The base class must be named here, since this fixture's own lab() hides the base's template
    // of the same name.
    PlayerMotorTabState& tab() { return LabPageTest::lab<labs::PlayerMotorPerfModule>().tab; }
};

// The target moves the measured P95, but the verdict compares that P95 with 8.5 ms. A target of
// 8.0 gives 7.97 ms and passes; at 12.0 the frame fails, although a verdict relative to the target
// could have let it through.
TEST_F(PlayerMotorTab, TheSummaryJudgesTheFrameAgainstTheFixedBudgetWhateverTheTarget) {
    struct Row {
        double target_ms;
        const char* ending;
        bool meets;
    };
    const Row rows[] = {{8.0, "(120 FPS OK)", true}, {12.0, "(Over 8.5ms)", false}, {18.0, "(Over 8.5ms)", false}};
    for (const Row& row : rows) {
        director().target_p95_frame_ms = row.target_ms;
        const PlayerMotorEvaluation e = evaluate_player_motor(director());
        const std::string summary = player_motor_summary(e);
        EXPECT_TRUE(summary.ends_with(row.ending)) << summary;
        EXPECT_EQ(e.frames.meets_120fps_budget, row.meets) << row.target_ms;
        // The evaluation above is a separate result; the record changes when the copy runs, so the
        // record checks must follow it.
        copy_player_motor(lab());
        EXPECT_EQ(group().meets120_fps_budget, row.meets);
        // The record keeps P95 as a float while the evaluation has a double. Narrowing the
        // expected side the same way makes exact equality valid.
        EXPECT_EQ(group().frame_p95_ms, static_cast<float>(e.frames.p95_ms));
    }
    // The loop leaves the target at 18.0, so it is set back to 8.0 before the whole summary is
    // pinned; the 7.97 ms in the text depends on it.
    director().target_p95_frame_ms = 8.0;
    EXPECT_EQ(player_motor_summary(evaluate_player_motor(director())),
              "Gait:sprint (7.60 m/s · Stride:1.88m · Turn:120°/s · Foot:left) · Duel:0.72m->0.72m · Pocket:0.95m "
              "(Launch:8.45 m/s) · P95:7.97ms (120 FPS OK)");
}

TEST_F(PlayerMotorTab, TheResultLinesNameThePivotTheCapsulesAndTheProbe) {
    struct Row {
        std::size_t preset;
        const char* duel;
    };
    // Rows follow the preset index. The turn factor in brackets appears when the pivot is active,
    // as in row 1, and is left out otherwise. The tie-break angle is the same for all four
    // presets, so a change in it points away from the preset values.
    const Row rows[] = {{0, "Pivot:NO · Lean:0.126 · Soft:ON · Hard:CLEAR · TieBreak:5.09rad"},
                        {1, "Pivot:YES (1.9x) · Lean:-0.002 · Soft:ON · Hard:SEP · TieBreak:5.09rad"},
                        {2, "Pivot:NO · Lean:0.109 · Soft:ON · Hard:SEP · TieBreak:5.09rad"},
                        {3, "Pivot:NO · Lean:0.145 · Soft:OFF · Hard:CLEAR · TieBreak:5.09rad"}};
    for (const Row& row : rows) {
        press_player_motor_preset(lab(), tab(), row.preset, Language::English);
        EXPECT_EQ(player_motor_duel_line(evaluate_player_motor(director())), row.duel) << row.preset;
    }
    struct Id {
        const char* run_id;
        const char* verdict;
    };
    const Id ids[] = {{"", "INVALID"}, {"not-a-uuid", "INVALID"}};
    const std::string start = director().acceptance_run_id;
    // Presets keep the run id, so this still checks the id the director started with. The expected
    // text stops at "Travel:" so that the distance itself is not pinned here.
    EXPECT_TRUE(contains(player_motor_probe_line(director(), evaluate_player_motor(director())),
                         "Counters:32 · TraceCap:512 · UUIDv4:VALID · Travel:"));
    for (const Id& id : ids) {
        director().acceptance_run_id = id.run_id;
        // The separator after the verdict is part of the search, so the verdict must be a whole
        // field and not the beginning of a longer word.
        EXPECT_TRUE(contains(player_motor_probe_line(director(), evaluate_player_motor(director())),
                             std::string("UUIDv4:") + id.verdict + " · "))
            << id.run_id;
    }
    // Ties the 32 in the probe line to the real counter list: adding a counter means updating the
    // expected text as well.
    EXPECT_EQ(jov::all_frame_performance_counters().size(), 32u);
}

TEST_F(PlayerMotorTab, ThePayloadListsItsKeysInByteOrderWithWidenedFloats) {
    copy_player_motor(lab());
    // Written to the record after the copy and not to the director, which shows that the payload
    // is built from the record alone. A second copy after this line would overwrite the 0.1.
    group().target_speed_mps = 0.1f;
    const std::string payload = player_motor_payload(group());
    // rfind with position 0 can match at the very start and nowhere else, so this is a prefix
    // test.
    EXPECT_EQ(payload.rfind("{\"ballLaunchSpeedMps\":", 0), 0u) << payload;
    EXPECT_TRUE(payload.ends_with(",\"turnAngleDeg\":18.0}")) << payload;
    EXPECT_TRUE(contains(payload, "\"targetSpeedMps\":0.10000000149011612")) << payload;
    // The whole string is compared because parsing would lose the key order and the number format.
    // Keys sort by byte, so pivotActive, pocketDistanceM and presetId are settled by their second
    // letter. A whole number keeps its decimal, as in 18.0, and 0.1f shows the digits it has once
    // widened to double.
    EXPECT_EQ(payload,
              "{\"ballLaunchSpeedMps\":8.450400352478027,\"capsuleSeparated\":false,\"dribbleMode\":\"sprint\","
              "\"finalDuelDistanceM\":0.7209230661392212,\"frameP95Ms\":8.296680450439453,\"gait\":\"sprint\","
              "\"meets120FpsBudget\":true,\"pivotActive\":false,\"pocketDistanceM\":0.949999988079071,"
              "\"presetId\":\"sprint-carry-arc\",\"targetSpeedMps\":0.10000000149011612,\"turnAngleDeg\":18.0}");
    const auto doc = nlohmann::json::parse(payload);
    EXPECT_EQ(doc.size(), 12u);
    // A flag sent as 0 or 1 would still parse, so the JSON type is checked as well.
    for (const char* flag : {"pivotActive", "capsuleSeparated", "meets120FpsBudget"}) EXPECT_TRUE(doc[flag].is_boolean());
    // A P95 that is not finite goes out as the group writes it: its lower bound.
    group().frame_p95_ms = std::numeric_limits<float>::infinity();
    // JSON has no literal for infinity, so a finite number has to be sent in its place; here that
    // is 1.0.
    EXPECT_EQ(nlohmann::json::parse(player_motor_payload(group()))["frameP95Ms"], 1.0);
}

// The group's P95 is what the frame probe measured from the director's target, not the target: the pull leaves the
// target to the preset (or as it stands when the preset is none of the four).
TEST_F(PlayerMotorTab, ThePullAppliesThePresetThenTheSettingsAndNeverTakesTheMeasuredP95AsTheTarget) {
    struct Row {
        const char* preset;
        const char* dribble;
        float speed, turn, p95;
        const char* preset_after;
        double opponent_after;  ///< set by the preset, or kept when the preset is none of the four
        double target_after;    ///< likewise
    };
    // The P95 in a row differs from the target expected after it, for example 11.5 against 8.33,
    // so a pull that took the measurement as the target would fail. The last row names an unknown
    // preset: its dribble, speed and turn are still applied, while the distance and target keep
    // the seeds set in the loop.
    const Row rows[] = {
        {"close-control-pivot", "shield", 2.5f, 90.0f, 11.5f, "close-control-pivot", 0.64, 8.33},
        {"capsule-collision-duel", "close", 3.0f, 45.0f, 4.25f, "capsule-collision-duel", 0.42, 11.11},
        {"no-such-preset", "normal", 0.1f, 0.0f, 4.25f, "sprint-carry-arc", 0.5, 5.5},
    };
    for (const Row& row : rows) {
        // Without this reset the last row would still hold capsule-collision-duel from the row
        // before. A fresh director starts at sprint-carry-arc, which is what that row expects to
        // find untouched.
        director() = jov::PlayerMotorBallPerfDirector{};
        // The seeds 0.5 and 5.5 match none of the preset values in the table, so a kept value can
        // be told from a replaced one.
        director().opponent_distance_m = 0.5;
        director().target_p95_frame_ms = 5.5;
        jov::PlayerMotorPerfRecord r;
        r.preset_id = row.preset;
        r.dribble_mode = row.dribble;
        r.target_speed_mps = row.speed;
        r.turn_angle_deg = row.turn;
        r.frame_p95_ms = row.p95;
        r.gait = "idle";  // shown: never given back
        jov::take_player_motor_perf_record(r, director());
        EXPECT_EQ(director().preset_id, row.preset_after) << row.preset;
        EXPECT_EQ(director().dribble_mode, row.dribble) << row.preset;
        // The float is widened, not rounded: 0.1f becomes a double slightly above 0.1, so
        // comparing with the literal 0.1 would fail.
        EXPECT_EQ(director().target_speed_mps, static_cast<double>(row.speed)) << row.preset;
        EXPECT_EQ(director().turn_angle_deg, static_cast<double>(row.turn)) << row.preset;
        EXPECT_EQ(director().target_p95_frame_ms, row.target_after) << row.preset;
        EXPECT_EQ(director().opponent_distance_m, row.opponent_after) << row.preset;
        // Captured back (as a push does), the settings return and what the record showed stays; the lab's results
        // step works them out afresh.
        jov::PlayerMotorPerfRecord back = r;
        jov::capture_player_motor_perf_record(director(), back);
        // For the unknown preset this is a real change: the record came in with no-such-preset and
        // gets back the id the director holds.
        EXPECT_EQ(back.preset_id, row.preset_after) << row.preset;
        EXPECT_EQ(back.dribble_mode, row.dribble) << row.preset;
        // Going from float to double and back loses nothing, so the original float must return
        // exactly.
        EXPECT_EQ(back.target_speed_mps, row.speed) << row.preset;
        EXPECT_EQ(back.gait, "idle") << row.preset;
        EXPECT_EQ(back.frame_p95_ms, row.p95) << row.preset;
        // The results step is separate from the settings step. Until it runs, the record keeps the
        // "idle" gait and the P95 it arrived with; afterwards both come from the director's own
        // evaluation.
        jov::capture_player_motor_perf_results(director(), back);
        EXPECT_EQ(back.gait, director().evaluate_motor_kinematics().gait) << row.preset;
        EXPECT_EQ(back.frame_p95_ms, static_cast<float>(director().evaluate_frame_budget().p95_ms)) << row.preset;
    }
}

TEST_F(PlayerMotorTab, PresetsReplaceTheRunAndKeepTheAcceptanceRunId) {
    struct Row {
        std::size_t row;
        bool turkish;
        const char* id;
        const char* status;
    };
    // The order starts at row 1 and ends at row 0, because a fresh director already holds
    // sprint-carry-arc; this way each press has to change the preset id.
    const Row rows[] = {
        {1, false, "close-control-pivot", "[09:05:03] Applied PlayerMotor/Perf preset: close-control-pivot"},
        {2, true, "capsule-collision-duel", "[09:05:03] Oyuncu motoru & performans profili yüklendi: capsule-collision-duel"},
        {3, false, "frame-budget-120fps", "[09:05:03] Applied PlayerMotor/Perf preset: frame-budget-120fps"},
        {0, false, "sprint-carry-arc", "[09:05:03] Applied PlayerMotor/Perf preset: sprint-carry-arc"},
    };
    director().acceptance_run_id = "kept";
    for (const Row& row : rows) {
        press_player_motor_preset(lab(), tab(), row.row, language_of(row.turkish));
        EXPECT_EQ(group().preset_id, row.id);
        EXPECT_EQ(group().dribble_mode, director().dribble_mode);
        EXPECT_EQ(group().target_speed_mps, static_cast<float>(director().target_speed_mps));
        EXPECT_EQ(director().acceptance_run_id, "kept");
        EXPECT_EQ(tab().status.text, row.status);
    }
    // Row 4 is one past the last preset and must be ignored, so the id from the loop's final press
    // stays.
    press_player_motor_preset(lab(), tab(), 4, Language::English);
    EXPECT_EQ(group().preset_id, "sprint-carry-arc");
}

TEST_F(PlayerMotorTab, TheDribbleComboCopiesEvenTheModeAlreadyChosen) {
    for (std::size_t row = 0; row < kDribbleModes.size(); ++row) {
        group() = jov::PlayerMotorPerfRecord{};
        group().dribble_mode = "stale";
        choose_dribble_mode(lab(), row);
        EXPECT_EQ(director().dribble_mode, kDribbleModes[row]);
        EXPECT_EQ(group().dribble_mode, kDribbleModes[row]);
        // The director already holds this mode, so a combo that returned early on an unchanged
        // choice would leave "stale" in the record.
        group().dribble_mode = "stale";
        choose_dribble_mode(lab(), row);  // the same item again
        EXPECT_EQ(group().dribble_mode, kDribbleModes[row]);
    }
    // An index past the modes is ignored: the expected "shield" is what the loop's last pass left
    // behind.
    choose_dribble_mode(lab(), 4);
    EXPECT_EQ(director().dribble_mode, "shield");
}

TEST_F(PlayerMotorTab, StagingFromTheCityLoadsTheStadiumAndKeepsTheSuffixInTurkish) {
    // Starts in the live view so that the later check proves staging switches it off.
    live_view = true;
    lab::LabStageTarget target = stage_target();
    const std::size_t placed = stage_player_motor(lab(), tab(), target, Language::Turkish);
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(live_view);
    EXPECT_GT(placed, 0u);
    EXPECT_EQ(tab().status.text, "[09:05:03] 3B sahaya kapsül ikilisi, 4 noktalı top yayı ve 120 FPS feneri kuruldu (" +
                                     std::to_string(placed) + " objs)");
    // A new target is taken after the first staging, so that it is built from the document as it
    // now stands, with the stadium loaded.
    lab::LabStageTarget again = stage_target();
    const std::size_t entities = document.scene.entities.size();
    EXPECT_EQ(stage_player_motor(lab(), tab(), again, Language::English), placed);
    // An unchanged entity count shows that staging again replaces the earlier objects; adding them
    // would raise it by the number placed.
    EXPECT_EQ(document.scene.entities.size(), entities);
    EXPECT_EQ(tab().status.text, "[09:05:03] Staged 3D capsule duel, 4-pt BallCarry arc & 120 FPS probe beacon (" +
                                     std::to_string(placed) + " objs)");
}

TEST_F(PlayerMotorTab, SyncQueuesWhateverTheSaveDidAndOpenShowsTheMotorPage) {
    struct Row {
        bool saved, queued, turkish;
        bool ok;
        const char* text;
    };
    // The return value follows the save alone, while status.ok needs both steps to succeed. In the
    // third row the save fails, so the call returns false, yet the command is still queued. In the
    // fourth it returns true, but the status is not ok and gains a suffix.
    const Row rows[] = {
        {true, true, false, true, "[09:05:03] Synced PlayerMotor V1, BallCarry & 120 FPS probe to live QuorJOV"},
        {true, true, true, true, "[09:05:03] PlayerMotor V1, BallCarry & 120 FPS probe ayarları canlı QuorJOV'ye gönderildi"},
        {false, true, true, false, "[09:05:03] Workspace diske yazılamadı"},
        {true, false, false, false,
         "[09:05:03] Synced PlayerMotor V1, BallCarry & 120 FPS probe to live QuorJOV · command not queued"},
    };
    for (const Row& row : rows) {
        RecordedLink rec;
        rec.save_ok = row.saved;
        rec.queue_ok = row.queued;
        // Set on the director alone. Finding 95.0 in the queued command proves that sync copies
        // the director into the record before it builds the payload.
        director().turn_angle_deg = 95.0;
        EXPECT_EQ(lab::sync_column_lab(player_motor_steps(lab()),
                                       tab().status, rec.link(), language_of(row.turkish)), row.saved);
        EXPECT_EQ(tab().status.ok, row.ok) << row.text;
        EXPECT_EQ(tab().status.text, row.text);
        // ASSERT stops the test here if the count is wrong, since the lines below index the first
        // command.
        ASSERT_EQ(rec.commands.size(), row.queued ? 1u : 0u);
        if (!row.queued) continue;
        EXPECT_EQ(rec.commands[0].first, "apply_player_motor_perf");
        EXPECT_EQ(nlohmann::json::parse(rec.commands[0].second)["turnAngleDeg"], 95.0);
    }
    RecordedLink rec;
    choose_dribble_mode(lab(), 0);
    const std::string route = lab::open_column_lab(player_motor_steps(lab()),
                                                   tab().status, rec.link(), Language::Turkish);
    // Both query values come from the current state: the preset is still the starting one, because
    // syncing does not alter it, and the dribble mode is the one chosen just above.
    EXPECT_EQ(route, "playermotor.html?preset=sprint-carry-arc&dribble=close&framePerf=1");
    EXPECT_EQ(rec.routes, std::vector<std::string>{route});
    EXPECT_EQ(tab().status.text, "[09:05:03] PlayerMotor sahası açıldı: " + route);
}

}  // namespace
}  // namespace quor::editor
