/*
 * Turns plain inputs such as an hour, a grade, a price text or menu rectangles into display
 * states, scores and choices. Each function works from its arguments alone; the one object kept
 * between calls is the constant business table, which evaluate_club_business searches. The period
 * text set by evaluate_facility_operating_state is the key that facility_light_palette_for_period
 * matches, so both must spell it alike. Odd input mostly falls to a default or is held to a range,
 * while the price parser returns an empty optional when it finds no number.
 */
#include "jov/rules/club/facility_rules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "jov/rules/common/saturating.h"

namespace quor::jov {

namespace {

std::string two_digits(int v) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", std::clamp(v, 0, 99));
    return buffer;
}

// Clamps before rounding, so a huge or infinite score is already within lo..hi when it is turned
// into an int.
int held_rounded(double v, double lo, double hi) { return round_to_i32(std::clamp(v, lo, hi)); }

}  // namespace

FacilityOperatingState evaluate_facility_operating_state(double hour) {
    double h = hour;
    // Infinity also lands on 9.0 here, since this test runs before the range limits.
    if (!std::isfinite(h)) h = 9.0;
    if (h < 0.0) h = 0.0;
    if (h > 23.999) h = 23.999;
    FacilityOperatingState s;
    s.hour = static_cast<int>(std::floor(h));
    s.minute = static_cast<int>(std::floor((h - s.hour) * 60.0));
    // Rebuilt from whole minutes so that open and period agree with the printed label: 21.999
    // becomes 21:59, about 21.98, and is still open, while 22.0 is closed.
    s.decimal_hour = s.minute / 60.0 + s.hour;
    s.open = s.decimal_hour >= 7.0 && s.decimal_hour < 22.0;
    s.period = !s.open ? "night" : (s.decimal_hour < 10.5 ? "morning" : (s.decimal_hour < 17.5 ? "day" : "evening"));
    s.opens_at = two_digits(7) + ":00";
    s.closes_at = two_digits(22) + ":00";
    s.time_label = two_digits(s.hour) + ":" + two_digits(s.minute);
    return s;
}

// The braces fill the palette's fields in declaration order, so reordering the struct would
// silently move these numbers. Only night and evening have a nonzero ceiling_intensity, the last
// value.
FacilityLightPalette facility_light_palette_for_period(std::string_view period) {
    if (period == "night")
        return {{0x0B1724, 0x0A1620, 0x91ACD5, 0x101B18}, 0.94, 0xA9C6EF, 0.88, 0x55B995, 0.72, 1.14, 2.9};
    if (period == "morning")
        return {{0x587B72, 0x405F57, 0xFFE8BF, 0x1B352C}, 1.48, 0xFFC77E, 2.05, 0x68DBB9, 0.62, 1.10, 0.0};
    if (period == "evening")
        return {{0x3B5167, 0x2B4050, 0xC0D7FF, 0x17261F}, 1.42, 0xFFA16C, 1.78, 0x6EE7C0, 1.10, 1.17, 2.35};
    return {{0x8AAFA5, 0x6F938A, 0xE9FFF9, 0x30473F}, 1.68, 0xFFF2D1, 2.45, 0x57DDB2, 0.52, 1.16, 0.0};
}

FacilityPetBlockResult evaluate_facility_pet_block(int loyalty, int max_loyalty, int daily_interactions_left,
                                                   int cooldown_seconds) {
    // A maximum of 0 or less counts as 100, so loyalty 40 with maximum 0 is not blocked as full.
    const int cap = max_loyalty > 0 ? max_loyalty : 100;
    if (loyalty >= cap) return {true, "max_loyalty", 0};
    if (daily_interactions_left == 0) return {true, "daily_limit", 0};
    if (cooldown_seconds >= 1) return {true, "cooldown", cooldown_seconds};
    return {false, "ready", 0};
}

