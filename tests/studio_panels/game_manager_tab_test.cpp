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
#include "editor/features/football_features.h"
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
#include "editor/labs/lab_set.h"
#include "editor/labs/manager_discipline_lab.h"
#include "editor/labs/tactics_board_lab.h"
#include "editor/labs/wasm_ffi_gpf_telemetry_lab.h"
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
#include "tests/studio_panels/game_manager_tab_frames.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

// Table-driven: every row sets a language and a sub-tab request, lets the tab take it, then reads
// what draw() recorded of the last frame. All rows run on one studio state with no reset, so a tab
// is opened from whichever one the row before left in front, and whatever a tab leaves behind is
// carried into the next.
TEST_F(GameManagerTabFrames, EachBuiltTabOpensOnRequestInBothLanguagesWithBalancedStacks) {
    struct Row {
        bool turkish;
        // The number the studio uses to ask for a slot. It is not the tab's place in the bar: the
        // catalogue's request 5, for example, sits at bar position 6.
        std::int32_t request;
        // The stable part of the tab's label. ImGui restarts its hash at "###", so the visible
        // text before it can change with the language while the id stays the same; tab_id() hashes
        // this string with the bar's id as the seed.
        const char* id;
    };
    // The first four rows switch between 27 and 28, so each is a real change of tab. From 6 on, a
    // tab's English row is directly followed by its Turkish one, so the second request meets a tab
    // that is already in front under a new label.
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
    // frames_until_taken() draws one more frame after the request is gone, so the values checked
    // below come from a frame that began with the tab already asked for, not from the one that
    // consumed the request.
    for (const Row& row : rows) {
        state_->language = language_of(row.turkish);
        state_->plugins.requested_game_manager_subtab = row.request;
        frames_until_taken();
        // The helper stops after four frames even if nobody took the request. The selection check
        // alone would miss that in a row that asks for the tab already in front, so the return to
        // -1 is checked separately.
        EXPECT_EQ(state_->plugins.requested_game_manager_subtab, -1);
        EXPECT_EQ(selected_, tab_id(row.id)) << row.id << (row.turkish ? " tr" : " en");
        // tabs_ is -1 when the bar was not found, so a missing bar fails here too and is not
        // mistaken for an empty one.
        EXPECT_EQ(tabs_, built);  // the built core tabs and the built lab tabs only
        EXPECT_TRUE(balanced_) << row.id;
        EXPECT_FALSE(duplicates_) << row.id;
        EXPECT_GT(widgets_, 10u) << row.id;  // the tab's content was drawn
    }
}

