// Endless arena waves: spawns rings of hostile entities around the player, counts defeats, pays rewards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace quor {

class Scene;

/// What one step of the wave director reports.
struct WaveEvent {
    bool wave_started = false;
    bool wave_cleared = false;
    std::uint32_t wave_number = 0;
    std::int32_t spawned = 0;          ///< enemies spawned; 0 when cleared
    std::uint32_t reward_credits = 0;  ///< 250 x wave number on a clear; 0 when started
};

/// Spawns, counts and reports enemy waves; the engine's physics, destruction and AI fight them.
struct WaveDirector {
    bool active = false;
    DVec3 center;                  ///< default ring centre, height always 0
    float spawn_radius_m = 28.0f;  ///< 12..120
    std::uint32_t wave_number = 0;
    std::uint32_t best_wave = 0;
    std::uint32_t total_defeated = 0;
    float next_wave_sec = 0.0f;
    std::vector<std::uint64_t> enemies;  ///< living enemies of the current wave

    /// Begins a run: the first wave comes on the next step. Best wave and defeats carry on.
    void start(const DVec3& centre, float radius);
    /// Ends the run; removes the listed enemies from the scene when one is given.
    void stop(Scene* scene);
    /// Spawns the next wave (w + 2 enemies, at most 12) on a ring around `around` (the director's
    /// centre when `around` is within 0.01 m of the vertical axis); returns the number spawned.
    std::int32_t spawn_wave_entities(Scene& scene, const DVec3& around);
    /// Counts down to the next wave or checks the living enemies; a report when a wave started or
    /// was cleared. Nothing for a negative frame time or an inactive director.
    std::optional<WaveEvent> step(float dt, Scene& scene, const DVec3& player);

    /// The QUORWAVE1 document.
    std::string to_json_pretty() const;
    /// Reads best wave, defeats and radius from a QUORWAVE1 document, key by key; false (reason in
    /// *error) on a parse error, a wrong format tag or a wrong-typed key (keys before it stay applied).
    bool apply_json(const std::string& text, std::string* error = nullptr);
};

}  // namespace quor
