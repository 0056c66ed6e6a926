// The live match runtime lab as a module: its place in the bar, the director it tunes, its tab state and its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/match_flow/live_match_runtime_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct LiveMatchRuntimeTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct LiveMatchRuntimeModule {
    static constexpr LabPlace place{63, "Live Manager V3, Broadcast Cam, W12 Subs & Tutorial (63 ★)", "Canlı Menajer V3, Yayın Kamera, W12 Değişiklik & Eğitim (63 ★)"};
    using Director = jov::LiveMatchRuntimeDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group = lab::config_group(
        jov::kLiveMatchRuntimeGroup, &jov::JovProjectWorkspace::live_match_runtime);
    LiveMatchRuntimeTabState tab;
    /// Builds the page (editor/lab_tabs/live_match_runtime_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::LiveMatchRuntimeDirector> {
    using type = labs::LiveMatchRuntimeModule;
};

}  // namespace quor::editor
