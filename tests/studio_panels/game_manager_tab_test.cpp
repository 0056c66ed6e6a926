// The game manager tab drawn in headless UI frames, in English and Turkish: the sub-tab request brings each
// built lab tab to the front once, the language switch keeps it selected, and every frame leaves the style, colour
// and id stacks as it found them with no two widgets under one id.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "editor/app/game_manager_panel.h"
#include "editor/app/item_ledger.h"
#include "editor/app/lab_page_drawer.h"
#include "editor/editor_state.h"
#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/anim_tuning_tab.h"
#include "editor/lab_tabs/audio_tab.h"
#include "editor/lab_tabs/ball_training_tab.h"
#include "editor/lab_tabs/broadcast_analytics_tab.h"
#include "editor/lab_tabs/calendar_replay_tab.h"
#include "editor/lab_tabs/camera_assist_tab.h"
#include "editor/lab_tabs/career_dev_sim_staff_tab.h"
#include "editor/lab_tabs/career_sim_tab.h"
#include "editor/lab_tabs/career_tactics_fl_training_tab.h"
#include "editor/lab_tabs/character_motion_tab.h"
#include "editor/lab_tabs/choreo_tab.h"
#include "editor/lab_tabs/club_builder_tab.h"
#include "editor/lab_tabs/club_catalog_tab.h"
#include "editor/lab_tabs/club_economy_tab.h"
#include "editor/lab_tabs/competition_kit_tab.h"
#include "editor/lab_tabs/crowd_char_net_globe_tab.h"
#include "editor/lab_tabs/crowd_char_tab.h"
#include "editor/lab_tabs/development_budget_tab.h"
#include "editor/lab_tabs/devtools_diag_anim_editor_tab.h"
#include "editor/lab_tabs/facility_tab.h"
#include "editor/lab_tabs/football_life_online_session_tab.h"
#include "editor/lab_tabs/football_life_tab.h"
#include "editor/lab_tabs/game_manager_tab.h"
#include "editor/lab_tabs/graphics_anim_tactical_audio_tab.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/lab_tabs/live_match_runtime_tab.h"
#include "editor/lab_tabs/manager_discipline_tab.h"
#include "editor/lab_tabs/master_host_orchestrator_tab.h"
#include "editor/lab_tabs/match_labs_tab.h"
#include "editor/lab_tabs/match_loop_lab_pause_tab.h"
#include "editor/lab_tabs/media_press_tab.h"
#include "editor/lab_tabs/mind_manager_tactical_tab.h"
#include "editor/lab_tabs/pad_trace_realism_tab.h"
#include "editor/lab_tabs/play_style_adapter_tab.h"
#include "editor/lab_tabs/player_motor_perf_tab.h"
#include "editor/lab_tabs/player_skill_set_piece_tab.h"
#include "editor/lab_tabs/realism_replay_tab.h"
#include "editor/lab_tabs/route_menu_pad_dialogue_tab.h"
#include "editor/lab_tabs/set_piece_probe_tab.h"
#include "editor/lab_tabs/sound_stadium_mud_pet_tab.h"
#include "editor/lab_tabs/stadium_tab.h"
#include "editor/lab_tabs/street_match_tab.h"
#include "editor/lab_tabs/tactics_board_tab.h"
#include "editor/lab_tabs/tactics_v3_tab.h"
#include "editor/lab_tabs/training_teamai_tab.h"
#include "editor/lab_tabs/transfer_scout_tab.h"
#include "editor/lab_tabs/v3_flags_tab.h"
#include "editor/lab_tabs/wasm_ffi_gpf_telemetry_tab.h"
#include "editor/lab_tabs/zavoni_bank_tab.h"
#include "editor/labs/registered_labs.h"
#include "editor/rules/cockpit_rules.h"
#include "editor/shell/cockpit_operations.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/shell/studio_shell.h"
#include "engine/audio/audio_cue_director.h"
#include "engine/physics/cloth_net_solver.h"
#include "engine/project/football_workspace_path.h"
#include "engine/render/camera.h"
#include "engine/world/facility_campus.h"
#include "engine/world/scene_templates.h"
#include "engine/world/team_kit.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "jov/lab/club_catalog.h"
#include "jov/lab/lab_squads.h"
#include "jov/lab/zavoni_catalog.h"
#include "jov/match/broadcast_stinger.h"
#include "jov/match/replay_recorder.h"
#include "jov/motion/choreography_player.h"
#include "jov/motion/rig_tuning_director.h"
#include "jov/rules/career/career_calendar.h"
#include "jov/rules/career/career_match_sim.h"
#include "jov/rules/career/competition.h"
#include "jov/rules/career/story_campaign.h"
#include "jov/rules/career_labs/career_tactics_fl_training_director.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_director.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_director.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_director.h"
#include "jov/rules/career_labs/workforce_contracts_director.h"
#include "jov/rules/club/career_ops_director.h"
#include "jov/rules/club/club_builder.h"
#include "jov/rules/club/staff_hierarchy.h"
#include "jov/rules/club/staff_roles.h"
#include "jov/rules/match_ai/online_tactical_pause.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_director.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_director.h"
#include "jov/rules/online/choreo_zavoni_menu_api_director.h"
#include "jov/rules/online/football_life_online_session_director.h"
#include "jov/rules/presentation/camera_modes.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"
#include "jov/rules/tactics/match_manager_director.h"
#include "jov/rules/tactics/play_style_adapter_director.h"
#include "jov/rules/tactics/play_styles.h"
#include "jov/rules/tactics/tactical_plan_director.h"
#include "jov/workspace/ai_fields.h"
#include "jov/workspace/dribbling_fields.h"
#include "jov/workspace/match_tuning_snapshots.h"
#include "jov/workspace/set_piece_lineup_snapshots.h"
#include "jov/workspace/studio_bridge_fields.h"
#include "jov/workspace/venue_stadium_snapshots.h"
#include "jov/workspace_groups/competition_kit_record.h"
#include "tests/document_setup.h"
#include "tests/lab_tabs/page_probe.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

