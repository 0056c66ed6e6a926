// The syncs and sends of the session, route, match and host tabs end to end: each writes the workspace file and queues
// its command on a real loopback live-game server, which the test reads back over HTTP as the web game would; an
// unwritable workspace or a stopped server still queues and reports.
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
#include "editor/labs/club_builder_lab.h"
#include "editor/labs/football_life_online_session_lab.h"
#include "editor/labs/lab_set.h"
#include "editor/labs/live_match_runtime_lab.h"
#include "editor/labs/manager_discipline_lab.h"
#include "editor/labs/master_host_orchestrator_lab.h"
#include "editor/labs/match_loop_lab_pause_lab.h"
#include "editor/labs/milestones_tactics_boot_probe_lab.h"
#include "editor/labs/route_menu_pad_dialogue_lab.h"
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

namespace fs = std::filesystem;
using testing::LabTabsLive;
using testing::same_group;
using testing::written_group;

// Follows a club identity from the text and colour edits through the 3D staging to the sync, then
// reads it back from the saved file. The order matters: the sync must come after the staging,
// since the test is about whether the override that the staging set up survives the push. The name
// is checked in two places of the file, the club override and the club builder group, which are
// stored separately.
TEST_F(LabTabsLive, TheClubIdentityDressedIn3DIsTheOverrideTheSyncSaves) {
    auto& w = state.features.jov_workspace;
    jov::ClubBuilderDirector& d = state.features.shared->club_builder_director;
    const ClubBuilderLab builder{d, w.club_builder};
    edit_club_builder_text(d.identity.club_name, "Kuzey SK");
    edit_club_builder_text(d.identity.club_code, "KSK");
    // Colour parts run from 0 to 1 and are saved as two hex digits each: 0.2 × 255 is 51, or 33 in
    // hex, and 0.6 × 255 is 153, or 99, which gives the #003399 expected below. Slot 0 ends up as
    // the primary colour and slot 1 as the secondary.
    edit_club_builder_colour(builder, 0, {0.0f, 0.2f, 0.6f});
    edit_club_builder_colour(builder, 1, {1.0f, 1.0f, 1.0f});
    LabPageContext ctx = studio_lab_context(state, shell, nullptr);
    ClubIdentityStage stage = club_identity_stage(ctx);
    // An assertion that stops the test, because the checks on the saved override mean nothing if
    // the identity was not applied.
    ASSERT_TRUE(apply_club_identity_3d(builder, state.labs->get<labs::ClubBuilderModule>().tab, stage, Language::English));
    ASSERT_TRUE(sync_club_builder(builder, state.labs->get<labs::ClubBuilderModule>().tab, lab::studio_live_link(state), Language::English));
    // The push writes the override again from the home squad: the saved one is still the club's.
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    // The loader returns an optional, so the test has to stop here when no workspace could be
    // read; the lines below dereference it.
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->club_override.club_name, "Kuzey SK");
    EXPECT_EQ(saved->club_override.short_code, "KSK");
    EXPECT_EQ(saved->club_override.primary_hex, "#003399");
    EXPECT_EQ(saved->club_override.secondary_hex, "#ffffff");
    // The third colour was not edited, so the expected value comes from the director's own
    // identity and not from a literal.
    EXPECT_EQ(saved->club_override.accent_hex, d.identity.third_shirt_hex);
    EXPECT_EQ(saved->club_builder.club_name, "Kuzey SK");
    // Name and payload are compared as one pair. The expected payload is built from the workspace
    // record after the sync, so the web game must receive the same values that went into the file.
    EXPECT_EQ(only_fetched_command(),
              (std::pair<std::string, std::string>{"apply_club_builder", club_builder_payload(w.club_builder)}));
}