// One click has to show up in two places: the lab's own director, which holds the live state, and
// the workspace group that mirrors it. A page that updated one without the other would fail on one
// of the two counts.
TEST_F(GameManagerTabFrames, ClicksOnTheTabsReachTheirDirectorsAndTheWorkspace) {
    state_->plugins.requested_game_manager_subtab = 28;
    frames_until_taken();
    // Clicks go by position: widget() looks the label up among the items of the last drawn frame
    // and gives the centre of its rectangle. The tab must therefore be drawn before this, and a
    // label that was not drawn records a failure and yields a point outside the window.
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
    // This is an assertion, not an expectation, because starters[2] is indexed below. The line-up
    // is held by reference, so the reads after the drag see the moved values.
    ASSERT_EQ(lineup.starters.size(), 11u);  // the empty line-up was rebuilt before the first draw
    const ImVec2 board = widget("##JovPitchCanvas");
    // The ledger gives the canvas's centre, so half the board's size is taken off to reach its top
    // left corner. Starter positions are fractions of the board: an x_norm of 0.5 lies half of
    // kBoardWidth to the right of this origin.
    const ImVec2 origin(board.x - kBoardWidth * 0.5f, board.y - kBoardHeight * 0.5f);
    const auto& s = lineup.starters[2];
    // The marker's pixel position is computed before the drag, while the starter is still in its
    // original place. The drag begins 3 pixels to the right of it, so the grab does not depend on
    // hitting the exact centre.
    const ImVec2 marker(origin.x + s.x_norm * kBoardWidth, origin.y + s.y_norm * kBoardHeight);
    // Dragged off the board to the right and below: the starter ends on the pitch's edge, selected.
    drag(ImVec2(marker.x + 3.0f, marker.y), ImVec2(origin.x + kBoardWidth + 200.0f, origin.y + kBoardHeight + 90.0f));
    frame();
    const TacticsBoardTabState& tab = state_->labs->get<labs::TacticsBoardModule>().tab;
    // Letting go ends the drag but keeps the selection: dragged returns to -1, while selected
    // still names starter 2.
    EXPECT_EQ(tab.selected, 2);
    EXPECT_EQ(tab.dragged, -1);
    // The release point is 200 pixels past the right edge and 90 below the bottom, which is more
    // than 1.0 on both axes. The stored 0.96 and 0.94 are thus the limits the board holds a
    // starter to, not the pointer's own position.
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
    // A combo takes two clicks. The first opens its list, and only then is the entry drawn and
    // found by widget(), so the second lookup has to come after the first click has finished.
    click(widget("Net Weave System"));
    click(widget("Hexagonal"));
    EXPECT_EQ(env.goal_net_system, "hex");
    // The expected stiffness comes from the same preset function, applied to fresh parameters, so
    // the check is that the choice reached the net and does not pin the preset's number.
    ClothNetParams hex;
    apply_goal_net_system_preset(hex, "hex");
    EXPECT_EQ(state_->features.away_goal_net.params().stiffness, hex.stiffness);
    click(widget("Weather"));
    click(widget("Heavy Snow"));
    click(widget("☀ Apply All to 3D WebGPU Scene"));
    // Picking the weather is not checked by itself; the scene is read only after Apply All, the
    // step that has to carry the page's settings over into the document.
    EXPECT_EQ(state_->document.scene.environment.fog_density, 0.0058f);
    // rfind with a start position of 0 can match only at the beginning, so this is a prefix test.
    // What follows the opening bracket in the status text is left open.
    EXPECT_EQ(shell_.build_status.rfind("✓ Applied stadium atmosphere, PBR pitch & net to 3D scene (", 0), 0u);
    click(widget("⚽ Fire Test Shot (Ripple 3D Net)"));
    EXPECT_FALSE(state_->features.away_goal_net.at_rest());
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
    // Two frames are drawn in each language, and the checks judge the second, because draw()
    // overwrites its results every time. The tab must stay selected although its visible label
    // changes.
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
    // The scene is kept as its JSON text, so the comparisons after Apply and after the undo cover
    // everything the document writes out, not just the kits.
    const std::string scene = state_->document.scene.to_json_pretty();
    state_->plugins.requested_game_manager_subtab = 5;  // bar position 6
    frames_until_taken();
    // The ledger lookup compares labels byte for byte, so the escaped bytes here must equal those
    // of the label the page draws.
    click(widget("\xF0\x9F\x8F\x9F Apply to 3D Scene"));
    EXPECT_EQ(shell_.build_status.rfind("\xE2\x9C\x93 Applied 3D kits: ", 0), 0u) << shell_.build_status;
    EXPECT_NE(state_->document.scene.to_json_pretty(), scene);
    EXPECT_NE(state_->features.broadcast_hud.home_code, "IST");
    // The undo is called directly instead of through the keyboard; false steps back. One step has
    // to restore both the scene text and the scoreboard code, so the apply must count as a single
    // entry in the history.
    lab::step_studio_history(*state_, shell_, false);
    EXPECT_EQ(state_->document.scene.to_json_pretty(), scene);
    EXPECT_EQ(state_->features.broadcast_hud.home_code, "IST");
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

// The tournaments tab's seed is an unsigned field: a typed value below 1, a negative one included, is stored as
// 1 and one past the 32-bit range as its top, never wrapped round.
TEST_F(GameManagerTabFrames, ASeedTypedBelowOneIsStoredAsOne) {
    // The language is set explicitly because the field is looked up by its English label.
    state_->language = Language::English;
    state_->plugins.requested_game_manager_subtab = 14;
    frames_until_taken();
    const jov::CompetitionKitWorkspaceSnapshot& group = state_->features.jov_workspace.competition_kit;
    // "-4294967291" is 5 - 2^32, so wrapping to 32 bits would store 5 where 1 is expected.
    // "99999999999" would wrap to 1215752191 instead of stopping at 4294967295, while "4294967295"
    // is the top itself and must pass unchanged.
    const struct {
        const char* typed;
        std::uint32_t stored;
    } rows[] = {{"-5", 1u}, {"0", 1u}, {"7", 7u}, {"-4294967291", 1u}, {"4294967295", 4294967295u},
                {"99999999999", 4294967295u}, {"42", 42u}};
    // The rows share one field, each starting from the value the last one left. The 7 ahead of
    // "-4294967291" makes the clamp to 1 a visible change, and the closing 42 shows that the field
    // still takes ordinary values after being held at its top.
    for (const auto& row : rows) {
        click(widget("Seed"));
        type(row.typed);
        // Enter ends the edit, so the next row's click starts on a field that is no longer being
        // typed into.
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
    // Neither 0.1 nor 19.3 has an exact float form. A trip through the slider's float would turn
    // 0.1 into about 0.1000000015, which the exact comparisons below would catch. The values are
    // set on the director itself, so no widget has touched them beforehand.
    config.tired_factor = 0.1;
    config.raw_player_x_m = 19.3;
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(config.tired_factor, 0.1);
    EXPECT_EQ(config.raw_player_x_m, 19.3);

    // Returns the raw left edge, unlike widget_left(), which moves 8 pixels inwards. When a label
    // is missing it gives -1, and two missing labels would then compare equal, but the recorded
    // failure still fails the test.
    const auto left_of = [this](const std::string& label) {
        for (const lab::ui::LedgerItem& item : items_)
            if (item.label == label) return item.x0;
        ADD_FAILURE() << "nothing drawn for " << label;
        return -1.0f;
    };
    // Three checks fix the row: its first preset starts level with the slider, another preset lies
    // further right, and a third shares the first one's vertical centre. A row that wrapped before
    // that third preset would break the last check.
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
    // Finds a tooltip by its window flag, whatever its name. ImGui keeps windows in its list after
    // they stop being drawn, so Active is needed to leave out an old tooltip. The null is cast
    // because both returns of the lambda must have the same type.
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
        // The expected wording is asked for by reason and language, so the test holds no copy of
        // the text.
        const std::string text = lab::not_read_back_mark(lab::NotReadBack::Computed, c.lang).text;
        // A tooltip appears only after the pointer has rested, so the pointer is sent to the same
        // spot forty times, with the position looked up afresh from the last frame.
        for (int k = 0; k < 40; ++k) move_to(widget(c.marked));
        const ImGuiWindow* tip = tooltip_shown();
        ASSERT_NE(tip, nullptr);
        // The tooltip's text is checked through its size: its content must be as wide as the
        // expected sentence, give or take a pixel for rounding.
        EXPECT_NEAR(tip->ContentSize.x, ImGui::CalcTextSize(text.c_str()).x, 1.0f);
        EXPECT_NEAR(tip->ContentSize.y, ImGui::GetTextLineHeight(), 1.0f);  // one line: the slider has no tooltip of its own
        // The same number of moves as before, so a missing tooltip here cannot be put down to a
        // shorter wait.
        for (int k = 0; k < 40; ++k) move_to(widget(c.given_back));
        EXPECT_EQ(tooltip_shown(), nullptr);
        // Takes the pointer off the window, so the next language does not begin with a control
        // already hovered.
        move_to(ImVec2(-100.0f, -100.0f));
    }
}

// Goes through the core tabs by their own list instead of by request number, selecting each one
// directly on the tab bar, so a tab added to that list is covered without a new row here.
TEST_F(GameManagerTabFrames, TheCoreTabsDrawCleanlyInBothLanguages) {
    // A failure message and a few switched-off home flags are put in place first, so the pages are
    // drawn with content that a fresh state would not give them.
    shell_.build_status = "✗ Push failed";
    state_->features.jov_workspace.v3_flags.home_off = {"press", "width", "depth"};
    for (const bool tr : {false, true}) {
        state_->language = language_of(tr);
        for (const CoreTab& core : cockpit_core_tabs()) {
            ASSERT_NE(core.page, nullptr);
            // The bar's id is known only once a frame has been drawn; before the first it is still
            // 0 and the lookup below would find nothing.
            frame();
            ImGuiContext& g = *ImGui::GetCurrentContext();
            // The bar is looked up again on each pass because ImGui keeps its tab bars in a pool
            // whose storage can move when it grows.
            ImGuiTabBar* bar = g.TabBars.GetByKey(bar_id_);
            ASSERT_NE(bar, nullptr);
            const std::string label(lab::pick(core.label, language_of(tr)));
            // The bar picks this request up when it next lays out its tabs, hence the two frames
            // before anything is checked.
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

}  // namespace
}  // namespace quor::editor

namespace quor::editor {
namespace {

// Tests the ledger itself, on which the duplicates_ check of the tab tests rests: if it missed a
// repeated id, those checks would pass without proving anything.
class LabIdLedger : public HeadlessUiTest {
protected:
    void draw() override {
        // The ledger is shared by the whole process, so each frame starts it switched on and
        // empty; otherwise ids from an earlier frame would be counted as well.
        lab::ui::id_ledger() = lab::ui::IdLedger{true, {}, {}};
        ImGui::Begin("Ledger");
        ImGui::Button("Sync");
        lab::ui::note_item("Sync");
        ImGui::SmallButton("Sync");  // the same label in one scope: one id twice
        lab::ui::note_item("Sync");
        // Shows the same text as the other two but hashes from "###other", so it gets an id of its
        // own.
        ImGui::Button("Sync###other");
        lab::ui::note_item("Sync###other");
        ImGui::End();
        // The ids are copied out before the next line clears the ledger and switches it off for
        // whatever test runs afterwards.
        ids_ = lab::ui::id_ledger().ids;
        lab::ui::id_ledger() = lab::ui::IdLedger{};
    }
    std::vector<std::uint32_t> ids_;
};

TEST_F(LabIdLedger, SeesTwoWidgetsUnderOneId) {
    frame();
    // The ids are in the order they were noted: the two plain labels first, then the one with its
    // own id. The size is asserted because the lines below index up to 2.
    ASSERT_EQ(ids_.size(), 3u);
    EXPECT_EQ(ids_[0], ids_[1]);
    EXPECT_NE(ids_[0], ids_[2]);
}

}  // namespace
}  // namespace quor::editor
