// A dock tab drawn alone in a "Studio Tools" window over a fresh English editor state with an empty scene: the
// frame checks the UI stacks and that no two recorded items share an id; tests find items by their recorded label.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "editor/app/tools_dock_panel.h"
#include "editor/editor_state.h"
#include "editor/services/renderer_link.h"
#include "engine/render/render_settings.h"
#include "imgui.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {

class DockTabPanelTest : public HeadlessUiTest {
protected:
    explicit DockTabPanelTest(float width = 1400.0f) : HeadlessUiTest(ImVec2(width, 800.0f)), window_width_(width) {}

    void SetUp() override {
        HeadlessUiTest::SetUp();
        state_ = english_state_with_empty_scene();
    }
    void TearDown() override {
        state_.reset();
        HeadlessUiTest::TearDown();
    }
    /// The tab's content, drawn inside the window.
    virtual void draw_tab(ToolsDockContext& ctx) = 0;
    void draw() override {
        tools_dock_items().clear();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(window_width_, 700));
        ImGui::Begin("Studio Tools", nullptr, ImGuiWindowFlags_NoSavedSettings);
        ToolsDockContext ctx{state_.get(), nullptr, nullptr, &link_, nullptr, {}, ""};
        draw_tab(ctx);
        ImGui::End();
        expect_ui_stacks_balanced();
        EXPECT_TRUE(tools_dock_items().shared_ids().empty()) << tools_dock_items().shared_ids().front();
    }
    bool drawn(const std::string& label) const { return tools_dock_items().has(label); }
    /// Clicks the item recorded under `label` in the last frame.
    void press(const std::string& label) {
        ASSERT_TRUE(drawn(label)) << label;
        click(centre_of(tools_dock_items().rect(label)));
    }

    float window_width_;
    std::unique_ptr<EditorState> state_;
    RenderSettings settings_;
    RendererLink link_{nullptr, &settings_, nullptr};
};

}  // namespace quor::editor
