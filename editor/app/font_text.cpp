/*
 * Measures text and widgets in pixels and makes them fit the room left at the cursor by cutting,
 * wrapping or moving them to a new line. The sizes come from ImGui's current font and style, so
 * they hold while the same ones are in force for the drawing. The cutting sits in one fit_text
 * that takes the measure as a function; labels, lines and combo previews go through it. Helpers
 * that set a width or join a line go before the item they act on, while tooltip_when_shortened
 * looks at the item just drawn.
 */
#include "editor/app/font_text.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <vector>

#include "editor/draw_kit/row_flow.h"
#include "imgui.h"
#include "imgui_internal.h"

namespace quor::editor {

std::string drawable_text(std::string_view utf8) {
    if (ImGui::GetCurrentContext() == nullptr) return std::string(utf8);
    const ImFont* font = ImGui::GetFont();
    if (font == nullptr) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    const char* p = utf8.data();
    const char* end = p + utf8.size();
    bool dropped = false;
    while (p < end) {
        unsigned int c = 0;
        const int n = ImTextCharFromUtf8(&c, p, end);
        if (n <= 0) break;
        // Control characters such as line breaks pass without a glyph. The range is checked before
        // the cast, as a narrower ImWchar would turn a large code point into another character.
        // Bytes that are not valid UTF-8 decode to the invalid code point and are dropped.
        const bool drawable = c < 0x20 || (c <= IM_UNICODE_CODEPOINT_MAX && c != IM_UNICODE_CODEPOINT_INVALID &&
                                           font->FindGlyphNoFallback(static_cast<ImWchar>(c)) != nullptr);
        // One space after a dropped character goes with it: if X has no glyph, "A X B" becomes "A
        // B" with a single space.
        if (!drawable || (dropped && c == ' ')) {
            dropped = !drawable;
            p += n;
            continue;
        }
        dropped = false;
        out.append(p, static_cast<std::size_t>(n));
        p += n;
    }
    return out;
}

// Tries three steps in order: the whole text, the text without its closing part in parentheses,
// then a cut with dots. "Lamp (12)" first loses " (12)", and letters go just when "Lamp" is too
// wide as well.
std::string fit_text(std::string_view text, float width, const std::function<float(std::string_view)>& measure) {
    if (measure(text) <= width) return std::string(text);
    const std::size_t open = text.rfind(" (");
    if (open != std::string_view::npos && !text.empty() && text.back() == ')' && measure(text.substr(0, open)) <= width)
        return std::string(text.substr(0, open));
    std::size_t end = text.size();
    while (end > 0) {
        do --end;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);  // a character's first byte
        std::string cut(text.substr(0, end));
        while (!cut.empty() && cut.back() == ' ') cut.pop_back();
        cut += "...";
        if (measure(cut) <= width) return cut;
    }
    // Returned even when the dots are wider than the room, so the result may exceed the width, but
    // a text that did not fit is never reduced to nothing.
    return "...";
}

std::string fit_text(std::string_view text, float width) {
    return fit_text(text, width, [](std::string_view t) { return ImGui::CalcTextSize(t.data(), t.data() + t.size()).x; });
}

namespace {

/// The right edge of the region the next item is placed in: the window's content, or the table column's.
float region_right() { return ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x; }

/// How far the picture of the text's last character reaches past its advance, in pixels of the current font (0 for
/// an empty text or a character drawn within its advance).
float last_character_overhang(std::string_view text) {
    if (text.empty()) return 0.0f;
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0u) == 0x80u) --start;
    unsigned int c = 0;
    ImTextCharFromUtf8(&c, text.data() + start, text.data() + text.size());
    ImFont* font = ImGui::GetFont();
    const ImFontGlyph* glyph = font->FindGlyph(static_cast<ImWchar>(c));
    if (glyph == nullptr) return 0.0f;
    // Glyph metrics are in the font's own size: with a font of 16 drawn at 24 the scale is 1.5, so
    // a picture ending 2 past its advance reaches 3 pixels out.
    const float scale = ImGui::GetFontSize() / font->FontSize;
    return std::max(0.0f, (glyph->X1 - glyph->AdvanceX) * scale);
}

}  // namespace

void same_line_if_fits(float next_width) {
    const float right = region_right();
    if (fits_on_line(ImGui::GetItemRectMax().x, ImGui::GetStyle().ItemSpacing.x, next_width, right)) ImGui::SameLine();
}