// Runs two tabs against a workspace file that cannot be written. Each sync must return false and
// report the failure in its own language, but the failed save must not keep the command from the
// game, so the number of fetched commands still grows by one per sync.
TEST_F(LabTabsLive, AnUnwritableWorkspaceFailsTheSaveButTheCommandIsQueued) {
    block_workspace(true);

    TacticsV3TabState& tab = state.labs->get<labs::TacticsV3Module>().tab;
    EXPECT_FALSE(lab::sync_column_lab(tactics_v3_steps(tactics(), tab),
                                      tab.status, lab::studio_live_link(state), Language::English));
    // The drawn line has the failure mark in front of the stamp. The mark belongs to the drawing
    // step: the manager tab's stored text, checked further down, starts directly with the stamp.
    EXPECT_EQ(*lab::page_status_line(tab.status),
              (lab::StatusLine{"! [09:05:03] Workspace sync failed.", lab::kStatusFailColour}));
    // The toast carries the message alone, with neither the mark nor the stamp that the page line
    // shows.
    EXPECT_EQ(state.services.log.toast_text, "Workspace sync failed");
    ASSERT_EQ(fetched_commands().size(), 1u);
    EXPECT_EQ(fetched_commands()[0].first, "apply_tactics_v3_schema5");

    // A second lab with its own steps and its own status goes through the same shared sync
    // routine, so the handling of a failed save must not depend on the tactics tab.
    ManagerBrainTabState& mtab = state.labs->get<labs::ManagerDisciplineModule>().tab;
    EXPECT_FALSE(lab::sync_column_lab(manager_brain_steps(manager(), mtab),
                                      mtab.status, lab::studio_live_link(state), Language::Turkish));
    EXPECT_EQ(mtab.status.text, "[09:05:03] Workspace diske yazılamadı");
    // The fetched list is cumulative: the tactics command is still counted, and the manager's
    // makes it two.
    EXPECT_EQ(fetched_commands().size(), 2u);
    // Lifts the block again so that the workspace path is writable once the test is over.
    block_workspace(false);
}

// The counterpart of the unwritable workspace: here the file can be written but the server is
// down. The server must be stopped before the sync, so that the link meets it already stopped.
TEST_F(LabTabsLive, WithTheServerStoppedTheSaveIsStillReported) {
    state.features.live_server.stop();
    TacticsV3TabState& tab = state.labs->get<labs::TacticsV3Module>().tab;
    // The result follows the save and not the delivery: it is true here with no server running,
    // and false in the test above although the command was queued.
    EXPECT_TRUE(lab::sync_column_lab(tactics_v3_steps(tactics(), tab),
                                     tab.status, lab::studio_live_link(state), Language::English));
    EXPECT_TRUE(tab.status.ok);
    // Checks the disk itself, so a status that claims success without a written file would not
    // pass.
    EXPECT_TRUE(fs::exists(jov::default_jov_workspace_file()));
}

// This lab keeps two parts in the workspace, the config record and the shown results. The sync has
// to bring both up to date from the director, since the file and the command payload are built
// from the two together.
TEST_F(LabTabsLive, TheSessionSyncReachesTheFileAndTheWebGame) {
    const FootballLifeSessionLab lab{state.labs->director<jov::ZuzadereViviStorageOnlineSessionDirector>(),
                                     state.features.jov_workspace.zuzadere_vivi_online_session.config,
                                     state.features.jov_workspace.zuzadere_vivi_online_session.shown};
    FootballLifeSessionTabState& tab = state.labs->get<labs::FootballLifeOnlineSessionModule>().tab;
    // Begins with an empty tab state, so the status read after the send cannot be left over from
    // something earlier.
    tab = FootballLifeSessionTabState{};
    press_fl_session_preset(lab, tab, 1, Language::English);  // "v6-legacy-euro-migration"
    // Edited on the director after the preset press, and never on the record. Finding 190 in the
    // file therefore proves that the send copies the director's current config first, instead of
    // saving the record as the preset left it.
    lab.director.config.peer_rtt_ms = 190;
    // Unlike the plain column sync, which returns a single bool, this call reports the save and
    // the queueing separately, so both can be required here.
    const lab::LabSendOutcome sent = lab::send_column_lab(fl_session_steps(lab),
                                                          tab.status, lab::studio_live_link(state), Language::English);
    EXPECT_TRUE(sent.saved && sent.queued);
    EXPECT_EQ(tab.status.text, "[09:05:03] Synced Wave 105 (Historic Sub-Tab 60) to live QuorJOV");

    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    // The config is compared field by field through its field table, and the shown results are
    // compared on their own in the next check because they are a separate part of the group.
    EXPECT_TRUE(same_group(jov::kZuzadereViviOnlineSessionConfigFields, saved->zuzadere_vivi_online_session.config, lab.record));
    EXPECT_EQ(saved->zuzadere_vivi_online_session.shown, lab.results);
    EXPECT_EQ(saved->zuzadere_vivi_online_session.config.peer_rtt_ms, 190);
    const auto [command, payload] = only_fetched_command();
    EXPECT_EQ(command, "apply_football_life_online_session");
    EXPECT_EQ(payload, fl_session_payload(lab.record, lab.results));
    // The payload check above uses the product's own serialiser on both sides and would not notice
    // a renamed key. This literal fixes the key and the value as the web game sees them.
    EXPECT_NE(payload.find(R"("presetId":"v6-legacy-euro-migration")"), std::string::npos);
}

