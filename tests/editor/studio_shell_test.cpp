// The studio shell without a window: the dock layout that follows the window, web-view covering, the unsaved-changes guard,
// the window title and the project's code tabs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "editor/editor_state.h"
#include "editor/shell/studio_build.h"
#include "editor/shell/studio_guard.h"
#include "editor/rules/studio_cover.h"
#include "editor/rules/studio_layout.h"
#include "editor/shell/studio_shell.h"
#include "engine/core/text_util.h"
#include "engine/world/scene_templates.h"
#include "tests/document_setup.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

// Expected values are the unrounded products of the ratios, worked from the host. For the big one,
// 1480 * 0.21 = 310.8 leaves 1169.2, of which 23 % is 268.916, so the inspector starts at 1480 -
// 268.916 = 1211.084. The tools take 861 * 0.30 = 258.3 and start at 59 + 861 - 258.3 = 661.7.
TEST(StudioLayout, FiveAreasAtTheirRatios) {
    // The tolerance absorbs the rounding of borders to whole points: half a point where the
    // expected value is a fraction, 0.01 where it is already whole.
    struct Row {
        UiRect host;
        DockArea area;
        UiRect expected;
        float tolerance;
    };
    const UiRect big{0.0f, 59.0f, 1480.0f, 861.0f};
    // Offset from the origin, so a layout that forgot to add the host's corner would show. The
    // left column is 1000 * 0.21 = 210; 23 % of the remaining 790 would be 181.7, so the inspector
    // is raised to its 250 and starts at 10 + 1000 - 250 = 760, which leaves 540 for the middle.
    const UiRect small{10.0f, 20.0f, 1000.0f, 100.0f};
    const Row rows[] = {
        // left column 21 %: project above, the lower 46 % hierarchy; every border on a whole point
        {big, DockArea::Project, {0.0f, 59.0f, 310.8f, 464.94f}, 0.5f},
        {big, DockArea::Hierarchy, {0.0f, 523.94f, 310.8f, 396.06f}, 0.5f},
        // of the remaining 1169.2: the right 23 % inspector, full height
        {big, DockArea::Inspector, {1211.084f, 59.0f, 268.916f, 861.0f}, 0.5f},
        // what is left: the lower 30 % tools, the rest the viewport
        {big, DockArea::Tools, {310.8f, 661.7f, 900.284f, 258.3f}, 0.5f},
        {big, DockArea::Viewport, {310.8f, 59.0f, 900.284f, 602.7f}, 0.5f},
        // A host too low for the minimums shares its height in their proportions; the inspector keeps its 250.
        {small, DockArea::Project, {10.0f, 20.0f, 210.0f, 50.0f}, 0.01f},
        {small, DockArea::Hierarchy, {10.0f, 70.0f, 210.0f, 50.0f}, 0.01f},
        {small, DockArea::Inspector, {760.0f, 20.0f, 250.0f, 100.0f}, 0.01f},
        {small, DockArea::Tools, {220.0f, 72.0f, 540.0f, 48.0f}, 0.01f},
        {small, DockArea::Viewport, {220.0f, 20.0f, 540.0f, 52.0f}, 0.01f},
    };
    for (const Row& row : rows) {
        // The layout is indexed by the area's enum value, so the order of DockArea and the order
        // of the rectangles must stay the same.
        const UiRect r = build_default_dock_layout(row.host)[static_cast<std::size_t>(row.area)];
        SCOPED_TRACE(static_cast<int>(row.area));
        EXPECT_NEAR(r.x, row.expected.x, row.tolerance);
        EXPECT_NEAR(r.y, row.expected.y, row.tolerance);
        EXPECT_NEAR(r.width, row.expected.width, row.tolerance);
        EXPECT_NEAR(r.height, row.expected.height, row.tolerance);
    }
}

// Returns a reference into the layout passed in, so the layout must be a named object that
// outlives it; a reference taken from a temporary layout would dangle.
const UiRect& area_of(const DockLayout& layout, DockArea area) { return layout[static_cast<std::size_t>(area)]; }

/// Empty when the layout tiles the host: the windows' shared borders meet, the outer sides lie on the host's,
/// every border on a whole point, every size positive, and the areas add up to the host's (no gap, no overlap).
std::string tiling_fault(const UiRect& host, const DockLayout& l) {
    const UiRect& p = area_of(l, DockArea::Project);
    const UiRect& h = area_of(l, DockArea::Hierarchy);
    const UiRect& i = area_of(l, DockArea::Inspector);
    const UiRect& t = area_of(l, DockArea::Tools);
    const UiRect& v = area_of(l, DockArea::Viewport);
    const auto right = [](const UiRect& r) { return r.x + r.width; };
    const auto bottom = [](const UiRect& r) { return r.y + r.height; };
    const float host_right = right(host), host_bottom = bottom(host);
    struct Meet {
        const char* what;
        float a, b;
    };
    // Sixteen pairs of borders that must coincide. Together with the positive sizes checked below
    // they leave no room for a gap or an overlap, so no sum of areas has to be taken. The
    // comparison can be exact because sums of whole numbers of this size are exact in a float.
    const Meet meets[] = {
        {"project left", p.x, host.x},          {"hierarchy left", h.x, host.x},
        {"project top", p.y, host.y},           {"project/hierarchy", bottom(p), h.y},
        {"hierarchy bottom", bottom(h), host_bottom}, {"left column", right(p), right(h)},
        {"left column/viewport", right(p), v.x}, {"left column/tools", right(h), t.x},
        {"viewport top", v.y, host.y},          {"viewport/tools", bottom(v), t.y},
        {"tools bottom", bottom(t), host_bottom}, {"viewport/inspector", right(v), i.x},
        {"tools/inspector", right(t), i.x},     {"inspector top", i.y, host.y},
        {"inspector bottom", bottom(i), host_bottom}, {"inspector right", right(i), host_right},
    };
    for (const Meet& m : meets)
        if (m.a != m.b) return std::string(m.what) + ": " + std::to_string(m.a) + " vs " + std::to_string(m.b);
    for (std::size_t k = 0; k < kDockAreaCount; ++k) {
        const UiRect& r = l[k];
        // Written as a negated "greater than" so that a NaN size is reported too; "<= 0" would be
        // false for NaN and let it through.
        if (!(r.width > 0.0f) || !(r.height > 0.0f)) return "area " + std::to_string(k) + " is empty";
        // Positions are measured from the host's corner, so a host that itself starts at a
        // fraction would not be reported, only a border at a fractional distance from it.
        for (const float v : {r.x - host.x, r.y - host.y, r.width, r.height})
            if (v != std::round(v)) return "area " + std::to_string(k) + " off the whole points";
    }
    // The empty string stands for success. Callers compare the result with "", so a failing test
    // prints which border or area is wrong along with its values.
    return {};
}

