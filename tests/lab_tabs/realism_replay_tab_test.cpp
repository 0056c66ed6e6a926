// The realism, xG and replay tab's actions: the score colour grade, the summary and result lines, the combos,
// the copy into the group, the payload, presets, staging, sync and the realism match route.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/realism_replay_tab.h"
#include "editor/labs/realism_replay_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/match_physics/realism_replay_haptics_director.h"
#include "jov/rules/match_physics/shot_pass_models.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// The fixture hands each test the director of the rules, the record in the workspace group and the
// tab's own state. The tab's actions write to the first, copy into the second and report into the
// third, so a test can check each of them apart.
class RealismReplayTab : public testing::LabPageTest {
protected:
    // Builds a new lab value on each call. Its two members are references, since `director()` and
    // `group()` could not otherwise bind to members of a temporary, so every lab made here reaches
    // the same director and the same record.
    RealismReplayLab lab() {
        return RealismReplayLab{labs->director<jov::MatchRealismReplayHapticsDirector>(),
                                features->jov_workspace.realism_replay};
    }
    jov::MatchRealismReplayHapticsDirector& director() { return lab().director; }
    jov::RealismReplayRecord& group() { return lab().record; }
    // The base's `lab` template must be named through `LabPageTest::`, because the `lab()` above
    // hides it within this class.
    RealismReplayTabState& tab() { return LabPageTest::lab<labs::RealismReplayModule>().tab; }
};

// Both limits belong to the better grade: 80.0 is still green while 79.99 is amber, and 55.0 is
// still amber while 54.9 is red.
TEST_F(RealismReplayTab, TheSummaryColourGradesTheScoreAt80And55) {
    const lab::LabColour green{0.35f, 0.95f, 0.62f, 1.0f}, amber{1.00f, 0.78f, 0.28f, 1.0f},
        red{1.00f, 0.42f, 0.42f, 1.0f};
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // A NaN fails every ordered comparison, so its row makes sure that a score which is no number
    // ends in red and does not slip through to green. Minus infinity takes the same colour by
    // plain order.
    const std::pair<double, lab::LabColour> rows[] = {{100.0, green}, {80.0, green}, {79.99, amber}, {55.0, amber},
                                                      {54.9, red},    {0.0, red},    {-inf, red},    {nan, red}};
    for (const auto& [overall, colour] : rows) EXPECT_EQ(realism_score_colour(overall), colour) << overall;
}

// The overall score keeps one decimal, the four parts none and the dwell two: 87.26 shows as 87.3,
// 79.6 as 80, 60.49 as 60 and 1.234 as 1.23. The Turkish line changes the words and leaves the
// numbers and their decimal points alone.
TEST_F(RealismReplayTab, TheSummaryShowsTheScorePartsAndMetricCountsInBothLanguages) {
    jov::RealismScoreReport r;
    r.overall = 87.26;
    r.decision = 90.4;
    r.shape = 79.6;
    r.press = 60.49;
    r.stats = 100.0;
    r.scored_metrics = 30;
    // Only the number of rows matters here. It gives the 32 after the slash, while the 30 before
    // it comes from `scored_metrics`, so the two counts can differ.
    r.rows.resize(32);
    r.release_dwell_median_s = 1.234;
    EXPECT_EQ(realism_summary(r, Language::English),
              "Wyscout v1 Score: 87.3/100 (Dec:90 Shp:80 Prs:60 Sta:100) · 30/32 Metrics · Dwell p50: 1.23s");
    EXPECT_EQ(realism_summary(r, Language::Turkish),
              "Wyscout v1 Puan: 87.3/100 (Karar:90 Şekil:80 Pres:60 İstat:100) · 30/32 Metrik · Dwell p50: 1.23s");

    // The director's own report always lists the whole card.
    const RealismReplayEvaluation e = evaluate_realism_replay(director());
    EXPECT_EQ(e.report.rows.size(), 32u);
    // The search starts at the slash because the number of metrics scored depends on the
    // director's state; only the total is pinned.
    EXPECT_NE(realism_summary(e.report, Language::English).find("/32 Metrics"), std::string::npos);
}

