// The facility mind and business lab as a module: its place in the bar, the director it tunes, its tab state and its
// page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/club/facility_mind_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved): its status line.
struct FacilityMindTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct FacilityMindModule {
    static constexpr LabPlace place{46, "Facility Clock, Mind, Businesses & Focus", "Tesis Saati, Zihin Kanıtı, İşletme & Odak"};
    using Director = jov::FacilityMindBusinessFocusDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group =
        lab::config_group(jov::kFacilityMindFocusGroup, &jov::JovProjectWorkspace::facility_mind_focus);
    FacilityMindTabState tab;
    /// Builds the page (editor/lab_tabs/facility_mind_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::FacilityMindBusinessFocusDirector> {
    using type = labs::FacilityMindModule;
};

}  // namespace quor::editor