// The windows follow the window's size: whatever the proportions, at every size they tile the host, and no
// window is smaller than its minimum while the host has room for the minimums side by side.
TEST(StudioLayout, TheFittedLayoutTilesTheHostAtEverySizeAndHoldsTheMinimums) {
    // The sizes run down to windows that cannot hold the minimums. At 400 x 120 the menu and
    // toolbar take 64 points, and the 56 that remain are raised to the host's least height of 100.
    const UiRect windows[] = {{0, 0, 1000, 680},  {0, 0, 1480, 920}, {0, 0, 1560, 960}, {0, 0, 1280, 720},
                              {0, 0, 1920, 1080}, {0, 0, 2560, 1440}, {0, 0, 800, 600}, {0, 0, 640, 400},
                              {0, 0, 400, 120},   {0, 0, 771, 375}};
    const DockSplits splits[] = {
        DockSplits{},
        DockSplits{0.30f, 0.20f, 0.35f, 0.45f},
        DockSplits{0.0f, 1.0f, 0.0f, 1.0f},  // every border dragged to one end
        DockSplits{1.0f, 0.0f, 1.0f, 0.0f},
    };
    const auto min = [](DockArea a) { return dock_area_minimum(a); };
    // The three columns side by side: the project's width stands for the left column and the
    // viewport's for the middle one. The width check below covers the hierarchy and the tools as
    // well, so their minimum widths must not exceed those of the project and the viewport.
    const float min_width = min(DockArea::Project).width + min(DockArea::Viewport).width + min(DockArea::Inspector).width;
    // The left and middle columns each stack two windows, and the host has to fit the taller of
    // the two stacks.
    const float min_height = std::max(min(DockArea::Project).height + min(DockArea::Hierarchy).height,
                                      min(DockArea::Viewport).height + min(DockArea::Tools).height);
    for (const UiRect& window : windows)
        for (const DockSplits& split : splits) {
            const UiRect host = dock_host_rect(window, 24.0f);
            SCOPED_TRACE(std::to_string(int(window.width)) + " x " + std::to_string(int(window.height)) + ", left " +
                         std::to_string(split.left));
            const DockLayout layout = fit_dock_layout(host, split);
            EXPECT_EQ(tiling_fault(host, layout), "");
            for (std::size_t k = 0; k < kDockAreaCount; ++k) {
                const DockMinimum m = dock_area_minimum(static_cast<DockArea>(k));
                // Width and height are judged apart: a host too narrow for the columns is still
                // held to the minimum heights if it is high enough, and the other way round. The
                // tiling above is required in either case.
                if (host.width >= min_width) { EXPECT_GE(layout[k].width, m.width) << "area " << k; }
                if (host.height >= min_height) { EXPECT_GE(layout[k].height, m.height) << "area " << k; }
            }
        }
}

// Shrinking and growing the window keeps the proportions the user dragged: each window keeps its share (to the
// point) where its minimum allows, and back at the first size the layout is the one the user left.
TEST(StudioLayout, ResizingTheWindowKeepsTheDraggedProportions) {
    // With a frame height of 24 the host begins 64 points down and is 920 - 64 = 856 high.
    const UiRect start = dock_host_rect(UiRect{0, 0, 1480, 920}, 24.0f);
    DockSplits splits;
    const DockLayout before = fit_dock_layout(start, splits);
    UiRect viewport = area_of(before, DockArea::Viewport);
    // Only the size changes, not x or y, so the drag moves the viewport's bottom and right borders
    // at once. The tools go from 257 to 377 (856 * 0.30 rounded, plus 120) and the inspector from
    // 269 to 359.
    viewport.height -= 120.0f;  // the tools made taller
    viewport.width -= 90.0f;    // the inspector made wider
    splits = dock_splits_after_drag(start, splits, DockArea::Viewport, viewport);
    const DockLayout dragged = fit_dock_layout(start, splits);
    // Exact equality is meant: the dragged borders land on whole points, and turning them into
    // shares and back must return the same points.
    EXPECT_EQ(area_of(dragged, DockArea::Tools).height, area_of(before, DockArea::Tools).height + 120.0f);
    EXPECT_EQ(area_of(dragged, DockArea::Inspector).width, area_of(before, DockArea::Inspector).width + 90.0f);

    for (const UiRect window : {UiRect{0, 0, 1000, 680}, UiRect{0, 0, 1560, 960}, UiRect{0, 0, 2560, 1440}}) {
        SCOPED_TRACE(std::to_string(int(window.width)) + " x " + std::to_string(int(window.height)));
        const UiRect host = dock_host_rect(window, 24.0f);
        const DockLayout l = fit_dock_layout(host, splits);
        EXPECT_EQ(tiling_fault(host, l), "");
        // The inspector's share is of the width right of the left column, not of the whole host,
        // so this remainder is the total its share is multiplied by.
        const float main_w = host.width - area_of(l, DockArea::Project).width;
        struct Share {
            DockArea area;
            float shown, kept, total;
            bool vertical;
        };
        // Four windows have a share of their own. The viewport takes what they leave, so it has no
        // row here and is covered by the tiling check.
        const Share shares[] = {
            {DockArea::Project, area_of(l, DockArea::Project).width, splits.left, host.width, false},
            {DockArea::Inspector, area_of(l, DockArea::Inspector).width, splits.inspector, main_w, false},
            {DockArea::Hierarchy, area_of(l, DockArea::Hierarchy).height, splits.hierarchy, host.height, true},
            {DockArea::Tools, area_of(l, DockArea::Tools).height, splits.tools, host.height, true},
        };
        for (const Share& sh : shares) {
            const DockMinimum m = dock_area_minimum(sh.area);
            const float floor = sh.vertical ? m.height : m.width;
            // The minimum wins over the share. In the 1000-wide window the inspector's share,
            // about 359 / 1169 of 790, would give roughly 243, so 250 is expected. Half a point
            // allows for the rounding to whole points.
            EXPECT_NEAR(sh.shown, std::max(sh.kept * sh.total, floor), 0.5f) << "area " << int(sh.area);
        }
    }
    // Nothing in the loop writes to splits: the smaller and larger windows were fitted from the
    // same shares, not from one another's rounded results. That is why the first size gives back
    // the same layout to the point, with no drift.
    const DockLayout back = fit_dock_layout(start, splits);
    for (std::size_t k = 0; k < kDockAreaCount; ++k) {
        EXPECT_EQ(back[k].x, dragged[k].x) << k;
        EXPECT_EQ(back[k].y, dragged[k].y) << k;
        EXPECT_EQ(back[k].width, dragged[k].width) << k;
        EXPECT_EQ(back[k].height, dragged[k].height) << k;
    }
}

