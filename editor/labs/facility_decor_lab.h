// The facility decor, line-up and name guard lab as a module: its place in the bar, the director it tunes, its tab state and its page.
#pragma once

#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/club/facility_decor_director.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct FacilityDecorTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct FacilityDecorModule {
    static constexpr LabPlace place{47, "4-Floor Levels, 13 Desk Items & Name Guard", "4-Kat Kotu, 13 Masa Dekoru & İsim Kalkanı"};
    using Director = jov::FacilityDecorLineupGuardDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    FacilityDecorTabState tab;
    /// Builds the page (editor/lab_tabs/facility_decor_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
