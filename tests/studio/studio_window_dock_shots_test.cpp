// The studio in a window: the dock tabs of gameplay and saves, tactics, pro tools and the modular lab, each
// captured.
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
#include "editor/app/studio_app.h"
#include "editor/app/tools_dock_panel.h"
#include "editor/editor_state.h"
#include "editor/features/football_stage.h"
#include "editor/operations/shootout_operations.h"
#include "editor/rules/modular_lab_rules.h"
#include "editor/rules/tactics_nav_rules.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"

namespace quor::editor {
namespace {

using namespace window_test;

#if QUOR_TEST_X11
/// What a dock tab looked like in the studio window: the shot and the window's place on the screen.
struct DockTabShot {
    Shot shot;
    int win_x = 0;
    int win_y = 0;
    bool opened = false;
};

/// Runs the studio in English in workspace mode 2, calls `setup` on frame 6, brings `tab` to the front and captures
/// the screen a few frames after it opened, saving it as `png` beside the program.
DockTabShot capture_dock_tab(const char* home_name, ToolTab tab, const std::function<void(EditorState&)>& setup,
                             const char* png) {
    const auto home = fresh_home(home_name);
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    DockTabShot out;
    std::uint64_t clicked_at = 0;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 6) {
            s.language = Language::English;
            s.dock.workspace_mode = 2;
            setup(s);
        }
        const std::string label(tool_tab_row(tab).english);
        if (clicked_at == 0 && probe.frame >= 10 && tools_dock_items().has(label)) {
            EXPECT_TRUE(focus_tool_tab(label));
            clicked_at = probe.frame;
        } else if (clicked_at != 0 && tools_dock_state().open_tab == tab && probe.frame > clicked_at + 4) {
            out.opened = true;
            out.shot = grab_root();
            out.win_x = probe.window_x;
            out.win_y = probe.window_y;
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        } else if (probe.frame > 200) {
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    EXPECT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    if (out.shot.width > 0) {
        const auto path = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / png;
        stbi_write_png(path.c_str(), out.shot.width, out.shot.height, 3, out.shot.rgb.data(), out.shot.width * 3);
    }
    return out;
}

// The Save & Time-Trial tab with two saved slots, a running circuit and the waves on.
TEST_F(StudioWindow, GameplayAndSavesTabShowsSlotsAndTheCircuit) {
    const DockTabShot got = capture_dock_tab("gameplay_saves", ToolTab::SaveTimeTrial, [](EditorState& s) {
        s.quick_save_slot("quicksave");
        s.quick_save_slot("Derby Day");
        s.spawn_time_trial_course();
        s.gameplay.waves.start(s.viewport.camera.target, 28.0f);
    }, "studio_gameplay_saves_test.png");
    ASSERT_TRUE(got.opened) << "the gameplay tab did not open";
    ASSERT_GT(got.shot.width, 0);
    // The slot title's cyan and the circuit title's gold show in the window.
    const UiRect window{0.0f, 0.0f, 1480.0f, 920.0f};
    EXPECT_GT(pixels_near(got.shot, got.win_x, got.win_y, window, 71, 224, 255), 150) << "no slot title";
    EXPECT_GT(pixels_near(got.shot, got.win_x, got.win_y, window, 255, 214, 77), 150) << "no circuit title";
}

// The Tactics & NavGrid tab on the stadium after some play, with a baked grid and a routed agent.
TEST_F(StudioWindow, TacticsAndNavTabShowsTheMatchDesk) {
    const DockTabShot got = capture_dock_tab("tactics_nav", ToolTab::TacticsNav, [](EditorState& s) {
        s.load_template(ProjectTemplate::FootballStadium);
        s.features.match_demo_enabled = true;
        for (int i = 0; i < 600; ++i) s.features.tactics_sim.step(1.0f / 30.0f);
        s.features.tactics_sim.analytics.home_possession_sec = 30.0f;
        grant_supply_crate(s.services, s.gameplay, s.language);
        bake_nav_grid_and_reroute(s.document, s.services, s.viewport);
    }, "studio_tactics_nav_test.png");
    ASSERT_TRUE(got.opened) << "the tactics tab did not open";
    ASSERT_GT(got.shot.width, 0);
    // The match title's green and the heat panel's dark field show in the window.
    const UiRect window{0.0f, 0.0f, 1480.0f, 920.0f};
    EXPECT_GT(pixels_near(got.shot, got.win_x, got.win_y, window, 89, 242, 165), 150) << "no match title";
    EXPECT_GT(pixels_near(got.shot, got.win_x, got.win_y, window, 10, 32, 22), 2000) << "no heat panel";
}

// The play-mode modules' marks over the stadium: decals, the wave banner, the shoot-out scoreboard, the gates with
// their lap panel and the shot map.
TEST_F(StudioWindow, GameplayMarksShowOverTheStadium) {
    const DockTabShot got = capture_dock_tab("gameplay_marks", ToolTab::SaveTimeTrial, [](EditorState& s) {
        s.load_template(ProjectTemplate::FootballStadium);
        set_unsaved(s.document, false);
        start_penalty_shootout(s, nullptr, nullptr);
        for (int k = 0; k < 5; ++k) take_penalty_kick(s, nullptr, nullptr);
        s.gameplay.waves.start(s.viewport.camera.target, 28.0f);
        s.spawn_time_trial_course();
        s.viewport.show_xg_shot_map = true;
        s.features.tactics_sim.analytics.shots = {jov::JovShotEvent{10.0f, 4.0f, 0.6f, true, true, 0.0},
                                                  jov::JovShotEvent{-20.0f, -6.0f, 0.2f, false, false, 0.0}};
    }, "studio_gameplay_marks_test.png");
    ASSERT_TRUE(got.opened);
    ASSERT_GT(got.shot.width, 0);
    const UiRect window{0.0f, 0.0f, 1480.0f, 920.0f};
    EXPECT_GT(pixels_near(got.shot, got.win_x, got.win_y, window, 255, 86, 78), 100) << "no wave banner";
    EXPECT_GT(pixels_near(got.shot, got.win_x, got.win_y, window, 8, 18, 32), 2000) << "no shoot-out scoreboard";
}

// The Pro Tools tab with the scan around the camera and a momentum chart of the demo match.
TEST_F(StudioWindow, ProToolsTabShowsTheScannerAndMomentum) {
    const DockTabShot got = capture_dock_tab("pro_tools", ToolTab::ProTools, [](EditorState& s) {
        auto& momentum = s.features.tactics_sim.analytics.momentum;
        momentum.clear();
        for (int i = 0; i < 24; ++i) momentum.push_back(jov::JovMomentumSample{i * 60.0, std::sin(i * 0.5f)});
    }, "studio_pro_tools_test.png");
    ASSERT_TRUE(got.opened);
    ASSERT_GT(got.shot.width, 0);
    const UiRect window{0.0f, 0.0f, 1480.0f, 920.0f};
    EXPECT_GT(pixels_near(got.shot, got.win_x, got.win_y, window, 82, 250, 168), 150) << "no scanner title";
}

// The JOV Modular Lab tab after a lab match, with the derby momentum bars and an explained carrier decision.
TEST_F(StudioWindow, ModularLabTabShowsTheThreeColumns) {
    const DockTabShot got = capture_dock_tab("modular_lab", ToolTab::JovModularLab, [](EditorState& s) {
        apply_lab_momentum_preset(s.features, "derby_seesaw");
        s.features.tactics_sim.reset_kickoff(0, 0);
        s.features.tactics_sim.overlay.carrier = 9;
        inspect_lab_carrier_decision(s.features, s.services);
        run_lab_tab_match(s.features, s.services);
        s.features.lab_home_squad.players[9].mind.apply_event(0);
    }, "studio_modular_lab_test.png");
    ASSERT_TRUE(got.opened) << "the modular lab tab did not open";
    ASSERT_GT(got.shot.width, 0);
    const UiRect window{0.0f, 0.0f, 1480.0f, 920.0f};
    // The first column's cyan title and the third column's green title show in the window.
    EXPECT_GT(pixels_near(got.shot, got.win_x, got.win_y, window, 71, 230, 255), 150) << "no tuner title";
    EXPECT_GT(pixels_near(got.shot, got.win_x, got.win_y, window, 82, 250, 168), 150) << "no lab match title";
}
#endif

}  // namespace
}  // namespace quor::editor
