#include "engine/assets/gltf_import.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>


#include "tests/assets/gltf_fixture.h"
#include "tests/assets/png_bytes.h"

namespace quor {
namespace {

using test::png_bytes;

using testing::GltfFixture;
using nlohmann::json;

constexpr int kU8 = 5121, kU16 = 5123, kU32 = 5125, kF32 = 5126;

/// n triangles as separate corners (3n vertices) along +x; returns the POSITION accessor.
int add_triangles(GltfFixture& f, std::size_t n) {
    std::vector<float> p;
    for (std::size_t t = 0; t < n; ++t) {
        const auto x = static_cast<float>(t);
        p.insert(p.end(), {x, 0, 0, x + 1, 0, 0, x, 1, 0});
    }
    return f.add_floats(p, "VEC3", 3);
}

std::optional<MeshAsset> import_glb(const GltfFixture& f, std::string* error, std::string_view name = "car") {
    const std::vector<std::uint8_t> bytes = f.glb();
    return load_gltf_bytes(name, bytes, error);
}

TEST(GltfImport, TwoMeshesGiveTwoRangesWithOffsetIndicesAndTheFirstMaterial) {
    GltfFixture f;
    const int pos_a = add_triangles(f, 3);
    const int pos_b = add_triangles(f, 4);
    std::vector<std::uint16_t> ia{0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<std::uint16_t> ib;
    for (std::uint16_t i = 0; i < 12; ++i) ib.push_back(i);
    const int idx_a = f.add_scalars(ia, kU16);
    const int idx_b = f.add_scalars(ib, kU16);
    f.doc["materials"] = json::array({{{"pbrMetallicRoughness", {{"baseColorFactor", {1.0, 0.0, 0.0, 1.0}}, {"metallicFactor", 0.25}}}},
                                      {{"pbrMetallicRoughness", {{"roughnessFactor", 0.75}}}}});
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

TEST(GltfImport, EightAndSixteenBitIndicesImportAndFloatIndicesReadZero) {
    struct Case {
        int component_type;
        std::vector<std::uint32_t> expected;
    };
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
    auto separate = [&](GltfFixture& f) {
        return json{{"POSITION", f.add_floats(pos, "VEC3", 3)}, {"NORMAL", f.add_floats(nrm, "VEC3", 3)},
                    {"TEXCOORD_0", f.add_floats(uv, "VEC2", 2)}};
    };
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
        float third_u;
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
            EXPECT_EQ(got.joints, (std::array<std::uint32_t, 4>{0, 0, 0, 0}));
            EXPECT_EQ(got.weights, (std::array<float, 4>{1, 0, 0, 0}));
        }
        EXPECT_EQ(asset->vertices[1].uv, (Vec2{1, 0}));
        EXPECT_EQ(asset->vertices[2].uv, (Vec2{row.third_u, 1}));
        EXPECT_EQ(asset->vertices[0].color, row.first_colour);
    }
}

TEST(GltfImport, AnIndexPastTheVerticesFailsWhereverItStands) {
    for (const std::uint32_t bad_at : {0u, 4u, 8u}) {
        GltfFixture f;
        const int pos = add_triangles(f, 3);  // 9 vertices
        std::vector<std::uint32_t> indices{0, 1, 2, 3, 4, 5, 6, 7, 8};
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
        EXPECT_FALSE(load_gltf_bytes("short", bytes, &error, &warnings));
        EXPECT_EQ(error, "glTF/GLB contains no renderable triangle primitives");
        EXPECT_TRUE(warnings.empty()) << "a refused document gives its reason only";
    }
}

TEST(GltfImport, APrimitiveWithoutNormalsMakesTheWholeAssetRecomputeThem) {
    GltfFixture f;
    const int pos_a = add_triangles(f, 1);
    const int pos_b = add_triangles(f, 1);
    const int normals = f.add_floats({1, 0, 0, 1, 0, 0, 1, 0, 0}, "VEC3", 3);
    f.add_mesh(json::array({{{"attributes", {{"POSITION", pos_a}, {"NORMAL", normals}}}},
                            {{"attributes", {{"POSITION", pos_b}}}}}));
    const auto asset = import_glb(f, nullptr);
    ASSERT_TRUE(asset);
    for (const Vertex& v : asset->vertices) {
        EXPECT_EQ(v.normal.x, 0.0f);
        EXPECT_EQ(std::fabs(v.normal.z), 1.0f);
    }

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
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {1.0f, -1.0f}) {
            // u x v is the face's outward normal.
            float u[3] = {}, v[3] = {}, c[3] = {};
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            if (sign < 0) std::swap(u, v);
            c[axis] = 0.5f * sign;
            const auto first = static_cast<std::uint16_t>(positions.size() / 3);
            for (const auto& [a, b] : {std::pair{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {
                for (int k = 0; k < 3; ++k) positions.push_back(c[k] + a * u[k] + b * v[k]);
                Vec3 n{};
                (axis == 0 ? n.x : axis == 1 ? n.y : n.z) = sign;
                normals.push_back(n);
            }
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(first + corner));
        }
    }
}

TEST(GltfImport, OnlyWholeTrianglesAreTakenSoTheNextPrimitiveStaysInStep) {
    struct Row {
        const char* what;
        std::size_t listed;  // indices (or positions without indices) of the first primitive
        bool indexed;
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
        for (std::size_t i = 0; i < (row.indexed ? 36 : row.listed); ++i)
            flat.insert(flat.end(), {static_cast<float>(i / 3) + (i % 3 == 1 ? 1.0f : 0.0f), i % 3 == 2 ? 1.0f : 0.0f, 3.0f});
        const std::size_t flat_vertices = flat.size() / 3;
        const int flat_pos = f.add_floats(flat, "VEC3", 3);
        json first = {{"attributes", {{"POSITION", flat_pos}}}};
        if (row.indexed) {
            std::vector<std::uint16_t> listed;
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
        const SubMeshRange& cube_range = asset->submeshes.back();
        EXPECT_EQ(cube_range.first_index, row.kept);
        EXPECT_EQ(cube_range.index_count, 36u);
        for (std::size_t i = 0; i < 36; ++i)
            ASSERT_EQ(asset->indices[row.kept + i], flat_vertices + cube_indices[i]) << i;
        for (std::size_t i = 0; i < row.kept; ++i) ASSERT_EQ(asset->indices[i], i);
        // The cube's normals are its faces', exactly; the flat triangles' face +z.
        for (std::size_t v = 0; v < 24; ++v)
            EXPECT_EQ(asset->vertices[flat_vertices + v].normal, face_normals[v]) << v;
        for (std::size_t v = 0; v < row.kept; ++v) EXPECT_EQ(asset->vertices[v].normal, (Vec3{0, 0, 1})) << v;
    }
}

TEST(GltfImport, MaterialTexturesBecomeOneSetPerMaterialWithMetallicRoughnessTurnedIntoOrm) {
    GltfFixture f;
    const int pos = add_triangles(f, 1);
    const int mr = f.add_texture_from_bytes(png_bytes(1, 1, {10, 200, 50, 255}));
    const int albedo = f.add_texture_from_bytes(png_bytes(2, 1, {1, 2, 3, 4, 5, 6, 7, 8}));
    const int normal = f.add_texture_from_bytes(png_bytes(1, 1, {128, 128, 255, 255}));
    f.doc["materials"] = json::array(
        {{{"pbrMetallicRoughness", {{"metallicRoughnessTexture", {{"index", mr}}}}}},
         {{"normalTexture", {{"index", normal}}}},
         {{"pbrMetallicRoughness", {{"baseColorTexture", {{"index", albedo}}}}}, {"normalTexture", {{"index", normal}}}}});
    f.add_mesh(json::array({{{"attributes", {{"POSITION", pos}}}, {"material", 0}},
                            {{"attributes", {{"POSITION", pos}}}, {"material", 1}},
                            {{"attributes", {{"POSITION", pos}}}, {"material", 2}},
                            {{"attributes", {{"POSITION", pos}}}, {"material", 2}}}));
    std::string error;
    const auto asset = import_glb(f, &error);
    ASSERT_TRUE(asset) << error;

    ASSERT_EQ(asset->texture_sets.size(), 2u);
    const PbrTextureSet& m0 = asset->texture_sets.at("glb:imported_car:m0");
    EXPECT_EQ(m0.orm, (std::vector<std::uint8_t>{255, 200, 50, 255}));
    EXPECT_TRUE(m0.albedo.empty());
    EXPECT_EQ(m0.width, 1u);
    const PbrTextureSet& m2 = asset->texture_sets.at("glb:imported_car:m2");
    EXPECT_EQ(m2.width, 2u);
    EXPECT_EQ(m2.albedo, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(m2.normal, (std::vector<std::uint8_t>{128, 128, 255, 255}));

    ASSERT_EQ(asset->submeshes.size(), 4u);
    EXPECT_EQ(asset->submeshes[0].texture_key, "glb:imported_car:m0");
    EXPECT_EQ(asset->submeshes[0].material.texture_id, "glb:imported_car:m0");
    EXPECT_EQ(asset->submeshes[1].texture_key, "");  // no metallic-roughness block: no maps at all
    EXPECT_EQ(asset->submeshes[1].material, MaterialPbr{});
    EXPECT_EQ(asset->submeshes[2].texture_key, "glb:imported_car:m2");
    EXPECT_EQ(asset->submeshes[3].texture_key, "glb:imported_car:m2");
    ASSERT_TRUE(asset->orm_image && asset->albedo_image && asset->normal_image);
    EXPECT_EQ(asset->orm_image->rgba, m0.orm);
    EXPECT_EQ(asset->albedo_image->width, 2u);
}

/// A skinned strip: `joints` joint nodes (node 0 unnamed root, the rest named children of node 0).
GltfFixture skinned(std::size_t joints) {
    GltfFixture f;
    const int pos = add_triangles(f, 1);
    const std::vector<std::uint16_t> joint_ids{0, 0, 0, 70, 1, 0, 0, 0, 2, 0, 0, 0};
    const int view = f.add_view(joint_ids.data(), joint_ids.size() * 2);
    const int joint_acc = f.add_accessor(view, kU16, 3, "VEC4");
    f.add_mesh(json::array({{{"attributes", {{"POSITION", pos}, {"JOINTS_0", joint_acc}}}}}));
    json children = json::array();
    for (std::size_t i = 1; i < joints; ++i) children.push_back(i);
    f.doc["nodes"].push_back({{"children", children}, {"translation", {1.0, 2.0, 3.0}}});
    for (std::size_t i = 1; i < joints; ++i) {
        f.doc["nodes"].push_back({{"name", "j" + std::to_string(i)}, {"rotation", {0.0, 0.0, 0.0, 2.0}}});
    }
    f.doc["nodes"].push_back({{"name", "not a joint"}});
    json list = json::array();
    for (std::size_t i = 0; i < joints; ++i) list.push_back(i);
    f.doc["skins"] = json::array({{{"joints", list}}});
    return f;
}

TEST(GltfImport, ASkinKeepsAtMost64BonesAndVerticesKeepTheirJointIndices) {
    const GltfFixture f = skinned(80);
    std::string error;
    const auto asset = import_glb(f, &error);
    ASSERT_TRUE(asset) << error;
    const auto& bones = asset->skeleton.bones;
    ASSERT_EQ(bones.size(), 64u);
    EXPECT_EQ(bones[0].name, "Bone_0");
    EXPECT_EQ(bones[0].parent, -1);
    EXPECT_EQ(bones[0].translation, (Vec3{1, 2, 3}));
    EXPECT_EQ(bones[5].name, "j5");
    EXPECT_EQ(bones[5].parent, 0);
    EXPECT_EQ(bones[5].rotation.w, 1.0f);
    EXPECT_EQ(bones[63].inverse_bind, Mat4{});
    EXPECT_EQ(asset->vertices[0].joints[3], 70u);
    EXPECT_EQ(asset->vertices[1].joints[0], 1u);
}

TEST(GltfImport, BoneRotationsAreReadAsTheSceneReadsThem) {
    struct Row {
        std::vector<double> rotation;
        Quat bone;
    };
    const Row rows[] = {
        {{0, 1e20, 0, 1}, {0.0f, 1.0f, 0.0f, 1e-20f}},
        {{0, 1, 0, 1}, {0.0f, 0.70710677f, 0.0f, 0.70710677f}},
        {{0, 0.70710677, 0, 0.70710677}, {0.0f, 0.70710677f, 0.0f, 0.70710677f}},
        {{0, 0, 0, 0}, {}},
    };
    for (const Row& r : rows) {
        GltfFixture f = skinned(2);
        f.doc["nodes"][1]["rotation"] = r.rotation;
        std::string error;
        const auto asset = import_glb(f, &error);
        ASSERT_TRUE(asset) << error;
        ASSERT_EQ(asset->skeleton.bones.size(), 2u);
        EXPECT_EQ(asset->skeleton.bones[1].rotation, r.bone) << r.rotation[1];
    }
}

TEST(GltfImport, ClipsFollowTheKeyAndDurationRules) {
    GltfFixture f = skinned(3);
    const int times = f.add_floats({0.0f, 0.005f}, "SCALAR", 1);
    const int rotations = f.add_floats({0, 0, 0, 0, 0, 0, 0, 4}, "VEC4", 4);
    const int long_times = f.add_floats({0.0f, 2.5f}, "SCALAR", 1);
    const int moves = f.add_floats({0, 0, 0, 1, 2, 3}, "VEC3", 3);
    const json sampler_short = {{"input", times}, {"output", rotations}};
    f.doc["animations"] = json::array({
        {{"samplers", {sampler_short}}, {"channels", {{{"sampler", 0}, {"target", {{"node", 1}, {"path", "rotation"}}}}}}},
        {{"name", "only_other_nodes"},
         {"samplers", {sampler_short}},
         {"channels", {{{"sampler", 0}, {"target", {{"node", 3}, {"path", "rotation"}}}}}}},
        {{"name", "walk"},
         {"samplers", {{{"input", long_times}, {"output", moves}}, sampler_short}},
         {"channels",
          {{{"sampler", 0}, {"target", {{"node", 2}, {"path", "translation"}}}},
           {{"sampler", 1}, {"target", {{"node", 0}, {"path", "rotation"}}}},
           {{"sampler", 0}, {"target", {{"node", 1}, {"path", "weights"}}}}}}},
    });
    std::string error;
    const auto asset = import_glb(f, &error);
    ASSERT_TRUE(asset) << error;
    const auto& clips = asset->skeleton.clips;
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].name, "Clip_0");
    EXPECT_EQ(clips[0].duration, 1.0f);
    ASSERT_EQ(clips[0].channels.size(), 1u);
    EXPECT_EQ(clips[0].channels[0].bone, 1u);
    EXPECT_EQ(clips[0].channels[0].rotations[0], Quat{});
    EXPECT_EQ(clips[0].channels[0].rotations[1], Quat{});
    EXPECT_EQ(clips[1].name, "walk");
    EXPECT_EQ(clips[1].duration, 2.5f);
    ASSERT_EQ(clips[1].channels.size(), 2u);
    EXPECT_EQ(clips[1].channels[0].bone, 0u);
    EXPECT_EQ(clips[1].channels[1].bone, 2u);
    EXPECT_EQ(clips[1].channels[1].translations[1], (Vec3{1, 2, 3}));

    GltfFixture unskinned = f;
    unskinned.doc.erase("skins");
    const auto geometry_only = import_glb(unskinned, nullptr);
    ASSERT_TRUE(geometry_only);
    EXPECT_TRUE(geometry_only->skeleton.bones.empty());
    EXPECT_TRUE(geometry_only->skeleton.clips.empty());
}

TEST(GltfImport, LodsOnlyAboveTwelveHundredTwoIndicesWithoutBones) {
    struct Case {
        std::size_t triangles;
        bool skin;
        bool lods;
    };
    for (const Case& c : {Case{401, false, true}, Case{400, false, false}, Case{401, true, false}}) {
        GltfFixture f;
        std::vector<float> p;
        std::vector<std::uint32_t> idx;
        testing::grid_strip(c.triangles, p, idx);
        const int pos = f.add_floats(p, "VEC3", 3);
        const int ind = f.add_scalars(idx, kU32);
        f.add_mesh(json::array({{{"attributes", {{"POSITION", pos}}}, {"indices", ind}}}));
        if (c.skin) {
            f.doc["nodes"] = json::array({json::object()});
            f.doc["skins"] = json::array({{{"joints", {0}}}});
        }
        const auto asset = import_glb(f, nullptr);
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->indices.size(), c.triangles * 3);
        EXPECT_EQ(!asset->lods.empty(), c.lods) << c.triangles << " skin " << c.skin;
    }
}

TEST(GltfImport, NamesAreLowerCasedWithOtherBytesReplaced) {
    GltfFixture f;
    const int pos = add_triangles(f, 1);
    f.add_mesh(json::array({{{"attributes", {{"POSITION", pos}}}}}));
    const auto asset = import_glb(f, nullptr, "My Car-01");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->name, "imported_my_car_01");
    EXPECT_EQ(asset->source_name, "My Car-01");
}

