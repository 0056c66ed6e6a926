/*
 * Converts six groups of workspace settings to and from JSON and builds, for each group, the
 * relative page address that reopens it. Serializing goes through the write_group overloads, which
 * store values as held; parsing finds each named group and hands it to the matching read_group
 * overload, which checks incoming values against the record's own validators and limits. The route
 * builders run the values they print through those validators or limits again, so a record filled
 * directly, without parsing, still yields a route with accepted text and bounded numbers. Records
 * are plain state passed in by reference, and nothing is kept between calls.
 */
#include "jov/workspace_waves/wave_107.h"
#include "engine/core/text_util.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "jov/workspace_waves/wave_read.h"

namespace quor::jov {
namespace {

using nlohmann::json;
using detail::one_of;

// Writers and readers of the groups, fields in record order.

json write_group(const RouteMenuPadDialogueWorkspaceSnapshot& r) {
    // Each inner pair starts with a string, which makes nlohmann::json build an object instead of
    // an array. Its default object type sorts keys by name, so the order here matters to people
    // reading the code and not to the output. Values are written without a check; an unaccepted
    // preset_id is stored as it stands and is only tested when it is read back.
    return json{{"presetId", r.preset_id},
                {"routeKind", r.route_kind},
                {"tournamentMode", r.tournament_mode},
                {"streetSideSize", r.street_side_size},
                {"zuzadereViviView", r.football_life_view},
                {"soundtrackWidgetVisible", r.soundtrack_widget_visible},
                {"menuSection", r.menu_section},
                {"characterSlideIndex", r.character_slide_index},
                {"reducedMotion", r.reduced_motion},
                {"gamepadSlotCount", r.gamepad_slot_count},
                {"gamepadPreset", r.gamepad_preset},
                {"movementMode", r.movement_mode},
                {"readOnlyTest", r.read_only_test},
                {"gamepadSwapCount", r.gamepad_swap_count},
                {"dialogueLocale", r.dialogue_locale},
                {"dialogueView", r.dialogue_view},
                {"dialogueApproach", r.dialogue_approach},
                {"staffMorale", r.staff_morale},
                {"staffWorkload", r.staff_workload},
                {"contractMonthsDelta", r.contract_months_delta},
                {"contractPayPercent", r.contract_pay_percent}};
}

// Fills the record field by field from one JSON object, and the order of the calls carries no
// meaning because no field here depends on another. Each key must match the one in write_group
// letter for letter, or the value is saved but not found again.
void read_group(const json& g, RouteMenuPadDialogueWorkspaceSnapshot& r) {
    using namespace detail;
    using R = RouteMenuPadDialogueWorkspaceSnapshot;
    // The validator is passed as a plain function pointer, so it has to be a static member taking
    // a string_view. Going through the alias R picks this record's own list: every record has an
    // is_valid_preset, and the accepted ids differ from one record to the next.
    read_enum(g, "presetId", r.preset_id, &R::is_valid_preset);
    read_enum(g, "routeKind", r.route_kind, &R::is_valid_route_kind);
    read_enum(g, "tournamentMode", r.tournament_mode, &R::is_valid_tournament_mode);
    // The limits 2 and 6 appear again in build_route_menu_pad_dialogue_route, which clamps the
    // size before printing it. Change both places together, otherwise a size that loads correctly
    // may be printed as a different one.
    read_truncated_int(g, "streetSideSize", r.street_side_size, 2, 6);
    // The key and the member have different names here. The key is part of the stored format, so
    // renaming the member is harmless while renaming the key cuts off documents already written.
    read_enum(g, "zuzadereViviView", r.football_life_view, &R::is_valid_football_life_view);
    read_switch(g, "soundtrackWidgetVisible", r.soundtrack_widget_visible);
    read_enum(g, "menuSection", r.menu_section, &R::is_valid_menu_section);
    read_truncated_int(g, "characterSlideIndex", r.character_slide_index, 0, 2);
    read_switch(g, "reducedMotion", r.reduced_motion);
    // The same 1 to 12 range is applied again when the route prints the slot count.
    read_truncated_int(g, "gamepadSlotCount", r.gamepad_slot_count, 1, 12);
    read_enum(g, "gamepadPreset", r.gamepad_preset, &R::is_valid_gamepad_preset);
    read_enum(g, "movementMode", r.movement_mode, &R::is_valid_movement_mode);
    read_switch(g, "readOnlyTest", r.read_only_test);
    read_truncated_int(g, "gamepadSwapCount", r.gamepad_swap_count, 0, 999);
    read_enum(g, "dialogueLocale", r.dialogue_locale, &R::is_valid_dialogue_locale);
    read_enum(g, "dialogueView", r.dialogue_view, &R::is_valid_dialogue_view);
    read_enum(g, "dialogueApproach", r.dialogue_approach, &R::is_valid_dialogue_approach);
    read_truncated_int(g, "staffMorale", r.staff_morale, 0, 100);
    read_truncated_int(g, "staffWorkload", r.staff_workload, 0, 100);
    // Zero is not among the choices, and neither are in-between steps such as 18, so a minimum and
    // maximum could not express this rule.
    read_truncated_choice(g, "contractMonthsDelta", r.contract_months_delta, {-12, -6, 6, 12, 24});
    read_truncated_choice(g, "contractPayPercent", r.contract_pay_percent, {90, 100, 110, 120});
}

// This overload is chosen by the record type alone, as are the other writers. A new record needs
// its own write_group and read_group pair plus a line in both the serialize and the parse function
// at the end.
json write_group(const LiveMatchRuntimeWorkspaceSnapshot& r) {
    return json{{"presetId", r.preset_id},
                {"aiV3Mode", r.ai_v3_mode},
                {"matchStep", r.match_step},
                {"matchPhase", r.match_phase},
                {"zuzadereViviSession", r.football_life_session},
                {"onlineCareerLive", r.online_career_live},
                {"setPieceMode", r.set_piece_mode},
                {"goalCelebrationActive", r.goal_celebration_active},
                {"insideGoalReplayActive", r.inside_goal_replay_active},
                {"realBroadcastLive", r.real_broadcast_live},
                {"formation", r.formation},
                {"planRevision", r.plan_revision},
                {"substitutionsUsed", r.substitutions_used},
                {"w12SubBoardEnabled", r.w12_sub_board_enabled},
                {"flOwnerSubBlocked", r.fl_owner_sub_blocked},
                {"tutorialStepId", r.tutorial_step_id},
                {"tutorialCompletedSteps", r.tutorial_completed_steps},
                {"tutorialActionSuccesses", r.tutorial_action_successes}};
}

// Reads the match state. The switches are taken independently, so combinations such as an online
// career together with a tutorial step can be loaded; build_live_match_runtime_route settles which
// one wins.
void read_group(const json& g, LiveMatchRuntimeWorkspaceSnapshot& r) {
    using namespace detail;
    using R = LiveMatchRuntimeWorkspaceSnapshot;
    read_enum(g, "presetId", r.preset_id, &R::is_valid_preset);
    // The limits 0 to 2 are repeated where the route prints the v3 parameter, so keep the two in
    // step.
    read_truncated_int(g, "aiV3Mode", r.ai_v3_mode, 0, 2);
    read_truncated_int(g, "matchStep", r.match_step, 0, 100000);
    read_truncated_int(g, "matchPhase", r.match_phase, 0, 3);
    read_switch(g, "zuzadereViviSession", r.football_life_session);
    read_switch(g, "onlineCareerLive", r.online_career_live);
    // The allowed values have gaps: 0, 1, 2 and 5 are left out. A range from -1 to 6 would let
    // those through, which is why this field uses a choice list and not limits.
    read_truncated_choice(g, "setPieceMode", r.set_piece_mode, {-1, 3, 4, 6});
    read_switch(g, "goalCelebrationActive", r.goal_celebration_active);
    read_switch(g, "insideGoalReplayActive", r.inside_goal_replay_active);
    read_switch(g, "realBroadcastLive", r.real_broadcast_live);
    read_enum(g, "formation", r.formation, &R::is_valid_formation);
    read_truncated_int(g, "planRevision", r.plan_revision, 1, 9999);
    read_truncated_int(g, "substitutionsUsed", r.substitutions_used, 0, 5);
    read_switch(g, "w12SubBoardEnabled", r.w12_sub_board_enabled);
    read_switch(g, "flOwnerSubBlocked", r.fl_owner_sub_blocked);
    read_enum(g, "tutorialStepId", r.tutorial_step_id, &R::is_valid_tutorial_step);
    // The upper limit 16 equals the number of names in is_valid_tutorial_step. If a step is added
    // there, this limit and the comparison with 15 in the route builder need to move with it.
    read_truncated_int(g, "tutorialCompletedSteps", r.tutorial_completed_steps, 0, 16);
    read_truncated_int(g, "tutorialActionSuccesses", r.tutorial_action_successes, 0, 3);
}

json write_group(const MatchLoopLabPauseWorkspaceSnapshot& r) {
    return json{{"presetId", r.preset_id},
                {"renderStyle", r.render_style},
                {"graphicsProfile", r.graphics_profile},
                {"maxFps", r.max_fps},
                {"fixedFrameMs", r.fixed_frame_ms},
                {"zuzadereViviAuthority", r.football_life_authority},
                {"onlineLockstepActive", r.online_lockstep_active},
                {"instantReplayActive", r.instant_replay_active},
                {"paused", r.paused},
                {"highRefreshConfidence", r.high_refresh_confidence},
                {"activeLab", r.active_lab},
                {"roleProfileDefensive", r.role_profile_defensive},
                {"kitLabArtificial", r.kit_lab_artificial},
                {"pauseMenuOpen", r.pause_menu_open},
                {"gameplayMutationsLocked", r.gameplay_mutations_locked},
                {"keyboardMode", r.keyboard_mode},
                {"savedReplayFrames", r.saved_replay_frames},
                {"replayCardUsed", r.replay_card_used}};
}

// Reads the loop, lab and pause settings. The pause, replay and lock switches are stored
// separately, and nothing here derives one from another, so code that changes one must update the
// related ones itself.
void read_group(const json& g, MatchLoopLabPauseWorkspaceSnapshot& r) {
    using namespace detail;
    using R = MatchLoopLabPauseWorkspaceSnapshot;
    read_enum(g, "presetId", r.preset_id, &R::is_valid_preset);
    read_enum(g, "renderStyle", r.render_style, &R::is_valid_render_style);
    read_enum(g, "graphicsProfile", r.graphics_profile, &R::is_valid_graphics_profile);
    // Only these five rates are offered on load, while the route builder merely clamps to 0 to
    // 120. A record set directly to 75 would therefore print fps=75, though 75 is not a choice for
    // loading.
    read_truncated_choice(g, "maxFps", r.max_fps, {0, 30, 60, 90, 120});
    read_truncated_int(g, "fixedFrameMs", r.fixed_frame_ms, 0, 50);
    read_switch(g, "zuzadereViviAuthority", r.football_life_authority);
    read_switch(g, "onlineLockstepActive", r.online_lockstep_active);
    read_switch(g, "instantReplayActive", r.instant_replay_active);
    read_switch(g, "paused", r.paused);
    read_truncated_int(g, "highRefreshConfidence", r.high_refresh_confidence, 0, 8);
    read_enum(g, "activeLab", r.active_lab, &R::is_valid_active_lab);
    read_switch(g, "roleProfileDefensive", r.role_profile_defensive);
    read_switch(g, "kitLabArtificial", r.kit_lab_artificial);
    read_switch(g, "pauseMenuOpen", r.pause_menu_open);
    read_switch(g, "gameplayMutationsLocked", r.gameplay_mutations_locked);
    read_enum(g, "keyboardMode", r.keyboard_mode, &R::is_valid_keyboard_mode);
    read_truncated_int(g, "savedReplayFrames", r.saved_replay_frames, 0, 1800);
    read_truncated_int(g, "replayCardUsed", r.replay_card_used, 0, 12);
}

json write_group(const DevtoolsDiagAnimEditorWorkspaceSnapshot& r) {
    return json{{"presetId", r.preset_id},
                {"tuningPanelOpen", r.tuning_panel_open},
                {"tuningTargetKind", r.tuning_target_kind},
                {"tuningClipSource", r.tuning_clip_source},
                {"tuningMirroredView", r.tuning_mirrored_view},
                {"tuningSymmetryEnabled", r.tuning_symmetry_enabled},
                {"tuningActiveJoint", r.tuning_active_joint},
                {"tuningUndoDepth", r.tuning_undo_depth},
                {"debugPanelOpen", r.debug_panel_open},
                {"debugFunctionCode", r.debug_function_code},
                {"debugPhaseCode", r.debug_phase_code},
                {"debugNaturalnessEnabled", r.debug_naturalness_enabled},
                {"debugNaturalnessStyle", r.debug_naturalness_style},
                {"debugProfileDirty", r.debug_profile_dirty},
                {"debugProfileConflict", r.debug_profile_conflict},
                {"defenseAuditEnabled", r.defense_audit_enabled},
                {"defenseTargetPhase", r.defense_target_phase},
                {"editorCurrentFrame", r.editor_current_frame},
                {"editorPlaybackSpeedPct", r.editor_playback_speed_pct}};
}

// Reads the tuning, debug, audit and editor settings. Most fields are handled by one helper call;
// the playback speed is read in two steps because its rule lives in a validator that takes an int.
void read_group(const json& g, DevtoolsDiagAnimEditorWorkspaceSnapshot& r) {
    using namespace detail;
    using R = DevtoolsDiagAnimEditorWorkspaceSnapshot;
    read_enum(g, "presetId", r.preset_id, &R::is_valid_preset);
    read_switch(g, "tuningPanelOpen", r.tuning_panel_open);
    read_enum(g, "tuningTargetKind", r.tuning_target_kind, &R::is_valid_target_kind);
    read_truncated_int(g, "tuningClipSource", r.tuning_clip_source, 0, 2);
    read_switch(g, "tuningMirroredView", r.tuning_mirrored_view);
    read_switch(g, "tuningSymmetryEnabled", r.tuning_symmetry_enabled);
    read_truncated_int(g, "tuningActiveJoint", r.tuning_active_joint, 0, 12);
    read_truncated_int(g, "tuningUndoDepth", r.tuning_undo_depth, 0, 32);
    read_switch(g, "debugPanelOpen", r.debug_panel_open);
    read_truncated_int(g, "debugFunctionCode", r.debug_function_code, 0, 14);
    read_truncated_int(g, "debugPhaseCode", r.debug_phase_code, 0, 7);
    read_switch(g, "debugNaturalnessEnabled", r.debug_naturalness_enabled);
    // This range starts at 1, unlike the other numeric codes in this group, and the route builder
    // clamps its aiMotionSeed to the same 1 to 5.
    read_truncated_int(g, "debugNaturalnessStyle", r.debug_naturalness_style, 1, 5);
    read_switch(g, "debugProfileDirty", r.debug_profile_dirty);
    read_switch(g, "debugProfileConflict", r.debug_profile_conflict);
    read_switch(g, "defenseAuditEnabled", r.defense_audit_enabled);
    read_truncated_int(g, "defenseTargetPhase", r.defense_target_phase, 0, 1);
    read_truncated_int(g, "editorCurrentFrame", r.editor_current_frame, 0, 600);
    // The number goes into a local first and reaches the record only when the read succeeds and
    // the value is one of the four accepted speeds. With 75 in the document the second test fails
    // and the record keeps the speed it had; with 50 it is replaced.
    if (int pct = 0; read_truncated_number(g, "editorPlaybackSpeedPct", pct) && R::is_valid_speed_pct(pct))
        r.editor_playback_speed_pct = pct;
}

json write_group(const MasterHostOrchestratorWorkspaceSnapshot& r) {
    return json{{"presetId", r.preset_id},
                {"flTrainingPurpose", r.fl_training_purpose},
                {"nativeStep", r.native_step},
                {"reloadInvalidated", r.reload_invalidated},
                {"shotOutcomeMatched", r.shot_outcome_matched},
                {"quietPauseLeases", r.quiet_pause_leases},
                {"engineStartupState", r.engine_startup_state},
                {"engineLocalCelebrations", r.engine_local_celebrations},
                {"engineOnlineLockstep", r.engine_online_lockstep},
                {"engineFinalizedEpisodes", r.engine_finalized_episodes},
                {"engineValidSlotMask", r.engine_valid_slot_mask},
                {"flActiveView", r.fl_active_view},
                {"flActiveHubTab", r.fl_active_hub_tab},
                {"flPosition", r.fl_position},
                {"flLocale", r.fl_locale},
                {"flTrainingReturnStatus", r.fl_training_return_status},
                {"flRewardVerificationAvailable", r.fl_reward_verification_available},
                {"careerSeason", r.career_season},
                {"careerWeek", r.career_week},
                {"careerSyncHttpStatus", r.career_sync_http_status},
                {"careerOnlinePyramid", r.career_online_pyramid}};
}

// Reads host, engine, life-mode and career fields into one record. All of them are loaded whatever
// the preset is, although the route builder later uses only a few of them, chosen by preset.
void read_group(const json& g, MasterHostOrchestratorWorkspaceSnapshot& r) {
    using namespace detail;
    using R = MasterHostOrchestratorWorkspaceSnapshot;
    read_enum(g, "presetId", r.preset_id, &R::is_valid_preset);
    read_enum(g, "flTrainingPurpose", r.fl_training_purpose, &R::is_valid_purpose);
    read_truncated_int(g, "nativeStep", r.native_step, 0, 100000);
    read_switch(g, "reloadInvalidated", r.reload_invalidated);
    read_switch(g, "shotOutcomeMatched", r.shot_outcome_matched);
    read_truncated_int(g, "quietPauseLeases", r.quiet_pause_leases, 0, 8);
    read_enum(g, "engineStartupState", r.engine_startup_state, &R::is_valid_startup_state);
    read_enum(g, "engineLocalCelebrations", r.engine_local_celebrations, &R::is_valid_local_celebrations);
    read_switch(g, "engineOnlineLockstep", r.engine_online_lockstep);
    // The range begins at -1, so -1 can be loaded as a value distinct from 0. Code that uses this
    // field as a size or an index has to handle the negative case first.
    read_truncated_int(g, "engineFinalizedEpisodes", r.engine_finalized_episodes, -1, 64);
    // 63 is binary 111111, so the limits cover every combination of the six lowest bits. A value
    // of 5, for example, has bits 0 and 2 set. A seventh slot would need the limit raised to 127.
    read_truncated_int(g, "engineValidSlotMask", r.engine_valid_slot_mask, 0, 63);
    read_enum(g, "flActiveView", r.fl_active_view, &R::is_valid_fl_view);
    read_enum(g, "flActiveHubTab", r.fl_active_hub_tab, &R::is_valid_fl_hub_tab);
    read_enum(g, "flPosition", r.fl_position, &R::is_valid_fl_position);
    read_enum(g, "flLocale", r.fl_locale, &R::is_valid_fl_locale);
    read_enum(g, "flTrainingReturnStatus", r.fl_training_return_status, &R::is_valid_fl_return_status);
    read_switch(g, "flRewardVerificationAvailable", r.fl_reward_verification_available);
    // The season and week limits are repeated in the online career route. Both start at 1, so 0 is
    // outside the range for either field.
    read_truncated_int(g, "careerSeason", r.career_season, 1, 99);
    read_truncated_int(g, "careerWeek", r.career_week, 1, 60);
    // Uses the same read-then-check pattern as the playback speed: the record's status changes
    // only if the number was read and is_valid_sync_status accepts it. A 404 in the document
    // leaves the earlier status in place.
    if (int status = 0; read_truncated_number(g, "careerSyncHttpStatus", status) && R::is_valid_sync_status(status))
        r.career_sync_http_status = status;
    read_switch(g, "careerOnlinePyramid", r.career_online_pyramid);
}

json write_group(const CareerTacticsFlTrainingWorkspaceSnapshot& r) {
    return json{{"presetId", r.preset_id},
                {"transferRoute", r.transfer_route},
                {"negotiationRound", r.negotiation_round},
                {"upfrontPercent", r.upfront_percent},
                {"installmentCount", r.installment_count},
                {"sellOnPercent", r.sell_on_percent},
                {"releaseClauseTriggered", r.release_clause_triggered},
                {"insuranceStatus", r.insurance_status},
                {"agentMandateStatus", r.agent_mandate_status},
                {"tacticsTab", r.tactics_tab},
                {"formation", r.formation},
                {"isPreGame", r.is_pre_game},
                {"layoutVersion", r.layout_version},
                {"subsUsed", r.subs_used},
                {"flPurpose", r.fl_purpose},
                {"flFocus", r.fl_focus},
                {"flActivity", r.fl_activity},
                {"flVerifyStatus", r.fl_verify_status},
                {"flHttpStatus", r.fl_http_status},
                {"honourKind", r.honour_kind},
                {"clauseType", r.clause_type},
                {"clauseStatus", r.clause_status},
                {"loanDaysElapsed", r.loan_days_elapsed},
                {"loanActiveInjury", r.loan_active_injury}};
}

// Reads the contract, tactics, training and loan fields. Percentages, counts and statuses are
// checked one at a time; no rule ties them together, so an upfront percentage of 100 can load
// alongside a nonzero instalment count.
void read_group(const json& g, CareerTacticsFlTrainingWorkspaceSnapshot& r) {
    using namespace detail;
    using R = CareerTacticsFlTrainingWorkspaceSnapshot;
    read_enum(g, "presetId", r.preset_id, &R::is_valid_preset);
    read_enum(g, "transferRoute", r.transfer_route, &R::is_valid_transfer_route);
    read_truncated_int(g, "negotiationRound", r.negotiation_round, 1, 4);
    read_truncated_int(g, "upfrontPercent", r.upfront_percent, 25, 100);
    // Zero is itself an accepted count, and the local starts at zero. The result of the read must
    // therefore be tested first: without it, a failed read could pass the validator as 0 and
    // overwrite the record's count.
    if (int count = 0; read_truncated_number(g, "installmentCount", count) && R::is_valid_installment_count(count))
        r.installment_count = count;
    read_truncated_int(g, "sellOnPercent", r.sell_on_percent, 0, 25);
    read_switch(g, "releaseClauseTriggered", r.release_clause_triggered);
    read_enum(g, "insuranceStatus", r.insurance_status, &R::is_valid_insurance_status);
    // This text has no list of accepted words, only the limits 0 and 48, so code using it must
    // expect arbitrary content. The route builder does not print it; if that changes, it has to be
    // percent-encoded first.
    read_whole_text(g, "agentMandateStatus", r.agent_mandate_status, 0, 48);
    read_enum(g, "tacticsTab", r.tactics_tab, &R::is_valid_tactics_tab);
    read_enum(g, "formation", r.formation, &R::is_valid_formation);
    read_switch(g, "isPreGame", r.is_pre_game);
    // Any number that can be read ends up as one of two versions: 2 or more becomes 2, and
    // everything below becomes 1. So 7 gives 2, while 0 and -3 both give 1. If no number is read,
    // the record keeps its version.
    if (int version = 0; read_truncated_number(g, "layoutVersion", version)) r.layout_version = version >= 2 ? 2 : 1;
    read_truncated_int(g, "subsUsed", r.subs_used, 0, 5);
    read_enum(g, "flPurpose", r.fl_purpose, &R::is_valid_fl_purpose);
    read_enum(g, "flFocus", r.fl_focus, &R::is_valid_fl_focus);
    read_enum(g, "flActivity", r.fl_activity, &R::is_valid_fl_activity);
    read_enum(g, "flVerifyStatus", r.fl_verify_status, &R::is_valid_fl_verify_status);
    // As with the instalment count, 0 is an accepted status and also the local's starting value,
    // so the read result has to be checked before the validator.
    if (int status = 0; read_truncated_number(g, "flHttpStatus", status) && R::is_valid_fl_http_status(status))
        r.fl_http_status = status;
    read_enum(g, "honourKind", r.honour_kind, &R::is_valid_honour_kind);
    read_enum(g, "clauseType", r.clause_type, &R::is_valid_clause_type);
    read_enum(g, "clauseStatus", r.clause_status, &R::is_valid_clause_status);
    read_truncated_int(g, "loanDaysElapsed", r.loan_days_elapsed, 0, 365);
    read_switch(g, "loanActiveInjury", r.loan_active_injury);
}

// Ties one key to one record and lets the record's type select the read_group overload. The
// overloads sit in the unnamed namespace and must be declared above this template: ordinary lookup
// sees only what comes before it, and argument-dependent lookup does not search an unnamed
// namespace.
template <class Record>
void apply_w107_group(const json& document, std::string_view key, Record& record) {
    // A null pointer means there is no group to apply. The record is then left exactly as the
    // caller passed it, not reset to defaults.
    if (const json* group = detail::find_group(document, key)) read_group(*group, record);
}

/// The value when valid, else the fallback, percent-encoded.
std::string w107_value(const std::string& value, bool (*valid)(std::string_view), std::string_view fallback) {
    // The fallback goes through the same encoding as the value, so callers can append the result
    // directly. The view points into the caller's string, which stays alive for the whole call. A
    // formation of "9-9-9" with the fallback "4-3-3" produces the encoded form of "4-3-3". The
    // fallback itself is not validated, so each caller must pass one from the accepted list.
    return detail::percent_encode(valid(value) ? std::string_view(value) : fallback);
}

// Numbers outside the range are pulled to the nearer end and not replaced by a default: 15 with
// limits 1 and 12 gives "12", and -2 gives "1". lo must not exceed hi, since std::clamp has
// undefined behaviour otherwise.
std::string w107_number(int value, int lo, int hi) { return std::to_string(std::clamp(value, lo, hi)); }

}  // namespace

// --- route, menu, pad and dialogue -------------------------------------------------------------------------

bool RouteMenuPadDialogueWorkspaceSnapshot::is_valid_preset(std::string_view id) {
    // These ids do not steer this record's route, which depends on route_kind. In the other five
    // records the route builder compares preset_id with literals, so renaming an id there means
    // changing the builder too.
    return one_of(id, {"home-matches-dual-pad", "street-3v3-live-pad-test", "cup-knockout-4pad-swap",
                       "career-facility-staff-fire"});
}
bool RouteMenuPadDialogueWorkspaceSnapshot::is_valid_route_kind(std::string_view kind) {
    // Only "career" and "street" have their own branch in the route builder. A new kind added here
    // is accepted on load but still opens the menu page until it gets a branch.
    return one_of(kind, {"menu", "game", "career", "models", "squads", "street", "training", "football-life"});
}
bool RouteMenuPadDialogueWorkspaceSnapshot::is_valid_tournament_mode(std::string_view mode) {
    return one_of(mode, {"none", "cup", "league", "penalty", "nations-cup"});
}
bool RouteMenuPadDialogueWorkspaceSnapshot::is_valid_football_life_view(std::string_view view) {
    return one_of(view, {"hub", "home", "phone", "development"});
}
bool RouteMenuPadDialogueWorkspaceSnapshot::is_valid_menu_section(std::string_view section) {
    return one_of(section, {"matches", "competitions", "career"});
}
bool RouteMenuPadDialogueWorkspaceSnapshot::is_valid_gamepad_preset(std::string_view preset) {
    return one_of(preset, {"default", "alternate", "two-button", "custom"});
}
bool RouteMenuPadDialogueWorkspaceSnapshot::is_valid_movement_mode(std::string_view mode) {
    return one_of(mode, {"analog", "dpad"});
}
bool RouteMenuPadDialogueWorkspaceSnapshot::is_valid_dialogue_locale(std::string_view locale) {
    return one_of(locale, {"tr", "en", "es", "zh"});
}
bool RouteMenuPadDialogueWorkspaceSnapshot::is_valid_dialogue_view(std::string_view view) {
    return one_of(view, {"main", "mind", "work", "fire", "status", "result", "contract", "encourage"});
}
bool RouteMenuPadDialogueWorkspaceSnapshot::is_valid_dialogue_approach(std::string_view approach) {
    return one_of(approach, {"inspire", "listen", "recognize", "challenge"});
}
// Chooses the page from route_kind: career opens the facility page, street opens a game with its
// side size, and every other kind opens the menu at the chosen section. A record with kind
// "street", size 9 and 4 slots gives index.html#game?from=studio&rmpd=1&street=1&size=6&slots=4.
std::string RouteMenuPadDialogueWorkspaceSnapshot::build_route_menu_pad_dialogue_route() const {
    // An unaccepted kind is treated as "menu". The view refers to the member or to a literal, so
    // it stays valid through the comparisons below.
    const std::string_view kind = is_valid_route_kind(route_kind) ? std::string_view(route_kind) : "menu";
    const std::string locale = w107_value(dialogue_locale, &is_valid_dialogue_locale, "tr");
    const std::string slots = w107_number(gamepad_slot_count, 1, 12);
    if (kind == "career") return "index.html#team-facility?from=studio&rmpd=1&locale=" + locale + "&slots=" + slots;
    // The street route carries no locale, unlike the other two.
    if (kind == "street")
        return "index.html#game?from=studio&rmpd=1&street=1&size=" + w107_number(street_side_size, 2, 6) +
               "&slots=" + slots;
    return "index.html#menu?from=studio&rmpd=1&section=" + w107_value(menu_section, &is_valid_menu_section, "matches") +
           "&locale=" + locale + "&slots=" + slots;
}

// --- live match runtime ------------------------------------------------------------------------------------

bool LiveMatchRuntimeWorkspaceSnapshot::is_valid_preset(std::string_view id) {
    return one_of(id, {"v3-derby-broadcast-live", "inside-goal-shake-celebration", "fl-v3-journal-owner-locked",
                       "online-pause-tutorial-complete"});
}
bool LiveMatchRuntimeWorkspaceSnapshot::is_valid_formation(std::string_view formation) {
    // The career record accepts the same five formations in its own separate list, so a new
    // formation has to be added to both.
    return one_of(formation, {"4-3-3", "4-4-2", "3-5-2", "5-3-2", "4-2-3-1"});
}
bool LiveMatchRuntimeWorkspaceSnapshot::is_valid_tutorial_step(std::string_view step) {
    // The order of the names plays no part in validation; their number, sixteen, matches the upper
    // limit for tutorialCompletedSteps.
    return one_of(step, {"move", "sprint", "dribble", "short_pass", "through_pass", "pressured_through_pass", "cross",
                         "corner_cross", "cross_goal", "shot", "shot_on_target", "goal", "free_kick_goal",
                         "penalty_goal", "one_on_one_goal", "beat_defender"});
}
// The order of the tests sets priority: an online career wins over the tutorial, and the tutorial
// over a plain match. Formation, step and mode are prepared up front because more than one branch
// prints them.
std::string LiveMatchRuntimeWorkspaceSnapshot::build_live_match_runtime_route() const {
    const std::string shape = w107_value(formation, &is_valid_formation, "4-3-3");
    const std::string step = w107_value(tutorial_step_id, &is_valid_tutorial_step, "beat_defender");
    const std::string ai = w107_number(ai_v3_mode, 0, 2);
    if (online_career_live) return "index.html#game?from=studio&lmrt=1&online=1&formation=" + shape + "&v3=" + ai;
    // Both conditions are needed to open the training page. With this preset and 15 completed
    // steps it opens at the current step; at 16, when the count covers all the steps, the route
    // falls through to the ordinary game page.
    if (tutorial_completed_steps <= 15 && preset_id == "online-pause-tutorial-complete")
        return "index.html#training?from=studio&lmrt=1&tutorial=1&step=" + step;
    return "index.html#game?from=studio&lmrt=1&formation=" + shape + "&v3=" + ai + "&step=" + step;
}

// --- match loop, lab runner and pause ----------------------------------------------------------------------

bool MatchLoopLabPauseWorkspaceSnapshot::is_valid_preset(std::string_view id) {
    return one_of(id, {"broadcast120-144hz-live", "fl-authority-lockstep-pause", "native-role-profile-ab-lab",
                       "kit-lab-split-keyboard-replay"});
}
bool MatchLoopLabPauseWorkspaceSnapshot::is_valid_render_style(std::string_view style) {
    return one_of(style, {"broadcast2027", "classic"});
}
bool MatchLoopLabPauseWorkspaceSnapshot::is_valid_graphics_profile(std::string_view profile) {
    return one_of(profile, {"low", "normal", "high", "ultra", "broadcast120"});
}
bool MatchLoopLabPauseWorkspaceSnapshot::is_valid_active_lab(std::string_view lab) {
    return one_of(lab, {"tactical-phase", "set-piece", "role-profile", "kit-lab", "goalkeeper-press"});
}
bool MatchLoopLabPauseWorkspaceSnapshot::is_valid_keyboard_mode(std::string_view mode) {
    return one_of(mode, {"single", "split"});
}
// The two lab presets open the cppmatch page with a lab name, and any other preset id, known or
// not, opens the game page. Only the game page carries the frame rate and the online flag, so an
// active lockstep is not visible in a lab route.
std::string MatchLoopLabPauseWorkspaceSnapshot::build_match_loop_lab_pause_route() const {
    const std::string gfx = w107_value(graphics_profile, &is_valid_graphics_profile, "broadcast120");
    if (preset_id == "native-role-profile-ab-lab" || preset_id == "kit-lab-split-keyboard-replay")
        return "cppmatch.html?from=studio&mllp=1&lab=" +
               w107_value(active_lab, &is_valid_active_lab, "tactical-phase") +
               "&gfx=" + gfx;
    // The online parameter is left out entirely when lockstep is off and is not written as 0. A
    // limit of 240 is printed as fps=120.
    return "index.html#game?from=studio&mllp=1&gfx=" + gfx + "&fps=" + w107_number(max_fps, 0, 120) +
           (online_lockstep_active ? "&online=1" : "");
}

// --- dev tools, diagnostics and animation editor -----------------------------------------------------------

bool DevtoolsDiagAnimEditorWorkspaceSnapshot::is_valid_preset(std::string_view id) {
    return one_of(id, {"f8-f9-live-tuning-debug", "turbo-defense-transition-audit", "mirrored-symmetry-clip-editor",
                       "gameplay-lab-conflict-locked"});
}
bool DevtoolsDiagAnimEditorWorkspaceSnapshot::is_valid_target_kind(std::string_view kind) {
    return one_of(kind, {"clip", "scope"});
}
bool DevtoolsDiagAnimEditorWorkspaceSnapshot::is_valid_speed_pct(int pct) {
    // Keep this list in step with the speed text chosen in the route builder. A new speed accepted
    // here but not added there would be printed as "1".
    return pct == 25 || pct == 50 || pct == 100 || pct == 150;
}
std::string DevtoolsDiagAnimEditorWorkspaceSnapshot::build_devtools_diag_anim_editor_route() const {
    // The off state is spelled "off" and not "0", unlike the mirror and audit flags below. The
    // seed is added even when motion is off. Style 9 with motion on gives
    // &aiMotion=1&aiMotionSeed=5. The leading "&" means this part must follow an existing
    // parameter.
    const std::string motion = std::string("&aiMotion=") + (debug_naturalness_enabled ? "1" : "off") +
                               "&aiMotionSeed=" + w107_number(debug_naturalness_style, 1, 5);
    if (preset_id == "mirrored-symmetry-clip-editor") {
        // Turns the percentage into a factor as fixed text, so 25 becomes "0.25" and no
        // floating-point formatting is involved. The last branch covers 100 and also any value the
        // validator would refuse, which makes normal speed the fallback.
        const char* speed = editor_playback_speed_pct == 25   ? "0.25"
                            : editor_playback_speed_pct == 50  ? "0.5"
                            : editor_playback_speed_pct == 150 ? "1.5"
                                                               : "1";
        return std::string("cppanimedit.html?from=studio&ddae=1&mirror=") + (tuning_mirrored_view ? "1" : "0") +
               "&speed=" + speed + motion;
    }
    // The audit flag belongs to the game page only; the editor page carries mirror and speed in
    // its place.
    return "index.html#game?from=studio&ddae=1" + motion + "&defAudit=" + (defense_audit_enabled ? "1" : "0");
}

// --- master host orchestrator ------------------------------------------------------------------------------

bool MasterHostOrchestratorWorkspaceSnapshot::is_valid_preset(std::string_view id) {
    return one_of(id, {"live-match-ready-career-apply", "fl-first-1v1-shot-complete", "online-lockstep-career-401",
                       "startup-aborted-career-retry"});
}
bool MasterHostOrchestratorWorkspaceSnapshot::is_valid_purpose(std::string_view purpose) {
    // Here "none" is an accepted purpose, whereas the career record's is_valid_fl_purpose refuses
    // it. The two lists are not interchangeable.
    return one_of(purpose, {"none", "training", "first_1v1", "practice_1v1", "weekly_objective"});
}
bool MasterHostOrchestratorWorkspaceSnapshot::is_valid_startup_state(std::string_view state) {
    return one_of(state, {"ready", "loaded", "failed", "loading", "aborted", "starting"});
}
bool MasterHostOrchestratorWorkspaceSnapshot::is_valid_local_celebrations(std::string_view state) {
    return one_of(state, {"loaded", "pending", "skipped"});
}
bool MasterHostOrchestratorWorkspaceSnapshot::is_valid_fl_view(std::string_view view) {
    // This list contains all four views accepted by is_valid_football_life_view plus four more, so
    // a view taken from this record may be refused by the other one.
    return one_of(view, {"hub", "home", "phone", "status", "create", "welcome", "development", "story_dialog"});
}
bool MasterHostOrchestratorWorkspaceSnapshot::is_valid_fl_hub_tab(std::string_view tab) {
    return one_of(tab, {"story", "media", "phone", "skills", "locker", "medical", "national", "chapters", "trophies",
                        "transfers"});
}
bool MasterHostOrchestratorWorkspaceSnapshot::is_valid_fl_position(std::string_view position) {
    return one_of(position, {"CF", "RWF", "LWF", "AMF", "CMF"});
}
bool MasterHostOrchestratorWorkspaceSnapshot::is_valid_fl_locale(std::string_view locale) {
    return one_of(locale, {"tr", "en", "es", "zh"});
}
bool MasterHostOrchestratorWorkspaceSnapshot::is_valid_fl_return_status(std::string_view status) {
    return one_of(status, {"", "pending", "complete", "practice", "cancelled", "unverified"});
}
bool MasterHostOrchestratorWorkspaceSnapshot::is_valid_sync_status(int status) {
    return status == 200 || status == 401 || status == 500 || status == 503;
}
// Two presets have their own page, and all remaining ids share the cppmatch page with purpose and
// startup state. The preset alone decides: engine_online_lockstep and career_online_pyramid have
// no effect on the route, and online=1 is fixed text in the career branch.
std::string MasterHostOrchestratorWorkspaceSnapshot::build_master_host_orchestrator_route() const {
    if (preset_id == "fl-first-1v1-shot-complete")
        return "index.html#football-life?from=studio&mho=1&view=" +
               w107_value(fl_active_view, &is_valid_fl_view, "hub") +
               "&pos=" + w107_value(fl_position, &is_valid_fl_position, "CF") +
               "&locale=" + w107_value(fl_locale, &is_valid_fl_locale, "tr");
    if (preset_id == "online-lockstep-career-401")
        return "index.html#career?from=studio&mho=1&season=" + w107_number(career_season, 1, 99) +
               "&week=" + w107_number(career_week, 1, 60) + "&online=1";
    // Since "none" passes the validator, it is printed as purpose=none. The fallback
    // "weekly_objective" only replaces text outside the list.
    return "cppmatch.html?from=studio&mho=1&purpose=" +
           w107_value(fl_training_purpose, &is_valid_purpose, "weekly_objective") +
           "&startup=" + w107_value(engine_startup_state, &is_valid_startup_state, "ready");
}

// --- career, tactics, life-mode training and contracts -----------------------------------------------------

bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_preset(std::string_view id) {
    return one_of(id, {"transfer-counter-lineup-verified", "release-clause-subcap-pending",
                       "agent-dispute-loan-injury-hold", "insurance-lapsed-429-quota-unavailable"});
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_transfer_route(std::string_view route) {
    // Every entry begins with "#" because the route builder places it directly after the page
    // name. An entry without it would produce a broken address, so new ones need the same form.
    return one_of(route, {"#my-squad", "#career-squad", "#career-offers", "#career-scouting", "#incoming-offers",
                          "#career-transfers", "#transfer-catalog", "#career-incoming-offers"});
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_installment_count(int count) {
    return count == 0 || count == 2 || count == 4 || count == 6;
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_insurance_status(std::string_view status) {
    return one_of(status, {"active", "lapsed", "pending", "premium-overdue"});
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_tactics_tab(std::string_view tab) {
    return one_of(tab, {"match", "lineup", "tactics", "environment"});
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_formation(std::string_view formation) {
    return one_of(formation, {"4-2-3-1", "4-3-3", "4-4-2", "3-5-2", "5-3-2"});
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_fl_purpose(std::string_view purpose) {
    return one_of(purpose, {"training", "first_1v1", "practice_1v1", "weekly_objective"});
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_fl_focus(std::string_view focus) {
    return one_of(focus, {"pace", "passing", "stamina", "dribbling", "finishing"});
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_fl_activity(std::string_view activity) {
    return one_of(activity, {"1v1", "freekick", "wing-right", "free-practice"});
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_fl_verify_status(std::string_view status) {
    return one_of(status, {"verified", "verification_pending", "verification_rejected", "verification_unavailable"});
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_fl_http_status(int status) {
    // The list includes 0 next to the HTTP codes, so a record can hold 0 as a legitimate status.
    // Anything else, such as 201 or 403, is refused.
    for (const int allowed : {0, 200, 401, 404, 408, 409, 422, 429, 500, 503})
        if (status == allowed) return true;
    return false;
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_honour_kind(std::string_view kind) {
    return one_of(kind, {"promotion", "super-cup", "milestone", "invincible", "league-title", "knockout-cup",
                         "continental-cup"});
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_clause_type(std::string_view type) {
    return one_of(type, {"goals", "appearances", "sell_on_profit"});
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_clause_status(std::string_view status) {
    return one_of(status, {"due", "fulfilled", "cancelled", "active"});
}
// Two presets lead to the training and game pages; every other id uses the transfer route stored
// in the record. Only the fields of the chosen branch are printed, so a changed tactics tab, for
// instance, shows up only with the subcap preset.
std::string CareerTacticsFlTrainingWorkspaceSnapshot::build_career_tactics_fl_training_route() const {
    if (preset_id == "insurance-lapsed-429-quota-unavailable")
        return "index.html#training?from=studio&ctft=1&type=" + w107_value(fl_activity, &is_valid_fl_activity, "1v1") +
               "&focus=" + w107_value(fl_focus, &is_valid_fl_focus, "finishing");
    if (preset_id == "release-clause-subcap-pending")
        return "index.html#game?from=studio&ctft=1&tab=" + w107_value(tactics_tab, &is_valid_tactics_tab, "lineup") +
               "&formation=" + w107_value(formation, &is_valid_formation, "4-3-3") +
               "&subs=" + w107_number(subs_used, 0, 5);
    // The transfer route goes in as it is, only once its validator has accepted it.
    const std::string_view route =
        is_valid_transfer_route(transfer_route) ? std::string_view(transfer_route) : "#career-transfers";
    // The route skips w107_value because percent-encoding would turn its "#" into %23 and the
    // browser would no longer see a fragment. Being limited to the validator's fixed list is what
    // makes this possible. "#my-squad" with round 7 and sell-on 10 gives
    // index.html#my-squad?from=studio&ctft=1&round=4&sellOn=10.
    return "index.html" + std::string(route) + "?from=studio&ctft=1&round=" + w107_number(negotiation_round, 1, 4) +
           "&sellOn=" + w107_number(sell_on_percent, 0, 25);
}

namespace detail {

// Adds six keys to the document or replaces them, leaving its other keys alone. The document must
// be an object or null: indexing a null value by key turns it into an object, while on an array,
// string or number nlohmann::json throws.
void serialize_w107_lab_workspaces(json& document, const W107LabWorkspaces& records) {
    document["routeMenuPadDialogue"] = write_group(records.route_menu_pad_dialogue);
    document["liveMatchRuntime"] = write_group(records.live_match_runtime);
    document["matchLoopLabPause"] = write_group(records.match_loop_lab_pause);
    document["devtoolsDiagAnimEditor"] = write_group(records.devtools_diag_anim_editor);
    document["masterHostOrchestrator"] = write_group(records.master_host_orchestrator);
    document["careerTacticsFlTraining"] = write_group(records.career_tactics_fl_training);
}

// Updates the records in place and does not clear them first, so whatever the document lacks keeps
// its earlier value. To get defaults for absent groups, pass in freshly constructed records. The
// key strings must equal those used when serializing.
void parse_w107_lab_workspaces(const json& document, W107LabWorkspaces& records) {
    // Anything but an object, including null, changes nothing and raises no error, so the caller
    // cannot tell from this function whether data was applied.
    if (!document.is_object()) return;
    apply_w107_group(document, "routeMenuPadDialogue", records.route_menu_pad_dialogue);
    apply_w107_group(document, "liveMatchRuntime", records.live_match_runtime);
    apply_w107_group(document, "matchLoopLabPause", records.match_loop_lab_pause);
    apply_w107_group(document, "devtoolsDiagAnimEditor", records.devtools_diag_anim_editor);
    apply_w107_group(document, "masterHostOrchestrator", records.master_host_orchestrator);
    apply_w107_group(document, "careerTacticsFlTraining", records.career_tactics_fl_training);
}

}  // namespace detail
}  // namespace quor::jov
