// The native file dialogs, opened without blocking; each answer goes to the shell's dialog mailbox.
#pragma once

#include "editor/shell/studio_files.h"

struct SDL_Window;

namespace quor::editor {

class EditorState;
struct StudioShell;

/// Opens the dialog of the kind for the window (folder picker, open file or save file).
void open_native_dialog(SDL_Window* window, const EditorState& state, StudioShell& shell, PendingDialogKind kind);

/// The completion of every dialog: the first chosen path, when there is one and it is not empty, goes to
/// the mailbox with the dialog's kind; a cancelled or failed dialog leaves the mailbox alone.
void deliver_dialog_answer(DialogMailbox* mailbox, PendingDialogKind kind, const char* const* file_list);

}  // namespace quor::editor
