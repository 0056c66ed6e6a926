// Play runs on a copy of the edit scene: a save in play or pause (Ctrl+S, Save As, the guard's "Save & Continue")
// writes the edit scene that stop brings back, never the played one; stop brings back the scene, the unsaved mark and
// the history of before play, whatever play did to them (a quick load with F9 included).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "editor/commands/studio_keys.h"
#include "editor/editor_state.h"
#include "editor/services/studio_log.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_guard.h"
#include "editor/shell/studio_shell.h"
#include "engine/gameplay/save_slots.h"
#include "engine/world/scene_templates.h"
#include "tests/editor/editor_frame_input.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The scene a file holds, as the studio writes it.
std::string scene_in(const fs::path& path) {
    const auto scene = Scene::from_json(file_text(path));
    return scene ? scene->to_json_pretty() : std::string();
}

class PlayCopy : public ::testing::Test {
protected:
    void SetUp() override {
        s.language = Language::English;
        fs::create_directories(folder);
        s.load_template(ProjectTemplate::FootballStadium);
        ASSERT_TRUE(save_project_file(s, file, &shell));
        // An edit of the user's, unsaved, with its step: what play must leave as it is.
        s.spawn_quick_cube();
        edit_scene = s.document.scene.to_json_pretty();
        ASSERT_TRUE(unsaved(s.document));
        ASSERT_EQ(undo_steps(s.document), 1u);
    }

    /// Moves an entity of the played scene, as the simulation does.
    void play_moves_the_scene() {
        for (Entity& e : s.document.scene.entities)
            if (e.tag == "HomePlayer") {
                e.transform.position.y = 0.9;
                break;
            }
        ASSERT_NE(s.document.scene.to_json_pretty(), edit_scene);
    }

    EditorState s;
    StudioShell shell;
    const fs::path folder = testing::test_home() / "play-copy";
    const fs::path file = folder / "derby.quorscene";
    std::string edit_scene;
};

// Ctrl+S in play and in pause writes the edit scene; after stop the title shows no " *" and the editor shows what
// the file holds.
TEST_F(PlayCopy, CtrlSInPlayOrPauseWritesTheEditSceneThatStopBringsBack) {
    std::size_t steps = 1;
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "pause" : "play");
        s.enter_play();
        if (paused) s.pause_play();
        play_moves_the_scene();
        StudioKeyPress save;
        save.name = "S";
        save.command = true;
        EXPECT_EQ(apply_studio_key(s, shell, save, nullptr), StudioKeyEffect::None);
        EXPECT_NE(s.document.play_state, 0) << "the save leaves play running";
        s.stop_play();
        EXPECT_EQ(s.document.scene.to_json_pretty(), scene_in(file)) << "the file holds the scene the editor shows";
        EXPECT_FALSE(unsaved(s.document));
        EXPECT_EQ(window_title_string(s, shell).find(" *"), std::string::npos);
        EXPECT_EQ(undo_steps(s.document), steps) << "the history of before play";
        // An edit after the save marks the scene again, for the next round.
        s.spawn_quick_cube();
        ++steps;
        edit_scene = s.document.scene.to_json_pretty();
    }
}

// Save As in play writes the edit scene under the new name; the guard's "Save & Continue" from play too, and the
// action it held runs on the edit scene.
TEST_F(PlayCopy, SaveAsAndTheGuardsSaveWriteTheEditSceneFromPlay) {
    s.enter_play();
    play_moves_the_scene();
    const fs::path other = folder / "derby-copy.quorscene";
    ASSERT_TRUE(save_project_file(s, other, &shell));
    s.stop_play();
    EXPECT_EQ(scene_in(other), s.document.scene.to_json_pretty());
    EXPECT_EQ(s.session.scene_path, other);
    EXPECT_FALSE(unsaved(s.document));

    s.spawn_quick_cube();
    const std::string unsaved_edit = s.document.scene.to_json_pretty();
    s.enter_play();
    s.pause_play();
    play_moves_the_scene();
    request_guarded_action(s, shell, PendingDirtyAction::Quit, {}, ProjectTemplate::OpenWorldCity);
    ASSERT_TRUE(s.modals.show_unsaved_guard);
    ASSERT_TRUE(guard_save_all(s, shell));
    EXPECT_EQ(scene_in(other), unsaved_edit) << "the guard saved the edit scene, not the paused one";
}

// Stop brings back the scene, the mark and the history of before play, whatever play did: its own changes and a quick
// load with F9 (which in play is play's and leaves nothing behind); the next Ctrl+Z then undoes the edit of before
// play, not the load.
TEST_F(PlayCopy, StopBringsBackTheSceneMarkAndHistoryOfBeforePlayAfterAQuickLoad) {
    SaveSlotManager::delete_slot(SaveSlotManager::default_saves_dir(), "quicksave");
    StudioKeyPress key;
    key.name = "F5";
    apply_studio_key(s, shell, key, nullptr);
    const auto before_undo = undo_steps(s.document);
    s.enter_play();
    for (int i = 0; i < 20; ++i) s.run_frame(testing::frame_of(1.0f / 60.0f));
    s.spawn_quick_cube();  // a change in play: a step of play's own
    key.name = "F9";
    apply_studio_key(s, shell, key, nullptr);
    ASSERT_EQ(s.services.log.toast_text, "Loaded slot: quicksave");
    EXPECT_TRUE(unsaved(s.document));
    s.stop_play();
    EXPECT_EQ(s.document.scene.to_json_pretty(), edit_scene);
    EXPECT_TRUE(unsaved(s.document)) << "the edit of before play is still unsaved";
    EXPECT_EQ(undo_steps(s.document), before_undo);
    EXPECT_FALSE(can_redo(s.document));
    // The next undo takes back the edit of before play.
    s.undo();
    EXPECT_EQ(s.document.scene.to_json_pretty(), scene_in(file));

    // From a saved scene, play and stop leave it saved.
    ASSERT_TRUE(load_project_file(s, file, &shell));
    s.enter_play();
    play_moves_the_scene();
    apply_studio_key(s, shell, key, nullptr);
    s.stop_play();
    EXPECT_FALSE(unsaved(s.document));
    EXPECT_FALSE(can_undo(s.document));
    EXPECT_EQ(window_title_string(s, shell).find(" *"), std::string::npos);
}

}  // namespace
}  // namespace quor::editor
