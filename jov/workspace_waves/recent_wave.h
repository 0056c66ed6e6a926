// Snapshot records of the recent labs and the writer and reader of their workspace groups. Every whole number
// of this wave is cut toward zero (not rounded) before its clamp or mapping; every fraction takes its lower
// bound when it lies beyond the float range. Each record carries static validators of its word fields and a
// route builder giving the web game's relative address of its lab.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/common/sample_names.h"

namespace quor::jov {

/// Morale, tutorial and clock lab: the season's calendar, the match clock and the first-run tutorial.
struct MoraleTutorialClockWorkspaceSnapshot {
    int season = 1;
    int week = 12;
    std::string fixture_id = "lg-w12-cm-cv";
    int match_length_minutes = 8;
    bool second_half = false;
    std::string match_state = "playing";
    int tutorial_completed_count = 6;
    std::string active_tutorial_step = "shot";
    float input_deadzone = 0.18f;
    float input_response_rate = 12.0f;
    bool show_heavy_rain_puddles = true;

    /// The allowed match length (4, 6, 8, 10 or 12 minutes) nearest to `minutes`, ties going to the shorter.
    static int normalize_match_length(int minutes);
    /// One of the 16 tutorial steps ("move", "shot", … "pressured_through_pass").
    static bool is_valid_tutorial_step(std::string_view step);
    /// The first-run tutorial with the sample club; the same whatever the record holds.
    std::string build_tutorial_bootstrap_route() const;

    bool operator==(const MoraleTutorialClockWorkspaceSnapshot&) const = default;
};

/// Coach coverage lab: the coach's profile, the side's tactics and the coverage audit's findings.
struct CoachCoverageWorkspaceSnapshot {
    std::string club_name{kSampleClubName};
    std::string manager_name{kSampleManagerName};
    std::string personality_slug = "press_maniac";
    std::string defensive_style = "constant-pressure";
    int defensive_depth = 64;
    std::string build_up_play = "fast";
    std::string chance_creation = "forward-runs";
    bool narrow_attacking_width = false;
    std::string ball_flight_model = "realistic";
    int uniform_pattern = 0;
    int coverage_violations = 0;

    /// "balanced", "drop-back" or "constant-pressure".
    static bool is_valid_defensive_style(std::string_view style);
    /// "slow", "fast", "long-ball" or "balanced".
    static bool is_valid_build_up(std::string_view build_up);
    /// "balanced", "possession", "forward-runs" or "direct-passing".
    static bool is_valid_chance_creation(std::string_view creation);
    /// The squad screen's tactics v3 view with the ball flight model and the defensive depth.
    std::string build_coach_coverage_route() const;

    bool operator==(const CoachCoverageWorkspaceSnapshot&) const = default;
};

/// Realism and replay lab: the realism profile, the expected-goal probe, replays, VAR line and haptics.
struct RealismReplayWorkspaceSnapshot {
    std::string profile_id = "wyscout-pro";
    bool real_timebase = false;
    float overall_score = 96.0f;
    float probe_shot_x = 93.0f;
    float probe_shot_y = 4.2f;
    bool probe_is_header = false;
    int probe_pass_kind = 0;
    std::string replay_angle = "broadcast";
    int replay_loops = 2;
    float var_offside_depth_m = 14.0f;
    std::string haptic_event = "shot_right";
    float haptic_intensity = 0.78f;

    /// "long-ball-direct", "arcade-chaos", "park-the-bus" or "wyscout-pro".
    static bool is_valid_profile_id(std::string_view profile);
    /// "low", "trail", "corner", "reverse", "broadcast", "behindGoal" or "insideGoal".
    static bool is_valid_replay_angle(std::string_view angle);
    /// "foul", "header", "goalpost", "shot_left", "shot_right", "dribble_heavy" or "sprint_stride".
    static bool is_valid_haptic_event(std::string_view event);
    /// The live match in realism mode at the profile and replay angle (invalid ones giving the defaults).
    std::string build_realism_match_route() const;

