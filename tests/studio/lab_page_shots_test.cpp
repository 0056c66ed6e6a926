// Lab pages in the studio's own window, in English and Turkish: each page the game manager is asked for is drawn
// (its picture differs from the page before it, so a page that drew nothing fails), and each picture is written
// beside the studio program as lab_page_<position>_<en|tr>.png for a person to look at. A sample of pages by
// default; QUOR_LAB_PAGE_SHOTS=all takes every lab, or a comma-separated list of bar positions takes those
// (1 to 4 are the cockpit's tabs). QUOR_LAB_PAGE_WIDTH=<pixels> draws the tools dock that wide and as tall as the
// screen, and the pictures are of the dock alone. QUOR_LAB_PAGE_HOVER=<label>[|<label>...] rests the pointer on the
// page's widget drawn under one of those labels (one for each language) before each picture, so the picture shows
// its tooltip; on a screen the size of the studio's window (1480x920), as the studio reads the pointer against the
// place its window was first given.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <stb/stb_image_write.h>

#include "editor/app/game_manager_panel.h"
#include "editor/app/item_ledger.h"
#include "editor/app/studio_app.h"
#include "editor/rules/studio_layout.h"
#include "editor/editor_state.h"
#include "editor/lab_tabs/game_manager_tab.h"
#include "editor/shell/studio_shell.h"
#include "editor/views/dock_view.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "tests/document_setup.h"
#if QUOR_TEST_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace quor::editor {
namespace {

#if QUOR_TEST_X11
/// The RGB picture of a rectangle of the screen (held to the screen: the rectangle is changed to what was read);
/// empty when the display cannot be read.
std::vector<unsigned char> grab(int& x, int& y, int& width, int& height) {
    std::vector<unsigned char> rgb;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return rgb;
    // Only what lies on the screen.
    XWindowAttributes root{};
    XGetWindowAttributes(display, DefaultRootWindow(display), &root);
    x = std::clamp(x, 0, root.width - 1);
    y = std::clamp(y, 0, root.height - 1);
    width = std::min(width, root.width - x);
    height = std::min(height, root.height - y);
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, width, height, AllPlanes, ZPixmap);
    if (image != nullptr) {
        rgb.resize(std::size_t(width) * height * 3);
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < width; ++i) {
                const unsigned long p = XGetPixel(image, i, j);
                unsigned char* out = &rgb[(std::size_t(j) * width + i) * 3];
                out[0] = static_cast<unsigned char>((p >> 16) & 0xFF);
                out[1] = static_cast<unsigned char>((p >> 8) & 0xFF);
                out[2] = static_cast<unsigned char>(p & 0xFF);
            }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return rgb;
}

/// Makes the studio's top-level window (its title starts with "QuorGameStudio") as large as the screen, so that a
/// tall virtual screen shows whole pages in the tools dock; false when it was not found.
bool fill_screen_with_studio() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    XWindowAttributes root{};
    XGetWindowAttributes(display, DefaultRootWindow(display), &root);
    bool found = false;
    std::vector<Window> pending{DefaultRootWindow(display)};
    while (!pending.empty() && !found) {
        const Window w = pending.back();
        pending.pop_back();
        XTextProperty prop{};
        if (XGetWMName(display, w, &prop) != 0 && prop.value != nullptr) {
            const std::string name(reinterpret_cast<const char*>(prop.value), prop.nitems);
            XFree(prop.value);
            if (name.rfind("QuorGameStudio", 0) == 0) {
                XMoveResizeWindow(display, w, 0, 0, static_cast<unsigned>(root.width), static_cast<unsigned>(root.height));
                found = true;
                break;
            }
        }
        Window root_ret = 0, parent = 0;
        Window* children = nullptr;
        unsigned int n = 0;
        if (XQueryTree(display, w, &root_ret, &parent, &children, &n) != 0 && children != nullptr) {
            for (unsigned int i = 0; i < n; ++i) pending.push_back(children[i]);
            XFree(children);
        }
    }
    XFlush(display);
    XCloseDisplay(display);
    return found;
}

/// Moves the screen's pointer to (x, y).
void warp_pointer(int x, int y) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return;
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
    XFlush(display);
    XCloseDisplay(display);
}

/// Brings the cockpit tab `position` (1..4) of the game manager's bar to the front, by its label in `lang`.
void select_cockpit_tab(int position, Language lang) {
    const std::string label(lab::pick(cockpit_core_tabs()[static_cast<std::size_t>(position - 1)].label, lang));
    ImGuiContext& g = *ImGui::GetCurrentContext();
    for (int i = 0; i < g.TabBars.GetMapSize(); ++i)
        if (ImGuiTabBar* bar = g.TabBars.TryGetMapData(i))
            for (ImGuiTabItem& tab : bar->Tabs)
                if (label == ImGui::TabBarGetTabName(bar, &tab)) bar->NextSelectedTabId = tab.ID;
}

/// The bar positions to shoot.
std::vector<int> positions_to_shoot() {
    const char* asked = std::getenv("QUOR_LAB_PAGE_SHOTS");
    std::vector<int> out;
    if (asked != nullptr && std::string(asked) == "all") {
        for (const LabSubTabSlot& slot : lab_sub_tab_slots()) out.push_back(slot.position);
        return out;
    }
    if (asked != nullptr && *asked != '\0') {
        for (const char* p = asked; *p != '\0';) {
            char* end = nullptr;
            const long v = std::strtol(p, &end, 10);
            if (end == p) break;
            out.push_back(static_cast<int>(v));
            p = *end == ',' ? end + 1 : end;
        }
        return out;
    }
    return {7, 15, 19, 29, 41, 58, 73, 74};
}

