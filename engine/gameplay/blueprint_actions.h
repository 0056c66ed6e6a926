// The scene edits of a visual-script graph's action commands that every host carries out the same way: the
// sun hour shift, the yaw turn and the spawned prop.
#pragma once

#include <cstdint>

#include "engine/gameplay/blueprint.h"

namespace quor {

class Scene;

/// The sun hour moved by `by` hours, wrapped into 0..24; unchanged for a step that is not finite.
float blueprint_shifted_sun_hour(float hour, float by);
/// The rotation turned about the vertical by `degrees` through its Euler angles, pitch and roll kept.
Quat blueprint_turned_yaw(const Quat& rotation, float degrees);
/// Spawns the prop of a "Spawn Prop" command: "BP <text>" (or "Blueprint Prop"), a sphere, cylinder or cube by the
/// exact text, above the command position, with a 40 kg dynamic box body; returns its id.
std::uint64_t spawn_blueprint_prop(Scene& scene, const BlueprintCommand& command);

}  // namespace quor
