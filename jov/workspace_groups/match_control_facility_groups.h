// Snapshot records of the match, control and facility labs and the writer and reader of their workspace groups. Every whole number
// of these labs is cut toward zero (not rounded) before its clamp or mapping; every fraction takes its lower
// bound when it lies beyond the float range. Each record carries static validators of its word fields and a
// route builder giving the web game's relative address of its lab; a lab whose group holds its director's config
// itself is read and written through the config's field table and has a free route builder.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/career_labs/workforce_contracts_config.h"
#include "jov/rules/club/career_ops_config.h"
#include "jov/rules/common/config_and_shown.h"
#include "jov/rules/club/facility_mind_config.h"
#include "jov/rules/club/facility_decor_config.h"
#include "jov/rules/common/sample_names.h"
#include "jov/rules/tactics/coach_coverage_config.h"
#include "jov/rules/tactics/morale_tutorial_clock_config.h"
#include "jov/rules/online/gamepad_settlement_config.h"
#include "jov/rules/online/model_save_phone_config.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_config.h"
#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_config.h"
#include "jov/rules/match_physics/goal_net_physics_config.h"
#include "jov/rules/match_physics/pad_trace_realism_config.h"
#include "jov/rules/match_physics/player_motor_perf_record.h"
#include "jov/rules/match_physics/realism_replay_record.h"
#include "jov/rules/online/match_handoff_auth_config.h"
#include "jov/rules/tactics/player_skill_set_piece_config.h"
#include "jov/rules/presentation/camera_emblem_life_config.h"
#include "jov/rules/presentation/match_broadcast_config.h"
#include "jov/rules/presentation/match_audio_control_palette_config.h"

namespace quor::jov {

/// The web game's address of the morale, tutorial and clock lab for its config as the group holds it
/// (`group_form` of the config's table): the first-run tutorial with the sample club, whatever the config holds.
std::string build_tutorial_bootstrap_route(const MoraleTutorialClockConfig& group);

/// The web game's address of the coach coverage lab for its config as the group holds it (`group_form` of the
/// config's table): the squad screen's tactics v3 view with the ball flight model ("engine", anything else
/// "realistic") and the defensive depth held to 1..100.
std::string build_coach_coverage_route(const CoachCoverageConfig& group);

/// The web game's address of the facility mind lab for its record as the group holds it (`group_form` of both
/// tables): the club facility screen at the day period and business (unlisted ones giving "morning" and
/// "club-market").
std::string build_facility_mind_route(const FacilityMindFocusGroupRecord& group);

/// The web game's address of the camera, emblem and life lab for its config as the group holds it (`group_form` of
/// the config's table): the role-play screen with the camera mode (unlisted: "broadcast") and the emblem shape
/// (empty: "crown-shield"; any other shape as it is).
std::string build_camera_emblem_route(const CameraEmblemLifeConfig& group);

/// The web game's address of the gamepad and settlement lab for its config as the group holds it (`group_form` of
/// the config's table): the menu at the match type's scene with the gamepad preset (unlisted ones giving "cup" and
/// "technical").
std::string build_gamepad_settlement_route(const GamepadFriendlySettlementConfig& group);

/// The web game's address of the realism and replay lab for its record as the group holds it (`group_form` of the
/// record's table): the live match in realism mode at the profile and replay angle (unlisted ones giving
/// "wyscout-pro" and "broadcast").
std::string build_realism_match_route(const RealismReplayRecord& group);

/// The web game's address of the player skill and set-piece lab for its config as the group holds it
/// (`group_form` of the config's table): the squad screen at the routine and role (invalid ones giving
/// "free-kick-near" and "FW").
std::string build_skill_setpiece_route(const PlayerSkillSetPieceConfig& group);

/// The web game's address of the goal-net lab for its config as the group holds it (`group_form` of the config's
/// table): the live match with goal style, net system, time of day and weather (ones outside their lists giving
/// "broadcast", "balanced", "afternoon" and "sunny").
std::string build_goal_net_route(const GoalNetPhysicsAtmosphereConfig& group);

/// The web game's address of the audio, control and palette lab for its config as the group holds it (`group_form`
/// of the config's table): the live match with the palette, whistle and announcer language (unlisted ones giving
/// "emerald", "foul" and "tr").
std::string build_audio_palette_route(const MatchAudioControlPaletteConfig& group);

/// The model viewer at the category (the two camel-case ones hyphenated, one outside the list giving
/// "club-vehicles"), the model (empty: "club-bus-luxury") and the view ("back" or "front"), from the model viewer,
/// save and phone lab's record as its group holds it.
std::string build_model_viewer_route(const ModelViewerSavePhoneConfig& group);

/// The web game's address of the player motor lab for its record as the group holds it (`group_form` of the
/// record's table): the player motor page with the preset and dribble pocket (unlisted ones giving
/// "sprint-carry-arc" and "sprint").
std::string build_player_motor_route(const PlayerMotorPerfRecord& group);

/// The web game's address of the facility decor lab for its record as the group holds it (`group_form` of both
/// tables): the club facility screen with the active accessory and surface (empty ones giving
/// "luxury-executive-computer" and "president-executive").
std::string build_facility_decor_route(const FacilityDecorGroupRecord& group);

/// The web game's address of the match broadcast lab for its config as the group holds it (`group_form` of the
/// config's table): the live match at the station and replay angle (unlisted ones giving "box-high" and
/// "behindGoal").
std::string build_match_broadcast_route(const MatchBroadcastOffsideTurfConfig& group);

/// The web game's address of the AI V3 decision audit lab for its config as the group holds it (`group_form` of the
/// config's table): the live match's AI audit with the delivery, the duty and the condition grade (unlisted ones
/// giving "near", "runner" and "B").
std::string build_ai_v3_decision_audit_route(const AiV3TacticalDecisionAuditConfig& group);

/// The team AI telemetry lab's route: the live match's team AI view with the role, the strategy and the replay
/// version, over the scenario and shown values as the group holds them (a role or strategy of no list gives "CM"
/// or "mid", the version is held to 1..5).
std::string build_wasm_ffi_gpf_route(const WasmFfiGpfTelemetryConfig& held, const WasmFfiGpfShown& shown);

/// The career operations lab's route: the career screen with the development and training focus, over the
/// settings as the group holds them (a focus of no list gives the first).
std::string build_career_ops_route(const CareerOpsStaffTicketSessionConfig& held);

/// The pad, trace and realism lab's route: the live match with the keyboard mode, the trace version ("1" only for
/// exactly 1) and the replay's player model, over the settings and shown values as the group holds them (a mode or
/// model of no list gives "p2-full" or "jov").
std::string build_pad_trace_realism_route(const PadTraceRealismAuthorityConfig& held, const PadTraceShown& shown);

/// The workforce and contracts lab's route: the career screen with the department, the position and the squad
/// role, over the settings as the group holds them (a word of no list gives "technical", "CF" or "star").
std::string build_workforce_contracts_route(const WorkforceContractsConfig& held);

/// The match hand-off and authority lab's route: the live match (or training, for a training hand-off) with
/// the game mode, the outcome and the generation, over the settings and shown values as the group holds them
/// (a game mode or outcome of no list gives the first, the generation is held to 1..9999).
std::string build_match_handoff_auth_route(const MatchHandoffAuthDirectorConfig& held, const MatchHandoffAuthShown& shown);

/// The match, control and facility labs' records as the workspace holds them, one member per group (a group of
/// a lab whose settings record is its config holds two: the settings and what the lab shows of them).
struct MatchControlFacilityLabWorkspaces {
    /// A fresh document's records: each group's defaults, but for the groups that have always started from other
    /// values than their record's own (set in the constructor, each with why).
    MatchControlFacilityLabWorkspaces();

