// The studio in a window: a goal replay, quick loads in play, the running player's
// inspector, quick dock clicks, the palette's first Enter and the club catalogues' names.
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
#include "tests/scoped_env.h"
#include "editor/app/dynamic_components_section.h"
#include "editor/app/item_ledger.h"
#include "editor/app/main_menu_bar.h"
#include "editor/app/panel_items.h"
#include "editor/app/studio_app.h"
#include "editor/app/studio_dialogs.h"
#include "editor/app/tools_dock_panel.h"
#include "editor/app/top_toolbar.h"
#include "editor/commands/command_palette.h"
#include "editor/commands/plugin_commands.h"
#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/lab_tabs/choreo_tab.h"
#include "editor/lab_tabs/development_budget_tab.h"
#include "editor/lab_tabs/facility_tab.h"
#include "editor/lab_tabs/play_style_adapter_tab.h"
#include "editor/lab_tabs/street_match_tab.h"
#include "editor/lab_tabs/tactics_board_tab.h"
#include "editor/app/viewport_panel.h"
#include "editor/shell/project_listings.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/studio_shell.h"
#include "editor/operations/shootout_operations.h"
#include "editor/rules/modular_lab_rules.h"
#include "editor/shell/code_editor_view.h"
#include "editor/operations/studio_lab_context.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/workspace_bridge.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "jov/workspace/gameplay_training_snapshots.h"
#include "tests/platform/webview/web_page_test_util.h"

