// The 3D viewport's own state: the editor camera with its bookmarks and flights, the pinned scene camera, the
// gizmo and its drag, the box selection, snapping, shading, the overlay switches, photo mode and the brushes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/terrain.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"

namespace quor::editor {

/// A saved editor camera pose.
struct CameraBookmark {
    std::string label;
    DVec3 target{0.0, 0.0, 0.0};
    float distance = 22.0f;
    float yaw = 0.5f;
    float pitch = 0.35f;
};

/// A running ease between two poses.
struct CameraFlight {
    bool active = false;
    float t = 0.0f;
    CameraBookmark from;
    CameraBookmark to;
};

/// Gizmo drag state of the viewport.
struct GizmoDragState {
    std::uint8_t active_handle = 0;
    std::uint8_t hover_handle = 0;
    bool dragging = false;
    Vec3 pivot{};
    Vec3 start_point{};
    float start_t = 0.0f;
    float size = 4.0f;
    DVec3 start_position;
    Quat start_rotation{};
    Vec3 start_scale{1.0f, 1.0f, 1.0f};
    struct Member {
        std::uint64_t id = 0;
        DVec3 start_position;
    };
    std::vector<Member> group;
    float angle_deg = 0.0f;
};

/// Box selection of the viewport: armed by a left press on empty space, moved after 6 px, resolved on release.
struct BoxSelectState {
    bool active = false;
    bool moved = false;
    Vec2 start{};
    Vec2 end{};
};

/// The terrain sculpting brush.
struct TerrainBrush {
    TerrainBrushMode mode = TerrainBrushMode::Off;
    float radius = 18.0f;
    float strength = 0.65f;
};

/// The viewport's values kept between frames.
struct ViewportView {
    ViewportCamera camera;
    std::array<CameraBookmark, 5> bookmarks{};
    CameraFlight camera_flight;
    /// The scene camera the viewport looks through, if any.
    std::optional<std::uint64_t> camera_view_entity;
    /// The editor camera as it stood when play began; stop brings it back.
    std::optional<ViewportCamera> camera_before_play;

    GizmoDragState gizmo_drag;
    BoxSelectState box_select;
    std::uint8_t gizmo_operation = 0;
    std::uint8_t gizmo_space = 0;
    bool snap_enabled = true;
    float snap_translate = 1.0f;
    float snap_rotate_deg = 15.0f;

    std::uint8_t shading_mode = 0;
    bool photo_mode = false;
    bool show_debug_gizmos = true;
    bool show_tactical_overlay = true;
    bool show_player_numbers = true;
    bool show_pitch_heatmap = false;
    bool show_projectile_arc = true;
    bool show_commentary = true;
    bool show_xg_shot_map = false;
    bool show_passing_network = false;
    bool show_shortcuts = false;

    TerrainBrush terrain_brush;
    std::uint8_t level_brush = 0;
    std::uint32_t hud_selected_widget = 0;
    bool hud_snap = true;
};

}  // namespace quor::editor
