#include "editor/document/studio_document.h"

#include <algorithm>
#include <utility>

namespace quor::editor {
namespace {

// Moves the scene onto `to` and reads the last step of `from` back as the scene.
bool step_history(StudioDocument& document, std::deque<std::string>& from, std::deque<std::string>& to) {
    if (from.empty()) return false;
    to.push_back(document.scene.to_json_pretty());
    std::string text = std::move(from.back());
    from.pop_back();
    std::optional<Scene> parsed = Scene::from_json(text);
    if (!parsed) return false;
    document.scene = std::move(*parsed);
    document.scene_dirty = true;
    return true;
}

}  // namespace

void push_undo(StudioDocument& document) {
    document.undo_stack.push_back(document.scene.to_json_pretty());
    while (document.undo_stack.size() > kUndoLimit) document.undo_stack.pop_front();
    document.redo_stack.clear();
    document.scene_dirty = true;
}

bool undo_step(StudioDocument& document) { return step_history(document, document.undo_stack, document.redo_stack); }

bool redo_step(StudioDocument& document) { return step_history(document, document.redo_stack, document.undo_stack); }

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
