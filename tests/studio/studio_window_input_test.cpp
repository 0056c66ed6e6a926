// The studio in a window, driven through the X server as a user: clicks on the hierarchy and the inspector, typed
// letters in the rename and find fields, play on the stadium and the guard over an unsaved scene.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <stb/stb_image_write.h>

#include "tests/studio/studio_window_kit.h"
#include "tests/document_setup.h"
#include "editor/app/item_ledger.h"
#include "editor/app/panel_items.h"
#include "editor/app/studio_app.h"
#include "editor/app/studio_dialogs.h"
#include "editor/app/tools_dock_panel.h"
#include "editor/app/top_toolbar.h"
#include "editor/commands/command_palette.h"
#include "editor/editor_state.h"
#include "editor/shell/project_listings.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/studio_shell.h"
#include "editor/operations/shootout_operations.h"
#include "editor/shell/code_editor_view.h"
#include "editor/shell/studio_guard.h"
#include "editor/operations/studio_lab_context.h"
#include "imgui.h"

namespace quor::editor {
namespace {

using namespace window_test;

#if QUOR_TEST_X11
/// Bright (text) pixels of the shot inside a rectangle given in window coordinates.
int bright_pixels(const Shot& shot, int win_x, int win_y, const UiRect& r) {
    // The rectangle is moved by the window's place on the screen, because the shot covers the
    // whole root window. The loops stop at the shot's right and bottom edges, so a field that
    // reaches past them is counted by its visible part.
    int bright = 0;
    for (int y = win_y + int(r.y); y < win_y + int(r.y + r.height) && y < shot.height; ++y)
        for (int x = win_x + int(r.x); x < win_x + int(r.x + r.width) && x < shot.width; ++x) {
            const unsigned char* q = shot.at(x, y);
            // All three channels must exceed 190, so near-white text counts while a strong colour
            // such as 71, 224, 255 does not, its red being too low.
            if (q[0] > 190 && q[1] > 190 && q[2] > 190) ++bright;
        }
    return bright;
}

// A real click on a hierarchy row selects its entity, and the inspector's name field shows its name.
TEST_F(StudioWindow, ClickOnAHierarchyRowSelectsItAndTheInspectorShowsItsName) {
    // The input comes from the xdotool program, so without it the test is skipped instead of
    // failing.
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("click");
    // HOME is overwritten before run_studio, so that whatever the studio looks up through it lies
    // in this test's own directory. The change outlives the test, which is why each test here sets
    // its own.
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::uint64_t target = 0, selected = 0;
    std::string target_name, inspected_name;
    UiRect name_field;
    // Stays -1 when no shot could be taken, and the final check for more than 20 bright pixels
    // then fails as it does for an empty field.
    int after_bright = -1;
    std::uint64_t clicked_at = 0;
    // The callback keeps references to the locals above and run_studio calls it frame by frame, so
    // they must live until run_studio returns. The checks after the run read what it left in them.
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 10) {
            UiRect row;
            target = pick_hierarchy_row(s, &row);
            // A failed ASSERT inside the callback leaves the callback, not the test. The studio
            // then runs on with clicked_at still 0 until the frame 400 stop, and the test stays
            // failed.
            ASSERT_NE(target, 0u) << "no hierarchy row drawn";
            target_name = s.document.scene.get(target)->name;
            // Rows are given in window coordinates and xdotool moves the pointer in screen
            // coordinates. With the window at x 100 and a row at x 10 that is 200 wide, the click
            // lands at 100 + 10 + 100 = 210.
            const int x = probe.window_x + int(row.x + row.width / 2), y = probe.window_y + int(row.y + row.height / 2);
            EXPECT_TRUE(xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"}));
            clicked_at = probe.frame;
        } else if (clicked_at != 0 && selected == 0) {
            // The click travels through the X server and is handled in a later poll, so the
            // selection is looked for frame after frame, for up to 150 frames.
            if (s.document.selected_entity == target) {
                // From here on clicked_at holds the frame in which the selection was seen, no
                // longer the frame of the click. The inspector step below counts its three frames
                // from it.
                selected = target;
                clicked_at = probe.frame;  // the inspector draws it in this frame
            } else if (probe.frame > clicked_at + 150) {
                ADD_FAILURE() << "the click did not select the row's entity";
                s.session.quit_requested = true;
            }
        } else if (selected != 0 && probe.frame == clicked_at + 3) {
            const PanelItems& items = inspector_items();
            EXPECT_TRUE(items.has("EntName"));
            name_field = items.rect("EntName");
            if (const Entity* e = s.document.scene.get(selected)) inspected_name = e->name;
            // The shot is taken in the same callback that read the field's rectangle, so the two
            // belong to the same layout when the pixels are counted.
            const Shot shot = grab_root();
            if (shot.width > 0) {
                after_bright = bright_pixels(shot, probe.window_x, probe.window_y, name_field);
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_click_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            s.session.quit_requested = true;
        }
        // Ends a run that stalled, so that the checks after run_studio report it instead of the
        // test hanging.
        if (probe.frame == 400) s.session.quit_requested = true;
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(selected, target);
    EXPECT_EQ(inspected_name, target_name);
    // The name field lies in the inspector window and shows text.
    EXPECT_TRUE(inside(dock_area(DockArea::Inspector), name_field))
        << name_field.x << "," << name_field.y << " " << name_field.width << "x" << name_field.height;
    EXPECT_GT(after_bright, 20);
}

// Three clicks on the selected stand's Position Y that change nothing, through the X server, while the demo match
// moves the players: no undo step, and the title keeps no unsaved mark.
TEST_F(StudioWindow, ClicksOnAValueThatChangeNothingLeaveTheTitleClean) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("click-no-change");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::uint64_t stand = 0;
    int clicks = 0;
    std::uint64_t next_at = 0;
    std::string title_before, title_after, scene_at_first_click;
    bool players_moved = false;
    bool any_step = false;
    double stand_y = 0.0, stand_y_after = 0.0;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        // The search repeats each frame until the stand turns up, and 0 means not found yet. After
        // 200 frames without it the test gives up.
        if (stand == 0)
            for (const Entity& e : s.document.scene.entities)
                if (e.name == "North Stand") stand = e.id;
        if (stand == 0) {
            if (probe.frame == 200) {
                ADD_FAILURE() << "no North Stand in the scene the studio opens on";
                s.session.quit_requested = true;
            }
            return;
        }
        // Keeps the inspector on the stand whatever else changes the selection, so that the
        // Position row clicked below is the stand's.
        if (s.document.selected_entity != stand) s.select_single(stand);
        const Entity* e = s.document.scene.get(stand);
        // The clicks are at least 40 frames apart. At the earliest they fall on frames 30, 70 and
        // 110, and the results are read on frame 150.
        if (probe.frame >= 30 && clicks < 3 && probe.frame >= next_at && inspector_items().has("Position")) {
            // The title, the scene and the height are recorded before the first click is sent, so
            // they are the state that the clicks must leave alone.
            if (clicks == 0) {
                title_before = probe.window_title;
                scene_at_first_click = s.document.scene.to_json_pretty();
                stand_y = e != nullptr ? e->transform.position.y : 0.0;
            }
            const UiRect r = inspector_items().rect("Position");
            const int x = probe.window_x + int(r.x + r.width / 2), y = probe.window_y + int(r.y + r.height / 2);
            EXPECT_TRUE(xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"}));
            ++clicks;
            next_at = probe.frame + 40;
        } else if (clicks == 3 && probe.frame >= next_at) {
            title_after = probe.window_title;
            // The whole scene is compared as text, so any moved entity makes this true. It shows
            // that the scene did change during the clicks, which gives the clean title and the
            // missing undo step their meaning.
            players_moved = s.document.scene.to_json_pretty() != scene_at_first_click;
            any_step = can_undo(s.document);
            stand_y_after = e != nullptr ? e->transform.position.y : 0.0;
            save_root_shot("studio_click_no_change.png");
            s.session.quit_requested = true;
        }
        if (probe.frame == 900) s.session.quit_requested = true;
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    // Fewer clicks mean that the Position row was not drawn in time. The checks below would then
    // compare values that were never filled in, so the test stops here.
    ASSERT_EQ(clicks, 3);
    EXPECT_TRUE(players_moved) << "the demo match ran between the clicks";
    // Exact comparison is right for these doubles, since a value that nobody writes keeps its
    // bits. Even a tiny drag would show.
    EXPECT_EQ(stand_y_after, stand_y) << "the clicks changed the value";
    EXPECT_FALSE(any_step) << "a click that changes nothing is no undo step";
    EXPECT_EQ(title_before.find(" *"), std::string::npos) << title_before;
    EXPECT_EQ(title_after, title_before) << "the title took the unsaved mark";
}

// Typed letters reach the hierarchy's rename field (F2 after a click on the row) and the code editor's find field
// (Ctrl+F while another window has the keyboard) through the X server.
TEST_F(StudioWindow, TypedLettersReachTheRenameAndFindFields) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("typing");
    setenv("HOME", home.c_str(), 1);
    const auto project = home / "Typing Project";
    std::filesystem::create_directories(project / "scripts");
    // The script is written before the studio starts, so the project is complete on disk when step
    // 3 opens it.
    std::ofstream(project / "scripts" / "main.ts") << "export const items = [1, 2];\n";
    StudioHooks hooks;
    std::uint64_t target = 0;
    std::string renamed, found;
    bool find_open = false;
    // The callback works as a state machine: each step waits for its condition, sends its input
    // and moves on. Waiting is done by returning early, so the studio keeps drawing and polling in
    // between.
    int step = 0;
    std::uint64_t step_frame = 0;
    // Also notes the frame of the change, from which the next step measures its waits.
    const auto next = [&](const StudioFrameProbe& probe) {
        ++step;
        step_frame = probe.frame;
    };
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        // Gives the pointer move to the rectangle's middle without a click, which the callers
        // append to the same xdotool call.
        const auto at = [&](const UiRect& r) {
            return std::vector<std::string>{"mousemove", std::to_string(probe.window_x + int(r.x + r.width / 2)),
                                            std::to_string(probe.window_y + int(r.y + r.height / 2))};
        };
        // A limit for the whole sequence. The step number in the message tells which condition
        // never came true.
        if (probe.frame > 500) {
            ADD_FAILURE() << "stuck at step " << step;
            s.session.quit_requested = true;
            return;
        }
        switch (step) {
            case 0:
                if (probe.frame < 10) return;
                {
                    UiRect row;
                    target = pick_hierarchy_row(s, &row);
                    // On failure this leaves the callback before next is called, so step 0 runs
                    // again in the following frame.
                    ASSERT_NE(target, 0u);
                    auto args = at(row);
                    args.insert(args.end(), {"click", "1"});
                    EXPECT_TRUE(xdotool(args));
                }
                next(probe);
                return;
            case 1:
                // F2 goes out once the click has taken effect, since the rename is meant for the
                // clicked row.
                if (s.document.selected_entity != target) return;
                EXPECT_TRUE(xdotool({"key", "F2"}));
                next(probe);
                return;
            case 2:
                // Besides the open rename, three frames must have passed since F2, so that the
                // field is drawn and has the keyboard before the letters arrive.
                if (!s.hierarchy.rename_entity || probe.frame < step_frame + 3) return;
                EXPECT_TRUE(xdotool({"type", "--delay", "30", "Zq"}));
                EXPECT_TRUE(xdotool({"key", "Return"}));
                next(probe);
                return;
            case 3:
                // The rename is over when rename_entity is empty. After 100 frames the name is
                // read anyway, and the check at the end then shows what it was instead.
                if (s.hierarchy.rename_entity && probe.frame < step_frame + 100) return;
                if (const Entity* e = s.document.scene.get(target)) renamed = e->name;
                // A project file in a code tab; the hierarchy keeps the keyboard.
                EXPECT_TRUE(open_project_workspace(s, *probe.shell, project));
                next(probe);
                return;
            case 4:
                if (probe.frame < step_frame + 5) return;
                {
                    UiRect row;
                    // Clicking a row first puts the keyboard in the hierarchy, so Ctrl+F is tried
                    // from outside the code editor.
                    if (pick_hierarchy_row(s, &row) != 0) {
                        auto args = at(row);
                        args.insert(args.end(), {"click", "1"});
                        EXPECT_TRUE(xdotool(args));
                    }
                }
                EXPECT_TRUE(xdotool({"key", "ctrl+f"}));
                next(probe);
                return;
            case 5:
                if (!probe.shell->code.view.find_open || probe.frame < step_frame + 5) return;
                EXPECT_TRUE(xdotool({"type", "--delay", "30", "items"}));
                next(probe);
                return;
            case 6:
                // Read anew each frame, because the letters arrive one by one. The step ends at
                // the full word or after 100 frames, keeping the last text for the check.
                found = std::string(text_of(probe.shell->code.view.find_text));
                if (found != "items" && probe.frame < step_frame + 100) return;
                find_open = probe.shell->code.view.find_open;
                {
                    const Shot shot = grab_root();
                    if (shot.width > 0) {
                        const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_typing_test.png";
                        stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
                    }
                }
                set_unsaved(s.document, false);  // the rename; nothing to keep
                s.session.quit_requested = true;
                // Moves to step 7, where the default case does nothing, so the capture is not
                // repeated if more frames follow.
                next(probe);
                return;
            default: return;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(renamed, "Zq");
    EXPECT_TRUE(find_open);
    EXPECT_EQ(found, "items");
}

// On a slow machine (every frame takes 250 ms) the keys typed right after a key or a double click that gives a
// text field the keyboard all go into that field, in the same poll as the opener: none reaches the shortcut
// table (Ctrl+A would select every entity, P toggle photo mode, a digit fly the camera to a bookmark) and no
// letter is lost.
TEST_F(StudioWindow, KeysTypedRightAfterAFieldOpensOnSlowFramesGoIntoTheField) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("slow");
    setenv("HOME", home.c_str(), 1);
    // One case of the test: how the field is opened, what is typed into it and how its text is
    // read back. The functions take the state as an argument because it exists only while the
    // studio runs.
    struct Row {
        const char* opener;
        /// The opener's xdotool arguments (a key, or a double click at a field); none while the field is not drawn yet.
        std::function<std::vector<std::string>(EditorState&, const StudioFrameProbe&)> open;
        const char* typed;
        bool press_return;  // commits the field
        /// The field's text once the keys are in.
        std::function<std::string(const EditorState&)> field;
        const char* expected;
    };
    // Filled in by the open functions and read later by the field functions of the same row, so
    // the text is read from the entity that was opened.
    std::uint64_t renamed = 0, moved = 0;
    // An entity that has been deleted gives a text that matches no expected value, so the row
    // fails without a null pointer being read.
    const auto name_of = [](const EditorState& s, std::uint64_t id) {
        const Entity* e = s.document.scene.get(id);
        return e != nullptr ? e->name : std::string("(gone)");
    };
    const Row rows[] = {
        {"F2",
         [&](EditorState& s, const StudioFrameProbe&) {
             UiRect row;
             renamed = pick_hierarchy_row(s, &row);
             if (renamed == 0) return std::vector<std::string>{};
             // The selection is set directly in the state, so F2 is the first input of this row
             // that passes through the X server.
             s.select_single(renamed);
             return std::vector<std::string>{"key", "F2"};
         },
         "Zq3p", true, [&](const EditorState& s) { return name_of(s, renamed); }, "Zq3p"},
        {"Ctrl+K", [](EditorState&, const StudioFrameProbe&) { return std::vector<std::string>{"key", "ctrl+k"}; },
         "spawn3", false, [](const EditorState& s) { return s.palette.query; }, "spawn3"},
        {"double click",
         [&](EditorState& s, const StudioFrameProbe& probe) {
             if (moved == 0)
                 for (const Entity& e : s.document.scene.entities)
                     if (e.name == "North Stand") moved = e.id;
             if (moved == 0) return std::vector<std::string>{};
             if (s.document.selected_entity != moved) s.select_single(moved);
             // The row may not be drawn yet in the frame of the selection. An empty list makes the
             // loop below ask again in the next frame.
             if (!inspector_items().has("Position")) return std::vector<std::string>{};
             const UiRect r = inspector_items().rect("Position");
             // A sixth of the width is the middle of the first third, where the X value sits: in a
             // row 300 wide, 50 falls in the middle of the first 100. The field function reads
             // position.x accordingly.
             const int x = probe.window_x + int(r.x + r.width / 6), y = probe.window_y + int(r.y + r.height / 2);
             return std::vector<std::string>{"mousemove", std::to_string(x), std::to_string(y), "click",
                                             "--repeat", "2", "--delay", "80", "1"};
         },
         "3.5", true,
         [&](const EditorState& s) {
             const Entity* e = s.document.scene.get(moved);
             if (e == nullptr) return std::string("(gone)");
             char text[32];
             std::snprintf(text, sizeof text, "%g", e->transform.position.x);
             // Adds the name if it changed, so letters that went into the name instead of the
             // number show up in the comparison.
             return std::string(text) + (e->name == "North Stand" ? "" : " renamed " + e->name);
         },
         "3.5"},
    };
    // The starting values all fail the checks at the end (99 selected, photo mode on, camera
    // flown, not opened), so a row that was never reached cannot pass.
    struct Seen {
        std::string field;
        std::size_t selected = 99;
        bool photo_mode = true;
        bool camera_flown = true;
        bool opened = false;
    };
    std::vector<Seen> seen(std::size(rows));
    std::size_t at = 0;
    std::uint64_t typed_at = 0;
    StudioHooks hooks;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        // Sleeping in every frame lets the keys pile up between two polls. The four letters of the
        // first row, 20 ms apart, fit easily into one such frame.
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        if (probe.frame < 6) return;
        // Ends the run after the last row or after 300 frames, which at 250 ms each is at least 75
        // seconds.
        if (at == std::size(rows) || probe.frame > 300) {
            if (at < std::size(rows)) ADD_FAILURE() << "stuck at " << rows[at].opener;
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
            return;
        }
        const Row& row = rows[at];
        if (typed_at == 0) {
            const std::vector<std::string> opener = row.open(s, probe);
            if (opener.empty()) return;
            // Emptied before the keys are sent, so a camera line found later comes from this row
            // and not from an earlier one.
            s.services.log.lines.clear();
            EXPECT_TRUE(xdotool(opener));
            // In a text field this selects the old text, so the letters replace it and the field
            // ends up exactly as expected. Outside a field the same key would select every entity.
            EXPECT_TRUE(xdotool({"key", "ctrl+a"}));
            EXPECT_TRUE(xdotool({"type", "--delay", "20", row.typed}));
            if (row.press_return) { EXPECT_TRUE(xdotool({"key", "Return"})); }
            typed_at = probe.frame;
            seen[at].opened = true;
        } else if (probe.frame == typed_at + 24) {
            // Read 24 frames after typing, about six seconds at this speed, which leaves time for
            // the text to be taken over and committed.
            Seen& out = seen[at];
            out.field = row.field(s);
            out.selected = s.document.multi_selection.size();
            out.photo_mode = s.viewport.photo_mode;
            // Searching backwards from position 0 matches only at the start of a line, so the
            // words inside another message do not count.
            out.camera_flown = std::any_of(s.services.log.lines.begin(), s.services.log.lines.end(),
                                           [](const std::string& line) { return line.rfind("Camera -> ", 0) == 0; });
            // Back to the scene for the next row.
            s.palette.open = false;
            s.hierarchy.rename_entity.reset();
            s.viewport.photo_mode = false;
            // The next row starts with nothing selected, so the selection size it reports is its
            // own.
            s.select_single(std::nullopt);
            ++at;
            typed_at = 0;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Seen& out = seen[i];
        SCOPED_TRACE(rows[i].opener);
        EXPECT_TRUE(out.opened);
        EXPECT_EQ(out.field, rows[i].expected);
        // One selected entity is allowed, because the F2 and double click rows select theirs
        // themselves.
        EXPECT_LE(out.selected, 1u) << "Ctrl+A reached the shortcut table";
        EXPECT_FALSE(out.photo_mode) << "P reached the shortcut table";
        EXPECT_FALSE(out.camera_flown) << "a digit reached the shortcut table";
    }
}

// Play on the stadium the studio opens with: the venue plays alone, without the streamed city over the pitch.
TEST_F(StudioWindow, PlayOnTheStadiumKeepsItsEntitiesAndNoCity) {
    const auto home = fresh_home("play");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::string scene_name;
    std::size_t before = 0, during = 0;
    // Starts at a value that the check for 0 refuses, so a run that never reaches frame 40 fails.
    std::uint64_t chunks = 99;
    int play_state = 0;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        const auto save_shot = [](const char* name) {
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / name;
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
        };
        if (probe.frame == 3) save_shot("studio_first_toast_test.png");
        if (probe.frame == 4) {
            // Name and entity count are taken before play starts, to compare with the count 36
            // frames into play.
            scene_name = s.document.scene.name;
            before = s.document.scene.entities.size();
            s.enter_play();
        } else if (probe.frame == 40) {
            play_state = s.document.play_state;
            during = s.document.scene.entities.size();
            // Read while play is still running, before stop_play, so it tells whether the city was
            // streamed in during play.
            chunks = s.services.world_streamer.telemetry().loaded_chunks;
            save_shot("studio_play_test.png");
            s.stop_play();
            set_unsaved(s.document, false);
            // The new project dialog is opened here for a picture alone: six frames later it is
            // captured and closed, and no check depends on it.
            probe.state->modals.show_new_project_modal = true;
        } else if (probe.frame == 46) {
            save_shot("studio_new_project_test.png");
            probe.state->modals.show_new_project_modal = false;
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(scene_name, "JOV 2027 \xE2\x80\x94 Selin PBR Arena");
    EXPECT_EQ(play_state, 1);
    // The count is that of the scene the studio opens with, so adding or removing an entity there
    // means changing both numbers here.
    EXPECT_EQ(before, 80u);
    EXPECT_EQ(during, 80u);
    EXPECT_EQ(chunks, 0u);
}

// The first entity controlled by the player is selected on frame 4, and on frame 12 the
// inspector's drawn items are searched for nine labels. Missing ones are collected, so the run
// still ends normally and the picture is saved.
TEST_F(StudioWindow, TheInspectorOfThePlayerShowsItsPartsRows) {
    const auto home = fresh_home("player_inspector");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::string player;
    std::vector<std::string> missing;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            for (const Entity& e : s.document.scene.entities) {
                // Character and vehicle are optional parts, so each is tested for presence before
                // its flag is read. Either one makes the entity the player.
                if ((e.character && e.character->is_player_controlled) || (e.vehicle && e.vehicle->is_player_controlled)) {
                    player = e.name;
                    s.select_single(e.id);
                    break;
                }
            }
            if (player.empty()) s.session.quit_requested = true;
        } else if (probe.frame == 12) {
            // The rows the built-in field table gives the transform and the material are drawn with their labels.
            for (const char* label : {"Position", "Rotation", "Scale", "Base Color", "Metallic", "Roughness", "Emissive",
                                      "UV Scale", "Animated Water"})
                if (!inspector_items().has(label)) missing.push_back(label);
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_player_inspector_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_FALSE(player.empty()) << "the starting scene has a player";
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(missing.empty()) << missing.front();
}

// Walks through a refused quit: the scene is marked unsaved, the process gets SIGTERM, the guard
// must appear, and discarding the changes must then let the studio end with code 0.
TEST_F(StudioWindow, UnsavedSceneShowsTheGuardInsteadOfQuitting) {
    const auto home = fresh_home("dirty");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    bool guard_seen = false;
    std::string dirty_title;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        if (probe.frame == 5) {
            set_unsaved(probe.state->document, true);
            // Sent to the test's own process, since the studio runs inside it. The scene is
            // already marked unsaved at this point, so the request meets the guard.
            kill(getpid(), SIGTERM);
        } else if (probe.frame == 12) {
            // The guard must be showing, the quit must not have gone through yet, and it must be
            // remembered as the pending action that is carried out below.
            guard_seen = probe.state->modals.show_unsaved_guard && !probe.state->session.quit_requested &&
                         probe.shell->guard.pending_action == PendingDirtyAction::Quit;
            // The unsaved mark as a window manager shows it.
            int x = 0, y = 0;
            // Looks the window up on the X server by the start of its title and takes the full
            // title from there, so the mark is checked outside the studio's own state as well.
            EXPECT_TRUE(find_window("QuorGameStudio v4.92.5 \xE2\x80\x94 ", &x, &y, &dirty_title));
            EXPECT_EQ(dirty_title, probe.window_title);
            // The modal is drawn centred on the window.
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_guard_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
                // Its title bar (the active title colour) sits 175 / 2 above the centre.
                const int cx = probe.window_x + 1480 / 2, cy = probe.window_y + 920 / 2 - 175 / 2 + 6;
                // In window coordinates this is x 740 and y 460 - 87 + 6 = 379, six pixels below
                // the modal's top edge, as 175 / 2 rounds down to 87.
                const unsigned char* p = shot.at(cx, cy);
                EXPECT_TRUE(near_colour(p, 17, 27, 46, 3)) << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
            }
            // The modal's Discard Changes.
            set_unsaved(probe.state->document, false);
            // Carries out the remembered quit after the unsaved mark was cleared, which should end
            // the run long before the limit at frame 200.
            execute_pending_dirty_action(*probe.state, *probe.shell);
        } else if (probe.frame == 200) {
            ADD_FAILURE() << "the studio did not quit after the guard";
            probe.state->session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_TRUE(guard_seen);
    EXPECT_EQ(dirty_title.substr(dirty_title.size() - 2), " *");
}
#endif

}  // namespace
}  // namespace quor::editor
