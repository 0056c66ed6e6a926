// Small widgets the dock's tabs share: the label in the interface language and buttons recorded by label for the
// headless panel tests.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "editor/app/font_text.h"
#include "editor/app/tools_dock_panel.h"
#include "editor/rules/row_flow.h"
#include "editor/editor_state.h"
#include "imgui.h"

namespace quor::editor {

/// One dock item of `width` drawn by `draw` with its shown label: after a `SameLine` it starts the next line when it
/// would run past the right edge; a label wider than the whole dock is shortened by `fit`, its whole text in a
/// tooltip; the item is recorded by label.
template <class Draw>
inline bool fitted_dock_item(const char* label, float width, std::string (*fit)(const char*, float), Draw draw) {
    wrap_if_past_edge(width);
    const std::string shown = fit(label, ImGui::GetContentRegionAvail().x);
    const bool result = draw(shown.c_str());
    tools_dock_items().note(label);
    tooltip_when_shortened(shown, label);
    return result;
}

/// The dock's buttons, recorded by label; rows of them wrap in a narrow dock.
inline bool dock_button(const char* label, ImVec2 size = ImVec2(0, 0)) {
    if (size.x != 0.0f) {
        if (size.x > 0.0f) wrap_if_past_edge(size.x);
        const bool pressed = ImGui::Button(label, size);
        tools_dock_items().note(label);
        return pressed;
    }
    return fitted_dock_item(label, button_width(label), fit_button_label,
                            [](const char* shown) { return ImGui::Button(shown); });
}

inline bool dock_small_button(const char* label) {
    return fitted_dock_item(label, button_width(label), fit_button_label,
                            [](const char* shown) { return ImGui::SmallButton(shown); });
}

/// A checkbox recorded by label, wrapping and shortened like the buttons.
inline bool dock_checkbox(const char* label, bool* value) {
    return fitted_dock_item(label, checkbox_width(label), fit_checkbox_label,
                            [value](const char* shown) { return ImGui::Checkbox(shown, value); });
}

/// A slider recorded by label, its label above it when it does not fit beside it.
inline bool dock_slider(const char* label, float* value, float lo, float hi, const char* format) {
    const bool changed = ImGui::SliderFloat(label_beside_or_above(label).c_str(), value, lo, hi, format);
    tools_dock_items().note(label);
    return changed;
}

/// A heading line in `colour`, wrapped at the dock's edge.
inline void dock_heading(const ImVec4& colour, const char* text) {
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    ImGui::TextWrapped("%s", text);
    ImGui::PopStyleColor();
}

/// Long rows wrap: the next widget of `width` stays on the line when it fits in what is left of the column or
/// window, else it starts the next line, so every control stays reachable in a narrow dock.
inline void dock_flow(float width) { same_line_if_fits(width); }
inline float dock_button_width(const char* label) { return button_width(label); }
inline float dock_checkbox_width(const char* label) { return checkbox_width(label); }

/// The least width of a column of a tab's side-by-side layout; a narrower dock stacks the columns.
inline constexpr float kDockMinColumnWidth = 240.0f;
/// Begins a tab's layout table of `wanted` columns side by side, or fewer (one under the other, each
/// TableNextColumn starting the next) when the dock is too narrow for them. Returns the table's column count,
/// 0 when the table is not drawn (no EndTable then).
inline int begin_dock_columns(const char* id, int wanted, ImGuiTableFlags flags) {
    const int columns = columns_that_fit(ImGui::GetContentRegionAvail().x, wanted, kDockMinColumnWidth);
    return ImGui::BeginTable(id, columns, flags) ? columns : 0;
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
