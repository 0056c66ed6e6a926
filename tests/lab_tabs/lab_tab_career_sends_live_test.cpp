// The drawer's button and the sends of the kit, career, workforce, motion, morale, phone, devtools and menu labs end
// to end: each writes the workspace file and queues its command on a real loopback live-game server, which the test
// reads back over HTTP as the web game would.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/anim_tuning_tab.h"
#include "editor/lab_tabs/audio_tab.h"
#include "editor/lab_tabs/ball_training_tab.h"
#include "editor/lab_tabs/broadcast_analytics_tab.h"
#include "editor/lab_tabs/calendar_replay_tab.h"
#include "editor/lab_tabs/camera_assist_tab.h"
#include "editor/lab_tabs/camera_emblem_life_tab.h"
#include "editor/lab_tabs/career_dev_sim_staff_tab.h"
#include "editor/lab_tabs/career_ops_tab.h"
#include "editor/lab_tabs/career_sim_tab.h"
#include "editor/lab_tabs/career_tactics_fl_training_tab.h"
#include "editor/lab_tabs/character_motion_tab.h"
#include "editor/lab_tabs/choreo_tab.h"
#include "editor/lab_tabs/choreo_zavoni_menu_api_tab.h"
#include "editor/lab_tabs/club_builder_tab.h"
#include "editor/lab_tabs/club_catalog_tab.h"
#include "editor/lab_tabs/club_economy_tab.h"
#include "editor/lab_tabs/coach_coverage_tab.h"
#include "editor/lab_tabs/competition_kit_tab.h"
#include "editor/lab_tabs/contract_hair_launch_penalty_tab.h"
#include "editor/lab_tabs/crowd_char_net_globe_tab.h"
#include "editor/lab_tabs/crowd_char_tab.h"
#include "editor/lab_tabs/cup_replay_bridge_choreo_tab.h"
#include "editor/lab_tabs/development_budget_tab.h"
#include "editor/lab_tabs/devtools_diag_anim_editor_tab.h"
#include "editor/lab_tabs/facility_decor_tab.h"
#include "editor/lab_tabs/facility_mind_tab.h"
#include "editor/lab_tabs/facility_tab.h"
#include "editor/lab_tabs/figure_hub_builder_facilities_tab.h"
#include "editor/lab_tabs/football_life_online_session_tab.h"
#include "editor/lab_tabs/football_life_tab.h"
#include "editor/lab_tabs/game_manager_tab.h"
#include "editor/lab_tabs/gamepad_settlement_tab.h"
#include "editor/lab_tabs/goal_net_physics_tab.h"
#include "editor/lab_tabs/graphics_anim_tactical_audio_tab.h"
#include "editor/lab_tabs/live_match_runtime_tab.h"
#include "editor/lab_tabs/match_audio_control_palette_tab.h"
#include "editor/lab_tabs/match_broadcast_tab.h"
#include "editor/lab_tabs/match_handoff_auth_tab.h"
#include "editor/lab_tabs/match_labs_tab.h"
#include "editor/lab_tabs/match_loop_lab_pause_tab.h"
#include "editor/lab_tabs/media_press_tab.h"
#include "editor/lab_tabs/milestones_tactics_boot_probe_tab.h"
#include "editor/lab_tabs/model_save_phone_tab.h"
#include "editor/lab_tabs/morale_tutorial_clock_tab.h"
#include "editor/lab_tabs/online_netcode_tab.h"
#include "editor/lab_tabs/pad_trace_realism_tab.h"
#include "editor/lab_tabs/phone_squads_settings_locker_tab.h"
#include "editor/lab_tabs/play_style_adapter_tab.h"
#include "editor/lab_tabs/player_motor_perf_tab.h"
#include "editor/lab_tabs/player_skill_set_piece_tab.h"
#include "editor/lab_tabs/realism_replay_tab.h"
#include "editor/lab_tabs/route_menu_pad_dialogue_tab.h"
#include "editor/lab_tabs/set_piece_probe_tab.h"
#include "editor/lab_tabs/sound_stadium_mud_pet_tab.h"
#include "editor/lab_tabs/street_match_tab.h"
#include "editor/lab_tabs/transfer_scout_tab.h"
#include "editor/lab_tabs/trophies_finances_friendly_media_tab.h"
#include "editor/lab_tabs/v3_flags_tab.h"
#include "editor/lab_tabs/wasm_ffi_gpf_telemetry_tab.h"
#include "editor/lab_tabs/workforce_contracts_tab.h"
#include "editor/lab_tabs/zavoni_bank_tab.h"
#include "editor/labs/anim_tuning_lab.h"
#include "editor/labs/career_dev_sim_staff_lab.h"
#include "editor/labs/career_ops_lab.h"
#include "editor/labs/career_tactics_fl_training_lab.h"
#include "editor/labs/character_motion_lab.h"
#include "editor/labs/choreo_zavoni_menu_api_lab.h"
#include "editor/labs/contract_hair_launch_penalty_lab.h"
#include "editor/labs/cup_replay_bridge_choreo_lab.h"
#include "editor/labs/devtools_diag_anim_editor_lab.h"
#include "editor/labs/lab_set.h"
#include "editor/labs/model_save_phone_lab.h"
#include "editor/labs/morale_tutorial_clock_lab.h"
#include "editor/labs/phone_squads_settings_locker_lab.h"
#include "editor/labs/trophies_finances_friendly_media_lab.h"
#include "editor/labs/workforce_contracts_lab.h"
#include "editor/operations/studio_lab_context.h"
#include "editor/services/studio_log.h"
#include "editor/session/web_view.h"
#include "editor/shell/cockpit_operations.h"
#include "editor/shell/studio_build.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/studio_shell.h"
#include "editor/workspace_bridge.h"
#include "engine/project/build_runner.h"
#include "engine/project/football_workspace_path.h"
#include "engine/world/scene_templates.h"
#include "jov/lab/ball_physics.h"
#include "jov/lab/club_catalog.h"
#include "jov/lab/v3_mechanism_catalog.h"
#include "jov/lab/zavoni_catalog.h"
#include "jov/motion/rig_tuning_director.h"
#include "jov/rules/career_labs/career_dev_sim_staff_director.h"
#include "jov/rules/career_labs/career_dev_sim_staff_fields.h"
#include "jov/rules/career_labs/career_tactics_fl_training_fields.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_fields.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_director.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_fields.h"
#include "jov/rules/career_labs/workforce_contracts_director.h"
#include "jov/rules/club/career_ops_director.h"
#include "jov/rules/club/club_builder.h"
#include "jov/rules/club/club_media.h"
#include "jov/rules/club/facility_decor_fields.h"
#include "jov/rules/club/facility_mind_fields.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_fields.h"
#include "jov/rules/match_ai/lockstep_netcode.h"
#include "jov/rules/match_ai/mind_manager_tactical_fields.h"
#include "jov/rules/match_ai/street_match_fields.h"
#include "jov/rules/match_ai/training_teamai_fields.h"
#include "jov/rules/match_flow/live_match_runtime_fields.h"
#include "jov/rules/match_flow/match_loop_lab_pause_fields.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_director.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_fields.h"
#include "jov/rules/match_physics/goal_net_physics_fields.h"
#include "jov/rules/online/football_life_online_session_director.h"
#include "jov/rules/online/football_life_online_session_fields.h"
#include "jov/rules/online/gamepad_settlement_fields.h"
#include "jov/rules/online/master_host_orchestrator_fields.h"
#include "jov/rules/online/model_save_phone_director.h"
#include "jov/rules/presentation/match_broadcast_fields.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_fields.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_fields.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_fields.h"
#include "jov/rules/tactics/match_manager_director.h"
#include "jov/rules/tactics/morale_tutorial_director.h"
#include "jov/rules/tactics/tactical_plan_director.h"
#include "jov/workspace/choreo_crowd_character_snapshots.h"
#include "jov/workspace/graphics_profile_snapshot.h"
#include "jov/workspace/workspace_file.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/loopback_http.h"
#include "tests/lab_tabs/lab_tabs_fixture.h"
#include "tests/lab_tabs/lab_tabs_live_fixture.h"