namespace quor::editor {
namespace {

using namespace window_test;

#if QUOR_TEST_X11
// Through the X server, as a user: a goal replay plays on the stadium ("INSTANT REPLAY 0.35x"), the combo card of
// the goal over it; a real click on the New Scene window's Create clones the stadium into a new scene, which arrives
// with no replay and no card of the old goal, and its match runs from kick-off (its clock moving). The replay and the
// card are read on the frame the new scene arrives: later, the new match may score a goal of its own.
TEST_F(StudioWindow, ASceneCreatedDuringAGoalReplayStartsItsOwnMatch) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("replay-arrival");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    int step = 0;
    std::uint64_t step_frame = 0;
    bool replayed = false, replay_at_arrival = true, combo_at_arrival = true;
    double clock_at_arrival = -1.0, clock_later = -1.0;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        const auto settled = [&] { return probe.frame > step_frame + 6; };
        const auto next = [&] {
            ++step;
            step_frame = probe.frame;
        };
        switch (step) {
            case 0:
                if (probe.frame < 8) return;
                s.language = Language::English;
                s.load_template(ProjectTemplate::FootballStadium);
                next();
                break;
            case 1:
                // The demo match records what it plays; a goal, and its replay.
                if (probe.frame < step_frame + 40) break;
                s.trigger_goal_celebration(true, nullptr, true);
                s.features.replay.start_replay(0.35f, 5.0f);
                next();
                break;
            case 2:
                if (!settled()) break;
                replayed = s.features.replay.playing;
                save_root_shot("studio_replay_before_new_scene.png");
                set_unsaved(s.document, false);
                s.modals.new_scene_clean = false;  // a clone of the stadium: a football scene with its match
                s.modals.show_new_scene_modal = true;  // as File > New Scene opens it
                next();
                break;
            case 3:
                if (!settled() || studio_item_rects().count("newscene:create") == 0) break;
                EXPECT_TRUE(xdotool(click_at(probe, studio_item_rects().at("newscene:create"))));
                next();
                break;
            case 4:
                if (s.modals.show_new_scene_modal) break;
                clock_at_arrival = s.features.match_clock;
                replay_at_arrival = s.features.replay.playing;
                combo_at_arrival = s.gameplay.combo.count != 0;
                next();
                break;
            case 5:
                if (probe.frame < step_frame + 90) break;
                clock_later = s.features.match_clock;
                save_root_shot("studio_replay_after_new_scene.png");
                quit_without_guard(s);
                next();
                break;
        }
        end_if_stuck(probe, step_frame, "step " + std::to_string(step));
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_TRUE(replayed);
    EXPECT_FALSE(replay_at_arrival);
    EXPECT_FALSE(combo_at_arrival);
    EXPECT_LT(clock_at_arrival, 1.0);
    EXPECT_GT(clock_later, clock_at_arrival + 0.5) << "the new scene's match runs";
}

// Through the X server, as a user: a click on a player's hierarchy row selects it, F5 saves the game, the toolbar's
// Play plays it, F9 loads the save in play, and the toolbar's Stop goes back to edit mode; the player stays
// selected all the way.
TEST_F(StudioWindow, AQuickLoadInPlayAndStopKeepTheSelection) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("kept-selection");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    int step = 0;
    std::uint64_t step_frame = 0, picked = 0;
    std::vector<std::string> seen;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        const auto settled = [&] { return probe.frame > step_frame + 8; };
        const auto next = [&](const std::string& note) {
            seen.push_back(note);
            ++step;
            step_frame = probe.frame;
        };
        const auto selection = [&] { return std::string(s.document.selected_entity == picked ? "kept" : "lost"); };
        switch (step) {
            case 0: {
                if (probe.frame == 5) s.language = Language::English;
                if (probe.frame < 15) return;
                UiRect row;
                picked = pick_hierarchy_row(s, &row);
                ASSERT_NE(picked, 0u) << "no hierarchy row drawn";
                EXPECT_TRUE(xdotool(click_at(probe, row)));
                next("clicked");
                break;
            }
            case 1:
                if (!settled() || s.document.selected_entity != picked) break;
                EXPECT_TRUE(xdotool({"key", "F5"}));
                next("selected");
                break;
            case 2:
                if (!settled() || !toolbar_items().has("\xE2\x96\xB6 Play")) break;
                EXPECT_TRUE(xdotool(click_at(probe, toolbar_items().rect("\xE2\x96\xB6 Play"))));
                next("saved");
                break;
            case 3:
                if (!settled() || s.document.play_state == 0) break;
                EXPECT_TRUE(xdotool({"key", "F9"}));
                next("playing, " + selection());
                break;
            case 4:
                if (!settled() || !toolbar_items().has("\xE2\x96\xA0 Stop")) break;
                save_root_shot("studio_selection_after_quick_load.png");
                next("loaded, " + selection());
                EXPECT_TRUE(xdotool(click_at(probe, toolbar_items().rect("\xE2\x96\xA0 Stop"))));
                break;
            case 5:
                if (!settled() || s.document.play_state != 0) break;
                save_root_shot("studio_selection_after_stop.png");
                next("stopped, " + selection());
                quit_without_guard(s);
                break;
        }
        end_if_stuck(probe, step_frame, seen.empty() ? std::string("start") : seen.back());
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(seen, (std::vector<std::string>{"clicked", "selected", "saved", "playing, kept", "loaded, kept",
                                              "stopped, kept"}));
}