class GameManagerTabFrames : public HeadlessUiTest {
protected:
    GameManagerTabFrames() : HeadlessUiTest(ImVec2(1480.0f, 920.0f)) {}
    void SetUp() override {
        HeadlessUiTest::SetUp();
        state_ = english_state_with_empty_scene();
        lab::ui::id_ledger().on = true;
    }
    void TearDown() override {
        lab::ui::id_ledger() = lab::ui::IdLedger{};
        state_.reset();
        HeadlessUiTest::TearDown();
    }

    void draw() override {
        lab::ui::id_ledger().ids.clear();
        lab::ui::id_ledger().items.clear();
        ImGuiContext& g = *ImGui::GetCurrentContext();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(window_width_, window_height_));
        ImGui::Begin("Game Manager");
        const int colours = g.ColorStack.Size, vars = g.StyleVarStack.Size, ids = g.CurrentWindow->IDStack.Size;
        draw_jov_game_manager_tab(*state_, shell_, nullptr, nullptr);
        balanced_ = g.ColorStack.Size == colours && g.StyleVarStack.Size == vars &&
                    g.CurrentWindow->IDStack.Size == ids && g.CurrentTable == nullptr &&
                    g.CurrentWindow->DC.CurrentColumns == nullptr && g.CurrentTabBar == nullptr;
        ImGuiTabBar* bar = g.TabBars.GetByKey(ImGui::GetID("##JovManagerSubTabs"));
        selected_ = bar != nullptr ? bar->SelectedTabId : 0;
        tabs_ = bar != nullptr ? bar->Tabs.Size : -1;
        bar_id_ = bar != nullptr ? bar->ID : 0;
        ImGui::End();
        items_ = lab::ui::id_ledger().items;
        std::vector<std::uint32_t> seen = lab::ui::id_ledger().ids;
        std::sort(seen.begin(), seen.end());
        duplicates_ = std::adjacent_find(seen.begin(), seen.end()) != seen.end();
        widgets_ = seen.size();
    }

    ImGuiID tab_id(const char* stable) const { return ImHashStr(stable, 0, bar_id_); }

    /// Requests the slot in Turkish, then in English: each time the tab opens with more than `widgets` widgets,
    /// balanced stacks and no two widgets under one id.
    void expect_opens_in_both_languages(std::int32_t request, const char* id, std::size_t widgets) {
        for (const bool tr : {true, false}) {
            state_->language = language_of(tr);
            state_->plugins.requested_game_manager_subtab = request;
            frames_until_taken();
            EXPECT_EQ(selected_, tab_id(id)) << id << (tr ? " tr" : " en");
            EXPECT_TRUE(balanced_) << id << (tr ? " tr" : " en");
            EXPECT_FALSE(duplicates_) << id << (tr ? " tr" : " en");
            EXPECT_GT(widgets_, widgets) << id;
        }
    }
    /// Two frames in each language draw the open tab cleanly.
    void expect_draws_cleanly_in_both_languages(const char* id) {
        for (const bool tr : {true, false}) {
            state_->language = language_of(tr);
            frame();
            frame();
            EXPECT_EQ(selected_, tab_id(id));
            EXPECT_TRUE(balanced_) << id << (tr ? " tr" : " en");
            EXPECT_FALSE(duplicates_) << id << (tr ? " tr" : " en");
        }
    }

    /// Frames until the request was taken, at most a few.
    void frames_until_taken() {
        for (int i = 0; i < 4 && state_->plugins.requested_game_manager_subtab != -1; ++i) frame();
        frame();
    }

    /// Each requested tab brought up in Turkish and then English: balanced stacks, no two widgets under one id.
    void expect_drawn_cleanly(std::initializer_list<std::int32_t> requests) {
        for (const std::int32_t request : requests) {
            for (const bool tr : {true, false}) {
                state_->language = language_of(tr);
                state_->plugins.requested_game_manager_subtab = request;
                frames_until_taken();
                EXPECT_EQ(state_->plugins.requested_game_manager_subtab, -1) << request;
                EXPECT_TRUE(balanced_) << request;
                EXPECT_FALSE(duplicates_) << request << (tr ? " tr" : " en");
            }
        }
    }

    /// A point inside the left end of the widget drawn last frame under `label` (a slider's frame, not its label).
    ImVec2 widget_left(const std::string& label) const {
        for (const lab::ui::LedgerItem& item : items_)
            if (item.label == label) return ImVec2(item.x0 + 8.0f, (item.y0 + item.y1) * 0.5f);
        ADD_FAILURE() << "nothing drawn for " << label;
        return ImVec2(-100.0f, -100.0f);
    }

    /// The centre of the widget drawn last frame under `label`.
    ImVec2 widget(const std::string& label) const {
        for (const lab::ui::LedgerItem& item : items_)
            if (item.label == label) return ImVec2((item.x0 + item.x1) * 0.5f, (item.y0 + item.y1) * 0.5f);
        ADD_FAILURE() << "nothing drawn for " << label;
        return ImVec2(-100.0f, -100.0f);
    }

    /// Types the text into the slider drawn last frame under `label` (a click with Ctrl opens its text field), then
    /// Enter.
    void type_into_slider(const std::string& label, const std::string& text) {
        const ImVec2 at = widget(label);
        frame([&](ImGuiIO& io) {
            io.AddMousePosEvent(at.x, at.y);
            io.AddKeyEvent(ImGuiMod_Ctrl, true);
        });
        button(0, true);
        button(0, false);
        frame([](ImGuiIO& io) { io.AddKeyEvent(ImGuiMod_Ctrl, false); });
        type(text);
        keys({ImGuiKey_Enter});
    }

    float window_width_ = 1460.0f;
    float window_height_ = 900.0f;
    std::unique_ptr<EditorState> state_;
    StudioShell shell_;
    std::vector<lab::ui::LedgerItem> items_;
    bool balanced_ = false, duplicates_ = true;
    ImGuiID selected_ = 0, bar_id_ = 0;
    int tabs_ = 0;
    std::size_t widgets_ = 0;
};

