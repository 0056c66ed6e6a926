// The field rows of the calendar and replay lab's group record (`calendar_replay_record.h`): each group key, its
// read rule and the payload's keys. Only what reads or writes the group or builds the payload includes them; the
// record itself stays plain data.
#pragma once

#include "jov/rules/career/calendar_replay_record.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"

namespace quor::jov {

/// The group's rows, every one in the "apply_calendar_replay" payload. The pull gives the calendar the season, the
/// matchdays and the elapsed days; the studio's own pull gives its replay the angle and speed; the screen is the
/// lab's own (the record keeps it as read).
inline constexpr Field<CalendarReplayRecord> kCalendarReplayRecordFields[] = {
    field<&CalendarReplayRecord::season>("season").in_group(rounded(1, 25)).in_payload(),
    field<&CalendarReplayRecord::total_matchdays>("totalMatchdays")
        .in_group(rounded(6, 46))
        .in_payload(),
    field<&CalendarReplayRecord::elapsed_days>("elapsedDays").in_group(rounded(0, 10000)).in_payload(),
    field<&CalendarReplayRecord::replay_angle>("replayAngle")
        .in_group(word(kCalendarReplayAngles))
        .taken_by_step("set the replay from the calendar")
        .in_payload(),
    field<&CalendarReplayRecord::replay_speed>("replaySpeed")
        .in_group(fraction(0.1f, 2.0f))
        .taken_by_step("set the replay from the calendar")
        .in_payload(),
    field<&CalendarReplayRecord::target_screen>("targetScreen")
        .in_group(word(kCalendarReplayScreens))
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kCalendarReplayGroup = document_group<kCalendarReplayRecordFields>("calendarReplay");

}  // namespace quor::jov
