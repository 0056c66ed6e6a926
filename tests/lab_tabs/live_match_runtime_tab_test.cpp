// The live match runtime tab's actions: presets with their highlight, the manager steps, the W12 substitution
// under the owner lock, the written group that holds the summaries' normalised values, the stage, audit, sync and
// route.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "editor/labs/workspace_lab_settings.h"
#include "editor/lab_tabs/live_match_runtime_tab.h"
#include "editor/labs/live_match_runtime_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/match_flow/live_match_runtime_director.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::contains;
using testing::RecordedLink;

// Ties the tab's free functions to one director and one workspace record, so that a test can edit
// the director, run an action, and then read the result from the record, the tab's status or the
// drawn page. The director holds the live values; an action carries them into the record, which is
// why most checks read `group()` after an edit made through `director()`. The status texts contain
// a literal 09:05:03 stamp, so these tests depend on the base fixture keeping the clock fixed.
class LiveMatchRuntimeTab : public testing::LabPageTest {
protected:
    // Built anew for each call and passed as a temporary. The actions' effects still show up in
    // `group()`, because the lab works on the fixture's director and workspace record and has no
    // state of its own that a test must keep.
    LiveMatchRuntimeLab lab() {
        return LiveMatchRuntimeLab{labs->director<jov::LiveMatchRuntimeDirector>(),
                                   features->jov_workspace.live_match_runtime};
    }
    jov::LiveMatchRuntimeDirector& director() { return labs->director<jov::LiveMatchRuntimeDirector>(); }
    const jov::LiveMatchRuntimeConfig& group() const { return features->jov_workspace.live_match_runtime; }
    /// The group as the lab's copy step leaves it (the step its buttons run before they push).
    nlohmann::json written_group() {
        return copied_group("liveMatchRuntime");
    }
    // The state lives in the lab module, not in the test, so it carries the status from one action
    // to the next and is the same state that the page draws from.
    LiveMatchRuntimeTabState& tab() { return LabPageTest::lab<labs::LiveMatchRuntimeModule>().tab; }
};

TEST_F(LiveMatchRuntimeTab, TheOwnerLockBlocksTheSubstitutionAndLeavesTheCountAlone) {
    EXPECT_FALSE(lab::page_status_line(tab().status).has_value());  // first draw
    struct Row {
        bool locked;
        bool turkish;
        bool queued;
        int added;
        const char* text;
    };
    // Both languages run locked first and then unlocked. The locked rows must leave the count
    // where it was, and the two unlocked rows add one each, so the count ends two higher than it
    // began.
    const Row rows[] = {
        {true, false, false, 0, "[09:05:03] ✗ Blocked: Zuzadere Vivi owner cannot be subbed."},
        {true, true, false, 0, "[09:05:03] ✗ Zuzadere Vivi sahibi değiştirilemez (kilitli)."},
        {false, false, true, 1, "[09:05:03] ✓ Queued W12 LED sub board (#10 -> #23)."},
        {false, true, true, 1, "[09:05:03] ✓ W12 LED tabela kuyruğuna eklendi (#10 → #23)."},
    };
    for (const Row& row : rows) {
        director().config.fl_owner_sub_blocked = row.locked;
        // Read again for each row because the director is not reset between rows: the fourth row
        // starts from the count that the third one raised. Comparing with a fixed number would tie
        // the test to the config's starting value.
        const int before = director().active_tactics_summary().substitutions_used;
        EXPECT_EQ(queue_live_match_runtime_sub(lab(), tab(), language_of(row.turkish)), row.queued);
        EXPECT_EQ(director().active_tactics_summary().substitutions_used, before + row.added);
        // The record is checked as well as the summary, since a queued substitution has to reach
        // the workspace group and not just the director. The lock flag, set directly on the
        // director above, must arrive there too, even when the substitution is refused.
        EXPECT_EQ(group().substitutions_used, before + row.added);
        EXPECT_EQ(group().fl_owner_sub_blocked, row.locked);
        EXPECT_EQ(tab().status.text, row.text);
        // The page shows the text alone: the message carries its own mark after the stamp.
        const lab::LabPage p = page<labs::LiveMatchRuntimeModule>();
        ASSERT_TRUE(p.status.has_value());
        const auto line = lab::page_status_line(*p.status, p.status_form);
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(line->text, row.text);
        EXPECT_EQ(line->colour, row.queued ? lab::kStatusOkColour : lab::kStatusFailColour);
        // The third summary line is built from the director, so it must show the new count at
        // once. The separators on both sides keep a count of 1 from matching inside 10 or 11.
        EXPECT_TRUE(contains(live_match_runtime_lines(director())[2],
                             " · Subs:" + std::to_string(before + row.added) + " · "));
    }
}