// A border the user drags moves with the window on each side of it; a side on the host's edge stays, and a border
// stops where a window would get smaller than its minimum.
TEST(StudioLayout, ADraggedBorderMovesTheWindowsOnBothSides) {
    const UiRect host = dock_host_rect(UiRect{0, 0, 1480, 920}, 24.0f);
    const DockLayout start = build_default_dock_layout(host);
    using A = DockArea;
    // The order is x, width, y, height, which pairs each position with its size; it is not the x,
    // y, width, height order of UiRect.
    const auto change = [](A a, float dx, float dw, float dy, float dh) {
        return std::tuple<A, float, float, float, float>{a, dx, dw, dy, dh};
    };
    // The four offsets describe the drag as the sides' movement, and moved lists the areas
    // expected to change. An area left out of the list must stay exactly where it was, so an empty
    // list demands the untouched start layout.
    struct Expect {
        const char* what;
        A dragged;
        float left, right, top, bottom;  // how far each side of the dragged window moved
        std::vector<std::tuple<A, float, float, float, float>> moved;  // area, dx, dwidth, dy, dheight
    };
    // At this host the tools start 257 high (856 * 0.30 = 256.8, rounded). The last row pulls the
    // border 1000 points down, but the tools may lose only 257 - 150 = 107, so the viewport grows
    // by 107.
    const Expect rows[] = {
        {"viewport bottom up", A::Viewport, 0, 0, 0, -100, {change(A::Viewport, 0, 0, 0, -100), change(A::Tools, 0, 0, -100, 100)}},
        {"tools top up", A::Tools, 0, 0, -100, 0, {change(A::Viewport, 0, 0, 0, -100), change(A::Tools, 0, 0, -100, 100)}},
        {"viewport right left", A::Viewport, 0, -80, 0, 0,
         {change(A::Viewport, 0, -80, 0, 0), change(A::Tools, 0, -80, 0, 0), change(A::Inspector, -80, 80, 0, 0)}},
        {"inspector left to the left", A::Inspector, -40, 0, 0, 0,
         {change(A::Viewport, 0, -40, 0, 0), change(A::Tools, 0, -40, 0, 0), change(A::Inspector, -40, 40, 0, 0)}},
        {"project right", A::Project, 0, 50, 0, 0,
         {change(A::Project, 0, 50, 0, 0), change(A::Hierarchy, 0, 50, 0, 0), change(A::Viewport, 50, -50, 0, 0),
          change(A::Tools, 50, -50, 0, 0)}},
        {"hierarchy top down", A::Hierarchy, 0, 0, 60, 0, {change(A::Project, 0, 0, 0, 60), change(A::Hierarchy, 0, 0, 60, -60)}},
        {"viewport corner", A::Viewport, 0, -30, 0, -30,
         {change(A::Viewport, 0, -30, 0, -30), change(A::Tools, 0, -30, -30, 30), change(A::Inspector, -30, 30, 0, 0)}},
        {"viewport top (host edge)", A::Viewport, 0, 0, 40, 0, {}},
        {"inspector right (host edge)", A::Inspector, 0, -40, 0, 0, {}},
        {"project left (host edge)", A::Project, 25, 0, 0, 0, {}},
        {"nothing moved", A::Tools, 0, 0, 0, 0, {}},
        // past the tools' minimum of 150: stops there
        {"viewport bottom past the tools' minimum", A::Viewport, 0, 0, 0, 1000,
         {change(A::Viewport, 0, 0, 0, 257 - 150), change(A::Tools, 0, 0, 257 - 150, 150 - 257)}},
    };
    for (const Expect& row : rows) {
        SCOPED_TRACE(row.what);
        UiRect taken = area_of(start, row.dragged);
        taken.x += row.left;
        // The left side's movement is taken off again, since x has already moved by it. For the
        // inspector's row x goes down 40 and the width up 40, so its right side stays on the
        // host's edge.
        taken.width += row.right - row.left;
        taken.y += row.top;
        taken.height += row.bottom - row.top;
        // Each row starts from the default splits, so no row depends on the drag before it.
        const DockSplits after = dock_splits_after_drag(host, DockSplits{}, row.dragged, taken);
        const DockLayout l = fit_dock_layout(host, after);
        EXPECT_EQ(tiling_fault(host, l), "");
        for (std::size_t k = 0; k < kDockAreaCount; ++k) {
            float dx = 0, dw = 0, dy = 0, dh = 0;
            // The match is copied over the zeros; the names follow the tuple's order, so x here is
            // a change in x and w a change in width.
            for (const auto& [a, x, w, y, h] : row.moved)
                if (a == static_cast<A>(k)) std::tie(dx, dw, dy, dh) = std::tie(x, w, y, h);
            EXPECT_EQ(l[k].x, start[k].x + dx) << "area " << k;
            EXPECT_EQ(l[k].width, start[k].width + dw) << "area " << k;
            EXPECT_EQ(l[k].y, start[k].y + dy) << "area " << k;
            EXPECT_EQ(l[k].height, start[k].height + dh) << "area " << k;
        }
    }
}

