// Screen rectangles of the labelled items the toolbar and the inspector drew in their last frame, kept for the
// headless panel tests (which find what to click by its label) and read by nothing else.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "editor/studio_layout.h"

namespace quor::editor {

class PanelItems {
public:
    void clear() { rects_.clear(); }
    /// Records the last drawn item under its visible label (the first of equal labels wins).
    void note(std::string_view label);
    bool has(std::string_view label) const { return rects_.find(std::string(label)) != rects_.end(); }
    /// The item's rectangle; an empty one at (-100, -100) when it was not drawn.
    UiRect rect(std::string_view label) const;
    const std::map<std::string, UiRect>& all() const { return rects_; }

private:
    std::map<std::string, UiRect> rects_;
};

PanelItems& toolbar_items();
PanelItems& inspector_items();

}  // namespace quor::editor
