// The document the studio edits: the scene with its play-mode copy, the template it came from, the selection,
// the clipboard and prefabs, the undo and redo history and the unsaved mark, with the last comparison
// snapshot and audit of the scene.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/documents.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_audit.h"
#include "engine/scene/scene_tools.h"

namespace quor::editor {

/// The scene and everything that edits it.
struct StudioDocument {
    Scene scene;
    /// The edit scene kept while play mode runs on `scene`; restored on stop.
    std::optional<Scene> play_snapshot;
    /// 0 edit, 1 playing, 2 paused.
    std::uint8_t play_state = 0;
    /// One paused frame to run, then pause again.
    bool step_one_frame = false;
    /// The template the scene was built from (ProjectTemplate as a number).
    std::uint8_t current_template = 0;

    // Selection, clipboard and prefabs.
    std::optional<std::uint64_t> selected_entity;
    std::vector<std::uint64_t> multi_selection;
    std::string clipboard;
    std::vector<PrefabAsset> prefabs;

    // History (scene documents, oldest first) and the unsaved mark.
    std::deque<std::string> undo_stack;
    std::deque<std::string> redo_stack;
    bool scene_dirty = false;

    std::optional<Scene> diff_snapshot;
    /// The last comparison of the scene with `diff_snapshot`; none before the first.
    std::optional<SceneDiffReport> scene_diff;
    std::optional<SceneAuditReport> scene_audit;
};

/// How many undo steps the history keeps.
inline constexpr std::size_t kUndoLimit = 32;

/// Records the scene as an undo step (dropping the oldest beyond kUndoLimit), clears the redo steps and marks the
/// scene modified.
void push_undo(StudioDocument& document);
/// Steps back: the scene goes to the redo steps and the last undo step becomes the scene, marked modified. False
/// with no undo step, or when the step does not read back as a scene (the scene then stays, both stacks moved).
bool undo_step(StudioDocument& document);
/// Steps forward again, the mirror of undo_step.
bool redo_step(StudioDocument& document);

/// Selects the entity alone (or nothing).
void select_single(StudioDocument& document, std::optional<std::uint64_t> id);
/// Adds the entity to the multi-selection as the primary one, or takes it out (the last one left becomes primary).
void toggle_multi_select(StudioDocument& document, std::uint64_t id);

}  // namespace quor::editor
