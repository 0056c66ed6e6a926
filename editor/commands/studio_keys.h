// The studio's keyboard shortcuts, keyed by the windowing layer's scan-code names ("A", "1", "Tab", "F2").
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/rules/studio_cover.h"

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
    /// As the program reads the UI: the top popup of the last frame was a modal window; as the handler hands it on
    /// (apply_studio_key): a modal, drawn or asked for, lies over the studio (Escape closes it).
    bool modal_open = false;
    /// As the program reads the UI: the top popup of the last frame was a menu, a combo's list or another popup; as
    /// the handler hands it on: such a popup lies on top and takes the keys (Escape closes it).
    bool popup_open = false;
};

/// The menu items that name a key: the main menu bar's and the hierarchy's context menu's (which shares Rename,
/// Focus, Duplicate and Delete with them).
enum class MenuShortcut : std::uint8_t {
    NewProject, ProjectHub, SaveScene, SaveSceneAs, Quit,
    Undo, Redo, Copy, Paste, Duplicate, Delete, SelectAll, Rename, ClearSelection, FindInCode, CommandPalette,
    FocusSelected, GizmoSpace, DebugGizmos, PhotoMode, StepFrame, ReloadShaders, ShortcutReference,
};

/// One shortcut as a menu shows it and as the key table takes it.
struct MenuShortcutKey {
    MenuShortcut item;
    std::string_view key;  ///< the scan-code name the key table reads
    bool command = false;
    bool shift = false;
    std::string_view shown;  ///< the label of a key without the command modifier ("Del", "Esc", "F2"); else empty
};

/// Every menu item that names a key, once: the menus take their labels from it and the key table answers each
/// row's key with what the item does.
std::span<const MenuShortcutKey> menu_shortcut_keys();
/// The label a menu shows for the item: the command chord in the platform's words ("Ctrl+Shift+S"), else the
/// key's own label.
std::string menu_shortcut_label(MenuShortcut item);

/// What the program does after a key beyond the state changes.
enum class StudioKeyEffect : unsigned char { None, SaveSceneDialog, Interact, ReloadShaders };

/// The play modes a row of the key table answers in (any of them together).
inline constexpr std::uint8_t kKeyEdit = 1;
inline constexpr std::uint8_t kKeyPlaying = 2;
inline constexpr std::uint8_t kKeyPaused = 4;

/// Whether a row wants a modifier (the command key, Shift) held, not held, or either.
enum class ModifierKey : std::uint8_t { Either, Held, NotHeld };

/// What a row acts through: what lies over the studio decides which rows a press reaches (key_reaches).
enum class KeyReach : std::uint8_t {
    Studio,     ///< nothing over the studio: a text field with the keyboard, a menu or popup, or a modal stops it
    TextField,  ///< also while a text field has the keyboard (the chords that save, quit, open the palette)
    Popup,      ///< also while a menu or a popup lies on top: its own key (Escape closes it)
    Modal,      ///< only while a modal lies on top: the modal's own key (Escape closes it)
};

/// What a row of the key table acts on.
struct StudioKeyRun {
    EditorState& state;
    StudioShell& shell;
    const StudioKeyPress& key;
    const RendererLink* renderer;
};

/// One binding of the studio's key table.
struct StudioKeyRow {
    std::string_view key;  ///< the scan-code name; empty for every key
    ModifierKey command;
    std::uint8_t modes;    ///< kKeyEdit, kKeyPlaying and kKeyPaused it answers in
    /// Not while the right button is held (the viewport's fly camera has W, E and R then).
    bool not_with_right_mouse;
    /// Does what the key does; none when the row passes the key on (the next matching row is tried).
    std::optional<StudioKeyEffect> (*run)(StudioKeyRun&);
    ModifierKey shift = ModifierKey::Either;
    KeyReach reach = KeyReach::Studio;
    /// Whatever the row does to the scene is one change of it (undo and the chords step or read it themselves).
    bool one_scene_change = true;
};

/// Every binding the studio has, in the order the handler tries them: the chords (new project, quit, palette, hub,
/// find, saves), Escape over a modal and over a popup, undo and redo, the blueprint key event, then the single keys.
std::span<const StudioKeyRow> studio_key_bindings();
/// The single keys of edit and play (the tail of the bindings), in the order they are tried.
std::span<const StudioKeyRow> studio_key_rows();
/// Whether the row answers the key in the play mode `mode` (one of kKeyEdit, kKeyPlaying, kKeyPaused).
bool key_row_matches(const StudioKeyRow& row, const StudioKeyPress& key, std::uint8_t mode);
/// Whether the press reaches the row through what lies over the studio: behind a modal only the modal's own rows,
/// and those not while a text field of it has the keyboard; under a menu or popup only the Popup rows; with a text
/// field's keyboard only the TextField rows.
bool key_reaches(const StudioKeyRow& row, const StudioKeyPress& key);

/// What lies over the studio now: what the UI drew (`drawn`) and what the state asks for, a modal even before a frame
/// has drawn it, as when a key earlier in the same batch of events asked for it (the rule: `studio_cover`,
/// editor/rules/studio_cover.h). The key table, the keys a window reads for itself (modal_keys.h) and the embedded
/// web view all go by it.
StudioCover studio_cover(const EditorState& state, DrawnOverStudio drawn);

/// Runs the first binding that answers the key and that the key reaches, with what lies over the studio as
/// `studio_cover` says.
StudioKeyEffect apply_studio_key(EditorState& state, StudioShell& shell, const StudioKeyPress& key,
                                 const RendererLink* renderer);

/// The keys that follow a request for a text field to take the keyboard (F2's rename field, the palette's
/// search, the code editor's find field) wait, unhanded, until the field has the keyboard: the field becomes
/// active a frame or two after the request, and keys handed before that would reach the shortcut table. The
/// wait counts frames, not time, so it holds at any frame rate; a field that never shows ends it after
/// kMaxFrames frames.
class TextFieldHandover {
public:
    static constexpr int kMaxFrames = 3;
    /// Notes whether a field is asked to take the keyboard now; a request not seen before starts the wait.
    void note_request(bool requested) {
        if (requested && !requested_) frames_left_ = kMaxFrames;
        requested_ = requested;
    }
    /// True while the keys wait.
    bool waiting() const { return frames_left_ > 0; }
    /// At the start of a frame's events: true when they wait through this frame. A field that has the keyboard
    /// ends the wait; otherwise each call spends one of its frames.
    bool hold_frame(bool field_has_keyboard) {
        if (field_has_keyboard || frames_left_ == 0) {
            frames_left_ = 0;
            return false;
        }
        --frames_left_;
        return true;
    }

private:
    bool requested_ = false;
    int frames_left_ = 0;
};

/// True when a text field has been asked to take the keyboard and has not been drawn since.
bool text_field_focus_requested(const EditorState& state, const StudioShell& shell);

/// The toast after a shader reload asked by key: the renderer's reload count on success, else its reason.
std::string shader_reload_toast(bool reloaded, std::uint64_t reload_count, std::string_view error);

}  // namespace quor::editor
