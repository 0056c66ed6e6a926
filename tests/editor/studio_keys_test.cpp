// The studio's shortcut table without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>
#include <string>

#include "editor/editor_state.h"
#include "editor/commands/studio_keys.h"
#include "editor/document/studio_document.h"
#include "editor/texts/shortcut_labels.h"
#include "editor/shell/studio_guard.h"
#include "editor/shell/studio_shell.h"
#include "engine/gameplay/save_slots.h"
#include "engine/world/scene_templates.h"
#include "tests/document_setup.h"
#include "tests/editor/editor_frame_input.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

// Builds a press with just a name and the two modifiers. The other flags (right_mouse, text_input,
// popup_open, modal_open) keep the defaults of StudioKeyPress, so a test that needs one sets it on
// the returned copy before handing it to apply_studio_key.
StudioKeyPress press(std::string_view name, bool cmd = false, bool shift = false) {
    StudioKeyPress k;
    k.name = name;
    k.command = cmd;
    k.shift = shift;
    return k;
}

// GoogleTest builds a new fixture for each TEST_F, so state_ and shell_ start fresh and no flag,
// toast or selection carries over from one test to the next. Files are another matter: what a test
// writes to disk outlives its fixture, which is why the quick save test deletes its slot before it
// starts.
class StudioKeys : public ::testing::Test {
protected:
    void SetUp() override {
        (void)testing::test_home();
        // Toasts are compared with exact English text, so the language is fixed here. Tests that
        // switch it for a row either set it back themselves or end there.
        state_.language = Language::English;
        // With nothing unsaved, New Project and Quit act at once. A test that wants the guard's
        // question marks the document unsaved itself.
        set_unsaved(state_.document, false);
        // An empty path is what makes Ctrl+S answer with SaveSceneDialog instead of writing a
        // file; PaletteAndTextInput depends on it.
        state_.session.scene_path.clear();
    }
    EditorState state_;
    StudioShell shell_;
};

// The same letters mean other things in play mode (G grabs, X fires the shockwave), so this test
// never enters play and checks only their edit meaning.
TEST_F(StudioKeys, EditModeSingleKeys) {
    struct Row {
        const char* key;
        bool rmb;
        std::uint8_t gizmo;
    };
    // The rows share one state and their order matters. W in the third row puts the gizmo back to
    // 0, so the last two rows can show that E and R change nothing while the right mouse button is
    // down: 0 stays 0. Without W in between, the fourth row would still see the 2 left by R.
    const Row rows[] = {{"E", false, 1}, {"R", false, 2}, {"W", false, 0}, {"E", true, 0}, {"R", true, 0}};
    for (const Row& row : rows) {
        StudioKeyPress k = press(row.key);
        k.right_mouse = row.rmb;
        apply_studio_key(state_, shell_, k, nullptr);
        EXPECT_EQ(state_.viewport.gizmo_operation, row.gizmo) << row.key << " rmb " << row.rmb;
    }
    // The start value of snapping is read rather than assumed, so the check holds for either
    // default: one press of G has to flip it.
    const bool snap = state_.viewport.snap_enabled;
    apply_studio_key(state_, shell_, press("G"), nullptr);
    EXPECT_NE(state_.viewport.snap_enabled, snap);
    apply_studio_key(state_, shell_, press("X"), nullptr);
    // The toast names the space that is in force after the press, so the expected text is picked
    // from the new gizmo_space: 1 reads Local, anything else World.
    EXPECT_EQ(state_.services.log.toast_text, state_.viewport.gizmo_space == 1 ? "Gizmo Space: Local" : "Gizmo Space: World");

    struct TabRow {
        float before;
        float after;
        const char* toast;
    };
    // Tab does not just swap two values; it decides by the current scale. The last two rows pin
    // the border: 0.49 counts as slow and returns to 1.0, while 0.5 still counts as normal and
    // drops to 0.25.
    const TabRow tabs[] = {{1.0f, 0.25f, "Bullet-Time Slow-Mo (0.25x)"},
                           {0.25f, 1.0f, "Normal Speed (1.0x)"},
                           {0.49f, 1.0f, "Normal Speed (1.0x)"},
                           {0.5f, 0.25f, "Bullet-Time Slow-Mo (0.25x)"}};
    for (const TabRow& row : tabs) {
        // Set before each press, so a row does not depend on the result of the row before it.
        state_.gameplay.time_scale = row.before;
        apply_studio_key(state_, shell_, press("Tab"), nullptr);
        EXPECT_FLOAT_EQ(state_.gameplay.time_scale, row.after);
        EXPECT_EQ(state_.services.log.toast_text, row.toast);
    }
}

TEST_F(StudioKeys, PaletteAndTextInput) {
    // A leftover query shows that opening clears it. Further down the query is set again while the
    // palette is open, to show that closing with the same chord leaves it alone.
    state_.palette.query = "old";
    apply_studio_key(state_, shell_, press("K", true), nullptr);
    EXPECT_TRUE(state_.palette.open);
    EXPECT_TRUE(state_.palette.query.empty());
    state_.palette.query = "typed";
    apply_studio_key(state_, shell_, press("K", true), nullptr);
    EXPECT_FALSE(state_.palette.open);
    EXPECT_EQ(state_.palette.query, "typed");  // closing keeps the query

    // While typing: Ctrl+S still acts (no scene file: the save dialog), Ctrl+Z and single keys do not.
    StudioKeyPress save = press("S", true);
    // The flag goes on a copy of the plain chord, so the only difference from an ordinary Ctrl+S
    // is that a text field has the keyboard.
    save.text_input = true;
    EXPECT_EQ(apply_studio_key(state_, shell_, save, nullptr), StudioKeyEffect::SaveSceneDialog);
    StudioKeyPress e = press("E");
    e.text_input = true;
    // E would set 1, so starting from 0 makes an E that slipped through the text field visible.
    state_.viewport.gizmo_operation = 0;
    apply_studio_key(state_, shell_, e, nullptr);
    EXPECT_EQ(state_.viewport.gizmo_operation, 0);
}

