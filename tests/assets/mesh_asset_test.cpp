/*
 * Pins down how a mesh derives data from its vertices and indices: bounds, normals, coarser levels
 * of detail and an audit score, plus the registry that stores meshes by name. Bounds are the
 * shared state to watch, because clustering takes its cell size from them and does not refresh
 * them. Several tests therefore call recompute_bounds before decimating, and others leave stale or
 * hand-set bounds on purpose. Bad input (non-finite positions, indices past the end) must be
 * skipped or absorbed without reaching the results.
 */
#include "engine/assets/mesh_asset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/assets/asset_registry.h"

namespace quor {
namespace {

Vertex vert(float x, float y, float z, float u = 0.0f, float v = 0.0f) {
    Vertex out;
    out.position = Vec3{x, y, z};
    out.uv = Vec2{u, v};
    return out;
}

// The sizes add up without padding: 12 + 12 + 8 + 16 + 16 + 16 = 80. Reordering or widening a
// field moves the offsets of those after it, and code that reads the vertices as raw bytes depends
// on them.
TEST(MeshAssetVertex, IsEightyPackedBytesInBufferOrder) {
    EXPECT_EQ(sizeof(Vertex), 80u);
    EXPECT_EQ(offsetof(Vertex, position), 0u);
    EXPECT_EQ(offsetof(Vertex, normal), 12u);
    EXPECT_EQ(offsetof(Vertex, uv), 24u);
    EXPECT_EQ(offsetof(Vertex, color), 32u);
    EXPECT_EQ(offsetof(Vertex, joints), 48u);
    EXPECT_EQ(offsetof(Vertex, weights), 64u);
}

TEST(MeshAssetBounds, EmptyMeshHasZeroBoxAndFailsUvCheck) {
    MeshAsset mesh;
    // The box starts out non-zero so that the test proves recompute_bounds resets it when there
    // are no vertices, rather than leaving the old one.
    mesh.bounds = Aabb64{DVec3{1, 2, 3}, DVec3{4, 5, 6}};
    mesh.recompute_bounds();
    EXPECT_EQ(mesh.bounds, Aabb64{});
    const MeshAuditReport report = mesh.audit();
    EXPECT_FALSE(report.has_uvs);
    // Missing UVs cost 15 of the 100 points. A mesh without submeshes still counts as one.
    EXPECT_EQ(report.health, 85u);
    ASSERT_EQ(report.warnings.size(), 1u);
    EXPECT_EQ(report.warnings[0], "Missing non-zero UV coordinates");
    EXPECT_EQ(report.submesh_count, 1u);
}

TEST(MeshAssetBounds, WidensEachAxisIndependently) {
    MeshAsset mesh;
    mesh.vertices = {vert(1, -2, 3), vert(-4, 5, 0.5f), vert(0, 0, 9)};
    mesh.recompute_bounds();
    EXPECT_EQ(mesh.bounds.min, (DVec3{-4, -2, 0.5}));
    EXPECT_EQ(mesh.bounds.max, (DVec3{1, 5, 9}));
}

TEST(MeshAssetBounds, NonFinitePositionsNeverEnterTheBox) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Row {
        const char* what;
        std::vector<Vertex> vertices;
        Aabb64 box;
    };
    // One bad component discards the whole vertex, not just that axis. In the first row, keeping
    // the finite z = 0 of the NaN vertex would pull the minimum z from 0.5 down to 0.
    const Row rows[] = {
        {"NaN first", {vert(nan, 0, 0), vert(1, -2, 3), vert(-4, 5, 0.5f)}, {{-4, -2, 0.5}, {1, 5, 3}}},
        {"NaN in one axis in the middle", {vert(1, 1, 1), vert(2, nan, 2), vert(3, 3, 3)}, {{1, 1, 1}, {3, 3, 3}}},
        {"infinities", {vert(inf, 0, 0), vert(0, -inf, 0), vert(1, 2, 3), vert(0, 0, -inf)}, {{1, 2, 3}, {1, 2, 3}}},
        {"NaN last", {vert(1, 2, 3), vert(nan, nan, nan)}, {{1, 2, 3}, {1, 2, 3}}},
        {"nothing finite", {vert(nan, 0, 0), vert(inf, 1, 1)}, Aabb64{}},
    };
    for (const Row& r : rows) {
        MeshAsset mesh;
        mesh.vertices = r.vertices;
        mesh.recompute_bounds();
        EXPECT_EQ(mesh.bounds.min, r.box.min) << r.what;
        EXPECT_EQ(mesh.bounds.max, r.box.max) << r.what;
    }
}

TEST(MeshAssetNormals, CancellingTrianglesGiveUpAndAreaWeighting) {
    MeshAsset mesh;
    mesh.vertices = {vert(0, 0, 0), vert(1, 0, 0), vert(1, 0, 1), vert(0, 0, 1)};
    // The same quad wound both ways: accumulated normals cancel.
    mesh.indices = {0, 2, 1, 0, 3, 2, 0, 1, 2, 0, 2, 3};
    // This sideways normal must not leak into the result: old normals are cleared before summing,
    // and a sum of zero falls back to (0, 1, 0).
    mesh.vertices[0].normal = Vec3{1, 0, 0};
    mesh.recalculate_normals();
    for (const Vertex& v : mesh.vertices) EXPECT_EQ(v.normal, (Vec3{0, 1, 0}));

    // Out-of-range triangles and a trailing partial group are ignored.
    mesh.indices = {0, 2, 1, 0, 9, 2, 3};
    mesh.recalculate_normals();
    EXPECT_EQ(mesh.vertices[0].normal, (Vec3{0, 1, 0}));
    // Vertex 3 appears only in the leftover partial group, so nothing is added to it and it gets
    // the fallback normal.
    EXPECT_EQ(mesh.vertices[3].normal, (Vec3{0, 1, 0}));
    // Reversing the winding turns the normal to -y, which shows that the +y above for vertex 0 can
    // come from its triangle and that winding decides the sign.
    mesh.indices = {0, 1, 2};
    mesh.recalculate_normals();
    EXPECT_EQ(mesh.vertices[0].normal, (Vec3{0, -1, 0}));
}

// Builds a flat sheet in the xz plane with vertices 1 m apart, (cells + 1) squared of them, row by
// row along x. The UVs are all (1, 1) so that audits find non-zero coordinates, and the bounds are
// ready for clustering.
MeshAsset grid_mesh(int cells) {
    MeshAsset mesh;
    const int n = cells + 1;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) mesh.vertices.push_back(vert(static_cast<float>(j), 0, static_cast<float>(i), 1, 1));
    }
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            const std::uint32_t a = static_cast<std::uint32_t>(i * n + j);
            const std::uint32_t c = a + static_cast<std::uint32_t>(n);
            // Both triangles of a cell wind so that their normals point to +y. For cell 0 of a
            // 4-cell grid, a = 0 and c = 5, giving 0, 5, 1 and 1, 5, 6.
            mesh.indices.insert(mesh.indices.end(), {a, c, a + 1, a + 1, c, c + 1});
        }
    }
    mesh.recompute_bounds();
    return mesh;
}

