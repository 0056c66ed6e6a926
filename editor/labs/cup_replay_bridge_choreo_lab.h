// The cup, replay, bridge and choreography lab as a module: its place in the bar, the director it tunes, its tab state
// and its page.
#pragma once

#include <string>
#include <string_view>

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The note the lab's status line shows until the first action.
inline constexpr std::string_view kCupReplayReadyNote =
    "\xE2\x9C\x93 Hazir \xE2\x80\x94 TARIHI WAVE 119 \xC2\xB7 120K+ SUB-1K BARAJI \xE2\x98\x85 \xC2\xB7 74. Alt Sekme "
    "\xE2\x98\x85 \xC2\xB7 101/101 WASM \xC2\xB7 322/322 CTest \xC2\xB7 203/203 TS \xC2\xB7 2.597L Port!";

/// The lab's own values for the life of the process (never saved): its status text, the ready note at first.
struct CupReplayTabState {
    lab::LabStatus status{true, std::string(kCupReplayReadyNote)};
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct CupReplayBridgeChoreoModule {
    static constexpr LabPlace place{74, "Cup Setup, Replay, Visual/Audio Bridge & Choreo (74 · 120K ★)", "Kupa Kurulumu, Yayın/Tekrar, Motor Köprüsü & Koreografi (74 · 120K ★)"};
    using Director = jov::CupReplayBridgeChoreoDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group =
        lab::config_group(jov::kCupReplayBridgeChoreoGroup, &jov::JovProjectWorkspace::cup_replay_bridge_choreo);
    CupReplayTabState tab;
    /// Builds the page (editor/lab_tabs/cup_replay_bridge_choreo_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::CupReplayBridgeChoreoDirector> {
    using type = labs::CupReplayBridgeChoreoModule;
};

}  // namespace quor::editor
