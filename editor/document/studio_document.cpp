#include "editor/document/studio_document.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/scene_text.h"
#include "engine/scene/written_alike.h"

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

// Every comparison of the door is of values written alike (engine/scene/written_alike.h): a number by its bits, so
// that a value moved between 0 and -0, which writes another text, is a change.

// Whether two stores hold the same data components: the same pools with the same rows and values.
bool same_components(const ComponentStore& a, const ComponentStore& b) {
    if (a.registry() != b.registry()) return false;
    return std::equal(a.pools().begin(), a.pools().end(), b.pools().begin(), b.pools().end(),
                      [](const auto& x, const auto& y) {
                          return x.first == y.first && x.second.schema_version == y.second.schema_version &&
                                 x.second.slots == y.second.slots && x.second.entities == y.second.entities &&
                                 std::equal(x.second.columns.begin(), x.second.columns.end(),
                                            y.second.columns.begin(), y.second.columns.end(),
                                            [](const auto& c, const auto& d) { return written_alike(c, d); });
                      });
}

// Whether the entity lists are written alike: the entities the document writes (the persistent ones), in order, are
// the same values.
bool same_entities(const EntityList& a, const EntityList& b) {
    auto x = a.begin();
    auto y = b.begin();
    for (;;) {
        while (x != a.end() && !x->persistent) ++x;
        while (y != b.end() && !y->persistent) ++y;
        if (x == a.end() || y == b.end()) return x == a.end() && y == b.end();
        if (!written_alike(*x++, *y++)) return false;
    }
}

// Whether the two scenes are the same value in every part their documents are written from (the name, the
// environment, the HUD, the visual script, the entities the document writes and the data components), so that their
// documents are the same text under the same component types. The instance batches and the next id are not written;
// a field of an entity that its part does not write is compared all the same.
bool same_scene(const Scene& a, const Scene& b) {
    return a.name == b.name && a.blueprint == b.blueprint && written_alike(a.environment, b.environment) &&
           written_alike(a.hud_canvas, b.hud_canvas) && same_entities(a.entities, b.entities) &&
           same_components(a.component_store, b.component_store);
}

// For each entity of `copy`, its object in `text`, the document written of it with `index` (empty for an entity the
// document leaves out); none when the index is not of this list.
std::vector<std::string_view> objects_of(const Scene& copy, const std::string& text, const SceneTextIndex& index) {
    std::vector<std::string_view> objects(copy.entities.size());
    std::size_t written = 0;
    std::size_t i = 0;
    for (const Entity& e : copy.entities) {
        if (e.persistent) {
            if (written >= index.size()) return {};
            objects[i] = index.object(text, written++);
        }
        ++i;
    }
    if (written != index.size()) return {};
    return objects;
}

// Brings `copy` to the value of `scene` in what the document is written from, copying only the entities that
// differ: those of two lists of one length place by place, else those of the longest head and the longest tail
// the two lists share entity by entity (the same ids in the same places), and the run between them (what a spawn,
// a delete or a paste changes, with whatever else the change edited before or after it). The id index and the
// instance batches are not copied: the door's copy is only compared and written. With `objects` (for each entity of
// the copy, its object in a document written before, empty where there is none), `kept` receives for each entity of
// the scene the object of the copy's entity there where the two were written alike under the same data components
// (empty where the entity is to be written afresh); `fresh` counts the written entities that have none. Answers
// whether any part the document is written from differed.
bool bring_up(Scene& copy, const Scene& scene, std::span<const std::string_view> objects,
              std::vector<std::string_view>* kept, std::size_t* fresh) {
    bool differs = false;
    const auto take = [&differs](auto& to, const auto& from, bool same) {
        if (same) return;
        to = from;
        differs = true;
    };
    take(copy.name, scene.name, copy.name == scene.name);
    take(copy.blueprint, scene.blueprint, copy.blueprint == scene.blueprint);
    take(copy.environment, scene.environment, written_alike(copy.environment, scene.environment));
    take(copy.hud_canvas, scene.hud_canvas, written_alike(copy.hud_canvas, scene.hud_canvas));
    copy.next_id = scene.next_id;
    const bool same_store = same_components(copy.component_store, scene.component_store);
    if (!same_store) {
        copy.component_store = scene.component_store;
        differs = true;
    }
    EntityList& to = copy.entities;
    const EntityList& from = scene.entities;
    const std::size_t n = to.size();
    const std::size_t m = from.size();
    const bool reuse = kept != nullptr && same_store && n != 0 && objects.size() == n;
    if (kept != nullptr) kept->assign(reuse ? m : 0, std::string_view{});
    const auto to_begin = to.begin();
    const auto from_begin = from.begin();
    // One entity of the copy and the scene's in its place: its object kept when written alike, else copied.
    const auto pair = [&](std::size_t j, std::size_t i) {
        if (written_alike(to_begin[j], from_begin[i])) {
            if (reuse) (*kept)[i] = objects[j];
            return true;
        }
        to_begin[j] = from_begin[i];
        differs = true;
        return false;
    };
    if (n == m) {
        for (std::size_t i = 0; i < m; ++i) pair(i, i);
    } else {
        const std::size_t shorter = std::min(n, m);
        std::size_t head = 0;
        for (; head < shorter && to_begin[head].id == from_begin[head].id; ++head) pair(head, head);
        std::size_t tail = 0;
        for (; tail < shorter - head && to_begin[n - 1 - tail].id == from_begin[m - 1 - tail].id; ++tail)
            pair(n - 1 - tail, m - 1 - tail);
        to.replace(head, n - head - tail, from_begin + static_cast<std::ptrdiff_t>(head),
                   from.end() - static_cast<std::ptrdiff_t>(tail));
        differs = true;
    }
    if (fresh != nullptr) {
        std::size_t count = 0;
        std::size_t i = 0;
        for (const Entity& e : from) {
            if (e.persistent && (!reuse || (*kept)[i].empty())) ++count;
            ++i;
        }
        *fresh = count;
    }
    return differs;
}

