// The crowd and character lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct CrowdCharModule {
    static constexpr LabPlace place{11, "Crowd Tifo & Character", "Tribün Tifo & Karakter"};
    /// Draws the page (editor/lab_tabs/crowd_char_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
