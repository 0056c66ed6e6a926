#include "editor/app/panel_items.h"

#include "imgui.h"

namespace quor::editor {

void PanelItems::note(std::string_view label) {
    const std::size_t hidden = label.find("##");
    const std::string key(label.substr(0, hidden));
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    rects_.emplace(key, UiRect{min.x, min.y, max.x - min.x, max.y - min.y});
}

UiRect PanelItems::rect(std::string_view label) const {
    const auto it = rects_.find(std::string(label));
    return it == rects_.end() ? UiRect{-100.0f, -100.0f, 0.0f, 0.0f} : it->second;
}

PanelItems& toolbar_items() {
    static PanelItems items;
    return items;
}

PanelItems& inspector_items() {
    static PanelItems items;
    return items;
}

}  // namespace quor::editor
