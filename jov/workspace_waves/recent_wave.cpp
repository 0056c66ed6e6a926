#include "jov/workspace_waves/recent_wave.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "jov/workspace_waves/wave_read.h"

namespace quor::jov {
namespace {

using nlohmann::json;

template <std::size_t N>
bool in_list(std::string_view text, const std::array<std::string_view, N>& words) {
    return std::find(words.begin(), words.end(), text) != words.end();
}

constexpr std::array<std::string_view, 16> kTutorialSteps{
    "move",         "shot",          "goal",           "cross",          "sprint",          "dribble",
    "short_pass",   "cross_goal",    "through_pass",   "corner_cross",   "penalty_goal",    "beat_defender",
    "shot_on_target", "free_kick_goal", "one_on_one_goal", "pressured_through_pass"};
constexpr std::array<std::string_view, 3> kMatchStates{"playing", "halftime", "replay"};
constexpr std::array<std::string_view, 5> kPersonalities{"attacking", "balanced", "defensive", "press_maniac",
                                                         "counter_master"};
constexpr std::array<std::string_view, 3> kDefensiveStyles{"balanced", "drop-back", "constant-pressure"};
constexpr std::array<std::string_view, 4> kBuildUps{"slow", "fast", "long-ball", "balanced"};
constexpr std::array<std::string_view, 4> kChanceCreations{"balanced", "possession", "forward-runs",
                                                           "direct-passing"};
constexpr std::array<std::string_view, 2> kBallFlightModels{"realistic", "engine"};
constexpr std::array<std::string_view, 4> kRealismProfiles{"long-ball-direct", "arcade-chaos", "park-the-bus",
                                                           "wyscout-pro"};
constexpr std::array<std::string_view, 7> kRecentReplayAngles{"low",       "trail",      "corner",    "reverse",
                                                              "broadcast", "behindGoal", "insideGoal"};
constexpr std::array<std::string_view, 7> kHapticEvents{"foul",       "header",        "goalpost",     "shot_left",
                                                        "shot_right", "dribble_heavy", "sprint_stride"};

constexpr std::array<std::string_view, 4> kArchetypePresets{"stopper-cb", "sweeper-gk", "elite-striker",
                                                            "tiki-taka-mid"};
constexpr std::array<std::string_view, 4> kSkillRoles{"GK", "DF", "MF", "FW"};
constexpr std::array<std::string_view, 13> kPositionCodes{"LWF", "SS",  "CF",  "RWF", "LMF", "DMF", "CMF",
                                                          "AMF", "RMF", "LB",  "CB",  "RB",  "GK"};
constexpr std::array<std::string_view, 6> kRoutineKinds{"penalty",        "throw-in",           "free-kick-near",
                                                        "free-kick-long", "corner-left-attack", "corner-right-attack"};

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

bool is_skill_role(std::string_view text) { return in_list(text, kSkillRoles); }
bool is_position_code(std::string_view text) { return in_list(text, kPositionCodes); }
bool is_match_state(std::string_view text) { return in_list(text, kMatchStates); }
bool is_personality(std::string_view text) { return in_list(text, kPersonalities); }
bool is_ball_flight_model(std::string_view text) { return in_list(text, kBallFlightModels); }

// Writers and readers of the groups, fields in record order.

json write_group(const MoraleTutorialClockWorkspaceSnapshot& r) {
    using detail::finite_or;
    return json{{"season", r.season},
                {"week", r.week},
                {"fixtureId", r.fixture_id},
                {"matchLengthMinutes", r.match_length_minutes},
                {"secondHalf", r.second_half},
                {"matchState", r.match_state},
                {"tutorialCompletedCount", r.tutorial_completed_count},
                {"activeTutorialStep", r.active_tutorial_step},
                {"inputDeadzone", finite_or(r.input_deadzone, 0.05f)},
                {"inputResponseRate", finite_or(r.input_response_rate, 2.0f)},
                {"showHeavyRainPuddles", r.show_heavy_rain_puddles}};
}

void read_group(const json& g, MoraleTutorialClockWorkspaceSnapshot& r) {
    using namespace detail;
    read_truncated_int(g, "season", r.season, 1, 99);
    read_truncated_int(g, "week", r.week, 1, 52);
    read_whole_text(g, "fixtureId", r.fixture_id, 1, 64);
    if (int minutes = 0; read_truncated_number(g, "matchLengthMinutes", minutes))
        r.match_length_minutes = MoraleTutorialClockWorkspaceSnapshot::normalize_match_length(minutes);
    read_switch(g, "secondHalf", r.second_half);
    read_enum(g, "matchState", r.match_state, &is_match_state);
    read_truncated_int(g, "tutorialCompletedCount", r.tutorial_completed_count, 0, 16);
    read_enum(g, "activeTutorialStep", r.active_tutorial_step,
              &MoraleTutorialClockWorkspaceSnapshot::is_valid_tutorial_step);
    read_fraction(g, "inputDeadzone", r.input_deadzone, 0.05f, 0.4f);
    read_fraction(g, "inputResponseRate", r.input_response_rate, 2.0f, 30.0f);
    read_switch(g, "showHeavyRainPuddles", r.show_heavy_rain_puddles);
}

json write_group(const CoachCoverageWorkspaceSnapshot& r) {
    return json{{"clubName", r.club_name},
                {"managerName", r.manager_name},
                {"personalitySlug", r.personality_slug},
                {"defensiveStyle", r.defensive_style},
                {"defensiveDepth", r.defensive_depth},
                {"buildUpPlay", r.build_up_play},
                {"chanceCreation", r.chance_creation},
                {"narrowAttackingWidth", r.narrow_attacking_width},
                {"ballFlightModel", r.ball_flight_model},
                {"uniformPattern", r.uniform_pattern},
                {"coverageViolations", r.coverage_violations}};
}

void read_group(const json& g, CoachCoverageWorkspaceSnapshot& r) {
    using namespace detail;
    read_whole_text(g, "clubName", r.club_name, 1, 48);
    read_free_text_or_empty(g, "managerName", r.manager_name, 48);
    read_enum(g, "personalitySlug", r.personality_slug, &is_personality);
    read_enum(g, "defensiveStyle", r.defensive_style, &CoachCoverageWorkspaceSnapshot::is_valid_defensive_style);
    read_truncated_int(g, "defensiveDepth", r.defensive_depth, 1, 100);
    read_enum(g, "buildUpPlay", r.build_up_play, &CoachCoverageWorkspaceSnapshot::is_valid_build_up);
    read_enum(g, "chanceCreation", r.chance_creation, &CoachCoverageWorkspaceSnapshot::is_valid_chance_creation);
    read_switch(g, "narrowAttackingWidth", r.narrow_attacking_width);
    read_enum(g, "ballFlightModel", r.ball_flight_model, &is_ball_flight_model);
    read_truncated_int(g, "uniformPattern", r.uniform_pattern, 0, 13);
    read_truncated_int(g, "coverageViolations", r.coverage_violations, 0, 9);
}

json write_group(const RealismReplayWorkspaceSnapshot& r) {
    using detail::finite_or;
    return json{{"profileId", r.profile_id},
                {"realTimebase", r.real_timebase},
                {"overallScore", finite_or(r.overall_score, 0.0f)},
                {"probeShotX", finite_or(r.probe_shot_x, 50.0f)},
                {"probeShotY", finite_or(r.probe_shot_y, -34.0f)},
                {"probeIsHeader", r.probe_is_header},
                {"probePassKind", r.probe_pass_kind},
                {"replayAngle", r.replay_angle},
                {"replayLoops", r.replay_loops},
                {"varOffsideDepthM", finite_or(r.var_offside_depth_m, 0.0f)},
                {"hapticEvent", r.haptic_event},
                {"hapticIntensity", finite_or(r.haptic_intensity, 0.0f)}};
}

void read_group(const json& g, RealismReplayWorkspaceSnapshot& r) {
    using namespace detail;
    read_enum(g, "profileId", r.profile_id, &RealismReplayWorkspaceSnapshot::is_valid_profile_id);
    read_switch(g, "realTimebase", r.real_timebase);
    read_fraction(g, "overallScore", r.overall_score, 0.0f, 100.0f);
    read_fraction(g, "probeShotX", r.probe_shot_x, 50.0f, 105.0f);
    read_fraction(g, "probeShotY", r.probe_shot_y, -34.0f, 34.0f);
    read_switch(g, "probeIsHeader", r.probe_is_header);
    read_truncated_int(g, "probePassKind", r.probe_pass_kind, 0, 6);
    read_enum(g, "replayAngle", r.replay_angle, &RealismReplayWorkspaceSnapshot::is_valid_replay_angle);
    read_truncated_int(g, "replayLoops", r.replay_loops, 1, 4);
    read_fraction(g, "varOffsideDepthM", r.var_offside_depth_m, 0.0f, 50.0f);
    read_enum(g, "hapticEvent", r.haptic_event, &RealismReplayWorkspaceSnapshot::is_valid_haptic_event);
    read_fraction(g, "hapticIntensity", r.haptic_intensity, 0.0f, 1.0f);
}

json write_group(const PlayerSkillSetPieceWorkspaceSnapshot& r) {
    return json{{"archetypePreset", r.archetype_preset},
                {"role", r.role},
                {"primaryPosition", r.primary_position},
                {"overall", r.overall},
                {"dribblingStat", r.dribbling_stat},
                {"tightPossessionStat", r.tight_possession_stat},
                {"finishingStat", r.finishing_stat},
                {"lowPassStat", r.low_pass_stat},
                {"touchLengthScale", detail::finite_or(r.touch_length_scale, 0.74f)},
                {"activeRoutine", r.active_routine},
                {"primaryTakerId", r.primary_taker_id},
                {"hasPlaystylePlus", r.has_playstyle_plus}};
}

void read_group(const json& g, PlayerSkillSetPieceWorkspaceSnapshot& r) {
    using namespace detail;
    read_enum(g, "archetypePreset", r.archetype_preset, &PlayerSkillSetPieceWorkspaceSnapshot::is_valid_archetype_preset);
    read_enum(g, "role", r.role, &is_skill_role);
    read_enum(g, "primaryPosition", r.primary_position, &is_position_code);
    read_truncated_int(g, "overall", r.overall, 40, 99);
    read_truncated_int(g, "dribblingStat", r.dribbling_stat, 40, 99);
    read_truncated_int(g, "tightPossessionStat", r.tight_possession_stat, 40, 99);
    read_truncated_int(g, "finishingStat", r.finishing_stat, 40, 99);
    read_truncated_int(g, "lowPassStat", r.low_pass_stat, 40, 99);
    read_fraction(g, "touchLengthScale", r.touch_length_scale, 0.74f, 1.48f);
    read_enum(g, "activeRoutine", r.active_routine, &PlayerSkillSetPieceWorkspaceSnapshot::is_valid_routine_kind);
    read_whole_text(g, "primaryTakerId", r.primary_taker_id, 1, 32);
    read_switch(g, "hasPlaystylePlus", r.has_playstyle_plus);
}

json write_group(const GoalNetPhysicsWorkspaceSnapshot& r) {
    using detail::finite_or;
    return json{{"presetId", r.preset_id},
                {"goalStyle", r.goal_style},
                {"netSystem", r.net_system},
                {"contactPanel", r.contact_panel},
                {"shotKind", r.shot_kind},
                {"shotSpeedMps", finite_or(r.shot_speed_mps, 5.0f)},
                {"ballPhysicsId", r.ball_physics_id},
                {"pitchCondition", r.pitch_condition},
                {"pitchStyle", r.pitch_style},
                {"grassStyle", r.grass_style},
                {"pitchLineColor", r.pitch_line_color},
                {"timeOfDay", r.time_of_day},
                {"weather", r.weather},
                {"peakPocketBulgeM", finite_or(r.peak_pocket_bulge_m, 0.0f)},
                {"floodlightsActive", r.floodlights_active}};
}

void read_group(const json& g, GoalNetPhysicsWorkspaceSnapshot& r) {
    using namespace detail;
    read_enum(g, "presetId", r.preset_id, &GoalNetPhysicsWorkspaceSnapshot::is_valid_preset);
    read_enum(g, "goalStyle", r.goal_style, &GoalNetPhysicsWorkspaceSnapshot::is_valid_goal_style);
    read_enum(g, "netSystem", r.net_system, &GoalNetPhysicsWorkspaceSnapshot::is_valid_net_system);
    read_enum(g, "contactPanel", r.contact_panel, &is_contact_panel);
    read_enum(g, "shotKind", r.shot_kind, &GoalNetPhysicsWorkspaceSnapshot::is_valid_shot_kind);
    read_fraction(g, "shotSpeedMps", r.shot_speed_mps, 5.0f, 55.0f);
    read_enum(g, "ballPhysicsId", r.ball_physics_id, &is_net_ball_physics);
    read_enum(g, "pitchCondition", r.pitch_condition, &is_net_pitch_condition);
    read_whole_text(g, "pitchStyle", r.pitch_style, 1, 24);
    read_whole_text(g, "grassStyle", r.grass_style, 1, 24);
    read_enum(g, "pitchLineColor", r.pitch_line_color, &is_line_color);
    read_enum(g, "timeOfDay", r.time_of_day, &is_time_of_day);
    read_enum(g, "weather", r.weather, &is_net_weather);
    read_fraction(g, "peakPocketBulgeM", r.peak_pocket_bulge_m, 0.0f, 2.0f);
    read_switch(g, "floodlightsActive", r.floodlights_active);
}

template <class Record>
void apply_recent_group(const json& document, const char* key, Record& record) {
    const auto it = document.find(key);
    if (it != document.end() && it->is_object()) read_group(*it, record);
}

}  // namespace

int MoraleTutorialClockWorkspaceSnapshot::normalize_match_length(int minutes) {
    // Distances in 64 bits: any int is accepted without overflow.
    int choice = 8;
    for (const int length : {4, 6, 8, 10, 12})
        if (std::llabs(static_cast<long long>(minutes) - length) < std::llabs(static_cast<long long>(minutes) - choice))
            choice = length;
    return choice;
}

bool MoraleTutorialClockWorkspaceSnapshot::is_valid_tutorial_step(std::string_view step) {
    return in_list(step, kTutorialSteps);
}

std::string MoraleTutorialClockWorkspaceSnapshot::build_tutorial_bootstrap_route() const {
    return "index.html#training?type=tutorial&tutorial=1&club=" + detail::percent_encode_rr(kSampleClubName);
}

bool CoachCoverageWorkspaceSnapshot::is_valid_defensive_style(std::string_view style) {
    return in_list(style, kDefensiveStyles);
}

bool CoachCoverageWorkspaceSnapshot::is_valid_build_up(std::string_view build_up) {
    return in_list(build_up, kBuildUps);
}

bool CoachCoverageWorkspaceSnapshot::is_valid_chance_creation(std::string_view creation) {
    return in_list(creation, kChanceCreations);
}

std::string CoachCoverageWorkspaceSnapshot::build_coach_coverage_route() const {
    const std::string_view physics = ball_flight_model == "engine" ? "engine" : "realistic";
    return "index.html#career-squad?tactics=v3&physics=" + detail::percent_encode_rr(physics) +
           "&depth=" + std::to_string(std::clamp(defensive_depth, 1, 100));
}

bool RealismReplayWorkspaceSnapshot::is_valid_profile_id(std::string_view profile) {
    return in_list(profile, kRealismProfiles);
}

bool RealismReplayWorkspaceSnapshot::is_valid_replay_angle(std::string_view angle) {
    return in_list(angle, kRecentReplayAngles);
}

bool RealismReplayWorkspaceSnapshot::is_valid_haptic_event(std::string_view event) {
    return in_list(event, kHapticEvents);
}

std::string RealismReplayWorkspaceSnapshot::build_realism_match_route() const {
    const std::string_view profile = is_valid_profile_id(profile_id) ? std::string_view(profile_id) : "wyscout-pro";
    const std::string_view angle = is_valid_replay_angle(replay_angle) ? std::string_view(replay_angle) : "broadcast";
    return "index.html#game?realism=1&profile=" + detail::percent_encode_rr(profile) +
           "&replayAngle=" + detail::percent_encode_rr(angle);
}

bool PlayerSkillSetPieceWorkspaceSnapshot::is_valid_archetype_preset(std::string_view preset) {
    return in_list(preset, kArchetypePresets);
}

bool PlayerSkillSetPieceWorkspaceSnapshot::is_valid_routine_kind(std::string_view routine) {
    return in_list(routine, kRoutineKinds);
}

std::string PlayerSkillSetPieceWorkspaceSnapshot::build_skill_setpiece_route() const {
    const std::string_view routine =
        is_valid_routine_kind(active_routine) ? std::string_view(active_routine) : "free-kick-near";
    const std::string_view shown_role = is_skill_role(role) ? std::string_view(role) : "FW";
    return "index.html#career-squad?setpiece=" + detail::percent_encode_rr(routine) +
           "&role=" + detail::percent_encode_rr(shown_role);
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
    return "index.html#game?goalStyle=" + detail::percent_encode_rr(style) +
           "&netSystem=" + detail::percent_encode_rr(system) + "&time=" + detail::percent_encode_rr(time) +
           "&weather=" + detail::percent_encode_rr(sky);
}

namespace detail {

void serialize_recent_lab_workspaces(json& document, const RecentLabWorkspaces& records) {
    document["moraleTutorialClock"] = write_group(records.morale_tutorial_clock);
    document["coachCoverage"] = write_group(records.coach_coverage);
    document["realismReplay"] = write_group(records.realism_replay);
    document["playerSkillSetPiece"] = write_group(records.player_skill_set_piece);
    document["goalNetPhysics"] = write_group(records.goal_net_physics);
}

void parse_recent_lab_workspaces(const json& document, RecentLabWorkspaces& records) {
    if (!document.is_object()) return;
    apply_recent_group(document, "moraleTutorialClock", records.morale_tutorial_clock);
    apply_recent_group(document, "coachCoverage", records.coach_coverage);
    apply_recent_group(document, "realismReplay", records.realism_replay);
    apply_recent_group(document, "playerSkillSetPiece", records.player_skill_set_piece);
    apply_recent_group(document, "goalNetPhysics", records.goal_net_physics);
}

}  // namespace detail
}  // namespace quor::jov