TEST_F(StudioKeys, RenameNeedsASelectionAndPlayKeys) {
    // F2 with nothing selected must not start a rename. The selection is cleared explicitly
    // because the test does not rely on what a new document has selected.
    state_.document.selected_entity.reset();
    apply_studio_key(state_, shell_, press("F2"), nullptr);
    EXPECT_FALSE(state_.hierarchy.rename_entity);
    ASSERT_FALSE(state_.document.scene.entities.empty());
    state_.select_single(state_.document.scene.entities.front().id);
    apply_studio_key(state_, shell_, press("F2"), nullptr);
    ASSERT_TRUE(state_.hierarchy.rename_entity);
    // The rename buffer takes at most the first 127 bytes of the name. A shorter name is copied
    // whole, since substr stops at the end of the string.
    EXPECT_EQ(state_.hierarchy.rename_buffer, state_.document.scene.entities.front().name.substr(0, 127));
    EXPECT_TRUE(state_.hierarchy.rename_focus_pending);

    state_.enter_play();
    ASSERT_EQ(state_.document.play_state, 1);
    // Starting at 4 tests the wrap: C goes back to 0 instead of on to 5, and the toast already
    // names the mode it arrived at.
    state_.gameplay.play_camera_mode = 4;
    apply_studio_key(state_, shell_, press("C"), nullptr);
    EXPECT_EQ(state_.gameplay.play_camera_mode, 0);
    EXPECT_EQ(state_.services.log.toast_text, "Camera: Chase");
    // The handler does not carry out the interaction itself; it returns Interact and leaves the
    // work to its caller. Without play mode, F is the key that focuses the selection, as the menu
    // shortcut test shows.
    EXPECT_EQ(apply_studio_key(state_, shell_, press("F"), nullptr), StudioKeyEffect::Interact);
    state_.stop_play();
    // C in edit mode without Control does nothing beyond the key event.
    const std::uint8_t mode = state_.gameplay.play_camera_mode;
    apply_studio_key(state_, shell_, press("C"), nullptr);
    EXPECT_EQ(state_.gameplay.play_camera_mode, mode);
}

// Every binding of the table, pressed as it answers, behind a modal that the last frame drew, behind one the state
// asked for in the same poll (the guard) and under an open menu of the menu bar: nothing changes but the modal's
// Escape, which is left for the modal (a menu closes itself on Escape).
TEST_F(StudioKeys, NoKeyOfTheTableActsBehindAModalOrUnderAMenu) {
    ASSERT_FALSE(state_.document.scene.entities.empty());
    // The id is copied out before the spawn, so it stays usable however the entity list changes
    // afterwards. It is also the entity that the closing Delete has to remove.
    const std::uint64_t picked = state_.document.scene.entities.front().id;
    change_scene(state_.document, [&] { state_.document.scene.spawn("Behind the modal", Transform64{}); });
    set_unsaved(state_.document, true);  // the guard would ask; the hub, New Project and Quit would go through it
    const std::uint8_t modes[] = {0, 1};
    enum class Over { DrawnModal, AskedGuard, Menu };
    // Each cover is tried in edit mode and then in play mode. The stop_play at the end of the
    // round brings the state back to edit mode, which the assertion on play_state needs when the
    // next cover begins.
    for (const Over over : {Over::DrawnModal, Over::AskedGuard, Over::Menu}) {
        const bool drawn = over == Over::DrawnModal;
        for (const std::uint8_t mode : modes) {
            // Play is entered before the values to compare are read, so the changes that entering
            // play makes itself belong to the starting point and not to a key.
            if (mode == 1) state_.enter_play();
            ASSERT_EQ(state_.document.play_state, mode);
            // Selected anew in every round, so that Delete, Copy and Duplicate have something they
            // could act on and the later check of the selection has a known value.
            state_.select_single(picked);
            // For the asked guard only this flag is raised, while modal_open on the press stays
            // false. The handler therefore has to look at the modal flags in the state and cannot
            // rely on what the last frame drew.
            state_.modals.show_unsaved_guard = over == Over::AskedGuard;
            // The whole scene is compared as text, so a change to any written property shows, not
            // only a different number of entities.
            const std::string scene = state_.document.scene.to_json_pretty();
            const std::size_t undo = undo_steps(state_.document);
            const std::size_t redo = redo_steps(state_.document);
            const std::string toast = state_.services.log.toast_text;
            const std::uint8_t gizmo = state_.viewport.gizmo_operation;
            const float time_scale = state_.gameplay.time_scale;
            std::vector<StudioKeyPress> keys;
            for (const StudioKeyRow& row : studio_key_bindings()) {
                // A row whose key is empty is pressed as J, so that every press carries a name. A
                // modifier counts as down only when the row asks for Held; any other value gives a
                // press without it.
                StudioKeyPress key = press(row.key.empty() ? "J" : row.key, row.command == ModifierKey::Held,
                                           row.shift == ModifierKey::Held);
                keys.push_back(key);
                // Each binding is pressed a second time with Shift flipped, so a row that asks for
                // Ctrl+S also tries Ctrl+Shift+S. Chords next to a binding must stay just as quiet
                // as the binding, and a table of n rows gives 2n presses.
                key.shift = !key.shift;
                keys.push_back(key);
            }
            // Taken by value, because the cover's flags are written onto the press below and must
            // not stick to the list.
            for (StudioKeyPress key : keys) {
                SCOPED_TRACE(std::string(key.command ? "Ctrl+" : "") + (key.shift ? "Shift+" : "") + std::string(key.name) +
                             (mode ? " in play" : " in edit") +
                             (over == Over::DrawnModal ? " behind a drawn modal"
                              : over == Over::AskedGuard ? " behind the asked guard" : " under a menu"));
                key.modal_open = drawn;
                key.popup_open = over == Over::Menu;
                // A press of Escape behind a modal raises this flag. Left standing, it would make
                // the check fail for the next key, which must not raise it.
                state_.modals.escape_pending = false;
                // In play mode a press can also reach the graph as a key event. The queue's length
                // is read for each press, so the message points at the key that added to it.
                const std::size_t graph_commands = state_.gameplay.blueprint_commands.size();
                EXPECT_EQ(apply_studio_key(state_, shell_, key, nullptr), StudioKeyEffect::None);
                // Shift is left out of the condition on purpose: behind a modal both Escape and
                // Shift+Escape leave the flag raised, Ctrl+Escape does not, and under a menu none
                // of them does.
                EXPECT_EQ(state_.modals.escape_pending, key.name == "Escape" && !key.command && over != Over::Menu);
                EXPECT_EQ(state_.gameplay.blueprint_commands.size(), graph_commands) << "no key event for the graph";
                EXPECT_EQ(state_.document.scene.to_json_pretty(), scene);
                EXPECT_EQ(undo_steps(state_.document), undo);
                EXPECT_EQ(redo_steps(state_.document), redo);
                EXPECT_EQ(state_.document.selected_entity, std::optional<std::uint64_t>(picked));
                EXPECT_EQ(state_.document.play_state, mode);
                EXPECT_EQ(state_.viewport.gizmo_operation, gizmo);
                EXPECT_EQ(state_.gameplay.time_scale, time_scale);
                EXPECT_EQ(state_.services.log.toast_text, toast);
                EXPECT_FALSE(state_.palette.open);
                EXPECT_FALSE(state_.modals.show_project_hub);
                EXPECT_FALSE(state_.modals.show_new_project_modal);
                // The guard's flag has to keep the value of the round. It stays up where it was
                // asked for, and it must not come up in the other rounds although the document is
                // unsaved and New Project and Quit are among the presses.
                EXPECT_EQ(state_.modals.show_unsaved_guard, over == Over::AskedGuard);
                // The flag alone would not show an action stored for later. If a press left one
                // here, answering the guard would carry out something the user never asked for.
                EXPECT_EQ(shell_.guard.pending_action, PendingDirtyAction::None);
                EXPECT_FALSE(state_.session.quit_requested);
                EXPECT_FALSE(shell_.code.view.find_open);
                EXPECT_FALSE(state_.viewport.show_shortcuts);
            }
        }
        state_.stop_play();
    }
    // Both flags are taken down by hand, since no frame runs here that could close the guard or
    // use up the Escape. The guard's flag would go on holding back the Delete below, and that
    // press is what shows that the earlier silence came from the cover and not from a dead key.
    state_.modals.show_unsaved_guard = false;
    state_.modals.escape_pending = false;
    // Without the modal the same Delete takes the selection.
    apply_studio_key(state_, shell_, press("Delete"), nullptr);
    EXPECT_EQ(state_.document.scene.get(picked), nullptr);
}

