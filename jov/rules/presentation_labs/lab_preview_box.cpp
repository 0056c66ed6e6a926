/*
 * Turns a lab's box description into a cube entry of a staging plan and unpacks packed colours for
 * such boxes. Emission is the box colour times the caller's factor and is not limited to 1.
 */
#include "jov/rules/presentation_labs/lab_preview_box.h"

#include "jov/rules/common/staging.h"

namespace quor::jov {

void add_lab_preview_box(StagingPlan& plan, std::string_view tag, const LabPreviewBox& box, float emissive_factor) {
    const Rgba base{box.color[0], box.color[1], box.color[2], 1.0f};
    const Rgb emissive = box.glow ? Rgb{emissive_factor * box.color[0], emissive_factor * box.color[1],
                                        emissive_factor * box.color[2]}
                                  : Rgb{0.0f, 0.0f, 0.0f};
    const MaterialPbr material = staging_material(base, 0.1f, box.glow ? 0.25f : 0.55f, emissive);
    plan.add(std::string(box.name), staging_transform(box.position, box.scale), builtin_mesh(MeshKind::Cube), material,
             tag);
}

Rgb rgb_from_packed(std::uint32_t packed) {
    // For example, 0xFDB912 splits into 253, 185 and 18, giving about 0.992, 0.725 and 0.071.
    return Rgb{static_cast<float>((packed >> 16) & 0xFFu) / 255.0f, static_cast<float>((packed >> 8) & 0xFFu) / 255.0f,
               static_cast<float>(packed & 0xFFu) / 255.0f};
}

}  // namespace quor::jov
