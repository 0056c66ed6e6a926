// The career operations lab as a module: its place in the bar, the director it tunes, its tab state and its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/club/career_ops_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct CareerOpsTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct CareerOpsModule {
    static constexpr LabPlace place{49, "Staff Impact, Ticket Elasticity & Session", "Personel Etkisi, Bilet & Oturum Politikası"};
    using Director = jov::CareerOpsStaffTicketSessionDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group =
        lab::config_group(jov::kCareerOpsStaffTicketGroup, &jov::JovProjectWorkspace::career_ops_staff_ticket);
    CareerOpsTabState tab;
    /// Builds the page (editor/lab_tabs/career_ops_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::CareerOpsStaffTicketSessionDirector> {
    using type = labs::CareerOpsModule;
};

}  // namespace quor::editor