// The three figures are cut to three decimals: 0.1234 gives 0.123, 0.0456 gives 0.046 and the
// penalty constant gives 0.726. The first two are arguments, the penalty is not.
TEST_F(RealismReplayTab, TheXgLineCarriesTheFixedPenaltyXgOfTheAudit) {
    EXPECT_EQ(jov::kPenaltyXg, 0.7264325323475046);
    EXPECT_EQ(realism_xg_line(0.1234, 0.0456), "Open-Play xG: 0.123 | FK xG: 0.046 | Pen: 0.726");
    // With the last argument false, a parse error gives a discarded value and no exception. The
    // two ASSERTs below then end the test before the lookup, which matters because `[]` on a const
    // JSON object needs the key to be there.
    const auto audit = nlohmann::json::parse(director().to_realism_audit_json(), nullptr, false);
    ASSERT_FALSE(audit.is_discarded());
    ASSERT_TRUE(audit.contains("populationModelsV1"));
    // The default of 0.0 turns a missing key into a plain mismatch. The comparison is exact, so
    // the audit text has to carry every digit needed to read the same double back.
    EXPECT_EQ(audit["populationModelsV1"].value("penaltyXg", 0.0), 0.7264325323475046);
}

// Distance is measured to the goal centre at (105, 0). From (93, 4.2) that is sqrt(12² + 4.2²) =
// 12.71, shown as 12.7. From (104, 0) the angle is 2 · atan(3.66) = 2.61 rad, and from (60, -30)
// it is atan2(33.66, 45) - atan2(26.34, 45) = 0.11 rad, so a shot from the negative side still
// gives a positive angle.
TEST_F(RealismReplayTab, TheProbeLineMeasuresFromTheCurrentFieldsToTheGoalLineAt105) {
    struct Row {
        double x, y;
        std::int32_t kind;
        double probability;
        const char* line;
    };
    // Posts at y = +-3.66: from (93, 4.2) the mouth spans atan2(7.86, 12) - atan2(0.54, 12) = 0.535 rad.
    const Row rows[] = {
        {93.0, 4.2, 0, 0.8766, "Dist: 12.7m · Angle: 0.53 rad · Pass P(simple): 87.7%"},
        {104.0, 0.0, 3, 0.5, "Dist: 1.0m · Angle: 2.61 rad · Pass P(smart): 50.0%"},
        {60.0, -30.0, 6, 0.0, "Dist: 54.1m · Angle: 0.11 rad · Pass P(hand): 0.0%"},
    };
    for (const Row& row : rows) {
        // The position and the kind are read from the director when the line is made, but the
        // probability is handed in. The table can therefore use round values such as 0.5 without
        // asking the pass model for them.
        director().probe_shot_x = row.x;
        director().probe_shot_y = row.y;
        director().probe_pass_kind = row.kind;
        EXPECT_EQ(realism_probe_line(director(), row.probability), row.line);
    }
}

// An empty plan joins to nothing, which leaves the two spaces between `Plan:` and the bar. Arrows
// stand only between angles, so three angles have two of them, and the near miss follows whatever
// the plan holds.
TEST_F(RealismReplayTab, TheReplayLinesJoinThePlanAndShowTheOrbitWithTheVarHold) {
    EXPECT_EQ(realism_plan_line({}, "post"), "Plan:  | NearMiss: post");
    const std::vector<std::string> plan = {"broadcast", "behindGoal", "insideGoal"};
    EXPECT_EQ(realism_plan_line(plan, "bar"), "Plan: broadcast -> behindGoal -> insideGoal | NearMiss: bar");
    EXPECT_EQ(realism_orbit_line(jov::ReplayOrbit{0.5, -0.25, 18.04}),
              "Orbit: yaw=0.50 pitch=-0.25 dist=18.0m · VAR 2.2s");

    // The director's plan has as many angles as loops and ends inside the goal.
    director().replay_loops = 3;
    const RealismReplayEvaluation e = evaluate_realism_replay(director());
    // This must be an ASSERT, because `back()` on an empty vector is undefined.
    ASSERT_EQ(e.plan.size(), 3u);
    EXPECT_EQ(e.plan.back(), "insideGoal");
}

