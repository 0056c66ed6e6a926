// The manager brain and discipline lab as a module: its place in the bar, the director it tunes and its page.
#pragma once

#include <cstddef>

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/tactics/manager_decision.h"
#include "jov/rules/tactics/manager_discipline_fields.h"
#include "jov/rules/tactics/manager_discipline_record.h"
#include "jov/rules/tactics/match_manager_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved): its status line, the evidence and policy the
/// decisions are made from and the two squad selections (the owner lock is the director's, which the page shows).
struct ManagerBrainTabState {
    lab::LabStatus status;
    jov::ManagerEvidenceV3 evidence = jov::manager_scenario_preset("chase");
    jov::ManagerPolicyV3 policy{0.75, 30000, 0.42};
    std::size_t starter = 9;  ///< the tenth starter
    std::size_t bench = 6;    ///< the seventh bench player
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct ManagerDisciplineModule {
    static constexpr LabPlace place{29, "Manager V3 & Discipline", "Menajer V3 & Disiplin"};
    using Director = jov::MatchManagerDisciplineDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group = lab::record_group(
        jov::kManagerDisciplineGroup, &jov::JovProjectWorkspace::manager_discipline,
        &jov::take_manager_discipline_record,
        &jov::capture_manager_discipline_record);
    ManagerBrainTabState tab;
    /// Builds the page (editor/lab_tabs/manager_discipline_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::MatchManagerDisciplineDirector> {
    using type = labs::ManagerDisciplineModule;
};

}  // namespace quor::editor
