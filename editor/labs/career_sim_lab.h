// The career league simulator lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct CareerSimModule {
    static constexpr LabPlace place{25, "Career League Simulator", "Kariyer Lig Simülatörü"};
    /// Draws the page (editor/lab_tabs/career_sim_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
