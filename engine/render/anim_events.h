// Which clip event markers the animated entities crossed this frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/skeleton.h"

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

/// Copies of the markers crossed between two clip times (seconds), in clip order; empty when none.
std::vector<AnimEventMarker> collect_crossed_anim_events(const AnimationClip& clip, float previous_time,
                                                         float current_time);

/// Markers crossed by the scene's playing animated entities, in entity order (never fails).
std::vector<FiredAnimEvent> step_scene_anim_events(const Scene& scene, const AssetRegistry& registry);

}  // namespace quor
