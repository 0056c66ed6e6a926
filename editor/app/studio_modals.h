// The keyboard and mouse shortcuts reference and the dialogue box of a running conversation.
#pragma once

#include <array>
#include <string_view>

#include "editor/app/panel_items.h"

namespace quor::editor {

class EditorState;
struct ViewportView;
struct ProjectModalsView;

/// The reference's twelve lines, in order.
const std::array<std::string_view, 12>& shortcut_reference_lines();

/// The buttons the modal and the box drew in their last frame, by label.
PanelItems& shortcuts_modal_items();
PanelItems& dialogue_box_items();

/// Opens and draws the shortcuts modal while the viewport's show_shortcuts flag is set; its close button and
/// "Close" clear the flag.
void draw_shortcuts_modal(ViewportView& viewport, ProjectModalsView& modals);

/// Draws the box of the running dialogue over the bottom of the main viewport (nothing without one) and carries
/// out the answer or Close pressed.
void draw_dialogue_overlay(EditorState& state);

}  // namespace quor::editor
