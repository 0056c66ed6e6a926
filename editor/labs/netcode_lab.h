// The netcode, latency and lobby lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct NetcodeModule {
    static constexpr LabPlace place{20, "Netcode, Latency & Lobby", "Ağ, Lockstep & Lobi"};
    /// Draws the page (editor/lab_tabs/netcode_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
