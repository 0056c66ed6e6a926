// The in-memory mesh record shared by generators, importers, the registry and the renderer.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/assets/pbr_textures.h"
#include "engine/assets/skeleton.h"

#include "engine/core/entity.h"

namespace quor {

/// The 80-byte vertex the GPU vertex buffer holds unchanged.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    std::array<float, 4> color{1.0f, 1.0f, 1.0f, 1.0f};
    std::array<std::uint32_t, 4> joints{0, 0, 0, 0};
    std::array<float, 4> weights{1.0f, 0.0f, 0.0f, 0.0f};

    friend bool operator==(const Vertex&, const Vertex&) = default;
};
static_assert(sizeof(Vertex) == 80, "the vertex is a GPU buffer format");

/// A vertex bound fully to bone 0, as every procedural mesh makes them.
inline Vertex rigid_vertex(Vec3 position, Vec3 normal, Vec2 uv, const std::array<float, 4>& color = {1.0f, 1.0f, 1.0f, 1.0f}) {
    return Vertex{position, normal, uv, color};
}

/// A range of the index list drawn with its own material.
struct SubMeshRange {
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
    MaterialPbr material;
    std::string texture_key;
};

/// A self-contained decimated copy of a mesh (level 1 or 2).
struct LodMesh {
    std::uint8_t level = 1;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// An RGBA8 image embedded in an imported file, rows top to bottom.
struct EmbeddedImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Result of the mesh quality audit.
struct MeshAuditReport {
    std::uint32_t health = 100;
    std::uint64_t vertex_count = 0;
    std::uint64_t triangle_count = 0;
    std::uint64_t submesh_count = 1;
    std::uint64_t material_count = 0;
    std::uint64_t bone_count = 0;
    std::uint64_t clip_count = 0;
    bool has_uvs = false;
    Vec3 size;
    std::vector<std::string> warnings;
};

/// One mesh: geometry, materials, LODs, embedded images, texture sets and skeleton.
struct MeshAsset {
    std::string name;
    std::string source_name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SubMeshRange> submeshes;
    Aabb64 bounds;
    MaterialPbr material;
    std::vector<LodMesh> lods;
    std::optional<EmbeddedImage> albedo_image;
    std::optional<EmbeddedImage> normal_image;
    std::optional<EmbeddedImage> orm_image;
    std::map<std::string, PbrTextureSet> texture_sets;
    SkeletonRig skeleton;

    /// Box of all finite positions; a zero box without any.
    void recompute_bounds();
    /// Area-weighted smooth normals; degenerate ones become (0, 1, 0); bad triangles are skipped.
    void recalculate_normals();
    /// Rebuilds LOD1 and LOD2 by vertex clustering; leaves none for meshes under 24 triangles.
    void generate_lods();
    /// Quality report for the mesh tools (never fails).
    MeshAuditReport audit() const;
};

/// Vertex-cluster decimation with the given level and cells along the largest extent (never fails).
LodMesh decimate_vertex_cluster(const MeshAsset& mesh, std::uint8_t level, float grid);

}  // namespace quor