TEST_F(RealismReplayTab, TheRumbleLineTakesTheStrideStepOfTheRunningSpeed) {
    // One rumble serves all the rows, so whatever differs between the lines comes from the speed
    // argument alone.
    const jov::HapticRumble rumble{120.0, 0.9, 0.45, "ball", true};
    const std::pair<double, const char*> rows[] = {
        {6.8, "Rumble [ball]: 120ms · L=0.90 R=0.45 · Stride=1.48m"},
        {6.4, "Rumble [ball]: 120ms · L=0.90 R=0.45 · Stride=1.48m"},
        {5.0, "Rumble [ball]: 120ms · L=0.90 R=0.45 · Stride=1.12m"},
        {3.7, "Rumble [ball]: 120ms · L=0.90 R=0.45 · Stride=1.12m"},
        {3.0, "Rumble [ball]: 120ms · L=0.90 R=0.45 · Stride=0.82m"},
    };
    for (const auto& [speed, line] : rows) EXPECT_EQ(realism_rumble_line(rumble, speed), line) << speed;
    // A default rumble has an empty event and zero strengths, which leaves the brackets empty. The
    // stride is still shown, as it hangs on the speed and not on the rumble.
    EXPECT_EQ(realism_rumble_line(jov::HapticRumble{}, 6.8), "Rumble []: 0ms · L=0.00 R=0.00 · Stride=1.48m");
}

// Checks the way from the director to the group. The values are set on the director alone, and a
// single `copy_realism_replay` has to bring all of them over.
TEST_F(RealismReplayTab, TheCopyTakesTheTwelveFieldsNarrowedAndAFreshScore) {
    // The preset comes first, so that the settings below are the last ones written and nothing it
    // sets can replace them.
    director().apply_preset("park-the-bus");
    director().real_timebase = true;
    // 0.1, 33.3 and 0.35 have no exact binary form, so their float and double values differ and
    // the checks below can tell a narrowed value from an untouched one. -12.5 is exact and looks
    // the same in both.
    director().probe_shot_x = 0.1;
    director().probe_shot_y = -12.5;
    director().probe_is_header = true;
    director().probe_pass_kind = 5;
    director().replay_angle = "corner";
    director().replay_loops = 4;
    director().var_offside_depth_m = 33.3;
    director().haptic_event = "goalpost";
    director().haptic_intensity = 0.35;
    copy_realism_replay(lab());
    const jov::RealismReplayRecord& g = group();
    EXPECT_EQ(g.profile_id, "park-the-bus");
    EXPECT_TRUE(g.real_timebase);
    // The score is not a setting of the director. It is worked out again here and narrowed in the
    // same way as in the copy, since the unrounded double would seldom equal the stored float.
    EXPECT_EQ(g.overall_score, static_cast<float>(director().evaluate_realism().overall));
    EXPECT_EQ(g.probe_shot_x, 0.1f);
    EXPECT_EQ(g.probe_shot_y, -12.5f);
    EXPECT_TRUE(g.probe_is_header);
    EXPECT_EQ(g.probe_pass_kind, 5);
    EXPECT_EQ(g.replay_angle, "corner");
    EXPECT_EQ(g.replay_loops, 4);
    EXPECT_EQ(g.var_offside_depth_m, 33.3f);
    EXPECT_EQ(g.haptic_event, "goalpost");
    EXPECT_EQ(g.haptic_intensity, 0.35f);
    // If the copy wrote the narrowed value back, this would read 0.10000000149011612 and the check
    // would fail.
    EXPECT_EQ(director().probe_shot_x, 0.1) << "the director keeps its 64-bit value";
}

