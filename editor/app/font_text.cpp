#include "editor/app/font_text.h"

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
        const bool drawable = c < 0x20 || (c <= IM_UNICODE_CODEPOINT_MAX && c != IM_UNICODE_CODEPOINT_INVALID &&
                                           font->FindGlyphNoFallback(static_cast<ImWchar>(c)) != nullptr);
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
    return "...";
}

std::string fit_text(std::string_view text, float width) {
    return fit_text(text, width, [](std::string_view t) { return ImGui::CalcTextSize(t.data(), t.data() + t.size()).x; });
}

void same_line_if_fits(float next_width) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
    if (ImGui::GetItemRectMax().x + style.ItemSpacing.x + next_width <= right) ImGui::SameLine();
}

void same_line_if_fits(const char* next_button_label) {
    same_line_if_fits(ImGui::CalcTextSize(next_button_label, nullptr, true).x + 2 * ImGui::GetStyle().FramePadding.x);
}

void fit_next_to_label(const char* label) {
    ImGui::SetNextItemWidth(-(ImGui::CalcTextSize(label, nullptr, true).x + ImGui::GetStyle().ItemInnerSpacing.x));
}

}  // namespace quor::editor
