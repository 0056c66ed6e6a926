// Keys over the studio's modal windows, menus and popups: a key belongs to what lies on top.
#pragma once

#include "editor/commands/studio_keys.h"
#include "editor/views/project_modals_view.h"
#include "imgui.h"
#include "imgui_internal.h"

namespace quor::editor {

/// What lay over the studio in the last frame, as the keys see it before the next: whether the top popup it drew is
/// a modal window, or another popup (a menu, a combo's list) is open. A popup left open in the UI but no longer drawn
/// (its flag dropped) lies over nothing. Between frames a window's Active flag is the last frame's.
inline void note_popups_over_studio(StudioKeyPress& key) {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    for (int n = g.OpenPopupStack.Size - 1; n >= 0; --n) {
        const ImGuiWindow* w = g.OpenPopupStack[n].Window;
        if (w == nullptr || !w->Active) continue;
        key.modal_open = (w->Flags & ImGuiWindowFlags_Modal) != 0;
        key.popup_open = !key.modal_open;
        return;
    }
}

/// Called right after a modal began: whether the Escape pressed over it is for this modal (the top one), which then
/// closes as its close button or Cancel does. The Escape is taken once.
inline bool take_modal_escape(ProjectModalsView& modals) {
    if (!modals.escape_pending || ImGui::GetTopMostPopupModal() != ImGui::GetCurrentWindow()) return false;
    modals.escape_pending = false;
    return true;
}

/// Whether the keys the window being drawn reads for itself (Delete on a selected link, Escape in a field) are its
/// own: no modal lies over it, neither one the last frame drew nor one asked for since (`modal_over_studio`, the key
/// table's own rule). A key pressed for a modal never also acts in a window behind it. While a frame is built a
/// window's WasActive flag is the last frame's.
inline bool keys_reach_current_window(const EditorState& state) {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    const ImGuiWindow* root = ImGui::GetCurrentWindow()->RootWindow;
    const ImGuiWindow* top_modal = nullptr;
    for (int n = g.OpenPopupStack.Size - 1; n >= 0 && top_modal == nullptr; --n) {
        const ImGuiWindow* w = g.OpenPopupStack[n].Window;
        if (w != nullptr && (w->Flags & ImGuiWindowFlags_Modal) != 0 && w->WasActive) top_modal = w;
    }
    // The top modal's own windows read their keys; a window behind it, or behind one only asked for, does not.
    if (top_modal != nullptr && top_modal->RootWindow == root) return true;
    return !modal_over_studio(state, top_modal != nullptr);
}

}  // namespace quor::editor