TEST(MeshAssetLods, ThresholdIsTwentyFourTriangles) {
    MeshAsset small;
    small.vertices = {vert(0, 0, 0), vert(1, 0, 0), vert(0, 1, 0)};
    // The same triangle repeated counts each time: 23 copies stay below the threshold, and the one
    // added later brings the count to exactly 24.
    for (int i = 0; i < 23; ++i) small.indices.insert(small.indices.end(), {0, 1, 2});
    small.recompute_bounds();
    small.generate_lods();
    EXPECT_TRUE(small.lods.empty());
    small.indices.insert(small.indices.end(), {0, 1, 2});
    small.generate_lods();
    ASSERT_EQ(small.lods.size(), 2u);
    EXPECT_EQ(small.lods[0].level, 1);
    EXPECT_EQ(small.lods[1].level, 2);
}

TEST(MeshAssetLods, ClusteringKeepsFirstVertexOfEachCell) {
    // A 32 x 32 grid over 32 m: LOD1 cells are 2 m, so every 2 x 2 block of vertices merges.
    MeshAsset mesh = grid_mesh(32);
    // Vertex 1 shares a cell with vertex 0. Giving it another colour makes the byte comparison
    // below fail if the cell averaged its vertices or kept the last one.
    mesh.vertices[1].color = {0.5f, 0.25f, 0.125f, 1.0f};
    const LodMesh lod = decimate_vertex_cluster(mesh, 1, 16.0f);
    EXPECT_EQ(lod.level, 1);
    // Columns 0..32 fall in cells 0..16 (17 per axis).
    EXPECT_EQ(lod.vertices.size(), 17u * 17u);
    EXPECT_EQ(std::memcmp(&lod.vertices[0], &mesh.vertices[0], sizeof(Vertex)), 0);
    EXPECT_EQ(lod.indices.size() % 3, 0u);
    for (std::size_t t = 0; t < lod.indices.size(); t += 3) {
        EXPECT_NE(lod.indices[t], lod.indices[t + 1]);
        EXPECT_NE(lod.indices[t + 1], lod.indices[t + 2]);
        EXPECT_NE(lod.indices[t], lod.indices[t + 2]);
    }
    // The grid below 4 counts as 4 cells along the largest extent.
    const LodMesh coarse = decimate_vertex_cluster(mesh, 2, 1.0f);
    // Four cells over 32 m are 8 m wide, so columns 0 to 32 fall in cells 0 to 4, five per axis.
    EXPECT_EQ(coarse.vertices.size(), 5u * 5u);
}

