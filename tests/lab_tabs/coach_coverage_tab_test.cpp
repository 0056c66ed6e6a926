// The coach DNA and coverage tab's actions: the summary and its verdict colour, the result lines in both languages,
// the ball flight switch, a control change copied with fresh violations, the payload, presets, staging, sync and the
// tactics route.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/coach_coverage_tab.h"
#include "editor/labs/coach_coverage_lab.h"
#include "editor/labs/lab_set.h"
#include "engine/world/scene_templates.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::contains;
using testing::RecordedLink;

// Drives the tab's actions as plain function calls and checks what they leave behind. The director
// holds the config being edited, and the workspace record holds the copied config together with
// the shown values worked out from it. A typical test writes to the director, calls one action,
// then compares the record, the tab's status line or the recorded link with the director. The sync
// and route test relies on this direction of flow: the director's config is what must reach the
// payload and the address.
class CoachCoverageTab : public testing::LabPageTest {
protected:
    // Builds a new lab value on each call. The accessors below return references taken through
    // that temporary, which compiles and stays valid because the lab's members are themselves
    // references to the shared director and the workspace record.
    CoachCoverageLab lab() {
        return CoachCoverageLab{labs->director<jov::CoachCoverageExplainDirector>(),
                                features->jov_workspace.coach_coverage};
    }
    jov::CoachCoverageExplainDirector& director() { return lab().director; }
    jov::CoachCoverageConfig& group() { return lab().record.config; }
    jov::CoachCoverageShown& shown() { return lab().record.shown; }
    // The base is named explicitly because the lab() above hides the base's lab template of the
    // same name.
    CoachCoverageTabState& tab() { return LabPageTest::lab<labs::CoachCoverageModule>().tab; }
};

TEST_F(CoachCoverageTab, TheSummaryIsGreenWithoutViolationsAndOrangeWithOne) {
    const lab::LabColour green{0.35f, 0.95f, 0.62f, 1.0f}, orange{1.00f, 0.68f, 0.28f, 1.0f};
    struct Row {
        int violations;
        lab::LabColour colour;
    };
    // The colour turns at the first violation: 0 is green, 1 is already orange, and 5 shows that
    // more violations do not change the shade further.
    const Row rows[] = {{0, green}, {1, orange}, {5, orange}};
    for (const Row& row : rows) {
        jov::TacticalCoverageReport r;
        r.violationCount = row.violations;
        EXPECT_EQ(coach_coverage_colour(r), row.colour) << row.violations;
    }
    // Both literals rest on the director's starting config, so a change to the default coach, his
    // ratings or the contribution shares breaks them. The coach's style word and the contribution
    // name "tactic" read the same in both languages; the labels around them are what is
    // translated.
    const CoachCoverageEvaluation e = evaluate_coach_coverage(director());
    EXPECT_EQ(coach_coverage_summary(e, Language::English),
              "Coach: Orhun Telvan [Hücumcu · Q:96 TI:96] · Coverage Violations: 0 · Dominant: tactic (62%)");
    EXPECT_EQ(coach_coverage_summary(e, Language::Turkish),
              "Koç: Orhun Telvan [Hücumcu · Q:96 TI:96] · Kapsam İhlali: 0 · Baskın Katkı: tactic (62%)");
    // The presets give both verdicts.
    int clean = 0, violated = 0;
    for (std::size_t row = 0; row < kCoachCoveragePresetIds.size(); ++row) {
        // Pressing a preset has to evaluate the coverage again before it copies the shown count.
        // The fresh evaluation on the next line exposes a count left over from the previous
        // preset.
        press_coach_coverage_preset(lab(), tab(), row, Language::English);
        const int violations = evaluate_coach_coverage(director()).coverage.violationCount;
        EXPECT_EQ(shown().coverage_violations, violations) << kCoachCoveragePresetIds[row];
        (violations == 0 ? clean : violated) += 1;
    }
    // These two checks keep the loop meaningful: if all presets gave the same verdict, the
    // comparison above would pass without ever meeting the other case.
    EXPECT_GT(clean, 0);
    EXPECT_GT(violated, 0);
}

