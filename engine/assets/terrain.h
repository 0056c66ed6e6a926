// The procedural mountain-basin height field and the editor's terrain tools on it.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/assets/mesh_asset.h"
#include "engine/core/ray3.h"

namespace quor {

/// Generator input; the resolution is clamped to 16..128 cells per side.
struct TerrainParams {
    std::uint32_t resolution = 64;
    float size = 1350.0f;
    float basin_radius = 290.0f;
    float height = 92.0f;
    std::uint32_t seed = 2027;
};

/// Sculpt brush; Smooth behaves like Flatten.
enum class TerrainBrushMode : std::uint8_t { Off = 0, Raise = 1, Lower = 2, Flatten = 3, Smooth = 4 };

/// Label in the editor's "Terrain Sculpt" combo ("Brush: Off", "Raise", …); "Brush: Off" when unknown.
const char* terrain_brush_label(TerrainBrushMode mode);

/// Square grid mesh "terrain_basin" with smooth normals and height-band colours (never fails).
MeshAsset generate_mountain_basin(const TerrainParams& params);
/// Bilinear height at local (x, z); empty outside the bounds or when the mesh is not a square grid.
std::optional<float> sample_terrain_height(const MeshAsset& terrain, float x, float z);
/// First 3.5 m ray step at or below the surface, in terrain-local coordinates; empty within 1200 m.
std::optional<Vec3> intersect_terrain_ray(const Ray3& ray, Vec3 offset, const MeshAsset& terrain);
/// Applies a brush at a local centre; false when nothing changed (radius < 1, Off, empty mesh, no vertex hit).
bool sculpt_terrain_mesh(MeshAsset& terrain, Vec3 centre, float radius, float strength, TerrainBrushMode mode,
                         float height_reference);

}  // namespace quor
