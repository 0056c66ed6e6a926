// The actions the code editor tab's buttons and keys run on the open code tabs (find bar, replace, go-to line, new
// files), its status line and its build buttons.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "editor/session/code_tabs.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor {

class EditorState;
struct StudioShell;

/// Ctrl+F and the menu's find item: opens the find bar, asks for the find field's focus and brings the code
/// editor tab ("project_code") to the front.
void open_code_find_bar(EditorState& state, StudioShell& shell);
/// The header's find button: flips the find bar; opening it asks for the find field's focus.
void toggle_code_find_bar(CodeEditorView& view);

/// The file counts as read-only when the project source is read-only or the file itself is.
bool code_tab_is_read_only(const StudioShell& shell, const OpenCodeTab& tab);

/// Replace All on the active tab with the view's find and replace texts: at most 512 (also overlapping) matches,
/// overlapping ones skipped; the tab is marked modified, the legacy fields follow and a toast tells the count of
/// matches found. Nothing happens (0) without an active writable tab or without matches.
std::size_t replace_all_in_active_tab(EditorState& state, StudioShell& shell);

/// The "<" and ">" buttons: moves the current match with wrap-around and puts the go-to line on that match.
/// Nothing happens without an active tab or without matches.
void step_code_find_match(StudioShell& shell, bool forward);

/// Go-to line as typed into the line field (values below 1 become 1).
void set_code_go_to_line(CodeEditorView& view, int line);

/// Capacity to give a string edited in place before the text field draws: its length plus 1024 when fewer than
/// 256 bytes of spare room remain, else the capacity it has.
std::size_t code_edit_capacity(std::size_t length, std::size_t capacity);

/// Status line under the code: badge | N lines | N B | Tabs: N | mode.
std::string code_status_line(std::string_view badge, std::size_t lines, std::size_t bytes, std::size_t open_tabs,
                             bool syntax_view, Language language);

/// Colour (RGB, 0..1) of a project layer's label in the header.
std::array<float, 3> code_layer_color(int layer);

/// Which build buttons the tab shows.
enum class CodeBuildButtons : unsigned char {
    None,      ///< not a football game project, or its source is read-only
    Running,   ///< a build runs: its label and Stop
    Native,    ///< the active file is in-game C++: Build C++ and Build WASM
    Menu,      ///< every other case: Build TS & Reload
};
CodeBuildButtons code_build_buttons(bool football_project, bool read_only_source, bool running, bool active_file,
                                    int active_layer);

/// The edit view's text changed: the active tab becomes modified and the legacy fields follow.
void mark_active_code_tab_edited(StudioShell& shell);

}  // namespace quor::editor
