// The studio in a window: the tools dock's tabs opened in turn, the guard's modals and the keys waiting behind
// them, through the X server as a user.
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

#include "editor/features/football_features.h"
#include "tests/studio/studio_window_kit.h"
#include "tests/document_setup.h"
#include "editor/app/main_menu_bar.h"
#include "editor/app/studio_app.h"
#include "editor/app/studio_dialogs.h"
#include "editor/app/tools_dock_panel.h"
#include "editor/app/top_toolbar.h"
#include "editor/commands/command_palette.h"
#include "editor/editor_state.h"
#include "editor/overlays/tactical_overlays.h"
#include "editor/shell/project_listings.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/studio_shell.h"
#include "editor/operations/shootout_operations.h"
#include "editor/session/web_view.h"
#include "editor/shell/code_editor_view.h"
#include "editor/shell/studio_guard.h"
#include "editor/operations/studio_lab_context.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "tests/platform/webview/web_page_test_util.h"

namespace quor::editor {
namespace {

using namespace window_test;

#if QUOR_TEST_X11
// The tools dock's tabs opened one after the other; each is captured (World & Map, Console & Profiler, the HUD editor
// with a preset on its stage), then the stadium in play with its tactical overlay.
TEST_F(StudioWindow, DockTabsOpenAndTheStadiumPlaysWithItsOverlay) {
    const auto home = fresh_home("dock");
    // The studio runs inside this process, so HOME has to point at the fresh folder before
    // run_studio is called.
    setenv("HOME", home.c_str(), 1);
    struct Step {
        ToolTab tab;
        const char* png;
    };
    const Step steps[] = {{ToolTab::WorldMap, "studio_dock_world_map.png"},
                          {ToolTab::ConsoleProfiler, "studio_dock_console.png"},
                          {ToolTab::HudCanvas, "studio_dock_hud_editor.png"}};
    std::size_t step = 0;
    // Frame of the outstanding tab request, with 0 meaning none. Once the tabs are done it holds
    // the frame on which play began.
    std::uint64_t clicked_at = 0;
    std::vector<ToolTab> opened;
    bool played = false;
    StudioHooks hooks;
    // The hook is a small state machine that does at most one thing per frame and then lets the
    // studio draw. It holds the locals above by reference, which is sound because run_studio
    // returns before they go out of scope.
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        const auto save = [&](const char* name) {
            const Shot shot = grab_root();
            // Without a picture the shot is skipped and the test goes on; the images are for
            // looking at and no expectation reads them.
            if (shot.width <= 0) return;
            const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / name;
            stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
        };
        if (probe.frame == 6) {
            s.language = Language::English;
            s.document.scene.hud_canvas = HudCanvasLayout::action_rpg_hud();
            s.run_scene_health_audit();
        }
        if (step < std::size(steps)) {
            const std::string label(tool_tab_row(steps[step].tab).english);
            // The request waits until the dock has listed the tab under its English label, which
            // is why the language is set a few frames earlier.
            if (clicked_at == 0 && probe.frame >= 10 && tools_dock_items().has(label)) {
                // Brought to the front as a click on the tab does, through the tab bar's own focus request.
                EXPECT_TRUE(focus_tool_tab(label));
                clicked_at = probe.frame;
            } else if (clicked_at != 0 && tools_dock_state().open_tab == steps[step].tab && probe.frame > clicked_at + 4) {
                // The dock must report the tab as open and more than four frames must have passed,
                // so the page is drawn before it is captured. A request on frame 10 is captured on
                // frame 15 at the earliest.
                save(steps[step].png);
                opened.push_back(steps[step].tab);
                ++step;
                clicked_at = 0;
            } else if (clicked_at != 0 && probe.frame > clicked_at + 60) {
                // A tab requested on frame 10 is given up on frame 71. It is left out of opened,
                // so the comparison at the end fails as well, while the remaining tabs still get
                // their turn.
                ADD_FAILURE() << "the tab did not open: " << label;
                ++step;
                clicked_at = 0;
            }
            return;
        }
        if (!played) {
            // The overlay and the demo match are switched on before play is entered, so they are
            // already set when it starts.
            s.viewport.show_tactical_overlay = true;
            s.features.match_demo_enabled = true;
            s.enter_play();
            played = true;
            clicked_at = probe.frame;
        } else if (probe.frame == clicked_at + 40) {
            // Equality makes this happen on a single frame: play entered on frame 100 is captured
            // on frame 140, then stopped. The unsaved mark is cleared before quitting so that the
            // quit meets no unsaved work.
            save("studio_dock_stadium_play.png");
            s.stop_play();
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
        if (probe.frame > 900) s.session.quit_requested = true;
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(opened, (std::vector<ToolTab>{ToolTab::WorldMap, ToolTab::ConsoleProfiler, ToolTab::HudCanvas}));
    EXPECT_TRUE(played);
}

// With these flags ImGui ignores the name and looks at the whole popup stack, so an open modal
// counts as well as a menu. A caller looking for a menu must know that the modals are closed.
bool any_popup_open() { return ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel); }

// Through the X server, as a user: over an unsaved scene that has no file Ctrl+Shift+N asks first; Escape is the
// guard's Cancel and keeps the selection; Save & Continue keeps the scene in a new file of the studio folder's
// Autosaves, which the toast names and the hub never lists, and goes on to New Project, which Escape closes; Escape
// closes the File menu too, the selection staying each time.
TEST_F(StudioWindow, EscapeClosesTheGuardModalsAndMenusAndSaveAndContinueSaysWhereItKeptTheScene) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("guard-escape");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    int step = 0;
    // step_frame is the frame on which the last step finished, and both waiting and the stuck
    // check count from it. picked is the entity whose selection must survive each Escape.
    std::uint64_t step_frame = 0, picked = 0;
    std::vector<std::string> seen;  // what each step found, in order
    std::string toast, kept_path, hub_listing;
    // Records what the step found, moves to the next step and restarts the frame count. Each step
    // must call it exactly once, because the notes are compared as a whole list at the end.
    const auto next = [&](const StudioFrameProbe& probe, const std::string& note) {
        seen.push_back(note);
        ++step;
        step_frame = probe.frame;
    };
    const auto shot_dir = std::filesystem::path(QUOR_STUDIO_EXE).parent_path();
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        // Input sent through the X server reaches the studio some frames later, so a step looks at
        // the result only after a pause. A step finished on frame 8 lets the next one act from
        // frame 15.
        const auto settled = [&] { return probe.frame > step_frame + 6; };
        const auto drawn = [&](const char* key) { return studio_item_rects().count(key) != 0; };
        // Meaningful only after step 0 has set picked; the steps that read it all come later.
        const bool selection_kept = s.document.selected_entity == picked;
        switch (step) {
            case 0:
                if (probe.frame < 8) return;
                s.language = Language::English;
                picked = s.document.scene.entities.front().id;
                s.select_single(picked);
                set_unsaved(s.document, true);
                // An empty path makes this a scene without a file, so Save & Continue has to find
                // a new place for it. It also means that a path read in step 4 was set by the
                // save.
                s.session.scene_path.clear();
                EXPECT_TRUE(xdotool({"key", "ctrl+shift+n"}));
                next(probe, "asked");
                break;
            case 1:
                // Waiting steps break instead of returning, so the stuck check below the switch
                // still runs while the button is missing.
                if (!settled() || !drawn("guard:cancel")) break;
                save_root_shot("studio_guard_before_escape.png");
                EXPECT_TRUE(xdotool({"key", "Escape"}));
                next(probe, "guard shown");
                break;
            case 2:
                if (!settled()) break;
                // Puts the whole outcome into one note, so that any deviation shows in the final
                // comparison. Cancel must leave the work unsaved and drop the action that was
                // waiting: a leftover action would add ", parked" to the expected "guard closed,
                // selection kept, unsaved".
                next(probe, std::string(!s.modals.show_unsaved_guard ? "guard closed" : "guard open") +
                                (selection_kept ? ", selection kept" : ", selection lost") +
                                (unsaved(s.document) ? ", unsaved" : ", saved") +
                                (probe.shell->guard.pending_action == PendingDirtyAction{} ? "" : ", parked"));
                save_root_shot("studio_guard_after_escape.png");
                // Asks again so that the second guard can be answered with Save; the first was
                // used up by Escape.
                EXPECT_TRUE(xdotool({"key", "ctrl+shift+n"}));
                break;
            case 3:
                if (!settled() || !drawn("guard:save")) break;
                EXPECT_TRUE(xdotool(click_at(probe, studio_item_rects().at("guard:save"))));
                next(probe, "save clicked");
                break;
            case 4:
                // New Project being drawn shows that the guard went on to the parked action after
                // saving, so the toast and the path can be read now.
                if (!settled() || !s.modals.show_new_project_modal || !drawn("newproject:cancel")) break;
                toast = s.services.log.toast_text;
                kept_path = s.session.scene_path.string();
                // The listing is refreshed after the save; an older one could not contain the new
                // file and would prove nothing about the hub.
                refresh_discovered_projects(*probe.shell);
                for (const auto& p : probe.shell->projects.workspace.discovered) hub_listing += p.root_path + "\n";
                save_root_shot("studio_guard_kept_toast.png");
                EXPECT_TRUE(xdotool({"key", "Escape"}));
                next(probe, "new project shown");
                break;
            case 5:
                if (!settled()) break;
                // The note is taken before the click on the File menu, so it describes what Escape
                // left behind.
                next(probe, std::string(s.modals.show_new_project_modal ? "new project open" : "new project closed") +
                                (selection_kept ? ", selection kept" : ", selection lost"));
                EXPECT_TRUE(xdotool(click_at(probe, studio_item_rects().at("menu:File"))));
                break;
            case 6:
                // Step 5 has already noted whether the New Project modal closed, so with that note
                // as expected the popup found here is the menu.
                if (!settled() || !any_popup_open()) break;
                save_root_shot("studio_file_menu_before_escape.png");
                EXPECT_TRUE(xdotool({"key", "Escape"}));
                next(probe, "menu shown");
                break;
            case 7:
                if (!settled()) break;
                next(probe, std::string(any_popup_open() ? "menu open" : "menu closed") +
                                (selection_kept ? ", selection kept" : ", selection lost"));
                set_unsaved(s.document, false);
                s.session.quit_requested = true;
                break;
        }
        // Counts from the last finished step, so each step has 300 frames of its own. The last
        // note tells where it stopped, and the forced quit lets run_studio return instead of
        // hanging the test.
        if (probe.frame > step_frame + 300) {
            ADD_FAILURE() << "stuck after: " << (seen.empty() ? std::string("start") : seen.back());
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(seen, (std::vector<std::string>{"asked", "guard shown", "guard closed, selection kept, unsaved",
                                              "save clicked", "new project shown", "new project closed, selection kept",
                                              "menu shown", "menu closed, selection kept"}));
    // HOME was set to this folder, so the studio's Documents path falls inside it and the toast
    // below can shorten it to ~.
    const std::filesystem::path autosaves = home / "Documents" / "QuorGameStudio" / "Autosaves";
    EXPECT_EQ(std::filesystem::path(kept_path).parent_path(), autosaves);
    EXPECT_TRUE(std::filesystem::is_regular_file(kept_path)) << kept_path;
    EXPECT_EQ(toast, "Scene kept in ~/Documents/QuorGameStudio/Autosaves/" + std::filesystem::path(kept_path).filename().string());
    EXPECT_EQ(hub_listing.find("Autosaves"), std::string::npos) << hub_listing;
    // The kept scene must get a file of its own in Autosaves, with nothing written under this
    // fixed name in the folder above.
    EXPECT_FALSE(std::filesystem::exists(home / "Documents" / "QuorGameStudio" / "autosave.quorproj"));
}

/// The modal windows the last frame drew, bottom first, each by the id after "###" in its title (else its title).
std::vector<std::string> drawn_modals() {
    std::vector<std::string> names;
    // The popup stack runs from the bottom up, which gives the order of the names. An ImGui
    // context must exist, as it does while the studio is running its frames.
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    for (const ImGuiPopupData& popup : g.OpenPopupStack) {
        const ImGuiWindow* w = popup.Window;
        // A popup that was opened but not yet drawn can have no window, and menus lack the modal
        // flag; both are passed over. Active and WasActive are both accepted because ImGui moves
        // one into the other when a new frame begins, and the hook runs between frames.
        if (w == nullptr || (w->Flags & ImGuiWindowFlags_Modal) == 0 || !(w->Active || w->WasActive)) continue;
        const std::string_view name(w->Name);
        const std::size_t id = name.find("###");
        // ImGui takes a window's identity from "###" onward, so this part stays the same when the
        // visible title is translated. A title such as "Unsaved changes###UnsavedGuard" gives
        // "UnsavedGuard". The name is copied into the list, so the result doesn't depend on the
        // window living on.
        names.emplace_back(id == std::string_view::npos ? name : name.substr(id + 3));
    }
    return names;
}

// Through the X server, as a user: with the unsaved-changes guard up (Ctrl+Q over unsaved work), Ctrl+O, Ctrl+K,
// Delete and T wait behind it: the guard stays the one modal drawn, no hub, no palette, the selected entity and the
// weather stay. Escape is the guard's Cancel, and after it Ctrl+K opens the palette.
TEST_F(StudioWindow, KeysWaitBehindTheGuardAndReachTheStudioOnceItCloses) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("keys-behind-guard");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    int step = 0;
    std::uint64_t step_frame = 0, picked = 0;
    WeatherKind weather{};
    std::vector<std::string> seen;  // what each step found, in order
    const auto next = [&](const StudioFrameProbe& probe, const std::string& note) {
        seen.push_back(note);
        ++step;
        step_frame = probe.frame;
    };
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        const auto settled = [&] { return probe.frame > step_frame + 6; };
        // Describes everything lying over the studio as one string: modals joined with "+", then
        // the palette, then a requested hub. The guard with the palette open would read
        // "UnsavedGuard+palette", so a key that got through changes the note.
        const auto over = [&] {
            std::string text;
            for (const std::string& m : drawn_modals()) text += (text.empty() ? "" : "+") + m;
            if (s.palette.open) text += text.empty() ? "palette" : "+palette";
            if (s.modals.show_project_hub) text += " (hub asked)";
            return text.empty() ? std::string("nothing") : text;
        };
        // Covers both keys of step 3. Delete would clear the selection or remove the entity, so
        // the id is compared and the entity is also looked up in the scene; T is caught by the
        // weather.
        const auto behind = [&] {
            const bool kept = s.document.selected_entity == picked && s.document.scene.get(picked) != nullptr &&
                              s.document.scene.environment.weather == weather;
            return std::string(kept ? ", studio untouched" : ", studio changed");
        };
        // Step 7 comes after the last case, when the quit has already been asked for, so there is
        // nothing left to wait on. The check stands ahead of the switch because the cases return
        // from the hook.
        if (step < 7) end_if_stuck(probe, step_frame, seen.empty() ? std::string("start") : seen.back());
        switch (step) {
            case 0:
                if (probe.frame < 8) return;
                s.language = Language::English;
                picked = s.document.scene.entities.front().id;
                s.select_single(picked);
                weather = s.document.scene.environment.weather;
                // Ctrl+Q brings up the guard only over unsaved work, so the mark is set before the
                // key is sent.
                set_unsaved(s.document, true);
                EXPECT_TRUE(xdotool({"key", "ctrl+q"}));
                next(probe, "quit asked");
                return;
            case 1:
                if (!settled() || drawn_modals().empty()) return;
                save_root_shot("studio_keys_guard_open.png");
                // The note is built before the next key is sent and so shows the guard alone. The
                // later steps keep this order: each note reports the key sent by the step before
                // it.
                next(probe, over());
                EXPECT_TRUE(xdotool({"key", "ctrl+o"}));
                return;
            case 2:
                if (!settled()) return;
                save_root_shot("studio_keys_guard_after_ctrl_o.png");
                next(probe, "ctrl+o: " + over());
                EXPECT_TRUE(xdotool({"key", "ctrl+k"}));
                return;
            case 3:
                if (!settled()) return;
                save_root_shot("studio_keys_guard_after_ctrl_k.png");
                next(probe, "ctrl+k: " + over());
                // Both keys go out in the same step, and the single note of step 4 answers for the
                // two of them.
                EXPECT_TRUE(xdotool({"key", "Delete"}));
                EXPECT_TRUE(xdotool({"key", "t"}));
                return;
            case 4:
                if (!settled()) return;
                next(probe, "delete, t: " + over() + behind());
                EXPECT_TRUE(xdotool({"key", "Escape"}));
                return;
            case 5:
                if (!settled()) return;
                // Cancel must also drop the quit that raised the guard; if it went ahead, ",
                // quitting" would appear in the note.
                next(probe, "escape: " + over() + (s.session.quit_requested ? ", quitting" : "") + behind());
                // The same key had no effect in step 2. Opening the palette now shows that the
                // guard was holding it back, and not that the key never reached the window.
                EXPECT_TRUE(xdotool({"key", "ctrl+k"}));
                return;
            case 6:
                if (!settled()) return;
                save_root_shot("studio_keys_palette_after_guard.png");
                next(probe, "ctrl+k: " + over());
                quit_without_guard(s);
                return;
            default: return;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    // The guard appears by the id from its title, and the prefixes name the key whose effect was
    // read. One key getting through would alter its own entry and so point to the step at fault.
    EXPECT_EQ(seen, (std::vector<std::string>{"quit asked", "UnsavedGuard", "ctrl+o: UnsavedGuard", "ctrl+k: UnsavedGuard",
                                              "delete, t: UnsavedGuard, studio untouched",
                                              "escape: nothing, studio untouched", "ctrl+k: palette"}));
}
#endif

}  // namespace
}  // namespace quor::editor
