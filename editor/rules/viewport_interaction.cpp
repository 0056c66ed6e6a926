/*
 * Turns one frame of mouse and key input into camera moves, terrain sculpting, brush stamps,
 * picks, box selections and gizmo drags, and turns drops on the image into scene edits. The hub is
 * run_viewport_input: it moves the camera first, then builds the mouse ray from the moved camera,
 * and lets one branch use the left button. Gestures that span frames keep their state in the view:
 * a press records start values in gizmo_drag or box_select, later frames read them back, and the
 * release closes them. Points are handled relative to the floating origin, so a caller must pass
 * the same origin to the projection, the ray and the hit test within a frame.
 */
#include "editor/rules/viewport_interaction.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <vector>

#include "editor/document/studio_document.h"
#include "editor/services/studio_services.h"
#include "editor/views/viewport_view.h"
#include "editor/texts/ui_texts.h"
#include "editor/rules/viewport_geometry.h"
#include "engine/assets/terrain.h"
#include "engine/core/vec_ops.h"
#include "engine/physics/physics_simulation.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"

namespace quor::editor {

namespace {

enum class InteractionText : std::uint8_t {
    EntitiesBoxSelected, PlacedIn3dScene, AppliedTexture
};
// Each row holds the English text, then the Turkish one with its non-ASCII letters as UTF-8 bytes.
// The first text follows a number, hence its leading space; the other two are prefixes and end in
// one.
constexpr auto kInteractionTexts = text_table<InteractionText>({
    {InteractionText::EntitiesBoxSelected, " entities box-selected", " varl\xC4\xB1k kutu ile se\xC3\xA7ildi"},
    {InteractionText::PlacedIn3dScene, "Placed in 3D Scene: ", "3B Sahneye Yerle\xC5\x9Ftirildi: "},
    {InteractionText::AppliedTexture, "Applied texture: ", "Doku uyguland\xC4\xB1: "},
});

}  // namespace

using detail::add;
using detail::mul;
using detail::sub;

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

// The order X, Y, Z matters: the hit test adds an index into this array to AxisX or RingX, and
// start_gizmo_drag subtracts AxisX to get back to the index.
std::array<Vec3, 3> axes_of(const GizmoBasis& b) { return {b.x, b.y, b.z}; }

// A point that did not project breaks the line: both segments touching it are skipped rather than
// bridged. With no usable segment the result stays 1e9, which is far beyond the hit distances, so
// a ring that is wholly out of view cannot be hit.
float distance_to_polyline(Vec2 p, const std::vector<std::optional<Vec2>>& points) {
    float best = 1e9f;
    for (std::size_t k = 1; k < points.size(); ++k) {
        if (!points[k - 1] || !points[k]) continue;
        best = std::min(best, point_to_segment_distance_2d(p, *points[k - 1], *points[k]));
    }
    return best;
}

// Axis handles are shared by the move and scale modes, so this is also true for an axis scale
// drag. Plane handles return false although they move things, because their drag starts from a
// plane hit and not from a point on an axis.
bool is_move_handle(GizmoHandleKind h) {
    return h == GizmoHandleKind::AxisX || h == GizmoHandleKind::AxisY || h == GizmoHandleKind::AxisZ;
}

}  // namespace

ViewportCamera active_render_camera(const StudioDocument& document, const ViewportView& view) {
    if (view.camera_view_entity) {
        const Entity* pinned = document.scene.get(*view.camera_view_entity);
        // A pinned entity that is gone, has no camera or has it disabled does not end the search;
        // control falls through to the play-mode test and then to the editor camera.
        if (pinned != nullptr && pinned->camera && pinned->camera->enabled) {
            return ViewportCamera::from_scene_camera(document.scene.world_transform(pinned->id), *pinned->camera);
        }
    }
    if (document.play_state == 1 && !view.photo_mode && !document.scene.active_player_entity()) {
        if (const auto primary = document.scene.primary_camera_entity()) {
            const Entity* entity = document.scene.get(*primary);
            if (entity != nullptr && entity->camera) {
                return ViewportCamera::from_scene_camera(document.scene.world_transform(*primary), *entity->camera);
            }
        }
    }
    return view.camera;
}

