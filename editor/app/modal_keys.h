// Escape over the studio's modal windows, menus and popups: the key belongs to what lies on top.
#pragma once

#include "editor/commands/studio_keys.h"
#include "editor/views/project_modals_view.h"
#include "imgui.h"
#include "imgui_internal.h"

namespace quor::editor {

/// What lay over the studio in the last frame, as the keys see it before the next: whether the top popup is a modal
/// window, or another popup (a menu, a combo's list) is open.
inline void note_popups_over_studio(StudioKeyPress& key) {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    if (g.OpenPopupStack.Size == 0) return;
    const ImGuiWindow* top = g.OpenPopupStack.back().Window;
    key.modal_open = top != nullptr && (top->Flags & ImGuiWindowFlags_Modal) != 0;
    key.popup_open = !key.modal_open;
}

/// Called right after a modal began: whether the Escape pressed over it is for this modal (the top one), which then
/// closes as its close button or Cancel does. The Escape is taken once.
inline bool take_modal_escape(ProjectModalsView& modals) {
    if (!modals.escape_pending || ImGui::GetTopMostPopupModal() != ImGui::GetCurrentWindow()) return false;
    modals.escape_pending = false;
    return true;
}

}  // namespace quor::editor