namespace quor::editor {
namespace {

using testing::LabTabsLive;
using testing::same_group;
using testing::written_group;

// Nothing is saved or compared on disk here: the toggle is judged by the queued command and by the
// script sent to the page, which makes this the smallest check that the loopback server and the
// script recorder both work.
TEST_F(LabTabsLive, TheDrawerButtonQueuesItsCommandAndRunsItsScript) {
    toggle_live_drawer(state);
    // The size is asserted before the element is read, because indexing an empty vector is
    // undefined and a toggle that queued nothing must stop the test here. The command has no
    // arguments, so its body is the empty JSON object rather than an empty string.
    ASSERT_EQ(fetched_commands().size(), 1u);
    EXPECT_EQ(fetched_commands()[0], (std::pair<std::string, std::string>{"toggle_overlay", "{}"}));
    // The script tests window.QuorJOV before calling through it, so running it in a page that has
    // not defined that object yet does nothing instead of throwing.
    EXPECT_EQ(scripts().back(), "window.QuorJOV && window.QuorJOV.toggleLab();");
}

TEST_F(LabTabsLive, TheKitSyncAndTheCompetitionHubReachTheFileAndTheWebGame) {
    // This is a reference into the live workspace state, not a copy. The edits below are what the
    // sync saves, and the later comparisons read the same object after the sync has run.
    jov::CompetitionKitWorkspaceSnapshot& group = state.features.jov_workspace.competition_kit;
    group.home_shirt_hex = "#123456";
    group.away_pattern = 12;
    group.format = "cup";
    group.team_count = 16;
    lab::LabStatus status;
    // The second member of the lab is null in this test, so the sync has to finish its save and
    // its queueing without that object.
    sync_kits_live(CompetitionKitLab{football_stage(state), nullptr}, lab::studio_live_link(state), status,
                   Language::English);
    // The workspace is read again from disk, so a sync that changed just the state in memory would
    // fail here. The optional is asserted first because the next line dereferences it.
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->competition_kit, group);
    // The expected body is built from the group after the sync. It therefore proves that the
    // queued body agrees with the group as it stands now, while the file comparison above covers
    // what was written.
    EXPECT_EQ(only_fetched_command(), (std::pair<std::string, std::string>{"apply_kit_design", kit_design_payload(group)}));

