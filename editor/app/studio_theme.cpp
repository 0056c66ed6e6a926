/*
 * Resets the current Dear ImGui style to the library's dark colours, then overwrites chosen sizes
 * and colours with fixed values and hands back that same style object. It needs a current ImGui
 * context, which also owns the returned style. Slots absent from the colour table keep their
 * dark-style values.
 */
#include "editor/app/studio_theme.h"

#include "imgui.h"

namespace quor::editor {

ImGuiStyle& apply_deep_sea_glass_theme() {
    // Fills the whole colour array, so it has to run before the table is copied in; run afterwards
    // it would undo the studio's colours.
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    // Sizes are assigned rather than multiplied, so applying the theme twice gives the same
    // result.
    style.WindowRounding = 8.0f;
    style.WindowBorderSize = 1.0f;
    style.ChildRounding = 6.0f;
    style.PopupRounding = 7.0f;
    style.FramePadding = ImVec2(8.0f, 4.5f);
    style.FrameRounding = 5.0f;
    style.FrameBorderSize = 0.5f;
    style.ItemSpacing = ImVec2(8.0f, 6.0f);
    style.GrabRounding = 5.0f;
    style.TabRounding = 6.0f;

    struct Slot {
        ImGuiCol slot;
        ImVec4 colour;
    };
    // Each row names its slot, so the order of rows is free; if a slot appeared twice, the later
    // row would win.
    static const Slot kColours[] = {
        {ImGuiCol_Text, {0.91f, 0.945f, 0.985f, 1.0f}},
        {ImGuiCol_TextDisabled, {0.54f, 0.62f, 0.74f, 1.0f}},
        {ImGuiCol_WindowBg, {0.045f, 0.068f, 0.115f, 0.98f}},
        {ImGuiCol_ChildBg, {0.06f, 0.09f, 0.15f, 0.94f}},
        {ImGuiCol_PopupBg, {0.055f, 0.085f, 0.145f, 0.98f}},
        {ImGuiCol_Border, {0.2f, 0.34f, 0.52f, 0.38f}},
        {ImGuiCol_FrameBg, {0.09f, 0.135f, 0.22f, 0.95f}},
        {ImGuiCol_FrameBgHovered, {0.13f, 0.205f, 0.33f, 1.0f}},
        {ImGuiCol_FrameBgActive, {0.16f, 0.27f, 0.43f, 1.0f}},
        {ImGuiCol_TitleBg, {0.035f, 0.055f, 0.095f, 1.0f}},
        {ImGuiCol_TitleBgActive, {0.065f, 0.105f, 0.18f, 1.0f}},
        {ImGuiCol_CheckMark, {0.22f, 0.82f, 1.0f, 1.0f}},
        {ImGuiCol_SliderGrab, {0.22f, 0.74f, 0.97f, 1.0f}},
        {ImGuiCol_Button, {0.11f, 0.185f, 0.31f, 0.92f}},
        {ImGuiCol_ButtonHovered, {0.18f, 0.44f, 0.68f, 0.96f}},
        {ImGuiCol_ButtonActive, {0.22f, 0.62f, 0.88f, 1.0f}},
        {ImGuiCol_Header, {0.12f, 0.22f, 0.36f, 0.78f}},
        {ImGuiCol_HeaderHovered, {0.18f, 0.38f, 0.58f, 0.92f}},
        {ImGuiCol_HeaderActive, {0.22f, 0.52f, 0.78f, 1.0f}},
        {ImGuiCol_TabHovered, {0.18f, 0.45f, 0.7f, 0.95f}},
        {ImGuiCol_Tab, {0.07f, 0.11f, 0.185f, 0.95f}},
        {ImGuiCol_TabActive, {0.15f, 0.36f, 0.58f, 1.0f}},  // the selected tab
    };
    for (const Slot& s : kColours) style.Colors[s.slot] = s.colour;
    return style;
}

}  // namespace quor::editor
