// The football workspace bridge and the labs: every listed field reaches its director and the labs' settings are
// taken back on pull. The copy and push of each lab's group: workspace_bridge_lab_push_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "editor/features/football_features.h"
#include "editor/features/shared_directors.h"
#include "editor/labs/ai_v3_decision_audit_lab.h"
#include "editor/labs/anim_tuning_lab.h"
#include "editor/labs/character_motion_lab.h"
#include "editor/labs/cup_replay_bridge_choreo_lab.h"
#include "editor/labs/devtools_diag_anim_editor_lab.h"
#include "editor/labs/gamepad_settlement_lab.h"
#include "editor/labs/lab_set.h"
#include "editor/labs/manager_discipline_lab.h"
#include "editor/labs/master_host_orchestrator_lab.h"
#include "editor/labs/match_audio_control_palette_lab.h"
#include "editor/labs/match_broadcast_lab.h"
#include "editor/labs/match_labs_lab.h"
#include "editor/labs/match_loop_lab_pause_lab.h"
#include "editor/labs/milestones_tactics_boot_probe_lab.h"
#include "editor/labs/mind_manager_tactical_lab.h"
#include "editor/labs/play_style_adapter_lab.h"
#include "editor/labs/set_piece_probe_lab.h"
#include "editor/labs/street_match_lab.h"
#include "editor/labs/training_teamai_lab.h"
#include "editor/labs/wasm_ffi_gpf_telemetry_lab.h"
#include "editor/labs/workspace_lab_settings.h"
#include "editor/workspace_bridge.h"
#include "jov/workspace/workspace_file.h"
#include "tests/editor/workspace_bridge_fixture.h"

