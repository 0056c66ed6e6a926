// The game manager tab of the tools dock: the live bridge's status line, then one tab bar with the four cockpit tabs
// (live director and modes, graphics and rig, gameplay and tactics, build and health) and the seventy labs in their
// fixed order. Every tab's content is a lab page drawn by the one page drawer; a lab is brought to the front once by
// the pending sub-tab request of the plugins' open commands.
#pragma once

#include <span>
#include <string_view>

#include "editor/labs/lab_kit.h"

namespace quor::editor::lab {
struct LabPage;
}

namespace quor::editor {

class EditorState;
class ProjectBuildRunner;
struct RendererLink;
struct StudioShell;

/// What a cockpit page is built over: the studio, its shell, the renderer and the build runner (null headless).
struct CockpitFrame {
    EditorState& state;
    StudioShell& shell;
    const RendererLink* renderer = nullptr;
    ProjectBuildRunner* runner = nullptr;
};

/// One cockpit tab: its label and the page it shows.
struct CoreTab {
    lab::LabText label;
    std::string_view id;  ///< the tab's id in the bar, the same in both languages
    void (*page)(CockpitFrame& frame, lab::LabPage& page) = nullptr;
};

/// The four cockpit tabs in bar order.
std::span<const CoreTab> cockpit_core_tabs();
/// The tab's page over the frame as the bar shows it: every control passing the scene's one door.
void build_cockpit_page(const CoreTab& tab, CockpitFrame& frame, lab::LabPage& page);

/// Draws the tab into the current window: the status line, then the bar "##JovManagerSubTabs".
void draw_jov_game_manager_tab(EditorState& state, StudioShell& shell, const RendererLink* renderer,
                               ProjectBuildRunner* runner = nullptr);

}  // namespace quor::editor
