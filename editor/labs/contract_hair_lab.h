// The contract, hair, launch and penalty lab as a module: its place in the bar, the director it tunes and its page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/rules/career_labs/contract_hair_launch_penalty_director.h"

namespace quor::editor::labs {

struct ContractHairLaunchPenaltyModule {
    static constexpr LabPlace place{72, "Contract Modal, 3D Hair Editor, Match Launch & Console Penalty (72 ★)", "Sözleşme Pazarlığı, 3B Saç Editörü, Maç Başlatma & Konsol Penaltı (72 ★)"};
    using Director = jov::ContractHairLaunchPenaltyDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// Draws the page (editor/lab_tabs/contract_hair_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
