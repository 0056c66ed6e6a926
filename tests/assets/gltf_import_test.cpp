// The glTF importer on small documents built in memory: meshes: index widths, vertex layouts, primitives and their triangles.
#include "engine/assets/gltf/gltf_import.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/assets/gltf_fixture.h"
#include "tests/assets/gltf_import_helpers.h"

namespace quor {
namespace {

using testing::GltfFixture;
using testing::kF32;
using testing::kU16;
using testing::kU32;
using testing::kU8;
using testing::add_triangles;
using testing::import_glb;
using nlohmann::json;

// Covers how separate meshes merge into one asset: vertex lists are joined, each primitive's
// indices are shifted by the vertices before it, and each primitive becomes one submesh range with
// its own material. The asset's own material must equal that of the first submesh.
TEST(GltfImport, TwoMeshesGiveTwoRangesWithOffsetIndicesAndTheFirstMaterial) {
    GltfFixture f;
    const int pos_a = add_triangles(f, 3);
    const int pos_b = add_triangles(f, 4);
    std::vector<std::uint16_t> ia{0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<std::uint16_t> ib;
    // Both index lists start at 0 and are local to their own mesh, so a missing shift in the
    // import would show as small values in the second range.
    for (std::uint16_t i = 0; i < 12; ++i) ib.push_back(i);
    const int idx_a = f.add_scalars(ia, kU16);
    const int idx_b = f.add_scalars(ib, kU16);
    // Each material leaves out factors on purpose. The second gives only a roughness, so its
    // metallic must come out as the glTF default of 1, not as the 0.25 of the material before it.
    f.doc["materials"] = json::array({{{"pbrMetallicRoughness", {{"baseColorFactor", {1.0, 0.0, 0.0, 1.0}}, {"metallicFactor", 0.25}}}},
                                      {{"pbrMetallicRoughness", {{"roughnessFactor", 0.75}}}}});
    // json::array keeps the outer braces a list of primitives even when there is just one; the
    // inner braces are that primitive's object.
    f.add_mesh(json::array({{{"attributes", {{"POSITION", pos_a}}}, {"indices", idx_a}, {"material", 0}}}));
    f.add_mesh(json::array({{{"attributes", {{"POSITION", pos_b}}}, {"indices", idx_b}, {"material", 1}}}));

    std::string error;
    const auto asset = import_glb(f, &error);
    ASSERT_TRUE(asset) << error;
    ASSERT_EQ(asset->submeshes.size(), 2u);
    EXPECT_EQ(asset->submeshes[0].first_index, 0u);
    EXPECT_EQ(asset->submeshes[0].index_count, 9u);
    EXPECT_EQ(asset->submeshes[1].first_index, 9u);
    EXPECT_EQ(asset->submeshes[1].index_count, 12u);
    // The first mesh has 3 triangles, so 9 vertices and 9 indices. The second mesh's local index 0
    // lands in slot 9 as 0 + 9 = 9, and its last, 11, lands in slot 20 as 11 + 9 = 20.
    EXPECT_EQ(asset->indices[9], 9u);
    EXPECT_EQ(asset->indices[20], 20u);
    EXPECT_EQ(asset->vertices.size(), 21u);
    EXPECT_EQ(asset->material, asset->submeshes[0].material);
    EXPECT_EQ(asset->submeshes[0].material.base_color[1], 0.0f);
    EXPECT_EQ(asset->submeshes[0].material.metallic, 0.25f);
    EXPECT_EQ(asset->submeshes[1].material.roughness, 0.75f);
    EXPECT_EQ(asset->submeshes[1].material.metallic, 1.0f);
    EXPECT_TRUE(asset->submeshes[0].texture_key.empty());
    EXPECT_TRUE(asset->submeshes[1].material.texture_id.empty());
    EXPECT_EQ(asset->name, "imported_car");
    EXPECT_TRUE(asset->lods.empty());
}

// Integer indices of either width must widen to the same 32-bit values. Indices stored as floats
// do not fail the import: each reads as 0, so the triangle names vertex 0 three times.
TEST(GltfImport, EightAndSixteenBitIndicesImportAndFloatIndicesReadZero) {
    struct Case {
        int component_type;
        std::vector<std::uint32_t> expected;
    };
    // The order 2, 1, 0 differs both from a counted-up 0, 1, 2 and from all zeros, so a pass shows
    // that the stored values were really read.
    for (const Case& c : {Case{kU8, {2, 1, 0}}, Case{kU16, {2, 1, 0}}, Case{kF32, {0, 0, 0}}}) {
        GltfFixture f;
        const int pos = add_triangles(f, 1);
        int idx = 0;
        if (c.component_type == kU8) idx = f.add_scalars(std::vector<std::uint8_t>{2, 1, 0}, kU8);
        if (c.component_type == kU16) idx = f.add_scalars(std::vector<std::uint16_t>{2, 1, 0}, kU16);
        if (c.component_type == kF32) idx = f.add_scalars(std::vector<float>{2, 1, 0}, kF32);
        f.add_mesh(json::array({{{"attributes", {{"POSITION", pos}}}, {"indices", idx}}}));
        std::string error;
        const auto asset = import_glb(f, &error);
        ASSERT_TRUE(asset) << c.component_type << ": " << error;
        EXPECT_EQ(asset->indices, c.expected) << c.component_type;
    }
}

TEST(GltfImport, VertexLayoutsReadTheSameValues) {
    // One triangle in several layouts; the imported vertices are compared whole.
    const std::vector<float> pos{0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::vector<float> nrm{0, 0, 1, 0, 0, 1, 0, 0, 1};
    const std::vector<float> uv{0, 0, 1, 0, 0.5f, 1};
    // Each of these lambdas adds its data to the fixture it is given and returns the attribute
    // object. The accessor numbers in that object hold for that fixture alone, which is why the
    // loop below builds a new one per row.
    auto separate = [&](GltfFixture& f) {
        return json{{"POSITION", f.add_floats(pos, "VEC3", 3)}, {"NORMAL", f.add_floats(nrm, "VEC3", 3)},
                    {"TEXCOORD_0", f.add_floats(uv, "VEC2", 2)}};
    };
    // One vertex is 3 + 3 + 2 floats, 32 bytes, which is the stride given to the view. Within a
    // vertex the position starts at byte 0, the normal at 12 and the UV at 24; a change to the
    // packing order must change the stride and these offsets with it.
    auto interleaved = [&](GltfFixture& f) {
        std::vector<float> packed;
        for (int v = 0; v < 3; ++v) {
            packed.insert(packed.end(), pos.begin() + 3 * v, pos.begin() + 3 * v + 3);
            packed.insert(packed.end(), nrm.begin() + 3 * v, nrm.begin() + 3 * v + 3);
            packed.insert(packed.end(), uv.begin() + 2 * v, uv.begin() + 2 * v + 2);
        }
        const int view = f.add_view(packed.data(), packed.size() * sizeof(float), 32);
        return json{{"POSITION", f.add_accessor(view, kF32, 3, "VEC3", 0)}, {"NORMAL", f.add_accessor(view, kF32, 3, "VEC3", 12)},
                    {"TEXCOORD_0", f.add_accessor(view, kF32, 3, "VEC2", 24)}};
    };
    auto short_uvs = [&](GltfFixture& f) {
        const std::vector<std::uint16_t> packed_uv{0, 0, 65535, 0, 32768, 65535};
        const int view = f.add_view(packed_uv.data(), packed_uv.size() * 2);
        const int uv_acc = f.add_accessor(view, kU16, 3, "VEC2");
        // Marks the integers as fractions of 65535, so 65535 reads as 1. Without the flag glTF
        // takes them as plain numbers.
        f.doc["accessors"][uv_acc]["normalized"] = true;
        return json{{"POSITION", f.add_floats(pos, "VEC3", 3)}, {"NORMAL", f.add_floats(nrm, "VEC3", 3)}, {"TEXCOORD_0", uv_acc}};
    };
    auto with_colour = [&](GltfFixture& f) {
        json attributes = separate(f);
        attributes["COLOR_0"] = f.add_floats({1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0.5f}, "VEC4", 4);
        return attributes;
    };
    struct Row {
        const char* name;
        std::function<json(GltfFixture&)> attributes;
        // 16 bits cannot hold one half exactly: 32768 / 65535 is slightly above 0.5. The expected
        // value is therefore set per row, and the comparison can stay exact.
        float third_u;
        // Opaque white is expected wherever the layout has no COLOR_0.
        std::array<float, 4> first_colour;
    };
    const Row rows[] = {
        {"separate float views", separate, 0.5f, {1, 1, 1, 1}},
        {"one interleaved view", interleaved, 0.5f, {1, 1, 1, 1}},
        {"normalised 16-bit UVs", short_uvs, 32768.0f / 65535.0f, {1, 1, 1, 1}},
        {"with colours", with_colour, 0.5f, {1, 0, 0, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GltfFixture f;
        const json attributes = row.attributes(f);
        // A rotated order, so the checks below can tell that the index list is passed on as
        // written and that vertices keep their accessor order rather than the order in which
        // indices name them.
        const int idx = f.add_scalars(std::vector<std::uint32_t>{2, 0, 1}, kU32);
        f.add_mesh(json::array({{{"attributes", attributes}, {"indices", idx}}}));
        std::string error;
        const auto asset = import_glb(f, &error);
        ASSERT_TRUE(asset) << error;
        ASSERT_EQ(asset->vertices.size(), 3u);
        EXPECT_EQ(asset->indices, (std::vector<std::uint32_t>{2, 0, 1}));
        for (int v = 0; v < 3; ++v) {
            const Vertex& got = asset->vertices[static_cast<std::size_t>(v)];
            EXPECT_EQ(got.position, (Vec3{pos[3 * v], pos[3 * v + 1], pos[3 * v + 2]})) << v;
            EXPECT_EQ(got.normal, (Vec3{0, 0, 1})) << v;
            // The document has no skin data; such a vertex is bound wholly to joint 0, with
            // weights that still sum to 1.
            EXPECT_EQ(got.joints, (std::array<std::uint32_t, 4>{0, 0, 0, 0}));
            EXPECT_EQ(got.weights, (std::array<float, 4>{1, 0, 0, 0}));
        }
        EXPECT_EQ(asset->vertices[1].uv, (Vec2{1, 0}));
        // The V of 1 must arrive as 1: the import does not flip the texture's vertical axis.
        EXPECT_EQ(asset->vertices[2].uv, (Vec2{row.third_u, 1}));
        EXPECT_EQ(asset->vertices[0].color, row.first_colour);
    }
}

TEST(GltfImport, AnIndexPastTheVerticesFailsWhereverItStands) {
    // The first, a middle and the last slot of the list, so a check that looked at only one end
    // would be caught.
    for (const std::uint32_t bad_at : {0u, 4u, 8u}) {
        GltfFixture f;
        const int pos = add_triangles(f, 3);  // 9 vertices
        std::vector<std::uint32_t> indices{0, 1, 2, 3, 4, 5, 6, 7, 8};
        // With 9 vertices the valid indices are 0 to 8, so 9 is the smallest one out of range.
        indices[bad_at] = 9;
        const int idx = f.add_scalars(indices, kU32);
        f.add_mesh(json::array({{{"attributes", {{"POSITION", pos}}}, {"indices", idx}}}));
        std::string error;
        EXPECT_FALSE(import_glb(f, &error)) << bad_at;
        EXPECT_EQ(error, "cgltf failed to parse glTF memory buffer") << bad_at;
    }
}

TEST(GltfImport, LinesAndPointsOnlyFailWithTheNoTriangleText) {
    GltfFixture f;
    const int pos = add_triangles(f, 1);
    // In glTF mode 1 is lines and mode 0 is points. The positions would make a whole triangle, so
    // only the mode can be the cause of the refusal.
    f.add_mesh(json::array({{{"attributes", {{"POSITION", pos}}}, {"mode", 1}}, {{"attributes", {{"POSITION", pos}}}, {"mode", 0}}}));
    std::string error;
    EXPECT_FALSE(import_glb(f, &error));
    EXPECT_EQ(error, "glTF/GLB contains no renderable triangle primitives");
}

// A triangle primitive of fewer than 3 indices (or positions without indices) holds no whole triangle: alone, or
// beside lines, the document has no triangle to draw and is refused as having none, not imported empty.
TEST(GltfImport, APrimitiveOfFewerThanThreeCornersIsNoTrianglePrimitive) {
    const struct {
        const char* what;
        std::size_t corners;
        bool indexed;
        bool with_lines;
    } rows[] = {
        {"1 index", 1, true, false},
        {"2 indices", 2, true, false},
        {"1 position", 1, false, false},
        {"2 positions", 2, false, false},
        {"2 indices beside lines", 2, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        GltfFixture f;
        const int pos = add_triangles(f, 1);  // 3 vertices
        json primitive = {{"attributes", {{"POSITION", pos}}}};
        // In the indexed rows the positions are enough for a triangle and only the index list is
        // short. The other rows have no index list, so the short position list itself sets the
        // corner count.
        if (row.indexed) {
            std::vector<std::uint16_t> listed;
            for (std::size_t i = 0; i < row.corners; ++i) listed.push_back(static_cast<std::uint16_t>(i));
            primitive["indices"] = f.add_scalars(listed, kU16);
        } else {
            std::vector<float> corners;
            for (std::size_t i = 0; i < row.corners; ++i) corners.insert(corners.end(), {static_cast<float>(i), 0.0f, 0.0f});
            primitive["attributes"]["POSITION"] = f.add_floats(corners, "VEC3", 3);
        }
        json primitives = json::array({primitive});
        if (row.with_lines) primitives.push_back({{"attributes", {{"POSITION", pos}}}, {"mode", 1}});
        f.add_mesh(primitives);
        std::string error;
        std::vector<std::string> warnings;
        const std::vector<std::uint8_t> bytes = f.glb();
        // Calls the loader directly because the warnings are checked as well. The same 2 indices
        // do give a warning in OnlyWholeTrianglesAreTakenSoTheNextPrimitiveStaysInStep, where a
        // cube beside them lets the import succeed.
        EXPECT_FALSE(load_gltf_bytes("short", bytes, &error, &warnings));
        EXPECT_EQ(error, "glTF/GLB contains no renderable triangle primitives");
        EXPECT_TRUE(warnings.empty()) << "a refused document gives its reason only";
    }
}

TEST(GltfImport, APrimitiveWithoutNormalsMakesTheWholeAssetRecomputeThem) {
    GltfFixture f;
    const int pos_a = add_triangles(f, 1);
    const int pos_b = add_triangles(f, 1);
    // These normals point along +x, within the plane of the triangles, so they cannot be mistaken
    // for normals computed from the geometry.
    const int normals = f.add_floats({1, 0, 0, 1, 0, 0, 1, 0, 0}, "VEC3", 3);
    f.add_mesh(json::array({{{"attributes", {{"POSITION", pos_a}, {"NORMAL", normals}}}},
                            {{"attributes", {{"POSITION", pos_b}}}}}));
    const auto asset = import_glb(f, nullptr);
    ASSERT_TRUE(asset);
    // Covers both primitives: the given +x normals must be gone too, replaced by ones along z. The
    // sign of z is left open.
    for (const Vertex& v : asset->vertices) {
        EXPECT_EQ(v.normal.x, 0.0f);
        EXPECT_EQ(std::fabs(v.normal.z), 1.0f);
    }

    // The counterpart: when no primitive lacks normals, the given ones are kept even though they
    // disagree with the geometry.
    GltfFixture kept;
    const int p = add_triangles(kept, 1);
    const int n = kept.add_floats({1, 0, 0, 1, 0, 0, 1, 0, 0}, "VEC3", 3);
    kept.add_mesh(json::array({{{"attributes", {{"POSITION", p}, {"NORMAL", n}}}}}));
    const auto with_normals = import_glb(kept, nullptr);
    ASSERT_TRUE(with_normals);
    EXPECT_EQ(with_normals->vertices[0].normal, (Vec3{1, 0, 0}));
}

/// A unit cube of 24 corners (four a face, none shared) and 36 indices wound outwards; `normals` the face's.
void unit_cube(std::vector<float>& positions, std::vector<std::uint16_t>& indices, std::vector<Vec3>& normals) {
    // Corners are not shared between faces, so a normal computed per vertex is the face's own and
    // not a blend of three faces at a cube corner.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {1.0f, -1.0f}) {
            // u x v is the face's outward normal.
            float u[3] = {}, v[3] = {}, c[3] = {};
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            // Swapping the two edge directions turns their cross product round. For axis 0, u is y
            // and v is z, giving +x; swapped, z x y gives -x, which the negative face needs to be
            // wound outwards.
            if (sign < 0) std::swap(u, v);
            c[axis] = 0.5f * sign;
            // Taken before the face's corners are added, as it is the number of the first of them.
            // Read after the loop below it would be 4 too high.
            const auto first = static_cast<std::uint16_t>(positions.size() / 3);
            // Goes round the face counter-clockwise as seen from outside. The first corner of the
            // +x face is (0.5, -0.5, -0.5).
            for (const auto& [a, b] : {std::pair{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {
                for (int k = 0; k < 3; ++k) positions.push_back(c[k] + a * u[k] + b * v[k]);
                Vec3 n{};
                (axis == 0 ? n.x : axis == 1 ? n.y : n.z) = sign;
                normals.push_back(n);
            }
            // Two triangles that share the diagonal from corner 0 to corner 2 and keep the winding
            // of the outline.
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(first + corner));
        }
    }
}

// Leftover indices kept in the merged list would shift every triangle after them, so each cube
// triangle would mix corners of its neighbours. The cube's normals reveal this, as they are
// computed from that list.
TEST(GltfImport, OnlyWholeTrianglesAreTakenSoTheNextPrimitiveStaysInStep) {
    struct Row {
        const char* what;
        std::size_t listed;  // indices (or positions without indices) of the first primitive
        bool indexed;
        // The listed count rounded down to a multiple of 3: 35 gives 33 with 2 dropped, 34 gives
        // 33 with 1 dropped, and 2 gives 0.
        std::size_t kept;
        std::string warning;  // empty: none
    };
    const Row rows[] = {
        {"35 indices", 35, true, 33, "mesh 0 primitive 0: 35 indices are not whole triangles; the last 2 dropped"},
        {"34 indices", 34, true, 33, "mesh 0 primitive 0: 34 indices are not whole triangles; the last 1 dropped"},
        {"35 positions", 35, false, 33, "mesh 0 primitive 0: 35 indices are not whole triangles; the last 2 dropped"},
        {"2 indices", 2, true, 0, "mesh 0 primitive 0: 2 indices are not whole triangles; the last 2 dropped"},
        {"36 indices", 36, true, 36, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        GltfFixture f;
        // The first primitive: separate corners of triangles in the XY plane, with normals of its own.
        std::vector<float> flat;
        // Indexed rows always get 36 positions, however few are listed. Corner i belongs to
        // triangle i / 3, which sits that many units along x: corner 4 is (1 + 1, 0, 3). The three
        // corners run counter-clockwise seen from +z.
        for (std::size_t i = 0; i < (row.indexed ? 36 : row.listed); ++i)
            flat.insert(flat.end(), {static_cast<float>(i / 3) + (i % 3 == 1 ? 1.0f : 0.0f), i % 3 == 2 ? 1.0f : 0.0f, 3.0f});
        const std::size_t flat_vertices = flat.size() / 3;
        const int flat_pos = f.add_floats(flat, "VEC3", 3);
        json first = {{"attributes", {{"POSITION", flat_pos}}}};
        if (row.indexed) {
            std::vector<std::uint16_t> listed;
            // Counting up from 0 gives the same list that positions without indices stand for, so
            // one check of the kept indices serves both kinds of row.
            for (std::size_t i = 0; i < row.listed; ++i) listed.push_back(static_cast<std::uint16_t>(i));
            first["indices"] = f.add_scalars(listed, kU16);
        }
        // The second: a cube without normals, so that the import computes every normal from the merged list.
        std::vector<float> cube;
        std::vector<std::uint16_t> cube_indices;
        std::vector<Vec3> face_normals;
        unit_cube(cube, cube_indices, face_normals);
        const int cube_pos = f.add_floats(cube, "VEC3", 3);
        const json second = {{"attributes", {{"POSITION", cube_pos}}}, {"indices", f.add_scalars(cube_indices, kU16)}};
        f.add_mesh(json::array({first, second}));

        std::string error;
        std::vector<std::string> warnings;
        const std::vector<std::uint8_t> bytes = f.glb();
        const auto asset = load_gltf_bytes("mixed", bytes, &error, &warnings);
        ASSERT_TRUE(asset) << error;
        EXPECT_EQ(warnings, row.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.warning});
        // Every vertex stays; the first primitive's range holds its whole triangles (none: no range).
        ASSERT_EQ(asset->vertices.size(), flat_vertices + 24);
        ASSERT_EQ(asset->indices.size(), row.kept + 36);
        ASSERT_EQ(asset->submeshes.size(), row.kept == 0 ? 1u : 2u);
        // The cube comes last whether or not the first primitive left a range, so the back element
        // is right for one range and for two.
        const SubMeshRange& cube_range = asset->submeshes.back();
        EXPECT_EQ(cube_range.first_index, row.kept);
        EXPECT_EQ(cube_range.index_count, 36u);
        // Two different offsets apply: the slot moves by the indices kept, the value by the
        // vertices before the cube. With 35 indices the cube's index 0 sits in slot 33 and reads
        // 36; with 35 positions it sits in slot 33 and reads 35.
        for (std::size_t i = 0; i < 36; ++i)
            ASSERT_EQ(asset->indices[row.kept + i], flat_vertices + cube_indices[i]) << i;
        for (std::size_t i = 0; i < row.kept; ++i) ASSERT_EQ(asset->indices[i], i);
        // The cube's normals are its faces', exactly; the flat triangles' face +z.
        for (std::size_t v = 0; v < 24; ++v)
            EXPECT_EQ(asset->vertices[flat_vertices + v].normal, face_normals[v]) << v;
        // Stops at the kept count: the vertices past it, such as 33 and 34, are in no triangle, so
        // nothing is expected of their normals.
        for (std::size_t v = 0; v < row.kept; ++v) EXPECT_EQ(asset->vertices[v].normal, (Vec3{0, 0, 1})) << v;
    }
}

}  // namespace
}  // namespace quor
