// Small widgets the dock's tabs share: the label in the interface language and buttons recorded by label for the
// headless panel tests.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "editor/app/tools_dock_panel.h"
#include "editor/editor_state.h"
#include "imgui.h"

namespace quor::editor {

inline const char* dock_tr(const EditorState& s, const char* en, const char* tr_text) { return is_turkish(s.language) ? tr_text : en; }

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

/// Long rows wrap: the next widget of `width` stays on the line when it fits in what is left of the column or
/// window, else it starts the next line, so every control stays reachable in a narrow dock.
inline void dock_flow(float width) {
    ImGui::SameLine();
    if (ImGui::GetContentRegionAvail().x < width) ImGui::NewLine();
}
inline float dock_button_width(const char* label) {
    return ImGui::CalcTextSize(label, nullptr, true).x + ImGui::GetStyle().FramePadding.x * 2.0f;
}
inline float dock_checkbox_width(const char* label) {
    return ImGui::GetFrameHeight() + ImGui::GetStyle().ItemInnerSpacing.x + ImGui::CalcTextSize(label, nullptr, true).x;
}

/// A text box over a string of at most `limit` bytes (127 at most), written back at once; true when edited.
inline bool dock_text_field(const char* label, std::string& value, std::size_t limit) {
    std::array<char, 128> buf{};
    limit = std::min(limit, buf.size() - 1);
    std::copy_n(value.data(), std::min(value.size(), limit), buf.data());
    if (!ImGui::InputText(label, buf.data(), limit + 1)) return false;
    value = buf.data();
    return true;
}

}  // namespace quor::editor
