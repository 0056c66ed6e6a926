// Procedural turf texture set of a pitch: mowing stripes, grass grain, mud, puddles and snow.
#pragma once

#include "engine/assets/pbr_textures.h"
#include "engine/world/pitch_surface.h"

namespace quor {

class JobSystem;

/// The N x N turf set (N = texture size held to 64..512) on the global job system.
PbrTextureSet generate_pitch_surface_pbr(const PitchSurfaceParams& params);
/// The same on a given job system; the bytes do not depend on its worker count.
PbrTextureSet generate_pitch_surface_pbr(const PitchSurfaceParams& params, JobSystem& jobs);

}  // namespace quor
