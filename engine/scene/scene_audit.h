// A 0..100 health score with advice lines for a scene: missing meshes, dangling parents, light and
// draw-call budgets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quor {

class Scene;
struct AssetRegistry;

/// Counts gathered in one pass, the score and the advice lines.
struct SceneAuditReport {
    std::int32_t health_score = 100;     ///< 100 at best, 13 at worst
    std::uint64_t entities = 0;
    std::uint64_t mesh_entities = 0;     ///< each is one individual draw call
    std::uint64_t physics_bodies = 0;
    std::uint64_t dynamic_lights = 0;
    std::uint64_t instanced = 0;         ///< instances over all instance batches
    std::uint64_t missing_mesh_refs = 0;
    std::uint64_t orphan_parents = 0;
    std::vector<std::string> advice;     ///< never empty after an audit
};

/// Audits the scene against the mesh registry; reads only, cannot fail.
SceneAuditReport audit_scene_health(const Scene& scene, const AssetRegistry& assets);

}  // namespace quor
