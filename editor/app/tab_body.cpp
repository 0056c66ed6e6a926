#include "editor/app/tab_body.h"

#include "imgui.h"

namespace quor::editor::lab::ui {

// The region keeps the window's padding, so column layouts inside it measure as they would in the window.
bool begin_tab_body(const char* id) {
    return ImGui::BeginChild(id, ImVec2(0.0f, 0.0f), ImGuiChildFlags_AlwaysUseWindowPadding);
}

void end_tab_body() { ImGui::EndChild(); }

}  // namespace quor::editor::lab::ui
