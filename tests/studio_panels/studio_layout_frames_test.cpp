// The studio's whole UI frame in headless frames: the five main windows tile the dock host at every size of the
// window and keep the proportions the user dragged, a border dragged with the mouse after a layout reset moves the
// windows on both sides of it, in photo mode the viewport takes the whole host, and the start knows the size the
// first frame draws the viewport's image at.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "editor/app/studio_ui.h"
#include "editor/app/studio_ui_context.h"
#include "editor/app/main_menu_bar.h"
#include "editor/app/panel_items.h"
#include "editor/app/tools_dock_panel.h"
#include "editor/editor_state.h"
#include "editor/rules/studio_layout.h"
#include "editor/rules/viewport_start.h"
#include "editor/shell/studio_shell.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

class StudioLayoutFrames : public HeadlessUiTest {
protected:
    StudioLayoutFrames() : HeadlessUiTest(ImVec2(1480.0f, 920.0f)) {}

    void SetUp() override {
        HeadlessUiTest::SetUp();
        apply_studio_style();
        // The borders are dragged as with a back end that shows the resize cursors.
        ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_HasMouseCursors;
        state_ = english_state_with_empty_scene();
        shell_ = std::make_unique<StudioShell>();
    }
    void TearDown() override {
        shell_.reset();
        state_.reset();
        HeadlessUiTest::TearDown();
    }

    void draw() override {
        StudioUiContext ctx;
        ctx.state = state_.get();
        ctx.shell = shell_.get();
        ctx.scene_width = &scene_width_;
        ctx.scene_height = &scene_height_;
        ctx.layout_built = &layout_built_;
        ctx.frame_time = 1.0f / 60.0f;
        draw_studio_ui(ctx);
    }

    void resize(float width, float height) {
        ImGui::GetIO().DisplaySize = ImVec2(width, height);
        frame();
    }

    UiRect host() const {
        const ImGuiIO& io = ImGui::GetIO();
        return dock_host_rect(UiRect{0, 0, io.DisplaySize.x, io.DisplaySize.y}, ImGui::GetFrameHeight());
    }

    /// The window of an area as the last frame placed it; its `Active` flag says whether that frame drew it.
    static const ImGuiWindow* window_of(DockArea area) {
        return ImGui::FindWindowByName(dock_window_name(area, Language::English).c_str());
    }
    static UiRect rect_of(DockArea area) {
        const ImGuiWindow* w = window_of(area);
        if (w == nullptr) return UiRect{};
        return UiRect{w->Pos.x, w->Pos.y, w->Size.x, w->Size.y};
    }

    /// Each window where the fitted layout of the current proportions puts it.
    void expect_windows_at(const DockLayout& layout, const std::string& what) {
        for (std::size_t k = 0; k < kDockAreaCount; ++k) {
            const UiRect r = rect_of(static_cast<DockArea>(k));
            EXPECT_EQ(r.x, layout[k].x) << what << ", area " << k;
            EXPECT_EQ(r.y, layout[k].y) << what << ", area " << k;
            EXPECT_EQ(r.width, layout[k].width) << what << ", area " << k;
            EXPECT_EQ(r.height, layout[k].height) << what << ", area " << k;
        }
    }

    std::unique_ptr<EditorState> state_;
    std::unique_ptr<StudioShell> shell_;
    std::uint32_t scene_width_ = 1280, scene_height_ = 720;
    bool layout_built_ = false;
};

// 1480 x 920, then 1000 x 680 and 1560 x 960: the windows tile the host each time (no one-character inspector, no
// overlap, no empty band), each at least its minimum.
TEST_F(StudioLayoutFrames, TheWindowsFollowTheWindowsSize) {
    frame();
    frame();
    expect_windows_at(build_default_dock_layout(host()), "1480 x 920");
    for (const ImVec2 size : {ImVec2(1000, 680), ImVec2(1560, 960), ImVec2(1480, 920)}) {
        resize(size.x, size.y);
        const std::string what = std::to_string(int(size.x)) + " x " + std::to_string(int(size.y));
        expect_windows_at(build_default_dock_layout(host()), what);
        for (std::size_t k = 0; k < kDockAreaCount; ++k) {
            const DockMinimum m = dock_area_minimum(static_cast<DockArea>(k));
            EXPECT_GE(rect_of(static_cast<DockArea>(k)).width, m.width) << what << ", area " << k;
            EXPECT_GE(rect_of(static_cast<DockArea>(k)).height, m.height) << what << ", area " << k;
        }
    }
}