    open_competition_hub(group, lab::studio_live_link(state), status, Language::Turkish);
    // Fetching does not drain the queue: the kit command read above is still at index 0, so the
    // hub's command is expected at index 1 and the total is two.
    const auto commands = fetched_commands();
    ASSERT_EQ(commands.size(), 2u);
    // The literal follows from the edits at the top: format "cup" and team_count 16 give
    // {"format":"cup","teamCount":16}. Writing it out pins the key names and their order, which a
    // comparison with a payload helper would not do.
    EXPECT_EQ(commands[1],
              (std::pair<std::string, std::string>{"open_competition_mode", "{\"format\":\"cup\",\"teamCount\":16}"}));
    // The format also chooses the page: "cup" becomes scene=cup in the route, and the hub opens at
    // the setup step.
    EXPECT_EQ(state.session.live_route, "index.html#menu?scene=cup&step=setup");
}

TEST_F(LabTabsLive, TheClubEconomyPushAndACareerScreenReachTheFileAndTheWebGame) {
    jov::ClubEconomyWorkspaceSnapshot& group = state.features.jov_workspace.club_economy;
    group.division_level = 2;
    group.ticket_price = 19;
    group.has_youth_center = true;
    lab::LabStatus status;
    // The revision is copied before the push because the push raises the counter in the shared
    // state. Reading it afterwards would leave nothing to compare with.
    const std::uint32_t revision_before = state.features.workspace_revision;
    // The 120 is a figure handed in by the caller, and it comes back as "Net 120€" in the status
    // below. The test does not derive it from the division or the ticket price.
    EXPECT_TRUE(push_club_economy(group, lab::studio_live_link(state), state.features.workspace_revision, 120, status,
                                  Language::English));
    EXPECT_EQ(state.features.workspace_revision, revision_before + 1);
    // The expected text uses the revision as it is after the push, so the status must be composed
    // once the counter has been raised. With a counter that started at 4, the text would have to
    // say rev 5. The time at the end is a fixed 09:05:03, which lets the whole string be compared.
    EXPECT_EQ(status.text, "✓ Pushed club economy live (Div 2 · Net 120€ · rev " +
                               std::to_string(state.features.workspace_revision) + " · 09:05:03)");
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->club_economy, group);
    EXPECT_EQ(only_fetched_command(), (std::pair<std::string, std::string>{"apply_club_economy", club_economy_payload(group)}));

