// The broadcast camera: a pure solver that frames play in one of thirteen television camera modes from
// user tuning and a snapshot of the play, a director that eases toward that ideal shot, and the
// conversion of a shot into orbit-camera values (target, distance, yaw, pitch, field of view).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace quor::jov {

/// Row index of the mode table, 0..12.
using BroadcastCameraModeId = std::uint8_t;

/// One row of the constant mode table.
struct BroadcastCameraModeSpec {
    BroadcastCameraModeId id;
    std::string_view key;
    std::string_view label_tr;
    std::string_view label_en;
    float fov_deg;
    float height_m;
    float stand_distance_m;
    float stand_follow;
    float stand_min_m;
    float stand_max_m;
    float look_follow;
    float look_limit_m;
    float look_height_m;
    float lateral_limit_m;
    float follow_rate;
    float back_distance_m;
    float top_height_m;
    float wing_lift_m;
};

/// User tuning as whole numbers.
struct BroadcastCameraTuning {
    std::int32_t height = 0;
    std::int32_t zoom = 0;
    std::int32_t tracking_speed = 10;
    std::int32_t ball_focus = 10;
    std::int32_t lateral_offset = 0;
    std::int32_t pitch_angle = 0;
    std::int32_t dynamic_zoom = 4;
    bool power_shot_zoom = true;  ///< carried for the web game

    /// "broadcast", "immersive", "managerial", "competitive", or the default row for any other name.
    static BroadcastCameraTuning preset_by_name(std::string_view name);
};

/// The play at one instant.
struct BroadcastCameraSnapshot {
    Vec3 ball_position{0.0f, 0.22f, 0.0f};
    Vec3 ball_velocity;
    bool has_focus_player = false;
    bool focus_has_ball = false;
    Vec3 focus_position;
    Vec3 focus_facing;
    Vec3 focus_velocity;
    float attack_sign = 1.0f;
    float pitch_half_length = 52.5f;
    float pitch_half_width = 34.0f;
    float venue_scale = 1.0f;
};

/// Eye, look-at point and vertical field of view.
struct BroadcastCameraShot {
    Vec3 eye;
    Vec3 look_at;
    float fov_deg = 45.0f;
    friend bool operator==(const BroadcastCameraShot&, const BroadcastCameraShot&) = default;
};

/// The thirteen mode rows in id order.
std::span<const BroadcastCameraModeSpec> all_broadcast_camera_modes();
/// The row of a mode; ids of 13 or more give row 0.
const BroadcastCameraModeSpec& broadcast_camera_mode_spec(BroadcastCameraModeId id);
/// The id of the row whose key equals the text exactly; 0 for any other text.
BroadcastCameraModeId broadcast_camera_mode_from_key(std::string_view key);
/// True exactly for the thirteen keys.
bool is_valid_broadcast_camera_mode_key(std::string_view key);
/// 0.45 for a negative tracking speed, else 0.45 + 1.1 x min(speed / 20, 1).
float camera_tracking_scale(const BroadcastCameraTuning& tuning);
/// Field of view of a mode for a ball speed, held to 20..68 degrees.
float resolve_broadcast_camera_fov(const BroadcastCameraModeSpec& mode, const BroadcastCameraTuning& tuning,
                                   float ball_speed);
/// Extra lift as play reaches the near wing; 0 for an offset that is not positive.
float near_wing_radar_clearance(float offset, float span, float power_gain, float smooth_gain, float scale);
/// The ideal shot of a mode; pure.
BroadcastCameraShot resolve_ideal_broadcast_shot(BroadcastCameraModeId mode, const BroadcastCameraTuning& tuning,
                                                 const BroadcastCameraSnapshot& snap);
/// Orbit values of a shot: target = look-at, distance at least 0.5, yaw and pitch in radians, field of
/// view held to 20..85.
void broadcast_shot_to_orbit(const BroadcastCameraShot& shot, DVec3& target, float& distance, float& yaw, float& pitch,
                             float& fov_deg);

/// Eases its shot toward the ideal one every frame.
struct BroadcastCameraDirector {
    BroadcastCameraModeId mode = 0;
    BroadcastCameraTuning tuning;
    BroadcastCameraShot current;
    bool has_shot = false;

    void reset();
    /// Jumps to the ideal shot.
    BroadcastCameraShot snap_immediate(const BroadcastCameraSnapshot& snap);
    /// Exponential follow at the mode's rate (frame time capped at 0.1 s); jumps on the first shot.
    BroadcastCameraShot step(float dt, const BroadcastCameraSnapshot& snap);
};

}  // namespace quor::jov
