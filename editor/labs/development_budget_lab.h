// The development and GPU budget lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct DevelopmentModule {
    static constexpr LabPlace place{24, "Development & GPU Budget", "Gelişim & GPU Bütçesi"};
    /// Draws the page (editor/lab_tabs/development_budget_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
