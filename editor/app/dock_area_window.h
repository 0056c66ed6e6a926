// How the main windows of the layout are placed: at their area every frame, held to exactly its size, so that a
// drag of a border changes the layout's proportions (draw_studio_ui) instead of one window.
#pragma once

namespace quor::editor {

struct UiRect;

/// Places the next main window at its area, held to exactly that size.
void place_dock_window(const UiRect& area);

}  // namespace quor::editor