    MoraleTutorialClockConfig morale_tutorial_clock;
    CoachCoverageGroupRecord coach_coverage;
    RealismReplayRecord realism_replay;
    PlayerSkillSetPieceGroupRecord player_skill_set_piece;
    GoalNetPhysicsGroupRecord goal_net_physics;  ///< the goal-net director's config and what it shows
    AudioControlPaletteGroupRecord audio_control_palette;
    CameraEmblemLifeGroupRecord camera_emblem_life;
    GamepadSettlementGroupRecord gamepad_friendly_settlement;
    ModelViewerSavePhoneConfig model_save_phone;
    PlayerMotorPerfRecord player_motor_perf;
    FacilityMindFocusGroupRecord facility_mind_focus;
    FacilityDecorGroupRecord facility_decor_lineup;
    MatchBroadcastGroupRecord match_broadcast_offside;
    ConfigAndShown<CareerOpsStaffTicketSessionConfig, CareerOpsShown> career_ops_staff_ticket;
    ConfigAndShown<PadTraceRealismAuthorityConfig, PadTraceShown> pad_trace_realism;
    ConfigAndShown<MatchHandoffAuthDirectorConfig, MatchHandoffAuthShown> match_handoff_auth;
    WorkforceContractsConfig workforce_contracts;
    AiV3DecisionAuditGroupRecord ai_v3_decision_audit;
    ConfigAndShown<WasmFfiGpfTelemetryConfig, WasmFfiGpfShown> wasm_ffi_gpf;

    bool operator==(const MatchControlFacilityLabWorkspaces&) const = default;
};

namespace detail {

/// Stores every one of these groups under its key in the document object, replacing what was there.
void write_match_control_facility_groups(nlohmann::json& document, const MatchControlFacilityLabWorkspaces& records);
/// Applies every one of these groups that is present and an object onto its record; anything else is left alone.
void read_match_control_facility_groups(const nlohmann::json& document, MatchControlFacilityLabWorkspaces& records);

}  // namespace detail
}  // namespace quor::jov
