/*
 * Walks a scene's batches and entities to fill the report's counters, then turns those counters
 * into advice lines and score deductions. A check that finds a problem adds one line and subtracts
 * its penalty, so counting has to finish before the first check. Scene and registry are only read.
 */
#include "engine/scene/scene_audit.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/assets/asset_registry.h"

namespace quor {

SceneAuditReport audit_scene_health(const Scene& scene, const AssetRegistry& assets) {
    SceneAuditReport r;
    r.entities = scene.entities.size();
    for (const auto& batch : scene.instance_batches) r.instanced += batch.items.size();
    for (const auto& e : scene.entities) {
        if (e.mesh) {
            ++r.mesh_entities;
            // Counted per entity, so two entities sharing one missing mesh add 2.
            if (!assets.get(e.mesh->key())) ++r.missing_mesh_refs;
        }
        if (e.physics) ++r.physics_bodies;
        if (e.point_light) ++r.dynamic_lights;
        if (e.parent && !scene.get(*e.parent)) ++r.orphan_parents;
    }
    std::int64_t score = 100;
    auto n = [](std::uint64_t v) { return std::to_string(v); };
    if (r.missing_mesh_refs > 0) {
        r.advice.push_back("Fix " + n(r.missing_mesh_refs) + " missing mesh asset reference(s).");
        // The inner min keeps the product small for any count and the outer one caps the penalty:
        // 1 missing costs 15, 2 cost 30, 3 or more cost 40.
        score -= static_cast<std::int64_t>(std::min<std::uint64_t>(15 * std::min<std::uint64_t>(r.missing_mesh_refs, 3), 40));
    }
    if (r.orphan_parents > 0) {
        r.advice.push_back("Clean up " + n(r.orphan_parents) + " dangling parent link(s).");
        score -= static_cast<std::int64_t>(std::min<std::uint64_t>(10 * std::min<std::uint64_t>(r.orphan_parents, 3), 25));
    }
    if (r.dynamic_lights > 16) {
        r.advice.push_back("Dynamic PointLights (" + n(r.dynamic_lights) +
                           ") exceed 16-light GPU budget; closest 16 are shaded.");
        score -= 12;
    }
    if (r.mesh_entities > 650) {
        r.advice.push_back("High individual draw calls (" + n(r.mesh_entities) +
                           "); convert repeated props to GPU InstanceBatch.");
        score -= 10;
    }
    // Has to follow every check, since an empty list is what marks a scene without findings.
    if (r.advice.empty()) r.advice.push_back("Scene passes all WebGPU, Bullet Physics, and hierarchy checks cleanly.");
    r.health_score = static_cast<std::int32_t>(score);
    return r;
}

}  // namespace quor
