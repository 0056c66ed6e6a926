// The syncs and pushes of the graphics, board, camera, ball and summary tabs end to end: each writes the workspace file
// and queues its command on a real loopback live-game server, which the test reads back over HTTP as the web game would.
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
#include "editor/labs/ai_v3_decision_audit_lab.h"
#include "editor/labs/coach_coverage_lab.h"
#include "editor/labs/lab_set.h"
#include "editor/labs/match_handoff_auth_lab.h"
#include "editor/labs/match_labs_lab.h"
#include "editor/labs/mind_manager_tactical_lab.h"
#include "editor/labs/pad_trace_realism_lab.h"
#include "editor/labs/play_style_adapter_lab.h"
#include "editor/labs/player_motor_perf_lab.h"
#include "editor/labs/player_skill_set_piece_lab.h"
#include "editor/labs/set_piece_probe_lab.h"
#include "editor/labs/street_match_lab.h"
#include "editor/labs/tactics_board_lab.h"
#include "editor/labs/training_teamai_lab.h"
#include "editor/labs/wasm_ffi_gpf_telemetry_lab.h"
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

namespace fs = std::filesystem;
using testing::LabTabsLive;
using testing::same_group;
using testing::written_group;

// Three pushes run against one state and one server: shown, hidden, and with the save blocked. The
// expected command counts go 1, 2, 3 because fetched_commands() returns the whole queue so far;
// reading it doesn't empty it. A push added in between would shift the later counts.
TEST_F(LabTabsLive, TheGraphicsPushQueuesItsProfileAndScriptsItOnlyWhileTheGameShows) {
    state.session.live_view = true;
    // g refers to the workspace's own profile, and the payload is built before the push. Comparing
    // the queued text with it afterwards also shows that the push sends the profile as it stood,
    // without altering what gets serialised.
    const jov::GraphicsProfileSnapshot& g = state.features.jov_workspace.graphics_profile;
    const std::string payload = graphics_profile_payload(g);
    ASSERT_TRUE(apply_jov_graphics_live(state, shell, nullptr));
    // Read after the push, because the status carries the revision the push ended on. Read any
    // earlier, the number could be one behind the text compared below.
    const std::uint32_t rev = state.features.workspace_revision;
    // The whole text is compared, time included, so this depends on the test's clock reading
    // 09:05:03. The revision is the one part taken from the state at run time.
    EXPECT_EQ(shell.build_status, "✓ Graphics profile applied: " + g.profile + " / " + g.render_style + " (rev " +
                                      std::to_string(rev) + " · 09:05:03)");
    EXPECT_TRUE(shell.build_status_ok);
    // The toast has to repeat the build status word for word, so a change to the wording must
    // reach both places.
    EXPECT_EQ(state.services.log.toast_text, shell.build_status);
    // A fatal check, because the next line indexes element 0 and would read past the end of an
    // empty queue.
    ASSERT_EQ(fetched_commands().size(), 1u);
    EXPECT_EQ(fetched_commands()[0], (std::pair<std::string, std::string>{"apply_graphics_profile", payload}));
    const std::vector<std::string> run = scripts();
    ASSERT_FALSE(run.empty());
    // The last script is compared and the number of scripts is left open, so something run earlier
    // by the view doesn't break the test. The script is built from the same command name and
    // payload that the queue received.
    EXPECT_EQ(run.back(), lab::studio_control_script("apply_graphics_profile", payload));

    // A second push shows the next revision; hidden, it queues without a script.
    state.session.live_view = false;
    // Counted after the view is hidden and just before the push, so an equal count later means
    // that this push ran no script.
    const std::size_t scripts_before = scripts().size();
    ASSERT_TRUE(apply_jov_graphics_live(state, shell, nullptr));
    // The opening bracket and the separator after the number pin the whole revision. If the first
    // push ended on revision 4, this looks for "(rev 5 · ", which a status showing 50 or 15 would
    // not match.
    EXPECT_NE(shell.build_status.find("(rev " + std::to_string(rev + 1) + " · "), std::string::npos);
    EXPECT_EQ(scripts().size(), scripts_before);
    EXPECT_EQ(fetched_commands().size(), 2u);

    // A failed save is reported honestly; the command still goes out.
    block_workspace(true);
    // A false result here speaks for the save alone: the queue still grows from 2 to 3. Code that
    // calls the push can't take false to mean that the game received nothing.
    EXPECT_FALSE(apply_jov_graphics_live(state, shell, nullptr));
    EXPECT_EQ(shell.build_status, "✗ Failed to persist workspace");
    EXPECT_FALSE(shell.build_status_ok);
    EXPECT_EQ(fetched_commands().size(), 3u);
    // The checks since the block are EXPECTs, which carry on after a failure. A failed ASSERT
    // would return from the test body and skip this line, leaving the workspace blocked.
    block_workspace(false);
}

