// The fixed camera the overlay tests draw against.
#pragma once

#include "editor/overlays/overlay_view.h"

namespace quor::editor::testing {

/// Looks down on the origin from 60 m (eye at about (0, 28.8, 52.7)) over a 1600 x 1000 image at (100, 50): the
/// whole pitch projects, and points beyond z = 68 on the ground lie behind the camera.
inline OverlayView overhead_overlay_view() {
    OverlayView v;
    v.camera.target = DVec3{0.0, 0.0, 0.0};
    v.camera.distance = 60.0f;
    v.camera.yaw = 0.0f;
    v.camera.pitch = 0.5f;
    v.camera.fov_deg = 58.0f;
    v.aspect = 1.6f;
    v.image_origin = Vec2{100.0f, 50.0f};
    v.image_size = Vec2{1600.0f, 1000.0f};
    return v;
}

}  // namespace quor::editor::testing