TEST_F(LiveMatchRuntimeTab, AdvancingTwiceFromZeroReportsFiftyThenAHundred) {
    // Starting from an explicit zero makes the expected values independent of the config's
    // default: each advance adds 50, giving 50, 100 and then 150 for the Turkish call.
    director().config.match_step = 0;
    for (const int expected : {50, 100}) {
        advance_live_match_runtime(lab(), tab(), Language::English);
        EXPECT_EQ(tab().status.text, "[09:05:03] Match step: " + std::to_string(expected));
        EXPECT_EQ(group().match_step, expected);
    }
    advance_live_match_runtime(lab(), tab(), Language::Turkish);
    EXPECT_EQ(tab().status.text, "[09:05:03] Maç adımı: 150");
    // This start is 7 below the largest 32-bit int, so adding 50 would pass the limit by 43. The
    // addition has to be bounded before it overflows, as signed overflow is undefined in C++.
    director().config.match_step = 2147483640;  // the step saturates instead of wrapping
    advance_live_match_runtime(lab(), tab(), Language::English);
    EXPECT_EQ(group().match_step, 2147483647);
}

// A preset copies the config into the record whole; the written group holds the formation, the tutorial step and
// the completed steps as the summaries normalise them, and the plan revision as the config holds it.
TEST_F(LiveMatchRuntimeTab, PresetsKeepTheirHighlightAndTheGroupWritesTheSummariesNormalisedValues) {
    for (std::size_t row = 0; row < 4; ++row) {
        // Odd rows are pressed in Turkish first. The highlight must come out the same in either
        // language, and the English press that follows leaves the text which the status check
        // below expects.
        press_live_match_runtime_preset(lab(), tab(), row, language_of(row % 2 == 1));
        EXPECT_EQ(live_match_runtime_current_preset(director()), row);
        // Pressing the active preset applies it again; it does not act as a toggle that would
        // clear the highlight.
        press_live_match_runtime_preset(lab(), tab(), row, Language::English);  // the same preset again
        EXPECT_EQ(live_match_runtime_current_preset(director()), row);
        EXPECT_EQ(group().preset_id, jov::LiveMatchRuntimeDirector::available_presets()[row]);
        EXPECT_EQ(tab().status.text,
                  "[09:05:03] Preset applied: " + std::string(jov::LiveMatchRuntimeDirector::available_presets()[row]));
        EXPECT_EQ(group(), director().config);
        const jov::TacticsSubsSummary tactics = director().active_tactics_summary();
        const jov::LmrtTutorialSummary tutorial = director().active_tutorial_summary();
        const jov::CameraSummary camera = director().active_camera_summary();
        // Taken after the three summaries, with no edit in between, so both sides describe the
        // same config. The JSON is compared with the summaries, not with the config, because
        // normalising may change a value on its way to the file.
        const nlohmann::json written = written_group();
        EXPECT_EQ(written["planRevision"], director().config.plan_revision);
        EXPECT_EQ(written["formation"], tactics.formation);
        EXPECT_EQ(written["tutorialStepId"], tutorial.step_id);
        EXPECT_EQ(written["tutorialCompletedSteps"], tutorial.completed_steps);
        EXPECT_EQ(written["insideGoalReplayActive"], camera.inside_goal_active);
        EXPECT_EQ(written["goalCelebrationActive"], camera.goal_celebration_active);
        EXPECT_EQ(written["substitutionsUsed"], tactics.substitutions_used);
    }
    // The loop used indexes 0 to 3, so 4 has no button behind it. The press must not leave the
    // group with an empty or unknown preset id.
    press_live_match_runtime_preset(lab(), tab(), 4, Language::English);  // past the buttons
    EXPECT_EQ(group().preset_id, "online-pause-tutorial-complete");
    // `rfind` with position 0 can match only at the start of the text, so this is a prefix test.
    EXPECT_EQ(live_match_runtime_summary(director()).rfind("Mgr:", 0), 0u);
    EXPECT_TRUE(contains(live_match_runtime_summary(director()), "/16 "));
}

