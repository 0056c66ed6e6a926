// One frame of play: the scene, the step, the input, the world services, the player focus and the
// events the gameplay systems report; plus the fourteen default systems that fill it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/gameplay_input.h"
#include "engine/gameplay/gameplay_systems.h"
#include "engine/gameplay/scheduler.h"
#include "engine/physics/physics_simulation.h"
#include "engine/render/scene_anim_events.h"

namespace quor {

class Scene;
class WorldStreamer;
class WantedSystem;
class MissionTracker;
struct NavGrid2D;
struct AssetRegistry;

/// A trigger the player entered, with what applying it did.
struct TriggerOutcome {
    std::uint64_t entity_id = 0;
    TriggerVolumeKind kind = TriggerVolumeKind::SpeedBoost;
    float magnitude = 0.0f;
    DVec3 position;
    DVec3 target_pos;
    std::string label;
    std::uint64_t bodies_pushed = 0;  ///< bodies a shockwave pushed
    std::int32_t score_delta = 0;     ///< 500 for a goal zone that reached the mission tracker
};

/// The events of one frame; moved as a whole.
struct GameplayEvents {
    std::vector<CollisionImpact> impacts;
    std::vector<AiStateTransition> ai_transitions;
    std::vector<PickupEvent> pickups;
    std::vector<TriggerOutcome> triggers;
    std::vector<FiredAnimEvent> anim_events;
    std::vector<AudioEmitEvent> audio_emits;
    std::vector<std::string> wanted_notices;
    std::vector<std::string> mission_messages;
};

/// One frame; the host owns it for one frame. Service pointers are not owned and may be null.
struct GameplayFrame {
    Scene* scene = nullptr;
    float dt = 0.0f;
    float game_dt = 0.0f;  ///< time-scaled step; 0 means dt applies
    double time = 0.0;
    GameplayInput input;
    PhysicsSimulation* physics = nullptr;
    WorldStreamer* streamer = nullptr;
    WantedSystem* wanted = nullptr;
    MissionTracker* missions = nullptr;
    NavGrid2D* nav = nullptr;
    const AssetRegistry* assets = nullptr;
    bool open_world = true;  ///< false: the scene plays alone (no streaming, wanted level or missions)
    DVec3 camera_pos;
    std::optional<DVec3> listener_override;
    std::optional<std::uint64_t> player_id;  ///< set by "player.focus"
    DVec3 focus;                             ///< the player's position, else camera_pos
    float player_speed_kmh = 0.0f;
    GameplayEvents events;

    /// The step of the time-scaled systems: game_dt when above 0, else dt.
    float scaled_step() const { return game_dt > 0.0f ? game_dt : dt; }
    /// Clears the focus, the listener override and every event list (done before phase 0).
    void clear_outputs();
};

using GameplayScheduler = SystemScheduler<GameplayFrame>;

/// Registers the fourteen default systems in order; a refused registration (a name already taken) is
/// ignored.
void register_default_gameplay_systems(GameplayScheduler& scheduler);
/// A scheduler holding the default systems.
GameplayScheduler make_default_gameplay_pipeline();
/// Runs phases 0 to 5 in order.
void run_gameplay_phases(GameplayScheduler& scheduler, GameplayFrame& frame);

}  // namespace quor
