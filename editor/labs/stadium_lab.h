// The stadium lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct StadiumModule {
    static constexpr LabPlace place{9, "Stadium, Pitch & Net Lab", "Saha, Kale Ağı & Atmosfer"};
    /// Draws the page (editor/lab_tabs/stadium_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
