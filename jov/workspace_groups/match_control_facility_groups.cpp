/*
 * Serves a set of lab records in two ways: route builders turn one record into a relative web
 * address, and one constexpr table moves the whole set to and from the workspace document. The
 * route builders only read what they are given and replace unusable values as they go, leaving the
 * record unchanged. The functions in detail pass the table to the group_fields templates, so an
 * entry added there joins writing, reading, listing and pulling at once. The constructor fills in
 * starting values, which a later read keeps for groups the document lacks.
 */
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
#include "jov/rules/club/facility_decor_fields.h"
#include "jov/rules/club/facility_mind_fields.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_fields.h"
#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_fields.h"
#include "jov/rules/match_physics/goal_net_physics_fields.h"
#include "jov/rules/match_physics/pad_trace_realism_fields.h"
#include "jov/rules/match_physics/player_motor_perf_fields.h"
#include "jov/rules/match_physics/realism_replay_fields.h"
#include "jov/rules/online/gamepad_settlement_fields.h"
#include "jov/rules/online/match_handoff_auth_fields.h"
#include "jov/rules/online/model_save_phone_fields.h"
#include "jov/rules/presentation/match_audio_control_palette_fields.h"
#include "jov/rules/presentation/camera_emblem_life_fields.h"
#include "jov/rules/presentation/match_broadcast_fields.h"
#include "jov/rules/tactics/coach_coverage_fields.h"
#include "jov/rules/tactics/morale_tutorial_clock_fields.h"
#include "jov/rules/tactics/player_skill_set_piece_fields.h"
#include "jov/workspace_groups/group_fields.h"
#include "jov/rules/common/group_read.h"

