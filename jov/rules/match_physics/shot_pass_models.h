// Open-play and free-kick expected goals, pass completion probability and the shot geometry they use.
// Pitch coordinates in metres: x towards the attacking goal line at goal_x, y lateral; posts at y = +-3.66.
#pragma once

#include <cstdint>
#include <string_view>

namespace quor::jov {

/// xG of a penalty kick; it has no model of its own.
inline constexpr double kPenaltyXg = 0.7264325323475046;

/// Distance from (x, y) to the goal centre (goal_x, 0).
double real_shot_distance_m(double x, double y, double goal_x);
/// Angle the goal mouth subtends at (x, y); not clamped (it can exceed pi behind the goal line).
double real_goal_angle_rad(double x, double y, double goal_x);
/// Open-play xG from distance and goal angle (angle held to [0, pi], distance to [1, 60]).
double real_xg_open_play(double distance_m, double angle_rad, bool header);
/// Open-play xG of a shot from (x, y); the angle is held to at most pi.
double real_xg_open_play_at(double x, double y, bool header, double goal_x);
/// Direct free-kick xG from the distance to the goal centre; flat below 16 m and beyond 45 m.
double real_xg_free_kick(double distance_m);
/// Probability that a pass of the given kind (0-6; below 0 as 0, above 6 as 6) is completed.
double real_pass_success(double from_x, double from_y, double to_x, double to_y, std::int32_t kind,
                         double pitch_length);
/// Name of a pass kind: "simple" for a negative kind, "hand" above 6.
std::string_view real_pass_kind_name(std::int32_t kind);

}  // namespace quor::jov
