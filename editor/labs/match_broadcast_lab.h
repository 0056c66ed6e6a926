// The match broadcast lab as a module: its place in the bar, the director it tunes and its page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/rules/presentation/match_broadcast_director.h"

namespace quor::editor::labs {

struct MatchBroadcastModule {
    static constexpr LabPlace place{48, "Goal Broadcast, Offside v2 & W12 Commentary", "Gol Rejisi, Ofsayt v2 VAR & W12 Spiker"};
    using Director = jov::MatchBroadcastOffsideTurfDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// Draws the page (editor/lab_tabs/match_broadcast_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
