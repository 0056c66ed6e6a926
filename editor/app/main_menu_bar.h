// The studio's main menu bar (File, Edit, GameObject, View, Play, Help and the status text) and its three
// modals: New Project, New Scene and Unsaved Changes.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "editor/rules/studio_layout.h"

namespace quor {
class WgpuRenderer;
}

namespace quor::editor {

class EditorState;
struct StudioShell;
class ProjectBuildRunner;

/// What the menus and panels reach beyond the editor state and the shell; any may be null (headless use):
/// then the shader reload does nothing and the draw counts read 0.
struct StudioMenuServices {
    WgpuRenderer* renderer = nullptr;
    ProjectBuildRunner* build_runner = nullptr;
};

/// Draws the bar first in the UI frame and runs the chosen item.
void draw_main_menu_bar(EditorState& state, StudioShell& shell, const StudioMenuServices& services);
/// Each draws its modal while its flag in the shell is set, and nothing otherwise.
void draw_new_project_modal(EditorState& state, StudioShell& shell, const StudioMenuServices& services);
void draw_new_scene_modal(EditorState& state, StudioShell& shell, const StudioMenuServices& services);
void draw_unsaved_guard_modal(EditorState& state, StudioShell& shell, const StudioMenuServices& services);

/// Screen rectangles of the items the menu bar, the modals, the project window and the hub drew, by a
/// fixed key ("menu:Edit", "Undo", "guard:cancel", "row:<path>"…); tests click them through the UI's input.
std::map<std::string, UiRect>& studio_item_rects();
/// Records the last drawn item under the key.
void note_studio_item(std::string_view key);

}  // namespace quor::editor
