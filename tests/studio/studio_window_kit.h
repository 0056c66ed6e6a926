// The window tests' kit: fresh homes, shots of the virtual display, the X windows' titles, the default layout's
// areas, the pointer and keys through xdotool, and the program run with an environment of its own. The studio's
// window tests share it; each test file holds the tests of one theme.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/rules/studio_layout.h"

namespace quor::editor {

class EditorState;
struct StudioFrameProbe;

namespace window_test {

/// The studio's module of the lab M, and the director D that one lab directs: for the labs the window tests drive
/// (studio_window_labs.cpp instantiates them), so that the tests read no other lab's type.
template <class M>
M& lab_module(EditorState& s);
template <class D>
D& lab_director(EditorState& s);

/// A fresh folder of this run for a test's HOME (emptied when it was there).
std::filesystem::path fresh_home(const std::string& name);

/// The studio's preferences file under `home`.
std::filesystem::path prefs_of(const std::filesystem::path& home);

/// An RGB picture of the root window.
struct Shot {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* at(int x, int y) const { return &rgb[(std::size_t(y) * width + x) * 3]; }
};

bool near_colour(const unsigned char* p, int r, int g, int b, int tol);

/// Runs the program with extra environment settings; exit code and standard error.
struct RunResult {
    int code = -1;
    std::string err;
};
RunResult run_program(const std::vector<std::string>& env_changes, const std::vector<std::string>& unset,
                      bool term_when_window = false, const std::filesystem::path& home = {});

#if QUOR_TEST_X11
/// The root window as it shows now (empty without a display).
Shot grab_root();

/// Position of the top-level window whose title, as a window manager reads it (_NET_WM_NAME), starts with the
/// given text; `wm_name` receives its older WM_NAME, decoded by the encoding its type names (STRING is Latin-1) into
/// UTF-8.
bool find_window(const std::string& title_start, int* x, int* y, std::string* title, std::string* wm_name = nullptr);

/// Saves the root window as the PNG `name` beside the program.
void save_root_shot(const char* name);

/// Each window's title bar sits at the top of its area of `layout`: the title bar colours of the studio's theme
/// (inactive (9, 14, 24), active (17, 27, 46)), and the windows' body below with text in it. Empty when all five
/// show, else what the first area without them shows.
std::string five_windows_fault(const Shot& shot, int win_x, int win_y, const DockLayout& layout);

/// The same for the default layout of the 1480 x 920 window.
std::string five_windows_fault(const Shot& shot, int win_x, int win_y);

/// Pixels of the stadium's lit pitch (a light green) inside the viewport's area of the default layout.
int pitch_pixels_in_viewport(const Shot& shot, int win_x, int win_y);

/// Runs xdotool with the arguments (pointer and keyboard through the X server, as a user's would arrive);
/// true when it ran and succeeded.
bool xdotool(const std::vector<std::string>& args);
bool has_xdotool();

/// The window's area of the default layout of the 1480 x 920 window, in the window's own coordinates.
UiRect dock_area(DockArea area);

bool inside(const UiRect& outer, const UiRect& r);

/// The first unselected row (from the top) lying wholly inside the hierarchy window's tree.
std::uint64_t pick_hierarchy_row(const EditorState& s, UiRect* row);

/// Asks the tab bar holding the tab `label` to select it, as a click on the tab does; false when no bar holds it.
bool focus_tool_tab(const std::string& label);

/// The centre of a rectangle in window coordinates as xdotool's screen coordinates.
std::vector<std::string> screen_point(const StudioFrameProbe& probe, const UiRect& r);

/// xdotool's arguments for a move to the rectangle's centre and a click there.
std::vector<std::string> click_at(const StudioFrameProbe& probe, const UiRect& r);

/// Ends a run without the guard: the scene counts as saved and the quit is asked for.
void quit_without_guard(EditorState& s);

/// A stepped run that waited 400 frames for its next step fails, naming where it stood, and ends.
void end_if_stuck(const StudioFrameProbe& probe, std::uint64_t step_frame, const std::string& where);

/// Pixels of the shot inside the rectangle (UI points of a window at win_x, win_y) near the colour.
int pixels_near(const Shot& shot, int win_x, int win_y, const UiRect& r, int red, int green, int blue);
#endif

class StudioWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    }
};

}  // namespace window_test
}  // namespace quor::editor
