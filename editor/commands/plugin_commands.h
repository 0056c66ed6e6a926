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
class ProjectBuildRunner;
struct RendererLink;
struct StudioShell;

/// Lets "run_ts_tests" start the TS typecheck and modular tests through the studio's build runner (all
/// four outlive the plugin manager's use of the hook).
void connect_plugin_build_runner(EditorState& state, StudioPlugins& plugins, StudioShell& shell,
                                 ProjectBuildRunner& runner);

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

/// Routes one command by plugin id; unknown plugins and commands get "Unknown plugin command: ". A command that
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