// Which bindings a press reaches through what lies over the studio, for every binding of the table the handler walks:
// a modal lets only its own Escape through, a text field only the chords that work while typing.
TEST_F(StudioKeys, WhatLiesOverTheStudioDecidesWhichBindingsAKeyReaches) {
    // Each cover sets the three flags of a press in this order. The last one sets two at once,
    // since a field inside a modal is neither a plain text field nor a plain modal to the handler.
    struct Cover {
        const char* name;
        bool text_input, popup_open, modal_open;
    };
    const Cover covers[] = {{"nothing", false, false, false},
                            {"a text field", true, false, false},
                            {"a menu", false, true, false},
                            {"a modal", false, false, true},
                            {"a text field of a modal", true, false, true}};
    struct Row {
        KeyReach reach;
        // One answer for each cover, in the order of covers. The length follows covers, so a cover
        // added there without a value here compiles and is expected not to be reached, because
        // missing initialisers become false.
        bool reached[std::size(covers)];
    };
    // Read across for one reach, down for one cover. With nothing in the way all but the modal's
    // binding are reached. In a text field of a modal no binding is, not even the modal's Escape,
    // and the TextField chords that work in an ordinary field are held back there too.
    const Row rows[] = {{KeyReach::Studio, {true, false, false, false, false}},
                        {KeyReach::TextField, {true, true, false, false, false}},
                        {KeyReach::Popup, {true, false, true, false, false}},
                        {KeyReach::Modal, {false, false, false, true, false}}};
    std::size_t modal_rows = 0, text_rows = 0, popup_rows = 0;
    for (const StudioKeyRow& binding : studio_key_bindings()) {
        const auto row = std::find_if(std::begin(rows), std::end(rows), [&](const Row& r) { return r.reach == binding.reach; });
        // A reach that has no row stops the test here, before row is dereferenced below.
        ASSERT_NE(row, std::end(rows));
        for (std::size_t i = 0; i < std::size(covers); ++i) {
            // Pressed exactly as the row asks, so a false from key_reaches comes from the cover
            // and not from a key or modifier that does not match.
            StudioKeyPress key = press(binding.key, binding.command == ModifierKey::Held, binding.shift == ModifierKey::Held);
            key.text_input = covers[i].text_input;
            key.popup_open = covers[i].popup_open;
            key.modal_open = covers[i].modal_open;
            EXPECT_EQ(key_reaches(binding, key), row->reached[i])
                << (binding.command == ModifierKey::Held ? "Ctrl+" : "") << binding.key << " under " << covers[i].name;
        }
        // The count below says there is one such row; these two checks say which one. It matches
        // the behaviour tested above, where a plain Escape is what raises escape_pending.
        if (binding.reach == KeyReach::Modal) {
            ++modal_rows;
            EXPECT_EQ(binding.key, "Escape");
            EXPECT_EQ(binding.command, ModifierKey::NotHeld);
        }
        if (binding.reach == KeyReach::TextField) ++text_rows;
        if (binding.reach == KeyReach::Popup) {
            ++popup_rows;
            EXPECT_EQ(binding.key, "Escape");
            EXPECT_EQ(binding.command, ModifierKey::NotHeld);
        }
    }
    // The counts are exact, so a binding added with one of these three reaches fails here until
    // its number is raised. That makes letting a key through a modal, a menu or a text field a
    // deliberate step.
    EXPECT_EQ(modal_rows, 1u) << "Escape is the one key a modal takes";
    EXPECT_EQ(popup_rows, 1u) << "Escape is the one key a menu lets through the table";
    EXPECT_EQ(text_rows, 6u) << "new project, quit, palette, hub, find and the saves work while typing";
    // The single keys all wait for the studio.
    for (const StudioKeyRow& row : studio_key_rows()) EXPECT_EQ(row.reach, KeyReach::Studio) << row.key;
}

