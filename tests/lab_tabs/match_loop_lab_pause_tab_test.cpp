// The match loop tab's actions: the written group's truncated fixed frame, controls that reach the record when a
// button copies, combos from the config's rows showing their fixed item for an unknown value, the frame steps and
// split binding, the stage, the send with its payload order, the route and the audit line.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/match_loop_lab_pause_tab.h"
#include "editor/labs/match_loop_lab_pause_lab.h"
#include "editor/labs/workspace_lab_settings.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/match_flow/match_loop_lab_pause_director.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

using testing::contains;
using testing::RecordedLink;

// Tests here compare two places: the director's config, which the controls edit, and the workspace
// group, which the lab's actions fill by copying. An edit that shows in director() but not in
// group() has not been copied yet.
class MatchLoopTab : public testing::LabPageTest {
protected:
    // Each call builds a new lab value, but what an action changes through it shows in director()
    // and group(), so tests can pass it as a temporary.
    MatchLoopLab lab() {
        return MatchLoopLab{labs->director<jov::MatchLoopLabPauseDirector>(),
                            features->jov_workspace.match_loop_lab_pause};
    }
    jov::MatchLoopLabPauseDirector& director() { return labs->director<jov::MatchLoopLabPauseDirector>(); }
    // Const, so a test can only read the group; a change seen here has to come from an action.
    const jov::MatchLoopLabPauseConfig& group() const { return features->jov_workspace.match_loop_lab_pause; }
    /// The group as the lab's copy step leaves it (the step its buttons run before they push).
    nlohmann::json written_group() {
        // Returns the group as JSON, so a test sees the stored form of a value, such as a whole
        // number where the director holds a double.
        return copied_group("matchLoopLabPause");
    }
    // The state is the one the lab module owns. The base class has to be named because this
    // fixture's own lab() hides the base template of that name.
    MatchLoopTabState& tab() { return LabPageTest::lab<labs::MatchLoopLabPauseModule>().tab; }
};

// The group writes the fixed frame as its whole milliseconds, cut toward zero (not a number as 0, one past the
// 32-bit range held to it), without an action.
TEST_F(MatchLoopTab, TheWrittenFixedFrameIsTruncatedTowardZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        double fixed;
        int stored;
    };
    // 8.9 giving 8 rules out rounding, which would give 9, and -3.7 giving -3 rules out rounding
    // down, which would give -4. The lowest value is written as a subtraction because 2147483648
    // alone does not fit an int.
    for (const Row row : {Row{8.9, 8}, Row{0.0, 0}, Row{-3.7, -3}, Row{nan, 0}, Row{inf, 2147483647},
                          Row{-inf, -2147483647 - 1}, Row{1e12, 2147483647}}) {
        // The row goes into the director only; the copy inside written_group() on the next line is
        // what converts it.
        director().config.tick_loop.fixed_frame_ms = row.fixed;
        EXPECT_EQ(written_group()["fixedFrameMs"], row.stored) << row.fixed;
    }
}

TEST_F(MatchLoopTab, ControlsReachOnlyTheDirectorUntilAButtonCopies) {
    // rfind with start position 0 can match only at the front, so this is a prefix test. Together
    // with the check of the last character it leaves the end of the sentence open.
    EXPECT_EQ(tab().status.text.rfind("✓ Hazir — 64. Alt Sekme (Wave 109 · 91/91 WASM · 4.699L", 0), 0u);
    EXPECT_EQ(tab().status.text.back(), ')');
    EXPECT_EQ(match_loop_current_preset(director()), 0u);
    director().config.tick_loop.max_fps = 60;  // as the slider writes it
    // The group still has its starting 120, since no action has run since the edit.
    EXPECT_EQ(group().tick_loop.max_fps, 120);
    RecordedLink rec;
    // Opening the route copies first and builds the address from the edited value: fps=60 appears
    // both in the route and, on the next line, in the group.
    EXPECT_EQ(open_match_loop(lab(), tab(), rec.link()),
              "index.html#game?from=studio&mllp=1&gfx=broadcast120&fps=60");
    EXPECT_EQ(group().tick_loop.max_fps, 60);
    EXPECT_EQ(tab().status.text,
              "✓ Canli rota acildi [09:05:03] -> index.html#game?from=studio&mllp=1&gfx=broadcast120&fps=60");
    // A typed value past the slider's end is stored as typed; the route holds it to 120.
    director().config.tick_loop.max_fps = 200;
    EXPECT_EQ(open_match_loop(lab(), tab(), rec.link()),
              "index.html#game?from=studio&mllp=1&gfx=broadcast120&fps=120");
    EXPECT_EQ(group().tick_loop.max_fps, 200);

    // One control drives two fields. 30.5 has an exact binary form, so comparing the doubles with
    // plain equality is sound.
    set_match_loop_compositor_delta(director(), 30.5);
    EXPECT_EQ(director().config.tick_loop.compositor_delta_ms, 30.5);
    EXPECT_EQ(director().config.tick_loop.raf_interval_ms, 30.5);
}

