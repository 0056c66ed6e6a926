// The sends of the netcode, broadcast, crowd, audio, palette, facility and camera emblem labs end to end: each
// send writes the workspace file and queues its command on a real loopback live-game server, which the test reads back
// over HTTP as the web game would.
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
#include "editor/labs/camera_emblem_life_lab.h"
#include "editor/labs/crowd_char_net_globe_lab.h"
#include "editor/labs/facility_decor_lab.h"
#include "editor/labs/facility_mind_lab.h"
#include "editor/labs/figure_hub_builder_facilities_lab.h"
#include "editor/labs/goal_net_physics_lab.h"
#include "editor/labs/graphics_anim_tactical_audio_lab.h"
#include "editor/labs/lab_set.h"
#include "editor/labs/match_audio_control_palette_lab.h"
#include "editor/labs/match_broadcast_lab.h"
#include "editor/labs/sound_stadium_mud_pet_lab.h"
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

TEST_F(LabTabsLive, TheNetcodeOpenerAndPushReachTheWebGame) {
    // The name n is a reference to the group in the workspace, so the preset pressed below changes
    // it and the payload expected at the end is built from the changed values.
    auto& n = state.features.jov_workspace.online_netcode;
    // The lab works on shared objects: the simulator and the pause director belong to the
    // features, and the revision counter is the one that the status text is compared with after
    // the push.
    NetcodeLab lab{n, state.features.shared->lockstep_netcode_simulator,
                   state.features.shared->online_tactical_pause_director, state.features.workspace_revision};
    // The preset is picked by position, so this test depends on the order of the preset list.
    // Inserting one before index 4 would select a different preset and break the checks on the
    // name.
    press_netcode_preset(lab, jov::all_net_impairment_presets()[4], Language::English);  // intercontinental
    // The opener runs before the push, and the queue keeps that order: the screen command is
    // expected at index 0 and the apply command at index 1.
    open_netcode_screen(lab, lab::studio_live_link(state), "career-online", Language::English);
    EXPECT_EQ(state.session.live_route, "index.html#career-online");
    const lab::LabStatus pushed = push_netcode_live(lab, lab::studio_live_link(state), Language::English);
    // The status text is streamed into the failure message, so a push that fails shows its own
    // explanation in the test log.
    EXPECT_TRUE(pushed.ok) << pushed.text;
    EXPECT_EQ(pushed.text, "✓ Pushed netcode config live (intercontinental · rev " +
                               std::to_string(state.features.workspace_revision) + " · 09:05:03)");
    const auto commands = fetched_commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0], (std::pair<std::string, std::string>{"open_online_netcode_screen", R"({"targetScreen":"career-online"})"}));
    EXPECT_EQ(commands[1], (std::pair<std::string, std::string>{"apply_online_netcode", netcode_payload(n)}));
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    // The preset name is checked in the file as a literal, which ties the pressed position to the
    // saved value. The payload comparison alone would pass with whichever preset had been chosen.
    EXPECT_EQ(saved->online_netcode.impairment_preset, "intercontinental");
}

