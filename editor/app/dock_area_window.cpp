/*
 * Pins the next ImGui window to a rectangle through queued position, size and size limits, so it
 * must run before that window's Begin.
 */
#include "editor/app/dock_area_window.h"

#include "editor/rules/studio_layout.h"
#include "imgui.h"

namespace quor::editor {

void place_dock_window(const UiRect& r) {
    ImGui::SetNextWindowPos(ImVec2(r.x, r.y), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(r.width, r.height), ImGuiCond_Always);
    ImGui::SetNextWindowSizeConstraints(ImVec2(r.width, r.height), ImVec2(r.width, r.height));
}

}  // namespace quor::editor
