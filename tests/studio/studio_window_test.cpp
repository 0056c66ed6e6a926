// The studio program in a window on a virtual X display: start-up, the five windows of the layout and how it
// follows the window, text, the title, the guard on quit and the exit paths of the real program.
#include <gtest/gtest.h>

#include <fcntl.h>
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

#include "tests/document_setup.h"
#include "tests/scoped_env.h"

#include "editor/app/blueprint_tab.h"
#include "editor/app/dynamic_components_section.h"
#include "editor/app/hierarchy_panel.h"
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
#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/ball_training_tab.h"
#include "editor/lab_tabs/broadcast_analytics_tab.h"
#include "editor/lab_tabs/career_sim_tab.h"
#include "editor/lab_tabs/choreo_tab.h"
#include "editor/lab_tabs/club_builder_tab.h"
#include "editor/lab_tabs/club_economy_tab.h"
#include "editor/lab_tabs/coach_coverage_tab.h"
#include "editor/lab_tabs/competition_kit_tab.h"
#include "editor/lab_tabs/crowd_char_tab.h"
#include "editor/lab_tabs/development_budget_tab.h"
#include "editor/lab_tabs/facility_tab.h"
#include "editor/lab_tabs/media_press_tab.h"
#include "editor/lab_tabs/pad_trace_realism_tab.h"
#include "editor/lab_tabs/play_style_adapter_tab.h"
#include "editor/lab_tabs/player_motor_perf_tab.h"
#include "editor/lab_tabs/player_skill_set_piece_tab.h"
#include "editor/lab_tabs/set_piece_probe_tab.h"
#include "editor/lab_tabs/stadium_architect_tab.h"
#include "editor/lab_tabs/stadium_tab.h"
#include "editor/lab_tabs/street_match_tab.h"
#include "editor/lab_tabs/tactics_board_tab.h"
#include "editor/lab_tabs/tactics_v3_tab.h"
#include "editor/lab_tabs/v3_flags_tab.h"
#include "editor/lab_tabs/wasm_ffi_gpf_telemetry_tab.h"
#include "editor/labs/registered_labs.h"
#include "editor/operations/blueprint_canvas_model.h"
#include "editor/club_matchup.h"
#include "editor/overlays/tactical_overlays.h"
#include "editor/overlays/viewport_hud_plan.h"
#include "editor/app/viewport_panel.h"
#include "editor/rules/gameplay_saves_rules.h"
#include "editor/rules/studio_layout.h"
#include "editor/shell/project_listings.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_shell.h"
#include "jov/lab/club_catalog.h"
#include "jov/lab/lab_squads.h"
#include "jov/lab/v3_mechanism_catalog.h"
#include "jov/motion/choreography_player.h"
#include "editor/operations/shootout_operations.h"
#include "editor/operations/viewport_texts.h"
#include "editor/rules/modular_lab_rules.h"
#include "editor/rules/tactics_nav_rules.h"
#include "editor/session/web_view.h"
#include "editor/shell/code_editor_view.h"
#include "editor/shell/studio_guard.h"
#include "editor/operations/studio_lab_context.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/workspace_bridge.h"
#include "engine/assets/match_balls.h"
#include "engine/core/text_util.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "jov/rules/club/club_finances.h"
#include "jov/rules/club/club_media.h"
#include "jov/workspace/gameplay_training_snapshots.h"
#include "tests/platform/webview/web_page_test_util.h"

#if QUOR_TEST_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
// X11 names 0 "None": the web view's "no trouble" is written WebViewTrouble{} here.
#endif

extern char** environ;

namespace quor::editor {
namespace {

std::filesystem::path fresh_home(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("quor-studio-test-" + std::to_string(getpid())) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::filesystem::path prefs_of(const std::filesystem::path& home) {
    return home / "Documents" / "QuorGameStudio" / "studio_prefs.json";
}

/// An RGB picture of the root window.
struct Shot {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* at(int x, int y) const { return &rgb[(std::size_t(y) * width + x) * 3]; }
};

#if QUOR_TEST_X11
Shot grab_root() {
    Shot shot;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return shot;
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attrs{};
    XGetWindowAttributes(display, root, &attrs);
    XImage* image = XGetImage(display, root, 0, 0, attrs.width, attrs.height, AllPlanes, ZPixmap);
    if (image != nullptr) {
        shot.width = attrs.width;
        shot.height = attrs.height;
        shot.rgb.resize(std::size_t(shot.width) * shot.height * 3);
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                unsigned char* out = &shot.rgb[(std::size_t(y) * shot.width + x) * 3];
                out[0] = static_cast<unsigned char>((p >> 16) & 0xFF);
                out[1] = static_cast<unsigned char>((p >> 8) & 0xFF);
                out[2] = static_cast<unsigned char>(p & 0xFF);
            }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return shot;
}

/// The title a window manager shows for a window: its _NET_WM_NAME, which holds UTF-8 (empty when unset).
std::string net_wm_name(Display* display, Window w) {
    const Atom name_atom = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, w, name_atom, 0, 4096, False, utf8, &type, &format, &items, &left, &data) == Success &&
        data != nullptr) {
        if (type == utf8 && format == 8) name.assign(reinterpret_cast<const char*>(data), items);
        XFree(data);
    }
    return name;
}

/// The older WM_NAME as a window manager without _NET_WM_NAME reads it: decoded by the encoding its type names
/// (STRING is Latin-1) into UTF-8.
std::string wm_name_decoded(Display* display, Window w) {
    XTextProperty prop{};
    std::string name;
    if (XGetWMName(display, w, &prop) == 0 || prop.value == nullptr) return name;
    char** list = nullptr;
    int count = 0;
    if (Xutf8TextPropertyToTextList(display, &prop, &list, &count) >= Success && list != nullptr) {
        for (int i = 0; i < count; ++i) name += list[i];
        XFreeStringList(list);
    }
    XFree(prop.value);
    return name;
}

/// Position of the top-level window whose title, as a window manager reads it (_NET_WM_NAME), starts with the
/// given text; `wm_name` receives its WM_NAME decoded.
bool find_window(const std::string& title_start, int* x, int* y, std::string* title, std::string* wm_name = nullptr) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    bool found = false;
    std::vector<Window> pending{DefaultRootWindow(display)};
    while (!pending.empty() && !found) {
        const Window w = pending.back();
        pending.pop_back();
        const std::string name = net_wm_name(display, w);
        if (!name.empty() && name.rfind(title_start, 0) == 0) {
            Window child = 0;
            XTranslateCoordinates(display, w, DefaultRootWindow(display), 0, 0, x, y, &child);
            if (title != nullptr) *title = name;
            if (wm_name != nullptr) *wm_name = wm_name_decoded(display, w);
            found = true;
            break;
        }
        Window root_ret = 0, parent = 0;
        Window* children = nullptr;
        unsigned int n = 0;
        if (XQueryTree(display, w, &root_ret, &parent, &children, &n) != 0 && children != nullptr) {
            for (unsigned int i = 0; i < n; ++i) pending.push_back(children[i]);
            XFree(children);
        }
    }
    XCloseDisplay(display);
    return found;
}

/// Writes the root window as a PNG of the name beside the studio program, when it can be grabbed.
void save_root_shot(const char* name) {
    const Shot shot = grab_root();
    if (shot.width <= 0) return;
    const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / name;
    stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
}
#endif

bool near_colour(const unsigned char* p, int r, int g, int b, int tol) {
    return std::abs(p[0] - r) <= tol && std::abs(p[1] - g) <= tol && std::abs(p[2] - b) <= tol;
}

#if QUOR_TEST_X11
/// The five windows' areas of the default layout in the 1480 x 920 window.
DockLayout default_window_areas() {
    const float frame_height = 15.0f + 2 * 4.5f;  // DejaVu Sans 15 px plus the frame padding
    return build_default_dock_layout(dock_host_rect(UiRect{0, 0, 1480, 920}, frame_height));
}

/// Each window's title bar sits at the top of its area of `layout`: the title bar colours of the studio's theme
/// (inactive (9, 14, 24), active (17, 27, 46)), and the windows' body below with text in it. Empty when all five
/// show, else what the first area without them shows.
std::string five_windows_fault(const Shot& shot, int win_x, int win_y, const DockLayout& layout) {
    for (std::size_t i = 0; i < kDockAreaCount; ++i) {
        const UiRect& r = layout[i];
        const int x = win_x + static_cast<int>(r.x + r.width / 2);
        const int y = win_y + static_cast<int>(r.y + 2);  // above the title text
        const unsigned char* p = shot.at(x, y);
        if (!near_colour(p, 9, 14, 24, 3) && !near_colour(p, 17, 27, 46, 3))
            return "area " + std::to_string(i) + " title bar at " + std::to_string(x) + "," + std::to_string(y) + " is " +
                   std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
        // Text: bright pixels inside the area.
        int bright = 0;
        for (int yy = win_y + int(r.y); yy < win_y + int(r.y + std::min(r.height, 120.0f)); ++yy)
            for (int xx = win_x + int(r.x); xx < win_x + int(r.x + r.width); ++xx) {
                const unsigned char* q = shot.at(xx, yy);
                if (q[0] > 200 && q[1] > 200 && q[2] > 200) ++bright;
            }
        if (bright <= 40) return "no text in area " + std::to_string(i) + " (" + std::to_string(bright) + " bright pixels)";
    }
    return {};
}

/// The same for the default layout of the 1480 x 920 window.
std::string five_windows_fault(const Shot& shot, int win_x, int win_y) {
    return five_windows_fault(shot, win_x, win_y, default_window_areas());
}

/// Pixels of the stadium's lit pitch (a light green) inside the viewport's area of the default layout.
int pitch_pixels_in_viewport(const Shot& shot, int win_x, int win_y) {
    const UiRect r = default_window_areas()[static_cast<std::size_t>(DockArea::Viewport)];
    int n = 0;
    for (int y = win_y + int(r.y); y < std::min(shot.height, win_y + int(r.y + r.height)); ++y)
        for (int x = win_x + int(r.x); x < std::min(shot.width, win_x + int(r.x + r.width)); ++x) {
            const unsigned char* p = shot.at(x, y);
            if (p[1] > 120 && p[1] > p[0] + 40 && p[1] > p[2] + 40) ++n;
        }
    return n;
}
#endif

class StudioWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    }
};

#if QUOR_TEST_X11
TEST_F(StudioWindow, OpensWithTheFiveWindowsAndQuitsCleanlyOnSigterm) {
    const auto home = fresh_home("clean");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    Shot shot;
    std::string title;
    int win_x = 0, win_y = 0;
    std::uint32_t surface_w = 0, surface_h = 0, draw_calls = 0;
    std::uint64_t presented = 0;
    bool sent = false;
    std::uint64_t frames_after_term = 0;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        if (probe.frame == 12) {
            title = probe.window_title;
            surface_w = probe.surface_width;
            surface_h = probe.surface_height;
            draw_calls = probe.ui_draw_calls;
            presented = probe.presented_frames;
            // The title as window managers read it: its UTF-8 property, and the older one decoded by its type.
            std::string x_title, x_wm_name;
            int found_x = 0, found_y = 0;
            EXPECT_TRUE(find_window("QuorGameStudio v4.92.5", &found_x, &found_y, &x_title, &x_wm_name));
            EXPECT_EQ(x_title, probe.window_title);
            // WM_NAME holds Latin-1, which has no dash of the title's kind: a window manager reading it shows "-".
            std::string dashed = probe.window_title;
            for (std::size_t at = dashed.find("\xE2\x80\x94"); at != std::string::npos; at = dashed.find("\xE2\x80\x94"))
                dashed.replace(at, 3, "-");
            EXPECT_EQ(x_wm_name, dashed);
            win_x = probe.window_x;
            win_y = probe.window_y;
            shot = grab_root();
            EXPECT_FALSE(unsaved(probe.state->document));
            kill(getpid(), SIGTERM);  // the windowing layer turns it into a quit request
            sent = true;
        } else if (sent) {
            if (++frames_after_term == 200) {
                ADD_FAILURE() << "SIGTERM did not end the studio";
                probe.state->session.quit_requested = true;
            }
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(std::filesystem::exists(prefs_of(home)));
    EXPECT_EQ(title.rfind("QuorGameStudio v4.92.5 \xE2\x80\x94 ", 0), 0u) << title;
    EXPECT_EQ(surface_w, 1480u);
    EXPECT_EQ(surface_h, 920u);
    EXPECT_GT(presented, 5u);
    EXPECT_GT(draw_calls, 10u);

    ASSERT_GT(shot.width, 0) << "window at " << win_x << "," << win_y;
    const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_window_test.png";
    stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);

    EXPECT_EQ(five_windows_fault(shot, win_x, win_y), "");
}