// View > Reset Dock Layout, then the border between the viewport and the tools dragged up with the mouse: the
// viewport gets shorter and the tools taller by the same amount, in the frame the mouse moves; the new proportions
// then follow a resize of the window, and a second reset brings the default back.
TEST_F(StudioLayoutFrames, ABorderDraggedAfterAResetMovesBothWindowsAndFollowsAResize) {
    frame();
    state_->dock.reset_layout = true;
    frame();
    frame();
    const DockLayout start = build_default_dock_layout(host());
    const UiRect viewport = start[std::size_t(DockArea::Viewport)];
    const float border = viewport.y + viewport.height;
    const ImVec2 from(viewport.x + viewport.width * 0.5f, border + 1.0f);
    move_to(from);
    move_to(from);
    button(0, true);
    for (int k = 1; k <= 4; ++k) move_to(ImVec2(from.x, from.y - 30.0f * float(k)));
    const UiRect v = rect_of(DockArea::Viewport);
    const UiRect t = rect_of(DockArea::Tools);
    EXPECT_NEAR(v.y + v.height, border - 120.0f, 1.0f) << "the viewport's bottom follows the pointer";
    EXPECT_EQ(t.y, v.y + v.height) << "the tools' top goes with it: no band between them";
    EXPECT_EQ(t.y + t.height, host().y + host().height);
    button(0, false);
    frame();
    expect_windows_at(fit_dock_layout(host(), state_->dock.splits), "after the drag");
    EXPECT_NEAR(state_->dock.splits.tools, (start[std::size_t(DockArea::Tools)].height + 120.0f) / host().height, 0.002f);

    const DockSplits dragged = state_->dock.splits;
    resize(1000, 680);
    resize(1560, 960);
    EXPECT_EQ(state_->dock.splits.tools, dragged.tools) << "a resize keeps the proportions";
    expect_windows_at(fit_dock_layout(host(), dragged), "1560 x 960 after the drag");

    state_->dock.reset_layout = true;
    frame();
    frame();
    expect_windows_at(build_default_dock_layout(host()), "after a second reset");
}

// Photo mode: the viewport takes the whole host and the other windows are not drawn; leaving it brings the layout
// back as it was.
TEST_F(StudioLayoutFrames, InPhotoModeTheViewTakesTheWholeHost) {
    frame();
    frame();
    state_->viewport.photo_mode = true;
    frame();
    frame();
    const UiRect h = host();
    const UiRect v = rect_of(DockArea::Viewport);
    EXPECT_EQ(v.x, h.x);
    EXPECT_EQ(v.y, h.y);
    EXPECT_EQ(v.width, h.width);
    EXPECT_EQ(v.height, h.height);
    for (const DockArea a : {DockArea::Project, DockArea::Hierarchy, DockArea::Inspector, DockArea::Tools})
        EXPECT_FALSE(window_of(a)->Active) << "area " << int(a);
    EXPECT_GT(scene_width_, 1400u) << "the scene is rendered at the whole view's size";
    state_->viewport.photo_mode = false;
    frame();
    frame();
    expect_windows_at(build_default_dock_layout(host()), "after photo mode");
}

// The size the start draws the first image at is the one the first frame's viewport panel asks for, panels shown
// and in photo mode, at the studio's size and at others (the UI's frame height as the first frame has it).
TEST_F(StudioLayoutFrames, TheFirstFramesViewportAsksForTheSizeTheStartDrawsItsFirstImageAt) {
    for (const bool photo : {false, true}) {
        for (const ImVec2 size : {ImVec2(1480, 920), ImVec2(1000, 680), ImVec2(1561, 963)}) {
            const std::string what = std::string(photo ? "photo mode, " : "panels, ") + std::to_string(int(size.x)) +
                                     " x " + std::to_string(int(size.y));
            TearDown();
            SetUp();
            state_->viewport.photo_mode = photo;
            ImGui::GetIO().DisplaySize = size;
            scene_width_ = 1280;
            scene_height_ = 720;
            frame();
            const ViewportTargetSize first = first_viewport_target_size(UiRect{0, 0, size.x, size.y}, ImGui::GetFrameHeight(),
                                                                        ImGui::GetIO().DisplayFramebufferScale.x, photo);
            EXPECT_EQ(scene_width_, first.width) << what;
            EXPECT_EQ(scene_height_, first.height) << what;
            EXPECT_NE(scene_width_, 1280u) << what;
        }
    }
}

// The View menu, as the keyboard walks it from its end: the language switch keeps the tools dock's height (the
// proportion dragged) and its open tab, and "JOV Game Manager..." shows the game manager's tab in the tools dock
// without changing the workspace preset.
TEST_F(StudioLayoutFrames, TheViewMenusLanguageSwitchKeepsTheDockAndItsGameManagerEntryOnlyShows) {
    ImGui::GetIO().ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    frame();
    frame();
    state_->dock.splits.tools = 0.42f;
    state_->dock.requested_tool_tab = "lighting_sky";  // a tab brought to the front, as its command does
    frame();
    frame();
    ASSERT_EQ(tools_dock_state().open_tab, ToolTab::LightingSky);
    const UiRect tools_before = rect_of(DockArea::Tools);
    // From the menu's end: Up once is the language switch, three times the game manager's entry.
    const auto choose_from_the_end = [&](int ups) {
        click(centre_of(studio_item_rects().at("menu:View")));
        for (int k = 0; k < ups; ++k) keys({ImGuiKey_UpArrow});
        keys({ImGuiKey_Enter});
        frame();
        frame();
    };
    choose_from_the_end(1);
    ASSERT_EQ(state_->language, Language::Turkish) << "the language switch was chosen";
    EXPECT_EQ(state_->dock.splits.tools, 0.42f);
    const UiRect tools_after = rect_of(DockArea::Tools);
    EXPECT_EQ(tools_after.y, tools_before.y);
    EXPECT_EQ(tools_after.height, tools_before.height);
    EXPECT_EQ(tools_dock_state().open_tab, ToolTab::LightingSky) << "the open tab stays";

    ASSERT_EQ(state_->dock.workspace_mode, 0);
    choose_from_the_end(3);
    EXPECT_EQ(state_->dock.workspace_mode, 0) << "a View entry shows; it does not switch the preset";
    EXPECT_EQ(tools_dock_state().open_tab, ToolTab::JovGameManager);
}

}  // namespace
}  // namespace quor::editor
