#include "editor/document/studio_document.h"

#include <algorithm>
#include <utility>

namespace quor::editor {
namespace {

// Moves the scene onto `to` and reads the last step of `from` back as the scene; what the step keeps beside the scene
// swaps with `sides`, so that going the other way brings back what was left.
bool step_history(StudioDocument& document, std::deque<HistoryStep>& from, std::deque<HistoryStep>& to,
                  const HistorySides& sides) {
    if (from.empty()) return false;
    HistoryStep step = std::move(from.back());
    from.pop_back();
    HistoryStep left = current_step(document);
    if (step.scene_file && sides.scene_file != nullptr) left.scene_file = sides.scene_file->string();
    if (step.game_name && sides.game_name != nullptr) left.game_name = *sides.game_name;
    if (step.caption && sides.caption != nullptr) left.caption = *sides.caption;
    to.push_back(std::move(left));
    std::optional<Scene> parsed = Scene::from_json(step.scene);
    if (!parsed) return false;
    document.scene = std::move(*parsed);
    document.current_template = step.scene_template;
    document.scene_dirty = !step.saved;
    if (step.scene_file && sides.scene_file != nullptr) *sides.scene_file = *step.scene_file;
    if (step.game_name && sides.game_name != nullptr) *sides.game_name = *step.game_name;
    if (step.caption && sides.caption != nullptr) *sides.caption = *step.caption;
    return true;
}

}  // namespace

HistoryStep current_step(const StudioDocument& document) {
    HistoryStep step;
    step.scene = document.scene.to_json_pretty();
    step.scene_template = document.current_template;
    step.saved = !document.scene_dirty;
    return step;
}

void push_undo(StudioDocument& document) { push_undo(document, current_step(document)); }

void push_undo(StudioDocument& document, HistoryStep step) {
    document.undo_stack.push_back(std::move(step));
    while (document.undo_stack.size() > kUndoLimit) document.undo_stack.pop_front();
    document.redo_stack.clear();
    document.scene_dirty = true;
}

bool undo_step(StudioDocument& document, const HistorySides& sides) {
    return step_history(document, document.undo_stack, document.redo_stack, sides);
}

bool redo_step(StudioDocument& document, const HistorySides& sides) {
    return step_history(document, document.redo_stack, document.undo_stack, sides);
}

void mark_history_saved(StudioDocument& document) {
    for (HistoryStep& step : document.undo_stack) step.saved = false;
    for (HistoryStep& step : document.redo_stack) step.saved = false;
    document.scene_dirty = false;
}

void select_single(StudioDocument& document, std::optional<std::uint64_t> id) {
    document.selected_entity = id;
    document.multi_selection.clear();
    if (id) document.multi_selection.push_back(*id);
}

void toggle_multi_select(StudioDocument& document, std::uint64_t id) {
    const auto it = std::find(document.multi_selection.begin(), document.multi_selection.end(), id);
    if (it == document.multi_selection.end()) {
        document.multi_selection.push_back(id);
        document.selected_entity = id;
        return;
    }
    document.multi_selection.erase(it);
    if (document.selected_entity && *document.selected_entity == id) {
        if (document.multi_selection.empty()) {
            document.selected_entity.reset();
        } else {
            document.selected_entity = document.multi_selection.back();
        }
    }
}

}  // namespace quor::editor
