// The match labs, role and phase A/B lab as a module: its place in the bar, the director it tunes, its tab state and
// its page.
#pragma once

#include <cstdint>

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/match_ai/match_labs_diagnostics_director.h"
#include "jov/rules/match_ai/match_labs_fields.h"
#include "jov/rules/match_ai/match_labs_record.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved): its status line and the measured slot.
struct MatchLabsTabState {
    lab::LabStatus status;
    std::int32_t measured_slot = 8;  ///< the slot the role-profile measurement is run for; never copied or sent
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct MatchLabsModule {
    static constexpr LabPlace place{33, "Match Labs & Role/Phase", "Maç Lab & Rol/Faz"};
    using Director = jov::MatchLabsDiagnosticsDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group = lab::record_group(jov::kMatchLabsGroup, &jov::JovProjectWorkspace::match_labs,
        &jov::take_match_labs_record, &jov::capture_match_labs_record);
    MatchLabsTabState tab;
    /// Builds the page (editor/lab_tabs/match_labs_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::MatchLabsDiagnosticsDirector> {
    using type = labs::MatchLabsModule;
};

}  // namespace quor::editor
