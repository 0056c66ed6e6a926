// The master host orchestrator lab as a module: its place in the bar, the director it tunes and its page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/rules/online/master_host_orchestrator_director.h"

namespace quor::editor::labs {

struct MasterHostOrchestratorModule {
    static constexpr LabPlace place{66, "Master WASM Host, Engine Stopwatch, FL Hub & Career Sync (66 ★)", "Ana WASM Host, Motor Kronometresi, FL Hub & Kariyer Eşitleme (66 ★)"};
    using Director = jov::MasterHostOrchestratorDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// Draws the page (editor/lab_tabs/master_host_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