TEST_F(LabTabsLive, TheBroadcastPushAndMomentViewerReachTheFileAndTheWebGame) {
    auto& group = state.features.jov_workspace.broadcast_analytics;
    group.stinger_variant = "split";
    // The headline holds both single and double quotes, the characters that end a string in script
    // or JSON if they are not escaped. It must come back unchanged from the file and match in the
    // fetched command.
    group.lower_third_headline = "DERBY 'NIGHT' \"LIVE\"";
    // The engine is emptied first so that the expected goals in the payload and in the file are
    // known to be zero, whatever the engine held when the state was set up.
    state.features.broadcast_analytics_engine.clear();
    lab::LabStatus status;
    // The viewport and the live view flag are passed as addresses, so the lab sees their current
    // values at each call and not the values from when it was built.
    const BroadcastAnalyticsLab broadcast{state.features, &state.viewport, &state.session.live_view};
    EXPECT_TRUE(push_broadcast_live(broadcast, lab::studio_live_link(state), status, Language::English));
    EXPECT_EQ(status.text, "✓ Pushed broadcast analytics live (split · rev " +
                               std::to_string(state.features.workspace_revision) + " · 09:05:03)");
    // The opener returns the route it chose, and the session must hold the same one. Comparing the
    // two avoids repeating the route's text in this test.
    const std::string route =
        open_broadcast_moment_viewer(broadcast, lab::studio_live_link(state), status, Language::English);
    EXPECT_EQ(state.session.live_route, route);
    const auto commands = fetched_commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0], (std::pair<std::string, std::string>{"apply_broadcast_analytics", broadcast_analytics_payload(group)}));
    // The variant comes from the edit above, while showRatingsHud is not set here; a different
    // starting value for it would change this literal.
    EXPECT_EQ(commands[1], (std::pair<std::string, std::string>{"open_moment_viewer",
                                                                R"({"showRatingsHud":true,"stingerVariant":"split"})"}));
    // The comma in the searched text matters: "homeXg":0.0, matches a plain zero, while a value
    // such as 0.05 would contain "homeXg":0.0 but not the comma after it.
    EXPECT_NE(commands[0].second.find(R"("homeXg":0.0,)"), std::string::npos);  // the cleared engine's xG
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->broadcast_analytics.stinger_variant, "split");
    EXPECT_EQ(saved->broadcast_analytics.lower_third_headline, "DERBY 'NIGHT' \"LIVE\"");
    EXPECT_EQ(saved->broadcast_analytics.home_xg, 0.0f);
}

TEST_F(LabTabsLive, TheCrowdSyncReachesTheFileAndTheWebGameWithOneScriptWhileTheGameShows) {
    state.features.jov_workspace.crowd_tifo.banner_code = "GS";
    state.features.jov_workspace.character_studio.hair_style = "dreads";
    state.session.live_view = true;  // the game shows: one script carries both commands
    lab::LabStatus status;
    // The two null pointers and the empty last member leave out the optional parts of the lab. The
    // sync must still save both groups and queue both commands with just the stage and the two
    // groups.
    EXPECT_TRUE(sync_crowd_character(CrowdCharLab{football_stage(state),
                                                  state.features.jov_workspace.crowd_tifo,
                                                  state.features.jov_workspace.character_studio,
                                                  nullptr,
                                                  nullptr,
                                                  {}},
                                     lab::studio_live_link(state), status, Language::English));
    // One sync queues two commands, the crowd first and the character second. Having the game in
    // view joins the scripts but does not merge the commands in the queue.
    const auto commands = fetched_commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0], (std::pair<std::string, std::string>{"apply_crowd_tifo",
                                                                crowd_tifo_payload(state.features.jov_workspace.crowd_tifo)}));
    EXPECT_EQ(commands[1].first, "apply_character_appearance");
    // The second body is searched for the one field edited here instead of being compared whole,
    // so other appearance settings can change without breaking this test.
    EXPECT_NE(commands[1].second.find(R"("hairStyle":"dreads")"), std::string::npos);
    // Each script adds 1 when it contains both command names and 0 otherwise. One joint script
    // gives 1, two separate scripts give 0, and sending the joint script twice gives 2, so the
    // expected 1 rules out both splitting and repeating.
    std::size_t both = 0;
    for (const std::string& script : scripts())
        both += script.find("apply_crowd_tifo") != std::string::npos &&
                script.find("apply_character_appearance") != std::string::npos;
    EXPECT_EQ(both, 1u);
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->crowd_tifo.banner_code, "GS");
    EXPECT_EQ(saved->character_studio.hair_style, "dreads");
}

TEST_F(LabTabsLive, TheAudioPushReachesTheFileAndTheWebGame) {
    auto& audio = state.features.jov_workspace.studio_audio;
    audio.announcer_language = "en";
    // The volume is stored as a fraction and shown as a percentage: 0.5 appears as "Master 50%" in
    // the status below. One half is exact in a float, which allows the plain equality check on the
    // saved gain.
    audio.master_volume = 0.5f;
    lab::LabStatus status;
    EXPECT_TRUE(sync_audio_live(football_stage(state), state.features.jov_workspace.studio_audio,
                                lab::studio_live_link(state), status, Language::English));
    EXPECT_EQ(status.text, "✓ Synced 7-Bus Audio & Announcer (en · Master 50%) eşitlendi (rev " +
                               std::to_string(state.features.workspace_revision) + " · 09:05:03)");
    // Although the save also carries the mix, a single command is expected: the audio settings go
    // to the web game in one body built from the studio audio group.
    EXPECT_EQ(only_fetched_command(), (std::pair<std::string, std::string>{"apply_audio_settings", audio_settings_payload(audio)}));
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->studio_audio.announcer_language, "en");
    // This test writes to studio_audio and not to audio_mix, so the 0.5 found here can be traced
    // to the sync copying the master volume across.
    EXPECT_EQ(saved->audio_mix.master_gain, 0.5f);  // the mix mirrored before the save
}

