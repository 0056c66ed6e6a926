// The visual-script editor tab: toolbar, status line, the node canvas (zoom, pan, links, pins, menu) and the
// inspector with the graph's variables.
#pragma once

#include <map>
#include <string>

#include "editor/rules/studio_layout.h"

namespace quor::editor {

class EditorState;
struct RendererLink;
struct BlueprintView;

/// The tab's view, kept for the whole run.
BlueprintView& blueprint_view_state();

/// Draws the tab for one frame and runs what was pressed, dragged or chosen.
void draw_blueprint_tab(EditorState& state, const RendererLink* renderer);

/// Screen rectangles of what the last frame drew: "canvas", "fire", "add", "node:<id>", "in:<id>", "true:<id>",
/// "false:<id>", "menu:<kind>" (context-menu items), "sub:<0..2>" (its sub-menus), "text" (the selected node's text),
/// "delete", "var:<name>" (a variable's value), "var+".
std::map<std::string, UiRect>& blueprint_item_rects();

}  // namespace quor::editor
