// The career's clock: season, matchday, today's date, elapsed days and a sorted list of calendar events.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "jov/rules/career/career_dates.h"

namespace quor::jov {

/// Season, matchdays and today.
struct CareerCalendarState {
    int season = 1;
    int matchday_count = 38;
    int current_matchday = 1;
    int season_year = 2026;
    std::string season_start_date = "2026-01-05";
    std::string current_date = "2026-01-05";
    int elapsed_day = 0;
    float elapsed_week = 0.0f;
};

/// One calendar entry.
struct CalendarEvent {
    std::string id;
    std::string date;
    std::string time;
    CalendarEventKind kind = CalendarEventKind::Match;
    std::string title;
    std::string detail;
    bool resolved = false;
};

/// What an advance did.
struct CalendarAdvanceResult {
    int days_advanced = 0;
    int matchdays_advanced = 0;
    int events_resolved = 0;
    std::string current_date;
};

/// Most events a calendar holds.
inline constexpr std::size_t kCalendarEventCap = 64;
/// Last season whose dates still parse (its year is 2200).
inline constexpr int kLastCareerSeason = 175;

class CareerCalendarDirector {
public:
    CareerCalendarState state;
    std::vector<CalendarEvent> events;

    CareerCalendarDirector();
    /// Season clamped to 1..25, matchdays to 6..46; starts the season on its first day with seeded events.
    void reset(int season, int matchday_count);
    void seed_default_season_events();
    void set_date_from_workspace(int season, int matchday_count, int elapsed_day);
    /// Moves today forward by up to 365 days, resolving due events.
    CalendarAdvanceResult advance_days(int days);
    /// Adds or replaces (same id) a valid event while fewer than 64 are stored.
    bool schedule_event(CalendarEvent event);
    void sort_events();
    int day_of_season() const;
    CalendarAdvanceResult advance_to_next_match();
    int days_until_next_match() const;
    /// Starts the next season on its 5 January (the state stays as it is past the last valid season).
    CareerCalendarState begin_next_season();
    std::string next_match_date() const;
    std::string season_end_date() const;
    float season_progress_pct() const;
    int pending_offer_count() const;
    std::vector<CalendarEvent> upcoming_events(std::size_t max_count) const;
};

}  // namespace quor::jov
