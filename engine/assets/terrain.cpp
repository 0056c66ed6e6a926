/*
 * Generates a square height grid with a flat basin and noisy rim, and lets callers query, pick and
 * sculpt it. The grid is stored row by row, with z growing by row and x by column, and height
 * lookup relies on that layout to find a cell without a search. Sculpting moves vertices only in
 * y, so the layout survives edits, and it refreshes bounds and normals afterwards. Ray picking
 * marches along the ray and asks the height lookup at each step.
 */
#include "engine/assets/terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/value_noise.h"

namespace quor {

const char* terrain_brush_label(TerrainBrushMode mode) {
    switch (mode) {
        case TerrainBrushMode::Raise: return "Raise";
        case TerrainBrushMode::Lower: return "Lower";
        case TerrainBrushMode::Flatten: return "Flatten";
        case TerrainBrushMode::Smooth: return "Smooth";
        default: return "Brush: Off";
    }
}

// Resolution is clamped to 16..128 cells per side. Half the size must exceed basin_radius for the
// rim to rise outwards.
MeshAsset generate_mountain_basin(const TerrainParams& params) {
    const std::uint32_t r = std::clamp<std::uint32_t>(params.resolution, 16, 128);
    const std::uint32_t n = r + 1;
    MeshAsset mesh;
    mesh.name = "terrain_basin";
    mesh.source_name = "Coastal Mountain Basin";
    mesh.vertices.reserve(static_cast<std::size_t>(n) * n);
    mesh.indices.reserve(static_cast<std::size_t>(r) * r * 6);
    const float rf = static_cast<float>(r);
    const std::uint32_t k_low = params.seed * 1442695041u;
    const std::uint32_t k_high = k_low - 647867193u;
    const std::array<float, 4> sand{0.72f, 0.66f, 0.48f, 1.0f};
    const std::array<float, 4> snow{0.82f, 0.85f, 0.9f, 1.0f};
    const std::array<float, 4> rock{0.42f, 0.4f, 0.38f, 1.0f};
    const std::array<float, 4> grass{0.22f, 0.44f, 0.24f, 1.0f};
    for (std::uint32_t i = 0; i <= r; ++i) {
        for (std::uint32_t j = 0; j <= r; ++j) {
            const float z = (static_cast<float>(i) / rf - 0.5f) * params.size;
            const float x = (static_cast<float>(j) / rf - 0.5f) * params.size;
            const float t = std::clamp((std::hypot(x, z) - params.basin_radius) / (0.5f * params.size - params.basin_radius),
                                       0.0f, 1.0f);
            // Smoothstep from 0 inside the basin to 1 at half the size, without a crease at either
            // end; t = 0.25 gives about 0.156. Where w is 0 the noise vanishes and the floor lies
            // at -0.35.
            const float w = t * t * (3.0f - 2.0f * t);
            const float low = value_noise_2d(x, z, 0.0055f, 0.0055f, k_low);
            const float high = value_noise_2d(x, z, 0.013f, 0.013f, k_high);
            float y = w * (0.7f * low + 0.3f * high) * params.height - 0.35f;
            std::array<float, 4> color;
            // Cuts a flat sandy shelf at -4.5 on the +z side. The height test means this only
            // lowers ground; deeper points keep their height and turn to sand in the next branch.
            if (std::fabs(x) < 380.0f && z > 0.72f * params.basin_radius && y > -4.5f) {
                y = -4.5f;
                color = sand;
            } else if (y < -1.0f) {
                color = sand;
            } else if (y > 0.55f * params.height) {
                color = snow;
            } else if (y > 0.28f * params.height) {
                color = rock;
            } else {
                color = grass;
            }
            Vertex v;
            v.position = Vec3{x, y, z};
            // Placeholder, replaced by recalculate_normals once the triangles exist.
            v.normal = Vec3{0.0f, 1.0f, 0.0f};
            v.uv = Vec2{16.0f * static_cast<float>(j) / rf, 16.0f * static_cast<float>(i) / rf};
            v.color = color;
            mesh.vertices.push_back(v);
        }
    }
    for (std::uint32_t i = 0; i < r; ++i) {
        for (std::uint32_t j = 0; j < r; ++j) {
            // With r = 16 a row has 17 vertices, so cell (1, 2) uses a = 19, b = 20, c = 36 and d
            // = 37.
            const std::uint32_t a = i * n + j;
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + n;
            const std::uint32_t d = c + 1;
            mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
        }
    }
    mesh.recompute_bounds();
    mesh.recalculate_normals();
    return mesh;
}

// Takes x and z in the mesh's own space and blends the four corners of the cell. The vertex count
// must be a square, as 289 is for a 17 by 17 grid; other meshes, and points outside the bounds,
// give no height.
std::optional<float> sample_terrain_height(const MeshAsset& terrain, float x, float z) {
    const std::size_t v = terrain.vertices.size();
    const auto g = static_cast<std::size_t>(std::llround(std::sqrt(static_cast<double>(v))));
    if (g <= 1 || g * g != v) return std::nullopt;
    const Aabb64& b = terrain.bounds;
    if (!(x >= b.min.x && x <= b.max.x && z >= b.min.z && z <= b.max.z)) return std::nullopt;
    const double span_x = std::max(b.max.x - b.min.x, 1e-4);
    const double span_z = std::max(b.max.z - b.min.z, 1e-4);
    const double gx = (x - b.min.x) / span_x * static_cast<double>(g - 1);
    const double gz = (z - b.min.z) / span_z * static_cast<double>(g - 1);
    // On the far edge gx equals g - 1; the cap selects the last cell with fx = 1, so the next
    // column stays in range.
    const std::size_t cx = std::min(g - 2, static_cast<std::size_t>(std::floor(gx)));
    const std::size_t cz = std::min(g - 2, static_cast<std::size_t>(std::floor(gz)));
    const double fx = gx - static_cast<double>(cx);
    const double fz = gz - static_cast<double>(cz);
    const auto h = [&](std::size_t row, std::size_t col) {
        return static_cast<double>(terrain.vertices[row * g + col].position.y);
    };
    const double h0 = h(cz, cx) + (h(cz, cx + 1) - h(cz, cx)) * fx;
    const double h1 = h(cz + 1, cx) + (h(cz + 1, cx + 1) - h(cz + 1, cx)) * fx;
    return static_cast<float>(h0 + (h1 - h0) * fz);
}

// Tests t = 1, 4.5, 8 and so on up to 1198 and takes the first sample at or below the ground,
// without refining between steps. The offset is subtracted and not added back, so the hit is in
// terrain space.
std::optional<Vec3> intersect_terrain_ray(const Ray3& ray, Vec3 offset, const MeshAsset& terrain) {
    for (int step = 0;; ++step) {
        const float t = 1.0f + 3.5f * static_cast<float>(step);
        if (!(t < 1200.0f)) break;
        const Vec3 p{ray.origin.x + t * ray.direction.x - offset.x, ray.origin.y + t * ray.direction.y - offset.y,
                     ray.origin.z + t * ray.direction.z - offset.z};
        // Samples outside the grid give no height and the march goes on, so a ray may start beyond
        // the terrain.
        const std::optional<float> h = sample_terrain_height(terrain, p.x, p.z);
        if (h && p.y <= *h) return Vec3{p.x, *h, p.z};
    }
    return std::nullopt;
}

bool sculpt_terrain_mesh(MeshAsset& terrain, Vec3 c, float radius, float strength, TerrainBrushMode mode,
                         float height_reference) {
    if (!(radius >= 1.0f) || mode == TerrainBrushMode::Off || terrain.vertices.empty()) return false;
    const float max_h = 1.6f * height_reference;
    const float min_h = -12.0f;
    bool touched = false;
    for (Vertex& v : terrain.vertices) {
        const float dx = v.position.x - c.x;
        const float dz = v.position.z - c.z;
        const float d2 = dx * dx + dz * dz;
        if (!(d2 <= radius * radius)) continue;
        const float k = 1.0f - std::sqrt(d2) / radius;
        // Falloff is 1 at the centre, 0.5 at half the radius and 0 at the rim, so strokes leave no
        // step.
        const float q = k * k * (3.0f - 2.0f * k);
        float y = v.position.y;
        switch (mode) {
            case TerrainBrushMode::Raise: y = y + strength * q; break;
            case TerrainBrushMode::Lower: y = y - strength * q; break;
            case TerrainBrushMode::Flatten:
            // Both modes pull towards the brush centre's height and ignore strength. One call
            // closes at most 45 percent of the gap: a vertex at 10 under a centre height of 0
            // drops to 5.5.
            case TerrainBrushMode::Smooth: y = y + (c.y - y) * std::clamp(0.45f * q, 0.0f, 1.0f); break;
            default: break;
        }
        // Upper limit first so that a negative reference still ends at the floor of -12.
        v.position.y = std::max(std::min(y, max_h), min_h);
        touched = true;
    }
    // Without a vertex in reach the costly refresh is skipped; true means a vertex was within the
    // radius, even if its height did not change.
    if (!touched) return false;
    terrain.recompute_bounds();
    terrain.recalculate_normals();
    return true;
}

}  // namespace quor
