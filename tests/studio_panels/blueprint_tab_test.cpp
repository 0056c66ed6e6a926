// The visual-script editor tab drawn in headless UI frames over a real editor state: the wheel zooms around the
// mouse, the middle button pans, pins connect, the right-click menu adds nodes, Delete removes the selected link (not behind a modal).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/app/blueprint_tab.h"
#include "editor/editor_state.h"
#include "editor/operations/blueprint_canvas_model.h"
#include "imgui.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

class BlueprintTab : public HeadlessUiTest {
protected:
    void SetUp() override {
        HeadlessUiTest::SetUp();
        state_ = english_state_with_empty_scene();
        state_->gameplay.blueprint = BlueprintGraph{};
        blueprint_view_state() = BlueprintView{};
    }
    void TearDown() override {
        state_.reset();
        HeadlessUiTest::TearDown();
    }
    void draw() override {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(1200, 700));
        ImGui::Begin("Tools", nullptr, ImGuiWindowFlags_NoSavedSettings);
        draw_blueprint_tab(*state_, nullptr);
        ImGui::End();
        draw_modal_over_panels(modal_);
        expect_ui_stacks_balanced();
    }
    BlueprintGraph& graph() { return state_->gameplay.blueprint; }
    const std::map<std::string, UiRect>& rects() { return blueprint_item_rects(); }
    Vec2 canvas_origin() {
        const UiRect& c = rects().at("canvas");
        return Vec2{c.x, c.y};
    }

    std::unique_ptr<EditorState> state_;
    bool modal_ = false;  ///< a modal window lies over the tab
};

TEST_F(BlueprintTab, WheelZoomsAroundTheMouseAndTheMiddleButtonPans) {
    const std::uint32_t id = graph().add_node(BlueprintNodeKind::ManualFire, 200.0f, 100.0f);
    frame();
    const UiRect node = rects().at("node:" + std::to_string(id));
    const ImVec2 corner(node.x, node.y);
    move_to(corner);
    frame([&](ImGuiIO& io) { io.AddMouseWheelEvent(0.0f, 2.0f); });
    frame();
    BlueprintView& v = blueprint_view_state();
    EXPECT_FLOAT_EQ(v.zoom, 1.2f);
    const UiRect after = rects().at("node:" + std::to_string(id));
    EXPECT_NEAR(after.x, corner.x, 0.01f);
    EXPECT_NEAR(after.y, corner.y, 0.01f);
    EXPECT_NEAR(after.width, 196.0f * 1.2f, 0.01f);

    const Vec2 pan = v.pan;
    const Vec2 o = canvas_origin();
    move_to(ImVec2(o.x + 30.0f, o.y + 300.0f));
    frame([](ImGuiIO& io) { io.AddMouseButtonEvent(2, true); });
    for (int i = 1; i <= 4; ++i) move_to(ImVec2(o.x + 30.0f + 10.0f * i, o.y + 300.0f - 5.0f * i));
    frame([](ImGuiIO& io) { io.AddMouseButtonEvent(2, false); });
    EXPECT_NEAR(v.pan.x - pan.x, 40.0f, 0.01f);
    EXPECT_NEAR(v.pan.y - pan.y, -20.0f, 0.01f);
}

TEST_F(BlueprintTab, PinsConnectAndDeleteRemovesTheSelectedLink) {
    const std::uint32_t fire = graph().add_node(BlueprintNodeKind::ManualFire, 40.0f, 60.0f);
    const std::uint32_t toast = graph().add_node(BlueprintNodeKind::BroadcastToast, 400.0f, 60.0f, 1.0f, 0.0f, "Hi");
    frame();
    click(at(rects(), "true:" + std::to_string(fire)));
    EXPECT_EQ(blueprint_view_state().pending_source, fire);
    click(at(rects(), "in:" + std::to_string(toast)));
    ASSERT_EQ(graph().links.size(), 1u);
    EXPECT_EQ(blueprint_view_state().pending_source, 0u);

    // A click on the link selects it; Delete removes it with the mouse elsewhere.
    const UiRect a = rects().at("true:" + std::to_string(fire));
    const UiRect b = rects().at("in:" + std::to_string(toast));
    const ImVec2 middle((a.x + a.width * 0.5f + b.x + b.width * 0.5f) * 0.5f, a.y + a.height * 0.5f);
    click(middle);
    EXPECT_EQ(blueprint_view_state().selected_link, graph().links[0].id);
    move_to(ImVec2(5.0f, 690.0f));
    // Behind a modal the Delete is the modal's: the link stays.
    modal_ = true;
    frame();
    keys({ImGuiKey_Delete});
    EXPECT_EQ(graph().links.size(), 1u);
    modal_ = false;
    frame();
    frame();
    keys({ImGuiKey_Delete});
    EXPECT_TRUE(graph().links.empty());
    EXPECT_EQ(state_->services.log.toast_text, "Disconnected Blueprint link");
}

