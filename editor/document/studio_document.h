// The document the studio edits: the scene with its play-mode copy, the template it came from, the selection,
// the clipboard and prefabs, the undo and redo history and the unsaved mark, with the last comparison
// snapshot and audit of the scene; and the scene's one door, through which every change to it passes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/documents.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_audit.h"
#include "engine/scene/scene_text.h"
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

/// The editor camera's pose: where it looks, from how far and from which angle.
struct ViewPose {
    DVec3 target{};
    float distance = 0.0f;
    float yaw = 0.0f;
    float pitch = 0.0f;
    float fov_deg = 0.0f;
    bool operator==(const ViewPose&) const = default;
};

/// What the studio keeps beside the scene that a change may move and its undo step then brings back: the visual
/// script the scene's file is saved with (a change to it is a change to the scene), the scene's file, the game named
/// in the title, the match-up named over the scene and the editor camera. A part left empty is one the step leaves
/// as it is.
struct BesideScene {
    std::optional<std::string> blueprint{};
    std::optional<std::string> scene_file{};
    std::optional<std::string> game_name{};
    std::optional<SceneCaption> caption{};
    std::optional<ViewPose> view{};
};

/// How the document reads what stands beside the scene (every part filled) and puts parts of it back (only the
/// filled ones). The studio state gives both; a document alone has neither, and its steps keep the scene, its
/// template and the selection.
struct BesideLink {
    std::function<BesideScene()> read;
    std::function<void(const BesideScene&)> put;
};

/// The selection as a step keeps it.
struct SelectionMark {
    std::optional<std::uint64_t> primary;
    std::vector<std::uint64_t> multi;
    bool operator==(const SelectionMark&) const = default;
};

/// One step of the history: the scene as a document with the template it came from, and what the change moved
/// beside it (the selection, the file, the game, the match-up, the view), to be put back with it; with where the
/// document's entity objects stand (empty when not known), for the change after an undo or a redo to take them.
struct HistoryStep {
    std::string scene;
    std::uint8_t scene_template = 0;
    BesideScene beside{};
    std::optional<SelectionMark> selection{};
    SceneTextIndex index{};
};

/// The scene, its template, the selection, the unsaved mark and what stands beside them as a change found them.
struct SceneBefore {
    HistoryStep step;
    BesideScene beside;
    SelectionMark selection;
    bool unsaved = false;
    /// For a gesture: its control reported a changed value (only then may it record a step).
    bool edited = false;
};

/// What `begin_change` hands to `finish_change`: whether the change is the outer one, which records the step (one
/// inside another change or inside a gesture is part of that one).
struct ChangeStart {
    bool outer = false;
};

/// The scene as the door last wrote it down: a copy of what its document is written from, its document once written
/// with where the entities' objects stand in it, the revision of the component types the document is written under
/// and the length of the last document the door wrote. A change that finds the scene of the same value starts from
/// it without copying the scene again; one that finds another scene writes down what differs. The heap of a document
/// the door let go is kept empty for the next one that fits it. Where the running game moved the scene beside the
/// door, the document of the copy is written only when a step needs it: until then `text` is the document of the
/// copy as it was before, and `pending` holds for each entity of the copy its object in that text (empty where it
/// is to be written afresh), `pending_fresh` how many are.
struct SceneKnown {
    Scene scene;
    std::optional<std::string> text;
    SceneTextIndex index;
    std::optional<std::vector<std::string_view>> pending;
    std::size_t pending_fresh = 0;
    std::uint64_t types_revision = 0;
    std::size_t length = 0;
    std::string spare;
};

/// The history, the unsaved mark and the template of the edit scene, kept while play runs on a copy of it (a quick
/// load or a step in play may bring another template).
struct KeptHistory {
    std::deque<HistoryStep> undo_stack;
    std::deque<HistoryStep> redo_stack;
    bool scene_dirty = false;
    std::uint8_t scene_template = 0;
};

