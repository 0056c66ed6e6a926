// Buttons in a colour of their own: the actions a panel or a modal puts forward (create, save, discard, build).
#pragma once

struct ImVec2;
struct ImVec4;

namespace quor::editor {

/// A button in `colour`, sized to its label or to `size`; true in the frame it is pressed.
bool coloured_button(const char* label, const ImVec4& colour);
bool coloured_button(const char* label, const ImVec4& colour, const ImVec2& size);
/// A small button in `colour`; true in the frame it is pressed.
bool coloured_small_button(const char* label, const ImVec4& colour);

}  // namespace quor::editor
