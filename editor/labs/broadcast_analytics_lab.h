// The broadcast analytics lab as a module: its place in the bar, what the next clicked shot is and its page.
#pragma once

#include <cstdint>

#include "editor/labs/lab_module.h"

namespace quor::editor {

/// What the next clicked shot is, kept for the life of the process (never saved).
struct BroadcastAnalyticsTabState {
    std::uint8_t click_side = 0;  ///< 0 home, 1 away
    bool click_header = false;
    int click_outcome = 0;  ///< a shot outcome: 0 goal .. 4 off target
    int click_minute = 74;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct BroadcastAnalyticsModule {
    static constexpr LabPlace place{19, "Broadcast, Ratings & xG", "Yayın, Reyting & xG"};
    BroadcastAnalyticsTabState tab;
    /// Builds the page (editor/lab_tabs/broadcast_analytics_tab.cpp): it reports on the studio's shared status line.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
