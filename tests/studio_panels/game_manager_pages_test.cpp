// The game manager tab's cockpit pages in headless UI frames: the gameplay page's buttons and sliders reach the
// workspace and the status line, and the flags page's launch carries its overrides into the live route.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "editor/app/game_manager_panel.h"
#include "editor/features/football_features.h"
#include "editor/lab_tabs/anim_tuning_tab.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/lab_tabs/player_motor_perf_tab.h"
#include "imgui.h"
#include "jov/workspace/ai_fields.h"
#include "jov/workspace/dribbling_fields.h"
#include "jov/workspace/studio_bridge_fields.h"
#include "tests/document_setup.h"
#include "tests/lab_tabs/page_probe.h"
#include "tests/studio_panels/headless_ui.h"
#include "tests/studio_panels/game_manager_tab_frames.h"

namespace quor::editor {
namespace {

TEST_F(GameManagerTabFrames, TheGameplayTabsButtonsReachTheWorkspaceAndTheStatusLine) {
    const CoreTab& gameplay = cockpit_core_tabs()[2];
    ASSERT_NE(gameplay.page, nullptr);
    for (const bool tr : {true, false}) {  // English last: the clicks below find the English labels
        state_->language = language_of(tr);
        frame();
        const std::string label(lab::pick(gameplay.label, language_of(tr)));
        const ImGuiID id = tab_id(("###" + std::string(gameplay.id)).c_str());
        ImGui::GetCurrentContext()->TabBars.GetByKey(bar_id_)->NextSelectedTabId = id;
        frame();
        frame();
        ASSERT_EQ(selected_, id) << label;
        EXPECT_TRUE(balanced_);
        EXPECT_FALSE(duplicates_);
    }
    auto& ws = state_->features.jov_workspace;
    click(widget("v12"));
    EXPECT_EQ(ws.dribbling, jov::DribblingTuningSnapshot::preset_by_id("v12"));
    ws.squad_lineup.starters.clear();
    click(widget("4-4-2"));
    EXPECT_EQ(ws.tactics_v3.formation, "4-4-2");
    EXPECT_EQ(ws.squad_lineup, jov::SquadLineupSnapshot::from_club_squad(state_->features.lab_home_squad, "4-4-2"));

    std::error_code ec;
    const std::filesystem::path file = jov::default_jov_workspace_file();
    std::filesystem::remove(file, ec);
    click(widget("⟲ Pull from QuorJOV (← Sync)"));
    EXPECT_EQ(shell_.build_status, "✗ No saved workspace found");
    EXPECT_FALSE(shell_.build_status_ok);

    click(widget("✓ Push Live to QuorJOV (Sync →)"));
    const std::uint32_t pushed = state_->features.workspace_revision;
    EXPECT_EQ(shell_.build_status.rfind("✓ Gameplay/Tactics pushed live (rev " + std::to_string(pushed) + " · ", 0), 0u)
        << shell_.build_status;
    EXPECT_TRUE(std::filesystem::exists(file));

    // The pushed file comes back with its revision; an edit made since is undone by it.
    ws.tactics_v3.formation = "3-4-3";
    click(widget("⟲ Pull from QuorJOV (← Sync)"));
    EXPECT_EQ(ws.tactics_v3.formation, "4-4-2");
    EXPECT_EQ(shell_.build_status.rfind("✓ Pulled QuorJOV settings (rev " + std::to_string(pushed) + " · ", 0), 0u)
        << shell_.build_status;

    // An oversized file is refused, says why, and changes nothing.
    {
        std::ofstream big(file, std::ios::binary | std::ios::trunc);
        big << std::string(131073, ' ');
    }
    ws.tactics_v3.formation = "3-4-3";
    click(widget("⟲ Pull from QuorJOV (← Sync)"));
    EXPECT_EQ(ws.tactics_v3.formation, "3-4-3");
    EXPECT_EQ(shell_.build_status, "✗ QuorJOV workspace not loaded: the file is larger than 131072 bytes");
    EXPECT_FALSE(shell_.build_status_ok);
    std::filesystem::remove(file, ec);
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

// The launcher's speed gear and the gameplay page's autonomy, rhythm and mind-scale sliders range over the rows
// their groups keep them by; a value set through one comes back from the written document.
TEST_F(GameManagerTabFrames, TheGearAndDribblingSlidersRangeOverTheirGroupsRows) {
    state_->language = Language::English;
    CockpitFrame cockpit{*state_, shell_};
    struct Case {
        std::size_t tab;
        const char* label;
        const jov::FieldRule& row;
        double moved;
    };
    const Case cases[] = {
        {0, "Speed Gear", jov::kStudioBridgeGearRow.group.read, 3.0},
        {2, "Ball Autonomy", jov::kDribblingAutonomyRow.group.read, 0.75},
        {2, "Foot Rhythm Weight", jov::kDribblingRhythmRow.group.read, 0.25},
        {2, "MindSignals Scale", jov::kAiMindScaleRow.group.read, 1.5},
    };
    for (const Case& c : cases) {
        lab::LabPage page;
        cockpit_core_tabs()[c.tab].page(cockpit, page);
        const auto* slider = lab::testing::find_control<lab::PageSlider>(page, c.label);
        ASSERT_NE(slider, nullptr) << c.label;
        EXPECT_EQ(slider->lo, c.row.lo) << c.label;
        EXPECT_EQ(slider->hi, c.row.hi) << c.label;
        lab::testing::set_slider(page, c.label, c.moved);
        jov::JovProjectWorkspace& ws = state_->features.jov_workspace;
        const jov::JovProjectWorkspace studio = ws;
        const std::string written = ws.to_json_pretty();
        ws = jov::JovProjectWorkspace{};
        ASSERT_TRUE(ws.apply_json(written));
        lab::LabPage again;
        cockpit_core_tabs()[c.tab].page(cockpit, again);
        const auto* shown = lab::testing::find_control<lab::PageSlider>(again, c.label);
        ASSERT_NE(shown, nullptr) << c.label;
        EXPECT_EQ(shown->value, c.moved) << c.label;
        ws = studio;
    }
}

// The V3 flags page's launch is the studio's venue launch, its route carrying the overrides (the page's other
// controls are cases of tests/lab_tabs/page_cases_studio_catalogue.cpp).
TEST_F(GameManagerTabFrames, TheV3FlagsPagesLaunchCarriesTheOverridesIntoTheLiveRoute) {
    state_->features.jov_workspace.v3_flags = jov::V3FlagOverridesSnapshot::preset_by_name("gk_lab");
    state_->plugins.requested_game_manager_subtab = 4;
    frames_until_taken();
    click(widget("▶ Launch Match With These V3 Flags"));
    EXPECT_NE(state_->session.live_route.find("&v3-gk-1v1=on&v3-gk-depth=on&v3-gk-flight=on&v3-gk-sweeper=on"),
              std::string::npos)
        << state_->session.live_route;
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

}  // namespace
}  // namespace quor::editor
