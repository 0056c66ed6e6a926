/*
 * Maps template slugs to template indices and turns scene audit reports into line documents and
 * exit codes. The health functions format and grade a report the caller already holds, while the
 * budget side also runs its audit, with a fixed camera and aspect. The budget run and its document
 * both pass the caller's raw LOD bias through the same hold, so handing both the same bias makes
 * the document name the value the audit used. No state is kept between calls.
 */
#include "runtime/cli/ci_scene_audits.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_registry.h"
#include "engine/core/text_util.h"
#include "jov/rules/common/audit_lines.h"
#include "runtime/cli/cli_output.h"

namespace quor::runtime {
namespace {

// Lowest score that still passes: 60 exits with 0, 59 with kExitSceneUnhealthy.
constexpr int kHealthyScore = 60;
constexpr float kBudgetAspect = 16.0f / 9.0f;

std::string engine_text() { return "QuorGameStudio v" + std::string(kRuntimeVersion); }

}  // namespace

// A result of 0 is ambiguous, since "openworld" and a mistyped slug both end at the last return. A
// caller that must tell them apart asks is_known_template_slug.
std::uint8_t template_index_from_slug(std::string_view slug) {
    for (const auto& t : kTemplateSlugs)
        if (t.slug == slug) return t.template_index;
    if (slug == kSandboxSlug.slug) return kSandboxSlug.template_index;
    return 0;
}

bool is_known_template_slug(std::string_view slug) {
    if (slug == "openworld" || slug == kSandboxSlug.slug) return true;
    for (const auto& t : kTemplateSlugs)
        if (t.slug == slug) return true;
    return false;
}

// Names the same slugs is_known_template_slug accepts, so a slug added outside the table has to be
// added to both.
std::string template_slug_list() {
    std::string list = "openworld";
    for (const auto& t : kTemplateSlugs) list += ", " + std::string(t.slug);
    list += ", " + std::string(kSandboxSlug.slug);
    return list;
}

std::string scene_health_audit_document(std::string_view slug, std::string_view scene_name,
                                        const SceneAuditReport& report) {
    return jov::AuditLineWriter{}
        .text("format", "QUORAUDIT1")
        .text("engine", engine_text())
        .text("template", slug)
        .text("scene", scene_name)
        .integer("health_score", report.health_score)
        .unsigned_integer("entities", report.entities)
        .unsigned_integer("instanced", report.instanced)
        .unsigned_integer("dynamic_lights", report.dynamic_lights)
        .unsigned_integer("physics_bodies", report.physics_bodies)
        .unsigned_integer("missing_mesh_refs", report.missing_mesh_refs)
        .unsigned_integer("orphan_parents", report.orphan_parents)
        .finish();
}

int scene_health_exit_code(const SceneAuditReport& report) {
    return report.health_score < kHealthyScore ? kExitSceneUnhealthy : 0;
}

float hold_budget_lod_bias(float bias) {
    // Must come before the clamp: every comparison with NaN is false, so std::clamp would hand NaN
    // back, and an infinity would become a range end instead of 1.0. Finite values go to the
    // nearest end, 3.0 to 2.2 and 0.1 to 0.4.
    if (!std::isfinite(bias)) return 1.0f;
    return std::clamp(bias, kBudgetLeastLodBias, kBudgetMostLodBias);
}

// With the view written out here, the audit's figures vary with the scene, the origin and the
// bias, not with a caller's camera. Changing a number shifts the results of scenes that did not
// change.
ViewportCamera budget_audit_camera() {
    ViewportCamera camera;
    camera.target = DVec3{0.0, 2.0, 0.0};
    camera.distance = 68.0f;
    camera.yaw = 0.55f;
    camera.pitch = 0.42f;
    camera.fov_deg = 45.0f;
    camera.near_clip = 0.25f;
    camera.far_clip = 2200.0f;
    camera.trauma = 0.0f;
    camera.shake_time = 0.0f;
    return camera;
}

RenderBudgetReport run_budget_audit(const Scene& scene, DVec3 origin, float lod_bias) {
    const AssetRegistry registry = AssetRegistry::with_builtin_primitives();
    return audit_scene_render_budget(scene, registry, budget_audit_camera(), kBudgetAspect, origin,
                                     hold_budget_lod_bias(lod_bias));
}

std::string render_budget_audit_document(std::string_view slug, std::string_view scene_name, float lod_bias,
                                         const RenderBudgetReport& report) {
    return jov::AuditLineWriter{}
        .text("format", "QUORBUDGET1")
        .text("engine", engine_text())
        .text("template", slug)
        .text("scene", scene_name)
        .raw("lod_bias", detail::format_c("%.2f", hold_budget_lod_bias(lod_bias)))
        .text("grade", std::string_view(&report.grade, 1))
        .unsigned_integer("total_mesh_entities", report.total_mesh_entities)
        .unsigned_integer("visible_entities", report.visible_entities)
        .unsigned_integer("culled_entities", report.culled_entities)
        .unsigned_integer("lod0", report.lod0)
        .unsigned_integer("lod1", report.lod1)
        .unsigned_integer("lod2", report.lod2)
        .unsigned_integer("estimated_draw_calls", report.estimated_draw_calls)
        .unsigned_integer("estimated_triangles", report.estimated_triangles)
        .unsigned_integer("tris_saved_by_lod", report.tris_saved_by_lod)
        .unsigned_integer("instanced_objects", report.instanced_objects)
        .unsigned_integer("estimated_vram_kb", report.estimated_vram_kb)
        .finish();
}

// Looks at the total, not the visible count, so a scene whose meshes are all culled still exits
// with 0.
int render_budget_exit_code(const RenderBudgetReport& report) {
    return report.total_mesh_entities == 0 ? kExitNoMeshEntity : 0;
}

}  // namespace quor::runtime
