// Boots sessions from archives built in memory and plays them with scripted input.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <stb/stb_image_write.h>

#include "tests/assets/gltf_fixture.h"
#include "tests/assets/image_samples.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/wav.h"
#include "engine/core/archive.h"
#include "engine/gameplay/blueprint.h"
#include "engine/project/project_manifest.h"
#include "engine/session/game_session.h"
#include "engine/session/session_importers.h"

namespace quor {
namespace {

std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

struct ArenaIds {
    std::uint64_t car = 0;
    std::uint64_t runner = 0;
    std::uint64_t kit = 0;
    std::uint64_t warp = 0;
};

/// A flat arena: the player's car at the origin, a character beside it, a pickup of three repair kits
/// in reach and a teleport pad far away. Its default name makes it an open-world scene.
Scene make_arena(ArenaIds* ids = nullptr, std::string_view name = "QuorCity Session Arena") {
    Scene scene{std::string(name)};
    Transform64 t;
    t.position = {0, -0.5, 0};
    const std::uint64_t ground = scene.spawn("Ground", t);
    scene.get(ground)->physics = PhysicsBodyComponent{RigidBodyKind::Static, ColliderKind::Box, {120, 0.5, 120}};
    t.position = {0, 0.5, 0};
    const std::uint64_t car = scene.spawn_mesh("Player Car", t, MeshRef{MeshKind::VehicleBody, {}}, MaterialPbr{});
    scene.get(car)->vehicle.emplace();
    scene.get(car)->vehicle->max_speed_kmh = 90.0f;
    PhysicsBodyComponent body{RigidBodyKind::Dynamic, ColliderKind::Box, {1.0f, 0.5f, 2.0f}};
    body.mass_kg = 1200.0f;
    scene.get(car)->physics = body;
    t.position = {4, 0.5, 0};
    const std::uint64_t runner = scene.spawn("Runner", t);
    scene.get(runner)->character.emplace();
    scene.get(runner)->visible = false;
    t.position = {0, 1.2, 1.5};
    const std::uint64_t kit = scene.spawn("Kit", t);
    scene.get(kit)->pickup.emplace();
    scene.get(kit)->pickup->quantity = 3;
    t.position = {60, 0, 0};
    const std::uint64_t warp = scene.spawn("Warp Pad", t);
    TriggerVolumeComponent pad;
    pad.kind = TriggerVolumeKind::Teleport;
    pad.label = "Warp Gate";
    pad.target_pos = {5, 0.5, 5};
    scene.get(warp)->trigger_volume = pad;
    if (ids) *ids = {car, runner, kit, warp};
    return scene;
}

std::vector<std::uint8_t> pack(const Scene& scene, const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& extra = {}) {
    QuorVfs vfs;
    EXPECT_TRUE(vfs.insert("scenes/main.quorscene", bytes_of(scene.to_json_pretty())));
    for (const auto& [path, bytes] : extra) EXPECT_TRUE(vfs.insert(path, bytes));
    return vfs.write_quorpak();
}

std::vector<std::uint8_t> tone_wav() {
    std::vector<float> samples(441);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(0.1f * static_cast<float>(i));
    return encode_wav_pcm16(samples);
}

bool has_point(const std::vector<DVec3>& points, DVec3 p) {
    return std::any_of(points.begin(), points.end(), [&](const DVec3& q) {
        return std::abs(q.x - p.x) < 1e-6 && std::abs(q.y - p.y) < 1e-6 && std::abs(q.z - p.z) < 1e-6;
    });
}

class SessionImportersGuard {
public:
    ~SessionImportersGuard() { set_session_importers({}); }
};

TEST(GameSessionArchive, PlaysTheArenaWithTheEmbeddedSampleAndAssets) {
    ArenaIds ids;
    Scene scene = make_arena(&ids);
    scene.blueprint = BlueprintGraph::city_trigger_surge().to_json_pretty();

    SessionImportersGuard guard;
    SessionImporters importers;
    importers.texture_from_image = [](std::span<const std::uint8_t> b, std::string*) -> std::optional<PbrTextureSet> {
        if (b.empty()) return std::nullopt;
        return PbrTextureSet{};
    };
    importers.mesh_from_glb = [](std::string_view stem, std::span<const std::uint8_t>, std::string*,
                                 std::vector<std::string>*) -> std::optional<MeshAsset> {
        MeshAsset m;
        m.name = "imported_" + sanitize_project_slug(stem, "mesh");
        return m;
    };
    set_session_importers(importers);

    const auto bytes = pack(scene, {{"assets/audio/Engine Hum.WAV", tone_wav()},
                                    {"sounds/stray.wav", tone_wav()},
                                    {"assets/audio/broken.wav", bytes_of("not a wav")},
                                    {"assets/textures/Road Paint.png", bytes_of("png bytes")},
                                    {"assets/meshes/crate.glb", bytes_of("glb bytes")},
                                    {"assets/meshes/notes.txt", bytes_of("ignored")}});
    std::string error;
    auto session = GameSession::from_quorpak_bytes(bytes, TargetPlatform::WindowsX64, false, &error);
    ASSERT_TRUE(session) << error;
    EXPECT_EQ(session->blueprint.name, "QuorCity Trigger Shockwave & Neon Surge");
    EXPECT_EQ(session->audio.registered_clip_ids(), std::vector<std::string>{"wav:Engine_Hum"});
    ASSERT_EQ(session->textures.size(), 1u);
    EXPECT_EQ(session->textures.begin()->first, "custom:Road_Paint");
    EXPECT_NE(session->assets.get("imported_crate"), nullptr);
    EXPECT_EQ(session->asset_warnings,
              std::vector<std::string>{"Warning: sound assets/audio/broken.wav not loaded: Not a valid RIFF/WAVE header"});
    EXPECT_EQ(session->platform, TargetPlatform::WindowsX64);
    EXPECT_EQ(session->quality, platform_default_quality(TargetPlatform::WindowsX64));
    EXPECT_EQ(session->streamer.streaming_radius, session->quality.streaming_radius);

    // First frame: the kit is in reach.
    GameplayInput idle;
    session->tick(1.0f / 60.0f, idle);
    EXPECT_EQ(session->hud_message, "Collected: repair_kit x3");
    ASSERT_EQ(session->last_events.pickups.size(), 1u);
    EXPECT_TRUE(has_point(session->drain_pending_spark_vfx(), session->last_events.pickups[0].position));
    EXPECT_TRUE(session->pending_sparks.empty());

    GameSessionTelemetry t = session->telemetry();
    EXPECT_EQ(t.vehicle_health, 100.0f);
    EXPECT_GT(t.loaded_chunks, 0u);  // the streamer follows the player from the first frame
    EXPECT_EQ(t.entity_count, session->scene.entities.size());
    EXPECT_EQ(t.blueprint_commands_run, 0u);

    // Drive: the player's car speeds up.
    GameplayInput drive;
    drive.throttle = 1.0f;
    for (int i = 0; i < 30; ++i) session->tick(1.0f / 60.0f, drive);
    t = session->telemetry();
    EXPECT_GT(t.vehicle_speed_kmh, 0.0f);
    EXPECT_GT(t.player_pos.z * t.player_pos.z + t.player_pos.x * t.player_pos.x, 0.0);

    // Put the car on the pad: the teleport, the sample's surge and their sparks.
    session->drain_pending_spark_vfx();
    ASSERT_TRUE(session->physics.teleport_entity(ids.car, {60, 0.5, 0}, session->scene, session->streamer.origin, true));
    session->tick(1.0f / 60.0f, idle);
    ASSERT_EQ(session->last_events.triggers.size(), 1u);
    const TriggerOutcome& hit = session->last_events.triggers[0];
    EXPECT_EQ(hit.kind, TriggerVolumeKind::Teleport);
    EXPECT_EQ(hit.label, "Warp Gate");
    const auto sparks = session->drain_pending_spark_vfx();
    EXPECT_TRUE(has_point(sparks, {5, 1.3, 5}));   // teleport sound position plus 0.8 m
    EXPECT_TRUE(has_point(sparks, {60, 1.0, 0}));  // the sample's shockwave at the pad plus 1 m
    EXPECT_EQ(session->hud_message, "Blueprint: TRIGGER SURGE!");  // the toast follows the trigger text
    EXPECT_EQ(session->blueprint_commands_run, 3u);  // shockwave, sound, toast
    EXPECT_EQ(session->telemetry().blueprint_commands_run, 3u);
    const DVec3 p = session->telemetry().player_pos;
    EXPECT_NEAR(p.x, 5.0, 0.5);
    EXPECT_NEAR(p.z, 5.0, 0.5);

    // Leave the car, walk, get back in.
    GameplayInput interact;
    interact.interact = true;
    session->tick(1.0f / 60.0f, interact);
    EXPECT_EQ(session->hud_message, "On Foot");
    EXPECT_TRUE(session->scene.get(ids.runner)->character->is_player_controlled);
    EXPECT_EQ(session->scene.active_player_entity(), ids.runner);
}

TEST(GameSessionArchive, OnlyOpenWorldScenesStreamTrackTheWantedLevelAndRunMissions) {
    const struct {
        const char* name;
        bool open_world;
    } cases[] = {
        {"QuorCity Session Arena", true},
        {"Harbour Open World", true},
        {"\xF0\x9F\x8F\x8E Neon Night Drift Track", true},
        {"Session Arena", false},
        {"\xE2\x9A\xBD JOV 2027 3D Football Stadium", false},
        {"open world", false},  // the name is matched as written
    };
    for (const auto& c : cases) {
        EXPECT_EQ(is_open_world_scene(c.name), c.open_world) << c.name;
        const Scene scene = make_arena(nullptr, c.name);
        auto session = GameSession::from_quorpak_bytes(pack(scene), TargetPlatform::LinuxX64, false);
        ASSERT_TRUE(session) << c.name;
        GameplayInput drive;
        drive.throttle = 1.0f;
        for (int i = 0; i < 3; ++i) session->tick(1.0f / 60.0f, drive);
        const GameSessionTelemetry t = session->telemetry();
        if (c.open_world) {
            EXPECT_GT(t.loaded_chunks, 0u) << c.name;
            EXPECT_GT(t.entity_count, scene.entities.size()) << c.name;
        } else {
            EXPECT_EQ(t.loaded_chunks, 0u) << c.name;
            EXPECT_EQ(t.entity_count, scene.entities.size()) << c.name;  // the scene plays alone
        }
        for (const auto& e : session->scheduler.entries()) {
            if (e.name != "world.streaming" && e.name != "world.wanted" && e.name != "world.mission") continue;
            EXPECT_EQ(e.skips, c.open_world ? 0u : 3u) << c.name << " " << e.name;
        }
    }
}

TEST(GameSessionArchive, ShowsTheTriggerLabelWithoutAScript) {
    ArenaIds ids;
    Scene scene = make_arena(&ids);
    scene.get(ids.kit)->pickup->quantity = 1;
    auto session = GameSession::from_quorpak_bytes(pack(scene), TargetPlatform::LinuxX64, false);
    ASSERT_TRUE(session);
    session->tick(0.016f, {});
    EXPECT_EQ(session->hud_message, "Collected: repair_kit");
    ASSERT_TRUE(session->physics.teleport_entity(ids.car, {60, 0.5, 0}, session->scene, session->streamer.origin, true));
    session->tick(0.016f, {});
    EXPECT_EQ(session->hud_message, "Trigger: Warp Gate");
    EXPECT_TRUE(has_point(session->drain_pending_spark_vfx(), {5, 1.3, 5}));
}

TEST(GameSessionArchive, BadArchivesGiveExactReasons) {
    std::string error;
    QuorVfs empty;
    ASSERT_TRUE(empty.insert("scripts/main.quorbp", bytes_of("{}")));
    EXPECT_FALSE(GameSession::from_quorpak_bytes(empty.write_quorpak(), TargetPlatform::LinuxX64, false, &error));
    EXPECT_EQ(error, "Archive missing scenes/main.quorscene");

    error.clear();
    EXPECT_FALSE(GameSession::from_quorpak_file("/nonexistent/folder/game.quorpak", TargetPlatform::LinuxX64, false, &error));
    EXPECT_EQ(error, "Cannot open .quorpak file: /nonexistent/folder/game.quorpak: No such file or directory");

    error.clear();
    EXPECT_FALSE(GameSession::from_quorpak_bytes(bytes_of("definitely not an archive"), TargetPlatform::LinuxX64,
                                                 false, &error));
    EXPECT_FALSE(error.empty());

    error.clear();
    QuorVfs broken;
    ASSERT_TRUE(broken.insert("scenes/main.quorscene", bytes_of("{ not json")));
    EXPECT_FALSE(GameSession::from_quorpak_bytes(broken.write_quorpak(), TargetPlatform::LinuxX64, false, &error));
    EXPECT_FALSE(error.empty());
}

TEST(GameSessionArchive, ScriptChoiceFollowsTheEmbeddedText) {
    const std::string archive_script = BlueprintGraph::interactive_door_and_score().to_json_pretty();
    {
        Scene scene = make_arena();
        scene.blueprint = R"({"name": "Broken", "nodes": 5})";  // JSON, but no graph
        auto session = GameSession::from_quorpak_bytes(
            pack(scene, {{"scripts/main.quorbp", bytes_of(archive_script)}}), TargetPlatform::LinuxX64, false);
        ASSERT_TRUE(session);
        EXPECT_EQ(session->blueprint.name, "Untitled Graph");
    }
    {
        Scene scene = make_arena();
        auto session = GameSession::from_quorpak_bytes(
            pack(scene, {{"scripts/main.quorbp", bytes_of(archive_script)}}), TargetPlatform::LinuxX64, false);
        ASSERT_TRUE(session);
        EXPECT_EQ(session->blueprint.name, "Interactive Score & Branch Logic");
    }
}

TEST(GameSessionArchive, WithoutImportersImageAndMeshEntriesAreSkipped) {
    set_session_importers({});
    auto session = GameSession::from_quorpak_bytes(
        pack(make_arena(), {{"assets/textures/a.png", bytes_of("x")}, {"assets/meshes/b.glb", bytes_of("y")}}),
        TargetPlatform::LinuxX64, false);
    ASSERT_TRUE(session);
    EXPECT_TRUE(session->textures.empty());
    EXPECT_EQ(session->assets.get("imported_b"), nullptr);
}

}  // namespace
// A 2×1 RGBA PNG: one red and one blue pixel.
std::vector<std::uint8_t> tiny_png() {
    const std::uint8_t pixels[8] = {255, 0, 0, 255, 0, 0, 255, 255};
    std::vector<std::uint8_t> out;
    const auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
        bytes->insert(bytes->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
    };
    stbi_write_png_to_func(append, &out, 2, 1, 4, pixels, 8);
    return out;
}

// One triangle as a GLB.
std::vector<std::uint8_t> triangle_glb() {
    testing::GltfFixture f;
    const int pos = f.add_floats({0, 0, 0, 1, 0, 0, 0, 1, 0}, "VEC3", 3);
    f.add_mesh(nlohmann::json::array({{{"attributes", {{"POSITION", pos}}}}}));
    return f.glb();
}

TEST(GameSessionArchive, ArchiveImagesAndMeshesGoThroughTheAssetImporters) {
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
    EXPECT_EQ(session->textures.begin()->first, "custom:Road_Paint");
    const MeshAsset* mesh = session->assets.get("imported_crate");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->indices.size(), 3u);
    EXPECT_EQ(session->assets.get("imported_broken"), nullptr);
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
    f.add_mesh(nlohmann::json::array({{{"attributes", {{"POSITION", pos}}}, {"indices", f.add_scalars(indices, 5123)}}}));
    return f.glb();
}