void focus_selected_entity(const StudioDocument& document, ViewportView& viewport, StudioServices& services) {
    if (!document.selected_entity || document.scene.get(*document.selected_entity) == nullptr) return;
    const std::uint64_t id = *document.selected_entity;
    // The flight starts from the camera's present pose, and a fresh bookmark drops whatever an
    // earlier flight left there. The camera itself is not touched here; the function just fills in
    // the flight and marks it active.
    viewport.camera_flight.from = CameraBookmark{};
    viewport.camera_flight.from.target = viewport.camera.target;
    viewport.camera_flight.from.distance = viewport.camera.distance;
    viewport.camera_flight.from.yaw = viewport.camera.yaw;
    viewport.camera_flight.from.pitch = viewport.camera.pitch;
    viewport.camera_flight.to.label = "Focus";
    viewport.camera_flight.to.target = document.scene.world_transform(id).position;
    // Yaw and pitch are the same at both ends, so the flight changes just target and distance. A
    // camera 40 away ends at 26, one 5 away ends at 10, and one 18 away keeps its distance.
    viewport.camera_flight.to.distance = std::clamp(viewport.camera.distance, 10.0f, 26.0f);
    viewport.camera_flight.to.yaw = viewport.camera.yaw;
    viewport.camera_flight.to.pitch = viewport.camera.pitch;
    // Resetting the progress lets a new focus replace a flight that is still under way, starting
    // from wherever the camera has got to.
    viewport.camera_flight.t = 0.0f;
    viewport.camera_flight.active = true;
    services.log.toast("Focused Entity #" + std::to_string(id));
}

ViewportArea make_viewport_area(Vec2 pos, Vec2 size) {
    ViewportArea a;
    a.pos = pos;
    a.size = size;
    // The inner max avoids a division by zero and the outer one keeps the aspect positive for a
    // collapsed panel: 800 x 600 gives 1.33, 800 x 0 gives 800, and 0 x 600 gives 0.1.
    a.aspect = std::max(size.x / std::max(size.y, 1.0f), 0.1f);
    return a;
}

std::optional<GizmoFrame> selected_gizmo_frame(const StudioDocument& document, const ViewportView& view, DVec3 origin) {
    if (!document.selected_entity || document.scene.get(*document.selected_entity) == nullptr) return std::nullopt;
    const Transform64 world = document.scene.world_transform(*document.selected_entity);
    GizmoFrame f;
    f.entity = *document.selected_entity;
    f.pivot = detail::to_local(world.position, origin);
    f.basis = compute_gizmo_basis(world.rotation, static_cast<GizmoSpace>(view.gizmo_space));
    // The size comes from the editor camera's distance, so it must be recomputed when the camera
    // zooms; a running drag uses the copy it stored at its start.
    f.size = gizmo_size(view.camera.distance);
    return f;
}

std::optional<Vec2> project_local_point(const ViewportCamera& camera, DVec3 o, const ViewportArea& area, Vec3 local) {
    // The origin is added back in double precision because the projection takes a world position.
    // The uv is then scaled into the area: with pos (100, 50) and size 800 x 600, uv (0.5, 0.5)
    // lands on pixel (500, 350).
    const DVec3 world{o.x + local.x, o.y + local.y, o.z + local.z};
    const std::optional<Vec2> uv = project_to_viewport(world, camera, area.aspect, o);
    if (!uv) return std::nullopt;
    return Vec2{area.pos.x + uv->x * area.size.x, area.pos.y + uv->y * area.size.y};
}

Ray3 viewport_mouse_ray(const ViewportCamera& camera, DVec3 origin, const ViewportArea& area, Vec2 mouse) {
    // This is the inverse of the mapping in project_local_point. The lower bound of 1 pixel keeps
    // an empty area from dividing by zero.
    const float u = (mouse.x - area.pos.x) / std::max(area.size.x, 1.0f);
    const float v = (mouse.y - area.pos.y) / std::max(area.size.y, 1.0f);
    return camera.screen_ray(u, v, area.aspect, origin);
}

