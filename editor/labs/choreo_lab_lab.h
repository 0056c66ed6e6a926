// The choreography and micro-pose lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct ChoreoModule {
    static constexpr LabPlace place{10, "Choreo & Poses", "Koreografi & Poz", SubTabCount::ChoreoEntries};
    /// Draws the page (editor/lab_tabs/choreo_lab_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
