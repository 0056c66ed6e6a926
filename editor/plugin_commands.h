// The editor's side of the plugin system: the studio's plugin state (the manager and what plugin
// commands request of the studio), the host dispatcher that answers every plugin command, and the
// handlers of the game-manager, arena-builder and articulation-rig plugins.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/render_budget.h"
#include "plugins/plugin_manager.h"

namespace quor {
struct RenderSettings;
}

namespace quor::editor {

class EditorState;
class ProjectBuildRunner;
struct RendererLink;
struct StudioShell;

/// Studio operations that the plugin commands start and that live outside the editor state's core.
/// An empty hook means the operation is not available in this build: the command then reports the
/// failure its reply has for it.
struct StudioPluginHooks {
    std::function<bool()> run_ts_tests;            ///< start the web game's TS and modular tests
    std::function<void()> launch_venue_live;       ///< launch the venue preset in the embedded game
    /// Runs a fixed script in the embedded live game when it is shown (nothing otherwise).
    std::function<void(std::string_view)> run_live_game_script;
};

/// The studio's plugin state: the one plugin manager and what plugin commands ask of the studio.
struct StudioPlugins {
    PluginManager manager;
    /// Game manager sub-tab to bring to the front (0-based), -1 for none; its tab bar clears it.
    std::int32_t requested_game_manager_subtab = -1;
    /// The workspace's venue and match preset.
    std::string venue_id = "stadium";
    std::int32_t team_size = 11;
    /// The studio's secondary-articulation toggle.
    bool secondary_articulation = true;
    /// The last render budget report of the arena builder's audit.
    std::optional<RenderBudgetReport> last_render_budget;
    StudioPluginHooks hooks;
    /// The renderer the dispatcher was installed with (may be null); the plugins tab syncs it too.
    const RendererLink* renderer = nullptr;
};

/// Sets the renderer's secondary articulation: the toggle at full intensity while the rig plugin is
/// enabled, else off at intensity 0; nothing without a renderer.
void sync_articulation_to_settings(const StudioPlugins& plugins, RenderSettings* settings);
void sync_articulation_to_renderer(const StudioPlugins& plugins, const RendererLink* renderer);

/// Lets "run_ts_tests" start the TS typecheck and modular tests through the studio's build runner (all
/// four outlive the plugin manager's use of the hook).
void connect_plugin_build_runner(EditorState& state, StudioPlugins& plugins, StudioShell& shell,
                                 ProjectBuildRunner& runner);

/// Registers the three built-in plugins and reads the default plugin state file.
void start_studio_plugins(StudioPlugins& plugins);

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
