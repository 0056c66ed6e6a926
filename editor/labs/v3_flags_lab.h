// The V3 mechanism flags lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct V3FlagsModule {
    static constexpr LabPlace place{5, "V3 AI Flags", "V3 AI Bayrakları", SubTabCount::V3Flags};
    /// Draws the page (editor/lab_tabs/v3_flags_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
