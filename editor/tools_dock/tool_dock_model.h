// The Studio Tools dock as data: its twenty-one tabs in drawing order with their labels, request ids and the rule
// that shows each, and which of them a frame shows for a workspace mode, a pending request and the plugins'
// enabled tabs. No UI toolkit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace quor::editor {

/// The dock's tabs, in drawing order.
enum class ToolTab : std::uint8_t {
    ContentBrowser,
    CodeEditor,
    JovGameManager,
    JovModularLab,
    JovBridge,
    WorldMap,
    LightingSky,
    Blueprint,
    HudCanvas,
    Sequencer,
    Shader,
    Texture,
    Sound,
    Replay,
    TacticsNav,
    Mesh,
    SaveTimeTrial,
    ProTools,
    Plugins,
    ExportStudio,
    ConsoleProfiler,
};
inline constexpr std::size_t kToolTabCount = 21;

/// When a tab is shown.
enum class ToolTabRule : std::uint8_t {
    Always,
    Football,      ///< modes 1 and 2: while its plugin tab is enabled; else only while requested and enabled
    JovModes,      ///< workspace modes 1 and 2
    AllToolsMode,  ///< workspace mode 2
};

/// One row of the tab table.
struct ToolTabRow {
    ToolTab tab;
    std::string_view english;
    std::string_view turkish;     ///< the English label where the tab has no Turkish one
    std::string_view request_id;  ///< empty for tabs no request can bring forward
    ToolTabRule rule;
};

/// The table, in drawing order (index = ToolTab).
const std::array<ToolTabRow, kToolTabCount>& tool_tab_rows();
/// The row of a tab.
const ToolTabRow& tool_tab_row(ToolTab tab);
/// The tab of a request id; none for an id of no row (also the empty one).
const ToolTabRow* tool_tab_for_request(std::string_view request_id);

/// Answers whether an enabled plugin lists a studio tab id.
using TabEnabledQuery = std::function<bool(std::string_view tab_id)>;

/// The tabs one frame shows, in drawing order: workspace modes other than 1 and 2 count as 0; `requested` is the
/// pending request id, `held` the football tab the dock keeps after a request in mode 0 (empty for none).
std::vector<ToolTab> visible_tool_tabs(std::uint8_t workspace_mode, std::string_view requested, std::string_view held,
                                       const TabEnabledQuery& tab_enabled);

/// The dock's own state between frames: in workspace mode 0 a requested football tab exists only while it is
/// requested, yet the UI brings a requested tab to the front one frame later; the dock therefore holds such a
/// tab (by request id) until the user has seen it and picked another tab, or its plugin tab is turned off.
struct ToolDockView {
    std::string_view held_request;  ///< request id of the held football tab; empty for none
    bool held_seen_open = false;    ///< the held tab has been the open tab
    std::uint8_t held_frames = 0;   ///< expanded frames since the hold began
};
/// Expanded frames a held tab may wait to become the open one before the hold ends.
inline constexpr std::uint8_t kToolTabHoldWaitFrames = 3;

/// What a frame of the dock does with a pending request in a mode: the football tab to hold from now on (empty for
/// none) given the current hold; a request for a football tab in mode 0 holds it while its plugin tab is enabled.
void take_tool_tab_request(ToolDockView& view, std::uint8_t workspace_mode, std::string_view requested,
                           const TabEnabledQuery& tab_enabled);
/// After the tab bar: the held tab was the open one this frame (`held_open`) or not; the hold ends once the tab was
/// seen open and another is open now, when it did not open within kToolTabHoldWaitFrames frames, when the mode is
/// no longer 0, or when its plugin tab is off.
void settle_tool_tab_hold(ToolDockView& view, std::uint8_t workspace_mode, bool held_open,
                          const TabEnabledQuery& tab_enabled);

}  // namespace quor::editor
