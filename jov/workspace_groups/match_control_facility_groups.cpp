#include "jov/workspace_groups/match_control_facility_groups.h"
#include "engine/core/text_util.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "jov/rules/career_labs/workforce_contracts_fields.h"
#include "jov/rules/club/career_ops_fields.h"
#include "jov/rules/club/facility_mind_fields.h"
#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_fields.h"
#include "jov/rules/match_physics/pad_trace_realism_fields.h"
#include "jov/rules/match_physics/player_motor_perf_fields.h"
#include "jov/rules/match_physics/realism_replay_fields.h"
#include "jov/rules/online/gamepad_settlement_fields.h"
#include "jov/rules/online/match_handoff_auth_fields.h"
#include "jov/rules/online/model_save_phone_fields.h"
#include "jov/rules/presentation/match_audio_control_palette_fields.h"
#include "jov/rules/presentation/camera_emblem_life_fields.h"
#include "jov/rules/tactics/coach_coverage_fields.h"
#include "jov/rules/tactics/morale_tutorial_clock_fields.h"
#include "jov/rules/tactics/player_skill_set_piece_fields.h"
#include "jov/workspace_groups/group_fields.h"
#include "jov/rules/common/group_read.h"

namespace quor::jov {
namespace {

using nlohmann::json;
using namespace detail;

template <std::size_t N>
bool in_list(std::string_view text, const std::array<std::string_view, N>& words) {
    return std::find(words.begin(), words.end(), text) != words.end();
}
template <std::size_t N>
bool in_list(std::string_view text, const std::string_view (&words)[N]) {
    return std::find(std::begin(words), std::end(words), text) != std::end(words);
}

constexpr std::array<std::string_view, 4> kNetPresets{"power-top-bins", "snow-retro-chip", "wet-finesse-curl",
                                                      "futsal-street-low"};
constexpr std::array<std::string_view, 11> kGoalStyles{"box",      "jov",       "slim",        "retro",
                                                       "night",    "street",    "classic",     "training",
                                                       "broadcast", "continental", "championship"};
constexpr std::array<std::string_view, 6> kNetSystems{"hex", "loose", "tight", "heavy", "diamond", "balanced"};
constexpr std::array<std::string_view, 3> kContactPanels{"back", "side", "top"};
constexpr std::array<std::string_view, 5> kShotKinds{"chip", "power", "normal", "driven", "finesse"};
constexpr std::array<std::string_view, 5> kNetBallPhysics{"modern-match", "retro-leather", "futsal", "training-light",
                                                          "power-heavy"};
constexpr std::array<std::string_view, 7> kNetPitchConditions{"pristine", "firm",        "dry",          "worn",
                                                              "muddy",    "muddy-heavy", "muddy-extreme"};
constexpr std::array<std::string_view, 5> kLineColors{"white", "ivory", "yellow", "sky", "orange"};
constexpr std::array<std::string_view, 3> kTimesOfDay{"day", "afternoon", "night"};
constexpr std::array<std::string_view, 6> kNetWeathers{"sunny",      "rain",        "rain-heavy",
                                                       "snow-light", "snow-normal", "snow-heavy"};

bool is_contact_panel(std::string_view text) { return in_list(text, kContactPanels); }
bool is_net_ball_physics(std::string_view text) { return in_list(text, kNetBallPhysics); }
bool is_net_pitch_condition(std::string_view text) { return in_list(text, kNetPitchConditions); }
bool is_line_color(std::string_view text) { return in_list(text, kLineColors); }
bool is_time_of_day(std::string_view text) { return in_list(text, kTimesOfDay); }
bool is_net_weather(std::string_view text) { return in_list(text, kNetWeathers); }


// Lists of the groups from the audio palette on.

constexpr std::array<std::string_view, 4> kFourLocales{"tr", "en", "es", "zh"};



constexpr std::array<std::string_view, 4> kDecorPresets{"executive-suite-desk", "media-dual-monitor",
                                                        "tactical-xi-realign", "fnv-name-guard-audit"};
constexpr std::array<std::string_view, 5> kMoraleArrows{"up", "down", "steady", "strong_up", "strong_down"};

constexpr std::array<std::string_view, 4> kBroadcastPresets{"goal-celebration-box-high", "var-marginal-offside",
                                                            "w12-post-goal-silence", "halisaha-3g-turf-audit"};
constexpr std::array<std::string_view, 7> kStations{"main",       "box-high", "reverse-high", "goal-high",
                                                    "corner-low", "goal-low", "pitchside-low"};
constexpr std::array<std::string_view, 6> kBroadcastReplayAngles{"broadcast", "behindGoal", "reverse",
                                                                 "low",       "corner",     "trail"};
constexpr std::array<std::string_view, 19> kCommentaryCues{
    "penaltyMissed", "save",     "nearPost", "substitution", "oneMinuteTied", "longShot",     "shot",
    "boxEntryExciting", "freeKickClose", "freeKickLong", "cross", "boxEntry", "longPass", "wingLeft",
    "wingRight",     "interception", "misplacedPass", "attackStarter", "backPass"};

constexpr std::array<std::string_view, 4> kAiAuditPresets{"v3-box-threat-override", "schema5-corner-routine",
                                                          "drill-throughball-debug", "wonderkid-decision-profile"};
constexpr std::array<std::string_view, 2> kKickContexts{"match-history", "fresh-reception"};
constexpr std::array<std::string_view, 3> kShotRoles{"shooter", "teammate", "ignored-teammate"};
constexpr std::array<std::string_view, 6> kDeliveries{"near", "far", "central", "short", "mixed", "shot"};
constexpr std::array<std::string_view, 6> kDuties{"runner", "taker", "screener", "defender", "rebound", "safety"};

// Text rules of the later groups that have no validator of their own.

bool is_id36(std::string_view text) { return detail::is_identifier(text, 36); }
bool is_any_text_1_to_24(std::string_view text) { return !text.empty() && text.size() <= 24; }
bool is_any_text_1_to_32(std::string_view text) { return !text.empty() && text.size() <= 32; }
/// Eight hexadecimal digits of either case.
bool is_fingerprint(std::string_view text) { return text.size() == 8 && detail::is_hex_digits(text); }

/// `value` when `valid` accepts it, otherwise `fallback`.
std::string_view valid_or(std::string_view value, bool (*valid)(std::string_view), std::string_view fallback) {
    return valid(value) ? value : fallback;
}

// The groups' field rows, fields in record order.

namespace goal_net_physics {
using R = GoalNetPhysicsWorkspaceSnapshot;
constexpr GroupField<R> kFields[] = {
    field("presetId", &R::preset_id, word(&R::is_valid_preset)),
    field("goalStyle", &R::goal_style, word(&R::is_valid_goal_style)),
    field("netSystem", &R::net_system, word(&R::is_valid_net_system)),
    field("contactPanel", &R::contact_panel, word(&is_contact_panel)),
    field("shotKind", &R::shot_kind, word(&R::is_valid_shot_kind)),
    field("shotSpeedMps", &R::shot_speed_mps, fraction(5.0f, 55.0f)),
    field("ballPhysicsId", &R::ball_physics_id, word(&is_net_ball_physics)),
    field("pitchCondition", &R::pitch_condition, word(&is_net_pitch_condition)),
    field("pitchStyle", &R::pitch_style, word(&is_any_text_1_to_24)),
    field("grassStyle", &R::grass_style, word(&is_any_text_1_to_24)),
    field("pitchLineColor", &R::pitch_line_color, word(&is_line_color)),
    field("timeOfDay", &R::time_of_day, word(&is_time_of_day)),
    field("weather", &R::weather, word(&is_net_weather)),
    field("peakPocketBulgeM", &R::peak_pocket_bulge_m, fraction(0.0f, 2.0f)),
    field("floodlightsActive", &R::floodlights_active, on_off()),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace goal_net_physics

namespace facility_decor_lineup {
using R = FacilityDecorLineupWorkspaceSnapshot;
constexpr GroupField<R> kFields[] = {
    field("presetId", &R::preset_id, word(&R::is_valid_preset)),
    field("nearestFloorY", &R::nearest_floor_y, fraction(0.0f, 11.76f)),
    field("accessoryId", &R::accessory_id, word(&is_id36)),
    field("surfaceId", &R::surface_id, word(&is_id36)),
    field("placementFits", &R::placement_fits, on_off()),
    field("accessoryPriceEur", &R::accessory_price_eur, truncated(30, 20000)),
    field("moraleValue", &R::morale_value, truncated(0, 100)),
    field("moraleArrow", &R::morale_arrow, word(&R::is_valid_morale_arrow)),
    field("moneyLocale", &R::money_locale, word(&R::is_valid_money_locale)),
    field("nameFingerprint", &R::name_fingerprint, word(&is_fingerprint)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace facility_decor_lineup

namespace match_broadcast_offside {
using R = MatchBroadcastOffsideWorkspaceSnapshot;
constexpr GroupField<R> kFields[] = {
    field("presetId", &R::preset_id, word(&R::is_valid_preset)),
    field("stationId", &R::station_id, word(&R::is_valid_station)),
    field("replayAngle", &R::replay_angle, word(&R::is_valid_replay_angle)),
    field("stationFovDeg", &R::station_fov_deg, fraction(2.4f, 30.0f)),
    field("offsideMarginCm", &R::offside_margin_cm, truncated(-200, 500)),
    field("offsideBodyPart", &R::offside_body_part, truncated(0, 10)),
    field("offsideMarginal", &R::offside_marginal, on_off()),
    field("commentaryCue", &R::commentary_cue, word(&R::is_valid_commentary_cue)),
    field("commentaryAllowed", &R::commentary_allowed, on_off()),
    field("turfRollCount", &R::turf_roll_count, truncated(2, 8)),
    field("turfStagedBytes", &R::turf_staged_bytes, truncated(65536, 4194304)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace match_broadcast_offside

namespace ai_v3_decision_audit {
using R = AiV3DecisionAuditWorkspaceSnapshot;
constexpr GroupField<R> kFields[] = {
    field("presetId", &R::preset_id, word(&R::is_valid_preset)),
    field("overrideReasonCode", &R::override_reason_code, truncated(0, 8)),
    field("controllerMode", &R::controller_mode, truncated(0, 4)),
    field("zavoniKickContext", &R::zavoni_kick_context, word(&R::is_valid_kick_context)),
    field("shotReactionRole", &R::shot_reaction_role, word(&R::is_valid_shot_role)),
    field("matchPhase", &R::match_phase, truncated(0, 2)),
    field("drillRejectReason", &R::drill_reject_reason, truncated(0, 6)),
    field("carryPressureReachM", &R::carry_pressure_reach_m, fraction(0.3f, 1.1f)),
    field("throughAimConeDeg", &R::through_aim_cone_deg, fraction(2.0f, 24.0f)),
    field("forcedShotType", &R::forced_shot_type, truncated(0, 4)),
    field("conditionGrade", &R::condition_grade, word(&R::is_valid_condition_grade)),
    field("formValue", &R::form_value, truncated(1, 8)),
    field("initialEnergy", &R::initial_energy, fraction(0.76f, 1.0f)),
    field("expressionScore", &R::expression_score, fraction(0.72f, 1.0f)),
    field("tacticalDelivery", &R::tactical_delivery, word(&R::is_valid_delivery)),
    field("assignmentDuty", &R::assignment_duty, word(&R::is_valid_duty)),
    field("assignmentLane", &R::assignment_lane, fraction(-0.75f, 0.75f)),
    field("anchorRadius", &R::anchor_radius, fraction(0.02f, 0.35f)),
    field("anchorAuthority", &R::anchor_authority, fraction(0.0f, 0.85f)),
    field("runnerCount", &R::runner_count, truncated(1, 5)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace ai_v3_decision_audit

}  // namespace

std::string build_tutorial_bootstrap_route(const MoraleTutorialClockConfig&) {
    return "index.html#training?type=tutorial&tutorial=1&club=" + detail::percent_encode(kSampleClubName);
}

std::string build_coach_coverage_route(const CoachCoverageConfig& group) {
    const std::string_view physics = group.ballFlightModel == "engine" ? "engine" : "realistic";
    return "index.html#career-squad?tactics=v3&physics=" + detail::percent_encode(physics) +
           "&depth=" + std::to_string(std::clamp(group.defensiveDepth, 1, 100));
}

std::string build_realism_match_route(const RealismReplayRecord& group) {
    const std::string_view profile =
        in_list(group.profile_id, kRealismPresetIds) ? std::string_view(group.profile_id) : "wyscout-pro";
    const std::string_view angle =
        in_list(group.replay_angle, kReplayCameraAngles) ? std::string_view(group.replay_angle) : "broadcast";
    return "index.html#game?realism=1&profile=" + detail::percent_encode(profile) +
           "&replayAngle=" + detail::percent_encode(angle);
}

std::string build_skill_setpiece_route(const PlayerSkillSetPieceConfig& group) {
    const std::string_view routine = in_list(group.routine, kPlayerSetPieceRoutines) ? std::string_view(group.routine)
                                                                                      : "free-kick-near";
    const bool role_known = std::find(std::begin(kPlayerSkillRoles), std::end(kPlayerSkillRoles), group.role) !=
                            std::end(kPlayerSkillRoles);
    const std::string_view shown_role = role_known ? std::string_view(group.role) : "FW";
    return "index.html#career-squad?setpiece=" + detail::percent_encode(routine) +
           "&role=" + detail::percent_encode(shown_role);
}

bool GoalNetPhysicsWorkspaceSnapshot::is_valid_preset(std::string_view preset) {
    return in_list(preset, kNetPresets);
}

bool GoalNetPhysicsWorkspaceSnapshot::is_valid_goal_style(std::string_view style) {
    return in_list(style, kGoalStyles);
}

bool GoalNetPhysicsWorkspaceSnapshot::is_valid_net_system(std::string_view system) {
    return in_list(system, kNetSystems);
}

bool GoalNetPhysicsWorkspaceSnapshot::is_valid_shot_kind(std::string_view kind) { return in_list(kind, kShotKinds); }

std::string GoalNetPhysicsWorkspaceSnapshot::build_goal_net_route() const {
    const std::string_view style = is_valid_goal_style(goal_style) ? std::string_view(goal_style) : "broadcast";
    const std::string_view system = is_valid_net_system(net_system) ? std::string_view(net_system) : "balanced";
    const std::string_view time = is_time_of_day(time_of_day) ? std::string_view(time_of_day) : "afternoon";
    const std::string_view sky = is_net_weather(weather) ? std::string_view(weather) : "sunny";
    return "index.html#game?goalStyle=" + detail::percent_encode(style) +
           "&netSystem=" + detail::percent_encode(system) + "&time=" + detail::percent_encode(time) +
           "&weather=" + detail::percent_encode(sky);
}

std::string build_audio_palette_route(const MatchAudioControlPaletteConfig& group) {
    const auto listed_or = [](std::span<const std::string_view> words, const std::string& value,
                              std::string_view fallback) {
        return std::find(words.begin(), words.end(), value) != words.end() ? std::string_view(value) : fallback;
    };
    return "index.html#game?palette=" + detail::percent_encode(listed_or(kAudioPaletteIds, group.palette_id, "emerald")) +
           "&whistle=" + detail::percent_encode(listed_or(kRefereeWhistleCueIds, group.whistle_cue, "foul")) +
           "&lang=" + detail::percent_encode(listed_or(kAudioAnnouncerLangs, group.announcer_lang, "tr"));
}

std::string build_camera_emblem_route(const CameraEmblemLifeConfig& group) {
    const std::string& shape = group.emblem.shape;
    const std::string& mode = group.camera_mode_id;
    const bool listed = std::find(std::begin(kCameraEmblemModeIds), std::end(kCameraEmblemModeIds), mode) !=
                        std::end(kCameraEmblemModeIds);
    return "index.html#football-life?camera=" + detail::percent_encode(listed ? std::string_view(mode) : "broadcast") +
           "&shape=" + detail::percent_encode(shape.empty() ? std::string_view("crown-shield") : std::string_view(shape));
}

std::string build_gamepad_settlement_route(const GamepadFriendlySettlementConfig& group) {
    const auto listed_or = [](std::span<const std::string_view> words, const std::string& value,
                              std::string_view fallback) {
        return std::find(words.begin(), words.end(), value) != words.end() ? std::string_view(value) : fallback;
    };
    return "index.html#menu?scene=" +
           detail::percent_encode(listed_or(kSettlementMatchTypes, group.settlement.match_type, "cup")) + "&gamepad=" +
           detail::percent_encode(listed_or(kGamepadSettlementPadPresets, group.gamepad_preset, "technical"));
}

std::string build_model_viewer_route(const ModelViewerSavePhoneConfig& group) {
    const std::string_view listed = group.model_category;
    const bool known = std::find(std::begin(kModelViewerCategories), std::end(kModelViewerCategories), listed) !=
                       std::end(kModelViewerCategories);
    std::string_view category = known ? listed : "club-vehicles";
    if (category == "goalNets") category = "goal-nets";
    if (category == "clubVehicles") category = "club-vehicles";
    const std::string_view model = group.model_id.empty() ? std::string_view("club-bus-luxury") : group.model_id;
    const std::string_view view = group.model_view == "back" ? "back" : "front";
    return "index.html#models?category=" + detail::percent_encode(category) +
           "&model=" + detail::percent_encode(model) + "&view=" + std::string(view);
}

std::string build_player_motor_route(const PlayerMotorPerfRecord& group) {
    return "playermotor.html?preset=" +
           detail::percent_encode(in_list(group.preset_id, kPlayerMotorPresetIds) ? std::string_view(group.preset_id)
                                                                                  : "sprint-carry-arc") +
           "&dribble=" +
           detail::percent_encode(in_list(group.dribble_mode, kPlayerDribbleModes) ? std::string_view(group.dribble_mode)
                                                                                   : "sprint") +
           "&framePerf=1";
}

std::string build_facility_mind_route(const FacilityMindFocusGroupRecord& group) {
    const auto listed_or = [](std::span<const std::string_view> words, const std::string& value,
                              std::string_view fallback) {
        return std::find(words.begin(), words.end(), value) != words.end() ? std::string_view(value) : fallback;
    };
    return "index.html#team-facility?from=studio&period=" +
           detail::percent_encode(listed_or(kFacilityDayPeriods, group.shown.day_period, "morning")) + "&business=" +
           detail::percent_encode(listed_or(kFacilityBusinessIds, group.config.business_id, "club-market"));
}

bool FacilityDecorLineupWorkspaceSnapshot::is_valid_preset(std::string_view preset) {
    return in_list(preset, kDecorPresets);
}
bool FacilityDecorLineupWorkspaceSnapshot::is_valid_morale_arrow(std::string_view arrow) {
    return in_list(arrow, kMoraleArrows);
}
bool FacilityDecorLineupWorkspaceSnapshot::is_valid_money_locale(std::string_view locale) {
    return in_list(locale, kFourLocales);
}

std::string FacilityDecorLineupWorkspaceSnapshot::build_facility_decor_route() const {
    const std::string_view decor = accessory_id.empty() ? std::string_view("luxury-executive-computer") : accessory_id;
    const std::string_view surface = surface_id.empty() ? std::string_view("president-executive") : surface_id;
    return "index.html#team-facility?from=studio&decor=" + detail::percent_encode(decor) +
           "&surface=" + detail::percent_encode(surface);
}

bool MatchBroadcastOffsideWorkspaceSnapshot::is_valid_preset(std::string_view preset) {
    return in_list(preset, kBroadcastPresets);
}
bool MatchBroadcastOffsideWorkspaceSnapshot::is_valid_station(std::string_view station) {
    return in_list(station, kStations);
}
bool MatchBroadcastOffsideWorkspaceSnapshot::is_valid_replay_angle(std::string_view angle) {
    return in_list(angle, kBroadcastReplayAngles);
}
bool MatchBroadcastOffsideWorkspaceSnapshot::is_valid_commentary_cue(std::string_view cue) {
    return in_list(cue, kCommentaryCues);
}

std::string MatchBroadcastOffsideWorkspaceSnapshot::build_match_broadcast_route() const {
    return "index.html#game?from=studio&station=" +
           detail::percent_encode(valid_or(station_id, &is_valid_station, "box-high")) +
           "&replay=" + detail::percent_encode(valid_or(replay_angle, &is_valid_replay_angle, "behindGoal"));
}

std::string build_career_ops_route(const CareerOpsStaffTicketSessionConfig& held) {
    return "index.html#career?from=studio&focus=" +
           detail::percent_encode(in_list(held.dev_focus, kCareerDevFocuses) ? held.dev_focus : "attack") +
           "&flFocus=" +
           detail::percent_encode(in_list(held.training_focus, kFlTrainingFocuses) ? held.training_focus : "dribbling");
}

std::string build_pad_trace_realism_route(const PadTraceRealismAuthorityConfig& held, const PadTraceShown& shown) {
    return "index.html#game?from=studio&kb=" +
           detail::percent_encode(in_list(shown.keyboard_mode, kLocalKeyboardModes) ? shown.keyboard_mode : "p2-full") +
           "&traceV=" + (held.trace_version == 1 ? "1" : "2") + "&model=" +
           detail::percent_encode(in_list(shown.replay_player_model, kReplayPlayerModels) ? shown.replay_player_model
                                                                                           : "jov");
}

std::string build_match_handoff_auth_route(const MatchHandoffAuthDirectorConfig& held, const MatchHandoffAuthShown& shown) {
    const std::string_view page = held.handoff_mode == "training" ? "index.html#training" : "index.html#game";
    return std::string(page) + "?from=studio&gameMode=" +
           detail::percent_encode(in_list(shown.game_mode, kMatchStatusGameModes) ? shown.game_mode : "Normal") +
           "&outcome=" +
           detail::percent_encode(in_list(held.match_outcome, kMatchOutcomes) ? held.match_outcome : "completed") +
           "&gen=" + std::to_string(std::clamp(held.career_generation, 1, 9999));
}

std::string build_workforce_contracts_route(const WorkforceContractsConfig& held) {
    return "index.html#career?from=studio&dept=" +
           detail::percent_encode(in_list(held.department, kStaffDepartments) ? held.department : "technical") +
           "&pos=" + detail::percent_encode(in_list(held.position, kProcPlayerPositions) ? held.position : "CF") +
           "&role=" + detail::percent_encode(in_list(held.squad_role, kTransferSquadRoles) ? held.squad_role : "star");
}

bool AiV3DecisionAuditWorkspaceSnapshot::is_valid_preset(std::string_view preset) {
    return in_list(preset, kAiAuditPresets);
}
bool AiV3DecisionAuditWorkspaceSnapshot::is_valid_kick_context(std::string_view context) {
    return in_list(context, kKickContexts);
}
bool AiV3DecisionAuditWorkspaceSnapshot::is_valid_shot_role(std::string_view role) {
    return in_list(role, kShotRoles);
}
bool AiV3DecisionAuditWorkspaceSnapshot::is_valid_condition_grade(std::string_view grade) {
    return grade.size() == 1 && grade[0] >= 'A' && grade[0] <= 'E';
}
bool AiV3DecisionAuditWorkspaceSnapshot::is_valid_delivery(std::string_view delivery) {
    return in_list(delivery, kDeliveries);
}
bool AiV3DecisionAuditWorkspaceSnapshot::is_valid_duty(std::string_view duty) { return in_list(duty, kDuties); }

std::string AiV3DecisionAuditWorkspaceSnapshot::build_ai_v3_decision_audit_route() const {
    return "index.html#game?from=studio&aiV3Audit=1&delivery=" +
           detail::percent_encode(valid_or(tactical_delivery, &is_valid_delivery, "near")) +
           "&duty=" + detail::percent_encode(valid_or(assignment_duty, &is_valid_duty, "runner")) +
           "&cond=" + detail::percent_encode(valid_or(condition_grade, &is_valid_condition_grade, "B"));
}

std::string build_wasm_ffi_gpf_route(const WasmFfiGpfTelemetryConfig& held, const WasmFfiGpfShown& shown) {
    return "index.html#game?from=studio&gpf=1&role=" +
           detail::percent_encode(in_list(held.role, kTeamAiRoles) ? held.role : "CM") + "&strategy=" +
           detail::percent_encode(in_list(shown.strategy_kind, kTeamAiStrategyKinds) ? shown.strategy_kind : "mid") +
           "&gfr=" + std::to_string(std::clamp(held.gfr_replay_version, 1, 5));
}

namespace detail {

constexpr GroupEntry<MatchControlFacilityLabWorkspaces> kMatchControlFacilityGroups[] = {
    group<&MatchControlFacilityLabWorkspaces::morale_tutorial_clock, kMoraleTutorialClockConfigFields>("moraleTutorialClock"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::coach_coverage, kCoachCoverageConfigFields, kCoachCoverageShownFields>("coachCoverage"),
    group<&MatchControlFacilityLabWorkspaces::realism_replay, kRealismReplayRecordFields>("realismReplay"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::player_skill_set_piece, kPlayerSkillSetPieceConfigFields, kPlayerSkillSetPieceShownFields>("playerSkillSetPiece"),
    group<&MatchControlFacilityLabWorkspaces::goal_net_physics, goal_net_physics::kRows>("goalNetPhysics"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::audio_control_palette, kAudioControlPaletteConfigFields, kAudioControlPaletteShownFields>("audioControlPalette"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::camera_emblem_life, kCameraEmblemLifeConfigFields, kCameraEmblemLifeShownFields>("cameraEmblemLife"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::gamepad_friendly_settlement, kGamepadSettlementConfigFields, kGamepadSettlementShownFields>("gamepadFriendlySettlement"),
    group<&MatchControlFacilityLabWorkspaces::model_save_phone, kModelViewerSavePhoneConfigFields>("modelSavePhone"),
    group<&MatchControlFacilityLabWorkspaces::player_motor_perf, kPlayerMotorPerfRecordFields>("playerMotorPerf"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::facility_mind_focus, kFacilityMindConfigFields, kFacilityMindShownFields>("facilityMindFocus"),
    group<&MatchControlFacilityLabWorkspaces::facility_decor_lineup, facility_decor_lineup::kRows>("facilityDecorLineup"),
    group<&MatchControlFacilityLabWorkspaces::match_broadcast_offside, match_broadcast_offside::kRows>("matchBroadcastOffside"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::career_ops_staff_ticket, kCareerOpsConfigFields, kCareerOpsShownFields>("careerOpsStaffTicket"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::pad_trace_realism, kPadTraceRealismConfigFields, kPadTraceShownFields>("padTraceRealism"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::match_handoff_auth, kMatchHandoffAuthConfigFields, kMatchHandoffAuthShownFields>("matchHandoffAuth"),
    group<&MatchControlFacilityLabWorkspaces::workforce_contracts, kWorkforceContractsConfigFields>("workforceContracts"),
    group<&MatchControlFacilityLabWorkspaces::ai_v3_decision_audit, ai_v3_decision_audit::kRows>("aiV3DecisionAudit"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::wasm_ffi_gpf, kWasmFfiGpfConfigFields, kWasmFfiGpfShownFields>("wasmFfiGpf"),
};

void write_match_control_facility_groups(json& document, const MatchControlFacilityLabWorkspaces& records) {
    write_groups(kMatchControlFacilityGroups, records, document);
}

void read_match_control_facility_groups(const json& document, MatchControlFacilityLabWorkspaces& records) {
    read_groups(kMatchControlFacilityGroups, document, records);
}

}  // namespace detail

MatchControlFacilityLabWorkspaces::MatchControlFacilityLabWorkspaces() {
    // The skill lab holds the "elite-striker" player's four edited stats (the config's own are 80, 79, 80 and 79).
    player_skill_set_piece.config.stats.dribbling = 85;
    player_skill_set_piece.config.stats.tight_possession = 84;
    player_skill_set_piece.config.stats.finishing = 92;
    player_skill_set_piece.config.stats.low_pass = 78;
    // These hold their configs as their groups write them, so a fresh document reads back equal.
    match_handoff_auth.config = group_form(kMatchHandoffAuthConfigFields, match_handoff_auth.config);
    workforce_contracts = group_form(kWorkforceContractsConfigFields, workforce_contracts);
    audio_control_palette.config = group_form(kAudioControlPaletteConfigFields, audio_control_palette.config);
    // The telemetry scenario's own defaults are blank (the director starts on its first preset): a fresh workspace
    // holds that preset, as the group holds it.
    const WasmFfiGpfTelemetryConfig preset{"v3-telemetry-full-ffi", 5, 2, true, true, 0.2, 0.75, 8.0, 3.0, true, 3.0, 2.6,
                                           "CM", 18.0, 19.2, 0.85, 0.35};
    wasm_ffi_gpf.config = group_form(kWasmFfiGpfConfigFields, preset);
}

}  // namespace quor::jov
