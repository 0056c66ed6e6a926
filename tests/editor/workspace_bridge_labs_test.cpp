// The football workspace bridge and the labs: every listed field reaches its director, the labs' settings are taken
// back on pull, and the copy and push write each lab's group as it holds it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "editor/features/shared_directors.h"
#include "editor/labs/registered_labs.h"
#include "editor/labs/workspace_lab_settings.h"
#include "editor/workspace_bridge.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_director.h"
#include "jov/rules/club/facility_decor_director.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_director.h"
#include "jov/workspace/workspace_file.h"
#include "tests/editor/workspace_bridge_fixture.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;
using testing::WorkspaceBridgeTest;

// Every listed field of every lab in the table, moved away from its value in the document, reaches the
// director's configuration (with its conversion) over the director's preset.
TEST_F(WorkspaceBridgeTest, EveryListedLabFieldReachesItsDirector) {
    for (const WorkspaceLabRow& row : workspace_lab_rows()) {
        for (const WorkspaceLabFieldProbe& field : row.fields) {
            SCOPED_TRACE(std::string(row.group) + "." + std::string(field.record_field));
            jov::JovProjectWorkspace doc;
            field.perturb(doc);
            LabSet labs;
            SharedDirectors shared;
            row.apply(doc, labs, shared);
            EXPECT_TRUE(field.reached(doc, labs, shared));
        }
    }
}

TEST_F(WorkspaceBridgeTest, LabConversionsAndRulesGiveTheExactValues) {
    jov::JovProjectWorkspace doc;
    doc.stadium_architect.budget = -500;
    doc.stadium_architect.mascot_nw = "live-eagle";
    doc.stadium_architect.mascot_ne = "xlive-eagle";
    doc.stadium_architect.mascot_sw = "live";
    doc.stadium_architect.mascot_se = "static-lion";
    doc.tactics_plan_v3.offside_trap = false;
    doc.manager_discipline.owner_sub_locked = true;
    doc.set_piece_probe.side = "home";
    doc.match_broadcast_offside.config.offside_margin_m = 0.37;
    doc.training_team_ai_fl.config.player_model = "fullbody";
    doc.devtools_diag_anim_editor.playback_speed = 0.5;
    doc.mind_manager_tactical.config.preset_id = "protect-tired-lead";
    doc.mind_manager_tactical.config.player_stat = 61;
    jov::JovProjectWorkspace records;
    LabSet lab_set;
    SharedDirectors d;
    records.take_groups(doc);
    apply_workspace_labs(records, lab_set, d);
    EXPECT_EQ(d.stadium_architect_director.budget, 0);
    EXPECT_TRUE(d.stadium_architect_director.state.mascots[0].live);
    EXPECT_FALSE(d.stadium_architect_director.state.mascots[1].live);
    EXPECT_FALSE(d.stadium_architect_director.state.mascots[2].live);
    EXPECT_FALSE(d.stadium_architect_director.state.mascots[3].live);
    EXPECT_EQ(lab_set.director<jov::MatchManagerDisciplineDirector>().owner_locked_player_id, "p10");
    EXPECT_TRUE(lab_set.director<jov::SetPieceKickProbeDirector>().config.attacks_positive_x);
    EXPECT_DOUBLE_EQ(lab_set.director<jov::MatchBroadcastOffsideTurfDirector>().config.offside_margin_m, 0.37);
    EXPECT_EQ(lab_set.director<jov::TrainingTeamAiFlReplayDirector>().config.player_skeleton, "player");
    EXPECT_DOUBLE_EQ(lab_set.director<jov::DevtoolsDiagAnimEditorDirector>().config.playback_speed, 0.5);
    EXPECT_EQ(lab_set.director<jov::MindManagerTacticalAdapterDirector>().config.preset_id, "protect-tired-lead");
    EXPECT_EQ(lab_set.director<jov::MindManagerTacticalAdapterDirector>().config.player_stat, 61) << "a listed field beats the preset";
    EXPECT_EQ(records, doc) << "every lab record equals the document's group";

    doc.manager_discipline.owner_sub_locked = false;
    doc.set_piece_probe.side = "away";
    doc.training_team_ai_fl.config.player_model = "jov";
    records.take_groups(doc);
    apply_workspace_labs(records, lab_set, d);
    EXPECT_EQ(lab_set.director<jov::MatchManagerDisciplineDirector>().owner_locked_player_id, "");
    EXPECT_FALSE(lab_set.director<jov::SetPieceKickProbeDirector>().config.attacks_positive_x);
    EXPECT_EQ(lab_set.director<jov::TrainingTeamAiFlReplayDirector>().config.player_skeleton, "jov_player");

    // The calendar's replay speed is held by the recorder.
    EditorState& s = state;
    doc.calendar_replay.replay_speed = 9.0f;
    write_file(doc);
    ASSERT_TRUE(sync_pull_jov_workspace(s, nullptr, false));
    // The reader holds the file's speed to its range. The recorder takes it, and then the replay moment's speed,
    // which the studio refresh applies after the labs.
    EXPECT_LE(s.features.jov_workspace.calendar_replay.replay_speed, 4.0f);
    EXPECT_FLOAT_EQ(s.features.replay.speed, s.features.jov_workspace.replay_moment.playback_speed);
    doc.replay_moment.playback_speed = 1.75f;
    write_file(doc);
    ASSERT_TRUE(sync_pull_jov_workspace(s, nullptr, false));
    EXPECT_FLOAT_EQ(s.features.replay.speed, 1.75f);
}

