// The two column-layout tabs end to end over the studio's real parts: a preset press and a control change reach
// the director, the copy fills the workspace group, sync writes the workspace file and queues the lab's command
// on a real loopback live-game server, which the test reads back over HTTP as the web game would.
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
#include "editor/labs/choreo_lab.h"
#include "editor/labs/club_builder_lab.h"
#include "editor/labs/gamepad_settlement_lab.h"
#include "editor/labs/lab_set.h"
#include "editor/labs/manager_discipline_lab.h"
#include "editor/labs/realism_replay_lab.h"
#include "editor/labs/tactics_v3_lab.h"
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
using testing::written_group;

// A game counts as connected while the server it posted to runs: once the server stops, the commands sent wait with
// the note that says so, although the telemetry record keeps the last post.
TEST_F(LabTabsLive, AStoppedServerHasNoGameConnected) {
    const lab::LabLiveLink link = lab::studio_live_link(state);
    EXPECT_FALSE(link.delivery().game_connected);
    const std::string posted = testing::loopback_http_request(state.features.live_server.port(), "POST",
                                                              "/quor-studio/telemetry.json", R"({"fps":60})");
    ASSERT_EQ(posted.rfind("HTTP/1.1 200", 0), 0u) << posted.substr(0, 80);
    EXPECT_TRUE(link.delivery().game_connected);

    state.features.live_server.stop();
    EXPECT_TRUE(state.features.live_server.latest_telemetry().connected);
    ASSERT_TRUE(lab::queue_lab_command(link, "apply_tactics_v3_schema5", "{}"));
    const lab::LiveDelivery stopped = link.delivery();
    EXPECT_FALSE(stopped.server_running);
    EXPECT_FALSE(stopped.game_connected);
    EXPECT_EQ(lab::delivery_note(stopped, Language::English), "1 queued for the game, live game server stopped");
}

TEST_F(LabTabsLive, TacticsPresetAndEditReachTheFileAndTheWebGame) {
    TacticsV3TabState& tab = state.labs->get<labs::TacticsV3Module>().tab;
    press_tactics_v3_preset(tactics(), tab, 1, Language::English);  // Gegenpress
    jov::TacticalPlanV3Director& director = tactics().director;
    const jov::TacticalTeamInstructionV3* tempo = jov::find_tactical_team_instruction_v3("tempo");
    const std::string value(tempo->values[0] == director.team_instruction_value("tempo") ? tempo->values[1]
                                                                                           : tempo->values[0]);
    press_tactics_v3_instruction(tactics(), tab, "tempo", value);
    EXPECT_EQ(director.team_instruction_value("tempo"), value);

    const lab::LabLiveLink link = lab::studio_live_link(state);
    ASSERT_TRUE(lab::sync_column_lab(tactics_v3_steps(tactics(), tab), tab.status, link, Language::English));
    EXPECT_EQ(tab.status.text, "[09:05:03] Synced Tactics V3 Schema-5 to live game.");

    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->tactics_plan_v3.preset_id, "gegenpress");
    EXPECT_EQ(saved->tactics_plan_v3.tempo, value);
    EXPECT_EQ(saved->tactics_plan_v3, state.features.jov_workspace.tactics_plan_v3);

    const auto commands = fetched_commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].first, "apply_tactics_v3_schema5");
    EXPECT_EQ(commands[0].second, tactics_v3_payload(state.features.jov_workspace.tactics_plan_v3));
    EXPECT_NE(commands[0].second.find("\"presetId\":\"gegenpress\""), std::string::npos);

    // Opening asks the page for its squad screen and shows the route in the embedded view.
    const std::string route = open_tactics_v3(tactics(), tab, link, Language::English);
    EXPECT_EQ(view.current_url(), state.features.live_server.base_url() + "/" + route);
    EXPECT_EQ(fetched_commands().back(),
              (std::pair<std::string, std::string>{"open_tactics_v3_screen", R"({"presetId":"gegenpress"})"}));
}

TEST_F(LabTabsLive, AZavoniClipOpensInTheAnimationEditorPageOfTheWebGame) {
    const jov::ZavoniClipEntry& clip = state.features.jov_zavoni_catalog.items.at(0);
    const lab::LabStatus status = open_zavoni_anim_edit(clip, lab::studio_live_link(state), Language::English);
    EXPECT_EQ(status.text, "✓ Opened Anim Editor: " + clip.id + " (09:05:03)");
    EXPECT_EQ(only_fetched_command(),
              (std::pair<std::string, std::string>{
                  "open_zavoni_clip", R"({"clipId":")" + clip.id + R"(","clipPath":")" + clip.clip_path +
                                          R"(","tool":"cppanimedit"})"}));
    EXPECT_EQ(view.current_url(), state.features.live_server.base_url() + "/" +
                                      jov::JovZavoniCatalog::build_preview_route(clip, false));
}

