// Shirt pattern masks and the procedural texture atlas of a team kit (shirt, shorts, socks).
#pragma once

#include "engine/assets/pbr_textures.h"
#include "engine/world/team_kit.h"

#include <cstdint>

namespace quor {

class JobSystem;

/// Coverage 0..1 of a shirt pattern (index held to 0..13) at shirt coordinates u across, v down.
float evaluate_kit_pattern_mask(std::int32_t pattern_index, float u, float v);

/// The kit's N x N atlas (N = texture size held to 64..512) on the global job system.
PbrTextureSet generate_procedural_kit_pbr(const TeamKitDesign& kit);
/// The same on a given job system; the bytes do not depend on its worker count.
PbrTextureSet generate_procedural_kit_pbr(const TeamKitDesign& kit, JobSystem& jobs);

}  // namespace quor
