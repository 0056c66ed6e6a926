// The tournaments and kits lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct CompetitionKitModule {
    static constexpr LabPlace place{15, "Tournaments & Kits", "Turnuva & Forma"};
    /// Draws the page (editor/lab_tabs/competition_kit_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
