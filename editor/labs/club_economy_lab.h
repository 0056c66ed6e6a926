// The club economy and staff lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct ClubEconomyModule {
    static constexpr LabPlace place{18, "Club Economy & Staff", "Kulüp Ekonomisi & Personel"};
    /// Draws the page (editor/lab_tabs/club_economy_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
