// The menu bar, its three modals, the project window and the hub drawn in headless UI frames (display size
// and fonts, no back end), with clicks and typing fed through the UI's input queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "editor/app/main_menu_bar.h"
#include "editor/app/modal_keys.h"
#include "editor/app/project_panel.h"
#include "editor/editor_state.h"
#include "editor/commands/studio_keys.h"
#include "editor/features/football_features.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_guard.h"
#include "editor/shell/studio_shell.h"
#include "editor/services/studio_log.h"
#include "editor/shell/studio_lab_link.h"
#include "engine/project/football_workspace_path.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"
#include "tests/document_setup.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

// Draws the menu bar, the project window, the hub and the modals, and works them by clicks and
// keys as a user would. A test puts values straight into state_ and shell_, runs frame() so that
// draw() refills the table of item rectangles, then clicks an item by its key and checks the
// state, the files on disk or the toast. An item has a place only after a frame that drew it, so a
// frame must come between opening a modal and clicking in it. The two objects are built anew for
// each test, so nothing carries over in them.
class StudioMenus : public HeadlessUiTest {
protected:
    // The display must hold the point click_away() presses, (1400, 880), which also lies clear of
    // the project window: that one ends at x 430 and y 760.
    StudioMenus() : HeadlessUiTest(ImVec2(1480.0f, 920.0f)) {}

    void SetUp() override {
        HeadlessUiTest::SetUp();
        state_ = english_state_with_empty_scene();
        // Tests count undo and redo steps from zero and expect the guard to appear only for work
        // they marked unsaved, so both stacks, the mark and the selection are cleared here.
        forget_undo_steps(state_->document);
        forget_redo_steps(state_->document);
        set_unsaved(state_->document, false);
        state_->select_single(std::nullopt);
        shell_ = std::make_unique<StudioShell>();
    }
    void TearDown() override {
        shell_.reset();
        state_.reset();
        HeadlessUiTest::TearDown();
    }

    /// The bar, the project window, the hub and the modals, as the studio orders them.
    void draw() override {
        // The table is emptied before drawing, so a key found in it was drawn in the latest frame;
        // without this, has() would still report items of closed menus and modals.
        studio_item_rects().clear();
        const StudioMenuServices services;
        draw_main_menu_bar(*state_, *shell_, services);
        ImGui::SetNextWindowPos(ImVec2(10, 60));
        ImGui::SetNextWindowSize(ImVec2(420, 700));
        ImGui::Begin("Project Workspace");
        draw_project_workspace_panel(*state_, *shell_, services);
        ImGui::End();
        draw_project_hub_modal(*state_, *shell_, services);
        draw_new_project_modal(*state_, *shell_, services);
        draw_new_scene_modal(*state_, *shell_, services);
        draw_unsaved_guard_modal(*state_, *shell_, services);
    }
    // Answers for the last frame drawn, not for the current state: after changing a flag, run a
    // frame before asking.
    bool has(const std::string& key) const { return studio_item_rects().count(key) != 0; }
    using HeadlessUiTest::at;
    // An overload declared here hides the base class's functions of the same name, which is why
    // the using line above brings them back. The same holds for click below.
    ImVec2 at(const std::string& key) const { return at(studio_item_rects(), key); }
    using HeadlessUiTest::click;
    // Presses at the place the item had in the last frame, so a layout that has changed since
    // needs another frame first.
    void click(const std::string& key) { press_and_release(at(key)); }
    // The pointer moves once and stays put for both presses, because ImGui counts a double click
    // only when the second press falls close to the first in time and place.
    void double_click(ImVec2 where) {
        move_to(where);
        for (int k = 0; k < 2; ++k) {
            button(0, true);
            button(0, false);
        }
    }
    /// A click on empty space closes any open menu.
    void click_away() { press_and_release(ImVec2(1400.0f, 880.0f)); }

    std::unique_ptr<EditorState> state_;
    std::unique_ptr<StudioShell> shell_;
};