TEST(MeshAssetLods, SinglePointBoundsGiveFullCopy) {
    MeshAsset mesh;
    for (int i = 0; i < 30; ++i) {
        mesh.vertices.push_back(vert(2, 2, 2));
        mesh.vertices.back().color = {static_cast<float>(i) / 30.0f, 0, 0, 1};
    }
    // These 10 triangles and the 24 added next make 34, enough to pass the threshold. All vertices
    // share one position, so each triangle collapses and both levels must fall back to the full
    // mesh; the differing colours show that no vertex was merged.
    for (std::uint32_t i = 0; i < 30; i += 3) mesh.indices.insert(mesh.indices.end(), {i, i + 1, i + 2});
    for (std::uint32_t i = 0; i < 72; ++i) mesh.indices.push_back(i % 30);
    mesh.recompute_bounds();
    mesh.generate_lods();
    ASSERT_EQ(mesh.lods.size(), 2u);
    EXPECT_EQ(mesh.lods[0].vertices, mesh.vertices);
    EXPECT_EQ(mesh.lods[0].indices, mesh.indices);
}

TEST(MeshAssetLods, CellKeyUsesLowTwentyOneBitsOfEachAxis) {
    // Vertices 2^21 cells apart along x share a key (the key keeps only 21 bits per axis).
    MeshAsset mesh;
    const float far_x = 0.1f / 4.0f * 2097152.0f;  // exactly 2^21 cells of 0.025 m
    mesh.vertices = {vert(0, 0, 0), vert(far_x, 0, 0), vert(0, 0, 0.05f)};
    mesh.indices = {0, 1, 2};
    // Calling recompute_bounds here would stretch the extent to about 52429 m and each cell to
    // about 13107 m, so the far vertex would land in cell 4 and the key would never wrap.
    mesh.bounds = Aabb64{DVec3{0, 0, 0}, DVec3{0, 0, 0}};  // cell size from the minimum extent 0.1
    const LodMesh lod = decimate_vertex_cluster(mesh, 1, 4.0f);
    EXPECT_EQ(lod.vertices.size(), mesh.vertices.size());  // no triangle survived: full copy
    // One cell further the low 21 bits are 1 instead of 0, so the three corners get three
    // different keys and the triangle survives.
    mesh.vertices[1].position.x = far_x + 0.025f;
    const LodMesh kept = decimate_vertex_cluster(mesh, 1, 4.0f);
    EXPECT_EQ(kept.vertices.size(), 3u);
    EXPECT_EQ(kept.indices, (std::vector<std::uint32_t>{0, 1, 2}));
}

TEST(MeshAssetLods, OutOfRangeIndicesAreSkipped) {
    MeshAsset mesh = grid_mesh(4);
    mesh.indices.insert(mesh.indices.end(), {0, 99, 2});
    // Cells are 4 / 16 = 0.25 m here, so no grid vertices merge and the bad triangle is the only
    // one to drop.
    const LodMesh lod = decimate_vertex_cluster(mesh, 1, 16.0f);
    for (const std::uint32_t i : lod.indices) EXPECT_LT(i, lod.vertices.size());
}

