// The Studio Tools dock drawn alone in a wide "Studio Tools" window over a fresh English editor state with an
// empty scene, the shortcuts modal and the dialogue box over it: each frame checks the UI stacks and that no two
// recorded items share an id. The dock's tests share it, a file for each group of tabs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/app/tools_dock_panel.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_shell.h"
#include "engine/render/render_device.h"
#include "engine/render/render_settings.h"
#include "imgui.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {

class EditorState;

class ToolsDock : public HeadlessUiTest {
protected:
    // Wide enough for all twenty-one tabs without scrolling the tab bar.
    ToolsDock();
    ~ToolsDock() override;

    void SetUp() override;
    void TearDown() override;
    void set_football_plugin(bool enabled);
    void draw() override;

    /// The tab labels the dock drew in the last frame, in drawing order.
    std::vector<std::string> drawn_tabs() const;
    /// Opens a tab by clicking its label, then draws one more frame.
    void open_tab(ToolTab tab);
    void press(const std::string& label);

    ImVec2 window_size_{3000, 640};
    std::unique_ptr<EditorState> state_;
    StudioShell shell_;
    RenderFrameStats stats_;
    RenderSettings settings_;
    RendererLink link_{nullptr, &settings_, nullptr};
};

}  // namespace quor::editor
