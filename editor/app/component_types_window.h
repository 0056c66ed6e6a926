// The component types editor: the list of registered types, the draft's editors, apply, delete and reload. It is
// drawn as a tab of the tools window's tab bar while the editor's show_component_types flag is set (the tab's close
// box clears it).
#pragma once

#include <string>
#include <unordered_map>

#include "editor/operations/component_types.h"
#include "editor/rules/studio_layout.h"

namespace quor::editor {

class EditorState;

/// Runs the definitions file's auto-load, then draws the tab while the flag is set; call it inside the tools
/// window's tab bar. `select` brings the tab to the front this frame.
void draw_component_types_window(EditorState& state, bool select = false);
void draw_component_types_window(const ComponentPanelHost& host, bool select = false);

/// Screen rectangles of the last frame's widgets by name ("new_type", "add_field", "apply", "delete", "reload",
/// "id", "name_en", "type:<id>", "field_name<i>", "field_kind<i>", "field_default<i>"); read by the tests only.
const std::unordered_map<std::string, UiRect>& last_component_types_layout();

}  // namespace quor::editor
