// The window tests' kit: fresh homes, shots of the virtual display, the X windows' titles, the default layout's
// areas, the pointer and keys through xdotool, and the program run with an environment of its own.
#include "tests/studio/studio_window_kit.h"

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

#include "editor/app/hierarchy_panel.h"
#include "editor/app/studio_app.h"
#include "editor/editor_state.h"
#include "imgui.h"
#include "imgui_internal.h"

#if QUOR_TEST_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

// Drives and inspects the studio from outside through an X display: it photographs the root
// window, walks the X window tree for a title, sends pointer and key input through a spawned
// xdotool, and runs the program as a child with an edited environment. Expected places come from
// the default dock layout of a 1480 by 920 window, so the pixel checks and clicks hold only at
// that size. Functions that take a frame probe add the window's position to UI coordinates to get
// screen ones. Most of it is built only when QUOR_TEST_X11 is set.
extern char** environ;

namespace quor::editor::window_test {

// The process id in the path keeps test processes running side by side apart. Within one process
// the name must differ per use: a second call with the same name wipes what the first one held.
std::filesystem::path fresh_home(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("quor-studio-test-" + std::to_string(getpid())) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Builds the path only; neither the folders nor the file are created here.
std::filesystem::path prefs_of(const std::filesystem::path& home) {
    return home / "Documents" / "QuorGameStudio" / "studio_prefs.json";
}

#if QUOR_TEST_X11
// Opens a display connection of its own for each shot. When no display or image can be had, the
// shot comes back unfilled, which callers detect by a width that is not above 0.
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
                // The masks take the pixel as 0xRRGGBB: 0x111B2E gives 17, 27, 46. Rows are packed
                // without padding, three bytes a pixel, which is the layout the PNG writer's
                // stride relies on.
                const unsigned long p = XGetPixel(image, x, y);
                unsigned char* out = &shot.rgb[(std::size_t(y) * shot.width + x) * 3];
                out[0] = static_cast<unsigned char>((p >> 16) & 0xFF);
                out[1] = static_cast<unsigned char>((p >> 8) & 0xFF);
                out[2] = static_cast<unsigned char>(p & 0xFF);
            }
        // Frees the pixel data along with the image structure.
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return shot;
}

static std::string net_wm_name(Display* display, Window w) {
    const Atom name_atom = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    std::string name;
    // The length is counted in 32-bit units, so 4096 reads up to 16384 bytes of title.
    if (XGetWindowProperty(display, w, name_atom, 0, 4096, False, utf8, &type, &format, &items, &left, &data) == Success &&
        data != nullptr) {
        // With format 8 the item count is a byte count, so the name is taken by length and not by
        // a terminator. A property of another type leaves the name empty, but its data still has
        // to be freed.
        if (type == utf8 && format == 8) name.assign(reinterpret_cast<const char*>(data), items);
        XFree(data);
    }
    return name;
}

static std::string wm_name_decoded(Display* display, Window w) {
    XTextProperty prop{};
    std::string name;
    if (XGetWMName(display, w, &prop) == 0 || prop.value == nullptr) return name;
    char** list = nullptr;
    int count = 0;
    // A positive result counts characters that could not be converted and still delivers a list;
    // only negative values are errors, hence the comparison with >= instead of ==.
    if (Xutf8TextPropertyToTextList(display, &prop, &list, &count) >= Success && list != nullptr) {
        for (int i = 0; i < count; ++i) name += list[i];
        XFreeStringList(list);
    }
    XFree(prop.value);
    return name;
}

