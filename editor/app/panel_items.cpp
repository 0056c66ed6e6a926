/*
 * Files the rectangle and id of the ImGui item just drawn, so a note must directly follow its
 * widget, before another item replaces it.
 */
#include "editor/app/panel_items.h"

#include "imgui.h"

namespace quor::editor {

void PanelItems::note(std::string_view label) {
    // "Play##bar" is filed as "Play"; without "##", find() gives npos and the whole label stays.
    const std::size_t hidden = label.find("##");
    const std::string key(label.substr(0, hidden));
    rects_.emplace(key, last_item_rect());
    check_id(key);
}

void PanelItems::note_id() { check_id({}); }

void PanelItems::check_id(const std::string& label) {
    const ImGuiID id = ImGui::GetItemID();
    // Items such as plain text have id 0 and cannot clash. The last_id_ test lets one item pass
    // through both note_id() and note().
    if (id == 0 || id == last_id_) return;
    last_id_ = id;
    if (!ids_.insert(id).second) shared_ids_.push_back(label.empty() ? "id " + std::to_string(id) : label);
}

UiRect PanelItems::rect(std::string_view label) const {
    const auto it = rects_.find(std::string(label));
    return it == rects_.end() ? UiRect{-100.0f, -100.0f, 0.0f, 0.0f} : it->second;
}

UiRect last_item_rect() {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    return UiRect{min.x, min.y, max.x - min.x, max.y - min.y};
}

void record_last_item(std::unordered_map<std::string, UiRect>& rects, const std::string& name) {
    rects[name] = last_item_rect();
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
