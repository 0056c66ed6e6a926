// The command palette window: a search field over the palette's rows, Enter or a click runs a row.
#pragma once

#include <map>
#include <string>

#include "editor/rules/studio_layout.h"

namespace quor::editor {

class EditorState;
struct PaletteServices;

/// Draws the open palette for this frame, builds and filters its rows and runs the chosen one; draws
/// nothing while it is closed.
void draw_command_palette(EditorState& state, const PaletteServices& services);

/// Screen rectangles of what the last drawn palette showed: "search", "close" and "row:<index>".
std::map<std::string, UiRect>& command_palette_item_rects();

}  // namespace quor::editor