struct StudioDocument;
struct ChangeStart;

/// The scene's history (oldest step first), its unsaved mark and the door's own state: changes open now, the gesture
/// under way and the copy of the scene the door last wrote down. Only the door's functions below write it, and only
/// they may replace it; the rest of the studio reads it through `can_undo`, `can_redo`, `unsaved` and the other
/// readers. A document holding one is copied or moved whole but never assigned over, and its history never moves out
/// of it alone (which would leave the document that stays with none).
class SceneHistory {
public:
    SceneHistory() = default;
    SceneHistory(const SceneHistory&) = default;
    ~SceneHistory() = default;
    SceneHistory& operator=(const SceneHistory&) = delete;
    SceneHistory& operator=(SceneHistory&&) = delete;

private:
    /// Only a whole document moves its history.
    SceneHistory(SceneHistory&&) = default;
    friend struct StudioDocument;

    std::deque<HistoryStep> undo_stack;
    std::deque<HistoryStep> redo_stack;
    bool scene_dirty = false;
    /// The edit scene's history and mark while play runs (stop brings them back with the edit scene).
    std::optional<KeptHistory> play_history;
    /// Changes open now, and the scene as the first of them found it (the ones inside it are part of its step).
    int open_changes = 0;
    std::optional<SceneBefore> change_start;
    /// The gesture under way (a dragged number, a gizmo drag): the scene as it found it.
    std::optional<SceneBefore> gesture;
    /// The scene as the door last wrote it down, which the next change compares with.
    std::optional<SceneKnown> known;

    // The door's own steps (studio_document.cpp).
    static void write_down(StudioDocument& document);
    static SceneBefore take_start(StudioDocument& document);
    static bool record_step(StudioDocument& document, SceneBefore start);
    static bool step_history(StudioDocument& document, std::deque<HistoryStep>& from, std::deque<HistoryStep>& to);

    friend ChangeStart begin_change(StudioDocument& document);
    friend bool finish_change(StudioDocument& document, ChangeStart start);
    friend void take_with_scene(StudioDocument& document, const std::function<void()>& change);
    friend void run_game_change(StudioDocument& document, const std::function<bool()>& change);
    friend void begin_gesture(StudioDocument& document);
    friend void gesture_moved(StudioDocument& document);
    friend bool end_gesture(StudioDocument& document);
    friend bool undo_step(StudioDocument& document);
    friend bool redo_step(StudioDocument& document);
    friend void mark_saved(StudioDocument& document);
    friend void start_history(StudioDocument& document);
    friend void start_play_copy(StudioDocument& document);
    friend void end_play_copy(StudioDocument& document);
    friend bool can_undo(const StudioDocument& document);
    friend bool can_redo(const StudioDocument& document);
    friend bool unsaved(const StudioDocument& document);
    friend bool gesture_under_way(const StudioDocument& document);
    friend std::size_t undo_steps(const StudioDocument& document);
    friend std::size_t redo_steps(const StudioDocument& document);
    friend const HistoryStep* last_undo_step(const StudioDocument& document);
    friend void set_unsaved(StudioDocument& document, bool value);
    friend void push_undo_step(StudioDocument& document, HistoryStep step);
    friend void push_redo_step(StudioDocument& document, HistoryStep step);
    friend void forget_undo_steps(StudioDocument& document);
    friend void forget_redo_steps(StudioDocument& document);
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

