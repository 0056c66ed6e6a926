// Small widgets the dock's tabs share: the label in the interface language and buttons recorded by label for the
// headless panel tests.
#pragma once

#include "editor/app/tools_dock_panel.h"
#include "editor/editor_state.h"
#include "imgui.h"

namespace quor::editor {


inline bool dock_button(const char* label, ImVec2 size = ImVec2(0, 0)) {
    const bool pressed = ImGui::Button(label, size);
    tools_dock_items().note(label);
    return pressed;
}

inline bool dock_small_button(const char* label) {
    const bool pressed = ImGui::SmallButton(label);
    tools_dock_items().note(label);
    return pressed;
}

}  // namespace quor::editor
