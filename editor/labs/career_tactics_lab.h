// The career, tactics, Zuzadere Vivi and training lab as a module: its place in the bar, the director it tunes and
// its page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/rules/career_labs/career_tactics_fl_training_director.h"

namespace quor::editor::labs {

struct CareerTacticsFlTrainingModule {
    static constexpr LabPlace place{67, "Transfers, Modern Tactics, FL Session & Contracts (67 ★)", "Transfer Pazarlığı, Taktik Dizilişi, FL Oturumu & Sözleşmeler (67 ★)"};
    using Director = jov::CareerTacticsFlTrainingDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// Draws the page (editor/lab_tabs/career_tactics_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