// A text held as a step: its heap no more than its length (and a sixty-fourth).
std::string tight(std::string text) {
    if (text.capacity() > text.size() + text.size() / 64) text.shrink_to_fit();
    return text;
}

// The scene's document with where its entities' objects stand, reserved at the length of the last one the door
// wrote and a little over (room for twice the entities written afresh at the length of an average one, at most a
// 128th), so that it is written without growing and held without much to spare. The entities `kept` gives objects
// for are taken from the document before. It lies in ordinary pages: a machine short of free memory compacts memory
// to give huge pages as they are first written, which made a change's system time many times a serialisation's.
// It is written into the door's spare heap when that fits it without much to spare, else into new memory.
std::string write_document(const Scene& scene, std::size_t last_length, std::size_t fresh,
                           std::span<const std::string_view> kept, SceneTextIndex& index, std::string& spare) {
    const std::size_t each = scene.entities.empty() ? 0 : last_length / scene.entities.size();
    const std::size_t room = last_length != 0 ? last_length + 4096 + std::min(2 * fresh * each, last_length / 128) : 0;
    std::string buffer;
    if (room != 0 && spare.capacity() >= room && spare.capacity() <= room + room / 128) buffer = std::move(spare);
    spare = std::string();
    return write_scene_text(scene, room, kept, &index, false, std::move(buffer));
}

// Keeps the heap of a document the door no longer needs for the next one, the larger of it and the one kept before.
void let_go(SceneKnown& known, std::string text) {
    if (text.capacity() <= known.spare.capacity()) return;
    text.clear();
    known.spare = std::move(text);
}

// The document of the scene the door wrote down last, written now when it was not yet: afresh, or, where the running
// game moved the copy since its document, from that document's objects of the entities it left as they were.
std::string& known_text(SceneKnown& known) {
    if (!known.text) {
        known.text = write_document(known.scene, known.length, 0, {}, known.index, known.spare);
        known.length = known.text->size();
    } else if (known.pending) {
        SceneTextIndex index;
        std::string text =
            write_document(known.scene, known.text->size(), known.pending_fresh, *known.pending, index, known.spare);
        known.pending.reset();
        let_go(known, std::move(*known.text));
        known.text = std::move(text);
        known.index = std::move(index);
        known.length = known.text->size();
    }
    return *known.text;
}

// For each entity of the door's copy, its object in the document the door holds (written or to be written).
std::vector<std::string_view> known_objects(const SceneKnown& known) {
    if (!known.text) return {};
    if (known.pending) return *known.pending;
    return objects_of(known.scene, *known.text, known.index);
}

// The door no longer holds a document.
void forget_text(SceneKnown& known) {
    known.text.reset();
    known.pending.reset();
    known.index = SceneTextIndex{};
}

// The scene the door writes once its copy is brought up to the scene: the scene itself, or, while the running game
// has lent of its entities, the copy with what the user left there put back (the loans never reach a step).
const Scene& scene_to_write(StudioDocument& document, SceneKnown& known) {
    if (document.give_back_lent && document.give_back_lent(known.scene)) return known.scene;
    return document.scene;
}

