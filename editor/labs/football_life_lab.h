// The Zuzadere Vivi story lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct FootballLifeModule {
    static constexpr LabPlace place{17, "Zuzadere Vivi & Story", "Zuzadere Vivi & Hikaye"};
    /// Draws the page (editor/lab_tabs/football_life_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
