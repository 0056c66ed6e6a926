// The calendar and replay lab as a module: its place in the bar, its status line and its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/career/calendar_replay_fields.h"
#include "jov/rules/career/calendar_replay_record.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's status line, kept for the life of the process (never saved).
struct CalendarReplayTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct CalendarReplayModule {
    static constexpr LabPlace place{26, "Calendar & 3D Replay", "Takvim & 3B Tekrar"};
    /// The replay recorder's angle and speed are the studio's, set by the pull itself.
    static constexpr auto group = lab::shared_record_group(
        jov::kCalendarReplayGroup, &jov::JovProjectWorkspace::calendar_replay,
        &jov::take_calendar_replay_record, &jov::capture_calendar_replay_record,
        [](auto& shared) -> auto& { return shared.career_calendar; });
    CalendarReplayTabState tab;
    /// Builds the page (editor/lab_tabs/calendar_replay_tab.cpp) over the shared calendar, the studio's replay
    /// recorder, its scene and viewport camera.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