// One push must deliver two different sets of data: the file gets the formation and the defensive
// width, while the queued command gets the plan without the width. The checks below take the file
// first, then the command, then the script.
TEST_F(LabTabsLive, TheTacticsBoardPushReachesTheFileAndTheWebGameWithItsFixedScript) {
    // The tab state belongs to the lab set, so this is a reference to the live one and not a copy.
    // The lineup guard gets the same tab, before the formation is pressed.
    TacticsBoardTabState& tab = state.labs->get<labs::TacticsBoardModule>().tab;
    guard_tactics_board_lineup(board(), tab);
    lab::LabStatus status;
    press_tactics_board_formation(board(), "3-4-3", status, Language::English);
    // Written straight into the workspace, not through a board control, so the push has to save
    // what the workspace holds at that moment. The value 17 is then looked for in the file.
    state.features.jov_workspace.tactics_v3.defensive_width = 17;
    state.session.live_view = true;
    ASSERT_TRUE(push_tactics_board(board(), lab::studio_live_link(state), status, Language::English));
    // The expected text is put together after the push has returned, so it uses the revision that
    // push produced.
    EXPECT_EQ(status.text, "✓ Tactics Board pushed live (rev " + std::to_string(state.features.workspace_revision) +
                               " · 09:05:03)");

    // Read back from the default workspace path instead of from memory, so the checks that follow
    // can't pass on the edited state alone.
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->squad_lineup.formation, "3-4-3");
    EXPECT_EQ(saved->tactics_v3.defensive_width, 17);  // the width reaches the game only through the file
    const auto commands = fetched_commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0], (std::pair<std::string, std::string>{"apply_tactics_plan", tactics_board_payload(board())}));
    // A search of the raw payload text, so the key must be missing at every nesting level. Adding
    // the width to the plan payload would fail here even if the values were right.
    EXPECT_EQ(commands[0].second.find("defensiveWidth"), std::string::npos);
    ASSERT_FALSE(scripts().empty());
    // The expected script is a constant with no payload argument, unlike the graphics push, whose
    // script is built from the command and its payload. The formation therefore reaches the game
    // through the queued command and the file, not through text placed in the script.
    EXPECT_EQ(scripts().back(), kTacticsPlanScript);
}