TEST_F(LiveMatchRuntimeTab, StageAuditSyncAndOpen) {
    struct StageRow {
        ProjectTemplate before, after;
        bool turkish;
    };
    // An open-world city gives no pitch to stage on and is replaced by the football stadium, while
    // a five-a-side cage is kept. Both cases place the same 12 objects.
    for (const StageRow row : {StageRow{ProjectTemplate::OpenWorldCity, ProjectTemplate::FootballStadium, false},
                               StageRow{ProjectTemplate::FiveVsFiveCage, ProjectTemplate::FiveVsFiveCage, true}}) {
        stage_target().load_template(row.before);
        // Switched on before each staging so that the check below proves the action turns it off,
        // and does not just find it off already.
        live_view = true;
        lab::LabStageTarget target = stage_target();
        const std::size_t placed = stage_live_match_runtime(lab(), tab(), target, language_of(row.turkish));
        EXPECT_EQ(placed, 12u);
        EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(row.after));
        EXPECT_FALSE(live_view);
        EXPECT_EQ(tab().status.text, row.turkish ? "[09:05:03] Canlı Maç Runtime 3B sahnesi kuruldu (12 objs)"
                                                 : "[09:05:03] Staged Live Match Runtime 3D showcase (12 objs)");
    }

    EXPECT_TRUE(audit_live_match_runtime(lab(), tab(), Language::Turkish));
    EXPECT_EQ(tab().status.text, "[09:05:03] ✓ QUORLMRT1 denetimi geçti (3,780 satır eşlenik).");

    struct SyncRow {
        bool saved, queued, turkish;
        const char* text;
    };
    // The save and the queue succeed or fail independently. In the second row the save fails and
    // the command is still queued; in the third both fail, and the two messages are joined in one
    // status.
    const SyncRow rows[] = {
        {true, true, false, "[09:05:03] ✓ Synced Wave 108 (Sub-Tab 63) to live QuorJOV"},
        {false, true, true, "[09:05:03] ⚠ Workspace diske yazılamadı"},
        {false, false, false, "[09:05:03] ⚠ Failed to save workspace · command not queued"},
    };
    for (const SyncRow& row : rows) {
        // A new link for each row keeps the recorded commands apart, so the size check below
        // counts this row's command alone.
        RecordedLink rec;
        rec.save_ok = row.saved;
        rec.queue_ok = row.queued;
        const lab::LabSendOutcome sent = sync_live_match_runtime(lab(), tab(), rec.link(), language_of(row.turkish));
        EXPECT_EQ(sent.saved, row.saved);
        EXPECT_EQ(tab().status.text, row.text);
        // One success is not enough: the second row queues its command, yet its status is a
        // failure because the file was not written.
        EXPECT_EQ(tab().status.ok, row.saved && row.queued);
        if (!row.queued) continue;
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0].first, "apply_live_match_runtime");
        const auto doc = nlohmann::json::parse(rec.commands[0].second);
        EXPECT_EQ(doc.size(), 18u);
        EXPECT_TRUE(doc["zuzadereViviSession"].is_boolean());
        // Compared as raw text because parsing would hide the key order and spacing. The keys come
        // out in alphabetical order, and the prefix stops just before the formation's value, which
        // this check leaves open.
        EXPECT_EQ(rec.commands[0].second.rfind(R"({"aiV3Mode":2,"flOwnerSubBlocked":false,"formation":")", 0), 0u)
            << rec.commands[0].second;
    }

    RecordedLink rec;
    // Set on the director just before opening, so `online=1` in the route shows that the live
    // config is read. The formation is taken from the group instead of a literal, and so follows
    // whatever the config holds.
    director().config.online_career_live = true;
    EXPECT_EQ(open_live_match_runtime(lab(), tab(), rec.link(), Language::English),
              "index.html#game?from=studio&lmrt=1&online=1&formation=" + group().formation + "&v3=2");
    EXPECT_EQ(tab().status.text.rfind("[09:05:03] ✓ Opened route: index.html#game?from=studio&lmrt=1&online=1", 0), 0u);
}

}  // namespace
}  // namespace quor::editor