GizmoHandleKind viewport_gizmo_hit_test(const StudioDocument& document, const ViewportView& view, DVec3 origin,
                                        const ViewportArea& area, Vec2 mouse) {
    if (document.play_state != 0) return GizmoHandleKind::None;
    const std::optional<GizmoFrame> f = selected_gizmo_frame(document, view, origin);
    if (!f) return GizmoHandleKind::None;
        const auto project = [&](Vec3 local) { return project_local_point(view.camera, origin, area, local); };
    const std::optional<Vec2> centre = project(f->pivot);
    // Without a projected pivot there is no start for the axis segments and no centre for the
    // uniform disc, so the whole gizmo counts as missed.
    if (!centre) return GizmoHandleKind::None;
    const auto axes = axes_of(f->basis);

    if (view.gizmo_operation == 0) {
        constexpr std::array<GizmoHandleKind, 3> planes = {GizmoHandleKind::PlaneXY, GizmoHandleKind::PlaneXZ,
                                                           GizmoHandleKind::PlaneYZ};
        // Planes are tried before the axes, so a plane handle wins where the mouse is within reach
        // of both. Among planes the first match in the order XY, XZ, YZ wins, not the nearest.
        for (GizmoHandleKind plane : planes) {
            const auto ab = plane_handle_axes(plane, f->basis);
            const auto at = project(plane_handle_point(f->pivot, ab[0], ab[1], f->size));
            if (at && within_pixels(*at, mouse, kPlaneHitPx)) return plane;
        }
    } else if (view.gizmo_operation == 2) {
        // The three axis segments start at the centre, so the disc has to be tested first;
        // otherwise an axis would claim clicks meant for uniform scaling.
        if (within_pixels(*centre, mouse, kUniformHitPx)) return GizmoHandleKind::UniformScale;
    } else if (view.gizmo_operation == 1) {
        std::array<float, 3> distances{};
        for (std::size_t a = 0; a < 3; ++a) {
            std::vector<std::optional<Vec2>> points;
            points.reserve(kRingHitSegments + 1);
            // The bound is inclusive: 32 segments need 33 points, and the last one, at a full
            // turn, falls on the first and closes the ring.
            for (int k = 0; k <= kRingHitSegments; ++k) {
                const float theta = float(k) / float(kRingHitSegments) * kTwoPi;
                points.push_back(project(ring_point(f->pivot, axes[a], f->size, theta)));
            }
            distances[a] = distance_to_polyline(mouse, points);
        }
        const std::optional<int> ring = nearest_axis_within(distances, kRingHitPx);
        // The cast needs RingX, RingY and RingZ to be consecutive enum values in that order.
        // Rotate mode returns here either way and does not reach the axis test.
        return ring ? static_cast<GizmoHandleKind>(int(GizmoHandleKind::RingX) + *ring) : GizmoHandleKind::None;
    }
    if (view.gizmo_operation == 0 || view.gizmo_operation == 2) {
        std::array<float, 3> distances{};
        for (std::size_t a = 0; a < 3; ++a) {
            const auto tip = project(add(f->pivot, mul(axes[a], f->size)));
            // An axis whose tip does not project gets a distance beyond reach, while the other two
            // stay usable.
            distances[a] = tip ? point_to_segment_distance_2d(mouse, *centre, *tip) : 1e9f;
        }
        const std::optional<int> axis = nearest_axis_within(distances, kAxisHitPx);
        if (axis) return static_cast<GizmoHandleKind>(int(GizmoHandleKind::AxisX) + *axis);
    }
    return GizmoHandleKind::None;
}