// Two languages times four modes gives eight passes, and each pass raises the four modal flags
// together over an open project and a scene with one entity.
TEST_F(StudioMenus, EveryWindowDrawsInEachStateAndLanguage) {
    const fs::path root = panels_home() / "draw-project";
    fs::create_directories(root / "client" / "src");
    // This file on disk is what the row checked in each pass stands for.
    std::ofstream(root / "client" / "src" / "menu.ts") << "export {};\n";
    ASSERT_TRUE(open_project_workspace(*state_, *shell_, root));
    state_->document.scene.spawn("Alpha", Transform64{});
    for (const bool turkish : {false, true}) {
        for (const int mode : {0, 1, 2, 3}) {  // edit, play, photo, live
            SCOPED_TRACE(std::to_string(mode) + (turkish ? " tr" : " en"));
            state_->language = language_of(turkish);
            state_->viewport.photo_mode = mode == 2;
            state_->session.live_view = mode == 3;
            // Play is entered and left by calls, the other modes are plain flags. The play_state
            // tests keep a call from being made twice: mode 1 enters from state 0, and mode 2 then
            // stops it.
            if (mode == 1 && state_->document.play_state == 0) state_->enter_play();
            if (mode != 1 && state_->document.play_state != 0) state_->stop_play();
            state_->modals.show_project_hub = true;
            state_->modals.show_new_project_modal = true;
            state_->modals.show_new_scene_modal = true;
            state_->modals.show_unsaved_guard = true;
            frame();
            frame();
            EXPECT_TRUE(has("menu:File"));
            EXPECT_TRUE(has("menu:Help"));
            EXPECT_TRUE(has("status"));
            EXPECT_TRUE(has("row:client/src/menu.ts"));
            // Modals stack: only the newest one is drawn; all four keep their flags.
            EXPECT_TRUE(state_->modals.show_project_hub && state_->modals.show_new_project_modal && state_->modals.show_new_scene_modal &&
                        state_->modals.show_unsaved_guard);
            // The flags are lowered and one frame is drawn without modals, so the next pass opens
            // them afresh.
            state_->modals.show_project_hub = state_->modals.show_new_project_modal = state_->modals.show_new_scene_modal = false;
            state_->modals.show_unsaved_guard = false;
            frame();
        }
    }
    if (state_->document.play_state != 0) state_->stop_play();
}

TEST_F(StudioMenus, StatusTextNeedsRoomOnTheBar) {
    // The same state at the full 1480 pixels shows the text, so the later absence comes from the
    // width alone.
    frame();
    EXPECT_TRUE(has("status"));
    ImGui::GetIO().DisplaySize = ImVec2(520.0f, 600.0f);  // the six menus leave 220 pixels or less
    frame();
    frame();
    EXPECT_FALSE(has("status"));
}

// Covers both sides of the menu item: a click with no step to take back must change nothing, and a
// click with one step must move it to the redo stack.
TEST_F(StudioMenus, UndoIsGreyedWithAnEmptyStackAndWorksWithOne) {
    // Spawned straight into the scene and not through change_scene, so no undo step is recorded.
    state_->document.scene.spawn("Alpha", Transform64{});
    frame();
    click("menu:Edit");
    ASSERT_TRUE(has("Undo"));
    click("Undo");
    EXPECT_EQ(state_->document.scene.entities.size(), 1u);  // nothing happened
    EXPECT_FALSE(can_redo(state_->document));
    // The greyed click leaves the menu to be dismissed, and the next part has to open it again
    // from a closed bar.
    click_away();

    // change_scene records the scene as it was before the edit. The undo therefore goes from two
    // entities back to one.
    change_scene(state_->document, [&] { state_->document.scene.spawn("Bravo", Transform64{}); });
    frame();
    click("menu:Edit");
    click("Undo");
    EXPECT_EQ(state_->document.scene.entities.size(), 1u);
    EXPECT_EQ(redo_steps(state_->document), 1u);
}

// Without a selection the item is left out of the menu altogether, so the test looks for its key
// and not for a greyed entry.
TEST_F(StudioMenus, CreateEmptyChildOnlyWithASelection) {
    const std::uint64_t a = state_->document.scene.spawn("Alpha", Transform64{});
    frame();
    click("menu:GameObject");
    EXPECT_FALSE(has("Create Empty Child"));
    click_away();
    state_->select_single(a);
    frame();
    click("menu:GameObject");
    ASSERT_TRUE(has("Create Empty Child"));
    click("Create Empty Child");
    ASSERT_EQ(state_->document.scene.entities.size(), 2u);
    // The child is appended after Alpha, so it is found at index 1, and its parent is the id that
    // was selected.
    EXPECT_EQ(state_->document.scene.entities[1].parent, a);
}

TEST_F(StudioMenus, TypingAProjectNameWritesTheBundleIdAndTargetFolder) {
    // The name starts empty so that the typed text is the whole name. The bundle id follows from
    // it in lower case with underscores for spaces: "My Cool Game" ends the id as "my_cool_game".
    state_->modals.new_project_name.clear();
    state_->modals.new_project_folder = "/tmp/games";
    state_->modals.show_new_project_modal = true;
    frame();
    frame();
    click("newproject:name");
    type("My Cool Game");
    EXPECT_EQ(state_->modals.new_project_name, "My Cool Game");
    EXPECT_EQ(state_->modals.new_project_bundle_id, "com.marlowind.my_cool_game");
    // A name of symbols only: the bundle id falls back to "mygame", the target folder to "QuorGame".
    for (int i = 0; i < 12; ++i) keys({ImGuiKey_Backspace});
    // "My Cool Game" has twelve characters, so the twelve backspaces empty the field and the name
    // is now "!!!" alone.
    type("!!!");
    EXPECT_EQ(state_->modals.new_project_bundle_id, "com.marlowind.mygame");
    click("newproject:cancel");
    EXPECT_FALSE(state_->modals.show_new_project_modal);
}