TEST_F(CoachCoverageTab, TheResultLinesKeepTheirCountsAndTurkishLabelsInBothLanguages) {
    jov::TacticalCoverageReport r;
    // The seven holder counts are all different, so two fields swapped in the line would change
    // the text.
    r.wlHolders = 1;
    r.wrHolders = 2;
    r.pinHolders = 3;
    r.boxHolders = 4;
    r.halfHolders = 5;
    r.restHolders = 6;
    r.screenHolders = 7;
    r.attackDutyCount = 3;
    EXPECT_EQ(coverage_counts_line(r), "W_L:1  W_R:2  PIN:3  BOX:4  HALF:5  REST:6  SCR:7  ATT:3/4");
    jov::CoachProfile c;
    // 1.125 is exact in binary, so two decimals are a real tie. The expected 1.12 goes to the even
    // digit; rounding half up would give 1.13.
    c.attackBias = 1.125;
    c.pressing = 0.9;
    c.riskTaking = 1.0;
    c.defensiveLineM = -2.5;
    c.tempo = 1.2;
    EXPECT_EQ(coach_style_line(c), "Attack 1.12 · Press 0.90 · Risk 1.00 · Line -2.50m · Tempo 1.20");
    // The line height always shows its sign here: -2.5 gives "-2.50m" and 3.0 gives "+3.00m", so
    // the reader can tell the direction without a minus.
    c.defensiveLineM = 3.0;
    EXPECT_TRUE(contains(coach_style_line(c), "Line +3.00m"));

    // The first two expectations are assembled from the same label function and sample the tab
    // reads, so they test the prefix and the joining. The last one spells the text out, so a
    // change in the labels themselves is noticed too.
    const jov::ProjectedPlayerExplanationV3 sample = evaluate_coach_coverage(director()).sample;
    const std::string moment = jov::explain_moment_label_tr(director().config.explainMoment);
    EXPECT_EQ(coach_moment_line(director(), sample, Language::English), "V3 Moment: " + moment + " · " + sample.task_label);
    EXPECT_EQ(coach_moment_line(director(), sample, Language::Turkish), "V3 An: " + moment + " · " + sample.task_label);
    EXPECT_EQ(coach_moment_line(director(), sample, Language::English), "V3 Moment: Yerleşik hücum · Boş alana koş");
}

TEST_F(CoachCoverageTab, TheBallFlightButtonOffersEngineForAnythingButEngine) {
    struct Row {
        const char* model;
        const char* label;
        const char* after;
    };
    // The test for "engine" is exact and case-sensitive. An empty model and "Engine" both count as
    // realistic (1), so the button offers engine and one press writes the lower-case id.
    const Row rows[] = {{"realistic", "BallFlight: realistic (1) -> engine (0)", "engine"},
                        {"engine", "BallFlight: engine (0) -> realistic (1)", "realistic"},
                        {"", "BallFlight: realistic (1) -> engine (0)", "engine"},
                        {"Engine", "BallFlight: realistic (1) -> engine (0)", "engine"}};
    for (const Row& row : rows) {
        director().config.ballFlightModel = row.model;
        EXPECT_EQ(ball_flight_label(director()), row.label) << row.model;
        // Clearing the status first ties the empty text below to this press and not to an earlier
        // action.
        tab().status = {};
        switch_ball_flight(lab());
        EXPECT_EQ(director().config.ballFlightModel, row.after) << row.model;
        // The switch writes the director's config and also copies it into the workspace record, so
        // a later payload carries the new model.
        EXPECT_EQ(group().ballFlightModel, row.after);
        EXPECT_EQ(tab().status.text, "");  // the switch reports nothing
    }
    // One press sets "engine", the next "realistic".
    director().config.ballFlightModel = "";
    switch_ball_flight(lab());
    switch_ball_flight(lab());
    EXPECT_EQ(director().config.ballFlightModel, "realistic");
}

