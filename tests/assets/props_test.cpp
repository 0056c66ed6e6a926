/*
 * Checks the procedural prop meshes at two levels. A table drives one test over the finished
 * props, comparing names, counts and material values and building each twice to show the result is
 * repeatable. The remaining tests look at the bounds and seam of the tree and call the cone and
 * box helpers directly on empty meshes, where vertex order, normals and indices can be worked out
 * by hand. Several float comparisons are exact, so the order of arithmetic in the helpers matters.
 */
#include "engine/assets/props.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace quor {
namespace {

// One row of expectations: the builder to call and the values its mesh must carry. The two floats
// are compared exactly, so they must be the same literals as in the builder.
struct PropCase {
    MeshAsset (*make)();
    const char* name;
    const char* source_name;
    std::size_t vertices;
    std::size_t indices;
    float metallic;
    float roughness;
};

// A box adds 24 vertices and 36 indices, a cone of n segments 2(n + 1) and 6n. The tree row fits
// one cone of 10 segments and three of 12: 22 + 3 * 26 = 100 vertices and 60 + 3 * 72 = 276
// indices.
const PropCase kProps[] = {
    {make_stylized_tree, "stylized_tree", "Stylized Pine Tree", 100, 276, 0.1f, 0.78f},
    {make_street_lamp, "street_lamp", "Modern Street Lamp", 94, 168, 0.85f, 0.28f},
    {make_stadium_arch, "stadium_arch", "Stadium Triumph Arch", 384, 576, 0.85f, 0.25f},
    {make_cyber_billboard, "cyber_billboard", "Cyber Neon Billboard", 144, 216, 0.85f, 0.25f},
    {make_concrete_barrier, "concrete_barrier", "Jersey Road Barrier", 144, 216, 0.1f, 0.84f},
    {make_portal_gate, "portal_gate", "Quantum Teleport Portal", 408, 612, 0.85f, 0.22f},
    {make_jump_pad, "jump_pad", "Kinetic Jump Pad", 168, 252, 0.85f, 0.24f},
    {make_watchtower, "watchtower", "Broadcast & Tactical Watchtower", 402, 624, 0.85f, 0.34f},
    {make_drone_pad, "drone_pad", "VTOL Drone Landing Pad", 216, 324, 0.85f, 0.28f},
    {make_floodlight_tower, "floodlight_tower", "Stadium Floodlight Tower", 286, 456, 0.85f, 0.28f},
    {make_neon_archway, "neon_archway", "Cyber Racing Finish Gantry", 312, 468, 0.85f, 0.22f},
};

TEST(ProceduralProps, CountsNamesMaterialsAndLods) {
    for (const PropCase& c : kProps) {
        const MeshAsset m = c.make();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m.name, c.name);
        EXPECT_EQ(m.source_name, c.source_name);
        EXPECT_EQ(m.vertices.size(), c.vertices);
        EXPECT_EQ(m.indices.size(), c.indices);
        EXPECT_EQ(m.material.metallic, c.metallic);
        EXPECT_EQ(m.material.roughness, c.roughness);
        EXPECT_EQ(m.material.texture_id, "");
        ASSERT_EQ(m.lods.size(), 2u);
        EXPECT_TRUE(m.submeshes.empty());
        EXPECT_TRUE(m.skeleton.bones.empty());
        // An index past the end would make drawing read outside the vertex buffer.
        for (const std::uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
        for (const Vertex& v : m.vertices) {
            EXPECT_EQ(v.color[3], 1.0f);
            EXPECT_EQ(v.joints, (std::array<std::uint32_t, 4>{0, 0, 0, 0}));
            // Full weight on joint 0 is the neutral setting for a mesh without bones.
            EXPECT_EQ(v.weights, (std::array<float, 4>{1, 0, 0, 0}));
        }
        // A second call builds the same bytes.
        const MeshAsset again = c.make();
        // The sizes must match before memcmp runs, or it could read past the shorter buffer. It
        // compares raw bytes, so any padding inside Vertex counts too.
        ASSERT_EQ(again.vertices.size(), m.vertices.size());
        EXPECT_EQ(std::memcmp(again.vertices.data(), m.vertices.data(), m.vertices.size() * sizeof(Vertex)), 0);
        EXPECT_EQ(again.indices, m.indices);
    }
}

TEST(ProceduralProps, PineTreeBoundsAndConeSeam) {
    const MeshAsset tree = make_stylized_tree();
    EXPECT_NEAR(tree.bounds.min.x, -1.55, 1e-6);
    EXPECT_NEAR(tree.bounds.min.z, -1.55, 1e-6);
    EXPECT_NEAR(tree.bounds.max.x, 1.55, 1e-6);
    EXPECT_NEAR(tree.bounds.max.z, 1.55, 1e-6);
    EXPECT_EQ(tree.bounds.min.y, 0.0);
    EXPECT_EQ(tree.bounds.max.y, 6.0);
    EXPECT_EQ(tree.material.base_color[0], 0.95f);
    // Trunk cone (10 segments): first and last columns meet, with u 0 and 1.
    const Vertex& first = tree.vertices[0];
    // Each column holds a bottom and a top vertex, so column 10 begins at 2 * 10 = 20. It repeats
    // column 0 in space to let u reach 1 there instead of running back to 0.
    const Vertex& last = tree.vertices[20];
    EXPECT_NEAR(first.position.x, last.position.x, 1e-5f);
    EXPECT_NEAR(first.position.z, last.position.z, 1e-5f);
    EXPECT_NEAR(first.normal.x, last.normal.x, 1e-5f);
    EXPECT_EQ(first.uv.x, 0.0f);
    EXPECT_EQ(last.uv.x, 1.0f);
    EXPECT_EQ(tree.vertices[1].uv.y, 1.0f);
}

TEST(ProceduralProps, ConeNormalsFollowSlope) {
    MeshAsset straight;
    // Equal radii make a cylinder, whose normals are horizontal. Eight segments need nine columns,
    // hence 18 vertices, and 8 * 6 = 48 indices.
    detail::append_frustum_cone(straight, 0.0f, 1.0f, 1.0f, 1.0f, 8, {1, 1, 1, 1});
    EXPECT_EQ(straight.vertices.size(), 18u);
    EXPECT_EQ(straight.indices.size(), 48u);
    EXPECT_EQ(straight.vertices[0].normal, (Vec3{1, 0, 0}));
    EXPECT_EQ(straight.indices[0], 0u);
    // The first triangle runs from the bottom of column 0 to the bottom of column 1 and then to
    // the top of column 0, which fixes the winding.
    EXPECT_EQ(straight.indices[1], 2u);
    EXPECT_EQ(straight.indices[2], 1u);
    MeshAsset flared;
    // The slope is (0.5 - 1.5) / 1 = -1, so the normal's y is -1 / sqrt(2), about -0.71.
    detail::append_frustum_cone(flared, 0.0f, 1.0f, 0.5f, 1.5f, 4, {1, 1, 1, 1});
    EXPECT_LT(flared.vertices[0].normal.y, 0.0f);  // top wider: the wall faces down
    MeshAsset tapered;
    // Both heights are 2, so the slope is 1 / 0.05 = 20 instead of a division by zero, and y
    // becomes 20 / sqrt(1 + 400).
    detail::append_frustum_cone(tapered, 2.0f, 2.0f, 1.0f, 0.0f, 0, {1, 1, 1, 1});  // segments raised to 1
    EXPECT_EQ(tapered.vertices.size(), 4u);
    EXPECT_NEAR(tapered.vertices[0].normal.y, 20.0f / std::sqrt(401.0f), 1e-6f);  // slope over a 0.05 m minimum
}

TEST(ProceduralProps, ConeNormalIsDividedBySlopeLength) {
    // (cos t, k, sin t) / sqrt(1 + k^2), divided component by component.
    const struct {
        float y0, y1, r0, r1;
        int segments;
    } cones[] = {{0.0f, 2.2f, 0.28f, 0.16f, 10}, {1.6f, 3.6f, 1.55f, 0.35f, 12}, {2.9f, 4.9f, 1.25f, 0.22f, 12},
                 {4.2f, 6.0f, 0.85f, 0.04f, 12}, {0.5f, 7.2f, 0.14f, 0.08f, 10}, {11.6f, 14.2f, 0.12f, 0.04f, 8},
                 {1.1f, 21.5f, 0.52f, 0.24f, 10}, {0.0f, 1.0f, 0.5f, 1.5f, 7}};
    for (const auto& c : cones) {
        MeshAsset m;
        detail::append_frustum_cone(m, c.y0, c.y1, c.r0, c.r1, c.segments, {1, 1, 1, 1});
        const float k = (c.r0 - c.r1) / std::max(c.y1 - c.y0, 0.05f);
        const float len = std::sqrt(1.0f + k * k);
        for (int i = 0; i <= c.segments; ++i) {
            // Multiplying by i before dividing by the segment count is part of the expectation:
            // another order can change the last bit, and ASSERT_EQ allows no tolerance.
            const float theta = 6.28318530717958647692f * static_cast<float>(i) / static_cast<float>(c.segments);
            const Vec3 expected{std::cos(theta) / len, k / len, std::sin(theta) / len};
            ASSERT_EQ(m.vertices[static_cast<std::size_t>(2 * i)].normal, expected) << c.r0 << ' ' << i;
            // The top vertex shares the normal of the bottom one, since the slope is constant
            // along a column.
            ASSERT_EQ(m.vertices[static_cast<std::size_t>(2 * i + 1)].normal, expected) << c.r0 << ' ' << i;
        }
    }
}

TEST(ProceduralProps, BoxFaceOrderAndUvs) {
    MeshAsset box;
    detail::append_box(box, Vec3{1, 2, 3}, Vec3{0.5f, 1, 2}, {1, 0, 0, 1});
    ASSERT_EQ(box.vertices.size(), 24u);
    EXPECT_EQ(box.vertices[0].normal, (Vec3{1, 0, 0}));
    // The second vector holds half extents: (1 + 0.5, 2 - 1, 3 - 2) = (1.5, 1, 1).
    EXPECT_EQ(box.vertices[0].position, (Vec3{1.5f, 1, 1}));
    EXPECT_EQ(box.vertices[2].uv, (Vec2{1, 1}));
    EXPECT_EQ(box.vertices[8].normal, (Vec3{0, 1, 0}));
    EXPECT_EQ(box.vertices[20].normal, (Vec3{0, 0, -1}));
    // This is the same corner as vertex 0, stored again because each face needs its own normal.
    EXPECT_EQ(box.vertices[20].position, (Vec3{1.5f, 1, 1}));
    // Each face takes four vertices and six indices, so index 6 opens the second face at vertex 4
    // and index 11 closes it at vertex 7.
    EXPECT_EQ(box.indices[6], 4u);
    EXPECT_EQ(box.indices[11], 7u);
}

}  // namespace
}  // namespace quor