// The labs whose settings go through the director's own operations (which hold them) or a conversion.
TEST_F(WorkspaceBridgeTest, LabOperationsHoldWhatTheyTakeAndListedFieldsBeatPresets) {
    jov::JovProjectWorkspace doc;
    doc.media_press.followers = -3;
    doc.media_press.club_handle = "@quor_fc";
    doc.club_builder.club_name = "Lowmere Town";
    doc.club_builder.third_shirt_hex = "#123456";
    doc.anim_tuning.window_start = 0.5f;
    doc.anim_tuning.window_end = 0.4f;
    doc.anim_tuning.window_feather = 0.9f;
    doc.anim_tuning.ai_motion_class = 7;
    doc.play_style_adapter.formation = "3-5-2";
    doc.match_labs.lab_kind = jov::NativeMatchLabKind::GoalkeeperPress;
    doc.match_labs.audit_case = jov::TacticalAuditCase::OffsideLine;
    doc.match_labs.run_context = jov::TacticalRunContext::Central;
    doc.match_labs.gameplay_preset = "keeper-sweeper";
    doc.match_labs.gk_line_distance_bias = 0.25f;
    doc.street_match.side_size_outfield = 9;
    doc.street_match.venue_id = "rooftop";
    doc.street_match.use_football_life_player = true;
    doc.character_motion_morph.morph_preset = "goal_roar";
    doc.character_motion_morph.smile_weight = 0.4f;
    doc.character_motion_morph.mouth_open_weight = 2.0f;
    doc.character_motion_morph.anim_once = false;
    doc.ai_v3_decision_audit.config.condition_grade = 'D';
    doc.wasm_ffi_gpf.config.preset_id = "gpf-sprint-intercept";
    doc.wasm_ffi_gpf.config.role = "GK";
    doc.master_host_orchestrator.engine_valid_slot_mask = 40;  // the group's reader holds a negative mask to 0
    doc.match_loop_lab_pause.tick_loop.fixed_frame_ms = 8.0;
    doc.audio_control_palette.shown.accent_hex = "#ff0000";
    doc.gamepad_friendly_settlement.config.settlement.online_match = true;
    doc.cup_replay_bridge_choreo.human_player_count = 3;
    doc.milestones_tactics_boot_probe.player_ovr = 91;
    doc.calendar_replay.season = 1;
    doc.calendar_replay.total_matchdays = 34;
    doc.calendar_replay.elapsed_days = 40;
    jov::JovProjectWorkspace records;
    LabSet lab_set;
    SharedDirectors d;
    records.take_groups(doc);
    apply_workspace_labs(records, lab_set, d);

    EXPECT_EQ(d.club_media_press_director.followers, 0);
    EXPECT_EQ(d.club_media_press_director.club_handle, "@quor_fc");
    EXPECT_EQ(d.club_builder_director.identity.club_name, "Lowmere Town");
    EXPECT_EQ(d.club_builder_director.identity.third_shirt_hex, "#123456");
    // The window operation keeps the end past the start and the fade within 0..0.5, and records no undo step.
    const jov::TuningWindowRange& window = lab_set.director<jov::SkeletalAnimTuningDirector>().state.window;
    EXPECT_DOUBLE_EQ(window.start, 0.5);
    EXPECT_DOUBLE_EQ(window.end, 0.51);
    EXPECT_DOUBLE_EQ(window.fade, 0.5);
    EXPECT_TRUE(lab_set.director<jov::SkeletalAnimTuningDirector>().undo_history.empty());
    EXPECT_EQ(lab_set.director<jov::SkeletalAnimTuningDirector>().state.ai_motion_class, 7);
    EXPECT_EQ(lab_set.director<jov::PlayerPlayStyleAdapterDirector>().formation, "3-5-2");
    const auto& labs = lab_set.director<jov::MatchLabsDiagnosticsDirector>();
    EXPECT_EQ(labs.lab_kind, jov::NativeMatchLabKind::GoalkeeperPress);
    EXPECT_EQ(labs.audit_case, jov::TacticalAuditCase::OffsideLine);
    EXPECT_EQ(labs.run_context, jov::TacticalRunContext::Central);
    EXPECT_EQ(labs.gameplay_preset, "Kaleci · süpürücü");
    EXPECT_DOUBLE_EQ(labs.gk_catch_bias, 0.15);  // from the gameplay preset
    EXPECT_DOUBLE_EQ(labs.gk_line_distance_bias, 0.25);  // the listed field after it
    EXPECT_TRUE(lab_set.director<jov::StreetMatchSurfaceDirector>().config.use_football_life_player);
    const auto& motion = lab_set.director<jov::CharacterMotionMorphDirector>();
    EXPECT_EQ(motion.facial.preset, "goal_roar");
    EXPECT_FLOAT_EQ(motion.facial.get_channel("smile"), 0.4f);
    EXPECT_FLOAT_EQ(motion.facial.get_channel("mouthOpen"), 1.0f);
    EXPECT_FALSE(motion.config.once);
    EXPECT_EQ(lab_set.director<jov::AiV3TacticalDecisionAuditDirector>().config.condition_grade, 'D');
    const auto& gpf = lab_set.director<jov::WasmFfiGpfTelemetryDirector>().config;
    EXPECT_EQ(gpf.preset_id, "gpf-sprint-intercept");
    EXPECT_EQ(gpf.role, "GK");                       // listed: the record's
    EXPECT_DOUBLE_EQ(gpf.distance_to_ball_m, 11.5);  // not listed: the preset's
    EXPECT_DOUBLE_EQ(gpf.tired_factor, static_cast<double>(doc.wasm_ffi_gpf.config.tired_factor));
    EXPECT_EQ(lab_set.director<jov::MasterHostOrchestratorDirector>().config.engine_valid_slot_mask, 40u);
    EXPECT_DOUBLE_EQ(lab_set.director<jov::MatchLoopLabPauseDirector>().config.tick_loop.fixed_frame_ms, 8.0);
    EXPECT_EQ(lab_set.director<jov::MatchAudioControlPaletteDirector>().config.custom_accent, "#ff0000");
    EXPECT_TRUE(lab_set.director<jov::GamepadFriendlySettlementDirector>().config.settlement.online_match);
    EXPECT_EQ(lab_set.director<jov::CupReplayBridgeChoreoDirector>().config.human_player_count, 3);
    EXPECT_EQ(lab_set.director<jov::MilestonesTacticsBootProbeDirector>().config.player_ovr, 91);
    const jov::CareerCalendarState& day = d.career_calendar.state;
    EXPECT_EQ(day.season, 1);
    EXPECT_EQ(day.matchday_count, 34);
    EXPECT_EQ(day.elapsed_day, 40);
    EXPECT_EQ(records, doc);

    // Through the studio: a saved workspace pulled back gives the directors the same settings.
    write_file(doc);
    ASSERT_TRUE(sync_pull_jov_workspace(state, nullptr, true));
    EXPECT_EQ(state.features.shared->club_media_press_director.followers, 0);
    EXPECT_EQ(state.labs->director<jov::WasmFfiGpfTelemetryDirector>().config.role, "GK");
    EXPECT_EQ(state.labs->director<jov::PlayerPlayStyleAdapterDirector>().formation, "3-5-2");
    // The street match lab takes its group as the reader holds it: the side size to 1..6, a venue outside the four
    // refused (the default record's stays).
    EXPECT_EQ(state.labs->director<jov::StreetMatchSurfaceDirector>().config.side_size_outfield, 6);
    EXPECT_EQ(state.labs->director<jov::StreetMatchSurfaceDirector>().config.venue_id, "turf-court");
    EXPECT_TRUE(state.labs->director<jov::StreetMatchSurfaceDirector>().config.use_football_life_player);
}

