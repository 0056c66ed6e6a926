// Screen rectangles of the labelled items the panels drew in their last frame, kept for the headless panel tests
// (which find what to click by its label) and read by nothing else.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "editor/rules/studio_layout.h"

namespace quor::editor {

class PanelItems {
public:
    void clear() {
        rects_.clear();
        ids_.clear();
        shared_ids_.clear();
        last_id_ = 0;
    }
    /// Records the last drawn item under its visible label (the first of equal labels wins), and notes when its
    /// id was used by an item recorded before in the same frame (two widgets that would answer the same input).
    void note(std::string_view label);
    /// Records only the last drawn item's id, for the shared-id check.
    void note_id();
    /// Labels of recorded items whose id an earlier item of the frame already had.
    const std::vector<std::string>& shared_ids() const { return shared_ids_; }
    bool has(std::string_view label) const { return rects_.find(std::string(label)) != rects_.end(); }
    /// The item's rectangle; an empty one at (-100, -100) when it was not drawn.
    UiRect rect(std::string_view label) const;
    const std::map<std::string, UiRect>& all() const { return rects_; }

private:
    std::map<std::string, UiRect> rects_;
    std::set<std::uint32_t> ids_;
    std::vector<std::string> shared_ids_;
    std::uint32_t last_id_ = 0;  ///< the item recorded last (recording it again is not sharing)

    void check_id(const std::string& label);
};

/// The screen rectangle of the item the UI drew last.
UiRect last_item_rect();
/// Records the rectangle of the item drawn last in `rects` under `name` (a later record of a name replaces it).
void record_last_item(std::unordered_map<std::string, UiRect>& rects, const std::string& name);

PanelItems& toolbar_items();
PanelItems& inspector_items();

}  // namespace quor::editor
