// Calendar dates as ISO text (strict parse, forward-only addition) and the career time line: season s is
// the year 2025 + s, seasons start on 5 January, matchdays lie a week apart, kickoffs 14:00 or 20:00 UTC.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// Kind of a career calendar event.
enum class CalendarEventKind : std::uint8_t { Match = 0, Staff = 1, Transfer = 2, Development = 3 };

/// "match", "staff", "transfer", "development" (other values: "match").
const char* calendar_event_kind_id(CalendarEventKind kind);
/// English or Turkish label (other values: the match label).
const char* calendar_event_kind_label(CalendarEventKind kind, bool turkish);

/// True with year/month/day written for a YYYY-MM-DD text (1900..2200; characters after the tenth
/// ignored); false with the outputs untouched otherwise.
bool parse_iso_date(std::string_view text, int& year, int& month, int& day);
/// "%04d-%02d-%02d", cut to 15 characters.
std::string format_iso_date(int year, int month, int day);
/// Days from the first date to the second; 0 when negative or either date is invalid.
int days_between_iso(std::string_view from, std::string_view to);
/// The date that many days later (negative counts as 0); an invalid date gives "2026-01-05".
std::string add_days_iso(std::string_view date, int days);

int career_season_year(int season);
int days_in_career_year(int year);
int career_match_day_offset(int matchday_count, int matchday);
std::string career_date_at_offset(int year, int offset);
std::string career_match_date(int season, int matchday_count, int matchday);
std::string career_match_kickoff_time(int matchday);
/// Date, 'T', kickoff, ":00.000Z".
std::string career_match_datetime(int season, int matchday_count, int matchday);

}  // namespace quor::jov
