/*
 * Answers the training lab's questions about stations, roles and team-AI tuning from constant
 * tables and formulas, with no state kept between calls. Ids and roles are checked against shared
 * lists, and unknown ones can be normalised to a fixed fallback. Station lookup expands a compact
 * row into a full record. The bias, tactic and marking functions each blend their inputs into a
 * score held to 0..1, while the last functions apply the authority lock and range checks.
 */
#include "jov/rules/match_ai/training_station_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/numeric.h"

namespace quor::jov {
namespace {

struct StationRow {
    std::string_view id;
    bool continuous;
    std::int32_t left;
    std::int32_t right;
    std::int32_t controllable;
    bool explicit_ball;
    double trainee_x, trainee_y;
    double ball_x, ball_y;
};

// Rows without an explicit ball repeat the trainee's position as the ball position.
constexpr StationRow kStations[] = {
    {"free-practice", true, 11, 1, 11, true, 26.9, 0, 27.5, 0},
    {"dribbling", true, 1, 5, 1, true, -31, 0, -29.7, 0},
    {"goalkeeper", false, 1, 1, 1, true, -54, 0, -19.25, 2.5},
    {"defending", true, 2, 1, 1, true, -24, -1.5, -13.2, 2.5},
    {"long-shot", false, 1, 2, 1, true, 24, 0, 25.25, 0},
    {"ground-shot", false, 1, 1, 1, true, 35, 0, 36.25, 0},
    {"1v1", false, 1, 1, 1, true, 0, 0, 1.5, 0},
    {"wing-right", false, 4, 3, 1, true, 16.5, -28, 18, -28},
    {"wing-left", false, 4, 3, 1, true, 16.5, 28, 18, 28},
    {"target", false, 1, 1, 1, false, 33, -9, 33, -9},
    {"freekick", false, 4, 5, 1, false, 32, 4, 32, 4},
    {"corner", false, 5, 5, 1, false, 54.7, 35.7, 54.7, 35.7},
    {"penalty", false, 1, 1, 1, false, 42.5, 0, 42.5, 0},
    {"goalkick", false, 5, 3, 1, false, -54, 0, -54, 0},
    {"tutorial", true, 7, 5, 7, true, 0, 0, 1.5, 0},
};
// Index of the "target" row, kept by hand: inserting or moving rows above it would change the
// fallback station.
constexpr std::size_t kTargetStation = 9;

constexpr const auto& kStationIds = kTrainingStationIds;
// Compares only the lengths. An id listed there but misspelt in kStations would still validate,
// yet give the "target" record.
static_assert(std::size(kStationIds) == std::size(kStations));

constexpr const auto& kStationRoles = kTeamRoleCodes;

struct TacticField {
    std::string_view key;
    double base;
    double gain;
};

constexpr TacticField kTacticFields[] = {
    {"position_offense_depth_factor", 0.9, 0.1},
    {"position_defense_depth_factor", 0.75, 0.1},
    {"position_offense_width_factor", 0.9, 0.1},
    {"position_defense_width_factor", 0.8, 0.1},
    {"position_offense_midfieldfocus", 0.6, 0.3},
    {"position_defense_midfieldfocus", 0.5, 0.3},
    {"position_offense_ownhalf_factor", 0.52, 0},
    {"position_defense_ownhalf_factor", 0.54, 0},
    {"position_offense_sidefocus_strength", 0.1, 0.1},
    {"position_defense_sidefocus_strength", 0.4, 0.1},
    {"position_offense_microfocus_strength", 0.7, 0.15},
    {"position_defense_microfocus_strength", 0.8, 0.15},
    {"position_offense_midfieldfocus_strength", 0.35, 0},
    {"position_defense_midfieldfocus_strength", 0.35, 0},
};
static_assert(std::size(kTacticFields) == kTrainingTacticFieldCount);

struct RoleAdjustment {
    std::string_view role;
    std::string_view key;
    double adjustment;
};

// Added after the user's tactics are applied. Each role and key pair appears once; a duplicate
// would replace the earlier value, not add to it.
constexpr RoleAdjustment kRoleAdjustments[] = {
    {"CB", "position_offense_width_factor", 0.2},    {"LB", "position_offense_width_factor", 0.2},
    {"RB", "position_offense_width_factor", 0.2},    {"LB", "position_defense_ownhalf_factor", -0.075},
    {"RB", "position_defense_ownhalf_factor", -0.075}, {"LB", "position_offense_ownhalf_factor", -0.1},
    {"RB", "position_offense_ownhalf_factor", -0.1}, {"LM", "position_offense_ownhalf_factor", -0.1},
    {"RM", "position_offense_ownhalf_factor", -0.1}, {"LM", "position_defense_ownhalf_factor", -0.05},
    {"RM", "position_defense_ownhalf_factor", -0.05}, {"AM", "position_defense_depth_factor", 0.125},
    {"CF", "position_defense_depth_factor", 0.125},
};

constexpr double kElapsedFullMatchMs = 6300000.0;

double station_clamp(double x, double lo, double hi) { return clamp_non_finite_low(x, lo, hi); }

}  // namespace

std::span<const std::string_view> tr_ai_fl_station_ids() { return kStationIds; }

bool tr_ai_fl_is_valid_station(std::string_view station_id) {
    return std::find(std::begin(kStationIds), std::end(kStationIds), station_id) != std::end(kStationIds);
}

std::string normalize_training_station(std::string_view station_id) {
    return std::string(tr_ai_fl_is_valid_station(station_id) ? station_id : std::string_view("target"));
}

std::string normalize_training_role(std::string_view role) {
    return std::string(tr_ai_fl_is_valid_role(role) ? role : std::string_view("CF"));
}

bool tr_ai_fl_is_valid_role(std::string_view role) {
    return std::find(std::begin(kStationRoles), std::end(kStationRoles), role) != std::end(kStationRoles);
}

bool tr_ai_fl_is_valid_model_pair(std::string_view model, std::string_view skeleton) {
    return (model == "jov" && skeleton == "jov_player") || (model == "fullbody" && skeleton == "player");
}

TrAiFlTrainingStationSpec tr_ai_fl_training_station(std::string_view station_id) {
    std::size_t index = kTargetStation;
    for (std::size_t i = 0; i < std::size(kStations); ++i) {
        if (kStations[i].id == station_id) index = i;
    }
    const StationRow& row = kStations[index];
    TrAiFlTrainingStationSpec s;
    s.station_id = row.id;
    s.flow = row.continuous ? "continuous" : "repeating-restart";
    s.left_count = row.left;
    s.right_count = row.right;
    s.left_controllable_count = row.controllable;
    s.has_explicit_ball = row.explicit_ball;
    s.trainee_x = row.trainee_x;
    s.trainee_y = row.trainee_y;
    s.ball_x = row.ball_x;
    s.ball_y = row.ball_y;
    // Scaled by half the pitch, so a goal line is at 1 or -1: the free-practice ball at 27.5 gives
    // 0.5.
    s.ball_norm_x = row.ball_x / 55.0;
    s.ball_norm_y = row.ball_y / 36.0;
    s.session_steps = 864000;
    s.disable_tactical_plans = true;
    s.disable_match_lifecycle = true;
    return s;
}

double tr_ai_fl_offensiveness_bias(int own_goals, int opponent_goals, double elapsed_ms, double possession_60s,
                                   bool left_team) {
    // The goal difference is taken in 64 bits so extreme scores cannot overflow.
    const auto diff = static_cast<double>(static_cast<std::int64_t>(opponent_goals) - own_goals);
    // Each goal of difference moves s by 0.25, so anything beyond two goals has no further effect.
    const double s = std::fma(diff, 0.25, 0.5);
    const double t = elapsed_ms / kElapsedFullMatchMs;
    // The score's effect grows from half at the start to full at 6300000 ms; a NaN time counts as
    // the start. Trailing by one at 3150000 ms gives b = 0.5 + 0.25 * 0.75 = 0.6875.
    const double f = (t < 0.0 || std::isnan(t)) ? 0.5 : std::fma(std::min(t, 1.0), 0.5, 0.5);
    const double shifted = s < 0.0 ? -0.5 : std::min(s, 1.0) - 0.5;
    const double b = clamp01_non_finite_low(std::fma(shifted, f, 0.5));
    const double p = station_clamp(possession_60s, -1.0, 1.0);
    // Positive possession lowers the left team's bias and raises the right's: with b = 0.6875 and
    // p = 1 the results are 0.34375 and 0.84375.
    const double side = left_team ? std::fma(p, -0.5, 0.5) : std::fma(p, 0.5, 0.5);
    return clamp01_non_finite_low(std::fma(side, 0.5, b * 0.5));
}

// An unknown key gives 0.5, and NaN tactics act like 0. For LB, position_defense_ownhalf_factor is
// 0.54 - 0.075 = 0.465 at any tactics value.
double tr_ai_fl_live_tactic_value(std::string_view key, double user_tactics, std::string_view role) {
    double base = 0.5;
    double gain = 0.0;
    for (const TacticField& f : kTacticFields) {
        if (f.key == key) {
            base = f.base;
            gain = f.gain;
            break;
        }
    }
    const double t = (user_tactics < 0.0 || std::isnan(user_tactics)) ? -1.0 : (std::min(user_tactics, 1.0) - 0.5) * 2.0;
    const double v = clamp01_non_finite_low(std::fma(t, gain, base));
    double adjustment = 0.0;
    if (role.size() == 2) {
        for (const RoleAdjustment& a : kRoleAdjustments) {
            if (a.role == role && a.key == key) adjustment = a.adjustment;
        }
    }
    // Clamped again because the adjustment can overshoot: CB offense width at tactics 0.5 is 0.9 +
    // 0.2, held to 1.
    return clamp01_non_finite_low(v + adjustment);
}

// Lays a line across the defender's direction to goal, finds the player's nearest point on it and
// scores depth, sideways offset and closeness. With the defender at (-40, 0) and the goal at -55,
// a player at (-37.5, 0) scores about 0.995, and one behind him at (-41.5, 0) about 0.63.
double tr_ai_fl_marking_quality(double ax, double ay, double bx, double by, double gx) {
    const double L = std::hypot(gx - ax, -ay);
    double ux = gx >= 0.0 ? 1.0 : -1.0;
    double uy = 0.0;
    // A defender standing on the goal point has no direction to normalise, so the default along x
    // stays.
    if (L > 1e-9) {
        ux = (gx - ax) / L;
        uy = -ay / L;
    }
    // Half the length of the line, which is centred 0.5 m from the defender on the side away from
    // goal. It spans at least 4 m each way, even close to goal.
    const double h = station_clamp(L, 4.0, 14.0);
    const double cx = std::fma(-0.5, ux, ax);
    const double cy = std::fma(-0.5, uy, ay);
    const double p1x = std::fma(h, uy, cx);
    const double p1y = std::fma(h, -ux, cy);
    const double p2x = std::fma(-h, uy, cx);
    const double p2y = std::fma(-h, -ux, cy);
    const double dx = p2x - p1x;
    const double dy = p2y - p1y;
    const double dd = std::fma(dy, dy, dx * dx);
    double s = 0.0;
    // s is the place along the line: 0.5 is level with the defender, 0 and 1 are the ends, where
    // the lateral penalty is largest.
    if (dd > 1e-12) s = station_clamp(std::fma(by - p1y, dy, (bx - p1x) * dx) / dd, 0.0, 1.0);
    const double qx = std::fma(s, dx, p1x);
    const double qy = std::fma(s, dy, p1y);
    const double rx = bx - qx;
    const double ry = by - qy;
    const double dist = std::hypot(rx, ry);
    const bool goal_side = std::fma(ry, uy, rx * ux) > 0.0;
    // In front of the line the best gap is 2 m; on the goal side the best is 0, and the score is
    // also cut to 60 % below.
    const double depth_dist = goal_side ? dist : std::abs(dist - 2.0);
    const double q = depth_dist / 60.0;
    const double depth = q < 0.0 ? 1.0 : std::fma(-0.5, std::sqrt(std::min(q, 1.0)), 1.0);
    const double lateral = std::sqrt(std::min(std::abs(std::fma(2.0, s, -1.0)), 1.0));
    double m = clamp01_non_finite_low(std::fma(-0.5, lateral, depth));
    if (goal_side) m = 0.6 * m;
    const double n = std::hypot(ax - bx, ay - by) / 110.0;
    const double prox = n < 0.0 ? 0.2 : (1.0 - std::min(n, 1.0)) * 0.2;
    // Position carries 0.8 of the score and closeness at most 0.2, which fades to 0 at 110 m.
    return clamp01_non_finite_low(std::fma(0.8, m, prox));
}

int tr_ai_fl_effective_fixed_frame_ms(int requested_ms, bool authority_locked) {
    if (authority_locked) return 0;
    return std::clamp(requested_ms, 0, 100);
}

bool tr_ai_fl_host_lifecycle_enabled(bool authority_locked) { return !authority_locked; }

bool tr_ai_fl_validate_fixed_point(double value, double lo, double hi) {
    // Both bounds are inclusive, and a NaN bound fails the comparison, so the value is rejected.
    if (!std::isfinite(value) || !(lo <= value && value <= hi)) return false;
    const double scaled = value * 1000000.0;
    return std::abs(scaled - std::round(scaled)) <= 1.0;
}

}  // namespace quor::jov
