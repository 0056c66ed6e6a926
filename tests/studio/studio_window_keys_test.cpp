// The studio in a window: shortcuts reaching the shell, the guard on quit, the scene the start builds and shows,
// text input following the rename field, and a typed name that Ctrl+S and Ctrl+Q find in it.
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
#include <optional>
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
#include "editor/app/tools_dock_panel.h"
#include "editor/commands/command_palette.h"
#include "editor/editor_state.h"
#include "editor/features/football_stage.h"
#include "editor/lab_tabs/crowd_char_tab.h"
#include "editor/club_matchup.h"
#include "editor/overlays/tactical_overlays.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_shell.h"
#include "editor/rules/modular_lab_rules.h"
#include "editor/shell/code_editor_view.h"
#include "editor/shell/studio_guard.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"

namespace quor::editor {
namespace {

using namespace window_test;

#if QUOR_TEST_X11
TEST_F(StudioWindow, ShortcutsReachTheShell) {
    const auto home = fresh_home("keys");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    bool palette = false, new_project = false, hub = false, waited = false;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        constexpr int kCtrl = 0x0040, kShift = 0x0001;  // left Control, left Shift
        constexpr int kK = 14, kN = 17, kO = 18, kEscape = 41;  // scan codes of K, N, O and Escape
        EditorState& s = *probe.state;
        if (probe.frame == 3) {
            // The hub and the palette asked in the same poll wait behind the New Project window.
            push_studio_key_press(kN, kCtrl | kShift);
            push_studio_key_press(kO, kCtrl);
            push_studio_key_press(kK, kCtrl);
        } else if (probe.frame == 5) {
            new_project = s.modals.show_new_project_modal;
            waited = !s.modals.show_project_hub && !s.palette.open;
            push_studio_key_press(kEscape, 0);
        } else if (probe.frame == 9) {
            push_studio_key_press(kO, kCtrl);
        } else if (probe.frame == 11) {
            hub = s.modals.show_project_hub && !s.modals.show_new_project_modal;
            push_studio_key_press(kEscape, 0);
        } else if (probe.frame == 15) {
            push_studio_key_press(kK, kCtrl);
        } else if (probe.frame == 17) {
            // Open with an empty query (the palette drawn since has taken its focus request).
            palette = s.palette.open && s.palette.query.empty() && !s.modals.show_project_hub;
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_TRUE(new_project);
    EXPECT_TRUE(waited);
    EXPECT_TRUE(hub);
    EXPECT_TRUE(palette);
}

// Ctrl+Q, which File → Quit shows, quits through the unsaved-changes guard: over unsaved work the guard asks and
// the studio stays; with nothing unsaved it ends by itself.
TEST_F(StudioWindow, CtrlQQuitsThroughTheGuard) {
    const auto home = fresh_home("quit-key");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    bool asked = false;
    std::uint64_t pressed_again_at = 0;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        constexpr int kCtrl = 0x0040;  // left Control
        constexpr int kQ = 20;         // scan code of Q
        if (probe.frame == 3) {
            set_unsaved(probe.state->document, true);
            push_studio_key_press(kQ, kCtrl);
        } else if (probe.frame == 6) {
            asked = probe.state->modals.show_unsaved_guard && !probe.state->session.quit_requested &&
                    probe.shell->guard.pending_action == PendingDirtyAction::Quit;
            // The guard's Cancel and nothing left unsaved; the key again once a frame has gone without the guard (a key
            // of the same poll as the Cancel is still behind it).
            cancel_pending_dirty_action(probe.state->modals, probe.shell->guard);
            set_unsaved(probe.state->document, false);
        } else if (probe.frame == 8) {
            push_studio_key_press(kQ, kCtrl);
            pressed_again_at = probe.frame;
        } else if (probe.frame == 60) {
            ADD_FAILURE() << "Ctrl+Q with nothing unsaved did not quit";
            probe.state->session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_TRUE(asked);
    EXPECT_EQ(pressed_again_at, 8u);
}

// A palette row of a plugin command that stages over an unsaved scene of another template: the guard's question
// shows over the window and the scene stays; its "continue without saving" loads the stadium.
TEST_F(StudioWindow, APaletteStagingCommandOverAnUnsavedSceneAsksTheGuard) {
    const auto home = fresh_home("palette-guard");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    bool ran = false, asked = false, loaded = false;
    std::size_t entities_before = 0, entities_asked = 0;
    std::string toast;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            s.load_template(ProjectTemplate::BlankSandbox, probe.shell->renderer);
            change_scene(s.document, [&] { s.document.scene.spawn("Unsaved edit", Transform64{}); });  // an edit of the user's, not saved
            entities_before = s.document.scene.entities.size();
            PaletteServices services;
            services.shell = probe.shell;
            services.renderer = probe.shell->renderer;
            std::vector<PaletteEntry> rows = build_palette_rows(s, services);
            for (PaletteEntry& row : palette_filter(rows, "Spawn 14-Joint 3D FK Rig Mannequin"))
                if (!ran && row.action) {
                    row.action();
                    ran = true;
                }
            toast = s.services.log.toast_text;
        } else if (probe.frame == 12) {
            asked = s.modals.show_unsaved_guard && probe.shell->guard.pending_action == PendingDirtyAction::LoadTemplate &&
                    probe.shell->guard.pending_template == ProjectTemplate::FootballStadium &&
                    s.document.current_template == static_cast<std::uint8_t>(ProjectTemplate::BlankSandbox);
            entities_asked = s.document.scene.entities.size();
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_palette_guard_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
                // The modal's title bar (the active title colour) sits 175 / 2 above the window's centre.
                const int cx = probe.window_x + 1480 / 2, cy = probe.window_y + 920 / 2 - 175 / 2 + 6;
                const unsigned char* p = shot.at(cx, cy);
                EXPECT_TRUE(near_colour(p, 17, 27, 46, 3)) << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
            }
            set_unsaved(s.document, false);  // discarded
            execute_pending_dirty_action(s, *probe.shell);
        } else if (probe.frame == 16) {
            loaded = s.document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FootballStadium);
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        } else if (probe.frame == 200) {
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_TRUE(ran);
    EXPECT_EQ(toast, "\xE2\x9C\x97 Save or discard scene changes first");
    EXPECT_TRUE(asked);
    EXPECT_EQ(entities_asked, entities_before);
    EXPECT_TRUE(loaded);
}

// The start builds the one scene it shows: with no project to open, the stadium, and no other template before it.
TEST_F(StudioWindow, TheStartBuildsOnlyTheSceneItShows) {
    const auto home = fresh_home("start-scene");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::vector<std::string> loads;
    std::uint8_t shown = 255;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        if (probe.frame != 2) return;
        for (const std::string& line : probe.state->services.log.lines)
            if (line.find("Template loaded: ") != std::string::npos ||
                line.find("\xC5\x9E" "ablon y\xC3\xBCklendi: ") != std::string::npos)
                loads.push_back(line);
        shown = probe.state->document.current_template;
        probe.state->session.quit_requested = true;
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    if (shown != static_cast<std::uint8_t>(ProjectTemplate::FootballStadium))
        GTEST_SKIP() << "the start found a project to open on this machine";
    ASSERT_EQ(loads.size(), 1u) << (loads.empty() ? std::string() : loads.front());
    const auto names_stadium = [&](bool turkish) {
        return loads.front().find(std::string(template_label(ProjectTemplate::FootballStadium, turkish))) != std::string::npos;
    };
    EXPECT_TRUE(names_stadium(false) || names_stadium(true)) << loads.front();
}

// The match-up's lower third stands over the stadium and goes with it: a new, empty scene shows no football overlay
// and a fresh match (both captured: studio_lower_third_stadium.png, studio_lower_third_new_scene.png).
TEST_F(StudioWindow, TheMatchUpsLowerThirdStaysWithTheFootballScene) {
    const auto home = fresh_home("lower-third");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    bool fresh = false;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 3) {
            s.language = Language::English;
            s.features.broadcast_hud.show_lower_third = true;
            apply_jov_club_matchup(s, jov::ClubSquad::castelmar_5star(), jov::ClubSquad::lowmere_1star(), nullptr);
            s.features.match_score = MatchScore{3, 2};
        } else if (probe.frame == 10) {
            save_root_shot("studio_lower_third_stadium.png");
            set_unsaved(s.document, false);
            ASSERT_TRUE(create_and_open_new_scene(s, *probe.shell, "Empty Lot", true, nullptr));
        } else if (probe.frame == 16) {
            save_root_shot("studio_lower_third_new_scene.png");
            fresh = s.features.match_score.home == 0 && s.features.match_score.away == 0 &&
                    s.features.broadcast_hud.home_code == "IST" &&
                    !is_football_scene(s.document.current_template, s.document.scene);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_TRUE(fresh);
}

// The modular lab's match result on the stadium's lower third and the match-up on its scoreboard go with the scene:
// the cage loaded next shows its own line and the studio's codes, and a saved stadium scene opened after it the
// stadium's line.
TEST_F(StudioWindow, ALoadedSceneShowsOnlyItsOwnBannersAndMatch) {
    const auto home = fresh_home("own-banners");
    setenv("HOME", home.c_str(), 1);
    const auto scene_file = home / "pitch.quorscene";
    StudioHooks hooks;
    std::string result_line, cage_line, opened_line, cage_codes;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        BroadcastHudState& hud = s.features.broadcast_hud;
        if (probe.frame == 3) {
            s.language = Language::English;
            hud.show_lower_third = true;
            apply_jov_club_matchup(s, jov::ClubSquad::castelmar_5star(), jov::ClubSquad::lowmere_1star(), nullptr);
            std::ofstream(scene_file) << s.document.scene.to_json_pretty();
            run_lab_tab_match(s.features, s.services);
            result_line = hud.lower_third_text;
        } else if (probe.frame == 10) {
            save_root_shot("studio_lab_result_on_stadium.png");
            set_unsaved(s.document, false);
            s.load_template(ProjectTemplate::FiveVsFiveCage);
        } else if (probe.frame == 16) {
            save_root_shot("studio_lab_result_after_cage.png");
            cage_line = hud.lower_third_text;
            cage_codes = hud.home_code + " " + hud.away_code;
            run_lab_tab_match(s.features, s.services);
            ASSERT_TRUE(load_project_file(s, scene_file, probe.shell));
        } else if (probe.frame == 22) {
            save_root_shot("studio_lab_result_after_open.png");
            opened_line = hud.lower_third_text;
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    const BroadcastHudState own;
    EXPECT_NE(result_line, own.lower_third_text);
    EXPECT_EQ(cage_line, venue_lower_third(static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage)));
    EXPECT_NE(cage_line, own.lower_third_text) << "the cage shows its own line, not the stadium's";
    EXPECT_EQ(cage_codes, own.home_code + " " + own.away_code);
    EXPECT_EQ(opened_line, own.lower_third_text);
}

// F2 opens the hierarchy's rename field; the window takes typed text only while a field has the keyboard.
TEST_F(StudioWindow, TextInputFollowsTheRenameField) {
    const auto home = fresh_home("text");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    bool before = true, while_renaming = false, after = true;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        constexpr int kF2 = 59;  // scan code of F2
        EditorState& s = *probe.state;
        if (probe.frame == 3) {
            before = probe.text_input_active;
            ASSERT_FALSE(s.document.scene.entities.empty());
            s.select_single(s.document.scene.entities.front().id);
            push_studio_key_press(kF2, 0);
        } else if (probe.frame == 8) {
            while_renaming = probe.text_input_active && s.hierarchy.rename_entity.has_value();
            s.hierarchy.rename_entity.reset();
        } else if (probe.frame == 12) {
            after = probe.text_input_active;
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    // Typed text is on for the whole run (so that nothing typed right after a click is lost); the UI hands it
    // only to the field that has the keyboard.
    EXPECT_TRUE(before);
    EXPECT_TRUE(while_renaming);
    EXPECT_TRUE(after);
}

/// F2 on a hierarchy row of a scene that has a file, a new name typed through the X server without Enter, then the
/// chord (Ctrl+S or Ctrl+Q) right after the letters, as a quick typist presses it: each step in `seen`, the entity's
/// name and the window's title when the chord has acted.
struct TypedRename {
    static constexpr const char* kTyped = "North StandVxgtp1";
    /// A run in a fresh home of its own (HOME points at it), its scene file there.
    TypedRename(const char* home_name, const char* chord_keys, const char* shot_name)
        : file(fresh_home(home_name) / "stands.quorscene"), chord(chord_keys), shot(shot_name) {
        setenv("HOME", file.parent_path().c_str(), 1);
    }
    std::filesystem::path file;
    const char* chord;
    const char* shot;
    std::vector<std::string> seen;
    std::uint64_t target = 0;
    std::string name_after, title_after;
    bool quit_asked = false;

    /// The steps up to the chord; then `acted` says when it has acted, and `after` runs once it has.
    void step(StudioFrameProbe& probe, const std::function<bool(EditorState&)>& acted,
              const std::function<void(StudioFrameProbe&)>& after) {
        EditorState& s = *probe.state;
        const auto next = [&](const std::string& note) {
            seen.push_back(note);
            step_frame = probe.frame;
        };
        const bool settled = probe.frame > step_frame + 4;
        switch (seen.size()) {
            case 0: {
                if (probe.frame < 10) return;
                UiRect row;
                target = pick_hierarchy_row(s, &row);
                if (target == 0) break;
                s.language = Language::English;
                EXPECT_TRUE(save_project_file(s, file, probe.shell));
                s.select_single(target);
                // The pointer over the row: the keys go to the window under it.
                std::vector<std::string> move{"mousemove"};
                for (const std::string& c : screen_point(probe, row)) move.push_back(c);
                EXPECT_TRUE(xdotool(move));
                next("saved, row selected");
                return;
            }
            case 1:
                if (!settled) break;
                EXPECT_TRUE(xdotool({"key", "F2"}));
                next("F2");
                return;
            case 2:
                if (!settled || s.hierarchy.rename_entity != target || !ImGui::GetIO().WantTextInput) break;
                EXPECT_TRUE(xdotool({"type", "--delay", "10", kTyped}));
                EXPECT_TRUE(xdotool({"key", chord}));
                next("typed");
                return;
            case 3:
                if (!acted(s)) break;
                if (const Entity* e = s.document.scene.get(target)) name_after = e->name;
                next("acted");
                return;
            case 4:
                if (!settled) break;
                title_after = probe.window_title;
                save_root_shot(shot);
                next("shot");
                after(probe);
                return;
            default: break;
        }
        end_if_stuck(probe, step_frame, seen.empty() ? "start" : seen.back());
    }
    /// The name of the target in the scene file.
    std::string saved_name() const {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        const std::optional<Scene> scene = Scene::from_json(text.str(), nullptr);
        const Entity* e = scene ? scene->get(target) : nullptr;
        return e != nullptr ? e->name : "(none)";
    }

private:
    std::uint64_t step_frame = 0;
};

// F2, a name typed and not confirmed, Ctrl+S at once: the save takes the typed name in and the title says saved
// (studio_typed_rename_ctrl_s.png: the row shows the new name, the title no mark).
TEST_F(StudioWindow, CtrlSRightAfterATypedRenameSavesTheTypedName) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    TypedRename run("rename-ctrl-s", "ctrl+s", "studio_typed_rename_ctrl_s.png");
    StudioHooks hooks;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        run.step(
            probe, [](EditorState& s) { return !s.hierarchy.rename_entity && !unsaved(s.document); },
            [](StudioFrameProbe& p) { quit_without_guard(*p.state); });
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(run.seen, (std::vector<std::string>{"saved, row selected", "F2", "typed", "acted", "shot"}));
    EXPECT_EQ(run.name_after, TypedRename::kTyped);
    EXPECT_EQ(run.saved_name(), TypedRename::kTyped);
    EXPECT_FALSE(run.title_after.ends_with(" *")) << run.title_after;
}

// F2, a name typed and not confirmed, Ctrl+Q at once: the guard asks and the studio stays (studio_typed_rename_
// ctrl_q.png: the guard over the studio); its Save & Continue writes the typed name and quits.
TEST_F(StudioWindow, CtrlQRightAfterATypedRenameAsksTheGuardWhoseSaveKeepsTheName) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    TypedRename run("rename-ctrl-q", "ctrl+q", "studio_typed_rename_ctrl_q.png");
    bool clicked = false;
    StudioHooks hooks;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        run.step(
            probe,
            [](EditorState& s) { return s.modals.show_unsaved_guard && studio_item_rects().count("guard:save") != 0; },
            [&](StudioFrameProbe& p) {
                run.quit_asked = p.state->session.quit_requested;
                clicked = xdotool(click_at(p, studio_item_rects().at("guard:save")));
            });
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(run.seen, (std::vector<std::string>{"saved, row selected", "F2", "typed", "acted", "shot"}));
    EXPECT_FALSE(run.quit_asked) << "the studio stays while the guard asks";
    EXPECT_TRUE(clicked);
    EXPECT_EQ(run.saved_name(), TypedRename::kTyped);
}
#endif

}  // namespace
}  // namespace quor::editor
