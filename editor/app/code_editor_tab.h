// The code editor tab of the tools window: open files as tabs, header with save, revert, display mode and find
// toggles, the find and replace row, the editable text with its line gutter or the coloured read-only view, the
// status line and, beside the text, the project build's output.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "editor/rules/studio_layout.h"

namespace quor::editor {

class EditorState;
struct StudioShell;
class ProjectBuildRunner;

/// What the tab needs besides the editor state.
struct CodeEditorTabContext {
    EditorState* state = nullptr;
    StudioShell* shell = nullptr;
    ProjectBuildRunner* build_runner = nullptr;  ///< null: no build buttons or output
    std::function<void()> open_quorjov_project;  ///< the no-project screen's football project button
};

/// Draws the tab's body for one frame (inside its tab item) and carries out what was pressed or typed.
void draw_project_preview_tab(const CodeEditorTabContext& ctx);

/// Screen rectangles of the last frame's widgets by name ("find", "replace", "replace_all", "prev", "next",
/// "line", "find_toggle", "syntax_toggle", "save", "revert", "code", "syntax", "new_file", "tab<i>"); read by the
/// tests and by nothing else.
const std::unordered_map<std::string, UiRect>& last_code_editor_tab_layout();

/// Forgets what the tab remembers between frames (the active tab it last saw, a close waiting for its
/// confirmation), as for a new UI context.
void code_editor_tab_reset_ui();

}  // namespace quor::editor
