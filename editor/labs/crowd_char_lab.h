// The crowd and character lab as a module: its place in the bar, the Randomize button's generator and its page.
#pragma once

#include <cstdint>

#include "editor/labs/lab_module.h"

namespace quor::editor {

/// The Randomize button's generator state, kept for the life of the process.
struct CrowdCharTabState {
    std::uint32_t char_rng = 0x00562027u;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct CrowdCharModule {
    static constexpr LabPlace place{11, "Crowd Tifo & Character", "Tribün Tifo & Karakter"};
    CrowdCharTabState tab;
    /// Builds the page (editor/lab_tabs/crowd_char_tab.cpp) over the crowd tifo and character groups.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
