// The glTF importer on small documents built in memory: where the bytes come from: embedded text, model folders, hostile and broken documents.
#include "engine/core/text_util.h"
#include "engine/assets/gltf/gltf_import.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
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

TEST(GltfImport, MemoryTextImportsEmbeddedBuffersAndRefusesFileBuffers) {
    GltfFixture f;
    const int pos = add_triangles(f, 2);
    f.add_mesh(json::array({{{"attributes", {{"POSITION", pos}}}}}));
    const std::string text = f.gltf_text();
    std::string error;
    // The same function takes .gltf text and GLB bytes. Both triangles have a corner at (1,0,0),
    // and the six vertices show that equal corners are not merged.
    const auto asset = load_gltf_bytes("t", {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, &error);
    ASSERT_TRUE(asset) << error;
    EXPECT_EQ(asset->vertices.size(), 6u);

    // A document in memory has no folder to resolve a file name against, so a named buffer is
    // refused. The JSON itself parses, which is why this message differs from the one for the
    // cut-off text below.
    const std::string external = f.gltf_text_with_buffer_file("mesh.bin");
    EXPECT_FALSE(load_gltf_bytes("t", {reinterpret_cast<const std::uint8_t*>(external.data()), external.size()}, &error));
    EXPECT_EQ(error, "cgltf failed to decode embedded buffers");

    const std::string junk = "{\"asset\": ";
    EXPECT_FALSE(load_gltf_bytes("t", {reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size()}, &error));
    EXPECT_EQ(error, "cgltf failed to parse glTF memory buffer");
}

// Gives each test a scratch folder: files in root_/model are inside the model folder, files
// directly in root_ are outside it. The process id and test name keep runs side by side apart.
class GltfFileImport : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("quor_gltf_" + std::to_string(::getpid()) + "_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run with the same process id may have left; create_symlink, for
        // one, fails when its name is taken.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "model");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    // The parent folder must exist already. An existing file is replaced whole, which lets the
    // cases below reuse one document path.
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
    // The same bytes go inside and outside the model folder, so a refusal depends on where the
    // file lies, not on what it holds.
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
    // An image outside the folder costs only the texture, while a buffer outside it fails the
    // whole load. Relative, absolute and file URI forms are tried, since each could leave the
    // folder in its own way.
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
            EXPECT_EQ(error, "cgltf failed to load buffers for " + quor::detail::echoed_path(path.string(), quor::detail::kNoQuote));
            continue;
        }
        EXPECT_EQ(asset->name, "imported_crate");
        EXPECT_EQ(asset->texture_sets.count("glb:imported_crate:m0"), c.textured ? 1u : 0u) << c.image_uri;
    }

    std::string error;
    EXPECT_FALSE(load_gltf_file(root_ / "model" / "missing.glb", &error));
    EXPECT_EQ(error, "cgltf failed to parse " + quor::detail::echoed_path((root_ / "model" / "missing.glb").string(), quor::detail::kNoQuote));
    const std::vector<std::uint8_t> glb = f.glb();
    write(root_ / "model" / "Box.glb", glb.data(), glb.size());
    const auto box = load_gltf_file(root_ / "model" / "Box.glb", &error);
    ASSERT_TRUE(box) << error;
    EXPECT_EQ(box->source_name, "Box");

    // The document itself may be a link; what it names is read from the link's folder only.
    write(root_ / "Outside.glb", glb.data(), glb.size());
    // The asset's name comes from the link, not from its target: imported_linked, not
    // imported_outside.
    std::filesystem::create_symlink(root_ / "Outside.glb", root_ / "model" / "Linked.glb");
    const auto linked = load_gltf_file(root_ / "model" / "Linked.glb", &error);
    ASSERT_TRUE(linked) << error;
    EXPECT_EQ(linked->name, "imported_linked");
    // The name link.bin has no path in it, so a check of the text alone would accept it; only
    // resolving the link shows that the bytes lie outside.
    std::filesystem::create_symlink(root_ / "secret.bin", root_ / "model" / "link.bin");
    const std::string via_link = f.gltf_text_with_buffer_file("link.bin");
    write(root_ / "model" / "Via.gltf", via_link.data(), via_link.size());
    EXPECT_FALSE(load_gltf_file(root_ / "model" / "Via.gltf", &error));
    EXPECT_EQ(error, "cgltf failed to load buffers for " + quor::detail::echoed_path((root_ / "model" / "Via.gltf").string(), quor::detail::kNoQuote));
}

