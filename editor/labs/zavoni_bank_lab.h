// The Zavoni clip bank lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct ZavoniBankModule {
    static constexpr LabPlace place{8, "Zavoni Animations", "Zavoni Animasyonlar", SubTabCount::ZavoniClips};
    /// Draws the page (editor/lab_tabs/zavoni_bank_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