// For a caller that has already called SameLine: the cursor then stands past the spacing, which is
// why the spacing passed below is 0. On a fresh line there is nothing to break.
void wrap_if_past_edge(float width) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (!window->DC.IsSameLine) return;
    const float right = window->DC.CursorPos.x + ImGui::GetContentRegionAvail().x;
    if (fits_on_line(window->DC.CursorPos.x, 0.0f, width, right)) return;
    // Ending the line from its spacing would count that spacing as drawn content, widening the window's content.
    const float drawn_right = window->DC.CursorMaxPos.x;
    ImGui::NewLine();
    window->DC.CursorMaxPos.x = drawn_right;
}

// chrome is the width the item needs besides its text: with a room of 100 and a chrome of 8 the
// text gets 92. Just the part before "##" is measured, as ImGui does not draw the rest.
std::string fit_item_label(const char* label, float room, float chrome) {
    const std::string_view whole(label);
    const std::string_view shown = whole.substr(0, std::min(whole.find("##"), whole.size()));
    if (ImGui::CalcTextSize(shown.data(), shown.data() + shown.size()).x + chrome <= room) return std::string(whole);
    // The same id as before: the whole label after "###".
    return fit_text(shown, room - chrome) + "###" + std::string(whole);
}

std::string fit_button_label(const char* label, float room) {
    return fit_item_label(label, room, 2.0f * ImGui::GetStyle().FramePadding.x);
}

std::string fit_checkbox_label(const char* label, float room) {
    return fit_item_label(label, room, ImGui::GetFrameHeight() + ImGui::GetStyle().ItemInnerSpacing.x);
}

std::string fit_selectable_label(const char* label, float room) { return fit_item_label(label, room, 0.0f); }

void fit_field_width(float wanted, const char* label) {
    const float label_width = ImGui::CalcTextSize(label, nullptr, true).x;
    const float room = ImGui::GetContentRegionAvail().x - (label_width > 0.0f ? label_width + ImGui::GetStyle().ItemInnerSpacing.x : 0.0f);
    // The label stands right of the field, so 200 available, a label of 60 and a gap of 4 leave
    // 136, even if 150 was wanted. The floor of 1 matters because ImGui gives 0 and negative
    // widths other meanings.
    ImGui::SetNextItemWidth(std::max(1.0f, std::min(wanted, room)));
}

void tooltip_when_shortened(const std::string& shown, const char* label) {
    if (shown == label || !ImGui::IsItemHovered(ImGuiHoveredFlags_ForTooltip)) return;
    const std::string_view whole(label);
    const std::string text(whole.substr(0, std::min(whole.find("##"), whole.size())));
    ImGui::SetTooltip("%s", text.c_str());
}

void wrapped_text(std::string_view text) {
    const float width = ImGui::GetContentRegionAvail().x;
    // A line's width as drawn: its advance and what its last character's picture reaches past it.
    const auto measure = [](std::string_view t) {
        return ImGui::CalcTextSize(t.data(), t.data() + t.size()).x + last_character_overhang(t);
    };
    // The lines joined by line breaks, drawn as one text: spaced as a wrapped text is.
    std::string block;
    bool shortened = false;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::vector<std::string_view> lines = wrapped_lines(text.substr(start, end - start), width, measure);
        // An empty paragraph has no lines but still needs its break, or blank lines in the text
        // would vanish.
        if (lines.empty()) block += '\n';
        for (const std::string_view line : lines) {
            if (measure(line) <= width) {
                block.append(line);
            } else {
                block += fit_text(line, width, measure);
                shortened = true;
            }
            block += '\n';
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    if (!block.empty()) block.pop_back();
    ImGui::TextUnformatted(block.c_str(), block.c_str() + block.size());
    if (shortened && ImGui::IsItemHovered(ImGuiHoveredFlags_ForTooltip)) {
        const std::string whole(text);
        ImGui::SetTooltip("%s", whole.c_str());
    }
}

void fitted_text_line(const std::string& text) {
    const std::string shown = fit_text(text, ImGui::GetContentRegionAvail().x);
    ImGui::TextUnformatted(shown.c_str());
    if (shown != text && ImGui::IsItemHovered(ImGuiHoveredFlags_ForTooltip)) ImGui::SetTooltip("%s", text.c_str());
}

void same_line_text_if_fits(const std::string& text) { same_line_text_if_fits(text, text); }

void same_line_text_if_fits(const std::string& text, const std::string& laid_out_for) {
    // The wider of the two texts decides on the line, so a changing number laid out for its
    // longest form does not jump between lines. fitted_text_line comes after because it reads the
    // room left on the chosen line.
    same_line_if_fits(std::max(ImGui::CalcTextSize(text.c_str()).x, ImGui::CalcTextSize(laid_out_for.c_str()).x));
    fitted_text_line(text);
}

// Returns the label to give the widget: the same one when it fits beside the field, or, once drawn
// above, one with "##" in front, which ImGui shows without text. The next item's width is then set
// too, so the widget has to follow directly.
std::string label_beside_or_above(const char* label, float content_width) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float field = ImGui::CalcItemWidth();
    const float room = ImGui::GetContentRegionAvail().x - field - style.ItemInnerSpacing.x;
    const float label_width = ImGui::CalcTextSize(label, nullptr, true).x;
    // A hidden label has no line to give up: the field keeps its place and shows what it can.
    if (label_width <= 0.0f || label_and_content_fit_beside(label_width, room, field, content_width)) return label;
    // Above its field a long label wraps at its spaces like any text of the dock.
    wrapped_text(std::string_view(label, static_cast<std::size_t>(ImGui::FindRenderedTextEnd(label) - label)));
    ImGui::SetNextItemWidth(-FLT_MIN);
    return std::string("##") + label;
}