// Searches depth first from the root with an explicit stack and stops at the first window whose
// _NET_WM_NAME begins with title_start. x and y must point to integers and receive the window's
// top left corner in root coordinates; title and wm_name may be null. When nothing matches, none
// of the outputs is written.
bool find_window(const std::string& title_start, int* x, int* y, std::string* title, std::string* wm_name) {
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
            // A window's own position is relative to its parent, which may be a window manager's
            // frame, so its origin is translated to the root.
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

// Writes the picture next to the studio executable, replacing one of the same name. Without a shot
// it returns quietly, so a missing picture does not fail a test.
void save_root_shot(const char* name) {
    const Shot shot = grab_root();
    if (shot.width <= 0) return;
    const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / name;
    stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
}
#endif

// The tolerance is inclusive and applies to each channel alone: 17, 27, 46 with tolerance 3
// accepts red 14 to 20, green 24 to 30 and blue 43 to 49.
bool near_colour(const unsigned char* p, int r, int g, int b, int tol) {
    return std::abs(p[0] - r) <= tol && std::abs(p[1] - g) <= tol && std::abs(p[2] - b) <= tol;
}

#if QUOR_TEST_X11
// The frame height comes to 15 + 9 = 24 pixels. It has to follow the font size and padding in use,
// or the computed areas drift from the drawn ones.
static DockLayout default_window_areas() {
    const float frame_height = 15.0f + 2 * 4.5f;  // DejaVu Sans 15 px plus the frame padding
    return build_default_dock_layout(dock_host_rect(UiRect{0, 0, 1480, 920}, frame_height));
}

// Returns an empty string when the areas pass, otherwise a description of the first fault. An area
// passes when its title bar has one of two accepted colours and more than 40 bright pixels lie in
// its top 120 rows.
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

std::string five_windows_fault(const Shot& shot, int win_x, int win_y) {
    return five_windows_fault(shot, win_x, win_y, default_window_areas());
}

// Counts pixels where green is above 120 and leads both red and blue by more than 40: 60, 130, 70
// counts, while 100, 130, 70 does not, since 130 is not above 140.
int pitch_pixels_in_viewport(const Shot& shot, int win_x, int win_y) {
    const UiRect r = default_window_areas()[static_cast<std::size_t>(DockArea::Viewport)];
    int n = 0;
    // The bounds are cut to the shot, so a window reaching past the right or bottom of the display
    // is counted only as far as it shows.
    for (int y = win_y + int(r.y); y < std::min(shot.height, win_y + int(r.y + r.height)); ++y)
        for (int x = win_x + int(r.x); x < std::min(shot.width, win_x + int(r.x + r.width)); ++x) {
            const unsigned char* p = shot.at(x, y);
            if (p[1] > 120 && p[1] > p[0] + 40 && p[1] > p[2] + 40) ++n;
        }
    return n;
}
#endif

#if QUOR_TEST_X11
static constexpr const char* kXdotool = "/usr/bin/xdotool";

// Blocks until xdotool has ended. True means it exited with code 0; a failed start, a signal or
// another exit code gives false.
bool xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv{kXdotool};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> ptrs;
    // The pointers refer into the strings of argv, so argv must not change from here until the
    // spawn.
    for (auto& a : argv) ptrs.push_back(a.data());
    ptrs.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, kXdotool, nullptr, nullptr, ptrs.data(), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool has_xdotool() { return access(kXdotool, X_OK) == 0; }

UiRect dock_area(DockArea area) {
    const float frame_height = 15.0f + 2 * 4.5f;  // DejaVu Sans 15 px plus the frame padding
    return build_default_dock_layout(dock_host_rect(UiRect{0, 0, 1480, 920}, frame_height))[static_cast<std::size_t>(area)];
}

// Touching edges count as inside; a rectangle without width or height never does.
bool inside(const UiRect& outer, const UiRect& r) {
    return r.width > 0 && r.height > 0 && r.x >= outer.x && r.y >= outer.y && r.x + r.width <= outer.x + outer.width &&
           r.y + r.height <= outer.y + outer.height;
}

// Picks the topmost unselected row lying wholly in the hierarchy's area, from the last recorded
// layout. Returns 0 and leaves row untouched when there is none.
std::uint64_t pick_hierarchy_row(const EditorState& s, UiRect* row) {
    const UiRect area = dock_area(DockArea::Hierarchy);
    std::uint64_t best = 0;
    for (const auto& [id, r] : last_hierarchy_layout().rows) {
        if (s.is_entity_selected(id) || !inside(area, r)) continue;
        // The test for 0 comes first so that row->y is read only after a candidate has been
        // stored.
        if (best == 0 || r.y < row->y) {
            best = id;
            *row = r;
        }
    }
    return best;
}
bool focus_tool_tab(const std::string& label) {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    for (int n = 0; n < g.TabBars.GetMapSize(); ++n) {
        ImGuiTabBar* bar = g.TabBars.TryGetMapData(n);
        // The pool can hold slots whose tab bar is gone; those come back as null.
        if (bar == nullptr) continue;
        for (ImGuiTabItem& tab : bar->Tabs) {
            // The dock's labels carry their English text as their id: "World & Map###World & Map".
            if (label + "###" + label != ImGui::TabBarGetTabName(bar, &tab)) continue;
            // This only queues the focus; the tab bar applies it when it is next laid out, so the
            // tab's content is not there yet on return.
            ImGui::TabBarQueueFocus(bar, &tab);
            return true;
        }
    }
    return false;
}
// Gives the rectangle's centre as xdotool arguments: a window at 100, 50 and a 40 by 16 rectangle
// at 10, 20 give "130" and "78".
std::vector<std::string> screen_point(const StudioFrameProbe& probe, const UiRect& r) {
    return {std::to_string(probe.window_x + int(r.x + r.width / 2)), std::to_string(probe.window_y + int(r.y + r.height / 2))};
}

// Move and click go in one xdotool call, so the pointer arrives before button 1, the left one, is
// pressed.
std::vector<std::string> click_at(const StudioFrameProbe& probe, const UiRect& r) {
    std::vector<std::string> args{"mousemove"};
    for (const std::string& c : screen_point(probe, r)) args.push_back(c);
    args.insert(args.end(), {"click", "1"});
    return args;
}

// Clears the unsaved mark before asking to quit, so the edits made by the test are dropped.
void quit_without_guard(EditorState& s) {
    set_unsaved(s.document, false);
    s.session.quit_requested = true;
}

// Gives a step 400 frames: one begun at frame 10 fails at frame 411. The failure is recorded
// without aborting, and the quit lets the run end instead of hanging.
void end_if_stuck(const StudioFrameProbe& probe, std::uint64_t step_frame, const std::string& where) {
    if (probe.frame <= step_frame + 400) return;
    ADD_FAILURE() << "stuck at: " << where;
    quit_without_guard(*probe.state);
}
// The tolerance of 40 per channel also takes in shades blended with the background, so the count
// suits a rough threshold better than an exact number.
int pixels_near(const Shot& shot, int win_x, int win_y, const UiRect& r, int red, int green, int blue) {
    int n = 0;
    for (int y = win_y + int(r.y); y < std::min(shot.height, win_y + int(r.y + r.height)); ++y)
        for (int x = win_x + int(r.x); x < std::min(shot.width, win_x + int(r.x + r.width)); ++x)
            if (near_colour(shot.at(x, y), red, green, blue, 40)) ++n;
    return n;
}
#endif

RunResult run_program(const std::vector<std::string>& env_changes, const std::vector<std::string>& unset,
                      bool term_when_window, const std::filesystem::path& home) {
    RunResult result;
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string kv = *e;
        bool drop = false;
        for (const auto& name : unset) drop = drop || kv.rfind(name + "=", 0) == 0;
        // Compares up to and including the '=': "HOME=/a" replaces HOME but leaves HOMEPAGE alone.
        // A change must therefore contain '='; without it the prefix is empty and matches every
        // variable.
        for (const auto& change : env_changes) drop = drop || kv.rfind(change.substr(0, change.find('=') + 1), 0) == 0;
        if (!drop) env.push_back(kv);
    }
    for (const auto& change : env_changes) env.push_back(change);
    std::vector<char*> envp;
    // env must be complete before this loop, since growing it would move the strings that envp
    // points to.
    for (auto& kv : env) envp.push_back(kv.data());
    envp.push_back(nullptr);
    const auto err_file = std::filesystem::temp_directory_path() / ("quor-studio-err-" + std::to_string(getpid()));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Sends the child's stderr to a file instead of a pipe, so a child that writes a lot cannot
    // block while nobody reads.
    posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string exe = QUOR_STUDIO_EXE;
    char* argv[] = {exe.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data()) != 0) return result;
    posix_spawn_file_actions_destroy(&actions);
#if QUOR_TEST_X11
    if (term_when_window) {
        int x = 0, y = 0;
        // Up to 600 rounds of 100 ms, about a minute. If the window never shows, the loop runs out
        // and the child is sent SIGTERM all the same.
        for (int i = 0; i < 600; ++i) {  // wait for the window (software rendering starts slowly)
            int status = 0;
            // Polls without blocking, so a child that ends before showing its window is noticed at
            // once and its code returned.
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
    // Death by a signal is reported as a shell does, 128 plus the number: SIGTERM, 15, gives 143,
    // while a child that handles it and exits reports its own code.
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Read only after the child has been waited for, so its own output is complete.
    std::ifstream in(err_file);
    std::ostringstream text;
    text << in.rdbuf();
    result.err = text.str();
    std::filesystem::remove(err_file);
    return result;
}

}  // namespace quor::editor::window_test
