/*
 * Draws Dear ImGui buttons with a colour pushed just before the widget and popped right after, so
 * nothing drawn later takes it on.
 */
#include "editor/app/coloured_buttons.h"

#include "imgui.h"

namespace quor::editor {

bool coloured_button(const char* label, const ImVec4& colour) { return coloured_button(label, colour, ImVec2(0, 0)); }

bool coloured_button(const char* label, const ImVec4& colour, const ImVec2& size) {
    // Only the resting colour changes; hovered and held keep the style's.
    ImGui::PushStyleColor(ImGuiCol_Button, colour);
    const bool pressed = ImGui::Button(label, size);
    ImGui::PopStyleColor();
    return pressed;
}

bool coloured_small_button(const char* label, const ImVec4& colour) {
    ImGui::PushStyleColor(ImGuiCol_Button, colour);
    const bool pressed = ImGui::SmallButton(label);
    ImGui::PopStyleColor();
    return pressed;
}

}  // namespace quor::editor
