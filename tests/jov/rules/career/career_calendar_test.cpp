/*
 * Pins the career date functions (parsing, day arithmetic, season and matchday mapping) and then
 * the CareerCalendarDirector that keeps a dated list of events. A director starts in season 1 on
 * 2026-01-05; advancing moves its date and resolves the events that date has reached, while reset
 * and begin_next_season move it to another season with a new start date. Expected dates rest on
 * weekly matches: matchday n falls 7 * (n - 1) days after the season start, so matchday 38 is day
 * 259.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "jov/rules/career/career_calendar.h"
#include "jov/rules/career/career_dates.h"

namespace quor::jov {
namespace {

// Dates need zero-padded YYYY-MM-DD, a year from 1900 to 2200 and a day that exists in its month,
// so 2000 has a February 29 and 2100 has none. A tail after the tenth character, such as Z or
// T10:00, is allowed.
TEST(CareerDates, StrictParse) {
    const struct {
        const char* text;
        bool ok;
    } rows[] = {{"2026-02-29", false}, {"2100-02-29", false}, {"2028-02-29", true},  {"2000-02-29", true},
                {"2026-1-5", false},   {"2026/01/05", false}, {"2026-01-5", false},  {" 2026-01-05", false},
                {"+026-01-05", false}, {"2026-01-05Z", true}, {"2026-01-05T10:00", true}, {"1899-12-31", false},
                {"2201-01-01", false}, {"1900-01-01", true},  {"2200-12-31", true},  {"2026-00-10", false},
                {"2026-13-10", false}, {"2026-05-00", false}, {"2026-04-31", false}, {"", false}};
    for (const auto& r : rows) {
        // A failed parse must leave the outputs alone, so the three -1 values still add up to -3.
        int y = -1, m = -1, d = -1;
        EXPECT_EQ(parse_iso_date(r.text, y, m, d), r.ok) << r.text;
        if (!r.ok) {
            EXPECT_EQ(y + m + d, -3) << r.text;
        }
    }
    int y = 0, m = 0, d = 0;
    ASSERT_TRUE(parse_iso_date("2026-01-05T10:00", y, m, d));
    EXPECT_EQ(y * 10000 + m * 100 + d, 20260105);
}

TEST(CareerDates, DifferencesAdditionsAndSeasonMapping) {
    EXPECT_EQ(days_between_iso("2026-01-05", "2027-01-05"), 365);
    // A reversed range counts as 0 days, not -365, and unreadable text also gives 0.
    EXPECT_EQ(days_between_iso("2027-01-05", "2026-01-05"), 0);
    EXPECT_EQ(days_between_iso("x", "2026-01-05"), 0);
    // 24 years of 365 days make 8760, and the leap days of 2028 to 2048 add 6.
    EXPECT_EQ(days_between_iso("2026-01-05", "2050-01-05"), 8766);
    EXPECT_EQ(add_days_iso("2026-12-30", 5), "2027-01-04");
    // Negative steps are ignored, and an unreadable start gives the first career day without
    // adding the 10 days. The huge step runs past year 9999, so the text grows beyond ten
    // characters.
    EXPECT_EQ(add_days_iso("2026-01-05", -3), "2026-01-05");
    EXPECT_EQ(add_days_iso("no date", 10), "2026-01-05");
    EXPECT_GT(add_days_iso("2026-01-05", 2147483647).size(), 10u);
    for (const int s : {-1, 0, 1}) EXPECT_EQ(career_season_year(s), 2026);
    EXPECT_EQ(career_season_year(2), 2027);
    const struct {
        int count, matchday, offset;
    } offsets[] = {{38, 0, 0}, {38, 2, 7}, {38, 50, 259}, {0, 5, 0}};
    // A matchday past the count is held at the last one: 50 of 38 gives 37 * 7 = 259. A count of 0
    // gives offset 0.
    for (const auto& r : offsets) EXPECT_EQ(career_match_day_offset(r.count, r.matchday), r.offset);
    EXPECT_EQ(career_match_date(1, 38, 38), "2026-09-21");
    EXPECT_EQ(career_match_date(2, 38, 1), "2027-01-05");
    for (const int md : {-3, 0, 1, 3}) EXPECT_EQ(career_match_kickoff_time(md), "14:00");
    for (const int md : {2, 4}) EXPECT_EQ(career_match_kickoff_time(md), "20:00");
    EXPECT_EQ(career_match_datetime(1, 38, 2), "2026-01-12T20:00:00.000Z");
    EXPECT_EQ(career_date_at_offset(2300, 3), "2026-01-05");
    EXPECT_EQ(days_in_career_year(2028), 366);
    EXPECT_EQ(days_in_career_year(2000), 366);
    EXPECT_EQ(days_in_career_year(2026), 365);
    EXPECT_EQ(days_in_career_year(2100), 365);
    EXPECT_STREQ(calendar_event_kind_label(CalendarEventKind::Staff, true), "Personel Kararı");
    EXPECT_STREQ(calendar_event_kind_id(static_cast<CalendarEventKind>(7)), "match");
}

TEST(CareerCalendar, NewDirectorHoldsNineEventsInDateOrder) {
    const CareerCalendarDirector c;
    EXPECT_EQ(c.state.season, 1);
    EXPECT_EQ(c.state.matchday_count, 38);
    EXPECT_EQ(c.state.current_date, "2026-01-05");
    EXPECT_EQ(c.state.elapsed_day, 0);
    const std::vector<std::pair<std::string, std::string>> order = {
        {"match-s1-r1", "2026-01-05"},      {"staff-offer-1", "2026-01-09"}, {"match-s1-r2", "2026-01-12"},
        {"transfer-offer-1", "2026-01-14"}, {"dev-milestone-1", "2026-01-17"}, {"match-s1-r3", "2026-01-19"},
        {"match-s1-r4", "2026-01-26"},      {"match-s1-r5", "2026-02-02"},   {"match-s1-r6", "2026-02-09"}};
    ASSERT_EQ(c.events.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(c.events[i].id, order[i].first);
        EXPECT_EQ(c.events[i].date, order[i].second);
    }
    EXPECT_EQ(c.events[0].detail, "Lig turu 1/38");
    EXPECT_EQ(c.events[0].time, "14:00");
    EXPECT_EQ(c.events[2].time, "20:00");
    EXPECT_EQ(c.events[0].title.rfind("İç saha · ", 0), 0u);
    // Finding the prefix at position 0 makes this a starts-with check; matchday 1 is at home and
    // matchday 2 away.
    EXPECT_EQ(c.events[2].title.rfind("Deplasman · ", 0), 0u);
    EXPECT_EQ(c.pending_offer_count(), 2);
    EXPECT_EQ(c.season_progress_pct(), 0.0f);
    EXPECT_EQ(c.days_until_next_match(), 0);
    EXPECT_EQ(c.next_match_date(), "2026-01-05");
    EXPECT_TRUE(c.upcoming_events(0).empty());
    EXPECT_EQ(c.upcoming_events(100).size(), 9u);
}

TEST(CareerCalendar, Advances) {
    const struct {
        int days, advanced, matchdays, resolved;
        const char* date;
    } rows[] = {{1, 1, 0, 1, "2026-01-06"}, {7, 7, 1, 3, "2026-01-12"}, {1000, 365, 38, 9, "2027-01-05"},
                {0, 0, 0, 0, "2026-01-05"}, {-5, 0, 0, 0, "2026-01-05"}};
    // Events dated up to and including the new date are resolved: 7 days reach 2026-01-12 and take
    // round 1, the staff offer and round 2. One call moves at most 365 days. With 0 or fewer days
    // nothing is resolved, although round 1 is dated today.
    for (const auto& r : rows) {
        CareerCalendarDirector c;
        const CalendarAdvanceResult a = c.advance_days(r.days);
        EXPECT_EQ(a.days_advanced, r.advanced) << r.days;
        EXPECT_EQ(a.matchdays_advanced, r.matchdays) << r.days;
        EXPECT_EQ(a.events_resolved, r.resolved) << r.days;
        EXPECT_EQ(a.current_date, r.date) << r.days;
    }
    CareerCalendarDirector c;
    // The director already stands on a match day here, yet the call moves on to the following one.
    EXPECT_EQ(c.advance_to_next_match().days_advanced, 7);
    c.advance_days(259 - 7);
    EXPECT_EQ(c.season_progress_pct(), 100.0f);
    // Day 266 gives matchday 1 + 266 / 7 = 39, one past the count, which marks that no match is
    // left. Advancing to the next match then does nothing, and the next match date stays at round
    // 38.
    c.advance_days(7 * 38 - 259);
    EXPECT_EQ(c.state.current_matchday, 39);
    EXPECT_EQ(c.days_until_next_match(), 0);
    const auto before = c.state.current_date;
    const CalendarAdvanceResult none = c.advance_to_next_match();
    EXPECT_EQ(none.days_advanced, 0);
    EXPECT_EQ(c.state.current_date, before);
    EXPECT_EQ(c.next_match_date(), "2026-09-21");
    EXPECT_EQ(c.season_progress_pct(), 100.0f);
}

TEST(CareerCalendar, ResetSeasonsAndScheduling) {
    CareerCalendarDirector c;
    // Out-of-range arguments are pulled to the nearest limit: season 0 becomes 1 and 30 becomes
    // 25, while 3 matchdays become 6 and 60 become 46.
    c.reset(0, 3);
    EXPECT_EQ(c.state.season, 1);
    EXPECT_EQ(c.state.matchday_count, 6);
    c.reset(30, 60);
    EXPECT_EQ(c.state.season, 25);
    EXPECT_EQ(c.state.matchday_count, 46);
    EXPECT_EQ(c.state.season_start_date, "2050-01-05");
    // Elapsed days count from 2026-01-05 through the whole career, not from the start of the
    // current season.
    EXPECT_EQ(c.state.elapsed_day, 8766);
    // Stepping season by season may pass the 25 that limits reset.
    const CareerCalendarState next = c.begin_next_season();
    EXPECT_EQ(next.season, 26);
    EXPECT_EQ(next.season_year, 2051);

    CareerCalendarDirector d;
    d.advance_days(days_between_iso("2026-01-05", "2026-03-01"));
    d.begin_next_season();
    EXPECT_EQ(d.state.season, 2);
    EXPECT_EQ(d.state.current_date, "2027-01-05");
    EXPECT_EQ(d.state.elapsed_day, 365);
    EXPECT_EQ(d.events.size(), 9u);
    EXPECT_EQ(d.events[0].id, "match-s2-r1");

    CareerCalendarDirector last;
    while (last.state.season < kLastCareerSeason) last.begin_next_season();
    EXPECT_EQ(last.state.season_start_date, "2200-01-05");
    // The last season starts in 2200, the latest year the date parser accepts, so a further step
    // leaves the season and date unchanged.
    const CareerCalendarState stuck = last.begin_next_season();
    EXPECT_EQ(stuck.season, kLastCareerSeason);
    EXPECT_EQ(last.state.current_date, "2200-01-05");

    CareerCalendarDirector s;
    EXPECT_FALSE(s.schedule_event({"", "2026-01-07", "", CalendarEventKind::Staff, "t", "", false}));
    EXPECT_FALSE(s.schedule_event({"x", "2026-01-07", "", CalendarEventKind::Staff, "", "", false}));
    EXPECT_FALSE(s.schedule_event({"x", "2026-02-30", "", CalendarEventKind::Staff, "t", "", false}));
    // A known id replaces its event instead of adding one, and the list is sorted again, which
    // puts the earlier date first.
    ASSERT_TRUE(s.schedule_event({"staff-offer-1", "2026-01-03", "", CalendarEventKind::Staff, "moved", "", true}));
    EXPECT_EQ(s.events.size(), 9u);
    EXPECT_EQ(s.events[0].id, "staff-offer-1");
    EXPECT_TRUE(s.events[0].resolved);
    for (int i = 0; s.events.size() < kCalendarEventCap; ++i)
        ASSERT_TRUE(s.schedule_event({"e" + std::to_string(i), "2026-03-01", "", CalendarEventKind::Match, "t", "", false}));
    // A full list refuses even an id that was scheduled before, so replacing needs room below the
    // cap.
    EXPECT_FALSE(s.schedule_event({"e0", "2026-03-02", "", CalendarEventKind::Match, "t", "", false}));
    for (std::size_t i = 1; i < s.events.size(); ++i) EXPECT_LE(s.events[i - 1].date, s.events[i].date);

    CareerCalendarDirector w;
    w.set_date_from_workspace(1, 38, 1000);
    EXPECT_EQ(w.state.elapsed_day, 365);
}

}  // namespace
}  // namespace quor::jov