TEST_F(GameManagerTabFrames, EachBuiltTabOpensOnRequestInBothLanguagesWithBalancedStacks) {
    struct Row {
        bool turkish;
        std::int32_t request;
        const char* id;
    };
    const Row rows[] = {{false, 27, "###JovTacticsV3Schema5Tab"}, {false, 28, "###JovManagerBrainTab"},
                        {true, 27, "###JovTacticsV3Schema5Tab"},  {true, 28, "###JovManagerBrainTab"},
                        {false, 6, "###JovTacticsBoardTab"},      {true, 6, "###JovTacticsBoardTab"},
                        {false, 12, "###JovCameraAssistTab"},     {true, 12, "###JovCameraAssistTab"},
                        {false, 8, "###JovStadiumLabTab"},        {true, 8, "###JovStadiumLabTab"},
                        {false, 65, "###JovMhoTab"},              {true, 65, "###JovMhoTab"},
                        {false, 59, "###JovFlosTab"},             {true, 59, "###JovFlosTab"},
                        {false, 61, "###JovRmpdTab"},             {true, 61, "###JovRmpdTab"},
                        {false, 69, "###JovMtbpTab"},             {true, 69, "###JovMtbpTab"},
                        {false, 37, "###JovRealismTab"},          {true, 37, "###JovRealismTab"},
                        {false, 42, "###JovGpSettleTab"},         {true, 42, "###JovGpSettleTab"},
                        {false, 52, "###JovAiV3DecisionTab"},     {true, 52, "###JovAiV3DecisionTab"},
                        {false, 53, "###JovWasmFfiGpfTab"},       {true, 53, "###JovWasmFfiGpfTab"},
                        {false, 13, "###JovBallTrainingTab"},     {true, 13, "###JovBallTrainingTab"},
                        {false, 54, "###JovMindMgrTacTab"},       {true, 54, "###JovMindMgrTacTab"},
                        {false, 55, "###JovTrAiFlTab"},           {true, 55, "###JovTrAiFlTab"},
                        {false, 4, "###JovV3FlagsTab"},           {true, 4, "###JovV3FlagsTab"},
                        {false, 5, "###JovClubCatalogTab"},       {true, 5, "###JovClubCatalogTab"},
                        {false, 19, "###JovNetcodeLabTab"},       {true, 19, "###JovNetcodeLabTab"},
                        {false, 38, "###JovSkillSpTab"},          {true, 38, "###JovSkillSpTab"},
                        {false, 44, "###JovPlayerMotorTab"},      {true, 44, "###JovPlayerMotorTab"},
                        {false, 31, "###JovPlayStyleAdapterTab"}, {true, 31, "###JovPlayStyleAdapterTab"},
                        {false, 36, "###JovCoachCovTab"},         {true, 36, "###JovCoachCovTab"},
                        {false, 49, "###JovPadTraceRealismTab"},  {true, 49, "###JovPadTraceRealismTab"},
                        {false, 30, "###JovSetPieceProbeTab"},    {true, 30, "###JovSetPieceProbeTab"},
                        {false, 33, "###JovStreetMatchTab"},      {true, 33, "###JovStreetMatchTab"},
                        {false, 32, "###JovMatchLabsTab"},        {true, 32, "###JovMatchLabsTab"},
                        {false, 63, "###JovMllpTab"},             {true, 63, "###JovMllpTab"},
                        {false, 62, "###JovLmrtTab"},             {true, 62, "###JovLmrtTab"},
                        {false, 50, "###JovMatchHandoffAuthTab"}, {true, 50, "###JovMatchHandoffAuthTab"},
                        {false, 14, "###JovCompKitTab"},          {true, 14, "###JovCompKitTab"},
                        {false, 17, "###JovClubEconTab"},         {true, 17, "###JovClubEconTab"},
                        {false, 20, "###JovTransferScoutTab"},    {true, 20, "###JovTransferScoutTab"},
                        {false, 48, "###JovCareerOpsTab"},        {true, 48, "###JovCareerOpsTab"},
                        {false, 26, "###JovBuilderStoreTab"},     {true, 26, "###JovBuilderStoreTab"},
                        {false, 51, "###JovWorkforceContractsTab"}, {true, 51, "###JovWorkforceContractsTab"},
                        {false, 57, "###JovCdssTab"},             {true, 57, "###JovCdssTab"},
                        {false, 72, "###JovTffmTab"},             {true, 72, "###JovTffmTab"},
                        {false, 29, "###JovAnimTuningTab"},       {true, 29, "###JovAnimTuningTab"},
                        {false, 34, "###JovCharMotionTab"},       {true, 34, "###JovCharMotionTab"},
                        {false, 35, "###JovMoraleTutTab"},        {true, 35, "###JovMoraleTutTab"},
                        {false, 43, "###JovModelPhoneTab"},       {true, 43, "###JovModelPhoneTab"},
                        {false, 64, "###JovDdaeTab"},             {true, 64, "###JovDdaeTab"},
                        {false, 66, "###JovCtftTab"},             {true, 66, "###JovCtftTab"},
                        {false, 67, "###JovCzmaTab"},             {true, 67, "###JovCzmaTab"},
                        {false, 70, "###JovPsslTab"},             {true, 70, "###JovPsslTab"},
                        {false, 71, "###JovChlpTab"},             {true, 71, "###JovChlpTab"},
                        {false, 73, "###JovCrbcTab"},             {true, 73, "###JovCrbcTab"},
                        {false, 15, "###JovFacilityTab"},         {true, 15, "###JovFacilityTab"},
                        {false, 41, "###JovCamEmblemTab"},        {true, 41, "###JovCamEmblemTab"},
                        {false, 21, "###JovStadiumArchTab"},      {true, 21, "###JovStadiumArchTab"},
                        {false, 45, "###JovFacilityMindTab"},     {true, 45, "###JovFacilityMindTab"},
                        {false, 46, "###JovFacilityDecorTab"},    {true, 46, "###JovFacilityDecorTab"},
                        {false, 39, "###JovGoalNetPhysTab"},      {true, 39, "###JovGoalNetPhysTab"},
                        {false, 47, "###JovMatchBroadcastTab"},   {true, 47, "###JovMatchBroadcastTab"},
                        {false, 68, "###JovFhbfTab"}, {true, 68, "###JovFhbfTab"},
                        {false, 56, "###JovGataTab"}, {true, 56, "###JovGataTab"},
                        {false, 58, "###JovSsmpTab"}, {true, 58, "###JovSsmpTab"},
                        {false, 60, "###JovCcngTab"}, {true, 60, "###JovCcngTab"},
                        {false, 7, "###JovZavoniBankTab"},        {true, 7, "###JovZavoniBankTab"},
                        {false, 9, "###JovChoreoLabTab"},         {true, 9, "###JovChoreoLabTab"},
                        {false, 24, "###JovCareerSimTab"},        {true, 24, "###JovCareerSimTab"},
                        {false, 25, "###JovCalendarReplayTab"},   {true, 25, "###JovCalendarReplayTab"},
                        {false, 16, "###JovZuzadereViviTab"},     {true, 16, "###JovZuzadereViviTab"},
                        {false, 22, "###JovMediaPressTab"},       {true, 22, "###JovMediaPressTab"},
                        {false, 23, "###JovDevBudgetTab"},        {true, 23, "###JovDevBudgetTab"}};
    // Every lab and every cockpit tab is built.
    const int built = static_cast<int>(lab_sub_tab_slots().size() + cockpit_core_tabs().size());
    for (const Row& row : rows) {
        state_->language = language_of(row.turkish);
        state_->plugins.requested_game_manager_subtab = row.request;
        frames_until_taken();
        EXPECT_EQ(state_->plugins.requested_game_manager_subtab, -1);
        EXPECT_EQ(selected_, tab_id(row.id)) << row.id << (row.turkish ? " tr" : " en");
        EXPECT_EQ(tabs_, built);  // the built core tabs and the built lab tabs only
        EXPECT_TRUE(balanced_) << row.id;
        EXPECT_FALSE(duplicates_) << row.id;
        EXPECT_GT(widgets_, 10u) << row.id;  // the tab's content was drawn
    }
}