// Checks the other way, from the record to the director. The record has twelve fields and the
// score is the one not taken, because the director derives it from its other settings.
TEST_F(RealismReplayTab, ThePullGivesTheDirectorTheElevenSettingsAndLeavesTheScoreAndStride) {
    jov::RealismReplayRecord r;
    r.profile_id = "long-ball-direct";
    r.real_timebase = true;
    // A marker score. It must neither reach the director nor come back out of it in the capture
    // below.
    r.overall_score = 12.5f;
    r.probe_shot_x = 0.1f;
    r.probe_shot_y = -12.5f;
    r.probe_is_header = true;
    r.probe_pass_kind = 3;
    r.replay_angle = "insideGoal";
    r.replay_loops = 3;
    r.var_offside_depth_m = 33.3f;
    r.haptic_event = "foul";
    r.haptic_intensity = 0.35f;
    // The two stride settings have no field in the record. They are given values here so that the
    // checks at the end can show whether the pull changed them.
    director().stride_speed_mps = 5.5;
    director().stride_boost = false;
    jov::take_realism_replay_record(r, director());
    EXPECT_EQ(director().profile_id, "long-ball-direct");
    EXPECT_TRUE(director().real_timebase);
    // Widening a float is exact but does not bring back the lost digits: the director now holds
    // 0.10000000149011612 and not 0.1.
    EXPECT_EQ(director().probe_shot_x, static_cast<double>(0.1f)) << "the record's float, widened";
    EXPECT_EQ(director().probe_shot_y, -12.5);
    EXPECT_TRUE(director().probe_is_header);
    EXPECT_EQ(director().probe_pass_kind, 3);
    EXPECT_EQ(director().replay_angle, "insideGoal");
    EXPECT_EQ(director().replay_loops, 3);
    EXPECT_EQ(director().var_offside_depth_m, static_cast<double>(33.3f));
    EXPECT_EQ(director().haptic_event, "foul");
    EXPECT_EQ(director().haptic_intensity, static_cast<double>(0.35f));
    EXPECT_EQ(director().stride_speed_mps, 5.5) << "no preset is applied";
    EXPECT_FALSE(director().stride_boost);

    // Captured back, the record is what it was but for the score, which the director works out afresh.
    jov::RealismReplayRecord back;
    // A float widened to double and narrowed again gives the same float, so the whole records can
    // be compared with plain equality and no tolerance.
    jov::capture_realism_replay_record(director(), back);
    jov::RealismReplayRecord expected = r;
    expected.overall_score = static_cast<float>(director().evaluate_realism().overall);
    EXPECT_EQ(back, expected);
    // Without this check the equality above could also hold if the fresh score happened to be the
    // marker 12.5.
    EXPECT_NE(back.overall_score, 12.5f);
}

// The whole text is compared, so key order, spacing and number format are all fixed. 0.1f prints
// as 0.10000000149011612 because it is widened first, while 72.5 and -12.5 are exact and stay
// short. Fields not set here, such as the haptic event and the two loops, show the record's
// defaults.
TEST_F(RealismReplayTab, ThePayloadIsTheGroupInKeyOrderWithFloatsWidened) {
    jov::RealismReplayRecord g;
    g.profile_id = "arcade-chaos";
    g.overall_score = 72.5f;
    g.probe_shot_x = 0.1f;
    g.probe_shot_y = -12.5f;
    g.probe_pass_kind = 5;
    g.replay_angle = "behindGoal";
    g.var_offside_depth_m = 33.3f;
    g.haptic_intensity = 0.35f;
    EXPECT_EQ(realism_replay_payload(g),
              R"({"hapticEvent":"shot_right","hapticIntensity":0.3499999940395355,"overallScore":72.5,)"
              R"("probeIsHeader":false,"probePassKind":5,"probeShotX":0.10000000149011612,"probeShotY":-12.5,)"
              R"("profileId":"arcade-chaos","realTimebase":false,"replayAngle":"behindGoal","replayLoops":2,)"
              R"("varOffsideDepthM":33.29999923706055})");
    // A score that is not a number goes out as the group writes it (its lower bound), never as null.
    g.overall_score = std::numeric_limits<float>::quiet_NaN();
    // The comma after the value belongs to the search: without it a score such as 0.05 would match
    // as well.
    EXPECT_NE(realism_replay_payload(g).find(R"("overallScore":0.0,)"), std::string::npos);
}

