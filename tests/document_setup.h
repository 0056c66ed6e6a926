// Setting a document's history up for a test: these put the history into a given state without a change to the scene.
// Only tests include this header; the studio itself has no way to them (they are the scene door's, in
// editor/document/studio_document.cpp).
#pragma once

#include "editor/document/studio_document.h"

namespace quor::editor {

/// The unsaved mark as given; nothing else moves.
void set_unsaved(StudioDocument& document, bool value);
/// One more undo (redo) step at the end, the oldest dropped beyond the limit; nothing else moves.
void push_undo_step(StudioDocument& document, HistoryStep step);
void push_redo_step(StudioDocument& document, HistoryStep step);
/// No undo (redo) steps; the scene, the other steps and the mark stay.
void forget_undo_steps(StudioDocument& document);
void forget_redo_steps(StudioDocument& document);

}  // namespace quor::editor