TEST_F(StudioKeys, GuardedNewProjectAndHub) {
    // Nothing is unsaved yet, so the New Project window is asked for directly and the guard stays
    // out of it.
    apply_studio_key(state_, shell_, press("N", true, true), nullptr);
    EXPECT_TRUE(state_.modals.show_new_project_modal);
    // The hub waits behind the New Project window asked for in the same poll, before a frame has drawn it.
    apply_studio_key(state_, shell_, press("O", true), nullptr);
    EXPECT_FALSE(state_.modals.show_project_hub);
    // Taken down by hand because no window is drawn here that could close itself. The same Ctrl+O
    // that did nothing above now opens the hub, so the flag was what held it back.
    state_.modals.show_new_project_modal = false;
    apply_studio_key(state_, shell_, press("O", true), nullptr);
    EXPECT_TRUE(state_.modals.show_project_hub);
    state_.modals.show_project_hub = false;
    // From here the same chord has to lead to the question instead of the window: the guard's flag
    // goes up and the window's flag stays down.
    set_unsaved(state_.document, true);
    state_.modals.show_new_project_modal = false;
    apply_studio_key(state_, shell_, press("N", true, true), nullptr);
    EXPECT_FALSE(state_.modals.show_new_project_modal);
    EXPECT_TRUE(state_.modals.show_unsaved_guard);
}

TEST_F(StudioKeys, LauncherCyclesOnlyWhilePlaying) {
    struct Row {
        std::uint8_t before;
        bool turkish;
        std::uint8_t after;
        const char* toast;
    };
    // The launcher runs 0, 1, 2 and back to 0, once for each language. A hex escape in a string
    // swallows all hex digits after it; the letters that follow these escapes (m, o and r) are not
    // hex digits, so the strings need no split. A text where one of a to f follows would.
    const Row rows[] = {{0, false, 1, "Launcher -> Plasma Burst (3x)"},
                        {1, false, 2, "Launcher -> Cluster Shock (5x)"},
                        {2, false, 0, "Launcher -> Kinetic Orb"},
                        {0, true, 1, "Launcher -> Plazma Serisi (3x)"},
                        {1, true, 2, "Launcher -> Salk\xC4\xB1m \xC5\x9Eoku (5x)"},
                        {2, true, 0, "Launcher -> Kinetik K\xC3\xBCre"}};
    // Starting at 0 makes an unwanted step visible as 1. The paused check at the end relies on the
    // same thing, as the last row leaves the launcher at 0.
    state_.gameplay.launcher_mode = 0;
    apply_studio_key(state_, shell_, press("Q"), nullptr);
    EXPECT_EQ(state_.gameplay.launcher_mode, 0) << "Q in edit mode";
    state_.enter_play();
    ASSERT_EQ(state_.document.play_state, 1);
    for (const Row& row : rows) {
        state_.gameplay.launcher_mode = row.before;
        // The toast is written in the language in force at the press, so the language has to be
        // set first.
        state_.language = language_of(row.turkish);
        apply_studio_key(state_, shell_, press("Q"), nullptr);
        EXPECT_EQ(state_.gameplay.launcher_mode, row.after);
        EXPECT_EQ(state_.services.log.toast_text, row.toast);
    }
    state_.language = Language::English;
    state_.pause_play();
    ASSERT_EQ(state_.document.play_state, 2);
    apply_studio_key(state_, shell_, press("Q"), nullptr);
    EXPECT_EQ(state_.gameplay.launcher_mode, 0) << "Q while paused";
}

// Grab, throw and shockwave on a sandbox crate that the camera looks at.
TEST_F(StudioKeys, GrabThrowAndShockwaveWhilePlaying) {
    state_.load_template(ProjectTemplate::BlankSandbox);
    // The camera is pointed at a spot in the air before the cube is spawned, and then at the
    // position the crate really has. Reading it back from world_transform keeps the crate in the
    // line of sight without assuming where the spawn put it.
    state_.viewport.camera.target = DVec3{0.0, 6.0, 0.0};
    const std::uint64_t crate = state_.spawn_quick_cube();
    state_.viewport.camera.target = state_.document.scene.world_transform(crate).position;
    state_.enter_play();
    ASSERT_EQ(state_.document.play_state, 1);

    // Starting from 0 means the 0.32 checked after the throw is exactly what the throw adds.
    state_.viewport.camera.trauma = 0.0f;
    apply_studio_key(state_, shell_, press("G"), nullptr);
    ASSERT_EQ(state_.services.physics.grabbed_entity(), crate) << state_.services.log.toast_text;
    EXPECT_EQ(state_.services.log.toast_text, "GravityGrab: Locked Entity #" + std::to_string(crate) + " ([V] Throw!)");
    // Counted between the grab and the throw, so an entity created by V would show as one more.
    const std::uint64_t entities = state_.document.scene.entities.size();
    apply_studio_key(state_, shell_, press("V"), nullptr);
    // A throw ends the hold as well, which is why the next G grabs again instead of letting go.
    EXPECT_FALSE(state_.services.physics.grabbed_entity());
    EXPECT_EQ(state_.services.log.toast_text, "GravityGrab: Threw Prop (38 m/s)!");
    EXPECT_FLOAT_EQ(state_.viewport.camera.trauma, 0.32f);
    EXPECT_EQ(state_.document.scene.entities.size(), entities) << "a throw fires no projectile";

    // G again grabs, G once more lets go.
    apply_studio_key(state_, shell_, press("G"), nullptr);
    ASSERT_EQ(state_.services.physics.grabbed_entity(), crate);
    apply_studio_key(state_, shell_, press("G"), nullptr);
    EXPECT_FALSE(state_.services.physics.grabbed_entity());
    EXPECT_EQ(state_.services.log.toast_text, "GravityGrab: Released prop");

    // Nothing in the line of sight: the miss toast in both languages.
    struct MissRow {
        bool turkish;
        const char* toast;
    };
    const MissRow misses[] = {{false, "GravityGrab: No dynamic Bullet prop in crosshair"},
                              {true, "GravityGrab: Dinamik nesne bulunamad\xC4\xB1"}};
    // Far from the crate, so the grab finds nothing. The prop was let go just before; with one
    // still held, G would release it and give another toast.
    state_.viewport.camera.target = DVec3{500.0, 300.0, 500.0};
    for (const MissRow& row : misses) {
        state_.language = language_of(row.turkish);
        apply_studio_key(state_, shell_, press("G"), nullptr);
        EXPECT_EQ(state_.services.log.toast_text, row.toast);
        EXPECT_FALSE(state_.services.physics.grabbed_entity());
    }
    state_.language = Language::English;

    // Shockwave at the camera's target (no player here): the crate is within 28 m.
    state_.viewport.camera.target = state_.document.scene.world_transform(crate).position;
    // The sum would be 1.12, so this start value shows the cap. From 0 the same press would stay
    // below it and say nothing about the limit.
    state_.viewport.camera.trauma = 0.5f;
    apply_studio_key(state_, shell_, press("X"), nullptr);
    EXPECT_FLOAT_EQ(state_.viewport.camera.trauma, 1.0f) << "0.5 + 0.62 held to 1";
    // rfind with position 0 can match only at the very start, so this asks whether the toast
    // begins with the prefix. The number of bodies in the middle is left open except that it must
    // not be 0, since it depends on what else in the scene is in range.
    EXPECT_EQ(state_.services.log.toast_text.rfind("Shockwave Impulse -> ", 0), 0u) << state_.services.log.toast_text;
    EXPECT_NE(state_.services.log.toast_text, "Shockwave Impulse -> 0 Bullet bodies!");
    // The expected ending is 15 characters long, counting its leading space, hence the 15. A
    // change to that wording needs both the text and the number changed.
    EXPECT_EQ(state_.services.log.toast_text.substr(state_.services.log.toast_text.size() - 15), " Bullet bodies!");

    // Paused: G, X and Q do nothing (X leaves the gizmo space alone too).
    state_.pause_play();
    ASSERT_EQ(state_.document.play_state, 2);
    // A text that no key writes, so any toast from the three presses replaces it. That also covers
    // Q, whose launcher mode is not read here but which announces each step with a toast.
    state_.services.log.toast_text = "unchanged";
    const std::uint8_t space = state_.viewport.gizmo_space;
    const bool snap = state_.viewport.snap_enabled;
    for (const char* key : {"G", "X", "Q"}) apply_studio_key(state_, shell_, press(key), nullptr);
    EXPECT_EQ(state_.services.log.toast_text, "unchanged");
    EXPECT_EQ(state_.viewport.gizmo_space, space);
    EXPECT_EQ(state_.viewport.snap_enabled, snap);
    EXPECT_FALSE(state_.services.physics.grabbed_entity());
}

