// Shared by the inspector's drawing files: edits through the scene's door, and the sections' entry
// points. Internal to the studio program.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "editor/app/panel_items.h"
#include "editor/app/tracked_edit.h"
#include "editor/document/studio_document.h"
#include "editor/texts/ui_texts.h"
#include "imgui.h"

namespace quor::editor {
class EditorState;
}

namespace quor::editor::inspector_ui {

/// Runs one widget bound to `field` as one gesture of the scene's door (editor/app/tracked_edit.h): one undo step
/// for the whole edit, none when the value ends where it began; every frame it changes the value marks the scene
/// unsaved.
template <class T, class Widget>
bool tracked(StudioDocument& document, T& field, Widget&& widget) {
    return tracked_edit(document, field, [&] {
        const bool changed = widget();
        inspector_items().note_id();
        return changed;
    });
}

/// A one-shot change (a button, a combo row) through the scene's door.
template <class Change>
void commit(StudioDocument& document, Change&& change) {
    change_scene(document, change);
}

/// Records the last item for the panel tests under its visible label.
inline void note(std::string_view label) { inspector_items().note(label); }

/// Draws the row of field `name` of the built-in type `type_id` as the type's field row describes it (widget,
/// label by language, range), through the generic field editor; the edit is tracked for undo and the modified
/// flag like `tracked`. True when the user changed the value; nothing is drawn for an unknown type or field.
bool field_row(EditorState& s, Entity& e, std::string_view type_id, std::string_view name);
/// field_row for each name, in order.
void field_rows(EditorState& s, Entity& e, std::string_view type_id, std::initializer_list<std::string_view> names);

/// A collapsing header whose starting state follows the section table.
bool section_header(std::size_t index, Language language, bool part_present);
/// A full-width button.
bool wide_button(const char* label);

/// The ten part sections, in drawing order (behaviour to particle emitter).
void draw_part_sections(EditorState& s, std::uint64_t id);

}  // namespace quor::editor::inspector_ui
