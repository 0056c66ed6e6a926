// The game manager tab's lab pages in headless UI frames: their applies, launches, scrubs and searches reach the
// studio, pages filled by actions still draw cleanly, and stage buttons guard unsaved work.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "editor/features/football_features.h"
#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/manager_discipline_tab.h"
#include "editor/lab_tabs/pad_trace_realism_tab.h"
#include "editor/lab_tabs/player_motor_perf_tab.h"
#include "editor/lab_tabs/player_skill_set_piece_tab.h"
#include "editor/lab_tabs/realism_replay_tab.h"
#include "editor/lab_tabs/tactics_v3_tab.h"
#include "editor/lab_tabs/wasm_ffi_gpf_telemetry_tab.h"
#include "editor/labs/choreo_lab.h"
#include "editor/labs/lab_set.h"
#include "editor/labs/manager_discipline_lab.h"
#include "editor/labs/milestones_tactics_boot_probe_lab.h"
#include "editor/labs/pad_trace_realism_lab.h"
#include "editor/labs/play_style_adapter_lab.h"
#include "editor/labs/player_motor_perf_lab.h"
#include "editor/labs/player_skill_set_piece_lab.h"
#include "editor/labs/realism_replay_lab.h"
#include "editor/labs/tactics_v3_lab.h"
#include "editor/labs/wasm_ffi_gpf_telemetry_lab.h"
#include "editor/rules/cockpit_rules.h"
#include "imgui.h"
#include "tests/document_setup.h"
#include "tests/studio_panels/game_manager_tab_frames.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

