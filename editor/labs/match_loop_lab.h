// The match loop, frame scheduler, lab runner and pause menu lab as a module: its place in the bar, the director it
// tunes and its page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/rules/match_flow/match_loop_lab_pause_director.h"

namespace quor::editor::labs {

struct MatchLoopLabPauseModule {
    static constexpr LabPlace place{64, "Match Loop, 120Hz Scheduler, 5 Labs & Pause (64)", "Maç Döngüsü, 120Hz Zamanlayıcı, 5 Lab & Duraklatma (64)"};
    using Director = jov::MatchLoopLabPauseDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// Draws the page (editor/lab_tabs/match_loop_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
