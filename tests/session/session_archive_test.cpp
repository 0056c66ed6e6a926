// Boots sessions from archives built in memory and plays them with scripted input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/wav.h"
#include "engine/core/archive.h"
#include "engine/gameplay/blueprint.h"
#include "engine/project/project_manifest.h"
#include "engine/session/game_session.h"
#include "engine/session/session_importers.h"
#include "tests/session/session_archive_fixture.h"

namespace quor {
namespace {

using test::ArenaIds;
using test::bytes_of;
using test::make_arena;
using test::pack;
using test::SessionImportersGuard;

std::vector<std::uint8_t> tone_wav() {
    std::vector<float> samples(441);
    // At 0.1 radian a sample, the 441 samples hold about seven cycles. The amplitude of 0.5 stays
    // well inside the range that 16-bit samples can hold.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(0.1f * static_cast<float>(i));
    return encode_wav_pcm16(samples);
}

// Order and extra points do not matter. Each axis is compared within 1e-6, since positions such as
// 0.5 + 0.8 need not be exact in binary.
bool has_point(const std::vector<DVec3>& points, DVec3 p) {
    return std::any_of(points.begin(), points.end(), [&](const DVec3& q) {
        return std::abs(q.x - p.x) < 1e-6 && std::abs(q.y - p.y) < 1e-6 && std::abs(q.z - p.z) < 1e-6;
    });
}

TEST(GameSessionArchive, PlaysTheArenaWithTheEmbeddedSampleAndAssets) {
    ArenaIds ids;
    Scene scene = make_arena(&ids);
    // The script travels inside the scene's own JSON; the archive gets no separate script entry,
    // so the name checked after the boot shows that the embedded text was read.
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
        // The session is asked for "imported_crate" below, so the importer has to build that name
        // from the file's stem.
        m.name = "imported_" + sanitize_project_slug(stem, "mesh");
        return m;
    };
    set_session_importers(importers);

    // The entries cover the selection rules: an upper-case extension counts, a sound outside
    // assets/audio does not, a bad sound gives a warning, and a text file among the meshes is
    // passed over without one.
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
    // One clip remains out of three sounds, with the space in its name turned into an underscore.
    EXPECT_EQ(session->audio.registered_clip_ids(), std::vector<std::string>{"wav:Engine_Hum"});
    ASSERT_EQ(session->textures.size(), 1u);
    EXPECT_EQ(session->textures.begin()->first, "custom:Road_Paint");
    EXPECT_NE(session->assets.get("imported_crate"), nullptr);
    EXPECT_EQ(session->asset_warnings,
              std::vector<std::string>{"Warning: sound assets/audio/broken.wav not loaded: Not a valid RIFF/WAVE header"});
    EXPECT_EQ(session->platform, TargetPlatform::WindowsX64);
    EXPECT_EQ(session->quality, platform_default_quality(TargetPlatform::WindowsX64));
    // The streaming radius comes from the platform's quality preset, so the two must agree
    // straight after the boot.
    EXPECT_EQ(session->streamer.streaming_radius, session->quality.streaming_radius);

    // First frame: the kit is in reach.
    GameplayInput idle;
    session->tick(1.0f / 60.0f, idle);
    EXPECT_EQ(session->hud_message, "Collected: repair_kit x3");
    ASSERT_EQ(session->last_events.pickups.size(), 1u);
    // Draining hands over the points and empties the list, which the next check confirms. Without
    // it these sparks would still be there in later frames.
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
    // Half a second of full throttle in 30 fixed steps.
    for (int i = 0; i < 30; ++i) session->tick(1.0f / 60.0f, drive);
    t = session->telemetry();
    EXPECT_GT(t.vehicle_speed_kmh, 0.0f);
    // The sum of squares shows that the car has moved without fixing the direction in which it
    // drives.
    EXPECT_GT(t.player_pos.z * t.player_pos.z + t.player_pos.x * t.player_pos.x, 0.0);

    // Put the car on the pad: the teleport, the sample's surge and their sparks.
    session->drain_pending_spark_vfx();
    // The sparks of the driving frames were drained just before, so the points checked below come
    // from this one tick. The car has a dynamic body, so it is moved through the physics world and
    // not by writing its transform.
    ASSERT_TRUE(session->physics.teleport_entity(ids.car, {60, 0.5, 0}, session->scene, session->streamer.origin, true));
    session->tick(1.0f / 60.0f, idle);
    // `last_events` holds just the latest frame: the pickup of the first tick is no longer mixed
    // in with the pad.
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
    // The teleport takes effect within the same tick. Half a metre of slack allows for the car's
    // motion after it lands.
    EXPECT_NEAR(p.x, 5.0, 0.5);
    EXPECT_NEAR(p.z, 5.0, 0.5);

