// The hierarchy window's body: scene line, filter and kind chips, the scene-root drop target and the entity tree
// (or the flat filtered list) with selection, visibility, inline rename, drag re-parenting and row menus.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "editor/rules/studio_layout.h"

namespace quor::editor {

class EditorState;

/// Screen rectangles of the last frame's rows (entity id to row) and of the scene-root target; read by the tests
/// and by nothing else.
struct HierarchyPanelLayout {
    std::unordered_map<std::uint64_t, UiRect> rows;
    UiRect scene_root;
};
const HierarchyPanelLayout& last_hierarchy_layout();

/// Draws the body inside the hierarchy window (between Begin and End).
void draw_hierarchy_panel_body(EditorState& s);

}  // namespace quor::editor
