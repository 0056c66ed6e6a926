/*
 * Converts between the proportions the user gave the docked windows and the rectangles those
 * proportions produce. Fitting splits the host's width twice and its height twice, holding each
 * part to its minimum where there is room. The way back reads four inner borders from the
 * rectangles and divides them by the host's size. A drag joins both: fit, move the borders that
 * changed, turn them into proportions, fit again and read the result. Nothing is stored here, so
 * the caller keeps the proportions between frames.
 */
#include "editor/rules/studio_layout.h"

#include <algorithm>
#include <cmath>

namespace quor::editor {

float dock_host_top_offset(float frame_height) { return frame_height + 40.0f; }

// A frame height of 20 puts the top at 60, so an 800-high viewport leaves 740. A viewport less
// than 160 high still gets 100, and the host then reaches past its bottom edge.
UiRect dock_host_rect(const UiRect& viewport, float frame_height) {
    const float top = dock_host_top_offset(frame_height);
    return UiRect{viewport.x, viewport.y + top, viewport.width, std::max(viewport.height - top, 100.0f)};
}

namespace {

// Indexed by DockArea, so the rows must stay in the enum's order.
constexpr DockMinimum kDockMinimums[kDockAreaCount] = {
    {200.0f, 100.0f},  // Project
    {200.0f, 100.0f},  // Hierarchy
    {250.0f, 0.0f},    // Inspector: its tabs and rows fit in 250
    {320.0f, 150.0f},  // Tools: the tab bar and a few rows
    {320.0f, 160.0f},  // Viewport
};

UiRect& at(DockLayout& layout, DockArea area) { return layout[static_cast<std::size_t>(area)]; }
const UiRect& at(const DockLayout& layout, DockArea area) { return layout[static_cast<std::size_t>(area)]; }

/// The first part's length when `total` is split at `share`: a whole number, leaving each part its minimum
/// while both fit, else the two minimums' shares of the total.
float first_part(float total, float share, float first_min, float second_min) {
    // Written as a negated comparison so that NaN also ends here, as a length of 0.
    if (!(total > 0.0f)) return 0.0f;
    // Too little room for both: with a total of 300 and minimums of 200 and 570 the first part
    // gets 300 * 200 / 770, rounded to 78, and the second the remaining 222.
    if (total < first_min + second_min) return std::round(total * first_min / (first_min + second_min));
    const float wanted = std::isfinite(share) ? std::round(total * share) : first_min;
    // The check above guarantees that the lower bound is not over the upper one, which std::clamp
    // requires.
    return std::clamp(wanted, first_min, total - second_min);
}

/// The four borders inside the host, as positions: the left column's right edge, the inspector's left edge, and
/// the tops of the hierarchy and of the tools.
struct DockBorders {
    float left = 0.0f;
    float inspector = 0.0f;
    float hierarchy = 0.0f;
    float tools = 0.0f;
};

// Reads each border from one window only, which is enough because the windows tile the host and
// neighbours share their borders.
DockBorders borders_of(const DockLayout& layout) {
    return DockBorders{at(layout, DockArea::Project).x + at(layout, DockArea::Project).width,
                       at(layout, DockArea::Inspector).x, at(layout, DockArea::Hierarchy).y,
                       at(layout, DockArea::Tools).y};
}

// Divides by the host's width and height, so callers must rule out an empty host first.
DockSplits splits_of(const UiRect& host, const DockBorders& b) {
    const float right = host.x + host.width;
    const float bottom = host.y + host.height;
    // The inspector's share is taken of the width right of the left column. In a host 1000 wide
    // with borders at 210 and 750 it is 250 / 790; moving the left border to 300 makes it 250 /
    // 700, which keeps the inspector 250 wide.
    return DockSplits{(b.left - host.x) / host.width, (bottom - b.hierarchy) / host.height,
                      (right - b.inspector) / std::max(right - b.left, 1.0f), (bottom - b.tools) / host.height};
}

enum class Side : std::uint8_t { Left, Right, Top, Bottom };

/// Which border each window's side lies on; a side not listed lies on the host's edge.
struct BorderSide {
    DockArea area;
    Side side;
    // A pointer to member, so the drag loop can write to whichever border a table row names.
    float DockBorders::*border;
};
constexpr BorderSide kBorderSides[] = {
    {DockArea::Project, Side::Right, &DockBorders::left},      {DockArea::Project, Side::Bottom, &DockBorders::hierarchy},
    {DockArea::Hierarchy, Side::Right, &DockBorders::left},    {DockArea::Hierarchy, Side::Top, &DockBorders::hierarchy},
    {DockArea::Viewport, Side::Left, &DockBorders::left},      {DockArea::Viewport, Side::Right, &DockBorders::inspector},
    {DockArea::Viewport, Side::Bottom, &DockBorders::tools},   {DockArea::Tools, Side::Left, &DockBorders::left},
    {DockArea::Tools, Side::Right, &DockBorders::inspector},   {DockArea::Tools, Side::Top, &DockBorders::tools},
    {DockArea::Inspector, Side::Left, &DockBorders::inspector},
};

float side_of(const UiRect& r, Side side) {
    switch (side) {
        case Side::Left: return r.x;
        case Side::Right: return r.x + r.width;
        case Side::Top: return r.y;
        case Side::Bottom: return r.y + r.height;
    }
    return 0.0f;
}

}  // namespace

DockMinimum dock_area_minimum(DockArea area) { return kDockMinimums[static_cast<std::size_t>(area)]; }

DockLayout fit_dock_layout(const UiRect& host, const DockSplits& splits) {
    const auto min = [](DockArea area) { return dock_area_minimum(area); };
    const float centre_min_w = std::max(min(DockArea::Viewport).width, min(DockArea::Tools).width);
    const float left_min_w = std::max(min(DockArea::Project).width, min(DockArea::Hierarchy).width);
    const float inspector_min_w = min(DockArea::Inspector).width;
    // The left column must leave room for the centre and the inspector together, 320 + 250 = 570,
    // or the second split could not honour their minimums. For a width of 1000 and the default
    // shares, 21 % gives 210; the inspector's 23 % of the remaining 790 would be 182 and is raised
    // to 250, leaving 540 for the centre.
    const float left_w = first_part(host.width, splits.left, left_min_w, centre_min_w + inspector_min_w);
    const float main_w = host.width - left_w;
    const float inspector_w = first_part(main_w, splits.inspector, inspector_min_w, centre_min_w);
    const float centre_w = main_w - inspector_w;
    const float hierarchy_h =
        first_part(host.height, splits.hierarchy, min(DockArea::Hierarchy).height, min(DockArea::Project).height);
    const float tools_h = first_part(host.height, splits.tools, min(DockArea::Tools).height, min(DockArea::Viewport).height);

    DockLayout out{};
    // The project takes what the hierarchy leaves instead of a rounded share of its own, so the
    // two heights add up to the host's.
    at(out, DockArea::Project) = {host.x, host.y, left_w, host.height - hierarchy_h};
    at(out, DockArea::Hierarchy) = {host.x, host.y + host.height - hierarchy_h, left_w, hierarchy_h};
    const float main_x = host.x + left_w;
    at(out, DockArea::Inspector) = {main_x + centre_w, host.y, inspector_w, host.height};
    at(out, DockArea::Tools) = {main_x, host.y + host.height - tools_h, centre_w, tools_h};
    at(out, DockArea::Viewport) = {main_x, host.y, centre_w, host.height - tools_h};
    return out;
}

DockLayout build_default_dock_layout(const UiRect& host) { return fit_dock_layout(host, DockSplits{}); }

DockSplits dock_splits_of(const UiRect& host, const DockLayout& layout) {
    // A host under one point, or NaN, has no usable proportions, and dividing by it would give
    // huge or undefined shares; the defaults stand in.
    if (!(host.width >= 1.0f) || !(host.height >= 1.0f)) return DockSplits{};
    return splits_of(host, borders_of(layout));
}

DockSplits dock_splits_after_drag(const UiRect& host, const DockSplits& splits, DockArea area, const UiRect& taken) {
    if (!(host.width >= 1.0f) || !(host.height >= 1.0f)) return splits;
    // The drag is measured against the layout as fitted, since the stored proportions alone do not
    // show where a minimum or rounding has put a border.
    const DockLayout layout = fit_dock_layout(host, splits);
    const UiRect& given = at(layout, area);
    DockBorders borders = borders_of(layout);
    bool moved = false;
    for (const BorderSide& b : kBorderSides) {
        if (b.area != area) continue;
        const float now = side_of(taken, b.side);
        // Borders are fitted to whole points, so a difference under half a point is treated as no
        // move. A position that is not finite is passed over too.
        if (!std::isfinite(now) || std::abs(now - side_of(given, b.side)) < 0.5f) continue;
        borders.*b.border = now;
        moved = true;
    }
    // Returns the proportions as given: reading them back from the rounded layout would shift them
    // a little even though the user moved nothing.
    if (!moved) return splits;
    // Fitted again, so that a border dragged past a minimum stops there and the proportions kept are the shown ones.
    return dock_splits_of(host, fit_dock_layout(host, splits_of(host, borders)));
}

namespace {

// Window titles, one row per dock area in the order of DockArea.
constexpr auto kDockTitles = text_table<DockArea>({
    {DockArea::Project, "Project Workspace", "Proje Alan\xC4\xB1"},
    {DockArea::Hierarchy, "Hierarchy", "Hiyerar\xC5\x9Fi"},
    {DockArea::Inspector, "Inspector", "Denetleyici (Inspector)"},
    {DockArea::Tools, "Studio Tools", "St\xC3\xBC" "dyo Ara\xC3\xA7lar\xC4\xB1"},
    {DockArea::Viewport, "3D Viewport (WebGPU)", "3D Sahne (WebGPU)"},
});

}  // namespace

std::string_view dock_window_title(DockArea area, Language language) { return kDockTitles(area, language); }

std::string dock_window_name(DockArea area, Language language) {
    return std::string(kDockTitles(area, language)) + "###" + std::string(kDockTitles(area, Language::English));
}

bool click_outside_rect(float x, float y, const UiRect& r) {
    return x < r.x || y < r.y || x > r.x + r.width || y > r.y + r.height;
}

}  // namespace quor::editor
