// The facility lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct FacilityModule {
    static constexpr LabPlace place{16, "Facility & 3D Campus", "Tesis & 3B Kampüs"};
    /// Draws the page (editor/lab_tabs/facility_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
