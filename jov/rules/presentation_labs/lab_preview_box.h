// The coloured preview box the presentation labs stage into a scene: a tagged cube whose glow gives it
// a lower roughness and an emission proportional to its colour.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/entity_parts.h"
#include "engine/core/math.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// One preview box, as the lab tables list it.
struct LabPreviewBox {
    std::string_view name;
    DVec3 position;
    Vec3 scale;
    Rgb color{0.0f, 0.0f, 0.0f};
    bool glow = false;
};

/// Adds the box to the plan as a cube with metallic 0.1 and roughness 0.25 with emission `emissive_factor` x
/// colour when glowing, else roughness 0.55 and no emission.
void add_lab_preview_box(StagingPlan& plan, std::string_view tag, const LabPreviewBox& box, float emissive_factor);

/// The packed 0xRRGGBB colour as three 0..1 channels in single precision; bits 24..31 are ignored.
Rgb rgb_from_packed(std::uint32_t packed);

}  // namespace quor::jov
