// The tactics V3 lab as a module: its place in the bar, its tab state and its page (the tactical plan director it
// tunes is shared with the manager brain lab).
#pragma once

#include <cstddef>

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/tactics/tactical_plan_catalogue.h"
#include "jov/rules/tactics/tactics_v3_fields.h"
#include "jov/rules/tactics/tactics_v3_record.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved): its status line, the selected slot and the
/// active macro moment.
struct TacticsV3TabState {
    lab::LabStatus status;
    std::size_t selected_slot = 9;  ///< the tenth slot
    jov::TacticalMacroMomentV3 moment = jov::TacticalMacroMomentV3::SettledAttack;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct TacticsV3Module {
    static constexpr LabPlace place{28, "Tactics V3 (33 Roles)", "Taktik V3 (33 Rol)"};
    static constexpr auto group = lab::shared_record_group(
        jov::kTacticsPlanV3Group, &jov::JovProjectWorkspace::tactics_plan_v3,
        &jov::take_tactics_v3_record, &jov::capture_tactics_v3_record,
        [](auto& shared) -> auto& { return shared.tactical_plan_v3_director; });
    TacticsV3TabState tab;
    /// Builds the page (editor/lab_tabs/tactics_v3_tab.cpp), over the shared tactical plan director and this
    /// module's tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