TEST(MeshAssetAudit, WarningsAndHealth) {
    MeshAsset mesh = grid_mesh(4);
    MeshAuditReport r = mesh.audit();
    EXPECT_TRUE(r.has_uvs);
    // A mesh with no faults still carries one message, so an empty warning list is not the sign of
    // a good audit.
    EXPECT_EQ(r.health, 100u);
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_EQ(r.warnings[0], "Game-Ready topology verified across all 11 platforms.");
    EXPECT_EQ(r.size.x, 4.0f);

    MeshAsset big;
    big.vertices = {vert(0, 0, 0), vert(1, 0, 0), vert(0, 1, 0)};
    // 300000 indices are exactly 100000 triangles, which is not over the limit. Health drops by 15
    // for UVs and 5 for missing levels, leaving 80.
    big.indices.assign(300000, 0);
    r = big.audit();
    EXPECT_EQ(r.health, 80u);  // no UVs, no LODs over 400 triangles, but not over 100K triangles
    ASSERT_EQ(r.warnings.size(), 2u);
    EXPECT_EQ(r.warnings[1], "No LOD1/LOD2 generated yet");
    // One more triangle crosses the limit and costs another 15: 80 - 15 = 65. Its warning comes
    // before the one about levels.
    big.indices.assign(300003, 0);
    r = big.audit();
    EXPECT_EQ(r.health, 65u);
    ASSERT_EQ(r.warnings.size(), 3u);
    EXPECT_EQ(r.warnings[1], "High triangle count (>100K) \xE2\x80\x94 generate LODs");

    MeshAsset few;
    // A single non-zero UV component on one vertex is enough for the whole mesh to pass the UV
    // check.
    few.vertices = {vert(0, 0, 0, 1, 0), vert(1, 0, 0), vert(0, 1, 0)};
    few.indices.assign(60, 0);
    EXPECT_EQ(few.audit().health, 100u);
    // The material count is at least 1, and an embedded image does not add to it. Texture sets do:
    // two of them give 2.
    few.normal_image = EmbeddedImage{};
    EXPECT_EQ(few.audit().material_count, 1u);
    few.texture_sets["a"] = PbrTextureSet{};
    few.texture_sets["b"] = PbrTextureSet{};
    EXPECT_EQ(few.audit().material_count, 2u);
    few.submeshes.resize(1);
    EXPECT_EQ(few.audit().submesh_count, 1u);
}

TEST(AssetRegistryBasics, InsertReplacesAndLookupIsCaseSensitive) {
    AssetRegistry registry;
    MeshAsset a;
    a.name = "cube";
    a.source_name = "first";
    // Inserting returns the key, which is the mesh's own name. A second mesh of that name takes
    // the place of the first, so the key list does not grow.
    EXPECT_EQ(registry.insert(std::move(a)), "cube");
    MeshAsset b;
    b.name = "cube";
    b.source_name = "second";
    registry.insert(std::move(b));
    ASSERT_NE(registry.get("cube"), nullptr);
    EXPECT_EQ(registry.get("cube")->source_name, "second");
    EXPECT_EQ(registry.get("Cube"), nullptr);
    EXPECT_EQ(registry.keys(), (std::vector<std::string>{"cube"}));
}

}  // namespace
}  // namespace quor

namespace quor {
namespace {

TEST(MeshAssetLods, NonFinitePositionsStayInsideTheCellKey) {
    MeshAsset mesh = grid_mesh(4);
    // The bounds were computed before these edits and stay finite, so only the positions are bad.
    // Converting a NaN or infinite value to an integer is undefined in C++, so the cell index has
    // to be bounded before the conversion.
    mesh.vertices[3].position.x = std::numeric_limits<float>::quiet_NaN();
    mesh.vertices[4].position.y = std::numeric_limits<float>::infinity();
    const LodMesh lod = decimate_vertex_cluster(mesh, 1, 16.0f);
    for (const std::uint32_t i : lod.indices) EXPECT_LT(i, lod.vertices.size());
}

}  // namespace
}  // namespace quor