TEST(StudioLayout, DockHostBelowMenuAndToolbarAtLeast100High) {
    struct Row {
        UiRect viewport;
        float frame_height;
        UiRect expected;
    };
    // The top offset is 40 plus the frame height, and the height is what remains, at least 100.
    // The second row gives 7 + 40 + 21 = 68 and 600 - 61 = 539; the third would leave 120 - 59 =
    // 61 and is raised to 100, which reaches below the window.
    const Row rows[] = {
        {{0, 0, 1480, 920}, 19.0f, {0, 59, 1480, 861}},
        {{5, 7, 800, 600}, 21.0f, {5, 68, 800, 539}},
        {{0, 0, 640, 120}, 19.0f, {0, 59, 640, 100}},  // shorter than the offset + 100
    };
    for (const Row& row : rows) {
        const UiRect r = dock_host_rect(row.viewport, row.frame_height);
        EXPECT_FLOAT_EQ(r.x, row.expected.x);
        EXPECT_FLOAT_EQ(r.y, row.expected.y);
        EXPECT_FLOAT_EQ(r.width, row.expected.width);
        EXPECT_FLOAT_EQ(r.height, row.expected.height);
    }
}

TEST(StudioLayout, WindowTitlesInBothLanguages) {
    struct Row {
        DockArea area;
        const char* english;
        const char* turkish;
    };
    // Turkish letters are written as UTF-8 bytes in hex escapes. One literal is split in two
    // because a hex escape takes in every hex digit that follows, and the "d" after \xBC would be
    // read as part of it.
    const Row rows[] = {
        {DockArea::Project, "Project Workspace", "Proje Alan\xC4\xB1"},
        {DockArea::Hierarchy, "Hierarchy", "Hiyerar\xC5\x9Fi"},
        {DockArea::Inspector, "Inspector", "Denetleyici (Inspector)"},
        {DockArea::Tools, "Studio Tools", "St\xC3\xBC" "dyo Ara\xC3\xA7lar\xC4\xB1"},
        {DockArea::Viewport, "3D Viewport (WebGPU)", "3D Sahne (WebGPU)"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(dock_window_title(row.area, Language::English), row.english);
        EXPECT_EQ(dock_window_title(row.area, Language::Turkish), row.turkish);
    }
    // The size counts stored characters, not letters as shown, so any edit to the start title has
    // to be matched here.
    EXPECT_EQ(kStudioStartTitle.size(), 61u);
}

// What lies over the studio, one rule for the keys and the web view: every mix of what the UI drew and what the state
// asks for gives the topmost cover, which the keys and the page each read.
TEST(StudioCover, TheTopmostCoverDecidesTheKeysAndTheWebView) {
    struct Row {
        const char* name;
        bool modal_drawn, popup_drawn, modal_asked, palette, dialogue;
        StudioCover cover;
        bool keys, page;
    };
    // The order from the top is modal, popup, palette, dialogue. Keys still reach the studio under
    // the palette and a dialogue, but not under a popup or a modal; the web view shows only when
    // nothing lies over it.
    const Row rows[] = {
        {"nothing", false, false, false, false, false, StudioCover::None, true, true},
        {"a dialogue", false, false, false, false, true, StudioCover::Dialogue, true, false},
        {"the palette", false, false, false, true, false, StudioCover::Palette, true, false},
        {"the palette over a dialogue", false, false, false, true, true, StudioCover::Palette, true, false},
        {"a menu", false, true, false, false, false, StudioCover::Popup, false, false},
        {"a menu over the palette and a dialogue", false, true, false, true, true, StudioCover::Popup, false, false},
        {"a drawn modal", true, false, false, false, false, StudioCover::Modal, false, false},
        {"a modal asked for", false, false, true, false, false, StudioCover::Modal, false, false},
        {"a combo of a modal asked for", false, true, true, false, false, StudioCover::Modal, false, false},
        {"a modal over the palette", true, false, false, true, false, StudioCover::Modal, false, false},
    };
    for (const Row& row : rows) {
        StudioOverlays o;
        // What the UI drew and what the state asks for arrive separately, and either one is enough
        // for a modal. In the row of a combo inside a modal asked for, the modal wins although
        // only a popup has been drawn.
        o.drawn = DrawnOverStudio{row.modal_drawn, row.popup_drawn};
        o.modal_asked = row.modal_asked;
        o.palette = row.palette;
        o.dialogue = row.dialogue;
        const StudioCover cover = studio_cover(o);
        EXPECT_EQ(cover, row.cover) << row.name;
        EXPECT_EQ(keys_reach_studio(cover), row.keys) << row.name;
        EXPECT_EQ(web_view_shows(cover), row.page) << row.name;
    }
    // Each modal the state asks for covers the studio before a frame has drawn it; the palette and a dialogue are read
    // from their own parts.
    ProjectModalsView modals;
    PaletteView palette;
    ViewportView viewport;
    EXPECT_EQ(studio_cover(studio_overlays(modals, palette, viewport, false, {})), StudioCover::None);
    // Each flag is raised alone and lowered again, so one cannot stand in for another. The
    // shortcuts flag lives in the viewport's view rather than among the modals, yet it has to give
    // the same cover.
    for (bool* flag : {&modals.show_unsaved_guard, &modals.show_new_project_modal, &modals.show_new_scene_modal,
                       &modals.show_project_hub, &viewport.show_shortcuts}) {
        *flag = true;
        EXPECT_EQ(studio_cover(studio_overlays(modals, palette, viewport, false, {})), StudioCover::Modal);
        *flag = false;
    }
    palette.open = true;
    // The dialogue argument is already true here, so this also shows the palette lying above it;
    // closing the palette then brings the dialogue out.
    EXPECT_EQ(studio_cover(studio_overlays(modals, palette, viewport, true, {})), StudioCover::Palette);
    palette.open = false;
    EXPECT_EQ(studio_cover(studio_overlays(modals, palette, viewport, true, {})), StudioCover::Dialogue);
    EXPECT_EQ(studio_cover(studio_overlays(modals, palette, viewport, true, DrawnOverStudio{false, true})),
              StudioCover::Popup);
}

TEST(StudioLayout, OutsideClicks) {
    const UiRect r{100, 50, 200, 100};
    struct Row {
        float x, y;
        bool outside;
    };
    // The rectangle spans 100 to 300 across and 50 to 150 down, and its borders belong to it: the
    // corners (100, 50) and (300, 150) are inside, while half a point beyond, at 99.5 or 150.5, is
    // outside.
    const Row rows[] = {{100, 50, false}, {300, 150, false}, {200, 100, false}, {99.5f, 60, true},
                        {150, 150.5f, true}, {301, 100, true}, {150, 49, true}};
    for (const Row& row : rows) EXPECT_EQ(click_outside_rect(row.x, row.y, r), row.outside) << row.x << "," << row.y;
}

// Gives each test a project folder of its own, a document with nothing unsaved, and a fresh state
// and shell. Runners set by a test may capture its locals by reference, and shell_ outlives the
// test body, so nothing may call them once the body has returned.
class StudioShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        (void)testing::test_home();
        root_ = testing::test_home() / ("project-" + std::to_string(counter_++));
        // Folder names repeat from one run to the next because the counter starts at 0 again, so
        // files left by an earlier run are removed first.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "scripts");
        state_.session.project_root = root_;
        set_unsaved(state_.document, false);
    }
    // Parent folders are made on the way, so a test can name any depth. Binary mode keeps the
    // bytes exactly as given, which the size checks need, and the temporary stream closes at the
    // end of the statement, so the file is complete before the shell reads it.
    void write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel, std::ios::binary) << text;
    }
    // Static because gtest builds a new fixture object for every test; an ordinary member would be
    // 0 each time and the tests would share one folder.
    static inline int counter_ = 0;
    std::filesystem::path root_;
    EditorState state_;
    StudioShell shell_;
};