TEST_F(MatchLoopTab, CombosShowTheirFixedItemForAnUnknownValueAndLeaveIt) {
    // A reference, not a copy: the rows below keep pointers into this config, and the page has to
    // read the same strings the rows write.
    jov::MatchLoopLabPauseConfig& c = director().config;
    struct Row {
        const char* label;
        std::string* value;
        const char* given;
        const char* shown;
    };
    // Each combo gets one value it does not know and one it does. "kit" falls back although
    // "kit-lab" is an item, so the whole id has to match, not its beginning.
    const Row rows[] = {{"Render Style", &c.tick_loop.render_style, "neon", "classic"},
                        {"Render Style", &c.tick_loop.render_style, "broadcast2027", "broadcast2027"},
                        {"Graphics Profile", &c.tick_loop.graphics_profile, "", "broadcast120"},
                        {"Graphics Profile", &c.tick_loop.graphics_profile, "ultra", "ultra"},
                        {"Active Native Lab", &c.lab_runner.active_lab, "kit", "role-profile"},
                        {"Active Native Lab", &c.lab_runner.active_lab, "kit-lab", "kit-lab"},
                        {"Keyboard Mode", &c.pause_menu.keyboard_mode, "triple", "single"},
                        {"Keyboard Mode", &c.pause_menu.keyboard_mode, "split", "split"}};
    for (const Row& row : rows) {
        *row.value = row.given;
        // The page is built after the value is set, because the preview is worked out while
        // building. The base class is named since a plain "page" here would mean the variable
        // being declared.
        const lab::LabPage page = LabPageTest::page<labs::MatchLoopLabPauseModule>();
        const lab::PageCombo* combo = lab::testing::find_control<lab::PageCombo>(page, row.label);
        // A fatal check, because the next line dereferences the pointer.
        ASSERT_NE(combo, nullptr) << row.label;
        EXPECT_EQ(combo->preview, row.shown) << row.label;
        // Showing the fallback must not write it back; the unknown string stays in the config as
        // it was given.
        EXPECT_EQ(*row.value, row.given);
    }
}

TEST_F(MatchLoopTab, PresetsStepsAndTheSplitBindingCopyAndReport) {
    // A preset press changes the director and copies in the same step, so the group already has
    // the new id on the next line.
    press_match_loop_preset(lab(), tab(), 2);
    EXPECT_EQ(group().preset_id, "native-role-profile-ab-lab");
    EXPECT_EQ(match_loop_current_preset(director()), 2u);
    EXPECT_EQ(tab().status.text, "✓ Profil uygulandi [09:05:03] -> native-role-profile-ab-lab");
    // An index without a preset leaves the earlier choice in place.
    press_match_loop_preset(lab(), tab(), 4);  // past the buttons
    EXPECT_EQ(group().preset_id, "native-role-profile-ab-lab");

    struct Row {
        double ms;
        const char* hz;
    };
    for (const Row row : {Row{6.94, "144Hz"}, Row{16.67, "60Hz"}}) {
        // Read before the step, which changes this count; the last check of the loop compares
        // against it.
        const int before = director().config.tick_loop.high_refresh_confidence;
        step_match_loop_frame(lab(), tab(), row.ms, row.hz);
        // Taken after the step, so the expected text is built from the state the step left. The
        // test fixes the wording and not a particular verdict.
        const jov::MllpSchedulerSummary scheduler = director().active_scheduler_summary();
        EXPECT_EQ(tab().status.text, std::string("✓ ") + row.hz + " kare islendi [09:05:03] verdict=" +
                                         scheduler.verdict + " conf=" + std::to_string(scheduler.next_confidence) + "/8");
        EXPECT_EQ(director().config.tick_loop.compositor_delta_ms, row.ms);
        // Equal counts on both sides show that the step copied its result as well as computing it.
        EXPECT_EQ(group().tick_loop.high_refresh_confidence, director().config.tick_loop.high_refresh_confidence);
        EXPECT_NE(group().tick_loop.high_refresh_confidence, before);  // +3 for a short frame, -1 for a long one
    }

    // Capturing the binding also opens the pause menu. The flag is read from the group, which
    // shows that this action copies too.
    capture_match_loop_split_bind(lab(), tab());
    EXPECT_TRUE(group().pause_menu.pause_menu_open);
    EXPECT_EQ(director().config.pause_menu.split_binding, "split:right:shoot");
    EXPECT_EQ(tab().status.text, "✓ Bolunmus klavye baglama aktif [09:05:03] split:right:shoot");
}

