// A self-contained playable game booted from a .quorpak archive: the scene, every service it needs,
// the visual script and the default gameplay pipeline, advanced one frame per tick.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/assets/pbr_textures.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/target_platform.h"
#include "engine/gameplay/blueprint.h"
#include "engine/gameplay/navigation.h"
#include "engine/scene/scene.h"
#include "engine/session/gameplay_frame.h"
#include "engine/world/mission_tracker.h"
#include "engine/world/wanted_system.h"
#include "engine/world/world_streamer.h"

namespace quor {

/// What a host shows about a running session.
struct GameSessionTelemetry {
    DVec3 player_pos;
    float vehicle_speed_kmh = 0.0f;
    float vehicle_health = 100.0f;
    std::uint64_t entity_count = 0;
    std::uint64_t loaded_chunks = 0;
    std::int32_t mission_score = 0;
    std::uint8_t wanted_stars = 0;
    std::uint64_t blueprint_commands_run = 0;
    std::uint64_t anim_events_seen = 0;
};

/// A running game. Members are public for the host's renderer; declaration order is construction order.
class GameSession {
public:
    GameSession();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Boots from a whole archive image; null with a one-line reason in *error on failure.
    static std::unique_ptr<GameSession> from_quorpak_bytes(std::span<const std::uint8_t> bytes,
                                                           TargetPlatform platform, bool init_audio,
                                                           std::string* error = nullptr);
    /// Boots from an archive file; null with a one-line reason in *error on failure.
    static std::unique_ptr<GameSession> from_quorpak_file(const std::filesystem::path& path, TargetPlatform platform,
                                                          bool init_audio, std::string* error = nullptr);

    /// One frame; a copy of the frame's collision impacts.
    std::vector<CollisionImpact> tick(float dt, const GameplayInput& input);

    /// Carries out the queued visual-script commands; how many (unknown kinds included).
    std::uint64_t execute_pending_blueprint_commands();
    /// Fires the key event and carries out its commands; 0 and nothing else for an empty key.
    std::uint64_t fire_blueprint_key(std::string_view key);
    /// Switches the player between the first vehicle and the first character; false when either is missing.
    bool toggle_vehicle_foot();
    /// Restores the player vehicle's health; false without a player vehicle.
    bool repair_player_vehicle();
    /// The quick-save document of the scene, missions and wanted level.
    std::string capture_save_json() const;
    /// Applies a quick-save document; false (nothing changed) when it does not parse.
    bool apply_save_json(std::string_view text);

    /// Spark positions queued since the last call; the queue is left empty.
    std::vector<DVec3> drain_pending_spark_vfx();
    GameSessionTelemetry telemetry() const;

    /// Bakes the navigation grid around the player (or the origin) now.
    void rebake_nav_grid();
    /// Bakes once, when AI needs it, at most one check per second.
    void ensure_nav_grid();

    Scene scene;
    AssetRegistry assets;
    WorldStreamer streamer;
    PhysicsSimulation physics;
    WantedSystem wanted;
    MissionTracker missions;
    AudioEngine audio;
    BlueprintGraph blueprint;
    std::vector<BlueprintCommand> pending_commands;
    std::map<std::string, PbrTextureSet, std::less<>> textures;
    /// What the boot left out of the archive's sounds, textures and meshes, or kept only in part: one printable
    /// "Warning: " line each (no line break), naming the entry and the decoder's reason.
    std::vector<std::string> asset_warnings;
    TargetPlatform platform = static_cast<TargetPlatform>(0);
    PlatformQuality quality;
    std::string hud_message;
    GameplayScheduler scheduler;
    NavGrid2D nav;
    GameplayEvents last_events;
    double next_nav_bake_time = 0.0;
    double total_time = 0.0;
    std::uint64_t blueprint_commands_run = 0;
    std::uint64_t anim_events_seen = 0;
    std::vector<DVec3> pending_sparks;

private:
    bool audible() const { return audio.is_ready(); }
    void fire_graph_event(BlueprintEventKind kind, const DVec3& origin, float signal, std::string_view key = {});
};

/// True for the scenes played as the open world (their name holds "Open World", "QuorCity" or "Neon Night
/// Drift Track", the city at night): only these stream city chunks, keep a wanted level and run missions;
/// every other scene (the stadium and the other venues) plays alone.
bool is_open_world_scene(std::string_view scene_name);

/// Target of a command: the first entity named or tagged `text`, else the player, else the first
/// entity; null for an empty scene.
Entity* find_bp_target_entity(Scene& scene, std::string_view text);

}  // namespace quor
