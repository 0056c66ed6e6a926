// The open world's police heat: fast driving raises heat, heat becomes wanted stars, stars bring police
// cruisers that chase the player along the roads, and staying under the limit long enough clears it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace quor {

class Scene;

/// Heat, stars and the police cruisers this system spawned. A plain value.
class WantedSystem {
public:
    static constexpr float kSpeedLimitKmh = 135.0f;  ///< strictly above it heat grows
    static constexpr float kHeatPerSecond = 1.25f;
    static constexpr float kHeatPerStar = 4.0f;
    static constexpr std::uint8_t kMaxStars = 5;
    static constexpr std::size_t kMaxCruisers = 4;
    static constexpr float kEvadeSeconds = 14.0f;
    static constexpr float kForcedStarHeat = 4.2f;
    /// Tag of the cruisers; only entities that still carry it (and a pursuit part) are removed.
    static constexpr const char* kCruiserTag = "PoliceCruiser";

    std::uint8_t stars = 0;
    float heat = 0.0f;
    float evade_timer = 0.0f;              ///< seconds at or below the limit while wanted
    std::vector<std::uint64_t> cruisers;  ///< spawn order, at most 4

    /// One frame: heat, stars, evasion, new cruisers and their route targets. A notice when the level
    /// rose ("WANTED LEVEL n STAR(S)!") or was cleared by evasion.
    std::optional<std::string> update(float dt, DVec3 player_position, float speed_kmh, Scene& scene);
    /// Removes the cruisers from the scene and zeroes stars, heat and timer.
    void clear(Scene& scene);
    /// One more star at once (at most 5), heat to stars × 4.2, and a cruiser when fewer than 4 exist.
    void force_add_star(DVec3 player_position, Scene& scene);
};

/// Spawns cruiser `index` on a 42 m ring around the player; its entity id.
std::uint64_t spawn_police_cruiser(DVec3 player_position, std::uint64_t index, Scene& scene);

}  // namespace quor
