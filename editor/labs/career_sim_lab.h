// The career league simulator lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct CareerSimModule {
    static constexpr LabPlace place{25, "Career League Simulator", "Kariyer Lig Simülatörü"};
    /// Builds the page (editor/lab_tabs/career_sim_tab.cpp) over the shared career simulator: it reports on the
    /// studio's shared status line.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
