// The broadcast analytics lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct BroadcastAnalyticsModule {
    static constexpr LabPlace place{19, "Broadcast, Ratings & xG", "Yayın, Reyting & xG"};
    /// Draws the page (editor/lab_tabs/broadcast_analytics_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
