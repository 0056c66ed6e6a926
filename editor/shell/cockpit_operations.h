// What the cockpit's buttons do to the whole studio: the venue preset's live launch, plugin routes, the venue's 3D
// scene, the live drawer, the articulation rule and the graphics profile's live apply.
// Each reports on the studio's shared status line.
#pragma once

#include <string_view>

#include "editor/labs/lab_kit.h"
#include "editor/rules/cockpit_rules.h"

namespace quor {
struct RenderSettings;
}

namespace quor::editor {

class EditorState;
struct StudioShell;

/// Prepares the lab match settings of the venue preset, saves the workspace, opens the venue preset's live match route
/// (with the bridge's watch, intro and speed settings and the V3 overrides) in the embedded view and follows the
/// articulation rule. The status line is "✓ Launched live route: …" only when the save succeeded and the view shows
/// the game, else "✗ …"; toasted.
void launch_jov_venue_live(EditorState& state, StudioShell& shell, RenderSettings* renderer);
/// Opens a plugin route; "✓ Opened route: …" only when the view shows the game afterwards, else "✗ …".
void open_plugin_route(EditorState& state, StudioShell& shell, std::string_view route);
/// Loads the venue's 3D template (the cage pitch on turf, else the stadium) and shows the scene; over unsaved work
/// the target's guard asks instead and the status says so.
void open_venue_scene_3d(EditorState& state, StudioShell& shell, lab::LabStageTarget target);
/// Queues "toggle_overlay" and runs the page's drawer script.
void toggle_live_drawer(EditorState& state);
/// The articulation rule: the renderer follows the profile's switch at intensity 1 while the articulation
/// plugin is enabled, else it is off at intensity 0. A null renderer changes nothing.
void apply_articulation_rule(EditorState& state, RenderSettings* renderer);
/// Saves the workspace, queues "apply_graphics_profile" whatever the save did, runs the same object as a page
/// script while the view shows the game, reports and toasts; true when saved.
bool apply_jov_graphics_live(EditorState& state, StudioShell& shell, RenderSettings* renderer);

}  // namespace quor::editor
