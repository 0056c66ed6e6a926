// A lab page's presses that the unsaved-changes guard held back: a press that handed its template load to the guard
// is remembered, and once the guard has run that load the page presses it again, so that what the user asked for
// (a stage, a dressing, a build) follows the load instead of the lab still saying to save first.
#pragma once

#include <cstddef>

#include "editor/lab_tabs/lab_page.h"
#include "editor/session/unsaved_guard.h"

namespace quor::editor::lab {

/// Wraps every press of the page (presets, buttons anywhere on it, the action row) so that a press that hands an
/// action to the guard while a template load ends up parked there is remembered as `guard.held_press` for lab
/// slot `lab`. The page's presses must run while `guard` stands (within the frame).
void remember_held_presses(LabPage& page, UnsavedChangesGuard& guard, std::size_t lab);

/// When the guard has run the load a press of lab slot `lab` waited for, presses that control of this page (built
/// after the load) once and forgets it; whether it pressed one.
bool resume_held_press(LabPage& page, UnsavedChangesGuard& guard, std::size_t lab);

}  // namespace quor::editor::lab
