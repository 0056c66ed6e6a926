// Goal broadcast cameras: the seven stations, the six replay angles, the goal plan length and the
// count of goal frames and players that block a camera's view.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace quor::jov {

/// A camera pose in the pitch frame (x along, lateral across, height up), metres and degrees.
struct GoalBroadcastPose {
    double eye_x = 0;
    double eye_lateral = 0;
    double eye_height = 0;
    double target_x = 0;
    double target_lateral = 0;
    double target_height = 0;
    double fov_deg = 0;   ///< vertical field of view
};

/// Number of broadcast stations and of replay angles.
inline constexpr std::int32_t kGoalStationCount = 7;
inline constexpr std::int32_t kGoalReplayAngleCount = 6;

/// 3 for the short plan, else (6, 5, 5)[variant mod 3].
std::int32_t resolve_goal_director_plan_length(std::int32_t variant, bool short_plan);
/// Pose of a broadcast station framing the goal action at (focus_x, focus_lateral); sides and
/// direction are read by sign; unknown stations stand as "pitchside-low" with a wider frame.
GoalBroadcastPose compute_goal_director_station_eye(std::string_view station_id, double half_length,
                                                    double half_width, std::int32_t broadcast_side,
                                                    std::int32_t attack_direction, double focus_x,
                                                    double focus_lateral);
/// Pose of a replay angle (unknown ids shoot "broadcast").
GoalBroadcastPose compute_goal_replay_station_shot(std::string_view angle_id, double half_length, double half_width,
                                                   std::int32_t broadcast_side, std::int32_t attack_direction,
                                                   double focus_x, double focus_lateral, double ball_height,
                                                   double ball_lateral);
/// Goal frames and players between the eye and the target at 1.1 m; 99 when the eye stands over it.
std::int32_t count_goal_director_occluders(double eye_x, double eye_lateral, double eye_height, double target_x,
                                           double target_lateral,
                                           const std::vector<std::pair<double, double>>& players,
                                           double goal_line_x);

}  // namespace quor::jov
