// The studio's plugin state: the one plugin manager with the built-in plugins and their saved state, and what
// plugin commands ask of the studio.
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

struct RendererLink;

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

/// Registers the three built-in plugins and reads the default plugin state file.
void start_studio_plugins(StudioPlugins& plugins);

/// Sets the renderer's secondary articulation: the toggle at full intensity while the rig plugin is
/// enabled, else off at intensity 0; nothing without a renderer.
void sync_articulation_to_settings(const StudioPlugins& plugins, RenderSettings* settings);
void sync_articulation_to_renderer(const StudioPlugins& plugins, const RendererLink* renderer);

}  // namespace quor::editor
