/*
 * Builds scenes from template slugs, or indexes a project folder, and writes the result as one
 * document. The CI entry points build a scene and pass it to the print functions, which also
 * accept a scene built elsewhere. Reports are written before their exit code is returned, so a
 * failing audit still leaves its document on `out`.
 */
#include "runtime/cli/template_modes.h"

#include <ostream>

#include "engine/assets/asset_registry.h"
#include "engine/project/football_project_index.h"
#include "engine/scene/scene_audit.h"
#include "engine/scene/scene_tools.h"
#include "engine/world/scene_templates.h"
#include "engine/world/world_streamer.h"
#include "runtime/cli/ci_scene_audits.h"
#include "runtime/cli/cli_output.h"
#include "runtime/cli/program_args.h"

namespace quor::runtime {
namespace {

constexpr double kDiffToleranceM = 0.02;

// The caller owns the streamer because the build may change it and its state can be needed
// afterwards, as in the budget audit.
Scene build_slug_scene(std::string_view slug, WorldStreamer& streamer) {
    return build_project_template(static_cast<ProjectTemplate>(template_index_from_slug(slug)), streamer);
}

void write_document(std::ostream& out, const std::string& document) {
    out << document << '\n';
    out.flush();
}

}  // namespace

int run_template_diff(std::string_view a, std::string_view b, std::ostream& out) {
    WorldStreamer streamer_a;
    const Scene scene_a = build_slug_scene(a, streamer_a);
    // A second streamer keeps the build of A from influencing B.
    WorldStreamer streamer_b;
    const Scene scene_b = build_slug_scene(b, streamer_b);
    write_document(out, diff_scenes(scene_a, scene_b, kDiffToleranceM).to_json_pretty());
    return kExitOk;
}

int print_scene_health_audit(std::string_view slug, const Scene& scene, std::ostream& out) {
    // Only the built-in primitives are registered, so the audit sees no project assets.
    const AssetRegistry registry = AssetRegistry::with_builtin_primitives();
    const SceneAuditReport report = audit_scene_health(scene, registry);
    write_document(out, scene_health_audit_document(slug, scene.name, report));
    return scene_health_exit_code(report);
}

int print_render_budget_audit(std::string_view slug, const Scene& scene, DVec3 origin, float lod_bias,
                              std::ostream& out) {
    const RenderBudgetReport report = run_budget_audit(scene, origin, lod_bias);
    write_document(out, render_budget_audit_document(slug, scene.name, lod_bias, report));
    return render_budget_exit_code(report);
}

int run_ci_template_audit(std::string_view slug, std::ostream& out) {
    WorldStreamer streamer;
    const Scene scene = build_slug_scene(slug, streamer);
    return print_scene_health_audit(slug, scene, out);
}

int run_ci_budget_audit(std::string_view slug, float lod_bias, std::ostream& out) {
    WorldStreamer streamer;
    const Scene scene = build_slug_scene(slug, streamer);
    // The origin is read after the build, which received the streamer by mutable reference.
    return print_render_budget_audit(slug, scene, streamer.origin.origin, lod_bias, out);
}

int run_project_inspection(const std::string& folder, std::ostream& out, std::ostream& err) {
    // A file, a missing path or a folder that cannot be listed is no project: the system says which.
    std::string fault = folder_read_fault(folder);
    // The folder is scanned only when the first check found no fault; otherwise an empty index
    // stands in and is never written.
    const jov::StudioProjectIndex index = fault.empty() ? jov::inspect_project_directory(folder, kProjectInspectionFileLimit)
                                                        : jov::StudioProjectIndex{};
    // A second check, for a folder that passed the first one but could not be indexed, for
    // instance because it vanished in between: an empty root path marks that case.
    if (fault.empty() && index.summary.root_path.empty()) fault = "not readable";
    if (!fault.empty()) {
        err << "Project path not found or unreadable: " << echoed_path(folder) << ": " << fault << '\n';
        err.flush();
        return kExitProjectNotFound;
    }
    write_document(out, index.to_json_pretty());
    return kExitOk;
}

}  // namespace quor::runtime
