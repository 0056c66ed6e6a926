// The club economy and staff lab as a module: its place in the bar, the contract offer and simulated result it keeps,
// and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct ClubEconomyTabState {
    int contract_salary_percent = 100;   ///< the offer's salary as a percentage of the demand, 85..125
    int contract_signing_percent = 100;  ///< the offer's signing bonus as a percentage of the demand, 0..150
    int sim_result_mode = 0;             ///< the simulated matchday: 0 win (2-1), 1 draw (1-1), 2 loss (0-2)
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct ClubEconomyModule {
    static constexpr LabPlace place{18, "Club Economy & Staff", "Kulüp Ekonomisi & Personel"};
    ClubEconomyTabState tab;
    /// Builds the page (editor/lab_tabs/club_economy_tab.cpp): it edits the economy group directly and reports on the
    /// studio's shared status line.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
