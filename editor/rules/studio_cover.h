// What lies over the studio's windows: the one rule that the key table, the keys a window reads for itself and the
// embedded web view all go by. Plain flags in, the topmost cover out; no UI toolkit.
#pragma once

#include <cstdint>

namespace quor::editor {

struct PaletteView;
struct ProjectModalsView;
struct ViewportView;

/// What the UI has on top of the studio, as the program reads it from the UI (the last frame's, between frames).
struct DrawnOverStudio {
    bool modal = false;  ///< the top popup is a modal window
    bool popup = false;  ///< the top popup is a menu, a combo's list or another popup
};

/// What may lie over the studio: what the UI drew and what the state asks for, drawn or not yet.
struct StudioOverlays {
    DrawnOverStudio drawn;
    /// The unsaved-changes guard, New Project, New Scene, the project hub or the shortcut reference, asked for:
    /// over the studio from the moment it is asked, before a frame has drawn it.
    bool modal_asked = false;
    bool palette = false;   ///< the command palette's window
    bool dialogue = false;  ///< a dialogue of the running game over the viewport
};

/// The topmost thing over the studio, lowest first.
enum class StudioCover : std::uint8_t {
    None,      ///< nothing: keys and the mouse reach the windows
    Dialogue,  ///< a dialogue of the running game over the viewport: the web view hides, the keys go on
    Palette,   ///< the command palette's window: the web view hides; Escape closes the palette
    Popup,     ///< a menu, a combo's list or another popup: the keys go to it, Escape closes it
    Modal,     ///< a modal window, drawn or asked for: only its Escape reaches it
};

/// The topmost of what lies over the studio: a modal (drawn or asked for), else a popup, the palette, a dialogue.
StudioCover studio_cover(const StudioOverlays& overlays);

/// What lies over the studio by the state's parts and what the UI drew.
StudioOverlays studio_overlays(const ProjectModalsView& modals, const PaletteView& palette, const ViewportView& viewport,
                               bool dialogue_active, DrawnOverStudio drawn);

/// Whether a key pressed now reaches the studio's windows and its key table: not while a modal or a popup lies on top,
/// which the key is for.
bool keys_reach_studio(StudioCover cover);

/// Whether the embedded web view shows: only while nothing lies over the studio (the page is drawn into the viewport
/// and takes the mouse and keys over its area, so anything on top hides it for as long as it is there).
bool web_view_shows(StudioCover cover);

}  // namespace quor::editor
