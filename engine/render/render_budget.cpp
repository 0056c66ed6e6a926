/*
 * Walks a scene without changing it and adds up what drawing it would cost. Mesh entities pass the
 * frustum test, then their distance picks a detail level that scales their triangle count;
 * instance batches are added afterwards at full count. The totals feed the memory estimate and the
 * grade, so both are computed last.
 */
#include "engine/render/render_budget.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/assets/asset_registry.h"
#include "engine/render/camera.h"
#include "engine/core/vec_ops.h"
#include "engine/render/frame_records.h"

namespace quor {

namespace {

// The defaults stand for a mesh that the registry does not find: 12 triangles in one range.
struct MeshCost {
    std::uint64_t triangles = 12;
    std::uint64_t ranges = 1;
};

MeshCost mesh_cost(const AssetRegistry& registry, std::string_view key) {
    MeshCost cost;
    if (const MeshAsset* m = registry.get(key)) {
        cost.triangles = std::max<std::uint64_t>(m->indices.size() / 3, 1);
        cost.ranges = std::max<std::uint64_t>(m->submeshes.size(), 1);
    }
    return cost;
}

}  // namespace

// Both totals must lie under a grade's limits, so the worse one decides: 40000 triangles with 200
// draw calls give A, with 900 draw calls C.
char render_budget_grade(std::uint64_t triangles, std::uint64_t draw_calls) {
    if (triangles < 50000 && draw_calls < 180) return 'S';
    if (triangles < 150000 && draw_calls < 400) return 'A';
    if (draw_calls < 800 && triangles < 350000) return 'B';
    return 'C';
}

RenderBudgetReport audit_scene_render_budget(const Scene& scene, const AssetRegistry& registry,
                                             const ViewportCamera& camera, float aspect, DVec3 origin,
                                             float lod_bias) {
    RenderBudgetReport r;
    const float aspect_p = std::max(aspect, 0.25f);
    Mat4 view;
    Mat4 proj;
    Vec3 eye;
    camera.view_proj(aspect_p, origin, view, proj, eye);
    const Mat4 vp = proj * view;
    const Frustum frustum = Frustum::from_view_proj(vp);
    const float bias = std::clamp(lod_bias, 0.25f, 4.0f);

    for (const Entity& e : scene.entities) {
        if (!e.visible || !e.mesh.has_value()) continue;
        ++r.total_mesh_entities;
        const Transform64 world = scene.world_transform(e.id);
        const Vec3 p = detail::to_local(world.position, origin);
        // The same test that leaves entities out of a drawn frame.
        if (entity_culled(frustum, p, world.scale, e.tag)) {
            ++r.culled_entities;
            continue;
        }
        ++r.visible_entities;
        // A larger bias keeps detail further out: at distance 180 a bias of 2 gives 90 and full
        // detail, a bias of 0.5 gives 360 and the lowest level.
        const float d = detail::length(detail::sub(p, eye)) / bias;
        float factor = 0.28f;
        if (d < 95.0f) {
            ++r.lod0;
            factor = 1.0f;
        } else if (d < 220.0f) {
            ++r.lod1;
            factor = 0.55f;
        } else {
            ++r.lod2;
        }
        const MeshCost cost = mesh_cost(registry, e.mesh->key());
        // The product is cut to a whole number: 12 triangles at 0.28 give 3, so 9 count as saved.
        const auto scaled = static_cast<std::uint64_t>(static_cast<double>(cost.triangles) * factor);
        const std::uint64_t drawn = std::max<std::uint64_t>(scaled, 1);
        r.estimated_triangles += drawn;
        if (drawn < cost.triangles) r.tris_saved_by_lod += cost.triangles - drawn;
        r.estimated_draw_calls += cost.ranges;
    }
    for (const InstanceBatch& batch : scene.instance_batches) {
        if (batch.items.empty()) continue;
        const MeshCost cost = mesh_cost(registry, batch.mesh_id);
        r.estimated_triangles += cost.triangles * batch.items.size();
        r.estimated_draw_calls += 1;
        r.instanced_objects += batch.items.size();
    }
    // Whole-number arithmetic: 100000 triangles and 160 instances give 16384 + 4687 + 10 = 21081.
    r.estimated_vram_kb = 16384 + r.estimated_triangles * 48 / 1024 + r.instanced_objects / 16;
    r.grade = render_budget_grade(r.estimated_triangles, r.estimated_draw_calls);
    return r;
}

}  // namespace quor