    // The screen name "squad" is used in three places that are checked below: the command body,
    // the route and the saved group. Renaming a screen therefore has to be done in step for all of
    // them.
    open_club_career_screen(group, lab::studio_live_link(state), "squad", status, Language::Turkish);
    const auto commands = fetched_commands();
    ASSERT_EQ(commands.size(), 2u);
    // The division comes from the edit above, but the department and the focus role are not set by
    // this test. A change to the values the group starts with, or to what opening this screen
    // selects, will break this literal.
    EXPECT_EQ(commands[1], (std::pair<std::string, std::string>{
                               "open_career_screen", "{\"activeDepartment\":\"technical\",\"careerScreen\":\"squad\","
                                                     "\"divisionLevel\":2,\"focusRoleId\":\"head-coach\"}"}));
    EXPECT_EQ(state.session.live_route, "index.html#career-squad");
    // The file is loaded a second time because the copy read earlier predates the opener. The
    // chosen screen has to be in the file as well as in the command.
    EXPECT_EQ(jov::load_jov_workspace(jov::default_jov_workspace_file())->club_economy.career_screen, "squad");
}

TEST_F(LabTabsLive, TheTransferPushAndAScreenReachTheFileAndTheWebGame) {
    // The three edits cover different outputs: the role id shows up in the status text and in the
    // screen command, while the quality and the budget are checked through the file and the full
    // payload.
    jov::TransferScoutWorkspaceSnapshot& group = state.features.jov_workspace.transfer_scout;
    group.scout_role_id = "regional-scout";
    group.scout_quality = 88;
    group.transfer_budget = 120000;
    lab::LabStatus status;
    EXPECT_TRUE(push_transfer_scout(group, lab::studio_live_link(state), state.features.workspace_revision, status, Language::Turkish));
    // The push ran in Turkish, so the sentence is Turkish while the role id, the revision and the
    // clock keep their form. The revision is read after the push and must match the one printed in
    // the message.
    EXPECT_EQ(status.text, "✓ Transfer & Scout ayarları canlı oyuna gönderildi (regional-scout · rev " +
                               std::to_string(state.features.workspace_revision) + " · 09:05:03)");
    // The flag in the status is checked apart from the returned bool, since the two are separate
    // results of one push and could disagree.
    EXPECT_TRUE(status.ok);
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->transfer_scout, group);
    EXPECT_EQ(only_fetched_command(),
              (std::pair<std::string, std::string>{"apply_transfer_scout", transfer_scout_payload(group)}));

    open_transfer_market_screen(group, lab::studio_live_link(state), "incoming-offers", status, Language::English);
    const auto commands = fetched_commands();
    ASSERT_EQ(commands.size(), 2u);
    // The opener sends the requested market screen together with the role id already held by the
    // group. The budget and the quality are left out of this body; they travelled with the earlier
    // apply command.
    EXPECT_EQ(commands[1], (std::pair<std::string, std::string>{
                               "open_transfer_screen",
                               "{\"marketScreen\":\"incoming-offers\",\"scoutRoleId\":\"regional-scout\"}"}));
    EXPECT_EQ(state.session.live_route, "index.html#career-incoming-offers");
}

