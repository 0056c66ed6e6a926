// The match labs, role and phase A/B lab as a module: its place in the bar, the director it tunes and its page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/rules/match_ai/match_labs_diagnostics_director.h"

namespace quor::editor::labs {

struct MatchLabsModule {
    static constexpr LabPlace place{33, "Match Labs & Role/Phase", "Maç Lab & Rol/Faz"};
    using Director = jov::MatchLabsDiagnosticsDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// Draws the page (editor/lab_tabs/match_labs_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