// A press applies the preset, copies the director into the group and then reports, so every pass
// checks all three. Odd rows run in Turkish, which covers both wordings with one list.
TEST_F(RealismReplayTab, PresetsApplyTheProfileKeepTheVarDepthAndReportTheId) {
    // Set once, before the first press. The group must still read 30.0 after each of the four
    // presets, so none of them may bring a depth of its own.
    director().var_offside_depth_m = 30.0;
    const char* ids[] = {"wyscout-pro", "arcade-chaos", "park-the-bus", "long-ball-direct"};
    for (std::size_t row = 0; row < 4; ++row) {
        press_realism_preset(lab(), tab(), row, language_of(row % 2 == 1));
        EXPECT_EQ(director().profile_id, ids[row]);
        EXPECT_EQ(group().profile_id, ids[row]);
        EXPECT_EQ(group().var_offside_depth_m, 30.0f);
        EXPECT_EQ(group().overall_score, static_cast<float>(director().evaluate_realism().overall));
        EXPECT_EQ(tab().status.text, std::string("[09:05:03] ") +
                                         (row % 2 == 1 ? "Wyscout gerçekçilik profili yüklendi: "
                                                       : "Applied Wyscout realism profile: ") +
                                         ids[row]);
    }
    // Kept because the press below must leave the earlier report standing, without a new message
    // for a row that has no preset.
    const std::string last = tab().status.text;
    press_realism_preset(lab(), tab(), 4, Language::English);  // past the row: nothing happens
    EXPECT_EQ(director().profile_id, "long-ball-direct");
    EXPECT_EQ(tab().status.text, last);
}

// Each choice must show in the director and in the group, which proves that the copy runs as part
// of the choice.
TEST_F(RealismReplayTab, TheCombosSetTheirFieldAndCopyAndIgnoreRowsPastTheEnd) {
    struct Row {
        // A plain function pointer lets the angle combo and the haptic combo share one table.
        void (*choose)(const RealismReplayLab&, std::size_t);
        std::size_t row;
        const char* value;
    };
    // The order of the rows matters. Row 7 of the angles and row 99 of the events are past the
    // end, and they expect the value that the row before them left behind.
    const Row rows[] = {
        {&choose_realism_replay_angle, 0, "broadcast"},   {&choose_realism_replay_angle, 1, "behindGoal"},
        {&choose_realism_replay_angle, 6, "trail"},       {&choose_realism_replay_angle, 7, "trail"},
        {&choose_realism_haptic_event, 2, "header"},      {&choose_realism_haptic_event, 6, "sprint_stride"},
        {&choose_realism_haptic_event, 99, "sprint_stride"},
    };
    for (const Row& row : rows) {
        row.choose(lab(), row.row);
        // Comparing the pointers tells which of the two fields this row is about.
        const bool angle = row.choose == &choose_realism_replay_angle;
        EXPECT_EQ(angle ? director().replay_angle : director().haptic_event, row.value) << row.row;
        EXPECT_EQ(angle ? group().replay_angle : group().haptic_event, row.value) << row.row;
    }
    const char* kinds[] = {"simple", "high", "launch", "smart", "head", "cross", "hand"};
    // The combo's row is the kind's number itself, 0 to 6, and the name table must use the same
    // order.
    for (std::size_t k = 0; k < 7; ++k) {
        choose_realism_pass_kind(lab(), k);
        EXPECT_EQ(group().probe_pass_kind, static_cast<int>(k));
        EXPECT_EQ(jov::real_pass_kind_name(director().probe_pass_kind), kinds[k]);
    }
    // Seven is one past the last kind, so the 6 from the loop's last pass must stay.
    choose_realism_pass_kind(lab(), 7);
    EXPECT_EQ(director().probe_pass_kind, 6);
}

// The first half starts on a template without a pitch, so staging has to load one. The second half
// starts on a venue and must load nothing.
TEST_F(RealismReplayTab, StagingFromTheCityLoadsTheStadiumAndReplacesThePreview) {
    // Turned on first, so that the check below can see the staging turn it off.
    live_view = true;
    lab::LabStageTarget target = stage_target();
    const std::size_t placed = lab::stage_column_lab(realism_replay_steps(lab()),
                                                     tab().status, target, Language::English);
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(live_view);
    EXPECT_GT(placed, 8u);  // eight pads and the beacon, camera and line
    EXPECT_EQ(tab().status.text,
              "[09:05:03] Staged 8 Wyscout xG pads, 3D replay orbit camera & VAR line (" + std::to_string(placed) +
                  " objs)");

    // On the cage nothing is loaded; a second stage replaces the first. The suffix stays English.
    std::vector<ProjectTemplate> loads;
    // The second target has a flag of its own, since the first stage has already cleared the
    // fixture's.
    bool cage_live_view = true;
    lab::LabStageTarget cage = stage_target();
    cage.current_template = static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage);
    // The hook only notes the request. If the stage did ask for a template, the list would show it
    // and the scene would stay as it is.
    cage.load_template = [&](ProjectTemplate t) { loads.push_back(t); };
    cage.live_view = &cage_live_view;
    // Taken after the first stage. If the second one added to the old objects, the count would
    // grow by `placed`; an equal count shows that they were replaced.
    const std::size_t entities = document.scene.entities.size();
    EXPECT_EQ(lab::stage_column_lab(realism_replay_steps(lab()), tab().status, cage, Language::Turkish), placed);
    EXPECT_TRUE(loads.empty());
    EXPECT_FALSE(cage_live_view);
    EXPECT_EQ(document.scene.entities.size(), entities);
    EXPECT_EQ(tab().status.text, "[09:05:03] 3B stadyuma 8 Wyscout xG noktası, tekrar kamera yörüngesi & VAR çizgisi "
                                 "kuruldu (" + std::to_string(placed) + " objs)");
}