namespace quor::editor {
namespace {

using testing::WorkspaceBridgeTest;

// Every listed field of every lab in the table, moved away from its value in the document, reaches the
// director's configuration (with its conversion) over the director's preset.
TEST_F(WorkspaceBridgeTest, EveryListedLabFieldReachesItsDirector) {
    // The table drives the test: a row carries one lab's apply step, and a field carries a pair of
    // functions, one to change the document and one to look for the change in the directors. A lab
    // or field added to the table is covered here without a new test.
    for (const WorkspaceLabRow& row : workspace_lab_rows()) {
        for (const WorkspaceLabFieldProbe& field : row.fields) {
            SCOPED_TRACE(std::string(row.group) + "." + std::string(field.record_field));
            // The document, labs and directors are rebuilt for each field, so a value left behind
            // by an earlier field cannot make a later one pass.
            jov::JovProjectWorkspace doc;
            // The change has to come before the apply. A field still at its default could match
            // the director's own default and pass without having been copied.
            field.perturb(doc);
            LabSet labs;
            SharedDirectors shared;
            row.apply(doc, labs, shared);
            // The changed document is passed along so the check can work out the expected value
            // from it. EXPECT rather than ASSERT lets the remaining fields run after a failure,
            // and the trace names the group and field that failed.
            EXPECT_TRUE(field.reached(doc, labs, shared));
        }
    }
}

// Two rounds of direct applies come first, without a file, and then two pulls through the file for
// the replay speed. The rounds share one lab set and one set of directors, so their order matters:
// the second has to undo what the first left.
TEST_F(WorkspaceBridgeTest, LabConversionsAndRulesGiveTheExactValues) {
    jov::JovProjectWorkspace doc;
    doc.stadium_architect.budget = -500;
    // Four spellings for the four corners, read back below as mascots 0 to 3. Only "live-eagle"
    // counts as live: "xlive-eagle" has the mark in the wrong place, "live" lacks the part after
    // it, and "static-lion" has none.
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
    // The preset and one of the fields it could fill are set together, so the check on 61 shows
    // that the preset is applied first and the record's field after it.
    doc.mind_manager_tactical.config.preset_id = "protect-tired-lead";
    doc.mind_manager_tactical.config.player_stat = 61;
    jov::JovProjectWorkspace records;
    LabSet lab_set;
    SharedDirectors d;
    // The groups go into a second document and the apply works on that one, which leaves doc as
    // the untouched reference for the comparison after the checks.
    records.take_groups(doc);
    apply_workspace_labs(records, lab_set, d);
    EXPECT_EQ(d.stadium_architect_director.budget, 0);
    EXPECT_TRUE(d.stadium_architect_director.state.mascots[0].live);
    EXPECT_FALSE(d.stadium_architect_director.state.mascots[1].live);
    EXPECT_FALSE(d.stadium_architect_director.state.mascots[2].live);
    EXPECT_FALSE(d.stadium_architect_director.state.mascots[3].live);
    // A yes or no in the record becomes a player id in the director: true gives "p10", and false
    // in the second round gives an empty id.
    EXPECT_EQ(lab_set.director<jov::MatchManagerDisciplineDirector>().owner_locked_player_id, "p10");
    EXPECT_TRUE(lab_set.director<jov::SetPieceKickProbeDirector>().config.attacks_positive_x);
    EXPECT_DOUBLE_EQ(lab_set.director<jov::MatchBroadcastOffsideTurfDirector>().config.offside_margin_m, 0.37);
    EXPECT_EQ(lab_set.director<jov::TrainingTeamAiFlReplayDirector>().config.player_skeleton, "player");
    EXPECT_DOUBLE_EQ(lab_set.director<jov::DevtoolsDiagAnimEditorDirector>().config.playback_speed, 0.5);
    EXPECT_EQ(lab_set.director<jov::MindManagerTacticalAdapterDirector>().config.preset_id, "protect-tired-lead");
    EXPECT_EQ(lab_set.director<jov::MindManagerTacticalAdapterDirector>().config.player_stat, 61) << "a listed field beats the preset";
    // The holding happens on the way into the director, not in the record: the budget is 0 in the
    // director while the record still equals the document's -500.
    EXPECT_TRUE(testing::same_document(records, doc)) << "every lab record equals the document's group";

    // The opposite values go over the same directors. With fresh ones the empty lock id could pass
    // as a mere default; here "p10" has to be cleared.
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
    // With the calendar still asking for 9, a distinct 1.75 shows which of the two speeds is
    // applied last. If the order were turned round, the recorder would end on the calendar's held
    // speed instead.
    doc.replay_moment.playback_speed = 1.75f;
    write_file(doc);
    ASSERT_TRUE(sync_pull_jov_workspace(s, nullptr, false));
    EXPECT_FLOAT_EQ(s.features.replay.speed, 1.75f);
}

// The labs whose settings go through the director's own operations (which hold them) or a conversion.
TEST_F(WorkspaceBridgeTest, LabOperationsHoldWhatTheyTakeAndListedFieldsBeatPresets) {
    jov::JovProjectWorkspace doc;
    // Out of range on purpose: the director ends at 0 while the record keeps -3.
    doc.media_press.followers = -3;
    doc.media_press.club_handle = "@quor_fc";
    doc.club_builder.club_name = "Lowmere Town";
    doc.club_builder.third_shirt_hex = "#123456";
    // The end lies before the start and the feather is too wide. The start stays at 0.5, the end
    // moves from 0.4 to 0.51, just past it, and the fade comes down from 0.9 to 0.5.
    doc.anim_tuning.window_start = 0.5f;
    doc.anim_tuning.window_end = 0.4f;
    doc.anim_tuning.window_feather = 0.9f;
    doc.anim_tuning.ai_motion_class = 7;
    doc.play_style_adapter.formation = "3-5-2";
    doc.match_labs.lab_kind = jov::NativeMatchLabKind::GoalkeeperPress;
    doc.match_labs.audit_case = jov::TacticalAuditCase::OffsideLine;
    doc.match_labs.run_context = jov::TacticalRunContext::Central;
    // The preset sets several biases, and the next line sets one of them again. The catch bias is
    // left to the preset, so the two checks together tell preset values from listed ones.
    doc.match_labs.gameplay_preset = "keeper-sweeper";
    doc.match_labs.gk_line_distance_bias = 0.25f;
    // The directors' side size and venue are checked only after the pull at the end, because it is
    // the file's reader that holds them and the direct apply does not go through it.
    doc.street_match.side_size_outfield = 9;
    doc.street_match.venue_id = "rooftop";
    doc.street_match.use_football_life_player = true;
    // The facial preset goes in first and the two weights over it: 0.4 is kept as given and 2.0 is
    // held to 1.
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
    // The calendar takes these as they are: 40 elapsed days with 34 matchdays stays 40, so the one
    // does not cap the other.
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
    // The record's slug "keeper-sweeper" comes out as the preset's display label, so the
    // director's text cannot be compared with the record's directly.
    EXPECT_EQ(labs.gameplay_preset, "Kaleci · süpürücü");
    EXPECT_DOUBLE_EQ(labs.gk_catch_bias, 0.15);  // from the gameplay preset
    EXPECT_DOUBLE_EQ(labs.gk_line_distance_bias, 0.25);  // the listed field after it
    EXPECT_TRUE(lab_set.director<jov::StreetMatchSurfaceDirector>().config.use_football_life_player);
    const auto& motion = lab_set.director<jov::CharacterMotionMorphDirector>();
    // Setting single channels afterwards does not clear the preset's name.
    EXPECT_EQ(motion.facial.preset, "goal_roar");
    EXPECT_FLOAT_EQ(motion.facial.get_channel("smile"), 0.4f);
    EXPECT_FLOAT_EQ(motion.facial.get_channel("mouthOpen"), 1.0f);
    EXPECT_FALSE(motion.config.once);
    EXPECT_EQ(lab_set.director<jov::AiV3TacticalDecisionAuditDirector>().config.condition_grade, 'D');
    const auto& gpf = lab_set.director<jov::WasmFfiGpfTelemetryDirector>().config;
    EXPECT_EQ(gpf.preset_id, "gpf-sprint-intercept");
    EXPECT_EQ(gpf.role, "GK");                       // listed: the record's
    EXPECT_DOUBLE_EQ(gpf.distance_to_ball_m, 11.5);  // not listed: the preset's
    // The document never sets this field, and its default still has to reach the director. A
    // listed field is copied whether or not it was changed, so a preset's value for it does not
    // survive.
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
    // The negative followers, the reversed window and the mouth weight of 2 were all held in the
    // directors, yet the records still equal the document.
    EXPECT_TRUE(testing::same_document(records, doc));

    // Through the studio: a saved workspace pulled back gives the directors the same settings.
    write_file(doc);
    // ASSERT stops the test here, since after a failed pull the checks below would only be reading
    // the directors' earlier values.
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

}  // namespace
}  // namespace quor::editor
