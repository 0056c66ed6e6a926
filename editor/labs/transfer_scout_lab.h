// The transfers, contracts and scouting lab as a module: its place in the bar, its tab state and its page.
#pragma once

#include <cstdint>

#include "editor/labs/lab_module.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct TransferScoutTabState {
    std::uint32_t scout_seed = 2027066;  ///< raised by one before each search, which uses the raised value
    int selected_cand_idx = 0;           ///< the shortlist row shown in detail and signed
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct TransferScoutModule {
    static constexpr LabPlace place{21, "Transfers, Contracts & Scout", "Transfer, Sözleşme & Scout"};
    TransferScoutTabState tab;
    /// Builds the page (editor/lab_tabs/transfer_scout_tab.cpp), over the shared transfer market and this module's
    /// tab state; it reports on the studio's status line.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
