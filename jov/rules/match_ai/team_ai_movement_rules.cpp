/*
 * Turns player state into speeds, times and positions for the team AI, and role codes into
 * tactical settings. The functions keep no state between calls. A role is looked up for its
 * mindset and, separately, for its strategy kind, and that kind then selects a parameter row. A
 * top speed from gpf_max_velocity_mps can serve as the limit in the time estimate.
 */
#include "jov/rules/match_ai/team_ai_movement_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numeric.h"

namespace quor::jov {
namespace {

struct RoleRow {
    std::string_view role;
    double mindset;
    std::string_view kind;
};

// The kind does not follow from the mindset: GK shares 0.0 with CB but has kind "mid".
constexpr RoleRow kRoles[] = {
    {"GK", 0.0, "mid"},  {"CB", 0.0, "def"},  {"LB", 0.25, "def"}, {"RB", 0.25, "def"}, {"DM", 0.25, "def"},
    {"LM", 0.5, "mid"},  {"CM", 0.5, "mid"},  {"RM", 0.5, "mid"},  {"AM", 0.75, "off"}, {"CF", 1.0, "off"},
};

// "mid" must stay at index 1, the row returned for an unknown kind.
constexpr TeamAiStrategyParams kStrategies[] = {
    {"def", 1.0, 1.9, -1.0, true},
    {"mid", 0.9, 1.5, 0.9, true},
    {"off", 0.8, 1.3, 0.7, false},
};

constexpr double kNearThresholdM = 16.0;
constexpr double kExtendedThresholdM = 48.0;
constexpr double kDecayMs = 700.0;
constexpr double kStepMs = 10.0;

const RoleRow* find_role(std::string_view role) {
    for (const RoleRow& row : kRoles) {
        if (row.role == role) return &row;
    }
    return nullptr;
}

}  // namespace

bool gpf_is_known_role(std::string_view role) { return find_role(role) != nullptr; }

double gpf_max_velocity_mps(double tired_factor, double physical_velocity) {
    const double base =
        std::isfinite(tired_factor) ? kTeamAiSprintVelocityMps * std::fma(-kTeamAiTireSpeedPenalty, clamp01_non_finite_low(tired_factor), 1.0)
                                    : kTeamAiSprintVelocityMps;
    const double factor = std::isfinite(physical_velocity) ? std::fma(0.2, clamp01_non_finite_low(physical_velocity), 0.9) : 0.9;
    return base * factor;
}

void gpf_time_needed_for_distance_ms(double d, double v, double top, bool extended, double& usual_ms,
                                     double& optimistic_ms) {
    const double V = std::isnan(top) ? 1.0 : std::max(top, 1.0);
    v = std::isfinite(v) ? std::min(std::max(v, -V), V) : -V;
    d = std::isnan(d) ? 0.0 : std::max(d, 0.0);
    const double threshold = extended ? kExtendedThresholdM : kNearThresholdM;

    // Far targets skip the stepping below: d = 30, v = 0 and V = 8 give 30 / 6 s = 5000 ms,
    // optimistic 4800.
    if (d > threshold) {
        const double usual = std::round(std::max(std::fma(-0.2, v, d), 0.0) / (0.75 * V) * 1000.0);
        usual_ms = usual;
        optimistic_ms = std::max(usual - 200.0, 0.0);
        return;
    }

    double p = std::abs(v) > 1.8 ? std::fma(0.01, v, 0.1) : 0.1;
    double reach_optimistic = 0.9;
    double reach_usual = 0.28;
    const double effective = 0.94 * V;
    double optimistic = 0.0;
    bool optimistic_found = false;
    double usual = 0.0;
    bool usual_found = false;
    double t = 0.0;
    // The old velocity fades out over 700 ms while both reaches grow by equal steps. The
    // optimistic reach starts larger, so its time is found no later than the usual one.
    for (;;) {
        const double f = std::min(t / kDecayMs, 1.0);
        if (f >= 1.0) break;
        p = std::fma(v * (1.0 - f), 0.01, p);
        reach_optimistic = std::fma(effective * f, 0.01, reach_optimistic);
        const double gap = std::abs(d - p);
        if (gap < reach_optimistic && !optimistic_found) {
            optimistic = t;
            optimistic_found = true;
        }
        reach_usual = std::fma(effective * f, 0.01, reach_usual);
        if (gap < reach_usual) {
            usual = t;
            usual_found = true;
            break;
        }
        t += kStepMs;
    }
    // Whatever gap is left after 700 ms is covered at 0.94 * V: d = 10, v = 0 and V = 8 give about
    // 1634 ms usual and 1552 ms optimistic.
    if (!usual_found) {
        const double gap = std::abs(d - p);
        usual = std::fma(std::max(gap - reach_usual, 0.0) / effective, 1000.0, t);
        if (!optimistic_found) optimistic = std::fma(std::max(gap - reach_optimistic, 0.0) / effective, 1000.0, t);
    }
    // Already in reach at the start: a graded 0..10 ms, e.g. d = 0.2 at rest gives round(10 * 0.2
    // / 0.28) = 7.
    if (usual == 0.0) {
        const double at_once = std::round(10.0 * clamp01_non_finite_low(d / std::max(reach_usual, 0.01)));
        usual = at_once;
        optimistic = at_once;
    }
    usual_ms = usual;
    optimistic_ms = optimistic;
}

bool gpf_need_defending_movement(double reference_m, double offset_m) {
    if (std::isnan(reference_m)) return false;
    // Below 0.5 m the limit is negative, so even a zero offset passes; at 10 m it is 7.6 m.
    return std::abs(offset_m) > 0.8 * (std::max(reference_m, 0.0) - 0.5);
}

double gpf_ai_mindset_for_role(std::string_view role) {
    const RoleRow* row = find_role(role);
    return row ? row->mindset : 0.5;
}

std::string gpf_strategy_kind_for_role(std::string_view role) {
    const RoleRow* row = find_role(role);
    return std::string(row ? row->kind : "mid");
}

const TeamAiStrategyParams& gpf_strategy_params(std::string_view kind) {
    for (const TeamAiStrategyParams& s : kStrategies) {
        if (s.kind == kind) return s;
    }
    return kStrategies[1];
}

double gpf_apply_offside_trap_x(int side, double player_x, double line_x) {
    const double s = side < 0 ? -1.0 : 1.0;
    const double X = s * player_x;
    const double L = s * line_x - 2.0;
    if (X > L) {
        double q = (X - L) / 4.0;
        q = std::isfinite(q) ? std::min(std::max(q, 0.0), 1.0) : 0.0;
        return s * std::fma(2.0, q, L);
    }
    return player_x;
}

double gpf_force_field_speed_mps(double attractor_power, double repeller_power, double distance, double range) {
    const double a = std::isnan(attractor_power) ? 0.0 : std::max(attractor_power, 0.0);
    const double r = std::isnan(repeller_power) ? 0.0 : std::max(repeller_power, 0.0);
    if (a + r <= 1e-9) return 0.0;
    // Inside the range the attractor weakens with distance while the repeller keeps full power: a
    // lone attractor at half the range gives 4 m/s.
    const double k = (distance < range && range > 1e-6) ? distance / range : 1.0;
    const double v = std::abs(std::fma(-a, k, r)) / (a + r) * 8.0;
    if (!std::isfinite(v)) return 0.0;
    return std::min(std::max(v, 0.0), 8.0);
}

}  // namespace quor::jov
