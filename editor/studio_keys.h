// The studio's keyboard shortcuts, keyed by the windowing layer's scan-code names ("A", "1", "Tab", "F2").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::editor {

class EditorState;
struct StudioShell;
struct RendererLink;

/// One key press (auto-repeats never reach here).
struct StudioKeyPress {
    std::string_view name;   ///< scan-code name
    bool command = false;    ///< Control or the platform command key held
    bool shift = false;
    bool text_input = false; ///< a text field has the keyboard
    bool right_mouse = false;///< the right button is held (the viewport's fly camera has W/E/R)
};

/// What the program does after a key beyond the state changes.
enum class StudioKeyEffect : unsigned char { None, SaveSceneDialog, Interact, ReloadShaders };

/// Runs the shortcut table: the guarded new project, palette, hub, find, saves, undo and redo, the
/// blueprint key event (every key without Control) and the single keys of edit and play.
StudioKeyEffect apply_studio_key(EditorState& state, StudioShell& shell, const StudioKeyPress& key,
                                 const RendererLink* renderer);

/// The toast after a shader reload asked by key: the renderer's reload count on success, else its reason.
std::string shader_reload_toast(bool reloaded, std::uint64_t reload_count, std::string_view error);

}  // namespace quor::editor
