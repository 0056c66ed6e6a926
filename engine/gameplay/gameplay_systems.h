// Per-frame steps of a scene's gameplay parts (navigation agents, triggers, pickups, AI brains, audio
// emitters) and the event records they report.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/entity_parts.h"
#include "engine/core/math.h"

namespace quor {

class Scene;
struct NavGrid2D;

/// An AI brain changed state.
struct AiStateTransition {
    std::uint64_t entity_id = 0;
    AiBrainState from = AiBrainState::Idle;
    AiBrainState to = AiBrainState::Idle;
    DVec3 position;  ///< the entity's position
};

/// The player collected a pickup.
struct PickupEvent {
    std::uint64_t entity_id = 0;
    std::string item_id;
    std::int32_t quantity = 0;
    DVec3 position;
};

/// The player entered a trigger volume.
struct TriggerEvent {
    std::uint64_t entity_id = 0;
    TriggerVolumeKind kind = TriggerVolumeKind::SpeedBoost;
    float magnitude = 0.0f;
    DVec3 position;  ///< the trigger's world position
    DVec3 target_pos;
    std::string label;  ///< the trigger's label, or the entity name when it has none
};

/// An audio emitter fired within hearing distance.
struct AudioEmitEvent {
    std::uint64_t entity_id = 0;
    std::int32_t preset_index = 0;
    float gain = 0.0f;
    float max_distance = 0.0f;
    DVec3 position;
    std::string clip_id;
};

/// Walks active navigation agents along their paths (planning when needed); returns how many moved.
/// Nothing happens when dt is 0 or less or the grid is unbaked.
std::size_t step_nav_agents(Scene& scene, const NavGrid2D& grid, float dt);

/// Counts trigger cooldowns down and fires the triggers whose box holds the player.
std::vector<TriggerEvent> step_trigger_volumes(Scene& scene, float dt, const DVec3& player);

/// Respawns, spins, bobs and collects pickups; `time` is the total play time. Nothing when dt <= 0.
std::vector<PickupEvent> step_world_pickups(Scene& scene, float dt, double time, const DVec3& player);

/// Updates AI brain states from sight of the player and steers their navigation agents (adding one
/// when missing). Nothing when dt <= 0.
std::vector<AiStateTransition> step_ai_brains(Scene& scene, const NavGrid2D& grid, float dt, const DVec3& player);

/// Fires audio emitters whose timer ran out and that the listener can hear. Nothing when dt <= 0.
std::vector<AudioEmitEvent> step_audio_emitters(Scene& scene, float dt, const DVec3& listener);

/// Base height of a bobbing pickup from its current height; stable under its own ±0.24 m bob.
double pickup_bob_base(double height);

}  // namespace quor