TEST_F(StudioShellTest, GuardRunsCleanActionsAndParksDirtyOnes) {
    int loads = 0;
    // A counter in place of the real loader tells whether, and how often, the guard ran the
    // action.
    shell_.guard.runners.load_template = [&](ProjectTemplate) { ++loads; };
    int refreshes = 0;
    shell_.guard.runners.refresh_discovered_projects = [&] { ++refreshes; };

    // Clean: quit, new project and the hub run at once; a template waits for the frame's end.
    request_guarded_action(state_, shell_, PendingDirtyAction::Quit, {}, ProjectTemplate::OpenWorldCity);
    EXPECT_TRUE(state_.session.quit_requested);
    EXPECT_EQ(shell_.guard.pending_action, PendingDirtyAction::None);
    EXPECT_FALSE(state_.modals.show_unsaved_guard);
    // The flag stays set once raised, so it is lowered here for the later checks that a parked
    // quit has not raised it.
    state_.session.quit_requested = false;
    request_guarded_action(state_, shell_, PendingDirtyAction::NewProject, {}, ProjectTemplate::OpenWorldCity);
    EXPECT_TRUE(state_.modals.show_new_project_modal);
    request_guarded_action(state_, shell_, PendingDirtyAction::ProjectHub, {}, ProjectTemplate::OpenWorldCity);
    EXPECT_TRUE(state_.modals.show_project_hub);
    EXPECT_EQ(refreshes, 1);
    request_guarded_action(state_, shell_, PendingDirtyAction::LoadTemplate, {}, ProjectTemplate::FootballStadium);
    EXPECT_EQ(shell_.guard.pending_action, PendingDirtyAction::LoadTemplate);
    EXPECT_EQ(loads, 0);
    // Stands in for the end of the frame: it runs the action that was pending and clears it. The
    // load count going from 0 to 1 across this call shows the request alone did not load.
    execute_pending_dirty_action(state_, shell_);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(shell_.guard.pending_action, PendingDirtyAction::None);

    // Dirty scene: the quit is parked behind the modal.
    set_unsaved(state_.document, true);
    request_guarded_action(state_, shell_, PendingDirtyAction::Quit, {}, ProjectTemplate::OpenWorldCity);
    EXPECT_FALSE(state_.session.quit_requested);
    EXPECT_TRUE(state_.modals.show_unsaved_guard);
    EXPECT_EQ(shell_.guard.pending_action, PendingDirtyAction::Quit);
    // Cancelling drops the action along with the modal. If the pending quit stayed behind, the
    // next execute would carry it out.
    cancel_pending_dirty_action(state_.modals, shell_.guard);
    EXPECT_FALSE(state_.modals.show_unsaved_guard);
    EXPECT_EQ(shell_.guard.pending_action, PendingDirtyAction::None);
    EXPECT_FALSE(state_.session.quit_requested);
    request_guarded_action(state_, shell_, PendingDirtyAction::Quit, {}, ProjectTemplate::OpenWorldCity);
    // The document is still marked unsaved at this point and the quit goes through all the same:
    // execute does not ask again, so it may be called only after the question has been answered.
    execute_pending_dirty_action(state_, shell_);  // the modal's Discard or Save & Continue
    EXPECT_TRUE(state_.session.quit_requested);
    EXPECT_FALSE(state_.modals.show_unsaved_guard);

    // Opening a file with an empty path does nothing when run.
    int opens = 0;
    shell_.guard.runners.open_project_file = [&](const std::string&) { ++opens; };
    set_unsaved(state_.document, false);
    request_guarded_action(state_, shell_, PendingDirtyAction::OpenProjectFile, {}, ProjectTemplate::OpenWorldCity);
    execute_pending_dirty_action(state_, shell_);
    EXPECT_EQ(opens, 0);
    request_guarded_action(state_, shell_, PendingDirtyAction::OpenProjectFile, "a.quorscene", ProjectTemplate::OpenWorldCity);
    execute_pending_dirty_action(state_, shell_);
    // Read after both calls, so it pins that the file is opened exactly once, not which of the two
    // calls opened it.
    EXPECT_EQ(opens, 1);
    // The path goes with the action, so a later request cannot pick up the file of an earlier one.
    EXPECT_TRUE(shell_.guard.pending_path.empty());
}

