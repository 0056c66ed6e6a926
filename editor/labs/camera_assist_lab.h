// The camera, assist and difficulty lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct CameraAssistModule {
    static constexpr LabPlace place{13, "Camera, Assist & Difficulty", "Kamera, Yardım & Zorluk"};
    /// Builds the page (editor/lab_tabs/camera_assist_tab.cpp) over the camera rig and gameplay control groups.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
