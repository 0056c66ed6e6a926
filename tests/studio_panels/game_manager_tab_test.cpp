// The game manager tab drawn in headless UI frames, in English and Turkish: the sub-tab request brings each
// built lab tab to the front once, the language switch keeps it selected, and every frame leaves the style, colour
// and id stacks as it found them with no two widgets under one id.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "editor/app/lab_page_drawer.h"
#include "editor/editor_state.h"
#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/ai_v3_audit_tab.h"
#include "editor/lab_tabs/audio_palette_tab.h"
#include "editor/lab_tabs/audio_tab.h"
#include "editor/lab_tabs/anim_tuning_tab.h"
#include "editor/lab_tabs/ball_training_tab.h"
#include "editor/lab_tabs/broadcast_analytics_tab.h"
#include "editor/lab_tabs/camera_assist_tab.h"
#include "editor/lab_tabs/career_dev_sim_staff_tab.h"
#include "editor/lab_tabs/career_ops_tab.h"
#include "editor/lab_tabs/career_tactics_tab.h"
#include "editor/lab_tabs/character_motion_tab.h"
#include "editor/lab_tabs/club_builder_tab.h"
#include "editor/lab_tabs/club_catalog_tab.h"
#include "editor/lab_tabs/club_economy_tab.h"
#include "editor/lab_tabs/transfer_scout_tab.h"
#include "editor/labs/registered_labs.h"
#include "engine/render/camera.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/club/staff_hierarchy.h"
#include "jov/rules/club/staff_roles.h"
#include "editor/lab_tabs/cup_replay_tab.h"
#include "editor/lab_tabs/competition_kit_tab.h"
#include "editor/lab_tabs/development_budget_tab.h"
#include "editor/lab_tabs/devtools_diag_tab.h"
#include "editor/lab_tabs/camera_emblem_tab.h"
#include "editor/lab_tabs/calendar_replay_tab.h"
#include "editor/lab_tabs/career_sim_tab.h"
#include "editor/lab_tabs/choreo_lab_tab.h"
#include "editor/lab_tabs/club_catalog_tab.h"
#include "editor/lab_tabs/coach_coverage_tab.h"
#include "editor/app/game_manager_panel.h"
#include "editor/rules/cockpit_rules.h"
#include "editor/shell/cockpit_operations.h"
#include "editor/lab_tabs/crowd_char_tab.h"
#include "editor/lab_tabs/facility_decor_tab.h"
#include "editor/lab_tabs/facility_mind_tab.h"
#include "editor/lab_tabs/facility_tab.h"
#include "editor/lab_tabs/football_life_session_tab.h"
#include "editor/lab_tabs/crowd_char_net_globe_tab.h"
#include "editor/lab_tabs/figure_hub_builder_tab.h"
#include "editor/lab_tabs/football_life_tab.h"
#include "editor/lab_tabs/game_manager_tab.h"
#include "editor/lab_tabs/gfx_anim_tactical_audio_tab.h"
#include "editor/lab_tabs/sound_stadium_mud_pet_tab.h"
#include "editor/lab_tabs/goal_net_physics_tab.h"
#include "editor/lab_tabs/match_broadcast_tab.h"
#include "editor/lab_tabs/gamepad_settlement_tab.h"
#include "editor/lab_tabs/lab_frame_ui.h"
#include "editor/lab_tabs/live_match_runtime_tab.h"
#include "editor/lab_tabs/manager_brain_tab.h"
#include "editor/lab_tabs/match_handoff_tab.h"
#include "editor/lab_tabs/match_labs_tab.h"
#include "editor/lab_tabs/match_loop_tab.h"
#include "editor/lab_tabs/media_press_tab.h"
#include "editor/lab_tabs/stadium_architect_tab.h"
#include "editor/lab_tabs/stadium_tab.h"
#include "editor/lab_tabs/street_match_tab.h"
#include "editor/lab_tabs/mind_manager_tab.h"
#include "editor/lab_tabs/model_save_phone_tab.h"
#include "editor/lab_tabs/morale_tutorial_tab.h"
#include "editor/lab_tabs/netcode_tab.h"
#include "editor/lab_tabs/pad_trace_tab.h"
#include "editor/lab_tabs/player_motor_tab.h"
#include "editor/lab_tabs/playstyle_adapter_tab.h"
#include "editor/lab_tabs/master_host_tab.h"
#include "editor/lab_tabs/milestones_probe_tab.h"
#include "editor/lab_tabs/realism_replay_tab.h"
#include "editor/lab_tabs/route_menu_pad_tab.h"
#include "editor/lab_tabs/skill_setpiece_tab.h"
#include "editor/lab_tabs/setpiece_probe_tab.h"
#include "editor/lab_tabs/tactics_board_tab.h"
#include "editor/lab_tabs/tactics_v3_tab.h"
#include "editor/lab_tabs/v3_flags_tab.h"
#include "editor/lab_tabs/workforce_contracts_tab.h"
#include "editor/lab_tabs/training_teamai_tab.h"
#include "editor/lab_tabs/trophies_media_tab.h"
#include "editor/lab_tabs/wasm_ffi_gpf_tab.h"
#include "editor/lab_tabs/zavoni_bank_tab.h"
#include "editor/shell/studio_shell.h"
#include "engine/audio/audio_cue_director.h"
#include "engine/physics/cloth_net_solver.h"
#include "engine/world/facility_campus.h"
#include "engine/world/stadium_architect.h"
#include "jov/rules/presentation/camera_modes.h"
#include "engine/project/football_workspace_path.h"
#include "jov/rules/online/football_life_online_session_director.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_director.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_director.h"
#include "jov/rules/tactics/match_manager_director.h"
#include "jov/rules/tactics/tactical_plan_director.h"
#include "jov/rules/tactics/play_style_adapter_director.h"
#include "jov/rules/tactics/play_styles.h"
#include "jov/lab/lab_squads.h"
#include "jov/match/broadcast_stinger.h"
#include "jov/workspace_groups/menu_hub_club_screen_groups.h"
#include "jov/workspace_groups/runtime_host_devtools_groups.h"
#include "jov/lab/club_catalog.h"
#include "jov/lab/zavoni_catalog.h"
#include "jov/motion/choreography_player.h"
#include "jov/rules/match_ai/online_tactical_pause.h"
#include "jov/workspace_groups/career_club_groups.h"
#include "jov/rules/career/career_calendar.h"
#include "jov/rules/career/career_match_sim.h"
#include "jov/rules/career/story_campaign.h"
#include "jov/match/replay_recorder.h"
#include "jov/workspace/match_tuning_snapshots.h"
#include "jov/workspace/venue_stadium_snapshots.h"
#include "jov/workspace/set_piece_lineup_snapshots.h"
#include "engine/world/team_kit.h"
#include "jov/rules/career/competition.h"
#include "jov/rules/club/career_ops_director.h"
#include "jov/rules/club/club_builder.h"
#include "jov/workspace_groups/match_control_facility_groups.h"
#include "jov/rules/career_labs/workforce_contracts_director.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_director.h"
#include "jov/motion/rig_tuning_director.h"
#include "jov/rules/tactics/morale_tutorial_director.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"
#include "jov/rules/career_labs/career_tactics_fl_training_director.h"
#include "jov/rules/online/choreo_zavoni_menu_api_director.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_director.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_director.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