TEST_F(StudioKeys, ShaderReloadInEveryState) {
    // The order is needed: play is entered from edit mode and paused from play, so each round
    // starts from the state the one before it left.
    for (const int state : {0, 1, 2}) {
        if (state == 1) state_.enter_play();
        if (state == 2) state_.pause_play();
        ASSERT_EQ(state_.document.play_state, state);
        EXPECT_EQ(apply_studio_key(state_, shell_, press("F6"), nullptr), StudioKeyEffect::ReloadShaders);
    }
    struct Row {
        bool ok;
        std::uint64_t count;
        const char* error;
        const char* toast;
    };
    // The function is called directly with made-up results. On success the error text is ignored,
    // as the second row shows; on failure the count is ignored, and an empty error leaves just the
    // prefix with its trailing space.
    const Row rows[] = {{true, 1, "", "WGSL Shaders Hot-Reloaded (#1)"},
                        {true, 12, "ignored", "WGSL Shaders Hot-Reloaded (#12)"},
                        {false, 3, "Renderer is not initialized", "Shader reload error: Renderer is not initialized"},
                        {false, 0, "", "Shader reload error: "}};
    for (const Row& row : rows) EXPECT_EQ(shader_reload_toast(row.ok, row.count, row.error), row.toast);
}

// The studio's held keys reach the play-mode frame through the state's input map.
TEST_F(StudioKeys, HeldKeysDriveThePlayerThroughTheInputMap) {
    const auto player = state_.document.scene.active_player_entity();
    // The test needs a start scene whose active player has a vehicle. Asserting it here gives a
    // clear failure, where the lambda below would dereference an empty value.
    ASSERT_TRUE(player.has_value());
    ASSERT_TRUE(state_.document.scene.get(*player)->vehicle.has_value());
    state_.enter_play();
    ASSERT_EQ(state_.document.play_state, 1);
    // Runs the given number of frames at 60 per second with one key held and returns the speed
    // after the last. Input is built afresh for each frame by asking whether each named key is
    // down. An empty name matches no key, so it stands for no key held.
    const auto speed_after = [&](std::string_view held, int frames) {
        for (int i = 0; i < frames; ++i) {
            EditorFrameInput in = testing::frame_of(1.0f / 60.0f);
            in.input = keyboard_gameplay_input(
                state_.services.input_map, [&](std::string_view name) { return name == held; }, false);
            state_.run_frame(in);
        }
        return state_.document.scene.get(*state_.document.scene.active_player_entity())->vehicle->current_speed_kmh;
    };
    // Both calls continue the same play session. 20 idle frames (a third of a second) let the
    // vehicle settle first, then 40 frames (two thirds of a second) hold the key, so the gain is
    // measured against the speed the vehicle has without input.
    const float idle = speed_after("", 20);
    const float driven = speed_after("Up", 40);  // the secondary key of the default layout
    // The margin of 1 km/h keeps a slight drift of the idle vehicle from passing as driving.
    EXPECT_GT(driven, idle + 1.0f) << "idle " << idle << " driven " << driven;
}

