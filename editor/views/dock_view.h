// The dock's own state: the workspace mode, a layout reset, the tools tab asked to the front and the component
// types window.
#pragma once

#include <cstdint>
#include <string>

namespace quor::editor {

struct DockView {
    /// 0 studio, 1 football, 2 full.
    std::uint8_t workspace_mode = 0;
    bool reset_layout = false;
    /// The tools window's tab to bring to the front next frame (its id), empty for none.
    std::string requested_tool_tab;
    bool show_component_types = false;
    /// The pro tools' proximity scan: its radius in metres and its tag filter (an index of the scan's tag list).
    float scan_radius = 45.0f;
    std::int32_t scan_tag_index = 0;
};

}  // namespace quor::editor
