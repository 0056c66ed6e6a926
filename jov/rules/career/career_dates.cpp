/*
 * Turns ISO date text into day numbers and back, and builds the career time line on top of that.
 * Text passes through the strict parser, becomes a count of days since 1970-01-01, is shifted or
 * subtracted there, and is formatted again. Match dates derive from a season's year, its 5 January
 * start and a weekly offset. No state is kept, and bad input yields a fallback value, not an
 * error.
 */
#include "jov/rules/career/career_dates.h"

#include <algorithm>
#include <cstdio>

#include "jov/rules/common/saturating.h"

namespace quor::jov {

namespace {

bool is_leap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int month_length(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && is_leap(year) ? 29 : kDays[month - 1];
}

// Counts the year from March, so the leap day falls at its end and month lengths follow one
// formula. Each 400-year era has 146097 days, and 719468 moves day zero to 1970-01-01. For
// 2026-01-05 the shifted year is 2025, era 5, day 310 of that year, giving 20458.
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Exact inverse of days_from_civil, so both must keep the same March-based year and offset: 20458
// gives back 2026-01-05.
void civil_from_days(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
}

std::string format_cut(long long year, int month, int day) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02d-%02d", year, month, day);
    std::string text(buffer);
    if (text.size() > 15) text.resize(15);
    return text;
}

}  // namespace

const char* calendar_event_kind_id(CalendarEventKind kind) {
    switch (kind) {
        case CalendarEventKind::Staff: return "staff";
        case CalendarEventKind::Transfer: return "transfer";
        case CalendarEventKind::Development: return "development";
        default: return "match";
    }
}

const char* calendar_event_kind_label(CalendarEventKind kind, bool turkish) {
    switch (kind) {
        case CalendarEventKind::Staff: return turkish ? "Personel Kararı" : "Staff Decision";
        case CalendarEventKind::Transfer: return turkish ? "Oyuncu Sözleşmesi" : "Player Contract";
        case CalendarEventKind::Development: return turkish ? "Gelişim Tahmini" : "Development Forecast";
        default: return turkish ? "Maç" : "Match";
    }
}

bool parse_iso_date(std::string_view text, int& year, int& month, int& day) {
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return false;
    // The digit check must precede num, which subtracts '0' without looking.
    for (const int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return false;
    auto num = [&](int from, int count) {
        int v = 0;
        for (int i = from; i < from + count; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    const int y = num(0, 4), m = num(5, 2), d = num(8, 2);
    // The month test stands before month_length, which indexes a twelve-entry table with month -
    // 1. The outputs are written only after this line.
    if (y < 1900 || y > 2200 || m < 1 || m > 12 || d < 1 || d > month_length(y, m)) return false;
    year = y;
    month = m;
    day = d;
    return true;
}

std::string format_iso_date(int year, int month, int day) { return format_cut(year, month, day); }

int days_between_iso(std::string_view from, std::string_view to) {
    int y1 = 0, m1 = 0, d1 = 0, y2 = 0, m2 = 0, d2 = 0;
    if (!parse_iso_date(from, y1, m1, d1) || !parse_iso_date(to, y2, m2, d2)) return 0;
    const std::int64_t diff = days_from_civil(y2, m2, d2) - days_from_civil(y1, m1, d1);
    return diff < 0 ? 0 : static_cast<int>(diff);
}

std::string add_days_iso(std::string_view date, int days) {
    int y = 0, m = 0, d = 0;
    if (!parse_iso_date(date, y, m, d)) return "2026-01-05";
    // The sum is 64-bit, so a huge day count cannot overflow. A result after 2200 is still
    // formatted, but parse_iso_date refuses it: "2201-01-01" given back here yields the fallback
    // date.
    const std::int64_t n = days_from_civil(y, m, d) + std::max(days, 0);
    std::int64_t ny = 0;
    unsigned nm = 0, nd = 0;
    civil_from_days(n, ny, nm, nd);
    return format_cut(ny, static_cast<int>(nm), static_cast<int>(nd));
}

// Season 1 and anything below it map to 2026; season 2 is 2027.
int career_season_year(int season) { return season >= 2 ? saturate_i32(2025LL + season) : 2026; }

int days_in_career_year(int year) { return is_leap(year) ? 366 : 365; }

// Matchday 1 lies at offset 0, and a matchday past the end is held to the last one: with 38
// matchdays, matchday 10 gives 63 and matchday 50 gives 259.
int career_match_day_offset(int matchday_count, int matchday) {
    if (matchday <= 0) return 0;
    return 7 * (std::min(std::max(matchday_count, 1), matchday) - 1);
}

std::string career_date_at_offset(int year, int offset) {
    return add_days_iso(format_iso_date(year, 1, 5), std::max(offset, 0));
}

std::string career_match_date(int season, int matchday_count, int matchday) {
    return career_date_at_offset(career_season_year(season), career_match_day_offset(matchday_count, matchday));
}

std::string career_match_kickoff_time(int matchday) {
    // Odd matchdays start at 14:00 and even ones at 20:00; zero and negative numbers count as the
    // first.
    const int hour = matchday <= 1 || matchday % 2 != 0 ? 14 : 20;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:00", hour);
    return buffer;
}

std::string career_match_datetime(int season, int matchday_count, int matchday) {
    return career_match_date(season, matchday_count, matchday) + "T" + career_match_kickoff_time(matchday) +
           ":00.000Z";
}

}  // namespace quor::jov
