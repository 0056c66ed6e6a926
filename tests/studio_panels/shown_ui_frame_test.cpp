// The UI frame the window shows: a frame drawing exactly the same lists is found unchanged, any change to what
// the lists draw is not, and a forgotten frame is drawn again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "editor/app/shown_ui_frame.h"
#include "imgui.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

/// What the test window draws.
struct UiPicture {
    std::string text = "Idle";
    float x = 40.0f;
    std::uintptr_t image = 0;  ///< an image of this texture when not 0
    bool callback = false;     ///< a draw callback in the list
};

void noop_draw_callback(const ImDrawList*, const ImDrawCmd*) {}

class ShownUiFrameTest : public HeadlessUiTest {
protected:
    void draw() override {
        ImGui::SetNextWindowPos(ImVec2(picture.x, 30.0f));
        ImGui::SetNextWindowSize(ImVec2(300.0f, 200.0f));
        ImGui::Begin("Shown");
        ImGui::TextUnformatted(picture.text.c_str());
        if (picture.image != 0) ImGui::Image(reinterpret_cast<ImTextureID>(picture.image), ImVec2(32.0f, 32.0f));
        if (picture.callback) ImGui::GetWindowDrawList()->AddCallback(noop_draw_callback, nullptr);
        ImGui::End();
    }
    /// Draws a frame of the picture; whether the keeper finds it the same as the frame before.
    bool same_after_frame() {
        frame();
        return shown.same_as_shown(*ImGui::GetDrawData());
    }

    /// A new window takes its place over its first frames: those are drawn before anything is compared.
    void settle() {
        frame();
        frame();
    }

    UiPicture picture;
    ShownUiFrame shown;
};

TEST_F(ShownUiFrameTest, a_frame_is_kept_only_while_it_draws_exactly_what_the_window_shows) {
    struct Row {
        const char* change;
        void (*apply)(UiPicture&);
        bool same;
    };
    const Row rows[] = {
        {"nothing", [](UiPicture&) {}, true},
        {"one letter of a text", [](UiPicture& p) { p.text = "Idla"; }, false},
        {"the window moved", [](UiPicture& p) { p.x = 41.0f; }, false},
        {"an image added", [](UiPicture& p) { p.image = 0x1000; }, false},
        {"the image's texture", [](UiPicture& p) { p.image = 0x2000; }, false},
    };
    settle();
    EXPECT_FALSE(same_after_frame());  // nothing shown yet
    for (const Row& row : rows) {
        row.apply(picture);
        EXPECT_EQ(same_after_frame(), row.same) << row.change;
        EXPECT_TRUE(same_after_frame()) << "the frame after: " << row.change;
    }
    EXPECT_EQ(shown.frames_kept(), 6u);
}

TEST_F(ShownUiFrameTest, a_forgotten_frame_or_one_with_a_callback_is_drawn_again) {
    settle();
    EXPECT_FALSE(same_after_frame());
    EXPECT_TRUE(same_after_frame());
    shown.forget();
    EXPECT_FALSE(same_after_frame());
    EXPECT_TRUE(same_after_frame());
    picture.callback = true;
    EXPECT_FALSE(same_after_frame());
    EXPECT_FALSE(same_after_frame());
}

}  // namespace
}  // namespace quor::editor
