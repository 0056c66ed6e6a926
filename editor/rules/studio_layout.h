// The studio window's fixed layout: the dock host below the menu bar and toolbar, and the five main
// windows placed at fixed ratios inside it. Plain rectangles in UI coordinates; no UI toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "editor/texts/ui_texts.h"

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

/// Splits the host: a left column of 21 % (its lower 46 % the hierarchy, the rest the project), of the
/// remaining width the right 23 % the inspector, and of what is left the lower 30 % the tools and the
/// rest the viewport.
DockLayout build_default_dock_layout(const UiRect& host);

/// The window title of an area in the current language; the panels open their windows with it.
std::string_view dock_window_title(DockArea area, Language language);

/// The window's title bar text before any scene is known.
inline constexpr std::string_view kStudioStartTitle = "QuorGameStudio v4.92.5 \xE2\x80\x94 Professional C++20 & WebGPU Studio";

/// What hides the embedded web view for a frame, in the order they are tested.
struct WebViewCover {
    bool project_hub = false;
    bool new_project_modal = false;
    bool new_scene_modal = false;
    bool unsaved_guard = false;
    bool palette_open = false;
    bool shortcuts = false;
    bool dialogue_open = false;
    bool any_popup = false;  ///< only tested when none of the above holds
};

/// True when anything in the cover hides the web view.
bool web_view_covered(const WebViewCover& cover);

/// True when a click at (x, y) (relative to the main viewport) lies outside the rectangle; its edges
/// count as inside.
bool click_outside_rect(float x, float y, const UiRect& rect);

}  // namespace quor::editor
