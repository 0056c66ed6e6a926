// Boots sessions from archives built in memory whose images and meshes go through the asset importers, or are
// skipped without them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <stb/stb_image_write.h>

#include "tests/assets/gltf_fixture.h"
#include "tests/assets/image_samples.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/wav.h"
#include "engine/core/target_platform.h"
#include "engine/session/game_session.h"
#include "engine/session/session_importers.h"
#include "tests/session/session_archive_fixture.h"

namespace quor {
namespace {

using test::bytes_of;
using test::make_arena;
using test::pack;
using test::SessionImportersGuard;

TEST(GameSessionArchive, WithoutImportersImageAndMeshEntriesAreSkipped) {
    // Importers are shared by the whole test process, so they are cleared here explicitly instead
    // of relying on what ran earlier. The one-letter contents are no real image or mesh; the boot
    // must succeed regardless.
    set_session_importers({});
    auto session = GameSession::from_quorpak_bytes(
        pack(make_arena(), {{"assets/textures/a.png", bytes_of("x")}, {"assets/meshes/b.glb", bytes_of("y")}}),
        TargetPlatform::LinuxX64, false);
    ASSERT_TRUE(session);
    EXPECT_TRUE(session->textures.empty());
    EXPECT_EQ(session->assets.get("imported_b"), nullptr);
}

// A 2×1 RGBA PNG: one red and one blue pixel.
std::vector<std::uint8_t> tiny_png() {
    // Four bytes per pixel, in the order red, green, blue, alpha.
    const std::uint8_t pixels[8] = {255, 0, 0, 255, 0, 0, 255, 255};
    std::vector<std::uint8_t> out;
    // The writer takes a plain C function pointer, so the lambda captures nothing and reaches the
    // output vector through `context`. It appends, so the result is right however many pieces the
    // data arrives in.
    const auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
        bytes->insert(bytes->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
    };
    // The last argument is the row stride: 2 pixels of 4 bytes make 8.
    stbi_write_png_to_func(append, &out, 2, 1, 4, pixels, 8);
    return out;
}

// One triangle as a GLB.
std::vector<std::uint8_t> triangle_glb() {
    testing::GltfFixture f;
    // Nine floats in groups of three give three corners. The mesh has no index list, so the three
    // indices found after the import are made by the importer.
    const int pos = f.add_floats({0, 0, 0, 1, 0, 0, 0, 1, 0}, "VEC3", 3);
    f.add_mesh(nlohmann::json::array({{{"attributes", {{"POSITION", pos}}}}}));
    return f.glb();
}

TEST(GameSessionArchive, ArchiveImagesAndMeshesGoThroughTheAssetImporters) {
    // Declared before the importers are set, so that its destructor clears them even when a failed
    // ASSERT leaves the test early.
    SessionImportersGuard guard;
    set_session_importers(asset_importers());
    Scene scene = make_arena(nullptr);
    const auto bytes = pack(scene, {{"assets/textures/Road Paint.png", tiny_png()},
                                    {"assets/meshes/Crate.glb", triangle_glb()},
                                    {"assets/meshes/broken.glb", bytes_of("glb bytes")}});
    std::string error;
    auto session = GameSession::from_quorpak_bytes(bytes, TargetPlatform::WindowsX64, false, &error);
    ASSERT_TRUE(session) << error;
    ASSERT_EQ(session->textures.size(), 1u);
    // Texture names keep their case and turn the space into an underscore, while mesh names are
    // also lowercased: "Crate" becomes "imported_crate".
    EXPECT_EQ(session->textures.begin()->first, "custom:Road_Paint");
    const MeshAsset* mesh = session->assets.get("imported_crate");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->indices.size(), 3u);
    EXPECT_EQ(session->assets.get("imported_broken"), nullptr);
    // The broken mesh costs one warning and nothing else; the texture and the good mesh from the
    // same archive are still there.
    EXPECT_EQ(session->asset_warnings, std::vector<std::string>{"Warning: mesh assets/meshes/broken.glb not loaded: "
                                                                "cgltf failed to parse glTF memory buffer"});
}

// A GLB of one triangle primitive of `corners` indices over 36 vertices.
std::vector<std::uint8_t> indexed_glb(std::size_t corners) {
    testing::GltfFixture f;
    std::vector<float> positions;
    for (int i = 0; i < 36; ++i) positions.insert(positions.end(), {static_cast<float>(i), static_cast<float>(i % 3), 0});
    const int pos = f.add_floats(positions, "VEC3", 3);
    std::vector<std::uint16_t> indices;
    for (std::size_t i = 0; i < corners; ++i) indices.push_back(static_cast<std::uint16_t>(i));
    // 5123 is glTF's code for unsigned 16-bit components and must match the element type of
    // `indices`.
    f.add_mesh(nlohmann::json::array({{{"attributes", {{"POSITION", pos}}}, {"indices", f.add_scalars(indices, 5123)}}}));
    return f.glb();
}

// What the boot cannot read, or reads in part, it names in one line each, with the decoder's reason; it boots
// with the rest: a texture the decoder refuses, a mesh of no whole triangle, 12 bytes that are no GLB, a mesh
// whose last 2 indices are no whole triangle (kept, its 33 indices) and a sound whose file ends 6 of its 10 samples
// early (kept, its first 4); a whole sound says nothing.
TEST(GameSessionArchive, EveryArchiveAssetLeftOutIsNamedWithItsReason) {
    SessionImportersGuard guard;
    set_session_importers(asset_importers());
    const std::vector<std::uint8_t> whole_sound = encode_wav_pcm16(std::vector<float>(10, 0.25f));
    // Ten 16-bit samples take 20 bytes. Cutting 12 leaves 8 bytes, or 4 samples, while the header
    // still claims 20.
    const std::vector<std::uint8_t> cut_sound(whole_sound.begin(), whole_sound.end() - 12);
    // The 12-byte mesh text carries its length explicitly, because it holds zero bytes and a view
    // made from the bare literal would end at the first one.
    const auto bytes = pack(make_arena(nullptr), {{"assets/audio/whole.wav", whole_sound},
                                                  {"assets/audio/cut.wav", cut_sound},
                                                  {"assets/textures/rle.bmp", test::bmp_bytes(40, 54, 1, 1, 8, 1, {0, 0})},
                                                  {"assets/textures/ok.png", tiny_png()},
                                                  {"assets/meshes/short.glb", indexed_glb(2)},
                                                  {"assets/meshes/bad.glb", bytes_of(std::string_view("glTF\x02\0\0\0\x0c\0\0\0", 12))},
                                                  {"assets/meshes/odd.glb", indexed_glb(35)}});
    std::string error;
    auto session = GameSession::from_quorpak_bytes(bytes, TargetPlatform::LinuxX64, false, &error);
    ASSERT_TRUE(session) << error;
    // The one texture is ok.png; the refused bitmap leaves no placeholder behind.
    EXPECT_EQ(session->textures.size(), 1u);
    const MeshAsset* odd = session->assets.get("imported_odd");
    ASSERT_NE(odd, nullptr);
    // 35 = 11 × 3 + 2, so eleven triangles stay.
    EXPECT_EQ(odd->indices.size(), 33u);
    EXPECT_EQ(session->assets.get("imported_short"), nullptr);
    EXPECT_EQ(session->assets.get("imported_bad"), nullptr);
    EXPECT_TRUE(session->audio.has_audio_clip("wav:whole"));
    // A clip cut short is registered like a whole one, so a sound can both play and have a
    // warning.
    EXPECT_TRUE(session->audio.has_audio_clip("wav:cut"));
    const std::vector<std::string> expected = {
        "Warning: mesh assets/meshes/bad.glb not loaded: cgltf failed to parse glTF memory buffer",
        "Warning: mesh assets/meshes/odd.glb: mesh 0 primitive 0: 35 indices are not whole triangles; the last 2 dropped",
        "Warning: mesh assets/meshes/short.glb not loaded: glTF/GLB contains no renderable triangle primitives",
        "Warning: sound assets/audio/cut.wav: the data chunk claims 20 bytes but the file holds 8: 4 of 10 sample "
        "frames kept",
        "Warning: texture assets/textures/rle.bmp not loaded: stb_image decode failed: BMP RLE",
    };
    // Sorted in a copy, so the test does not depend on the order in which the boot reads the
    // entries. The expected list must itself be kept in sorted order.
    std::vector<std::string> warnings = session->asset_warnings;
    std::sort(warnings.begin(), warnings.end());
    EXPECT_EQ(warnings, expected);
}

// Each asset left out or kept in part, as above, at an entry of about 200 bytes whose file's name is its own: its line
// keeps that name (the path's end), whatever the folders before it.
TEST(GameSessionArchive, AnAssetLineNamesItsEntryOnALongPath) {
    SessionImportersGuard guard;
    set_session_importers(asset_importers());
    const std::vector<std::uint8_t> whole_sound = encode_wav_pcm16(std::vector<float>(10, 0.25f));
    // 70 + 60 + 40 letters and three slashes make 173 characters. With "assets/audio/" (13) and
    // "cut-sound-1.wav" (15) the path is 201 long.
    const std::string deep = std::string(70, 'd') + "/" + std::string(60, 'e') + "/" + std::string(40, 'f') + "/";
    const struct {
        std::string entry;
        std::vector<std::uint8_t> bytes;
    } rows[] = {
        {"assets/audio/" + deep + "cut-sound-1.wav", {whole_sound.begin(), whole_sound.end() - 12}},
        {"assets/textures/" + deep + "rle-texture-2.bmp", test::bmp_bytes(40, 54, 1, 1, 8, 1, {0, 0})},
        {"assets/meshes/" + deep + "short-mesh-3.glb", indexed_glb(2)},
        {"assets/meshes/" + deep + "bad-mesh-4.glb", bytes_of(std::string_view("glTF\x02\0\0\0\x0c\0\0\0", 12))},
        {"assets/meshes/" + deep + "odd-mesh-5.glb", indexed_glb(35)},
    };
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> entries;
    for (const auto& row : rows) entries.emplace_back(row.entry, row.bytes);
    std::string error;
    auto session = GameSession::from_quorpak_bytes(pack(make_arena(nullptr), entries), TargetPlatform::LinuxX64, false,
                                                   &error);
    ASSERT_TRUE(session) << error;
    // One line per row and no more, so an asset may not be reported twice.
    ASSERT_EQ(session->asset_warnings.size(), std::size(rows));
    for (const auto& row : rows) {
        // Guards the test data: with shorter folders the paths might fit whole and the shortening
        // would go untested.
        ASSERT_GE(row.entry.size(), 195u);
        const std::string name = row.entry.substr(row.entry.rfind('/') + 1);
        // Looks for the line by file name rather than by position, as the order of warnings is not
        // fixed. The numbered names differ, so no row can match another's line.
        const auto line = std::find_if(session->asset_warnings.begin(), session->asset_warnings.end(),
                                       [&](const std::string& w) { return w.find(name) != std::string::npos; });
        ASSERT_NE(line, session->asset_warnings.end()) << name;
        // The front of the path gives way to "..." and the end stays, here from the 40-letter
        // folder on. The number in brackets is the length of the full path, 201 for the cut sound,
        // not the size of the file.
        EXPECT_NE(line->find("..." + std::string(40, 'f') + "/" + name + " (" + std::to_string(row.entry.size()) +
                             " bytes)"),
                  std::string::npos)
            << *line;
    }
}

}  // namespace
}  // namespace quor