TEST_F(WorkspaceBridgeTest, PushThenPullChangesNothing) {
    const auto file_text = [this] {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    jov::JovProjectWorkspace& ws = state.features.jov_workspace;
    ws.mind_manager_tactical.shown.manager_action = "protect";
    state.features.shared->stadium_architect_director.budget = 1234;
    ws.crowd_tifo.banner_code = "RT1";
    // The broadcast group holds its director's config: its copy step writes the director's margin (in centimetres).
    state.labs->director<jov::MatchBroadcastOffsideTurfDirector>().config.offside_margin_m = 0.41;
    // The labs copy their directors into their groups, as their buttons do before they push.
    capture_workspace_labs(*state.labs, *state.features.shared, ws);
    // The first pull lines up the groups the studio views derive from others (the stadium environment sets
    // the ball's roll drag and the broadcast atmosphere); from then on push and pull are each other's inverse.
    ASSERT_TRUE(sync_push_jov_workspace(state));
    ASSERT_TRUE(sync_pull_jov_workspace(state, nullptr, false));

    ASSERT_TRUE(sync_push_jov_workspace(state));
    const std::string first = file_text();
    const std::string records = ws.to_json_pretty();
    const jov::GraphicsAnimTacticalAudioDirector director_before =
        state.labs->director<jov::GraphicsAnimTacticalAudioDirector>();
    ASSERT_TRUE(sync_pull_jov_workspace(state, nullptr, false));
    EXPECT_EQ(ws.to_json_pretty(), records);
    EXPECT_EQ(state.labs->director<jov::GraphicsAnimTacticalAudioDirector>().config,
              director_before.config);
    EXPECT_DOUBLE_EQ(state.labs->director<jov::MatchBroadcastOffsideTurfDirector>().config.offside_margin_m, 0.41);
    EXPECT_EQ(state.features.shared->stadium_architect_director.budget, 1234);
    // The same number again over no file (a push goes above the file's own revision), so the texts compare whole.
    state.features.workspace_revision -= 1;
    fs::remove(file);
    ASSERT_TRUE(sync_push_jov_workspace(state));
    EXPECT_EQ(file_text(), first);
}

// A lab whose group record is its director's config: its copy step takes the config as it is now and the push
// writes it through the rows' write rules; the pull applies the record's preset and takes back every row the
// config's table takes, never one it marks not taken.
TEST_F(WorkspaceBridgeTest, TheCopyAndPushWriteEachConfigHeldLabAsItsConfigIsAndThePullTakesOnlyTakenRows) {
    auto& cup = state.labs->director<jov::CupReplayBridgeChoreoDirector>().config;
    auto& trophies = state.labs->director<jov::TrophiesFinancesFriendlyMediaDirector>().config;
    cup.cup_team_count = 12;
    cup.human_player_count = 7;
    cup.p1_team_rating = 150;
    cup.max_gamepad_count = 3;  // not in the group
    trophies.friendly_status = "finished";
    trophies.season_gross = 60000000;
    trophies.server_tour_lock = true;
    trophies.season_expense_2 = -4;
    capture_workspace_labs(*state.labs, *state.features.shared, state.features.jov_workspace);
    ASSERT_TRUE(sync_push_jov_workspace(state));
    std::ifstream in(file);
    const nlohmann::json written = nlohmann::json::parse(in);
    const nlohmann::json& c = written["cupReplayBridgeChoreo"];
    EXPECT_EQ(c["cupTeamCount"], 8);
    EXPECT_EQ(c["cupHumanCount"], 1);
    EXPECT_EQ(c["cupFeaturedRating"], 100);
    EXPECT_FALSE(c.contains("maxGamepadCount"));
    const nlohmann::json& t = written["trophiesFinancesFriendlyMedia"];
    EXPECT_EQ(t["friendlyStatus"], "settled");
    EXPECT_EQ(t["financesSeasonGross"], 50000000);
    EXPECT_EQ(t["financesSimLocked"], true);
    EXPECT_EQ(t["financesOpDue"], 0);

    ASSERT_TRUE(sync_pull_jov_workspace(state, nullptr, true));
    EXPECT_EQ(cup.cup_team_count, 8);
    EXPECT_EQ(cup.human_player_count, 1);
    EXPECT_EQ(cup.p1_team_rating, 100);
    EXPECT_EQ(cup.max_gamepad_count, 4);  // the preset's
    EXPECT_EQ(trophies.friendly_status, "settled");
    EXPECT_EQ(trophies.season_gross, 50000000);
    // The finances' lock, wait and due are settings like the others: the pull takes them over the preset's.
    EXPECT_TRUE(trophies.server_tour_lock);
    EXPECT_EQ(trophies.season_expense_2, 0);
    EXPECT_TRUE(state.features.jov_workspace.trophies_finances_friendly_media.server_tour_lock);
}

// A lab whose group record sits beside its director: its copy step fills the record from the director as it is now,
// the push writes an enum as its slug and a float widened, and the copy leaves what only the tab fills (the focused
// player); the pull gives the directors those settings back.
TEST_F(WorkspaceBridgeTest, TheCopyAndPushFillEachRecordBesideItsDirectorAndThePullGivesItBack) {
    auto& labs = state.labs->director<jov::MatchLabsDiagnosticsDirector>();
    auto& motion = state.labs->director<jov::CharacterMotionMorphDirector>();
    auto& adapter = state.labs->director<jov::PlayerPlayStyleAdapterDirector>();
    labs.lab_kind = jov::NativeMatchLabKind::Kit;
    labs.audit_case = jov::TacticalAuditCase::Counter;
    labs.run_context = jov::TacticalRunContext::WideLoose;
    labs.players_in_box = 7;
    labs.gk_line_distance_bias = 0.1;
    motion.config.gk_phase = "land";
    (void)motion.facial.set_channel("smile", 2.5f);  // the rig holds it to 1
    adapter.set_formation("4-4-2");
    const std::int32_t cost = adapter.total_affinity_cost();
    capture_workspace_labs(*state.labs, *state.features.shared, state.features.jov_workspace);
    ASSERT_TRUE(sync_push_jov_workspace(state));
    std::ifstream in(file);
    const nlohmann::json written = nlohmann::json::parse(in);
    const nlohmann::json& m = written["matchLabs"];
    EXPECT_EQ(m["labKind"], "kit");
    EXPECT_EQ(m["auditCase"], "counter");
    EXPECT_EQ(m["runContext"], "wide-loose");
    EXPECT_EQ(m["playersInBox"], 7);
    EXPECT_EQ(m["gkLineDistanceBias"], static_cast<double>(0.1f));
    const nlohmann::json& c = written["characterMotionMorph"];
    EXPECT_EQ(c["gkPhase"], "land");
    EXPECT_EQ(c["smileWeight"], 1.0);
    EXPECT_EQ(c["morphPreset"], "focused_athlete");
    const nlohmann::json& a = written["playStyleAdapter"];
    EXPECT_EQ(a["formation"], "4-4-2");
    EXPECT_EQ(a["totalAffinityCost"], cost);
    EXPECT_EQ(a["focusPlayStyle"], "Dead Ball");  // the tab's: the record's own
    EXPECT_EQ(a["activePlayStyleCount"], 3);

    labs.lab_kind = jov::NativeMatchLabKind::SetPiece;
    labs.run_context = jov::TacticalRunContext::Central;
    labs.players_in_box = 2;
    motion.config.gk_phase = "plant";
    (void)motion.facial.set_channel("smile", 0.0f);
    adapter.set_formation("3-5-2");
    ASSERT_TRUE(sync_pull_jov_workspace(state, nullptr, true));
    EXPECT_EQ(labs.lab_kind, jov::NativeMatchLabKind::Kit);
    EXPECT_EQ(labs.run_context, jov::TacticalRunContext::WideLoose);
    EXPECT_EQ(labs.players_in_box, 7);
    EXPECT_DOUBLE_EQ(labs.gk_line_distance_bias, static_cast<double>(0.1f));
    EXPECT_EQ(motion.config.gk_phase, "land");
    EXPECT_FLOAT_EQ(motion.facial.get_channel("smile"), 1.0f);
    EXPECT_EQ(adapter.formation, "4-4-2");
}

// The push writes the groups as the studio holds them: a value a group read from the file and its director does not
// hold (a row the pull does not take, a director changed since and not copied by its lab) stays as read.
TEST_F(WorkspaceBridgeTest, ThePushWritesTheGroupsAsHeldNotAsTheirDirectorsHoldThem) {
    jov::JovProjectWorkspace game;
    game.source_app = "QuorJOV";
    game.player_skill_set_piece.config.role = "GK";  // not taken: the director keeps the preset's
    game.cup_replay_bridge_choreo.cup_team_count = 16;
    game.media_press.followers = 555;
    game.facility_decor_lineup.config.probe_world_y = static_cast<double>(2.9f);
    write_file(game);
    ASSERT_TRUE(sync_pull_jov_workspace(state, nullptr, true));
    ASSERT_EQ(state.labs->director<jov::PlayerSkillSetPieceDirector>().config.role, "FW");
    // The directors move on without their labs copying them.
    state.labs->director<jov::CupReplayBridgeChoreoDirector>().config.cup_team_count = 4;
    state.features.shared->club_media_press_director.followers = 777;
    state.labs->director<jov::FacilityDecorLineupGuardDirector>().config.probe_world_y = 11.0;

    ASSERT_TRUE(sync_push_jov_workspace(state));
    std::ifstream in(file);
    const nlohmann::json written = nlohmann::json::parse(in);
    EXPECT_EQ(written["playerSkillSetPiece"]["role"], "GK");
    EXPECT_EQ(written["cupReplayBridgeChoreo"]["cupTeamCount"], 16);
    EXPECT_EQ(written["mediaPress"]["followers"], 555);
    EXPECT_EQ(written["facilityDecorLineup"]["nearestFloorY"], static_cast<double>(2.9f));
}

}  // namespace
}  // namespace quor::editor