// Covers a lab whose single record holds both config and shown values. It takes the same path as
// the session test: preset, one further edit, send, then a comparison of the file and the fetched
// command with the record.
TEST_F(LabTabsLive, TheRouteTabsSyncReachesTheFileAndTheWebGame) {
    const RouteMenuPadLab lab{state.labs->director<jov::RouteMenuPadDialogueDirector>(),
                              state.features.jov_workspace.route_menu_pad_dialogue};
    RouteMenuPadTabState& tab = state.labs->get<labs::RouteMenuPadDialogueModule>().tab;
    tab = RouteMenuPadTabState{};
    press_route_menu_pad_preset(lab, tab, 1, Language::English);  // "street-3v3-live-pad-test"
    // Made after the preset so that the send has a value to carry that does not come from the
    // preset press alone; the file must hold these 4 slots.
    set_route_menu_pad_slots(lab, 4);
    const lab::LabSendOutcome sent = lab::send_column_lab(route_menu_pad_steps(lab),
                                                          tab.status, lab::studio_live_link(state), Language::English);
    EXPECT_TRUE(sent.saved && sent.queued);
    EXPECT_EQ(tab.status.text, "[09:05:03] ✓ Synced Wave 107 (Sub-Tab 62) to live QuorJOV");
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    // Both sides are turned into their written form with the config and shown field tables, so the
    // comparison covers what is stored in the file and not how the structs are laid out in memory.
    EXPECT_EQ(written_group(jov::kRouteMenuPadDialogueConfigFields, jov::kRouteMenuPadDialogueShownFields,
                            saved->route_menu_pad_dialogue),
              written_group(jov::kRouteMenuPadDialogueConfigFields, jov::kRouteMenuPadDialogueShownFields, lab.record));
    EXPECT_EQ(saved->route_menu_pad_dialogue.config.gamepad_slot_count, 4);
    const auto [command, payload] = only_fetched_command();
    EXPECT_EQ(command, "apply_route_menu_pad_dialogue");
    EXPECT_EQ(payload, route_menu_pad_payload(lab.record));
    EXPECT_NE(payload.find(R"("presetId":"street-3v3-live-pad-test")"), std::string::npos);
}