TEST_F(CoachCoverageTab, AControlChangeCopiesFreshViolationsAtOnce) {
    // Going on, off and on again makes the copy follow in both directions; a count kept from the
    // previous pass fails wherever the width changes the verdict.
    for (const bool narrow : {true, false, true}) {
        director().config.narrowAttackingWidth = narrow;
        change_coach_coverage_input(lab());
        EXPECT_EQ(group().narrowAttackingWidth, narrow);
        EXPECT_EQ(shown().coverage_violations, director().evaluate_current_coverage().violationCount) << narrow;
    }
    // Two numbers and a text change before a single call, so one copy must carry the whole config
    // and not just the control touched last.
    director().config.defensiveDepth = 17;
    director().config.uniformPattern = 13;
    director().config.buildUpPlay = "long-ball";
    change_coach_coverage_input(lab());
    EXPECT_EQ(group().defensiveDepth, 17);
    EXPECT_EQ(group().uniformPattern, 13);
    EXPECT_EQ(group().buildUpPlay, "long-ball");
    // The slug is not a config field. It comes from the director's current coach and is refreshed
    // in the shown values by the same call that refreshes the violations.
    EXPECT_EQ(shown().personality_slug, jov::coach_personality_slug(director().current_coach().personality));
}

TEST_F(CoachCoverageTab, ThePayloadIsTheGroupInKeyOrder) {
    // The record is filled from the director first, then the manager's name is changed in the
    // record alone. The payload must therefore read the record, or the new name would be missing.
    lab::copy_config(director(), lab().record);
    group().managerName = "Kaleci · süpürücü";
    EXPECT_EQ(coach_coverage_payload(lab().record),
              "{\"ballFlightModel\":\"realistic\",\"buildUpPlay\":\"balanced\",\"chanceCreation\":\"balanced\","
              "\"clubName\":\"Dada VA\",\"coverageViolations\":0,\"defensiveDepth\":54,\"defensiveStyle\":\"balanced\","
              "\"managerName\":\"Kaleci · süpürücü\",\"narrowAttackingWidth\":false,\"personalitySlug\":\"attacking\","
              "\"uniformPattern\":0}");
}

TEST_F(CoachCoverageTab, PresetsKeepTheFlightModelAndTheUniformAndReportTheirId) {
    struct Row {
        std::size_t row;
        bool turkish;
        const char* status;
    };
    // Row 0 comes last on purpose for the check after the loop, which expects the text of that
    // press.
    const Row rows[] = {{1, false, "[09:05:03] Applied coach & coverage preset: gegenpress"},
                        {2, true, "[09:05:03] Koç & kapsam şablonu yüklendi: narrow-overlap"},
                        {3, false, "[09:05:03] Applied coach & coverage preset: broken-width"},
                        {0, false, "[09:05:03] Applied coach & coverage preset: balanced-433"}};
    // Set once before the loop and not restored, so four presets in a row must leave both values
    // alone.
    director().config.ballFlightModel = "engine";
    director().config.uniformPattern = 9;
    for (const Row& row : rows) {
        press_coach_coverage_preset(lab(), tab(), row.row, language_of(row.turkish));
        EXPECT_EQ(tab().status.text, row.status);
        EXPECT_EQ(group().ballFlightModel, "engine");
        EXPECT_EQ(group().uniformPattern, 9);
        EXPECT_EQ(group().defensiveStyle, director().config.defensiveStyle);
    }
    // Row 4 gives no text of its own: the status equals the one from the row 0 press just before.
    press_coach_coverage_preset(lab(), tab(), 4, Language::English);
    EXPECT_EQ(tab().status.text, "[09:05:03] Applied coach & coverage preset: balanced-433");
}

