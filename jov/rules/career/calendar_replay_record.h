// The calendar and replay lab's workspace group record: the career calendar's place in its season (season, matchdays,
// days elapsed), the studio replay's camera angle and slow-motion speed, and the web game's screen the lab last
// opened, one member and one row each. The calendar keeps its values among its own state; the two steps below fill
// the record from it and give it back. The angle and speed are the studio replay recorder's, which the pull sets
// itself and the lab copies when it changes them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

class CareerCalendarDirector;

/// The replay camera's angles, as the group names them.
inline constexpr std::string_view kCalendarReplayAngles[] = {"broadcast", "behind_goal", "tactical_high", "goal_line",
                                                             "spider_cam"};
/// The web game's screens: the career calendar, or the moment viewer.
inline constexpr std::string_view kCalendarReplayScreens[] = {"calendar", "moment"};

struct CalendarReplayRecord {
    std::int32_t season = 1;
    std::int32_t total_matchdays = 38;
    std::int32_t elapsed_days = 0;
    std::string replay_angle = "broadcast";  ///< the studio replay's angle
    float replay_speed = 0.35f;              ///< the studio replay's speed
    std::string target_screen = "calendar";  ///< the screen the lab last opened; the lab's own

    friend bool operator==(const CalendarReplayRecord&, const CalendarReplayRecord&) = default;
};

/// The record takes the calendar's season, matchday count and elapsed days; the angle, speed and screen stay.
void capture_calendar_replay_record(const CareerCalendarDirector& calendar, CalendarReplayRecord& record);
/// The calendar starts the record's season with its matchdays and moves on to its elapsed day
/// (CareerCalendarDirector::set_date_from_workspace); the rest is the replay's or the lab's own.
void take_calendar_replay_record(const CalendarReplayRecord& record, CareerCalendarDirector& calendar);

}  // namespace quor::jov
