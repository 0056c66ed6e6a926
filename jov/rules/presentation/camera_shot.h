// The ideal camera shot of a camera mode, a tuning and a snapshot of play.
#pragma once

#include "jov/rules/presentation/camera_modes.h"

namespace quor::jov {

/// Three 64-bit floats in the pitch frame: x along the pitch, y up, z across.
struct CameraVec3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// The play the camera frames.
struct CameraSnapshotSpec {
    CameraVec3 ball_position;
    CameraVec3 ball_velocity;       ///< m/s
    bool has_carrier = false;       ///< a player carries the ball
    CameraVec3 carrier_position;
    CameraVec3 carrier_facing;      ///< any length
    CameraVec3 carrier_velocity;
    double attack_dir_x = 1;        ///< heading along x when the carrier has neither facing nor speed
    bool carrier_focus = false;     ///< framing leans toward the subject
    CameraVec3 action_point;        ///< point of play the side rigs frame
    bool lock_subject = false;      ///< overhead and default rigs frame the subject alone
    double half_length_m = 52.5;
    double half_width_m = 34;
    double field_scale = 1;         ///< pitch scale against a full-size pitch
};

/// The resolved camera.
struct CameraShotSpec {
    CameraVec3 eye;
    CameraVec3 target;
    double fov_deg = 0;
    double tracking_scale = 0;
    double radar_clearance_m = 0;   ///< only the overhead and default rigs have one
    double eye_to_target_m = 0;
};

/// Eye, target, field of view, tracking scale, radar clearance and distance of the mode's rig.
CameraShotSpec resolve_ideal_camera_shot(const CameraModeSpec& mode, const CameraTuningSpec& tuning,
                                         const CameraSnapshotSpec& snapshot);

}  // namespace quor::jov