TEST_F(LabTabsLive, TheChoreographyPushReachesTheFileAndTheWebGameAndAFailedSaveStillQueues) {
    state.load_template(ProjectTemplate::FootballStadium);
    launch_choreo_from_tab(football_stage(state), nullptr, "corner_flag_setup",
                           state.labs->get<labs::ChoreoModule>().tab);
    state.features.choreo_player.side_sign = -1.0f;
    FootballFeatures& f = state.features;
    const auto revision = [&f] { return f.workspace_revision; };
    const std::uint32_t before = f.workspace_revision;
    lab::LabStatus status =
        push_choreo_live(f.choreo_player, f.jov_workspace.choreography, lab::studio_live_link(state), revision, Language::English);
    EXPECT_EQ(status.text, "✓ Synced choreography to QuorJOV: corner_flag_setup (rev " + std::to_string(before + 1) +
                               " · 09:05:03)");
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->choreography, f.jov_workspace.choreography);
    EXPECT_EQ(saved->choreography.active_id, "corner_flag_setup");
    EXPECT_EQ(saved->choreography.side_sign, -1);
    const auto [command, payload] = only_fetched_command();
    EXPECT_EQ(command, "apply_choreo_preview");
    EXPECT_EQ(payload, choreo_preview_payload(f.jov_workspace.choreography));

    // The workspace folder cannot be written: the failure is reported, the revision still moved on by one and the
    // command still reaches the web game.
    state.features.live_server.clear_commands();
    block_workspace(true);
    status =
        push_choreo_live(f.choreo_player, f.jov_workspace.choreography, lab::studio_live_link(state), revision, Language::English);
    block_workspace(false);
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.text, "✗ Failed to persist workspace");
    EXPECT_EQ(f.workspace_revision, before + 2);
    EXPECT_EQ(only_fetched_command().first, "apply_choreo_preview");
}

TEST_F(LabTabsLive, TheCareerSimPushReachesTheFileAndTheWebGame) {
    FootballFeatures& f = state.features;
    const CareerSimLab lab{f.shared->career_match_sim, f.shared->club_management, f.jov_workspace.career_sim,
                           f.jov_workspace.venue_preset, f.broadcast_hud.lower_third_text};
    press_career_division(lab, 2, Language::English);
    sim_career_matchday(lab, Language::English);
    f.jov_workspace.career_sim.home_identity = "direct";
    const lab::LabStatus status =
        push_career_sim(lab, lab::studio_live_link(state), [&f] { return f.workspace_revision; }, Language::English);
    EXPECT_EQ(status.text, "✓ Pushed career sim live (rev " + std::to_string(f.workspace_revision) + " · 09:05:03)");
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->career_sim.division_level, 2);
    EXPECT_EQ(saved->career_sim.matchday, 1);
    EXPECT_EQ(saved->career_sim.home_identity, "direct");
    EXPECT_EQ(only_fetched_command(),
              (std::pair<std::string, std::string>{"apply_career_sim", career_sim_payload(f.jov_workspace.career_sim)}));
}

TEST_F(LabTabsLive, TheMediaPushAndAMediaScreenReachTheFileAndTheWebGame) {
    FootballFeatures& f = state.features;
    const MediaPressLab lab{f.shared->club_media_press_director, f.shared->club_management,
                            f.jov_workspace.media_press,           f.jov_workspace.football_life,
                            f.shared->story_campaign,            f.jov_workspace.broadcast_analytics,
                            f.broadcast_hud.lower_third_text};
    MediaPressTabState tab;
    tab.post_caption = "Canlı yayın";
    publish_media_post(lab, tab, Language::English);
    ASSERT_TRUE(answer_media_press(lab, "q_title_race", jov::PressAnswerTone::Ambitious, Language::English).has_value());
    const lab::LabStatus status =
        push_media_press(lab, lab::studio_live_link(state), [&f] { return f.workspace_revision; }, Language::English);
    EXPECT_EQ(status.text, "✓ Pushed media & press live (rev " + std::to_string(f.workspace_revision) + " · 09:05:03)");
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->media_press, f.jov_workspace.media_press);
    EXPECT_EQ(saved->media_press.press_tone, "ambitious");
    EXPECT_EQ(saved->football_life.fan_reputation, f.jov_workspace.football_life.fan_reputation);
    EXPECT_EQ(saved->broadcast_analytics.lower_third_headline, "Canlı yayın");
    EXPECT_EQ(only_fetched_command(),
              (std::pair<std::string, std::string>{"apply_media_press", media_press_payload(f.jov_workspace.media_press)}));

    open_media_screen(lab, lab::studio_live_link(state), "notifications", Language::Turkish);
    const auto commands = fetched_commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1],
              (std::pair<std::string, std::string>{"open_media_screen", "{\"targetScreen\":\"notifications\"}"}));
    EXPECT_EQ(state.session.live_route, "index.html#career-notifications");
}