TEST_F(StudioKeys, QuickSaveAndLoadThroughF5AndF9) {
    // A slot left by an earlier run could satisfy the checks below even if F5 wrote nothing.
    SaveSlotManager::delete_slot(SaveSlotManager::default_saves_dir(), "quicksave");
    // The values saved here differ from those set before F9, so a field that the load forgets
    // keeps its later value and fails.
    state_.viewport.camera.distance = 31.0f;
    state_.services.missions.score = 420;
    state_.gameplay.combo.best = 7;
    state_.gameplay.combo.total_score = 900;
    // Taken before F5, so it is the scene the slot has to give back, compared later as whole text.
    const std::string scene_text = state_.document.scene.to_json_pretty();
    apply_studio_key(state_, shell_, press("F5"), nullptr);
    EXPECT_EQ(state_.services.log.toast_text, "Saved slot: quicksave");
    ASSERT_FALSE(state_.gameplay.save_slots.empty());
    EXPECT_EQ(state_.gameplay.save_slots.front().slot_name, "quicksave");

    state_.viewport.camera.target = DVec3{3.0, 6.0, 0.0};
    const std::uint64_t added = state_.spawn_quick_cube();
    // Everything from here to the selection is changed after the save. The camera distance and the
    // score must return to the saved values, while the running combo must be cleared. The best
    // combo and the total are left alone and must come out of the load as they were saved.
    state_.viewport.camera.distance = 9.0f;
    state_.services.missions.score = 1;
    state_.gameplay.combo.count = 3;
    state_.gameplay.combo.last_label = "hit";
    // The selected cube does not exist in the saved scene. A load that kept the selection would
    // leave it naming an entity that is gone.
    state_.select_single(added);
    const std::string edited_text = state_.document.scene.to_json_pretty();
    // Cleared just before the load, because the spawn above may have marked the document. The
    // unsaved mark checked afterwards can then come only from F9.
    set_unsaved(state_.document, false);
    // Counted after the spawn, so the difference is the load's own step. It has to be exactly one,
    // so that a single undo takes back the whole load and not a part of it.
    const std::size_t steps_before = undo_steps(state_.document);
    apply_studio_key(state_, shell_, press("F9"), nullptr);
    EXPECT_EQ(state_.services.log.toast_text, "Loaded slot: quicksave");
    EXPECT_EQ(state_.document.scene.get(added), nullptr) << "the cube spawned after the save is gone";
    EXPECT_EQ(state_.document.scene.to_json_pretty(), scene_text);
    EXPECT_FLOAT_EQ(state_.viewport.camera.distance, 31.0f);
    EXPECT_EQ(state_.services.missions.score, 420u);
    EXPECT_EQ(state_.gameplay.combo.count, 0u);
    EXPECT_EQ(state_.gameplay.combo.best, 7u);
    EXPECT_EQ(state_.gameplay.combo.total_score, 900u);
    EXPECT_TRUE(state_.gameplay.combo.last_label.empty());
    EXPECT_FALSE(state_.document.selected_entity);
    EXPECT_TRUE(state_.document.multi_selection.empty());
    // The load replaced the edited scene: it is marked unsaved, and one undo brings the edited scene back.
    EXPECT_TRUE(unsaved(state_.document)) << "the loaded scene is not what is saved";
    EXPECT_EQ(undo_steps(state_.document), steps_before + 1);
    state_.undo();
    EXPECT_EQ(state_.document.scene.to_json_pretty(), edited_text);
    EXPECT_NE(state_.document.scene.get(added), nullptr) << "the cube spawned after the save is back";
}

TEST_F(StudioKeys, QuickLoadRefusalsAndHealthLimits) {
    struct MissingRow {
        bool turkish;
        const char* toast;
    };
    const MissingRow missing[] = {{false, "Load error: Save slot not found: never_saved"},
                                  {true, "Y\xC3\xBCkleme hatas\xC4\xB1: Save slot not found: never_saved"}};
    for (const MissingRow& row : missing) {
        state_.language = language_of(row.turkish);
        // The name is given with a space and reported with an underscore, so the name is turned
        // into its stored form before the lookup. Only the first part of the message follows the
        // language; the reason after it is the same in both.
        EXPECT_FALSE(state_.quick_load_slot("never saved"));
        EXPECT_EQ(state_.services.log.toast_text, row.toast);
    }
    state_.language = Language::English;

    const auto dir = SaveSlotManager::default_saves_dir();
    SaveSlotPayload broken;
    broken.slot_name = "broken";
    // An opening brace alone is not valid JSON. The slot is still saved without complaint, as the
    // assertion below shows, so the refusal has to come from the load when it parses the scene.
    broken.scene_json = "{";
    ASSERT_TRUE(SaveSlotManager::save_slot(dir, broken));
    const std::string before = state_.document.scene.to_json_pretty();
    state_.services.missions.score = 5;
    set_unsaved(state_.document, false);
    // Read before the refused load. The scene has to be parsed before anything is replaced or
    // recorded, or one of the checks below would see a half-made load.
    const std::size_t steps_before = undo_steps(state_.document);
    EXPECT_FALSE(state_.quick_load_slot("broken"));
    EXPECT_EQ(undo_steps(state_.document), steps_before) << "a refused load leaves no undo step";
    EXPECT_FALSE(unsaved(state_.document)) << "a refused load marks nothing unsaved";
    // Only the beginning is pinned; what follows is the parser's own wording.
    EXPECT_EQ(state_.services.log.toast_text.rfind("Scene parse error: ", 0), 0u) << state_.services.log.toast_text;
    EXPECT_EQ(state_.document.scene.to_json_pretty(), before);
    EXPECT_EQ(state_.services.missions.score, 5u) << "nothing changes on a refused load";

    struct HealthRow {
        float saved_hp, saved_shield, hp, shield;
    };
    // Saved values are brought into range on load. Health of 0.5 is raised to 1, so a load never
    // starts with a dead player, while a shield of -3 becomes 0. 500 and 900 come down to the two
    // maxima, which are read from the state so the row follows them. 40 and 12 lie inside and stay
    // as they are.
    const HealthRow rows[] = {{0.5f, -3.0f, 1.0f, 0.0f},
                              {500.0f, 900.0f, state_.gameplay.player_health.max_hp, state_.gameplay.player_health.max_shield},
                              {40.0f, 12.0f, 40.0f, 12.0f}};
    for (const HealthRow& row : rows) {
        SaveSlotPayload p;
        p.slot_name = "health";
        // A scene known to load, so the rows differ only in the two health values. The slot name
        // is the same each time, so every row overwrites the one before it.
        p.scene_json = before;
        p.health_hp = row.saved_hp;
        p.health_shield = row.saved_shield;
        ASSERT_TRUE(SaveSlotManager::save_slot(dir, p));
        ASSERT_TRUE(state_.quick_load_slot("health"));
        EXPECT_FLOAT_EQ(state_.gameplay.player_health.hp, row.hp) << row.saved_hp;
        EXPECT_FLOAT_EQ(state_.gameplay.player_health.shield, row.shield) << row.saved_shield;
    }
}


