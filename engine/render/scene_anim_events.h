// Which clip event markers the scene's animated entities crossed this frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace quor {

class Scene;
struct AssetRegistry;

/// One crossed marker of one entity in one frame.
struct FiredAnimEvent {
    std::uint64_t entity = 0;
    std::string clip;
    float time = 0.0f;
    std::string name;
    std::string kind;
    DVec3 position;
};

/// Markers crossed by the scene's playing animated entities, in entity order (never fails).
std::vector<FiredAnimEvent> step_scene_anim_events(const Scene& scene, const AssetRegistry& registry);

}  // namespace quor
