/*
 * Installs the plugin command dispatcher with a callback that looks up the stage anew on each
 * call; state and shell are captured by reference and must outlive it.
 */
#include "editor/commands/studio_plugin_dispatcher.h"

#include "editor/commands/plugin_commands.h"
#include "editor/shell/studio_lab_link.h"

namespace quor::editor {

void setup_studio_plugin_dispatcher(EditorState& state, StudioPlugins& plugins, StudioShell& shell,
                                    const RendererLink* renderer) {
    setup_plugin_command_dispatcher(state, plugins, renderer,
                                    [&state, &shell, renderer] { return lab::studio_stage_target(state, &shell, renderer); });
}

}  // namespace quor::editor
