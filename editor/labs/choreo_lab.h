// The choreography and micro-pose lab as a module: its place in the bar, the selected phase and the catalogue's
// filters, and its page.
#pragma once

#include <string>

#include "editor/labs/lab_module.h"

namespace quor::editor {

/// The lab's own values, kept for the life of the process and never saved.
struct ChoreoLabTabState {
    int selected_phase = 0;  ///< the phase shown in the inspector and outlined in the timeline
    std::string search;      ///< catalogue search, at most 63 bytes
    int kind_filter = 0;     ///< 0 every entry, 1 scenes, 2 micro-poses
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct ChoreoModule {
    static constexpr LabPlace place{10, "Choreo & Poses", "Koreografi & Poz", SubTabCount::ChoreoEntries};
    ChoreoLabTabState tab;
    /// Builds the page (editor/lab_tabs/choreo_tab.cpp) over the studio's choreography player and catalogue.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
