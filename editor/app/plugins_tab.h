// The plugins tab of the bottom tools dock: head line with the scan and save buttons, search and category
// filter, the plugin list with enable checkboxes, and the selected plugin's details, one-click commands and
// settings. Its texts and actions come from the tab model; this file only lays them out.
#pragma once

#include <string>
#include <unordered_map>

#include "editor/rules/plugins_tab_model.h"
#include "editor/rules/studio_layout.h"

namespace quor::editor {

class EditorState;

/// The tab's values, one set for the whole run.
PluginsTabState& plugins_tab_state();

/// Screen rectangles of the last frame's widgets (checkbox and list row per plugin id, command button per
/// command id of the selected plugin, the search box); read by the tests and by nothing else.
struct PluginsTabLayout {
    std::unordered_map<std::string, UiRect> checkboxes;
    std::unordered_map<std::string, UiRect> rows;
    std::unordered_map<std::string, UiRect> commands;
    UiRect search;
};
const PluginsTabLayout& last_plugins_tab_layout();

/// Draws the tab's body for one frame (inside its window or tab item) and carries out what was clicked.
void draw_plugins_tab(EditorState& s);

}  // namespace quor::editor
