// The one drawer of lab pages: turns a page (editor/lab_tabs/lab_page.h) into widgets of the UI toolkit in the
// current window, fitted to its width (rows wrap, long labels are shortened with their whole text in a tooltip,
// sections stand side by side only when there is room), then runs what the user asked for.
#pragma once

#include <cstddef>

namespace quor::editor::lab {
struct LabPage;
}

namespace quor::editor {

/// The least width of one section when two stand side by side; a narrower page stacks them.
inline constexpr float kLabSectionMinWidth = 300.0f;

/// Draws the page in the current window (between a UI frame's begin and end), then runs the actions and changes its
/// controls and buttons asked for this frame, in the order they were triggered. Returns how many ran.
std::size_t draw_lab_page(const lab::LabPage& page);

}  // namespace quor::editor
