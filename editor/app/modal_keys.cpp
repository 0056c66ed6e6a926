#include "editor/app/modal_keys.h"

#include "editor/views/project_modals_view.h"
#include "imgui.h"
#include "imgui_internal.h"

namespace quor::editor {

void note_popups_over_studio(StudioKeyPress& key) {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    for (int n = g.OpenPopupStack.Size - 1; n >= 0; --n) {
        const ImGuiWindow* w = g.OpenPopupStack[n].Window;
        if (w == nullptr || !w->Active) continue;
        key.modal_open = (w->Flags & ImGuiWindowFlags_Modal) != 0;
        key.popup_open = !key.modal_open;
        return;
    }
}

DrawnOverStudio popups_open_in_ui() {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    DrawnOverStudio drawn;
    if (g.OpenPopupStack.Size == 0) return drawn;
    // A popup opened in this frame and not yet begun has no window: it counts as a popup until it shows what it is.
    const ImGuiWindow* top = g.OpenPopupStack.back().Window;
    drawn.modal = top != nullptr && (top->Flags & ImGuiWindowFlags_Modal) != 0;
    drawn.popup = !drawn.modal;
    return drawn;
}

bool take_modal_escape(ProjectModalsView& modals) {
    if (!modals.escape_pending || ImGui::GetTopMostPopupModal() != ImGui::GetCurrentWindow()) return false;
    modals.escape_pending = false;
    return true;
}

bool keys_reach_current_window(const EditorState& state) {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    const ImGuiWindow* root = ImGui::GetCurrentWindow()->RootWindow;
    const ImGuiWindow* top = nullptr;
    for (int n = g.OpenPopupStack.Size - 1; n >= 0 && top == nullptr; --n) {
        const ImGuiWindow* w = g.OpenPopupStack[n].Window;
        if (w != nullptr && w->WasActive) top = w;
    }
    // The top popup's own windows read their keys; a window behind it, or behind a modal only asked for, does not.
    if (top != nullptr && top->RootWindow == root) return true;
    DrawnOverStudio drawn;
    drawn.modal = top != nullptr && (top->Flags & ImGuiWindowFlags_Modal) != 0;
    drawn.popup = top != nullptr && !drawn.modal;
    return keys_reach_studio(studio_cover(state, drawn));
}

bool ui_text_field_has_keyboard() {
    return ImGui::GetIO().WantTextInput || ImGui::GetCurrentContext()->WantTextInputNextFrame == 1;
}

bool ui_keys_queued() {
    for (const ImGuiInputEvent& e : ImGui::GetCurrentContext()->InputEventsQueue)
        if (e.Type == ImGuiInputEventType_Key || e.Type == ImGuiInputEventType_Text) return true;
    return false;
}

}  // namespace quor::editor