// Sets the part of `step` that the change moved: the part as it was before, when it is not what it is now.
template <class T>
void keep_moved(std::optional<T>& kept, const std::optional<T>& before, const std::optional<T>& now) {
    if (before && before != now) kept = before;
}

}  // namespace

// Brings the door's copy up to the scene (the running game may have moved it beside the door), and with it the
// document the door holds: the objects of the entities that stayed the same are taken from it, the others written.
// A door that holds no document, or one written under other component types, holds none afterwards.
void SceneHistory::write_down(StudioDocument& document) {
    if (!document.history.known) document.history.known.emplace();
    SceneKnown& known = *document.history.known;
    const bool same_types = known.types_revision == types_revision(document.scene);
    const bool with_text = known.text && same_types;
    std::vector<std::string_view> kept;
    std::size_t fresh = 0;
    const std::vector<std::string_view> objects = with_text ? known_objects(known) : std::vector<std::string_view>{};
    const bool differs = bring_up(known.scene, document.scene, objects, with_text ? &kept : nullptr, &fresh);
    if (!differs && same_types) return;
    known.types_revision = types_revision(document.scene);
    if (!with_text) {
        if (document.give_back_lent) document.give_back_lent(known.scene);
        forget_text(known);
        return;
    }
    const Scene& written = scene_to_write(document, known);
    if (&written != &known.scene) {
        // Written when a step needs it (a change that changes nothing writes none).
        known.pending = std::move(kept);
        known.pending_fresh = fresh;
        return;
    }
    SceneTextIndex index;
    std::string text = write_document(written, known.text->size(), fresh, kept, index, known.spare);
    kept.clear();
    known.pending.reset();
    let_go(known, std::move(*known.text));
    known.text = std::move(text);
    known.index = std::move(index);
    known.length = known.text->size();
}

// The scene as a change finds it, for the change that is not inside another one: the door's copy and its document
// brought up to it. The document carries the descriptions of the scene's data component types as they are when it
// is written, and a change may edit them: for a scene with data components the document is written at once, when the
// door does not hold it yet.
SceneBefore SceneHistory::take_start(StudioDocument& document) {
    write_down(document);
    SceneBefore start;
    if (!document.scene.component_store.empty()) known_text(*document.history.known);
    start.step.scene_template = document.current_template;
    start.beside = read_beside(document);
    start.selection = selection_of(document);
    start.unsaved = document.history.scene_dirty;
    return start;
}

// One step back to `start`, only when the scene's document or its template is not what it was; the scene is then
// unsaved. The scene as the change found it is the one the door wrote down (`take_start`), and its document is the
// step. A step writes one document: the one of the scene after the change, which the next change starts from, with
// the objects of the entities the change left as they were taken from the document before; and, when the door did
// not hold that one, the document before too. A change that records nothing writes none (where the door does not
// hold the document before, the scene is compared with its copy first).
bool SceneHistory::record_step(StudioDocument& document, SceneBefore start) {
    const BesideScene now = read_beside(document);
    const bool same_beside =
        document.current_template == start.step.scene_template && start.beside.blueprint == now.blueprint;
    if (!document.history.known) return false;  // never: every start writes the scene down
    SceneKnown& known = *document.history.known;
    const bool same_types = known.types_revision == types_revision(document.scene);
    // Where the door holds no document of the scene as the change found it, nothing is written when the scene stayed
    // as it was.
    if ((!known.text || known.pending) && same_types && same_beside &&
        known.scene.entities.size() == document.scene.entities.size() && same_scene(known.scene, document.scene))
        return false;
    known_text(known);
    std::string before = std::move(*known.text);
    SceneTextIndex before_index = std::move(known.index);
    forget_text(known);
    std::vector<std::string_view> kept;
    std::size_t fresh = 0;
    const std::vector<std::string_view> objects =
        same_types ? objects_of(known.scene, before, before_index) : std::vector<std::string_view>{};
    const bool differs = bring_up(known.scene, document.scene, objects, same_types ? &kept : nullptr, &fresh) ||
                         !same_types;
    if (differs) {
        known.text = write_document(scene_to_write(document, known), before.size(), fresh, kept, known.index, known.spare);
        known.length = known.text->size();
        known.types_revision = types_revision(document.scene);
    }
    kept.clear();
    const bool changed = differs && *known.text != before;
    if (!differs) {
        known.text = std::move(before);
        known.index = std::move(before_index);
    }
    if (!changed) {
        if (differs) let_go(known, std::move(before));
        if (same_beside) return false;
        start.step.scene = *known.text;
        start.step.index = known.index;
    } else {
        start.step.scene = tight(std::move(before));
        start.step.index = std::move(before_index);
        start.step.index.shrink_to_fit();
    }
    HistoryStep step = std::move(start.step);
    keep_moved(step.beside.blueprint, start.beside.blueprint, now.blueprint);
    keep_moved(step.beside.scene_file, start.beside.scene_file, now.scene_file);
    keep_moved(step.beside.game_name, start.beside.game_name, now.game_name);
    keep_moved(step.beside.caption, start.beside.caption, now.caption);
    keep_moved(step.beside.view, start.beside.view, now.view);
    if (start.selection != selection_of(document)) step.selection = std::move(start.selection);
    std::deque<HistoryStep>& undo = document.history.undo_stack;
    undo.push_back(std::move(step));
    for (; undo.size() > kUndoLimit; undo.pop_front()) let_go(known, std::move(undo.front().scene));
    for (HistoryStep& dropped : document.history.redo_stack) let_go(known, std::move(dropped.scene));
    document.history.redo_stack.clear();
    document.history.scene_dirty = true;
    return true;
}