float value_field_width(const char* value) {
    return ImGui::CalcTextSize(value).x + 2.0f * ImGui::GetStyle().FramePadding.x;
}

float combo_field_width(const char* preview) {
    // The preview starts after the left padding and is clipped where the arrow button starts.
    return ImGui::CalcTextSize(preview).x + ImGui::GetStyle().FramePadding.x + ImGui::GetFrameHeight();
}

float number_fields_width(int count, const char* widest) {
    if (count < 1) return 0.0f;
    return static_cast<float>(count) * value_field_width(widest) +
           static_cast<float>(count - 1) * ImGui::GetStyle().ItemInnerSpacing.x;
}

std::string laid_out_number(const char* format, double lo, double hi, double value, bool integer) {
    const auto text_of = [&](double v) {
        char text[64] = {};
        // Clamped first, since casting a double outside the int range is undefined. format must
        // match the flag: an int conversion when integer is set, a double one otherwise.
        if (integer) std::snprintf(text, sizeof text, format, static_cast<int>(std::clamp(v, -2147483648.0, 2147483647.0)));
        else std::snprintf(text, sizeof text, format, v);
        return std::string(text);
    };
    std::string widest;
    const auto take = [&](double v) {
        std::string t = text_of(v);
        if (ImGui::CalcTextSize(t.c_str()).x > ImGui::CalcTextSize(widest.c_str()).x) widest = std::move(t);
    };
    if (lo < hi) {
        take(lo);
        take(hi);
    } else {
        take(-8888.888);  // the widest digits, four of them whole, and a sign
    }
    // The value is measured too, as it may be wider than both ends: in a range from 0 to 10 a
    // value of 2500 decides the width.
    take(value);
    return widest;
}

float colour_edit_width(int channels) {
    return number_fields_width(channels, "255") + ImGui::GetStyle().ItemInnerSpacing.x + ImGui::GetFrameHeight();
}

bool begin_fitted_combo(const char* label, const char* preview) { return begin_fitted_combo(label, preview, preview); }

bool begin_fitted_combo(const char* label, const char* preview, const char* laid_out_for) {
    const float content = std::max(combo_field_width(preview), combo_field_width(laid_out_for));
    const std::string shown_label = label_beside_or_above(label, content);
    // Read after label_beside_or_above, which may have widened the next item to the full row; the
    // preview must be cut for that width.
    const float room = ImGui::CalcItemWidth() - ImGui::GetStyle().FramePadding.x - ImGui::GetFrameHeight();
    const std::string shown = fit_text(preview, room);
    const bool open = ImGui::BeginCombo(shown_label.c_str(), shown.c_str());
    if (!open && shown != preview && ImGui::IsItemHovered(ImGuiHoveredFlags_ForTooltip)) ImGui::SetTooltip("%s", preview);
    return open;
}

float button_width(const char* label) {
    return ImGui::CalcTextSize(label, nullptr, true).x + 2.0f * ImGui::GetStyle().FramePadding.x;
}

float checkbox_width(const char* label) {
    const float text = ImGui::CalcTextSize(label, nullptr, true).x;
    return ImGui::GetFrameHeight() + (text > 0.0f ? ImGui::GetStyle().ItemInnerSpacing.x + text : 0.0f);
}

void same_line_if_fits(const char* next_button_label) { same_line_if_fits(button_width(next_button_label)); }

void fit_next_to_label(const char* label) {
    // A negative width makes ImGui end the field that far from the right edge: a label of 60 and a
    // gap of 4 give -64.
    ImGui::SetNextItemWidth(-(ImGui::CalcTextSize(label, nullptr, true).x + ImGui::GetStyle().ItemInnerSpacing.x));
}

}  // namespace quor::editor