class GameManagerTabFrames : public HeadlessUiTest {
protected:
    GameManagerTabFrames() : HeadlessUiTest(ImVec2(1480.0f, 920.0f)) {}
    void SetUp() override {
        HeadlessUiTest::SetUp();
        state_ = english_state_with_empty_scene();
        tactics_v3_tab_state() = TacticsV3TabState{};
        tactics_board_tab_state() = TacticsBoardTabState{};
        milestones_probe_tab_state() = MilestonesProbeTabState{};
        realism_replay_tab_state() = RealismReplayTabState{};
        gamepad_settlement_tab_state() = GamepadSettlementTabState{};
        ai_v3_audit_tab_state() = AiV3AuditTabState{};
        ball_training_tab_state() = BallTrainingTabState{};
        playstyle_adapter_tab_state() = PlayStyleAdapterTabState{};
        coach_coverage_tab_state() = CoachCoverageTabState{};
        setpiece_probe_tab_state() = SetPieceProbeTabState{};
        street_match_tab_state() = StreetMatchTabState{};
        match_labs_tab_state() = MatchLabsTabState{};
        match_handoff_tab_state() = MatchHandoffTabState{};
        competition_kit_tab_state() = CompetitionKitTabState{};
        club_economy_tab_state() = ClubEconomyTabState{};
        career_ops_tab_state() = CareerOpsTabState{};
        club_builder_tab_state() = ClubBuilderTabState{};
        workforce_contracts_tab_state() = WorkforceContractsTabState{};
        trophies_media_tab_state() = TrophiesMediaTabState{};
        anim_tuning_tab_state() = AnimTuningTabState{};
        character_motion_tab_state() = CharacterMotionTabState{};
        morale_tutorial_tab_state() = MoraleTutorialTabState{};
        model_save_phone_tab_state() = ModelSavePhoneTabState{};
        cup_replay_tab_state() = CupReplayTabState{};
        wasm_ffi_gpf_tab_state() = WasmFfiGpfTabState{};
        zavoni_bank_tab_state() = ZavoniBankTabState{};
        choreo_lab_tab_state() = ChoreoLabTabState{};
        calendar_replay_tab_state() = CalendarReplayTabState{};
        media_press_tab_state() = MediaPressTabState{};
        development_tab_state() = DevelopmentTabState{};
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
        ImGui::SetNextWindowSize(ImVec2(1460, window_height_));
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
    state_->plugins.requested_game_manager_subtab = 27;
    frames_until_taken();
    click(widget("Gegenpress"));
    EXPECT_EQ(state_->features.jov_workspace.tactics_plan_v3.preset_id, "gegenpress");
    jov::TacticalPlanV3Director gegenpress;
    gegenpress.apply_tactical_preset("gegenpress");
    EXPECT_EQ(state_->features.shared->tactical_plan_v3_director.instruction_values, gegenpress.instruction_values);
    EXPECT_NE(tactics_v3_tab_state().status.text.find("Loaded Tactics V3 preset: Gegenpress"), std::string::npos);

    click(widget("Settled Defence"));
    EXPECT_EQ(tactics_v3_tab_state().moment, jov::TacticalMacroMomentV3::SettledDefence);
    EXPECT_EQ(state_->features.jov_workspace.tactics_plan_v3.active_moment, "settled-defence");

    std::error_code ec;
    std::filesystem::remove(jov::default_jov_workspace_file(), ec);
    click(widget("Sync DUDUDER_IZIVOVEZO_V1"));
    EXPECT_TRUE(std::filesystem::exists(jov::default_jov_workspace_file()));
    EXPECT_NE(tactics_v3_tab_state().status.text.find("Synced Tactics V3 Schema-5 to live game."), std::string::npos);

    state_->plugins.requested_game_manager_subtab = 28;
    frames_until_taken();
    click(widget("Yellow Card"));
    EXPECT_EQ(state_->labs->director<jov::MatchManagerDisciplineDirector>().yellows, 1);
    EXPECT_EQ(state_->features.jov_workspace.manager_discipline.yellow_cards, 1);
    EXPECT_TRUE(balanced_);
}

TEST_F(GameManagerTabFrames, TheTacticsBoardPicksDragsAndPressesWithTheMouse) {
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
    EXPECT_EQ(tactics_board_tab_state().selected, 2);
    EXPECT_EQ(tactics_board_tab_state().dragged, -1);
    EXPECT_FLOAT_EQ(lineup.starters[2].x_norm, 0.96f);
    EXPECT_FLOAT_EQ(lineup.starters[2].y_norm, 0.94f);

    click(widget("4-4-2"));
    EXPECT_EQ(state_->features.jov_workspace.tactics_v3.formation, "4-4-2");
    EXPECT_EQ(lineup.starters[2].x_norm, jov::SquadLineupSnapshot::formation_slots_norm("4-4-2")[2].first);
    EXPECT_EQ(shell_.build_status.rfind("✓ Formation updated: 4-4-2 (", 0), 0u);
    click(widget("FW"));
    EXPECT_EQ(lineup.starters[2].role, "FW");
    click(widget("↺ Reset"));
    EXPECT_EQ(lineup.starters[2].role, jov::SquadLineupSnapshot::from_club_squad(jov::ClubSquad::castelmar_5star(),
                                                                                 "4-4-2").starters[2].role);
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

TEST_F(GameManagerTabFrames, TheCameraTabFramesTheViewportAndPushesTheGameplayControl) {
    state_->plugins.requested_game_manager_subtab = 12;
    frames_until_taken();
    click(widget("Career"));
    EXPECT_EQ(state_->features.jov_workspace.camera_rig.mode, "manager-wide");
    // The snap loads the stadium from the empty scene and puts the viewport camera on the broadcast shot.
    const ViewportCamera before = state_->viewport.camera;
    click(widget("📷 Snap 3D Viewport Camera"));
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    const ViewportCamera& after = state_->viewport.camera;
    EXPECT_TRUE(after.distance != before.distance || after.yaw != before.yaw || after.pitch != before.pitch);
    EXPECT_EQ(shell_.build_status.rfind("✓ Framed 3D viewport camera: manager-wide (FOV ", 0), 0u);
    // Live follow on: the frame loop moves the camera from here on.
    click(widget("🎥 Live Follow 3D Viewport"));
    EXPECT_TRUE(state_->features.broadcast_camera_live_follow);

    click(widget("Full Manual Pro"));
    EXPECT_EQ(state_->features.jov_workspace.gameplay_control.assist.shot, "manual");
    click(widget("5"));
    EXPECT_EQ(state_->features.jov_workspace.gameplay_control.game_speed_gear, 5.0f);
    EXPECT_EQ(state_->features.jov_workspace.studio_bridge.game_speed_gear, 4);
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

TEST_F(GameManagerTabFrames, TheBallTabRestylesTheBallFiltersDrillsAndSyncs) {
    state_->plugins.requested_game_manager_subtab = 13;
    frames_until_taken();
    click(widget("Neon Night"));
    EXPECT_EQ(state_->features.jov_workspace.ball_training.ball_style, "neon");
    EXPECT_EQ(shell_.build_status.rfind("✓ Updated 32-panel 3D match ball: Neon Night (", 0), 0u) << shell_.build_status;
    click(widget("⚽ Apply to 3D Arena"));
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_EQ(shell_.build_status.rfind("✓ Rebuilt 32-panel ball in 3D WebGPU scene: neon (", 0), 0u);
    click(widget("Set"));
    EXPECT_EQ(ball_training_tab_state().category, "setpieces");
    frame();
    click(widget("Penalties  [penalty]"));
    EXPECT_EQ(state_->features.jov_workspace.ball_training.training_scenario, "penalty");
    EXPECT_EQ(ball_training_tab_state().session.scenario_id, "penalty");
    click(widget("Standard Goal"));
    EXPECT_EQ(state_->features.jov_workspace.ball_training.street_goal_size, "standard");
    click(widget("🎯 Stage Drill in 3D Scene"));
    EXPECT_EQ(shell_.build_status.rfind("✓ Staged 3D drill props: penalty (3 props · ", 0), 0u) << shell_.build_status;
    click(widget("✓ Push Ball Style, Training & Venue Profile to QuorJOV (Sync →)"));
    EXPECT_EQ(shell_.build_status.rfind(shell_.build_status_ok ? "✓ Synced Ball (neon) & Training (penalty) (rev "
                                                               : "✗ Workspace save failed",
                                        0),
              0u)
        << shell_.build_status;
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

TEST_F(GameManagerTabFrames, TheStadiumTabsCombosButtonsAndNetsAnswerTheMouse) {
    state_->load_template(ProjectTemplate::FootballStadium);
    state_->plugins.requested_game_manager_subtab = 8;
    frames_until_taken();
    auto& env = state_->features.jov_workspace.stadium_environment;
    // A new net weave rebuilds both nets in the frame it is picked.
    click(widget("Net Weave System"));
    click(widget("Hexagonal"));
    EXPECT_EQ(env.goal_net_system, "hex");
    ClothNetParams hex;
    apply_goal_net_system_preset(hex, "hex");
    EXPECT_EQ(state_->features.away_goal_net.params().stiffness, hex.stiffness);
    // The weather waits for Apply All: the sky stays until then.
    const float sun = state_->document.scene.environment.sun_intensity;
    click(widget("Weather"));
    click(widget("Heavy Snow"));
    EXPECT_EQ(env.weather, "snow-heavy");
    EXPECT_EQ(state_->document.scene.environment.sun_intensity, sun);
    click(widget("☀ Apply All to 3D WebGPU Scene"));
    EXPECT_EQ(state_->document.scene.environment.fog_density, 0.0058f);
    EXPECT_EQ(shell_.build_status.rfind("✓ Applied stadium atmosphere, PBR pitch & net to 3D scene (", 0), 0u);

    click(widget("⚽ Fire Test Shot (Ripple 3D Net)"));
    EXPECT_FALSE(state_->features.away_goal_net.at_rest());
    EXPECT_EQ(shell_.build_status.rfind("✓ Test shot rippled 3D East goal net (broadcast/hex · ", 0), 0u);
    click(widget("⏹ Calm Nets"));
    EXPECT_TRUE(state_->features.away_goal_net.at_rest());
    click(widget("Derby Rain"));
    EXPECT_EQ(env, jov::StadiumEnvironmentSnapshot::preset_by_name("derby_rain"));
    EXPECT_EQ(shell_.build_status.rfind("✓ Applied stadium preset: Derby Rain (", 0), 0u);
    EXPECT_TRUE(shell_.build_status_ok);
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
    // Filled by those actions, with a net still rippling, the tab draws cleanly in both languages.
    click(widget("⚽ Fire Test Shot (Ripple 3D Net)"));
    for (const bool tr : {true, false}) {
        state_->language = language_of(tr);
        frame();
        frame();
        EXPECT_EQ(selected_, tab_id("###JovStadiumLabTab"));
        EXPECT_TRUE(balanced_);
        EXPECT_FALSE(duplicates_) << (tr ? "tr" : "en");
    }
}

TEST_F(GameManagerTabFrames, TheBroadcastTabRecordsClickedShotsPlaysTheStingerAndPushes) {
    broadcast_analytics_tab_state() = BroadcastAnalyticsTabState{};
    auto& engine = state_->features.broadcast_analytics_engine;
    const auto& group = state_->features.jov_workspace.broadcast_analytics;
    expect_opens_in_both_languages(18, "###JovBroadcastAnalyticsTab", 20);
    // The small pitch, the away side and a save; a click at the canvas's left edge is the pitch's left end.
    click(widget("Halı Saha 44x24m"));
    EXPECT_EQ(group.venue_mode, "halisaha");
    click(widget("← Away"));
    click(widget("Saved"));
    frame();
    const std::size_t shots = engine.shots.size();
    const ImVec2 canvas = widget("##BroadcastShotPitchCanvas");
    const lab::ui::LedgerItem* item = nullptr;
    for (const auto& i : items_)
        if (i.label == "##BroadcastShotPitchCanvas") item = &i;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->y1 - item->y0, kBroadcastPitchHeight);
    click(ImVec2(item->x0 + 0.5f, canvas.y));
    ASSERT_EQ(engine.shots.size(), shots + 1);
    EXPECT_EQ(engine.shots.back().team, 1);
    EXPECT_EQ(engine.shots.back().outcome, 1);
    EXPECT_NEAR(engine.shots.back().x, -22.0f, 0.2f);
    EXPECT_EQ(engine.shots.back().minute, 74);
    EXPECT_EQ(shell_.build_status.rfind("✓ Shot recorded (Batu Selvi): xG ", 0), 0u) << shell_.build_status;
    EXPECT_EQ(group.away_xg, engine.away.xg);

    state_->session.live_view = true;
    click(widget("🎬 Play Stinger on 3D Viewport"));
    EXPECT_EQ(state_->features.broadcast_stinger_director.phase, static_cast<std::uint8_t>(jov::StingerPhase::Cover));
    EXPECT_FALSE(state_->session.live_view);
    click(widget("Lower-Third Banner"));
    EXPECT_FALSE(group.show_lower_third);
    EXPECT_TRUE(state_->features.broadcast_hud.show_lower_third);  // the switch alone leaves the viewport
    click(widget("📺 Apply to 3D Broadcast HUD"));
    EXPECT_FALSE(state_->features.broadcast_hud.show_lower_third);
    EXPECT_EQ(shell_.build_status.rfind("✓ Updated 3D Broadcast HUD & Scorebug (", 0), 0u);

    std::error_code ec;
    std::filesystem::remove(jov::default_jov_workspace_file(), ec);
    click(widget("⚡ Push Live to QuorJOV"));
    EXPECT_TRUE(std::filesystem::exists(jov::default_jov_workspace_file()));
    click(widget("Clear"));
    EXPECT_TRUE(engine.shots.empty());
    // Emptied, with the stinger still running, the tab draws cleanly in both languages.
    expect_draws_cleanly_in_both_languages("###JovBroadcastAnalyticsTab");
}

TEST_F(GameManagerTabFrames, TheCrowdTabEditsTheTifoScalesAPlayerAndSyncs) {
    crowd_char_tab_state() = CrowdCharTabState{};
    const auto& tifo = state_->features.jov_workspace.crowd_tifo;
    const auto& look = state_->features.jov_workspace.character_studio;
    expect_opens_in_both_languages(10, "###JovCrowdCharTab", 15);
    click(widget_left("Stand Text"));
    type("ab-c");
    // Typed into the stored code, sanitised at each edit: letters upper-cased, the hyphen gone, six at most.
    EXPECT_EQ(tifo.banner_code.size(), 6u) << tifo.banner_code;
    EXPECT_EQ(tifo.banner_code.find_first_not_of("ABCS"), std::string::npos) << tifo.banner_code;
    click(widget("🎲 Randomize"));
    EXPECT_EQ(look.hair_style, "afro");
    // The empty scene has no player: reported, nothing scaled.
    click(widget("👤 Apply to 3D Player"));
    EXPECT_FALSE(shell_.build_status_ok);
    EXPECT_EQ(shell_.build_status, "✗ No player entity in scene");
    click(widget("🏟 Apply Tifo to 3D Stadium Crowd"));
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_EQ(shell_.build_status.rfind("✓ Updated 3D stadium crowd tifo: ", 0), 0u) << shell_.build_status;
    click(widget("👤 Apply to 3D Player"));
    EXPECT_TRUE(shell_.build_status_ok);
    ASSERT_TRUE(state_->features.appearance_entity.has_value());
    EXPECT_NEAR(state_->document.scene.get(*state_->features.appearance_entity)->transform.scale.y, 1.80f / 1.81f, 1e-4f);
    click(widget("🎨 Pull Club Colors"));
    EXPECT_EQ(tifo.banner_code, "CAS");

    std::error_code ec;
    std::filesystem::remove(jov::default_jov_workspace_file(), ec);
    click(widget("✓ Push Tifo & Character Live to QuorJOV (Sync →)"));
    EXPECT_TRUE(std::filesystem::exists(jov::default_jov_workspace_file()));
    EXPECT_EQ(shell_.build_status.rfind("✓ Synced Tifo [CAS] & Karakter (afro) eşitlendi (rev ", 0), 0u)
        << shell_.build_status;
    expect_draws_cleanly_in_both_languages("###JovCrowdCharTab");
}

TEST_F(GameManagerTabFrames, TheAudioTabAppliesPresetsAndSlidersFiresCuesAndSyncs) {
    audio_tab_state() = AudioTabState{};
    const auto& audio = state_->features.jov_workspace.studio_audio;
    expect_opens_in_both_languages(11, "###JovAudioLabTab", 30);
    EXPECT_EQ(state_->features.stadium_sfx_preview.size(), 96u);  // the default whistle, filled once
    click(widget("Silent"));
    EXPECT_TRUE(state_->services.audio.is_muted());
    EXPECT_EQ(shell_.build_status.rfind("✓ Applied audio preset: Silent (", 0), 0u) << shell_.build_status;
    // A slider moved applies the profile in the same frame.
    click(widget("Master Volume"));
    EXPECT_GT(audio.master_volume, 0.001f);
    EXPECT_FALSE(state_->services.audio.is_muted());
    EXPECT_FLOAT_EQ(state_->services.audio.bus_gain(AudioBus::Master), audio.master_volume);
    click(widget("Ref"));
    EXPECT_EQ(audio_tab_state().filter, "referee");
    const std::size_t history = state_->features.audio_cue_director->history.size();
    click(widget("▶"));  // the first listed referee cue
    EXPECT_EQ(state_->features.audio_cue_director->history.size(), history + 1);
    const auto& cues = *state_->features.audio_cue_director;
    for (const AudioCueRule& r : cues.rules)
        if (r.id == cues.history.front().rule_id) { EXPECT_EQ(r.category, "referee") << r.id; }
    EXPECT_EQ(shell_.build_status.rfind("✓ [", 0), 0u) << shell_.build_status;
    click(widget("🎺 Goal Horn"));
    EXPECT_EQ(shell_.build_status.rfind("✓ Auditioned PA SFX: ", 0), 0u);

    std::error_code ec;
    std::filesystem::remove(jov::default_jov_workspace_file(), ec);
    click(widget("✓ Push 7-Bus Audio & Announcer Live to QuorJOV (Sync →)"));
    EXPECT_TRUE(std::filesystem::exists(jov::default_jov_workspace_file()));
    EXPECT_EQ(shell_.build_status.rfind("✓ Synced 7-Bus Audio & Announcer (tr · Master ", 0), 0u) << shell_.build_status;
    expect_draws_cleanly_in_both_languages("###JovAudioLabTab");
}

TEST_F(GameManagerTabFrames, TheAudioPaletteTabSynthesisesOnceAndItsControlsReachTheGroup) {
    audio_palette_tab_state() = AudioPaletteTabState{};
    expect_opens_in_both_languages(40, "###JovAudioPalTab", 10);
    ASSERT_TRUE(audio_palette_tab_state().w12.has_value());  // filled by the first draw
    audio_palette_tab_state().w12->cue_id = "cached";
    frame();
    EXPECT_EQ(audio_palette_tab_state().w12->cue_id, "cached");  // not per frame
    click(widget("Synth W12 + Whistle PCM (44.1kHz)"));
    EXPECT_EQ(audio_palette_tab_state().w12->cue_id, "net_ripple");
    EXPECT_NE(audio_palette_tab_state().status.text.find("Synthesized: W12="), std::string::npos);
    const auto& group = state_->features.jov_workspace.audio_control_palette;
    click(widget("Away Human"));
    EXPECT_TRUE(group.away_human);
    click(widget("penalty-drama"));
    EXPECT_EQ(group.preset_id, "penalty-drama");

    std::error_code ec;
    std::filesystem::remove(jov::default_jov_workspace_file(), ec);
    click(widget("Sync DUDUDER_IZIVOVEZO_V1"));
    EXPECT_TRUE(std::filesystem::exists(jov::default_jov_workspace_file()));
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

TEST_F(GameManagerTabFrames, TheRealismTabLeavesItsDoublesAloneUntilEditedAndClicksReachTheGroup) {
    auto& d = state_->labs->director<jov::MatchRealismReplayHapticsDirector>();
    d.probe_shot_x = 93.3;
    d.probe_shot_y = 0.1;
    d.var_offside_depth_m = 14.1;
    d.haptic_intensity = 0.1;
    state_->plugins.requested_game_manager_subtab = 37;
    frames_until_taken();
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(d.probe_shot_x, 93.3);
    EXPECT_EQ(d.probe_shot_y, 0.1);
    EXPECT_EQ(d.var_offside_depth_m, 14.1);
    EXPECT_EQ(d.haptic_intensity, 0.1);

    const auto& group = state_->features.jov_workspace.realism_replay;
    click(widget("park-the-bus"));
    EXPECT_EQ(group.profile_id, "park-the-bus");
    EXPECT_EQ(realism_replay_tab_state().status.text.find("Applied Wyscout realism profile: park-the-bus"), 11u);
    ASSERT_TRUE(d.probe_is_header);  // the preset shoots a header
    click(widget("Header Shot"));
    EXPECT_FALSE(d.probe_is_header);
    EXPECT_FALSE(group.probe_is_header);
    click(widget("Stage 3D xG Heatmap & Replay Orbit"));
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    click(widget("Open Realism Match"));
    EXPECT_EQ(state_->session.live_route, "index.html#game?realism=1&profile=park-the-bus&replayAngle=behindGoal");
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

TEST_F(GameManagerTabFrames, GoalsTypedIntoTheGamepadTabAreHeldTo0Through19) {
    state_->plugins.requested_game_manager_subtab = 42;
    frames_until_taken();
    const auto& settlement = state_->labs->director<jov::GamepadFriendlySettlementDirector>().config.settlement;
    const auto& group = state_->features.jov_workspace.gamepad_friendly_settlement;
    click(widget_left("Home"));
    type("25");
    EXPECT_EQ(settlement.home_goals, 19);
    EXPECT_EQ(group.settlement_outcome, "recorded");  // 19-2 in the cup needs no shoot-out
    click(widget_left("Away"));
    type("-3");
    EXPECT_EQ(settlement.away_goals, 0);
    click(widget("career-away-classic"));
    EXPECT_EQ(group.movement_mode, "dpad");
    EXPECT_NE(gamepad_settlement_tab_state().status.text.find("Applied Gamepad/Settlement preset: career-away-classic"),
              std::string::npos);
    click(widget("Open Controls & Cup Screen"));
    EXPECT_EQ(state_->session.live_route, "index.html#menu?scene=exhibition&gamepad=classic");
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
    // With a status and a reversed fixture, in both languages.
    for (const bool tr : {true, false}) {
        state_->language = language_of(tr);
        frame();
        frame();
        EXPECT_EQ(selected_, tab_id("###JovGpSettleTab"));
        EXPECT_TRUE(balanced_);
        EXPECT_FALSE(duplicates_) << (tr ? "tr" : "en");
    }
}

TEST_F(GameManagerTabFrames, TheAiV3AuditTabsControlsReachTheDirectorAndTheGroup) {
    state_->plugins.requested_game_manager_subtab = 52;
    frames_until_taken();
    // Drawn with no input, the double inputs stay bit for bit what they were (no write-back through a float).
    auto& config = state_->labs->director<jov::AiV3TacticalDecisionAuditDirector>().config;
    config.career_load = 0.1;
    config.anchor_radius = 0.14;
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(config.career_load, 0.1);
    EXPECT_EQ(config.anchor_radius, 0.14);
    click(widget("drill-throughball-debug"));
    const auto& director = state_->labs->director<jov::AiV3TacticalDecisionAuditDirector>();
    const auto& group = state_->features.jov_workspace.ai_v3_decision_audit;
    EXPECT_EQ(director.config.preset_id, "drill-throughball-debug");
    EXPECT_EQ(group.form_value, 3);
    // The anchor radius slider dragged past its right end: the input and the group hold 0.35.
    const ImVec2 radius = widget_left("Anchor Radius (0.02..0.35)");
    drag(radius, ImVec2(radius.x + 400.0f, radius.y));
    EXPECT_DOUBLE_EQ(director.config.anchor_radius, static_cast<double>(0.35f));
    EXPECT_EQ(group.anchor_radius, 0.35f);
    const ImVec2 form = widget_left("Form (1..8 -> Sharpness)");
    drag(form, ImVec2(form.x - 100.0f, form.y));
    EXPECT_EQ(director.config.form_value, 1);
    EXPECT_EQ(group.form_value, 1);
    click(widget("Stage 3D AI V3 Decision, Cone & Lanes"));
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_NE(ai_v3_audit_tab_state().status.text.find("(12 objs)"), std::string::npos);
    frame();
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

TEST_F(GameManagerTabFrames, TheWasmTelemetryTabsPresetsSlidersShadowAndButtonsReachTheDirectorAndTheGroup) {
    const lab::ScopedLabClock clock([] { return lab::ClockTime{9, 5, 3}; });
    state_->plugins.requested_game_manager_subtab = 53;
    frames_until_taken();
    EXPECT_TRUE(wasm_ffi_gpf_tab_state().status.text.empty());  // no status line before the first action
    // Drawn with no input, the double inputs stay bit for bit what they were (no write-back through a float).
    auto& config = state_->labs->director<jov::WasmFfiGpfTelemetryDirector>().config;
    const auto& group = state_->features.jov_workspace.wasm_ffi_gpf;
    config.tired_factor = 0.1;
    config.raw_player_x_m = 19.3;
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(config.tired_factor, 0.1);
    EXPECT_EQ(config.raw_player_x_m, 19.3);

    // The preset row starts at the left edge, where the left column's first slider starts.
    const auto left_of = [this](const std::string& label) {
        for (const lab::ui::LedgerItem& item : items_)
            if (item.label == label) return item.x0;
        ADD_FAILURE() << "nothing drawn for " << label;
        return -1.0f;
    };
    EXPECT_EQ(left_of("v3-telemetry-full-ffi"), left_of("GFR Replay Version (1..5)"));
    EXPECT_LT(left_of("v3-telemetry-full-ffi"), left_of("gpf-sprint-intercept"));
    EXPECT_EQ(widget("v3-telemetry-full-ffi").y, widget("force-field-support-mid").y);

    click(widget("force-field-support-mid"));
    EXPECT_EQ(wasm_ffi_gpf_tab_state().status.text, "[09:05:03] Applied Sub-Tab 54 preset: force-field-support-mid");
    EXPECT_EQ(group.role, "AM");
    click(widget("v3-telemetry-full-ffi"));
    EXPECT_EQ(wasm_ffi_gpf_tab_state().status.text, "[09:05:03] Applied Sub-Tab 54 preset: v3-telemetry-full-ffi");
    EXPECT_EQ(group.role, "CM");

    // The distance slider dragged far past its left end stops at 0.5 m; the group's time follows at once.
    const ImVec2 distance = widget_left("Distance to Ball (m)");
    drag(distance, ImVec2(distance.x - 400.0f, distance.y));
    EXPECT_EQ(config.distance_to_ball_m, 0.5);
    EXPECT_EQ(group.usual_time_ms, 20.0f);
    const ImVec2 runners = widget_left("Active Attacking Runners (0..3)");
    drag(runners, ImVec2(runners.x + 400.0f, runners.y));
    EXPECT_EQ(config.active_runner_count, 3);
    EXPECT_EQ(group.active_runner_count, 3);
    click(widget("Referee v2 Offside Shadow Judge"));
    EXPECT_FALSE(config.offside_shadow_enabled);
    EXPECT_FALSE(group.offside_shadow_enabled);

    // Staged with the cage loaded: the cage stays.
    state_->load_template(ProjectTemplate::FiveVsFiveCage, nullptr);
    frame();
    click(widget("Stage 3D WASM Telemetry, BallPredictor & Offside Trap"));
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage));
    EXPECT_NE(wasm_ffi_gpf_tab_state().status.text.find("(12 objs)"), std::string::npos);

    std::error_code ec;
    std::filesystem::remove(jov::default_jov_workspace_file(), ec);
    click(widget("Sync DUDUDER_IZIVOVEZO_V1"));
    EXPECT_TRUE(std::filesystem::exists(jov::default_jov_workspace_file()));
    EXPECT_NE(wasm_ffi_gpf_tab_state().status.text.find("Synced Sub-Tab 54"), std::string::npos);
    click(widget("Open WASM GPF Match Route"));
    EXPECT_EQ(state_->session.live_route, "index.html#game?from=studio&gpf=1&role=CM&strategy=mid&gfr=5");
    for (const bool tr : {true, false}) {
        state_->language = language_of(tr);
        frame();
        frame();
        EXPECT_EQ(selected_, tab_id("###JovWasmFfiGpfTab"));
        EXPECT_TRUE(balanced_);
        EXPECT_FALSE(duplicates_) << (tr ? "tr" : "en");
    }
}

TEST_F(GameManagerTabFrames, TheAdapterTabsFormationsBoxesAndSquadButtonAnswerTheMouse) {
    state_->plugins.requested_game_manager_subtab = 31;
    frames_until_taken();
    const auto& director = state_->labs->director<jov::PlayerPlayStyleAdapterDirector>();
    const auto& group = state_->features.jov_workspace.play_style_adapter;
    EXPECT_EQ(playstyle_adapter_tab_state().focus, 6u);
    click(widget("4-4-2"));
    EXPECT_EQ(director.formation, "4-4-2");
    EXPECT_EQ(group.formation, "4-4-2");
    EXPECT_EQ(playstyle_adapter_tab_state().status.text.find("Updated adapter formation (3-CB preserved): 4-4-2"), 11u);

    // The boxes read Turkish names with the English category; a click toggles the style on the focused player.
    state_->language = language_of(true);
    frame();
    const jov::PlayStyleDef& style = jov::all_play_styles()[0];
    const std::size_t before = director.squad[6].play_styles.size();
    click(widget(std::string(style.label_tr) + " [" + style.category + "]"));
    EXPECT_NE(director.squad[6].play_styles.size(), before);
    EXPECT_EQ(group.active_play_style_count, static_cast<int>(director.squad[6].play_styles.size()));
    EXPECT_NE(playstyle_adapter_tab_state().status.text.find(style.name), std::string::npos);

    click(widget("3B Stadyum Kadrosuna Uygula"));
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_NE(playstyle_adapter_tab_state().status.text.find("(11 HomePlayer)"), std::string::npos)
        << playstyle_adapter_tab_state().status.text;
    click(widget("Kadro Ekranında Aç"));
    EXPECT_EQ(state_->session.live_route, "index.html#career-squad?formation=4-4-2");
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

TEST_F(GameManagerTabFrames, TheCoachTabsControlsAndFlightSwitchReachTheGroup) {
    state_->plugins.requested_game_manager_subtab = 36;
    frames_until_taken();
    const auto& config = state_->labs->director<jov::CoachCoverageExplainDirector>().config;
    const auto& group = state_->features.jov_workspace.coach_coverage;
    click(widget("gegenpress"));
    EXPECT_EQ(coach_coverage_tab_state().status.text.find("Applied coach & coverage preset: gegenpress"), 11u);
    const bool narrow = config.narrowAttackingWidth;
    click(widget("Narrow Attacking Width (Requires FB Overlap)"));
    EXPECT_NE(config.narrowAttackingWidth, narrow);
    EXPECT_EQ(group.narrow_attacking_width, config.narrowAttackingWidth);
    EXPECT_EQ(group.coverage_violations,
              state_->labs->director<jov::CoachCoverageExplainDirector>().evaluate_current_coverage().violationCount);
    ASSERT_EQ(config.ballFlightModel, "realistic");
    click(widget("BallFlight: realistic (1) -> engine (0)"));
    EXPECT_EQ(group.ball_flight_model, "engine");
    click(widget("BallFlight: engine (0) -> realistic (1)"));
    EXPECT_EQ(group.ball_flight_model, "realistic");

    // A depth typed into the slider is held to 1..100.
    type_into_slider("Defensive Depth (1-100)", "500");
    EXPECT_EQ(config.defensiveDepth, 100);
    EXPECT_EQ(group.defensive_depth, 100);

    click(widget("Stage 3D Coverage Zones"));
    EXPECT_NE(coach_coverage_tab_state().status.text.find("(6 pads)"), std::string::npos);
    click(widget("Open Tactics & Match"));
    EXPECT_EQ(state_->session.live_route, "index.html#career-squad?tactics=v3&physics=realistic&depth=100");
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

TEST_F(GameManagerTabFrames, TheSetPieceTabReStagesOnTheVenueAndProbesTheTypedContactFrame) {
    state_->load_template(ProjectTemplate::FiveVsFiveCage, nullptr);
    state_->plugins.requested_game_manager_subtab = 30;
    frames_until_taken();
    ASSERT_EQ(selected_, tab_id("###JovSetPieceProbeTab"));
    const auto& d = state_->labs->director<jov::SetPieceKickProbeDirector>();
    const auto& group = state_->features.jov_workspace.set_piece_probe;
    const auto arc_end = [&]() -> const Entity* {
        for (const Entity& e : state_->document.scene.entities)
            if (e.name == "SetPieceArc_23") return &e;
        return nullptr;
    };
    EXPECT_EQ(arc_end(), nullptr);  // nothing staged by drawing alone
    click(widget("Corner (4)"));
    EXPECT_EQ(group.kind, "corner");
    ASSERT_NE(arc_end(), nullptr);
    EXPECT_EQ(arc_end()->transform.position, d.compute_arc().samples[23]);
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage));
    // Dragging the spin past its right end restages the arc on the cage as it goes.
    const ImVec2 spin = widget_left("Sidespin (rad/s)");
    drag(spin, ImVec2(spin.x + 900.0f, spin.y));
    EXPECT_EQ(d.config.sidespin_rad_s, 60.0);
    EXPECT_EQ(group.sidespin_rad_s, 60.0f);
    EXPECT_EQ(arc_end()->transform.position, d.compute_arc().samples[23]);

    click(widget_left("Contact Frame"));
    type("3");
    EXPECT_EQ(setpiece_probe_tab_state().contact_frame, 3);
    click(widget("Mirrored (Right Support)"));
    EXPECT_TRUE(setpiece_probe_tab_state().mirrored);
    click(widget("Verify 13-Frame Sole Probe (<=3mm)"));
    EXPECT_EQ(d.probe.first_frame, 0);
    EXPECT_EQ(d.probe.last_frame, 12);
    EXPECT_NE(setpiece_probe_tab_state().status.text.find("✓ Support sole [0..12] (right)"), std::string::npos);
    EXPECT_EQ(group.contact_frame, 3);
    click(widget("Open Native Set-Piece Lab"));
    EXPECT_EQ(state_->session.live_route, "cppmatch.html?lab=set-piece&kind=corner");
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

TEST_F(GameManagerTabFrames, TheStreetTabsControlsCombosAndStageReachTheDirectorTheGroupAndTheScene) {
    state_->plugins.requested_game_manager_subtab = 33;
    frames_until_taken();
    ASSERT_EQ(selected_, tab_id("###JovStreetMatchTab"));
    const auto& c = state_->labs->director<jov::StreetMatchSurfaceDirector>().config;
    const auto& group = state_->features.jov_workspace.street_match;
    click(widget("futsal"));
    EXPECT_EQ(group.venue_id, "street-cage");
    const ImVec2 side = widget_left("Outfield / Side (1-6)");
    drag(side, ImVec2(side.x - 300.0f, side.y));
    EXPECT_EQ(c.side_size_outfield, 1);
    EXPECT_EQ(group.side_size, 1);
    click(widget("Throw-Ins (Off = Wall Rebound)"));
    EXPECT_TRUE(group.throw_ins);
    click(widget("full"));
    EXPECT_EQ(group.goal_size, "full");
    click(widget("Pitch Condition (7)"));
    click(widget("muddy-extreme"));
    EXPECT_EQ(c.pitch_condition, "muddy-extreme");
    EXPECT_EQ(group.pitch_condition, "muddy-extreme");
    click(widget("Stage in 3D Halı Saha"));
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage));
    EXPECT_NE(street_match_tab_state().status.text.find(" entities)"), std::string::npos);
    click(widget("Open Street Setup"));
    EXPECT_EQ(state_->session.live_route,
              "index.html#street?step=setup&size=1&gk=1&venue=street-cage&goalSize=full&mode=player&offside=0&"
              "throwIns=1");
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

TEST_F(GameManagerTabFrames, TheMatchLabsTabsTwoWideButtonsAreBothPressable) {
    state_->plugins.requested_game_manager_subtab = 32;
    frames_until_taken();
    ASSERT_EQ(selected_, tab_id("###JovMatchLabsTab"));
    const auto& d = state_->labs->director<jov::MatchLabsDiagnosticsDirector>();
    const auto& group = state_->features.jov_workspace.match_labs;
    click(widget("counter##case"));
    click(widget("central##ctx"));
    EXPECT_EQ(group.audit_case, "counter");
    EXPECT_EQ(group.run_context, "central");
    // The run context's "wide" answers although the audit case row also has one.
    click(widget("wide##ctx"));
    EXPECT_EQ(d.run_context, jov::TacticalRunContext::Wide);
    EXPECT_EQ(group.run_context, "wide");
    EXPECT_EQ(group.audit_case, "counter");
    click(widget("wide##case"));
    EXPECT_EQ(group.audit_case, "wide");
    click(widget("role-profile"));
    EXPECT_EQ(group.lab_kind, "role-profile");
    click(widget("Defense Role-Profile Mode (counter-outlet)"));
    EXPECT_TRUE(group.role_profile_defensive);
    const ImVec2 slot = widget_left("Measured Slot (0-10)");
    drag(slot, ImVec2(slot.x - 300.0f, slot.y));
    EXPECT_EQ(match_labs_tab_state().measured_slot, 0);
    click(widget("Gameplay Preset (10)"));
    click(widget("Hızlı tepki"));
    EXPECT_EQ(group.gameplay_preset, "Hızlı tepki");
    const ImVec2 gk = widget_left("GK Line Distance Bias");
    drag(gk, ImVec2(gk.x + 600.0f, gk.y));
    EXPECT_EQ(d.gk_line_distance_bias, 2.0);
    EXPECT_EQ(group.gk_line_distance_bias, 2.0f);
    click(widget("Stage Lab in 3D"));
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    click(widget("Open Native Match Lab"));
    EXPECT_EQ(state_->session.live_route, "cppmatch.html?lab=role-profile&phase=defense");
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

TEST_F(GameManagerTabFrames, TheHandoffTabsCheckBoxesCarryTheirSideEffectsIntoTheGroup) {
    state_->plugins.requested_game_manager_subtab = 50;
    frames_until_taken();
    ASSERT_EQ(selected_, tab_id("###JovMatchHandoffAuthTab"));
    const auto& c = state_->labs->director<jov::MatchResultHandoffGenAuthDirector>().config;
    const auto& group = state_->features.jov_workspace.match_handoff_auth;
    const ImVec2 generation = widget_left("Career Generation");
    drag(generation, ImVec2(generation.x - 300.0f, generation.y));
    EXPECT_EQ(c.career_generation, 1);
    EXPECT_EQ(group.career_generation, 1);
    click(widget("Existing Career ID (XOR)"));
    EXPECT_FALSE(c.has_career_id);
    EXPECT_EQ(c.career_id, 0);
    EXPECT_EQ(c.create_intent, "intent-gen-1");
    EXPECT_FALSE(group.has_career_id);
    click(widget("Existing Career ID (XOR)"));
    EXPECT_EQ(c.career_id, 104);
    EXPECT_TRUE(c.create_intent.empty());
    click(widget("Telemetry Valid"));
    EXPECT_FALSE(c.telemetry_valid);
    EXPECT_FALSE(c.stats_present);
    EXPECT_TRUE(c.events_present);
    EXPECT_FALSE(group.telemetry_valid);
    const ImVec2 fatigue = widget_left("Final Fatigue");
    drag(fatigue, ImVec2(fatigue.x + 600.0f, fatigue.y));
    EXPECT_EQ(c.final_fatigue, 1.0);
    EXPECT_EQ(group.final_fatigue, 1.0f);
    click(widget("training-handoff-guard"));
    EXPECT_EQ(group.preset_id, "training-handoff-guard");
    click(widget("Stage 3D Status, Handoff Gate & Gen Authority"));
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    click(widget("Open Handoff / Authority Route"));
    EXPECT_EQ(state_->session.live_route, group.build_match_handoff_auth_route());
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

TEST_F(GameManagerTabFrames, TheMilestonesTabsButtonsReachTheDirectorAndTheGroup) {
    state_->plugins.requested_game_manager_subtab = 69;
    frames_until_taken();
    ASSERT_EQ(selected_, tab_id("###JovMtbpTab"));
    EXPECT_EQ(milestones_probe_tab_state().status.text, milestones_probe_ready_note());
    const auto& d = state_->labs->director<jov::MilestonesTacticsBootProbeDirector>();
    const auto& group = state_->features.jov_workspace.milestones_tactics_boot_probe;
    click(widget("fl-hyperbaric-oop-penalty"));
    EXPECT_EQ(group.preset_id, "fl-hyperbaric-oop-penalty");
    const int ticks = d.config.cadence_ticks;
    click(widget("FNV-1a Tempo Yazimi Kaydet (+10 tick)"));
    EXPECT_EQ(group.probe_cadence_ticks, ticks + 10);
    click(widget("Mevki Disi (-6 OVR)"));  // a control writes the director only
    EXPECT_NE(d.config.out_of_position, group.tactics_out_of_position);
    click(widget("Canli JOV Rotasini Ac"));
    EXPECT_EQ(d.config.out_of_position, group.tactics_out_of_position);
    click(widget("QUORMTBP1 Denetimi Kos"));
    EXPECT_NE(milestones_probe_tab_state().status.text.find("QUORMTBP1"), std::string::npos);
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

TEST_F(GameManagerTabFrames, TheCoreTabsDrawCleanlyInBothLanguages) {
    shell_.build_status = "✗ Push failed";
    state_->features.v3_flag_overrides_snapshot.home_off = {"press", "width", "depth"};
    for (const bool tr : {false, true}) {
        state_->language = language_of(tr);
        for (const CoreTab& core : cockpit_core_tabs()) {
            ASSERT_NE(core.page, nullptr);
            frame();
            ImGuiContext& g = *ImGui::GetCurrentContext();
            ImGuiTabBar* bar = g.TabBars.GetByKey(bar_id_);
            ASSERT_NE(bar, nullptr);
            const std::string label(lab::pick(core.label, language_of(tr)));
            bar->NextSelectedTabId = ImHashStr(label.c_str(), 0, bar_id_);
            frame();
            frame();
            EXPECT_EQ(selected_, ImHashStr(label.c_str(), 0, bar_id_)) << label;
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
        ImGui::GetCurrentContext()->TabBars.GetByKey(bar_id_)->NextSelectedTabId = ImHashStr(label.c_str(), 0, bar_id_);
        frame();
        frame();
        ASSERT_EQ(selected_, ImHashStr(label.c_str(), 0, bar_id_)) << label;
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

TEST_F(GameManagerTabFrames, TheV3FlagsTabForcesFiltersPresetsSyncsAndLaunches) {
    jov::V3FlagOverridesSnapshot& overrides = state_->features.v3_flag_overrides_snapshot;
    const auto rows = [this] {
        return std::count_if(items_.begin(), items_.end(), [](const lab::ui::LedgerItem& i) { return i.label == "ON"; });
    };
    overrides.overrides["v3-epv"] = false;
    state_->plugins.requested_game_manager_subtab = 4;
    frames_until_taken();
    EXPECT_EQ(rows(), 15);

    // A search narrows the table to one row; "ON" turns the forced-off flag on, "Auto" removes the override.
    click(widget("##V3FlagSearch"));
    type("EPV");
    EXPECT_EQ(v3_flags_tab_state().search, "EPV");
    EXPECT_EQ(rows(), 1);
    click(widget("ON"));
    EXPECT_EQ(v3_flag_force(overrides, "v3-epv"), V3FlagForce::On);
    click(widget("Auto"));
    EXPECT_EQ(v3_flag_force(overrides, "v3-epv"), V3FlagForce::Auto);
    EXPECT_EQ(overrides.active_count(), 0u);

    // Active only without overrides: the header row alone.
    v3_flags_tab_state().search.clear();
    click(widget("Active Only"));
    EXPECT_TRUE(v3_flags_tab_state().active_only);
    EXPECT_EQ(rows(), 0);
    click(widget("Active Only"));

    // The domain filter stays while another tab is shown.
    click(widget("Goalkeeper"));
    EXPECT_EQ(v3_flags_tab_state().domain, 1);
    EXPECT_EQ(rows(), 4);
    state_->plugins.requested_game_manager_subtab = 12;
    frames_until_taken();
    state_->plugins.requested_game_manager_subtab = 4;
    frames_until_taken();
    EXPECT_EQ(v3_flags_tab_state().domain, 1);
    EXPECT_EQ(rows(), 4);

    // A full side takes no 25th name: the box shows unticked again.
    for (int i = 0; i < 24; ++i) overrides.home_off.push_back("flag" + std::to_string(i));
    click(widget("H-OFF"));
    frame();
    EXPECT_EQ(overrides.home_off.size(), 24u);
    EXPECT_FALSE(overrides.has_side_off(true, "v3-gk-depth"));

    click(widget("GK Lab"));
    EXPECT_EQ(overrides, jov::V3FlagOverridesSnapshot::preset_by_name("gk_lab"));
    EXPECT_EQ(shell_.build_status.rfind("✓ Applied V3 preset: GK Lab (4 flags · ", 0), 0u) << shell_.build_status;
    EXPECT_EQ(state_->services.log.toast_text, shell_.build_status);

    click(widget("✓ Sync to Workspace"));
    const std::uint32_t rev = state_->features.workspace_revision;
    EXPECT_EQ(shell_.build_status.rfind("✓ V3 flags synced to workspace (4 · rev " + std::to_string(rev) + " · ", 0), 0u)
        << shell_.build_status;
    click(widget("✓ Sync to Workspace"));
    EXPECT_EQ(state_->features.workspace_revision, rev + 1);

    click(widget("▶ Launch Match With These V3 Flags"));
    EXPECT_NE(state_->session.live_route.find("&v3-gk-1v1=on&v3-gk-depth=on&v3-gk-flight=on&v3-gk-sweeper=on"),
              std::string::npos)
        << state_->session.live_route;
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

TEST_F(GameManagerTabFrames, TheClubCatalogPicksAppliesLaunchesAndReloads) {
    jov::VenueMatchPresetSnapshot& venue = state_->features.jov_workspace.venue_preset;
    const auto rows = [this] {
        return std::count_if(items_.begin(), items_.end(), [](const lab::ui::LedgerItem& i) { return i.label == "Away"; });
    };
    state_->plugins.requested_game_manager_subtab = 5;
    frames_until_taken();
    EXPECT_EQ(rows(), 8);

    // The English "Home" pick reaches its button, not the kit swatch beside it.
    click(widget("##ClubCatalogSearch"));
    type("sda");
    EXPECT_EQ(rows(), 1);
    click(widget("Away"));
    EXPECT_EQ(venue.away_club, "Silverdale AFC");
    EXPECT_EQ(shell_.build_status.rfind("✓ Selected Away: Silverdale AFC (", 0), 0u) << shell_.build_status;
    click(widget("Home"));
    EXPECT_EQ(venue.home_club, "Silverdale AFC");
    EXPECT_EQ(venue.away_club, "Silverdale AFC");
    EXPECT_EQ(state_->features.lab_home_squad.name, state_->features.lab_away_squad.name);

    click(widget("Avrupa Devleri"));
    EXPECT_EQ(club_catalog_tab_state().league, "featured-eu");
    club_catalog_tab_state().search = "Harrier";
    click(widget("Marlow Süper Ligi"));
    EXPECT_EQ(rows(), 0);  // another league's club only: no rows
    club_catalog_tab_state().search.clear();
    click(widget("All"));
    EXPECT_EQ(rows(), 8);

    click(widget("🏟 Apply to 3D Scene"));
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(state_->session.live_view);
    EXPECT_EQ(shell_.build_status.rfind("✓ Applied 3D kits: ", 0), 0u) << shell_.build_status;

    venue.venue = "turf-court";
    venue.team_size = 5;
    click(widget("▶ Launch Live Match"));
    EXPECT_EQ(venue.venue, "stadium");
    EXPECT_EQ(venue.team_size, 11u);
    EXPECT_NE(state_->session.live_route.find("Silverdale"), std::string::npos) << state_->session.live_route;

    click(widget("↻ Reload Catalog"));
    EXPECT_EQ(shell_.build_status.rfind("✓ Club catalog loaded: 8 clubs (", 0), 0u) << shell_.build_status;
    EXPECT_EQ(state_->services.log.toast_text, shell_.build_status);
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

TEST_F(GameManagerTabFrames, TheZavoniBankFiltersOpensImportsAndRescans) {
    const auto rows = [this] {
        return std::count_if(items_.begin(), items_.end(), [](const lab::ui::LedgerItem& i) { return i.label == "AnimEdit"; });
    };
    const auto markers = [this] {
        return std::count_if(items_.begin(), items_.end(), [](const lab::ui::LedgerItem& i) { return i.label == "+3D Marker"; });
    };
    const auto run_events = [this] {
        for (const AnimationClip& a : state_->services.assets.get("humanoid_demo")->skeleton.clips)
            if (a.name == "Run") return a.events.size();
        return std::size_t{0};
    };
    jov::JovZavoniCatalog& catalog = state_->features.jov_zavoni_catalog;
    catalog.items[3].has_contact_frame = true;  // a contact-marked locomotion clip
    catalog.items[3].contact_frame = 29;
    state_->plugins.requested_game_manager_subtab = 7;
    frames_until_taken();
    EXPECT_EQ(rows(), 6);
    EXPECT_EQ(markers(), 3);

    click(widget("Locomotion"));
    EXPECT_EQ(zavoni_bank_tab_state().category, 2);
    EXPECT_EQ(rows(), 2);
    click(widget("Contact-Marked Only"));
    EXPECT_EQ(rows(), 1);
    const std::size_t before = run_events();
    click(widget("+3D Marker"));
    EXPECT_EQ(run_events(), before + 1);
    EXPECT_EQ(shell_.build_status.rfind("✓ Imported contact marker to 3D rig: " + catalog.items[3].id + " (", 0), 0u)
        << shell_.build_status;
    EXPECT_EQ(state_->services.log.toast_text, shell_.build_status);

    click(widget("All"));
    click(widget("Contact-Marked Only"));
    click(widget("##ZavoniSearch"));
    type("SHOT-REACTION");  // the family of one clip
    EXPECT_EQ(rows(), 1);
    click(widget("AnimEdit"));
    EXPECT_EQ(shell_.build_status.rfind("✓ Opened Anim Editor: shooter-head-grab-stagger-yell (", 0), 0u)
        << shell_.build_status;
    click(widget("3D Lab"));
    EXPECT_EQ(shell_.build_status.rfind("✓ Opened Character Studio: shooter-head-grab-stagger-yell (", 0), 0u)
        << shell_.build_status;

    state_->language = Language::Turkish;
    frame();
    click(widget("↻ Katalogu Tara"));
    EXPECT_EQ(shell_.build_status.rfind("✓ Zavoni kataloğu tarandı: 6 klip (", 0), 0u) << shell_.build_status;
    EXPECT_EQ(state_->features.animation_bank_summary.total_clips, 6u);
    EXPECT_EQ(state_->features.animation_bank_summary.contact_marked_clips, 2u);  // the edited clip is gone
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

TEST_F(GameManagerTabFrames, TheChoreoLabLaunchesScrubsAddsPhasesSavesAndPushes) {
    jov::ChoreographyPlayer& player = state_->features.choreo_player;
    const auto count = [this](const std::string& label) {
        return std::count_if(items_.begin(), items_.end(), [&](const lab::ui::LedgerItem& i) { return i.label == label; });
    };
    const auto right_end = [this](const std::string& label) {
        for (const lab::ui::LedgerItem& item : items_)
            if (item.label == label) return ImVec2(item.x1 - 1.0f, (item.y0 + item.y1) * 0.5f);
        ADD_FAILURE() << "nothing drawn for " << label;
        return ImVec2(-100.0f, -100.0f);
    };
    const std::filesystem::path folder = jov::default_jov_workspace_file().parent_path();
    std::filesystem::remove_all(folder);
    state_->plugins.requested_game_manager_subtab = 9;
    frames_until_taken();
    // Nothing launched yet: the free-kick sequence fills the empty player and waits.
    EXPECT_EQ(player.sequence.id, "ball_place_freekick");
    EXPECT_FALSE(player.sequence.phases.empty());
    EXPECT_FALSE(player.playing);
    EXPECT_EQ(count("Edit"), 12);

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

    const std::size_t phases = player.sequence.phases.size();
    click(widget("+"));
    ASSERT_EQ(player.sequence.phases.size(), phases + 1);
    EXPECT_EQ(choreo_lab_tab_state().selected_phase, static_cast<int>(phases));
    click(widget(choreo_phase_button_label(0, player.sequence.phases[0].name)));
    EXPECT_EQ(choreo_lab_tab_state().selected_phase, 0);
    click(widget("Disabled"));
    EXPECT_TRUE(player.sequence.phases[0].disabled);
    click(widget("Save JSON"));
    EXPECT_EQ(shell_.build_status.rfind("✓ Saved QUORCHOREO1: corner_flag_setup.quorchoreo.json (", 0), 0u)
        << shell_.build_status;
    EXPECT_TRUE(std::filesystem::exists(folder / "corner_flag_setup.quorchoreo.json"));

    click(widget("##ChoreoSearch"));
    type("SWING");
    click(widget("Micro-Pose"));
    EXPECT_EQ(choreo_lab_tab_state().kind_filter, 2);
    EXPECT_EQ(count("Edit"), 1);
    click(widget("pose_strike_swing"));
    EXPECT_EQ(player.sequence.id, "pose_strike_swing");
    EXPECT_EQ(choreo_lab_tab_state().selected_phase, 0);
    click(widget("Edit"));
    EXPECT_EQ(shell_.build_status.rfind("✓ Opened ChoreoEdit: choreoedit.html?choreo=pose_strike_swing (", 0), 0u)
        << shell_.build_status;

    click(widget("Mirror Left Foot"));
    EXPECT_EQ(player.side_sign, -1.0f);
    click(widget("✓ Push Live to QuorJOV (Sync →)"));
    EXPECT_EQ(shell_.build_status.rfind("✓ Synced choreography to QuorJOV: pose_strike_swing (rev ", 0), 0u)
        << shell_.build_status;
    EXPECT_EQ(state_->features.jov_workspace.choreography.side_sign, -1);
    EXPECT_EQ(state_->features.jov_workspace.choreography.type, "anim");

    state_->language = Language::Turkish;
    frame();
    click(widget("⏸ Duraklat"));
    EXPECT_FALSE(player.playing);
    click(widget("▶ 3B Oynat"));
    EXPECT_TRUE(player.playing);
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
    std::filesystem::remove_all(folder);
}

TEST_F(GameManagerTabFrames, TheCareerSimulatorPlaysMatchdaysADerbyAndOpensItsScreens) {
    jov::CareerMatchSimDirector& sim = state_->features.shared->career_match_sim;
    jov::CareerSimWorkspaceSnapshot& group = state_->features.jov_workspace.career_sim;
    const auto drawn = [this](const std::string& label) {
        return std::any_of(items_.begin(), items_.end(), [&](const lab::ui::LedgerItem& i) { return i.label == label; });
    };
    state_->plugins.requested_game_manager_subtab = 24;
    frames_until_taken();
    click(widget("Lig 4##DivBtn4"));
    EXPECT_EQ(sim.division, 4);
    EXPECT_EQ(group.division_level, 4);
    EXPECT_EQ(shell_.build_status.rfind("✓ Reset division: JOV Regional League (", 0), 0u) << shell_.build_status;
    click(widget("▶ Sim 1 Matchday (4 Matches)"));
    EXPECT_EQ(sim.matchday, 1);
    click(widget("⏩ +5 Matchdays"));
    EXPECT_EQ(group.matchday, 6);
    click(widget("Counter-Attack##HId3"));
    EXPECT_EQ(group.home_identity, "counter");
    click(widget("Direct Play##AId4"));
    EXPECT_EQ(group.away_identity, "direct");
    EXPECT_FALSE(drawn("⚠ Match Injury"));
    click(widget("⚡ Quick Derby Sim (Poisson + 30 Metrics)"));
    ASSERT_FALSE(sim.reports.empty());
    EXPECT_EQ(state_->features.broadcast_hud.lower_third_text, career_derby_banner(sim.reports.front()));
    EXPECT_EQ(shell_.build_status.rfind("✓ Derby sim: ", 0), 0u) << shell_.build_status;
    click(widget("📅 Fixtures"));
    EXPECT_EQ(group.target_screen, "fixtures");
    EXPECT_EQ(shell_.build_status.rfind("✓ Opened Fixtures: index.html#career-fixtures (", 0), 0u) << shell_.build_status;
    click(widget("⚡ Push Career Sim Live"));
    EXPECT_EQ(shell_.build_status.rfind("✓ Pushed career sim live (rev ", 0), 0u) << shell_.build_status;
    click(widget("↺ Reset Season"));
    EXPECT_EQ(sim.matchday, 0);
    EXPECT_EQ(sim.division, 4);

    state_->language = Language::Turkish;
    frame();
    click(widget("Kontra Atak##AId3"));  // the same ids in Turkish
    EXPECT_EQ(group.away_identity, "counter");
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

TEST_F(GameManagerTabFrames, TheMediaTabsRightColumnStartsAtTheTopInAShortPanel) {
    window_height_ = 260.0f;  // the feed, the inbox and their child regions reach below the panel
    state_->plugins.requested_game_manager_subtab = 22;
    frames_until_taken();
    // The press room's switch sits on the header line, above the post type row of the left column.
    EXPECT_LT(widget("← Breakout Q").y, widget("Match Result").y);
    EXPECT_LT(widget("Step by Step").y, widget("📢 Publish & Push to 3D Lower-Third").y);
    EXPECT_TRUE(balanced_);
}

TEST_F(GameManagerTabFrames, TheMediaTabPublishesAnswersSignsFiltersAndPushes) {
    FootballFeatures& f = state_->features;
    jov::MediaPressWorkspaceSnapshot& group = f.jov_workspace.media_press;
    jov::ZuzadereViviWorkspaceSnapshot& story = f.jov_workspace.football_life;
    story.fan_reputation = 10;
    story.chapter_id = "ch1_street";
    state_->plugins.requested_game_manager_subtab = 22;
    frames_until_taken();
    click(widget("Official Announcement"));
    EXPECT_EQ(group.post_type, "announcement");
    click(widget("📢 Publish & Push to 3D Lower-Third"));
    EXPECT_EQ(f.broadcast_hud.lower_third_text, "Derbi galibiyetiyle taraftarımızı coşturduk! #JOV2027");
    EXPECT_EQ(f.jov_workspace.broadcast_analytics.lower_third_headline, f.broadcast_hud.lower_third_text);
    EXPECT_EQ(f.shared->club_media_press_director.posts.front().type, jov::SocialPostType::Announcement);
    EXPECT_EQ(shell_.build_status.rfind("✓ Post published: +", 0), 0u) << shell_.build_status;

    click(widget("← Breakout Q"));
    EXPECT_EQ(media_press_tab_state().press_question_index, 0);
    const int trust = story.coach_trust;
    click(widget("Focus on the Team"));
    EXPECT_EQ(group.press_tone, "humble");
    EXPECT_EQ(story.coach_trust, trust + 5);
    EXPECT_EQ(f.shared->story_campaign.coach_trust, story.coach_trust);
    EXPECT_EQ(f.broadcast_hud.lower_third_text, "Kaan: 'VICTORY BELONGS TO THE TEAM, NOT JUST ME!'");

    click(widget("Locked"));  // the first locked deal needs reputation 40
    EXPECT_FALSE(shell_.build_status_ok);
    EXPECT_EQ(shell_.build_status.rfind("⚠ Need Rep ≥ 40 & ch2_scout (", 0), 0u) << shell_.build_status;
    click(widget("Sign"));
    EXPECT_TRUE(f.shared->club_media_press_director.is_sponsorship_signed("torvex_speed"));
    EXPECT_EQ(group.weekly_sponsorship_income, 350);

    click(widget("Finance"));
    EXPECT_EQ(group.notif_category, "finance");
    EXPECT_EQ(media_press_tab_state().notification_filter, 4);
    click(widget("✓ Mark All Read"));
    EXPECT_EQ(group.unread_notifications, 0);
    EXPECT_EQ(shell_.build_status.rfind("✓ Marked notifications read: ", 0), 0u) << shell_.build_status;
    click(widget("⚡ Push Media & Press Live"));
    EXPECT_EQ(shell_.build_status.rfind("✓ Pushed media & press live (rev ", 0), 0u) << shell_.build_status;
    click(widget("📱 Career Social"));
    EXPECT_EQ(group.target_screen, "social");
    EXPECT_EQ(shell_.build_status.rfind("✓ Opened Social Feed: index.html#career-social (", 0), 0u) << shell_.build_status;

    state_->language = Language::Turkish;
    frame();
    click(widget("Kilitli"));
    EXPECT_EQ(shell_.build_status.rfind("⚠ Yetersiz şöhret veya bölüm: Rep ≥ 40 & ch2_scout (", 0), 0u)
        << shell_.build_status;
    click(widget("Tümü##Notif"));
    EXPECT_EQ(group.notif_category, "all");
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

TEST_F(GameManagerTabFrames, TheDevelopmentTabTrainsResolvesAConcernAuditsAndPushes) {
    FootballFeatures& f = state_->features;
    jov::PlayerDevelopmentDirector& dev = f.shared->player_development;
    jov::PlayerDevelopmentWorkspaceSnapshot& group = f.jov_workspace.player_development;
    state_->plugins.requested_game_manager_subtab = 23;
    frames_until_taken();
    ASSERT_TRUE(dev.slots[1].workload_concern);
    click(widget(development_player_button_label(dev.slots[1], 1)));
    EXPECT_EQ(development_tab_state().sel_idx, 1);
    click(widget("Defense"));
    EXPECT_EQ(dev.slots[1].focus, jov::DevelopmentFocus::Defense);
    EXPECT_EQ(group.focus, "defense");
    click(widget("Rest"));
    EXPECT_EQ(dev.slots[1].intensity, jov::TrainingIntensity::Rest);
    EXPECT_EQ(group.intensity, "rest");
    const bool gym = group.has_gym;
    click(widget("Gym (+12% Physical)"));
    EXPECT_EQ(group.has_gym, !gym);

    click(widget("👁 Monitor"));
    EXPECT_FALSE(dev.slots[1].workload_concern);
    EXPECT_EQ(shell_.build_status.rfind("✓ Monitoring player: ", 0), 0u) << shell_.build_status;
    click(widget("▶ +14 Days Training Camp"));
    EXPECT_EQ(dev.days_simulated, 14);
    EXPECT_EQ(shell_.build_status.rfind("✓ Simulated +14d camp · Breakthroughs: ", 0), 0u) << shell_.build_status;
    click(widget("⚽ Match Win (90')"));
    EXPECT_EQ(shell_.build_status.rfind("✓ Applied 90' Win deltas (", 0), 0u) << shell_.build_status;

    EXPECT_FALSE(state_->plugins.last_render_budget.has_value());
    click(widget("📊 Audit Active 3D Scene Render Budget"));
    ASSERT_TRUE(state_->plugins.last_render_budget.has_value());
    EXPECT_EQ(shell_.build_status.rfind("✓ Render Budget [", 0), 0u) << shell_.build_status;
    click(widget("⚡ Push Dev & LOD Live"));
    EXPECT_EQ(shell_.build_status.rfind("✓ Pushed development & LOD live (rev ", 0), 0u) << shell_.build_status;
    EXPECT_EQ(group.render_lod_bias, development_tab_state().headless_render.lod_bias);
    click(widget("📈 Development"));
    EXPECT_EQ(group.target_screen, "development");
    EXPECT_EQ(shell_.build_status.rfind("✓ Opened Development: index.html#career-development (", 0), 0u)
        << shell_.build_status;

    state_->language = Language::Turkish;
    frame();
    click(widget("Hafif"));
    EXPECT_EQ(group.intensity, "light");
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);

    // The squad shrinks below the selection: the last player is selected; an empty squad leaves the GPU column.
    development_tab_state().sel_idx = 3;
    dev.slots.resize(2);
    frame();
    EXPECT_EQ(development_tab_state().sel_idx, 1);
    dev.slots.clear();
    state_->plugins.last_render_budget.reset();
    frame();
    click(widget("📊 Aktif 3B Sahne Render Bütçesini Denetle"));
    EXPECT_TRUE(state_->plugins.last_render_budget.has_value());
    EXPECT_TRUE(balanced_);
}

TEST_F(GameManagerTabFrames, TheCalendarAdvancesAndTheReplayCapturesPlaysAndBookmarks) {
    jov::CareerCalendarDirector& calendar = state_->features.shared->career_calendar;
    jov::ReplayRecorder& replay = state_->features.replay;
    const auto count = [this](const std::string& prefix) {
        return std::count_if(items_.begin(), items_.end(),
                             [&](const lab::ui::LedgerItem& i) { return i.label.rfind(prefix, 0) == 0; });
    };
    replay.clear();
    state_->plugins.requested_game_manager_subtab = 25;
    frames_until_taken();
    click(widget("Reset"));
    EXPECT_EQ(calendar.state.elapsed_day, 0);
    click(widget("+7 Days (1 Round)"));
    EXPECT_EQ(calendar.state.elapsed_day, 7);
    EXPECT_EQ(state_->features.jov_workspace.calendar_replay.elapsed_days, 7);
    click(widget("+1 Day"));
    EXPECT_EQ(calendar.state.elapsed_day, 8);

    click(widget("Play###ReplayPlayPause"));
    EXPECT_FALSE(replay.playing);  // nothing captured yet
    click(widget("Capture 4s 3D Goal Clip"));
    EXPECT_EQ(replay.frames.size(), 121u);
    EXPECT_TRUE(replay.playing);
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_EQ(count("Moment #"), 0);  // the clip's own three bookmarks
    EXPECT_EQ(static_cast<std::size_t>(std::count_if(items_.begin(), items_.end(), [](const lab::ui::LedgerItem& i) {
                  return i.label.find("##bm") != std::string::npos;
              })),
              replay.bookmarks.size());
    click(widget("Pause###ReplayPlayPause"));
    EXPECT_TRUE(replay.paused);
    click(widget("+ Add Bookmark"));
    EXPECT_EQ(count("Moment #4##bm3"), 1);
    click(widget("Spider Cam"));
    EXPECT_EQ(replay.angle, 4);
    EXPECT_EQ(state_->features.jov_workspace.calendar_replay.replay_angle, "spider_cam");
    click(widget("Moment #4##bm3"));
    EXPECT_TRUE(replay.paused);
    click(widget("Stop"));
    EXPECT_FALSE(replay.playing);
    click(widget("Sync DUDUDER_IZIVOVEZO_V1"));
    EXPECT_EQ(calendar_replay_tab_state().status.text, "[" + lab::now_hms() + "] Synced Calendar & Replay settings to live game.");
    click(widget("Moment Viewer (moment.html)"));
    EXPECT_EQ(state_->features.jov_workspace.calendar_replay.target_screen, "moment");

    state_->language = Language::Turkish;
    frame();
    click(widget("Sıfırla"));
    EXPECT_EQ(calendar.state.elapsed_day, 0);
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

TEST_F(GameManagerTabFrames, TheStoryTabWalksChaptersEpisodesTonesPhysiqueAndTraining) {
    jov::StoryCampaignDirector& story = state_->features.shared->story_campaign;
    jov::ZuzadereViviWorkspaceSnapshot& group = state_->features.jov_workspace.football_life;
    state_->plugins.requested_game_manager_subtab = 16;
    frames_until_taken();
    click(widget("Ch 2"));
    EXPECT_EQ(group.chapter_id, "ch2_scout");
    EXPECT_EQ(group.episode_id, "ep_2_1_trials_day");
    click(widget("○ #06 [Clutch] 1v1 Keeper Trial Finish (+300 XP)"));
    EXPECT_EQ(group.episode_id, "ep_2_2_one_on_one_trial");
    click(widget("✓ Complete Episode"));
    EXPECT_TRUE(story.is_episode_completed("ep_2_2_one_on_one_trial"));
    EXPECT_EQ(group.episode_id, "ep_2_3_acceptance_call");
    EXPECT_EQ(shell_.build_status.rfind("✓ Completed episode · Trophies: 0/7 (", 0), 0u) << shell_.build_status;
    click(widget("Tactical"));
    EXPECT_EQ(story.choices.count("ep_2_3_acceptance_call_tactical"), 1u);
    EXPECT_EQ(group.coach_trust, story.coach_trust);

    group.weight_kg = 120;  // pulled into the height's range by the next frame
    frame();
    EXPECT_EQ(group.weight_kg, 87);
    click(widget("🧍 Apply Physique to 3D Hero"));
    EXPECT_EQ(state_->features.jov_workspace.character_studio.height_m, 1.8f);
    EXPECT_EQ(shell_.build_status.rfind("✓ Updated 3D hero physique: 180cm / 87kg (BMI 26.8 · ", 0), 0u)
        << shell_.build_status;
    click(widget("Pace"));
    EXPECT_EQ(group.training_focus, "pace");
    click(widget("Personal Coach (+30 Mastery)"));
    EXPECT_TRUE(story.rpg.has_coach);
    click(widget("🏋 Run Training"));
    EXPECT_EQ(shell_.build_status.rfind("✓ Trained (pace): +", 0), 0u) << shell_.build_status;
    click(widget("↗ Sync Zuzadere Vivi State Live"));
    EXPECT_EQ(shell_.build_status.rfind("✓ Pushed Zuzadere Vivi workspace to QuorJOV (", 0), 0u) << shell_.build_status;
    click(widget("Reset"));
    EXPECT_EQ(group.episode_id, "ep_1_1_street_kickoff");

    state_->language = Language::Turkish;
    frame();
    click(widget("Bölüm 6"));
    EXPECT_EQ(group.chapter_id, "ch6_national_pride");
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

TEST_F(GameManagerTabFrames, TheNetcodeTabRunsBurstsChoosesTheLobbyAndOpensTheProbe) {
    jov::OnlineNetcodeWorkspaceSnapshot& n = state_->features.jov_workspace.online_netcode;
    const auto drawn = [this](const std::string& label) {
        return std::any_of(items_.begin(), items_.end(), [&](const lab::ui::LedgerItem& i) { return i.label == label; });
    };
    state_->plugins.requested_game_manager_subtab = 19;
    frames_until_taken();
    click(widget("4G Mobile (88ms)"));
    EXPECT_EQ(n.impairment_preset, "mobile_4g");
    EXPECT_EQ(shell_.build_status.rfind("✓ Simulated network preset: 4G Mobile (88ms) (", 0), 0u) << shell_.build_status;

    click(widget("▶ Run 250-Frame (5s) Lockstep Burst"));
    EXPECT_EQ(netcode_tab_state().frame_counter, 1700);
    EXPECT_EQ(shell_.build_status.rfind("✓ Lockstep burst: Median ", 0), 0u) << shell_.build_status;

    EXPECT_TRUE(drawn("[Relay/ICE]###lobby0"));
    click(widget("Direct LAN###lobby1"));
    EXPECT_EQ(n.network_scope, "direct-lan");
    frame();
    EXPECT_TRUE(drawn("[Direct LAN]###lobby1"));
    EXPECT_TRUE(drawn("Relay/ICE###lobby0"));

    click(widget("1. Request Pause"));
    EXPECT_EQ(shell_.build_status, "✓ Tactical pause queued (enters on next stoppage)");
    click(widget("2. Enter Pause (30s)"));
    EXPECT_EQ(state_->features.shared->online_tactical_pause_director.phase, jov::TacticalPausePhase::Paused);
    click(widget("3. Commit Both"));
    EXPECT_EQ(state_->features.shared->online_tactical_pause_director.phase, jov::TacticalPausePhase::Resuming);
    click(widget("4. Resume"));
    EXPECT_EQ(state_->features.shared->online_tactical_pause_director.phase, jov::TacticalPausePhase::Idle);

    n.target_screen = "career-online";
    click(widget("🧪 Open Latency Probe"));
    EXPECT_EQ(n.target_screen, "latency");
    EXPECT_EQ(state_->session.live_route, "online-latency.html");
    EXPECT_EQ(shell_.build_status.rfind("✓ Opened latency lab: online-latency.html (", 0), 0u) << shell_.build_status;
    click(widget("⚡ Push Netcode Config Live"));
    EXPECT_NE(shell_.build_status.find("mobile_4g · rev " + std::to_string(state_->features.workspace_revision)),
              std::string::npos)
        << shell_.build_status;
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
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

TEST_F(GameManagerTabFrames, TheFacilityTabsPlanFloorsFurnitureAndMinigameAnswerTheMouse) {
    camera_emblem_tab_state() = CameraEmblemTabState{};
    state_->load_template(ProjectTemplate::FootballStadium);
    state_->plugins.requested_game_manager_subtab = 15;
    frames_until_taken();
    ASSERT_EQ(selected_, tab_id("###JovFacilityTab"));
    auto& campus = state_->features.jov_workspace.facility_campus;
    click(widget("1st (4+2 Terraces)"));
    EXPECT_EQ(campus.active_floor, 1);
    EXPECT_EQ(campus.cutaway_floor, 1);
    // A click on the lounge in the plan loads the campus and flies there.
    const lab::ui::LedgerItem* canvas = nullptr;
    for (const lab::ui::LedgerItem& item : items_)
        if (item.label == "##FacilityFloorplanCanvas") canvas = &item;
    ASSERT_NE(canvas, nullptr);
    const FacilityPlan plan{Vec2{canvas->x0, canvas->y0}, canvas->x1 - canvas->x0};
    EXPECT_EQ(canvas->y1 - canvas->y0, kFacilityPlanHeight);
    const PlanRect lounge = facility_room_rect(plan, *find_facility_room("lower-player-lounge"));
    click(ImVec2((lounge.min.x + lounge.max.x) * 0.5f, (lounge.min.y + lounge.max.y) * 0.5f));
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::ClubFacilityCampus));
    EXPECT_EQ(campus.focus_room_id, "lower-player-lounge");
    EXPECT_EQ(shell_.build_status.rfind("✓ Flew 3D camera to room: Player Games Lounge (", 0), 0u) << shell_.build_status;

    click(widget("Sofa"));
    ASSERT_TRUE(state_->document.selected_entity.has_value());
    EXPECT_EQ(state_->document.scene.get(*state_->document.selected_entity)->tag, "FacilityFloor1");
    click(widget("ultra"));
    EXPECT_EQ(campus.president_office_tier, "ultra");
    click(widget("Lounge Minigame (11)"));
    click(widget("Billiards"));
    EXPECT_EQ(campus.active_minigame_id, "lower-lounge-billiards");
    click(widget("🏢 Load 4-Story 3D Club Campus (WebGPU)"));
    EXPECT_EQ(shell_.build_status.rfind("✓ Loaded 4-story 33-room 3D club campus (", 0), 0u);
    for (const bool tr : {true, false}) {
        state_->language = language_of(tr);
        frame();
        frame();
        EXPECT_EQ(selected_, tab_id("###JovFacilityTab"));
        EXPECT_TRUE(balanced_);
        EXPECT_FALSE(duplicates_) << (tr ? "tr" : "en");
        EXPECT_GT(widgets_, 20u);
    }
}

TEST_F(GameManagerTabFrames, TheCameraEmblemTabsPresetsAndCombosReachTheDirector) {
    camera_emblem_tab_state() = CameraEmblemTabState{};
    state_->plugins.requested_game_manager_subtab = 41;
    frames_until_taken();
    ASSERT_EQ(selected_, tab_id("###JovCamEmblemTab"));
    const auto& d = state_->labs->director<jov::CameraGeometryEmblemLifeDirector>();
    click(widget("life-rpg-cap"));
    EXPECT_EQ(d.config.preset_id, "life-rpg-cap");
    EXPECT_NE(camera_emblem_tab_state().status.text.find("Applied camera/emblem/RPG preset: life-rpg-cap"),
              std::string::npos);
    const std::string mode = jov::all_canonical_camera_modes()[2].id;  // in the open list without scrolling
    ASSERT_NE(d.config.camera_mode_id, mode);
    click(widget("Camera Mode (13)"));
    click(widget(mode));
    EXPECT_EQ(d.config.camera_mode_id, mode);
    EXPECT_EQ(state_->features.jov_workspace.camera_emblem_life.camera_mode_id, mode);
    expect_drawn_cleanly({41});
}

TEST_F(GameManagerTabFrames, TheStadiumArchitectTabsFilterBuildAndPresetAnswerTheMouse) {
    stadium_architect_tab_state() = StadiumArchitectTabState{};
    state_->plugins.requested_game_manager_subtab = 21;
    frames_until_taken();
    ASSERT_EQ(selected_, tab_id("###JovStadiumArchTab"));
    auto& d = state_->features.shared->stadium_architect_director;
    click(widget("Capacity"));
    EXPECT_EQ(stadium_architect_tab_state().category, static_cast<int>(StadiumUpgradeCategory::Capacity));
    click(widget("NE"));
    EXPECT_EQ(stadium_architect_tab_state().corner, 1);
    // The first capacity item, bought at once.
    const StadiumUpgradeItemDef first = stadium_catalog_shown(stadium_architect_tab_state().category).front();
    click(widget("Build"));
    EXPECT_TRUE(d.is_item_active(first.id));
    EXPECT_EQ(shell_.build_status.rfind("✓ Stadium upgrade applied/queued: " + std::string(first.label_en), 0), 0u)
        << shell_.build_status;
    EXPECT_NE(std::find_if(items_.begin(), items_.end(), [](const auto& i) { return i.label == "ACTIVE"; }), items_.end());
    click(widget("2000 Elite Preset"));
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_EQ(d.state.seat_capacity, 2000);
    EXPECT_EQ(shell_.build_status.rfind("✓ Built 2,000-seat Elite 3D stadium (", 0), 0u) << shell_.build_status;
    click(widget("🏟 Build Upgrades into 3D WebGPU Stadium"));
    EXPECT_EQ(shell_.build_status.rfind("✓ Upgraded 3D stadium: Tier 4 · ", 0), 0u) << shell_.build_status;
    expect_drawn_cleanly({21});
}

TEST_F(GameManagerTabFrames, TheClubEconomyTabsDepartmentsChartHireAndResultAnswerTheMouse) {
    state_->plugins.requested_game_manager_subtab = 17;
    frames_until_taken();
    ASSERT_EQ(selected_, tab_id("###JovClubEconTab"));
    // The right column starts at the top beside the staff, not below the left column's separators.
    EXPECT_LT(widget("Division").y, widget("+ Hire Role").y);
    auto& staff = state_->features.shared->club_management;
    auto& group = state_->features.jov_workspace.club_economy;
    const jov::StaffDepartmentDef& medical = jov::all_staff_departments()[2];
    click(widget(staff_department_button_label(medical, staff.department_staff_count("medical"), Language::English)));
    EXPECT_EQ(group.active_department, "medical");
    EXPECT_EQ(group.focus_role_id, "club-doctor");
    frame();
    const jov::StaffHierarchyForest forest = jov::build_builtin_staff_department_forest("medical");
    ASSERT_GE(forest.nodes.size(), 2u);
    const jov::StaffHierarchyNode& second = forest.nodes[1];
    click(widget(staff_org_row(second, staff.assigned_count(second.role_id), Language::English)));
    EXPECT_EQ(group.focus_role_id, second.role_id);
    const int before = staff.assigned_count(second.role_id);
    click(widget("+ Hire Role"));
    EXPECT_EQ(staff.assigned_count(second.role_id), before + 1);
    EXPECT_EQ(shell_.build_status.rfind("✓ Hired staff: " + second.role_id + " (", 0), 0u) << shell_.build_status;
    EXPECT_TRUE(shell_.build_status_ok);
    click(widget("Loss (0-2)"));
    EXPECT_EQ(club_economy_tab_state().sim_result_mode, 2);
    click(widget("Reset Starter"));
    EXPECT_EQ(staff.members.size(), 7u);
    expect_drawn_cleanly({17});
}

TEST_F(GameManagerTabFrames, TheFacilityColumnTabsControlsReachTheirDirectorsAndGroups) {
    facility_mind_tab_state() = FacilityMindTabState{};
    facility_decor_tab_state() = FacilityDecorTabState{};
    LabSet& labs = *state_->labs;
    auto& w = state_->features.jov_workspace;
    state_->plugins.requested_game_manager_subtab = 45;
    frames_until_taken();
    ASSERT_EQ(selected_, tab_id("###JovFacilityMindTab"));
    click(widget("evening-restaurant-rush"));
    EXPECT_EQ(labs.director<jov::FacilityMindBusinessFocusDirector>().config.preset_id, "evening-restaurant-rush");
    click(widget("Focus Dir (4)"));
    click(widget("up"));
    EXPECT_EQ(labs.director<jov::FacilityMindBusinessFocusDirector>().config.focus_direction, "up");
    EXPECT_EQ(w.facility_mind_focus.focus_direction, "up");
    click(widget("Stage 3D Facility Clock, 4 Businesses & Focus Grid"));
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::ClubFacilityCampus));

    state_->plugins.requested_game_manager_subtab = 46;
    frames_until_taken();
    ASSERT_EQ(selected_, tab_id("###JovFacilityDecorTab"));
    click(widget("Euro Locale (4)"));
    click(widget("zh"));
    EXPECT_EQ(w.facility_decor_lineup.money_locale, "zh");
    click(widget("Stage 3D 4-Floor Slabs, Desk Item & Morale Pillar"));
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::ClubFacilityCampus));
    EXPECT_NE(facility_decor_tab_state().status.text.find("Staged 3D 4-floor slabs, desk accessory"), std::string::npos);
    expect_drawn_cleanly({45, 46});
}

TEST_F(GameManagerTabFrames, TheGoalNetTabSimulatesOnItsFirstDrawAndItsPicksReachTheDirector) {
    goal_net_physics_tab_state() = GoalNetPhysicsTabState{};
    match_broadcast_tab_state() = MatchBroadcastTabState{};
    LabSet& labs = *state_->labs;
    state_->plugins.requested_game_manager_subtab = 39;
    frames_until_taken();
    ASSERT_EQ(selected_, tab_id("###JovGoalNetPhysTab"));
    ASSERT_TRUE(goal_net_physics_tab_state().impact.has_value());
    const jov::GoalNetImpactTelemetry first = *goal_net_physics_tab_state().impact;
    click(widget("Pitch Condition (7)"));
    click(widget("muddy"));
    EXPECT_EQ(labs.director<jov::GoalNetPhysicsAtmosphereDirector>().config.pitch_condition, "muddy");
    EXPECT_EQ(*goal_net_physics_tab_state().impact, first);  // only the frame's actions simulate again
    click(widget("Run 585-Vertex Net Cloth Sim"));
    EXPECT_NE(goal_net_physics_tab_state().status.text.find("Solved 5 panels ("), std::string::npos);
    click(widget("Goal Style (11)"));
    click(widget("slim"));
    EXPECT_EQ(labs.director<jov::GoalNetPhysicsAtmosphereDirector>().config.goal_style, "slim");
    EXPECT_EQ(state_->features.jov_workspace.goal_net_physics.goal_style, "slim");

    state_->plugins.requested_game_manager_subtab = 47;
    frames_until_taken();
    ASSERT_EQ(selected_, tab_id("###JovMatchBroadcastTab"));
    click(widget("var-marginal-offside"));
    EXPECT_EQ(labs.director<jov::MatchBroadcastOffsideTurfDirector>().config.preset_id, "var-marginal-offside");
    click(widget("Replay Angle (6)"));
    click(widget("reverse"));
    EXPECT_EQ(labs.director<jov::MatchBroadcastOffsideTurfDirector>().config.replay_angle, "reverse");
    EXPECT_EQ(state_->features.jov_workspace.match_broadcast_offside.replay_angle, "reverse");
    expect_drawn_cleanly({39, 47});
}

TEST_F(GameManagerTabFrames, TheTableTabAnswersTheMouseInBothLanguages) {
    fhbf_tab_state() = FigureHubBuilderFacilitiesTabState{};
    LabSet& labs = *state_->labs;
    state_->plugins.requested_game_manager_subtab = 68;
    frames_until_taken();
    ASSERT_EQ(selected_, tab_id("###JovFhbfTab"));
    EXPECT_EQ(fhbf_tab_state().status.text, fhbf_ready_note());
    click(widget("figure-gk-mirror-kit-clash"));
    EXPECT_EQ(labs.director<jov::FigureHubBuilderFacilitiesDirector>().config.preset_id, "figure-gk-mirror-kit-clash");
    EXPECT_NE(fhbf_tab_state().status.text.find("Profil uygulandi ["), std::string::npos);
    click(widget("Kurucuda 1 Oyuncu Sec"));
    EXPECT_NE(fhbf_tab_state().status.text.find("kadro="), std::string::npos);
    expect_drawn_cleanly({68});
}

TEST_F(GameManagerTabFrames, TabsFilledByActionsStillDrawCleanly) {
    // Statuses, a sent-off player and a paused lease: every line the tabs can show.
    TacticsV3Lab tactics{state_->features.shared->tactical_plan_v3_director,
                         state_->features.jov_workspace.tactics_plan_v3};
    press_tactics_v3_preset(tactics, tactics_v3_tab_state(), 3, Language::English);
    ManagerBrainLab manager{state_->labs->director<jov::MatchManagerDisciplineDirector>(),
                            state_->features.jov_workspace.manager_discipline,
                            state_->features.shared->tactical_plan_v3_director};
    card_manager_player(manager, state_->labs->get<labs::ManagerBrainModule>().tab, true, Language::English);
    toggle_manager_quiet_pause(manager, state_->labs->get<labs::ManagerBrainModule>().tab, Language::English);
    shell_.build_status = "✓ Pushed";
    shell_.build_status_ok = true;
    state_->labs->director<jov::MilestonesTacticsBootProbeDirector>().config.formation = "4-1-4-1";
    RealismReplayLab realism{state_->labs->director<jov::MatchRealismReplayHapticsDirector>(),
                             state_->features.jov_workspace.realism_replay};
    press_realism_preset(realism, realism_replay_tab_state(), 1, Language::English);
    press_ai_v3_audit_preset(AiV3AuditLab{state_->labs->director<jov::AiV3TacticalDecisionAuditDirector>(),
                                          state_->features.jov_workspace.ai_v3_decision_audit},
                             ai_v3_audit_tab_state(), 2, Language::English);
    press_skill_preset(SkillSetPieceLab{state_->labs->director<jov::PlayerSkillSetPieceDirector>(),
                                        state_->features.jov_workspace.player_skill_set_piece},
                       state_->labs->get<labs::SkillSetpieceModule>().tab, 2, Language::Turkish);
    press_player_motor_preset(PlayerMotorLab{state_->labs->director<jov::PlayerMotorBallPerfDirector>(),
                                             state_->features.jov_workspace.player_motor_perf},
                              state_->labs->get<labs::PlayerMotorModule>().tab, 1, Language::English);
    state_->labs->director<jov::PlayerMotorBallPerfDirector>().dribble_mode = "dash";  // none of the four items
    state_->labs->director<jov::PlayerPlayStyleAdapterDirector>().squad[6].playing_style = "Box Crasher";
    playstyle_adapter_tab_state().focus = 40;  // past the squad: the first player is shown
    press_coach_coverage_preset(CoachCoverageLab{state_->labs->director<jov::CoachCoverageExplainDirector>(),
                                                 state_->features.jov_workspace.coach_coverage},
                                coach_coverage_tab_state(), 3, Language::Turkish);
    press_pad_trace_preset(PadTraceLab{state_->labs->director<jov::PadTraceRealismAuthorityDirector>(),
                                       state_->features.jov_workspace.pad_trace_realism},
                           state_->labs->get<labs::PadTraceRealismModule>().tab, 2, Language::English);
    press_wasm_ffi_gpf_preset(WasmFfiGpfLab{state_->labs->director<jov::WasmFfiGpfTelemetryDirector>(),
                                            state_->features.jov_workspace.wasm_ffi_gpf},
                              wasm_ffi_gpf_tab_state(), 2, Language::English);
    for (const std::int32_t request : {27, 28, 6, 12, 13, 37, 52, 53, 4, 5, 19, 69, 7, 9, 24, 25, 16,
                                       38, 44, 31, 36, 49}) {
        for (const bool tr : {false, true}) {
            state_->language = language_of(tr);
            state_->plugins.requested_game_manager_subtab = request;
            frames_until_taken();
            EXPECT_TRUE(balanced_);
            EXPECT_FALSE(duplicates_) << request << (tr ? " tr" : " en");
        }
    }
}

// The career operations tab: a preset press reaches the director and the group, a focus picked in its combo is
// copied at once, and the open button shows the career hub with that focus.
TEST_F(GameManagerTabFrames, TheCareerOpsTabsPresetsCombosAndHubReachTheDirectorAndTheGroup) {
    const jov::CareerOpsStaffTicketWorkspaceSnapshot& group = state_->features.jov_workspace.career_ops_staff_ticket;
    jov::CareerOpsStaffTicketSessionDirector& director = state_->labs->director<jov::CareerOpsStaffTicketSessionDirector>();
    for (const bool tr : {false, true}) {
        state_->language = language_of(tr);
        state_->plugins.requested_game_manager_subtab = 48;
        frames_until_taken();
        EXPECT_TRUE(balanced_);
        EXPECT_FALSE(duplicates_);
        EXPECT_TRUE(career_ops_tab_state().status.text.empty());  // no line before the first action
    }
    state_->language = Language::English;
    frame();
    click(widget("staff-specialist-attack"));
    EXPECT_EQ(director.config.preset_id, "staff-specialist-attack");
    EXPECT_EQ(group.preset_id, "staff-specialist-attack");
    EXPECT_EQ(career_ops_tab_state().status.text.find("Applied Career Ops preset: staff-specialist-attack"), 11u);
    click(widget("FL Training Focus (5)"));
    click(widget("stamina"));
    EXPECT_EQ(director.config.training_focus, "stamina");
    EXPECT_EQ(group.training_focus, "stamina");  // copied with the change, before any button
    click(widget("Open Career Hub"));
    EXPECT_NE(career_ops_tab_state().status.text.find("flFocus=stamina"), std::string::npos)
        << career_ops_tab_state().status.text;
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

// The club builder tab: a claim, a draft from the market table, the role filter, the reset, the screen and sync
// buttons and the identity button answer the mouse; a typed name over a long text never keeps half a character.
TEST_F(GameManagerTabFrames, TheClubBuilderTabsPacksDraftsFilterScreensAndIdentityAnswerTheMouse) {
    jov::ClubBuilderDirector& director = state_->features.shared->club_builder_director;
    const jov::ClubBuilderWorkspaceSnapshot& group = state_->features.jov_workspace.club_builder;
    const ClubBuilderTabState& tab = club_builder_tab_state();
    for (const bool tr : {false, true}) {
        state_->language = language_of(tr);
        state_->plugins.requested_game_manager_subtab = 26;
        frames_until_taken();
        EXPECT_TRUE(balanced_);
        EXPECT_FALSE(duplicates_);
        EXPECT_TRUE(tab.status.text.empty());  // no status line before the first action
    }
    state_->language = Language::English;
    frame();
    click(widget("Claim##legend-pack"));
    EXPECT_EQ(director.approved_credits, 440000);
    EXPECT_EQ(director.credit_orders, 1);
    EXPECT_NE(tab.status.text.find("Claimed credit package: +440000"), std::string::npos) << tab.status.text;
    click(widget("Draft##bld-mid-1"));
    EXPECT_TRUE(director.is_owned("bld-mid-1"));
    EXPECT_EQ(group.owned_count, 5);
    frame();
    for (const lab::ui::LedgerItem& item : items_) EXPECT_NE(item.label, "Draft##bld-mid-1");  // left the list
    click(widget("Role"));
    click(widget("GK"));
    EXPECT_EQ(tab.role, 1);
    frame();
    std::size_t rows = 0;
    for (const lab::ui::LedgerItem& item : items_) rows += item.label.rfind("Draft##", 0) == 0;
    EXPECT_EQ(rows, 1u);  // "bld-gk-1": the other keeper is owned
    click(widget("Store (#career-store)"));
    EXPECT_EQ(group.target_screen, "store");
    EXPECT_EQ(tab.status.text.substr(11), "Opened live route: index.html#career-store");
    click(widget("Sync DUDUDER_IZIVOVEZO_V1"));
    EXPECT_NE(tab.status.text.find("Synced Club Builder & Store state to live game."), std::string::npos)
        << tab.status.text;
    click(widget("Reset Draft"));
    EXPECT_EQ(director.approved_credits, 0);
    EXPECT_EQ(group.owned_count, 4);

    // A name whose 64th byte falls inside a character: the field keeps the whole ones, a typed letter follows.
    director.identity.club_name = std::string(62, 'a') + "\xC4\xB1" + "b";
    frame();
    click(widget("Club Name"));
    keys({ImGuiKey_End});
    type("z");
    EXPECT_EQ(director.identity.club_name, std::string(62, 'a') + "z");
    keys({ImGuiKey_Escape});

    click(widget("Apply Club Identity to 3D Squad"));
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_EQ(state_->features.lab_home_squad.name, director.identity.club_name);
    EXPECT_EQ(state_->features.jov_workspace.club_override.primary_hex, director.identity.home_shirt_hex);
    EXPECT_NE(tab.status.text.find("Applied club identity in 3D: "), std::string::npos) << tab.status.text;
    expect_draws_cleanly_in_both_languages("###JovBuilderStoreTab");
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
        state_->document.scene_dirty = true;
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
    state_->document.scene_dirty = false;
}

// The workforce tab: a preset press and the release clause check box reach the director and the group.
TEST_F(GameManagerTabFrames, TheWorkforceTabsPresetAndClauseReachTheDirectorAndTheGroup) {
    jov::WorkforceContractsProcgenDirector& director = state_->labs->director<jov::WorkforceContractsProcgenDirector>();
    state_->plugins.requested_game_manager_subtab = 51;
    frames_until_taken();
    click(widget("agent-clause-audit"));
    EXPECT_EQ(director.config.preset_id, "agent-clause-audit");
    EXPECT_EQ(state_->features.jov_workspace.workforce_contracts.preset_id, "agent-clause-audit");
    const bool clause = director.config.release_clause_triggered;
    click(widget("Release Clause Triggered"));
    EXPECT_EQ(director.config.release_clause_triggered, !clause);
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

// The trophies tab: the chapter combo shows its fallback item for an unknown chapter and writes only a picked one,
// and the unlock button reaches the director and the group.
TEST_F(GameManagerTabFrames, TheTrophiesTabsComboAndUnlockReachTheDirectorAndTheGroup) {
    jov::TrophiesFinancesFriendlyMediaDirector& director =
        state_->labs->director<jov::TrophiesFinancesFriendlyMediaDirector>();
    director.config.media_chapter_id = "ch9_moon";
    state_->plugins.requested_game_manager_subtab = 72;
    frames_until_taken();
    EXPECT_EQ(director.config.media_chapter_id, "ch9_moon");  // shown as its fallback, kept
    click(widget("Hikaye Bolumu"));
    click(widget("ch2_scout"));
    EXPECT_EQ(director.config.media_chapter_id, "ch2_scout");
    director.config.trophies_unlocked = 3;
    click(widget("Siradaki Kupayi Ac (+2 SP)"));
    EXPECT_EQ(director.config.trophies_unlocked, 4);
    EXPECT_EQ(state_->features.jov_workspace.trophies_finances_friendly_media.trophies_unlocked, 4);
    EXPECT_EQ(trophies_media_tab_state().status.text.rfind("\xE2\x9C\x93 Yeni kupa muzeye eklendi [", 0), 0u);
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

// The rig tuning tab: the mirror toggle and a pick of the joint combo reach the tab, a pose press the director.
TEST_F(GameManagerTabFrames, TheRigTabsTogglesJointComboAndPosesReachTheTabAndTheDirector) {
    state_->plugins.requested_game_manager_subtab = 29;
    frames_until_taken();
    click(widget("Mirror (Left Foot)"));
    EXPECT_TRUE(anim_tuning_tab_state().mirrored);
    EXPECT_FALSE(state_->features.jov_workspace.anim_tuning.mirrored);  // taken at the next copy
    click(widget("Active Joint"));
    click(widget(anim_joint_item(4, Language::English)));
    EXPECT_EQ(anim_tuning_tab_state().joint, 4);
    click(widget("GK Full Dive"));
    EXPECT_TRUE(state_->features.jov_workspace.anim_tuning.mirrored);
    EXPECT_GT(state_->labs->director<jov::SkeletalAnimTuningDirector>().active_offset_count(), 0);
    EXPECT_NE(anim_tuning_tab_state().status.text.find("Applied 3D Skeleton pose: GK Full Dive"), std::string::npos);
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

// The character motion tab: an aerial kind button and a keeper archetype pick set their modes in the group.
TEST_F(GameManagerTabFrames, TheCharacterTabsKindButtonsAndArchetypeComboSetTheMode) {
    state_->plugins.requested_game_manager_subtab = 34;
    frames_until_taken();
    click(widget("GK Archetype (8)"));
    click(widget("high_parry"));
    EXPECT_EQ(state_->features.jov_workspace.character_motion_morph.mode, "gk_dive_ik");
    EXPECT_EQ(state_->features.jov_workspace.character_motion_morph.gk_archetype, "high_parry");
    click(widget("scissor##aerial"));
    EXPECT_EQ(state_->features.jov_workspace.character_motion_morph.mode, "aerial_strike");
    EXPECT_EQ(state_->features.jov_workspace.character_motion_morph.aerial_kind, "scissor");
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

// The morale tab: a minute button and the tutorial step combo reach the director and the group at once.
TEST_F(GameManagerTabFrames, TheMoraleTabsMinuteButtonAndStepComboReachTheGroup) {
    state_->plugins.requested_game_manager_subtab = 35;
    frames_until_taken();
    click(widget("12m"));
    EXPECT_EQ(state_->features.jov_workspace.morale_tutorial_clock.match_length_minutes, 12);
    click(widget("Active Tutorial Step"));
    click(widget("through_pass"));  // an item inside the open list's first view
    EXPECT_EQ(state_->labs->director<jov::MoraleTutorialClockDirector>().config.active_tutorial_step, "through_pass");
    EXPECT_EQ(state_->features.jov_workspace.morale_tutorial_clock.active_tutorial_step, "through_pass");
    EXPECT_TRUE(morale_tutorial_tab_state().status.text.empty());  // edits report nothing
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

// The model and phone tab: the corrupt-primary check box and a locale pick reach the group through the copy.
TEST_F(GameManagerTabFrames, TheModelPhoneTabsCheckBoxAndLocaleReachTheGroup) {
    state_->plugins.requested_game_manager_subtab = 43;
    frames_until_taken();
    click(widget("Simulate Corrupt Primary -> Backup Self-Heal"));
    EXPECT_TRUE(state_->features.jov_workspace.model_save_phone.backup_recovered);
    click(widget("Phone Locale (4)"));
    click(widget("es"));
    EXPECT_EQ(state_->features.jov_workspace.model_save_phone.phone_locale, "es");
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

// The cup and replay tab: the cup size button reaches the group at once.
TEST_F(GameManagerTabFrames, TheCupReplayTabsCupSizeButtonCopies) {
    jov::CupReplayBridgeChoreoDirector& director = state_->labs->director<jov::CupReplayBridgeChoreoDirector>();
    director.config.cup_team_count = 8;
    state_->plugins.requested_game_manager_subtab = 73;
    frames_until_taken();
    click(widget("Kupa Boyutunu Degistir (4->8->16->32)"));
    EXPECT_EQ(state_->features.jov_workspace.cup_replay_bridge_choreo.cup_team_count, 16);
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

// The tournaments and kits tab: each competition format draws cleanly in both languages with the count buttons its
// format text allows, the edited side switches in the frame of the press, and clicks reach the group, the director
// and the studio's status line.
TEST_F(GameManagerTabFrames, TheTournamentsTabDrawsEveryFormatAndItsButtonsReachTheCompetition) {
    const auto drawn = [this](const std::string& label) {
        return std::any_of(items_.begin(), items_.end(), [&](const lab::ui::LedgerItem& i) { return i.label == label; });
    };
    jov::CompetitionKitWorkspaceSnapshot& group = state_->features.jov_workspace.competition_kit;
    jov::CompetitionDirector& director = state_->features.shared->competition_director;
    state_->features.jov_club_catalog.clubs.clear();
    struct Row {
        const char* format;
        bool turkish;
        std::vector<std::string> counts;  // the team-count buttons drawn
    };
    const Row rows[] = {{"league", false, {"8", "16"}},         {"league", true, {"8", "16"}},
                        {"cup", false, {"4", "8", "16", "32"}}, {"cup", true, {"4", "8", "16", "32"}},
                        {"nations", false, {}},                 {"nations", true, {}},
                        {"knockout", false, {}},                {"nations-cup", true, {}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.format) + (row.turkish ? " tr" : " en"));
        state_->language = language_of(row.turkish);
        group.format = row.format;
        director = jov::CompetitionDirector{};  // rebuilt by the tab's next frame
        state_->plugins.requested_game_manager_subtab = 14;
        frames_until_taken();
        EXPECT_FALSE(director.teams.empty());
        EXPECT_TRUE(balanced_);
        EXPECT_FALSE(duplicates_);
        EXPECT_TRUE(drawn("Seed"));  // the same word in both languages
        for (const char* count : {"4", "8", "16", "32"}) {
            const bool wanted = std::find(row.counts.begin(), row.counts.end(), count) != row.counts.end();
            EXPECT_EQ(drawn(count), wanted) << count;
        }
        EXPECT_TRUE(drawn(row.turkish ? "⚽ Sıradaki Maçı Oyna" : "⚽ Play Next Fixture"));
    }

    state_->language = Language::English;
    frame();
    const std::string home_before = group.home_shirt_hex;
    click(widget("Edit Away"));
    EXPECT_TRUE(competition_kit_tab_state().edit_away);
    const JovKitPreset& first = all_jov_kit_presets()[0];
    click(widget(std::string(first.label_en)));
    EXPECT_EQ(group.away_shirt_hex, format_kit_hex(first.shirt_hex));
    EXPECT_EQ(group.home_shirt_hex, home_before);
    click(widget("Edit Home"));
    EXPECT_FALSE(competition_kit_tab_state().edit_away);

    click(widget("Knockout Cup"));
    EXPECT_EQ(group.format, "cup");
    EXPECT_EQ(group.competition_label, "JOV KUPASI");
    EXPECT_EQ(director.format, jov::CompetitionFormat::Cup);
    click(widget("16"));
    EXPECT_EQ(director.teams.size(), 16u);
    const std::uint32_t seed = group.seed;
    click(widget("New Draw"));
    EXPECT_EQ(group.seed, seed + 1);
    EXPECT_EQ(shell_.build_status.rfind("✓ Drew new tournament bracket (15 fixtures · ", 0), 0u) << shell_.build_status;
    EXPECT_TRUE(shell_.build_status_ok);
    group.away_pattern = 7;
    click(widget("Gen 3rd Kit"));
    EXPECT_EQ(group.away_pattern, 0);
    click(widget("▶ Sim 1 Match"));
    EXPECT_EQ(director.completed_fixture_count(), 1u);
    state_->load_template(ProjectTemplate::OpenWorldCity);
    state_->session.live_view = true;
    click(widget("👕 Dress 3D Squad (WebGPU PBR)"));
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(state_->session.live_view);
    EXPECT_EQ(shell_.build_status.rfind("✓ Uploaded 14-pattern PBR kits to GPU (", 0), 0u) << shell_.build_status;
    // With everything played no fixture is ready: the next-fixture button is gone.
    click(widget("🏆 Sim To Champion"));
    EXPECT_FALSE(drawn("⚽ Play Next Fixture"));
    EXPECT_EQ(shell_.build_status.rfind("🏆 Champion: ", 0), 0u) << shell_.build_status;
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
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
        lab::ui::button("Sync");
        lab::ui::small_button("Sync");  // the same label in one scope: one id twice
        lab::ui::button("Sync###other");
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

namespace quor::editor {
namespace {

/// One tab drawn in each layout of the frame: the same header, status, presets and two sections.
class LabFrameLayouts : public HeadlessUiTest {
protected:
    void draw() override {
        lab::ui::id_ledger() = lab::ui::IdLedger{true, {}, {}};
        ImGuiContext& g = *ImGui::GetCurrentContext();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(1000, 700));
        ImGui::Begin("Layouts");
        const int colours = g.ColorStack.Size, ids = g.CurrentWindow->IDStack.Size;
        const lab::StatusLine summary[] = {{"Summary 1", lab::kSummaryColour}};
        lab::ui::frame_top(style_, "Header", lab::kColumnHeaderColour, summary, status_);
        const std::string presets[] = {"alpha", "beta", "gamma"};
        if (const auto p = lab::ui::preset_row(style_, presets, current_)) current_ = *p;
        lab::ui::LabSections sections(style_.layout, "LayoutCols");
        if (sections.section("1) First", lab::kFirstHeadingColour)) lab::ui::slider("Left", left_, 0.0f, 1.0f, "%.2f");
        if (sections.section("2) Second", lab::kSecondHeadingColour)) lab::ui::slider("Right", right_, 0.0f, 1.0f, "%.2f");
        sections.end();
        lab::ui::frame_bottom(style_, status_);
        balanced_ = g.ColorStack.Size == colours && g.CurrentWindow->IDStack.Size == ids && g.CurrentTable == nullptr &&
                    g.CurrentWindow->DC.CurrentColumns == nullptr;
        ImGui::End();
        for (const auto& item : lab::ui::id_ledger().items) labels_.push_back(item.label);
        lab::ui::id_ledger() = lab::ui::IdLedger{};
    }
    lab::LabFrameStyle style_ = lab::kColumnFrame;
    lab::LabStatus status_{false, "[09:05:03] Failed to save workspace"};
    std::optional<std::size_t> current_ = 1;
    double left_ = 0.25, right_ = 0.75;
    bool balanced_ = false;
    std::vector<std::string> labels_;
};

TEST_F(LabFrameLayouts, EveryLayoutDrawsBothSectionsAndItsPresetsWithBalancedStacks) {
    for (const lab::LabFrameStyle& style :
         {lab::kColumnFrame, lab::kCollapsingFrame, lab::kTableFrame, lab::kSelfDrawnFrame}) {
        style_ = style;
        labels_.clear();
        frame();
        frame();
        EXPECT_TRUE(balanced_) << static_cast<int>(style.layout);
        for (const char* label : {"alpha", "beta", "gamma", "Left", "Right"})
            EXPECT_NE(std::find(labels_.begin(), labels_.end(), label), labels_.end())
                << label << " in layout " << static_cast<int>(style.layout);
    }
}

}  // namespace
}  // namespace quor::editor
