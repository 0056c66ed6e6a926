// The plugin commands' dispatcher as the studio program sets it up, over its state and shell, so that the program
// compiles without the plugin commands and the lab kit.
#pragma once

namespace quor::editor {

class EditorState;
struct RendererLink;
struct StudioPlugins;
struct StudioShell;

/// Sets up the dispatcher of the plugin commands (editor/commands/plugin_commands.h) over the studio: a command's
/// stage is the studio's scene with the shell's unsaved-changes guard in front of template loads
/// (editor/shell/studio_lab_link.h).
void setup_studio_plugin_dispatcher(EditorState& state, StudioPlugins& plugins, StudioShell& shell,
                                    const RendererLink* renderer);

}  // namespace quor::editor
