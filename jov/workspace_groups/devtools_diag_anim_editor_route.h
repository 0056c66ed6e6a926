// The route builder of the devtools diag anim editor lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/presentation_labs/devtools_diag_anim_editor_config.h"

namespace quor::jov {

/// The web game's address of the dev tools, diagnostics and animation editor lab for its config as the group holds
/// it: the animation editor page for the clip editor preset, else the match page.
std::string build_devtools_diag_anim_editor_route(const DevtoolsDiagAnimEditorConfig& group);

}  // namespace quor::jov
