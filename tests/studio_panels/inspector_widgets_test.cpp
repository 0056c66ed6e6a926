// The inspector's tracked widgets and one-shot changes over the document alone: one undo step holding the scene
// as it was before the edit, and the modified mark; none of either for an edit that changed nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "editor/app/inspector_widgets.h"
#include "editor/document/studio_document.h"
#include "imgui.h"
#include "tests/document_setup.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

using inspector_ui::commit;
using inspector_ui::tracked;

class InspectorWidgets : public HeadlessUiTest {
protected:
    void SetUp() override {
        HeadlessUiTest::SetUp();
        id_ = document_.scene.spawn("Crate", Transform64{});
    }

    void draw() override {
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(ImVec2(400.0f, 120.0f));
        ImGui::Begin("Widgets", nullptr, ImGuiWindowFlags_NoDecoration);
        ImGui::SetNextItemWidth(300.0f);
        float& x = scale_x();
        tracked(document_, x, [&] { return ImGui::SliderFloat("##ScaleX", &x, 0.0f, 10.0f); });
        slider_ = UiRect{ImGui::GetItemRectMin().x, ImGui::GetItemRectMin().y,
                         ImGui::GetItemRectSize().x, ImGui::GetItemRectSize().y};
        // A number dragged or typed, as the inspector's number fields are.
        ImGui::SetNextItemWidth(300.0f);
        float& y = document_.scene.get(id_)->transform.scale.y;
        tracked(document_, y, [&] { return ImGui::DragFloat("##ScaleY", &y, 0.1f, 0.0f, 10.0f); });
        number_ = UiRect{ImGui::GetItemRectMin().x, ImGui::GetItemRectMin().y,
                         ImGui::GetItemRectSize().x, ImGui::GetItemRectSize().y};
        ImGui::End();
    }

    float& scale_x() { return document_.scene.get(id_)->transform.scale.x; }
    float scale_x_in(const std::string& scene_document) {
        std::optional<Scene> copy = Scene::from_json(scene_document);
        EXPECT_TRUE(copy.has_value());
        const Entity* e = copy ? copy->get(id_) : nullptr;
        return e != nullptr ? e->transform.scale.x : -1.0f;
    }

    StudioDocument document_;
    std::uint64_t id_ = 0;
    UiRect slider_{};
    UiRect number_{};
};

TEST_F(InspectorWidgets, AClickThatSetsTheSliderSnapshotsTheValueFromBeforeTheClick) {
    frame();
    ASSERT_GT(slider_.width, 0.0f);
    EXPECT_FALSE(unsaved(document_));
    // A click at 80 % of the slider sets the value in the very frame the slider becomes active.
    click(ImVec2(slider_.x + slider_.width * 0.8f, slider_.y + slider_.height * 0.5f));
    EXPECT_GT(scale_x(), 7.0f);
    EXPECT_TRUE(unsaved(document_));
    ASSERT_EQ(undo_steps(document_), 1u) << "one snapshot for the click";
    EXPECT_EQ(scale_x_in(last_undo_step(document_)->scene), 1.0f)
        << "the snapshot holds the scale from before the click";
    ASSERT_TRUE(undo_step(document_));
    EXPECT_EQ(scale_x(), 1.0f);
}

TEST_F(InspectorWidgets, ADragIsOneUndoStepAndAFrameWithoutInputChangesNothing) {
    frame();
    const float y = slider_.y + slider_.height * 0.5f;
    drag(ImVec2(slider_.x + slider_.width * 0.3f, y), ImVec2(slider_.x + slider_.width * 0.6f, y), 8);
    EXPECT_EQ(undo_steps(document_), 1u);
    EXPECT_GT(scale_x(), 5.0f);
    set_unsaved(document_, false);
    frame();
    EXPECT_FALSE(unsaved(document_));
    EXPECT_EQ(undo_steps(document_), 1u);
}

// A click on a number that leaves it as it was changes nothing: no step, no unsaved mark, the redo steps kept.
TEST_F(InspectorWidgets, AClickOnANumberWithoutAChangeRecordsNothing) {
    ASSERT_TRUE(change_scene(document_, [&] { document_.scene.get(id_)->name = "Renamed"; }));
    ASSERT_TRUE(undo_step(document_));
    mark_saved(document_);
    ASSERT_EQ(redo_steps(document_), 1u);
    frame();
    ASSERT_GT(number_.width, 0.0f);
    click(ImVec2(number_.x + number_.width * 0.5f, number_.y + number_.height * 0.5f));
    frame();
    EXPECT_EQ(document_.scene.get(id_)->transform.scale.y, 1.0f);
    EXPECT_FALSE(can_undo(document_));
    EXPECT_FALSE(unsaved(document_));
    EXPECT_EQ(redo_steps(document_), 1u) << "the redo step is still there";
    EXPECT_FALSE(gesture_under_way(document_)) << "the gesture ended with the click";
}

TEST_F(InspectorWidgets, ACommitIsOneUndoStepThatTheUndoTakesBack) {
    push_redo_step(document_, {document_.scene.to_json_pretty()});
    commit(document_, [&] { document_.scene.get(id_)->name = "Renamed"; });
    EXPECT_EQ(document_.scene.get(id_)->name, "Renamed");
    EXPECT_TRUE(unsaved(document_));
    EXPECT_EQ(undo_steps(document_), 1u);
    EXPECT_FALSE(can_redo(document_)) << "a new edit drops the redo steps";
    ASSERT_TRUE(undo_step(document_));
    EXPECT_EQ(document_.scene.get(id_)->name, "Crate");
}

}  // namespace
}  // namespace quor::editor
