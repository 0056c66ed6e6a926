// The stadium architect lab as a module: its place in the bar, its tab state and its page.
#pragma once

#include "editor/features/stadium_architect_steps.h"
#include "editor/labs/lab_group.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/club/stadium_architect_fields.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own choices for the life of the process (never saved).
struct StadiumArchitectTabState {
    int category = -1;  ///< catalogue category shown; -1 all
    int corner = 0;     ///< mascot corner: north-west, north-east, south-west, south-east
    bool instant = true;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct StadiumArchitectModule {
    static constexpr LabPlace place{22, "3D Stadium Architect", "3B Stadyum Mimarı"};
    static constexpr auto group = lab::shared_record_group(jov::kStadiumArchitectGroup,
        &jov::JovProjectWorkspace::stadium_architect,
        &take_stadium_architect_record, &capture_stadium_architect_record,
        [](auto& shared) -> auto& { return shared.stadium_architect_director; });
    StadiumArchitectTabState tab;
    /// Builds the page (editor/lab_tabs/stadium_architect_tab.cpp) over the shared architect, the club's staff, the
    /// workspace groups and the scene; it reports on the studio's status line.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
