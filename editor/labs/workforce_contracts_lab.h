// The workforce, procedural player and contracts lab as a module: its place in the bar, the director it tunes, its tab
// state and its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/career_labs/workforce_contracts_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved): its status line.
struct WorkforceContractsTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct WorkforceContractsModule {
    static constexpr LabPlace place{52, "Workforce, Proc Player & Contracts (52)", "Personel, Prosedürel Oyuncu & Sözleşmeler (52)"};
    using Director = jov::WorkforceContractsProcgenDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group =
        lab::config_group(jov::kWorkforceContractsGroup, &jov::JovProjectWorkspace::workforce_contracts);
    WorkforceContractsTabState tab;
    /// Builds the page (editor/lab_tabs/workforce_contracts_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::WorkforceContractsProcgenDirector> {
    using type = labs::WorkforceContractsModule;
};

}  // namespace quor::editor