// Drawing the modal writes the corrected index back into the state. The rows run from 0 to 6, so
// 42 becomes 6 and -3 becomes 0, with no click needed.
TEST_F(StudioMenus, TemplateOutsideTheRowsIsHeldToTheLastRow) {
    state_->modals.new_project_template = 42;
    state_->modals.show_new_project_modal = true;
    frame();
    EXPECT_EQ(state_->modals.new_project_template, 6);
    state_->modals.new_project_template = -3;
    frame();
    EXPECT_EQ(state_->modals.new_project_template, 0);
}

TEST_F(StudioMenus, CreatingAProjectClosesTheModalAndOpensIt) {
    state_->modals.new_project_name = "Menu Made";
    state_->modals.new_project_bundle_id = "com.marlowind.menu_made";
    // The test does not make this folder itself; creating the project has to make the path down to
    // the project's own folder.
    state_->modals.new_project_folder = (panels_home() / "made").string();
    state_->modals.new_project_template = 0;
    state_->modals.show_new_project_modal = true;
    frame();
    frame();
    click("newproject:create");
    EXPECT_FALSE(state_->modals.show_new_project_modal);
    EXPECT_EQ(state_->session.game_name, "Menu Made");
    // The folder name keeps its capitals and only the space turns into an underscore, unlike the
    // lower-case bundle id above.
    EXPECT_TRUE(fs::is_regular_file(panels_home() / "made" / "Menu_Made" / "project.quorproj.json"));
}

TEST_F(StudioMenus, AProjectThatCannotBeMadeKeepsTheModalAndItsValues) {
    // A plain file stands where the parent folder should be. No folder can be made below a file,
    // so creation fails whatever rights the user running the tests has.
    std::ofstream(panels_home() / "not-a-folder") << "x";
    state_->modals.new_project_name = "Blocked";
    state_->modals.new_project_bundle_id = "com.marlowind.blocked";
    state_->modals.new_project_folder = (panels_home() / "not-a-folder").string();
    state_->modals.show_new_project_modal = true;
    frame();
    frame();
    click("newproject:create");
    EXPECT_TRUE(state_->modals.show_new_project_modal);
    EXPECT_EQ(state_->modals.new_project_name, "Blocked");
    // rfind with position 0 tests for a prefix: the result is 0 only if the toast starts with
    // these words. The reason after them is left open, and the whole toast is printed if the check
    // fails.
    EXPECT_EQ(state_->services.log.toast_text.rfind("New project failed: ", 0), 0u) << state_->services.log.toast_text;
}

// With no unsaved work the modal acts at once and no guard comes between: the scene is replaced,
// its file is written, and the session points to that file.
TEST_F(StudioMenus, NewSceneModalCreatesAndSwitches) {
    state_->modals.new_scene_name = "Level_02";
    state_->modals.new_scene_clean = true;
    state_->modals.show_new_scene_modal = true;
    frame();
    frame();
    click("newscene:create");
    EXPECT_FALSE(state_->modals.show_new_scene_modal);
    EXPECT_EQ(state_->document.scene.name, "Level_02");
    EXPECT_EQ(state_->session.scene_path.filename(), "Level_02.quorscene");
    EXPECT_TRUE(fs::is_regular_file(state_->session.scene_path));
}

