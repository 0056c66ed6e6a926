// Movement and strategy rules of the web game's team AI (GPF): top speed, time to reach a point, the
// defending-movement test, role mindsets and strategies, the offside-trap compression and the force field.
// Distances in metres, speeds in m/s, times in ms.
#pragma once

#include <string>
#include <string_view>

namespace quor::jov {

/// Parameters of one strategy kind ("def", "mid" or "off").
struct TeamAiStrategyParams {
    std::string_view kind;
    double static_bias_mul;
    double defensive_base;
    double make_run_threshold;
    bool offside_trap;
};

/// Fixed values of the movement model.
inline constexpr double kTeamAiSprintVelocityMps = 8.0;
inline constexpr double kTeamAiTireSpeedPenalty = 0.3;
inline constexpr int kTeamAiPhysicsHz = 100;
inline constexpr int kTeamAiBallPredictionSizeMs = 3000;
inline constexpr int kTeamAiBallPredictionSlots = 300;

/// Whether the role is one of the ten two-letter codes (exact).
bool gpf_is_known_role(std::string_view role);
/// Top speed from tiredness and physical velocity factor (5.04..8.8 m/s).
double gpf_max_velocity_mps(double tired_factor, double physical_velocity);
/// Usual and optimistic time in ms to cover a distance from a current velocity towards the target.
void gpf_time_needed_for_distance_ms(double distance_m, double velocity_mps, double top_speed_mps, bool extended_range,
                                     double& usual_ms, double& optimistic_ms);
/// Whether the offset calls for a defending movement at this reference distance.
bool gpf_need_defending_movement(double reference_m, double offset_m);
/// 0 (defensive) .. 1 (attacking); 0.5 for an unknown role.
double gpf_ai_mindset_for_role(std::string_view role);
/// "def", "mid" or "off".
std::string gpf_strategy_kind_for_role(std::string_view role);
/// Parameters of a strategy kind; an unknown kind reads as "mid".
const TeamAiStrategyParams& gpf_strategy_params(std::string_view kind);
/// A player's x after the offside trap pulled him into the last 2 m before its line.
double gpf_apply_offside_trap_x(int side, double player_x, double line_x);
/// Force-field speed 0..8 m/s from attractor and repeller powers.
double gpf_force_field_speed_mps(double attractor_power, double repeller_power, double distance, double range);

}  // namespace quor::jov