std::optional<double> parse_football_market_value(std::string_view text) {
    std::string cleaned;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Dropping commas and spaces first joins "7,500,000" into one run of digits and puts the
        // suffix of "45 M" right behind its number.
        if (c == ',' || std::isspace(u)) continue;
        cleaned.push_back(u < 128 ? static_cast<char>(std::tolower(u)) : c);
    }
    // Skips any prefix up to the first minus sign or digit, including the several bytes of a
    // currency sign in UTF-8.
    std::size_t start = 0;
    while (start < cleaned.size() && cleaned[start] != '-' &&
           !std::isdigit(static_cast<unsigned char>(cleaned[start])))
        ++start;
    if (start == cleaned.size()) return std::nullopt;
    std::size_t pos = start;
    if (cleaned[pos] == '-') ++pos;
    auto is_digit = [&](std::size_t i) { return i < cleaned.size() && std::isdigit(static_cast<unsigned char>(cleaned[i])); };
    const std::size_t int_start = pos;
    while (is_digit(pos)) ++pos;
    const bool int_digits = pos > int_start;
    std::size_t end = pos;
    if (pos < cleaned.size() && cleaned[pos] == '.') {
        std::size_t frac = pos + 1;
        while (is_digit(frac)) ++frac;
        const bool frac_digits = frac > pos + 1;
        // A bare point after digits is consumed too, so that end reaches the suffix: "45.m" gives
        // the number "45." and the scale letter "m". The point is then removed before conversion.
        if (frac_digits || int_digits) end = frac;
    }
    // Reached by a minus sign with no digits after it, as in "-" or "-.".
    if (!int_digits && end == pos) return std::nullopt;
    std::string number = cleaned.substr(start, end - start);
    if (!number.empty() && number.back() == '.') number.pop_back();
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Digits too many for a double fail here and give no value; only an overflow caused by the
    // scale is clamped below.
    if (ec != std::errc() || ptr != number.data() + number.size() || !std::isfinite(value)) return std::nullopt;
    double scale = 1.0;
    if (end < cleaned.size()) {
        // Just the one byte after the number is looked at, in lower case by now, so "45 million"
        // scales like "45m" and any other letter leaves the scale at 1.
        if (cleaned[end] == 'k') scale = 1e3;
        else if (cleaned[end] == 'm') scale = 1e6;
        else if (cleaned[end] == 'b') scale = 1e9;
    }
    // A value that its scale carries past the largest double reads as the largest one, never as infinity.
    constexpr double kMax = std::numeric_limits<double>::max();
    return std::clamp(value * scale, -kMax, kMax);
}

int compute_market_reputation_100(double value_eur) {
    if (!std::isfinite(value_eur) || !(value_eur > 0.0)) return 0;
    // The 0.35 keeps the logarithm finite near zero, where the score starts at about 5. One
    // million gives 38 * (log10(1.35) + 0.6), about 27.8, ten million about 61.4, and the cap of
    // 100 is reached near 107 million.
    return held_rounded(38.0 * (std::log10(value_eur / 1000000.0 + 0.35) + 0.6), 0.0, 100.0);
}

int facility_condition_metric(char grade) {
    // Lower-case grades score like upper-case ones; the cast keeps a negative char out of toupper,
    // which is undefined for it.
    switch (std::toupper(static_cast<unsigned char>(grade))) {
        case 'A': return 92;
        case 'B': return 78;
        case 'C': return 62;
        case 'D': return 43;
        case 'E': return 27;
        default: return 60;
    }
}

int facility_career_experience(int age) {
    // Ages below 15 count as 15, so the result never drops under 23. Age 25 gives 23 + 41 = 64,
    // and from 34 on the cap of 100 holds.
    const double a = std::max(age, 15);
    double v = 23.0 + 4.1 * (a - 15.0);
    if (age > 35) v -= 1.8 * (a - 35.0);
    return held_rounded(v, 0.0, 100.0);
}

int keeper_population_z_100(double value, double mean, double sd) {
    // The mean scores 50 and each standard deviation is worth 18 points, so one above the mean
    // gives 68. The floor of 0.1 also prevents a division by zero.
    return held_rounded(50.0 + 18.0 * (value - mean) / std::max(sd, 0.1), 0.0, 100.0);
}

