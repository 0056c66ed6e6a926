// Which event markers of a clip lie between two clip times.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/assets/skeleton.h"

namespace quor {

/// Copies of the markers crossed between two clip times (seconds), in clip order; empty when none.
std::vector<AnimEventMarker> collect_crossed_anim_events(const AnimationClip& clip, float previous_time,
                                                         float current_time);

}  // namespace quor
