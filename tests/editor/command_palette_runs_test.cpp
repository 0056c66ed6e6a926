// The command palette's commands against a real studio state: the unsaved-changes guard in front of a template
// load, the selection commands, the cycles and the exports.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "editor/features/football_features.h"
#include "editor/rules/palette_operations.h"
#include "editor/shell/studio_shell.h"
#include "engine/world/scene_templates.h"
#include "tests/document_setup.h"
#include "tests/editor/command_palette_fixture.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

using testing::CommandPaletteTest;

// The row must only ask: the guard opens, the load waits in it, and the blank sandbox stays the
// current template.
TEST_F(CommandPaletteTest, UnsavedEditsStopATemplateLoadAtTheGuard) {
    // Sets just the unsaved mark, with no real edit. The next test makes one and also compares the
    // scene.
    set_unsaved(s.document, true);
    run("Load: Open World City (QuorCity)");
    EXPECT_TRUE(s.modals.show_unsaved_guard);
    EXPECT_EQ(shell.guard.pending_action, PendingDirtyAction::LoadTemplate);
    EXPECT_EQ(s.document.current_template, static_cast<int>(ProjectTemplate::BlankSandbox));
}

// Every template row, the campus's own build among them, stops at the guard over unsaved edits and keeps the scene.
TEST_F(CommandPaletteTest, EveryTemplateRowStopsAtTheGuardOverUnsavedEdits) {
    const struct {
        const char* label;
        ProjectTemplate tpl;
    } loads[] = {
        {"Load: Open World City (QuorCity)", ProjectTemplate::OpenWorldCity},
        {"Load: JOV 2027 3D Football Stadium", ProjectTemplate::FootballStadium},
        {"Load: Pro 3G/4G Hal\xC4\xB1 Saha (5v5 Cage Arena)", ProjectTemplate::FiveVsFiveCage},
        {"Load: 4-Story 33-Room Club Facility Campus", ProjectTemplate::ClubFacilityCampus},
        {"Load: Neon Drift Track", ProjectTemplate::NeonDriftTrack},
        {"Load: Character & Rig Showcase", ProjectTemplate::CharacterShowcase},
        {"Load: Blank Sandbox", ProjectTemplate::BlankSandbox},
    };
    std::size_t template_rows = 0;
    for (const PaletteEntry& row : rows())
        template_rows += row.category == "Template" ? 1 : 0;
    // Ties the table to the palette: a template row added there without an entry here fails this
    // count.
    EXPECT_EQ(template_rows, std::size(loads));
    for (const auto& row : loads) {
        SCOPED_TRACE(row.label);
        // Starts each round from a fresh sandbox, without the entity that the previous round
        // added.
        s.load_template(ProjectTemplate::BlankSandbox);
        // Made through change_scene, so that the edit marks the document as unsaved, which is what
        // the guard reacts to.
        change_scene(s.document, [&] { s.document.scene.spawn("Unsaved edit", Transform64{}); });
        // Taken after the edit, so the comparison below shows that the edit itself is still there.
        const std::string scene = s.document.scene.to_json_pretty();
        run(row.label);
        EXPECT_TRUE(s.modals.show_unsaved_guard);
        EXPECT_EQ(shell.guard.pending_action, PendingDirtyAction::LoadTemplate);
        EXPECT_EQ(shell.guard.pending_template, row.tpl);
        EXPECT_EQ(s.document.current_template, static_cast<int>(ProjectTemplate::BlankSandbox));
        EXPECT_EQ(s.document.scene.to_json_pretty(), scene);
        // Withdraws the waiting load; otherwise the next round would find the guard already set
        // and prove nothing about its own row.
        cancel_pending_dirty_action(s.modals, shell.guard);
    }
}

