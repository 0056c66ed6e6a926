// The transfers, contracts and scouting lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct TransferScoutModule {
    static constexpr LabPlace place{21, "Transfers, Contracts & Scout", "Transfer, Sözleşme & Scout"};
    /// Draws the page (editor/lab_tabs/transfer_scout_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
