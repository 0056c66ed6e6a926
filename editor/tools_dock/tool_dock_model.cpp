/*
 * Decides which dock tabs a frame shows from one constant table, and keeps a requested football
 * tab alive in workspace mode 0. The hold lives in the caller's ToolDockView:
 * take_tool_tab_request starts it, visible_tool_tabs receives its id as `held`, and
 * settle_tool_tab_hold ends it. Settling needs to know whether the held tab was open, so it runs
 * after the tab bar, once per expanded frame, since each call counts one frame of waiting.
 */
#include "editor/tools_dock/tool_dock_model.h"

namespace quor::editor {
namespace {

using DockRule = ToolTabRule;
using DockTab = ToolTab;

// Row position must equal the enum value, because tool_tab_row indexes by it. Football rows need a
// request id: it is also the id passed to the plugin query. Some Turkish labels are split after a
// hex escape because the next letter, such as e or c, is itself a hex digit.
constexpr std::array<ToolTabRow, kToolTabCount> kToolTabRows = {{
    {DockTab::ContentBrowser, "Content Browser", "\xC4\xB0\xC3\xA7" "erik Taray\xC4\xB1" "c\xC4\xB1", "content_browser", DockRule::Always},
    {DockTab::CodeEditor, "Code Editor", "Kod Edit\xC3\xB6r\xC3\xBC", "project_code", DockRule::Always},
    {DockTab::JovGameManager, "JOV Game Manager", "JOV Oyun Y\xC3\xB6neticisi", "jov_game_manager", DockRule::Football},
    {DockTab::JovModularLab, "JOV Modular Lab", "JOV Mod\xC3\xBCler Lab", "jov_modular_lab", DockRule::Football},
    {DockTab::JovBridge, "JOV 2027 Bridge", "JOV 2027 Bridge", "jov_bridge", DockRule::Football},
    {DockTab::WorldMap, "World & Map", "D\xC3\xBCnya & Hava", "", DockRule::Always},
    {DockTab::LightingSky, "Lighting & Sky", "I\xC5\x9F\xC4\xB1kland\xC4\xB1rma & G\xC3\xB6ky\xC3\xBCz\xC3\xBC", "lighting_sky",
     DockRule::Always},
    {DockTab::Blueprint, "QuorBlueprint", "QuorBlueprint", "", DockRule::Always},
    {DockTab::HudCanvas, "UI / HUD Canvas", "UI / HUD Canvas", "hud_canvas", DockRule::Always},
    {DockTab::Sequencer, "Sequencer", "Sequencer", "", DockRule::Always},
    {DockTab::Shader, "QuorShader", "QuorShader", "", DockRule::Always},
    {DockTab::Texture, "QuorTex", "QuorTex", "", DockRule::Always},
    {DockTab::Sound, "QuorSFX", "QuorSFX", "", DockRule::Always},
    {DockTab::Replay, "Replay Timeline", "Tekrar (Replay)", "", DockRule::JovModes},
    {DockTab::TacticsNav, "Tactics & NavGrid", "Taktik & NavGrid", "", DockRule::JovModes},
    {DockTab::Mesh, "QuorMesh", "QuorMesh", "", DockRule::AllToolsMode},
    {DockTab::SaveTimeTrial, "Save & Time-Trial", "Kay\xC4\xB1t & Parkur", "", DockRule::AllToolsMode},
    {DockTab::ProTools, "Pro Tools", "Pro Ara\xC3\xA7lar", "", DockRule::AllToolsMode},
    {DockTab::Plugins, "Plugins", "Eklentiler (Plugins)", "plugins", DockRule::Always},
    {DockTab::ExportStudio, "Export Studio", "Export Studio", "", DockRule::Always},
    {DockTab::ConsoleProfiler, "Console & Profiler", "Konsol & Profil", "", DockRule::Always},
}};

constexpr bool rows_in_enum_order() {
    for (std::size_t i = 0; i < kToolTabRows.size(); ++i)
        if (static_cast<std::size_t>(kToolTabRows[i].tab) != i) return false;
    return true;
}
// Reordering rows or enumerators on one side only stops the build. So does leaving out trailing
// rows, since value-initialised rows carry tab 0 at a non-zero index.
static_assert(rows_in_enum_order(), "the tab table is indexed by ToolTab");

/// Modes other than 1 and 2 behave as 0.
std::uint8_t dock_mode(std::uint8_t mode) { return (mode == 1 || mode == 2) ? mode : 0; }

// An empty std::function would throw when called, so a missing query counts as no tab enabled.
bool dock_tab_enabled(const TabEnabledQuery& tab_enabled, std::string_view id) { return tab_enabled && tab_enabled(id); }

}  // namespace

const std::array<ToolTabRow, kToolTabCount>& tool_tab_rows() { return kToolTabRows; }

const ToolTabRow& tool_tab_row(ToolTab tab) { return kToolTabRows[static_cast<std::size_t>(tab)]; }

const ToolTabRow* tool_tab_for_request(std::string_view request_id) {
    // Several rows have an empty request id; without this check an empty request would match the
    // first of them, World & Map.
    if (request_id.empty()) return nullptr;
    for (const ToolTabRow& row : kToolTabRows)
        if (row.request_id == request_id) return &row;
    return nullptr;
}

std::vector<ToolTab> visible_tool_tabs(std::uint8_t workspace_mode, std::string_view requested, std::string_view held,
                                       const TabEnabledQuery& tab_enabled) {
    const std::uint8_t mode = dock_mode(workspace_mode);
    std::vector<ToolTab> out;
    for (const ToolTabRow& row : kToolTabRows) {
        bool shown = false;
        switch (row.rule) {
            case DockRule::Always: shown = true; break;
            case DockRule::JovModes: shown = mode != 0; break;
            case DockRule::AllToolsMode: shown = mode == 2; break;
            case DockRule::Football:
                // The plugin check comes first, so neither a request nor a hold can show a
                // disabled tab. In mode 0 an enabled "jov_bridge" appears only while it is
                // requested or held.
                shown = dock_tab_enabled(tab_enabled, row.request_id) &&
                        (mode != 0 || requested == row.request_id || held == row.request_id);
                break;
        }
        if (shown) out.push_back(row.tab);
    }
    return out;
}

void take_tool_tab_request(ToolDockView& view, std::uint8_t workspace_mode, std::string_view requested,
                           const TabEnabledQuery& tab_enabled) {
    const ToolTabRow* row = tool_tab_for_request(requested);
    // Any other request returns without touching the view, so an existing hold continues.
    if (row == nullptr || row->rule != DockRule::Football || dock_mode(workspace_mode) != 0) return;
    if (!dock_tab_enabled(tab_enabled, row->request_id)) return;
    // Stores the row's view of a string literal rather than `requested`, whose characters may not
    // outlive the call while the hold spans frames. A new request replaces the earlier hold and
    // restarts its wait.
    view.held_request = row->request_id;
    view.held_seen_open = false;
    view.held_frames = 0;
}

void settle_tool_tab_hold(ToolDockView& view, std::uint8_t workspace_mode, bool held_open,
                          const TabEnabledQuery& tab_enabled) {
    if (view.held_request.empty()) return;
    // Saturates because the 8-bit counter would wrap to 0 during a long hold.
    if (view.held_frames < 255) ++view.held_frames;
    // With a wait of 3, a tab that never opens survives calls 1 to 3 and is released on call 4.
    // Once it has been open, the first call with `held_open` false releases it, whatever the
    // count.
    const bool release = dock_mode(workspace_mode) != 0 || !dock_tab_enabled(tab_enabled, view.held_request) ||
                         (view.held_seen_open && !held_open) ||
                         (!view.held_seen_open && !held_open && view.held_frames > kToolTabHoldWaitFrames);
    if (release) {
        view = ToolDockView{};
        return;
    }
    // Recorded only after the release test, so the next call can tell a tab the user has left from
    // one still waiting to open.
    if (held_open) view.held_seen_open = true;
}

}  // namespace quor::editor
