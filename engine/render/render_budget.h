// Estimate of what drawing a scene from a camera costs, with a letter grade.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace quor {

class Scene;
struct AssetRegistry;
struct ViewportCamera;

/// Counts and estimates of the render-budget audit; `grade` is 'S', 'A', 'B' or 'C'.
struct RenderBudgetReport {
    std::uint64_t total_mesh_entities = 0;
    std::uint64_t visible_entities = 0;
    std::uint64_t culled_entities = 0;
    std::uint64_t lod0 = 0;
    std::uint64_t lod1 = 0;
    std::uint64_t lod2 = 0;
    std::uint64_t estimated_draw_calls = 0;
    std::uint64_t estimated_triangles = 0;
    std::uint64_t tris_saved_by_lod = 0;
    std::uint64_t instanced_objects = 0;
    std::uint64_t estimated_vram_kb = 0;
    char grade = 'S';
};

/// Grade for a triangle and draw-call total: S, A, B or C.
char render_budget_grade(std::uint64_t triangles, std::uint64_t draw_calls);

/// Audits the visible mesh entities and instance batches; reads only (never fails).
RenderBudgetReport audit_scene_render_budget(const Scene& scene, const AssetRegistry& registry,
                                             const ViewportCamera& camera, float aspect, DVec3 origin,
                                             float lod_bias);

}  // namespace quor