TEST(LabPageShots, EveryPageAskedForIsDrawnInBothLanguages) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    const auto home = std::filesystem::temp_directory_path() / ("quor-lab-shots-" + std::to_string(getpid()));
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    setenv("HOME", home.c_str(), 1);

    struct Shot {
        int position;
        bool turkish;
    };
    std::vector<Shot> shots;
    for (const int position : positions_to_shoot())
        for (const bool turkish : {false, true}) shots.push_back({position, turkish});
    const char* hover_text = std::getenv("QUOR_LAB_PAGE_HOVER");
    const std::string hover = hover_text != nullptr ? hover_text : "";
    std::vector<std::string> hover_labels;
    for (std::size_t at = 0; !hover.empty() && at <= hover.size();) {
        const std::size_t bar = std::min(hover.find('|', at), hover.size());
        hover_labels.push_back(hover.substr(at, bar - at));
        at = bar + 1;
    }
    // A tooltip shows once the pointer has rested on its widget for a while: frames enough for a slow renderer.
    const std::uint64_t kFramesPerShot = hover.empty() ? 8 : 40;
    if (!hover.empty()) lab::ui::id_ledger().on = true;
    const auto folder = std::filesystem::path(QUOR_STUDIO_EXE).parent_path();
    std::vector<unsigned char> previous;
    std::vector<std::string> unchanged;
    std::size_t taken = 0;
    bool filled = false;
    const char* width_text = std::getenv("QUOR_LAB_PAGE_WIDTH");
    const float dock_width = width_text != nullptr ? std::strtof(width_text, nullptr) : 0.0f;

    StudioHooks hooks;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 1) filled = fill_screen_with_studio();
        if (dock_width > 0.0f && ImGui::GetCurrentContext() != nullptr) {
            const std::string title = dock_window_name(DockArea::Tools, s.language);
            if (ImGuiWindow* dock = ImGui::FindWindowByName(title.c_str())) {
                ImGui::SetWindowPos(dock, ImVec2(10.0f, 40.0f));
                ImGui::SetWindowSize(dock, ImVec2(dock_width, static_cast<float>(probe.surface_height) - 60.0f));
            }
        }
        // The widgets of the frame before this one, found by their labels.
        std::optional<lab::ui::LedgerItem> hovered;
        if (!hover.empty()) {
            for (const lab::ui::LedgerItem& item : lab::ui::id_ledger().items)
                if (std::find(hover_labels.begin(), hover_labels.end(), item.label) != hover_labels.end()) hovered = item;
            lab::ui::id_ledger().items.clear();
            lab::ui::id_ledger().ids.clear();
        }
        if (probe.frame < 4) return;
        const std::uint64_t step = probe.frame - 4;
        const std::size_t index = static_cast<std::size_t>(step / kFramesPerShot);
        if (index >= shots.size()) {
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
            return;
        }
        const Shot& shot = shots[index];
        if (step % kFramesPerShot == 0) {
            s.language = shot.turkish ? Language::Turkish : Language::English;
            // Each language has windows of its own, laid out when first drawn: lay them out over the whole screen.
            s.dock.reset_layout = true;
            s.dock.workspace_mode = 1;  // the football tools, with the game manager in front
            s.dock.requested_tool_tab = "jov_game_manager";
            if (shot.position >= 5) s.plugins.requested_game_manager_subtab = shot.position - 1;
        } else if (step % kFramesPerShot == 2 && shot.position < 5) {
            select_cockpit_tab(shot.position, s.language);
        } else if (hovered && step % kFramesPerShot == 8) {
            // The UI reads the pointer against where the window system last told the studio its window is.
            warp_pointer(probe.window_x + static_cast<int>((hovered->x0 + hovered->x1) * 0.5f),
                         probe.window_y + static_cast<int>((hovered->y0 + hovered->y1) * 0.5f));
        } else if (step % kFramesPerShot == kFramesPerShot - 1) {
            const int w = static_cast<int>(probe.surface_width), h = static_cast<int>(probe.surface_height);
            int x = filled ? 0 : probe.window_x, y = filled ? 0 : probe.window_y, gw = w, gh = h;
            if (dock_width > 0.0f) {  // the dock alone
                x += 10;
                y += 40;
                gw = static_cast<int>(dock_width);
                gh = h - 60;
            }
            std::vector<unsigned char> rgb = grab(x, y, gw, gh);
            if (rgb.empty()) return;
            const auto png = folder / ("lab_page_" + std::to_string(shot.position) + (shot.turkish ? "_tr" : "_en") + ".png");
            stbi_write_png(png.c_str(), gw, gh, 3, rgb.data(), gw * 3);
            if (rgb == previous) unchanged.push_back(png.filename().string());
            previous = std::move(rgb);
            ++taken;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(taken, shots.size());
    EXPECT_TRUE(unchanged.empty()) << "drawn the same as the page before: " << unchanged.front();
    std::filesystem::remove_all(home);
}
#endif

}  // namespace
}  // namespace quor::editor
