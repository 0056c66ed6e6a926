// The gameplay modules of play mode as the studio runs them: the blueprint graph, networking test peers,
// dialogue, texts, achievements, inventory, quests, health, combo, time trial, decals, enemy waves, economy and
// loot, the save slots, the motion trail, the ambience, music and weather schedule, the sound designer's
// preview and the play-mode settings (time scale, camera, projectile and launcher).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/spline.h"
#include "engine/audio/sfx.h"
#include "engine/core/math.h"
#include "engine/gameplay/achievements.h"
#include "engine/gameplay/blueprint.h"
#include "engine/gameplay/dialogue.h"
#include "engine/gameplay/enemy_waves.h"
#include "engine/gameplay/feedback.h"
#include "engine/gameplay/health_shield_pool.h"
#include "engine/gameplay/inventory.h"
#include "engine/gameplay/loot_table.h"
#include "engine/gameplay/net_snapshot.h"
#include "engine/gameplay/net_sync_peer.h"
#include "engine/gameplay/player_economy.h"
#include "engine/gameplay/quests.h"
#include "engine/gameplay/save_slots.h"
#include "engine/gameplay/time_trial.h"
#include "engine/scene/environment.h"

namespace quor {

class Scene;

/// One motion-trail point, kept oldest first.
struct TrailPoint {
    DVec3 position;
    float age = 0.0f;
    float lifetime = 0.6f;
    float width = 4.0f;
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
};

}  // namespace quor

namespace quor::editor {

/// One step of the dynamic weather schedule.
struct WeatherStep {
    WeatherKind weather = WeatherKind::ClearDay;
    float time_of_day = 14.5f;
    float sun_intensity = 2.7f;
    float fog_density = 0.001f;
    float hold_sec = 18.0f;
    float blend_sec = 7.0f;
};

/// The four steps the studio starts with: clear day, golden sunset, neon rain, harbor fog.
std::vector<WeatherStep> default_weather_schedule();
/// Toast name of a weather kind; "Clear Day" outside 1..3.
std::string_view weather_step_name(WeatherKind kind);

/// The snapshot loopback test over the scene: a full and a delta snapshot packed afresh (the packer's sent states and
/// sequence reset first), the delta applied back; its one-line report "QUORNET1 PASS | Full: <n> B -> Delta: <n> B
/// (<saved>% saved, CRC OK)", FAIL when the delta did not apply.
std::string run_net_loopback_test(NetSnapshotPacker& packer, Scene& scene);

/// The modules, built with the arena loot table, the default weather schedule, the "Highway Spline" road, a
/// 5 s combo window and the sound designer's engine-rev preview.
struct StudioGameplay {
    StudioGameplay();

    BlueprintGraph blueprint;
    std::vector<BlueprintCommand> blueprint_commands;
    SplinePath3D road_spline;
    NetSnapshotPacker net_packer;
    NetSyncPeer net_peer;
    DialogueRunner dialogue;
    FloatingTextSystem floating_texts;
    AchievementTracker achievements;
    InventoryStore inventory;
    QuestLog quests;
    HealthShieldPool player_health;
    bool show_quest_tracker = true;
    ComboTracker combo;
    TimeTrialTracker time_trial;
    DecalBuffer decals;
    WaveDirector waves;
    PlayerEconomy economy;
    LootTable loot_table;
    std::uint32_t loot_seed = 0x04202027u;
    std::vector<SaveSlotSummary> save_slots;
    std::string save_slot_name = "slot1";
    std::uint64_t anim_events_fired = 0;

    // Play-mode settings.
    float time_scale = 1.0f;
    std::uint8_t play_camera_mode = 0;
    float projectile_speed = 34.0f;
    std::uint8_t launcher_mode = 0;

    // Motion trail.
    static constexpr std::size_t trail_capacity = 56;
    std::vector<TrailPoint> trail_points;
    bool motion_trails = true;

    // Ambience, music and weather.
    bool ambience_enabled = false;
    float ambience_intensity = 0.35f;
    std::uint8_t music_theme = 0;
    bool dynamic_weather = false;
    std::vector<WeatherStep> weather_schedule;
    std::size_t weather_step = 0;
    float weather_timer = 0.0f;

    // The sound designer's parameters, samples and waveform.
    SfxParams sfx_params;
    std::vector<float> sfx_preview_samples;
    std::vector<float> sfx_waveform;
};

}  // namespace quor::editor
