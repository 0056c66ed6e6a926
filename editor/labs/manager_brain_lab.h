// The manager brain and discipline lab as a module: its place in the bar, the director it tunes and its page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/rules/tactics/match_manager_director.h"

namespace quor::editor::labs {

struct ManagerBrainModule {
    static constexpr LabPlace place{29, "Manager V3 & Discipline", "Menajer V3 & Disiplin"};
    using Director = jov::MatchManagerDisciplineDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// Draws the page (editor/lab_tabs/manager_brain_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
