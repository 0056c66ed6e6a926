/*
 * Evaluates smooth paths through control points and sweeps a kerbed road cross-section along them.
 * Position sampling is the base: tangents come from differences of two samples, lengths from
 * summed chords, and the road builder uses both position and tangent for every ring. Path
 * arithmetic stays in double and is narrowed to float for directions and vertices. Open paths
 * clamp their parameter, while closed ones wrap it, so the last point leads back to the first.
 */
#include "engine/assets/spline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/vec_ops.h"

namespace quor {

namespace {

// The curve passes through its control points: u = 0 gives exactly p1 and u = 1 gives p2, with p0
// and p3 shaping only the bend between them.
DVec3 catmull_rom(const DVec3& p0, const DVec3& p1, const DVec3& p2, const DVec3& p3, double u) {
    const double u2 = u * u;
    const double u3 = u2 * u;
    const auto axis = [&](double a, double b, double c, double d) {
        return 0.5 * (2.0 * b + (c - a) * u + (2.0 * a - 5.0 * b + 4.0 * c - d) * u2 + (-a + 3.0 * b - 3.0 * c + d) * u3);
    };
    return DVec3{axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

double distance(const DVec3& a, const DVec3& b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    const double dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

DVec3 SplinePath3D::sample_position(float t) const {
    const std::size_t n = points.size();
    if (n == 0) return DVec3{};
    if (n == 1) return points[0];
    // A non-finite parameter would index outside the points; treat it as the start.
    const double td = std::isfinite(t) ? static_cast<double>(t) : 0.0;
    if (!closed) {
        const double s = std::clamp(td, 0.0, 1.0) * static_cast<double>(n - 1);
        // The cap at n - 2 keeps t = 1 in the last segment with u = 1 instead of starting one past
        // it. With five points, t = 0.625 gives s = 2.5, so segment 2 at u = 0.5.
        const std::size_t i = std::min(static_cast<std::size_t>(std::floor(s)), n - 2);
        const double u = s - static_cast<double>(i);
        // The end segments have no outer neighbour, so the end point is used twice.
        return catmull_rom(points[i == 0 ? 0 : i - 1], points[i], points[i + 1], points[std::min(i + 2, n - 1)], u);
    }
    double f = td - std::trunc(td);
    // Negative parameters wrap backwards: -0.25 becomes 0.75, which on eight points is s = 6,
    // exactly points[6].
    if (f < 0.0) f += 1.0;
    const double s = f * static_cast<double>(n);
    const double fl = std::floor(s);
    // Adding 1 to a tiny negative fraction can round to 1.0 and make s equal n; the modulo brings
    // that back to point 0.
    const std::size_t i = static_cast<std::size_t>(fl) % n;
    const double u = s - fl;
    return catmull_rom(points[(i + n - 1) % n], points[i], points[(i + 1) % n], points[(i + 2) % n], u);
}

// Takes the chord between two samples around t. On an open path the clamping makes it one-sided at
// the ends; on a closed one both samples wrap, so the direction stays continuous across the seam.
Vec3 SplinePath3D::sample_tangent(float t) const {
    constexpr float kEps = 0.0025f;
    float ta = t + kEps;
    float tb = t - kEps;
    if (!closed) {
        ta = std::min(ta, 1.0f);
        tb = std::max(tb, 0.0f);
    }
    const DVec3 a = sample_position(ta);
    const DVec3 b = sample_position(tb);
    const Vec3 d{static_cast<float>(a.x - b.x), static_cast<float>(a.y - b.y), static_cast<float>(a.z - b.z)};
    const float len2 = detail::dot(d, d);
    // Samples no more than 0.0001 m apart give no reliable direction; paths with fewer than two
    // points also end here.
    if (!(len2 > 1e-8f)) return Vec3{0.0f, 0.0f, 1.0f};
    const float len = std::sqrt(len2);
    return Vec3{d.x / len, d.y / len, d.z / len};
}

// Chords cut corners, so the result approaches the curve's length from below as samples grow. On a
// closed path the last sample is the start again, which counts the closing stretch.
double SplinePath3D::approximate_length_m(int samples) const {
    if (points.size() < 2) return 0.0;
    const int m = std::clamp(samples, 8, 512);
    double total = 0.0;
    DVec3 prev = sample_position(0.0f);
    for (int i = 1; i <= m; ++i) {
        const DVec3 cur = sample_position(static_cast<float>(i) / static_cast<float>(m));
        total += distance(prev, cur);
        prev = cur;
    }
    return total;
}

SplinePath3D SplinePath3D::coastal_s_curve(DVec3 o) {
    SplinePath3D p;
    p.name = "Coastal S-Curve Highway";
    p.closed = false;
    for (const DVec3& d : {DVec3{-45, 0.25, -40}, DVec3{-22, 1.4, -18}, DVec3{8, 2.2, -4}, DVec3{28, 1.6, 22},
                           DVec3{52, 0.3, 46}}) {
        p.points.push_back(DVec3{o.x + d.x, o.y + d.y, o.z + d.z});
    }
    return p;
}

SplinePath3D SplinePath3D::neon_drift_oval(DVec3 o) {
    SplinePath3D p;
    p.name = "Neon Drift Speedway Oval";
    p.closed = true;
    // The first point is not repeated at the end, because closed sampling already joins the last
    // point to it.
    for (const DVec3& d : {DVec3{-42, 0.35, -24}, DVec3{0, 0.35, -34}, DVec3{42, 1.6, -24}, DVec3{52, 2.2, 0},
                           DVec3{42, 1.6, 24}, DVec3{0, 0.35, 34}, DVec3{-42, 0.35, 24}, DVec3{-52, 0.9, 0}}) {
        p.points.push_back(DVec3{o.x + d.x, o.y + d.y, o.z + d.z});
    }
    return p;
}

MeshAsset build_spline_road_mesh(const SplinePath3D& path, float half_width, int segments, float repeats_per_m) {
    MeshAsset mesh;
    mesh.name = "spline_road";
    mesh.source_name = path.name;
    mesh.material.base_color = {0.24f, 0.26f, 0.30f, 1.0f};
    mesh.material.metallic = 0.1f;
    mesh.material.roughness = 0.62f;
    mesh.material.emissive = {0.0f, 0.0f, 0.0f};
    mesh.material.texture_id = "asphalt_road";
    mesh.material.uv_scale = 1.0f;
    mesh.material.is_water = false;
    if (path.points.size() < 2) return mesh;

    const int n = std::clamp(segments, 8, 256);
    const float w = std::clamp(half_width, 1.5f, 24.0f);
    // The kerb's outer edge lies 0.65 beyond the road edge, so the full width is 2w + 1.3.
    const float k = w + 0.65f;
    const std::array<float, 4> red{0.94f, 0.20f, 0.22f, 1.0f};
    const std::array<float, 4> light{0.96f, 0.96f, 0.98f, 1.0f};
    const std::array<float, 4> white{1.0f, 1.0f, 1.0f, 1.0f};
    mesh.vertices.reserve(static_cast<std::size_t>(n + 1) * 4);
    mesh.indices.reserve(static_cast<std::size_t>(n) * 18);
    double along = 0.0;
    DVec3 prev;
    // One more ring than segments, even for a closed path: the final ring repeats the first
    // position but needs its own v, or the texture would run backwards over the last segment.
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const DVec3 c = path.sample_position(t);
        if (i > 0) along += distance(c, prev);
        prev = c;
        const auto v = static_cast<float>(static_cast<double>(repeats_per_m) * along);
        const Vec3 tangent = path.sample_tangent(t);
        // Horizontal and at right angles to the travel direction, so the road climbs but never
        // banks. Travel along +z gives side (-1, 0, 0) and up (0, 1, 0).
        Vec3 side{-tangent.z, 0.0f, tangent.x};
        const float side_len2 = detail::dot(side, side);
        // A nearly vertical tangent has no usable horizontal part, so a fixed side stands in.
        if (side_len2 < 1e-6f) {
            side = Vec3{1.0f, 0.0f, 0.0f};
        } else {
            const float side_len = std::sqrt(side_len2);
            side = Vec3{side.x / side_len, side.y / side_len, side.z / side_len};
        }
        Vec3 up = detail::cross(side, tangent);
        const float up_len = detail::length(up);
        if (!(up_len > 1e-6f)) {
            up = Vec3{0.0f, 1.0f, 0.0f};
        } else {
            up = Vec3{up.x / up_len, up.y / up_len, up.z / up_len};
            if (up.y < 0.0f) up = detail::mul(up, -1.0f);
        }
        const auto place = [&](float across, float lift) {
            return Vec3{static_cast<float>(c.x + static_cast<double>(across * side.x + lift * up.x)),
                        static_cast<float>(c.y + static_cast<double>(across * side.y + lift * up.y)),
                        static_cast<float>(c.z + static_cast<double>(across * side.z + lift * up.z))};
        };
        // The colour changes every two rings: 0 and 1 are red, 2 and 3 light, 4 and 5 red again.
        const std::array<float, 4>& kerb = (i & 2) != 0 ? light : red;
        const auto vertex = [&](Vec3 p, float u, const std::array<float, 4>& color) {
            Vertex out;
            out.position = p;
            out.normal = up;
            out.uv = Vec2{u, v};
            out.color = color;
            out.joints = {0, 0, 0, 0};
            out.weights = {1.0f, 0.0f, 0.0f, 0.0f};
            return out;
        };
        mesh.vertices.push_back(vertex(place(-k, 0.24f), 0.0f, kerb));
        mesh.vertices.push_back(vertex(place(-w, 0.0f), 0.15f, white));
        mesh.vertices.push_back(vertex(place(w, 0.0f), 0.85f, white));
        mesh.vertices.push_back(vertex(place(k, 0.24f), 1.0f, kerb));
    }
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(n); ++j) {
        for (std::uint32_t s = 0; s < 3; ++s) {
            // Joins columns s and s + 1 of rings j and j + 1. For j = 1 and s = 2, a is 6 and the
            // triangles are 6, 10, 7 and 7, 10, 11.
            const std::uint32_t a = 4 * j + s;
            mesh.indices.insert(mesh.indices.end(), {a, a + 4, a + 1, a + 1, a + 4, a + 5});
        }
    }
    mesh.recompute_bounds();
    mesh.generate_lods();
    return mesh;
}

}  // namespace quor