TEST_F(LabTabsLive, TheCareerOpsSyncReachesTheFileAndTheWebGame) {
    // The lab is const, yet its director is changed below: the members refer to objects owned by
    // the lab set and the workspace, and const on the lab does not extend to them. Edits made
    // through it outlive the lab itself.
    const CareerOpsLab lab{state.labs->director<jov::CareerOpsStaffTicketSessionDirector>(),
                           state.features.jov_workspace.career_ops_staff_ticket.config,
                           state.features.jov_workspace.career_ops_staff_ticket.shown};
    // The preset goes first and the single edit second. In the other order the preset could
    // replace the price of 14 with its own value, and the checks below would then test the preset
    // alone.
    lab.director.apply_preset("transfer-round3-clause");
    lab.director.config.ticket_price = 14;
    CareerOpsTabState tab;
    // The edit was made on the director's config, while the file and the payload come from the
    // record. The sync has to carry the director's values into the record before it saves and
    // queues.
    EXPECT_TRUE(lab::sync_column_lab(career_ops_steps(lab),
                                     tab.status, lab::studio_live_link(state), Language::English));
    EXPECT_EQ(tab.status.text, "[09:05:03] Synced Staff Impact, Ticket Elasticity & Transfer/Session policy to live QuorJOV");
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    // The file holds the group's values (the settings outside the group read back as the defaults).
    EXPECT_EQ(career_ops_payload(saved->career_ops_staff_ticket.config, saved->career_ops_staff_ticket.shown),
              career_ops_payload(lab.record, lab.shown));
    // The shown results are a separate part of the group and are compared whole, so a file that
    // kept the settings but lost the computed results would be noticed.
    EXPECT_EQ(saved->career_ops_staff_ticket.shown, lab.shown);
    // A literal is needed beside the payload comparison: if the sync failed to copy the director's
    // price, the file and the record would still agree with each other, and just the 14 would
    // reveal it.
    EXPECT_EQ(saved->career_ops_staff_ticket.config.ticket_price, 14);
    EXPECT_EQ(only_fetched_command(),
              (std::pair<std::string, std::string>{"apply_career_ops_staff_ticket", career_ops_payload(lab.record, lab.shown)}));
}

TEST_F(LabTabsLive, TheWorkforceSyncReachesTheFileAndTheWebGame) {
    const WorkforceContractsLab lab{state.labs->director<jov::WorkforceContractsProcgenDirector>(),
                                    state.features.jov_workspace.workforce_contracts};
    // The preset is followed by a change to one of the lab's settings, so what is synced is a
    // preset with a manual edit on top, not the preset as it ships.
    lab.director.apply_preset("youth-scout-procgen");
    lab.director.config.contract_years = 2;
    WorkforceContractsTabState tab;
    EXPECT_TRUE(lab::sync_column_lab(workforce_contracts_steps(lab),
                                     tab.status, lab::studio_live_link(state), Language::English));
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    // The file holds the group's values (the settings outside the group read back as the defaults).
    EXPECT_EQ(workforce_contracts_payload(saved->workforce_contracts), workforce_contracts_payload(lab.record));
    // The id of the preset survives the later change to contract_years. An edit after a preset
    // does not clear the id, and anything that reads the id must allow for settings that differ
    // from the preset's own.
    EXPECT_EQ(saved->workforce_contracts.preset_id, "youth-scout-procgen");
    EXPECT_EQ(only_fetched_command(),
              (std::pair<std::string, std::string>{"apply_workforce_contracts", workforce_contracts_payload(lab.record)}));
}

TEST_F(LabTabsLive, TheCareerDevSyncReachesTheFileAndTheWebGame) {
    // The group's shown part is bound to the member called results in this lab, so lab.results and
    // career_dev_sim_staff.shown in the workspace are the same data under two names.
    const CareerDevSimStaffLab lab{state.labs->director<jov::CareerDevSimStaffDirector>(),
                                   state.features.jov_workspace.career_dev_sim_staff.config,
                                   state.features.jov_workspace.career_dev_sim_staff.shown};
    lab.director.apply_preset("medical-recovery-headroom");
    lab.director.config.uncoached_days = 21;
    CareerDevSimStaffTabState tab;
    EXPECT_TRUE(lab::sync_column_lab(career_dev_sim_staff_steps(lab),
                                     tab.status, lab::studio_live_link(state), Language::Turkish));
    EXPECT_EQ(tab.status.text, "[09:05:03] Wave 103 (58. Alt Sekme) canlı QuorJOV'ye gönderildi");
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    // The config is compared through its field list instead of with ==, so a setting that the list
    // leaves out does not affect the result. A new setting has to be added to that list to be
    // covered here.
    EXPECT_TRUE(same_group(jov::kCareerDevSimStaffConfigFields, saved->career_dev_sim_staff.config, lab.record));
    EXPECT_EQ(saved->career_dev_sim_staff.shown, lab.results);
    EXPECT_EQ(saved->career_dev_sim_staff.config.uncoached_days, 21);
    EXPECT_EQ(only_fetched_command(), (std::pair<std::string, std::string>{"apply_career_dev_sim_staff",
                                                                            career_dev_sim_staff_payload(lab.record, lab.results)}));
}

