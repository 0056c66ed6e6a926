// The cockpit core tabs, the first four of the game manager's bar: live director and modes, graphics and rig,
// gameplay and tactics, build and health. Their labels carry no fixed id and the sub-tab request never selects
// them; a core tab that is not built is not listed.
#pragma once

#include <span>

#include "editor/lab_tabs/lab_kit.h"

namespace quor::editor {

struct LabTabContext;

/// One core tab: its label and what draws it (null while not built).
struct CoreTab {
    lab::LabText label;
    void (*draw)(LabTabContext&) = nullptr;
};

/// The four core tabs in bar order.
std::span<const CoreTab> cockpit_core_tabs();

/// Adds the built core tabs to the current tab bar.
void draw_jov_manager_core_tabs(LabTabContext& ctx);

}  // namespace quor::editor