TEST_F(StudioShellTest, ReadOnlyModifiedTabStillAsksAndMarksTheTitle) {
    state_.session.game_name = "Arena";
    state_.document.scene.name = "Stadium Night";
    // Without a saved path the title shows the scene's own name; once there is one, its file name
    // takes over, without the folders.
    state_.session.scene_path.clear();
    EXPECT_EQ(window_title_string(state_, shell_), "QuorGameStudio v4.92.5 \xE2\x80\x94 Arena \xE2\x80\x94 Stadium Night");
    state_.session.scene_path = root_ / "levels" / "main.quorscene";
    EXPECT_EQ(window_title_string(state_, shell_), "QuorGameStudio v4.92.5 \xE2\x80\x94 Arena \xE2\x80\x94 main.quorscene");
    OpenCodeTab tab;
    tab.path = "big.ts";
    tab.read_only = true;
    tab.modified = true;
    // The document is unsaved-free from SetUp, so the asterisk and the question that follow come
    // from this tab alone. Being read-only does not excuse it: quitting would still lose its
    // changed text.
    shell_.code.tabs.push_back(tab);
    EXPECT_EQ(window_title_string(state_, shell_),
              "QuorGameStudio v4.92.5 \xE2\x80\x94 Arena \xE2\x80\x94 main.quorscene *");
    request_guarded_action(state_, shell_, PendingDirtyAction::Quit, {}, ProjectTemplate::OpenWorldCity);
    EXPECT_TRUE(state_.modals.show_unsaved_guard);
    EXPECT_FALSE(state_.session.quit_requested);
}

TEST(StudioTitle, WithoutAProjectTheTitleNamesTheLoadedTemplatesGame) {
    struct Row {
        ProjectTemplate tpl;
        const char* game;
    };
    const Row rows[] = {{ProjectTemplate::FootballStadium, "JOV 2027"}, {ProjectTemplate::FiveVsFiveCage, "JOV 2027"},
                        {ProjectTemplate::OpenWorldCity, "QuorCity"}, {ProjectTemplate::BlankSandbox, "Sandbox"}};
    // One state serves all the rows, so each load has to replace the game name the previous
    // template left. That works only while project_root is empty, as it is here until the loop
    // ends.
    EditorState state;
    StudioShell shell;
    for (const Row& r : rows) {
        state.load_template(r.tpl);
        const std::string title = window_title_string(state, shell);
        // A venue's scene begins with its game's name, so the title names the game once.
        const std::string scene = state.document.scene.name;
        const std::string dashed = std::string(r.game) + " \xE2\x80\x94 ";
        // The expected title is built from the template's real scene name, so renaming a scene
        // does not break the test. A scene that already begins with the game and a dash is used as
        // it is, otherwise the game is put in front.
        EXPECT_EQ(title, "QuorGameStudio v4.92.5 \xE2\x80\x94 " +
                             (scene.starts_with(dashed) ? scene : dashed + scene));
        EXPECT_EQ(title.find(dashed + dashed), std::string::npos) << title;
        if (r.tpl == ProjectTemplate::FootballStadium) { EXPECT_EQ(title.find("QuorCity"), std::string::npos); }
    }
    // An open project keeps its own name whatever template is loaded.
    state.session.project_root = testing::test_home() / "named-game";
    // The path alone marks a project as open; the test makes no folder for it. The stadium
    // template would otherwise set "JOV 2027".
    state.session.game_name = "Harbour League";
    state.load_template(ProjectTemplate::FootballStadium);
    EXPECT_EQ(state.session.game_name, "Harbour League");
}