// Every shortcut a menu shows is the key table's: each row's label is the one the menus draw, and its key, pressed
// with nothing else going on, does what choosing the item does (quitting and a new project through the
// unsaved-changes guard). A row with no check here fails, so a shortcut added to a menu is tested with it.
TEST_F(StudioKeys, EveryShortcutAMenuShowsWorks) {
    using Check = std::function<void(EditorState&, StudioShell&, const StudioKeyPress&)>;
    // Key and modifiers are taken from the menu's own table and not written out again here, so
    // what is pressed is exactly what the menu promises.
    const auto key_of = [](const MenuShortcutKey& row) {
        StudioKeyPress k;
        k.name = row.key;
        k.command = row.command;
        k.shift = row.shift;
        return k;
    };
    // Many checks need something selected and some need its id afterwards, so this does both. The
    // id is returned by value and stays valid after the entity is deleted.
    const auto first_entity = [](EditorState& s) {
        s.select_single(s.document.scene.entities.front().id);
        return s.document.scene.entities.front().id;
    };
    struct Row {
        MenuShortcut item;
        // Written without the platform's modifier. The loop puts it in front when the table's key
        // uses it, so S is expected as Ctrl+S or Cmd+S and F2 stays F2.
        const char* label;  // as the menus show it on this platform
        Check check;
    };
    const std::string mod = host_modifier_names() == ModifierNames::Cmd ? "Cmd+" : "Ctrl+";
    const std::vector<Row> rows = {
        {MenuShortcut::NewProject, "Shift+N",
         [](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             apply_studio_key(s, sh, k, nullptr);
             EXPECT_TRUE(s.modals.show_new_project_modal);
             // Left up, this window would itself stand in the way of the second press, and the
             // guard would never be asked.
             s.modals.show_new_project_modal = false;
             set_unsaved(s.document, true);
             apply_studio_key(s, sh, k, nullptr);
             EXPECT_FALSE(s.modals.show_new_project_modal);
             EXPECT_TRUE(s.modals.show_unsaved_guard);
             EXPECT_EQ(sh.guard.pending_action, PendingDirtyAction::NewProject);
         }},
        {MenuShortcut::ProjectHub, "O",
         [](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             apply_studio_key(s, sh, k, nullptr);
             EXPECT_TRUE(s.modals.show_project_hub);
         }},
        {MenuShortcut::SaveScene, "S",
         [](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             const std::filesystem::path file = testing::test_home() / "menu-shortcut.quorscene";
             // Removed first, so that the file found afterwards was written by this press. The
             // effect is None because the scene has a path and needs no dialog.
             std::filesystem::remove(file);
             s.session.scene_path = file;
             set_unsaved(s.document, true);
             EXPECT_EQ(apply_studio_key(s, sh, k, nullptr), StudioKeyEffect::None);
             EXPECT_TRUE(std::filesystem::exists(file));
             EXPECT_FALSE(unsaved(s.document));
         }},
        {MenuShortcut::SaveSceneAs, "Shift+S",
         [](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             EXPECT_EQ(apply_studio_key(s, sh, k, nullptr), StudioKeyEffect::SaveSceneDialog);
         }},
        {MenuShortcut::Quit, "Q",
         [](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             // Unsaved work: the guard asks and nothing quits yet; its answer quits.
             set_unsaved(s.document, true);
             apply_studio_key(s, sh, k, nullptr);
             EXPECT_FALSE(s.session.quit_requested);
             EXPECT_TRUE(s.modals.show_unsaved_guard);
             EXPECT_EQ(sh.guard.pending_action, PendingDirtyAction::Quit);
             // Taken down by hand, as no window is drawn to answer. The action waits in the
             // shell's guard, and execute_pending_dirty_action is what finally sets
             // quit_requested.
             s.modals.show_unsaved_guard = false;
             execute_pending_dirty_action(s, sh);
             EXPECT_TRUE(s.session.quit_requested);
             // Nothing unsaved: it quits at once.
             s.session.quit_requested = false;
             set_unsaved(s.document, false);
             apply_studio_key(s, sh, k, nullptr);
             EXPECT_TRUE(s.session.quit_requested);
             EXPECT_FALSE(s.modals.show_unsaved_guard);
         }},
        {MenuShortcut::Undo, "Z",
         [](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             const std::size_t count = s.document.scene.entities.size();
             s.spawn_empty_entity();
             ASSERT_EQ(s.document.scene.entities.size(), count + 1);
             apply_studio_key(s, sh, k, nullptr);
             EXPECT_EQ(s.document.scene.entities.size(), count);
         }},
        {MenuShortcut::Redo, "Shift+Z",
         [](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             const std::size_t count = s.document.scene.entities.size();
             s.spawn_empty_entity();
             // Undone by a direct call, so this check depends on the redo key alone.
             s.undo();
             ASSERT_EQ(s.document.scene.entities.size(), count);
             apply_studio_key(s, sh, k, nullptr);
             EXPECT_EQ(s.document.scene.entities.size(), count + 1);
         }},
        {MenuShortcut::Copy, "C",
         [first_entity](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             first_entity(s);
             // Emptied first, so that what is found afterwards was put there by the key.
             s.document.clipboard.clear();
             apply_studio_key(s, sh, k, nullptr);
             EXPECT_FALSE(s.document.clipboard.empty());
         }},
        {MenuShortcut::Paste, "V",
         [first_entity](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             first_entity(s);
             // The clipboard is filled by a direct call, so a broken Copy key does not fail the
             // Paste check as well.
             s.copy_selected_entities();
             const std::size_t count = s.document.scene.entities.size();
             apply_studio_key(s, sh, k, nullptr);
             EXPECT_GT(s.document.scene.entities.size(), count);
         }},
        {MenuShortcut::Duplicate, "D",
         [first_entity](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             first_entity(s);
             const std::size_t count = s.document.scene.entities.size();
             apply_studio_key(s, sh, k, nullptr);
             EXPECT_GT(s.document.scene.entities.size(), count);
         }},
        {MenuShortcut::Delete, "Del",
         [first_entity](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             const std::uint64_t id = first_entity(s);
             apply_studio_key(s, sh, k, nullptr);
             EXPECT_EQ(s.document.scene.get(id), nullptr);
         }},
        {MenuShortcut::SelectAll, "A",
         [](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             s.select_single(std::nullopt);
             apply_studio_key(s, sh, k, nullptr);
             EXPECT_EQ(s.document.multi_selection.size(), s.document.scene.entities.size());
         }},
        {MenuShortcut::Rename, "F2",
         [first_entity](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             const std::uint64_t id = first_entity(s);
             apply_studio_key(s, sh, k, nullptr);
             EXPECT_EQ(s.hierarchy.rename_entity, id);
         }},
        {MenuShortcut::ClearSelection, "Esc",
         [first_entity](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             first_entity(s);
             apply_studio_key(s, sh, k, nullptr);
             EXPECT_FALSE(s.document.selected_entity);
         }},
        {MenuShortcut::FindInCode, "F",
         [](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             apply_studio_key(s, sh, k, nullptr);
             EXPECT_TRUE(sh.code.view.find_open);
         }},
        {MenuShortcut::CommandPalette, "K",
         [](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             apply_studio_key(s, sh, k, nullptr);
             EXPECT_TRUE(s.palette.open);
         }},
        {MenuShortcut::FocusSelected, "F",
         [first_entity](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             first_entity(s);
             // The camera may fly to the entity or jump there at once, and either counts. The
             // flight flag is cleared and the old target copied first, so neither can be left over
             // from before the press.
             s.viewport.camera_flight.active = false;
             const DVec3 target = s.viewport.camera.target;
             apply_studio_key(s, sh, k, nullptr);
             EXPECT_TRUE(s.viewport.camera_flight.active || s.viewport.camera.target.x != target.x ||
                         s.viewport.camera.target.z != target.z);
         }},
        {MenuShortcut::GizmoSpace, "X",
         [](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             const std::uint8_t space = s.viewport.gizmo_space;
             apply_studio_key(s, sh, k, nullptr);
             EXPECT_NE(s.viewport.gizmo_space, space);
         }},
        {MenuShortcut::DebugGizmos, "F3",
         [](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             const bool shown = s.viewport.show_debug_gizmos;
             apply_studio_key(s, sh, k, nullptr);
             EXPECT_NE(s.viewport.show_debug_gizmos, shown);
         }},
        {MenuShortcut::PhotoMode, "P",
         [](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             const bool photo = s.viewport.photo_mode;
             apply_studio_key(s, sh, k, nullptr);
             EXPECT_NE(s.viewport.photo_mode, photo);
         }},
        {MenuShortcut::StepFrame, "F10",
         [](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             // Stepping is tried from running play: the key has to pause it (state 2) and also ask
             // for one frame.
             s.enter_play();
             apply_studio_key(s, sh, k, nullptr);
             EXPECT_EQ(s.document.play_state, 2);
             EXPECT_TRUE(s.document.step_one_frame);
             s.stop_play();
         }},
        {MenuShortcut::ReloadShaders, "F6",
         [](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             EXPECT_EQ(apply_studio_key(s, sh, k, nullptr), StudioKeyEffect::ReloadShaders);
         }},
        {MenuShortcut::ShortcutReference, "F1",
         [](EditorState& s, StudioShell& sh, const StudioKeyPress& k) {
             s.viewport.show_shortcuts = false;
             apply_studio_key(s, sh, k, nullptr);
             EXPECT_TRUE(s.viewport.show_shortcuts);
         }},
    };
    // The loop runs over the table and not over the rows here, which is what makes a shortcut
    // without a check fail.
    for (const MenuShortcutKey& key : menu_shortcut_keys()) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.item == key.item; });
        ASSERT_NE(row, rows.end()) << "no check for the menu shortcut " << key.key;
        const std::string label = key.command ? mod + row->label : row->label;
        SCOPED_TRACE(label);
        EXPECT_EQ(menu_shortcut_label(key.item), label);
        // Each shortcut gets its own state and shell, so an open window, a selection or a pending
        // action from one check cannot block the next.
        EditorState s;
        StudioShell sh;
        s.language = Language::English;
        s.load_template(ProjectTemplate::BlankSandbox);  // a scene held whole in its document (no streamed city)
        set_unsaved(s.document, false);
        ASSERT_FALSE(s.document.scene.entities.empty());
        row->check(s, sh, key_of(key));
    }
    // Every item of the table once: two rows for one item would give a menu two labels.
    for (const Row& row : rows)
        EXPECT_EQ(std::count_if(menu_shortcut_keys().begin(), menu_shortcut_keys().end(),
                                [&](const MenuShortcutKey& k) { return k.item == row.item; }),
                  1)
            << row.label;
}

}  // namespace
// Menus and hints name the modifier the platform's shortcuts take.
TEST(StudioShortcutLabels, NameTheModifierOfThePlatform) {
    struct Row {
        const char* chord;
        ModifierNames names;
        const char* label;
    };
    // The chord is passed without its main modifier, which goes in front of everything, Shift
    // included.
    const Row rows[] = {{"S", ModifierNames::Ctrl, "Ctrl+S"},
                        {"Shift+N", ModifierNames::Ctrl, "Ctrl+Shift+N"},
                        {"S", ModifierNames::Cmd, "Cmd+S"},
                        {"Shift+Z", ModifierNames::Cmd, "Cmd+Shift+Z"}};
    for (const Row& r : rows) EXPECT_EQ(shortcut_label(r.chord, r.names), r.label);
    EXPECT_EQ(with_shortcut("Save", "S", ModifierNames::Ctrl), "Save (Ctrl+S)");
    // Hint texts are written with Cmd. For Ctrl platforms every occurrence is replaced, here two
    // in one line; for Cmd the text passes unchanged, as does a text without the modifier or an
    // empty one.
    EXPECT_EQ(platform_shortcut_text("Cmd+Z / Cmd+Shift+Z: Undo", ModifierNames::Ctrl), "Ctrl+Z / Ctrl+Shift+Z: Undo");
    EXPECT_EQ(platform_shortcut_text("Cmd+K", ModifierNames::Cmd), "Cmd+K");
    EXPECT_EQ(platform_shortcut_text("F2: Rename", ModifierNames::Ctrl), "F2: Rename");
    EXPECT_EQ(platform_shortcut_text("", ModifierNames::Ctrl), "");
#if defined(__APPLE__)
    EXPECT_EQ(host_modifier_names(), ModifierNames::Cmd);
#else
    EXPECT_EQ(host_modifier_names(), ModifierNames::Ctrl);
#endif
}

}  // namespace quor::editor
