// The runtime modes that work on built-in scene templates and project folders: template comparison, the
// two CI audits of a template scene and the inspection of a football project folder.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace quor {
class Scene;
}

namespace quor::runtime {

/// Exit code of a project folder that is missing or unreadable.
inline constexpr int kExitProjectNotFound = 2;
/// Files the project inspection keeps at most.
inline constexpr unsigned kProjectInspectionFileLimit = 3000;

/// Builds the scenes of slugs `a` and `b` (A first, each on its own streamer), writes their QUORDIFF1
/// comparison (tolerance 0.02) and "\n" to `out`; returns 0 whatever the differences.
int run_template_diff(std::string_view a, std::string_view b, std::ostream& out);

/// Writes the QUORAUDIT1 scene health audit of a built scene, named by `slug`, and "\n"; returns 10 when
/// the health score is below 60, else 0.
int print_scene_health_audit(std::string_view slug, const Scene& scene, std::ostream& out);

/// Writes the QUORBUDGET1 render budget audit of a built scene, named by `slug`, seen from the floating
/// origin `origin`, and "\n"; returns 11 when the scene has no mesh entity, else 0.
int print_render_budget_audit(std::string_view slug, const Scene& scene, DVec3 origin, float lod_bias,
                              std::ostream& out);

/// Writes the QUORAUDIT1 scene health audit of the slug's template and "\n"; returns 10 when the health
/// score is below 60, else 0.
int run_ci_template_audit(std::string_view slug, std::ostream& out);

/// Writes the QUORBUDGET1 render budget audit of the slug's template and "\n"; returns 11 when the scene
/// has no mesh entity, else 0.
int run_ci_budget_audit(std::string_view slug, float lod_bias, std::ostream& out);

/// Writes the QUORPROJ_INDEX1 index of the folder and "\n" and returns 0; for a path that is no folder it can
/// list (missing, a file, not permitted) writes one line naming the system's reason to `err` and returns 2.
int run_project_inspection(const std::string& folder, std::ostream& out, std::ostream& err);

}  // namespace quor::runtime