// Through the X server, as a user: with a player of the running demo match selected, the inspector's rows stand
// still from frame to frame, and a real click on its "Component Types…" opens the type editor.
TEST_F(StudioWindow, TheInspectorOfARunningPlayerStandsStillAndTakesAClick) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("running-player");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    int step = 0;
    std::uint64_t step_frame = 0;
    std::set<float> places;
    bool opened = false;
    int scrolls = 0;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        const auto next = [&] {
            ++step;
            step_frame = probe.frame;
        };
        const auto& section = last_dynamic_components_layout();
        const UiRect area = dock_area(DockArea::Inspector);
        switch (step) {
            case 0:
                if (probe.frame < 8) return;
                s.language = Language::English;
                s.load_template(ProjectTemplate::FootballStadium);
                for (const Entity& e : s.document.scene.entities)
                    if (e.tag == "HomePlayer" && e.animation) {
                        s.select_single(e.id);
                        break;
                    }
                next();
                break;
            case 1: {
                // The button into view: the wheel over the inspector, as a user scrolls it.
                if (probe.frame < step_frame + 6 || section.count("types_button") == 0) break;
                const UiRect b = section.at("types_button");
                if (!inside(area, b) && scrolls < 40) {
                    ++scrolls;
                    std::vector<std::string> wheel{"mousemove"};
                    for (const std::string& c : screen_point(probe, area)) wheel.push_back(c);
                    wheel.insert(wheel.end(), {"click", "5"});
                    EXPECT_TRUE(xdotool(wheel));
                    step_frame = probe.frame;
                    break;
                }
                next();
                break;
            }
            case 2:
                // Sixty frames of the running match: the button keeps its place.
                if (section.count("types_button")) places.insert(section.at("types_button").y);
                if (probe.frame < step_frame + 60) break;
                save_root_shot("studio_inspector_running_player.png");
                EXPECT_TRUE(xdotool(click_at(probe, section.at("types_button"))));
                next();
                break;
            case 3:
                if (!s.dock.show_component_types && probe.frame < step_frame + 60) break;
                opened = s.dock.show_component_types;
                save_root_shot("studio_inspector_types_opened.png");
                quit_without_guard(s);
                next();
                break;
        }
        end_if_stuck(probe, step_frame, "step " + std::to_string(step));
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(places.size(), 1u) << "the button moved between " << places.size() << " places";
    EXPECT_TRUE(opened);
}

// Six tabs of the tools dock clicked one after the other, 50 ms apart through the X server: each opens in turn.
TEST_F(StudioWindow, DockTabsClickedQuicklyEachOpen) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("dock-quick");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::vector<ToolTab> clicked, opened;
    std::uint64_t clicked_at = 0;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) s.language = Language::English;
        if (clicked_at == 0 && probe.frame >= 12) {
            std::vector<std::string> args;
            for (const ToolTabRow& row : tool_tab_rows()) {
                if (clicked.size() == 6 || !tools_dock_items().has(row.english) || row.tab == tools_dock_state().open_tab)
                    continue;
                const UiRect r = tools_dock_items().rect(row.english);
                if (r.x + r.width > 1480.0f || r.width < 20.0f) continue;  // scrolled out of the bar's view
                if (!args.empty()) args.insert(args.end(), {"sleep", "0.05"});
                for (const std::string& a : click_at(probe, r)) args.push_back(a);
                clicked.push_back(row.tab);
            }
            ASSERT_EQ(clicked.size(), 6u) << "fewer than six tabs in view";
            EXPECT_TRUE(xdotool(args));
            clicked_at = probe.frame;
        } else if (clicked_at != 0) {
            const ToolTab now = tools_dock_state().open_tab;
            if (opened.empty() || opened.back() != now) opened.push_back(now);
            if (probe.frame == clicked_at + 90) {
                save_root_shot("studio_dock_quick_clicks.png");
                set_unsaved(s.document, false);
                s.session.quit_requested = true;
            }
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    // Each clicked tab was the open one in turn, the last stays open.
    std::vector<ToolTab> in_turn;
    for (const ToolTab t : opened)
        if (std::find(clicked.begin(), clicked.end(), t) != clicked.end()) in_turn.push_back(t);
    EXPECT_EQ(in_turn, clicked);
}

