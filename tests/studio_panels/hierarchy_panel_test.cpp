// The hierarchy window drawn in headless UI frames (display size and fonts, no back end), with the mouse and keys
// fed through the UI's input queue.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "editor/app/hierarchy_panel.h"
#include "editor/editor_state.h"
#include "imgui.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

class HierarchyPanel : public HeadlessUiTest {
protected:
    void SetUp() override {
        HeadlessUiTest::SetUp();
        state_ = english_state_with_empty_scene();
    }
    void TearDown() override {
        state_.reset();
        HeadlessUiTest::TearDown();
    }

    /// The hierarchy window at a fixed place.
    void draw() override {
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::SetNextWindowSize(ImVec2(360, 600));
        ImGui::Begin("Hierarchy");
        draw_hierarchy_panel_body(*state_);
        ImGui::End();
        draw_modal_over_panels(modal_);
    }
    ImVec2 row(std::uint64_t id) const { return at(last_hierarchy_layout().rows, id); }

    std::unique_ptr<EditorState> state_;
    bool modal_ = false;  ///< a modal window lies over the hierarchy
};

TEST_F(HierarchyPanel, ClickSelectsAndDragReparentsOrIsRefusedForACycle) {
    Scene& scene = state_->document.scene;
    const std::uint64_t a = scene.spawn("Alpha", Transform64{});
    const std::uint64_t b = scene.spawn("Bravo", Transform64{});
    frame();
    click(row(b));
    ASSERT_TRUE(state_->document.selected_entity.has_value());
    EXPECT_EQ(*state_->document.selected_entity, b);

    drag(row(a), row(b));
    ASSERT_TRUE(scene.get(a)->parent.has_value()) << "Alpha dropped onto Bravo";
    EXPECT_EQ(*scene.get(a)->parent, b);
    EXPECT_EQ(state_->services.log.toast_text, "Reparented entity");

    // Bravo onto its own child: refused, nothing changes.
    drag(row(b), row(a));
    EXPECT_FALSE(scene.get(b)->parent.has_value());
    EXPECT_EQ(state_->services.log.toast_text, "Cyclic reparent blocked");

    // Alpha onto the scene root line: no parent again.
    drag(row(a), centre_of(last_hierarchy_layout().scene_root));
    EXPECT_FALSE(scene.get(a)->parent.has_value());
    EXPECT_EQ(state_->services.log.toast_text, "Moved entity to scene root");
}

TEST_F(HierarchyPanel, InlineRenameCommitsOnEnterAndEscapeKeepsTheName) {
    Scene& scene = state_->document.scene;
    const std::uint64_t a = scene.spawn("Alpha", Transform64{});
    struct Case {
        const char* typed;
        ImGuiKey key;
        const char* name_after;
    };
    const Case cases[] = {
        {"Goal Post", ImGuiKey_Enter, "Goal Post"},
        {"Ignored", ImGuiKey_Escape, "Goal Post"},
        {"", ImGuiKey_Enter, "Goal Post"},  // an emptied field commits nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        state_->hierarchy.rename_entity = a;
        state_->hierarchy.rename_buffer = scene.get(a)->name;
        state_->hierarchy.rename_focus_pending = true;
        frame();
        frame();  // the field takes the keyboard with its whole text selected
        frame();
        EXPECT_TRUE(ImGui::GetIO().WantTextInput);
        if (*c.typed == '\0') {
            keys({ImGuiKey_Backspace});
        } else {
            type(c.typed);
        }
        keys({c.key});
        EXPECT_FALSE(state_->hierarchy.rename_entity.has_value());
        EXPECT_EQ(scene.get(a)->name, c.name_after);
    }
    // An Escape for a modal that opened over the field leaves the rename open, its name as it was.
    state_->hierarchy.rename_entity = a;
    state_->hierarchy.rename_buffer = "Half typed";
    frame();
    modal_ = true;
    frame();
    keys({ImGuiKey_Escape});
    EXPECT_EQ(state_->hierarchy.rename_entity, std::optional<std::uint64_t>(a));
    EXPECT_EQ(scene.get(a)->name, "Goal Post");
}

TEST_F(HierarchyPanel, DrawsInBothLanguagesWithCyclesAndFilters) {
    Scene& scene = state_->document.scene;
    const std::uint64_t x = scene.spawn("X", Transform64{});
    const std::uint64_t y = scene.spawn("Y", Transform64{});
    scene.get(y)->parent = x;
    scene.get(x)->parent = y;  // a cycle no root reaches
    for (bool turkish : {false, true}) {
        state_->language = language_of(turkish);
        for (std::uint8_t chip = 0; chip < 7; ++chip) {
            state_->hierarchy.filter = chip;
            frame();
        }
        state_->hierarchy.filter = 0;
        frame();
        EXPECT_EQ(last_hierarchy_layout().rows.size(), 2u) << "both entities of the cycle are drawn once";
    }
}

}  // namespace
}  // namespace quor::editor
