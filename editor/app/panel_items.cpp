#include "editor/app/panel_items.h"

#include "imgui.h"

namespace quor::editor {

void PanelItems::note(std::string_view label) {
    const std::size_t hidden = label.find("##");
    const std::string key(label.substr(0, hidden));
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    rects_.emplace(key, UiRect{min.x, min.y, max.x - min.x, max.y - min.y});
    check_id(key);
}

void PanelItems::note_id() { check_id({}); }

void PanelItems::check_id(const std::string& label) {
    const ImGuiID id = ImGui::GetItemID();
    if (id == 0 || id == last_id_) return;
    last_id_ = id;
    if (!ids_.insert(id).second) shared_ids_.push_back(label.empty() ? "id " + std::to_string(id) : label);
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