TEST_F(LabTabsLive, TheTrophiesSendReachesTheFileAndTheWebGame) {
    const TrophiesMediaLab lab{state.labs->director<jov::TrophiesFinancesFriendlyMediaDirector>(),
                               state.features.jov_workspace.trophies_finances_friendly_media};
    // The value is above the limit on purpose. The director's config accepts 60000000 as written,
    // and the file is expected to hold 50000000, so the limit is applied somewhere on the way from
    // the config to the file.
    lab.director.config.season_gross = 60000000;
    TrophiesMediaTabState tab;
    // This send reports saving and queueing as two flags, because one can succeed without the
    // other. Both are checked, so a failure tells which half broke.
    const lab::LabSendOutcome sent = send_trophies_media(lab, tab, lab::studio_live_link(state));
    EXPECT_TRUE(sent.saved);
    EXPECT_TRUE(sent.queued);
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->trophies_finances_friendly_media.season_gross, 50000000);
    EXPECT_EQ(only_fetched_command(), (std::pair<std::string, std::string>{"apply_trophies_finances_friendly_media",
                                                                            trophies_media_payload(lab.record)}));
}

TEST_F(LabTabsLive, TheRigTuningSyncReachesTheFileAndTheWebGame) {
    const AnimTuningLab lab{state.labs->director<jov::SkeletalAnimTuningDirector>(),
                            state.features.jov_workspace.anim_tuning};
    lab.director.apply_pose_preset("strike");
    AnimTuningTabState tab;
    // Mirroring is set on the tab, not on the director, and the steps are built from both. The
    // sync must therefore copy this flag into the record too; the check on the saved flag fails if
    // it takes the director's pose alone.
    tab.mirrored = true;
    EXPECT_TRUE(lab::sync_column_lab(anim_tuning_steps(lab, tab),
                                     tab.status, lab::studio_live_link(state), Language::English));
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    // The whole saved group must equal the record, which suits a group whose every compared field
    // survives writing and reading. The flag is then checked by itself, because equality would
    // also hold if both sides had missed it.
    EXPECT_EQ(saved->anim_tuning, lab.record);
    EXPECT_TRUE(saved->anim_tuning.mirrored);
    EXPECT_EQ(only_fetched_command(), (std::pair<std::string, std::string>{"apply_anim_tuning", anim_tuning_payload(lab.record)}));
}

TEST_F(LabTabsLive, TheCharacterMotionSyncReachesTheFileAndTheWebGame) {
    const CharacterMotionLab lab{state.labs->director<jov::CharacterMotionMorphDirector>(),
                                 state.features.jov_workspace.character_motion_morph};
    // Choosing an archetype is more than storing an id: the saved mode is expected to be
    // "gk_dive_ik", although nothing else in this test touches the mode.
    choose_gk_archetype(lab, "spread");
    CharacterMotionTabState tab;
    EXPECT_TRUE(lab::sync_column_lab(character_motion_steps(lab),
                                     tab.status, lab::studio_live_link(state), Language::English));
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->character_motion_morph, lab.record);
    EXPECT_EQ(saved->character_motion_morph.mode, "gk_dive_ik");
    EXPECT_EQ(only_fetched_command(), (std::pair<std::string, std::string>{"apply_character_motion_morph",
                                                                            character_motion_payload(lab.record)}));
}

