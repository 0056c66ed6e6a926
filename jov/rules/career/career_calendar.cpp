/*
 * Runs the career calendar: one season's dates, matchday counter and event list, moved forward in
 * days. A season's dates are set first and its events seeded from them afterwards. Within a season
 * time passes through advance_days, in which the other advancing calls end. Elapsed days count
 * from 2026-01-05 across seasons, while the matchday counter starts again at 1 in each. The event
 * list is kept sorted by date, and the upcoming list relies on that.
 */
#include "jov/rules/career/career_calendar.h"
#include "jov/rules/career/calendar_replay_record.h"

#include <algorithm>

#include "jov/rules/common/sample_names.h"

namespace quor::jov {

CareerCalendarDirector::CareerCalendarDirector() { reset(1, 38); }

void CareerCalendarDirector::reset(int season, int matchday_count) {
    // Values out of range are pulled to the nearest limit, not rejected. Season 1 starts on
    // 2026-01-05 with 0 elapsed days, season 2 on 2027-01-05 with 365.
    state.season = std::clamp(season, 1, 25);
    state.matchday_count = std::clamp(matchday_count, 6, 46);
    state.current_matchday = 1;
    state.season_year = 2025 + state.season;
    state.season_start_date = format_iso_date(state.season_year, 1, 5);
    state.current_date = state.season_start_date;
    state.elapsed_day = days_between_iso("2026-01-05", state.season_start_date);
    state.elapsed_week = static_cast<float>(state.elapsed_day) / 7.0f;
    // Must come last, because seeding reads the season, matchday count and start date set above.
    seed_default_season_events();
}

void CareerCalendarDirector::seed_default_season_events() {
    // Drops the whole list, events added through schedule_event included. The fixed ids below
    // carry no season number, so they would repeat in the next season's list without this.
    events.clear();
    if (state.matchday_count > 0) {
        // At most six rounds get an event, though a season may have up to 46 matchdays.
        const int rounds = std::min(state.matchday_count, 6);
        for (int r = 1; r <= rounds; ++r) {
            CalendarEvent e;
            e.id = "match-s" + std::to_string(state.season) + "-r" + std::to_string(r);
            e.date = career_match_date(state.season, state.matchday_count, r);
            e.time = career_match_kickoff_time(r);
            e.kind = CalendarEventKind::Match;
            // Odd rounds are titled as home games, even ones as away games.
            e.title = std::string(r % 2 != 0 ? "İç saha · " : "Deplasman · ") +
                      std::string(kSampleCalendarOpponents[static_cast<std::size_t>(r - 1)]);
            e.detail = "Lig turu " + std::to_string(r) + "/" + std::to_string(state.matchday_count);
            events.push_back(std::move(e));
        }
    }
    // Days count from the season start: 4 gives 2026-01-09 in season 1. The event's time keeps its
    // default.
    auto fixed = [&](const char* id, int days, CalendarEventKind kind, std::string title, const char* detail) {
        CalendarEvent e;
        e.id = id;
        e.date = add_days_iso(state.season_start_date, days);
        e.kind = kind;
        e.title = std::move(title);
        e.detail = detail;
        events.push_back(std::move(e));
    };
    fixed("staff-offer-1", 4, CalendarEventKind::Staff,
          std::string(kSampleCalendarStaffName) + " (Performans Analisti)", "Sözleşme teklifine yanıt verecek");
    fixed("transfer-offer-1", 9, CalendarEventKind::Transfer, std::string(kSampleCalendarTransferPlayer) + " #10",
          "Oyuncu sözleşme teklifine yanıt verecek");
    fixed("dev-milestone-1", 12, CalendarEventKind::Development,
          std::string(kSampleCalendarDevelopmentPlayer) + " #19", "Sıradaki kalıcı özellik puanı · %84");
    sort_events();
}

void CareerCalendarDirector::set_date_from_workspace(int season, int matchday_count, int elapsed_day) {
    reset(season, matchday_count);
    // A day before the season's start leaves the calendar at that start. For season 2 and day 400,
    // reset gives 365 and the remaining 35 days are advanced. One advance_days call covers at most
    // 365 days, which also bounds the move made here.
    const int target = std::max(elapsed_day, 0);
    if (target > state.elapsed_day) advance_days(target - state.elapsed_day);
}

CalendarAdvanceResult CareerCalendarDirector::advance_days(int days) {
    CalendarAdvanceResult result;
    if (days <= 0) {
        result.current_date = state.current_date;
        return result;
    }
    const int d = std::min(days, 365);
    state.current_date = add_days_iso(state.current_date, d);
    state.elapsed_day += d;
    state.elapsed_week = static_cast<float>(state.elapsed_day) / 7.0f;
    const int old_matchday = state.current_matchday;
    const int s = days_between_iso(state.season_start_date, state.current_date);
    // The counter rises every 7 days: day 6 gives 1, day 7 gives 2. With 38 matchdays, day 266 and
    // later give 39, one past the last, which the match queries read as a finished season. The max
    // below keeps the counter from falling back.
    const int candidate = std::min(state.matchday_count, s / 7) + 1;
    state.current_matchday = std::max(state.current_matchday, candidate);
    int resolved = 0;
    // ISO dates of equal width sort as text in date order, so the strings can be compared
    // directly. An event dated on the new current day is resolved too.
    for (CalendarEvent& e : events)
        if (!e.resolved && e.date <= state.current_date) {
            e.resolved = true;
            ++resolved;
        }
    result.days_advanced = d;
    result.matchdays_advanced = std::max(0, state.current_matchday - old_matchday);
    result.events_resolved = resolved;
    result.current_date = state.current_date;
    return result;
}

bool CareerCalendarDirector::schedule_event(CalendarEvent event) {
    int y = 0, m = 0, d = 0;
    if (event.id.empty() || event.title.empty() || events.size() >= kCalendarEventCap ||
        !parse_iso_date(event.date, y, m, d))
        return false;
    // A known id replaces the old event whole, its resolved flag included. Sorting follows in
    // either case, since a replacement may carry another date.
    auto it = std::find_if(events.begin(), events.end(), [&](const CalendarEvent& e) { return e.id == event.id; });
    if (it != events.end())
        *it = std::move(event);
    else
        events.push_back(std::move(event));
    sort_events();
    return true;
}

void CareerCalendarDirector::sort_events() {
    // Events on the same date go by the numeric order of their kinds. Those equal in both have no
    // fixed order, as std::sort is not stable.
    std::sort(events.begin(), events.end(), [](const CalendarEvent& a, const CalendarEvent& b) {
        if (a.date != b.date) return a.date < b.date;
        return static_cast<int>(a.kind) < static_cast<int>(b.kind);
    });
}

int CareerCalendarDirector::day_of_season() const {
    return days_between_iso(state.season_start_date, state.current_date);
}

CalendarAdvanceResult CareerCalendarDirector::advance_to_next_match() {
    if (state.current_matchday > state.matchday_count) {
        CalendarAdvanceResult result;
        result.current_date = state.current_date;
        return result;
    }
    const int gap = days_between_iso(
        state.current_date,
        career_match_date(state.season, state.matchday_count, std::max(state.current_matchday, 1)));
    // On the match day itself the gap is 0, so the calendar moves on by a week instead of standing
    // still.
    return advance_days(gap > 0 ? gap : 7);
}

// A 0 means either a match today or a finished season. The difference is not limited, so a match
// date already behind the current one gives a negative number.
int CareerCalendarDirector::days_until_next_match() const {
    if (state.current_matchday > state.matchday_count) return 0;
    return days_between_iso(state.current_date, career_match_date(state.season, state.matchday_count,
                                                                  std::max(state.current_matchday, 1)));
}

CareerCalendarState CareerCalendarDirector::begin_next_season() {
    // In the last season the state comes back unchanged; the same season number tells the caller
    // that nothing started.
    if (state.season >= kLastCareerSeason) return state;
    const int season = state.season + 1;
    const int year = 2025 + std::max(season, 1);
    const std::string start = format_iso_date(year, 1, 5);
    // Taken before current_date is overwritten. Adding it keeps elapsed_day equal to the distance
    // from 2026-01-05, also when the current date is already past the new start and the gap is
    // negative.
    const int gap = days_between_iso(state.current_date, start);
    state.season = season;
    state.current_matchday = 1;
    state.season_year = year;
    state.season_start_date = start;
    state.current_date = start;
    state.elapsed_day += gap;
    state.elapsed_week = static_cast<float>(state.elapsed_day) / 7.0f;
    seed_default_season_events();
    return state;
}

std::string CareerCalendarDirector::next_match_date() const {
    // After the last matchday this still gives the last match's date, where days_until_next_match
    // gives 0.
    const int m = state.current_matchday < 1 ? 1 : std::min(state.current_matchday, state.matchday_count);
    return career_match_date(state.season, state.matchday_count, m);
}

std::string CareerCalendarDirector::season_end_date() const {
    return career_match_date(state.season, state.matchday_count, state.matchday_count);
}

float CareerCalendarDirector::season_progress_pct() const {
    const int total = days_between_iso(state.season_start_date, season_end_date());
    // The lower bound of 1 avoids a division by zero. If the last match falls on day 200, day 50
    // gives 25; later days than 200 are held at 100 by the clamp.
    const float pct = static_cast<float>(day_of_season()) / static_cast<float>(std::max(total, 1)) * 100.0f;
    return std::clamp(pct, 0.0f, 100.0f);
}

// A freshly seeded season has 2 pending offers; day 4 resolves the staff offer and leaves 1, day 9
// leaves 0.
int CareerCalendarDirector::pending_offer_count() const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [](const CalendarEvent& e) {
        return !e.resolved && (e.kind == CalendarEventKind::Staff || e.kind == CalendarEventKind::Transfer);
    }));
}

std::vector<CalendarEvent> CareerCalendarDirector::upcoming_events(std::size_t max_count) const {
    std::vector<CalendarEvent> out;
    for (const CalendarEvent& e : events) {
        // Because the list is sorted, stopping at max_count keeps the earliest unresolved events.
        if (out.size() >= max_count) break;
        if (!e.resolved) out.push_back(e);
    }
    return out;
}

void capture_calendar_replay_record(const CareerCalendarDirector& calendar, CalendarReplayRecord& record) {
    record.season = calendar.state.season;
    record.total_matchdays = calendar.state.matchday_count;
    record.elapsed_days = calendar.state.elapsed_day;
}

void take_calendar_replay_record(const CalendarReplayRecord& record, CareerCalendarDirector& calendar) {
    // Rebuilds the season, so the events are seeded anew and those already due are resolved by the
    // advance.
    calendar.set_date_from_workspace(record.season, record.total_matchdays, record.elapsed_days);
}

}  // namespace quor::jov