TEST(GltfImport, HostileDocumentsAreRejectedWithoutReadingOutOfBounds) {
    // The cases rely on this layout: view and accessor 0 hold three positions in bytes 0 to 35,
    // view and accessor 1 hold three u16 indices in bytes 36 to 41. Another order or size here
    // moves the offset 36 used below.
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
    // The two cases that break a buffer view give the buffers message. The others give the parse
    // message, even where the fault lies in the buffer's bytes, such as a bad index.
    const char* parse = "cgltf failed to parse glTF memory buffer";
    const char* buffers = "cgltf failed to decode embedded buffers";
    // Against the base document, 4 positions need 48 bytes of a 36-byte view; an offset of 4
    // pushes 6 index bytes past a 6-byte view; 400 exceeds the 42-byte buffer; and the view offset
    // 2^64 - 9 plus 36 wraps round to 27 in 64-bit arithmetic, which a plain sum would accept.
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
             // Without a view, glTF reads an accessor as zeros, so no view size bounds the count;
             // 2^40 positions of 12 bytes would take 12 TiB.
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
             // The new accessor gets index 2 and holds one normal for three positions, so reading
             // a normal per vertex would run past its count.
             f.doc["accessors"].push_back({{"bufferView", 0}, {"componentType", kF32}, {"count", 1}, {"type", "VEC3"}});
             f.doc["meshes"][0]["primitives"][0]["attributes"]["NORMAL"] = 2;
         },
         parse},
        {"sparse index past the count",
         [](GltfFixture& f) {
             f.doc["accessors"][0]["sparse"] = {{"count", 1},
                                                {"indices", {{"bufferView", 1}, {"componentType", kU16}}},
                                                {"values", {{"bufferView", 0}}}};
             // A sparse index of 9 would replace element 9 of an accessor that has three.
             const std::uint16_t bad = 9;
             std::memcpy(&f.bin[36], &bad, 2);
         },
         parse},
        {"skin joint out of range", [](GltfFixture& f) { f.doc["skins"] = json::array({{{"joints", {5}}}}); }, parse},
        {"inverse binds past their view",
         [](GltfFixture& f) {
             f.doc["nodes"] = json::array({json::object()});
             f.doc["skins"] = json::array({{{"joints", {0}}, {"inverseBindMatrices", 0}}});
             // Three matrices of 64 bytes need 192 bytes, and view 0 has 36.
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
    // The undamaged bytes must load first, or the copies made from them could fail for some other
    // reason.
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
        // The JSON starts at byte 20, after the 12-byte header and its 8-byte chunk header, and
        // the BIN length field follows it. Two length bytes are enough while the JSON stays under
        // 65536 bytes. Here 36 data bytes end up declared as 44.
        const std::size_t at = 20 + json_len;
        const auto len = static_cast<std::uint32_t>(good.size() - at);
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(len >> (8 * i));
    }
    broken.push_back(b);
    // Ends one byte short of a complete first chunk header, which closes at 12 + 8 = 20.
    broken.push_back(std::vector<std::uint8_t>(good.begin(), good.begin() + 19));
    // The brackets balance, so it is the depth that is refused: a parser that recurses would need
    // a stack frame for each of the 100000 levels.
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
    // A NaN in the first vertex would stay in a box seeded from it, since comparisons with NaN are
    // false. The second row shows that the whole vertex is left out, not just its bad component:
    // its z of -5 would otherwise be the minimum, yet 0 is expected.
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