// The studio's windows and the viewport's scene are on the screen within the first few frames: with no shader
// warm-up running, the first frame draws the scene's image (its renderer set up beside the device while the window
// opened). (The window shows a presented frame some frames later while the device is busy, so the window is
// grabbed each frame until each shows.)
TEST_F(StudioWindow, TheWindowsAndTheViewportsSceneShowWithinTheFirstFewFrames) {
    const auto home = fresh_home("first_frames");
    setenv("HOME", home.c_str(), 1);
    constexpr std::uint64_t kShownBy = 8;  // presented frames
    constexpr int kPitchPixels = 40000;    // about a third of the pitch seen from the start camera
    StudioHooks hooks;
    Shot windows, scene;
    int win_x = 0, win_y = 0;
    std::uint64_t windows_at = 0, scene_at = 0;
    std::uint64_t images_by_first_frame = 0;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        if (probe.presented_frames == 0) return;
        if (probe.frame == 1) images_by_first_frame = probe.viewport_frames_drawn;
        if ((windows_at == 0 || scene_at == 0) && probe.presented_frames <= kShownBy) {
            win_x = probe.window_x;
            win_y = probe.window_y;
            const Shot shot = grab_root();
            if (windows_at == 0 && five_windows_fault(shot, win_x, win_y).empty()) {
                windows_at = probe.presented_frames;
                windows = shot;
            }
            if (scene_at == 0 && pitch_pixels_in_viewport(shot, win_x, win_y) > kPitchPixels) {
                scene_at = probe.presented_frames;
                scene = shot;
            }
            if (windows_at == 0) windows = shot;
            if (scene_at == 0) scene = shot;
            return;
        }
        probe.state->session.quit_requested = true;
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    ASSERT_GT(windows.width, 0);
    ASSERT_GT(scene.width, 0);
    const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_first_scene_test.png";
    stbi_write_png(png.c_str(), scene.width, scene.height, 3, scene.rgb.data(), scene.width * 3);
    EXPECT_NE(windows_at, 0u) << "by the " << kShownBy << "th frame: " << five_windows_fault(windows, win_x, win_y);
    EXPECT_NE(scene_at, 0u) << "no pitch by the " << kShownBy << "th frame: " << pitch_pixels_in_viewport(scene, win_x, win_y)
                            << " pitch pixels";
    EXPECT_EQ(images_by_first_frame, 1u) << "the first frame shows the studio without the scene's image";
}

// A start whose shader warm-up runs (a fresh home: no stamp) shows the studio without the image until the warm-up
// has compiled what the image needs: the first image is drawn only once every share drew and the stamp is there,
// so the studio's own device compiles none of it again. The next start finds the stamp and draws the image in its
// first frame.
TEST_F(StudioWindow, TheFirstImageWaitsForARunningShaderWarmUpAndTheNextStartNeedsNone) {
    const auto home = fresh_home("warm_up");
    setenv("HOME", home.c_str(), 1);
    const quor::testing::ScopedEnv cache("XDG_CACHE_HOME", nullptr);
    const auto stamped = [&home] {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(home / ".cache" / "QuorGameStudio", ec))
            if (entry.path().filename().string().rfind("shader-warm-up-", 0) == 0) return true;
        return false;
    };
    for (const bool first_start : {true, false}) {
        SCOPED_TRACE(first_start ? "the first start" : "the next start");
        StudioHooks hooks;
        hooks.shader_warm_up = true;
        bool stamp_at_image = false, image = false;
        std::uint64_t image_frame = 0;
        hooks.before_frame = [&](StudioFrameProbe& probe) {
            if (!image && probe.viewport_frames_drawn >= 1) {
                image = true;
                image_frame = probe.frame;
                stamp_at_image = stamped();
            }
            if ((image && probe.frame >= image_frame + 2) || probe.frame >= 2000) probe.state->session.quit_requested = true;
        };
        std::ostringstream err;
        ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
        ASSERT_TRUE(image) << "no image in 2000 frames";
        EXPECT_TRUE(stamp_at_image) << "the image was drawn before the warm-up had stamped its compiles";
        if (!first_start) { EXPECT_EQ(image_frame, 1u) << "a start with the stamp draws the image in its first frame"; }
    }
}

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

constexpr const char* kXdotool = "/usr/bin/xdotool";

/// Runs xdotool with the arguments (pointer and keyboard through the X server, as a user's would arrive);
/// true when it ran and succeeded.
bool xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv{kXdotool};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> ptrs;
    for (auto& a : argv) ptrs.push_back(a.data());
    ptrs.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, kXdotool, nullptr, nullptr, ptrs.data(), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool has_xdotool() { return access(kXdotool, X_OK) == 0; }

/// The window's area of the default layout of the 1480 x 920 window, in the window's own coordinates.
UiRect dock_area(DockArea area) {
    const float frame_height = 15.0f + 2 * 4.5f;  // DejaVu Sans 15 px plus the frame padding
    return build_default_dock_layout(dock_host_rect(UiRect{0, 0, 1480, 920}, frame_height))[static_cast<std::size_t>(area)];
}

bool inside(const UiRect& outer, const UiRect& r) {
    return r.width > 0 && r.height > 0 && r.x >= outer.x && r.y >= outer.y && r.x + r.width <= outer.x + outer.width &&
           r.y + r.height <= outer.y + outer.height;
}

/// Bright (text) pixels of the shot inside a rectangle given in window coordinates.
int bright_pixels(const Shot& shot, int win_x, int win_y, const UiRect& r) {
    int bright = 0;
    for (int y = win_y + int(r.y); y < win_y + int(r.y + r.height) && y < shot.height; ++y)
        for (int x = win_x + int(r.x); x < win_x + int(r.x + r.width) && x < shot.width; ++x) {
            const unsigned char* q = shot.at(x, y);
            if (q[0] > 190 && q[1] > 190 && q[2] > 190) ++bright;
        }
    return bright;
}

/// The first unselected row (from the top) lying wholly inside the hierarchy window's tree.
std::uint64_t pick_hierarchy_row(const EditorState& s, UiRect* row) {
    const UiRect area = dock_area(DockArea::Hierarchy);
    std::uint64_t best = 0;
    for (const auto& [id, r] : last_hierarchy_layout().rows) {
        if (s.is_entity_selected(id) || !inside(area, r)) continue;
        if (best == 0 || r.y < row->y) {
            best = id;
            *row = r;
        }
    }
    return best;
}

// A real click on a hierarchy row selects its entity, and the inspector's name field shows its name.
TEST_F(StudioWindow, ClickOnAHierarchyRowSelectsItAndTheInspectorShowsItsName) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("click");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::uint64_t target = 0, selected = 0;
    std::string target_name, inspected_name;
    UiRect name_field;
    int after_bright = -1;
    std::uint64_t clicked_at = 0;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 10) {
            UiRect row;
            target = pick_hierarchy_row(s, &row);
            ASSERT_NE(target, 0u) << "no hierarchy row drawn";
            target_name = s.document.scene.get(target)->name;
            const int x = probe.window_x + int(row.x + row.width / 2), y = probe.window_y + int(row.y + row.height / 2);
            EXPECT_TRUE(xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"}));
            clicked_at = probe.frame;
        } else if (clicked_at != 0 && selected == 0) {
            if (s.document.selected_entity == target) {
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
            const Shot shot = grab_root();
            if (shot.width > 0) {
                after_bright = bright_pixels(shot, probe.window_x, probe.window_y, name_field);
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_click_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            s.session.quit_requested = true;
        }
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
        if (s.document.selected_entity != stand) s.select_single(stand);
        const Entity* e = s.document.scene.get(stand);
        if (probe.frame >= 30 && clicks < 3 && probe.frame >= next_at && inspector_items().has("Position")) {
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
    ASSERT_EQ(clicks, 3);
    EXPECT_TRUE(players_moved) << "the demo match ran between the clicks";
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
    std::ofstream(project / "scripts" / "main.ts") << "export const items = [1, 2];\n";
    StudioHooks hooks;
    std::uint64_t target = 0;
    std::string renamed, found;
    bool find_open = false;
    int step = 0;
    std::uint64_t step_frame = 0;
    const auto next = [&](const StudioFrameProbe& probe) {
        ++step;
        step_frame = probe.frame;
    };
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        const auto at = [&](const UiRect& r) {
            return std::vector<std::string>{"mousemove", std::to_string(probe.window_x + int(r.x + r.width / 2)),
                                            std::to_string(probe.window_y + int(r.y + r.height / 2))};
        };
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
                    ASSERT_NE(target, 0u);
                    auto args = at(row);
                    args.insert(args.end(), {"click", "1"});
                    EXPECT_TRUE(xdotool(args));
                }
                next(probe);
                return;
            case 1:
                if (s.document.selected_entity != target) return;
                EXPECT_TRUE(xdotool({"key", "F2"}));
                next(probe);
                return;
            case 2:
                if (!s.hierarchy.rename_entity || probe.frame < step_frame + 3) return;
                EXPECT_TRUE(xdotool({"type", "--delay", "30", "Zq"}));
                EXPECT_TRUE(xdotool({"key", "Return"}));
                next(probe);
                return;
            case 3:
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
    std::uint64_t renamed = 0, moved = 0;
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
             if (!inspector_items().has("Position")) return std::vector<std::string>{};
             const UiRect r = inspector_items().rect("Position");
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
             return std::string(text) + (e->name == "North Stand" ? "" : " renamed " + e->name);
         },
         "3.5"},
    };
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
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        if (probe.frame < 6) return;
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
            s.services.log.lines.clear();
            EXPECT_TRUE(xdotool(opener));
            EXPECT_TRUE(xdotool({"key", "ctrl+a"}));
            EXPECT_TRUE(xdotool({"type", "--delay", "20", row.typed}));
            if (row.press_return) { EXPECT_TRUE(xdotool({"key", "Return"})); }
            typed_at = probe.frame;
            seen[at].opened = true;
        } else if (probe.frame == typed_at + 24) {
            Seen& out = seen[at];
            out.field = row.field(s);
            out.selected = s.document.multi_selection.size();
            out.photo_mode = s.viewport.photo_mode;
            out.camera_flown = std::any_of(s.services.log.lines.begin(), s.services.log.lines.end(),
                                           [](const std::string& line) { return line.rfind("Camera -> ", 0) == 0; });
            // Back to the scene for the next row.
            s.palette.open = false;
            s.hierarchy.rename_entity.reset();
            s.viewport.photo_mode = false;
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
            scene_name = s.document.scene.name;
            before = s.document.scene.entities.size();
            s.enter_play();
        } else if (probe.frame == 40) {
            play_state = s.document.play_state;
            during = s.document.scene.entities.size();
            chunks = s.services.world_streamer.telemetry().loaded_chunks;
            save_shot("studio_play_test.png");
            s.stop_play();
            set_unsaved(s.document, false);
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
    EXPECT_EQ(before, 80u);
    EXPECT_EQ(during, 80u);
    EXPECT_EQ(chunks, 0u);
}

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
    EXPECT_TRUE(missing.empty()) << missing.front();
}

