// Keys over the studio's modal windows, menus and popups: a key belongs to what lies on top, or to the text field
// that has the keyboard.
#pragma once

#include "editor/commands/studio_keys.h"

namespace quor::editor {

struct ProjectModalsView;

/// What lay over the studio in the last frame, as the keys see it before the next: whether the top popup it drew is
/// a modal window, or another popup (a menu, a combo's list) is open. A popup left open in the UI but no longer drawn
/// (its flag dropped) lies over nothing. Between frames a window's Active flag is the last frame's.
void note_popups_over_studio(StudioKeyPress& key);

/// The popups the UI holds open now, whatever has drawn them yet (a menu opened earlier in this frame counts): whether
/// the top one is a modal window or another popup. What the embedded web view goes by, through `studio_cover`.
DrawnOverStudio popups_open_in_ui();

/// Called right after a modal began: whether the Escape pressed over it is for this modal (the top one), which then
/// closes as its close button or Cancel does. The Escape is taken once.
bool take_modal_escape(ProjectModalsView& modals);

/// Whether the keys the window being drawn reads for itself (Delete on a selected link, Escape in a field) are its
/// own: it is the popup on top, or nothing that takes the keys lies over it, neither a modal or a menu the last frame
/// drew nor a modal asked for since (`studio_cover`, the key table's own rule). A key pressed for a modal or a menu
/// never also acts in a window behind it. While a frame is built a window's WasActive flag is the last frame's.
bool keys_reach_current_window(const EditorState& state);

/// True when a text field of the UI has the keyboard: a field that took it in the last frame has it now, whatever
/// the UI reports next.
bool ui_text_field_has_keyboard();

/// True while the UI holds a key or typed text that it has not taken yet: while a text field has the keyboard it
/// takes about one a frame.
bool ui_keys_queued();

}  // namespace quor::editor