// Runs the guard's three answers for a clean scene and for a clone of the current one. Each row
// asks for the new scene through the modal, checks that the request is only parked, then answers
// and compares files, scene and mark.
TEST_F(StudioMenus, NewSceneOverUnsavedWorkGoesThroughTheGuard) {
    struct Row {
        bool clean;
        const char* answer;  // the guard's button
        bool old_file_written;
        bool switched;
    };
    // Save writes the old file and switches, Discard switches without writing, Cancel does
    // neither; the clean flag changes only what the new scene contains.
    const Row rows[] = {
        {true, "guard:save", true, true},    {true, "guard:discard", false, true},  {true, "guard:cancel", false, false},
        {false, "guard:save", true, true},   {false, "guard:discard", false, true}, {false, "guard:cancel", false, false},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.clean ? "clean " : "clone ") + row.answer);
        // The counter gives each row its own file name, so a file written by an earlier row cannot
        // answer this row's exists check.
        const fs::path old_file = panels_home() / ("guarded-" + std::to_string(n++) + ".quorscene");
        // The row before may have switched scenes, so scene, path and mark are set again and each
        // row starts from the same unsaved work.
        state_->document.scene = Scene{"Unsaved Work"};
        state_->document.scene.spawn("Edited", Transform64{});
        state_->session.scene_path = old_file;
        set_unsaved(state_->document, true);
        state_->modals.new_scene_name = "After Guard";
        state_->modals.new_scene_clean = row.clean;
        state_->modals.show_new_scene_modal = true;
        frame();
        frame();
        click("newscene:create");
        // Nothing is written or replaced before the answer.
        EXPECT_TRUE(state_->modals.show_unsaved_guard);
        EXPECT_FALSE(state_->modals.show_new_scene_modal);
        EXPECT_FALSE(fs::exists(old_file));
        EXPECT_EQ(state_->document.scene.name, "Unsaved Work");
        // The guard opened during the click on Create; its buttons need frames of their own before
        // they have a place to click.
        frame();
        frame();
        click(row.answer);
        frame();
        EXPECT_FALSE(state_->modals.show_unsaved_guard);
        EXPECT_EQ(fs::exists(old_file), row.old_file_written);
        EXPECT_EQ(state_->document.scene.name, row.switched ? "After Guard" : "Unsaved Work");
        // A switch ends with a saved new scene and no mark, while Cancel leaves the old scene
        // still marked unsaved.
        EXPECT_EQ(unsaved(state_->document), !row.switched);
        if (row.switched) {
            EXPECT_TRUE(fs::is_regular_file(state_->session.scene_path));
            // Among the four rows that switch, only the clone after Save expects the entity: there
            // !clean and old_file_written are both true. Clone after Discard gives true and false,
            // so the entity must be gone.
            const bool edited_kept = std::any_of(state_->document.scene.entities.begin(), state_->document.scene.entities.end(),
                                                 [](const Entity& e) { return e.name == "Edited"; });
            // A clone of saved work keeps the edited entity; discarded work is gone before the clone is made.
            EXPECT_EQ(edited_kept, !row.clean && row.old_file_written) << "a clone keeps what was kept";
        } else {
            EXPECT_EQ(state_->session.scene_path, old_file);
        }
        // Holds for Cancel too: an action left parked could run at some later, unrelated answer.
        EXPECT_EQ(shell_->guard.pending_action, PendingDirtyAction::None);
    }
}

TEST_F(StudioMenus, NewSceneThatCannotBeMadeAfterTheGuardReopensItsModal) {
    const fs::path folder = panels_home() / "scenes-blocked";
    fs::create_directories(folder);
    // The name "scenes" is taken by a file, so the folder for the new scene cannot be made and the
    // creation fails after the guard has already been answered.
    std::ofstream(folder / "scenes") << "a file where the scene folder belongs";
    state_->session.project_root = folder;
    set_unsaved(state_->document, true);
    state_->modals.new_scene_name = "Kept Name";
    // The action is requested directly and not through the New Scene modal. That modal's flag is
    // therefore still down, and finding it up afterwards shows that the failure raised it.
    request_guarded_action(*state_, *shell_, PendingDirtyAction::NewScene, {}, ProjectTemplate::OpenWorldCity);
    ASSERT_TRUE(state_->modals.show_unsaved_guard);
    frame();
    frame();
    click("guard:discard");
    EXPECT_FALSE(state_->modals.show_unsaved_guard);
    EXPECT_TRUE(state_->modals.show_new_scene_modal);
    EXPECT_EQ(state_->modals.new_scene_name, "Kept Name");
    EXPECT_EQ(state_->services.log.toast_text.rfind("Create scene failed: ", 0), 0u) << state_->services.log.toast_text;
}

TEST_F(StudioMenus, GuardCancelKeepsEverythingAndDropsTheAction) {
    set_unsaved(state_->document, true);
    state_->document.scene.spawn("Alpha", Transform64{});
    // An edited code tab stands beside the edited scene, since Cancel has to leave both kinds of
    // unsaved work alone.
    shell_->code.tabs.push_back(OpenCodeTab{"a.ts", 0, "edited", false, true});
    shell_->code.active = 0;
    // The path need not exist, because Cancel drops the action before anything tries to open it.
    request_guarded_action(*state_, *shell_, PendingDirtyAction::OpenProjectFile, "/some/where.quorscene",
                           ProjectTemplate::OpenWorldCity);
    ASSERT_TRUE(state_->modals.show_unsaved_guard);
    frame();
    frame();
    click("guard:cancel");
    EXPECT_FALSE(state_->modals.show_unsaved_guard);
    EXPECT_EQ(shell_->guard.pending_action, PendingDirtyAction::None);
    EXPECT_TRUE(unsaved(state_->document));
    EXPECT_EQ(state_->document.scene.entities.size(), 1u);
    ASSERT_EQ(shell_->code.tabs.size(), 1u);
    EXPECT_TRUE(shell_->code.tabs[0].modified);
    EXPECT_EQ(shell_->code.tabs[0].text, "edited");
    EXPECT_FALSE(state_->session.quit_requested);
}

