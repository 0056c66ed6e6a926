// The calendar and replay tab's fixture: its lab over the fixture's features, the replay view over the document's
// scene and the viewport's camera, and the directors and record it acts on (built in calendar_replay_tab_fixture.cpp).
#pragma once

#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/calendar_replay_tab.h"
#include "jov/match/replay_recorder.h"
#include "jov/rules/career/calendar_replay_record.h"
#include "jov/rules/career/career_calendar.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor::testing {

class CalendarReplayTab : public LabPageTest {
protected:
    CalendarReplayLab lab();
    ReplayView view();
    jov::CareerCalendarDirector& calendar();
    jov::ReplayRecorder& recorder();
    jov::CalendarReplayRecord& group();
    lab::LabStatus status;
};

}  // namespace quor::editor::testing
