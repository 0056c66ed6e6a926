/*
 * Tracks typed text that a field has not yet written to the scene, and gives one way to count,
 * commit or drop it. The table of held fields drives the queries and loops, so a save, a discard
 * or an unsaved check here reaches a field only through its row. A rename runs from opening,
 * through the shared hierarchy state, to a commit made inside change_scene.
 */
#include "editor/field_edits.h"
#include "editor/field_edits.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "editor/document/studio_document.h"
#include "editor/editor_state.h"
#include "editor/rules/hierarchy_rules.h"
#include "editor/rules/studio_menu_rules.h"

namespace quor::editor {
namespace {

/// The name the rename commits: none while the field holds what it opened with (a long name cut to the field's
/// size included).
std::optional<std::string> typed_name(const EditorState& s) {
    if (!s.hierarchy.rename_entity) return std::nullopt;
    const Entity* e = s.document.scene.get(*s.hierarchy.rename_entity);
    // Compares with the cut text, not the full name: an untouched 80-character name in a field
    // that fits 63 would otherwise count as typed and be committed short.
    if (e == nullptr || s.hierarchy.rename_buffer == rename_buffer_text(e->name)) return std::nullopt;
    return rename_commit_name(e->name, s.hierarchy.rename_buffer);
}

bool rename_holds_text(const EditorState& s) { return typed_name(s).has_value(); }

void drop_rename(EditorState& s) { s.hierarchy.rename_entity.reset(); }

constexpr HeldFieldEdit kHeldFieldEdits[] = {
    {"hierarchy rename", &rename_holds_text, &commit_inline_rename, &drop_rename},
};

}  // namespace

std::span<const HeldFieldEdit> held_field_edits() { return kHeldFieldEdits; }

bool field_text_held(const EditorState& state) {
    return std::any_of(std::begin(kHeldFieldEdits), std::end(kHeldFieldEdits),
                       [&](const HeldFieldEdit& field) { return field.holds_text(state); });
}

bool scene_work_unsaved(const EditorState& state) { return unsaved(state.document) || field_text_held(state); }

void commit_held_fields(EditorState& state) {
    for (const HeldFieldEdit& field : kHeldFieldEdits) field.commit(state);
}

void drop_held_fields(EditorState& state) {
    for (const HeldFieldEdit& field : kHeldFieldEdits) field.drop(state);
}

void end_edits_under_way(EditorState& state) {
    // The gesture ends first so that the rename's scene change does not fall inside it.
    if (gesture_under_way(state.document)) end_gesture(state.document);
    commit_held_fields(state);
}

void open_inline_rename(EditorState& s, std::uint64_t id) {
    const Entity* e = s.document.scene.get(id);
    if (e == nullptr) return;
    s.hierarchy.rename_entity = id;
    s.hierarchy.rename_buffer = rename_buffer_text(e->name);
    s.hierarchy.rename_focus_pending = true;
}

void commit_inline_rename(EditorState& s) {
    // Both are read before the reset, because typed_name needs rename_entity set. A name present
    // also proves the id was set, so *id is valid below.
    const std::optional<std::string> name = typed_name(s);
    const std::optional<std::uint64_t> id = s.hierarchy.rename_entity;
    s.hierarchy.rename_entity.reset();
    if (!name) return;
    change_scene(s.document, [&] {
        if (Entity* e = s.document.scene.get(*id)) e->name = *name;
    });
}

}  // namespace quor::editor
