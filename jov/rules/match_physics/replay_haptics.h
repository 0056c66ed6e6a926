// Replay camera direction (seven angles, their orbits, offside orbit, near-miss angle, replay plans) and
// controller haptics (dual-motor rumbles of kicks, headers, fouls, post hits, dribbles and strides).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

/// Orbit of a replay camera around its subject.
struct ReplayOrbit {
    double yaw_rad = 0.0;
    double pitch_rad = 0.0;
    double distance_m = 0.0;
};

/// One rumble of a dual-motor controller.
struct HapticRumble {
    double duration_ms = 0.0;
    double strong_mag = 0.0;  ///< strong motor (left)
    double weak_mag = 0.0;    ///< weak motor (right)
    std::string channel;      ///< "ball", "duel", "tackle", "step"; empty for no rumble
    bool triggered = false;
};

/// The seven replay angle ids, in their fixed order.
const std::array<std::string_view, 7>& all_replay_camera_angles();
/// True for exactly the seven ids (case-sensitive).
bool is_valid_replay_camera_angle(std::string_view angle);
/// Orbit of an angle; "broadcast" for any unknown text.
ReplayOrbit replay_orbit_preset(std::string_view angle);
/// Orbit of an offside (VAR) replay at that line depth; a non-finite depth gives distance 30.
ReplayOrbit resolve_offside_replay_orbit(double depth_m);
/// Angle for a shot that passed the goal line at (lateral_m, height_m).
std::string resolve_near_miss_angle(double lateral_m, double height_m, double post_half_width_m,
                                    double bar_height_m);
/// Replay plan of max(loops, 1) angles from the plan pair (index & 7); a valid forced angle ends it and
/// neighbouring duplicates are repaired.
std::vector<std::string> resolve_replay_director_plan(std::int32_t plan_index, std::int32_t loops,
                                                      std::string_view forced_angle);

/// Rumble of a kick or header (header wins); no rumble when neither.
HapticRumble compute_kick_contact_haptic(bool kick, bool header, double contact_speed, std::string_view foot);
/// Rumble of a foul of severity 0..1.
HapticRumble compute_foul_impact_haptic(double severity);
/// Rumble of a ball hitting the goal frame.
HapticRumble compute_goalpost_impact_haptic(double impact_speed);
/// Rumble of a dribble touch.
HapticRumble compute_dribble_touch_haptic(double touch, bool heavy);
/// Rumble of a running stride; not triggered at low speed ratios.
HapticRumble compute_turf_stride_haptic(double speed_ratio, bool boost);
/// Stride length at a running speed: 0.82, 1.12 or 1.48 m.
double stride_step_distance_m(double speed_mps);

}  // namespace quor::jov