namespace quor::jov {
namespace {

using nlohmann::json;
using namespace detail;

}  // namespace

// The parameter is unnamed because the address uses nothing from the config: every config gives
// the same tutorial page with the encoded sample club name.
std::string build_tutorial_bootstrap_route(const MoraleTutorialClockConfig&) {
    return "index.html#training?type=tutorial&tutorial=1&club=" + detail::percent_encode(kSampleClubName);
}

// Both values are narrowed here rather than looked up in a list. Only the exact word "engine"
// selects engine physics, so an empty or unknown model gives realistic; a depth of 0 goes out as 1
// and 140 as 100.
std::string build_coach_coverage_route(const CoachCoverageConfig& group) {
    const std::string_view physics = group.ballFlightModel == "engine" ? "engine" : "realistic";
    return "index.html#career-squad?tactics=v3&physics=" + detail::percent_encode(physics) +
           "&depth=" + std::to_string(std::clamp(group.defensiveDepth, 1, 100));
}

std::string build_realism_match_route(const RealismReplayRecord& group) {
    // profile and angle are views of the record's text or of a literal. They are used before the
    // function returns, while the caller's record is still alive, so no copy is needed.
    const std::string_view profile =
        is_listed(kRealismPresetIds, group.profile_id) ? std::string_view(group.profile_id) : "wyscout-pro";
    // The angle has its own check, so an unlisted profile does not reset a listed angle.
    const std::string_view angle =
        is_listed(kReplayCameraAngles, group.replay_angle) ? std::string_view(group.replay_angle) : "broadcast";
    return "index.html#game?realism=1&profile=" + detail::percent_encode(profile) +
           "&replayAngle=" + detail::percent_encode(angle);
}

std::string build_skill_setpiece_route(const PlayerSkillSetPieceConfig& group) {
    // An unlisted routine gives free-kick-near whatever the role is; the two values are not
    // matched to each other.
    const std::string_view routine = is_listed(kPlayerSetPieceRoutines, group.routine) ? std::string_view(group.routine)
                                                                                      : "free-kick-near";
    // std::find returns the end of the array when the role is missing, so role_known is false and
    // the address carries FW.
    const bool role_known = std::find(std::begin(kPlayerSkillRoles), std::end(kPlayerSkillRoles), group.role) !=
                            std::end(kPlayerSkillRoles);
    const std::string_view shown_role = role_known ? std::string_view(group.role) : "FW";
    return "index.html#career-squad?setpiece=" + detail::percent_encode(routine) +
           "&role=" + detail::percent_encode(shown_role);
}

// With none of the four words listed, the address is
// index.html#game?goalStyle=broadcast&netSystem=balanced&time=afternoon&weather=sunny. Each word
// is tested alone, so a single bad one changes only its own part.
std::string build_goal_net_route(const GoalNetPhysicsAtmosphereConfig& group) {
    const GoalNetPhysicsAtmosphereConfig& g = group;
    const std::string_view style = is_listed(kGoalNetGoalStyles, g.goal_style) ? std::string_view(g.goal_style) : "broadcast";
    const std::string_view system = is_listed(kGoalNetSystems, g.net_system) ? std::string_view(g.net_system) : "balanced";
    const std::string_view time = is_listed(kGoalNetTimesOfDay, g.time_of_day) ? std::string_view(g.time_of_day) : "afternoon";
    const std::string_view sky = is_listed(kGoalNetWeathers, g.weather) ? std::string_view(g.weather) : "sunny";
    return "index.html#game?goalStyle=" + detail::percent_encode(style) +
           "&netSystem=" + detail::percent_encode(system) + "&time=" + detail::percent_encode(time) +
           "&weather=" + detail::percent_encode(sky);
}

std::string build_audio_palette_route(const MatchAudioControlPaletteConfig& group) {
    // One lookup for the three lists below: the stored word if the list has it, else the caller's
    // fallback. The result is a view, so it must be used while both the record and the fallback
    // text exist.
    const auto listed_or = [](std::span<const std::string_view> words, const std::string& value,
                              std::string_view fallback) {
        return std::find(words.begin(), words.end(), value) != words.end() ? std::string_view(value) : fallback;
    };
    // Each list must stay paired with a fallback of the same kind, since the fallback is not
    // itself checked against the list.
    return "index.html#game?palette=" + detail::percent_encode(listed_or(kAudioPaletteIds, group.palette_id, "emerald")) +
           "&whistle=" + detail::percent_encode(listed_or(kRefereeWhistleCueIds, group.whistle_cue, "foul")) +
           "&lang=" + detail::percent_encode(listed_or(kAudioAnnouncerLangs, group.announcer_lang, "tr"));
}

// The two values follow different rules: the camera mode must be in its list, while the emblem
// shape is replaced only when empty. An unknown shape therefore reaches the page as stored,
// percent-encoded.
std::string build_camera_emblem_route(const CameraEmblemLifeConfig& group) {
    const std::string& shape = group.emblem.shape;
    const std::string& mode = group.camera_mode_id;
    const bool listed = std::find(std::begin(kCameraEmblemModeIds), std::end(kCameraEmblemModeIds), mode) !=
                        std::end(kCameraEmblemModeIds);
    // An unlisted mode with an empty shape gives camera=broadcast&shape=crown-shield.
    return "index.html#football-life?camera=" + detail::percent_encode(listed ? std::string_view(mode) : "broadcast") +
           "&shape=" + detail::percent_encode(shape.empty() ? std::string_view("crown-shield") : std::string_view(shape));
}

std::string build_gamepad_settlement_route(const GamepadFriendlySettlementConfig& group) {
    // Captures nothing and works only on its arguments, so the match type and pad preset lookups
    // cannot affect each other.
    const auto listed_or = [](std::span<const std::string_view> words, const std::string& value,
                              std::string_view fallback) {
        return std::find(words.begin(), words.end(), value) != words.end() ? std::string_view(value) : fallback;
    };
    // The scene comes from the nested settlement's match type, not from a field of the config
    // itself; an unlisted type gives scene=cup.
    return "index.html#menu?scene=" +
           detail::percent_encode(listed_or(kSettlementMatchTypes, group.settlement.match_type, "cup")) + "&gamepad=" +
           detail::percent_encode(listed_or(kGamepadSettlementPadPresets, group.gamepad_preset, "technical"));
}

// Brings the category to the spelling used in the address, replaces an empty model id, and reduces
// the view to one of two words.
std::string build_model_viewer_route(const ModelViewerSavePhoneConfig& group) {
    const std::string_view listed = group.model_category;
    const bool known = std::find(std::begin(kModelViewerCategories), std::end(kModelViewerCategories), listed) !=
                       std::end(kModelViewerCategories);
    // The list check must come before the spelling changes below, because it compares the category
    // as stored. The fallback already has the hyphenated spelling, so neither change alters it.
    std::string_view category = known ? listed : "club-vehicles";
    // For example, a listed "goalNets" passes the check and leaves as goal-nets; a category
    // matching neither of these two spellings is kept as it is.
    if (category == "goalNets") category = "goal-nets";
    if (category == "clubVehicles") category = "club-vehicles";
    // Only an empty id is replaced. The id is not checked against the category, so a model of
    // another category goes out unchanged.
    const std::string_view model = group.model_id.empty() ? std::string_view("club-bus-luxury") : group.model_id;
    // Anything but the exact word "back" gives front, so view is one of two plain words and can be
    // appended below without encoding.
    const std::string_view view = group.model_view == "back" ? "back" : "front";
    return "index.html#models?category=" + detail::percent_encode(category) +
           "&model=" + detail::percent_encode(model) + "&view=" + std::string(view);
}

// This address opens its own page rather than a section of index.html, so its query follows the
// file name directly. An unlisted preset gives sprint-carry-arc and an unlisted dribble mode gives
// sprint, each without touching the other; framePerf=1 is always added.
std::string build_player_motor_route(const PlayerMotorPerfRecord& group) {
    return "playermotor.html?preset=" +
           detail::percent_encode(is_listed(kPlayerMotorPresetIds, group.preset_id) ? std::string_view(group.preset_id)
                                                                                  : "sprint-carry-arc") +
           "&dribble=" +
           detail::percent_encode(is_listed(kPlayerDribbleModes, group.dribble_mode) ? std::string_view(group.dribble_mode)
                                                                                   : "sprint") +
           "&framePerf=1";
}

// The day period comes from the shown values and the business from the config, so the function
// takes the whole group record rather than the config alone.
std::string build_facility_mind_route(const FacilityMindFocusGroupRecord& group) {
    const auto listed_or = [](std::span<const std::string_view> words, const std::string& value,
                              std::string_view fallback) {
        return std::find(words.begin(), words.end(), value) != words.end() ? std::string_view(value) : fallback;
    };
    // An unlisted period with a listed business gives period=morning and keeps the business.
    return "index.html#team-facility?from=studio&period=" +
           detail::percent_encode(listed_or(kFacilityDayPeriods, group.shown.day_period, "morning")) + "&business=" +
           detail::percent_encode(listed_or(kFacilityBusinessIds, group.config.business_id, "club-market"));
}

// Reads only the shown half of the record; the config's settings do not affect this address.
std::string build_facility_decor_route(const FacilityDecorGroupRecord& group) {
    const std::string& accessory = group.shown.accessory_id;
    const std::string& surface_id = group.shown.surface_id;
    // These ids are tested for emptiness only, not against a list, so an unknown id is passed on.
    // Percent-encoding keeps characters such as & inside it from starting another query parameter.
    const std::string_view decor = accessory.empty() ? std::string_view("luxury-executive-computer") : accessory;
    const std::string_view surface = surface_id.empty() ? std::string_view("president-executive") : surface_id;
    return "index.html#team-facility?from=studio&decor=" + detail::percent_encode(decor) +
           "&surface=" + detail::percent_encode(surface);
}

// Station and angle are checked apart: an unlisted station gives box-high while a listed angle
// stays as stored.
std::string build_match_broadcast_route(const MatchBroadcastOffsideTurfConfig& group) {
    return "index.html#game?from=studio&station=" +
           detail::percent_encode(is_listed(kBroadcastStationIds, group.station_id) ? group.station_id : "box-high") +
           "&replay=" +
           detail::percent_encode(is_listed(kBroadcastReplayAngleIds, group.replay_angle) ? group.replay_angle
                                                                                         : "behindGoal");
}

// The career focus and the life mode training focus have separate lists and separate parameters,
// so a word valid for one may still fall back in the other: attack for focus, dribbling for
// flFocus.
std::string build_career_ops_route(const CareerOpsStaffTicketSessionConfig& held) {
    return "index.html#career?from=studio&focus=" +
           detail::percent_encode(is_listed(kCareerDevFocuses, held.dev_focus) ? held.dev_focus : "attack") +
           "&flFocus=" +
           detail::percent_encode(is_listed(kFlTrainingFocuses, held.training_focus) ? held.training_focus : "dribbling");
}

// Takes the config and the shown values as two arguments, because the keyboard mode and the replay
// model are shown values while the trace version is a setting.
std::string build_pad_trace_realism_route(const PadTraceRealismAuthorityConfig& held, const PadTraceShown& shown) {
    // The version is not clamped: 1 gives traceV=1, and every other number, such as 0 or 7, gives
    // traceV=2.
    return "index.html#game?from=studio&kb=" +
           detail::percent_encode(is_listed(kLocalKeyboardModes, shown.keyboard_mode) ? shown.keyboard_mode : "p2-full") +
           "&traceV=" + (held.trace_version == 1 ? "1" : "2") + "&model=" +
           detail::percent_encode(is_listed(kReplayPlayerModels, shown.replay_player_model) ? shown.replay_player_model
                                                                                           : "jov");
}

// The handoff mode chooses the page and the remaining values fill a query of the same form for
// both pages.
std::string build_match_handoff_auth_route(const MatchHandoffAuthDirectorConfig& held, const MatchHandoffAuthShown& shown) {
    // Only the exact word "training" opens the training page; an empty or unknown mode goes to the
    // match.
    const std::string_view page = held.handoff_mode == "training" ? "index.html#training" : "index.html#game";
    // The page is turned into a std::string first because the concatenation starts from it and a
    // string_view does not join with a literal through +. The generation is held to 1..9999, so 0
    // goes out as 1 and 12000 as 9999.
    return std::string(page) + "?from=studio&gameMode=" +
           detail::percent_encode(is_listed(kMatchStatusGameModes, shown.game_mode) ? shown.game_mode : "Normal") +
           "&outcome=" +
           detail::percent_encode(is_listed(kMatchOutcomes, held.match_outcome) ? held.match_outcome : "completed") +
           "&gen=" + std::to_string(std::clamp(held.career_generation, 1, 9999));
}

// Department, position and squad role are looked up one by one, with no test that they fit
// together. If only the position is unlisted, the address has pos=CF and the stored department and
// role.
std::string build_workforce_contracts_route(const WorkforceContractsConfig& held) {
    return "index.html#career?from=studio&dept=" +
           detail::percent_encode(is_listed(kStaffDepartments, held.department) ? held.department : "technical") +
           "&pos=" + detail::percent_encode(is_listed(kProcPlayerPositions, held.position) ? held.position : "CF") +
           "&role=" + detail::percent_encode(is_listed(kTransferSquadRoles, held.squad_role) ? held.squad_role : "star");
}

std::string build_ai_v3_decision_audit_route(const AiV3TacticalDecisionAuditConfig& group) {
    // The grade is one character, so a range test replaces a word list: 'A' to 'E' pass, while
    // 'F', a lower-case 'c' or a zero character gives 'B'. What passes is a plain letter and needs
    // no encoding.
    const char grade = group.condition_grade >= 'A' && group.condition_grade <= 'E' ? group.condition_grade : 'B';
    return "index.html#game?from=studio&aiV3Audit=1&delivery=" +
           detail::percent_encode(is_listed(kAiV3Deliveries, group.delivery) ? group.delivery : "near") +
           "&duty=" + detail::percent_encode(is_listed(kAiV3Duties, group.assignment_duty) ? group.assignment_duty : "runner") +
           "&cond=" + std::string(1, grade);
}

// The role and the replay version come from the config and the strategy from the shown values, so
// a caller must pass both halves of the same record.
std::string build_wasm_ffi_gpf_route(const WasmFfiGpfTelemetryConfig& held, const WasmFfiGpfShown& shown) {
    // An unlisted role gives CM and an unlisted strategy gives mid; a replay version of 0 becomes
    // 1 and 9 becomes 5.
    return "index.html#game?from=studio&gpf=1&role=" +
           detail::percent_encode(is_listed(kTeamAiRoles, held.role) ? held.role : "CM") + "&strategy=" +
           detail::percent_encode(is_listed(kTeamAiStrategyKinds, shown.strategy_kind) ? shown.strategy_kind : "mid") +
           "&gfr=" + std::to_string(std::clamp(held.gfr_replay_version, 1, 5));
}

namespace detail {

// Each entry ties a member to its field tables and its key in the document. Members that are the
// record itself use group; members with config and shown halves use group_with_shown, which puts
// both in one object. The keys are the stored names: after a key is changed, a document written
// with the old one no longer fills that member. No entry names a finish step or changes the pull
// rule, so rows are read without a closing step and a pull replaces the whole record.
constexpr GroupEntry<MatchControlFacilityLabWorkspaces> kMatchControlFacilityGroups[] = {
    group<&MatchControlFacilityLabWorkspaces::morale_tutorial_clock, kMoraleTutorialClockConfigFields>("moraleTutorialClock"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::coach_coverage, kCoachCoverageConfigFields, kCoachCoverageShownFields>("coachCoverage"),
    group<&MatchControlFacilityLabWorkspaces::realism_replay, kRealismReplayRecordFields>("realismReplay"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::player_skill_set_piece, kPlayerSkillSetPieceConfigFields, kPlayerSkillSetPieceShownFields>("playerSkillSetPiece"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::goal_net_physics, kGoalNetPhysicsConfigFields,
                     kGoalNetPhysicsShownFields>("goalNetPhysics"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::audio_control_palette, kAudioControlPaletteConfigFields, kAudioControlPaletteShownFields>("audioControlPalette"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::camera_emblem_life, kCameraEmblemLifeConfigFields, kCameraEmblemLifeShownFields>("cameraEmblemLife"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::gamepad_friendly_settlement, kGamepadSettlementConfigFields, kGamepadSettlementShownFields>("gamepadFriendlySettlement"),
    group<&MatchControlFacilityLabWorkspaces::model_save_phone, kModelViewerSavePhoneConfigFields>("modelSavePhone"),
    group<&MatchControlFacilityLabWorkspaces::player_motor_perf, kPlayerMotorPerfRecordFields>("playerMotorPerf"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::facility_mind_focus, kFacilityMindConfigFields, kFacilityMindShownFields>("facilityMindFocus"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::facility_decor_lineup, kFacilityDecorConfigFields, kFacilityDecorShownFields>("facilityDecorLineup"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::match_broadcast_offside, kMatchBroadcastConfigFields, kMatchBroadcastShownFields>("matchBroadcastOffside"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::career_ops_staff_ticket, kCareerOpsConfigFields, kCareerOpsShownFields>("careerOpsStaffTicket"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::pad_trace_realism, kPadTraceRealismConfigFields, kPadTraceShownFields>("padTraceRealism"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::match_handoff_auth, kMatchHandoffAuthConfigFields, kMatchHandoffAuthShownFields>("matchHandoffAuth"),
    group<&MatchControlFacilityLabWorkspaces::workforce_contracts, kWorkforceContractsConfigFields>("workforceContracts"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::ai_v3_decision_audit, kAiV3DecisionAuditConfigFields, kAiV3DecisionAuditShownFields>("aiV3DecisionAudit"),
    group_with_shown<&MatchControlFacilityLabWorkspaces::wasm_ffi_gpf, kWasmFfiGpfConfigFields, kWasmFfiGpfShownFields>("wasmFfiGpf"),
};

// Writes all groups in table order, each into the object new_group returns for its key. Members of
// the document under other keys are not addressed by this call.
void write_match_control_facility_groups(json& document, const MatchControlFacilityLabWorkspaces& records) {
    write_groups(kMatchControlFacilityGroups, records, document);
}

// Updates the records in place. A group that is missing or is not an object leaves its member as
// it was, so a caller who wants the starting values for such groups must pass a freshly
// constructed set.
void read_match_control_facility_groups(const json& document, MatchControlFacilityLabWorkspaces& records) {
    read_groups(kMatchControlFacilityGroups, document, records);
}

// Appends to the list without clearing it, so several sets of groups can be gathered into one
// vector, one call after another.
void list_match_control_facility_groups(std::vector<GroupLeaves>& groups) { list_groups(kMatchControlFacilityGroups, groups); }

// Copies from the first argument to the second. Both have the same type, so swapped arguments
// would compile and overwrite the document's records with the studio's.
void pull_match_control_facility_groups(const MatchControlFacilityLabWorkspaces& document, MatchControlFacilityLabWorkspaces& studio) { pull_groups(kMatchControlFacilityGroups, document, studio); }

}  // namespace detail

// Sets the starting values that differ from the records' own defaults; members not named here keep
// theirs. Where group_form is used, it comes after the values are set, so that it is applied to
// the final ones.
MatchControlFacilityLabWorkspaces::MatchControlFacilityLabWorkspaces() {
    // The skill lab holds the "elite-striker" player's four edited stats (the config's own are 80, 79, 80 and 79).
    player_skill_set_piece.config.stats.dribbling = 85;
    player_skill_set_piece.config.stats.tight_possession = 84;
    player_skill_set_piece.config.stats.finishing = 92;
    player_skill_set_piece.config.stats.low_pass = 78;
    // These hold their configs as their groups write them, so a fresh document reads back equal.
    match_handoff_auth.config = group_form(kMatchHandoffAuthConfigFields, match_handoff_auth.config);
    // This member is the config itself, with no shown half, so the whole record is replaced; the
    // assignments around it replace only .config and leave the shown values alone.
    workforce_contracts = group_form(kWorkforceContractsConfigFields, workforce_contracts);
    audio_control_palette.config = group_form(kAudioControlPaletteConfigFields, audio_control_palette.config);
    // The telemetry scenario's own defaults are blank (the director starts on its first preset): a fresh workspace
    // holds that preset, as the group holds it.
    const WasmFfiGpfTelemetryConfig preset{"v3-telemetry-full-ffi", 5, 2, true, true, 0.2, 0.75, 8.0, 3.0, true, 3.0, 2.6,
                                           "CM", 18.0, 19.2, 0.85, 0.35};
    // The preset's values are given by position, so they must follow the order of the config's
    // fields: a field inserted or moved there shifts the values after it, and neighbours of like
    // type would still compile.
    wasm_ffi_gpf.config = group_form(kWasmFfiGpfConfigFields, preset);
    // The decor group has always started at the default preset's floor (7.76) and morale (88), held as it writes
    // them; the config's own are 3.2 and 84.
    facility_decor_lineup.config.probe_world_y = 7.76;
    // Both edits must stay ahead of the group_form call below; made after it, they would be stored
    // without having passed through the group's rows.
    facility_decor_lineup.config.morale_value = 88;
    facility_decor_lineup.config = group_form(kFacilityDecorConfigFields, facility_decor_lineup.config);
    // The audit scenario's own defaults are blank (the director starts on its first preset): a fresh workspace holds
    // that preset, as the group holds it.
    const AiV3TacticalDecisionAuditConfig ai_preset{"v3-box-threat-override", 3, 2, "match-history", "shooter", 1, 0,
                                                    0.5, 1.0, 0, 0, "run", 'B', 6, 0.3, 0.7, 0.86, "cross_claimer",
                                                    "near", "corner_attack_near_runner_0", "runner", 0, 0.14, 0.72, 3,
                                                    0.25};
    // This is also filled by position, with runs of neighbouring numbers and words that the
    // compiler cannot tell apart when swapped. Its 'B' grade lies within A to E, so if the rows
    // keep it, the audit route sends it unchanged.
    ai_v3_decision_audit.config = group_form(kAiV3DecisionAuditConfigFields, ai_preset);
}

}  // namespace quor::jov