// Moves the scene onto `to` and reads the last step of `from` back as the scene; what the step keeps beside the scene
// swaps with what stands there now, so that going the other way brings it back. The step read back is the scene the
// door holds now, with its document written afresh, which the next change starts from.
bool SceneHistory::step_history(StudioDocument& document, std::deque<HistoryStep>& from, std::deque<HistoryStep>& to) {
    if (document.history.gesture) end_gesture(document);
    if (from.empty()) return false;
    HistoryStep step = std::move(from.back());
    from.pop_back();
    HistoryStep left;
    write_down(document);
    SceneKnown& known = *document.history.known;
    left.scene = tight(std::move(known_text(known)));
    left.index = std::move(known.index);
    left.index.shrink_to_fit();
    forget_text(known);
    left.scene_template = document.current_template;
    const BesideScene now = read_beside(document);
    if (step.beside.blueprint) left.beside.blueprint = now.blueprint;
    if (step.beside.scene_file) left.beside.scene_file = now.scene_file;
    if (step.beside.game_name) left.beside.game_name = now.game_name;
    if (step.beside.caption) left.beside.caption = now.caption;
    if (step.beside.view) left.beside.view = now.view;
    if (step.selection) left.selection = selection_of(document);
    to.push_back(std::move(left));
    // The step is the scene as it was, under the types it was written with: they come back with it.
    const std::uint64_t types_before = types_revision(document.scene);
    std::optional<Scene> parsed = Scene::from_json(step.scene, nullptr, DocumentTypes::TakeDocument);
    if (!parsed) return false;
    document.scene = std::move(*parsed);
    if (types_revision(document.scene) != types_before && document.keep_types) document.keep_types();
    bring_up(known.scene, document.scene, {}, nullptr, nullptr);
    known.types_revision = types_revision(document.scene);
    // The document the door holds is the one of the scene read back, written afresh: a step's text need not read
    // back to itself (a value its reader holds to a range, a type no written entity has).
    known.text = write_document(scene_to_write(document, known), step.scene.size(), 0, {}, known.index, known.spare);
    known.length = known.text->size();
    let_go(known, std::move(step.scene));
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
    // What the user has under way belongs to the edit scene play starts from.
    if (document.end_edits) document.end_edits();
    if (document.history.gesture) end_gesture(document);
    document.play_snapshot = document.scene;
    SceneHistory& history = document.history;
    history.play_history = KeptHistory{history.undo_stack, history.redo_stack, history.scene_dirty, document.current_template};
}

void end_play_copy(StudioDocument& document) {
    // What the user has under way in play ends in play's scene and goes with it.
    if (document.end_edits) document.end_edits();
    document.history.gesture.reset();
    if (document.play_snapshot) {
        document.scene = std::move(*document.play_snapshot);
        document.play_snapshot.reset();
    }
    if (document.history.play_history) {
        document.history.undo_stack = std::move(document.history.play_history->undo_stack);
        document.history.redo_stack = std::move(document.history.play_history->redo_stack);
        document.history.scene_dirty = document.history.play_history->scene_dirty;
        document.current_template = document.history.play_history->scene_template;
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