TEST_F(GameManagerTabFrames, ClicksOnTheTabsReachTheirDirectorsAndTheWorkspace) {
    state_->plugins.requested_game_manager_subtab = 28;
    frames_until_taken();
    click(widget("Yellow Card"));
    EXPECT_EQ(state_->labs->director<jov::MatchManagerDisciplineDirector>().yellows, 1);
    EXPECT_EQ(state_->features.jov_workspace.manager_discipline.yellow_cards, 1);
    EXPECT_TRUE(balanced_);
}

// The tactics board drawn as a canvas of the page: a drag with the mouse off the board's edge reaches the line-up
// through the drawer (the page's buttons are a case of tests/lab_tabs/page_cases_venue_studio.cpp).
TEST_F(GameManagerTabFrames, TheTacticsBoardCanvasPicksAndDragsWithTheMouse) {
    state_->plugins.requested_game_manager_subtab = 6;
    frames_until_taken();
    const auto& lineup = state_->features.jov_workspace.squad_lineup;
    ASSERT_EQ(lineup.starters.size(), 11u);  // the empty line-up was rebuilt before the first draw
    const ImVec2 board = widget("##JovPitchCanvas");
    const ImVec2 origin(board.x - kBoardWidth * 0.5f, board.y - kBoardHeight * 0.5f);
    const auto& s = lineup.starters[2];
    const ImVec2 marker(origin.x + s.x_norm * kBoardWidth, origin.y + s.y_norm * kBoardHeight);
    // Dragged off the board to the right and below: the starter ends on the pitch's edge, selected.
    drag(ImVec2(marker.x + 3.0f, marker.y), ImVec2(origin.x + kBoardWidth + 200.0f, origin.y + kBoardHeight + 90.0f));
    frame();
    const TacticsBoardTabState& tab = state_->labs->get<labs::TacticsBoardModule>().tab;
    EXPECT_EQ(tab.selected, 2);
    EXPECT_EQ(tab.dragged, -1);
    EXPECT_FLOAT_EQ(lineup.starters[2].x_norm, 0.96f);
    EXPECT_FLOAT_EQ(lineup.starters[2].y_norm, 0.94f);
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

// The stadium page in the studio: a combo opened and picked with the mouse rebuilds the studio's nets, Apply All and
// the test shot reach its scene and nets, and with a net still rippling the page draws cleanly in both languages
// (the page's other controls are a case of tests/lab_tabs/page_cases_venue_studio.cpp).
TEST_F(GameManagerTabFrames, TheStadiumPagesCombosAndButtonsReachTheStudiosSceneAndNets) {
    state_->load_template(ProjectTemplate::FootballStadium);
    state_->plugins.requested_game_manager_subtab = 8;
    frames_until_taken();
    auto& env = state_->features.jov_workspace.stadium_environment;
    click(widget("Net Weave System"));
    click(widget("Hexagonal"));
    EXPECT_EQ(env.goal_net_system, "hex");
    ClothNetParams hex;
    apply_goal_net_system_preset(hex, "hex");
    EXPECT_EQ(state_->features.away_goal_net.params().stiffness, hex.stiffness);
    click(widget("Weather"));
    click(widget("Heavy Snow"));
    click(widget("☀ Apply All to 3D WebGPU Scene"));
    EXPECT_EQ(state_->document.scene.environment.fog_density, 0.0058f);
    EXPECT_EQ(shell_.build_status.rfind("✓ Applied stadium atmosphere, PBR pitch & net to 3D scene (", 0), 0u);
    click(widget("⚽ Fire Test Shot (Ripple 3D Net)"));
    EXPECT_FALSE(state_->features.away_goal_net.at_rest());
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
    for (const bool tr : {true, false}) {
        state_->language = language_of(tr);
        frame();
        frame();
        EXPECT_EQ(selected_, tab_id("###JovStadiumLabTab"));
        EXPECT_TRUE(balanced_);
        EXPECT_FALSE(duplicates_) << (tr ? "tr" : "en");
    }
}

// The Club Catalog's match-up line in the studio: its Apply, clicked with the mouse, dresses the scene and names the
// clubs on the scoreboard; Ctrl+Z's undo brings both back.
TEST_F(GameManagerTabFrames, TheClubCatalogsApplyIsClickedAndUndone) {
    state_->load_template(ProjectTemplate::FootballStadium);
    const std::string scene = state_->document.scene.to_json_pretty();
    state_->plugins.requested_game_manager_subtab = 5;  // bar position 6
    frames_until_taken();
    click(widget("\xF0\x9F\x8F\x9F Apply to 3D Scene"));
    EXPECT_EQ(shell_.build_status.rfind("\xE2\x9C\x93 Applied 3D kits: ", 0), 0u) << shell_.build_status;
    EXPECT_NE(state_->document.scene.to_json_pretty(), scene);
    EXPECT_NE(state_->features.broadcast_hud.home_code, "IST");
    lab::step_studio_history(*state_, shell_, false);
    EXPECT_EQ(state_->document.scene.to_json_pretty(), scene);
    EXPECT_EQ(state_->features.broadcast_hud.home_code, "IST");
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

// The tournaments tab's seed is an unsigned field: a typed value below 1, a negative one included, is stored as
// 1 and one past the 32-bit range as its top, never wrapped round.
TEST_F(GameManagerTabFrames, ASeedTypedBelowOneIsStoredAsOne) {
    state_->language = Language::English;
    state_->plugins.requested_game_manager_subtab = 14;
    frames_until_taken();
    const jov::CompetitionKitWorkspaceSnapshot& group = state_->features.jov_workspace.competition_kit;
    const struct {
        const char* typed;
        std::uint32_t stored;
    } rows[] = {{"-5", 1u}, {"0", 1u}, {"7", 7u}, {"-4294967291", 1u}, {"4294967295", 4294967295u},
                {"99999999999", 4294967295u}, {"42", 42u}};
    for (const auto& row : rows) {
        click(widget("Seed"));
        type(row.typed);
        keys({ImGuiKey_Enter});
        EXPECT_EQ(group.seed, row.stored) << row.typed;
    }
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

// The WASM telemetry page as drawn: drawing alone never writes a double back through its slider's float, and the
// preset row starts at the page's left edge, where the first section's first slider starts, all on one line (what
// its controls and buttons do is a page case).
TEST_F(GameManagerTabFrames, TheWasmTelemetryPageLeavesItsDoublesAloneAndLinesUpItsPresets) {
    state_->plugins.requested_game_manager_subtab = 53;
    frames_until_taken();
    auto& config = state_->labs->director<jov::WasmFfiGpfTelemetryDirector>().config;
    config.tired_factor = 0.1;
    config.raw_player_x_m = 19.3;
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(config.tired_factor, 0.1);
    EXPECT_EQ(config.raw_player_x_m, 19.3);

    const auto left_of = [this](const std::string& label) {
        for (const lab::ui::LedgerItem& item : items_)
            if (item.label == label) return item.x0;
        ADD_FAILURE() << "nothing drawn for " << label;
        return -1.0f;
    };
    EXPECT_EQ(left_of("v3-telemetry-full-ffi"), left_of("GFR Replay Version (1..5)"));
    EXPECT_LT(left_of("v3-telemetry-full-ffi"), left_of("gpf-sprint-intercept"));
    EXPECT_EQ(widget("v3-telemetry-full-ffi").y, widget("force-field-support-mid").y);
    for (const bool tr : {true, false}) {
        state_->language = language_of(tr);
        frame();
        frame();
        EXPECT_EQ(selected_, tab_id("###JovWasmFfiGpfTab"));
        EXPECT_TRUE(balanced_);
        EXPECT_FALSE(duplicates_) << (tr ? "tr" : "en");
    }
}

// A control its page marks as not read back from the workspace says so in its tooltip once the pointer rests on it,
// in the interface language; a control the pull gives back shows no tooltip.
TEST_F(GameManagerTabFrames, AControlNotReadBackSaysSoInItsTooltip) {
    const auto tooltip_shown = [] {
        ImGuiContext& g = *ImGui::GetCurrentContext();
        for (ImGuiWindow* w : g.Windows)
            if (w->Active && (w->Flags & ImGuiWindowFlags_Tooltip) != 0) return w;
        return static_cast<ImGuiWindow*>(nullptr);
    };
    struct Case {
        Language lang;
        const char* marked;
        const char* given_back;
    };
    for (const Case& c : {Case{Language::English, "Target P95 Frame (ms)", "Target Speed (m/s)"},
                          Case{Language::Turkish, "Hedef P95 Kare (ms)", "Hedef Hız (m/s)"}}) {
        SCOPED_TRACE(c.marked);
        state_->language = c.lang;
        state_->plugins.requested_game_manager_subtab = 44;
        frames_until_taken();
        const std::string text = lab::not_read_back_mark(lab::NotReadBack::Computed, c.lang).text;
        for (int k = 0; k < 40; ++k) move_to(widget(c.marked));
        const ImGuiWindow* tip = tooltip_shown();
        ASSERT_NE(tip, nullptr);
        EXPECT_NEAR(tip->ContentSize.x, ImGui::CalcTextSize(text.c_str()).x, 1.0f);
        EXPECT_NEAR(tip->ContentSize.y, ImGui::GetTextLineHeight(), 1.0f);  // one line: the slider has no tooltip of its own
        for (int k = 0; k < 40; ++k) move_to(widget(c.given_back));
        EXPECT_EQ(tooltip_shown(), nullptr);
        move_to(ImVec2(-100.0f, -100.0f));
    }
}

TEST_F(GameManagerTabFrames, TheCoreTabsDrawCleanlyInBothLanguages) {
    shell_.build_status = "✗ Push failed";
    state_->features.jov_workspace.v3_flags.home_off = {"press", "width", "depth"};
    for (const bool tr : {false, true}) {
        state_->language = language_of(tr);
        for (const CoreTab& core : cockpit_core_tabs()) {
            ASSERT_NE(core.page, nullptr);
            frame();
            ImGuiContext& g = *ImGui::GetCurrentContext();
            ImGuiTabBar* bar = g.TabBars.GetByKey(bar_id_);
            ASSERT_NE(bar, nullptr);
            const std::string label(lab::pick(core.label, language_of(tr)));
            bar->NextSelectedTabId = tab_id(("###" + std::string(core.id)).c_str());
            frame();
            frame();
            EXPECT_EQ(selected_, tab_id(("###" + std::string(core.id)).c_str())) << label;
            EXPECT_TRUE(balanced_) << label;
            EXPECT_FALSE(duplicates_) << label;
            EXPECT_GT(widgets_, 3u) << label;
        }
    }
}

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

namespace quor::editor {
namespace {

class LabIdLedger : public HeadlessUiTest {
protected:
    void draw() override {
        lab::ui::id_ledger() = lab::ui::IdLedger{true, {}, {}};
        ImGui::Begin("Ledger");
        ImGui::Button("Sync");
        lab::ui::note_item("Sync");
        ImGui::SmallButton("Sync");  // the same label in one scope: one id twice
        lab::ui::note_item("Sync");
        ImGui::Button("Sync###other");
        lab::ui::note_item("Sync###other");
        ImGui::End();
        ids_ = lab::ui::id_ledger().ids;
        lab::ui::id_ledger() = lab::ui::IdLedger{};
    }
    std::vector<std::uint32_t> ids_;
};

TEST_F(LabIdLedger, SeesTwoWidgetsUnderOneId) {
    frame();
    ASSERT_EQ(ids_.size(), 3u);
    EXPECT_EQ(ids_[0], ids_[1]);
    EXPECT_NE(ids_[0], ids_[2]);
}

}  // namespace
}  // namespace quor::editor
