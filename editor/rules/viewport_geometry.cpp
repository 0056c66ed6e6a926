/*
 * Computes sizes, points and hit decisions for the viewport as functions that keep no state, so
 * the same input gives the same answer to drawing and to hit testing. The rotate ring is built in
 * two steps, ring_plane choosing the axes and ring_point walking round them, while the plane
 * handle has a test point and a square on the same two axes. Many range tests are written as a
 * negated comparison, so that a NaN takes the early way out instead of passing through.
 */
#include "editor/rules/viewport_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/vec_ops.h"

namespace quor::editor {

using detail::add;
using detail::cross;
using detail::mul;

// A distance of 50 gives 8; the limits take over below 11.25 and above 112.5.
float gizmo_size(float camera_distance) { return std::clamp(camera_distance * 0.16f, 1.8f, 18.0f); }

float wheel_zoom_distance(float distance, float wheel) {
    if (!(std::fabs(wheel) > 0.01f)) return distance;
    // One notch at distance 10 gives 9, and a notch back gives 9.9, not 10. From wheel 10 up the
    // factor is zero or negative, and the clamp turns that into 1.5.
    return std::clamp(distance * (1.0f - 0.1f * wheel), 1.5f, 380.0f);
}

float orbit_pitch(float pitch, float dy) { return std::clamp(pitch + dy * 0.0055f, -1.35f, 1.45f); }

// The yaw is not wrapped, so it keeps growing or falling with repeated drags.
float orbit_yaw(float yaw, float dx) { return yaw - dx * 0.0065f; }

std::optional<int> nearest_axis_within(const std::array<float, 3>& distances, float limit) {
    int best = 0;
    for (int i = 1; i < 3; ++i) {
        // The strict comparison keeps the earlier axis on a tie: {5, 3, 3} gives 1.
        if (distances[std::size_t(i)] < distances[std::size_t(best)]) best = i;
    }
    if (!(distances[std::size_t(best)] <= limit)) return std::nullopt;
    return best;
}

bool within_pixels(Vec2 a, Vec2 b, float radius) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy <= radius * radius;
}

RingPlane ring_plane(Vec3 axis) {
    // The reference must not run along the axis, or the cross product would vanish and leave no
    // direction. For axis (0, 1, 0) the X reference gives u1 = (0, 0, -1) and u2 = (-1, 0, 0).
    const Vec3 reference = std::fabs(axis.y) < 0.9f ? Vec3{0.0f, 1.0f, 0.0f} : Vec3{1.0f, 0.0f, 0.0f};
    RingPlane p;
    p.u1 = detail::normalize_or_up(cross(axis, reference));
    p.u2 = detail::normalize_or_up(cross(axis, p.u1));
    return p;
}

Vec3 ring_point(Vec3 pivot, Vec3 axis, float size, float theta) {
    const RingPlane p = ring_plane(axis);
    return add(pivot, mul(add(mul(p.u2, std::sin(theta)), mul(p.u1, std::cos(theta))), 0.88f * size));
}

// With unit axes and size 10 the point lies 3.4 along both, inside the drawn square's 1.6 to 4.4.
Vec3 plane_handle_point(Vec3 pivot, Vec3 a, Vec3 b, float size) { return add(pivot, mul(add(a, b), size * 0.34f)); }

std::array<Vec3, 4> plane_handle_square(Vec3 pivot, Vec3 a, Vec3 b, float size) {
    const auto corner = [&](float ka, float kb) { return add(pivot, add(mul(a, ka * size), mul(b, kb * size))); };
    // The corners run round the outline, so each neighbouring pair is an edge.
    return {corner(0.16f, 0.16f), corner(0.44f, 0.16f), corner(0.44f, 0.44f), corner(0.16f, 0.44f)};
}

std::array<Vec3, 2> plane_handle_axes(GizmoHandleKind handle, const GizmoBasis& basis) {
    switch (handle) {
        case GizmoHandleKind::PlaneXZ: return {basis.x, basis.z};
        case GizmoHandleKind::PlaneYZ: return {basis.y, basis.z};
        default: return {basis.x, basis.y};
    }
}

bool box_select_moved(Vec2 start, Vec2 now) {
    const float dx = now.x - start.x, dy = now.y - start.y;
    return dx * dx + dy * dy >= 36.0f;
}

Vec2 image_uv(Vec2 screen, Vec2 pos, Vec2 size) {
    // The lower bound of 1 keeps a collapsed image from dividing by zero.
    return Vec2{std::clamp((screen.x - pos.x) / std::max(size.x, 1.0f), 0.0f, 1.0f),
                std::clamp((screen.y - pos.y) / std::max(size.y, 1.0f), 0.0f, 1.0f)};
}