TEST_F(LabTabsLive, TheMoraleSyncReachesTheFileAndTheWebGame) {
    const MoraleTutorialLab lab{state.labs->director<jov::MoraleTutorialClockDirector>(),
                                state.features.jov_workspace.morale_tutorial_clock};
    choose_match_length(lab, 4);
    // The tab is taken by reference from the module in the lab set, so the sync writes its status
    // where the module keeps it. A copy would leave the module's own status unchanged.
    MoraleTutorialTabState& tab = state.labs->get<labs::MoraleTutorialClockModule>().tab;
    EXPECT_TRUE(lab::sync_column_lab(morale_tutorial_steps(lab),
                                     tab.status, lab::studio_live_link(state), Language::English));
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->morale_tutorial_clock, lab.record);
    // The 4 picked through choose_match_length is checked as a literal in the file, which shows
    // that the choice went through the director or the record and was not lost when the sync
    // rebuilt the group.
    EXPECT_EQ(saved->morale_tutorial_clock.match_length_minutes, 4);
    EXPECT_EQ(only_fetched_command(), (std::pair<std::string, std::string>{"apply_morale_tutorial_clock",
                                                                            morale_tutorial_payload(lab.record)}));
}

TEST_F(LabTabsLive, TheModelPhoneSyncReachesTheFileAndTheWebGame) {
    const ModelSavePhoneLab lab{state.labs->director<jov::ModelViewerSavePhoneDirector>(),
                                state.features.jov_workspace.model_save_phone};
    // The flag is changed on the director alone. It reaches the saved group only if the sync
    // copies the config into the record, which the two checks on the file confirm.
    lab.director.config.simulate_corrupt_primary = true;
    ModelSavePhoneTabState tab;
    EXPECT_TRUE(lab::sync_column_lab(model_save_phone_steps(lab),
                                     tab.status, lab::studio_live_link(state), Language::English));
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->model_save_phone, lab.record);
    EXPECT_TRUE(saved->model_save_phone.simulate_corrupt_primary);  // written and read as "backupRecovered"
    EXPECT_EQ(only_fetched_command(),
              (std::pair<std::string, std::string>{"apply_model_save_phone", model_save_phone_payload(lab.record)}));
}

TEST_F(LabTabsLive, TheDevtoolsSendReachesTheFileAndTheWebGame) {
    const DevtoolsDiagLab lab{state.labs->director<jov::DevtoolsDiagAnimEditorDirector>(),
                              state.features.jov_workspace.devtools_diag_anim_editor};
    // 1.5 has an exact binary form, so the value can be compared with == after its trip through
    // the file without a tolerance.
    lab.director.config.playback_speed = 1.5;
    DevtoolsDiagTabState tab;
    const lab::LabSendOutcome sent = send_devtools_diag(lab, tab, lab::studio_live_link(state));
    EXPECT_TRUE(sent.saved && sent.queued);
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->devtools_diag_anim_editor.playback_speed, 1.5);
    EXPECT_EQ(only_fetched_command(), (std::pair<std::string, std::string>{"apply_devtools_diag_anim_editor",
                                                                            devtools_diag_payload(lab.record)}));
}

TEST_F(LabTabsLive, TheCareerTacticsSendReachesTheFileAndTheWebGame) {
    const CareerTacticsLab lab{state.labs->director<jov::CareerTacticsFlTrainingDirector>(),
                               state.features.jov_workspace.career_tactics_fl_training};
    // The formation is set on the director's flat config but read back under config in the saved
    // group, which holds settings and shown results side by side.
    lab.director.config.formation = "3-5-2";
    CareerTacticsTabState tab;
    send_career_tactics(lab, tab, lab::studio_live_link(state));
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    // The comparison goes through the two field lists, one for settings and one for results, and
    // so covers what those lists name. Adding a field to the struct without listing it leaves it
    // outside this check.
    EXPECT_EQ(written_group(jov::kCareerTacticsConfigFields, jov::kCareerTacticsShownFields,
                            saved->career_tactics_fl_training),
              written_group(jov::kCareerTacticsConfigFields, jov::kCareerTacticsShownFields, lab.record));
    EXPECT_EQ(saved->career_tactics_fl_training.config.formation, "3-5-2");
    EXPECT_EQ(only_fetched_command(), (std::pair<std::string, std::string>{"apply_career_tactics_fl_training",
                                                                            career_tactics_payload(lab.record)}));
}

