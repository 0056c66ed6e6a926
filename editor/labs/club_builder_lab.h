// The club builder and store lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct BuilderStoreModule {
    static constexpr LabPlace place{27, "Club Builder & Store", "Takım Kurucu & Mağaza"};
    /// Draws the page (editor/lab_tabs/club_builder_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
