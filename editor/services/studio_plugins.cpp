/*
 * Starts the plugin manager and carries the articulation state from it to the render settings,
 * which are written only when a sync function is called.
 */
#include "editor/services/studio_plugins.h"

#include "editor/services/renderer_link.h"
#include "engine/render/render_settings.h"
#include "plugins/builtin_studio_plugins.h"

namespace quor::editor {

void start_studio_plugins(StudioPlugins& plugins) {
    register_builtin_studio_plugins(plugins.manager);
    plugins.manager.load_state(PluginManager::state_file_to_read());
}

void sync_articulation_to_settings(const StudioPlugins& plugins, RenderSettings* settings) {
    if (settings == nullptr) return;
    const bool enabled = plugins.manager.is_enabled(kArticulationPluginId);
    // The toggle affects only the flag: with the plugin enabled and the toggle off, the settings
    // get false but keep intensity 1.
    settings->articulation_enabled = enabled && plugins.secondary_articulation;
    settings->articulation_intensity = enabled ? 1.0f : 0.0f;
}

void sync_articulation_to_renderer(const StudioPlugins& plugins, const RendererLink* renderer) {
    if (renderer != nullptr) sync_articulation_to_settings(plugins, renderer->settings);
}

}  // namespace quor::editor