TEST_F(CoachCoverageTab, StagingReportsPadsInBothLanguages) {
    // Starts in the live view, so the later check proves that staging switches to the scene.
    live_view = true;
    lab::LabStageTarget target = stage_target();
    const std::size_t placed = stage_coach_coverage(lab(), tab(), target, Language::Turkish);
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(live_view);
    EXPECT_EQ(placed, 6u);
    EXPECT_EQ(tab().status.text, "[09:05:03] 3B stadyuma 6 taktik kapsam bölgesi yerleştirildi (6 pads)");
    lab::LabStageTarget again = stage_target();
    // Staging again, now with the stadium already loaded, still returns 6. The return value and
    // both numbers in the message agree.
    EXPECT_EQ(stage_coach_coverage(lab(), tab(), again, Language::English), 6u);
    EXPECT_EQ(tab().status.text, "[09:05:03] Staged 6 tactical coverage zones in 3D (6 pads)");
}

TEST_F(CoachCoverageTab, SyncQueuesWhateverTheSaveDidAndOpenShowsTheTacticsScreen) {
    struct Row {
        bool saved, queued, turkish;
        bool ok;
        const char* text;
    };
    // The save and the queue can fail separately. A failed save reports only the save, although
    // the command still goes out. A good save with a refused command keeps the success text, adds
    // the reason after it and sets ok to false.
    const Row rows[] = {
        {true, true, false, true, "[09:05:03] Synced Coach DNA & Coverage to live QuorJOV"},
        {true, true, true, true, "[09:05:03] Koç DNA & Taktik Kapsam ayarları canlı QuorJOV'ye gönderildi"},
        {false, true, false, false, "[09:05:03] Failed to save workspace"},
        {true, false, true, false, "[09:05:03] Koç DNA & Taktik Kapsam ayarları canlı QuorJOV'ye gönderildi · komut "
                                   "kuyruğa alınmadı"},
    };
    for (const Row& row : rows) {
        RecordedLink rec;
        rec.save_ok = row.saved;
        rec.queue_ok = row.queued;
        // Written to the director only. Finding 33 in the queued payload shows that sync copies
        // the config into the record before it builds the command.
        director().config.defensiveDepth = 33;
        // The return value follows the save alone: the last row returns true even though its
        // status is not ok.
        EXPECT_EQ(lab::sync_column_lab(coach_coverage_steps(lab()),
                                       tab().status, rec.link(), language_of(row.turkish)), row.saved);
        EXPECT_EQ(tab().status.ok, row.ok) << row.text;
        EXPECT_EQ(tab().status.text, row.text);
        ASSERT_EQ(rec.commands.size(), row.queued ? 1u : 0u);
        // With a refused command the recorder's list is empty, so the reads of its first entry
        // have to be skipped.
        if (!row.queued) continue;
        EXPECT_EQ(rec.commands[0].first, "apply_coach_coverage");
        EXPECT_EQ(nlohmann::json::parse(rec.commands[0].second)["defensiveDepth"], 33);
    }
    struct Route {
        const char* model;
        int depth;
        const char* route;
    };
    // The physics and depth parts come straight from the director's config, while "tactics=v3" is
    // the same in both rows.
    const Route routes[] = {{"engine", 12, "index.html#career-squad?tactics=v3&physics=engine&depth=12"},
                            {"realistic", 100, "index.html#career-squad?tactics=v3&physics=realistic&depth=100"}};
    for (const Route& row : routes) {
        RecordedLink rec;
        director().config.ballFlightModel = row.model;
        director().config.defensiveDepth = row.depth;
        // The same route must appear in three places: the return value, the link's record and the
        // status text.
        EXPECT_EQ(lab::open_column_lab(coach_coverage_steps(lab()),
                                       tab().status, rec.link(), Language::English), row.route);
        EXPECT_EQ(rec.routes, std::vector<std::string>{row.route});
        EXPECT_EQ(tab().status.text, std::string("[09:05:03] Opened tactics screen: ") + row.route);
    }
}

}  // namespace
}  // namespace quor::editor
