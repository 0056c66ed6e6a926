// What a command palette row is, what the commands behind the rows reach beyond the editor state, and the fixed
// rows themselves with the few commands that only they run.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace quor::editor {

class EditorState;
struct StudioShell;
struct RendererLink;
class ProjectBuildRunner;

/// One row: a short group word, the text and what choosing it runs.
struct PaletteEntry {
    std::string category;
    std::string label;
    std::function<void()> action;
};

/// What the commands reach beyond the editor state. Any part may be missing (headless use): the commands
/// that need it then do nothing beyond what they can do without it.
struct PaletteServices {
    const RendererLink* renderer = nullptr;
    StudioShell* shell = nullptr;
    ProjectBuildRunner* build_runner = nullptr;
    /// Reloads the shaders; false with the reason.
    std::function<bool(std::string* error)> reload_shaders;
    /// Opens the native folder chooser; the chosen folder opens as the project on a later frame.
    std::function<void()> choose_project_folder;
};

/// Fixed commands, without the plugin rows.
inline constexpr std::size_t kPaletteFixedRows = 117;
/// The plugin rows go in at this index of the fixed rows (after "Open Plugin Manager").
inline constexpr std::size_t kPalettePluginRowsAt = 8;

/// The 117 fixed rows in palette order (without the plugin rows).
std::vector<PaletteEntry> palette_fixed_rows(EditorState& state, const PaletteServices& services);

/// Selects and focuses the entity nearest the camera's target within 80; false when there is none.
bool focus_nearest_entity(EditorState& state);
/// Fires the graph's manual event at the camera's target and runs what it emits.
void fire_blueprint_test_event(EditorState& state, const RendererLink* renderer);

}  // namespace quor::editor
