/*
 * Computes the numbers behind player development, a single match and a staff contract from plain
 * arguments, with no state kept between calls, so the functions can be called in any order. The
 * arithmetic rules typically bound their inputs first, combine them, bound the result again and
 * pass it through cdss_round. Text keys such as roles, styles and pay periods are matched exactly,
 * and an unknown one falls to a fixed default. Two pairs must stay in step: the injury tier and
 * injury days share their roll cuts, and the role capacity builds on the base capacity table.
 */
#include "jov/rules/career_labs/career_dev_sim_staff_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "jov/rules/common/rounding.h"
#include "jov/rules/common/saturating.h"

namespace quor::jov {
namespace {

// The finite test comes first because std::clamp would hand a NaN straight back. An infinity also
// takes the `non_finite` value, not the nearer bound.
double cdss_finite_clamp(double v, double lo, double hi, double non_finite) {
    return std::isfinite(v) ? std::clamp(v, lo, hi) : non_finite;
}

// floor and ceil as a 32-bit integer (NaN gives 0, out of range clamped).
int cdss_floor(double v) { return double_to_i32(std::floor(v)); }
int cdss_ceil(double v) { return double_to_i32(std::ceil(v)); }

}  // namespace

double cdss_round(double value, int decimals) {
    if (!std::isfinite(value)) return 0.0;
    const double r = round_half_away_to(value, decimals);
    // Checked a second time so that a value which turns non-finite during rounding cannot leak
    // out.
    return std::isfinite(r) ? r : 0.0;
}

std::string cdss_stage_for_points(int points) {
    if (points <= 0) return "foundation";
    if (points <= 2) return "development";
    if (points <= 5) return "consolidation";
    return "mastery";
}

double cdss_age_growth_multiplier(int age) {
    if (age <= 20) return 1.22;
    if (age <= 23) return 1.12;
    if (age <= 27) return 1.0;
    if (age <= 30) return 0.86;
    if (age <= 33) return 0.72;
    return 0.62;
}

// An unlisted word, the empty one included, trains at the neutral 1.0.
double cdss_training_intensity_multiplier(std::string_view intensity) {
    if (intensity == "intense") return 1.16;
    if (intensity == "light") return 0.72;
    if (intensity == "rest") return 0.18;
    return 1.0;
}

double cdss_coach_role_fit(std::string_view role, std::string_view focus, int age) {
    const bool youth = role == "academy-coach" || role == "youth-team-coach";
    // Must stay ahead of the role table: further down both youth roles would get 1.05 whatever the
    // player's age.
    if (youth && age >= 22) return 0.0;
    if (role == "head-coach") return 1.0;
    if (role == "assistant-coach") return 0.96;
    if (role == "individual-development-coach" || role == "youth-team-coach") return 1.05;
    if (role == "academy-coach") return focus == "physical" ? 0.0 : 1.05;
    if (role == "attacking-coach") return focus == "attack" ? 1.12 : 0.0;
    if (role == "defensive-coach") return focus == "defense" ? 1.12 : 0.0;
    if (role == "fitness-coach") return focus == "physical" ? 1.12 : 0.0;
    if (role == "athletic-performance-coach") return focus == "physical" ? 0.92 : 0.0;
    if (role == "goalkeeper-coach") return focus == "goalkeeper" ? 1.12 : 0.0;
    return 0.0;
}

// Returns the change, not the new progress. Progress 50 with peak 55 has its floor at 45, so it
// drops to 49.94 and the result is -0.06. Progress 0.03 with peak 5 stops at the zero floor and
// loses only 0.03.
double cdss_uncoached_regression_delta(double progress, double peak, int days) {
    if (days < 15) return 0.0;
    const double p = cdss_finite_clamp(progress, 0.0, 99.99, 0.0);
    // A peak below the current progress is raised to it. A NaN peak fails the comparison, stays
    // NaN and ends up with a floor of 0 below.
    const double k = peak < p ? p : peak;
    double floor = std::isfinite(k) && k >= 0.0 ? std::min(k, 99.99) - 10.0 : -10.0;
    floor = std::max(floor, 0.0);
    const double next = cdss_round(std::max(floor, p - 0.06), 2);
    return cdss_round(next - p, 2);
}

// The weights 0.42, 0.28 and 0.30 add up to 1, with `b` counted in reverse. For a 80, b 20, c 70
// the target is 33.6 + 19.6 + 24 = 77.2; against morale 65 the gap of 12.2 over 18 gives 0.678.
double cdss_wellbeing_morale_sync_delta(double a, double b, double c, double morale) {
    const double a1 = cdss_finite_clamp(a, 0.0, 100.0, 0.0);
    const double c1 = cdss_finite_clamp(c, 0.0, 100.0, 0.0);
    const double b1 = !std::isfinite(b) || b < 0.0 ? 0.0 : std::min(b, 100.0);
    const double w = std::fma(c1, 0.28, std::fma(a1, 0.42, 0.3 * (100.0 - b1)));
    double d = (cdss_finite_clamp(w, 0.0, 100.0, 0.0) - cdss_finite_clamp(morale, 0.0, 100.0, 0.0)) / 18.0;
    d = cdss_finite_clamp(d, -1.0, 1.0, -1.0);
    // Dead band: a gap under 9.9 points (0.55 * 18) leaves morale alone.
    if (std::fabs(d) < 0.55) return 0.0;
    return cdss_round(d, 3);
}

// The result stays within 0.968..1.032. An effect of 0.1 gives 1.018, and the limit is reached
// near 0.178 either way.
double cdss_staff_match_multiplier(double effect) {
    if (!std::isfinite(effect)) return 1.0;
    const double y = effect * 0.18;
    if (!std::isfinite(y) || y < -0.032) return 0.968;
    return 1.0 + std::min(y, 0.032);
}

double cdss_home_possession_base(double possession_delta, double possession_bias) {
    const double p = std::fma(possession_bias, 0.08, std::fma(possession_delta, 0.42, 50.0)) + 1.1;
    return cdss_round(cdss_finite_clamp(p, 34.0, 66.0, 34.0), 1);
}

double cdss_expected_shots(double possession, double attack_delta, double possession_delta, bool home,
                           std::string_view style) {
    // With possession 51.1, no deltas and a home match this is 10.1 + 0.132 + 0.55 = 10.782;
    // "counter" then lifts the result to 11.13.
    double x = std::fma(possession_delta, 0.045, std::fma(attack_delta, 0.135, std::fma(possession - 50.0, 0.12, 10.1))) +
               (home ? 0.55 : 0.0);
    if (style == "possession")
        x += -0.25;
    else if (style == "counter")
        x += 0.35;
    else if (style == "direct")
        x += 0.8;
    return cdss_round(cdss_finite_clamp(x, 4.2, 20.5, 4.2), 2);
}

double cdss_injury_risk(double resilience, double medical) {
    // The fixed 0.158 equals the formula's value at resilience 35, so there is no jump there.
    // Resilience 68 gives 0.125.
    const double base =
        !std::isfinite(resilience) || resilience < 35.0 ? 0.158 : 0.125 - (std::min(resilience, 99.0) - 68.0) / 1000.0;
    // This start value stands for a non-finite `medical` or one below -0.18. It matches the
    // slope's end, 1 + 0.18 * 1.15, as 0.793 does on the other side.
    double m = 1.207;
    if (std::isfinite(medical)) {
        if (medical > 0.18)
            m = 0.793;
        else if (medical >= -0.18)
            m = std::fma(medical, -1.15, 1.0);
    }
    return cdss_round(cdss_finite_clamp(m * base, 0.045, 0.19, 0.045), 4);
}

std::string cdss_injury_severity_tier(double roll) {
    const double r = cdss_finite_clamp(roll, 0.0, 0.999, 0.0);
    if (r < 0.34) return "knock";
    if (r < 0.72) return "minor";
    if (r < 0.94) return "moderate";
    return "serious";
}

// The cuts must equal those of cdss_injury_severity_tier, or the same roll would pair a tier with
// another tier's days. Roll 0.5 is "minor" and gives 4 + floor(2.88) = 6 days; a roll of 1 or more
// is held at 0.999 and gives 79.
int cdss_injury_expected_days(double roll) {
    const double r = cdss_finite_clamp(roll, 0.0, 0.999, 0.0);
    if (r < 0.34) return 1 + cdss_floor(6.0 * r);
    if (r < 0.72) return 4 + cdss_floor(18.0 * (r - 0.34));
    if (r < 0.94) return 12 + cdss_floor(100.0 * (r - 0.72));
    return 38 + cdss_floor(700.0 * (r - 0.94));
}

// A 2-1 win with one goal, three shots, two on target, two key actions and form 0.5 runs 6.32 +
// 0.07 + 0.74 + 0.045 - 0.025 + 0.17 = 7.32, shown as 7.3.
double cdss_player_match_rating(int team_goals, int conceded, int minutes, int goals, int assists, int shots,
                                int on_target, int key_actions, int errors, bool red_card, bool goalkeeper,
                                bool defender, double form) {
    double r = team_goals > conceded ? 6.32 : (team_goals < conceded ? 5.96 : 6.15);
    r += std::clamp(0.07 * (static_cast<double>(team_goals) - static_cast<double>(conceded)), -0.28, 0.28);
    // Form 0.5 is neutral; a non-finite form counts as the worst, costing 0.16.
    const double h = !std::isfinite(form) || form < 0.0 ? -0.5 : std::min(form, 1.0) - 0.5;
    r = std::fma(h, 0.32, r);
    r = std::fma(static_cast<double>(goals), 0.74, 0.43 * static_cast<double>(assists)) + r;
    // The subtraction is done in 64 bits so extreme counts cannot overflow, and more goals than
    // shots on target count as zero, not as a penalty.
    const double unconverted = static_cast<double>(std::max<std::int64_t>(std::int64_t{on_target} - goals, 0));
    const double missed = static_cast<double>(std::max<std::int64_t>(std::int64_t{shots} - on_target, 0));
    r = std::fma(unconverted, 0.045, -0.025 * missed) + r;
    r = std::fma(static_cast<double>(key_actions), 0.085, r);
    r = r - std::fma(static_cast<double>(errors), 0.12, red_card ? 0.88 : 0.0);
    if (conceded == 0 && (goalkeeper || defender)) r += 0.26;
    if (goalkeeper) r = std::fma(static_cast<double>(conceded), -0.055, r);
    if (std::int64_t{goals} + assists == 0 && minutes < 35) r -= 0.06;
    return cdss_round(cdss_finite_clamp(r, 3.5, 10.0, 3.5), 1);
}

int cdss_staff_role_base_capacity(std::string_view role) {
    if (role == "head-coach" || role == "fitness-coach" || role == "youth-team-coach" ||
        role == "youth-program-coordinator")
        return 6;
    if (role == "assistant-coach" || role == "set-piece-coach" || role == "sports-psychologist") return 5;
    if (role == "academy-coach" || role == "attacking-coach" || role == "defensive-coach" ||
        role == "athletic-performance-coach")
        return 4;
    if (role == "goalkeeper-coach" || role == "individual-development-coach") return 2;
    return 0;
}

int cdss_staff_role_capacity(std::string_view role, int quality, int adjustment) {
    const int base = cdss_staff_role_base_capacity(role);
    // Zero marks an unknown role and must leave here, since the minimum of 1 below would otherwise
    // give it a place.
    if (base == 0) return 0;
    return saturate_i32(std::max<std::int64_t>(std::int64_t{base} + adjustment + (quality > 87 ? 1 : 0), 1));
}

// Quality 80, rapport 0.5, familiarity 0.5 and offer 1 give 0.984 * (0.95 + 0.02) = 0.95448.
// Quality of 50 or less adds nothing to the 0.78 base.
double cdss_staff_work_influence(int quality, double rapport, double familiarity, double offer) {
    const double p = !std::isfinite(rapport) || rapport < 0.0 ? 0.92 : std::fma(std::min(rapport, 1.0), 0.06, 0.92);
    const double q = cdss_finite_clamp(familiarity, 0.0, 1.0, 0.0);
    const double s = cdss_finite_clamp(offer, 0.5, 1.5, 0.5);
    const double above = std::max(static_cast<double>(quality) - 50.0, 0.0);
    const double r = std::fma(above / 50.0, 0.34, 0.78);
    const double v = s * (r * std::fma(q, 0.04, p));
    return cdss_round(cdss_finite_clamp(v, 0.72, 1.28, 0.72), 6);
}

double cdss_staff_weekly_target_salary(int quality, int steps) {
    const double q = static_cast<double>(std::clamp(quality, 42, 94));
    const double s = static_cast<double>(std::clamp(steps, 0, 3));
    const double x = std::fma(s, 20.0, std::fma((q - 50.0) * (q - 50.0), 0.25, 60.0));
    // Rounds to whole tens, halves upward here: quality 80 with one step is 60 + 225 + 20 = 305,
    // which becomes 310.
    return std::round(x / 10.0) * 10.0;
}

// A monthly contract with reputation 3, 52 weeks left, pressure 0.5 and rapport 0.5 gives 1.25 +
// 0.24 + 0.75 + 0.15 = 2.39 weeks.
double cdss_severance_weeks(std::string_view period, int reputation, double weeks_left, double pressure,
                            double rapport) {
    const double f = period == "monthly" ? 1.25 : period == "annual" ? 1.5 : period == "weekly" ? 1.0 : 0.75;
    const double g = 0.12 * static_cast<double>(std::clamp(reputation, 1, 5) - 1);
    // Only NaN is singled out: an infinite remainder is capped at the full 0.75, the same as 52
    // weeks.
    const double a = std::isnan(weeks_left) ? 0.0 : std::min(std::max(weeks_left, 0.0) / 52.0 * 0.75, 0.75);
    const double b = std::fma(cdss_finite_clamp(pressure, 0.0, 1.0, 0.0), 0.18,
                              0.12 * cdss_finite_clamp(rapport, 0.0, 1.0, 0.0));
    const double total = b + (a + (g + f));
    return cdss_round(cdss_finite_clamp(total, 1.0, 3.25, 1.0), 2);
}

// With 0.15 already in use, a raw 0.05 is cut to the 0.03 left. A negative raw value adds nothing.
double cdss_effective_headroom_delta(double current, double raw) {
    const double headroom =
        !std::isfinite(current) || current < 0.0 ? 0.18 : std::max(0.18 - std::min(current, 0.18), 0.0);
    const double r = std::isfinite(raw) ? std::max(raw, 0.0) : 0.0;
    return cdss_round(std::min(headroom, r), 6);
}

double cdss_u21_relative_speed_pct(double before, double after) {
    const auto f = [](double x) {
        return !std::isfinite(x) || x < 0.0 ? 1.0 : std::fma(std::min(x, 0.18) / 0.18, 0.05, 1.0);
    };
    return cdss_round((f(after) / f(before) - 1.0) * 100.0, 3);
}

double cdss_injury_return_reduction_pct(double delta) {
    const double d = !std::isfinite(delta) || delta < 0.0 ? 0.0 : std::min(delta, 0.18);
    return cdss_round(std::min(d * 75.0, 13.5), 3);
}

// The percentage is relative to the fee already reduced by `before`. From 0 to 0.1 gives 2.2, and
// a falling effect gives a negative result.
double cdss_transfer_fee_reduction_pct(double before, double after) {
    const auto g = [](double x) {
        return !std::isfinite(x) || x < 0.0 ? 1.0 : 1.0 - std::min(0.22 * std::min(x, 0.18), 0.04);
    };
    return cdss_round((1.0 - g(after) / g(before)) * 100.0, 3);
}

// Rounds up to whole days: rate 1 and influence 1 with a "mentor" give 84 / 1.02 = 82.35, so 83.
// The lower bounds on rate and influence keep the divisor above zero.
int cdss_projected_dev_cycle_days(double influence, double rate, std::string_view temperament) {
    const double factor = temperament == "mentor" ? 1.02 : temperament == "specialist" ? 1.04 : 1.0;
    const double w = cdss_finite_clamp(influence, 0.72, 1.28, 0.72);
    const double r = rate >= 0.1 ? rate : 0.1;  // NaN counts as the floor too
    return cdss_ceil(84.0 / ((r * w) * factor));
}

}  // namespace quor::jov
