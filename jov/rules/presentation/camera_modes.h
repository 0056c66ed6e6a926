// The thirteen canonical camera modes, the user's tuning on top of a mode, and the small formulas of
// tracking scale, field of view and near-wing radar clearance.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/common/camera_tuning.h"

namespace quor::jov {

/// One camera mode: its rig and base geometry.
struct CameraModeSpec {
    std::string id;               ///< lookup key
    std::string rig;              ///< geometry rig of the ideal shot
    double fov_deg = 0;           ///< base vertical field of view
    double eye_height_m = 0;      ///< base eye height
    double eye_distance_m = 0;    ///< base eye distance behind the target (broadcast-like rigs)
    double distance_follow = 0;   ///< share of the lateral target position the distance follows
    double min_distance_m = 0;    ///< lower bound of the eye distance
    double max_distance_m = 0;    ///< upper bound of the eye distance
    double target_follow = 0;     ///< share of the lateral play position the target follows
    double target_reach_m = 0;    ///< how far the target may move laterally
    double target_height_m = 0;   ///< target height above the pitch
    double track_limit_x_m = 0;   ///< how far along the pitch the target may move
    double follow_rate = 0;       ///< per-mode follow rate (carried, not read here)
    double standoff_m = 0;        ///< rig-specific stand-off distance
    double top_height_m = 0;      ///< eye height of the overhead rig
    double radar_weight = 0;      ///< weight of the smooth part of the radar clearance
};

/// The thirteen modes in table order.
const std::vector<CameraModeSpec>& all_canonical_camera_modes();
/// Copy of the mode with exactly this id, else of "broadcast".
CameraModeSpec canonical_camera_mode(std::string_view id);
/// 0.45 + 1.1 x (tracking speed / 20), unbounded.
double camera_tracking_scale(double tracking_speed);
/// Base field of view, narrowed by zoom and widened by ball speed, held to [20, 68] degrees.
double resolve_camera_fov(const CameraModeSpec& mode, const CameraTuningSpec& tuning, double ball_speed_mps);
/// Clearance that keeps the near-wing radar graphic off play near the touchline; 0 for offset <= 0.
double near_wing_radar_clearance(double offset, double reach, double power_gain, double smooth_gain, double scale);

}  // namespace quor::jov
