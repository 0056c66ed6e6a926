// The stadium architect lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct StadiumArchitectModule {
    static constexpr LabPlace place{22, "3D Stadium Architect", "3B Stadyum Mimarı"};
    /// Draws the page (editor/lab_tabs/stadium_architect_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
