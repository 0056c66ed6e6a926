// The scene's one door checked around one command as a user runs it from a saved scene, in edit, play or pause:
// the scene changed exactly when there is one undo step and the unsaved mark; that step brings back the scene, its
// template, file, title, view and selection of before; a load is a scene of its own (no step, nothing unsaved); after stop the
// scene, mark and history are those of before play; and the file a save writes in that mode opens in another studio
// as the scene the editor shows, on the same template. Every failure names the command. Shared by the chain tests of the palette and keys
// (tests/editor) and of the labs (tests/lab_tabs).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "editor/document/studio_document.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_guard.h"
#include "editor/shell/studio_shell.h"
#include "engine/world/scene_templates.h"

namespace quor::editor::testing {

/// The play modes a command is run in.
enum class DoorMode : std::uint8_t { Edit, Playing, Paused };

inline const char* mode_name(DoorMode mode) {
    switch (mode) {
        case DoorMode::Edit: return "edit";
        case DoorMode::Playing: return "play";
        case DoorMode::Paused: return "pause";
    }
    return "?";
}

/// What a command finds and what its undo must bring back.
struct DoorBefore {
    std::string scene;
    std::uint8_t scene_template = 0;
    std::string blueprint;
    std::string file;
    std::string title;  ///< the window title without the unsaved mark
    ViewPose view;
    SelectionMark selection;
    std::size_t undo_steps = 0;
    std::size_t redo_steps = 0;
    bool unsaved = false;
    std::size_t log_lines = 0;
};

/// The window title without its unsaved mark.
inline std::string title_without_mark(std::string title) {
    if (title.size() >= 2 && title.ends_with(" *")) title.resize(title.size() - 2);
    return title;
}

inline ViewPose view_of(const EditorState& s) {
    const ViewportCamera& c = s.viewport.camera;
    return ViewPose{c.target, c.distance, c.yaw, c.pitch, c.fov_deg};
}

inline DoorBefore door_before(const EditorState& s, const StudioShell& shell) {
    DoorBefore b;
    b.scene = s.document.scene.to_json_pretty();
    b.scene_template = s.document.current_template;
    b.blueprint = s.gameplay.blueprint.to_json_pretty();
    b.file = s.session.scene_path.string();
    b.title = title_without_mark(window_title_string(s, shell));
    b.view = view_of(s);
    b.selection = SelectionMark{s.document.selected_entity, s.document.multi_selection};
    b.undo_steps = undo_steps(s.document);
    b.redo_steps = redo_steps(s.document);
    b.unsaved = unsaved(s.document);
    b.log_lines = s.services.log.lines.size();
    return b;
}

/// Whether the log got a line of a scene of its own (a template loaded or a scene opened) since `before`.
inline bool loaded_since(const EditorState& s, const DoorBefore& before) {
    const auto& lines = s.services.log.lines;  // newest first
    const std::size_t fresh = lines.size() > before.log_lines ? lines.size() - before.log_lines : 0;
    for (std::size_t i = 0; i < fresh && i < lines.size(); ++i) {
        const std::string& line = lines[i];
        for (const std::string_view mark : {"Template loaded: ", "\xC5\x9E" "ablon y\xC3\xBC" "klendi: ", "Scene opened: ",
                                            "Sahne a\xC3\xA7\xC4\xB1ld\xC4\xB1: "})
            if (line.find(mark) != std::string::npos) return true;
    }
    return false;
}

/// What a command did to the scene.
enum class DoorOutcome : std::uint8_t { Unchanged, Changed, Loaded };

/// Runs `command` named `name` on the studio and checks the door's rules around it (the history was empty and the
/// scene saved before it). The undo of a change is taken and redone, so that the studio is left as the command left
/// it. A parked guarded action (a template load waiting for the end of the frame) runs, as the frame would run it.
inline DoorOutcome expect_through_door(EditorState& s, StudioShell& shell, const std::string& name,
                                       const std::function<void()>& command) {
    SCOPED_TRACE(name);
    const DoorBefore before = door_before(s, shell);
    command();
    if (!s.modals.show_unsaved_guard && shell.guard.pending_action != PendingDirtyAction::None)
        execute_pending_dirty_action(s, shell);
    // The scene as its user has it: what a goal's celebration lends of it is the running game's, no change of theirs.
    const std::string after = scene_as_user_left(s.features, s.document.scene).to_json_pretty();
    const bool changed = after != before.scene || s.document.current_template != before.scene_template ||
                         s.gameplay.blueprint.to_json_pretty() != before.blueprint;
    if (!changed) {
        EXPECT_EQ(undo_steps(s.document), before.undo_steps) << name << ": a step where the scene did not change";
        EXPECT_EQ(unsaved(s.document), before.unsaved) << name << ": the mark moved where the scene did not change";
        return DoorOutcome::Unchanged;
    }
    if (loaded_since(s, before) && !can_undo(s.document)) {
        EXPECT_FALSE(unsaved(s.document)) << name << ": a scene of its own starts saved";
        return DoorOutcome::Loaded;
    }
    EXPECT_EQ(undo_steps(s.document), before.undo_steps + 1) << name << ": changed the scene without one undo step";
    EXPECT_TRUE(unsaved(s.document)) << name << ": changed the scene without the unsaved mark";
    EXPECT_NE(window_title_string(s, shell).find(" *"), std::string::npos) << name << ": the title shows no \" *\"";
    if (undo_steps(s.document) != before.undo_steps + 1) return DoorOutcome::Changed;
    const std::string changed_scene = after;
    s.undo();
    EXPECT_EQ(s.document.scene.to_json_pretty(), before.scene) << name << ": undo did not bring back the scene";
    EXPECT_EQ(s.document.current_template, before.scene_template) << name << ": undo did not bring back the template";
    EXPECT_EQ(s.gameplay.blueprint.to_json_pretty(), before.blueprint) << name << ": undo did not bring back the script";
    EXPECT_EQ(s.session.scene_path.string(), before.file) << name << ": undo did not bring back the file";
    EXPECT_EQ(title_without_mark(window_title_string(s, shell)), before.title) << name << ": undo: another title";
    EXPECT_EQ(view_of(s), before.view) << name << ": undo did not bring back the view";
    EXPECT_TRUE((SelectionMark{s.document.selected_entity, s.document.multi_selection} == before.selection))
        << name << ": undo did not bring back the selection";
    EXPECT_TRUE(unsaved(s.document)) << name << ": an undo leaves the scene unsaved";
    s.redo();
    EXPECT_EQ(s.document.scene.to_json_pretty(), changed_scene) << name << ": redo did not bring the change back";
    return DoorOutcome::Changed;
}

/// The scene as another studio (`viewer`, started apart from the one checked) opens it from `file`, with its template.
inline std::pair<std::string, std::uint8_t> opened_in(EditorState& viewer, const std::filesystem::path& file) {
    if (!load_project_file(viewer, file, nullptr)) return {};
    return {viewer.document.scene.to_json_pretty(), viewer.document.current_template};
}

/// Runs `command` in `mode` from the studio as it stands (a saved scene, no history) and checks the door's rules,
/// and around play: stop brings back the scene, mark and history of before play; a save in that mode writes the
/// scene the editor shows after stop, as another studio (`viewer`) opens it from `scratch`.
inline DoorOutcome expect_through_door_in(EditorState& s, StudioShell& shell, const std::string& name, DoorMode mode,
                                          const std::filesystem::path& scratch, EditorState& viewer,
                                          const std::function<void()>& command) {
    const std::string label = name + " [" + mode_name(mode) + "]";
    const DoorBefore edit = door_before(s, shell);
    if (mode != DoorMode::Edit) s.enter_play();
    if (mode == DoorMode::Paused) s.pause_play();
    const DoorOutcome outcome = expect_through_door(s, shell, label, command);
    const bool still_playing = s.document.play_state != 0;
    if (mode != DoorMode::Edit && still_playing) {
        // Saved in play: the edit scene goes to the file; stop brings back the scene of before play, now saved.
        const bool saved = save_project_file(s, scratch, nullptr);
        EXPECT_TRUE(saved) << label;
        s.stop_play();
        Scene shown = s.document.scene;
        shown.blueprint.clear();
        std::optional<Scene> kept = Scene::from_json(edit.scene);
        if (kept) kept->blueprint.clear();
        EXPECT_TRUE(kept && shown.to_json_pretty() == kept->to_json_pretty()) << label << ": stop brought back another scene";
        EXPECT_EQ(undo_steps(s.document), edit.undo_steps) << label << ": stop brought back another history";
        EXPECT_EQ(redo_steps(s.document), edit.redo_steps) << label << ": stop brought back another history";
        EXPECT_FALSE(unsaved(s.document)) << label << ": saved in play, the scene stop brings back is the saved one";
        if (saved) { EXPECT_EQ(opened_in(viewer, scratch).first, s.document.scene.to_json_pretty()) << label << ": the file"; }
        return outcome;
    }
    if (outcome == DoorOutcome::Unchanged) return outcome;
    if (s.document.play_state != 0) s.stop_play();
    // What a save now writes is what the editor shows, and a fresh studio opens it with the same template.
    if (save_project_file(s, scratch, nullptr)) {
        const auto [scene, tpl] = opened_in(viewer, scratch);
        EXPECT_EQ(scene, s.document.scene.to_json_pretty()) << label << ": the file opens as another scene";
        EXPECT_EQ(tpl, s.document.current_template) << label << ": the file opens on another template";
    } else {
        ADD_FAILURE() << label << ": the scene could not be saved";
    }
    return outcome;
}

}  // namespace quor::editor::testing
