// The two CI audits of a template scene: scene health (QUORAUDIT1) and render budget (QUORBUDGET1).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/render_budget.h"
#include "engine/scene/scene_audit.h"

namespace quor {
class Scene;
}

namespace quor::runtime {

/// A template slug and the project template it selects (0 open-world city .. 6 blank sandbox).
struct TemplateSlug {
    std::string_view slug;
    std::uint8_t template_index;
};

/// Slugs the comparison and the CI audits accept, matched exactly; any other text selects template 0.
inline constexpr std::array<TemplateSlug, 8> kTemplateSlugs{{
    {"jov2027", 2}, {"stadium", 2}, {"halisaha", 3}, {"turf", 3},
    {"facility", 4}, {"campus", 4}, {"drift", 1}, {"character", 5},
}};
/// Template of the blank sandbox slug (kept apart: it is the only one not in the usage text's list).
inline constexpr TemplateSlug kSandboxSlug{"sandbox", 6};

/// The template a slug selects; 0 (open-world city) for an unknown slug, "openworld" included.
std::uint8_t template_index_from_slug(std::string_view slug);
/// True for "openworld" and every slug of the table and the sandbox; false for a text that falls back.
bool is_known_template_slug(std::string_view slug);
/// Every template slug, comma-separated, "openworld" first: "openworld, jov2027, stadium, ...".
std::string template_slug_list();

/// Exit code of a scene whose health score is below 60.
inline constexpr int kExitSceneUnhealthy = 10;
/// Exit code of a scene without any mesh entity.
inline constexpr int kExitNoMeshEntity = 11;

/// The QUORAUDIT1 document (no final line break); slug and scene name are written escaped.
std::string scene_health_audit_document(std::string_view slug, std::string_view scene_name,
                                        const SceneAuditReport& report);
/// 10 when the health score is below 60, else 0.
int scene_health_exit_code(const SceneAuditReport& report);

/// The range of the budget audit's LOD bias.
inline constexpr float kBudgetLeastLodBias = 0.4f;
inline constexpr float kBudgetMostLodBias = 2.2f;
/// The LOD bias of the budget audit: held to 0.4..2.2; 1.0 for a value that is not finite.
float hold_budget_lod_bias(float bias);
/// The fixed camera of the budget audit.
ViewportCamera budget_audit_camera();
/// Runs the budget audit of a scene with the built-in meshes, the fixed camera, a 16:9 view and the held bias.
RenderBudgetReport run_budget_audit(const Scene& scene, DVec3 origin, float lod_bias);
/// The QUORBUDGET1 document (no final line break); `lod_bias` is written held, with two decimals.
std::string render_budget_audit_document(std::string_view slug, std::string_view scene_name, float lod_bias,
                                         const RenderBudgetReport& report);
/// 11 when the report counts no mesh entity, else 0.
int render_budget_exit_code(const RenderBudgetReport& report);

}  // namespace quor::runtime
