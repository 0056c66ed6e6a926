// The studio in a window: the layout following a resize, a border drag and photo mode, and the viewport's boxes
// at small and usual sizes.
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
#include "editor/editor_state.h"
#include "editor/overlays/viewport_hud_plan.h"
#include "editor/app/viewport_panel.h"
#include "editor/rules/studio_layout.h"
#include "editor/rules/modular_lab_rules.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "tests/platform/webview/web_page_test_util.h"

namespace quor::editor {
namespace {

using namespace window_test;

#if QUOR_TEST_X11
/// The five windows' areas when the window is `width` x `height`, in the proportions `splits`.
DockLayout window_areas(float width, float height, const DockSplits& splits) {
    // Comes to 24 pixels. The photo step below repeats the same sum for its own host rectangle, so
    // the two must change together.
    const float frame_height = 15.0f + 2 * 4.5f;
    return fit_dock_layout(dock_host_rect(UiRect{0, 0, width, height}, frame_height), splits);
}

/// Pixels of the lit pitch inside `r` (window coordinates).
int pitch_pixels_in(const Shot& shot, int win_x, int win_y, const UiRect& r) {
    // Both loops clamp to the picture, because a window may hang over the edge of the screen and
    // `shot.at` must not be asked for a pixel outside it. With the window at x = -10 and an area
    // starting at 0, counting starts at column 0.
    int n = 0;
    for (int y = std::max(0, win_y + int(r.y)); y < std::min(shot.height, win_y + int(r.y + r.height)); ++y)
        for (int x = std::max(0, win_x + int(r.x)); x < std::min(shot.width, win_x + int(r.x + r.width)); ++x) {
            const unsigned char* p = shot.at(x, y);
            // Green has to be bright and lead red and blue by more than 40 each: (60, 130, 70)
            // counts, while (100, 130, 70) does not, since 130 is below 100 + 40.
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
    // The frame the current step began on or, while a resize is pending, the last frame that still
    // had the wrong size.
    std::uint64_t since = 0;
    // Collected during the run and reported after it, so one bad picture does not keep the later
    // steps from being checked.
    std::vector<std::string> faults;
    DockSplits dragged;
    float tools_before = 0.0f;
    int photo_pitch = 0, docked_pitch = 0;
    UiRect photo_viewport;
    std::string photo_title_fault;
    // What a hook changes is drawn only after the hook returns, so a grab in the same call would
    // still show the old state. Each step therefore acts, moves on, and lets some frames pass
    // before it looks.
    const auto wait = [&](const StudioFrameProbe& probe, std::uint64_t frames) { return probe.frame >= since + frames; };
    StudioHooks hooks;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        const auto next = [&](Step to) {
            step = to;
            since = probe.frame;
        };
        // Meaningful only in Small, Large and Back; any other step also gives 2.
        const auto size_index = [&] { return step == Step::Small ? 0 : step == Step::Large ? 1 : 2; };
        const auto resize_to = [&](const Size& z) {
            EXPECT_TRUE(xdotool({"search", "--name", "^QuorGameStudio", "windowsize", std::to_string(z.width),
                                 std::to_string(z.height)}));
        };
        // A resize or click that never arrives would otherwise keep the studio running forever.
        // The step is then still short of Done, so the check after the run fails as well.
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
                // No expected areas are passed here, unlike in the later steps, which work them
                // out from the window size and the splits.
                if (const std::string f = five_windows_fault(grab_root(), probe.window_x, probe.window_y); !f.empty())
                    faults.push_back("1480 x 920: " + f);
                resize_to(sizes[0]);
                next(Step::Small);
                return;
            case Step::Small:
            case Step::Large:
            case Step::Back: {
                const Size& z = sizes[size_index()];
                // The X server applies a resize some frames after the request. Moving `since`
                // along until the surface has the new size makes the wait count from there: if
                // frame 14 is the last with the old size, the picture is taken at frame 22.
                if (probe.surface_width != std::uint32_t(z.width) || probe.surface_height != std::uint32_t(z.height)) {
                    since = probe.frame;
                    return;
                }
                if (!wait(probe, 8)) return;
                const Shot shot = grab_root();
                save_root_shot(z.png);
                // The areas come from the splits the studio holds at this moment, so the check is
                // that the drawn windows keep those proportions at the new size.
                if (const std::string f = five_windows_fault(shot, probe.window_x, probe.window_y,
                                                             window_areas(float(z.width), float(z.height), s.dock.splits));
                    !f.empty())
                    faults.push_back(std::string(z.png) + ": " + f);
                if (step == Step::Back) {
                    next(Step::Reset);
                } else {
                    // The next size has to be looked up before `next` changes the step, because
                    // `size_index` reads it. From Large this gives 1 + 1 = 2; with the step
                    // already at Back it would be 3, past the end of the array.
                    resize_to(sizes[size_index() + 1]);
                    next(step == Step::Small ? Step::Large : Step::Back);
                }
                return;
            }
            case Step::Reset: {
                // True on just one frame, the one after the step began, so the reset is requested
                // once and has five more frames to take effect before the drag.
                if (since == probe.frame - 1) s.dock.reset_layout = true;
                if (!wait(probe, 6)) return;
                // Down on the top edge of the tools, up by 120 in three moves, then up.
                const DockLayout l = window_areas(1480, 920, DockSplits{});
                const UiRect& t = l[std::size_t(DockArea::Tools)];
                tools_before = t.height;
                // One pixel below the top edge, halfway along it. Layout positions are relative to
                // the window and xdotool wants screen positions, hence the added window origin.
                const int x = probe.window_x + int(t.x + t.width / 2), y = probe.window_y + int(t.y) + 1;
                EXPECT_TRUE(xdotool({"mousemove", std::to_string(x), std::to_string(y)}));
                EXPECT_TRUE(xdotool({"mousedown", "1"}));
                // Each move is measured from the point of the press, not from the previous move,
                // so the pointer ends 120 above it and not 240. Screen y grows downwards, so
                // subtracting moves up and makes the tools taller.
                for (const int dy : {40, 80, 120}) EXPECT_TRUE(xdotool({"mousemove", std::to_string(x), std::to_string(y - dy)}));
                EXPECT_TRUE(xdotool({"mouseup", "1"}));
                next(Step::Drag);
                return;
            }
            case Step::Drag: {
                if (!wait(probe, 12)) return;
                // The splits as the drag left them. The picture is compared with areas made from
                // these same splits, which shows only that drawing and state agree; how far the
                // border moved is checked after the run.
                dragged = s.dock.splits;
                const Shot shot = grab_root();
                save_root_shot("studio_layout_dragged.png");
                if (const std::string f = five_windows_fault(shot, probe.window_x, probe.window_y, window_areas(1480, 920, dragged));
                    !f.empty())
                    faults.push_back("after the drag: " + f);
                // Counted over the whole window and not just the viewport, so photo mode has to
                // beat all the pitch visible anywhere in the docked layout.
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
                // The same host rectangle that `window_areas` divides among the five windows; in
                // photo mode the viewport should fill it alone.
                photo_viewport = dock_host_rect(UiRect{0, 0, 1480, 920}, frame_height);
                // The viewport's title bar runs across the whole window, over where the inspector stood.
                for (const float at : {0.05f, 0.5f, 0.95f}) {
                    const int x = probe.window_x + int(photo_viewport.x + photo_viewport.width * at);
                    const int y = probe.window_y + int(photo_viewport.y + 2);
                    const unsigned char* p = shot.at(x, y);
                    // Either of two title colours will do, with a tolerance of 3. A point that
                    // matches neither is noted with its screen position, so the failure can be
                    // found in the saved picture.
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
                // Frames may still arrive between the quit request and the end of the run.
                return;
        }
    };
    std::ostringstream err;
    // Returns once the studio has ended. The hook holds references to the locals above, so they
    // have to outlive this call.
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(step, Step::Done);
    for (const std::string& f : faults) ADD_FAILURE() << f;
    const DockLayout after = window_areas(1480, 920, dragged);
    // Two pixels of slack on the height: tools that were 200 high must now be between 198 + 120
    // and 202 + 120.
    EXPECT_NEAR(after[std::size_t(DockArea::Tools)].height, tools_before + 120.0f, 2.0f) << "the tools grew with the drag";
    // Compared exactly: the viewport must end where the tools begin, with neither gap nor overlap.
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
    // The order keeps changes few: play starts at the second view, carries on through the resize
    // to the third and stops at the fourth.
    const View views[] = {{800, 560, false, "studio_overlays_edit_800x560.png"},
                          {800, 560, true, "studio_overlays_play_800x560.png"},
                          {1480, 920, true, "studio_overlays_play_1480x920.png"},
                          {1480, 920, false, "studio_overlays_edit_1480x920.png"}};
    std::size_t at = 0;
    std::uint64_t since = 0;
    bool asked_size = false;
    std::vector<std::string> faults;
    // The end pointer is passed because a `string_view` need not end in a null character.
    // Measuring needs ImGui's current font, so the layout is worked out inside the hook, while the
    // studio is running.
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
        // After the last view `at` equals the number of views, and a further frame would read past
        // the array.
        if (at == std::size(views)) return;
        const View& z = views[at];
        // Asked once for each view. When the size is the same as before, the check below passes at
        // once and the frames count from this request.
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
        // An exact match rather than "at least", so that the event, the toast and the quick save
        // happen once per view. With `since` at 40 the state is set at frame 42 and examined at
        // frame 50.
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
            // This and the combo timer below must outlast the eight frames until the picture, or
            // their cards would be gone from it.
            s.gameplay.achievements.banner_seconds = 4.0f;
            s.gameplay.combo.count = 5;
            s.gameplay.combo.timer = 3.0f;
            s.gameplay.combo.last_label = "Volley +300";
            // In play the toast comes from the quick save itself; in edit mode it is raised
            // directly. The check further down requires one in every view.
            if (z.play) s.quick_save_slot("quicksave");
            else s.toast("Scene saved: Selin PBR Arena.quorscene");
            return;
        }
        if (probe.frame < since + 10) return;
        save_root_shot(z.png);
        const ViewportArea area = last_viewport_image_area();
        // The boxes are not searched for in the picture: the layout is computed again from the
        // current state and the image area last drawn. The saved picture is for a person to look
        // at.
        const HudLayout layout = viewport_hud_layout(s, area.pos, area.size, measure);
        const std::string what = std::string(z.png) + " (image " + std::to_string(int(area.size.x)) + "x" +
                                 std::to_string(int(area.size.y)) + ")";
        std::size_t placed = 0;
        for (const HudBoxHome& a : hud_box_homes()) {
            const auto& r = layout[a.box];
            // A box without a place is no fault in itself; the ones a view cannot do without are
            // asked for after the loop.
            if (!r) continue;
            ++placed;
            // Touching the border is allowed, only crossing it is a fault.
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
        // An almost empty layout has nothing to overlap and would pass the checks above, so a
        // minimum number of boxes is required.
        if (placed < 5) faults.push_back(what + ": only " + std::to_string(placed) + " boxes");
        ++at;
        // Lets the next frame request the size of the next view.
        asked_size = false;
        if (at == std::size(views)) {
            if (s.document.play_state != 0) s.stop_play();
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    // Falls short when the frame limit ended the run before every view was examined.
    EXPECT_EQ(at, std::size(views));
    for (const std::string& f : faults) ADD_FAILURE() << f;
}
#endif

}  // namespace
}  // namespace quor::editor
