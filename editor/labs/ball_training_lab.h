// The ball, drills and venues lab as a module: its place in the bar, the drill list's filter and the hand-run
// session, and its page.
#pragma once

#include <cstdint>
#include <string>

#include "editor/labs/lab_module.h"
#include "jov/rules/match_ai/training_drills.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct BallTrainingTabState {
    std::string category = "all";  ///< drill category filter
    std::int32_t shot_counter = 1;  ///< raised before each shot event
    jov::TrainingDrillSession session;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct BallTrainingModule {
    static constexpr LabPlace place{14, "Ball, Drills & Venues", "Top, Antrenman & Saha"};
    BallTrainingTabState tab;
    /// Builds the page (editor/lab_tabs/ball_training_tab.cpp) over the ball and training group.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
