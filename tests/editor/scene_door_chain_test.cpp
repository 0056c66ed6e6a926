// Every command of the palette and every key of the studio's key table, run as a user runs them from a saved scene in
// each mode where they are offered, passes the scene's one door (tests/editor/scene_door_check.h): the scene changed
// exactly when there is one undo step and the unsaved mark, undo brings back what was there, stop brings back the
// scene of before play, and what a save writes opens as the scene the editor shows. The commands are walked from the
// tables the studio walks, so a new one is walked with the others; with the door shut for one command, the walk
// names it.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/commands/command_palette.h"
#include "editor/commands/studio_keys.h"
#include "editor/editor_state.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_shell.h"
#include "engine/project/build_runner.h"
#include "engine/world/scene_templates.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/scene_door_check.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;
using testing::DoorMode;
using testing::DoorOutcome;

constexpr DoorMode kModes[] = {DoorMode::Edit, DoorMode::Playing, DoorMode::Paused};

class SceneDoorChain : public ::testing::Test {
protected:
    void SetUp() override {
        s.language = Language::English;
        fs::create_directories(folder);
        // The saved scene every command starts from: the stadium, with its file.
        s.load_template(ProjectTemplate::FootballStadium);
        ASSERT_TRUE(save_project_file(s, base, nullptr));
        services.shell = &shell;
        services.build_runner = &runner;
        services.reload_shaders = [](std::string* error) {
            *error = "no renderer";
            return false;
        };
        services.choose_project_folder = [] {};
    }

    /// Back at the saved scene: no history, nothing unsaved, edit mode, nothing parked.
    void back_at_saved_scene() {
        ASSERT_TRUE(load_project_file(s, base, nullptr));
        shell.guard = UnsavedChangesGuard{};
        s.modals = ProjectModalsView{};
        s.palette.open = false;
        ASSERT_TRUE(s.document.undo_stack.empty());
        ASSERT_FALSE(s.document.scene_dirty);
    }

    /// The palette's rows as the palette builds them now (their actions hold this frame's references).
    std::vector<PaletteEntry> palette_rows() { return build_palette_rows(s, services); }

    EditorState s;
    /// Another studio, started on the city, that opens what the checked one saves.
    EditorState viewer;
    StudioShell shell;
    ProjectBuildRunner runner;
    PaletteServices services;
    const fs::path folder = testing::test_home() / "scene-door";
    const fs::path base = folder / "saved.quorscene";
    const fs::path scratch = folder / "written.quorscene";
};

TEST_F(SceneDoorChain, EveryPaletteCommandInEveryModePassesTheDoor) {
    back_at_saved_scene();
    const std::size_t rows = palette_rows().size();
    std::size_t changed = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        for (const DoorMode mode : kModes) {
            back_at_saved_scene();
            std::vector<PaletteEntry> now = palette_rows();
            if (i >= now.size()) break;
            const PaletteEntry row = now[i];
            const DoorOutcome outcome =
                testing::expect_through_door_in(s, shell, "palette: " + row.label, mode, scratch, viewer,
                                                [&] { row.action(); });
            changed += outcome == DoorOutcome::Changed ? 1 : 0;
        }
    }
    EXPECT_GT(rows, 100u);
    EXPECT_GT(changed, 40u) << "the walk reached the commands that change the scene";
}

TEST_F(SceneDoorChain, EveryKeyOfTheKeyTableInEveryModeWhereItAnswersPassesTheDoor) {
    std::size_t changed = 0;
    std::size_t walked = 0;
    for (const StudioKeyRow& row : studio_key_rows()) {
        for (const DoorMode mode : kModes) {
            const std::uint8_t bit = mode == DoorMode::Edit ? kKeyEdit : mode == DoorMode::Playing ? kKeyPlaying : kKeyPaused;
            if ((row.modes & bit) == 0) continue;
            back_at_saved_scene();
            StudioKeyPress key;
            key.name = row.key;
            key.command = row.command == CommandKey::Held;
            ++walked;
            const std::string name = std::string("key ") + (key.command ? "Ctrl+" : "") + std::string(row.key);
            const DoorOutcome outcome = testing::expect_through_door_in(
                s, shell, name, mode, scratch, viewer, [&] { apply_studio_key(s, shell, key, nullptr); });
            changed += outcome == DoorOutcome::Changed ? 1 : 0;
        }
    }
    EXPECT_GT(walked, 60u);
    EXPECT_GT(changed, 8u) << "the walk reached the keys that change the scene";
}

// The walk's check fails, naming the command, when the command's change does not pass the door: here the first
// palette command that changes the scene, run with the door held shut around it (as if the command changed the scene
// beside it).
TEST_F(SceneDoorChain, ACommandRunBesideTheDoorIsNamed) {
    back_at_saved_scene();
    std::string label;
    for (const PaletteEntry& row : palette_rows()) {
        back_at_saved_scene();
        const std::string before = s.document.scene.to_json_pretty();
        const std::vector<PaletteEntry> now = palette_rows();
        const auto again = std::find_if(now.begin(), now.end(), [&](const PaletteEntry& r) { return r.label == row.label; });
        ASSERT_NE(again, now.end());
        again->action();
        if (shell.guard.pending_action == PendingDirtyAction::None && s.document.undo_stack.size() == 1 &&
            s.document.scene.to_json_pretty() != before) {
            label = row.label;
            break;
        }
    }
    ASSERT_FALSE(label.empty());
    back_at_saved_scene();
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        const std::vector<PaletteEntry> now = palette_rows();
        for (const PaletteEntry& row : now) {
            if (row.label != label) continue;
            testing::expect_through_door(s, shell, "palette: " + row.label, [&] {
                ++s.document.open_changes;  // the door thinks a change is under way: this one records nothing
                row.action();
                --s.document.open_changes;
            });
        }
    }
    bool named = false;
    for (int i = 0; i < failures.size(); ++i) {
        const std::string message = failures.GetTestPartResult(i).message();
        named = named || (message.find("palette: " + label) != std::string::npos &&
                          message.find("changed the scene without one undo step") != std::string::npos);
    }
    EXPECT_TRUE(named) << label << " was not named";
}

}  // namespace
}  // namespace quor::editor
