// The open tab's content below a tab bar, in a region of its own.
#pragma once

namespace quor::editor::lab::ui {

/// The open tab's content, drawn between these two in a region that fills the rest of the window and scrolls
/// on its own: the tab bar above keeps its width, and its scroll arrows their place, whether the content needs
/// a scrollbar or not. Draw the content only when begin returns true; call end either way.
bool begin_tab_body(const char* id);
void end_tab_body();

}  // namespace quor::editor::lab::ui
