// The "Project Workspace" window's body (project actions, layer filters, builds, the searchable file list,
// its context menu and the delete confirmation) and the "Project Hub" modal.
#pragma once

#include "editor/app/main_menu_bar.h"

namespace quor::editor {

class EditorState;
struct StudioShell;

/// Draws inside the project window (the caller begins and ends it).
void draw_project_workspace_panel(EditorState& state, StudioShell& shell, const StudioMenuServices& services);
/// Draws the hub while `show_project_hub` is set; nothing otherwise.
void draw_project_hub_modal(EditorState& state, StudioShell& shell, const StudioMenuServices& services);

}  // namespace quor::editor
