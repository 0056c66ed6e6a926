// The camera, assist and difficulty lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct CameraAssistModule {
    static constexpr LabPlace place{13, "Camera, Assist & Difficulty", "Kamera, Yardım & Zorluk"};
    /// Draws the page (editor/lab_tabs/camera_assist_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
