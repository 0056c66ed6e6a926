// The tactics board lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct TacticsBoardModule {
    static constexpr LabPlace place{7, "Tactics Board (2D)", "Taktik Tahtası (2B)"};
    /// Draws the page (editor/lab_tabs/tactics_board_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