// The title names the product, the game and the scene, each once: a scene whose name (or file name) begins with the
// game's name and a dash, or is the game's name, does not repeat it; an empty part leaves no dash behind.
TEST(StudioTitle, TheTitleNamesTheGameAndTheSceneOnce) {
    const std::string d = " \xE2\x80\x94 ";
    struct Row {
        const char* game;
        const char* scene_name;
        const char* scene_file;  ///< the saved scene's path, empty while it has none
        bool dirty;
        std::string title;
    };
    // The repeat is dropped only for an exact match at the start, followed by the dash or by
    // nothing. "JOV 2027 Night", the name at the end, and "jov 2027" in other letter case are all
    // kept whole. In the file rows the path's last part is what gets compared, and the scene's
    // name is ignored.
    const Row rows[] = {
        {"JOV 2027", "JOV 2027 \xE2\x80\x94 Selin PBR Arena", "", false, "QuorGameStudio v4.92.5" + d + "JOV 2027" + d + "Selin PBR Arena"},
        {"JOV 2027", "JOV 2027 \xE2\x80\x94 Selin PBR Arena", "", true,
         "QuorGameStudio v4.92.5" + d + "JOV 2027" + d + "Selin PBR Arena *"},
        {"JOV 2027", "x", "levels/JOV 2027 \xE2\x80\x94 Derby.quorscene", false,
         "QuorGameStudio v4.92.5" + d + "JOV 2027" + d + "Derby.quorscene"},
        {"JOV 2027", "JOV 2027", "", false, "QuorGameStudio v4.92.5" + d + "JOV 2027"},
        {"JOV 2027", "JOV 2027 Night", "", false, "QuorGameStudio v4.92.5" + d + "JOV 2027" + d + "JOV 2027 Night"},
        {"JOV 2027", "Stadium \xE2\x80\x94 JOV 2027", "", false,
         "QuorGameStudio v4.92.5" + d + "JOV 2027" + d + "Stadium" + d + "JOV 2027"},
        {"jov 2027", "JOV 2027 \xE2\x80\x94 Arena", "", false,
         "QuorGameStudio v4.92.5" + d + "jov 2027" + d + "JOV 2027" + d + "Arena"},
        {"QuorCity", "Open World", "levels/main.quorscene", false, "QuorGameStudio v4.92.5" + d + "QuorCity" + d + "main.quorscene"},
        {"", "Stadium Night", "", false, "QuorGameStudio v4.92.5" + d + "Stadium Night"},
        {"Arena", "", "", false, "QuorGameStudio v4.92.5" + d + "Arena"},
        {"", "", "", true, "QuorGameStudio v4.92.5 *"},
    };
    EditorState state;
    StudioShell shell;
    for (const Row& r : rows) {
        state.session.game_name = r.game;
        state.document.scene.name = r.scene_name;
        state.session.scene_path = r.scene_file;
        set_unsaved(state.document, r.dirty);
        EXPECT_EQ(window_title_string(state, shell), r.title) << r.game << " | " << r.scene_name << " | " << r.scene_file;
    }
}

TEST_F(StudioShellTest, SixteenTabRuleClosesTheLeftmostCleanTab) {
    for (int i = 0; i < 18; ++i) write("scripts/f" + std::to_string(i) + ".ts", "// " + std::to_string(i) + "\n");
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(select_project_file(state_, shell_, "scripts/f" + std::to_string(i) + ".ts"));
    ASSERT_EQ(shell_.code.tabs.size(), 16u);
    // The flag is set directly, without changing any text, because it is what decides whether a
    // tab may be closed to make room.
    for (auto& t : shell_.code.tabs) t.modified = true;
    shell_.code.tabs[3].modified = false;  // the only clean tab
    ASSERT_TRUE(select_project_file(state_, shell_, "scripts/f16.ts"));
    ASSERT_EQ(shell_.code.tabs.size(), 16u);
    // f3 was the clean one and has gone, so f4 moves down into index 3 and the new f16 lands at
    // the end, index 15.
    EXPECT_EQ(shell_.code.tabs[3].path, "scripts/f4.ts");
    EXPECT_EQ(shell_.code.tabs.back().path, "scripts/f16.ts");
    EXPECT_EQ(shell_.code.active, 15);
    shell_.code.tabs.back().modified = true;  // now every tab is modified: the 17th is added anyway
    ASSERT_TRUE(select_project_file(state_, shell_, "scripts/f17.ts"));
    EXPECT_EQ(shell_.code.tabs.size(), 17u);
    // f17 has just been opened and is itself unmodified, so this flag tells of changes in any tab,
    // not only in the active one.
    EXPECT_TRUE(shell_.code.legacy.modified);
    // Opening an open path focuses it without reading again.
    std::filesystem::remove(root_ / "scripts/f5.ts");
    // The file has been deleted, so success means the text came from the open tab. With f3 gone,
    // f5 sits at index 4, and the active index moves back from the end to it.
    ASSERT_TRUE(select_project_file(state_, shell_, "scripts/f5.ts"));
    EXPECT_EQ(shell_.code.active, 4);
}

TEST_F(StudioShellTest, ClosingTabsMovesTheActiveIndex) {
    for (int i = 0; i < 3; ++i) write("t" + std::to_string(i) + ".ts", "x");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(select_project_file(state_, shell_, "t" + std::to_string(i) + ".ts"));
    shell_.code.active = 2;
    // Closing a tab left of the active one shifts everything down by one, so the index drops from
    // 2 to 1 to keep pointing at t2.ts.
    close_code_tab(shell_, 0);
    EXPECT_EQ(shell_.code.active, 1);
    EXPECT_EQ(active_code_tab_ptr(shell_)->path, "t2.ts");
    close_code_tab(shell_, 7);  // outside: nothing
    EXPECT_EQ(shell_.code.tabs.size(), 2u);
    // Here the active tab itself is closed, and it was the last in the row, so the index steps
    // back to the neighbour on the left.
    close_code_tab(shell_, 1);
    EXPECT_EQ(shell_.code.active, 0);
    close_code_tab(shell_, 0);
    // -1 means no tab is open. The legacy view has to be emptied with it, or it would go on naming
    // a closed file.
    EXPECT_EQ(shell_.code.active, -1);
    EXPECT_TRUE(shell_.code.legacy.path.empty());
}

TEST_F(StudioShellTest, LargeFileOpensReadOnlyAndRefusesToSave) {
    std::string big(600 * 1024, 'a');
    // Index 524288 is the first byte past the 512 KB cap (512 * 1024), in a file of 614400 bytes.
    // The tab's text of exactly 524288 characters therefore ends just before the "Z".
    big[524288] = 'Z';
    write("data/big.json", big);
    ASSERT_TRUE(select_project_file(state_, shell_, "data/big.json"));
    const OpenCodeTab* tab = active_code_tab_ptr(shell_);
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->read_only);
    EXPECT_EQ(tab->text.size(), 524288u);
    state_.language = Language::English;
    // The tab holds only the first 524288 bytes, so writing it back would cut the remaining 90112
    // off the file on disk.
    EXPECT_FALSE(save_active_project_file(state_, shell_));
    EXPECT_EQ(state_.services.log.toast_text, "File exceeds 512 KB preview cap \xE2\x80\x94 open in external editor to save.");
    revert_active_project_file(state_, shell_);
    // The tab is looked up again instead of using the pointer from before the revert, since calls
    // that change the tabs may leave an older pointer dangling. The reload goes through the same
    // cap.
    EXPECT_EQ(active_code_tab_ptr(shell_)->text.size(), 524288u);
    EXPECT_EQ(state_.services.log.toast_text, "Reverted from disk: data/big.json");
}