// Escape over the studio, as the program hands it on: the key rules see what lay on top in the last frame, then the
// UI gets the key. The modal on top closes as its close button does (the guard as its Cancel), a menu closes, and
// the selection behind them stays; with nothing on top Escape clears the selection.
TEST_F(StudioMenus, EscapeClosesWhatLiesOnTopAndKeepsTheSelection) {
    // ImGui closes a menu on Escape through its keyboard navigation, which is off unless this flag
    // is set.
    ImGui::GetIO().ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    const std::uint64_t picked = state_->document.scene.spawn("Alpha", Transform64{});
    const auto escape = [&] {
        StudioKeyPress key;
        key.name = "Escape";
        key.text_input = ImGui::GetIO().WantTextInput;
        // The popups are noted before the UI receives the key. In the other order the menu would
        // already be closed when the key rules look, and the same Escape would also clear the
        // selection.
        note_popups_over_studio(key);
        apply_studio_key(*state_, *shell_, key, nullptr);
        keys({ImGuiKey_Escape});
        frame();
    };
    // Modals keep their open state in a flag and the menu keeps it inside ImGui, so each row
    // brings its own way to open and its own way to ask.
    struct Row {
        const char* what;
        std::function<void()> open;
        const char* drawn;  ///< an item the open modal or menu draws
        std::function<bool()> still_open;
    };
    // The File menu row opens by a click and needs a bar drawn in an earlier frame, which the rows
    // before it provide. Moved to the front, it would have no place to click.
    const Row rows[] = {
        {"the unsaved-changes guard",
         [&] {
             set_unsaved(state_->document, true);
             request_guarded_action(*state_, *shell_, PendingDirtyAction::NewProject, {}, ProjectTemplate::OpenWorldCity);
         },
         "guard:cancel", [&] { return state_->modals.show_unsaved_guard; }},
        {"New Project", [&] { state_->modals.show_new_project_modal = true; }, "newproject:cancel",
         [&] { return state_->modals.show_new_project_modal; }},
        {"New Scene", [&] { state_->modals.show_new_scene_modal = true; }, "newscene:cancel",
         [&] { return state_->modals.show_new_scene_modal; }},
        {"the project hub", [&] { state_->modals.show_project_hub = true; }, "hub:rescan",
         [&] { return state_->modals.show_project_hub; }},
        {"the File menu", [&] { click("menu:File"); }, nullptr,
         [&] { return ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Selected again for each row, so a selection lost in one row is reported there and does
        // not spill into the next.
        state_->select_single(picked);
        row.open();
        frame();
        frame();
        if (row.drawn != nullptr) { ASSERT_TRUE(has(row.drawn)); }
        ASSERT_TRUE(row.still_open());
        escape();
        EXPECT_FALSE(row.still_open());
        // The two flags ask for any popup at any level, so the name passed is ignored. It must
        // hold for modals too: lowering the flag alone is not enough if the popup stays open.
        EXPECT_FALSE(ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel));
        EXPECT_EQ(state_->document.selected_entity, picked);
        EXPECT_FALSE(state_->modals.escape_pending);
    }
    // The guard's Escape was its Cancel: nothing saved, nothing discarded, no parked action.
    EXPECT_TRUE(unsaved(state_->document));
    EXPECT_EQ(shell_->guard.pending_action, PendingDirtyAction::None);
    EXPECT_FALSE(state_->modals.show_new_project_modal);
    // Nothing on top: Escape clears the selection.
    escape();
    EXPECT_EQ(state_->document.selected_entity, std::nullopt);
}

// With a menu of the bar open the keys are the menu's: the single keys (X, G, E, Delete, T), undo and the chords act
// on nothing, as the program hands them on (the UI read between frames); once the menu is closed the same keys act.
TEST_F(StudioMenus, KeysGoToAnOpenMenuNotToTheScene) {
    const std::uint64_t picked = state_->document.scene.spawn("Picked", Transform64{});
    state_->select_single(picked);
    forget_undo_steps(state_->document);
    // Hands the key to the studio's rules only; the UI never sees it and no frame runs. What
    // changes afterwards is therefore the work of those rules and not of the menu's own key
    // handling.
    const auto press_now = [&](const char* name, bool command = false) {
        StudioKeyPress key;
        key.name = name;
        key.command = command;
        key.text_input = ImGui::GetIO().WantTextInput;
        note_popups_over_studio(key);
        apply_studio_key(*state_, *shell_, key, nullptr);
    };
    // Gathers what the pressed keys could change, so one comparison covers them together. The
    // scene is kept as text because an edit can leave the entity and undo counts as they were.
    struct Snapshot {
        std::uint8_t gizmo_space, gizmo_operation;
        bool snap;
        std::size_t entities, undo;
        std::string scene;
        bool palette;
        bool operator==(const Snapshot&) const = default;
    };
    const auto snapshot = [&] {
        return Snapshot{state_->viewport.gizmo_space, state_->viewport.gizmo_operation, state_->viewport.snap_enabled,
                        state_->document.scene.entities.size(), undo_steps(state_->document),
                        state_->document.scene.to_json_pretty(), state_->palette.open};
    };
    for (const char* menu : {"menu:File", "menu:Edit", "menu:View"}) {
        SCOPED_TRACE(menu);
        frame();
        click(menu);
        frame();
        ASSERT_TRUE(ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel));
        const Snapshot before = snapshot();
        // An entity is selected while these are pressed, so Delete would have something to remove
        // if it got through.
        for (const char* name : {"X", "G", "E", "R", "T", "Delete", "1"}) press_now(name);
        press_now("D", true);
        press_now("K", true);
        EXPECT_TRUE(snapshot() == before) << "a key acted behind the menu";
        EXPECT_EQ(state_->document.selected_entity, picked);
        click_away();
        frame();
        ASSERT_FALSE(ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel));
        // The menu closed: X turns the gizmo's space, G the snap, E the rotate gizmo.
        press_now("X");
        press_now("G");
        press_now("E");
        // Space and snap flip with each pass of the loop, so they are compared with the values
        // from before the menu and not with fixed ones.
        EXPECT_NE(state_->viewport.gizmo_space, before.gizmo_space);
        EXPECT_NE(state_->viewport.snap_enabled, before.snap);
        EXPECT_EQ(state_->viewport.gizmo_operation, 1);
        // Back to 0 for the next menu. Left at 1, an E that slipped through there would set the
        // same value and the snapshots would still match.
        state_->viewport.gizmo_operation = 0;
    }
}

