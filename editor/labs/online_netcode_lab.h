// The netcode, latency and lobby lab as a module: its place in the bar, its tab state and its page (the lockstep
// simulator and the tactical pause it drives are shared directors).
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct NetcodeTabState {
    int frame_counter = 1450;  ///< added to the seed of each manual burst, +250 a burst; the pause's stoppage frame
    int payload_kib = 26;      ///< the tactics change "3. Commit Both" sends
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct OnlineNetcodeModule {
    static constexpr LabPlace place{20, "Netcode, Latency & Lobby", "Ağ, Lockstep & Lobi"};
    NetcodeTabState tab;
    /// Builds the page (editor/lab_tabs/online_netcode_tab.cpp), over the shared directors and this module's tab state; it
    /// reports on the studio's status line.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
