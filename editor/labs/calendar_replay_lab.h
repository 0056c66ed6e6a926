// The calendar and replay lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct CalendarReplayModule {
    static constexpr LabPlace place{26, "Calendar & 3D Replay", "Takvim & 3B Tekrar"};
    /// Draws the page (editor/lab_tabs/calendar_replay_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
