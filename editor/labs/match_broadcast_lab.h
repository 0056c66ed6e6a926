// The match broadcast lab as a module: its place in the bar, the director it tunes, its tab state and its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/presentation/match_broadcast_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved): its status line.
struct MatchBroadcastTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct MatchBroadcastModule {
    static constexpr LabPlace place{48, "Goal Broadcast, Offside v2 & W12 Commentary", "Gol Rejisi, Ofsayt v2 VAR & W12 Spiker"};
    using Director = jov::MatchBroadcastOffsideTurfDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group =
        lab::config_group(jov::kMatchBroadcastOffsideGroup, &jov::JovProjectWorkspace::match_broadcast_offside);
    MatchBroadcastTabState tab;
    /// Builds the page (editor/lab_tabs/match_broadcast_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::MatchBroadcastOffsideTurfDirector> {
    using type = labs::MatchBroadcastModule;
};

}  // namespace quor::editor
