#include "editor/document/studio_document.h"

#include <algorithm>
#include <utility>

namespace quor::editor {
namespace {

BesideScene read_beside(const StudioDocument& document) {
    return document.beside.read ? document.beside.read() : BesideScene{};
}

SelectionMark selection_of(const StudioDocument& document) {
    return SelectionMark{document.selected_entity, document.multi_selection};
}

void put_selection(StudioDocument& document, const SelectionMark& selection) {
    document.selected_entity = selection.primary;
    document.multi_selection = selection.multi;
}

// The component types' revision the scene's document is written under (the document carries their descriptions).
std::uint64_t types_revision(const Scene& scene) { return scene.component_store.registry()->revision(); }

// Whether two stores hold the same data components: the same pools with the same rows and values.
bool same_components(const ComponentStore& a, const ComponentStore& b) {
    if (a.registry() != b.registry()) return false;
    return std::equal(a.pools().begin(), a.pools().end(), b.pools().begin(), b.pools().end(),
                      [](const auto& x, const auto& y) {
                          return x.first == y.first && x.second.schema_version == y.second.schema_version &&
                                 x.second.slots == y.second.slots && x.second.entities == y.second.entities &&
                                 x.second.columns == y.second.columns;
                      });
}

// Whether the two scenes are the same value in every part their documents are written from (the name, the
// environment, the HUD, the visual script, every entity and the data components), so that their documents are the
// same text. The instance batches and the next id are not written; the entities the document leaves out are compared
// all the same, which at worst writes a document to find it unchanged.
bool same_scene(const Scene& a, const Scene& b) {
    return a.entities.size() == b.entities.size() && a.name == b.name && a.blueprint == b.blueprint &&
           a.environment == b.environment && a.hud_canvas == b.hud_canvas && a.entities == b.entities &&
           same_components(a.component_store, b.component_store);
}

// The document of the scene the door wrote down last, written now when it was not yet.
std::string& known_text(SceneKnown& known) {
    if (!known.text) known.text = known.scene.to_json_pretty();
    return *known.text;
}

// Sets the part of `step` that the change moved: the part as it was before, when it is not what it is now.
template <class T>
void keep_moved(std::optional<T>& kept, const std::optional<T>& before, const std::optional<T>& now) {
    if (before && before != now) kept = before;
}

}  // namespace

// Whether the scene is the one the door wrote down last, under the same component types.
bool SceneHistory::scene_known(const StudioDocument& document) {
    return document.history.known && document.history.known->types_revision == types_revision(document.scene) &&
           same_scene(document.history.known->scene, document.scene);
}

// Writes the scene down as the door's copy, its document not written yet. The copy is assigned over the last one, so
// that it reuses what that one holds.
void SceneHistory::write_down(StudioDocument& document) {
    if (!document.history.known) document.history.known.emplace();
    document.history.known->scene = document.scene;
    document.history.known->text.reset();
    document.history.known->types_revision = types_revision(document.scene);
}

// The scene as a change finds it, for the change that is not inside another one. The scene is written down as a
// copy, unless it is the one written down last (whose document may then be there already); a document is written only
// when the change records a step. The document carries the descriptions of the scene's data component types as they
// are when it is written, and a change may edit them: a scene with data components is written at once.
SceneBefore SceneHistory::take_start(StudioDocument& document) {
    if (!scene_known(document)) {
        write_down(document);
        if (!document.scene.component_store.empty()) known_text(*document.history.known);
    }
    SceneBefore start;
    start.step.scene_template = document.current_template;
    start.beside = read_beside(document);
    start.selection = selection_of(document);
    start.unsaved = document.history.scene_dirty;
    return start;
}

// One step back to `start`, only when the scene or its template is not what it was; the scene is then unsaved. The
// scene as the change found it is the one the door wrote down (`take_start`): a scene of the same value costs no
// document; one that differs costs the document of the scene now, which the next change starts from (and the start's
// own when it was not written yet).
bool SceneHistory::record_step(StudioDocument& document, SceneBefore start) {
    const BesideScene now = read_beside(document);
    const bool same_beside =
        document.current_template == start.step.scene_template && start.beside.blueprint == now.blueprint;
    if (!document.history.known) return false;  // never: every start writes the scene down
    SceneKnown& known = *document.history.known;
    const bool same_value =
        known.types_revision == types_revision(document.scene) && same_scene(known.scene, document.scene);
    if (same_beside && same_value) return false;
    if (same_value) {
        start.step.scene = known_text(known);
    } else {
        // The scene's last document tells about how long this one is, so it is written without growing.
        std::string before = std::move(known_text(known));
        std::string after = document.scene.to_json_pretty(before.size() + before.size() / 8 + 4096);
        write_down(document);
        known.text = std::move(after);
        if (same_beside && before == *known.text) return false;
        start.step.scene = std::move(before);
    }
    HistoryStep step = std::move(start.step);
    keep_moved(step.beside.blueprint, start.beside.blueprint, now.blueprint);
    keep_moved(step.beside.scene_file, start.beside.scene_file, now.scene_file);
    keep_moved(step.beside.game_name, start.beside.game_name, now.game_name);
    keep_moved(step.beside.caption, start.beside.caption, now.caption);
    keep_moved(step.beside.view, start.beside.view, now.view);
    if (start.selection != selection_of(document)) step.selection = std::move(start.selection);
    document.history.undo_stack.push_back(std::move(step));
    while (document.history.undo_stack.size() > kUndoLimit) document.history.undo_stack.pop_front();
    document.history.redo_stack.clear();
    document.history.scene_dirty = true;
    return true;
}

// Moves the scene onto `to` and reads the last step of `from` back as the scene; what the step keeps beside the scene
// swaps with what stands there now, so that going the other way brings it back.
bool SceneHistory::step_history(StudioDocument& document, std::deque<HistoryStep>& from, std::deque<HistoryStep>& to) {
    if (document.history.gesture) end_gesture(document);
    if (from.empty()) return false;
    HistoryStep step = std::move(from.back());
    from.pop_back();
    HistoryStep left;
    left.scene = scene_known(document) ? known_text(*document.history.known) : document.scene.to_json_pretty();
    left.scene_template = document.current_template;
    const BesideScene now = read_beside(document);
    if (step.beside.blueprint) left.beside.blueprint = now.blueprint;
    if (step.beside.scene_file) left.beside.scene_file = now.scene_file;
    if (step.beside.game_name) left.beside.game_name = now.game_name;
    if (step.beside.caption) left.beside.caption = now.caption;
    if (step.beside.view) left.beside.view = now.view;
    if (step.selection) left.selection = selection_of(document);
    to.push_back(std::move(left));
    std::optional<Scene> parsed = Scene::from_json(step.scene);
    if (!parsed) return false;
    document.scene = std::move(*parsed);
    document.current_template = step.scene_template;
    document.history.scene_dirty = true;
    if (document.beside.put) document.beside.put(step.beside);
    if (step.selection) put_selection(document, *step.selection);
    return true;
}

bool change_scene(StudioDocument& document, const std::function<void()>& change) {
    ChangeStart start = begin_change(document);
    if (change) change();
    return finish_change(document, std::move(start));
}

ChangeStart begin_change(StudioDocument& document) {
    ChangeStart start;
    // A change passing the door while a gesture is under way is the gesture's control changing a value.
    if (document.history.open_changes == 0 && document.history.gesture) document.history.gesture->edited = true;
    if (document.history.open_changes == 0 && !document.history.gesture) {
        document.history.change_start = SceneHistory::take_start(document);
        start.outer = true;
    }
    ++document.history.open_changes;
    return start;
}

bool finish_change(StudioDocument& document, ChangeStart start) {
    if (document.history.open_changes > 0) --document.history.open_changes;
    if (!start.outer || !document.history.change_start) return true;
    SceneBefore before = std::move(*document.history.change_start);
    document.history.change_start.reset();
    return SceneHistory::record_step(document, std::move(before));
}

void take_with_scene(StudioDocument& document, const std::function<void()>& change) {
    // Open as a change that records nothing: what passes the door inside is part of it.
    ++document.history.open_changes;
    if (change) change();
    --document.history.open_changes;
}

void run_game_change(StudioDocument& document, const std::function<bool()>& change) {
    if (!change || !change()) return;
    document.history.scene_dirty = true;
    // A gesture that ends without a step puts back the mark it found: the game's edit is kept in it.
    if (document.history.gesture) document.history.gesture->unsaved = true;
}

void begin_gesture(StudioDocument& document) {
    if (document.history.gesture) end_gesture(document);
    document.history.gesture = SceneHistory::take_start(document);
}

void gesture_moved(StudioDocument& document) {
    if (!document.history.gesture) return;
    document.history.gesture->edited = true;
    document.history.scene_dirty = true;
}

bool end_gesture(StudioDocument& document) {
    if (!document.history.gesture) return false;
    SceneBefore start = std::move(*document.history.gesture);
    document.history.gesture.reset();
    const bool was_unsaved = start.unsaved;
    if (start.edited && SceneHistory::record_step(document, std::move(start))) return true;
    document.history.scene_dirty = was_unsaved;
    return false;
}

bool undo_step(StudioDocument& document) {
    return SceneHistory::step_history(document, document.history.undo_stack, document.history.redo_stack);
}

bool redo_step(StudioDocument& document) {
    return SceneHistory::step_history(document, document.history.redo_stack, document.history.undo_stack);
}

void mark_saved(StudioDocument& document) {
    document.history.scene_dirty = false;
    if (document.history.play_history) document.history.play_history->scene_dirty = false;
}

void start_history(StudioDocument& document) {
    document.history.undo_stack.clear();
    document.history.redo_stack.clear();
    document.history.scene_dirty = false;
    document.history.gesture.reset();
}

void start_play_copy(StudioDocument& document) {
    if (document.history.gesture) end_gesture(document);
    document.play_snapshot = document.scene;
    SceneHistory& history = document.history;
    history.play_history = KeptHistory{history.undo_stack, history.redo_stack, history.scene_dirty};
}

void end_play_copy(StudioDocument& document) {
    document.history.gesture.reset();
    if (document.play_snapshot) {
        document.scene = std::move(*document.play_snapshot);
        document.play_snapshot.reset();
    }
    if (document.history.play_history) {
        document.history.undo_stack = std::move(document.history.play_history->undo_stack);
        document.history.redo_stack = std::move(document.history.play_history->redo_stack);
        document.history.scene_dirty = document.history.play_history->scene_dirty;
        document.history.play_history.reset();
    }
    // A change that stops play is a change of the edit scene: it starts from it.
    if (document.history.change_start) document.history.change_start = SceneHistory::take_start(document);
}

Scene& edit_scene(StudioDocument& document) { return document.play_snapshot ? *document.play_snapshot : document.scene; }

bool can_undo(const StudioDocument& document) { return !document.history.undo_stack.empty(); }

bool can_redo(const StudioDocument& document) { return !document.history.redo_stack.empty(); }

bool unsaved(const StudioDocument& document) { return document.history.scene_dirty; }

bool gesture_under_way(const StudioDocument& document) { return document.history.gesture.has_value(); }

std::size_t undo_steps(const StudioDocument& document) { return document.history.undo_stack.size(); }

std::size_t redo_steps(const StudioDocument& document) { return document.history.redo_stack.size(); }

const HistoryStep* last_undo_step(const StudioDocument& document) {
    return document.history.undo_stack.empty() ? nullptr : &document.history.undo_stack.back();
}

void set_unsaved(StudioDocument& document, bool value) { document.history.scene_dirty = value; }

void push_undo_step(StudioDocument& document, HistoryStep step) {
    document.history.undo_stack.push_back(std::move(step));
    while (document.history.undo_stack.size() > kUndoLimit) document.history.undo_stack.pop_front();
}

void push_redo_step(StudioDocument& document, HistoryStep step) {
    document.history.redo_stack.push_back(std::move(step));
}

void forget_undo_steps(StudioDocument& document) { document.history.undo_stack.clear(); }

void forget_redo_steps(StudioDocument& document) { document.history.redo_stack.clear(); }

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
