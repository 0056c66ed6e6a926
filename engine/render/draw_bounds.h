// Bounding spheres of a frame's draws and the tests that let the renderer skip work no pixel depends on: lights
// that cannot reach an object, and shadow casters outside a cascade's box.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "engine/core/mat4.h"
#include "engine/core/math.h"
#include "engine/render/frame_records.h"

namespace quor {

struct Vertex;

/// A sphere that holds every point of a draw; `bounded` false means "may be anywhere" (nothing is skipped).
struct BoundingSphere {
    Vec3 centre;
    float radius = 0.0f;
    bool bounded = false;
};

/// A box that holds every point of a draw; `bounded` false means "may be anywhere".
struct BoundingBox {
    Vec3 lo;
    Vec3 hi;
    bool bounded = false;
};

/// Box around the positions of all given vertex lists; unbounded on the same inputs as vertex_bounds.
BoundingBox vertex_box(std::span<const std::span<const Vertex>> lists);

/// The heights the box spans through an affine matrix, widened by a rounding margin; minus to plus infinity for
/// an unbounded box or a matrix that is not affine.
struct HeightSpan {
    float lowest = -INFINITY;
    float highest = INFINITY;
};
HeightSpan height_span(const Mat4& matrix, const BoundingBox& box);

/// Sphere around the positions of all given vertex lists (centred on their box); unbounded when a position is
/// not finite, when a joint weight is negative or not finite (skinning would then leave the convex hull of
/// the bone-moved copies), or when there are no vertices.
BoundingSphere vertex_bounds(std::span<const std::span<const Vertex>> lists);

/// The sphere carried through an affine matrix: centre moved, radius times the longest of the first three
/// columns. Unbounded for an unbounded sphere or a matrix whose last row is not (0, 0, 0, 1) or not finite.
BoundingSphere transform_bounds(const Mat4& matrix, const BoundingSphere& sphere);

/// A sphere holding the mesh after skinning with any blend of the palette's matrices (each vertex is a convex
/// blend of its bones' copies, so it lies in the union of the sphere moved by every bone). Unbounded when a
/// bone matrix is not affine.
BoundingSphere skinned_bounds(std::span<const Mat4> palette, const BoundingSphere& bind_pose);

/// Bit i set: light i of the list can reach the sphere (every light of the list for an unbounded sphere). A
/// light left out lights no point of the sphere, so summing over the set bits equals summing over all lights.
/// The renderer hands the mask to the lit shader as the draw's first instance.
std::uint32_t lights_reaching(const LightListRecord& lights, const BoundingSphere& sphere);

/// Whether a shadow caster can darken a pixel at an eye distance of at least `min_distance`. Its shadow runs
/// from its sphere away from the light (`light_dir` points toward the light) down to the height `floor`, below
/// which nothing is drawn, and reaches `spread` further sideways through the shadow lookup's offset and filter.
/// False only when all of that lies nearer to `eye`; true for an unbounded caster or floor, or a light at or
/// below the horizon.
bool shadow_reaches_distance(const BoundingSphere& caster, Vec3 light_dir, float floor, float spread, Vec3 eye,
                             float min_distance);

/// True when the sphere lies wholly outside the clip box (x and y in -1..1, depth 0..1) of an affine
/// (orthographic) view-projection, so none of it can be rasterised there. False when unsure.
bool outside_ortho_volume(const Mat4& view_proj, const BoundingSphere& sphere);

}  // namespace quor
