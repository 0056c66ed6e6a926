// Geometry and rules of the viewport's gizmo, helpers, HUD and mouse handling, as plain functions: the panels
// only draw what these return and route the mouse to them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/render/gizmo.h"

namespace quor::editor {

/// Gizmo length in metres for a camera this far from its target: distance x 0.16 held to 1.8..18.
float gizmo_size(float camera_distance);
/// Orbit distance after a wheel step: unchanged for |wheel| <= 0.01, else distance x (1 - 0.1 x wheel) held to
/// 1.5..380.
float wheel_zoom_distance(float distance, float wheel);
/// Orbit pitch after a right-button drag of dy pixels, held to -1.35..1.45.
float orbit_pitch(float pitch, float dy);
/// Orbit yaw after a right-button drag of dx pixels.
float orbit_yaw(float yaw, float dx);

/// Index (0 X, 1 Y, 2 Z) of the smallest distance when it is at most `limit`; ties go to the earlier axis.
std::optional<int> nearest_axis_within(const std::array<float, 3>& distances, float limit);
/// True when b lies within `radius` pixels of a (squared distance <= radius squared).
bool within_pixels(Vec2 a, Vec2 b, float radius);

/// Pixel limits of the hit test: plane handle point, uniform scale disc, ring, axis segment.
inline constexpr float kPlaneHitPx = 13.0f;
inline constexpr float kUniformHitPx = 14.0f;
inline constexpr float kRingHitPx = 11.0f;
inline constexpr float kAxisHitPx = 12.0f;
/// Points of a ring as measured by the hit test (33 points, 32 segments) and as drawn (37 points, 36 segments).
inline constexpr int kRingHitSegments = 32;
inline constexpr int kRingDrawSegments = 36;

/// The two unit vectors spanning the plane of a ring around `axis`: reference (0, 1, 0) when |axis.y| < 0.9,
/// else (1, 0, 0); u1 = unit(axis x reference), u2 = unit(axis x u1).
struct RingPlane {
    Vec3 u1;
    Vec3 u2;
};
RingPlane ring_plane(Vec3 axis);
/// Point of the rotate ring at angle theta (radians): pivot + (u2 sin theta + u1 cos theta) x 0.88 x size.
Vec3 ring_point(Vec3 pivot, Vec3 axis, float size, float theta);
/// The plane handle's test point: pivot + (a + b) x size x 0.34.
Vec3 plane_handle_point(Vec3 pivot, Vec3 a, Vec3 b, float size);
/// The plane handle's drawn square, corners at (0.16, 0.16), (0.44, 0.16), (0.44, 0.44), (0.16, 0.44) x size.
std::array<Vec3, 4> plane_handle_square(Vec3 pivot, Vec3 a, Vec3 b, float size);
/// The two basis axes of a plane handle (XY, XZ or YZ); X and Y for any other handle.
std::array<Vec3, 2> plane_handle_axes(GizmoHandleKind handle, const GizmoBasis& basis);

/// A box selection counts as moved once the mouse lies 6 px or more from the press point (squared >= 36).
bool box_select_moved(Vec2 start, Vec2 now);
/// Screen point as image coordinates: relative to pos, divided by max(size, 1) per axis, held to 0..1.
Vec2 image_uv(Vec2 screen, Vec2 pos, Vec2 size);

/// Where a ray from `origin` (relative to the floating origin) along `dir` meets the ground (y = 0): when
/// |dir.y| > 0.0001 and t = -origin.y / dir.y lies strictly between 0.5 and `max_t`, the point plus the floating
/// origin with y = 0, x and z each snapped to `snap_step` when `snap`; empty otherwise. The drop target uses
/// max_t 500, the level brush 480.
std::optional<DVec3> ground_point(Vec3 origin, Vec3 dir, DVec3 floating_origin, float max_t, bool snap,
                                  float snap_step);

/// Offscreen target extent for an image area: avail x scale (scale 1 when not positive) truncated, but 64
/// unless that exceeds 64.
std::uint32_t viewport_target_extent(float avail, float scale);

/// A camera entity's frustum: near rectangle at 1.2 m, far rectangle at 8.5 m (corners top-left, top-right,
/// bottom-right, bottom-left) and the apex of the up-marker over the far rectangle.
struct FrustumCorners {
    std::array<Vec3, 4> near_corners;
    std::array<Vec3, 4> far_corners;
    Vec3 apex;
};
/// Frustum of a camera at `position` with `rotation` and a field of view in degrees (below 20 counts as 20,
/// above 120 as 120); width is 1.6 x height.
FrustumCorners camera_frustum(Vec3 position, Quat rotation, float fov_deg);

/// Spot light helper: the circle's distance along the direction (radius x 0.45 held to 3..38) and its radius
/// (distance x tan(cone held to 8..75 degrees)).
struct SpotCircle {
    float distance = 0.0f;
    float radius = 0.0f;
};
SpotCircle spot_light_circle(float light_radius, float cone_deg);

/// The minimap or radar shows only on an image wider than 460 and higher than 260 pixels.
bool minimap_visible(Vec2 size);
/// Place of a world point on the pitch minimap (0..1 each way): u = 0.5 + 0.5 x / half length held to
/// 0.03..0.97, v = 0.5 + 0.5 z / half width held to 0.04..0.96. The stadium's half pitch is 52.5 x 34 m, the
/// five-a-side cage's 21 x 11.5 m (`five_a_side`).
Vec2 minimap_uv(double x, double z, bool five_a_side);
/// Offset in pixels of a world point on the play-mode radar (0.35 px per metre), empty beyond 66 px.
std::optional<Vec2> radar_offset(double dx, double dz);

}  // namespace quor::editor