bool start_gizmo_drag(StudioDocument& document, ViewportView& view, DVec3 origin, GizmoHandleKind h, const Ray3& ray) {
    const std::optional<GizmoFrame> f = selected_gizmo_frame(document, view, origin);
    // Leaving before begin_gesture means a failed start opens no gesture. A successful start sets
    // dragging, and run_viewport_input relies on that flag to call end_gesture once when the
    // button is up.
    if (!f) return false;
    const Entity* e = document.scene.get(f->entity);
    begin_gesture(document);  // the whole drag is one step, none when it ends where it began
    GizmoDragState& d = view.gizmo_drag;
    d.dragging = true;
    d.active_handle = static_cast<std::uint8_t>(h);
    // Pivot, size and start transform are frozen for the whole drag. continue_gizmo_drag works
    // from them and not from the entity's current values, so rounding and snapping do not build up
    // from frame to frame.
    d.pivot = f->pivot;
    d.size = f->size;
    d.start_position = e->transform.position;
    d.start_rotation = e->transform.rotation;
    d.start_scale = e->transform.scale;
    d.angle_deg = 0.0f;
    d.group.clear();
    // Start positions of the multi-selection are recorded so that a move can carry the group
    // along. Ids that no longer resolve are left out, and the selected entity may be among them.
    for (std::uint64_t id : document.multi_selection) {
        if (const Entity* m = document.scene.get(id)) d.group.push_back({id, m->transform.position});
    }
    const auto axes = axes_of(f->basis);
    if (is_move_handle(h)) {
        const Vec3 axis = axes[std::size_t(int(h) - int(GizmoHandleKind::AxisX))];
        // When the ray gives no point on the axis, 0 is used, which puts the start at the pivot.
        d.start_t = project_ray_to_axis(ray, f->pivot, axis).value_or(0.0f);
        d.start_point = add(f->pivot, mul(axis, d.start_t));
    } else if (h == GizmoHandleKind::UniformScale) {
        const Vec3 xy = add(f->basis.x, f->basis.y);
        // Uniform scaling is measured along the diagonal between the basis X and Y axes. If the
        // two cancel out there is nothing to normalize, so world up is taken instead.
        const Vec3 dir = detail::length(xy) < 1e-6f ? Vec3{0.0f, 1.0f, 0.0f} : detail::normalize_or_up(xy);
        d.start_t = project_ray_to_axis(ray, f->pivot, dir).value_or(0.0f);
        d.start_point = f->pivot;
    } else {
        // The plane of the drag is the one the handle lies in, so its normal is the remaining
        // axis: PlaneXZ and RingY use Y, PlaneYZ and RingX use X, while PlaneXY and RingZ keep Z.
        Vec3 normal = f->basis.z;
        if (h == GizmoHandleKind::PlaneXZ || h == GizmoHandleKind::RingY) normal = f->basis.y;
        if (h == GizmoHandleKind::PlaneYZ || h == GizmoHandleKind::RingX) normal = f->basis.x;
        // If the ray misses the plane, a point offset from the pivot along basis X stands in. A
        // rotation measures its angle from the arm between pivot and start point, so the pivot
        // itself would not do as a fallback.
        d.start_point = intersect_ray_plane(ray, f->pivot, normal).value_or(add(f->pivot, f->basis.x));
    }
    return true;
}

