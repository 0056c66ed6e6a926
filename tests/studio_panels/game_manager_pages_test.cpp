// The game manager tab's pages in headless UI frames: their buttons, sliders and launches reach the workspace and the
// studio, status lines move nothing, and the tabs keep their place across languages and guard unsaved work.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "editor/app/game_manager_panel.h"
#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/anim_tuning_tab.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/lab_tabs/manager_discipline_tab.h"
#include "editor/lab_tabs/pad_trace_realism_tab.h"
#include "editor/lab_tabs/player_motor_perf_tab.h"
#include "editor/lab_tabs/player_skill_set_piece_tab.h"
#include "editor/lab_tabs/realism_replay_tab.h"
#include "editor/lab_tabs/tactics_v3_tab.h"
#include "editor/lab_tabs/wasm_ffi_gpf_telemetry_tab.h"
#include "editor/rules/cockpit_rules.h"
#include "editor/shell/studio_lab_link.h"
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
// controls are cases of tests/lab_tabs/page_cases_venue_studio.cpp).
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

// The status lines above the sub-tabs keep their place whatever they say: a message that comes, grows past the
// dock's width or goes moves neither the tabs nor the page, so Launch Match and then a second click at the same
// place reaches Launch Match again (not the filter that came to lie there).
TEST_F(GameManagerTabFrames, AStatusMessageAboveTheTabsMovesNothingBelowIt) {
    const std::string launch = "\xE2\x96\xB6 Launch Match With These V3 Flags";
    const std::string messages[] = {
        "\xE2\x9C\x93 Saved",
        "\xE2\x9C\x93 V3 flags synced to the workspace: 4 forced on, 2 forced off, 1 side override, revision 12, "
        "the web game reads them on its next match",
        "",
    };
    for (const float width : {1460.0f, 420.0f}) {
        SCOPED_TRACE(std::to_string(int(width)) + " px");
        window_width_ = width;
        lab::set_studio_status(shell_, true, "");
        state_->plugins.requested_game_manager_subtab = 4;
        frames_until_taken();
        frame();
        const std::vector<lab::ui::LedgerItem> quiet = items_;
        ASSERT_FALSE(quiet.empty());
        for (const std::string& message : messages) {
            lab::set_studio_status(shell_, false, message);
            frame();
            ASSERT_EQ(items_.size(), quiet.size()) << message;
            for (std::size_t i = 0; i < quiet.size(); ++i) {
                EXPECT_EQ(items_[i].label, quiet[i].label) << message;
                EXPECT_EQ(items_[i].y0, quiet[i].y0) << message << ": " << quiet[i].label;
                EXPECT_EQ(items_[i].x0, quiet[i].x0) << message << ": " << quiet[i].label;
            }
        }
        lab::set_studio_status(shell_, true, "");
        frame();
        const ImVec2 at = widget(launch);
        click(at);
        EXPECT_EQ(widget(launch).y, at.y) << "the launch's own message moved its button";
        const std::string route = state_->session.live_route;
        state_->session.live_route.clear();
        click(at);
        EXPECT_EQ(state_->session.live_route, route) << "the second click reached another control";
    }
}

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
// cleanly in both languages (the page's other controls are a case of tests/lab_tabs/page_cases_venue_studio.cpp).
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

TEST_F(GameManagerTabFrames, TheLanguageSwitchKeepsTheSelectedLabTab) {
    state_->plugins.requested_game_manager_subtab = 28;
    frames_until_taken();
    ASSERT_EQ(selected_, tab_id("###JovManagerBrainTab"));
    state_->language = Language::Turkish;
    frame();
    frame();
    EXPECT_EQ(selected_, tab_id("###JovManagerBrainTab"));
    EXPECT_TRUE(balanced_);
}

TEST_F(GameManagerTabFrames, RequestsForCoreTabsOrNoSlotSelectNothingAndStay) {
    frame();
    frame();
    const ImGuiID first = selected_;
    // A core tab and one past the end (every lab's slot is built).
    const std::vector<std::int32_t> requests{2, 80};
    for (const std::int32_t request : requests) {
        state_->plugins.requested_game_manager_subtab = request;
        frame();
        frame();
        EXPECT_EQ(state_->plugins.requested_game_manager_subtab, request);
        EXPECT_EQ(selected_, first);
    }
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