TEST_F(LabTabsLive, TheChoreoMenuSendReachesTheFileAndTheWebGame) {
    const ChoreoMenuApiLab lab{state.labs->director<jov::ChoreoZavoniMenuApiDirector>(),
                               state.features.jov_workspace.choreo_zavoni_menu_api};
    // 120 is over the page limit: the file must hold 100. The queued body is compared with the
    // record's payload, so the command has to agree with the record after the send and not with
    // the raw config.
    lab.director.config.career_api_per_page = 120;
    ChoreoMenuApiTabState tab;
    send_choreo_menu_api(lab, tab, lab::studio_live_link(state));
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->choreo_zavoni_menu_api.career_api_per_page, 100);
    EXPECT_EQ(only_fetched_command(), (std::pair<std::string, std::string>{"apply_choreo_zavoni_menu_api",
                                                                            choreo_menu_api_payload(lab.record)}));
}

TEST_F(LabTabsLive, ThePhoneLockerSendReachesTheFileAndTheWebGame) {
    const PhoneLockerLab lab{state.labs->director<jov::PhoneSquadsSettingsLockerDirector>(),
                             state.features.jov_workspace.phone_squads_settings_locker};
    // Unlike the oversized values in the neighbouring tests, 150 is expected back unchanged. This
    // pins that the unread count is not cut to 100 or to another round limit below 150.
    lab.director.config.phone_unread = 150;
    PhoneLockerTabState tab;
    send_phone_locker(lab, tab, lab::studio_live_link(state));
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->phone_squads_settings_locker.phone_unread, 150);
    EXPECT_EQ(only_fetched_command(), (std::pair<std::string, std::string>{"apply_phone_squads_settings_locker",
                                                                            phone_locker_payload(lab.record)}));
}

TEST_F(LabTabsLive, TheContractHairSendReachesTheFileAndTheWebGame) {
    const ContractHairLab lab{state.labs->director<jov::ContractHairLaunchPenaltyDirector>(),
                              state.features.jov_workspace.contract_hair_launch_penalty};
    // A wage of 600000 is cut to 500000 by the time it is in the file. The test passes the raw
    // number through the director to show that the limit holds for values set in code, not just
    // for those a widget would allow.
    lab.director.config.weekly_wage = 600000;
    ContractHairTabState tab;
    send_contract_hair(lab, tab, lab::studio_live_link(state));
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->contract_hair_launch_penalty.weekly_wage, 500000);
    EXPECT_EQ(only_fetched_command(), (std::pair<std::string, std::string>{"apply_contract_hair_launch_penalty",
                                                                            contract_hair_payload(lab.record)}));
}

TEST_F(LabTabsLive, TheCupReplayAuditSavesTheFileAndQueuesNothing) {
    const CupReplayLab lab{state.labs->director<jov::CupReplayBridgeChoreoDirector>(),
                           state.features.jov_workspace.cup_replay_bridge_choreo};
    // 12 is not kept as a team count: the audit stores 8. The input is chosen to differ from the
    // result, so the check proves that the value was corrected and not simply copied.
    lab.director.config.cup_team_count = 12;
    CupReplayTabState tab;
    audit_and_save_cup_replay(lab, tab, lab::studio_live_link(state));
    // The last seven characters are compared because "Sync=OK" is seven long and the text before
    // it may vary. The subtraction needs a status of at least seven characters.
    EXPECT_EQ(tab.status.text.substr(tab.status.text.size() - 7), "Sync=OK");
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->cup_replay_bridge_choreo.cup_team_count, 8);
    // The audit is given the same live link as the sends, yet it must leave the queue empty. Its
    // effect ends at the file, so the web game learns nothing from it.
    EXPECT_TRUE(fetched_commands().empty());
}

}  // namespace
}  // namespace quor::editor
