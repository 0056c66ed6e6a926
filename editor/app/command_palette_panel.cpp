#include "editor/app/command_palette_panel.h"

#include <cstring>
#include <string>
#include <vector>

#include "editor/app/modal_keys.h"
#include "editor/commands/command_palette.h"
#include "editor/editor_state.h"
#include "imgui.h"
#include "imgui_internal.h"

namespace quor::editor {
namespace {

void note_item(const std::string& key) {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 size = ImGui::GetItemRectSize();
    command_palette_item_rects()[key] = UiRect{min.x, min.y, size.x, size.y};
}

// Runs the chosen row and closes the palette; the query stays for the next opening to clear.
void choose(EditorState& state, const PaletteEntry& row) {
    if (row.action) row.action();
    state.palette.open = false;
}

}  // namespace

std::map<std::string, UiRect>& command_palette_item_rects() {
    static std::map<std::string, UiRect> rects;
    return rects;
}

void draw_command_palette(EditorState& state, const PaletteServices& services) {
    if (!state.palette.open) return;
    command_palette_item_rects().clear();
    const Language language = state.language;
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(ImVec2(vp->Pos.x + vp->Size.x * 0.5f, vp->Pos.y + 84.0f), ImGuiCond_Always, ImVec2(0.5f, 0.0f));
    ImGui::SetNextWindowSize(ImVec2(560.0f, 410.0f), ImGuiCond_Always);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.045f, 0.075f, 0.135f, 0.97f));
    ImGui::PushStyleColor(ImGuiCol_Border, ImVec4(0.22f, 0.78f, 0.98f, 0.85f));
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoCollapse;
    if (ImGui::Begin("##QuorCommandPalette", nullptr, flags)) {
        ImGui::TextColored(ImVec4(0.25f, 0.85f, 1.0f, 1.0f), "%s",
                           std::string(palette_text(PaletteText::Title, language)).c_str());
        ImGui::SameLine(ImGui::GetWindowWidth() - 74.0f);
        if (ImGui::SmallButton("ESC [x]")) state.palette.open = false;
        note_item("close");
        if (state.palette.focus_request) {
            ImGui::SetKeyboardFocusHere();
            state.palette.focus_request = false;
            state.palette.picked = 0;
        }
        char buffer[kPaletteQueryMaxBytes + 1] = {};
        std::strncpy(buffer, state.palette.query.c_str(), kPaletteQueryMaxBytes);
        ImGui::SetNextItemWidth(-1.0f);
        const std::string hint(palette_text(PaletteText::SearchHint, language));
        const bool enter = ImGui::InputTextWithHint("##PaletteSearch", hint.c_str(), buffer, sizeof buffer,
                                                    ImGuiInputTextFlags_EnterReturnsTrue);
        const bool searching = ImGui::IsItemActive();
        note_item("search");
        const std::string query_before = state.palette.query;
        // Escape closes the palette; the field would take back what was typed since it got the keyboard, but the
        // query is kept for the next opening to clear.
        if (keys_reach_current_window(state) && ImGui::IsKeyPressed(ImGuiKey_Escape, true)) {
            state.palette.open = false;
        } else {
            state.palette.query = buffer;
        }

        std::vector<PaletteEntry> rows = build_palette_rows(state, services);
        std::vector<PaletteEntry> shown = palette_filter(rows, state.palette.query);
        append_palette_entity_rows(state, state.palette.query, shown);
        // While the search field has the keyboard the arrow keys pick the row Enter runs; the UI's own navigation,
        // which would take the keyboard out of the field into the list, leaves them alone.
        int step = 0;
        if (searching) {
            ImGui::GetCurrentContext()->ActiveIdUsingNavDirMask |= (1 << ImGuiDir_Up) | (1 << ImGuiDir_Down);
            if (ImGui::IsKeyPressed(ImGuiKey_DownArrow)) step = 1;
            else if (ImGui::IsKeyPressed(ImGuiKey_UpArrow)) step = -1;
        }
        if (state.palette.query != query_before) state.palette.picked = 0;
        state.palette.picked = palette_pick(state.palette.picked, step, shown.size());
        bool chosen = false;
        if (enter && !shown.empty()) {
            choose(state, shown[state.palette.picked]);
            chosen = true;
        }

        ImGui::Separator();
        ImGui::BeginChild("##PaletteList", ImVec2(0.0f, 0.0f));
        for (std::size_t i = 0; i < shown.size(); ++i) {
            ImGui::PushID(static_cast<int>(i));
            // The line is drawn as plain text beside an unlabelled row, so names with "##" or "%" show as typed.
            const std::string line = palette_row_line(shown[i].category, shown[i].label);
            const ImVec2 start = ImGui::GetCursorPos();
            const bool picked = i == state.palette.picked;
            const bool clicked = ImGui::Selectable("##row", picked, 0, ImVec2(0.0f, ImGui::GetTextLineHeight()));
            if (picked && step != 0) ImGui::SetScrollHereY();
            note_item("row:" + std::to_string(i));
            ImGui::SetCursorPos(start);
            ImGui::TextUnformatted(line.c_str());
            ImGui::PopID();
            if (clicked && !chosen) {
                choose(state, shown[i]);
                chosen = true;
            }
        }
        if (shown.empty()) {
            ImGui::TextDisabled("%s", std::string(palette_text(PaletteText::NoMatch, language)).c_str());
        }
        ImGui::EndChild();
    }
    ImGui::End();
    ImGui::PopStyleColor(2);
}

}  // namespace quor::editor
