/*
 * Pins exact results for the terrain code: lattice noise, basin generation, height sampling, ray
 * picking and sculpting. The mesh tests start from generate_mountain_basin, whose default grid has
 * 65 by 65 vertices stored row by row, so vertex (row, col) sits at row * 65 + col. Rows run along
 * z and columns along x, both from -675 to 675. Sampling and picking only read the mesh, while
 * sculpting changes it in place, so the order of the strokes in the last test matters.
 */
#include "engine/assets/terrain.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/value_noise.h"

namespace quor {
namespace {

const std::array<float, 4> kSand{0.72f, 0.66f, 0.48f, 1.0f};
const std::array<float, 4> kGrass{0.22f, 0.44f, 0.24f, 1.0f};

TEST(TerrainValueNoise, LatticeHashIsExact) {
    // h = (0 ^ 0 ^ 0) = 0 -> 0; a seed term of 1: h = 1 ^ 0 = 1, h = 1 * 1274126177.
    EXPECT_EQ(value_noise_lattice(0, 0, 0), 0.0f);
    // With h = 1 the shift by 13 contributes nothing, so the multiplication leaves the constant
    // itself. The two 16-bit halves are then folded together and divided by 65535, which keeps the
    // result within 0 to 1.
    const std::uint32_t h = 1274126177u;
    EXPECT_EQ(value_noise_lattice(0, 0, 1), static_cast<float>((h >> 16) ^ (h & 0xFFFFu)) / 65535.0f);
    // A negative coordinate is hashed through its unsigned wrap: -2 becomes 4294967294, and the
    // products wrap modulo 2^32 without signed overflow.
    std::uint32_t g = (3u * 374761393u) ^ (static_cast<std::uint32_t>(-2) * 668265263u) ^ 77u;
    g = (g ^ (g >> 13)) * 1274126177u;
    EXPECT_EQ(value_noise_lattice(3, -2, 77), static_cast<float>((g >> 16) ^ (g & 0xFFFFu)) / 65535.0f);
    // On a lattice point the noise is the lattice value; between points it blends with smoothstep.
    EXPECT_EQ(value_noise_2d(3.0f, -2.0f, 1.0f, 1.0f, 77), value_noise_lattice(3, -2, 77));
    const float a = value_noise_lattice(0, 0, 5);
    const float b = value_noise_lattice(1, 0, 5);
    EXPECT_FLOAT_EQ(value_noise_2d(0.5f, 0.0f, 1.0f, 1.0f, 5), a + (b - a) * 0.5f);
    // Smoothstep at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625. The midpoint above gives 0.5
    // under a plain linear blend too, so this is the line that tells the two curves apart.
    EXPECT_FLOAT_EQ(value_noise_2d(0.25f, 0.0f, 1.0f, 1.0f, 5), a + (b - a) * 0.15625f);
    // The second coordinate runs down to about -225, so cells on the negative side are covered as
    // well.
    for (int i = 0; i < 200; ++i) {
        const float v = value_noise_2d(static_cast<float>(i) * 0.37f, static_cast<float>(i) * -1.13f, 2.0f, 3.0f, 9);
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
}

TEST(TerrainBasin, GridSizesAndResolutionClamp) {
    const MeshAsset builtin = generate_mountain_basin(TerrainParams{});
    EXPECT_EQ(builtin.name, "terrain_basin");
    EXPECT_EQ(builtin.source_name, "Coastal Mountain Basin");
    // A resolution of 64 cells gives 65 * 65 = 4225 vertices and 64 * 64 * 6 = 24576 indices, two
    // triangles per cell.
    EXPECT_EQ(builtin.vertices.size(), 4225u);
    EXPECT_EQ(builtin.indices.size(), 24576u);
    EXPECT_TRUE(builtin.lods.empty());
    // The first triangle goes from vertex 0 to the one below it in the next row (65), then to its
    // right neighbour (1). This order fixes the winding; the cell's last index is the diagonal
    // corner, 66.
    EXPECT_EQ(builtin.indices[0], 0u);
    EXPECT_EQ(builtin.indices[1], 65u);
    EXPECT_EQ(builtin.indices[2], 1u);
    EXPECT_EQ(builtin.indices[5], 66u);
    TerrainParams small;
    small.resolution = 8;
    // A request for 8 is raised to 16 cells, hence 17 * 17 = 289 vertices; 500 is lowered to 128
    // cells.
    EXPECT_EQ(generate_mountain_basin(small).vertices.size(), 289u);
    TerrainParams big;
    big.resolution = 500;
    EXPECT_EQ(generate_mountain_basin(big).vertices.size(), 129u * 129u);
}

TEST(TerrainBasin, BowlInletAndColours) {
    const TerrainParams p;
    const MeshAsset t = generate_mountain_basin(p);
    // The stride of 65 holds only for the default resolution; the reference points into t.
    const auto at = [&](int row, int col) -> const Vertex& { return t.vertices[static_cast<std::size_t>(row * 65 + col)]; };
    // The centre lies in the flat bowl.
    EXPECT_EQ(at(32, 32).position.y, -0.35f);
    EXPECT_EQ(at(32, 32).color, kGrass);
    EXPECT_EQ(at(32, 32).uv, (Vec2{8.0f, 8.0f}));
    // Row 60, column 32: x = 0, z = 590.625, inside the inlet.
    const Vertex& inlet = at(60, 32);
    EXPECT_EQ(inlet.position.x, 0.0f);
    EXPECT_EQ(inlet.position.z, 590.625f);
    EXPECT_EQ(inlet.position.y, -4.5f);
    EXPECT_EQ(inlet.color, kSand);
    // Corners are the full mountain weight; normals are unit length.
    for (const Vertex& v : t.vertices) {
        const float len = std::sqrt(v.normal.x * v.normal.x + v.normal.y * v.normal.y + v.normal.z * v.normal.z);
        ASSERT_NEAR(len, 1.0f, 1e-5f);
    }
    // The corners sit at half of the 1350 m extent on either side of the origin.
    EXPECT_EQ(t.bounds.min.x, -675.0);
    EXPECT_EQ(t.bounds.max.z, 675.0);
}

TEST(TerrainSampling, BilinearAndEdges) {
    const MeshAsset t = generate_mountain_basin(TerrainParams{});
    // At a grid vertex the sample is its height; at the max-x corner the last cell is used with fx = 1.
    const Vertex& v = t.vertices[10 * 65 + 20];
    const std::optional<float> h = sample_terrain_height(t, v.position.x, v.position.z);
    ASSERT_TRUE(h);
    // A tolerance is needed because turning a position back into cell coordinates and
    // interpolating can round.
    EXPECT_NEAR(*h, v.position.y, 1e-4f);
    const Vertex& corner = t.vertices[64 * 65 + 64];
    const std::optional<float> hc = sample_terrain_height(t, 675.0f, 675.0f);
    ASSERT_TRUE(hc);
    EXPECT_FLOAT_EQ(*hc, corner.position.y);
    // Beyond the edge the result is empty rather than clamped to the border height, and a NaN
    // coordinate is rejected in the same way.
    EXPECT_FALSE(sample_terrain_height(t, 675.1f, 0.0f));
    EXPECT_FALSE(sample_terrain_height(t, std::nanf(""), 0.0f));
    MeshAsset odd;
    // Five vertices cannot form a square grid, so there is no row length to index with.
    odd.vertices.resize(5);
    odd.recompute_bounds();
    EXPECT_FALSE(sample_terrain_height(odd, 0.0f, 0.0f));
    MeshAsset one;
    // One vertex is a perfect square, yet it spans no cell to interpolate in.
    one.vertices.resize(1);
    EXPECT_FALSE(sample_terrain_height(one, 0.0f, 0.0f));
}

TEST(TerrainPicking, StepsAlongTheRay) {
    const MeshAsset t = generate_mountain_basin(TerrainParams{});
    // Starting below the surface: the first step (t = 1) hits.
    const Ray3 under{Vec3{10, -50, 10}, Vec3{0, 0, 1}};
    const std::optional<Vec3> hit = intersect_terrain_ray(under, Vec3{}, t);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->x, 10.0f);
    EXPECT_EQ(hit->z, 11.0f);
    // Straight down onto the bowl with an offset terrain.
    const Ray3 down{Vec3{1000, 100, 1000}, Vec3{0, -1, 0}};
    const std::optional<Vec3> bowl = intersect_terrain_ray(down, Vec3{1000, 0, 1000}, t);
    ASSERT_TRUE(bowl);
    // The hit is reported relative to the terrain's own origin: the world x of 1000 less the
    // offset of 1000 gives 0.
    EXPECT_EQ(bowl->x, 0.0f);
    EXPECT_FLOAT_EQ(bowl->y, -0.35f);
    // Pointing away never reaches the surface.
    EXPECT_FALSE(intersect_terrain_ray(Ray3{Vec3{0, 100, 0}, Vec3{0, 1, 0}}, Vec3{}, t));
}

TEST(TerrainSculpt, RaiseFalloffAndLimits) {
    MeshAsset t = generate_mountain_basin(TerrainParams{});
    // A copy, not a reference, so the brush position stays put while the strokes below move the
    // vertex.
    const Vertex centre = t.vertices[32 * 65 + 32];  // (0, -0.35, 0)
    // Strokes that change nothing return false: a radius of 0.9, the Off mode, and a brush too far
    // away to reach a vertex.
    EXPECT_FALSE(sculpt_terrain_mesh(t, centre.position, 0.9f, 2.0f, TerrainBrushMode::Raise, 92.0f));
    EXPECT_FALSE(sculpt_terrain_mesh(t, centre.position, 10.0f, 2.0f, TerrainBrushMode::Off, 92.0f));
    EXPECT_FALSE(sculpt_terrain_mesh(t, Vec3{5000, 0, 0}, 10.0f, 2.0f, TerrainBrushMode::Raise, 92.0f));
    // Grid spacing is 1350 / 64 = 21.09 m: only the centre vertex lies within 10 m.
    ASSERT_TRUE(sculpt_terrain_mesh(t, centre.position, 10.0f, 2.0f, TerrainBrushMode::Raise, 92.0f));
    // At the brush centre the falloff is 1, so the full strength is added: -0.35 + 2 = 1.65.
    EXPECT_FLOAT_EQ(t.vertices[32 * 65 + 32].position.y, 1.65f);
    EXPECT_EQ(t.vertices[32 * 65 + 33].position.y, -0.35f);
    // A vertex exactly at the radius is touched with weight 0.
    MeshAsset flat = generate_mountain_basin(TerrainParams{});
    // 21.09375 is exact in binary, so the neighbour's distance equals the radius with no rounding
    // to push it outside.
    const float spacing = 1350.0f / 64.0f;
    ASSERT_TRUE(sculpt_terrain_mesh(flat, Vec3{0, 0, 0}, spacing, 2.0f, TerrainBrushMode::Raise, 92.0f));
    EXPECT_EQ(flat.vertices[32 * 65 + 33].position.y, -0.35f);
    // 200 strokes of 5 m would add 1000 m, far past the ceiling of 1.6 * 92 = 147.2 m, so the
    // clamp decides the result.
    for (int i = 0; i < 200; ++i) sculpt_terrain_mesh(t, centre.position, 10.0f, 5.0f, TerrainBrushMode::Raise, 92.0f);
    EXPECT_FLOAT_EQ(t.vertices[32 * 65 + 32].position.y, 1.6f * 92.0f);
    // Taking the larger of the two makes this a lower bound: the refreshed bounds must reach at
    // least the raised peak, though another vertex may be higher.
    EXPECT_FLOAT_EQ(static_cast<float>(t.bounds.max.y), std::max(1.6f * 92.0f, static_cast<float>(t.bounds.max.y)));
    for (int i = 0; i < 200; ++i) sculpt_terrain_mesh(t, centre.position, 10.0f, 5.0f, TerrainBrushMode::Lower, 92.0f);
    EXPECT_EQ(t.vertices[32 * 65 + 32].position.y, -12.0f);
    // Flatten pulls toward the brush centre's height by 0.45 at the centre.
    ASSERT_TRUE(sculpt_terrain_mesh(t, Vec3{0, 8, 0}, 10.0f, 1.0f, TerrainBrushMode::Smooth, 92.0f));
    // The vertex starts on the floor of -12, and the brush y of 8 is 20 m above it, so one pass at
    // strength 1 ends at -3.
    EXPECT_FLOAT_EQ(t.vertices[32 * 65 + 32].position.y, -12.0f + 20.0f * 0.45f);
    EXPECT_STREQ(terrain_brush_label(TerrainBrushMode::Off), "Brush: Off");
    EXPECT_STREQ(terrain_brush_label(TerrainBrushMode::Flatten), "Flatten");
}

}  // namespace
}  // namespace quor