bool continue_gizmo_drag(StudioDocument& document, ViewportView& view, const Ray3& ray) {
    GizmoDragState& d = view.gizmo_drag;
    if (!document.selected_entity) return false;
    Entity* e = document.scene.get(*document.selected_entity);
    if (e == nullptr) return false;
    const auto handle = static_cast<GizmoHandleKind>(d.active_handle);
    // Built from the rotation at the start of the drag, so the axes do not turn along with the
    // entity while it is being rotated.
    const GizmoBasis basis = compute_gizmo_basis(d.start_rotation, static_cast<GizmoSpace>(view.gizmo_space));
    // The evaluator follows the view's current operation, not the stored handle, so the operation
    // must stay the same for the length of a drag. Scale and rotation change the selected entity
    // alone; a move also shifts the group.
    if (view.gizmo_operation == 2) {
        const auto scale = evaluate_gizmo_scale(handle, basis, ray, d.pivot, d.start_t, d.size, d.start_scale, 0.1f,
                                                view.snap_enabled);
        // An evaluator with no result leaves the entity as the last good frame set it, and
        // gesture_moved is not called for this frame.
        if (!scale) return false;
        e->transform.scale = *scale;
    } else if (view.gizmo_operation == 1) {
        float angle = 0.0f;
        const auto rotation = evaluate_gizmo_rotation(handle, basis, ray, d.pivot, sub(d.start_point, d.pivot),
                                                      d.start_rotation, view.snap_rotate_deg, view.snap_enabled, &angle);
        if (!rotation) return false;
        e->transform.rotation = *rotation;
        d.angle_deg = angle;
    } else {
        const auto delta =
            evaluate_gizmo_move_delta(handle, basis, ray, d.pivot, d.start_point, view.snap_translate, view.snap_enabled);
        if (!delta) return false;
        // The offset is added to the recorded start, not to the current position: from x = 2, an
        // offset of 3 and then of 4 gives 5 and then 6, not 9.
        const auto moved = [&](const DVec3& from) {
            return DVec3{from.x + delta->x, from.y + delta->y, from.z + delta->z};
        };
        e->transform.position = moved(d.start_position);
        for (const GizmoDragState::Member& m : d.group) {
            // The selected entity has just been moved. Members deleted since the start of the drag
            // are skipped on the next line.
            if (m.id == e->id) continue;
            if (Entity* other = document.scene.get(m.id)) other->transform.position = moved(m.start_position);
        }
    }
    gesture_moved(document);
    return true;
}

void release_box_select(const ViewportParts& parts, const ViewportArea& area, bool left_down, bool additive) {
    StudioDocument& document = parts.document;
    ViewportView& view = parts.view;
    BoxSelectState& box = view.box_select;
    if (!box.active || left_down) return;
    // A press that never moved far enough is a plain click whose pick was made on the press, so
    // the selection is left alone.
    if (box.moved && document.play_state == 0) {
        const Vec2 a = image_uv(box.start, area.pos, area.size);
        const Vec2 b = image_uv(box.end, area.pos, area.size);
        const std::vector<std::uint64_t> hits = select_entities_in_screen_rect(
            document.scene, active_render_camera(document, view), area.aspect, parts.services.world_streamer.origin.origin, a, b, true);
        // Without a modifier the old selection goes even if the box caught nothing, so a box over
        // empty space deselects.
        if (!additive) {
            document.multi_selection.clear();
            document.selected_entity.reset();
        }
        for (std::uint64_t id : hits) {
            // Ids already selected are not added twice. With 3 and 7 selected, an additive box
            // that hits 7 and 9 gives 3, 7, 9 and makes 9 the selected entity, while the toast
            // reports 2, the number of hits.
            if (std::find(document.multi_selection.begin(), document.multi_selection.end(), id) == document.multi_selection.end())
                document.multi_selection.push_back(id);
        }
        if (!document.multi_selection.empty()) document.selected_entity = document.multi_selection.back();
        if (!hits.empty())
            parts.services.log.toast(std::to_string(hits.size()) + std::string(kInteractionTexts(InteractionText::EntitiesBoxSelected, parts.language)));
    }
    // The box is closed even when its result was not used, so a box still open outside edit mode
    // does not linger.
    box.active = false;
    box.moved = false;
}

