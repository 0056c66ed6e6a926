// The editor's side of the plugin system: the host dispatcher that answers every plugin command, and the
// handlers of the game-manager, arena-builder and articulation-rig plugins (the plugin state itself is
// editor/services/studio_plugins.h).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "editor/labs/lab_kit.h"
#include "editor/services/studio_plugins.h"
#include "plugins/plugin_manager.h"

namespace quor::editor {

class EditorState;
struct RendererLink;

/// Makes, for one command, the scene it builds into: the studio's stage target with the shell's unsaved-changes
/// guard in front of its template loads (editor/shell/studio_lab_link.h). Without one, the editor state's scene
/// with no guard.
using CommandStageTarget = std::function<lab::LabStageTarget()>;

/// Installs the host dispatcher over this editor state and renderer (both outlive the manager's use
/// of it), replacing one installed earlier. Through the stage target, while unsaved work would be lost, a command
/// that would load a template hands the load to the guard, changes nothing and answers "Save or discard scene
/// changes first".
void setup_plugin_command_dispatcher(EditorState& state, StudioPlugins& plugins, const RendererLink* renderer,
                                     CommandStageTarget stage_target = {});

/// Routes one command by plugin id; a built-in plugin's unknown commands get "Unknown plugin command: ". A project
/// plugin's command opens the web-game route or the studio tab of its manifest whose id it is; any other gets
/// "Unknown plugin command: " too, followed by why it is refused. A command that
/// changes the scene keeps it as one undo step first; its template load goes through the target's guard, if any.
PluginCommandResult dispatch_studio_plugin_command(EditorState& state, StudioPlugins& plugins,
                                                   const RendererLink* renderer, std::string_view plugin_id,
                                                   std::string_view command, const CommandStageTarget& stage_target = {});

/// The game-manager plugin's commands; empty for any other command id.
std::optional<PluginCommandResult> dispatch_jov_plugin_command(EditorState& state, StudioPlugins& plugins,
                                                               const RendererLink* renderer, std::string_view command);
/// The arena-builder plugin's commands; empty for any other command id.
std::optional<PluginCommandResult> dispatch_arena_plugin_command(EditorState& state, StudioPlugins& plugins,
                                                                 const RendererLink* renderer,
                                                                 std::string_view command,
                                                                 const CommandStageTarget& stage_target = {});

}  // namespace quor::editor
