// The studio in a window: the title and the file around edits, play, saves and stops, discarding before Open JOV,
// and a scene opened from the hub.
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
#include "editor/app/main_menu_bar.h"
#include "editor/app/studio_app.h"
#include "editor/app/studio_dialogs.h"
#include "editor/app/tools_dock_panel.h"
#include "editor/app/top_toolbar.h"
#include "editor/commands/command_palette.h"
#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/lab_tabs/facility_tab.h"
#include "editor/labs/club_catalog_lab.h"
#include "editor/shell/project_listings.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/studio_shell.h"
#include "editor/operations/shootout_operations.h"
#include "editor/operations/viewport_texts.h"
#include "editor/session/web_view.h"
#include "editor/shell/code_editor_view.h"
#include "editor/operations/studio_lab_context.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"

namespace quor::editor {
namespace {

using namespace window_test;

#if QUOR_TEST_X11
// The studio's idea of what is saved as a user meets it, pictured at each step: a saved stadium, an orb fired with V
// (" *"), Ctrl+S (clean), play with the scene moving, Ctrl+S in play (the edit scene written), stop (clean, and the
// editor shows what the file holds).
TEST_F(StudioWindow, TheTitleAndTheFileAgreeAroundAnEditPlaySaveAndStop) {
    // The skip returns from the test body here, so without xdotool HOME is left as it was and no
    // studio starts.
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("door-play-save");
    // The last argument makes setenv replace a HOME that is already set. It has to happen before
    // run_studio, so that the studio starts with the fresh folder as its home.
    setenv("HOME", home.c_str(), 1);
    const std::filesystem::path file = home / "derby.quorscene";
    StudioHooks hooks;
    int step = 0;
    std::uint64_t waited_from = 0;
    std::size_t entities = 0;
    std::vector<std::string> titles;
    std::string shown_after_stop, file_after_stop;
    // The file's text is parsed and written out again, so both sides of the last comparison come
    // from to_json_pretty and differences of layout alone don't count. A text that gives no scene
    // returns a plain word, which makes that comparison fail with something readable.
    const auto file_scene = [&] {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const auto scene = Scene::from_json(text.str());
        return scene ? scene->to_json_pretty() : std::string("unreadable");
    };
    // Ends a step: the title is taken before the step number moves on, so titles[n] is what the
    // window showed when step n was done. waited_from restarts here, and both the waits and the
    // time limit below count from it.
    const auto next = [&](StudioFrameProbe& probe, const char* shot) {
        if (shot != nullptr) save_root_shot(shot);
        titles.push_back(probe.window_title);
        ++step;
        waited_from = probe.frame;
    };
    // The hook captures this test's locals by reference. That holds because run_studio gives back
    // its exit code only when the studio has ended, so the locals outlive each call.
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        // A step has 240 frames to come: one begun at frame 100 fails at frame 341. The mark is
        // cleared before the quit is requested, so the studio is asked to close with nothing
        // unsaved instead of leaving the test waiting.
        if (probe.frame > waited_from + 240) {
            ADD_FAILURE() << "step " << step << " did not come";
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
            return;
        }
        switch (step) {
            case 0:
                if (probe.frame < 4) return;
                s.language = Language::English;
                s.load_template(ProjectTemplate::FootballStadium);
                // ASSERT inside the lambda leaves only this call of the hook, not the test. The
                // step number stays 0, so a failed save is tried again on the next frame until the
                // time limit ends the run.
                ASSERT_TRUE(save_project_file(s, file, probe.shell));
                next(probe, nullptr);
                break;
            case 1:  // the saved scene shows no mark
                if (probe.frame < waited_from + 6) return;
                // The count is taken before the key is sent, since step 2 knows the orb has
                // arrived by this number having changed.
                entities = s.document.scene.entities.size();
                next(probe, "door_1_saved.png");
                // xdotool moves the pointer in screen coordinates, so the window's own position is
                // added. With the window at 50, 20 the pointer goes to 750, 320.
                EXPECT_TRUE(xdotool({"mousemove", std::to_string(probe.window_x + 700), std::to_string(probe.window_y + 300)}));
                EXPECT_TRUE(xdotool({"key", "v"}));
                break;
            case 2:  // the orb is an edit: the mark shows
                // Both conditions must hold: the entity count has changed, and four frames have
                // passed since the key was sent, which leaves the window time to show a new title
                // before it is recorded.
                if (s.document.scene.entities.size() == entities || probe.frame < waited_from + 4) return;
                EXPECT_TRUE(unsaved(s.document));
                next(probe, "door_2_edited.png");
                EXPECT_TRUE(xdotool({"key", "ctrl+s"}));
                break;
            case 3:  // saved: clean again
                if (unsaved(s.document) || probe.frame < waited_from + 4) return;
                // The title is recorded before enter_play, so titles[3] belongs to the saved scene
                // in editing and not to play.
                next(probe, "door_3_saved_again.png");
                s.enter_play();
                break;
            case 4:  // play moves the scene; Ctrl+S in play writes the edit scene
                // Thirty frames of play go by before the save, so that the running scene has had
                // time to move away from the edit scene.
                if (probe.frame < waited_from + 30) return;
                next(probe, "door_4_playing.png");
                EXPECT_TRUE(xdotool({"key", "ctrl+s"}));
                break;
            case 5:
                // rfind with position 0 looks only at the start of the toast, so this matches a
                // text that begins with these words, whatever file name follows.
                if (s.services.log.toast_text.rfind("Scene saved: ", 0) != 0 || probe.frame < waited_from + 4) return;
                next(probe, "door_5_saved_in_play.png");
                // Stopped: the scene of before play, as the file holds it (compared at once: the demo match moves its
                // players again from the next frame on).
                s.stop_play();
                // This runs in the same hook call as stop_play, after titles[5] was taken. The
                // title after the stop is therefore titles[6], recorded by the next step.
                shown_after_stop = s.document.scene.to_json_pretty();
                file_after_stop = file_scene();
                break;
            case 6:  // no mark after stop
                if (probe.frame < waited_from + 6) return;
                next(probe, "door_6_stopped.png");
                s.session.quit_requested = true;
                break;
            default: break;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    // Steps 0 to 6 each add one title. This has to be an ASSERT, because the checks below index up
    // to titles[6] and a run cut short by the time limit holds fewer.
    ASSERT_EQ(titles.size(), 7u);
    const auto marked = [](const std::string& title) { return title.size() >= 2 && title.ends_with(" *"); };
    EXPECT_FALSE(marked(titles[1])) << titles[1];
    EXPECT_TRUE(marked(titles[2])) << titles[2];
    EXPECT_FALSE(marked(titles[3])) << titles[3];
    EXPECT_FALSE(marked(titles[6])) << titles[6];
    EXPECT_EQ(shown_after_stop, file_after_stop) << "the editor after stop shows what the file holds";
}

// Club Catalog → Apply, "Open JOV", then the guard's Discard Changes, each a click: the applied club names go with
// the discarded work, the scene is the one its file holds, and the title shows nothing unsaved.
TEST_F(StudioWindow, DiscardBeforeOpenJovGoesBackToTheSceneItsFileHolds) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("door-discard");
    setenv("HOME", home.c_str(), 1);
    const std::filesystem::path file = home / "derby.quorscene";
    StudioHooks hooks;
    int step = 0;
    std::uint64_t waited_from = 0;
    std::string saved_name, applied_name, final_title;
    // Starts as true so that a run which never reaches step 4 can't pass as if the name had gone.
    bool applied_name_left = true;
    // Clicks the middle of a rectangle given relative to the window. With the window at x 50, a
    // rectangle at x 100 and 81 wide gives 140.5, cut to 140, so the click lands at 190. Move and
    // click go in one xdotool call, which keeps their order.
    const auto click_at = [](StudioFrameProbe& probe, const UiRect& r) {
        return xdotool({"mousemove", std::to_string(probe.window_x + int(r.x + r.width / 2)),
                        std::to_string(probe.window_y + int(r.y + r.height / 2)), "click", "1"});
    };
    const auto first_home_player = [](const EditorState& s) {
        for (const Entity& e : s.document.scene.entities)
            if (e.tag == "HomePlayer") return e.name;
        return std::string();
    };
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        lab::ui::IdLedger& ledger = lab::ui::id_ledger();
        // The hook runs before the frame, so these are the items left by earlier drawing. They are
        // moved out and the ledger is emptied on each call; otherwise old rectangles would pile
        // up, and find_drawn, which takes the first match, could return a stale place.
        const std::vector<lab::ui::LedgerItem> drawn = std::move(ledger.items);
        ledger.items.clear();
        ledger.ids.clear();
        if (probe.frame > waited_from + 300) {
            ADD_FAILURE() << "step " << step << " did not come";
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
            return;
        }
        // The label must match in full, and items without width are passed over since there is
        // nothing to click. Corners become a position and a size: x0 100 and x1 180 give x 100 and
        // width 80.
        const auto find_drawn = [&](std::string_view label) -> std::optional<UiRect> {
            for (const lab::ui::LedgerItem& it : drawn)
                if (it.label == label && it.x1 > it.x0) return UiRect{it.x0, it.y0, it.x1 - it.x0, it.y1 - it.y0};
            return std::nullopt;
        };
        switch (step) {
            case 0:
                if (probe.frame < 3) return;
                s.language = Language::English;
                s.load_template(ProjectTemplate::FootballStadium);
                ASSERT_TRUE(save_project_file(s, file, probe.shell));
                // Remembered after the save as the name the file holds; step 2 waits until the
                // first home player's name differs from it.
                saved_name = first_home_player(s);
                // The football game's folder where the studio looks for it, found only now that the studio runs.
                std::filesystem::create_directories(home / "Projects" / "Marlowind" / "QuorJOV" / "client" / "src" / "quor");
                s.dock.workspace_mode = 1;
                s.dock.requested_tool_tab = "jov_game_manager";
                // The requested subtab is one less than the module's position, so position 3 asks
                // for subtab 2.
                s.plugins.requested_game_manager_subtab = labs::ClubCatalogModule::place.position - 1;
                // Switched on only now, because step 1 is the one step that finds its button by a
                // drawn label. The later steps use studio_item_rects instead.
                ledger.on = true;
                ++step;
                waited_from = probe.frame;
                break;
            case 1:  // Club Catalog's Apply, clicked
                // The escaped bytes are part of the label and must match too. While the button
                // isn't drawn the step stays as it is and looks again next frame.
                if (const auto apply = find_drawn("\xF0\x9F\x8F\x9F Apply to 3D Scene")) {
                    EXPECT_TRUE(click_at(probe, *apply));
                    ++step;
                    waited_from = probe.frame;
                }
                break;
            case 2:  // applied: the players carry the clubs' names, the scene is unsaved
                if (first_home_player(s) == saved_name) return;
                applied_name = first_home_player(s);
                EXPECT_TRUE(unsaved(s.document));
                save_root_shot("door_7_club_applied.png");
                // If the item has no rectangle yet, the step number stays, and the whole case,
                // picture included, runs again on the next frame.
                if (const auto it = studio_item_rects().find("project:open-jov"); it != studio_item_rects().end()) {
                    EXPECT_TRUE(click_at(probe, it->second));
                    ++step;
                    waited_from = probe.frame;
                }
                break;
            case 3:  // the guard asks
                if (!s.modals.show_unsaved_guard || probe.frame < waited_from + 6) return;
                save_root_shot("door_8_guard.png");
                if (const auto it = studio_item_rects().find("guard:discard"); it != studio_item_rects().end()) {
                    EXPECT_TRUE(click_at(probe, it->second));
                    ++step;
                    waited_from = probe.frame;
                }
                break;
            case 4:  // discarded, then the football game opened
                // Three things must hold together: the guard is closed, a project root is set,
                // which shows that the opening went on after the discard, and six frames have
                // passed since the click.
                if (s.modals.show_unsaved_guard || s.session.project_root.empty() || probe.frame < waited_from + 6) return;
                final_title = probe.window_title;
                applied_name_left = false;
                // All entities are searched, not just the first home player, so the applied name
                // is also noticed if it stayed on another entity.
                for (const Entity& e : s.document.scene.entities) applied_name_left = applied_name_left || e.name == applied_name;
                save_root_shot("door_9_discarded.png");
                // The ledger is reached through a shared accessor and not owned by this test, so
                // recording is turned off before leaving.
                ledger.on = false;
                s.session.quit_requested = true;
                ++step;
                break;
            default: break;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    // Only step 4 sets the number to 5, so this also proves that the values checked below were
    // really collected.
    ASSERT_EQ(step, 5);
    // Guards the next check: with an empty applied name, looking for it among the entities would
    // say nothing about the discard.
    EXPECT_FALSE(applied_name.empty());
    EXPECT_FALSE(applied_name_left) << applied_name << " kept after Discard";
    EXPECT_FALSE(final_title.ends_with(" *")) << final_title;
}

// A saved cage scene opened through the hub's path field in a studio on the stadium (Ctrl+O, a click, the path typed,
// a click on Open): the cage's own match shows, with its scoreboard, not the stadium's.
TEST_F(StudioWindow, ASceneOpenedFromTheHubShowsItsOwnMatch) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("door-open-cage");
    setenv("HOME", home.c_str(), 1);
    const std::filesystem::path file = home / "cage.quorscene";
    {
        // This state lives only inside the block, so the studio started later can get the cage
        // from the file alone.
        EditorState maker(ProjectTemplate::FiveVsFiveCage);
        ASSERT_TRUE(save_project_file(maker, file, nullptr));
    }
    StudioHooks hooks;
    int step = 0;
    std::uint64_t waited_from = 0;
    std::string scoreboard;
    std::uint8_t shown_template = 0;
    // A value other than the expected 1, so an arena that was never read can't pass.
    int arena = -1;
    const auto click_at = [](StudioFrameProbe& probe, const UiRect& r) {
        return xdotool({"mousemove", std::to_string(probe.window_x + int(r.x + r.width / 2)),
                        std::to_string(probe.window_y + int(r.y + r.height / 2)), "click", "1"});
    };
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame > waited_from + 300) {
            ADD_FAILURE() << "step " << step << " did not come";
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
            return;
        }
        switch (step) {
            case 0:
                if (probe.frame < 4) return;
                s.language = Language::English;
                s.load_template(ProjectTemplate::FootballStadium);
                ++step;
                waited_from = probe.frame;
                break;
            case 1:
                if (probe.frame < waited_from + 6) return;
                save_root_shot("door_10_stadium.png");
                EXPECT_TRUE(xdotool({"mousemove", std::to_string(probe.window_x + 700), std::to_string(probe.window_y + 300)}));
                EXPECT_TRUE(xdotool({"key", "ctrl+o"}));
                ++step;
                waited_from = probe.frame;
                break;
            case 2:  // the hub shows its path field
                if (!s.modals.show_project_hub || probe.frame < waited_from + 3) return;
                if (const auto it = studio_item_rects().find("hub:path"); it != studio_item_rects().end()) {
                    EXPECT_TRUE(click_at(probe, it->second));
                    // The click comes first so that the typed keys go to the path field. The delay
                    // is 5 milliseconds between keys.
                    EXPECT_TRUE(xdotool({"type", "--delay", "5", file.string()}));
                    ++step;
                    waited_from = probe.frame;
                }
                break;
            case 3:
                // Open is clicked only once the field holds the complete path, since typed keys
                // may arrive over several frames and a partial path would name another file.
                if (probe.shell->projects.workspace.hub_path != file.string()) return;
                if (const auto it = studio_item_rects().find("hub:openpath"); it != studio_item_rects().end()) {
                    EXPECT_TRUE(click_at(probe, it->second));
                    ++step;
                    waited_from = probe.frame;
                }
                break;
            case 4:  // opened: the cage and its match
                // The scene path shows that the file was opened; the eight frames after the click
                // let the match and its scoreboard follow before they are read.
                if (s.session.scene_path != file || probe.frame < waited_from + 8) return;
                shown_template = s.document.current_template;
                arena = s.features.tactics_sim.arena_mode;
                scoreboard = scoreboard_text(s);
                save_root_shot("door_11_cage_opened.png");
                s.session.quit_requested = true;
                ++step;
                break;
            default: break;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    ASSERT_EQ(step, 5);
    EXPECT_EQ(shown_template, static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage));
    EXPECT_EQ(arena, 1);
    // rfind gives 0 only if the text begins with this heading; what follows the bar, such as the
    // state of the match, is left open.
    EXPECT_EQ(scoreboard.rfind("HALI SAHA 5v5 | ", 0), 0u) << scoreboard;
}
#endif

}  // namespace
}  // namespace quor::editor
