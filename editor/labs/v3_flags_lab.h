// The V3 mechanism flags lab as a module: its place in the bar, the table's filters and its page.
#pragma once

#include <string>

#include "editor/labs/lab_module.h"

namespace quor::editor {

/// The table's filters, kept for the life of the process and never saved.
struct V3FlagsTabState {
    std::string search;        ///< at most 95 bytes, as typed
    bool active_only = false;  ///< only flags with an override or a side switched off
    int domain = -1;           ///< -1 every domain, else one domain 0..7
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct V3FlagsModule {
    static constexpr LabPlace place{5, "V3 AI Flags", "V3 AI Bayrakları", SubTabCount::V3Flags};
    V3FlagsTabState tab;
    /// Builds the page (editor/lab_tabs/v3_flags_tab.cpp) over the studio's flag catalogue and overrides.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
