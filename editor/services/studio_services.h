// The engine services the studio runs: assets, world streaming, physics, the wanted level and missions, sound,
// navigation, the gameplay scheduler, input and the spatial grid, with the log, the profiler and the clocks.
#pragma once

#include <string>
#include <vector>

#include "editor/services/frame_rate_meter.h"
#include "editor/services/studio_log.h"
#include "editor/services/studio_profiler.h"
#include "engine/assets/asset_registry.h"
#include "engine/assets/pbr_textures.h"
#include "engine/assets/terrain.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/input_map.h"
#include "engine/gameplay/navigation.h"
#include "engine/physics/physics_simulation.h"
#include "engine/scene/spatial_hash.h"
#include "engine/session/gameplay_frame.h"
#include "engine/world/mission_tracker.h"
#include "engine/world/wanted_system.h"
#include "engine/world/world_streamer.h"

namespace quor::editor {

/// The services: built with the built-in meshes, the city circuit, the default gameplay pipeline and a 16 m
/// grid. The sound device is not opened here.
struct StudioServices {
    StudioServices();

    AssetRegistry assets;
    WorldStreamer world_streamer;
    PhysicsSimulation physics;
    WantedSystem wanted;
    MissionTracker missions;
    AudioEngine audio;
    NavGrid2D nav_grid;
    GameplayScheduler scheduler;
    InputMap input_map;
    SpatialHashGrid spatial_grid;

    // Generated assets: the procedural texture sets and the terrain.
    PbrTexParams pbr_tex_params;
    std::string pbr_texture_set_name = "asphalt_road";
    std::vector<std::string> pbr_texture_ids;
    TerrainParams terrain_params;

    // Shaders, clocks and measures.
    std::string shader_dir;
    bool shader_hot_reload = true;
    float shader_reload_accum = 0.0f;
    double editor_clock = 0.0;
    float fps = 60.0f;
    /// Seconds of the wall clock the frames took, each its own measured time (the editor clock's steps are capped).
    double frame_clock = 0.0;
    /// The rate the status line shows, measured on `frame_clock`; none until it is measured.
    FrameRateMeter frame_rate;
    float physics_step_ms = 0.0f;
    std::string gamepad_name;

    StudioLog log;
    StudioProfiler profiler;
};

}  // namespace quor::editor