std::optional<DVec3> ground_point(Vec3 origin, Vec3 dir, DVec3 floating_origin, float max_t, bool snap,
                                  float snap_step) {
    // A ray almost level with the ground is refused before the division below. For height 10 and
    // dir.y -0.5, t is 20; a ray pointing away from the ground gets a negative t and fails the
    // next test.
    if (!(std::fabs(dir.y) > 0.0001f)) return std::nullopt;
    const float t = -origin.y / dir.y;
    if (!(t > 0.5f && t < max_t)) return std::nullopt;
    // The offset is added in double, and snapping comes after it, so the grid stays fixed in the
    // world when the floating origin moves.
    double x = double(origin.x + t * dir.x) + floating_origin.x;
    double z = double(origin.z + t * dir.z) + floating_origin.z;
    if (snap) {
        x = snap_scalar(float(x), snap_step, true);
        z = snap_scalar(float(z), snap_step, true);
    }
    return DVec3{x, 0.0, z};
}

std::uint32_t viewport_target_extent(float avail, float scale) {
    if (!(scale > 0.0f)) scale = 1.0f;
    const float pixels = avail * scale;
    if (!(pixels > 64.0f)) return 64;
    // The cap comes before the cast, since converting a float beyond the integer's range is
    // undefined.
    if (pixels >= 65536.0f) return 65535;
    return static_cast<std::uint32_t>(pixels);
}

FrustumCorners camera_frustum(Vec3 position, Quat rotation, float fov_deg) {
    const Quat q = detail::normalize_quat(rotation);
    const Vec3 forward = detail::normalize_or_up(detail::quat_rotate(q, Vec3{0.0f, 0.0f, -1.0f}));
    const Vec3 up = detail::normalize_or_up(detail::quat_rotate(q, Vec3{0.0f, 1.0f, 0.0f}));
    const Vec3 right = detail::normalize_or_up(detail::quat_rotate(q, Vec3{1.0f, 0.0f, 0.0f}));
    // The limits apply to the full angle, then it is halved: 10 gives 10, 60 gives 30 and 150
    // gives 60.
    const float half_deg = fov_deg < 20.0f ? 10.0f : fov_deg > 120.0f ? 60.0f : fov_deg * 0.5f;
    const float t = std::tan(half_deg * 3.14159265358979f / 180.0f);
    const auto rectangle = [&](float distance, float* half_height) {
        const Vec3 centre = add(position, mul(forward, distance));
        const float h = distance * t;
        const float w = 1.6f * h;
        *half_height = h;
        return std::array<Vec3, 4>{add(centre, add(mul(up, h), mul(right, -w))), add(centre, add(mul(up, h), mul(right, w))),
                                   add(centre, add(mul(up, -h), mul(right, w))),
                                   add(centre, add(mul(up, -h), mul(right, -w)))};
    };
    FrustumCorners f;
    float near_h = 0.0f, far_h = 0.0f;
    f.near_corners = rectangle(1.2f, &near_h);
    f.far_corners = rectangle(8.5f, &far_h);
    // far_h is half the far rectangle's height, so the apex stands 0.45 of that above the top
    // edge. At 60 degrees far_h is about 4.91 and the apex about 7.12 above the centre.
    f.apex = add(add(position, mul(forward, 8.5f)), mul(up, 1.45f * far_h));
    return f;
}

SpotCircle spot_light_circle(float light_radius, float cone_deg) {
    SpotCircle c;
    c.distance = std::clamp(light_radius * 0.45f, 3.0f, 38.0f);
    // The cone angle enters the tangent whole, measured from the axis to the rim. Holding it to 75
    // degrees keeps the tangent finite and positive; light radius 20 and cone 45 give distance 9
    // and radius 9.
    c.radius = c.distance * std::tan(std::clamp(cone_deg, 8.0f, 75.0f) * 3.14159265358979f / 180.0f);
    return c;
}

bool minimap_visible(Vec2 size) { return size.x > 460.0f && size.y > 260.0f; }

Vec2 minimap_uv(double x, double z, bool five_a_side) {
    const double half_length = five_a_side ? 21.0 : 52.5;
    const double half_width = five_a_side ? 11.5 : 34.0;
    // A point on or past the goal line stays on the map: x = 52.5 on the large pitch gives 1.0,
    // held to 0.97.
    return Vec2{static_cast<float>(std::clamp(0.5 + 0.5 * x / half_length, 0.03, 0.97)),
                static_cast<float>(std::clamp(0.5 + 0.5 * z / half_width, 0.04, 0.96))};
}

std::optional<Vec2> radar_offset(double dx, double dz) {
    const double px = dx * 0.35, pz = dz * 0.35;
    // A point too far away is dropped rather than held at the rim; 66 pixels are about 188.6
    // metres.
    if (!(px * px + pz * pz <= 66.0 * 66.0)) return std::nullopt;
    return Vec2{static_cast<float>(px), static_cast<float>(pz)};
}

}  // namespace quor::editor
