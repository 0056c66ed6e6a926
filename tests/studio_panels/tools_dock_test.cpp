// The Studio Tools dock drawn in headless UI frames over a real editor state: which tabs a workspace mode and the
// plugins show, tab requests, every tab drawn in both languages, and the tab bars' arrows and open tabs.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <thread>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/app/game_manager_panel.h"
#include "editor/app/modal_keys.h"
#include "editor/editor_state.h"
#include "editor/lab_tabs/game_manager_tab.h"
#include "editor/commands/studio_keys.h"
#include "engine/render/render_settings.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "tests/studio_panels/tools_dock_fixture.h"

namespace quor::editor {
namespace {

/// Every tab of the table in English, in order.
std::vector<std::string> labels_of(const std::vector<ToolTab>& tabs) {
    std::vector<std::string> out;
    for (const ToolTab t : tabs) out.emplace_back(tool_tab_row(t).english);
    return out;
}

TEST_F(ToolsDock, ShowsTheTabsOfEachWorkspaceModeAndPluginState) {
    struct Case {
        std::uint8_t mode;
        bool plugin;
        std::size_t count;
    };
    for (const Case c : {Case{0, false, 13}, Case{0, true, 13}, Case{1, false, 15}, Case{1, true, 18},
                         Case{2, false, 18}, Case{2, true, 21}, Case{7, true, 13}}) {
        state_->dock.workspace_mode = c.mode;
        set_football_plugin(c.plugin);
        frame();
        const auto expected = labels_of(visible_tool_tabs(c.mode, "", "", [this](std::string_view id) {
            return state_->plugins.manager.is_tab_enabled(id);
        }));
        EXPECT_EQ(drawn_tabs(), expected) << int(c.mode) << " " << c.plugin;
        EXPECT_EQ(drawn_tabs().size(), c.count) << int(c.mode) << " " << c.plugin;
    }
    // Mode 0 holds exactly rows 1, 2, 6 to 13 and 19 to 21.
    state_->dock.workspace_mode = 0;
    frame();
    EXPECT_EQ(drawn_tabs(), (std::vector<std::string>{"Content Browser", "Code Editor", "World & Map", "Lighting & Sky",
                                                      "QuorBlueprint", "UI / HUD Canvas", "Sequencer", "QuorShader",
                                                      "QuorTex", "QuorSFX", "Plugins", "Export Studio",
                                                      "Console & Profiler"}));
}

TEST_F(ToolsDock, RequestsBringTheirTabForwardAndAreClearedEvenWhenNothingMatches) {
    frame();
    state_->dock.requested_tool_tab = "lighting_sky";
    frame();
    frame();
    EXPECT_EQ(tools_dock_state().open_tab, ToolTab::LightingSky);
    EXPECT_TRUE(state_->dock.requested_tool_tab.empty());
    state_->dock.requested_tool_tab = "no_such_tab";
    frame();
    frame();
    EXPECT_EQ(tools_dock_state().open_tab, ToolTab::LightingSky);
    EXPECT_TRUE(state_->dock.requested_tool_tab.empty());
    // A football tab requested in mode 0 with its plugin on is shown and brought forward; in mode 1 without the
    // plugin, a request shows nothing and is cleared.
    set_football_plugin(true);
    state_->dock.requested_tool_tab = "jov_bridge";
    frame();
    frame();
    EXPECT_EQ(tools_dock_state().open_tab, ToolTab::JovBridge);
    set_football_plugin(false);
    state_->dock.workspace_mode = 1;
    state_->dock.requested_tool_tab = "jov_modular_lab";
    frame();
    frame();
    EXPECT_FALSE(tools_dock_items().has("JOV Modular Lab"));
    EXPECT_TRUE(state_->dock.requested_tool_tab.empty());
}

TEST_F(ToolsDock, EveryTabDrawsInBothLanguagesWithItsStacksBalanced) {
    state_->dock.workspace_mode = 2;
    set_football_plugin(true);
    state_->document.scene = Scene{};
    state_->load_template(ProjectTemplate::FootballStadium);
    for (const bool turkish : {false, true}) {
        state_->language = language_of(turkish);
        for (const ToolTabRow& row : tool_tab_rows()) {
            frame();
            ASSERT_TRUE(tools_dock_items().has(row.english)) << row.english;
            click(centre_of(tools_dock_items().rect(row.english)));
            frame();
            EXPECT_EQ(tools_dock_state().open_tab, row.tab) << row.english << " turkish=" << turkish;
        }
    }
}



/// The tab bars drawn in the last frame: their right edges (where the scroll arrows sit), by bar.
std::map<ImGuiID, float> drawn_tab_bar_edges() {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    std::map<ImGuiID, float> edges;
    for (int i = 0; i < g.TabBars.GetMapSize(); ++i)
        if (const ImGuiTabBar* bar = g.TabBars.TryGetMapData(i))
            if (bar->CurrFrameVisible == g.FrameCount) edges[bar->ID] = bar->BarRect.Max.x;
    return edges;
}

ImGuiTabBar* tab_bar(ImGuiID id) { return ImGui::GetCurrentContext()->TabBars.GetByKey(id); }

// In the dock at its size in the studio's window, every tab bar (the dock's own and the game manager's) keeps its
// right edge, and so its scroll arrows, whichever tab is open: a tab whose content needs a scrollbar scrolls below
// the bar, so repeated clicks on an arrow land on it every time.
TEST_F(ToolsDock, TabBarsKeepTheirArrowsInPlaceWhateverTheOpenTabHolds) {
    const float frame_height = 15.0f + 2 * 4.5f;
    const UiRect area = build_default_dock_layout(dock_host_rect(UiRect{0, 0, 1480, 920}, frame_height))[
        static_cast<std::size_t>(DockArea::Tools)];
    window_size_ = ImVec2(area.width, area.height);
    state_->dock.workspace_mode = 2;
    set_football_plugin(true);
    frame();
    frame();
    const ImGuiID outer = ImHashStr("##ToolTabs", 0, ImGui::FindWindowByName("Studio Tools")->ID);
    ASSERT_NE(tab_bar(outer), nullptr);
    std::map<ImGuiID, float> first_edges;
    std::set<float> outer_edges;
    std::size_t tabs_seen = 0, sub_tabs_seen = 0;
    const auto open_and_compare = [&](ImGuiTabBar* bar, ImGuiID tab, const std::string& what) {
        bar->NextSelectedTabId = tab;
        for (int i = 0; i < 3; ++i) frame();  // opens, lays out its content, shows a scrollbar if it wants one
        for (const auto& [id, edge] : drawn_tab_bar_edges()) {
            const auto [it, first] = first_edges.emplace(id, edge);
            if (!first) { EXPECT_EQ(edge, it->second) << what; }
            if (id == outer) outer_edges.insert(edge);
        }
    };
    std::vector<ImGuiID> tabs;
    for (const ImGuiTabItem& t : tab_bar(outer)->Tabs) tabs.push_back(t.ID);
    for (const ImGuiID tab : tabs) {
        open_and_compare(tab_bar(outer), tab, "dock tab " + std::to_string(tabs_seen));
        ++tabs_seen;
        // A tab with a tab bar of its own: each of its tabs too.
        for (const auto& [id, edge] : drawn_tab_bar_edges()) {
            if (id == outer) continue;
            std::vector<ImGuiID> sub;
            for (const ImGuiTabItem& t : tab_bar(id)->Tabs) sub.push_back(t.ID);
            for (const ImGuiID s : sub) {
                if (tab_bar(id) == nullptr) break;
                open_and_compare(tab_bar(id), s, "sub tab " + std::to_string(sub_tabs_seen));
                ++sub_tabs_seen;
            }
        }
    }
    EXPECT_EQ(tabs_seen, kToolTabCount);
    EXPECT_GT(sub_tabs_seen, 20u);
    EXPECT_EQ(outer_edges.size(), 1u);
}

// A language switch keeps the open tab of every tab bar in the dock (its own with the Component Types tab, the game
// manager's cockpit and lab tabs): each tab, opened in English, is still the open one after a frame in Turkish and
// after the switch back; the bar never falls back to its first tab.
TEST_F(ToolsDock, ALanguageSwitchKeepsTheOpenTabOfEveryBar) {
    state_->dock.workspace_mode = 2;
    state_->dock.show_component_types = true;
    set_football_plugin(true);
    frame();
    frame();
    const ImGuiID outer = ImHashStr("##ToolTabs", 0, ImGui::FindWindowByName("Studio Tools")->ID);
    ASSERT_NE(tab_bar(outer), nullptr);
    std::size_t tabs_seen = 0, sub_tabs_seen = 0;
    const auto expect_kept = [&](ImGuiID bar_id, ImGuiID tab, const std::string& what) {
        state_->language = Language::English;
        tab_bar(bar_id)->NextSelectedTabId = tab;
        frame();
        frame();
        ASSERT_EQ(tab_bar(bar_id)->SelectedTabId, tab) << what << " did not open";
        for (const Language language : {Language::Turkish, Language::English}) {
            state_->language = language;
            frame();
            frame();
            ASSERT_NE(tab_bar(bar_id), nullptr) << what;
            EXPECT_EQ(tab_bar(bar_id)->SelectedTabId, tab)
                << what << " after the switch to " << (is_turkish(language) ? "Turkish" : "English");
        }
    };
    std::vector<ImGuiID> tabs;
    for (const ImGuiTabItem& t : tab_bar(outer)->Tabs) tabs.push_back(t.ID);
    for (const ImGuiID tab : tabs) {
        expect_kept(outer, tab, "dock tab " + std::to_string(tabs_seen));
        ++tabs_seen;
        // A tab with a tab bar of its own: each of its tabs too.
        for (const auto& [id, edge] : drawn_tab_bar_edges()) {
            if (id == outer) continue;
            std::vector<ImGuiID> sub;
            for (const ImGuiTabItem& t : tab_bar(id)->Tabs) sub.push_back(t.ID);
            for (const ImGuiID s : sub) {
                expect_kept(id, s, "sub tab " + std::to_string(sub_tabs_seen));
                ++sub_tabs_seen;
            }
            tab_bar(outer)->NextSelectedTabId = tab;
        }
    }
    EXPECT_EQ(tabs_seen, kToolTabCount + 1) << "every tool tab and Component Types";
    EXPECT_EQ(sub_tabs_seen, cockpit_core_tabs().size() + lab_sub_tab_slots().size()) << "the game manager's tabs";
}

}  // namespace
}  // namespace quor::editor
