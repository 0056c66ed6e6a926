/*
 * Draws the shortcuts modal and the dialogue box anew each frame from state kept elsewhere: a flag
 * in the viewport view and the dialogue runner in the editor state. Both must be called inside an
 * ImGui frame. Each first empties its own item list and then notes the buttons it draws, so a
 * modal or box that is not showing leaves an empty list.
 */
#include "editor/app/studio_modals.h"

#include <string>

#include "editor/app/modal_keys.h"
#include "editor/operations/dialogue_box.h"
#include "editor/editor_state.h"
#include "editor/rules/studio_menu_rules.h"
#include "editor/texts/shortcut_labels.h"
#include "imgui.h"

namespace quor::editor {

const std::array<std::string_view, 12>& shortcut_reference_lines() {
    // Written with the Cmd names; the modal passes each line through platform_shortcut_text when
    // it draws. Fewer than twelve entries would still compile and show empty bullets.
    static constexpr std::array<std::string_view, 12> kLines = {
        "Cmd+Shift+N: New Game Project Wizard | Cmd+O: Project Hub",
        "Cmd+S: Save Active Scene / Code Tab | Cmd+Shift+S: Save Scene As... | Cmd+F: Find/Replace",
        "Cmd+C / Cmd+V / Cmd+A: Cross-Scene Copy, Paste & Select All | Drag Content Cards -> 3D Viewport",
        "LMB Drag (Viewport): 2D Marquee Box Multi-Select (Hold Shift to append) | F10: Play Mode Step 1 Frame",
        "QuorBlueprint: MMB/Alt-Drag Pan, Wheel Zoom, Right-Click Canvas Add Node, Right-Click/Del Cable",
        "Cmd+Z / Cmd+Shift+Z: Undo / Redo (including 3D Gizmo drags & Hierarchy)",
        "Cmd+K: Studio Command Palette | F2: Inline Rename Selected Entity",
        "W / E / R: Move (+XY/XZ/YZ Planes) / Rotate (3D Rings) / Scale (+Uniform) | X: World/Local",
        "G (Edit): Toggle Grid Snap | Cmd+D: Duplicate | Delete: Remove | F: Focus Camera",
        "RMB Drag + W/A/S/D/Q/E: 3D Fly-Cam & Orbit (Shift = Fast) | 1-5: Camera Bookmarks",
        "Play Mode: WASD Drive, Shift Nitro, Space Drift/Jump, F Enter/Exit, X Shockwave, C Camera",
        "F3: Collider/Light/Nav Debug Gizmos | F5 / F9: Quick-Save / Load | F6: Hot-Reload WGSL | P: Photo Mode",
    };
    return kLines;
}

// One list for the whole program, made on the first call; its contents hold until the next draw
// clears them.
PanelItems& shortcuts_modal_items() {
    static PanelItems items;
    return items;
}

PanelItems& dialogue_box_items() {
    static PanelItems items;
    return items;
}

void draw_shortcuts_modal(ViewportView& viewport, ProjectModalsView& modals) {
    shortcuts_modal_items().clear();
    bool& open = viewport.show_shortcuts;
    if (!open) return;
    constexpr const char* kTitle = "QuorGameStudio Shortcuts";
    // Asked for in each frame the flag is set; the popup opens only if this name and the one given
    // to BeginPopupModal are the same.
    ImGui::OpenPopup(kTitle);
    // The title bar's close button writes through &open straight into show_shortcuts. EndPopup may
    // be called only after a true result, hence the return.
    if (!ImGui::BeginPopupModal(kTitle, &open, ImGuiWindowFlags_AlwaysAutoResize)) return;
    // Clearing the flag does not cut this frame short: the modal is drawn to its end, and the next
    // call returns early.
    if (take_modal_escape(modals)) open = false;
    ImGui::TextColored(ImVec4(0.25f, 0.82f, 1.0f, 1.0f), "%s", shortcut_reference_heading().c_str());
    ImGui::Separator();
    for (const std::string_view line : shortcut_reference_lines())
        ImGui::BulletText("%s", platform_shortcut_text(line).c_str());
    const bool close = ImGui::Button("Close");
    shortcuts_modal_items().note("Close");
    if (close) open = false;
    ImGui::EndPopup();
}

void draw_dialogue_overlay(EditorState& s) {
    PanelItems& items = dialogue_box_items();
    items.clear();
    DialogueRunner& runner = s.gameplay.dialogue;
    if (!runner.active) return;
    const DialogueNode* current = runner.current_node();
    if (current == nullptr) return;
    // A copy: Close or an answer changes the runner, and the rest of this frame still shows the node fetched.
    const DialogueNode node = *current;
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    const DialogueBoxPlacement place =
        dialogue_box_placement(Vec2{vp->Pos.x, vp->Pos.y}, Vec2{vp->Size.x, vp->Size.y});
    // The pivot (0.5, 1.0) puts the anchor at the box's bottom centre, and height 0 fits the
    // content, so longer text grows upwards: with the anchor at y = 700, a box 180 high starts at
    // y = 520.
    ImGui::SetNextWindowPos(ImVec2(place.anchor.x, place.anchor.y), ImGuiCond_Always, ImVec2(0.5f, 1.0f));
    ImGui::SetNextWindowSize(ImVec2(place.width, 0.0f), ImGuiCond_Always);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.04f, 0.07f, 0.13f, 0.94f));
    ImGui::PushStyleColor(ImGuiCol_Border, ImVec4(0.26f, 0.82f, 1.0f, 0.85f));
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoCollapse;
    if (ImGui::Begin("##QuorDialogueBox", nullptr, flags)) {
        ImGui::TextColored(ImVec4(0.3f, 0.88f, 1.0f, 1.0f), "%s", node.speaker.c_str());
        ImGui::SameLine(ImGui::GetWindowWidth() - 62.0f);
        const bool close = ImGui::SmallButton("Close");
        items.note("Close");
        if (close) runner.close();
        ImGui::Separator();
        ImGui::TextWrapped("%s", (is_turkish(s.language) ? node.text_tr : node.text_en).c_str());
        ImGui::Spacing();
        for (std::size_t i = 0; i < node.choices.size(); ++i) {
            const std::string label = dialogue_choice_label(i, node.choices[i], s.language);
            // The index keeps the ids of choices with equal labels apart.
            ImGui::PushID(static_cast<int>(i));
            const bool pressed = ImGui::Button(label.c_str(), ImVec2(-1.0f, 0.0f));
            items.note(label);
            ImGui::PopID();
            // Acted on after PopID so the id stack stays balanced; the break allows one answer a
            // frame and leaves the later choices undrawn until the next.
            if (pressed) {
                apply_dialogue_choice(s, i);
                break;
            }
        }
    }
    // Unlike EndPopup, End is due even when Begin returned false, and so is the pop of both
    // colours.
    ImGui::End();
    ImGui::PopStyleColor(2);
}

}  // namespace quor::editor
