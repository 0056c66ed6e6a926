// The camera rig group's field rows and its group in the workspace document: the reader, the writer, the camera
// page's controls (their kinds, labels, ranges and the words they offer) and the camera rig payload take their keys,
// ranges and words from these rows.
#pragma once

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace/studio_audio_camera_snapshots.h"

namespace quor::jov {

/// The camera page's words of the contexts, the presets it offers (the rig turns "custom" itself) and the shot
/// camera, in the page's order.
inline constexpr WordLabel kCameraRigContextLabels[] = {
    {"standard", "Standard", "Standart"}, {"career", "Career", "Kariyer"},  {"multiplayer", "Multi", "Çoklu"},
    {"training", "Train", "Antrenman"},   {"street", "Street", "Halı Saha"},
};
inline constexpr WordLabel kCameraRigPresetLabels[] = {
    {"default", "Default", "Varsayılan"},        {"broadcast", "Broadcast", "Yayın"},
    {"competitive", "Competitive", "Rekabetçi"}, {"managerial", "Managerial", "Menajer"},
    {"immersive", "Immersive", "Sinematik"},
};
inline constexpr WordLabel kCameraRigShotCameraLabels[] = {
    {"off", "Off", "Kapalı"}, {"mine", "Mine", "Benim"}, {"all", "All", "Tümü"}};

/// The group's rows, fields in record order; the payload carries every one as the group writes it. The mode's combo
/// is the camera page's own (its labels are the camera modes' catalogue's).
inline constexpr Field<CameraRigWorkspaceSnapshot> kCameraRigFields[] = {
    field<&CameraRigWorkspaceSnapshot::context>("context")
        .in_group(word(CameraRigWorkspaceSnapshot::kContexts))
        .in_payload()
        .edited(buttons_hint("", "", kCameraRigContextLabels)),
    field<&CameraRigWorkspaceSnapshot::mode>("mode").in_group(word(CameraRigWorkspaceSnapshot::kModes)).in_payload(),
    field<&CameraRigWorkspaceSnapshot::preset>("preset")
        .in_group(word(CameraRigWorkspaceSnapshot::kPresets))
        .in_payload()
        .edited(buttons_hint("", "", kCameraRigPresetLabels)),
    field<&CameraRigWorkspaceSnapshot::height>("height")
        .in_group(step(-10, 10))
        .in_payload()
        .edited(rule_slider_hint("Height", "Yükseklik")),
    field<&CameraRigWorkspaceSnapshot::zoom>("zoom")
        .in_group(step(-10, 10))
        .in_payload()
        .edited(rule_slider_hint("Zoom", "Zoom")),
    field<&CameraRigWorkspaceSnapshot::tracking_speed>("trackingSpeed")
        .in_group(step(0, 20))
        .in_payload()
        .edited(rule_slider_hint("Track Spd", "Takip Hızı")),
    field<&CameraRigWorkspaceSnapshot::ball_focus>("ballFocus")
        .in_group(step(0, 20))
        .in_payload()
        .edited(rule_slider_hint("Ball Focus", "Top Odağı")),
    field<&CameraRigWorkspaceSnapshot::lateral_offset>("lateralOffset")
        .in_group(step(-10, 10))
        .in_payload()
        .edited(rule_slider_hint("Lateral", "Yanal Ofset")),
    field<&CameraRigWorkspaceSnapshot::pitch_angle>("pitchAngle")
        .in_group(step(-10, 10))
        .in_payload()
        .edited(rule_slider_hint("Pitch Ang", "Eğim Açısı")),
    field<&CameraRigWorkspaceSnapshot::dynamic_zoom>("dynamicZoom")
        .in_group(step(0, 10))
        .in_payload()
        .edited(rule_slider_hint("Dyn Zoom", "Dinamik Zoom")),
    field<&CameraRigWorkspaceSnapshot::power_shot_zoom>("powerShotZoom")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Power Shot Zoom", "Sert Şut Zoom")),
    field<&CameraRigWorkspaceSnapshot::shot_camera_mode>("shotCameraMode")
        .in_group(word(CameraRigWorkspaceSnapshot::kShotCameraModes))
        .in_payload()
        .edited(combo_hint("ShotCam", "Şut Kam", kCameraRigShotCameraLabels, 1)),
};

/// The rows the camera page places on their own: its contexts, presets and shot camera (the sliders and the power
/// shot's box it finds by their hints).
inline constexpr const Field<CameraRigWorkspaceSnapshot>& kCameraRigContextRow = row_named(kCameraRigFields, "context");
inline constexpr const Field<CameraRigWorkspaceSnapshot>& kCameraRigPresetRow = row_named(kCameraRigFields, "preset");
inline constexpr const Field<CameraRigWorkspaceSnapshot>& kCameraRigShotCameraRow =
    row_named(kCameraRigFields, "shotCameraMode");

/// The group in the workspace document.
inline constexpr auto kCameraRigGroup = document_group<kCameraRigFields>("cameraRig");

}  // namespace quor::jov
