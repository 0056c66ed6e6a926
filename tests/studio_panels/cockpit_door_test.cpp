// Every button of the game manager's four cockpit tabs (the live director, graphics, gameplay with its push and pull,
// the build), pressed as the bar builds them from a saved stadium scene in edit, play and pause, passes the scene's
// one door (tests/editor/scene_door_check.h). The pull that restarts the match is one undo step back to the scene
// before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "editor/app/game_manager_panel.h"
#include "editor/editor_state.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_shell.h"
#include "editor/workspace_bridge.h"
#include "engine/project/football_workspace_path.h"
#include "engine/world/scene_templates.h"
#include "tests/studio_panels/headless_ui.h"
#include "tests/editor/scene_door_check.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

/// The labels of the page's buttons: presets, buttons anywhere on it, the action row.
std::vector<std::string> button_labels(const lab::LabPage& page) {
    std::vector<std::string> out(page.presets.labels.begin(), page.presets.labels.end());
    lab::testing::walk_page(page, [&](const lab::PageItem& item) {
        if (const auto* b = std::get_if<lab::PageButton>(&item.what)) out.push_back(b->label);
    });
    for (const lab::PageButton& b : page.actions) out.push_back(b.label);
    return out;
}

TEST(CockpitDoor, EveryCockpitButtonInEveryModePassesTheDoor) {
    const fs::path folder = panels_home() / "cockpit-door";
    fs::create_directories(folder);
    const fs::path base = folder / "saved.quorscene";
    const fs::path scratch = folder / "written.quorscene";
    EditorState state;
    EditorState viewer;
    StudioShell shell;
    state.language = Language::English;
    state.load_template(ProjectTemplate::FootballStadium);
    // A workspace on disk, so that the pull has one to read.
    ASSERT_TRUE(sync_push_jov_workspace(state));
    ASSERT_TRUE(save_project_file(state, base, nullptr));
    CockpitFrame frame{state, shell};
    std::size_t pressed = 0;
    std::size_t changed = 0;
    for (const CoreTab& tab : cockpit_core_tabs()) {
        ASSERT_TRUE(load_project_file(state, base, nullptr));
        lab::LabPage first;
        build_cockpit_page(tab, frame, first);
        for (const std::string& label : button_labels(first)) {
            for (const testing::DoorMode mode :
                 {testing::DoorMode::Edit, testing::DoorMode::Playing, testing::DoorMode::Paused}) {
                ASSERT_TRUE(load_project_file(state, base, nullptr));
                lab::LabPage page;
                build_cockpit_page(tab, frame, page);
                // A button the page shows only in another state (an earlier press may have moved the venue's mode).
                const std::vector<std::string> now = button_labels(page);
                if (std::find(now.begin(), now.end(), label) == now.end()) continue;
                ++pressed;
                const testing::DoorOutcome outcome = testing::expect_through_door_in(
                    state, shell, std::string(tab.label.en) + ": " + label, mode, scratch, viewer,
                    [&] { lab::testing::press(page, label); });
                changed += outcome == testing::DoorOutcome::Changed ? 1 : 0;
            }
        }
    }
    EXPECT_GT(pressed, 30u);
    EXPECT_GT(changed, 0u) << "the pull restarts the match on the pitch: a change of the scene";
    fs::remove(jov::default_jov_workspace_file());
}

}  // namespace
}  // namespace quor::editor
