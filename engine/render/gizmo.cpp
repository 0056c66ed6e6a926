/*
 * Turns a picking ray and a dragged handle into a move offset, a new rotation or a new scale. Axis
 * drags for move and scale find the point on the axis nearest the ray, while plane moves and
 * rotations intersect the ray with a plane through the gizmo. The caller holds the values from the
 * start of the drag and passes them in on each call, so every result is measured from that start
 * and rounding does not build up. An empty result means the ray or handle gives no usable answer.
 */
#include "engine/render/gizmo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/vec_ops.h"

namespace quor {

namespace {

using detail::add;
using detail::cross;
using detail::dot;
using detail::mul;
using detail::normalize_or_up;
using detail::sub;

// Accepts hits from either side of the plane. Since d is normalised, t is a distance, whatever the
// length of the ray's direction.
std::optional<Vec3> ray_plane(const Ray3& ray, Vec3 point, Vec3 normal) {
    const Vec3 n = normalize_or_up(normal);
    const Vec3 d = normalize_or_up(ray.direction);
    const float k = dot(n, d);
    // Written as a negated comparison so that NaN is rejected as well; the range test on t does
    // the same.
    if (!(std::fabs(k) >= 1e-5f)) return std::nullopt;
    const float t = dot(sub(point, ray.origin), n) / k;
    if (!(t >= 0.05f && t <= 5000.0f)) return std::nullopt;
    return add(ray.origin, mul(d, t));
}

// Points into the caller's basis, so the result is valid only as long as that basis. Null tells
// the caller to try its other handle kinds.
const Vec3* axis_of(GizmoHandleKind handle, const GizmoBasis& basis) {
    switch (handle) {
        case GizmoHandleKind::AxisX: return &basis.x;
        case GizmoHandleKind::AxisY: return &basis.y;
        case GizmoHandleKind::AxisZ: return &basis.z;
        default: return nullptr;
    }
}

}  // namespace

const char* gizmo_space_label(GizmoSpace space) {
    return space == GizmoSpace::Local ? "Gizmo Space: Local" : "Gizmo Space: World";
}

GizmoBasis compute_gizmo_basis(Quat rotation, GizmoSpace space) {
    GizmoBasis b;
    if (space != GizmoSpace::Local) return b;
    const Quat q = detail::normalize_quat(rotation);
    b.x = normalize_or_up(detail::quat_rotate(q, Vec3{1.0f, 0.0f, 0.0f}));
    b.y = normalize_or_up(detail::quat_rotate(q, Vec3{0.0f, 1.0f, 0.0f}));
    b.z = normalize_or_up(detail::quat_rotate(q, Vec3{0.0f, 0.0f, 1.0f}));
    return b;
}

// Solves for the closest points of two lines. The ray counts as endless both ways, so a point
// behind its origin can be the nearest. For the X axis through 0 and a ray from (3, 5, 0) straight
// down, c is 0 and the result is 3.
std::optional<float> project_ray_to_axis(const Ray3& ray, Vec3 axis_origin, Vec3 axis_dir) {
    const Vec3 a = normalize_or_up(axis_dir);
    const Vec3 d = normalize_or_up(ray.direction);
    const float c = dot(a, d);
    const float denom = 1.0f - c * c;
    // denom is the squared sine of the angle between the lines; below about 0.6 degrees the
    // division would make the result jump wildly.
    if (!(denom >= 1e-4f)) return std::nullopt;
    const Vec3 w = sub(axis_origin, ray.origin);
    return (c * dot(d, w) - dot(a, w)) / denom;
}

std::optional<Vec3> intersect_ray_plane(const Ray3& ray, Vec3 plane_point, Vec3 plane_normal) {
    return ray_plane(ray, plane_point, plane_normal);
}

float signed_angle_around_axis(Vec3 from, Vec3 to, Vec3 axis) {
    const Vec3 a = normalize_or_up(axis);
    // Removing the part along the axis leaves both vectors in the plane of rotation, so a height
    // difference does not affect the angle.
    Vec3 f = sub(from, mul(a, dot(from, a)));
    Vec3 t = sub(to, mul(a, dot(to, a)));
    if (dot(f, f) < 1e-8f || dot(t, t) < 1e-8f) return 0.0f;
    f = normalize_or_up(f);
    t = normalize_or_up(t);
    // The cross product supplies the sign, positive by the right-hand rule: from X to Y around Z
    // gives a quarter turn. The result stays within half a turn either way.
    return std::atan2(dot(a, cross(f, t)), std::clamp(dot(f, t), -1.0f, 1.0f));
}

float snap_scalar(float value, float step, bool enabled) {
    if (!enabled || !(step > 1e-4f)) return value;
    return step * std::round(value / step);
}

std::optional<Vec3> evaluate_gizmo_move_delta(GizmoHandleKind handle, const GizmoBasis& basis, const Ray3& ray,
                                              Vec3 origin, Vec3 start, float step, bool snap) {
    if (const Vec3* axis = axis_of(handle, basis)) {
        const std::optional<float> s = project_ray_to_axis(ray, origin, *axis);
        if (!s) return std::nullopt;
        // Where the drag began along the axis. Subtracting it keeps the object from jumping when
        // it is grabbed away from its origin.
        const float s0 = dot(sub(start, origin), *axis);
        float delta = *s - s0;
        // Snapping acts on the offset, not on the final position, so an object off the grid stays
        // off it. A grab at 1.2 dragged to 2.9 with step 0.5 moves 1.5.
        if (snap) delta = snap_scalar(delta, step, true);
        return mul(*axis, delta);
    }
    Vec3 n;
    Vec3 u;
    Vec3 v;
    switch (handle) {
        case GizmoHandleKind::PlaneXY: n = basis.z; u = basis.x; v = basis.y; break;
        case GizmoHandleKind::PlaneXZ: n = basis.y; u = basis.x; v = basis.z; break;
        case GizmoHandleKind::PlaneYZ: n = basis.x; u = basis.y; v = basis.z; break;
        default: return std::nullopt;
    }
    const std::optional<Vec3> hit = ray_plane(ray, origin, n);
    if (!hit) return std::nullopt;
    const Vec3 r = sub(*hit, start);
    // The offset is split along the plane's two axes so that each snaps on its own; the part along
    // the normal is dropped.
    float du = dot(r, u);
    float dv = dot(r, v);
    if (snap) {
        du = snap_scalar(du, step, true);
        dv = snap_scalar(dv, step, true);
    }
    return add(mul(u, du), mul(v, dv));
}

// start_vector runs from the centre to the grabbed point, and step is in degrees. Dragging past
// half a turn reports the shorter way round, so 190 degrees comes out as -170.
std::optional<Quat> evaluate_gizmo_rotation(GizmoHandleKind handle, const GizmoBasis& basis, const Ray3& ray,
                                            Vec3 centre, Vec3 start_vector, Quat start_rotation, float step,
                                            bool snap, float* out_angle_deg) {
    Vec3 axis;
    switch (handle) {
        case GizmoHandleKind::AxisX:
        case GizmoHandleKind::RingX: axis = basis.x; break;
        case GizmoHandleKind::AxisY:
        case GizmoHandleKind::RingY: axis = basis.y; break;
        case GizmoHandleKind::AxisZ:
        case GizmoHandleKind::RingZ: axis = basis.z; break;
        default: return std::nullopt;
    }
    const Vec3 a = normalize_or_up(axis);
    const std::optional<Vec3> hit = ray_plane(ray, centre, a);
    if (!hit) return std::nullopt;
    float angle = signed_angle_around_axis(start_vector, sub(*hit, centre), axis) * 57.295776f;
    if (snap && step > 1e-4f) angle = snap_scalar(angle, step, true);
    // Written only on success and after snapping, so the caller's value stays as it was when the
    // plane is missed.
    if (out_angle_deg) *out_angle_deg = angle;
    const float half = angle * kDegToRad * 0.5f;
    const float s = std::sin(half);
    const Quat delta = detail::normalize_quat(Quat{a.x * s, a.y * s, a.z * s, std::cos(half)});
    // With the delta on the left it turns about the given axis in world space, on top of the start
    // rotation; swapping the operands would turn about the entity's own axis.
    return detail::normalize_quat(detail::normalize_quat(detail::quat_mul_raw(delta, start_rotation)));
}

std::optional<Vec3> evaluate_gizmo_scale(GizmoHandleKind handle, const GizmoBasis& basis, const Ray3& ray, Vec3 centre,
                                         float s0, float reference_length, Vec3 k0, float step, bool snap) {
    // The floor keeps a very short reference length from turning small drags into huge factors.
    const float len = std::max(reference_length, 0.5f);
    const auto finish = [&](float v) {
        if (snap && step > 1e-4f) v = snap_scalar(v, step, true);
        // Clamping comes after snapping, so a value snapped to 0, or made negative by dragging
        // past the centre, ends at 0.05.
        return std::clamp(v, 0.05f, 500.0f);
    };
    if (const Vec3* axis = axis_of(handle, basis)) {
        const std::optional<float> s = project_ray_to_axis(ray, centre, *axis);
        if (!s) return std::nullopt;
        // Dragging by one reference length adds 1 to the factor. With length 2, a start at 2 and
        // the ray now at 3, the factor is 1.5 and a scale of 2 becomes 3.
        const float factor = (*s - s0) / len + 1.0f;
        Vec3 out = k0;
        if (handle == GizmoHandleKind::AxisX) out.x = finish(k0.x * factor);
        if (handle == GizmoHandleKind::AxisY) out.y = finish(k0.y * factor);
        if (handle == GizmoHandleKind::AxisZ) out.z = finish(k0.z * factor);
        return out;
    }
    if (handle != GizmoHandleKind::UniformScale) return std::nullopt;
    // Uniform scaling drags along the diagonal of the three axes, so s0 must have been measured on
    // this same diagonal.
    const Vec3 axis = normalize_or_up(add(add(basis.x, basis.y), basis.z));
    const std::optional<float> s = project_ray_to_axis(ray, centre, axis);
    if (!s) return std::nullopt;
    const float factor = std::clamp((*s - s0) / len + 1.0f, 0.08f, 20.0f);
    return Vec3{finish(k0.x * factor), finish(k0.y * factor), finish(k0.z * factor)};
}

float point_to_segment_distance_2d(Vec2 p, Vec2 a, Vec2 b) {
    const float ex = b.x - a.x;
    const float ey = b.y - a.y;
    const float ee = ex * ex + ey * ey;
    if (ee < 1e-6f) return std::hypot(p.x - a.x, p.y - a.y);
    // Clamping to 0..1 makes points beyond an end measure to that end rather than to the endless
    // line.
    const float t = std::clamp(((p.x - a.x) * ex + (p.y - a.y) * ey) / ee, 0.0f, 1.0f);
    return std::hypot(p.x - (a.x + ex * t), p.y - (a.y + ey * t));
}

}  // namespace quor
