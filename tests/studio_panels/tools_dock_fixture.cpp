// The tools dock's test fixture.
#include "tests/studio_panels/tools_dock_fixture.h"

#include "editor/app/studio_modals.h"
#include "editor/app/game_manager_panel.h"
#include "editor/editor_state.h"
#include "editor/tools_dock/tool_dock_model.h"
#include "plugins/builtin_studio_plugins.h"

namespace quor::editor {

// Builds a fresh editor state for each test, draws the dock with its overlays each frame and turns
// labels into clicks. A click goes to the rectangle recorded for the label in an earlier frame, so
// an item must have been drawn before it can be pressed.
ToolsDock::ToolsDock() : HeadlessUiTest(ImVec2(3000.0f, 1000.0f)) {}
// Defined here because the header only declares EditorState, and unique_ptr needs the complete
// type to delete it.
ToolsDock::~ToolsDock() = default;

void ToolsDock::SetUp() {
    HeadlessUiTest::SetUp();
    state_ = english_state_with_empty_scene();
    // The dock's state is not a member of the fixture, so what an earlier test left is reset by
    // hand.
    tools_dock_state().view = ToolDockView{};
    tools_dock_state().last_export = ExportResults{};
    tools_dock_state().export_platform = kHostExportPlatform;
    set_football_plugin(false);
}

void ToolsDock::TearDown() {
    state_.reset();
    HeadlessUiTest::TearDown();
}

void ToolsDock::set_football_plugin(bool enabled) {
    state_->plugins.manager.set_enabled(kGameManagerPluginId, enabled);
}

void ToolsDock::draw() {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(window_size_);
    if (ImGui::Begin("Studio Tools")) {
        ToolsDockContext ctx{state_.get(), &shell_, nullptr, &link_, &stats_, {}, ""};
        draw_bottom_tools_panel(ctx);
    }
    // ImGui requires End even when Begin returned false.
    ImGui::End();
    draw_shortcuts_modal(state_->viewport, state_->modals);
    draw_dialogue_overlay(*state_);
    expect_ui_stacks_balanced();
    EXPECT_TRUE(tools_dock_items().shared_ids().empty()) << tools_dock_items().shared_ids().front();
}

std::vector<std::string> ToolsDock::drawn_tabs() const {
    std::vector<std::string> out;
    for (const ToolTabRow& row : tool_tab_rows())
        if (tools_dock_items().has(row.english)) out.emplace_back(row.english);
    return out;
}

void ToolsDock::open_tab(ToolTab tab) {
    frame();  // a new window's first frame lays out nothing yet
    frame();
    const std::string label(tool_tab_row(tab).english);
    ASSERT_TRUE(tools_dock_items().has(label)) << label;
    click(centre_of(tools_dock_items().rect(label)));
    frame();
    ASSERT_EQ(tools_dock_state().open_tab, tab) << label;
}

// Draws no settling frame of its own after the click; callers add one when they need the new
// layout.
void ToolsDock::press(const std::string& label) {
    ASSERT_TRUE(tools_dock_items().has(label)) << label;
    click(centre_of(tools_dock_items().rect(label)));
}

}  // namespace quor::editor