    /// The history and the unsaved mark: written only by the functions below, the scene's one door.
    SceneHistory history;
    /// What stands beside the scene, for the steps to keep.
    BesideLink beside;
    /// Puts back into the door's copy of the scene what the running game has lent of its entities beside the user (a
    /// goal's celebration's strobe on the floodlights), so that a step holds the scene as its user left it, as a save
    /// writes it; answers whether anything is lent. The studio state gives it; a document alone lends nothing.
    std::function<bool(Scene&)> give_back_lent;
    /// Ends what the user has under way on the scene before another takes its place (an edit under way, a name typed
    /// into a field and not yet confirmed), each as its own step; every way the studio replaces the scene calls it
    /// first. The studio state gives it (`end_edits_under_way`, editor/field_edits.h).
    std::function<void()> end_edits;
    /// Writes the component types down where the project keeps them (its definitions file) after a step gave back
    /// other types than the registry held, so that the file tells the types the scene's values are kept under. The
    /// studio state gives it; a document alone keeps them in the registry only.
    std::function<void()> keep_types;

    std::optional<Scene> diff_snapshot;
    /// The last comparison of the scene with `diff_snapshot`; none before the first.
    std::optional<SceneDiffReport> scene_diff;
    std::optional<SceneAuditReport> scene_audit;
};

// --- the scene's one door ------------------------------------------------------------------------------------------
// Every change to the scene passes here, by one of three ways:
// - the user's edits (palette commands, keys, menu entries, inspector values, gizmos, lab stages and applies, cockpit
//   buttons, pulls, quick loads) pass `change_scene` (or its halves) and, for a continuous edit, a gesture. The door
//   compares the scene's document form (its template and the visual script it is saved with included) before and
//   after, and only when they differ records one undo step back to how it was, with what the change moved beside it,
//   and marks the scene unsaved. A change that leaves the scene as it was records nothing and marks nothing. What
//   an edit costs: the scene is compared with the copy the door wrote down as it is written (a number by its bits,
//   so that 0 and -0 differ), when the change begins and when it ends; the entities that differ are copied (a spawn
//   or a delete copies the run between the entities of the same ids before and after it), and the document the door
//   holds becomes the step. The door then holds the document of the scene after the edit, which the next edit
//   starts from: the objects of the entities that stayed the same are copied from the document before, the others
//   written, so that a document costs about a copy of its text. When the running game moved the scene beside the
//   door, its document is brought up to it the same way, once a step needs it. After an undo or a redo the door
//   holds the document of the scene read back, written afresh, which the next edit starts from. A change that
//   records nothing writes no document (on a scene with data components one is written as it begins when the door
//   does not hold it yet), and a step holds its text with next to nothing to spare;
// - the running game changes the scene beside the history: it never pushes, merges into or clears a step (redo
//   stays). The demo match, live frames, replays and the venue's behaviours write the scene as they run and mark
//   nothing; the visual script's commands (in any mode, the light pulse included) pass `run_game_change`, whose
//   entity edits only mark the scene unsaved;
// - what comes with a scene rather than from anyone (a workspace's dressing of the venue it opens on) passes
//   `take_with_scene`: no step and no mark.
// A scene of its own, undo and redo, play's copy and a save reach the history only through the functions below.

/// Runs `change` as one change to the scene. True when the scene (or its template) differs afterwards; a change inside
/// another one (or inside a gesture) is part of that one's step and answers true.
bool change_scene(StudioDocument& document, const std::function<void()>& change);
/// The two halves of `change_scene`, for a change whose code does not fit in one call: the scene as it is now, then
/// the step recorded when it differs (the same answer as `change_scene`).
ChangeStart begin_change(StudioDocument& document);
bool finish_change(StudioDocument& document, ChangeStart start);

/// `begin_change` where it is made and `finish_change` where it ends: for a change with several ways out.
class SceneChangeScope {
public:
    explicit SceneChangeScope(StudioDocument& document) : document_(document), start_(begin_change(document)) {}
    ~SceneChangeScope() { finish_change(document_, std::move(start_)); }
    SceneChangeScope(const SceneChangeScope&) = delete;
    SceneChangeScope& operator=(const SceneChangeScope&) = delete;

private:
    StudioDocument& document_;
    ChangeStart start_;
};