// Also covers a value outside the allowed range. The director is given 250000 ticks, and the file
// and the payload must both hold 100000, so the limit has to be applied before either is written.
TEST_F(LabTabsLive, TheMilestonesSendReachesTheFileAndTheWebGame) {
    const MilestonesProbeLab lab{state.labs->director<jov::MilestonesTacticsBootProbeDirector>(),
                                 state.features.jov_workspace.milestones_tactics_boot_probe};
    MilestonesProbeTabState& tab = state.labs->get<labs::MilestonesTacticsBootProbeModule>().tab;
    press_milestones_probe_preset(lab, tab, 2);  // "fl-reload-fence-draft-corrupt"
    // Assigned directly to the config, which skips any limit a control might set. The send is
    // therefore the step that must bring the value into range.
    lab.director.config.cadence_ticks = 250000;
    const lab::LabSendOutcome sent = send_milestones_probe(lab, tab, lab::studio_live_link(state));
    EXPECT_TRUE(sent.saved && sent.queued);
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    // Comparing the file with the record shows that the limited value was stored in the workspace
    // in memory as well, and was not just adjusted while writing.
    EXPECT_TRUE(same_group(jov::kMilestonesTacticsBootProbeConfigFields, saved->milestones_tactics_boot_probe, lab.record));
    EXPECT_EQ(saved->milestones_tactics_boot_probe.cadence_ticks, 100000);
    const auto [command, payload] = only_fetched_command();
    EXPECT_EQ(command, "apply_milestones_tactics_boot_probe");
    EXPECT_EQ(payload, milestones_probe_payload(lab.record));
    // The payload uses the key `probeCadenceTicks` for the field called `cadence_ticks`, so the
    // literal guards both the outside name and the limited value.
    EXPECT_NE(payload.find(R"("probeCadenceTicks":100000)"), std::string::npos);
}

TEST_F(LabTabsLive, TheMatchLoopSendReachesTheFileAndTheWebGame) {
    const MatchLoopLab lab{state.labs->director<jov::MatchLoopLabPauseDirector>(),
                           state.features.jov_workspace.match_loop_lab_pause};
    MatchLoopTabState& tab = state.labs->get<labs::MatchLoopLabPauseModule>().tab;
    tab = MatchLoopTabState{};
    press_match_loop_preset(lab, tab, 3);  // "kit-lab-split-keyboard-replay"
    // 8.9 must come back as 8.0, so what is saved is the normalised frame time and not the raw
    // slider value. An exact comparison works below because 8.0 has an exact binary form.
    lab.director.config.tick_loop.fixed_frame_ms = 8.9;  // a slider edit after the preset
    const lab::LabSendOutcome sent = send_match_loop(lab, tab, lab::studio_live_link(state));
    EXPECT_TRUE(sent.saved && sent.queued);
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    // Walks the config's field table, so a field added to the table is compared without a change
    // here. Rows that are not group rows are skipped, and the streamed key names the field that
    // differs.
    for (const auto& row : jov::kMatchLoopLabPauseConfigFields)
        if (jov::is_group_row(row)) {
            EXPECT_TRUE(jov::group_value(row, saved->match_loop_lab_pause) == jov::group_value(row, lab.record))
                << row.group.key;
        }
    EXPECT_EQ(saved->match_loop_lab_pause.tick_loop.fixed_frame_ms, 8.0);
    const auto [command, payload] = only_fetched_command();
    EXPECT_EQ(command, "apply_match_loop_lab_pause");
    EXPECT_EQ(payload, match_loop_payload(lab.record));
    EXPECT_NE(payload.find(R"("presetId":"kit-lab-split-keyboard-replay")"), std::string::npos);
}