TEST_F(LabTabsLive, TheAudioPaletteSyncReachesTheFileAndTheWebGame) {
    // The record is bound to the group in the workspace, so the payload built from lab.record
    // below describes the same data that the save writes.
    const AudioPaletteLab lab{state.labs->director<jov::MatchAudioControlPaletteDirector>(),
                              state.features.jov_workspace.audio_control_palette};
    AudioPaletteTabState tab;
    press_audio_palette_preset(lab, tab, 2, Language::English);  // local-2p-cup
    EXPECT_TRUE(lab::sync_column_lab(audio_palette_steps(lab),
                                     tab.status, lab::studio_live_link(state), Language::English));
    EXPECT_EQ(only_fetched_command(),
              (std::pair<std::string, std::string>{"apply_audio_control_palette", audio_palette_payload(lab.record)}));
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    // The id read from the file ties position 2 to its preset. If the preset list were reordered,
    // the payload check above would still pass and this line would fail.
    EXPECT_EQ(saved->audio_control_palette.config.preset_id, "local-2p-cup");
}

TEST_F(LabTabsLive, TheFacilityAndCameraEmblemSyncsReachTheFileAndTheWebGame) {
    // The campus is edited in place through a reference, and the lab built below refers to the
    // same group. That is why the saved campus can be compared with this variable after the sync.
    auto& campus = state.features.jov_workspace.facility_campus;
    campus.president_office_tier = "ultra";
    campus.focus_room_id = "gym";
    lab::LabStatus status;
    // This is an assertion and not an expectation, since the status, the file and the queue
    // checked next mean little if the sync itself failed.
    ASSERT_TRUE(sync_facility_campus(FacilityLab{football_stage(state), state.features.jov_workspace.facility_campus},
                                     lab::studio_live_link(state), status, Language::English));
    EXPECT_EQ(status.text, "✓ Synced facility campus settings to QuorJOV (09:05:03)");
    auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->facility_campus, campus);
    EXPECT_EQ(only_fetched_command(),
              (std::pair<std::string, std::string>{"apply_facility_campus", facility_campus_payload(campus)}));

    // The campus command is still in the queue, because fetching leaves it there. Without this
    // clearing, the second sync would bring the total to two and the check for a single command
    // would fail.
    state.features.live_server.clear_commands();
    const CameraEmblemLab emblem{state.labs->director<jov::CameraGeometryEmblemLifeDirector>(),
                                 state.features.jov_workspace.camera_emblem_life};
    // The steps are built afresh for the preset and again for the sync. What has to last between
    // the two calls lives in the director, the record and the module's tab, which each set of
    // steps refers to.
    lab::press_column_preset(camera_emblem_steps(emblem), state.labs->get<labs::CameraEmblemLifeModule>().tab.status, 3, Language::English);
    ASSERT_TRUE(lab::sync_column_lab(camera_emblem_steps(emblem),
                                     state.labs->get<labs::CameraEmblemLifeModule>().tab.status, lab::studio_live_link(state), Language::English));
    // The variable is assigned a new load because it still holds the file as it was before the
    // second sync, without the preset applied above.
    saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->camera_emblem_life.config.preset_id, "life-rpg-cap");
    EXPECT_EQ(only_fetched_command(), (std::pair<std::string, std::string>{
                                          "apply_camera_emblem_life", camera_emblem_payload(emblem.record)}));
}

