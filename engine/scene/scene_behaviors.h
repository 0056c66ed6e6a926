// Per-frame steps that animate scene entities without physics or scripts.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace quor {

class Scene;

/// Advances every enabled behaviour part (spin, bob, beacon, patrol sway, flood strobe); returns how
/// many entities were stepped. Cannot fail.
std::uint64_t step_scene_behaviors(Scene& scene, float dt, double t, const DVec3& player_pos);
/// Advances every enabled animator: picks idle, walk, run or action by speed and cross-fades the clip
/// player; returns how many were stepped, 0 when dt is not positive.
std::uint64_t step_scene_animators(Scene& scene, float dt);

}  // namespace quor
