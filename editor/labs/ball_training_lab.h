// The ball, drills and venues lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct BallTrainingModule {
    static constexpr LabPlace place{14, "Ball, Drills & Venues", "Top, Antrenman & Saha"};
    /// Draws the page (editor/lab_tabs/ball_training_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