TEST_F(StudioShellTest, CreateSaveAndDeleteFiles) {
    state_.language = Language::English;
    ASSERT_TRUE(create_and_open_project_file(state_, shell_, "scripts/a.ts"));
    EXPECT_EQ(state_.dock.requested_tool_tab, "project_code");
    EXPECT_EQ(state_.services.log.toast_text, "Created file: scripts/a.ts");
    ASSERT_NE(active_code_tab_ptr(shell_), nullptr);
    EXPECT_EQ(active_code_tab_ptr(shell_)->text,
              "// QuorGameStudio Script\nexport function onTick(dt: number): void {\n  // Update logic\n}\n");
    // An existing file is refused rather than overwritten. The rfind from position 0 below is a
    // starts-with test, used because the rest of the message gives a reason that may vary.
    EXPECT_FALSE(create_and_open_project_file(state_, shell_, "scripts/a.ts"));
    EXPECT_EQ(state_.services.log.toast_text.rfind("Create file failed: ", 0), 0u) << state_.services.log.toast_text;

    // Text and flag are set together, as an edit in the code tab would leave them.
    active_code_tab_ptr(shell_)->text = "edited\n";
    active_code_tab_ptr(shell_)->modified = true;
    ASSERT_TRUE(save_active_project_file(state_, shell_));
    EXPECT_EQ(state_.services.log.toast_text, "Saved: scripts/a.ts");
    EXPECT_FALSE(shell_.code.legacy.modified);
    // Read back from the disk, since the toast and the cleared flag alone would not show that the
    // text was written.
    std::ifstream in(root_ / "scripts/a.ts");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "edited");

    ASSERT_TRUE(delete_project_file_and_close_tab(state_, shell_, "scripts/a.ts"));
    EXPECT_TRUE(shell_.code.tabs.empty());
    EXPECT_EQ(shell_.code.active, -1);
    EXPECT_FALSE(std::filesystem::exists(root_ / "scripts/a.ts"));

    struct Row {
        const char* path;
        const char* starts;
    };
    // The extension picks the starting text, whatever its letter case, as "x.CPP" shows. An empty
    // prefix matches any text, so the .md file is checked for emptiness once more after the loop.
    const Row rows[] = {{"x.CPP", "// QuorGameStudio C++20 Module\n"}, {"x.h", "#pragma once\n"},
                        {"x.wgsl", "// QuorGameStudio WebGPU WGSL Shader\n"}, {"x.json", "{\n  \"name\": \"config\"\n}\n"},
                        {"x.md", ""}, {"dir.ts/readme", ""}};
    for (const Row& row : rows) EXPECT_EQ(new_project_file_text(row.path).rfind(row.starts, 0), 0u) << row.path;
    EXPECT_TRUE(new_project_file_text("x.md").empty());
}

// A tab that cannot be saved (a folder now stands at its file): the save's toast and the pre-build save's name the
// tab's file and the system's reason, and the tab keeps its unsaved text.
TEST_F(StudioShellTest, ASaveThatFailsNamesTheTabsFileAndWhy) {
    state_.language = Language::English;
    write("scripts/a.ts", "a\n");
    write("scripts/b.ts", "b\n");
    ASSERT_TRUE(select_project_file(state_, shell_, "scripts/a.ts"));
    // Opened last, so b.ts is the active tab and the one edited. The unmodified a.ts stays open
    // beside it, and the messages must not name that one.
    ASSERT_TRUE(select_project_file(state_, shell_, "scripts/b.ts"));
    active_code_tab_ptr(shell_)->text = "edited\n";
    active_code_tab_ptr(shell_)->modified = true;
    // The file has to go before a folder can take its name. The folder gets a file inside, so it
    // is not empty and the rename that ends the save cannot replace it.
    std::filesystem::remove(root_ / "scripts/b.ts");
    write("scripts/b.ts/inside", "mine");
    // The root is made canonical because the message carries the resolved path; if the temporary
    // folder is reached through a symbolic link, the plain path would not match.
    const std::string reason =
        "Atomic rename failed: " +
        detail::echoed_path((std::filesystem::weakly_canonical(root_) / "scripts/b.ts").string(), detail::kNoQuote) +
        ": Is a directory";
    EXPECT_FALSE(save_active_project_file(state_, shell_));
    EXPECT_EQ(state_.services.log.toast_text, "Save error: " + reason);
    ProjectBuildRunner runner;
    // The build saves modified tabs first and gives up when that fails, so it does not run against
    // a file older than what the tab shows.
    EXPECT_FALSE(trigger_project_build(state_, shell_, runner, ProjectBuildKind::NativeCmake));
    EXPECT_EQ(state_.services.log.toast_text, "Pre-build save error: " + reason);
    // After two failed saves the tab holds the only copy of the edit, so neither the flag nor the
    // text may be reset.
    EXPECT_TRUE(active_code_tab_ptr(shell_)->modified);
    EXPECT_EQ(active_code_tab_ptr(shell_)->text, "edited\n");
}

TEST_F(StudioShellTest, NoProjectRootRefusesQuietly) {
    state_.session.project_root.clear();
    // Cleared beforehand so the final check can tell that none of the four calls left a message.
    // Unlike a failed save or create inside a project, a missing root is answered with false
    // alone.
    state_.services.log.toast_text.clear();
    EXPECT_FALSE(select_project_file(state_, shell_, "a.ts"));
    EXPECT_FALSE(save_active_project_file(state_, shell_));
    EXPECT_FALSE(create_and_open_project_file(state_, shell_, "a.ts"));
    EXPECT_FALSE(delete_project_file_and_close_tab(state_, shell_, "a.ts"));
    EXPECT_TRUE(state_.services.log.toast_text.empty());
}

}  // namespace
}  // namespace quor::editor
