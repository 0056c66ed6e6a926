// What the user has typed into a field of the scene that the scene does not hold yet. Most fields write the scene as
// they change; one that writes it only when confirmed (the hierarchy's inline rename, on Enter or a click away) holds
// the user's work while it is open. The unsaved-work check counts that text, a save takes it in before it writes the
// file, and only a discard drops it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quor::editor {

class EditorState;

/// One field that holds typed text until it is confirmed.
struct HeldFieldEdit {
    std::string_view name;
    /// The field is open with text the scene does not have.
    bool (*holds_text)(const EditorState&);
    /// Writes that text into the scene through the scene's door and closes the field (a field holding nothing the
    /// scene lacks just closes).
    void (*commit)(EditorState&);
    /// Closes the field; its text is gone.
    void (*drop)(EditorState&);
};

/// Every field that holds typed text until it is confirmed.
std::span<const HeldFieldEdit> held_field_edits();

/// True when an open field holds text the scene does not have.
bool field_text_held(const EditorState& state);
/// The scene's unsaved work: the unsaved mark, or text an open field holds.
bool scene_work_unsaved(const EditorState& state);
/// Writes what every open field holds into the scene and closes them (a save's first step).
void commit_held_fields(EditorState& state);
/// Closes every open field without writing it (the guard's discard).
void drop_held_fields(EditorState& state);

/// Ends what the user has under way on the scene shown before another takes its place (every way a scene is
/// replaced begins here: a scene of its own, a step of the history, a quick load): an edit under way ends as its own
/// step, and what an open field holds goes into the scene as its own step, so that nothing typed goes with the scene
/// it was typed for.
void end_edits_under_way(EditorState& state);

/// Opens the hierarchy's inline rename on the entity, its field holding the name (cut to the field's size) and
/// taking the keyboard next frame.
void open_inline_rename(EditorState& state, std::uint64_t id);
/// The inline rename's commit: the typed name when it is not empty and not the name the field opened with, then the
/// field closes.
void commit_inline_rename(EditorState& state);

}  // namespace quor::editor
