// What the studio's plugins tab shows and does, without the UI toolkit: its own values, the head and
// row lines, the search and category filter, and the scan, save, enable and command actions with the
// lines they leave. The tab's drawing calls these and only lays the results out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "editor/texts/ui_texts.h"
#include "plugins/plugin_manager.h"

namespace quor::editor {

struct StudioPlugins;

/// The tab's own values, kept for the whole run.
struct PluginsTabState {
    std::string selected_id = "com.marlowind.plugin.jov2027";
    std::string search;               ///< at most kSearchMaxBytes bytes
    std::int32_t category_filter = -1;  ///< -1 all, else a PluginCategory value
    std::string last_action_line;
    bool last_action_ok = true;

    static constexpr std::size_t kSearchMaxBytes = 95;
};

/// The local wall-clock time as "hh:mm:ss".
std::string timestamp_hms();

/// "Modular Plugin Manager (QUORPLUGIN1) (enabled/registered active)" in the chosen language.
std::string plugins_tab_head(const PluginManager& manager, Language language);

/// Whether the list shows the record under the tab's filter and search (ASCII case ignored; the name,
/// else the id, else the description of the current language).
bool plugins_tab_lists(const PluginRecord& record, const PluginsTabState& tab, Language language);

/// The dimmed line under a row: category label, built-in or project manifest, linked file.
std::string plugins_tab_row_detail(const PluginRecord& record, Language language);

/// Scans the project's plugin folder; the status line (at most 191 bytes) becomes the manager's. The loaded
/// manifests' warnings (a key the reader does not know, with the nearest known one) go to `warnings`, one line each.
std::string plugins_tab_scan(StudioPlugins& plugins, const std::filesystem::path& project_root, Language language,
                             std::string_view time, std::vector<std::string>* warnings = nullptr);

/// Saves the default state file; the status line ("✓ Saved: …" or "✗ " and the reason) becomes the manager's.
std::string plugins_tab_save(StudioPlugins& plugins, Language language, std::string_view time);

/// Turns a plugin on or off; on success saves the state file. Returns the action line (also kept).
std::string plugins_tab_set_enabled(StudioPlugins& plugins, PluginsTabState& tab, std::string_view id, bool enabled,
                                    Language language, std::string_view time);

/// Sends a command with empty arguments; returns the action line (at most 219 bytes, also kept).
std::string plugins_tab_run_command(StudioPlugins& plugins, PluginsTabState& tab, std::string_view plugin_id,
                                    std::string_view command, std::string_view time);

}  // namespace quor::editor