std::optional<DVec3> run_viewport_input(const ViewportParts& parts, const ViewportArea& area, const ViewportInput& in,
                                        float dt, bool hovered, IRenderDevice* device) {
    StudioDocument& document = parts.document;
    ViewportView& view = parts.view;
    StudioServices& services = parts.services;
    const DVec3 origin = services.world_streamer.origin.origin;
    std::optional<DVec3> stamp;
    if (hovered && (document.play_state == 0 || view.photo_mode)) {
        ViewportCamera& cam = view.camera;
        // Zoom and orbit are applied before the movement below, so flying uses this frame's yaw
        // and panning uses this frame's distance.
        cam.distance = wheel_zoom_distance(cam.distance, in.wheel);
        if (in.right_down) {
            cam.yaw = orbit_yaw(cam.yaw, in.mouse_delta.x);
            cam.pitch = orbit_pitch(cam.pitch, in.mouse_delta.y);
        }
        const double sn = std::sin(cam.yaw), cs = std::cos(cam.yaw);
        if (in.right_down) {
            // Scaling by dt makes the flying speed independent of the frame rate: at dt = 0.5 a
            // step is 11 units, or 32 with the left Shift. Keys add up, so W and D together travel
            // about 1.41 times as far.
            const double speed = (in.left_shift ? 64.0 : 22.0) * double(dt);
            const auto nudge = [&](double x, double y, double z) {
                cam.target.x += x * speed;
                cam.target.y += y * speed;
                cam.target.z += z * speed;
            };
            // Forward and sideways stay in the horizontal plane whatever the pitch. At yaw 0, sn
            // is 0 and cs is 1, so W moves the target along -Z and D along +X.
            if (in.key_w) nudge(-sn, 0.0, -cs);
            if (in.key_s) nudge(sn, 0.0, cs);
            if (in.key_d) nudge(cs, 0.0, -sn);
            if (in.key_a) nudge(-cs, 0.0, sn);
            if (in.key_e) nudge(0.0, 1.0, 0.0);
            if (in.key_q) nudge(0.0, -1.0, 0.0);
        }
        if (in.middle_down) {
            // Panning grows with the camera distance, so the image follows the mouse at a similar
            // pace near and far. At distance 20 the factor is 0.036, and a mouse move of 10 to the
            // right at yaw 0 shifts the target by -0.36 in X.
            const double k = double(cam.distance) * 0.0018;
            cam.target.x -= cs * k * in.mouse_delta.x;
            cam.target.z += sn * k * in.mouse_delta.x;
            cam.target.y += k * in.mouse_delta.y;
        }
        // While the button is up the handle under the mouse is looked up afresh; during a press
        // the hover handle stays as it was. The gesture is closed before the flag that guards it
        // is cleared.
        if (!in.left_down) {
            if (view.gizmo_drag.dragging) end_gesture(document);
            view.gizmo_drag.dragging = false;
            view.gizmo_drag.active_handle = 0;
            view.gizmo_drag.hover_handle = static_cast<std::uint8_t>(viewport_gizmo_hit_test(document, view, origin, area, in.mouse));
        }
        // Built after the camera changes above, so clicks and brushes use the pose the camera has
        // at the end of this frame's navigation.
        const Ray3 ray = viewport_mouse_ray(view.camera, origin, area, in.mouse);
        const bool fresh_click = in.left_clicked && !in.right_down;
        // The branch order sets who owns the left button: the terrain brush first, then the level
        // brush, then gizmo and selection. While sculpting holds the button it is consumed even if
        // the ray misses the terrain.
        if (view.terrain_brush.mode != TerrainBrushMode::Off && in.left_down) {
            if (MeshAsset* terrain = services.assets.get_mut("terrain_basin")) {
                const DVec3 o = origin;
                // Subtracting in double before narrowing to float keeps precision far from the
                // world's zero: with the origin at x = 1000 the offset is -952.
                const Vec3 offset{float(48.0 - o.x), float(0.0 - o.y), float(48.0 - o.z)};
                if (const std::optional<Vec3> hit = intersect_terrain_ray(ray, offset, *terrain)) {
                    // Multiplying by dt makes a held button sculpt at the same rate whatever the
                    // frame rate: strength 0.5 at dt 0.02 gives 0.2 for the frame. The mesh is
                    // invalidated just when the call reports true.
                    if (sculpt_terrain_mesh(*terrain, *hit, view.terrain_brush.radius, view.terrain_brush.strength * dt * 20.0f,
                                            view.terrain_brush.mode, services.terrain_params.height)) {
                        // The terrain is an asset beside the scene, not part of its file: nothing to mark.
                        if (device != nullptr) device->invalidate_mesh("terrain_basin");
                    }
                }
            }
        } else if (view.level_brush != 0 && document.play_state == 0 && in.left_clicked && !in.right_down) {
            if (const auto ground = ground_point(ray.origin, ray.direction, origin, 480.0f, view.snap_enabled,
                                                 view.snap_translate))
                stamp = *ground;
        } else if (!fresh_click) {
            if (view.box_select.active && in.left_down && document.play_state == 0 && !view.gizmo_drag.dragging) {
                view.box_select.end = in.mouse;
                // The flag latches: once the mouse has gone past the threshold, coming back near
                // the start still counts as a box and not as a click.
                if (box_select_moved(view.box_select.start, in.mouse)) view.box_select.moved = true;
            } else if (view.gizmo_drag.dragging && in.left_down && document.selected_entity && document.play_state == 0) {
                continue_gizmo_drag(document, view, ray);
            }
        } else {
            // The gizmo is tested before the scene, so a handle drawn over an entity takes the
            // click and the selection stays.
            const GizmoHandleKind h = viewport_gizmo_hit_test(document, view, origin, area, in.mouse);
            if (h != GizmoHandleKind::None && document.selected_entity) {
                start_gizmo_drag(document, view, origin, h, ray);
            } else {
                if (document.play_state == 0) {
                    // The box is armed on a press even when an entity lies under the mouse. If the
                    // mouse then moves far enough, the box result on release replaces this pick,
                    // or adds to it with a modifier held.
                    view.box_select.active = true;
                    view.box_select.moved = false;
                    view.box_select.start = in.mouse;
                    view.box_select.end = in.mouse;
                }
                // With Shift or Command a press on empty space keeps the selection, so that the box it may
                // start adds to it.
                const std::optional<std::uint64_t> hit = pick_entity_ray(ray, document.scene, services.world_streamer.origin);
                if (in.shift || in.command) {
                    if (hit) toggle_multi_select(document, *hit);
                } else {
                    select_single(document, hit);
                }
            }
        }
    }
    // Called after the press handling and outside the hover test, so letting go of the button
    // beyond the image still closes the box, with the last end point recorded while hovered.
    release_box_select(parts, area, in.left_down, in.shift || in.command);
    return stamp;
}

