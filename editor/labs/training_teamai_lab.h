// The training stations, team AI and Zuzadere Vivi authority lab as a module: its place in the bar, the director it
// tunes, its tab state and its page.
#pragma once

#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/match_ai/training_teamai_director.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct TrainingTeamAiTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct TrainingTeamaiModule {
    static constexpr LabPlace place{56, "15 Training, GPF TeamAI & FL Authority (56)", "15 Antrenman, GPF TeamAI & FL Otorite (56)"};
    using Director = jov::TrainingTeamAiFlReplayDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    TrainingTeamAiTabState tab;
    /// Builds the page (editor/lab_tabs/training_teamai_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