TEST_F(MatchLoopTab, StageBuildsIntoWhateverSceneIsLoadedWithoutACopy) {
    // A template other than the lab's own subject is loaded first, so the later check can tell
    // that staging kept the current scene instead of replacing it.
    stage_target().load_template(ProjectTemplate::OpenWorldCity);
    // Set to true beforehand so that a stage which switched the live view off would be noticed.
    live_view = true;
    // An edit left uncopied on purpose: the group must still say 120 after staging, which sets
    // this action apart from the buttons that copy.
    director().config.tick_loop.max_fps = 30;
    // The returned count is the same number the status text reports, 12.
    const std::size_t placed = stage_match_loop(lab(), tab(), document.scene);
    EXPECT_EQ(placed, 12u);
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::OpenWorldCity));
    EXPECT_TRUE(live_view);
    EXPECT_EQ(group().tick_loop.max_fps, 120);
    EXPECT_EQ(tab().status.text, "✓ 3B WebGPU sahnesi kuruldu [09:05:03] -> JovMatchLoopLabPause3D (12 nesne)");
}

TEST_F(MatchLoopTab, SendCopiesFirstQueuesWhateverTheSaveDidAndSaysWhatFailed) {
    struct Row {
        bool saved, queued;
        const char* text;
    };
    // The mark turns from ✓ to ! as soon as one half fails, and the ending names that half: the
    // workspace write or the command queue.
    const Row rows[] = {
        {true, true, "✓ DUDUDER_IZIVOVEZO_V1.matchLoopLabPause + apply_match_loop_lab_pause gonderildi [09:05:03]"},
        {false, true,
         "! DUDUDER_IZIVOVEZO_V1.matchLoopLabPause + apply_match_loop_lab_pause gonderildi [09:05:03] · workspace "
         "yazilamadi"},
        {true, false,
         "! DUDUDER_IZIVOVEZO_V1.matchLoopLabPause + apply_match_loop_lab_pause gonderildi [09:05:03] · komut kuyruga "
         "alinmadi"},
    };
    // Edited in the director only. "split" in the first row's payload therefore shows that the
    // copy ran before the payload was built.
    director().config.pause_menu.keyboard_mode = "split";
    for (const Row& row : rows) {
        // A new link for each row, so the command count below belongs to this send alone.
        RecordedLink rec;
        rec.save_ok = row.saved;
        rec.queue_ok = row.queued;
        const lab::LabSendOutcome sent = send_match_loop(lab(), tab(), rec.link());
        EXPECT_EQ(sent.saved, row.saved);
        EXPECT_EQ(sent.queued, row.queued);
        EXPECT_EQ(tab().status.text, row.text);
        // The status is good only when both the save and the queue worked, though a failed save
        // does not stop the command.
        EXPECT_EQ(tab().status.ok, row.saved && row.queued);
        if (!row.queued) continue;
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0].first, "apply_match_loop_lab_pause");
        // Compared as text, so the alphabetical order of the keys counts as well as their values.
        // The two raw strings join into one.
        EXPECT_EQ(rec.commands[0].second,
                  R"({"activeLab":"tactical-phase","graphicsProfile":"broadcast120","keyboardMode":"split","maxFps":120,)"
                  R"("pauseMenuOpen":false,"presetId":"broadcast120-144hz-live","renderStyle":"broadcast2027"})");
    }
}

TEST_F(MatchLoopTab, TheAuditReportsItsVerdictLinesBranchAndSchedulerVerdict) {
    // Run directly first to get the expected branch and verdict; the tab's audit then works on the
    // same unchanged director and has to agree.
    const jov::MatchLoopLabPauseAuditReport report = director().run_audit();
    EXPECT_EQ(audit_match_loop(lab(), tab()), report.all_checks_passed);
    EXPECT_TRUE(report.all_checks_passed);
    EXPECT_EQ(tab().status.text, "✓ QUORMLLP1 GECTI [09:05:03] 4699 satir · branch=" + report.tick.execution_branch +
                                     " · verdict=" + report.scheduler.verdict);
    EXPECT_TRUE(tab().status.ok);
    // The summary lines read the same summaries.
    const auto lines = match_loop_summary_lines(director());
    // Only the start of each line is fixed, up to the first value taken from the report; the
    // figures after it may vary.
    EXPECT_EQ(lines[0].rfind("Tick: branch=" + report.tick.execution_branch + " | eff=", 0), 0u);
    EXPECT_EQ(lines[1].rfind("Scheduler: verdict=" + report.scheduler.verdict + " | tokens=", 0), 0u);
    // CLOSED follows from the untouched config, whose pause menu is not open.
    EXPECT_TRUE(contains(lines[2], " | Pause: CLOSED | Pad=")) << lines[2];
    EXPECT_TRUE(contains(lines[2], " | Replay=6.4s (free=8)")) << lines[2];
}

}  // namespace
}  // namespace quor::editor