    bool operator==(const RealismReplayWorkspaceSnapshot&) const = default;
};

/// Player skill and set-piece lab: the player archetype, role, position and ratings, and the routine.
struct PlayerSkillSetPieceWorkspaceSnapshot {
    std::string archetype_preset = "elite-striker";
    std::string role = "FW";
    std::string primary_position = "CF";
    int overall = 87;
    int dribbling_stat = 85;
    int tight_possession_stat = 84;
    int finishing_stat = 92;
    int low_pass_stat = 78;
    float touch_length_scale = 0.88f;
    std::string active_routine = "free-kick-near";
    std::string primary_taker_id = "p_20";
    bool has_playstyle_plus = true;

    /// "stopper-cb", "sweeper-gk", "elite-striker" or "tiki-taka-mid".
    static bool is_valid_archetype_preset(std::string_view preset);
    /// "penalty", "throw-in", "free-kick-near", "free-kick-long", "corner-left-attack" or "corner-right-attack".
    static bool is_valid_routine_kind(std::string_view routine);
    /// The squad screen at the routine and role (invalid ones giving "free-kick-near" and "FW").
    std::string build_skill_setpiece_route() const;

    bool operator==(const PlayerSkillSetPieceWorkspaceSnapshot&) const = default;
};

/// Goal net physics lab: the goal and net, the shot into it, the ball and pitch, the light and weather.
struct GoalNetPhysicsWorkspaceSnapshot {
    std::string preset_id = "power-top-bins";
    std::string goal_style = "broadcast";
    std::string net_system = "balanced";
    std::string contact_panel = "back";
    std::string shot_kind = "power";
    float shot_speed_mps = 43.1f;
    std::string ball_physics_id = "modern-match";
    std::string pitch_condition = "pristine";
    std::string pitch_style = "broadcast";
    std::string grass_style = "stadium";
    std::string pitch_line_color = "white";
    std::string time_of_day = "afternoon";
    std::string weather = "sunny";
    float peak_pocket_bulge_m = 0.65f;
    bool floodlights_active = true;

    /// "power-top-bins", "snow-retro-chip", "wet-finesse-curl" or "futsal-street-low".
    static bool is_valid_preset(std::string_view preset);
    /// One of the eleven goal architectures ("box" … "championship").
    static bool is_valid_goal_style(std::string_view style);
    /// "hex", "loose", "tight", "heavy", "diamond" or "balanced".
    static bool is_valid_net_system(std::string_view system);
    /// "chip", "power", "normal", "driven" or "finesse".
    static bool is_valid_shot_kind(std::string_view kind);
    /// The live match with goal style, net system, time of day and weather (invalid ones giving defaults).
    std::string build_goal_net_route() const;

    bool operator==(const GoalNetPhysicsWorkspaceSnapshot&) const = default;
};

/// The recent wave's records as the workspace holds them, one member per group.
struct RecentLabWorkspaces {
    MoraleTutorialClockWorkspaceSnapshot morale_tutorial_clock;
    CoachCoverageWorkspaceSnapshot coach_coverage;
    RealismReplayWorkspaceSnapshot realism_replay;
    PlayerSkillSetPieceWorkspaceSnapshot player_skill_set_piece;
    GoalNetPhysicsWorkspaceSnapshot goal_net_physics;

    bool operator==(const RecentLabWorkspaces&) const = default;
};

namespace detail {

/// Stores every recent group under its key in the document object, replacing what was there.
void serialize_recent_lab_workspaces(nlohmann::json& document, const RecentLabWorkspaces& records);
/// Applies every recent group that is present and an object onto its record; anything else is left alone.
void parse_recent_lab_workspaces(const nlohmann::json& document, RecentLabWorkspaces& records);

}  // namespace detail
}  // namespace quor::jov
