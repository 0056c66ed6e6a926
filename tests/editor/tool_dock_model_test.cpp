// Which tabs the Studio Tools dock shows by workspace mode, request and plugin state, and how it holds a football
// tab requested in the plain workspace until the user has seen it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "editor/tools_dock/tool_dock_model.h"

namespace quor::editor {
namespace {

using T = ToolTab;

TabEnabledQuery enabled_set(std::set<std::string> ids) {
    return [ids = std::move(ids)](std::string_view id) { return ids.count(std::string(id)) != 0; };
}
const std::set<std::string> kAllFootball = {"jov_game_manager", "jov_modular_lab", "jov_bridge"};

std::vector<T> all_tabs() {
    std::vector<T> out;
    for (const ToolTabRow& row : tool_tab_rows()) out.push_back(row.tab);
    return out;
}

TEST(ToolDockModel, TabsByModeRequestAndPlugins) {
    const std::vector<T> plain = {T::ContentBrowser, T::CodeEditor, T::WorldMap, T::LightingSky, T::Blueprint,
                                  T::HudCanvas,      T::Sequencer,  T::Shader,   T::Texture,     T::Sound,
                                  T::Plugins,        T::ExportStudio, T::ConsoleProfiler};
    struct Row {
        std::uint8_t mode;
        std::string requested;
        std::string held;
        std::set<std::string> enabled;
        std::vector<T> tabs;
    };
    std::vector<T> jov = {T::ContentBrowser, T::CodeEditor, T::JovGameManager, T::JovModularLab, T::JovBridge,
                          T::WorldMap,       T::LightingSky, T::Blueprint,     T::HudCanvas,     T::Sequencer,
                          T::Shader,         T::Texture,    T::Sound,          T::Replay,        T::TacticsNav,
                          T::Plugins,        T::ExportStudio, T::ConsoleProfiler};
    std::vector<T> with_bridge = plain;
    with_bridge.insert(with_bridge.begin() + 2, T::JovBridge);
    std::vector<T> jov_without_lab = jov;
    std::erase(jov_without_lab, T::JovModularLab);
    std::vector<T> all_tools_no_plugins = all_tabs();
    for (T t : {T::JovGameManager, T::JovModularLab, T::JovBridge}) std::erase(all_tools_no_plugins, t);
    const std::vector<Row> rows = {
        {0, "", "", kAllFootball, plain},
        {7, "", "", kAllFootball, plain},                       // any other mode behaves as 0
        {255, "jov_bridge", "", {}, plain},                     // requested but not enabled
        {0, "jov_bridge", "", kAllFootball, with_bridge},       // requested in mode 0: shown in that frame
        {0, "", "jov_bridge", kAllFootball, with_bridge},       // held by the dock after the request
        {0, "", "jov_bridge", {}, plain},                       // held, but its plugin tab went off
        {0, "Jov_Bridge", "", kAllFootball, plain},             // ids match exactly
        {0, "nonsense", "", kAllFootball, plain},
        {1, "", "", kAllFootball, jov},
        {1, "jov_modular_lab", "", {"jov_game_manager", "jov_bridge"}, jov_without_lab},
        {2, "", "", kAllFootball, all_tabs()},
        {2, "", "", {}, all_tools_no_plugins},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(visible_tool_tabs(r.mode, r.requested, r.held, enabled_set(r.enabled)), r.tabs)
            << "mode " << int(r.mode) << " request '" << r.requested << "' held '" << r.held << "'";
    }
    EXPECT_EQ(plain.size(), 13u);
    EXPECT_EQ(jov.size(), 18u);
    EXPECT_EQ(all_tabs().size(), 21u);
    // Without a plugin manager no football tab shows.
    EXPECT_EQ(visible_tool_tabs(2, "jov_bridge", "", {}), all_tools_no_plugins);
}

TEST(ToolDockModel, LabelsAndRequestIds) {
    const ToolTabRow& world = tool_tab_row(T::WorldMap);
    EXPECT_EQ(world.english, "World & Map");
    EXPECT_EQ(world.turkish, "D\xC3\xBCnya & Hava");
    EXPECT_TRUE(world.request_id.empty());
    EXPECT_EQ(tool_tab_row(T::Plugins).turkish, "Eklentiler (Plugins)");
    EXPECT_EQ(tool_tab_row(T::JovBridge).turkish, "JOV 2027 Bridge");  // no Turkish twin
    const std::vector<std::pair<std::string, T>> ids = {
        {"content_browser", T::ContentBrowser}, {"project_code", T::CodeEditor}, {"jov_game_manager", T::JovGameManager},
        {"jov_modular_lab", T::JovModularLab},  {"jov_bridge", T::JovBridge},     {"lighting_sky", T::LightingSky},
        {"hud_canvas", T::HudCanvas},           {"plugins", T::Plugins}};
    std::size_t with_id = 0;
    for (const ToolTabRow& row : tool_tab_rows()) with_id += row.request_id.empty() ? 0 : 1;
    EXPECT_EQ(with_id, ids.size());
    for (const auto& [id, tab] : ids) {
        ASSERT_NE(tool_tab_for_request(id), nullptr) << id;
        EXPECT_EQ(tool_tab_for_request(id)->tab, tab) << id;
    }
    EXPECT_EQ(tool_tab_for_request(""), nullptr);
    EXPECT_EQ(tool_tab_for_request("component_types"), nullptr);
}

TEST(ToolDockModel, AFootballTabRequestedInModeZeroIsHeldUntilSeenAndLeft) {
    const TabEnabledQuery on = enabled_set(kAllFootball);
    ToolDockView view;
    // Requests that hold nothing: other modes, tabs that are not football tabs, disabled plugin tabs.
    take_tool_tab_request(view, 1, "jov_bridge", on);
    take_tool_tab_request(view, 0, "plugins", on);
    take_tool_tab_request(view, 0, "jov_bridge", enabled_set({}));
    EXPECT_TRUE(view.held_request.empty());

    take_tool_tab_request(view, 0, "jov_bridge", on);
    EXPECT_EQ(view.held_request, "jov_bridge");
    settle_tool_tab_hold(view, 0, false, on);  // the request's frame: selected from the next frame on
    EXPECT_EQ(view.held_request, "jov_bridge");
    settle_tool_tab_hold(view, 0, true, on);   // open
    settle_tool_tab_hold(view, 0, true, on);
    EXPECT_EQ(view.held_request, "jov_bridge");
    settle_tool_tab_hold(view, 0, false, on);  // the user picked another tab
    EXPECT_TRUE(view.held_request.empty());

    // A hold ends when the mode changes or the plugin tab goes off.
    take_tool_tab_request(view, 0, "jov_game_manager", on);
    settle_tool_tab_hold(view, 1, true, on);
    EXPECT_TRUE(view.held_request.empty());
    take_tool_tab_request(view, 0, "jov_game_manager", on);
    settle_tool_tab_hold(view, 0, true, enabled_set({}));
    EXPECT_TRUE(view.held_request.empty());
    // A tab that never opens is given up after a few frames.
    take_tool_tab_request(view, 0, "jov_modular_lab", on);
    for (int k = 0; k < kToolTabHoldWaitFrames; ++k) settle_tool_tab_hold(view, 0, false, on);
    EXPECT_EQ(view.held_request, "jov_modular_lab");
    settle_tool_tab_hold(view, 0, false, on);
    EXPECT_TRUE(view.held_request.empty());
}

}  // namespace
}  // namespace quor::editor