// Sync copies, saves and queues in one go. It returns what the save returned, yet the command goes
// out in the failed rows too, so a running game gets the settings even when the disk does not.
TEST_F(RealismReplayTab, SyncQueuesWhateverTheSaveDidAndOpenShowsTheRealismMatch) {
    struct Row {
        bool save_ok, turkish;
        const char* status_line;
    };
    const Row rows[] = {
        {true, false, "✓ [09:05:03] Synced Wyscout realism & replay/haptics to live QuorJOV"},
        {true, true, "✓ [09:05:03] Wyscout gerçekçilik & tekrar/haptics ayarları canlı QuorJOV'ye gönderildi"},
        {false, false, "! [09:05:03] Failed to save workspace"},
        {false, true, "! [09:05:03] Workspace diske yazılamadı"},
    };
    // Changed on the director alone. The group can hold `low` after the first pass only if the
    // sync did the copy.
    director().replay_angle = "low";
    for (const Row& row : rows) {
        // A new link for each row starts the counts at zero, so one save and one command per sync
        // can be checked exactly.
        RecordedLink rec;
        rec.save_ok = row.save_ok;
        EXPECT_EQ(lab::sync_column_lab(realism_replay_steps(lab()),
                                       tab().status, rec.link(), language_of(row.turkish)), row.save_ok);
        EXPECT_EQ(rec.saves, 1);
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0].first, "apply_realism_replay");
        EXPECT_EQ(rec.commands[0].second, realism_replay_payload(group()));
        EXPECT_EQ(group().replay_angle, "low") << "copied before the payload";
        // The mark in front comes from `page_status_line`, which returns an optional; the text
        // held in the status has none.
        EXPECT_EQ(lab::page_status_line(tab().status)->text, row.status_line);
    }

    struct Route {
        const char* profile;
        const char* angle;
        const char* route;
    };
    // An angle that is not on the list goes into the route as `broadcast`, so the address never
    // carries the unknown word. The profile goes in as its id.
    const Route routes[] = {
        {"park-the-bus", "behindGoal", "index.html#game?realism=1&profile=park-the-bus&replayAngle=behindGoal"},
        {"wyscout-pro", "no such angle", "index.html#game?realism=1&profile=wyscout-pro&replayAngle=broadcast"},
    };
    for (const Route& r : routes) {
        director().apply_preset(r.profile);
        director().replay_angle = r.angle;
        RecordedLink rec;
        EXPECT_EQ(lab::open_column_lab(realism_replay_steps(lab()),
                                       tab().status, rec.link(), Language::English), r.route);
        EXPECT_EQ(rec.routes, std::vector<std::string>{r.route});
        // Opening only navigates; it queues no command of its own.
        EXPECT_TRUE(rec.commands.empty());
        EXPECT_EQ(tab().status.text, std::string("[09:05:03] Opened realism match: ") + r.route);
    }
    RecordedLink rec;
    lab::open_column_lab(realism_replay_steps(lab()), tab().status, rec.link(), Language::Turkish);
    // The expected text uses the route that was recorded. `at(0)` throws if nothing was opened,
    // where `[0]` would read past the end.
    EXPECT_EQ(tab().status.text, "[09:05:03] Realism maçı açıldı: " + rec.routes.at(0));
}

}  // namespace
}  // namespace quor::editor