/// A change that comes with the scene rather than from the user (what a football project's workspace dresses on the
/// venue it opens on): no step of its own and the unsaved mark left as it was; inside another change it is part of
/// that one.
void take_with_scene(StudioDocument& document, const std::function<void()>& change);

/// The running game changes the scene: `change` runs beside the history and answers whether it edited an entity (a
/// visual script's Move Offset, Rotate Yaw, Spawn Prop, Toggle Visibility or Set Glow), which marks the scene unsaved;
/// what else it moves (players, lights, the sun, a replay's poses) marks nothing. No step is pushed, none is merged
/// into (a gesture under way does not take it for the user's edit) and redo stays. Inside a change of the user's (a
/// command that fires the script at once) it is part of that change.
void run_game_change(StudioDocument& document, const std::function<bool()>& change);

/// A continuous edit (a dragged number, a gizmo drag): one step for the whole gesture when its control changed a
/// value (the frames it reported a change call `gesture_moved`; a change passing the door meanwhile counts as one),
/// none when nothing was changed or it ends where it began. Begin keeps the scene as it was (a gesture already under
/// way is finished first); each frame that changes a value marks the scene unsaved at once; end records the step, or
/// puts the mark back as it was. What the running game moves meanwhile makes no step of a press that changed nothing.
void begin_gesture(StudioDocument& document);
void gesture_moved(StudioDocument& document);
bool end_gesture(StudioDocument& document);

// --- steps, saves and new scenes ----------------------------------------------------------------------------------

/// How many undo steps the history keeps.
inline constexpr std::size_t kUndoLimit = 32;

/// Steps back: the scene goes to the redo steps and the last undo step becomes the scene with its template and what
/// it keeps beside the scene (what stands there now goes with the redo step), its data component types as the step
/// describes them (an edit of a type is undone with the values it took). Every step taken marks the scene
/// unsaved, also one back at the saved scene. False with no undo step, or when the step does not read back as a
/// scene (the scene then stays, both stacks moved).
bool undo_step(StudioDocument& document);
/// Steps forward again, the mirror of undo_step.
bool redo_step(StudioDocument& document);
/// After the edit scene was written to its file: it is what the file holds (in play too, where stop brings it back).
void mark_saved(StudioDocument& document);
/// A scene of its own (a template, a file, a new scene) takes the document's place: no history, nothing unsaved,
/// no gesture under way.
void start_history(StudioDocument& document);
/// Play begins on a copy of the edit scene: the edit scene, its history and its mark are kept for stop.
void start_play_copy(StudioDocument& document);
/// Play ends: the edit scene, its template, its history and its mark as they were before play (a save in play
/// included). A change under way that ends play (a template load from play) goes back to the edit scene, not to
/// play's.
void end_play_copy(StudioDocument& document);
/// The scene a save writes: the edit scene, which in play is the one stop brings back.
Scene& edit_scene(StudioDocument& document);
/// Whether an undo (redo) step is there to take.
bool can_undo(const StudioDocument& document);
bool can_redo(const StudioDocument& document);
/// The unsaved mark: whether the scene holds changes its file does not.
bool unsaved(const StudioDocument& document);
/// Whether a gesture is under way.
bool gesture_under_way(const StudioDocument& document);
/// How many undo (redo) steps there are to take.
std::size_t undo_steps(const StudioDocument& document);
std::size_t redo_steps(const StudioDocument& document);
/// The step an undo takes back to; null with none.
const HistoryStep* last_undo_step(const StudioDocument& document);

// Setting a document's history up for a test (the unsaved mark, steps pushed or forgotten without a change to the
// scene) is declared in tests/document_setup.h, which only tests include; the studio has no way to it.

/// Selects the entity alone (or nothing).
void select_single(StudioDocument& document, std::optional<std::uint64_t> id);
/// Adds the entity to the multi-selection as the primary one, or takes it out (the last one left becomes primary).
void toggle_multi_select(StudioDocument& document, std::uint64_t id);

}  // namespace quor::editor