// The tab's own test file drives this sync with a recorded link; here the same function uses the
// studio's link, a real file and a running server. The status text must be the same in both
// settings.
TEST_F(LabTabsLive, TheLiveMatchRuntimeSyncReachesTheFileAndTheWebGame) {
    const LiveMatchRuntimeLab lab{state.labs->director<jov::LiveMatchRuntimeDirector>(),
                                  state.features.jov_workspace.live_match_runtime};
    LiveMatchRuntimeTabState& tab = state.labs->get<labs::LiveMatchRuntimeModule>().tab;
    tab = LiveMatchRuntimeTabState{};
    press_live_match_runtime_preset(lab, tab, 2, Language::English);  // "fl-v3-journal-owner-locked"
    // Edited on the director after the preset, so the sync has to copy it into the record before
    // saving. The value 12 must arrive unchanged in the file, while the preset id stays the one
    // that was pressed.
    lab.director.config.tutorial_completed_steps = 12;  // a slider edit after the preset
    const lab::LabSendOutcome sent = sync_live_match_runtime(lab, tab, lab::studio_live_link(state), Language::English);
    EXPECT_TRUE(sent.saved && sent.queued);
    EXPECT_EQ(tab.status.text, "[09:05:03] ✓ Synced Wave 108 (Sub-Tab 63) to live QuorJOV");
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    for (const auto& row : jov::kLiveMatchRuntimeConfigFields)
        if (jov::is_group_row(row)) {
            // Compares the loaded value with the record for one field at a time, so a mismatch
            // points to a single key instead of to the whole group.
            EXPECT_TRUE(jov::group_value(row, saved->live_match_runtime) == jov::group_value(row, lab.record))
                << row.group.key;
        }
    EXPECT_EQ(saved->live_match_runtime.preset_id, "fl-v3-journal-owner-locked");
    EXPECT_EQ(saved->live_match_runtime.tutorial_completed_steps, 12);
    const auto [command, payload] = only_fetched_command();
    EXPECT_EQ(command, "apply_live_match_runtime");
    // The record is the common source: the loop above ties the file to it, and this check ties the
    // command to it, so file and web game cannot differ unnoticed.
    EXPECT_EQ(payload, live_match_runtime_payload(lab.record));
}

// Sends first and opens the route afterwards, all with one picked position. The pick has to appear
// in four places: the saved group, the command payload, the route and the address shown in the web
// view.
TEST_F(LabTabsLive, TheMasterHostSendReachesTheFileAndTheWebGame) {
    MasterHostTabState& tab = state.labs->get<labs::MasterHostOrchestratorModule>().tab;
    press_master_host_preset(master_host(), tab, 1);  // "fl-first-1v1-shot-complete"
    // Changes one nested field after the preset. The file must then hold the picked position
    // together with the preset's id, so an edit does not clear the id.
    master_host().director.config.football_life.position = "CMF";  // a combo pick after the preset
    const lab::LabSendOutcome sent = send_master_host(master_host(), tab, lab::studio_live_link(state));
    EXPECT_TRUE(sent.saved);
    EXPECT_TRUE(sent.queued);
    // Only the start of the text is fixed, and the streamed status shows the rest if the check
    // fails. This message begins with its mark and has no time stamp, unlike those of the session,
    // route and live match tabs.
    EXPECT_EQ(tab.status.text.rfind("✓ DUDUDER_IZIVOVEZO_V1.masterHostOrchestrator + ", 0), 0u) << tab.status.text;

    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    // The same table walk as for the other groups, but against the workspace record directly, as
    // this test gets its lab from the fixture instead of building one.
    for (const auto& row : jov::kMasterHostConfigFields)
        if (jov::is_group_row(row)) {
            EXPECT_TRUE(jov::group_value(row, saved->master_host_orchestrator) ==
                        jov::group_value(row, state.features.jov_workspace.master_host_orchestrator))
                << row.group.key;
        }
    EXPECT_EQ(saved->master_host_orchestrator.football_life.position, "CMF");
    EXPECT_EQ(saved->master_host_orchestrator.preset_id, "fl-first-1v1-shot-complete");

    const auto [command, payload] = only_fetched_command();
    EXPECT_EQ(command, "apply_master_host_orchestrator");
    EXPECT_EQ(payload, master_host_payload(state.features.jov_workspace.master_host_orchestrator));
    EXPECT_NE(payload.find(R"("flPosition":"CMF")"), std::string::npos);

    // Opened after the send, with the picked position still on the director, which is why the
    // route carries `pos=CMF`. The returned route is relative; the web view gets it with the live
    // server's base address and a slash in front.
    const std::string route = open_master_host(master_host(), tab, lab::studio_live_link(state));
    EXPECT_EQ(route, "index.html#football-life?from=studio&mho=1&view=development&pos=CMF&locale=en");
    EXPECT_EQ(view.current_url(), state.features.live_server.base_url() + "/" + route);
}

}  // namespace
}  // namespace quor::editor