TEST_F(LabTabsLive, TheDevelopmentPushAndATrainingScreenReachTheFileAndTheWebGame) {
    FootballFeatures& f = state.features;
    RenderSettings render;
    render.lod_bias = 1.75f;
    const DevelopmentLab lab{f.shared->player_development, f.shared->club_management,
                             f.jov_workspace.player_development, render};
    press_development_focus(lab, 0, 2);
    press_development_intensity(lab, 0, 3);
    f.jov_workspace.player_development.has_gym = true;
    const lab::LabStatus status =
        push_player_development(lab, lab::studio_live_link(state), [&f] { return f.workspace_revision; }, Language::English);
    EXPECT_EQ(status.text, "✓ Pushed development & LOD live (rev " + std::to_string(f.workspace_revision) + " · 09:05:03)");
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->player_development, f.jov_workspace.player_development);
    EXPECT_EQ(saved->player_development.focus, "physical");
    EXPECT_EQ(saved->player_development.render_lod_bias, 1.75f);
    EXPECT_EQ(only_fetched_command(),
              (std::pair<std::string, std::string>{"apply_player_development",
                                                   "{\"coachTemperament\":\"mentor\",\"focus\":\"physical\","
                                                   "\"hasGym\":true,\"hasTrainingGround\":true,\"intensity\":\"intense\","
                                                   "\"renderLodBias\":1.75,\"targetScreen\":\"training\"}"}));

    open_training_screen(lab, lab::studio_live_link(state), "development", Language::English);
    const auto commands = fetched_commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1],
              (std::pair<std::string, std::string>{"open_training_screen", "{\"targetScreen\":\"development\"}"}));
    EXPECT_EQ(state.session.live_route, "index.html#career-development");
}

TEST_F(LabTabsLive, TheCalendarReplaySyncReachesTheFileAndTheWebGame) {
    FootballFeatures& f = state.features;
    const CalendarReplayLab lab{f.shared->career_calendar,     f.replay, f.jov_workspace.calendar_replay,
                                f.jov_workspace.replay_moment, f.shared->player_development,
                                f.jov_workspace.player_development,
                                f.shared->stadium_architect_director, f.shared->career_match_sim};
    lab::LabStatus status;
    advance_calendar_days(lab, 9, status, Language::English);
    f.replay.angle = 1;
    ASSERT_TRUE(sync_calendar_replay(lab, lab::studio_live_link(state), status, Language::English));
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->calendar_replay.elapsed_days, f.shared->career_calendar.state.elapsed_day);
    EXPECT_EQ(saved->calendar_replay.replay_angle, "behind_goal");
    EXPECT_EQ(only_fetched_command(),
              (std::pair<std::string, std::string>{"apply_calendar_replay",
                                                   calendar_replay_payload(f.jov_workspace.calendar_replay)}));
}

TEST_F(LabTabsLive, TheStorySyncReachesTheFileAndTheWebGameAndAFailedSaveSaysSo) {
    FootballFeatures& f = state.features;
    const FootballLifeLab lab{f.shared->story_campaign, f.jov_workspace.football_life, f.jov_workspace.character_studio};
    choose_story_chapter(lab.snapshot, "ch4_senior_debut");
    record_story_tone(lab, 0, Language::English);
    lab::LabStatus status = sync_football_life(lab, lab::studio_live_link(state), Language::English);
    EXPECT_TRUE(status.ok);
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->football_life, f.jov_workspace.football_life);
    EXPECT_EQ(only_fetched_command(),
              (std::pair<std::string, std::string>{"apply_football_life", football_life_payload(f.jov_workspace.football_life)}));

    state.features.live_server.clear_commands();
    block_workspace(true);
    status = sync_football_life(lab, lab::studio_live_link(state), Language::Turkish);
    block_workspace(false);
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.text, "✗ Çalışma alanı yazılamadı");
    EXPECT_EQ(only_fetched_command().first, "apply_football_life");
}

TEST_F(LabTabsLive, ManagerSubstitutionsAndCardsReachTheWebGame) {
    ManagerBrainTabState& tab = state.labs->get<labs::ManagerDisciplineModule>().tab;
    press_manager_scenario(manager(), tab, 0, Language::English);
    tab.starter = 1;
    tab.bench = 1;
    ASSERT_TRUE(substitute_manager_player(manager(), tab, Language::English));
    tab.starter = 4;
    card_manager_player(manager(), tab, false, Language::English);

    ASSERT_TRUE(lab::sync_column_lab(manager_brain_steps(manager(), tab),
                                     tab.status, lab::studio_live_link(state), Language::English));
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->manager_discipline.substitutions_used, 1);
    EXPECT_EQ(saved->manager_discipline.yellow_cards, 1);

    const auto commands = fetched_commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].first, "apply_manager_discipline");
    const std::string action(jov::manager_action_v3_id(manager().director.last_decision.action));
    EXPECT_EQ(commands[0].second, R"({"cooldownMs":30000,"evidenceQuality":0.75,"lastAction":")" + action +
                                      R"(","ownerSubLocked":false,"redCards":0,"substitutionsUsed":1,"yellowCards":1})");
}

