// What the mouse and keys do over the viewport's scene image: camera navigation, terrain sculpting, level-brush
// stamping, picking, box selection, the gizmo's hit test and drag, and what drops onto the image become. Plain
// functions over the parts they read and write; the panel only gathers one frame's input and calls them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/texts/ui_texts.h"
#include "engine/core/math.h"
#include "engine/core/ray3.h"
#include "engine/render/camera.h"
#include "engine/render/gizmo.h"

namespace quor {
class IRenderDevice;
class Scene;
struct FloatingOrigin;
}

namespace quor::editor {

struct StudioDocument;
struct StudioServices;
struct ViewportView;

/// The parts the viewport's input reads and writes: the document, the viewport's view, the engine services (the
/// assets with the terrain mesh, the floating origin, the toasts) and the language of the toasts.
struct ViewportParts {
    StudioDocument& document;
    ViewportView& view;
    StudioServices& services;
    Language language = Language::Turkish;
};

/// The camera the viewport renders through: the pinned scene camera while it is enabled, else in play mode (not
/// in photo mode, without a player) the scene's primary camera, else the editor camera.
ViewportCamera active_render_camera(const StudioDocument& document, const ViewportView& view);

/// Starts the camera's flight to the selected entity (distance held to 10..26) and toasts its id; nothing without a
/// selected entity.
void focus_selected_entity(const StudioDocument& document, ViewportView& viewport, StudioServices& services);

/// The scene image on screen: top-left corner and size in pixels, and its aspect (width / height, at least 0.1).
struct ViewportArea {
    Vec2 pos{};
    Vec2 size{};
    float aspect = 1.0f;
};
/// The area of an image at `pos` with `size`: aspect = size.x / max(size.y, 1), raised to 0.1.
ViewportArea make_viewport_area(Vec2 pos, Vec2 size);

/// One frame of mouse and keys as the viewport sees them.
struct ViewportInput {
    Vec2 mouse{};
    Vec2 mouse_delta{};
    float wheel = 0.0f;
    bool left_down = false;
    bool left_clicked = false;  ///< the left button went down this frame
    bool right_down = false;
    bool middle_down = false;
    bool shift = false;         ///< either Shift key
    bool command = false;       ///< the Command (super) key
    bool left_shift = false;    ///< the left Shift key: faster flying
    bool key_w = false, key_a = false, key_s = false, key_d = false, key_q = false, key_e = false;
};

/// The gizmo of the selected entity as drawn and measured: pivot (world position minus the floating origin),
/// basis and size in metres. Empty when nothing is selected or the selected entity is gone.
struct GizmoFrame {
    std::uint64_t entity = 0;
    Vec3 pivot{};
    GizmoBasis basis;
    float size = 1.8f;
};
std::optional<GizmoFrame> selected_gizmo_frame(const StudioDocument& document, const ViewportView& view, DVec3 origin);

/// Screen point (pixels) of a point given relative to the floating origin `origin`, projected with the editor camera;
/// empty when it does not project.
std::optional<Vec2> project_local_point(const ViewportCamera& camera, DVec3 origin, const ViewportArea& area,
                                        Vec3 local);
/// Ray from the editor camera through a screen point (u, v not held to 0..1), relative to the floating origin.
Ray3 viewport_mouse_ray(const ViewportCamera& camera, DVec3 origin, const ViewportArea& area, Vec2 mouse);

/// The handle under the mouse: none unless in edit mode with a selected entity whose pivot projects. Plane
/// handles (move) within 13 px of their test point, the uniform disc (scale) within 14 px, rings (rotate)
/// within 11 px of their 32-segment line, axes (move and scale) within 12 px; ties go to X, then Y, then Z.
GizmoHandleKind viewport_gizmo_hit_test(const StudioDocument& document, const ViewportView& view, DVec3 origin,
                                        const ViewportArea& area, Vec2 mouse);

/// Starts a drag of `handle` on the selected entity (one undo entry); false when the entity is gone.
bool start_gizmo_drag(StudioDocument& document, ViewportView& view, DVec3 origin, GizmoHandleKind handle,
                      const Ray3& ray);
/// Re-evaluates the drag from its start values for the current ray; false when nothing changed.
bool continue_gizmo_drag(StudioDocument& document, ViewportView& view, const Ray3& ray);

/// The input step over the image: navigation and clicks while hovered (in edit mode or photo mode), then the box
/// selection's release (every frame). `device` (may be null) is told when the terrain mesh changes. Returns the
/// ground point where the level brush stamps, which the caller spawns the brush's props at.
std::optional<DVec3> run_viewport_input(const ViewportParts& parts, const ViewportArea& area, const ViewportInput& input,
                                        float dt, bool hovered, IRenderDevice* device);
/// Resolves a box selection once the left button is up (part of run_viewport_input).
void release_box_select(const ViewportParts& parts, const ViewportArea& area, bool left_down, bool additive);

/// Where a drop at `mouse` lands: the ground point under it through the rendered camera (snapped when the view's
/// snapping is on), else the editor camera's orbit target.
DVec3 viewport_drop_point(const ViewportCamera& rendered, const ViewportView& view, DVec3 origin,
                          const ViewportArea& area, Vec2 mouse);
/// The entity of the scene under `mouse` through the rendered camera, if any.
std::optional<std::uint64_t> viewport_pick(const ViewportCamera& rendered, const Scene& scene,
                                           const FloatingOrigin& origin, const ViewportArea& area, Vec2 mouse);
/// Whether a dropped file is a material or an image (".quormat", ".png", ".jpg", ".jpeg", ".bmp", ".tga", any
/// case), which goes to the entity under the mouse.
bool is_material_or_image_drop(std::string_view path);
/// The text of a drag payload: empty when there is no data or fewer than 2 bytes; ends at the first NUL or at the
/// end of the data, whichever comes first.
std::string drop_payload_text(const void* data, int size);

/// Spawns the registry's mesh `name` standing on `drop` (one undo entry), selects it and toasts; 0 when the
/// registry has no such mesh.
std::uint64_t drop_builtin_mesh(const ViewportParts& parts, std::string_view name, DVec3 drop);
/// Puts texture `id` on the entity under the mouse, else on the selected entity (one undo entry) and toasts;
/// false when there is no target.
bool drop_builtin_texture(const ViewportParts& parts, std::string_view id, std::optional<std::uint64_t> under_mouse);

}  // namespace quor::editor
