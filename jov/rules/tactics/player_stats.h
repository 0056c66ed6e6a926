// Canonical player stats (25 stats on 40..99 and four grades) and what follows from them: gameplay
// attributes, the overall rating by role, 13 position ratings and the six-category radar.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "jov/rules/common/canonical_player_stats.h"

namespace quor::jov {


/// Index of a stats field in declaration order (0..28).
enum class StatField : std::uint8_t {
    offensive_awareness, ball_control, dribbling, tight_possession, balance, defensive_awareness, heading, jump,
    aggression, low_pass, lofted_pass, place_kicking, curl, finishing, kicking_power, speed, acceleration,
    physical_contact, ball_winning, stamina, gk_awareness, gk_catching, gk_clearing, gk_reflexes, gk_reach,
    versatility_grade, precision_grade, form, durability_grade,
};
inline constexpr int kStatFieldCount = 29;

/// 31 normalised gameplay attributes, each 0..1.
struct PlayerGameplayAttributes {
    double attacking_awareness = 0.0;
    double ball_control = 0.0;
    double dribble_control = 0.0;
    double tight_control = 0.0;
    double speed_dribbling = 0.0;
    double agility = 0.0;
    double shielding = 0.0;
    double short_pass = 0.0;
    double through_pass = 0.0;
    double long_pass = 0.0;
    double crossing = 0.0;
    double finishing = 0.0;
    double shot_power = 0.0;
    double set_piece_kicking = 0.0;
    double aerial_duel = 0.0;
    double defensive_positioning = 0.0;
    double tackling = 0.0;
    double pressing = 0.0;
    double speed = 0.0;
    double acceleration = 0.0;
    double stamina = 0.0;
    double versatility_grade = 0.0;
    double precision_grade = 0.0;
    double form = 0.0;
    double durability_grade = 0.0;
    double keeper_positioning = 0.0;
    double keeper_handling = 0.0;
    double keeper_clearing = 0.0;
    double keeper_reflexes = 0.0;
    double keeper_reach = 0.0;
    double keeper_overall = 0.0;
};

/// Ratings 40..99 for 13 positions.
struct PositionRatings13 {
    std::int32_t lwf = 40, ss = 40, cf = 40, rwf = 40, lmf = 40, dmf = 40, cmf = 40, amf = 40, rmf = 40, lb = 40,
                 cb = 40, rb = 40, gk = 40;
};

/// Six category averages on the 40..99 scale of their inputs.
struct SkillCategoryRadar {
    std::int32_t attacking = 0, dribbling = 0, defending = 0, passing = 0, physicality = 0, goalkeeping = 0;
};

/// One term of a weighted sum over stats fields.
struct StatTerm {
    double weight;
    StatField field;
};

/// Weighted sum (left to right, later products fused) of raw stats, or of their normalised values.
double weighted_stat_sum(const CanonicalPlayerStats& stats, std::span<const StatTerm> terms, bool normalised);

/// Raw value of one field.
std::int32_t stat_value(const CanonicalPlayerStats& stats, StatField field);
/// clamp01_non_finite_low((stat - 40) / 59).
double stat_eff_40_99(int stat);
/// Efficiency of a stat, or the normalised value of a grade (0..1).
double stat_normalised(const CanonicalPlayerStats& stats, StatField field);
PlayerGameplayAttributes build_player_gameplay_attributes(const CanonicalPlayerStats& stats);
/// Rounded mean of seven raw stats chosen by the role text ("GK", "DF", "MF", anything else forward).
int overall_rating_of(const CanonicalPlayerStats& stats, std::string_view role);
PositionRatings13 build_position_ratings_13(const CanonicalPlayerStats& stats);
SkillCategoryRadar compute_category_radar_6(const CanonicalPlayerStats& stats);

}  // namespace quor::jov