// Built on the first call and kept for the whole run, so references to its rows stay valid. The
// first row doubles as the fallback for unknown ids.
const std::vector<ClubBusinessSpec>& all_club_business_specs() {
    static const std::vector<ClubBusinessSpec> table = {
        {"club-market", "Kulüp marketi", 3500, 120, 30, 0.55, 600, {"store-manager", "inventory-officer"}, {}},
        {"club-restaurant", "Kulüp lokali ve restoranı", 6000, 180, 50, 0.62, 800, {"restaurant-manager", "chef"},
         {"stadium"}},
        {"sponsorships", "Yerel sponsor ağı", 1000, 160, 20, 0.0, 0, {"sponsorship-manager"}, {}},
        {"youth-center", "Çocuk futbol eğitim merkezi", 8000, 220, 90, 0.18, 700,
         {"youth-program-coordinator", "academy-coach"}, {"training-ground"}},
    };
    return table;
}

ClubBusinessAudit evaluate_club_business(std::string_view business_id, bool open, bool staffed, int stock_units,
                                         double demand) {
    const auto& table = all_club_business_specs();
    const ClubBusinessSpec* row = &table.front();
    for (const ClubBusinessSpec& candidate : table)
        if (candidate.id == business_id) {
            row = &candidate;
            break;
        }
    ClubBusinessAudit audit;
    audit.business_id = row->id;
    audit.opening_cost = row->build_cost + row->launch_cost;
    // Staffing is tested before opening and stock. Without staff every listed role and facility
    // counts as missing, so the restaurant reports 2 + 1 = 3 even when its status is "closed".
    if (!staffed) {
        audit.missing_requirement_count = static_cast<int>(row->staff_roles.size() + row->required_facilities.size());
        audit.status = open ? "understaffed" : "closed";
        return audit;
    }
    audit.missing_requirement_count = 0;
    if (!open) {
        audit.status = "closed";
        return audit;
    }
    // A business with no variable cost, such as sponsorships, sells no stock and skips this test.
    if (stock_units <= 24 && row->variable_cost_ratio > 0.0) {
        audit.status = "out-of-stock";
        return audit;
    }
    audit.status = "active";
    const double d = std::isfinite(demand) ? std::clamp(demand, 0.0, 1.0) : 0.0;
    // Full demand raises gross by 13.8% and trims the fixed cost by 4% and the variable rate by
    // 6%. For club-market at demand 0.5, gross is 128.28, expense 29.4 + 68.44 = 97.84 and net
    // about 30.44.
    audit.gross_weekly = (1.0 + 0.13799999999999998 * d) * row->base_weekly_gross;
    audit.expense_weekly = (1.0 - 0.04 * d) * row->weekly_fixed_expense +
                           (1.0 - 0.06 * d) * row->variable_cost_ratio * audit.gross_weekly;
    audit.net_weekly = audit.gross_weekly - audit.expense_weekly;
    return audit;
}

SpatialFocusResolution select_spatial_focus_target(const SpatialFocusRect& origin,
                                                   const std::vector<SpatialFocusRect>& candidates,
                                                   std::string_view direction) {
    SpatialFocusResolution r;
    r.origin_id = origin.id;
    r.direction = std::string(direction);
    double best = std::numeric_limits<double>::infinity();
    const bool vertical = direction == "up" || direction == "down";
    const double ox = origin.x + origin.width / 2.0, oy = origin.y + origin.height / 2.0;
    for (const SpatialFocusRect& c : candidates) {
        if (c.id == origin.id) continue;
        const double dx = (c.x + c.width / 2.0) - ox;
        const double dy = (c.y + c.height / 2.0) - oy;
        // A candidate's centre must lie more than 2 units away in the asked direction. An unknown
        // direction passes all four tests and is scored like a horizontal move.
        if (direction == "right" && dx <= 2.0) continue;
        if (direction == "left" && dx >= -2.0) continue;
        if (direction == "down" && dy <= 2.0) continue;
        if (direction == "up" && dy >= -2.0) continue;
        const double primary = vertical ? dy : dx;
        const double cross = vertical ? dx : dy;
        // Distance along the move weighs most. Moving right, a centre at (100, 0) from the origin
        // scores 408, while one at (60, 80) scores 240 + 92 + 8 = 340 and wins.
        const double score = 4.0 * std::fabs(primary) + 1.15 * std::fabs(cross) + 0.08 * std::hypot(dx, dy);
        // The strict comparison keeps the earlier candidate on a tie. When none qualifies, found
        // stays false and target_id empty.
        if (score < best) {
            best = score;
            r.target_id = c.id;
            r.best_score = score;
            r.found = true;
        }
    }
    return r;
}

}  // namespace quor::jov
