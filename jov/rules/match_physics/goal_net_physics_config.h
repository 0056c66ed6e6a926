// The goal-net lab's settings record (a plain open record; evaluators hold what they read), the values its group
// shows beside it (the shot's speed, the net's peak bulge and the floodlights), and the words of its goals, nets,
// shots, balls, pitches, lines, times of day and weathers, each list stated once.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "jov/rules/common/config_and_shown.h"

namespace quor::jov {

/// Preset ids; the first is the default.
inline constexpr std::array<std::string_view, 4> kGoalNetPresetIds = {"power-top-bins", "wet-finesse-curl",
                                                                      "futsal-street-low", "snow-retro-chip"};
/// The 11 goal architectures, in catalogue order.
inline constexpr std::string_view kGoalNetGoalStyles[] = {"classic",      "broadcast", "slim",  "box",
                                                          "continental",  "training",  "retro", "championship",
                                                          "night",        "jov",       "street"};
/// The 6 net systems, in catalogue order.
inline constexpr std::string_view kGoalNetSystems[] = {"balanced", "loose", "tight", "hex", "diamond", "heavy"};
/// The net panels a shot meets.
inline constexpr std::string_view kGoalNetContactPanels[] = {"back", "side", "top"};
/// The shot kinds, in the lab's order.
inline constexpr std::string_view kGoalNetShotKinds[] = {"normal", "finesse", "chip", "driven", "power"};
/// The five balls, the default first.
inline constexpr std::string_view kGoalNetBallPhysicsIds[] = {"modern-match", "retro-leather", "futsal",
                                                              "training-light", "power-heavy"};
/// Pitch condition ids in the lab's order.
inline constexpr std::array<std::string_view, 7> kPitchConditionIds = {
    "pristine", "firm", "dry", "worn", "muddy", "muddy-heavy", "muddy-extreme"};
/// The pitch line colours, the default first.
inline constexpr std::string_view kGoalNetLineColours[] = {"white", "ivory", "yellow", "sky", "orange"};
/// The times of day, in the lab's order.
inline constexpr std::string_view kGoalNetTimesOfDay[] = {"day", "afternoon", "night"};
/// The weathers a match is played in, the default first.
inline constexpr std::string_view kGoalNetWeathers[] = {"sunny",      "rain",        "rain-heavy",
                                                        "snow-light", "snow-normal", "snow-heavy"};

/// The goal-net lab's configuration.
struct GoalNetPhysicsAtmosphereConfig {
    std::string preset_id = "power-top-bins";
    std::string goal_style = "broadcast";
    std::string net_system = "balanced";
    std::string contact_panel = "back";  ///< "back", "side" or "top"
    std::string shot_kind = "power";
    double shot_power01 = 0.92;
    double strike_quality01 = 0.88;
    bool power_boost = true;             ///< adds 1.8 m/s to the base shot speed
    double impact_height_m = 2.15;
    double impact_lateral_m = 2.65;
    std::string ball_physics_id = "modern-match";
    std::string pitch_condition = "pristine";
    std::string pitch_style = "broadcast";
    std::string grass_style = "stadium";
    std::string pitch_line_color = "white";
    std::string time_of_day = "afternoon";
    std::string weather = "sunny";

    friend bool operator==(const GoalNetPhysicsAtmosphereConfig&, const GoalNetPhysicsAtmosphereConfig&) = default;
};

/// What the lab shows beside its config: the configured shot's speed, the peak pocket bulge of its cloth impact
/// and whether the floodlights are on at the time of day (a fresh record: the values the group always started from).
struct GoalNetPhysicsShown {
    float shot_speed_mps = 43.1f;
    float peak_pocket_bulge_m = 0.65f;
    bool floodlights_active = true;

    friend bool operator==(const GoalNetPhysicsShown&, const GoalNetPhysicsShown&) = default;
};

/// The goal-net lab's workspace group record: its config and the values shown beside it.
using GoalNetPhysicsGroupRecord = ConfigAndShown<GoalNetPhysicsAtmosphereConfig, GoalNetPhysicsShown>;

}  // namespace quor::jov