    // Leave the car, walk, get back in.
    GameplayInput interact;
    interact.interact = true;
    // The interact input does the same as toggle_vehicle_foot. The hidden runner becomes the
    // active player, and the car gives up control.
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
    // The name alone decides: the arena is otherwise the same in each case, so any difference in
    // the results comes from the scene's title.
    for (const auto& c : cases) {
        EXPECT_EQ(is_open_world_scene(c.name), c.open_world) << c.name;
        const Scene scene = make_arena(nullptr, c.name);
        auto session = GameSession::from_quorpak_bytes(pack(scene), TargetPlatform::LinuxX64, false);
        ASSERT_TRUE(session) << c.name;
        GameplayInput drive;
        drive.throttle = 1.0f;
        // Three ticks, so a system that is left out in this scene must show exactly three skips
        // below.
        for (int i = 0; i < 3; ++i) session->tick(1.0f / 60.0f, drive);
        const GameSessionTelemetry t = session->telemetry();
        if (c.open_world) {
            EXPECT_GT(t.loaded_chunks, 0u) << c.name;
            // Loaded chunks add entities of their own to the session's scene. `scene` is the copy
            // that was packed and still has the original count to compare with.
            EXPECT_GT(t.entity_count, scene.entities.size()) << c.name;
        } else {
            EXPECT_EQ(t.loaded_chunks, 0u) << c.name;
            EXPECT_EQ(t.entity_count, scene.entities.size()) << c.name;  // the scene plays alone
        }
        for (const auto& e : session->scheduler.entries()) {
            if (e.name != "world.streaming" && e.name != "world.wanted" && e.name != "world.mission") continue;
            // The three world systems stay registered in a closed scene and are skipped on each
            // tick, 3 in all; in an open world they must run from the first tick on.
            EXPECT_EQ(e.skips, c.open_world ? 0u : 3u) << c.name << " " << e.name;
        }
    }
}

TEST(GameSessionArchive, ShowsTheTriggerLabelWithoutAScript) {
    ArenaIds ids;
    Scene scene = make_arena(&ids);
    // A single item leaves out the count: the message is "repair_kit", where three kits give
    // "repair_kit x3".
    scene.get(ids.kit)->pickup->quantity = 1;
    auto session = GameSession::from_quorpak_bytes(pack(scene), TargetPlatform::LinuxX64, false);
    ASSERT_TRUE(session);
    session->tick(0.016f, {});
    EXPECT_EQ(session->hud_message, "Collected: repair_kit");
    ASSERT_TRUE(session->physics.teleport_entity(ids.car, {60, 0.5, 0}, session->scene, session->streamer.origin, true));
    session->tick(0.016f, {});
    // With no script there is no toast to replace the trigger's own text, so the pad's label stays
    // on the screen.
    EXPECT_EQ(session->hud_message, "Trigger: Warp Gate");
    EXPECT_TRUE(has_point(session->drain_pending_spark_vfx(), {5, 1.3, 5}));
}

TEST(GameSessionArchive, BadArchivesGiveExactReasons) {
    std::string error;
    QuorVfs empty;
    // The archive itself is valid and even holds a script, so the missing scene is the sole reason
    // for the refusal.
    ASSERT_TRUE(empty.insert("scripts/main.quorbp", bytes_of("{}")));
    EXPECT_FALSE(GameSession::from_quorpak_bytes(empty.write_quorpak(), TargetPlatform::LinuxX64, false, &error));
    EXPECT_EQ(error, "Archive missing scenes/main.quorscene");

    // Cleared before each case, so that a reason left from the previous one cannot satisfy the
    // check.
    error.clear();
    EXPECT_FALSE(GameSession::from_quorpak_file("/nonexistent/folder/game.quorpak", TargetPlatform::LinuxX64, false, &error));
    EXPECT_EQ(error, "Cannot open .quorpak file: /nonexistent/folder/game.quorpak: No such file or directory");

    error.clear();
    // For bytes that are no archive, and for the scene text that does not parse below, the wording
    // is left open: some reason must be given.
    EXPECT_FALSE(GameSession::from_quorpak_bytes(bytes_of("definitely not an archive"), TargetPlatform::LinuxX64,
                                                 false, &error));
    EXPECT_FALSE(error.empty());

    error.clear();
    QuorVfs broken;
    // The archive accepts any bytes as an entry. The fault shows when the boot reads the scene.
    ASSERT_TRUE(broken.insert("scenes/main.quorscene", bytes_of("{ not json")));
    EXPECT_FALSE(GameSession::from_quorpak_bytes(broken.write_quorpak(), TargetPlatform::LinuxX64, false, &error));
    EXPECT_FALSE(error.empty());
}

TEST(GameSessionArchive, ScriptChoiceFollowsTheEmbeddedText) {
    const std::string archive_script = BlueprintGraph::interactive_door_and_score().to_json_pretty();
    {
        Scene scene = make_arena();
        // An embedded text that is present wins even when it describes no graph: the session gets
        // an empty default graph, and the good script in the archive is not used in its place.
        scene.blueprint = R"({"name": "Broken", "nodes": 5})";  // JSON, but no graph
        auto session = GameSession::from_quorpak_bytes(
            pack(scene, {{"scripts/main.quorbp", bytes_of(archive_script)}}), TargetPlatform::LinuxX64, false);
        ASSERT_TRUE(session);
        EXPECT_EQ(session->blueprint.name, "Untitled Graph");
    }
    {
        // Here the scene carries no script text of its own, and that is what lets the archive's
        // script entry be used.
        Scene scene = make_arena();
        auto session = GameSession::from_quorpak_bytes(
            pack(scene, {{"scripts/main.quorbp", bytes_of(archive_script)}}), TargetPlatform::LinuxX64, false);
        ASSERT_TRUE(session);
        EXPECT_EQ(session->blueprint.name, "Interactive Score & Branch Logic");
    }
}

}  // namespace
}  // namespace quor