TEST_F(LabTabsLive, EachColumnTabsSyncReachesTheFileAndTheWebGame) {
    auto& w = state.features.jov_workspace;
    LabSet& labs = *state.labs;
    SharedDirectors& shared = *state.features.shared;
    const RealismReplayLab realism{labs.director<jov::MatchRealismReplayHapticsDirector>(), w.realism_replay};
    const GamepadSettlementLab gamepad{labs.director<jov::GamepadFriendlySettlementDirector>(), w.gamepad_friendly_settlement};
    GamepadSettlementTabState& gamepad_tab = labs.get<labs::GamepadSettlementModule>().tab;
    RealismReplayTabState& realism_tab = labs.get<labs::RealismReplayModule>().tab;
    const ClubBuilderLab builder{shared.club_builder_director, w.club_builder};
    struct Row {
        const char* command;
        std::function<void()> edit;  ///< a preset or control change made before the sync
        std::function<bool()> sync;
        std::function<std::string()> payload;
        std::function<bool(const jov::JovProjectWorkspace&)> saved;  ///< the file holds the tab's group
    };
    const Row rows[] = {
        {"apply_realism_replay",
         [&] {
             press_realism_preset(realism, realism_tab, 2, Language::English);
             choose_realism_replay_angle(realism, 3);
         },
         [&] { return lab::sync_column_lab(realism_replay_steps(realism),
                                           realism_tab.status, lab::studio_live_link(state), Language::English); },
         [&] { return realism_replay_payload(w.realism_replay); },
         [&](const jov::JovProjectWorkspace& f) {
             return f.realism_replay == w.realism_replay && f.realism_replay.profile_id == "park-the-bus" &&
                    f.realism_replay.replay_angle == "low";
         }},
        {"apply_gamepad_friendly_settlement",
         [&] {
             press_gamepad_settlement_preset(gamepad, gamepad_tab, 1, Language::English);
             type_gamepad_goals(gamepad, false, 30);
         },
         [&] {
             return lab::sync_column_lab(gamepad_settlement_steps(gamepad), gamepad_tab.status,
                                         lab::studio_live_link(state), Language::English);
         },
         [&] { return gamepad_settlement_payload(w.gamepad_friendly_settlement); },
         [&](const jov::JovProjectWorkspace& f) {
             return written_group(jov::kGamepadSettlementConfigFields, jov::kGamepadSettlementShownFields,
                                  f.gamepad_friendly_settlement) ==
                        written_group(jov::kGamepadSettlementConfigFields, jov::kGamepadSettlementShownFields,
                                      w.gamepad_friendly_settlement) &&
                    f.gamepad_friendly_settlement.config.settlement.online_match &&
                    f.gamepad_friendly_settlement.config.gamepad_preset == "fluid";
         }},
        {"apply_club_builder",
         [&] {
             claim_club_builder_pack(builder, state.labs->get<labs::ClubBuilderModule>().tab, "club-pack", Language::English);
             draft_club_builder_player(builder, state.labs->get<labs::ClubBuilderModule>().tab, "bld-mid-1", Language::English);
             edit_club_builder_text(shared.club_builder_director.identity.club_name, "Kuzey Yıldızı SK");
         },
         [&] { return sync_club_builder(builder, state.labs->get<labs::ClubBuilderModule>().tab, lab::studio_live_link(state), Language::English); },
         [&] { return club_builder_payload(w.club_builder); },
         [&](const jov::JovProjectWorkspace& f) {
             return f.club_builder == w.club_builder && f.club_builder.club_name == "Kuzey Yıldızı SK" &&
                    f.club_builder.owned_count == 5;
         }},
    };
    for (const Row& row : rows) {
        state.features.live_server.clear_commands();
        row.edit();
        ASSERT_TRUE(row.sync()) << row.command;
        const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
        ASSERT_TRUE(saved.has_value()) << row.command;
        EXPECT_TRUE(row.saved(*saved)) << row.command;
        const auto commands = fetched_commands();
        ASSERT_EQ(commands.size(), 1u) << row.command;
        EXPECT_EQ(commands[0].first, row.command);
        EXPECT_EQ(nlohmann::json::parse(commands[0].second), nlohmann::json::parse(row.payload())) << row.command;
    }
}

}  // namespace
}  // namespace quor::editor