TEST_F(StudioWindow, UnsavedSceneShowsTheGuardInsteadOfQuitting) {
    const auto home = fresh_home("dirty");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    bool guard_seen = false;
    std::string dirty_title;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        if (probe.frame == 5) {
            set_unsaved(probe.state->document, true);
            kill(getpid(), SIGTERM);
        } else if (probe.frame == 12) {
            guard_seen = probe.state->modals.show_unsaved_guard && !probe.state->session.quit_requested &&
                         probe.shell->guard.pending_action == PendingDirtyAction::Quit;
            // The unsaved mark as a window manager shows it.
            int x = 0, y = 0;
            EXPECT_TRUE(find_window("QuorGameStudio v4.92.5 \xE2\x80\x94 ", &x, &y, &dirty_title));
            EXPECT_EQ(dirty_title, probe.window_title);
            // The modal is drawn centred on the window.
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_guard_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
                // Its title bar (the active title colour) sits 175 / 2 above the centre.
                const int cx = probe.window_x + 1480 / 2, cy = probe.window_y + 920 / 2 - 175 / 2 + 6;
                const unsigned char* p = shot.at(cx, cy);
                EXPECT_TRUE(near_colour(p, 17, 27, 46, 3)) << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
            }
            // The modal's Discard Changes.
            set_unsaved(probe.state->document, false);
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

TEST_F(StudioWindow, TheTacticsLabOpensInTheGameManagerOnItsPluginCommand) {
    const auto home = fresh_home("game-manager");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::string status;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_tactics_v3_lab").has_value());
            press_tactics_v3_preset({s.features.shared->tactical_plan_v3_director,
                                     s.features.jov_workspace.tactics_plan_v3},
                                    s.labs->get<labs::TacticsV3Module>().tab, 1, Language::English);
        } else if (probe.frame == 30) {
            request_after = s.plugins.requested_game_manager_subtab;
            status = s.labs->get<labs::TacticsV3Module>().tab.status.text;
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_game_manager_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the tab's content was drawn, which takes the request
    EXPECT_NE(status.find("Loaded Tactics V3 preset: Gegenpress"), std::string::npos) << status;
}

// The board opened by its plugin command over the stadium: the empty line-up rebuilt into eleven markers before the
// first draw, "4-4-2" pressed, and the window captured with the board in the game manager tab.
TEST_F(StudioWindow, TheTacticsBoardOpensOnItsPluginCommandWithTheStartingEleven) {
    const auto home = fresh_home("tactics-board");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::size_t starters = 0;
    std::string formation;
    int selected = -1;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            s.load_template(ProjectTemplate::FootballStadium);
            s.features.jov_workspace.squad_lineup.starters.clear();
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_tactics_board").has_value());
        } else if (probe.frame == 12) {
            static const jov::ClubSquad squad = jov::ClubSquad::castelmar_5star();
            const TacticsBoardLab lab{s.features.jov_workspace.squad_lineup, s.features.jov_workspace.tactics_v3,
                                      squad, s.features.tactics_sim, s.features.workspace_revision};
            lab::LabStatus status;
            press_tactics_board_formation(lab, "4-4-2", status, Language::English);
        } else if (probe.frame == 30) {
            request_after = s.plugins.requested_game_manager_subtab;
            starters = s.features.jov_workspace.squad_lineup.starters.size();
            formation = s.features.jov_workspace.squad_lineup.formation;
            selected = s.labs->get<labs::TacticsBoardModule>().tab.selected;
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_tactics_board_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the board was drawn, which takes the request
    EXPECT_EQ(starters, 11u);      // the empty line-up was rebuilt before the first draw
    EXPECT_EQ(formation, "4-4-2");
    EXPECT_EQ(selected, 9);
}

// The V3 flags tab opened by its plugin command with the goalkeeper preset, one flag forced off and one side switch,
// and the window captured with the flag table in the game manager tab.
TEST_F(StudioWindow, TheV3FlagsTabOpensOnItsPluginCommandWithItsTable) {
    const auto home = fresh_home("v3-flags");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::size_t flags = 0;
    std::string status;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            if (s.features.v3_mechanism_catalog.entries.empty()) s.features.v3_mechanism_catalog.load_builtin_core();
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_v3_flag_lab").has_value());
            jov::V3FlagOverridesSnapshot& overrides = s.features.jov_workspace.v3_flags;
            status = apply_v3_flag_preset(overrides, v3_flag_presets()[2], Language::English).text;
            set_v3_flag_force(overrides, "v3-epv", V3FlagForce::Off);
            overrides.set_side_off(false, "v3-runs", true);
        } else if (probe.frame == 30) {
            request_after = s.plugins.requested_game_manager_subtab;
            flags = s.features.v3_mechanism_catalog.entries.size();
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_v3_flags_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the tab was drawn, which takes the request
    EXPECT_EQ(flags, 15u);
    EXPECT_EQ(status.rfind("✓ Applied V3 preset: GK Lab (4 flags · ", 0), 0u) << status;
}

// The WASM FFI, telemetry and GPF tab opened by its plugin command, the support preset taken and its preview staged
// in the stadium; the window captured with the tab in the game manager and the preview behind it.
TEST_F(StudioWindow, TheWasmTelemetryTabOpensOnItsPluginCommandAndStagesItsPreview) {
    const auto home = fresh_home("wasm-gpf");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::size_t placed = 0;
    std::string role;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_wasm_ffi_gpf_lab").has_value());
            const WasmFfiGpfLab lab{s.labs->director<jov::WasmFfiGpfTelemetryDirector>(),
                                    s.features.jov_workspace.wasm_ffi_gpf.config, s.features.jov_workspace.wasm_ffi_gpf.shown};
            press_wasm_ffi_gpf_preset(lab, s.labs->get<labs::WasmFfiGpfTelemetryModule>().tab, 3, Language::English);
            lab::LabStageTarget target = lab::studio_stage_target(s, nullptr);
            placed = stage_wasm_ffi_gpf(lab, s.labs->get<labs::WasmFfiGpfTelemetryModule>().tab, target, Language::English);
        } else if (probe.frame == 30) {
            request_after = s.plugins.requested_game_manager_subtab;
            role = s.features.jov_workspace.wasm_ffi_gpf.config.role;
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_wasm_gpf_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the tab was drawn, which takes the request
    EXPECT_EQ(placed, 12u);
    EXPECT_EQ(role, "AM");
}

// The ball, drills and venues tab opened by its plugin command over the stadium, the neon ball applied to the
// arena and a drill staged; the window captured with the tab in the game manager and the stadium behind it.
TEST_F(StudioWindow, TheBallTabOpensOverTheStadiumAndRestylesItsBall) {
    const auto home = fresh_home("ball-training");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::string status, ball_asset;
    float roughness = 0.0f;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            s.load_template(ProjectTemplate::FootballStadium);
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_ball_training_lab").has_value());
        } else if (probe.frame == 12) {
            jov::BallTrainingWorkspaceSnapshot& group = s.features.jov_workspace.ball_training;
            const BallTrainingLab lab{group, s.features.workspace_revision, [&s] { apply_match_ball_style_3d(football_stage(s), nullptr); }};
            lab::LabStatus st;
            press_ball_style(lab, "neon", st, Language::English);
            choose_drill(group, s.labs->get<labs::BallTrainingModule>().tab, "dribbling");
            lab::LabStageTarget target = lab::studio_stage_target(s, nullptr);
            status = stage_drill(lab, target, st, Language::English);
        } else if (probe.frame == 30) {
            request_after = s.plugins.requested_game_manager_subtab;
            for (const Entity& e : s.document.scene.entities) {
                if (e.tag != "Ball" || !e.mesh) continue;
                ball_asset = e.mesh->asset_id;
                roughness = e.material.roughness;
            }
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_ball_training_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the tab was drawn, which takes the request
    EXPECT_EQ(status.rfind("✓ Staged 3D drill props: dribbling (10 props · ", 0), 0u) << status;
    EXPECT_EQ(ball_asset, "soccer_ball");
    EXPECT_FLOAT_EQ(roughness, ball_style_spec("neon").roughness_b);
}

// The choreography lab opened by its plugin command and a preset launched on the stadium: the studio's own frames
// play it on the actor, captured mid-way with the lab under the viewport.
TEST_F(StudioWindow, TheChoreographyLabPlaysItsChoreographyInTheViewport) {
    const auto home = fresh_home("choreo-lab");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    bool playing = false;
    float time_sec = 0.0f;
    double actor_x = 0.0, pose_x = 1.0e9;
    std::string id;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_choreo_lab").has_value());
            launch_choreo_from_tab(football_stage(s), nullptr, "goal_celebration_knee_slide",
                                   s.labs->get<labs::ChoreoModule>().tab);
            s.features.choreo_player.loop = true;
        } else if (probe.frame == 40) {
            request_after = s.plugins.requested_game_manager_subtab;
            const jov::ChoreographyPlayer& player = s.features.choreo_player;
            playing = player.playing;
            time_sec = player.time_sec;
            id = player.sequence.id;
            if (s.document.selected_entity)
                if (const Entity* actor = s.document.scene.get(*s.document.selected_entity))
                    actor_x = actor->transform.position.x;
            pose_x = player.evaluate().position.x;
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_choreo_lab_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the lab was drawn, which takes the request
    EXPECT_EQ(id, "goal_celebration_knee_slide");
    EXPECT_TRUE(playing);
    EXPECT_GT(time_sec, 0.0f);  // the studio's frames stepped it
    EXPECT_NEAR(actor_x, pose_x, 1e-6);
}

// The career league simulator opened by its plugin command, five matchdays and a derby played: the league table and
// the derby's report captured in the game manager tab.
TEST_F(StudioWindow, TheCareerSimulatorShowsItsTableAndDerbyReport) {
    const auto home = fresh_home("career-sim");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    int matchday = 0;
    std::size_t reports = 0;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_career_sim_lab").has_value());
            FootballFeatures& f = s.features;
            const CareerSimLab lab{f.shared->career_match_sim, f.shared->club_management, f.jov_workspace.career_sim,
                                   f.jov_workspace.venue_preset, f.broadcast_hud.lower_third_text};
            press_career_division(lab, 2, Language::English);
            sim_career_five_matchdays(lab, Language::English);
            run_career_derby(lab, Language::English);
        } else if (probe.frame == 30) {
            request_after = s.plugins.requested_game_manager_subtab;
            matchday = s.features.shared->career_match_sim.matchday;
            reports = s.features.shared->career_match_sim.reports.size();
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_career_sim_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the tab was drawn, which takes the request
    EXPECT_EQ(matchday, 5);
    EXPECT_GE(reports, 1u);
}

// The media lab opened by its plugin command, a post published, a press question answered and a deal signed: the
// feed, the inbox, the press room and the signed deal captured in the game manager tab.
TEST_F(StudioWindow, TheMediaLabShowsItsFeedPressRoomAndDeals) {
    const auto home = fresh_home("media-press");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::string banner;
    bool signed_deal = false;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_media_press_lab").has_value());
            FootballFeatures& f = s.features;
            const MediaPressLab lab{f.shared->club_media_press_director, f.shared->club_management,
                                    f.jov_workspace.media_press,           f.jov_workspace.football_life,
                                    f.shared->story_campaign,            f.jov_workspace.broadcast_analytics,
                                    f.broadcast_hud.lower_third_text};
            publish_media_post(lab, s.labs->get<labs::MediaPressModule>().tab, Language::English);
            answer_media_press(lab, "q_title_race", jov::PressAnswerTone::Ambitious, Language::English);
            sign_media_sponsorship(lab, jov::all_sponsorship_deals()[0], Language::English);
        } else if (probe.frame == 30) {
            request_after = s.plugins.requested_game_manager_subtab;
            banner = s.features.broadcast_hud.lower_third_text;
            signed_deal = s.features.shared->club_media_press_director.is_sponsorship_signed("torvex_speed");
            save_root_shot("studio_media_press_test.png");
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the tab was drawn, which takes the request
    EXPECT_EQ(banner, "Kaan PROMISES TROPHY: 'I AM HERE TO WRITE HISTORY!'");
    EXPECT_TRUE(signed_deal);
}

// The development lab opened by its plugin command, a camp run and the stadium's render budget audited: the squad,
// the rate bar and the audit's lines captured in the game manager tab.
TEST_F(StudioWindow, TheDevelopmentLabShowsItsSquadAndTheStadiumsRenderBudget) {
    const auto home = fresh_home("development");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    int days = 0;
    std::uint64_t meshes = 0;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_development_lab").has_value());
            FootballFeatures& f = s.features;
            RenderSettings render;
            const DevelopmentLab lab{f.shared->player_development, f.shared->club_management,
                                     f.jov_workspace.player_development, render};
            run_development_camp(lab, Language::English);
            const RenderBudgetTarget target{s.document.scene, s.services.assets, s.viewport.camera,
                                            s.services.world_streamer.origin.origin, s.plugins.last_render_budget};
            audit_render_budget_3d(target, render, Language::English);
        } else if (probe.frame == 30) {
            request_after = s.plugins.requested_game_manager_subtab;
            days = s.features.shared->player_development.days_simulated;
            meshes = s.plugins.last_render_budget ? s.plugins.last_render_budget->total_mesh_entities : 0;
            save_root_shot("studio_development_test.png");
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the tab was drawn, which takes the request
    EXPECT_EQ(days, 14);
    EXPECT_GT(meshes, 0u);  // the stadium's meshes were measured
}

// The club economy lab opened by its plugin command, a role hired from the medical department and the home
// attendance carried into the stadium crowd: the tab and the filled stands captured.
TEST_F(StudioWindow, TheClubEconomyLabHiresAndFillsTheStadiumCrowd) {
    const auto home = fresh_home("club-economy");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::size_t fans = 0;
    int physios = 0;
    std::uint8_t loaded = 0;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_club_economy_lab").has_value());
            const ClubEconomyLab lab{s.features.shared->club_management, s.features.jov_workspace.club_economy};
            press_staff_department(lab.group, "medical");
            lab.group.focus_role_id = "physiotherapist";
            lab::LabStatus status;
            hire_focus_role(lab, status, Language::English);
            s.labs->get<labs::ClubEconomyModule>().tab.sim_result_mode = 2;
            fans = sync_attendance_to_crowd(football_stage(s), nullptr, club_matchday(lab, 2).occupancy, status,
                                            Language::English);
        } else if (probe.frame == 40) {
            request_after = s.plugins.requested_game_manager_subtab;
            physios = s.features.shared->club_management.assigned_count("physiotherapist");
            loaded = s.document.current_template;
            save_root_shot("studio_club_economy_test.png");
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the tab was drawn, which takes the request
    EXPECT_EQ(physios, 1);
    EXPECT_GT(fans, 0u);
    EXPECT_EQ(loaded, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
}

// The skill, motor, adapter, coach and pad tabs opened one after another by their plugin commands over the stadium,
// each staged into the viewport and captured.
TEST_F(StudioWindow, ThePlayerAndCoachLabsOpenOnTheirPluginCommandsAndStage) {
    const auto home = fresh_home("player-coach-labs");
    setenv("HOME", home.c_str(), 1);
    struct Lab {
        const char* command;
        const char* png;
        std::function<std::string(EditorState&, lab::LabStageTarget&)> stage;
        std::int32_t request_after = 0;
        std::string status{};
    };
    std::vector<Lab> labs = {
        {"open_skill_setpiece_lab", "studio_skill_setpiece_test.png",
         [](EditorState& s, lab::LabStageTarget& t) {
             stage_skill_setpiece({s.labs->director<jov::PlayerSkillSetPieceDirector>(),
                                   s.features.jov_workspace.player_skill_set_piece},
                                  s.labs->get<labs::PlayerSkillSetPieceModule>().tab, t, Language::English);
             return s.labs->get<labs::PlayerSkillSetPieceModule>().tab.status.text;
         }},
        {"open_player_motor_lab", "studio_player_motor_test.png",
         [](EditorState& s, lab::LabStageTarget& t) {
             stage_player_motor({s.labs->director<jov::PlayerMotorBallPerfDirector>(),
                                 s.features.jov_workspace.player_motor_perf},
                                s.labs->get<labs::PlayerMotorPerfModule>().tab, t, Language::English);
             return s.labs->get<labs::PlayerMotorPerfModule>().tab.status.text;
         }},
        {"open_playstyle_adapter_lab", "studio_playstyle_adapter_test.png",
         [](EditorState& s, lab::LabStageTarget& t) {
             apply_adapter_squad({s.labs->director<jov::PlayerPlayStyleAdapterDirector>(),
                                  s.features.jov_workspace.play_style_adapter},
                                 s.labs->get<labs::PlayStyleAdapterModule>().tab, t, Language::English);
             return s.labs->get<labs::PlayStyleAdapterModule>().tab.status.text;
         }},
        {"open_coach_coverage_lab", "studio_coach_coverage_test.png",
         [](EditorState& s, lab::LabStageTarget& t) {
             stage_coach_coverage({s.labs->director<jov::CoachCoverageExplainDirector>(),
                                   s.features.jov_workspace.coach_coverage},
                                  s.labs->get<labs::CoachCoverageModule>().tab, t, Language::English);
             return s.labs->get<labs::CoachCoverageModule>().tab.status.text;
         }},
        {"open_pad_trace_realism_lab", "studio_pad_trace_test.png",
         [](EditorState& s, lab::LabStageTarget& t) {
             stage_pad_trace({s.labs->director<jov::PadTraceRealismAuthorityDirector>(),
                              s.features.jov_workspace.pad_trace_realism.config, s.features.jov_workspace.pad_trace_realism.shown},
                             s.labs->get<labs::PadTraceRealismModule>().tab, t, Language::English);
             return s.labs->get<labs::PadTraceRealismModule>().tab.status.text;
         }},
    };
    StudioHooks hooks;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        const int step = (probe.frame - 4) / 16, at = (probe.frame - 4) % 16;
        if (probe.frame < 4) return;
        if (step >= static_cast<int>(labs.size()) || probe.frame > 400) {
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
            return;
        }
        Lab& lab = labs[static_cast<std::size_t>(step)];
        if (at == 0) {
            s.language = Language::English;
            if (step == 0) s.load_template(ProjectTemplate::FootballStadium);
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, lab.command).has_value()) << lab.command;
        } else if (at == 4) {
            lab::LabStageTarget target = lab::studio_stage_target(s, nullptr);
            lab.status = lab.stage(s, target);
        } else if (at == 14) {
            lab.request_after = s.plugins.requested_game_manager_subtab;
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / lab.png;
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    for (const Lab& lab : labs) {
        EXPECT_EQ(lab.request_after, -1) << lab.command;  // the tab was drawn, which takes the request
        EXPECT_TRUE(lab.status.ends_with(")") && lab.status.find("(0 ") == std::string::npos)
            << lab.command << ": " << lab.status;  // something was placed
    }
    EXPECT_NE(labs[2].status.find("(11 HomePlayer)"), std::string::npos) << labs[2].status;
}

// The set-piece probe opened by its plugin command over the stadium and the corner preset pressed: the arc and
// ball are staged again in the stadium behind the tab without a template load, captured.
TEST_F(StudioWindow, TheSetPieceProbeStagesItsArcInTheStadiumBehindTheTab) {
    const auto home = fresh_home("setpiece-probe");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::size_t arc_markers = 0;
    std::uint8_t template_after = 0;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            s.load_template(ProjectTemplate::FootballStadium);
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_setpiece_probe_lab").has_value());
        } else if (probe.frame == 12) {
            const SetPieceProbeLab lab{s.labs->director<jov::SetPieceKickProbeDirector>(),
                                       s.features.jov_workspace.set_piece_probe};
            lab::LabStageTarget target = lab::studio_stage_target(s, nullptr);
            press_setpiece_preset(lab, s.labs->get<labs::SetPieceProbeModule>().tab, target, 1, Language::English);  // "corner"
        } else if (probe.frame == 30) {
            request_after = s.plugins.requested_game_manager_subtab;
            template_after = s.document.current_template;
            for (const Entity& e : s.document.scene.entities) arc_markers += e.tag == "SetPieceArc";
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_setpiece_probe_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the tab was drawn, which takes the request
    EXPECT_EQ(template_after, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_EQ(arc_markers, 24u);
}

// The stadium lab opened by its plugin command, the night preset pressed and applied from the city: the stadium
// built in the viewport under the tab, captured.
TEST_F(StudioWindow, TheStadiumLabBuildsItsStadiumInTheViewport) {
    const auto home = fresh_home("stadium-lab");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::uint8_t template_after = 0;
    std::string status;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_stadium_lab").has_value());
            lab::LabStatus lab_status;
            press_stadium_preset(
                StadiumLab{football_stage(s), s.features.jov_workspace.stadium_environment, nullptr, nullptr, {}}, 1,
                lab_status, Language::English);
            apply_stadium_to_scene(
                StadiumLab{football_stage(s), s.features.jov_workspace.stadium_environment, nullptr, nullptr, {}},
                lab_status, Language::English);
            probe.shell->build_status = lab_status.text;
            probe.shell->build_status_ok = lab_status.ok;
        } else if (probe.frame == 40) {
            request_after = s.plugins.requested_game_manager_subtab;
            template_after = s.document.current_template;
            status = probe.shell->build_status;
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_stadium_lab_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the stadium tab was drawn, which takes the request
    EXPECT_EQ(template_after, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_EQ(status.rfind("✓ Applied stadium atmosphere, PBR pitch & net to 3D scene (", 0), 0u) << status;
}

// The stadium architect lab opened by its plugin command, the elite preset bought and built from the city: the
// upgraded stadium in the viewport under the tab with its blueprint, captured.
TEST_F(StudioWindow, TheStadiumArchitectLabBuildsItsEliteStadiumInTheViewport) {
    const auto home = fresh_home("stadium-architect-lab");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::uint8_t template_after = 0;
    std::string status;
    int seats = 0;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_stadium_architect_lab").has_value());
            lab::LabStatus lab_status;
            apply_stadium_elite_preset(
                StadiumArchitectLab{football_stage(s), s.features.jov_workspace.stadium_architect,
                                    s.features.jov_workspace.club_economy, nullptr},
                lab_status, Language::English);
            probe.shell->build_status = lab_status.text;
            probe.shell->build_status_ok = lab_status.ok;
        } else if (probe.frame == 40) {
            request_after = s.plugins.requested_game_manager_subtab;
            template_after = s.document.current_template;
            status = probe.shell->build_status;
            seats = s.features.jov_workspace.stadium_architect.seat_capacity;
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_stadium_architect_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the architect tab was drawn, which takes the request
    EXPECT_EQ(template_after, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_EQ(seats, 2000);
    EXPECT_EQ(status.rfind("✓ Built 2,000-seat Elite 3D stadium (", 0), 0u) << status;
}

// The facility lab opened by its plugin command, the lounge floor shown and flown to: the campus cut away in the
// viewport under the tab with its floor plan, captured.
TEST_F(StudioWindow, TheFacilityLabFliesToTheLoungeOverItsFloorPlan) {
    const auto home = fresh_home("facility-lab");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::uint8_t template_after = 0;
    std::string status;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_facility_campus_lab").has_value());
            lab::LabStatus lab_status;
            const FootballStage stage = football_stage(s);
            const FacilityLab facility{stage, stage.features.jov_workspace.facility_campus};
            press_facility_floor(facility, 1);
            click_facility_room(facility, "lower-player-lounge", lab_status, Language::English);
            probe.shell->build_status = lab_status.text;
            probe.shell->build_status_ok = lab_status.ok;
        } else if (probe.frame == 40) {
            request_after = s.plugins.requested_game_manager_subtab;
            template_after = s.document.current_template;
            status = probe.shell->build_status;
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_facility_lab_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the facility tab was drawn, which takes the request
    EXPECT_EQ(template_after, static_cast<std::uint8_t>(ProjectTemplate::ClubFacilityCampus));
    EXPECT_EQ(status.rfind("✓ Flew 3D camera to room: Player Games Lounge (", 0), 0u) << status;
}

// The broadcast lab opened by its plugin command over the stadium, the HUD applied and a diamond stinger held over the
// viewport: the banner, the scoreboard and the stinger's cover and caption over the scene, captured.
TEST_F(StudioWindow, TheBroadcastLabsStingerCoversTheViewportImage) {
    const auto home = fresh_home("broadcast-lab");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    float cover = 0.0f;
    std::string banner;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            s.load_template(ProjectTemplate::FootballStadium, nullptr);
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_broadcast_analytics_lab").has_value());
            lab::LabStatus lab_status;
            const BroadcastAnalyticsLab broadcast{s.features, &s.viewport, &s.session.live_view};
            apply_broadcast_hud(broadcast, lab_status, Language::English);
            pick_broadcast_stinger_variant(broadcast, 3);
            s.features.jov_workspace.broadcast_analytics.stinger_auto_cycle = false;
            s.features.jov_workspace.broadcast_analytics.stinger_hold_ms = 600;
            probe.shell->build_status = lab_status.text;
            probe.shell->build_status_ok = lab_status.ok;
        } else if (probe.frame == 30) {
            lab::LabStatus lab_status;
            play_broadcast_stinger(BroadcastAnalyticsLab{s.features, &s.viewport, &s.session.live_view}, lab_status,
                                   Language::English);
            s.features.broadcast_stinger_director.hold_sec = 2.0f;  // held long enough to be captured
        } else if (probe.frame == 40) {
            request_after = s.plugins.requested_game_manager_subtab;
            cover = s.features.broadcast_stinger_director.cover_alpha();
            banner = s.features.broadcast_hud.lower_third_text;
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_broadcast_lab_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the broadcast tab was drawn, which takes the request
    EXPECT_GT(cover, 0.0f);        // the viewport stepped the stinger in
    EXPECT_EQ(banner.rfind("JOV 2027 LIVE \xE2\x80\x94 MATCH ANALYTICS & xG  |  xG ", 0), 0u) << banner;
}

// The crowd lab opened by its plugin command, the club lettering rebuilt into the stadium's crowd: the tab's seat
// preview and the crowd in the viewport, captured.
TEST_F(StudioWindow, TheCrowdLabLettersTheStadiumCrowd) {
    const auto home = fresh_home("crowd-lab");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::size_t crowd = 0;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_crowd_char_lab").has_value());
            s.features.jov_workspace.crowd_tifo.banner_code = "JOV";
            lab::LabStatus lab_status;
            const CrowdCharLab lab{football_stage(s),
                                   s.features.jov_workspace.crowd_tifo,
                                   s.features.jov_workspace.character_studio,
                                   nullptr,
                                   nullptr,
                                   {}};
            crowd = apply_tifo_to_stadium(lab, lab_status, Language::English);
            probe.shell->build_status = lab_status.text;
            probe.shell->build_status_ok = lab_status.ok;
        } else if (probe.frame == 40) {
            request_after = s.plugins.requested_game_manager_subtab;
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_crowd_lab_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the crowd tab was drawn, which takes the request
    EXPECT_GT(crowd, 0u);
}

// The tournaments and kits tab opened by its plugin command over the stadium: the league drawn by the tab's first
// frame, one round simulated, and the window captured with the kit cards and the standings in the game manager tab.
TEST_F(StudioWindow, TheTournamentsTabDrawsItsKitsAndLeagueOverTheStadium) {
    const auto home = fresh_home("competition-kit");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::size_t teams = 0, played = 0;
    std::string status;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            s.load_template(ProjectTemplate::FootballStadium);
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_competition_kit_lab").has_value());
        } else if (probe.frame == 12) {
            lab::LabStatus st;
            simulate_competition_round(s.features.shared->competition_director, st, Language::English);
            lab::set_studio_status(*probe.shell, st.ok, st.text);
        } else if (probe.frame == 40) {
            request_after = s.plugins.requested_game_manager_subtab;
            teams = s.features.shared->competition_director.teams.size();
            played = s.features.shared->competition_director.completed_fixture_count();
            status = probe.shell->build_status;
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_competition_kit_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the tab was drawn, which takes the request
    EXPECT_EQ(teams, 8u);          // the tab's first frame drew the league
    EXPECT_EQ(played, 4u);         // one round of eight teams
    EXPECT_EQ(status.rfind("✓ Simulated round (4 matches · ", 0), 0u) << status;
}

// The club builder lab opened by its plugin command over the stadium: a pack claimed, a player drafted, the club's
// identity dressed on the home side, and the window captured with the tab in the game manager.
TEST_F(StudioWindow, TheClubBuilderLabDressesTheHomeSideOverTheStadium) {
    const auto home = fresh_home("club-builder");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::string status;
    std::string home_name;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        const ClubBuilderLab lab{s.features.shared->club_builder_director, s.features.jov_workspace.club_builder};
        if (probe.frame == 4) {
            s.language = Language::English;
            s.load_template(ProjectTemplate::FootballStadium);
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_builder_store_lab").has_value());
        } else if (probe.frame == 10) {
            claim_club_builder_pack(lab, s.labs->get<labs::ClubBuilderModule>().tab, "pro-pack", Language::English);
            draft_club_builder_player(lab, s.labs->get<labs::ClubBuilderModule>().tab, "bld-mid-1", Language::English);
            edit_club_builder_text(lab.director.identity.club_name, "Kuzey Yildizi SK");
            edit_club_builder_text(lab.director.identity.club_code, "KYS");
            edit_club_builder_colour(lab, 0, {0.05f, 0.25f, 0.75f});
            LabPageContext ctx = studio_lab_context(s, *probe.shell, nullptr);
            ClubIdentityStage stage = club_identity_stage(ctx);
            apply_club_identity_3d(lab, s.labs->get<labs::ClubBuilderModule>().tab, stage, Language::English);
        } else if (probe.frame == 40) {
            request_after = s.plugins.requested_game_manager_subtab;
            status = s.labs->get<labs::ClubBuilderModule>().tab.status.text;
            home_name = s.features.lab_home_squad.name;
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_club_builder_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the tab was drawn, which takes the request
    EXPECT_EQ(home_name, "Kuzey Yildizi SK");
    EXPECT_NE(status.find("Applied club identity in 3D: Kuzey Yildizi SK (#0d40bf / 3rd "), std::string::npos) << status;
}

/// Asks the tab bar holding the tab `label` to select it, as a click on the tab does; false when no bar holds it.
bool focus_tool_tab(const std::string& label) {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    for (int n = 0; n < g.TabBars.GetMapSize(); ++n) {
        ImGuiTabBar* bar = g.TabBars.TryGetMapData(n);
        if (bar == nullptr) continue;
        for (ImGuiTabItem& tab : bar->Tabs) {
            // The dock's labels carry their English text as their id: "World & Map###World & Map".
            if (label + "###" + label != ImGui::TabBarGetTabName(bar, &tab)) continue;
            ImGui::TabBarQueueFocus(bar, &tab);
            return true;
        }
    }
    return false;
}

// The tools dock's tabs opened one after the other; each is captured (World & Map, Console & Profiler, the HUD editor
// with a preset on its stage), then the stadium in play with its tactical overlay.
TEST_F(StudioWindow, DockTabsOpenAndTheStadiumPlaysWithItsOverlay) {
    const auto home = fresh_home("dock");
    setenv("HOME", home.c_str(), 1);
    struct Step {
        ToolTab tab;
        const char* png;
    };
    const Step steps[] = {{ToolTab::WorldMap, "studio_dock_world_map.png"},
                          {ToolTab::ConsoleProfiler, "studio_dock_console.png"},
                          {ToolTab::HudCanvas, "studio_dock_hud_editor.png"}};
    std::size_t step = 0;
    std::uint64_t clicked_at = 0;
    std::vector<ToolTab> opened;
    bool played = false;
    StudioHooks hooks;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        const auto save = [&](const char* name) {
            const Shot shot = grab_root();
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
            if (clicked_at == 0 && probe.frame >= 10 && tools_dock_items().has(label)) {
                // Brought to the front as a click on the tab does, through the tab bar's own focus request.
                EXPECT_TRUE(focus_tool_tab(label));
                clicked_at = probe.frame;
            } else if (clicked_at != 0 && tools_dock_state().open_tab == steps[step].tab && probe.frame > clicked_at + 4) {
                save(steps[step].png);
                opened.push_back(steps[step].tab);
                ++step;
                clicked_at = 0;
            } else if (clicked_at != 0 && probe.frame > clicked_at + 60) {
                ADD_FAILURE() << "the tab did not open: " << label;
                ++step;
                clicked_at = 0;
            }
            return;
        }
        if (!played) {
            s.viewport.show_tactical_overlay = true;
            s.features.match_demo_enabled = true;
            s.enter_play();
            played = true;
            clicked_at = probe.frame;
        } else if (probe.frame == clicked_at + 40) {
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

/// The centre of a rectangle in window coordinates as xdotool's screen coordinates.
std::vector<std::string> screen_point(const StudioFrameProbe& probe, const UiRect& r) {
    return {std::to_string(probe.window_x + int(r.x + r.width / 2)), std::to_string(probe.window_y + int(r.y + r.height / 2))};
}

/// xdotool's arguments for a move to the rectangle's centre and a click there.
std::vector<std::string> click_at(const StudioFrameProbe& probe, const UiRect& r) {
    std::vector<std::string> args{"mousemove"};
    for (const std::string& c : screen_point(probe, r)) args.push_back(c);
    args.insert(args.end(), {"click", "1"});
    return args;
}

/// Ends a run without the guard: the scene counts as saved and the quit is asked for.
void quit_without_guard(EditorState& s) {
    set_unsaved(s.document, false);
    s.session.quit_requested = true;
}

/// A stepped run that waited 400 frames for its next step fails, naming where it stood, and ends.
void end_if_stuck(const StudioFrameProbe& probe, std::uint64_t step_frame, const std::string& where) {
    if (probe.frame <= step_frame + 400) return;
    ADD_FAILURE() << "stuck at: " << where;
    quit_without_guard(*probe.state);
}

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
    std::uint64_t step_frame = 0, picked = 0;
    std::vector<std::string> seen;  // what each step found, in order
    std::string toast, kept_path, hub_listing;
    const auto next = [&](const StudioFrameProbe& probe, const std::string& note) {
        seen.push_back(note);
        ++step;
        step_frame = probe.frame;
    };
    const auto shot_dir = std::filesystem::path(QUOR_STUDIO_EXE).parent_path();
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        const auto settled = [&] { return probe.frame > step_frame + 6; };
        const auto drawn = [&](const char* key) { return studio_item_rects().count(key) != 0; };
        const bool selection_kept = s.document.selected_entity == picked;
        switch (step) {
            case 0:
                if (probe.frame < 8) return;
                s.language = Language::English;
                picked = s.document.scene.entities.front().id;
                s.select_single(picked);
                set_unsaved(s.document, true);
                s.session.scene_path.clear();
                EXPECT_TRUE(xdotool({"key", "ctrl+shift+n"}));
                next(probe, "asked");
                break;
            case 1:
                if (!settled() || !drawn("guard:cancel")) break;
                save_root_shot("studio_guard_before_escape.png");
                EXPECT_TRUE(xdotool({"key", "Escape"}));
                next(probe, "guard shown");
                break;
            case 2:
                if (!settled()) break;
                next(probe, std::string(!s.modals.show_unsaved_guard ? "guard closed" : "guard open") +
                                (selection_kept ? ", selection kept" : ", selection lost") +
                                (unsaved(s.document) ? ", unsaved" : ", saved") +
                                (probe.shell->guard.pending_action == PendingDirtyAction{} ? "" : ", parked"));
                save_root_shot("studio_guard_after_escape.png");
                EXPECT_TRUE(xdotool({"key", "ctrl+shift+n"}));
                break;
            case 3:
                if (!settled() || !drawn("guard:save")) break;
                EXPECT_TRUE(xdotool(click_at(probe, studio_item_rects().at("guard:save"))));
                next(probe, "save clicked");
                break;
            case 4:
                if (!settled() || !s.modals.show_new_project_modal || !drawn("newproject:cancel")) break;
                toast = s.services.log.toast_text;
                kept_path = s.session.scene_path.string();
                refresh_discovered_projects(*probe.shell);
                for (const auto& p : probe.shell->projects.workspace.discovered) hub_listing += p.root_path + "\n";
                save_root_shot("studio_guard_kept_toast.png");
                EXPECT_TRUE(xdotool({"key", "Escape"}));
                next(probe, "new project shown");
                break;
            case 5:
                if (!settled()) break;
                next(probe, std::string(s.modals.show_new_project_modal ? "new project open" : "new project closed") +
                                (selection_kept ? ", selection kept" : ", selection lost"));
                EXPECT_TRUE(xdotool(click_at(probe, studio_item_rects().at("menu:File"))));
                break;
            case 6:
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
    const std::filesystem::path autosaves = home / "Documents" / "QuorGameStudio" / "Autosaves";
    EXPECT_EQ(std::filesystem::path(kept_path).parent_path(), autosaves);
    EXPECT_TRUE(std::filesystem::is_regular_file(kept_path)) << kept_path;
    EXPECT_EQ(toast, "Scene kept in ~/Documents/QuorGameStudio/Autosaves/" + std::filesystem::path(kept_path).filename().string());
    EXPECT_EQ(hub_listing.find("Autosaves"), std::string::npos) << hub_listing;
    EXPECT_FALSE(std::filesystem::exists(home / "Documents" / "QuorGameStudio" / "autosave.quorproj"));
}

/// The modal windows the last frame drew, bottom first, each by the id after "###" in its title (else its title).
std::vector<std::string> drawn_modals() {
    std::vector<std::string> names;
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    for (const ImGuiPopupData& popup : g.OpenPopupStack) {
        const ImGuiWindow* w = popup.Window;
        if (w == nullptr || (w->Flags & ImGuiWindowFlags_Modal) == 0 || !(w->Active || w->WasActive)) continue;
        const std::string_view name(w->Name);
        const std::size_t id = name.find("###");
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
        const auto over = [&] {
            std::string text;
            for (const std::string& m : drawn_modals()) text += (text.empty() ? "" : "+") + m;
            if (s.palette.open) text += text.empty() ? "palette" : "+palette";
            if (s.modals.show_project_hub) text += " (hub asked)";
            return text.empty() ? std::string("nothing") : text;
        };
        const auto behind = [&] {
            const bool kept = s.document.selected_entity == picked && s.document.scene.get(picked) != nullptr &&
                              s.document.scene.environment.weather == weather;
            return std::string(kept ? ", studio untouched" : ", studio changed");
        };
        if (step < 7) end_if_stuck(probe, step_frame, seen.empty() ? std::string("start") : seen.back());
        switch (step) {
            case 0:
                if (probe.frame < 8) return;
                s.language = Language::English;
                picked = s.document.scene.entities.front().id;
                s.select_single(picked);
                weather = s.document.scene.environment.weather;
                set_unsaved(s.document, true);
                EXPECT_TRUE(xdotool({"key", "ctrl+q"}));
                next(probe, "quit asked");
                return;
            case 1:
                if (!settled() || drawn_modals().empty()) return;
                save_root_shot("studio_keys_guard_open.png");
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
                next(probe, "escape: " + over() + (s.session.quit_requested ? ", quitting" : "") + behind());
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
    EXPECT_EQ(seen, (std::vector<std::string>{"quit asked", "UnsavedGuard", "ctrl+o: UnsavedGuard", "ctrl+k: UnsavedGuard",
                                              "delete, t: UnsavedGuard, studio untouched",
                                              "escape: nothing, studio untouched", "ctrl+k: palette"}));
}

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

// Through the X server, as a user: the street lab staged on the cage (one undo step from the stadium), a choreography
// launched there, a goal and the palette's goal replay clip playing; Ctrl+Z brings the stadium back and what the cage
// ran goes with it (the replay, the choreography, the combo card, the goal's lower third) while the stadium's own
// match runs on; Ctrl+Shift+Z brings the cage back the same way.
TEST_F(StudioWindow, AnUndoOrRedoOntoAnotherVenueLeavesWhatTheOldOneRanBehind) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("undo-venue");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    int step = 0;
    std::uint64_t step_frame = 0;
    /// What shows over a venue: the replay, the choreography, the combo card and the lower third.
    struct Over {
        std::uint8_t venue = 0;
        bool replay = false, choreography = false, combo = false, lower_third = false;
        double clock = 0.0;
    };
    Over staged, undone, undone_later, redone, redone_later;
    const auto over = [](const EditorState& s) {
        return Over{s.document.current_template, s.features.replay.playing, s.features.choreo_player.playing,
                    s.gameplay.combo.count != 0, s.features.broadcast_hud.show_lower_third, s.features.match_clock};
    };
    constexpr auto kStadium = static_cast<std::uint8_t>(ProjectTemplate::FootballStadium);
    constexpr auto kCage = static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage);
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
                set_unsaved(s.document, false);
                next();
                break;
            case 1: {
                if (probe.frame < step_frame + 20) break;
                labs::StreetMatchModule& street = s.labs->get<labs::StreetMatchModule>();
                lab::LabStageTarget target = lab::studio_stage_target(s, nullptr);
                stage_street_match(StreetMatchLab{street.director, s.features.jov_workspace.street_match}, street.tab,
                                   target, Language::English);
                launch_choreography_3d(football_stage(s), "ball_place_freekick", nullptr);
                s.features.choreo_player.loop = true;
                s.trigger_goal_celebration(true, nullptr, false);
                EXPECT_TRUE(dispatch_arena_plugin_command(s, s.plugins, nullptr, "capture_3d_replay_clip").has_value());
                next();
                break;
            }
            case 2:
                if (!settled()) break;
                staged = over(s);
                save_root_shot("studio_undo_venue_cage_staged.png");
                EXPECT_TRUE(xdotool({"key", "ctrl+z"}));
                next();
                break;
            case 3:
                if (s.document.current_template != kStadium) break;
                undone = over(s);
                next();
                break;
            case 4:
                if (probe.frame < step_frame + 60) break;
                undone_later = over(s);
                save_root_shot("studio_undo_venue_stadium_back.png");
                EXPECT_TRUE(xdotool({"key", "ctrl+shift+z"}));
                next();
                break;
            case 5:
                if (s.document.current_template != kCage) break;
                redone = over(s);
                next();
                break;
            case 6:
                if (probe.frame < step_frame + 60) break;
                redone_later = over(s);
                save_root_shot("studio_undo_venue_cage_redone.png");
                quit_without_guard(s);
                next();
                break;
        }
        end_if_stuck(probe, step_frame, "step " + std::to_string(step));
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    ASSERT_EQ(staged.venue, kCage) << "the street lab stages on the cage";
    EXPECT_TRUE(staged.replay && staged.choreography && staged.combo && staged.lower_third);
    for (const Over* after : {&undone, &redone}) {
        const char* way = after == &undone ? "Ctrl+Z" : "Ctrl+Shift+Z";
        EXPECT_FALSE(after->replay) << way << ": the old venue's replay stopped";
        EXPECT_FALSE(after->choreography) << way << ": its choreography stopped";
        EXPECT_FALSE(after->combo) << way << ": its combo card went";
        EXPECT_FALSE(after->lower_third) << way << ": its goal's lower third went down";
        EXPECT_LT(after->clock, 1.0) << way << ": the venue's match from kick-off";
    }
    EXPECT_EQ(redone.venue, kCage);
    EXPECT_FALSE(undone_later.replay || undone_later.choreography);
    EXPECT_FALSE(redone_later.replay || redone_later.choreography);
    EXPECT_GT(undone_later.clock, undone.clock + 0.5) << "the stadium's match runs";
    EXPECT_GT(redone_later.clock, redone.clock + 0.5) << "the cage's match runs";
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

/// Runs the program with extra environment settings; exit code and standard error.
struct RunResult {
    int code = -1;
    std::string err;
};

RunResult run_program(const std::vector<std::string>& env_changes, const std::vector<std::string>& unset,
                      bool term_when_window = false, const std::filesystem::path& home = {}) {
    RunResult result;
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string kv = *e;
        bool drop = false;
        for (const auto& name : unset) drop = drop || kv.rfind(name + "=", 0) == 0;
        for (const auto& change : env_changes) drop = drop || kv.rfind(change.substr(0, change.find('=') + 1), 0) == 0;
        if (!drop) env.push_back(kv);
    }
    for (const auto& change : env_changes) env.push_back(change);
    std::vector<char*> envp;
    for (auto& kv : env) envp.push_back(kv.data());
    envp.push_back(nullptr);
    const auto err_file = std::filesystem::temp_directory_path() / ("quor-studio-err-" + std::to_string(getpid()));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string exe = QUOR_STUDIO_EXE;
    char* argv[] = {exe.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data()) != 0) return result;
    posix_spawn_file_actions_destroy(&actions);
#if QUOR_TEST_X11
    if (term_when_window) {
        int x = 0, y = 0;
        for (int i = 0; i < 600; ++i) {  // wait for the window (software rendering starts slowly)
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                result.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                return result;
            }
            if (find_window("QuorGameStudio v4.92.5 \xE2\x80\x94 ", &x, &y, nullptr)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        kill(pid, SIGTERM);
    }
#else
    (void)term_when_window;
#endif
    (void)home;
    int status = 0;
    waitpid(pid, &status, 0);
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(err_file);
    std::ostringstream text;
    text << in.rdbuf();
    result.err = text.str();
    std::filesystem::remove(err_file);
    return result;
}

TEST(StudioDialogs, AnswersReachTheMailboxLastOneWins) {
    DialogMailbox box;
    const char* cancelled[] = {nullptr};
    const char* empty[] = {"", nullptr};
    deliver_dialog_answer(&box, PendingDialogKind::SceneFile, nullptr);  // the dialog failed
    deliver_dialog_answer(&box, PendingDialogKind::SceneFile, cancelled);
    deliver_dialog_answer(&box, PendingDialogKind::SceneFile, empty);
    deliver_dialog_answer(nullptr, PendingDialogKind::SceneFile, empty);
    EXPECT_FALSE(box.take());
    const char* first[] = {"/p/a.quorscene", "/p/ignored.quorscene", nullptr};
    const char* second[] = {"/p/Folder", nullptr};
    deliver_dialog_answer(&box, PendingDialogKind::SceneFile, first);
    std::thread other([&] { deliver_dialog_answer(&box, PendingDialogKind::ProjectFolder, second); });
    other.join();
    const auto got = box.take();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->first, std::filesystem::path("/p/Folder"));
    EXPECT_EQ(got->second, PendingDialogKind::ProjectFolder);
    EXPECT_FALSE(box.take());
}

TEST(StudioProgram, WithoutADisplayExitsOneNamingSdl) {
    const auto home = fresh_home("nodisplay");
    const RunResult r = run_program({"HOME=" + home.string()}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEO_DRIVER"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err.rfind("SDL_Init failed: ", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST_F(StudioWindow, WithoutAnAdapterExitsThree) {
    const auto home = fresh_home("noadapter");
    const RunResult r = run_program({"HOME=" + home.string(), "VK_ICD_FILENAMES=/nonexistent/icd.json"}, {});
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.err, "WebGPU initialization failed; source /usr/local/share/quor-deps/env.sh (scripts/setup-deps.sh "
                     "writes it; it selects the software Vulkan driver) or install a Vulkan driver such as "
                     "mesa-vulkan-drivers\n");
}

#if QUOR_TEST_X11
TEST_F(StudioWindow, ProgramExitsZeroOnSigtermAfterWritingPreferences) {
    const auto home = fresh_home("program");
    const RunResult r = run_program({"HOME=" + home.string()}, {}, true, home);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(std::filesystem::exists(prefs_of(home)));
}
#endif

#if QUOR_TEST_X11
/// A small web game: two coloured blocks over a blue page, a known text, and a script that reports clicks,
/// keys and workspace reloads to the live-game server's telemetry.
constexpr const char* kBlocksPage = R"(<!doctype html>
<html><head><meta charset="utf-8"><style>
html, body { margin: 0; height: 100%; background: #1030c0; overflow: hidden; }
#red { position: absolute; left: 0; top: 0; width: 50%; height: 50%; background: #e01010; }
#green { position: absolute; right: 0; top: 0; width: 50%; height: 50%; background: #10d020; }
#text { position: absolute; left: 24px; bottom: 24px; font: bold 48px sans-serif; color: #ffffff; }
</style></head><body><div id="red"></div><div id="green"></div><div id="text">QUOR BLOCKS</div>
<script>
var logs = [];
function log(line) {
  logs.push(line);
  if (logs.length > 16) logs.shift();
  fetch('/quor-studio/telemetry.json', {method: 'POST', headers: {'Content-Type': 'application/json'},
                                        body: JSON.stringify({page: 'blocks', recentLogs: logs})});
}
document.addEventListener('mousedown', function (e) { log('click ' + (e.target.id || 'body')); });
document.addEventListener('keydown', function (e) { log('key ' + e.key); });
window.addEventListener('quor-studio-workspace-updated', function () {
  fetch('/quor-studio/workspace.json', {cache: 'no-store'}).then(function (r) { return r.json(); })
    .then(function (w) { log('workspace ' + w.revision); });
});
log('loaded');
</script></body></html>
)";

bool page_logged(const EditorState& s, const std::string& line) {
    const auto logs = s.features.live_server.latest_telemetry().recent_logs;
    return std::find(logs.begin(), logs.end(), line) != logs.end();
}

/// Pixels of the shot inside the rectangle (UI points of a window at win_x, win_y) near the colour.
int pixels_near(const Shot& shot, int win_x, int win_y, const UiRect& r, int red, int green, int blue) {
    int n = 0;
    for (int y = win_y + int(r.y); y < std::min(shot.height, win_y + int(r.y + r.height)); ++y)
        for (int x = win_x + int(r.x); x < std::min(shot.width, win_x + int(r.x + r.width)); ++x)
            if (near_colour(shot.at(x, y), red, green, blue, 40)) ++n;
    return n;
}

// The live web game served by the live-game server is drawn inside the viewport; a click and a typed key
// reach the page, a workspace push makes it load the workspace again, and a killed web process leaves the
// studio running with the error line and a reload that brings the page back.
TEST_F(StudioWindow, LiveWebGameIsDrawnInTheViewportAndTakesInput) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("webgame");
    setenv("HOME", home.c_str(), 1);
    const auto game = home / "blocks_game";
    std::filesystem::create_directories(game);
    std::ofstream(game / "index.html") << kBlocksPage;

    enum class Step { Start, Shown, Clicked, Typed, Pushed, Killed, Reloaded, Done };
    Step step = Step::Start;
    Step failed_at = Step::Done;
    auto step_began = std::chrono::steady_clock::now();
    const auto next = [&](Step s) {
        step = s;
        step_began = std::chrono::steady_clock::now();
    };
    bool attached = false;
    Shot shown, killed;
    UiRect rect;
    int win_x = 0, win_y = 0;
    std::uint64_t revision = 0;
    std::uint64_t frames_while_dead = 0;
    std::uint64_t killed_at = 0;
    std::uint64_t shown_from = 0;
    std::uint64_t moved_at = 0;
    bool clicked = false;
    std::uint64_t next_grab_at = 0;
    WebViewTrouble trouble = WebViewTrouble{};
    // Where the page's parts lie in a shot of the window at (win_x, win_y) with the view at `rect`.
    const auto quarter = [&](float fx, float fy) {
        return UiRect{rect.x + rect.width * fx, rect.y + rect.height * fy, rect.width * 0.25f, rect.height * 0.25f};
    };
    const auto filled_quarter = [&] { return int(rect.width * 0.25f) * int(rect.height * 0.25f) * 9 / 10; };
    const auto red_pixels = [&](const Shot& shot) { return pixels_near(shot, win_x, win_y, quarter(0.125f, 0.125f), 0xE0, 0x10, 0x10); };
    const auto green_pixels = [&](const Shot& shot) { return pixels_near(shot, win_x, win_y, quarter(0.625f, 0.125f), 0x10, 0xD0, 0x20); };
    const auto blue_pixels = [&](const Shot& shot) { return pixels_near(shot, win_x, win_y, quarter(0.625f, 0.625f), 0x10, 0x30, 0xC0); };
    const auto blocks_shown = [&](const Shot& shot) {
        return red_pixels(shot) > filled_quarter() && green_pixels(shot) > filled_quarter() && blue_pixels(shot) > filled_quarter();
    };
    // The error line over the top of the view, at least four rows of it.
    const auto error_pixels = [&](const Shot& shot) {
        return pixels_near(shot, win_x, win_y, UiRect{rect.x, rect.y, rect.width, 20.0f}, 70, 12, 16);
    };
    const auto error_line = [&] { return int(rect.width) * 4; };
    StudioHooks hooks;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        EmbeddedGameViewport* view = s.session.web_view;
        const auto waited = std::chrono::steady_clock::now() - step_began;
        if (step != Step::Start && step != Step::Done && waited > std::chrono::seconds(40)) {
            failed_at = step;
            step = Step::Done;
        }
        switch (step) {
            case Step::Start:
                if (probe.frame < 3) return;
                attached = view != nullptr && view->is_attached();
                if (!attached || !start_embedded_live_game(s, game, "index.html")) {
                    next(Step::Done);
                    break;
                }
                next(Step::Shown);
                break;
            case Step::Shown:
                // Loaded, drawn, a few frames presented since, and then on the screen. The page's first frames
                // come before its first paint (empty at the size it started with, then its bare background); on a
                // loaded machine its blocks follow many frames later, so the window is grabbed until they show.
                if (!page_logged(s, "loaded") || view->image() == nullptr) return;
                if (shown_from == 0) shown_from = probe.presented_frames;
                if (probe.presented_frames < std::max(shown_from + 20, next_grab_at)) return;
                rect = probe.shell->web_view_rect;
                win_x = probe.window_x;
                win_y = probe.window_y;
                shown = grab_root();
                if (!blocks_shown(shown)) {
                    next_grab_at = probe.presented_frames + 5;
                    return;
                }
                // The pointer goes over the red block first, the press comes a few frames later.
                xdotool({"mousemove", std::to_string(win_x + int(rect.x + rect.width * 0.25f)),
                         std::to_string(win_y + int(rect.y + rect.height * 0.25f))});
                moved_at = probe.presented_frames;
                next(Step::Clicked);
                break;
            case Step::Clicked:
                if (!clicked && probe.presented_frames >= moved_at + 5) {
                    xdotool({"click", "1"});
                    clicked = true;
                }
                if (!page_logged(s, "click red")) return;
                xdotool({"type", "--delay", "30", "q"});
                next(Step::Typed);
                break;
            case Step::Typed:
                if (!page_logged(s, "key q")) return;
                ASSERT_TRUE(sync_push_jov_workspace(s));
                revision = s.features.workspace_revision;
                next(Step::Pushed);
                break;
            case Step::Pushed: {
                if (!page_logged(s, "workspace " + std::to_string(revision))) return;
                const auto web = webview::test::child_processes("WPEWebProcess");
                ASSERT_FALSE(web.empty()) << "no web process";
                for (const webview::test::ChildProcess& child : web) kill(child.pid, SIGKILL);
                killed_at = probe.presented_frames;
                next(Step::Killed);
                break;
            }
            case Step::Killed:
                trouble = view->trouble();
                if (trouble == WebViewTrouble{}) return;
                if (++frames_while_dead < 20) return;  // the studio keeps drawing frames
                frames_while_dead = probe.presented_frames - killed_at;
                if (probe.presented_frames < next_grab_at) return;
                // The window shows a presented frame some frames later on a loaded machine.
                killed = grab_root();
                if (error_pixels(killed) <= error_line()) {
                    next_grab_at = probe.presented_frames + 5;
                    return;
                }
                // Reload, as the button over the view does.
                view->reload();
                next(Step::Reloaded);
                break;
            case Step::Reloaded:
                if (view->trouble() != WebViewTrouble{} || !page_logged(s, "loaded") ||
                    waited < std::chrono::seconds(1))
                    return;
                next(Step::Done);
                break;
            case Step::Done: s.session.quit_requested = true; break;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    if (!attached) GTEST_SKIP() << "this build's studio has no web view";
    EXPECT_EQ(failed_at, Step::Done) << "stopped waiting at step " << int(failed_at);

    // The page inside the viewport: red and green blocks in its top half, blue below, the white text.
    ASSERT_GT(shown.width, 0);
    const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_web_view_test.png";
    stbi_write_png(png.c_str(), shown.width, shown.height, 3, shown.rgb.data(), shown.width * 3);
    EXPECT_GT(rect.width, 400.0f);
    EXPECT_GT(rect.height, 300.0f);
    EXPECT_GT(red_pixels(shown), filled_quarter());
    EXPECT_GT(green_pixels(shown), filled_quarter());
    EXPECT_GT(blue_pixels(shown), filled_quarter());
    const UiRect text_band{rect.x, rect.y + rect.height - 90.0f, rect.width * 0.6f, 80.0f};
    EXPECT_GT(pixels_near(shown, win_x, win_y, text_band, 255, 255, 255), 800) << "no text";
    // Nothing of the page outside the viewport: the blocks' colours stop at its edges.
    const UiRect left_of{rect.x - 30.0f, rect.y, 20.0f, rect.height * 0.5f};
    EXPECT_EQ(pixels_near(shown, win_x, win_y, left_of, 0xE0, 0x10, 0x10), 0);

    // The killed web process: the studio went on presenting frames, with the error line over the view.
    EXPECT_EQ(trouble, WebViewTrouble::Crashed);
    EXPECT_GE(frames_while_dead, 20u);
    ASSERT_GT(killed.width, 0);
    const auto dead_png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_web_view_killed_test.png";
    stbi_write_png(dead_png.c_str(), killed.width, killed.height, 3, killed.rgb.data(), killed.width * 3);
    EXPECT_GT(error_pixels(killed), error_line()) << "no error line";
}

// The command palette over the studio, filtered by "spawn": its window under the menu bar, the title in its colour
// and the rows of the spawn commands.
TEST_F(StudioWindow, CommandPaletteFilteredBySpawn) {
    const auto home = fresh_home("palette");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    Shot shot;
    int win_x = 0, win_y = 0;
    bool still_open = false;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            open_command_palette(s);
            s.palette.query = "spawn";  // before the field takes the keyboard, as if typed
        } else if (probe.frame == 24) {
            still_open = s.palette.open && s.palette.query == "spawn";
            shot = grab_root();
            win_x = probe.window_x;
            win_y = probe.window_y;
            s.palette.open = false;
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_TRUE(still_open);
    ASSERT_GT(shot.width, 0);
    const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_palette_spawn_test.png";
    stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
    // The window is 560 wide, centred, 84 below the top; its title line is drawn in (0.25, 0.85, 1.0).
    const UiRect title{1480.0f / 2.0f - 280.0f, 84.0f, 560.0f, 30.0f};
    EXPECT_GT(pixels_near(shot, win_x, win_y, title, 64, 217, 255), 150) << "no palette title";
    const UiRect body{1480.0f / 2.0f - 270.0f, 160.0f, 540.0f, 320.0f};
    EXPECT_GT(pixels_near(shot, win_x, win_y, body, 11, 19, 34), 540 * 320 / 2) << "no palette background";
}

// The visual-script editor in the tools dock with the "Score & If/Else" sample graph.
TEST_F(StudioWindow, BlueprintEditorShowsASampleGraph) {
    const auto home = fresh_home("blueprint");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    Shot shot;
    int win_x = 0, win_y = 0;
    std::uint64_t clicked_at = 0;
    bool opened = false;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 6) {
            s.language = Language::English;
            load_blueprint_sample(s, blueprint_view_state(), BlueprintSample::ScoreIfElse);
            blueprint_view_state().zoom = 0.6f;
        }
        const std::string label(tool_tab_row(ToolTab::Blueprint).english);
        if (clicked_at == 0 && probe.frame >= 10 && tools_dock_items().has(label)) {
            EXPECT_TRUE(focus_tool_tab(label));
            clicked_at = probe.frame;
        } else if (clicked_at != 0 && tools_dock_state().open_tab == ToolTab::Blueprint && probe.frame > clicked_at + 4) {
            opened = true;
            shot = grab_root();
            win_x = probe.window_x;
            win_y = probe.window_y;
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        } else if (probe.frame > 200) {
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    ASSERT_TRUE(opened) << "the blueprint tab did not open";
    ASSERT_GT(shot.width, 0);
    const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_blueprint_test.png";
    stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
    // The canvas background and the event nodes' red headers show in the window.
    const UiRect window{0.0f, 0.0f, 1480.0f, 920.0f};
    EXPECT_GT(pixels_near(shot, win_x, win_y, window, 9, 15, 26), 20000) << "no canvas";
    EXPECT_GT(pixels_near(shot, win_x, win_y, window, 185, 58, 72), 300) << "no event node header";
}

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
/// The five windows' areas when the window is `width` x `height`, in the proportions `splits`.
DockLayout window_areas(float width, float height, const DockSplits& splits) {
    const float frame_height = 15.0f + 2 * 4.5f;
    return fit_dock_layout(dock_host_rect(UiRect{0, 0, width, height}, frame_height), splits);
}

/// Pixels of the lit pitch inside `r` (window coordinates).
int pitch_pixels_in(const Shot& shot, int win_x, int win_y, const UiRect& r) {
    int n = 0;
    for (int y = std::max(0, win_y + int(r.y)); y < std::min(shot.height, win_y + int(r.y + r.height)); ++y)
        for (int x = std::max(0, win_x + int(r.x)); x < std::min(shot.width, win_x + int(r.x + r.width)); ++x) {
            const unsigned char* p = shot.at(x, y);
            if (p[1] > 120 && p[1] > p[0] + 40 && p[1] > p[2] + 40) ++n;
        }
    return n;
}

// The layout follows the window as a user sizes it (1480 x 920, 1000 x 680, 1560 x 960, through the X server),
// the border between the viewport and the tools dragged with the pointer after View > Reset Dock Layout moves both
// windows, and photo mode gives the view the whole window. Each step's picture is kept beside the program.
TEST_F(StudioWindow, TheLayoutFollowsAResizeAndABorderDragAndPhotoModeTakesTheWindow) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("layout");
    setenv("HOME", home.c_str(), 1);
    enum class Step { Start, Small, Large, Back, Reset, Drag, Photo, Done };
    struct Size {
        int width, height;
        const char* png;
    };
    const Size sizes[] = {{1000, 680, "studio_layout_1000x680.png"}, {1560, 960, "studio_layout_1560x960.png"},
                          {1480, 920, "studio_layout_back_1480x920.png"}};
    Step step = Step::Start;
    std::uint64_t since = 0;
    std::vector<std::string> faults;
    DockSplits dragged;
    float tools_before = 0.0f;
    int photo_pitch = 0, docked_pitch = 0;
    UiRect photo_viewport;
    std::string photo_title_fault;
    const auto wait = [&](const StudioFrameProbe& probe, std::uint64_t frames) { return probe.frame >= since + frames; };
    StudioHooks hooks;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        const auto next = [&](Step to) {
            step = to;
            since = probe.frame;
        };
        const auto size_index = [&] { return step == Step::Small ? 0 : step == Step::Large ? 1 : 2; };
        const auto resize_to = [&](const Size& z) {
            EXPECT_TRUE(xdotool({"search", "--name", "^QuorGameStudio", "windowsize", std::to_string(z.width),
                                 std::to_string(z.height)}));
        };
        if (probe.frame > 1500) {
            ADD_FAILURE() << "the layout steps did not finish";
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
            return;
        }
        switch (step) {
            case Step::Start:
                if (probe.frame < 12) return;
                s.language = Language::English;
                save_root_shot("studio_layout_1480x920.png");
                if (const std::string f = five_windows_fault(grab_root(), probe.window_x, probe.window_y); !f.empty())
                    faults.push_back("1480 x 920: " + f);
                resize_to(sizes[0]);
                next(Step::Small);
                return;
            case Step::Small:
            case Step::Large:
            case Step::Back: {
                const Size& z = sizes[size_index()];
                if (probe.surface_width != std::uint32_t(z.width) || probe.surface_height != std::uint32_t(z.height)) {
                    since = probe.frame;
                    return;
                }
                if (!wait(probe, 8)) return;
                const Shot shot = grab_root();
                save_root_shot(z.png);
                if (const std::string f = five_windows_fault(shot, probe.window_x, probe.window_y,
                                                             window_areas(float(z.width), float(z.height), s.dock.splits));
                    !f.empty())
                    faults.push_back(std::string(z.png) + ": " + f);
                if (step == Step::Back) {
                    next(Step::Reset);
                } else {
                    resize_to(sizes[size_index() + 1]);
                    next(step == Step::Small ? Step::Large : Step::Back);
                }
                return;
            }
            case Step::Reset: {
                if (since == probe.frame - 1) s.dock.reset_layout = true;
                if (!wait(probe, 6)) return;
                // Down on the top edge of the tools, up by 120 in three moves, then up.
                const DockLayout l = window_areas(1480, 920, DockSplits{});
                const UiRect& t = l[std::size_t(DockArea::Tools)];
                tools_before = t.height;
                const int x = probe.window_x + int(t.x + t.width / 2), y = probe.window_y + int(t.y) + 1;
                EXPECT_TRUE(xdotool({"mousemove", std::to_string(x), std::to_string(y)}));
                EXPECT_TRUE(xdotool({"mousedown", "1"}));
                for (const int dy : {40, 80, 120}) EXPECT_TRUE(xdotool({"mousemove", std::to_string(x), std::to_string(y - dy)}));
                EXPECT_TRUE(xdotool({"mouseup", "1"}));
                next(Step::Drag);
                return;
            }
            case Step::Drag: {
                if (!wait(probe, 12)) return;
                dragged = s.dock.splits;
                const Shot shot = grab_root();
                save_root_shot("studio_layout_dragged.png");
                if (const std::string f = five_windows_fault(shot, probe.window_x, probe.window_y, window_areas(1480, 920, dragged));
                    !f.empty())
                    faults.push_back("after the drag: " + f);
                docked_pitch = pitch_pixels_in(shot, probe.window_x, probe.window_y,
                                               UiRect{0, 0, float(probe.surface_width), float(probe.surface_height)});
                s.viewport.photo_mode = true;
                next(Step::Photo);
                return;
            }
            case Step::Photo: {
                if (!wait(probe, 10)) return;
                const Shot shot = grab_root();
                save_root_shot("studio_layout_photo.png");
                const float frame_height = 15.0f + 2 * 4.5f;
                photo_viewport = dock_host_rect(UiRect{0, 0, 1480, 920}, frame_height);
                // The viewport's title bar runs across the whole window, over where the inspector stood.
                for (const float at : {0.05f, 0.5f, 0.95f}) {
                    const int x = probe.window_x + int(photo_viewport.x + photo_viewport.width * at);
                    const int y = probe.window_y + int(photo_viewport.y + 2);
                    const unsigned char* p = shot.at(x, y);
                    if (!near_colour(p, 9, 14, 24, 3) && !near_colour(p, 17, 27, 46, 3))
                        photo_title_fault += "no title bar at " + std::to_string(x) + "," + std::to_string(y) + "; ";
                }
                photo_pitch = pitch_pixels_in(shot, probe.window_x, probe.window_y, photo_viewport);
                s.viewport.photo_mode = false;
                set_unsaved(s.document, false);
                s.session.quit_requested = true;
                next(Step::Done);
                return;
            }
            case Step::Done:
                return;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(step, Step::Done);
    for (const std::string& f : faults) ADD_FAILURE() << f;
    const DockLayout after = window_areas(1480, 920, dragged);
    EXPECT_NEAR(after[std::size_t(DockArea::Tools)].height, tools_before + 120.0f, 2.0f) << "the tools grew with the drag";
    EXPECT_EQ(after[std::size_t(DockArea::Viewport)].y + after[std::size_t(DockArea::Viewport)].height,
              after[std::size_t(DockArea::Tools)].y);
    EXPECT_EQ(photo_title_fault, "");
    EXPECT_GT(photo_pitch, docked_pitch) << "the view in photo mode shows more of the pitch than the docked viewport";
}

// The viewport's boxes over the stadium, in edit mode (scoreboard, lower third, commentary, an achievement card, a
// combo card, a toast) and in play (the player line and the "[Q]" launcher card with the quick-save toast), in a small
// window (800 x 560, its viewport about 350 wide) and in the usual one: the layout the frame drew keeps every box in
// the viewport's image and apart from the others. Pictures beside the program: studio_overlays_*.png.
TEST_F(StudioWindow, TheViewportsBoxesStayApartAndInsideAtSmallAndUsualSizes) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("overlays");
    setenv("HOME", home.c_str(), 1);
    struct View {
        int width, height;
        bool play;
        const char* png;
    };
    const View views[] = {{800, 560, false, "studio_overlays_edit_800x560.png"},
                          {800, 560, true, "studio_overlays_play_800x560.png"},
                          {1480, 920, true, "studio_overlays_play_1480x920.png"},
                          {1480, 920, false, "studio_overlays_edit_1480x920.png"}};
    std::size_t at = 0;
    std::uint64_t since = 0;
    bool asked_size = false;
    std::vector<std::string> faults;
    const auto measure = [](std::string_view t) { return ImGui::CalcTextSize(t.data(), t.data() + t.size()).x; };
    StudioHooks hooks;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame > 900) {
            ADD_FAILURE() << "the overlay steps did not finish";
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
            return;
        }
        if (probe.frame < 12) return;
        if (at == std::size(views)) return;
        const View& z = views[at];
        if (!asked_size) {
            EXPECT_TRUE(xdotool({"search", "--name", "^QuorGameStudio", "windowsize", std::to_string(z.width),
                                 std::to_string(z.height)}));
            asked_size = true;
            since = probe.frame;
            return;
        }
        if (probe.surface_width != std::uint32_t(z.width) || probe.surface_height != std::uint32_t(z.height)) {
            since = probe.frame;
            return;
        }
        if (probe.frame == since + 2) {
            // The state the picture shows: every card the stadium has, the toast fresh.
            s.language = Language::English;
            if (z.play && s.document.play_state == 0) s.enter_play();
            if (!z.play && s.document.play_state != 0) s.stop_play();
            s.features.broadcast_hud.show_scoreboard = true;
            s.features.broadcast_hud.show_lower_third = true;
            s.features.broadcast_hud.show_radar = true;
            s.features.broadcast_hud.lower_third_text = "LIVE  Selin PBR Arena";
            s.viewport.show_commentary = true;
            s.features.commentary.push_event(754.0, 3, 0, "GOL! Harika bir vole", "GOAL! A superb volley from the edge of the box");
            s.gameplay.achievements.banner = s.gameplay.achievements.defs.front();
            s.gameplay.achievements.banner_seconds = 4.0f;
            s.gameplay.combo.count = 5;
            s.gameplay.combo.timer = 3.0f;
            s.gameplay.combo.last_label = "Volley +300";
            if (z.play) s.quick_save_slot("quicksave");
            else s.toast("Scene saved: Selin PBR Arena.quorscene");
            return;
        }
        if (probe.frame < since + 10) return;
        save_root_shot(z.png);
        const ViewportArea area = last_viewport_image_area();
        const HudLayout layout = viewport_hud_layout(s, area.pos, area.size, measure);
        const std::string what = std::string(z.png) + " (image " + std::to_string(int(area.size.x)) + "x" +
                                 std::to_string(int(area.size.y)) + ")";
        std::size_t placed = 0;
        for (const HudBoxHome& a : hud_box_homes()) {
            const auto& r = layout[a.box];
            if (!r) continue;
            ++placed;
            if (r->x < area.pos.x || r->y < area.pos.y || r->x + r->width > area.pos.x + area.size.x ||
                r->y + r->height > area.pos.y + area.size.y)
                faults.push_back(what + ": the " + std::string(a.name) + " leaves the image");
            for (const HudBoxHome& b : hud_box_homes())
                if (b.box > a.box && layout[b.box] && hud_boxes_overlap(*r, *layout[b.box]))
                    faults.push_back(what + ": the " + std::string(a.name) + " covers the " + std::string(b.name));
        }
        if (!layout[HudBox::Toast]) faults.push_back(what + ": no room for the toast");
        if (z.play && !layout[HudBox::LauncherCard]) faults.push_back(what + ": no launcher card");
        if (!z.play && !layout[HudBox::Scoreboard]) faults.push_back(what + ": no scoreboard");
        if (placed < 5) faults.push_back(what + ": only " + std::to_string(placed) + " boxes");
        ++at;
        asked_size = false;
        if (at == std::size(views)) {
            if (s.document.play_state != 0) s.stop_play();
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(at, std::size(views));
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

// The studio's idea of what is saved as a user meets it, pictured at each step: a saved stadium, an orb fired with V
// (" *"), Ctrl+S (clean), play with the scene moving, Ctrl+S in play (the edit scene written), stop (clean, and the
// editor shows what the file holds).
TEST_F(StudioWindow, TheTitleAndTheFileAgreeAroundAnEditPlaySaveAndStop) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("door-play-save");
    setenv("HOME", home.c_str(), 1);
    const std::filesystem::path file = home / "derby.quorscene";
    StudioHooks hooks;
    int step = 0;
    std::uint64_t waited_from = 0;
    std::size_t entities = 0;
    std::vector<std::string> titles;
    std::string shown_after_stop, file_after_stop;
    const auto file_scene = [&] {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const auto scene = Scene::from_json(text.str());
        return scene ? scene->to_json_pretty() : std::string("unreadable");
    };
    const auto next = [&](StudioFrameProbe& probe, const char* shot) {
        if (shot != nullptr) save_root_shot(shot);
        titles.push_back(probe.window_title);
        ++step;
        waited_from = probe.frame;
    };
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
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
                ASSERT_TRUE(save_project_file(s, file, probe.shell));
                next(probe, nullptr);
                break;
            case 1:  // the saved scene shows no mark
                if (probe.frame < waited_from + 6) return;
                entities = s.document.scene.entities.size();
                next(probe, "door_1_saved.png");
                EXPECT_TRUE(xdotool({"mousemove", std::to_string(probe.window_x + 700), std::to_string(probe.window_y + 300)}));
                EXPECT_TRUE(xdotool({"key", "v"}));
                break;
            case 2:  // the orb is an edit: the mark shows
                if (s.document.scene.entities.size() == entities || probe.frame < waited_from + 4) return;
                EXPECT_TRUE(unsaved(s.document));
                next(probe, "door_2_edited.png");
                EXPECT_TRUE(xdotool({"key", "ctrl+s"}));
                break;
            case 3:  // saved: clean again
                if (unsaved(s.document) || probe.frame < waited_from + 4) return;
                next(probe, "door_3_saved_again.png");
                s.enter_play();
                break;
            case 4:  // play moves the scene; Ctrl+S in play writes the edit scene
                if (probe.frame < waited_from + 30) return;
                next(probe, "door_4_playing.png");
                EXPECT_TRUE(xdotool({"key", "ctrl+s"}));
                break;
            case 5:
                if (s.services.log.toast_text.rfind("Scene saved: ", 0) != 0 || probe.frame < waited_from + 4) return;
                next(probe, "door_5_saved_in_play.png");
                // Stopped: the scene of before play, as the file holds it (compared at once: the demo match moves its
                // players again from the next frame on).
                s.stop_play();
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
    bool applied_name_left = true;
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
        const std::vector<lab::ui::LedgerItem> drawn = std::move(ledger.items);
        ledger.items.clear();
        ledger.ids.clear();
        if (probe.frame > waited_from + 300) {
            ADD_FAILURE() << "step " << step << " did not come";
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
            return;
        }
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
                saved_name = first_home_player(s);
                // The football game's folder where the studio looks for it, found only now that the studio runs.
                std::filesystem::create_directories(home / "Projects" / "Marlowind" / "QuorJOV" / "client" / "src" / "quor");
                s.dock.workspace_mode = 1;
                s.dock.requested_tool_tab = "jov_game_manager";
                s.plugins.requested_game_manager_subtab = labs::ClubCatalogModule::place.position - 1;
                ledger.on = true;
                ++step;
                waited_from = probe.frame;
                break;
            case 1:  // Club Catalog's Apply, clicked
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
                if (s.modals.show_unsaved_guard || s.session.project_root.empty() || probe.frame < waited_from + 6) return;
                final_title = probe.window_title;
                applied_name_left = false;
                for (const Entity& e : s.document.scene.entities) applied_name_left = applied_name_left || e.name == applied_name;
                save_root_shot("door_9_discarded.png");
                ledger.on = false;
                s.session.quit_requested = true;
                ++step;
                break;
            default: break;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    ASSERT_EQ(step, 5);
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
        EditorState maker(ProjectTemplate::FiveVsFiveCage);
        ASSERT_TRUE(save_project_file(maker, file, nullptr));
    }
    StudioHooks hooks;
    int step = 0;
    std::uint64_t waited_from = 0;
    std::string scoreboard;
    std::uint8_t shown_template = 0;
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
                    EXPECT_TRUE(xdotool({"type", "--delay", "5", file.string()}));
                    ++step;
                    waited_from = probe.frame;
                }
                break;
            case 3:
                if (probe.shell->projects.workspace.hub_path != file.string()) return;
                if (const auto it = studio_item_rects().find("hub:openpath"); it != studio_item_rects().end()) {
                    EXPECT_TRUE(click_at(probe, it->second));
                    ++step;
                    waited_from = probe.frame;
                }
                break;
            case 4:  // opened: the cage and its match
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
    EXPECT_EQ(scoreboard.rfind("HALI SAHA 5v5 | ", 0), 0u) << scoreboard;
}


// The studio run as a program in a home where nothing can be made (its .cache, .config and Documents are files):
// the Vulkan driver (its shader cache) and the sound server's client (its runtime folder) would each print lines
// of their own. Standard error holds only the studio's one line saying its preferences were not saved, and the
// run ends normally.
TEST_F(StudioWindow, AHomeWhereNothingCanBeMadeLeavesOnlyTheStudiosOwnLineOnStandardError) {
    const auto home = fresh_home("unwritable");
    for (const char* name : {".cache", ".config", "Documents"}) std::ofstream(home / name) << "a file, not a folder\n";
    // A user who set nothing else: HOME alone says where the files go.
    const RunResult r = run_program({"HOME=" + home.string()},
                                    {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR",
                                     "MESA_SHADER_CACHE_DIR", "MESA_SHADER_CACHE_DISABLE", "PULSE_LOG_SYSLOG",
                                     "PULSE_LOG_JOURNAL", "PULSE_RUNTIME_PATH"},
                                    true, home);
    EXPECT_EQ(r.code, 0) << r.err;
    const std::filesystem::path prefs = home / "Documents" / "QuorGameStudio" / "studio_prefs.json";
    EXPECT_EQ(r.err, "Warning: the studio preferences were not saved: Failed to create parent directory: " +
                         detail::echoed_value(prefs.string(), detail::kNoQuote) + ": Not a directory\n");
}
#endif

}  // namespace
}  // namespace quor::editor
