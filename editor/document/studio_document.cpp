#include "editor/document/studio_document.h"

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

}  // namespace quor::editor
