// The dock's own state: the workspace mode, the main windows' proportions and a layout reset, the tools tab asked
// to the front and the component types window.
#pragma once

#include <cstdint>
#include <string>

namespace quor::editor {

/// How the five main windows share the dock host, as proportions so that they follow the window's size: the left
/// column's share of the host width, the inspector's share of the width right of that column, and the shares of
/// the host height the hierarchy (below the project) and the tools (below the viewport) take. The defaults are the
/// default layout's.
struct DockSplits {
    float left = 0.21f;
    float hierarchy = 0.46f;
    float inspector = 0.23f;
    float tools = 0.30f;
};

struct DockView {
    /// 0 studio, 1 football, 2 full.
    std::uint8_t workspace_mode = 0;
    /// What the user made of the layout by dragging the borders between the windows.
    DockSplits splits;
    /// Back to the default proportions on the next frame.
    bool reset_layout = false;
    /// The tools window's tab to bring to the front next frame (its id), empty for none.
    std::string requested_tool_tab;
    bool show_component_types = false;
    /// The pro tools' proximity scan: its radius in metres and its tag filter (an index of the scan's tag list).
    float scan_radius = 45.0f;
    std::int32_t scan_tag_index = 0;
};

}  // namespace quor::editor
