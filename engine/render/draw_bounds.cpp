/*
 * Computes padded spheres, boxes and height spans for meshes, and uses the spheres to rule out
 * lights, shadows and draws. Vertex bounds are made in mesh space, moved by a matrix or by a bone
 * palette, and then handed to the tests. Input that cannot be bounded gives an unbounded result,
 * which the tests answer by keeping the light, the shadow or the draw. Padding leans the same way:
 * rounding may cost extra work but should not drop something visible.
 */
#include "engine/render/draw_bounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/mesh_asset.h"
#include "engine/core/vec_ops.h"

namespace quor {

namespace {

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The exact last row 0, 0, 0, 1 means w stays 1, which lets apply_point leave out the division. A
// perspective matrix fails here.
bool affine(const Mat4& m) {
    for (float v : m.m) {
        if (!std::isfinite(v)) return false;
    }
    return m.at(3, 0) == 0.0f && m.at(3, 1) == 0.0f && m.at(3, 2) == 0.0f && m.at(3, 3) == 1.0f;
}

Vec3 apply_point(const Mat4& m, Vec3 p) {
    return Vec3{m.at(0, 0) * p.x + m.at(0, 1) * p.y + m.at(0, 2) * p.z + m.at(0, 3),
                m.at(1, 0) * p.x + m.at(1, 1) * p.y + m.at(1, 2) * p.z + m.at(1, 3),
                m.at(2, 0) * p.x + m.at(2, 1) * p.y + m.at(2, 2) * p.z + m.at(2, 3)};
}

// For a rotation combined with per-axis scale the column lengths are the scales themselves: 1, 3
// and 2 give 3.
float longest_column(const Mat4& m) {
    float longest = 0.0f;
    for (int c = 0; c < 3; ++c) {
        longest = std::max(longest, detail::length(Vec3{m.at(0, c), m.at(1, c), m.at(2, c)}));
    }
    return longest;
}

/// Float rounding of the shader's own maths stays far below this share of the sizes involved.
float slack(float size) { return 1e-3f + size * 1e-4f; }

}  // namespace

BoundingSphere vertex_bounds(std::span<const std::span<const Vertex>> lists) {
    Vec3 lo{INFINITY, INFINITY, INFINITY};
    Vec3 hi{-INFINITY, -INFINITY, -INFINITY};
    bool any = false;
    for (const std::span<const Vertex> list : lists) {
        for (const Vertex& v : list) {
            if (!finite(v.position)) return {};
            // skinned_bounds counts on a skinned vertex being a blend between bone results; a
            // negative weight could push it beyond them.
            for (float w : v.weights) {
                if (!(w >= 0.0f) || !std::isfinite(w)) return {};
            }
            lo = Vec3{std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
            hi = Vec3{std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
            any = true;
        }
    }
    // Without vertices the limits are still infinite, so no centre can be formed.
    if (!any) return {};
    BoundingSphere s;
    s.centre = detail::mul(detail::add(lo, hi), 0.5f);
    float radius = 0.0f;
    for (const std::span<const Vertex> list : lists) {
        // A second pass over the real vertices is tighter than half the box diagonal: points at 1
        // and -1 on the x and y axes give radius 1 instead of about 1.41.
        for (const Vertex& v : list) radius = std::max(radius, detail::length(detail::sub(v.position, s.centre)));
    }
    s.radius = radius + slack(radius);
    s.bounded = std::isfinite(s.radius);
    return s;
}

BoundingBox vertex_box(std::span<const std::span<const Vertex>> lists) {
    // The inverted infinite limits let the first vertex set both ends, and `bounded` stays false
    // until one is seen.
    BoundingBox box{{INFINITY, INFINITY, INFINITY}, {-INFINITY, -INFINITY, -INFINITY}, false};
    for (const std::span<const Vertex> list : lists) {
        for (const Vertex& v : list) {
            if (!finite(v.position)) return {};
            for (float w : v.weights) {
                if (!(w >= 0.0f) || !std::isfinite(w)) return {};
            }
            box.lo = Vec3{std::min(box.lo.x, v.position.x), std::min(box.lo.y, v.position.y), std::min(box.lo.z, v.position.z)};
            box.hi = Vec3{std::max(box.hi.x, v.position.x), std::max(box.hi.y, v.position.y), std::max(box.hi.z, v.position.z)};
            box.bounded = true;
        }
    }
    return box.bounded ? box : BoundingBox{};
}

HeightSpan height_span(const Mat4& matrix, const BoundingBox& box) {
    if (!box.bounded || !affine(matrix)) return {};
    float lowest = INFINITY;
    float highest = -INFINITY;
    // An affine map reaches its lowest and highest y over a box at corners. The three bits of c
    // choose them: c = 5 takes hi.x, lo.y and hi.z.
    for (int c = 0; c < 8; ++c) {
        const Vec3 corner{(c & 1) ? box.hi.x : box.lo.x, (c & 2) ? box.hi.y : box.lo.y, (c & 4) ? box.hi.z : box.lo.z};
        const float y = apply_point(matrix, corner).y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    if (!std::isfinite(lowest) || !std::isfinite(highest)) return {};
    const float margin = slack(std::max(std::abs(lowest), std::abs(highest)));
    return HeightSpan{lowest - margin, highest + margin};
}

BoundingSphere transform_bounds(const Mat4& matrix, const BoundingSphere& sphere) {
    if (!sphere.bounded || !affine(matrix)) return {};
    BoundingSphere s;
    s.centre = apply_point(matrix, sphere.centre);
    const float r = sphere.radius * longest_column(matrix);
    // The centre's distance from zero counts too, because float rounding grows with the size of
    // the coordinates and not just with the radius.
    s.radius = r + slack(r + detail::length(s.centre));
    s.bounded = finite(s.centre) && std::isfinite(s.radius);
    return s;
}

// Moves the whole bind-pose sphere by every bone and encloses the results. Blending with
// non-negative weights that sum to 1 stays inside that enclosing sphere because it is convex, so
// no per-vertex work is needed.
BoundingSphere skinned_bounds(std::span<const Mat4> palette, const BoundingSphere& bind_pose) {
    if (!bind_pose.bounded || palette.empty()) return {};
    std::vector<BoundingSphere> moved;
    moved.reserve(palette.size());
    Vec3 lo{INFINITY, INFINITY, INFINITY};
    Vec3 hi{-INFINITY, -INFINITY, -INFINITY};
    for (const Mat4& bone : palette) {
        const BoundingSphere b = transform_bounds(bone, bind_pose);
        // One bone that cannot be bounded voids the whole result, since vertices may follow it
        // anywhere.
        if (!b.bounded) return {};
        lo = Vec3{std::min(lo.x, b.centre.x), std::min(lo.y, b.centre.y), std::min(lo.z, b.centre.z)};
        hi = Vec3{std::max(hi.x, b.centre.x), std::max(hi.y, b.centre.y), std::max(hi.z, b.centre.z)};
        moved.push_back(b);
    }
    BoundingSphere s;
    s.centre = detail::mul(detail::add(lo, hi), 0.5f);
    float radius = 0.0f;
    for (const BoundingSphere& b : moved) {
        // Reaches the far side of each moved sphere: centres at x = 0 and 10 with radius 1 give
        // centre 5 and radius 6 before padding.
        radius = std::max(radius, detail::length(detail::sub(b.centre, s.centre)) + b.radius);
    }
    s.radius = radius + slack(radius);
    s.bounded = std::isfinite(s.radius);
    return s;
}

std::uint32_t lights_reaching(const LightListRecord& lights, const BoundingSphere& sphere) {
    std::uint32_t mask = 0;
    const std::uint32_t n = std::min<std::uint32_t>(lights.count, static_cast<std::uint32_t>(kMaxFrameLights));
    for (std::uint32_t i = 0; i < n; ++i) {
        const LightRecord& light = lights.lights[i];
        // An unbounded sphere skips the distance test and so takes every counted light.
        if (sphere.bounded) {
            const float range = light.position_range[3];
            const Vec3 p{light.position_range[0], light.position_range[1], light.position_range[2]};
            const float distance = detail::length(detail::sub(p, sphere.centre));
            const float reach = range + sphere.radius;
            // The shader skips a light at a distance of at least its range; "greater" keeps NaNs in.
            if (distance > reach + slack(reach + distance)) continue;
        }
        // Bit i stands for light i, so lights 0 and 2 give 5. The 32-bit mask needs
        // kMaxFrameLights to be at most 32.
        mask |= 1u << i;
    }
    return mask;
}

// False only when the whole shadow is certain to end nearer to the eye than min_distance; input
// that cannot be judged answers true.
bool shadow_reaches_distance(const BoundingSphere& caster, Vec3 light_dir, float floor, float spread, Vec3 eye,
                             float min_distance) {
    if (!caster.bounded || !std::isfinite(floor) || !finite(light_dir) || !finite(eye)) return true;
    const float length = detail::length(light_dir);
    if (!(length > 0.0f)) return true;
    const Vec3 to_light = detail::mul(light_dir, 1.0f / length);
    // Near the horizon the shadow's run, a division by this y, grows without a useful limit, and a
    // light from below never leads down to the floor.
    if (!(to_light.y > 1e-3f)) return true;
    const float reach = caster.radius + std::max(spread, 0.0f);
    // A shadowed point lies within `reach` of the segment from the centre down along the light to the floor.
    const float run = std::max(0.0f, (caster.centre.y + reach - floor) / to_light.y);
    // With the light straight up, centre height 10, reach 1 and floor 0, the run is 11 and the
    // segment ends at height -1, one reach below the floor.
    const Vec3 end = detail::sub(caster.centre, detail::mul(to_light, run));
    // The ball around the eye is convex: the whole shadow lies inside when both ends of the segment do.
    const float farthest = std::max(detail::length(detail::sub(caster.centre, eye)), detail::length(detail::sub(end, eye))) + reach;
    // Written as a negation so that a NaN distance keeps the shadow.
    return !(farthest + slack(farthest) < min_distance);
}

bool outside_ortho_volume(const Mat4& view_proj, const BoundingSphere& sphere) {
    // False means keep drawing, so a perspective matrix or an unbounded sphere is not culled here.
    if (!sphere.bounded || !affine(view_proj)) return false;
    const Vec3 c = apply_point(view_proj, sphere.centre);
    // Half-extent of the sphere along each clip axis: the radius times the length of that row.
    const auto extent = [&](int r) {
        const Vec3 row{view_proj.at(r, 0), view_proj.at(r, 1), view_proj.at(r, 2)};
        const float e = sphere.radius * detail::length(row);
        // The added 1 is the size of the clip range, which keeps some padding even for a tiny
        // sphere.
        return e + slack(e + 1.0f);
    };
    const float ex = extent(0), ey = extent(1), ez = extent(2);
    // Outside needs the padded sphere to lie wholly past one side, with x and y in -1..1 and z in
    // 0..1. NaN fails all six comparisons and so counts as inside.
    return c.x - ex > 1.0f || c.x + ex < -1.0f || c.y - ey > 1.0f || c.y + ey < -1.0f || c.z - ez > 1.0f ||
           c.z + ez < 0.0f;
}

}  // namespace quor