// The palette through the X server: Ctrl+K, typed text, two presses of the down arrow pick the third row and the
// first Enter runs it.
TEST_F(StudioWindow, ThePalettesFirstEnterRunsTheRowTheArrowsPicked) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("palette-arrows");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    int step = 0;
    std::uint64_t step_frame = 0;
    std::size_t picked = 0;
    bool closed = false;
    WeatherKind weather = WeatherKind::ClearDay;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        const bool settled = probe.frame > step_frame + 8;
        if (step == 0 && probe.frame >= 8) {
            s.language = Language::English;
            EXPECT_TRUE(xdotool({"key", "ctrl+k"}));
            step = 1;
            step_frame = probe.frame;
        } else if (step == 1 && settled && s.palette.open && probe.text_input_active) {
            EXPECT_TRUE(xdotool({"type", "--delay", "30", "Weather: "}));
            step = 2;
            step_frame = probe.frame;
        } else if (step == 2 && settled && s.palette.query == "Weather: ") {
            EXPECT_TRUE(xdotool({"key", "--delay", "60", "Down", "Down"}));
            step = 3;
            step_frame = probe.frame;
        } else if (step == 3 && settled) {
            picked = s.palette.picked;
            save_root_shot("studio_palette_arrow_pick.png");
            EXPECT_TRUE(xdotool({"key", "Return"}));
            step = 4;
            step_frame = probe.frame;
        } else if (step == 4 && settled) {
            closed = !s.palette.open;
            weather = s.document.scene.environment.weather;
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
        if (probe.frame > step_frame + 300) {
            ADD_FAILURE() << "stuck at step " << step << " (query \"" << s.palette.query << "\")";
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(picked, 2u);
    EXPECT_TRUE(closed);
    EXPECT_EQ(weather, WeatherKind::NeonRain);
}

// The club catalogue's Apply clicked over the stadium with two catalogue clubs picked: every player of both sides
// is named once by his label, in the scene and so in the hierarchy.
TEST_F(StudioWindow, TheClubCatalogsApplyNamesEachPlayerOnce) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("club-names");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::uint64_t clicked_at = 0;
    std::vector<std::string> home_names, away_names;
    std::string status;
    const std::string apply = "\xF0\x9F\x8F\x9F Apply to 3D Scene";
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        lab::ui::IdLedger& ledger = lab::ui::id_ledger();
        const std::vector<lab::ui::LedgerItem> items = ledger.items;
        ledger.on = true;
        ledger.items.clear();
        ledger.ids.clear();
        if (probe.frame == 4) {
            s.language = Language::English;
            s.load_template(ProjectTemplate::FootballStadium);
            s.features.jov_workspace.venue_preset.home_club = "Karatepe Yildizlari";
            s.features.jov_workspace.venue_preset.away_club = "Northgate Harriers";
            s.dock.requested_tool_tab = "jov_game_manager";
            s.plugins.requested_game_manager_subtab = 5;  // the club catalogue, sixth in the bar
        } else if (probe.frame > 10 && clicked_at == 0) {
            for (const lab::ui::LedgerItem& item : items) {
                if (item.label != apply) continue;
                EXPECT_TRUE(xdotool(click_at(probe, UiRect{item.x0, item.y0, item.x1 - item.x0, item.y1 - item.y0})));
                clicked_at = probe.frame;
                break;
            }
            if (probe.frame > 300) {
                ADD_FAILURE() << "the Apply button was not drawn";
                s.session.quit_requested = true;
            }
        } else if (clicked_at != 0 && probe.frame == clicked_at + 20) {
            status = probe.shell->build_status;
            for (const Entity& e : s.document.scene.entities) {
                if (e.tag == "HomePlayer" && home_names.size() < 11) home_names.push_back(e.name);
                if (e.tag == "AwayPlayer" && away_names.size() < 11) away_names.push_back(e.name);
            }
            for (const Entity& e : s.document.scene.entities)
                if (e.tag == "HomePlayer") {
                    s.select_single(e.id);
                    break;
                }
        } else if (clicked_at != 0 && probe.frame == clicked_at + 26) {
            save_root_shot("studio_club_catalog_names.png");
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(status.rfind("\xE2\x9C\x93 Applied 3D kits: Karatepe Yildizlari vs Northgate Harriers", 0), 0u) << status;
    const jov::JovClubCatalog catalog = [] {
        jov::JovClubCatalog c;
        c.load_featured_defaults();
        return c;
    }();
    const jov::ClubSquad krt = catalog.find_by_name("Karatepe Yildizlari")->to_club_squad();
    const jov::ClubSquad ngh = catalog.find_by_name("Northgate Harriers")->to_club_squad();
    ASSERT_EQ(home_names.size(), 11u);
    ASSERT_EQ(away_names.size(), 11u);
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(home_names[i], "KRT #" + std::to_string(krt.players[i].shirt));
        EXPECT_EQ(away_names[i], "NGH #" + std::to_string(ngh.players[i].shirt));
    }
}
#endif

}  // namespace
}  // namespace quor::editor
