// The tactics V3 lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct TacticsV3Module {
    static constexpr LabPlace place{28, "Tactics V3 (33 Roles)", "Taktik V3 (33 Rol)"};
    /// Draws the page (editor/lab_tabs/tactics_v3_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