// Aligning and dropping work on one entity, arranging in a circle needs two and distributing needs
// three. For the last two only the multi-selection counts: two entities in it plus a primary one
// are still too few to distribute.
TEST_F(CommandPaletteTest, SelectionCommandsNeedEnoughSelected) {
    struct Case {
        SceneOperation op;
        // How many entities are put into the multi-selection.
        std::size_t multi;
        // Whether a single selected entity is set as well, outside the multi-selection.
        bool primary;
        // The expected return value, which also decides whether an undo step is left.
        bool runs;
    };
    const Case cases[] = {
        {SceneOperation::AlignToGrid, 0, true, true},   {SceneOperation::AlignToGrid, 0, false, false},
        {SceneOperation::DropToGround, 0, true, true},  {SceneOperation::DistributeLinear, 2, true, false},
        {SceneOperation::DistributeLinear, 3, false, true}, {SceneOperation::ArrangeCircle, 1, true, false},
        {SceneOperation::ArrangeCircle, 2, false, true},
    };
    for (const Case& c : cases) {
        s.document.scene.clear();
        s.document.multi_selection.clear();
        s.document.selected_entity.reset();
        // Off the grid, above the ground and unevenly apart, so that every operation that runs moves something.
        Transform64 at;
        // With three entities the x positions are 0.4, 3.4 and 12.4, so the gaps are 3 and 9.
        for (std::size_t i = 0; i < c.multi; ++i) {
            at.position = DVec3{0.4 + 3.0 * static_cast<double>(i * i), 2.3, -0.7};
            s.document.multi_selection.push_back(s.document.scene.spawn("M", at));
        }
        // The loop has moved the shared transform along, so it is put back before the primary
        // entity is spawned.
        at.position = DVec3{0.4, 2.3, -0.7};
        if (c.primary) s.document.selected_entity = s.document.scene.spawn("P", at);
        forget_undo_steps(s.document);
        EXPECT_EQ(run_scene_operation(s.document, s.services, s.viewport, c.op), c.runs) << static_cast<int>(c.op) << " " << c.multi;
        // An operation that refuses must leave no empty undo step behind.
        EXPECT_EQ(undo_steps(s.document), c.runs ? 1u : 0u);
    }
}

// Calls the cycle functions directly, except for the launcher, which goes through its palette row.
TEST_F(CommandPaletteTest, CyclesComeBackRound) {
    // Music: the labels of themes 1, 2, 3 and then off.
    std::vector<std::string> toasts;
    for (int i = 0; i < 4; ++i) {
        cycle_music_theme(s.services, s.gameplay);
        toasts.push_back(s.services.log.toast_text);
    }
    EXPECT_EQ(toasts, (std::vector<std::string>{"Music -> Synthwave Drive (116 BPM)", "Music -> Stadium Anthem (124 BPM)",
                                                "Music -> Deep Sea Glass Pad (72 BPM)", "Music -> Off"}));
    // There are three vision modes, so three steps end where they began.
    for (int i = 0; i < 3; ++i) cycle_vision_mode(s.services, settings);
    EXPECT_EQ(settings.vision_mode, 0);
    // Half speed does not count as slowed yet, so the toggle goes down to 0.25 and not back to
    // 1.0.
    s.gameplay.time_scale = 0.5f;
    toggle_bullet_time(s.services, s.gameplay);
    EXPECT_EQ(s.gameplay.time_scale, 0.25f);
    // The launcher in Turkish: three runs come back to the kinetic orb.
    s.language = Language::Turkish;
    // The row is still found by its English label, while the toast follows the language that was
    // set.
    for (int i = 0; i < 3; ++i) run("Cycle Bullet Projectile Launcher Mode");
    EXPECT_EQ(s.gameplay.launcher_mode, 0);
    EXPECT_EQ(s.services.log.toast_text, "Launcher -> Kinetik K\xC3\xBCre");
}

// The second export goes to the same path as the first, with a new score in between, so the file
// that is read must hold the later state.
TEST_F(CommandPaletteTest, ExportsOverwriteAndAFailedWriteSaysWhy) {
    export_match_analytics_json(s.features, s.services, s.session);
    s.features.match_score.home = 9;
    export_match_analytics_json(s.features, s.services, s.session);
    const std::filesystem::path file = s.session.export_dir.parent_path() / "Analytics" / "jov2027_match_report.json";
    std::ifstream in(file);
    const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(body.find("9"), std::string::npos);
    // A file where the folder should be makes the write fail: the toast says so.
    const std::filesystem::path blocked = testing::test_home() / "palette_blocked";
    // The folder must exist first, because opening a file does not create its parents.
    std::filesystem::create_directories(blocked);
    // The temporary stream is closed at the end of this statement, so the file is in place before
    // the export tries to use that name as a folder.
    std::ofstream(blocked / "Analytics") << "not a folder";
    // Exports go next to this folder, so the target becomes "palette_blocked/Analytics", which is
    // now a file.
    s.session.export_dir = blocked / "Exports";
    export_commentary_json(s.features, s.services, s.session);
    // Only the start is fixed; the reason after the colon is left open and is printed if the check
    // fails.
    EXPECT_EQ(s.services.log.toast_text.rfind("Commentary export error: ", 0), 0u) << s.services.log.toast_text;
}

}  // namespace
}  // namespace quor::editor
