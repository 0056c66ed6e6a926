// Small widgets the dock's tabs share: the label in the interface language and buttons recorded by label for the
// headless panel tests; lines, fields and pictures that keep inside a narrow dock.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

#include "editor/app/font_text.h"
#include "editor/app/tools_dock_panel.h"
#include "editor/draw_kit/row_flow.h"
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

/// `format` applied to `value`: the text a slider or a drag field shows.
template <class T>
inline std::string formatted_value(const char* format, T value) {
    char text[160];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

/// A slider recorded by label, its label above it when it or the slider's value does not fit beside it.
inline bool dock_slider(const char* label, float* value, float lo, float hi, const char* format) {
    const std::string shown = formatted_value(format, static_cast<double>(*value));
    const bool changed =
        ImGui::SliderFloat(label_beside_or_above(label, value_field_width(shown.c_str())).c_str(), value, lo, hi, format);
    tools_dock_items().note(label);
    return changed;
}

/// A heading line in `colour`, wrapped at the dock's edge (at spaces only, as `wrapped_text`).
inline void dock_heading(const ImVec4& colour, const char* text) {
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    wrapped_text(text);
    ImGui::PopStyleColor();
}
inline void dock_heading(const ImVec4& colour, const std::string& text) { dock_heading(colour, text.c_str()); }

/// A collapsing header whose title is shortened with "..." (its whole text in a tooltip) to the header's room.
inline bool dock_collapsing_header(const char* title) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float room = ImGui::GetContentRegionAvail().x - ImGui::GetFontSize() - 4.0f * style.FramePadding.x;
    const std::string shown = fit_button_label(title, room + 2.0f * style.FramePadding.x);
    const bool open = ImGui::CollapsingHeader(shown.c_str());
    tooltip_when_shortened(shown, title);
    return open;
}

/// A divider ("|" in the disabled colour) beside the last item where it fits on the line; no line starts with one.
inline void dock_divider() {
    const float right = ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x;
    if (!fits_on_line(ImGui::GetItemRectMax().x, ImGui::GetStyle().ItemSpacing.x, ImGui::CalcTextSize("|").x, right)) return;
    ImGui::SameLine();
    ImGui::TextDisabled("|");
}

/// A hint or a sentence in the disabled colour, wrapped at the dock's edge.
inline void dock_hint(const std::string& text) { dock_heading(ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled), text); }

/// A hint beside the last item when it fits there whole, else wrapped from the start of the next line.
inline void dock_hint_beside(const std::string& text) {
    same_line_if_fits(ImGui::CalcTextSize(text.c_str()).x);
    dock_hint(text);
}

/// A value line in `colour`, shortened with "..." to the room left on the line, its whole text in a tooltip then.
inline void dock_line(const ImVec4& colour, const std::string& text) {
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    fitted_text_line(text);
    ImGui::PopStyleColor();
}
/// The same in the disabled colour.
inline void dock_disabled_line(const std::string& text) { dock_line(ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled), text); }
/// A value line beside the last item when it fits there, else on the next line; shortened like `dock_line`.
inline void dock_line_beside(const ImVec4& colour, const std::string& text) {
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    same_line_text_if_fits(text);
    ImGui::PopStyleColor();
}
/// The same in the disabled colour.
inline void dock_disabled_line_beside(const std::string& text) {
    dock_line_beside(ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled), text);
}

/// The format a slider as wide as the region shows `value` in: the whole format while its text fits the frame,
/// else the format's caption (see `caption_and_value`) is drawn on the line above, wrapped, and the slider keeps
/// the value part. Call it before the slider's SetNextItemWidth.
template <class T>
inline std::string caption_above_when_wide(const char* format, T value) {
    if (value_field_width(formatted_value(format, value).c_str()) <= ImGui::GetContentRegionAvail().x) return format;
    const CaptionAndValue parts = caption_and_value(format);
    if (parts.caption.empty()) return format;
    wrapped_text(parts.caption);
    return std::string(parts.value);
}

/// A slider `width` wide kept on the line after the last item when it and its label fit there, else on the next
/// line (its label above it when it still does not fit beside it); recorded by label.
inline bool dock_slider_beside(const char* label, float* value, float lo, float hi, const char* format, float width) {
    same_line_if_fits(width + ImGui::GetStyle().ItemInnerSpacing.x + ImGui::CalcTextSize(label, nullptr, true).x);
    ImGui::SetNextItemWidth(width);
    return dock_slider(label, value, lo, hi, format);
}

/// An invisible button over a picture `width` x `height` at the cursor, scaled down (keeping its aspect) to the
/// region's width as `picture_scale` says; recorded as `name`. Returns the scale; the picture's top-left corner is
/// the button's (GetItemRectMin).
inline float dock_picture_button(const char* id, const char* name, float width, float height) {
    const float scale = picture_scale(width, ImGui::GetContentRegionAvail().x);
    ImGui::InvisibleButton(id, ImVec2(width * scale, height * scale));
    tools_dock_items().note(name);
    return scale;
}

/// A progress bar across the region, `height` tall, with `text` over it shortened with "..." to the bar (its whole
/// text in a tooltip then).
inline void dock_progress_bar(float fraction, float height, const std::string& text) {
    const float room = ImGui::GetContentRegionAvail().x - 2.0f * ImGui::GetStyle().ItemInnerSpacing.x;
    const std::string shown = fit_text(text, room);
    ImGui::ProgressBar(fraction, ImVec2(-1.0f, height), shown.c_str());
    if (shown != text && ImGui::IsItemHovered(ImGuiHoveredFlags_ForTooltip)) ImGui::SetTooltip("%s", text.c_str());
}

/// A drag field, its label above it when the label or its value does not fit beside it.
inline bool dock_drag(const char* label, float* value, float speed, float lo, float hi, const char* format) {
    const std::string shown = formatted_value(format, static_cast<double>(*value));
    return ImGui::DragFloat(label_beside_or_above(label, value_field_width(shown.c_str())).c_str(), value, speed, lo, hi,
                            format);
}

/// A combo over `items` choosing `*current`; its label beside it or above it, its preview shortened to the frame.
inline bool dock_combo(const char* label, int* current, const char* const* items, int count) {
    const char* preview = *current >= 0 && *current < count ? items[*current] : "";
    if (!begin_fitted_combo(label, preview)) return false;
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        if (ImGui::Selectable(items[i], i == *current)) {
            changed = *current != i;
            *current = i;
        }
    }
    ImGui::EndCombo();
    return changed;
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

/// A text box over a string of at most `limit` bytes (127 at most), written back at once; true when edited. Its
/// label goes above it when it does not fit beside it.
inline bool dock_text_field(const char* label, std::string& value, std::size_t limit) {
    std::array<char, 128> buf{};
    limit = std::min(limit, buf.size() - 1);
    std::copy_n(value.data(), std::min(value.size(), limit), buf.data());
    if (!ImGui::InputText(label_beside_or_above(label).c_str(), buf.data(), limit + 1)) return false;
    value = buf.data();
    return true;
}

}  // namespace quor::editor
