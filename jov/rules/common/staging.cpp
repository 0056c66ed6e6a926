/*
 * Translates a StagedLook into one cube entry of the caller's plan; lit affects only the
 * roughness, so an emissive colour is passed on even when lit is false.
 */
#include "jov/rules/common/staging.h"

#include <utility>

namespace quor::jov {

void add_staged_cube(StagingPlan& plan, std::string name, const DVec3& position, const Vec3& scale,
                     const StagedLook& look, std::string_view tag) {
    plan.add(std::move(name), staging_transform(position, scale), builtin_mesh(MeshKind::Cube),
             staging_material(Rgba{look.color[0], look.color[1], look.color[2], 1.0f}, 0.1f, look.lit ? 0.25f : 0.55f,
                              look.emissive),
             tag);
}

}  // namespace quor::jov
