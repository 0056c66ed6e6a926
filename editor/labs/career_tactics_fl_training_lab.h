// The career, tactics, Zuzadere Vivi and training lab as a module: its place in the bar, the director it tunes, its
// tab state and its page.
#pragma once

#include <string>
#include <string_view>

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/career_labs/career_tactics_fl_training_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The note the lab's status line shows until the first action.
inline constexpr std::string_view kCareerTacticsReadyNote =
    "\xE2\x9C\x93 Hazir \xE2\x80\x94 67. Alt Sekme \xE2\x98\x85 (Wave 112 \xC2\xB7 301/301 CTest "
    "300+ Baraji \xE2\x98\x85 \xC2\xB7 94/94 WASM \xC2\xB7 5.611L Port!)";

/// The lab's own values for the life of the process (never saved): its status text, the ready note at first.
struct CareerTacticsTabState {
    lab::LabStatus status{true, std::string(kCareerTacticsReadyNote)};
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct CareerTacticsFlTrainingModule {
    static constexpr LabPlace place{67, "Transfers, Modern Tactics, FL Session & Contracts (67 ★)", "Transfer Pazarlığı, Taktik Dizilişi, FL Oturumu & Sözleşmeler (67 ★)"};
    using Director = jov::CareerTacticsFlTrainingDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// The up-front percent is a result of the fee and the up-front amount, not a setting: its row is not taken.
    static constexpr auto group =
        lab::config_group(jov::kCareerTacticsFlTrainingGroup, &jov::JovProjectWorkspace::career_tactics_fl_training);
    CareerTacticsTabState tab;
    /// Builds the page (editor/lab_tabs/career_tactics_fl_training_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::CareerTacticsFlTrainingDirector> {
    using type = labs::CareerTacticsFlTrainingModule;
};

}  // namespace quor::editor
