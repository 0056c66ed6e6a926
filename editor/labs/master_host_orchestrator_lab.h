// The master host orchestrator lab as a module: its place in the bar, the director it tunes, its tab state and its page.
#pragma once

#include <string>
#include <string_view>

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/online/master_host_orchestrator_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The note the lab's status line shows until the first action.
inline constexpr std::string_view kMasterHostReadyNote =
    "\xE2\x9C\x93 Hazir \xE2\x80\x94 66. Alt Sekme \xE2\x98\x85 (Wave 111 \xC2\xB7 93/93 WASM \xC2\xB7 110K+ "
    "host/engine/hub/career \xC2\xB7 Sub-1K \xC2\xB7 6.704L Rekor Port!)";

/// The lab's own values for the life of the process (never saved): its status text, the ready note at first.
struct MasterHostTabState {
    lab::LabStatus status{true, std::string(kMasterHostReadyNote)};
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct MasterHostOrchestratorModule {
    static constexpr LabPlace place{66, "Master WASM Host, Engine Stopwatch, FL Hub & Career Sync (66 ★)", "Ana WASM Host, Motor Kronometresi, FL Hub & Kariyer Eşitleme (66 ★)"};
    using Director = jov::MasterHostOrchestratorDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group =
        lab::config_group(jov::kMasterHostOrchestratorGroup, &jov::JovProjectWorkspace::master_host_orchestrator);
    MasterHostTabState tab;
    /// Builds the page (editor/lab_tabs/master_host_orchestrator_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::MasterHostOrchestratorDirector> {
    using type = labs::MasterHostOrchestratorModule;
};

}  // namespace quor::editor
