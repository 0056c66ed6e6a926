/*
 * Gathers command rows, narrows them by the typed query and carries out the choice of an entity.
 * Fixed and plugin rows are built first and then filtered, while entity rows are matched as they
 * are appended to the filtered list. A row's action runs only when called, working on the editor
 * state it refers to.
 */
#include "editor/commands/command_palette.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <utility>

#include "editor/editor_state.h"

namespace quor::editor {
namespace {

// Bytes outside A to Z pass unchanged, so the parts of a multi-byte UTF-8 letter must match
// exactly.
char fold_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Each action copies the plugin and command ids, so it needs neither the record nor the command it
// came from, but it refers to the state and its manager.
void append_plugin_rows(EditorState& state, std::vector<PaletteEntry>& rows) {
    PluginManager& manager = state.plugins.manager;
    for (const PluginRecord& record : manager.plugins) {
        if (!record.enabled) continue;
        for (const PluginCommandSpec& command : record.manifest.commands) {
            const std::string& title = is_turkish(state.language) ? command.title_tr : command.title_en;
            rows.push_back(PaletteEntry{command.category, title,
                                        [&state, &manager, plugin = record.manifest.id, id = command.id] {
                                            const PluginCommandResult r = manager.dispatch_command(plugin, id, {});
                                            state.toast((r.ok ? "\xE2\x9C\x93 " : "\xE2\x9C\x97 ") + r.message);
                                        }});
        }
    }
}

}  // namespace

bool palette_text_matches(std::string_view text, std::string_view query) {
    if (query.empty()) return true;
    const auto it = std::search(text.begin(), text.end(), query.begin(), query.end(),
                                [](char a, char b) { return fold_ascii(a) == fold_ascii(b); });
    return it != text.end();
}

std::vector<PaletteEntry> build_palette_rows(EditorState& state, const PaletteServices& services) {
    std::vector<PaletteEntry> fixed = palette_fixed_rows(state, services);
    std::vector<PaletteEntry> rows;
    rows.reserve(std::max<std::size_t>(40, fixed.size() + 8));
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        // Plugin rows go in just before the fixed row at this index, so they appear only when the
        // fixed list reaches that far.
        if (i == kPalettePluginRowsAt) append_plugin_rows(state, rows);
        rows.push_back(std::move(fixed[i]));
    }
    return rows;
}

std::vector<PaletteEntry> palette_filter(std::vector<PaletteEntry>& rows, std::string_view query) {
    std::vector<PaletteEntry> shown;
    for (PaletteEntry& row : rows) {
        // The label is tried first, and a row matching both ways is still moved only once.
        if (palette_text_matches(row.label, query) || palette_text_matches(row.category, query))
            shown.push_back(std::move(row));
    }
    return shown;
}

void append_palette_entity_rows(EditorState& state, std::string_view query, std::vector<PaletteEntry>& shown) {
    std::size_t added = 0;
    for (const Entity& e : state.document.scene.entities) {
        // An empty query matches every entity, so the cap then keeps the first ones in scene
        // order.
        if (added >= kPaletteEntityRowsMax) break;
        if (!palette_text_matches(e.name, query) && !palette_text_matches(e.tag, query)) continue;
        shown.push_back(PaletteEntry{"Entity", "Focus Entity: " + e.name + " [" + e.tag + "]",
                                     [&state, id = e.id] { focus_palette_entity(state, id); }});
        ++added;
    }
}

void focus_palette_entity(EditorState& state, std::uint64_t id) {
    state.select_single(id);
    state.viewport.camera.target = state.document.scene.world_transform(id).position;
    // Only ever brings the camera closer: a distance of 60 becomes 24, while 10 stays 10.
    state.viewport.camera.distance = std::min(state.viewport.camera.distance, kPaletteFocusDistance);
    state.toast("Focused -> #" + std::to_string(id));
}

std::string palette_row_line(std::string_view category, std::string_view label) {
    std::string line = "[" + std::string(category);
    // "Entity" gets two spaces so that labels line up; a category longer than 8 is kept whole.
    if (category.size() < 8) line.append(8 - category.size(), ' ');
    line += "]  ";
    line += label;
    if (line.size() > kPaletteLineMaxBytes) line.resize(kPaletteLineMaxBytes);
    return line;
}

void open_command_palette(EditorState& state) {
    state.palette.open = true;
    state.palette.focus_request = true;
    state.palette.query.clear();
    state.palette.picked = 0;
}

std::size_t palette_pick(std::size_t picked, int step, std::size_t shown) {
    if (shown == 0) return 0;
    const auto last = static_cast<std::int64_t>(shown) - 1;
    // A stale pick is first pulled back to the last row: picked 9 with 4 shown and step -1 gives
    // 3, then 2. Signed arithmetic lets a step up from row 0 reach -1 and be clamped to 0.
    const std::int64_t at = std::min(static_cast<std::int64_t>(picked), last) + step;
    return static_cast<std::size_t>(std::clamp<std::int64_t>(at, 0, last));
}

}  // namespace quor::editor