// A quit must not go ahead on a save that failed: the guard stays up with the action still parked,
// and the user can answer again.
TEST_F(StudioMenus, GuardSaveThatFailsKeepsTheQuitParked) {
    set_unsaved(state_->document, true);
    const fs::path blocker = panels_home() / "blocker";
    std::ofstream(blocker) << "x";
    // The scene's parent is a plain file, so the save cannot write there; the export folder below
    // is blocked in the same way.
    state_->session.scene_path = blocker / "a.quorscene";
    state_->session.export_dir = blocker / "export";
    request_guarded_action(*state_, *shell_, PendingDirtyAction::Quit, {}, ProjectTemplate::OpenWorldCity);
    frame();
    frame();
    click("guard:save");
    EXPECT_FALSE(state_->session.quit_requested);
    EXPECT_TRUE(state_->modals.show_unsaved_guard);
    EXPECT_EQ(shell_->guard.pending_action, PendingDirtyAction::Quit);
    // The guard was still drawn in the last frame, so its Discard button has a place without
    // further frames.
    click("guard:discard");
    EXPECT_TRUE(state_->session.quit_requested) << "the quit throws the work away: nothing is reverted first";
}

// Follows one project list through search, open and delete. Both files match the project on disk,
// and only the first is deleted.
TEST_F(StudioMenus, ProjectListSearchOpenAndDeleteWithConfirmation) {
    const fs::path root = panels_home() / "panel-project";
    fs::create_directories(root / "client" / "src");
    std::ofstream(root / "client" / "src" / "menu.ts") << "export {};\n";
    std::ofstream(root / "client" / "src" / "other.ts") << "export {};\n";
    ASSERT_TRUE(open_project_workspace(*state_, *shell_, root));
    // Set explicitly so that the rows expected below do not depend on the filter's starting value.
    shell_->projects.workspace.layer_filter = -1;
    frame();
    click("project:search");
    // Typed in capitals to show that the search ignores case: "MENU" finds menu.ts and hides
    // other.ts.
    type("MENU");
    EXPECT_EQ(shell_->projects.workspace.search_text, "MENU");
    EXPECT_TRUE(has("row:client/src/menu.ts"));
    EXPECT_FALSE(has("row:client/src/other.ts"));
    click("row:client/src/menu.ts");
    EXPECT_EQ(shell_->code.legacy.path, "client/src/menu.ts");
    // Opening a row also asks the dock to bring the code tab to the front; the request is only
    // recorded here.
    EXPECT_EQ(state_->dock.requested_tool_tab, "project_code");

    // A path in this field is what makes the confirmation appear, so the test sets it in place of
    // clicking a delete button. Both answers empty it again, and only the confirming one removes
    // the file.
    shell_->projects.workspace.pending_delete_path = "client/src/menu.ts";
    frame();
    frame();
    click("delete:confirm");
    EXPECT_TRUE(shell_->projects.workspace.pending_delete_path.empty());
    EXPECT_FALSE(fs::exists(root / "client" / "src" / "menu.ts"));
    // The rectangles still describe the frame that showed the confirmation, so one more frame is
    // needed before its absence can be checked.
    frame();
    EXPECT_FALSE(has("delete:confirm"));

    shell_->projects.workspace.pending_delete_path = "client/src/other.ts";
    frame();
    frame();
    click("delete:cancel");
    EXPECT_TRUE(shell_->projects.workspace.pending_delete_path.empty());
    EXPECT_TRUE(fs::exists(root / "client" / "src" / "other.ts"));
}