namespace quor {
namespace {

// generate_lods makes both levels in one pass; it must give what one decimate_vertex_cluster call per
// level gives, vertex for vertex and index for index.
TEST(MeshAssetLods, GeneratedLevelsEqualOneClusteringCallPerLevel) {
    struct Case {
        const char* label;
        MeshAsset mesh;
    };
    std::vector<Case> cases;
    std::uint64_t rng = 0xC0FFEEull;
    // A xorshift generator with a fixed seed, so failures repeat. It keeps the top 24 bits, which
    // a float holds exactly, and scales them by 2^-24 to a fraction from 0 up to but not including
    // 1.
    auto uniform = [&](float lo, float hi) {
        rng ^= rng << 13;
        rng ^= rng >> 7;
        rng ^= rng << 17;
        return lo + (hi - lo) * static_cast<float>(rng >> 40) * 0x1.0p-24f;
    };
    // A wavy sheet like an imported terrain, off the origin and with negative coordinates.
    MeshAsset wavy;
    for (int z = 0; z < 61; ++z) {
        for (int x = 0; x < 61; ++x) {
            wavy.vertices.push_back(vert(-7.3f + x * 0.37f, 2.0f * std::sin(0.21f * x) * std::cos(0.13f * z), 3.1f + z * 0.29f));
        }
    }
    for (std::uint32_t z = 0; z + 1 < 61; ++z) {
        for (std::uint32_t x = 0; x + 1 < 61; ++x) {
            const std::uint32_t i = z * 61 + x;
            wavy.indices.insert(wavy.indices.end(), {i, i + 61, i + 1, i + 1, i + 61, i + 62});
        }
    }
    wavy.recompute_bounds();
    cases.push_back({"wavy sheet", wavy});
    // Random triangles in a long thin box (one axis decides the cell size; odd cell counts).
    MeshAsset cloud;
    for (int i = 0; i < 900; ++i) cloud.vertices.push_back(vert(uniform(-50, 23), uniform(0, 1.7f), uniform(-2, 2)));
    // The upper limit of 899.99 truncates to at most 899, so each index refers to one of the 900
    // vertices.
    for (int i = 0; i < 3000; ++i) cloud.indices.push_back(static_cast<std::uint32_t>(uniform(0, 899.99f)));
    cloud.recompute_bounds();
    cases.push_back({"random cloud", cloud});
    cases.push_back({"flat grid", grid_mesh(33)});
    // Smaller than the 0.1 m minimum extent.
    MeshAsset tiny = wavy;
    // The x extent shrinks to about 0.022 m. With the 0.1 m minimum, a level 1 cell is 0.00625 m,
    // so the sheet spans about 4 cells instead of 16.
    for (Vertex& v : tiny.vertices) v.position = {v.position.x * 1e-3f, v.position.y * 1e-3f, v.position.z * 1e-3f};
    tiny.recompute_bounds();
    cases.push_back({"tiny", tiny});
    // Stale bounds: a vertex outside the box.
    MeshAsset stale = wavy;
    // The bounds are deliberately not recomputed: the vertex moves to x = 47.13 while the box
    // still ends near 14.9, so its cell index passes the grid size.
    stale.vertices[100].position.x += 40.0f;
    cases.push_back({"stale bounds", stale});
    // Non-finite positions and indices past the end.
    MeshAsset broken = grid_mesh(12);
    broken.vertices[5].position.x = std::numeric_limits<float>::quiet_NaN();
    broken.vertices[9].position.z = std::numeric_limits<float>::infinity();
    broken.indices.insert(broken.indices.end(), {0, 1000, 2});
    cases.push_back({"non-finite", broken});
    MeshAsset nan_bounds = grid_mesh(12);
    nan_bounds.bounds.max.y = std::numeric_limits<double>::quiet_NaN();
    cases.push_back({"NaN bounds", nan_bounds});

    for (Case& c : cases) {
        // The reference levels are made first, from the unchanged mesh, with the grid sizes
        // generate_lods is expected to use: 16 for level 1 and 8 for level 2.
        const LodMesh one = decimate_vertex_cluster(c.mesh, 1, 16.0f);
        const LodMesh two = decimate_vertex_cluster(c.mesh, 2, 8.0f);
        c.mesh.generate_lods();
        ASSERT_EQ(c.mesh.lods.size(), 2u) << c.label;
        EXPECT_EQ(c.mesh.lods[0].level, 1) << c.label;
        EXPECT_EQ(c.mesh.lods[1].level, 2) << c.label;
        EXPECT_EQ(c.mesh.lods[0].vertices, one.vertices) << c.label;
        EXPECT_EQ(c.mesh.lods[0].indices, one.indices) << c.label;
        EXPECT_EQ(c.mesh.lods[1].vertices, two.vertices) << c.label;
        EXPECT_EQ(c.mesh.lods[1].indices, two.indices) << c.label;
        // Guards against an empty proof: if clustering fell back to a full copy, the comparisons
        // above could match without any merging having been tested.
        EXPECT_LT(two.vertices.size(), c.mesh.vertices.size()) << c.label;
    }
}

}  // namespace
}  // namespace quor