TEST_F(LabTabsLive, TheFacilityColumnTabsSyncsReachTheFileAndTheWebGame) {
    auto& w = state.features.jov_workspace;
    LabSet& labs = *state.labs;
    // The tab is held by reference so that the preset and the sync in the first row write their
    // messages to the module's own status.
    FacilityMindTabState& mind_tab = labs.get<labs::FacilityMindModule>().tab;
    // These two labs are built once outside the table and captured by reference, while later rows
    // build theirs inside the closure. Both ways work because a lab refers to the director and the
    // group and does not own them.
    const FacilityMindLab mind{labs.director<jov::FacilityMindBusinessFocusDirector>(), w.facility_mind_focus};
    const FacilityDecorLab decor{labs.director<jov::FacilityDecorLineupGuardDirector>(), w.facility_decor_lineup};
    // Each row gathers what differs between labs, and the loop at the end holds the checks they
    // share. The payload is a function and not a string because it must be built after the sync
    // has changed the group.
    struct Row {
        const char* command;
        std::function<bool()> sync;  ///< a preset, then the sync
        std::function<std::string()> payload;
        std::function<bool(const jov::JovProjectWorkspace&)> saved;
    };
    // The closures capture local variables by reference, which holds because they are called in
    // this same function. To cover another lab, add a row whose sync applies a preset first, so
    // that the send has a known starting point.
    const Row rows[] = {
        {"apply_facility_mind_focus",
         [&] {
             // Position 2 must be the preset that the last check of this row names,
             // "night-pet-cooldown". The position and the id have to be changed together if the
             // list is reordered.
             lab::press_column_preset(facility_mind_steps(mind), mind_tab.status, 2, Language::English);
             return lab::sync_column_lab(facility_mind_steps(mind), mind_tab.status, lab::studio_live_link(state),
                                         Language::English);
         },
         [&] { return facility_mind_payload(w.facility_mind_focus); },
         [&](const jov::JovProjectWorkspace& f) {
             // Two conditions are joined: the file agrees with the workspace on the listed fields,
             // and the preset id is the expected one. The second is needed because the first would
             // also hold if the preset had changed neither side.
             return written_group(jov::kFacilityMindConfigFields, jov::kFacilityMindShownFields, f.facility_mind_focus) ==
                        written_group(jov::kFacilityMindConfigFields, jov::kFacilityMindShownFields, w.facility_mind_focus) &&
                    f.facility_mind_focus.config.preset_id == "night-pet-cooldown";
         }},
        {"apply_facility_decor_lineup",
         [&] {
             // Pressing the preset and syncing use the same module's tab, so the sync's message
             // replaces or follows the preset's in one status. The row judges the returned bool,
             // not that text.
             lab::press_column_preset(facility_decor_steps(decor), state.labs->get<labs::FacilityDecorModule>().tab.status, 3, Language::English);
             return lab::sync_column_lab(facility_decor_steps(decor),
                                         state.labs->get<labs::FacilityDecorModule>().tab.status, lab::studio_live_link(state), Language::English);
         },
         [&] { return facility_decor_payload(w.facility_decor_lineup); },
         [&](const jov::JovProjectWorkspace& f) {
             // The settings and the shown results are both compared by their field lists, and the
             // literal id confirms that position 3 was applied.
             return written_group(jov::kFacilityDecorConfigFields, jov::kFacilityDecorShownFields, f.facility_decor_lineup) ==
                        written_group(jov::kFacilityDecorConfigFields, jov::kFacilityDecorShownFields, w.facility_decor_lineup) &&
                    f.facility_decor_lineup.config.preset_id == "fnv-name-guard-audit";
         }},
        {"apply_goal_net_physics_atmosphere",
         [&] {
             // This lab ends with the closure, but the values it produced stay in the workspace
             // group. The payload and saved closures read them from there after the lab is gone.
             const GoalNetPhysicsLab net{labs.director<jov::GoalNetPhysicsAtmosphereDirector>(), w.goal_net_physics};
             GoalNetPhysicsTabState& tab = labs.get<labs::GoalNetPhysicsModule>().tab;
             // The steps of this lab take the tab as well as the lab, so the same tab has to be
             // given to the preset and to the sync. Passing two different ones could sync values
             // that the preset never touched.
             lab::press_column_preset(goal_net_physics_steps(net, tab), tab.status, 1, Language::English);
             return lab::sync_column_lab(goal_net_physics_steps(net, tab), tab.status, lab::studio_live_link(state),
                                         Language::English);
         },
         [&] { return goal_net_physics_payload(w.goal_net_physics); },
         [&](const jov::JovProjectWorkspace& f) {
             // The config is compared by field list and the results with ==, a stricter check for
             // the results: a difference in one of their compared members fails the row even if no
             // list names it.
             return same_group(jov::kGoalNetPhysicsConfigFields, f.goal_net_physics.config, w.goal_net_physics.config) &&
                    f.goal_net_physics.shown == w.goal_net_physics.shown &&
                    f.goal_net_physics.config.preset_id == "wet-finesse-curl";
         }},
        {"apply_match_broadcast_offside",
         [&] {
             const MatchBroadcastLab broadcast{labs.director<jov::MatchBroadcastOffsideTurfDirector>(), w.match_broadcast_offside};
             MatchBroadcastTabState& tab = labs.get<labs::MatchBroadcastModule>().tab;
             // Position 3 stands for "halisaha-3g-turf-audit", which the saved check of this row
             // looks for by name.
             lab::press_column_preset(match_broadcast_steps(broadcast), tab.status, 3, Language::English);
             return lab::sync_column_lab(match_broadcast_steps(broadcast), tab.status, lab::studio_live_link(state),
                                         Language::English);
         },
         [&] { return match_broadcast_payload(w.match_broadcast_offside); },
         [&](const jov::JovProjectWorkspace& f) {
             // The file is compared with the workspace as it is after the sync, so the row fails
             // if the sync changes the group once the file has been written.
             return written_group(jov::kMatchBroadcastConfigFields, jov::kMatchBroadcastShownFields, f.match_broadcast_offside) ==
                        written_group(jov::kMatchBroadcastConfigFields, jov::kMatchBroadcastShownFields, w.match_broadcast_offside) &&
                    f.match_broadcast_offside.config.preset_id == "halisaha-3g-turf-audit";
         }},
        {"apply_gfx_anim_tactical_audio",
         [&] {
             // The config and the shown results are handed over as two members, not as one record.
             // The payload and the comparison below take the same two parts from the workspace.
             const GraphicsAnimTacticalAudioLab gata{labs.director<jov::GraphicsAnimTacticalAudioDirector>(), w.gfx_anim_tactical_audio.config,
                                                     w.gfx_anim_tactical_audio.shown};
             lab::press_column_preset(gata_steps(gata), state.labs->get<labs::GraphicsAnimTacticalAudioModule>().tab.status, 2, Language::English);
             return lab::sync_column_lab(gata_steps(gata),
                                         state.labs->get<labs::GraphicsAnimTacticalAudioModule>().tab.status, lab::studio_live_link(state), Language::English);
         },
         [&] { return gata_payload(w.gfx_anim_tactical_audio.config, w.gfx_anim_tactical_audio.shown); },
         [&](const jov::JovProjectWorkspace& f) {
             // No preset id is named in this row. It proves that the file and the workspace agree,
             // but not which preset was applied, so a changed preset order would go unnoticed
             // here.
             return same_group(jov::kGfxAnimTacticalAudioConfigFields, f.gfx_anim_tactical_audio.config, w.gfx_anim_tactical_audio.config) &&
                    f.gfx_anim_tactical_audio.shown == w.gfx_anim_tactical_audio.shown;
         }},
        {"apply_sound_stadium_mud_pet",
         [&] {
             // Both parts of the group are bound in the order config, then results; the director
             // computes from the preset and the sync has to fill both before the file is written.
             const SoundStadiumMudPetLab ssmp{labs.director<jov::SoundStadiumMudPetDirector>(), w.sound_stadium_mud_pet.config,
                                              w.sound_stadium_mud_pet.shown};
             lab::press_column_preset(ssmp_steps(ssmp), state.labs->get<labs::SoundStadiumMudPetModule>().tab.status, 3, Language::English);
             return lab::sync_column_lab(ssmp_steps(ssmp),
                                         state.labs->get<labs::SoundStadiumMudPetModule>().tab.status, lab::studio_live_link(state), Language::English);
         },
         [&] { return ssmp_payload(w.sound_stadium_mud_pet.config, w.sound_stadium_mud_pet.shown); },
         [&](const jov::JovProjectWorkspace& f) {
             // As the results are part of the condition, a save made before the sync had refreshed
             // them would leave older results in the file and fail this row.
             return same_group(jov::kSoundStadiumMudPetConfigFields, f.sound_stadium_mud_pet.config, w.sound_stadium_mud_pet.config) &&
                    f.sound_stadium_mud_pet.shown == w.sound_stadium_mud_pet.shown;
         }},
        {"apply_crowd_char_net_globe",
         [&] {
             const CrowdCharNetGlobeLab ccng{labs.director<jov::CrowdCharNetGlobeDirector>(), w.crowd_char_net_globe.config,
                                             w.crowd_char_net_globe.shown};
             // The preset changes the director's settings before the sync is called, so the row
             // sends values that were chosen through the tab's own path and not the ones the state
             // started with.
             lab::press_column_preset(ccng_steps(ccng), state.labs->get<labs::CrowdCharNetGlobeModule>().tab.status, 2, Language::English);
             return lab::sync_column_lab(ccng_steps(ccng),
                                         state.labs->get<labs::CrowdCharNetGlobeModule>().tab.status, lab::studio_live_link(state), Language::English);
         },
         [&] { return ccng_payload(w.crowd_char_net_globe.config, w.crowd_char_net_globe.shown); },
         [&](const jov::JovProjectWorkspace& f) {
             // The listed config fields and the results must both match. The && stops at the first
             // mismatch, and the loop reports the row by its command name, not which half
             // differed.
             return same_group(jov::kCrowdCharNetGlobeConfigFields, f.crowd_char_net_globe.config, w.crowd_char_net_globe.config) &&
                    f.crowd_char_net_globe.shown == w.crowd_char_net_globe.shown;
         }},
        {"apply_figure_hub_builder_facilities",
         [&] {
             // This lab does not use the column steps: it has its own preset and send functions,
             // which take the tab itself instead of its status. The row adapts them to the bool
             // that the table expects.
             const FigureHubBuilderFacilitiesLab fhbf{labs.director<jov::FigureHubBuilderFacilitiesDirector>(), w.figure_hub_builder_facilities};
             press_fhbf_preset(fhbf, state.labs->get<labs::FigureHubBuilderFacilitiesModule>().tab, 2);
             // Only the saved flag is returned from the send's outcome. A send that saved but did
             // not queue would pass here and be caught by the command check at the end of the
             // loop.
             return send_fhbf(fhbf, state.labs->get<labs::FigureHubBuilderFacilitiesModule>().tab, lab::studio_live_link(state)).saved;
         },
         [&] { return fhbf_payload(w.figure_hub_builder_facilities); },
         [&](const jov::JovProjectWorkspace& f) {
             // This group is flat, with no config and shown halves, so the group itself is passed
             // to the comparison along with its field list.
             return same_group(jov::kFigureHubBuilderFacilitiesConfigFields, f.figure_hub_builder_facilities,
                               w.figure_hub_builder_facilities);
         }},
    };
    // The rows share one state, one workspace file and one server. Each sync adds to what earlier
    // rows left in the workspace, so a row should check its own group and not expect the others to
    // be untouched.
    for (const Row& row : rows) {
        // The queue is emptied before each sync. Otherwise the second row would find the first
        // row's command as well as its own, and the check for a single command would fail from
        // there on.
        state.features.live_server.clear_commands();
        // A failed assertion ends the whole test, so the rows after it are not run. The command
        // name in the message tells which lab stopped it.
        ASSERT_TRUE(row.sync()) << row.command;
        const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
        ASSERT_TRUE(saved.has_value()) << row.command;
        // The file is reloaded for each row and its content is judged by the row's own condition,
        // because the labs differ in how their groups are laid out and compared.
        EXPECT_TRUE(row.saved(*saved)) << row.command;
        // The payload is requested here, after the sync, so it is built from the group that was
        // just sent. Calling it before row.sync() would give the body for the values from before
        // the preset.
        EXPECT_EQ(only_fetched_command(), (std::pair<std::string, std::string>{row.command, row.payload()}));
    }
}

}  // namespace
}  // namespace quor::editor
