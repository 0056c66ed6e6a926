// The facility lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct FacilityModule {
    static constexpr LabPlace place{16, "Facility & 3D Campus", "Tesis & 3B Kampüs"};
    /// Builds the page (editor/lab_tabs/facility_tab.cpp) over the facility group and the studio's football stage: it
    /// reports on the studio's shared status line.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
