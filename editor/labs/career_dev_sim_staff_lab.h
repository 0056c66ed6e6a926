// The career development, match simulation and staff lab as a module: its place in the bar, the director it tunes, its
// tab state and its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/career_labs/career_dev_sim_staff_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved): its status line.
struct CareerDevSimStaffTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct CareerDevSimStaffModule {
    static constexpr LabPlace place{58, "Career Dev, Sim v2, Staff & Impact (58)", "Kariyer Gelişim, Sim v2, Personel & Etki (58)"};
    using Director = jov::CareerDevSimStaffDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group =
        lab::config_group(jov::kCareerDevSimStaffGroup, &jov::JovProjectWorkspace::career_dev_sim_staff);
    CareerDevSimStaffTabState tab;
    /// Builds the page (editor/lab_tabs/career_dev_sim_staff_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::CareerDevSimStaffDirector> {
    using type = labs::CareerDevSimStaffModule;
};

}  // namespace quor::editor
