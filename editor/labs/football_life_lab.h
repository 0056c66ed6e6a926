// The Zuzadere Vivi story lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct FootballLifeModule {
    static constexpr LabPlace place{17, "Zuzadere Vivi & Story", "Zuzadere Vivi & Hikaye"};
    /// Builds the page (editor/lab_tabs/football_life_tab.cpp) over the shared story campaign: it reports on the
    /// studio's shared status line.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
