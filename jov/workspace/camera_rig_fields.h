// The camera rig group's field rows and its group in the workspace document: the reader, the writer, the camera
// page's tuning sliders and the camera rig payload take their keys, ranges and words from these rows.
#pragma once

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/lab_group.h"
#include "jov/workspace/studio_audio_camera_snapshots.h"

namespace quor::jov {

/// The group's rows, fields in record order; the payload carries every one as the group writes it.
inline constexpr Field<CameraRigWorkspaceSnapshot> kCameraRigFields[] = {
    field<&CameraRigWorkspaceSnapshot::context>("context")
        .in_group(word(CameraRigWorkspaceSnapshot::kContexts))
        .in_payload(),
    field<&CameraRigWorkspaceSnapshot::mode>("mode").in_group(word(CameraRigWorkspaceSnapshot::kModes)).in_payload(),
    field<&CameraRigWorkspaceSnapshot::preset>("preset")
        .in_group(word(CameraRigWorkspaceSnapshot::kPresets))
        .in_payload(),
    field<&CameraRigWorkspaceSnapshot::height>("height").in_group(step(-10, 10)).in_payload(),
    field<&CameraRigWorkspaceSnapshot::zoom>("zoom").in_group(step(-10, 10)).in_payload(),
    field<&CameraRigWorkspaceSnapshot::tracking_speed>("trackingSpeed").in_group(step(0, 20)).in_payload(),
    field<&CameraRigWorkspaceSnapshot::ball_focus>("ballFocus").in_group(step(0, 20)).in_payload(),
    field<&CameraRigWorkspaceSnapshot::lateral_offset>("lateralOffset").in_group(step(-10, 10)).in_payload(),
    field<&CameraRigWorkspaceSnapshot::pitch_angle>("pitchAngle").in_group(step(-10, 10)).in_payload(),
    field<&CameraRigWorkspaceSnapshot::dynamic_zoom>("dynamicZoom").in_group(step(0, 10)).in_payload(),
    field<&CameraRigWorkspaceSnapshot::power_shot_zoom>("powerShotZoom").in_group(on_off()).in_payload(),
    field<&CameraRigWorkspaceSnapshot::shot_camera_mode>("shotCameraMode")
        .in_group(word(CameraRigWorkspaceSnapshot::kShotCameraModes))
        .in_payload(),
};

/// The rows whose words the camera page offers.
inline constexpr const Field<CameraRigWorkspaceSnapshot>& kCameraRigContextRow = kCameraRigFields[0];
inline constexpr const Field<CameraRigWorkspaceSnapshot>& kCameraRigModeRow = kCameraRigFields[1];
inline constexpr const Field<CameraRigWorkspaceSnapshot>& kCameraRigPresetRow = kCameraRigFields[2];
inline constexpr const Field<CameraRigWorkspaceSnapshot>& kCameraRigShotCameraRow = kCameraRigFields[11];

/// The rows the camera page's tuning sliders slide.
inline constexpr const Field<CameraRigWorkspaceSnapshot>& kCameraRigHeightRow = kCameraRigFields[3];
inline constexpr const Field<CameraRigWorkspaceSnapshot>& kCameraRigZoomRow = kCameraRigFields[4];
inline constexpr const Field<CameraRigWorkspaceSnapshot>& kCameraRigTrackingRow = kCameraRigFields[5];
inline constexpr const Field<CameraRigWorkspaceSnapshot>& kCameraRigBallFocusRow = kCameraRigFields[6];
inline constexpr const Field<CameraRigWorkspaceSnapshot>& kCameraRigLateralRow = kCameraRigFields[7];
inline constexpr const Field<CameraRigWorkspaceSnapshot>& kCameraRigPitchRow = kCameraRigFields[8];
inline constexpr const Field<CameraRigWorkspaceSnapshot>& kCameraRigDynamicZoomRow = kCameraRigFields[9];

/// The group in the workspace document.
inline constexpr auto kCameraRigGroup = lab_group<kCameraRigFields>("cameraRig");

}  // namespace quor::jov
