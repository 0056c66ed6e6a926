// The calendar and replay lab as a module: its place in the bar, its status line and its page.
#pragma once

#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"

namespace quor::editor {

/// The lab's status line, kept for the life of the process (never saved).
struct CalendarReplayTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct CalendarReplayModule {
    static constexpr LabPlace place{26, "Calendar & 3D Replay", "Takvim & 3B Tekrar"};
    CalendarReplayTabState tab;
    /// Builds the page (editor/lab_tabs/calendar_replay_tab.cpp) over the shared calendar, the studio's replay
    /// recorder, its scene and viewport camera.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