// Takes the workspace file through a push, a pull and a failed pull, with the revision number as
// the trace of what happened.
TEST_F(StudioMenus, FootballProjectPushesItsWorkspaceFromTheProjectWindow) {
    state_->session.project_root = panels_home() / "football";
    shell_->projects.index.summary.name = "football";
    // The summary is filled in by hand and no project is opened; the kind marks it as the football
    // game whose sync buttons are tested.
    shell_->projects.index.summary.kind = jov::StudioProjectKind::QuorJovGame;
    // No file yet: the push writes the studio's revision plus one (above a file's own, had there been one).
    fs::remove(jov::default_jov_workspace_file());
    shell_->projects.workspace.layer_filter = 1;
    frame();
    EXPECT_FALSE(has("sync:push")) << "the C++ layer shows its builds instead";
    shell_->projects.workspace.layer_filter = -1;
    frame();
    // Read before the push, so the later checks are relative to it and do not depend on the
    // starting number.
    const std::uint32_t revision = state_->features.workspace_revision;
    click("sync:push");
    EXPECT_EQ(state_->features.workspace_revision, revision + 1);
    EXPECT_EQ(state_->services.log.toast_text, "DUDUDER_IZIVOVEZO_V1 -> QuorJOV synced!");
    EXPECT_TRUE(fs::is_regular_file(jov::default_jov_workspace_file()));

    // "<- Sync" takes the file back: its revision becomes the studio's.
    state_->features.workspace_revision = 1;
    // The file holds revision + 1 from the push while the studio was just set to 1, so the number
    // expected below is the one read from the file.
    click("sync:pull");
    EXPECT_EQ(state_->features.workspace_revision, revision + 1);
    EXPECT_EQ(state_->services.log.toast_text.rfind("Loaded DUDUDER_IZIVOVEZO_V1 from QuorGameStudio (rev ", 0), 0u);

    // A file that is not a workspace changes nothing and says why on the status line.
    {
        // The inner block closes the stream, which puts the text on disk before the pull reads the
        // file.
        std::ofstream(jov::default_jov_workspace_file(), std::ios::trunc) << "not json";
    }
    // The line and the toast keep the reason in both languages: each shows it in the language switched to.
    const std::string en = "QuorJOV workspace not loaded: not JSON or its format is not DUDUDER_IZIVOVEZO_V1";
    const std::string tr = "QuorJOV çalışma alanı okunmadı: JSON değil veya biçimi DUDUDER_IZIVOVEZO_V1 değil";
    for (const Language written : {Language::English, Language::Turkish}) {
        SCOPED_TRACE(is_turkish(written) ? "pulled in tr" : "pulled in en");
        // The language at the time of the pull decides only how build_status is worded. The status
        // line and the toast must give both wordings in either pass.
        state_->language = written;
        click("sync:pull");
        // The revision still stands at the value from the good pull, so a rejected file has
        // replaced nothing.
        EXPECT_EQ(state_->features.workspace_revision, revision + 1);
        EXPECT_FALSE(shell_->build_status_ok);
        EXPECT_EQ(shell_->build_status, is_turkish(written) ? tr : en);
        const lab::LabStatus line = lab::studio_status(*shell_);
        EXPECT_EQ(lab::status_text_in(line, Language::English), en);
        EXPECT_EQ(lab::status_text_in(line, Language::Turkish), tr);
        EXPECT_EQ(state_->services.log.toast_in(false), en);
        EXPECT_EQ(state_->services.log.toast_in(true), tr);
    }
    state_->language = Language::English;
    // This location is not under a folder the test made, so the broken file is removed and later
    // tests do not read it.
    fs::remove(jov::default_jov_workspace_file());
}

// A failed opening must leave the hub up so the path can be corrected; its Close button is then
// still in place from the last frame.
TEST_F(StudioMenus, HubOpenPathThatFailsStaysOpenAndCloseCloses) {
    state_->modals.show_project_hub = true;
    shell_->projects.workspace.hub_path = (panels_home() / "no-such-folder").string();
    frame();
    frame();
    click("hub:openpath");
    EXPECT_TRUE(state_->modals.show_project_hub);
    EXPECT_EQ(state_->services.log.toast_text.rfind("Project path not found: ", 0), 0u) << state_->services.log.toast_text;
    click("hub:close");
    EXPECT_FALSE(state_->modals.show_project_hub);
}

