// The coach DNA and coverage lab as a module: its place in the bar, the director it tunes, its tab state and its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/tactics/coach_coverage_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct CoachCoverageTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct CoachCoverageModule {
    static constexpr LabPlace place{37, "Coach DNA & Coverage V3", "Koç DNA, Kapsam & V3 Audit"};
    using Director = jov::CoachCoverageExplainDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group = lab::config_group(
        jov::kCoachCoverageGroup, &jov::JovProjectWorkspace::coach_coverage);
    CoachCoverageTabState tab;
    /// Builds the page (editor/lab_tabs/coach_coverage_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::CoachCoverageExplainDirector> {
    using type = labs::CoachCoverageModule;
};

}  // namespace quor::editor