DVec3 viewport_drop_point(const ViewportCamera& rendered, const ViewportView& view, DVec3 origin,
                          const ViewportArea& area, Vec2 mouse) {
    const Vec2 uv = image_uv(mouse, area.pos, area.size);
    const Ray3 ray = rendered.screen_ray(uv.x, uv.y, area.aspect, origin);
    const auto ground =
        ground_point(ray.origin, ray.direction, origin, 500.0f, view.snap_enabled, view.snap_translate);
    // The ray goes through the rendered camera, but with no ground point the drop lands at the
    // editor camera's target, which is not snapped here.
    return ground ? *ground : view.camera.target;
}

std::optional<std::uint64_t> viewport_pick(const ViewportCamera& rendered, const Scene& scene,
                                           const FloatingOrigin& origin, const ViewportArea& area, Vec2 mouse) {
    const Vec2 uv = image_uv(mouse, area.pos, area.size);
    const Ray3 ray = rendered.screen_ray(uv.x, uv.y, area.aspect, origin.origin);
    return pick_entity_ray(ray, scene, origin);
}

bool is_material_or_image_drop(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    // The folder part is cut off first so that a dot in a folder name is not taken for the
    // extension: "a.png/wood" yields "wood" and is refused, while "a.b/Wood.PNG" yields ".png" and
    // is accepted.
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // A name that merely starts with its last dot, such as ".png", has no stem and is refused.
    if (dot == std::string_view::npos || dot == 0) return false;
    std::string ext(name.substr(dot));
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes of UTF-8 names can be where char is signed.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".quormat" || ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".bmp" || ext == ".tga";
}

