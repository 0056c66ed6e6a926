// The document the studio edits: the scene with its play-mode copy, the template it came from, the selection,
// the clipboard and prefabs, the undo and redo history and the unsaved mark, with the last comparison
// snapshot and audit of the scene.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/documents.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_audit.h"
#include "engine/scene/scene_tools.h"

namespace quor::editor {

/// The match-up named over the scene: the scoreboard's two club codes and the match-up's lower-third line (empty
/// when none), which go with the players it dressed.
struct SceneCaption {
    std::string home_code;
    std::string away_code;
    std::string line;
    bool operator==(const SceneCaption&) const = default;
};

/// One step of the history: the scene as a document, with the template it came from and whether it is what the
/// scene's file holds (coming back to it clears the unsaved mark).
struct HistoryStep {
    std::string scene;
    std::uint8_t scene_template = 0;
    bool saved = false;
    /// The scene's file and the game named in the title, kept by a step taken before a template load (which leaves the
    /// scene without a file and may name the template's game); none when the step leaves them as they are.
    std::optional<std::string> scene_file{};
    std::optional<std::string> game_name{};
    /// The match-up named over the scene when the step was taken (none: the step leaves it as it is).
    std::optional<SceneCaption> caption{};
};

/// What the studio keeps beside the scene that a step may bring back: the scene's file, the game's name and the
/// match-up named over it; each swaps with the step's (the one left goes with the step to the other stack), null ones are left alone.
struct HistorySides {
    std::filesystem::path* scene_file = nullptr;
    std::string* game_name = nullptr;
    SceneCaption* caption = nullptr;
};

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

    // History (oldest first) and the unsaved mark.
    std::deque<HistoryStep> undo_stack;
    std::deque<HistoryStep> redo_stack;
    bool scene_dirty = false;

    std::optional<Scene> diff_snapshot;
    /// The last comparison of the scene with `diff_snapshot`; none before the first.
    std::optional<SceneDiffReport> scene_diff;
    std::optional<SceneAuditReport> scene_audit;
};

/// How many undo steps the history keeps.
inline constexpr std::size_t kUndoLimit = 32;

/// The scene as it stands as a history step (its template and whether it is saved; no file).
HistoryStep current_step(const StudioDocument& document);
/// Records the scene as an undo step (dropping the oldest beyond kUndoLimit), clears the redo steps and marks the
/// scene modified.
void push_undo(StudioDocument& document);
/// Records `step` (taken earlier, say before a template load cleared the history) as the undo step to go back to,
/// with the same rules as push_undo.
void push_undo(StudioDocument& document, HistoryStep step);
/// Steps back: the scene goes to the redo steps and the last undo step becomes the scene with its template, unsaved
/// unless the step is the saved scene; what the step keeps beside the scene swaps with `sides`. False with no undo
/// step, or when the step does not read back as a scene (the scene then stays, both stacks moved).
bool undo_step(StudioDocument& document, const HistorySides& sides = {});
/// Steps forward again, the mirror of undo_step.
bool redo_step(StudioDocument& document, const HistorySides& sides = {});
/// After the scene was written to its file: the scene is the saved one, no step of the history is any more.
void mark_history_saved(StudioDocument& document);

/// Selects the entity alone (or nothing).
void select_single(StudioDocument& document, std::optional<std::uint64_t> id);
/// Adds the entity to the multi-selection as the primary one, or takes it out (the last one left becomes primary).
void toggle_multi_select(StudioDocument& document, std::uint64_t id);

}  // namespace quor::editor