// The camera push covers two groups, the rig and the gameplay control. They travel as separate
// commands in a fixed order, but share a single script that takes both payloads.
TEST_F(LabTabsLive, TheCameraPushReachesTheWebGameAsTwoCommandsAndOneScript) {
    auto& w = state.features.jov_workspace;
    // The lab is put together over the workspace's own fields, so although it is const, a press
    // through it is expected to show in w and later in the file. The last member is a callback
    // that captures this, so the lab must not outlive the fixture.
    const CameraAssistLab lab{w.camera_rig, w.gameplay_control, w.studio_bridge.game_speed_gear,
                              state.features.broadcast_camera_live_follow, state.features.workspace_revision,
                              [this](bool snap) { apply_broadcast_camera_rig_3d(football_stage(state), snap); }};
    // The press takes a speed but the workspace stores a gear: 1.5 goes in here, and the file must
    // hold game_speed_gear 2 below.
    press_speed_gear(lab, 1.5f);
    // Set directly and after the lab was built, so the push has to read the difficulty when it
    // runs. A value copied at construction would miss "ultra" in both the file and the command.
    w.gameplay_control.difficulty = "ultra";
    state.session.live_view = true;
    lab::LabStatus status;
    push_camera_assist(lab, lab::studio_live_link(state), status, Language::English);
    // The push's outcome is read from the status. Streaming the text into the check shows the
    // reported reason when it fails.
    EXPECT_TRUE(status.ok) << status.text;
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->studio_bridge.game_speed_gear, 2);
    EXPECT_EQ(saved->gameplay_control.difficulty, "ultra");
    const auto commands = fetched_commands();
    ASSERT_EQ(commands.size(), 2u);
    // Index 0 must be the rig and index 1 the gameplay control, so swapping the two queue calls
    // fails the test even though both commands would still arrive.
    EXPECT_EQ(commands[0], (std::pair<std::string, std::string>{"apply_camera_rig", camera_rig_payload(w.camera_rig)}));
    EXPECT_EQ(commands[1].first, "apply_gameplay_control");
    // Both sides are parsed before they are compared, so key order and spacing don't count for
    // this payload. The rig payload above is compared as exact text.
    EXPECT_EQ(nlohmann::json::parse(commands[1].second), nlohmann::json::parse(gameplay_control_payload(w.gameplay_control)));
    ASSERT_FALSE(scripts().empty());
    EXPECT_EQ(scripts().back(), camera_assist_script(camera_rig_payload(w.camera_rig), gameplay_control_payload(w.gameplay_control)));
}

// Two actions share one lab and one status: the sync saves the group and queues the ball style,
// then the launch opens the drill with the values already set. The second part relies on the queue
// holding exactly one command from the first.
TEST_F(LabTabsLive, TheBallSyncReachesTheFileAndTheWebGameAndTheLaunchOpensTheDrill) {
    jov::BallTrainingWorkspaceSnapshot& group = state.features.jov_workspace.ball_training;
    // group is a reference into the workspace, and the lab is built over that same group, so the
    // values assigned next are visible to the lab without building it again. The callback applies
    // the ball style on the stage.
    const BallTrainingLab lab{group, state.features.workspace_revision,
                              [this] { apply_match_ball_style_3d(football_stage(state), nullptr); }};
    group.ball_style = "pink";
    group.training_scenario = "wing-left";
    group.street_side_size = 2;
    state.session.live_view = true;
    lab::LabStatus status;
    sync_ball_training(lab, lab::studio_live_link(state), status, Language::English);
    EXPECT_TRUE(status.ok) << status.text;
    EXPECT_EQ(status.text, "✓ Synced Ball (pink) & Training (wing-left) (rev " +
                               std::to_string(state.features.workspace_revision) + " · 09:05:03)");
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    // The whole group is compared, which also covers street_side_size, a value that appears in
    // neither the status text nor the route. The drag check after it looks at ball, a separate
    // group this test never sets itself.
    EXPECT_EQ(saved->ball_training, group);
    EXPECT_NEAR(saved->ball.drag_coeff_base, 0.2156f, 1e-6f);  // the ball was rebuilt before the save
    // Not const, because the same variable is filled again after the launch with the longer queue.
    auto commands = fetched_commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0], (std::pair<std::string, std::string>{"apply_ball_style", ball_training_payload(group)}));
    ASSERT_FALSE(scripts().empty());
    EXPECT_EQ(scripts().back(), lab::studio_control_script("apply_ball_style", ball_training_payload(group)));

    // The route is built from the group: training_scenario "wing-left" becomes scenario=wing-left
    // and ball_style "pink" becomes ball=pink. Renaming either value changes the address the web
    // game is opened with.
    launch_drill(lab, lab::studio_live_link(state), status, Language::English);
    EXPECT_EQ(state.session.live_route, "index.html#game?training=1&scenario=wing-left&ball=pink&skip=1");
    commands = fetched_commands();
    // Exactly one more command than after the sync, so the launch must not queue the ball style
    // again. Its payload comes from the same function as the sync's; the two commands differ by
    // name.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1], (std::pair<std::string, std::string>{"launch_training_scenario", ball_training_payload(group)}));
}