TEST(GltfImport, MemoryTextImportsEmbeddedBuffersAndRefusesFileBuffers) {
    GltfFixture f;
    const int pos = add_triangles(f, 2);
    f.add_mesh(json::array({{{"attributes", {{"POSITION", pos}}}}}));
    const std::string text = f.gltf_text();
    std::string error;
    const auto asset = load_gltf_bytes("t", {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, &error);
    ASSERT_TRUE(asset) << error;
    EXPECT_EQ(asset->vertices.size(), 6u);

    const std::string external = f.gltf_text_with_buffer_file("mesh.bin");
    EXPECT_FALSE(load_gltf_bytes("t", {reinterpret_cast<const std::uint8_t*>(external.data()), external.size()}, &error));
    EXPECT_EQ(error, "cgltf failed to decode embedded buffers");

    const std::string junk = "{\"asset\": ";
    EXPECT_FALSE(load_gltf_bytes("t", {reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size()}, &error));
    EXPECT_EQ(error, "cgltf failed to parse glTF memory buffer");
}

class GltfFileImport : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("quor_gltf_" + std::to_string(::getpid()) + "_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "model");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    void write(const std::filesystem::path& path, const void* data, std::size_t size) {
        std::ofstream out(path, std::ios::binary);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::filesystem::path root_;
};

TEST_F(GltfFileImport, BuffersAndImagesAreReadOnlyFromTheModelFolder) {
    GltfFixture f;
    const int pos = add_triangles(f, 1);
    f.add_mesh(json::array({{{"attributes", {{"POSITION", pos}}}, {"material", 0}}}));
    const std::vector<std::uint8_t> png = png_bytes(1, 1, {9, 9, 9, 255});
    write(root_ / "model" / "tex.png", png.data(), png.size());
    write(root_ / "secret.png", png.data(), png.size());
    write(root_ / "model" / "mesh.bin", f.bin.data(), f.bin.size());
    write(root_ / "secret.bin", f.bin.data(), f.bin.size());

    struct Case {
        std::string buffer_uri;
        std::string image_uri;
        bool loads;
        bool textured;
    };
    const std::string outside_abs = (root_ / "secret.png").string();
    for (const Case& c : {Case{"mesh.bin", "tex.png", true, true}, Case{"mesh.bin", "../secret.png", true, false},
                          Case{"mesh.bin", outside_abs, true, false}, Case{"../secret.bin", "tex.png", false, false},
                          Case{(root_ / "secret.bin").string(), "tex.png", false, false},
                          Case{"file:///etc/passwd", "tex.png", false, false}}) {
        GltfFixture doc = f;
        doc.doc["images"] = json::array({{{"uri", c.image_uri}}});
        doc.doc["textures"] = json::array({{{"source", 0}}});
        doc.doc["materials"] = json::array({{{"pbrMetallicRoughness", {{"baseColorTexture", {{"index", 0}}}}}}});
        const std::string text = doc.gltf_text_with_buffer_file(c.buffer_uri);
        const std::filesystem::path path = root_ / "model" / "Crate.gltf";
        write(path, text.data(), text.size());
        std::string error;
        const auto asset = load_gltf_file(path, &error);
        ASSERT_EQ(asset.has_value(), c.loads) << c.buffer_uri << " " << c.image_uri << ": " << error;
        if (!asset) {
            EXPECT_EQ(error, "cgltf failed to load buffers for " + path.string());
            continue;
        }
        EXPECT_EQ(asset->name, "imported_crate");
        EXPECT_EQ(asset->texture_sets.count("glb:imported_crate:m0"), c.textured ? 1u : 0u) << c.image_uri;
    }

    std::string error;
    EXPECT_FALSE(load_gltf_file(root_ / "model" / "missing.glb", &error));
    EXPECT_EQ(error, "cgltf failed to parse " + (root_ / "model" / "missing.glb").string());
    const std::vector<std::uint8_t> glb = f.glb();
    write(root_ / "model" / "Box.glb", glb.data(), glb.size());
    const auto box = load_gltf_file(root_ / "model" / "Box.glb", &error);
    ASSERT_TRUE(box) << error;
    EXPECT_EQ(box->source_name, "Box");

    // The document itself may be a link; what it names is read from the link's folder only.
    write(root_ / "Outside.glb", glb.data(), glb.size());
    std::filesystem::create_symlink(root_ / "Outside.glb", root_ / "model" / "Linked.glb");
    const auto linked = load_gltf_file(root_ / "model" / "Linked.glb", &error);
    ASSERT_TRUE(linked) << error;
    EXPECT_EQ(linked->name, "imported_linked");
    std::filesystem::create_symlink(root_ / "secret.bin", root_ / "model" / "link.bin");
    const std::string via_link = f.gltf_text_with_buffer_file("link.bin");
    write(root_ / "model" / "Via.gltf", via_link.data(), via_link.size());
    EXPECT_FALSE(load_gltf_file(root_ / "model" / "Via.gltf", &error));
    EXPECT_EQ(error, "cgltf failed to load buffers for " + (root_ / "model" / "Via.gltf").string());
}

TEST(GltfImport, HostileDocumentsAreRejectedWithoutReadingOutOfBounds) {
    const auto base = [] {
        GltfFixture f;
        const int pos = add_triangles(f, 1);
        const int idx = f.add_scalars(std::vector<std::uint16_t>{0, 1, 2}, kU16);
        f.add_mesh(json::array({{{"attributes", {{"POSITION", pos}}}, {"indices", idx}}}));
        return f;
    };
    struct Case {
        const char* what;
        std::function<void(GltfFixture&)> change;
        const char* error;
    };
    const char* parse = "cgltf failed to parse glTF memory buffer";
    const char* buffers = "cgltf failed to decode embedded buffers";
    const std::vector<Case> cases = {
        {"index beyond the vertices",
         [](GltfFixture& f) {
             const std::vector<std::uint16_t> bad{0, 1, 7};
             std::memcpy(&f.bin[36], bad.data(), 6);
         },
         parse},
        {"accessor longer than its view", [](GltfFixture& f) { f.doc["accessors"][0]["count"] = 4; }, parse},
        {"accessor offset past its view", [](GltfFixture& f) { f.doc["accessors"][1]["byteOffset"] = 4; }, parse},
        {"huge count", [](GltfFixture& f) { f.doc["accessors"][0]["count"] = 1ull << 60; }, parse},
        {"huge count without data",
         [](GltfFixture& f) {
             f.doc["accessors"][0].erase("bufferView");
             f.doc["accessors"][0]["count"] = 1ull << 40;
         },
         parse},
        {"view past its buffer", [](GltfFixture& f) { f.doc["bufferViews"][0]["byteLength"] = 400; }, buffers},
        {"view offset overflows", [](GltfFixture& f) { f.doc["bufferViews"][0]["byteOffset"] = ~0ull - 8; }, buffers},
        {"accessor index out of range",
         [](GltfFixture& f) { f.doc["meshes"][0]["primitives"][0]["attributes"]["POSITION"] = 99; }, parse},
        {"attribute shorter than positions",
         [](GltfFixture& f) {
             f.doc["accessors"].push_back({{"bufferView", 0}, {"componentType", kF32}, {"count", 1}, {"type", "VEC3"}});
             f.doc["meshes"][0]["primitives"][0]["attributes"]["NORMAL"] = 2;
         },
         parse},
        {"sparse index past the count",
         [](GltfFixture& f) {
             f.doc["accessors"][0]["sparse"] = {{"count", 1},
                                                {"indices", {{"bufferView", 1}, {"componentType", kU16}}},
                                                {"values", {{"bufferView", 0}}}};
             const std::uint16_t bad = 9;
             std::memcpy(&f.bin[36], &bad, 2);
         },
         parse},
        {"skin joint out of range", [](GltfFixture& f) { f.doc["skins"] = json::array({{{"joints", {5}}}}); }, parse},
        {"inverse binds past their view",
         [](GltfFixture& f) {
             f.doc["nodes"] = json::array({json::object()});
             f.doc["skins"] = json::array({{{"joints", {0}}, {"inverseBindMatrices", 0}}});
             f.doc["accessors"][0]["type"] = "MAT4";
         },
         parse},
    };
    for (const Case& c : cases) {
        GltfFixture f = base();
        c.change(f);
        std::string error;
        EXPECT_FALSE(import_glb(f, &error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

TEST(GltfImport, BrokenContainersAndDeepNestingFailToParse) {
    GltfFixture f;
    const int pos = add_triangles(f, 1);
    f.add_mesh(json::array({{{"attributes", {{"POSITION", pos}}}}}));
    const std::vector<std::uint8_t> good = f.glb();
    ASSERT_TRUE(load_gltf_bytes("x", good, nullptr));

    std::vector<std::vector<std::uint8_t>> broken;
    std::vector<std::uint8_t> b = good;
    b[4] = 1;  // version 1
    broken.push_back(b);
    b = good;
    b.resize(good.size() - 4);  // header length larger than the bytes
    broken.push_back(b);
    b = good;
    {
        // BIN chunk length running past the end of the file by its own 8-byte header.
        const std::uint32_t json_len = good[12] | (good[13] << 8);
        const std::size_t at = 20 + json_len;
        const auto len = static_cast<std::uint32_t>(good.size() - at);
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(len >> (8 * i));
    }
    broken.push_back(b);
    broken.push_back(std::vector<std::uint8_t>(good.begin(), good.begin() + 19));
    std::string deep = "{\"asset\":{\"version\":\"2.0\"},\"extras\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    broken.emplace_back(deep.begin(), deep.end());
    broken.push_back({});

    for (std::size_t i = 0; i < broken.size(); ++i) {
        std::string error;
        EXPECT_FALSE(load_gltf_bytes("x", broken[i], &error)) << i;
        EXPECT_EQ(error, "cgltf failed to parse glTF memory buffer") << i;
    }
}

TEST(GltfImport, NonFinitePositionsStayOutOfTheBox) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Row {
        const char* what;
        std::vector<float> positions;  // two triangles
        DVec3 min, max;
    };
    const Row rows[] = {
        {"NaN first position", {nan, 0, 0, 1, 0, 0, 0, 1, 0, 2, -1, 0, 3, 0, 4, 2, 1, -5}, {0, -1, -5}, {3, 1, 4}},
        {"infinite last position", {0, 0, 0, 1, 0, 0, 0, 1, 0, 2, -1, 0, 3, 0, 4, inf, 1, -5}, {0, -1, 0}, {3, 1, 4}},
    };
    for (const Row& r : rows) {
        GltfFixture f;
        const int pos = f.add_floats(r.positions, "VEC3", 3);
        f.add_mesh(json::array({{{"attributes", {{"POSITION", pos}}}}}));
        std::string error;
        const auto mesh = import_glb(f, &error);
        ASSERT_TRUE(mesh) << r.what << ": " << error;
        EXPECT_EQ(mesh->bounds.min, r.min) << r.what;
        EXPECT_EQ(mesh->bounds.max, r.max) << r.what;
    }
}

}  // namespace
}  // namespace quor
