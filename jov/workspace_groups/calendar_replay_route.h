// The route builder of the calendar replay lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/career/calendar_replay_record.h"

namespace quor::jov {

/// The web game's address of the calendar and replay lab for its record as the group holds it (`group_form` of the
/// record's table): "index.html#career-calendar", or for the "moment" target the moment viewer at the angle (one
/// not listed giving "broadcast") and the speed held to 0.1..2 with two decimals (one that is not a number as 0.1).
std::string build_calendar_replay_route(const CalendarReplayRecord& group);

}  // namespace quor::jov