// One table drives the same checks for a series of tabs. A row edits its tab and syncs, then the
// loop at the end checks the file and the newest queued command. To cover another tab, add a row;
// the loop needs no change.
TEST_F(LabTabsLive, TheSummaryColumnTabsSyncReachesTheFileAndTheWebGame) {
    // payload is a function and not a string because the table is filled before any sync has run.
    // Text built at that point would describe the state before the row's own edits. saved receives
    // the workspace as read back from the file.
    struct Row {
        const char* command;
        std::function<bool(const lab::LabLiveLink&)> sync;
        std::function<std::string()> payload;
        std::function<bool(const jov::JovProjectWorkspace&)> saved;
    };
    // A reference, captured by reference in the lambdas, so payload and saved see the workspace as
    // the row's sync left it. The lambdas are called while this scope is still alive.
    const auto& w = state.features.jov_workspace;
    // The rows run in this order on one shared state and one queue, so edits from earlier rows are
    // still in place for later ones. A row should press its own preset first instead of counting
    // on defaults.
    const Row rows[] = {
        {"apply_ai_v3_decision_audit",
         [&](const lab::LabLiveLink& link) {
             // The second argument from the end is a preset index: 1 must select
             // "wonderkid-decision-profile", the id checked in the file. Reordering that tab's
             // presets breaks the row.
             press_ai_v3_audit_preset(ai_v3_audit(), state.labs->get<labs::AiV3DecisionAuditModule>().tab, 1, Language::English);
             return lab::sync_column_lab(ai_v3_audit_steps(ai_v3_audit()),
                                         state.labs->get<labs::AiV3DecisionAuditModule>().tab.status, link, Language::English);
         },
         [&] { return ai_v3_audit_payload(w.ai_v3_decision_audit); },
         [&](const jov::JovProjectWorkspace& f) {
             // File and memory agreeing isn't enough, since they would also agree if the press had
             // done nothing. The fixed preset id closes that gap, and the other rows end with
             // fixed values for the same reason.
             return written_group(jov::kAiV3DecisionAuditConfigFields, jov::kAiV3DecisionAuditShownFields, f.ai_v3_decision_audit) ==
                        written_group(jov::kAiV3DecisionAuditConfigFields, jov::kAiV3DecisionAuditShownFields, w.ai_v3_decision_audit) &&
                    f.ai_v3_decision_audit.config.preset_id == "wonderkid-decision-profile";
         }},
        {"apply_mind_manager_tactical",
         [&](const lab::LabLiveLink& link) {
             press_mind_manager_preset(mind_manager(), state.labs->get<labs::MindManagerTacticalModule>().tab, 3, Language::English);
             return lab::sync_column_lab(mind_manager_steps(mind_manager()),
                                         state.labs->get<labs::MindManagerTacticalModule>().tab.status, link, Language::English);
         },
         [&] { return mind_manager_payload(w.mind_manager_tactical.config, w.mind_manager_tactical.shown); },
         [&](const jov::JovProjectWorkspace& f) {
             // The config is compared through its field list and the shown values with ==. Preset
             // 3 must also bring plan_revision to 9 in the file.
             return same_group(jov::kMindManagerTacticalAdapterConfigFields, f.mind_manager_tactical.config,
                               w.mind_manager_tactical.config) &&
                    f.mind_manager_tactical.shown == w.mind_manager_tactical.shown &&
                    f.mind_manager_tactical.shown.plan_revision == 9;
         }},
        {"apply_training_teamai_fl",
         [&](const lab::LabLiveLink& link) {
             // Preset index 2 stands for the station "wing-right", which the saved check names.
             press_training_teamai_preset(training(), state.labs->get<labs::TrainingTeamaiModule>().tab, 2, Language::English);
             return lab::sync_column_lab(training_teamai_steps(training()),
                                         state.labs->get<labs::TrainingTeamaiModule>().tab.status, link, Language::English);
         },
         [&] { return training_teamai_payload(w.training_team_ai_fl.config, w.training_team_ai_fl.shown); },
         [&](const jov::JovProjectWorkspace& f) {
             return same_group(jov::kTrainingTeamAiFlConfigFields, f.training_team_ai_fl.config, w.training_team_ai_fl.config) &&
                    f.training_team_ai_fl.shown == w.training_team_ai_fl.shown &&
                    f.training_team_ai_fl.config.station_id == "wing-right";
         }},
        {"apply_player_skill_setpiece",
         [&](const lab::LabLiveLink& link) {
             const SkillSetPieceLab skill{state.labs->director<jov::PlayerSkillSetPieceDirector>(),
                                          state.features.jov_workspace.player_skill_set_piece};
             SkillSetPieceTabState& tab = state.labs->get<labs::PlayerSkillSetPieceModule>().tab;
             press_skill_preset(skill, tab, 3, Language::English);
             // Written straight into the director's config, after the preset so that whatever the
             // preset sets for this stat can't replace it. change_skill_stats is then called on
             // the edited config, and the file must show 97 alongside the preset "sweeper-gk".
             skill.director.config.stats.low_pass = 97;
             change_skill_stats(skill);
             return lab::sync_column_lab(skill_setpiece_steps(skill), tab.status, link, Language::English);
         },
         [&] { return skill_setpiece_payload(w.player_skill_set_piece); },
         [&](const jov::JovProjectWorkspace& f) {
             // The file holds the group: the twelve values the group writes (the other stats, the PlayStyles and
             // the takers are not in it).
             return skill_setpiece_payload(f.player_skill_set_piece) == skill_setpiece_payload(w.player_skill_set_piece) &&
                    f.player_skill_set_piece.config.preset == "sweeper-gk" &&
                    f.player_skill_set_piece.config.stats.low_pass == 97;
         }},
        {"apply_player_motor_perf",
         [&](const lab::LabLiveLink& link) {
             const PlayerMotorLab motor{state.labs->director<jov::PlayerMotorBallPerfDirector>(),
                                        state.features.jov_workspace.player_motor_perf};
             PlayerMotorTabState& tab = state.labs->get<labs::PlayerMotorPerfModule>().tab;
             press_player_motor_preset(motor, tab, 2, Language::English);
             // Chosen after the preset so that it is the last word on the mode: index 3 must be
             // saved as "shield", while preset_id stays "capsule-collision-duel" from index 2.
             choose_dribble_mode(motor, 3);
             return lab::sync_column_lab(player_motor_steps(motor), tab.status, link, Language::English);
         },
         [&] { return player_motor_payload(w.player_motor_perf); },
         [&](const jov::JovProjectWorkspace& f) {
             return f.player_motor_perf == w.player_motor_perf &&
                    f.player_motor_perf.preset_id == "capsule-collision-duel" && f.player_motor_perf.dribble_mode == "shield";
         }},
        {"apply_playstyle_adapter",
         [&](const lab::LabLiveLink& link) {
             const PlayStyleAdapterLab adapter{state.labs->director<jov::PlayerPlayStyleAdapterDirector>(),
                                               state.features.jov_workspace.play_style_adapter};
             press_adapter_formation(adapter, state.labs->get<labs::PlayStyleAdapterModule>().tab, 2, Language::English);
             // The style is picked after the formation, and both must survive: formation index 2
             // gives "3-5-2" and style index 0 gives "Creative Playmaker". The sync steps below
             // take the tab as well as the lab.
             choose_adapter_playing_style(adapter, state.labs->get<labs::PlayStyleAdapterModule>().tab, 0, Language::English);
             return lab::sync_column_lab(playstyle_adapter_steps(adapter, state.labs->get<labs::PlayStyleAdapterModule>().tab),
                                         state.labs->get<labs::PlayStyleAdapterModule>().tab.status, link, Language::English);
         },
         [&] { return playstyle_adapter_payload(w.play_style_adapter); },
         [&](const jov::JovProjectWorkspace& f) {
             return f.play_style_adapter == w.play_style_adapter && f.play_style_adapter.formation == "3-5-2" &&
                    f.play_style_adapter.focus_playing_style == "Creative Playmaker";
         }},
        {"apply_coach_coverage",
         [&](const lab::LabLiveLink& link) {
             const CoachCoverageLab coach{state.labs->director<jov::CoachCoverageExplainDirector>(),
                                          state.features.jov_workspace.coach_coverage};
             press_coach_coverage_preset(coach, state.labs->get<labs::CoachCoverageModule>().tab, 1, Language::English);
             // The call names no target model. Starting from what preset 1 leaves, the saved
             // ballFlightModel must come out as "engine", so a change to that preset's flight
             // model can affect this row.
             switch_ball_flight(coach);
             return lab::sync_column_lab(coach_coverage_steps(coach),
                                         state.labs->get<labs::CoachCoverageModule>().tab.status, link, Language::English);
         },
         [&] { return coach_coverage_payload(w.coach_coverage); },
         [&](const jov::JovProjectWorkspace& f) {
             // The file holds the group: the eleven values the group writes (the coach level and moment are not
             // in it, so the record read back keeps their defaults).
             return coach_coverage_payload(f.coach_coverage) == coach_coverage_payload(w.coach_coverage) &&
                    f.coach_coverage.config.ballFlightModel == "engine";
         }},
        {"apply_pad_trace_realism",
         [&](const lab::LabLiveLink& link) {
             // This lab takes the config and the shown values as two separate parts of the group.
             // The payload is built from the same two, so both must be up to date when the command
             // is queued.
             const PadTraceLab pad{state.labs->director<jov::PadTraceRealismAuthorityDirector>(),
                                   state.features.jov_workspace.pad_trace_realism.config,
                                   state.features.jov_workspace.pad_trace_realism.shown};
             PadTraceTabState& tab = state.labs->get<labs::PadTraceRealismModule>().tab;
             press_pad_trace_preset(pad, tab, 3, Language::English);
             return lab::sync_column_lab(pad_trace_steps(pad), tab.status, link, Language::English);
         },
         [&] { return pad_trace_payload(w.pad_trace_realism.config, w.pad_trace_realism.shown); },
         [&](const jov::JovProjectWorkspace& f) {
             return pad_trace_payload(f.pad_trace_realism.config, f.pad_trace_realism.shown) ==
                        pad_trace_payload(w.pad_trace_realism.config, w.pad_trace_realism.shown) &&
                    f.pad_trace_realism.config.preset_id == "replay-authority-v1-legacy";
         }},
        {"apply_setpiece_probe",
         [&](const lab::LabLiveLink& link) {
             const SetPieceProbeLab setpiece{state.labs->director<jov::SetPieceKickProbeDirector>(),
                                             state.features.jov_workspace.set_piece_probe};
             SetPieceProbeTabState& tab = state.labs->get<labs::SetPieceProbeModule>().tab;
             // The tab is shared through the lab set, so it is put back to its defaults before
             // use; values left in it can't leak into the synced record.
             tab = SetPieceProbeTabState{};
             lab::LabStageTarget target = lab::studio_stage_target(state, nullptr);
             press_setpiece_preset(setpiece, tab, target, 1, Language::English);  // "corner"
             // The setter gets only the tab, not the lab or the workspace. The frame reaches the
             // record through the sync steps, which take the tab too, and the file must then hold
             // 40.
             set_setpiece_contact_frame(tab, 40);
             return lab::sync_column_lab(setpiece_probe_steps(setpiece, tab), tab.status, link, Language::English);
         },
         [&] { return setpiece_probe_payload(w.set_piece_probe); },
         [&](const jov::JovProjectWorkspace& f) {
             return f.set_piece_probe == w.set_piece_probe && f.set_piece_probe.kind == "corner" &&
                    f.set_piece_probe.contact_frame == 40;
         }},
        {"apply_street_match",
         [&](const lab::LabLiveLink& link) {
             const StreetMatchLab street{state.labs->director<jov::StreetMatchSurfaceDirector>(),
                                         state.features.jov_workspace.street_match};
             StreetMatchTabState& tab = state.labs->get<labs::StreetMatchModule>().tab;
             tab = StreetMatchTabState{};
             lab::press_column_preset(street_match_steps(street), tab.status, 2, Language::English);  // "muddy"
             // Follows the preset so that the size set here is what gets saved: 2 in,
             // side_size_outfield 2 in the file, next to the preset's "muddy-extreme" pitch.
             set_street_side_size(street, 2);
             return lab::sync_column_lab(street_match_steps(street), tab.status, link, Language::English);
         },
         [&] { return street_match_payload(w.street_match); },
         [&](const jov::JovProjectWorkspace& f) {
             // The record is the director's config; the file holds its group rows (not the controller slots).
             return same_group(jov::kStreetMatchConfigFields, f.street_match, w.street_match) &&
                    f.street_match.pitch_condition == "muddy-extreme" &&
                    f.street_match.side_size_outfield == 2;
         }},
        {"apply_match_labs",
         [&](const lab::LabLiveLink& link) {
             const MatchLabsLab labs{state.labs->director<jov::MatchLabsDiagnosticsDirector>(),
                                     state.features.jov_workspace.match_labs};
             MatchLabsTabState& tab = state.labs->get<labs::MatchLabsModule>().tab;
             tab = MatchLabsTabState{};
             lab::press_column_preset(match_labs_steps(labs), tab.status, 2, Language::English);  // "goalkeeper-press"
             // Two choices in sequence: index 2 picks the lab kind, then index 8 picks the
             // gameplay preset within it. The file must show both, along with a
             // gk_line_distance_bias of 2.0, which a float holds exactly, so == works.
             choose_match_labs_preset(labs, tab, 8, Language::English);  // "Kaleci · süpürücü"
             return lab::sync_column_lab(match_labs_steps(labs), tab.status, link, Language::English);
         },
         [&] { return match_labs_payload(w.match_labs); },
         [&](const jov::JovProjectWorkspace& f) {
             return f.match_labs == w.match_labs && f.match_labs.lab_kind == jov::NativeMatchLabKind::GoalkeeperPress &&
                    f.match_labs.gameplay_preset == "Kaleci · süpürücü" && f.match_labs.gk_line_distance_bias == 2.0f;
         }},
        {"apply_match_handoff_auth",
         [&](const lab::LabLiveLink& link) {
             const MatchHandoffLab handoff{state.labs->director<jov::MatchResultHandoffGenAuthDirector>(),
                                           state.features.jov_workspace.match_handoff_auth.config,
                                           state.features.jov_workspace.match_handoff_auth.shown};
             MatchHandoffTabState& tab = state.labs->get<labs::MatchHandoffAuthModule>().tab;
             lab::press_column_preset(match_handoff_steps(handoff), tab.status, 2, Language::English);  // "career-gen-conflict-409"
             // Changes the director's config and nothing else, with no follow-up call before the
             // sync. The steps are built again on the next line, and the sync has to carry the
             // cleared flag into the saved group by itself.
             set_match_handoff_career_id(handoff.director.config, false);
             return lab::sync_column_lab(match_handoff_steps(handoff), tab.status, link, Language::English);
         },
         [&] { return match_handoff_payload(w.match_handoff_auth.config, w.match_handoff_auth.shown); },
         [&](const jov::JovProjectWorkspace& f) {
             // The file's records take the group's values; the settings outside the group stay the defaults.
             return match_handoff_payload(f.match_handoff_auth.config, f.match_handoff_auth.shown) ==
                        match_handoff_payload(w.match_handoff_auth.config, w.match_handoff_auth.shown) &&
                    f.match_handoff_auth.config.preset_id == "career-gen-conflict-409" && !f.match_handoff_auth.config.has_career_id;
         }},
        {"apply_wasm_ffi_gpf",
         [&](const lab::LabLiveLink& link) {
             const WasmFfiGpfLab gpf{state.labs->director<jov::WasmFfiGpfTelemetryDirector>(),
                                     state.features.jov_workspace.wasm_ffi_gpf.config,
                                     state.features.jov_workspace.wasm_ffi_gpf.shown};
             WasmFfiGpfTabState& tab = state.labs->get<labs::WasmFfiGpfTelemetryModule>().tab;
             press_wasm_ffi_gpf_preset(gpf, tab, 2, Language::English);
             // A worked case for the derived value: the raw position goes in as 30.0 and the shown
             // compressed_xm must be 12.0. It is set after the preset, and the change call that
             // follows lets the shown values catch up with the edited input.
             gpf.director.config.raw_player_x_m = 30.0;  // past the trap: held at the line
             change_wasm_ffi_gpf_input(gpf);
             return lab::sync_column_lab(wasm_ffi_gpf_steps(gpf), tab.status, link, Language::English);
         },
         [&] { return wasm_ffi_gpf_payload(w.wasm_ffi_gpf.config, w.wasm_ffi_gpf.shown); },
         [&](const jov::JovProjectWorkspace& f) {
             return wasm_ffi_gpf_payload(f.wasm_ffi_gpf.config, f.wasm_ffi_gpf.shown) ==
                        wasm_ffi_gpf_payload(w.wasm_ffi_gpf.config, w.wasm_ffi_gpf.shown) &&
                    f.wasm_ffi_gpf.config.preset_id == "offside-trap-high-line" && f.wasm_ffi_gpf.shown.strategy_kind == "def" &&
                    f.wasm_ffi_gpf.shown.compressed_xm == 12.0f;
         }},
    };
    // Counts the commands expected so far. The queue keeps growing across the rows, so the first
    // row expects 1, the second 2, and so on.
    std::size_t queued = 0;
    for (const Row& row : rows) {
        // Fatal on purpose: a row that fails to sync may leave the queue short, and every later
        // count would then be off. The streamed command name tells which row stopped the test.
        ASSERT_TRUE(row.sync(lab::studio_live_link(state))) << row.command;
        // Loaded again for every row, since each sync writes the file anew and an earlier copy
        // would not hold this row's edits.
        const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
        ASSERT_TRUE(saved.has_value()) << row.command;
        EXPECT_TRUE(row.saved(*saved)) << row.command;
        const auto commands = fetched_commands();
        // The increment inside the macro is fine because gtest evaluates each argument once. The
        // exact count catches a sync that queues nothing as well as one that queues twice.
        ASSERT_EQ(commands.size(), ++queued) << row.command;
        // payload() is called here, after the sync, so it describes the state that was sent.
        // back() is this row's command because the count above has just shown that one was added.
        EXPECT_EQ(commands.back(), (std::pair<std::string, std::string>{row.command, row.payload()}));
    }
}

}  // namespace
}  // namespace quor::editor