std::string drop_payload_text(const void* data, int size) {
    if (data == nullptr || size < 2) return {};
    const char* text = static_cast<const char*>(data);
    // The search is bounded by size, so a payload without a terminator is not read past its end:
    // the 5 bytes of "cube" with its NUL and the 4 bytes without it both give "cube".
    const void* nul = std::memchr(text, '\0', static_cast<std::size_t>(size));
    const std::size_t length = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : std::size_t(size);
    return std::string(text, length);
}

std::uint64_t drop_builtin_mesh(const ViewportParts& parts, std::string_view name, DVec3 drop) {
    StudioDocument& document = parts.document;
    const MeshAsset* mesh = parts.services.assets.get(name);
    if (mesh == nullptr) return 0;
    // The shown name falls back from the source name to the mesh name and then to the registry
    // key, so the entity and the toast have text even for an unnamed mesh.
    const std::string display = !mesh->source_name.empty() ? mesh->source_name
                                : !mesh->name.empty()      ? mesh->name
                                                           : std::string(name);
    const MaterialPbr material = mesh->material;
    const double half_height = (mesh->bounds.max.y - mesh->bounds.min.y) * 0.5;
    const bool animated = !mesh->skeleton.clips.empty();
    // Opened after the lookup, so an unknown mesh returns without recording a change. What is
    // needed from the asset has been read by now, and the mesh pointer is not used below.
    const SceneChangeScope change(document);
    MeshRef ref;
    static constexpr std::array<std::pair<std::string_view, MeshKind>, 5> kPrimitives = {
        {{"cube", MeshKind::Cube}, {"sphere", MeshKind::Sphere}, {"cylinder", MeshKind::Cylinder},
         {"plane", MeshKind::Plane}, {"vehicle_body", MeshKind::VehicleBody}}};
    // The mesh is assumed to be imported and referenced by its key. If the key names a built-in
    // primitive, the kind alone identifies it and the asset id is cleared: "cube" becomes
    // MeshKind::Cube with no id.
    ref.kind = MeshKind::Imported;
    ref.asset_id = std::string(name);
    for (const auto& [key, kind] : kPrimitives) {
        if (key == name) {
            ref.kind = kind;
            ref.asset_id.clear();
        }
    }
    Transform64 t;
    // Raising by half the height rests a mesh centred on its own origin on the drop point: a mesh
    // 4 high dropped at y = 1 is placed at y = 3. The minimum of 0.5 lifts flat meshes too, so one
    // of zero height sits 0.5 above the drop.
    t.position = DVec3{drop.x, drop.y + std::max(half_height, 0.5), drop.z};
    const std::uint64_t id = document.scene.spawn_mesh(display, t, ref, material);
    if (animated) {
        if (Entity* e = document.scene.get(id)) {
            AnimationPlayerComponent anim;
            anim.active_clip = "Run";
            anim.playing = true;
            anim.looping = true;
            anim.speed = 1.0f;
            anim.blend_duration = 0.18f;
            e->animation = anim;
        }
    }
    select_single(document, id);
    parts.services.log.toast(std::string(kInteractionTexts(InteractionText::PlacedIn3dScene, parts.language)) + display);
    return id;
}

bool drop_builtin_texture(const ViewportParts& parts, std::string_view id, std::optional<std::uint64_t> under_mouse) {
    StudioDocument& document = parts.document;
    std::optional<std::uint64_t> target = under_mouse;
    // An id under the mouse that no longer resolves is treated like no id, and the selected entity
    // takes its place. The second check covers a selection that is gone as well, and returns
    // before a change is recorded.
    if (!target || document.scene.get(*target) == nullptr) target = document.selected_entity;
    if (!target || document.scene.get(*target) == nullptr) return false;
    const SceneChangeScope change(document);
    Entity* e = document.scene.get(*target);
    e->material.texture_id = std::string(id);
    const std::string name = e->name;
    // The target becomes the selection even if another entity was selected before the drop, so the
    // entity that was changed is the one the user goes on editing.
    select_single(document, *target);
    parts.services.log.toast(std::string(kInteractionTexts(InteractionText::AppliedTexture, parts.language)) + std::string(id) + " -> " + name);
    return true;
}

}  // namespace quor::editor