// A key earlier in the same batch of events that asks for a modal (Ctrl+Q asking the unsaved-changes guard, Ctrl+N,
// F1) puts it over the tab before any frame has drawn it: a Delete of that batch is the modal's, as the key table has
// it, and the selected link stays.
TEST_F(BlueprintTab, DeleteWaitsBehindAModalAskedInTheSameBatchOfEvents) {
    const struct {
        const char* modal;
        void (*ask)(EditorState&, bool);
    } asked[] = {
        {"the unsaved-changes guard", [](EditorState& s, bool on) { s.modals.show_unsaved_guard = on; }},
        {"New Project", [](EditorState& s, bool on) { s.modals.show_new_project_modal = on; }},
        {"New Scene", [](EditorState& s, bool on) { s.modals.show_new_scene_modal = on; }},
        {"the project hub", [](EditorState& s, bool on) { s.modals.show_project_hub = on; }},
        {"the shortcut reference", [](EditorState& s, bool on) { s.viewport.show_shortcuts = on; }},
    };
    for (const auto& row : asked) {
        graph() = BlueprintGraph{};
        blueprint_view_state() = BlueprintView{};
        const std::uint32_t fire = graph().add_node(BlueprintNodeKind::ManualFire, 40.0f, 60.0f);
        const std::uint32_t toast = graph().add_node(BlueprintNodeKind::BroadcastToast, 400.0f, 60.0f, 1.0f, 0.0f, "Hi");
        ASSERT_TRUE(graph().connect(fire, toast, false)) << row.modal;
        blueprint_view_state().selected_link = graph().links[0].id;
        frame();
        frame([&](ImGuiIO& io) {
            row.ask(*state_, true);
            io.AddKeyEvent(ImGuiKey_Delete, true);
        });
        frame([](ImGuiIO& io) { io.AddKeyEvent(ImGuiKey_Delete, false); });
        EXPECT_EQ(graph().links.size(), 1u) << row.modal << ": the Delete acted behind it";
        // Once it is gone the Delete is the tab's again.
        row.ask(*state_, false);
        frame();
        keys({ImGuiKey_Delete});
        EXPECT_TRUE(graph().links.empty()) << row.modal;
    }
}

TEST_F(BlueprintTab, RightClickMenuAddsANodeWhereItOpened) {
    frame();
    const Vec2 o = canvas_origin();
    const ImVec2 where(o.x + 212.0f, o.y + 112.0f);
    click(where, 1);
    ASSERT_TRUE(rects().count("sub:2"));
    click(at(rects(), "sub:2"));
    const std::string item = "menu:" + std::to_string(static_cast<int>(BlueprintNodeKind::SpawnProp));
    ASSERT_TRUE(rects().count(item));
    click(at(rects(), item));
    ASSERT_EQ(graph().nodes.size(), 1u);
    const BlueprintNode& n = graph().nodes[0];
    EXPECT_EQ(n.kind, BlueprintNodeKind::SpawnProp);
    EXPECT_EQ(n.text, "Cube");
    EXPECT_FLOAT_EQ(n.x, 200.0f);  // (212 - pan 12) / zoom 1
    EXPECT_FLOAT_EQ(n.y, 100.0f);
    EXPECT_EQ(blueprint_view_state().selected_node, n.id);
    EXPECT_TRUE(rects().count("delete"));  // the inspector shows the selected node
    click(at(rects(), "delete"));
    EXPECT_TRUE(graph().nodes.empty());
}

TEST_F(BlueprintTab, FireTestRunsTheGraphAndPlusNodeAddsABranch) {
    const std::uint32_t fire = graph().add_node(BlueprintNodeKind::ManualFire);
    const std::uint32_t toast = graph().add_node(BlueprintNodeKind::BroadcastToast, 300.0f, 40.0f, 1.0f, 0.0f, "Fired!");
    graph().connect(fire, toast);
    frame();
    click(at(rects(), "fire"));
    EXPECT_EQ(state_->services.log.toast_text, "Fired!");
    graph().enabled = false;
    state_->services.log.toast_text.clear();
    click(at(rects(), "fire"));
    EXPECT_TRUE(state_->services.log.toast_text.empty());
    click(at(rects(), "add"));
    ASSERT_EQ(graph().nodes.size(), 3u);
    EXPECT_EQ(graph().nodes.back().kind, BlueprintNodeKind::Branch);
    EXPECT_FLOAT_EQ(graph().nodes.back().x, 188.0f);  // n = 2: 88 + 100
    EXPECT_FLOAT_EQ(graph().nodes.back().y, 108.0f);  // 72 + 36
}

}  // namespace
}  // namespace quor::editor
