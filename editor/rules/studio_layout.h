// The studio window's layout: the dock host below the menu bar and toolbar, and the five main windows tiling it
// in the proportions the user gave them by dragging their borders (at first the default ratios), fitted anew to
// every size of the window. Plain rectangles in UI coordinates; no UI toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/texts/ui_texts.h"
#include "editor/views/dock_view.h"

namespace quor::editor {

/// A rectangle in UI coordinates (points, origin top-left).
struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

/// The five main windows, in docking order.
enum class DockArea : std::uint8_t { Project, Hierarchy, Inspector, Tools, Viewport };
inline constexpr std::size_t kDockAreaCount = 5;

/// Rectangles of the five main windows, indexed by DockArea.
using DockLayout = std::array<UiRect, kDockAreaCount>;

/// Height of the menu bar plus the toolbar strip above the dock host: the frame height + 40.
float dock_host_top_offset(float frame_height);

/// The dock host: the main viewport below the top offset, at least 100 high.
UiRect dock_host_rect(const UiRect& viewport, float frame_height);

/// The smallest size a main window is given while the host has room for all of them side by side (0: no
/// minimum along that side, which the host spans).
struct DockMinimum {
    float width = 0.0f;
    float height = 0.0f;
};
DockMinimum dock_area_minimum(DockArea area);

/// Tiles the host with the five windows in the proportions of `splits`: a left column (its lower part the
/// hierarchy, the rest the project), at the right of what remains the inspector, and between them the tools
/// below the viewport. Every border lies on a whole point; no window is smaller than its minimum while the host
/// has room for the minimums (else the minimums share it), and the windows neither overlap nor leave a gap.
DockLayout fit_dock_layout(const UiRect& host, const DockSplits& splits);

/// The default layout: fit_dock_layout with the default proportions (a left column of 21 % of the width with
/// the hierarchy its lower 46 %, the inspector the right 23 % of what remains, the tools the lower 30 %).
DockLayout build_default_dock_layout(const UiRect& host);

/// The proportions of a layout that tiles the host (the inverse of fit_dock_layout).
DockSplits dock_splits_of(const UiRect& host, const DockLayout& layout);

/// The proportions after the user dragged a window of the fitted layout to `taken`: each border of the window
/// that moved goes with it, for the neighbours on its other side too; a border along the host's edge stays, and a
/// border stops where a window on either side would get smaller than its minimum. Unchanged when nothing moved.
DockSplits dock_splits_after_drag(const UiRect& host, const DockSplits& splits, DockArea area, const UiRect& taken);

/// The window title of an area in the current language.
std::string_view dock_window_title(DockArea area, Language language);
/// The name the panels open an area's window with: its title in the language, and after "###" its English title as
/// the window's identity, so that a language switch keeps the window with its scroll, tabs and state.
std::string dock_window_name(DockArea area, Language language);

/// The window's title bar text before any scene is known.
inline constexpr std::string_view kStudioStartTitle = "QuorGameStudio v4.92.5 \xE2\x80\x94 Professional C++20 & WebGPU Studio";

/// True when a click at (x, y) (relative to the main viewport) lies outside the rectangle; its edges
/// count as inside.
bool click_outside_rect(float x, float y, const UiRect& rect);

}  // namespace quor::editor
