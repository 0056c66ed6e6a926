// The cup, replay, bridge and choreography lab as a module: its place in the bar, the director it tunes and its page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_director.h"

namespace quor::editor::labs {

struct CupReplayBridgeChoreoModule {
    static constexpr LabPlace place{74, "Cup Setup, Replay, Visual/Audio Bridge & Choreo (74 · 120K ★)", "Kupa Kurulumu, Yayın/Tekrar, Motor Köprüsü & Koreografi (74 · 120K ★)"};
    using Director = jov::CupReplayBridgeChoreoDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    // The tab's own values (`CupReplayTabState`: its status line) still live in its tab source, one for the life of
    // the process; they belong here, beside the director, as every lab's tab state does.
    /// Draws the page (editor/lab_tabs/cup_replay_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