// The counterpart of the failing save: the file is written, the mark is cleared, and only then may
// the parked quit go through and the guard close.
TEST_F(StudioMenus, GuardSaveThatWorksRunsTheParkedAction) {
    set_unsaved(state_->document, true);
    state_->session.scene_path = panels_home() / "saved.quorscene";
    request_guarded_action(*state_, *shell_, PendingDirtyAction::Quit, {}, ProjectTemplate::OpenWorldCity);
    frame();
    frame();
    click("guard:save");
    EXPECT_TRUE(fs::is_regular_file(panels_home() / "saved.quorscene"));
    EXPECT_FALSE(unsaved(state_->document));
    EXPECT_TRUE(state_->session.quit_requested);
    EXPECT_FALSE(state_->modals.show_unsaved_guard);
}

TEST_F(StudioMenus, HubOpensADiscoveredProjectAndCloses) {
    const fs::path root = panels_home() / "hub-project";
    fs::create_directories(root / "scripts");
    std::ofstream(root / "scripts" / "a.ts") << "export {};\n";
    jov::StudioProjectSummary listed;
    listed.name = "hub-project";
    listed.root_path = root.string();
    // The list is filled by hand with one project, so no scan of the disk is needed and the row's
    // key ends in index 0.
    shell_->projects.workspace.discovered = {listed};
    state_->modals.show_project_hub = true;
    frame();
    frame();
    click("hub:open:0");
    EXPECT_FALSE(state_->modals.show_project_hub);
    // Compared with the canonical path because the session holds the root resolved, and the test
    // folder may be reached through a symbolic link.
    EXPECT_EQ(fs::path(state_->session.project_root), fs::canonical(root));

    // With unsaved work the opening waits behind the guard, and the hub closes.
    set_unsaved(state_->document, true);
    // Listed again so that row 0 exists whatever the first opening did to the list.
    shell_->projects.workspace.discovered = {listed};
    state_->modals.show_project_hub = true;
    frame();
    frame();
    click("hub:open:0");
    EXPECT_FALSE(state_->modals.show_project_hub);
    EXPECT_TRUE(state_->modals.show_unsaved_guard);
    EXPECT_EQ(shell_->guard.pending_action, PendingDirtyAction::OpenProjectWorkspace);
    // The hub closed and the guard opened in the same click; this frame draws the guard so that
    // its button can be found.
    frame();
    click("guard:discard");
    EXPECT_FALSE(unsaved(state_->document));
    EXPECT_EQ(shell_->guard.pending_action, PendingDirtyAction::None);
}

// A double click opens any file in the code view, but only a page also changes the live route. The
// two files show one case each.
TEST_F(StudioMenus, DoubleClickOnAPageRoutesTheLiveGame) {
    const fs::path root = panels_home() / "page-project";
    fs::create_directories(root / "client" / "src");
    std::ofstream(root / "client" / "index.html") << "<html></html>\n";
    std::ofstream(root / "client" / "src" / "menu.ts") << "export {};\n";
    ASSERT_TRUE(open_project_workspace(*state_, *shell_, root));
    shell_->projects.workspace.layer_filter = -1;
    // The route starts with a "#menu" part, so that opening the page visibly changes it.
    state_->session.live_route = "index.html#menu";
    frame();
    const ImVec2 page = at("row:client/index.html");
    double_click(page);
    EXPECT_EQ(shell_->code.legacy.path, "client/index.html");
    // The route is counted from the client folder: "client/index.html" becomes "index.html", and
    // the old "#menu" part is dropped.
    EXPECT_EQ(state_->session.live_route, "index.html");
    // Put back to a value the page's double click would not leave, so an unchanged route after the
    // script's double click means it was not touched.
    state_->session.live_route = "index.html#menu";
    // Looked up after the first double click, since opening a file may have redrawn the list with
    // its rows elsewhere.
    const ImVec2 ts = at("row:client/src/menu.ts");
    double_click(ts);
    EXPECT_EQ(shell_->code.legacy.path, "client/src/menu.ts");
    EXPECT_EQ(state_->session.live_route, "index.html#menu");
}

// SetUp opens no project, so the first frame already shows the empty state; the search field must
// be absent in both languages.
TEST_F(StudioMenus, NoProjectShowsOnlyTheOpenButtons) {
    frame();
    EXPECT_FALSE(has("project:search"));
    state_->language = Language::Turkish;
    frame();
    EXPECT_FALSE(has("project:search"));
}

}  // namespace
}  // namespace quor::editor
