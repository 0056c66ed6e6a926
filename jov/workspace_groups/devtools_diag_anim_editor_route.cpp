/*
 * Builds the address of the clip editor or the match page, chosen by the preset. Both carry the
 * same motion parameters, so these are put together once, before the branch.
 */
#include "jov/workspace_groups/devtools_diag_anim_editor_route.h"

#include <string>

#include "jov/rules/presentation_labs/devtools_diag_anim_editor_fields.h"
#include "jov/workspace_groups/lab_route.h"

namespace quor::jov {

std::string build_devtools_diag_anim_editor_route(const DevtoolsDiagAnimEditorConfig& group) {
    const DevtoolsDiagAnimEditorConfig& g = group;
    // The disabled state is written "off", not "0", unlike the other flags here.
    const std::string motion = std::string("&aiMotion=") + (g.debug.naturalness_enabled ? "1" : "off") +
                               "&aiMotionSeed=" + route_number(g.debug.naturalness_style, 1, 5);
    if (g.preset_id == "mirrored-symmetry-clip-editor") {
        const double s = g.playback_speed;
        // Exact comparison works because 0.25, 0.5 and 1.5 have exact binary forms; any other
        // speed, such as 0.75, gives "1".
        const char* speed = s == 0.25 ? "0.25" : s == 0.5 ? "0.5" : s == 1.5 ? "1.5" : "1";
        return "cppanimedit.html?from=studio&ddae=1&mirror=" + std::string(g.tuning.mirrored_view ? "1" : "0") +
               "&speed=" + std::string(speed) + motion;
    }
    return "index.html#game?from=studio&ddae=1" + motion + "&defAudit=" + (g.defense_audit_enabled ? "1" : "0");
}

}  // namespace quor::jov
