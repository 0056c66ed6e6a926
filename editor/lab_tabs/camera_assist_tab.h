// The camera, assist and difficulty tab: the broadcast camera rig (context, mode, shot camera, presets, eight
// tuning values, a top-down preview of the ideal shot, live follow and snap of the 3D viewport) and the gameplay
// control (difficulty, six assist axes, switch indicator, speed gear, haptics), pushed together to the web game
// as "apply_camera_rig" and "apply_gameplay_control". It reports on the studio's status line.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "editor/draw_kit/draw_sink.h"
#include "editor/labs/lab_kit.h"

namespace quor::jov {
struct CameraRigWorkspaceSnapshot;
struct GameplayControlSnapshot;
struct BroadcastCameraShot;
struct BroadcastCameraSnapshot;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct CameraAssistLab {
    jov::CameraRigWorkspaceSnapshot& rig;
    jov::GameplayControlSnapshot& control;
    std::int32_t& bridge_gear;  ///< the studio bridge's whole gear, 1..4
    bool& live_follow;          ///< the broadcast camera drives the viewport every frame
    const std::uint32_t& workspace_revision;
    /// Moves the viewport camera onto the rig's shot: at once (`snap`) or by one smoothing step.
    std::function<void(bool snap)> frame_camera;
};

// --- the camera column ---------------------------------------------------------------------------------------

/// Context button: career watches from "manager-wide", training from "wide"; the camera follows a change.
void choose_camera_context(const CameraAssistLab& lab, std::string_view context);
/// Mode combo: the mode, and a jump of the viewport camera while it follows.
void choose_camera_mode(const CameraAssistLab& lab, std::string_view mode);
/// Preset button: the preset's rig on the current mode, keeping the context and the shot camera mode.
void press_camera_preset(const CameraAssistLab& lab, std::string_view preset);
/// After a tuning control changed: the preset becomes "custom" and the camera follows.
void camera_tuning_changed(const CameraAssistLab& lab);
/// The live follow box changed: when now set, the venue for the context and a jump onto the shot.
void camera_live_follow_changed(const CameraAssistLab& lab, lab::LabStageTarget& target);
/// Snap button: the venue for the context, the viewport camera onto the shot at once; returns the status text
/// (also toasted), naming the shot's field of view rounded to whole degrees.
std::string snap_camera_assist(const CameraAssistLab& lab, lab::LabStageTarget& target, float shot_fov_deg,
                               lab::LabStatus& status, Language lang);

/// The top-down shot preview: a map of the pitch `width` x 74 px at `corner`.
struct ShotPreviewMap {
    Vec2 corner;
    float width = 230.0f;
    float half_length = 52.5f;
    float half_width = 34.0f;
    /// A scene point (x, z) on the map, held inside its margins.
    Vec2 map(float x, float z) const;
};
inline constexpr float kShotPreviewHeight = 74.0f;
/// The view cone: the eye and the two far corners.
std::array<Vec2, 3> shot_preview_cone(Vec2 eye, Vec2 target, float fov_deg);
/// Background, frame, pitch, halfway line, cone, sight line, camera and ball.
void draw_shot_preview(DrawSink& sink, const ShotPreviewMap& map, const jov::BroadcastCameraShot& shot,
                       const jov::BroadcastCameraSnapshot& snapshot);

// --- the gameplay column ---------------------------------------------------------------------------------------

/// All six assist axes to one level ("assisted", "semi" or "manual").
void set_all_assists(jov::GameplayControlSnapshot& control, std::string_view level);
/// The switch indicator box: ticked unless the value is exactly "off".
bool next_switch_ticked(const jov::GameplayControlSnapshot& control);
/// A gear's button label: "%.0f" for whole gears, "%.1f" for halves.
std::string speed_gear_label(float gear);
/// The studio bridge's whole gear for a speed gear: rounded half away from zero, held to 1..4.
std::int32_t studio_bridge_gear(float gear);
/// Gear button: the speed gear and the studio bridge gear with it.
void press_speed_gear(const CameraAssistLab& lab, float gear);
/// The game speed above normal in whole per cent.
int game_speed_percent(const jov::GameplayControlSnapshot& control);

/// The payloads of "apply_camera_rig" and "apply_gameplay_control".
std::string camera_rig_payload(const jov::CameraRigWorkspaceSnapshot& rig);
std::string gameplay_control_payload(const jov::GameplayControlSnapshot& control);
/// The page script handing both payloads to the page in one call.
std::string camera_assist_script(std::string_view camera_payload, std::string_view gameplay_payload);
/// Push button: save, queue both commands whatever the save did, the script while the game shows; returns the
/// status text (also toasted).
std::string push_camera_assist(const CameraAssistLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status,
                               Language lang);

}  // namespace quor::editor
