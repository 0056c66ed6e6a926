// The inspector window's body: identity and action rows, parent, transform, material, collider, animation and
// animator sections, the gameplay part sections and the data-defined components of the selected entity.
#pragma once

#include <cstdint>

namespace quor::editor {

class EditorState;
struct StudioShell;

/// Draws the body inside the inspector window (between Begin and End).
void draw_inspector_panel_body(EditorState& s, StudioShell& shell);

/// The data-defined components of an entity (drawn last in the inspector).
void draw_dynamic_components_section(EditorState& s, std::uint64_t id);

}  // namespace quor::editor
