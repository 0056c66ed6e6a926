// Stateless maths behind the move / rotate / scale gizmo.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/ray3.h"

namespace quor {

/// Gizmo orientation: world axes or the entity's rotated axes.
enum class GizmoSpace : std::uint8_t { World = 0, Local = 1 };

/// The three gizmo axes (unit length): x, y, z.
struct GizmoBasis {
    Vec3 x{1.0f, 0.0f, 0.0f};
    Vec3 y{0.0f, 1.0f, 0.0f};
    Vec3 z{0.0f, 0.0f, 1.0f};
};

/// Handle being dragged.
enum class GizmoHandleKind : std::uint8_t {
    None = 0,
    AxisX = 1,
    AxisY = 2,
    AxisZ = 3,
    PlaneXY = 4,
    PlaneXZ = 5,
    PlaneYZ = 6,
    RingX = 7,
    RingY = 8,
    RingZ = 9,
    UniformScale = 10,
};

/// Editor label of a space ("Gizmo Space: World" / "Gizmo Space: Local").
const char* gizmo_space_label(GizmoSpace space);

/// World axes, or the rotation's axes for Local (a degenerate rotation counts as the identity).
GizmoBasis compute_gizmo_basis(Quat rotation, GizmoSpace space);
/// Signed distance along the axis of its point nearest the ray; empty when the ray is nearly parallel.
std::optional<float> project_ray_to_axis(const Ray3& ray, Vec3 axis_origin, Vec3 axis_dir);
/// Hit point with a plane; empty when grazing or the hit is not 0.05..5000 along the ray.
std::optional<Vec3> intersect_ray_plane(const Ray3& ray, Vec3 plane_point, Vec3 plane_normal);
/// Angle from `from` to `to` around `axis` in radians; 0 when either lies along the axis.
float signed_angle_around_axis(Vec3 from, Vec3 to, Vec3 axis);
/// Value rounded to a multiple of step (halves away from zero); unchanged when off or step <= 1e-4.
float snap_scalar(float value, float step, bool enabled);
/// Move offset from the drag start; empty for other handles or when the ray cannot be used.
std::optional<Vec3> evaluate_gizmo_move_delta(GizmoHandleKind handle, const GizmoBasis& basis, const Ray3& ray,
                                              Vec3 gizmo_origin, Vec3 drag_start, float snap_step, bool snap);
/// New rotation (world-space delta after the start rotation); empty for other handles or a missed plane.
std::optional<Quat> evaluate_gizmo_rotation(GizmoHandleKind handle, const GizmoBasis& basis, const Ray3& ray,
                                            Vec3 centre, Vec3 start_vector, Quat start_rotation, float snap_step_deg,
                                            bool snap, float* out_angle_deg = nullptr);
/// New scale, components held to 0.05..500; empty for other handles or a parallel ray.
std::optional<Vec3> evaluate_gizmo_scale(GizmoHandleKind handle, const GizmoBasis& basis, const Ray3& ray, Vec3 centre,
                                         float start_axis_param, float reference_length, Vec3 start_scale,
                                         float snap_step, bool snap);
/// Distance from a point to a segment in 2D; a zero-length segment counts as its start point.
float point_to_segment_distance_2d(Vec2 p, Vec2 a, Vec2 b);

}  // namespace quor
