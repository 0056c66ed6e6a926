// The editor's side of the plugin system: the host dispatcher that answers every plugin command, and the
// handlers of the game-manager, arena-builder and articulation-rig plugins (the plugin state itself is
// editor/services/studio_plugins.h).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

/// Installs the host dispatcher over this editor state and renderer (both outlive the manager's use
/// of it), replacing one installed earlier.
void setup_plugin_command_dispatcher(EditorState& state, StudioPlugins& plugins, const RendererLink* renderer);

/// Routes one command by plugin id; unknown plugins and commands get "Unknown plugin command: ".
PluginCommandResult dispatch_studio_plugin_command(EditorState& state, StudioPlugins& plugins,
                                                   const RendererLink* renderer, std::string_view plugin_id,
                                                   std::string_view command);

/// The game-manager plugin's commands; empty for any other command id.
std::optional<PluginCommandResult> dispatch_jov_plugin_command(EditorState& state, StudioPlugins& plugins,
                                                               const RendererLink* renderer, std::string_view command);
/// The arena-builder plugin's commands; empty for any other command id.
std::optional<PluginCommandResult> dispatch_arena_plugin_command(EditorState& state, StudioPlugins& plugins,
                                                                 const RendererLink* renderer,
                                                                 std::string_view command);

}  // namespace quor::editor
