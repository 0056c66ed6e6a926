// The contract, hair, launch and penalty lab as a module: its place in the bar, the director it tunes, its tab state
// and its page.
#pragma once

#include <string>
#include <string_view>

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/career_labs/contract_hair_launch_penalty_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The note the status line shows until the first action.
inline constexpr std::string_view kContractHairReadyNote =
    "\xE2\x9C\x93 Hazir \xE2\x80\x94 WAVE 117 \xC2\xB7 72. Alt Sekme \xE2\x98\x85 \xC2\xB7 99/99 "
    "WASM \xC2\xB7 316/316 CTest \xC2\xB7 201/201 TS Testi \xC2\xB7 3.060L Port!";

/// The lab's own values for the life of the process (never saved): its status text, the ready note at first.
struct ContractHairTabState {
    lab::LabStatus status{true, std::string(kContractHairReadyNote)};
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct ContractHairLaunchPenaltyModule {
    static constexpr LabPlace place{72, "Contract Modal, 3D Hair Editor, Match Launch & Console Penalty (72 ★)", "Sözleşme Pazarlığı, 3B Saç Editörü, Maç Başlatma & Konsol Penaltı (72 ★)"};
    using Director = jov::ContractHairLaunchPenaltyDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group =
        lab::config_group(
            jov::kContractHairLaunchPenaltyGroup, &jov::JovProjectWorkspace::contract_hair_launch_penalty);
    ContractHairTabState tab;
    /// Builds the page (editor/lab_tabs/contract_hair_launch_penalty_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::ContractHairLaunchPenaltyDirector> {
    using type = labs::ContractHairLaunchPenaltyModule;
};

}  // namespace quor::editor
