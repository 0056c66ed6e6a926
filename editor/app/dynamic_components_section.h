// The inspector's section of data-defined components: one node per component with an editor per field, removal,
// the add combo and the button that opens the component types tab; and the per-kind field editor it shares with
// the component types window.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "editor/operations/component_types.h"
#include "editor/rules/studio_layout.h"
#include "engine/components/component_type.h"
#include "engine/components/field.h"

namespace quor {
class Scene;
}

namespace quor::editor {

class EditorState;

/// Draws the section for the entity (builds a host of the editor state for the call).
void draw_dynamic_components_section(EditorState& state, std::uint64_t entity);
/// Draws the section through the host; nothing without a state.
void draw_dynamic_components_section(const ComponentPanelHost& host, std::uint64_t entity);

/// One editor for a value of the kind; true when the user changed it this frame. `activated` (when given) is set
/// when the user started editing: for the checkbox and the combos exactly when the value changed, for the other
/// widgets when the widget became active this frame. A hint (the inspector's rows of the built-in parts) picks
/// the widget, its range, step and format; without one, or with no widget in it, the kind's own editor is drawn.
bool edit_field_value(const char* label, FieldKind kind, const FieldDesc* field, FieldValue& value, const Scene& scene,
                      Language language, bool* activated = nullptr, const FieldEditorHint* hint = nullptr);

/// Screen rectangles of the last section's widgets: "field:<type id>/<field name>" per field editor,
/// "remove:<type id>", "add" (the add combo), "types_button", and "item:<text>" for the items of an open combo; read
/// by the tests only.
const std::unordered_map<std::string, UiRect>& last_dynamic_components_layout();

}  // namespace quor::editor