// The club catalogue page's apply and launch are the studio's match-up and venue launch (the page's other controls
// are cases of tests/lab_tabs/page_cases_venue_studio.cpp).
TEST_F(GameManagerTabFrames, TheClubCatalogPagesApplyAndLaunchReachTheStudio) {
    jov::VenueMatchPresetSnapshot& venue = state_->features.jov_workspace.venue_preset;
    venue.home_club = "Silverdale AFC";
    state_->plugins.requested_game_manager_subtab = 5;
    frames_until_taken();
    click(widget("🏟 Apply to 3D Scene"));
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(state_->session.live_view);
    EXPECT_EQ(state_->features.lab_home_squad.name, "Silverdale AFC");
    EXPECT_EQ(shell_.build_status.rfind("✓ Applied 3D kits: Silverdale AFC vs ", 0), 0u) << shell_.build_status;
    click(widget("▶ Launch Live Match"));
    EXPECT_NE(state_->session.live_route.find("Silverdale"), std::string::npos) << state_->session.live_route;
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

// The choreography page in the studio: a preset clicked launches over the stadium, a drag past the timeline strip's
// right end holds the play head there, typing into the search narrows the catalogue's rows, and the page draws
// cleanly in both languages (the page's other controls are a case of tests/lab_tabs/page_cases_studio_catalogue.cpp).
TEST_F(GameManagerTabFrames, TheChoreoPageLaunchesScrubsAndSearchesWithTheMouseAndKeys) {
    jov::ChoreographyPlayer& player = state_->features.choreo_player;
    const auto edit_rows = [this] {
        return std::count_if(items_.begin(), items_.end(),
                             [](const lab::ui::LedgerItem& i) { return i.label.rfind("Edit##", 0) == 0; });
    };
    const auto right_end = [this](const std::string& label) {
        for (const lab::ui::LedgerItem& item : items_)
            if (item.label == label) return ImVec2(item.x1 - 1.0f, (item.y0 + item.y1) * 0.5f);
        ADD_FAILURE() << "nothing drawn for " << label;
        return ImVec2(-100.0f, -100.0f);
    };
    state_->plugins.requested_game_manager_subtab = 9;
    frames_until_taken();
    EXPECT_EQ(player.sequence.id, "ball_place_freekick");
    EXPECT_EQ(edit_rows(), 12);

    click(widget("Corner Setup"));
    EXPECT_EQ(player.sequence.id, "corner_flag_setup");
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(shell_.build_status.rfind("✓ Playing 3D choreography: corner_flag_setup (", 0), 0u) << shell_.build_status;
    EXPECT_EQ(state_->services.log.toast_text, shell_.build_status);
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    click(widget("⏸ Pause"));
    EXPECT_FALSE(player.playing);
    // Dragged past the strip's right end: the play head holds at the end, and the player stays paused.
    const ImVec2 end = right_end("##ChoreoTimelineScrub");
    drag(ImVec2(end.x - 120.0f, end.y), ImVec2(end.x + 160.0f, end.y));
    EXPECT_EQ(player.time_sec, player.sequence.total_duration_sec());
    EXPECT_FALSE(player.playing);

    click(widget("##ChoreoSearch"));
    type("SWING");
    click(widget("Micro-Pose"));
    EXPECT_EQ(state_->labs->get<labs::ChoreoModule>().tab.kind_filter, 2);
    EXPECT_EQ(edit_rows(), 1);
    click(widget("pose_strike_swing"));
    EXPECT_EQ(player.sequence.id, "pose_strike_swing");

    state_->language = Language::Turkish;
    frame();
    click(widget("⏸ Duraklat"));
    EXPECT_FALSE(player.playing);
    click(widget("▶ 3B Oynat"));
    EXPECT_TRUE(player.playing);
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

TEST_F(GameManagerTabFrames, TheMediaTabsSecondSectionStartsAtTheTopInAShortPanel) {
    window_height_ = 260.0f;  // the feed, the inbox and their child regions reach below the panel
    state_->plugins.requested_game_manager_subtab = 22;
    frames_until_taken();
    // The inbox stands beside the social studio, its first button above the post type row.
    EXPECT_LT(widget("✓ Mark All Read").y, widget("Match Result").y);
    EXPECT_GT(widget("✓ Mark All Read").x, widget("Match Result").x + 200.0f);
    EXPECT_TRUE(balanced_);
}

TEST_F(GameManagerTabFrames, TabsFilledByActionsStillDrawCleanly) {
    // Statuses, a sent-off player and a paused lease: every line the tabs can show.
    TacticsV3Lab tactics{state_->features.shared->tactical_plan_v3_director,
                         state_->features.jov_workspace.tactics_plan_v3};
    press_tactics_v3_preset(tactics, state_->labs->get<labs::TacticsV3Module>().tab, 3, Language::English);
    ManagerBrainLab manager{state_->labs->director<jov::MatchManagerDisciplineDirector>(),
                            state_->features.jov_workspace.manager_discipline,
                            state_->features.shared->tactical_plan_v3_director};
    card_manager_player(manager, state_->labs->get<labs::ManagerDisciplineModule>().tab, true, Language::English);
    toggle_manager_quiet_pause(manager, state_->labs->get<labs::ManagerDisciplineModule>().tab, Language::English);
    shell_.build_status = "✓ Pushed";
    shell_.build_status_ok = true;
    state_->labs->director<jov::MilestonesTacticsBootProbeDirector>().config.formation = "4-1-4-1";
    RealismReplayLab realism{state_->labs->director<jov::MatchRealismReplayHapticsDirector>(),
                             state_->features.jov_workspace.realism_replay};
    press_realism_preset(realism, state_->labs->get<labs::RealismReplayModule>().tab, 1, Language::English);
    press_skill_preset(SkillSetPieceLab{state_->labs->director<jov::PlayerSkillSetPieceDirector>(),
                                        state_->features.jov_workspace.player_skill_set_piece},
                       state_->labs->get<labs::PlayerSkillSetPieceModule>().tab, 2, Language::Turkish);
    press_player_motor_preset(PlayerMotorLab{state_->labs->director<jov::PlayerMotorBallPerfDirector>(),
                                             state_->features.jov_workspace.player_motor_perf},
                              state_->labs->get<labs::PlayerMotorPerfModule>().tab, 1, Language::English);
    state_->labs->director<jov::PlayerMotorBallPerfDirector>().dribble_mode = "dash";  // none of the four items
    state_->labs->director<jov::PlayerPlayStyleAdapterDirector>().squad[6].playing_style = "Box Crasher";
    state_->labs->get<labs::PlayStyleAdapterModule>().tab.focus = 40;  // past the squad: the first player is shown
    press_pad_trace_preset(PadTraceLab{state_->labs->director<jov::PadTraceRealismAuthorityDirector>(),
                                       state_->features.jov_workspace.pad_trace_realism.config,
                                       state_->features.jov_workspace.pad_trace_realism.shown},
                           state_->labs->get<labs::PadTraceRealismModule>().tab, 2, Language::English);
    press_wasm_ffi_gpf_preset(WasmFfiGpfLab{state_->labs->director<jov::WasmFfiGpfTelemetryDirector>(),
                                            state_->features.jov_workspace.wasm_ffi_gpf.config,
                                            state_->features.jov_workspace.wasm_ffi_gpf.shown},
                              state_->labs->get<labs::WasmFfiGpfTelemetryModule>().tab, 2, Language::English);
    for (const std::int32_t request : {27, 28, 6, 12, 13, 37, 53, 4, 5, 19, 69, 7, 9, 24, 25, 16,
                                       38, 44, 31, 49}) {
        for (const bool tr : {false, true}) {
            state_->language = language_of(tr);
            state_->plugins.requested_game_manager_subtab = request;
            frames_until_taken();
            EXPECT_TRUE(balanced_);
            EXPECT_FALSE(duplicates_) << request << (tr ? " tr" : " en");
        }
    }
}

// Over unsaved scene work away from a football venue, each tab's button that would load the stadium hands the load
// to the studio's unsaved-changes guard: the scene stays, the guard asks.
TEST_F(GameManagerTabFrames, StageButtonsOverUnsavedWorkAskTheGuardInsteadOfLoadingTheStadium) {
    struct Row {
        std::int32_t request;
        const char* button;
    };
    const Row rows[] = {{37, "Stage 3D xG Heatmap & Replay Orbit"}, {40, "Stage 3D Audio & Theme Rig"},
                        {42, "Stage 3D Gamepad Dock & KO Gate"},    {29, "Spawn 3D Rig Mannequin"},
                        {34, "Stage 3D Pose & IK"},                  {35, "Stage Puddles + Morale in 3D"},
                        {61, "Stage in 3D Scene (12 Entities)"},     {28, "Apply Cards/Fatigue to 3D"},
                        {31, "Apply Adapter Squad to 3D"},           {27, "Morph 3D Stadium Formation"},
                        {13, "⚽ Apply to 3D Arena"},                {13, "🎯 Stage Drill in 3D Scene"},
                        {6, "🏟 Apply Custom Shape to 3D Arena"},    {12, "📷 Snap 3D Viewport Camera"},
                        {8, "🎨 Bake & Upload 3D Pitch PBR"},        {14, "👕 Dress 3D Squad (WebGPU PBR)"},
                        {9, "▶ Play 3D"},                            {25, "Capture 4s 3D Goal Clip"},
                        {10, "🏟 Apply Tifo to 3D Stadium Crowd"},   {5, "🏟 Apply to 3D Scene"},
                        {21, "🏟 Build Upgrades into 3D WebGPU Stadium"}};
    state_->language = Language::English;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        state_->load_template(ProjectTemplate::OpenWorldCity, nullptr);
        set_unsaved(state_->document, true);
        state_->modals.show_unsaved_guard = false;
        shell_.guard.pending_action = PendingDirtyAction::None;
        state_->plugins.requested_game_manager_subtab = row.request;
        frames_until_taken();
        click(widget(row.button));
        EXPECT_TRUE(state_->modals.show_unsaved_guard);
        EXPECT_EQ(shell_.guard.pending_action, PendingDirtyAction::LoadTemplate);
        EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::OpenWorldCity));
        EXPECT_TRUE(balanced_);
    }
    state_->modals.show_unsaved_guard = false;
    shell_.guard.pending_action = PendingDirtyAction::None;
    set_unsaved(state_->document, false);
}

}  // namespace
}  // namespace quor::editor
