// The realism, xG and replay lab as a module: its place in the bar, the director it tunes, its tab state and its
// page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/match_physics/realism_replay_fields.h"
#include "jov/rules/match_physics/realism_replay_haptics_director.h"
#include "jov/rules/match_physics/realism_replay_record.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct RealismReplayTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct RealismReplayModule {
    static constexpr LabPlace place{38, "Realism, RCS xG & Replay", "Gerçekçilik, xG, Tekrar & Haptics"};
    using Director = jov::MatchRealismReplayHapticsDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group = lab::record_group(jov::kRealismReplayGroup, &jov::JovProjectWorkspace::realism_replay,
        &jov::take_realism_replay_record, &jov::capture_realism_replay_record);
    RealismReplayTabState tab;
    /// Builds the page (editor/lab_tabs/realism_replay_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::MatchRealismReplayHapticsDirector> {
    using type = labs::RealismReplayModule;
};

}  // namespace quor::editor