// What the boot cannot read, or reads in part, it names in one line each, with the decoder's reason; it boots
// with the rest: a texture the decoder refuses, a mesh of no whole triangle, 12 bytes that are no GLB, and a mesh
// whose last 2 indices are no whole triangle (kept, its 33 indices).
TEST(GameSessionArchive, EveryArchiveAssetLeftOutIsNamedWithItsReason) {
    SessionImportersGuard guard;
    set_session_importers(asset_importers());
    const auto bytes = pack(make_arena(nullptr), {{"assets/textures/rle.bmp", test::bmp_bytes(40, 54, 1, 1, 8, 1, {0, 0})},
                                                  {"assets/textures/ok.png", tiny_png()},
                                                  {"assets/meshes/short.glb", indexed_glb(2)},
                                                  {"assets/meshes/bad.glb", bytes_of(std::string_view("glTF\x02\0\0\0\x0c\0\0\0", 12))},
                                                  {"assets/meshes/odd.glb", indexed_glb(35)}});
    std::string error;
    auto session = GameSession::from_quorpak_bytes(bytes, TargetPlatform::LinuxX64, false, &error);
    ASSERT_TRUE(session) << error;
    EXPECT_EQ(session->textures.size(), 1u);
    const MeshAsset* odd = session->assets.get("imported_odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->indices.size(), 33u);
    EXPECT_EQ(session->assets.get("imported_short"), nullptr);
    EXPECT_EQ(session->assets.get("imported_bad"), nullptr);
    const std::vector<std::string> expected = {
        "Warning: mesh assets/meshes/bad.glb not loaded: cgltf failed to parse glTF memory buffer",
        "Warning: mesh assets/meshes/odd.glb: mesh 0 primitive 0: 35 indices are not whole triangles; the last 2 dropped",
        "Warning: mesh assets/meshes/short.glb not loaded: glTF/GLB contains no renderable triangle primitives",
        "Warning: texture assets/textures/rle.bmp not loaded: stb_image decode failed: BMP RLE",
    };
    std::vector<std::string> warnings = session->asset_warnings;
    std::sort(warnings.begin(), warnings.end());
    EXPECT_EQ(warnings, expected);
}

}  // namespace quor
