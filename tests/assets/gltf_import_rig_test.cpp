// The glTF importer on small documents built in memory: materials, skins, clips, levels of detail and names.
#include "engine/assets/gltf/gltf_import.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/assets/gltf_fixture.h"
#include "tests/assets/gltf_import_helpers.h"
#include "tests/assets/png_bytes.h"

namespace quor {
namespace {

using test::png_bytes;

using testing::GltfFixture;
using testing::kF32;
using testing::kU16;
using testing::kU32;
using testing::kU8;
using testing::add_triangles;
using testing::import_glb;
using nlohmann::json;

// Three materials show which maps make a set: material 0 has only metallic-roughness, 1 has a
// normal map but no metallic-roughness block, and 2 has base colour and normal. Two primitives
// share material 2.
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

    // Material 1 yields no set. Keys carry the material's index in the document, so m0 is followed
    // by m2, not m1.
    ASSERT_EQ(asset->texture_sets.size(), 2u);
    const PbrTextureSet& m0 = asset->texture_sets.at("glb:imported_car:m0");
    // The source pixel was {10, 200, 50, 255}: green (roughness) and blue (metalness) carry over,
    // while red becomes 255, meaning no occlusion.
    EXPECT_EQ(m0.orm, (std::vector<std::uint8_t>{255, 200, 50, 255}));
    EXPECT_TRUE(m0.albedo.empty());
    EXPECT_EQ(m0.width, 1u);
    const PbrTextureSet& m2 = asset->texture_sets.at("glb:imported_car:m2");
    // The set takes its width from the 2 x 1 albedo; the 1 x 1 normal map keeps its own four bytes
    // and is not stretched to match.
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
    // Four indices for each of three vertices. The 70 in vertex 0 is past the 64-bone limit and
    // past the joint list of the smaller rigs, so those tests also show that it does not stop an
    // import.
    const std::vector<std::uint16_t> joint_ids{0, 0, 0, 70, 1, 0, 0, 0, 2, 0, 0, 0};
    const int view = f.add_view(joint_ids.data(), joint_ids.size() * 2);
    const int joint_acc = f.add_accessor(view, kU16, 3, "VEC4");
    f.add_mesh(json::array({{{"attributes", {{"POSITION", pos}, {"JOINTS_0", joint_acc}}}}}));
    json children = json::array();
    for (std::size_t i = 1; i < joints; ++i) children.push_back(i);
    // The root must be pushed first: the children list and the skin's joint list use array
    // positions as node numbers, and the tests expect bone i to be node i.
    f.doc["nodes"].push_back({{"children", children}, {"translation", {1.0, 2.0, 3.0}}});
    for (std::size_t i = 1; i < joints; ++i) {
        f.doc["nodes"].push_back({{"name", "j" + std::to_string(i)}, {"rotation", {0.0, 0.0, 0.0, 2.0}}});
    }
    // Lands at index `joints`, just past the last joint: node 3 for skinned(3), where the clip
    // test aims a channel.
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
    // The 80 joints are cut to 64 bones, but the vertex data is not cut with them, so joint 70 is
    // still expected below.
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
    // In the first row 1e20 squared is 1e40, beyond the float maximum near 3.4e38, so a length
    // taken in floats would overflow. The second is divided by sqrt(2), giving 0.70710677. The
    // third is already of unit length and must come back unchanged, as the comparison is exact.
    // The last has no direction and becomes the default rotation.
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
    // A last key at 0.005 s is too short to be a duration, so the clip is expected to last 1; the
    // keys ending at 2.5 s give 2.5.
    const int times = f.add_floats({0.0f, 0.005f}, "SCALAR", 1);
    // Neither key has unit length: the all-zero one has no direction, and (0, 0, 0, 4) scales to
    // (0, 0, 0, 1). Both end as the default rotation.
    const int rotations = f.add_floats({0, 0, 0, 0, 0, 0, 0, 4}, "VEC4", 4);
    const int long_times = f.add_floats({0.0f, 2.5f}, "SCALAR", 1);
    const int moves = f.add_floats({0, 0, 0, 1, 2, 3}, "VEC3", 3);
    const json sampler_short = {{"input", times}, {"output", rotations}};
    // The second animation moves only node 3, which is no joint, so it gives no clip. In the third
    // the weights channel is dropped, and the other two, listed for node 2 and then node 0, come
    // out in bone order.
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

    // Without a skin the animations still name nodes, but there are no bones to drive, so the
    // clips go too. The null pointer shows that a caller may do without the message.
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
    // Whole triangles give index counts in steps of three, so 400 x 3 = 1200 and 401 x 3 = 1203
    // are the nearest counts on either side of 1202.
    for (const Case& c : {Case{401, false, true}, Case{400, false, false}, Case{401, true, false}}) {
        GltfFixture f;
        std::vector<float> p;
        std::vector<std::uint32_t> idx;
        testing::grid_strip(c.triangles, p, idx);
        const int pos = f.add_floats(p, "VEC3", 3);
        const int ind = f.add_scalars(idx, kU32);
        f.add_mesh(json::array({{{"attributes", {{"POSITION", pos}}}, {"indices", ind}}}));
        if (c.skin) {
            // One joint is enough to count as skinned: the primitive has no JOINTS_0 attribute,
            // yet no levels of detail are expected.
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
    // Digits stay, and the space and the hyphen each become an underscore; source_name keeps the
    // caller's spelling.
    EXPECT_EQ(asset->name, "imported_my_car_01");
    EXPECT_EQ(asset->source_name, "My Car-01");
}

}  // namespace
}  // namespace quor
