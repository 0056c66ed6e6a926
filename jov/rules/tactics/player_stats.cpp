/*
 * Turns a player's canonical stats into weighted scores: gameplay attributes in 0..1, position
 * ratings, a role rating and a radar of averages. The stats are first copied into an array indexed
 * by StatField, raw or normalised, and constant tables of weighted terms are then summed over that
 * array by one shared routine. Attributes use the normalised values, while position ratings use
 * the raw ones and divide by the weight total. The role rating and the radar skip the tables and
 * average struct fields directly. Nothing is kept between calls.
 */
#include "jov/rules/tactics/player_stats.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/numeric.h"
#include "jov/rules/common/fma_sum.h"
#include "jov/rules/common/saturating.h"

namespace quor::jov {
namespace {

using F = StatField;

// Entry i must be the member that StatField value i names, because stat_value and raw_values index
// this list by the enum's number. Swapping two entries would still compile, since all the members
// share one type, but would feed the wrong stats into the tables below. A new field needs the
// enum, kStatFieldCount and this list changed together.
constexpr std::array<std::int32_t CanonicalPlayerStats::*, kStatFieldCount> kStatMembers{
    &CanonicalPlayerStats::offensive_awareness, &CanonicalPlayerStats::ball_control,
    &CanonicalPlayerStats::dribbling,           &CanonicalPlayerStats::tight_possession,
    &CanonicalPlayerStats::balance,             &CanonicalPlayerStats::defensive_awareness,
    &CanonicalPlayerStats::heading,             &CanonicalPlayerStats::jump,
    &CanonicalPlayerStats::aggression,          &CanonicalPlayerStats::low_pass,
    &CanonicalPlayerStats::lofted_pass,         &CanonicalPlayerStats::place_kicking,
    &CanonicalPlayerStats::curl,                &CanonicalPlayerStats::finishing,
    &CanonicalPlayerStats::kicking_power,       &CanonicalPlayerStats::speed,
    &CanonicalPlayerStats::acceleration,        &CanonicalPlayerStats::physical_contact,
    &CanonicalPlayerStats::ball_winning,        &CanonicalPlayerStats::stamina,
    &CanonicalPlayerStats::gk_awareness,        &CanonicalPlayerStats::gk_catching,
    &CanonicalPlayerStats::gk_clearing,         &CanonicalPlayerStats::gk_reflexes,
    &CanonicalPlayerStats::gk_reach,            &CanonicalPlayerStats::versatility_grade,
    &CanonicalPlayerStats::precision_grade,     &CanonicalPlayerStats::form,
    &CanonicalPlayerStats::durability_grade,
};

using Term = StatTerm;

// Weighted sum of terms whose inputs are looked up in `values` (efficiencies or raw stats).
double sum_terms(const Term* terms, std::size_t count, const std::array<double, kStatFieldCount>& values) {
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        // The field number is used as an index without a bounds check, so a term must name a real
        // field (below kStatFieldCount).
        const double v = values[static_cast<std::size_t>(terms[i].field)];
        // The first term is a plain product, or the untouched value when its weight is exactly
        // 1.0; later terms are fused onto the running sum. Term order is therefore part of the
        // result: reordering a table row can change the last bits and, at a rounding boundary, the
        // final integer.
        sum = i == 0 ? (terms[i].weight == 1.0 ? v : terms[i].weight * v) : mul_add(terms[i].weight, v, sum);
    }
    return sum;
}

// One output attribute and its recipe. Slots past count are zero-filled, which reads as weight 0
// on offensive_awareness (enum value 0), so count must match the number of terms written; a
// smaller count drops real terms without any error.
struct AttrRow {
    double PlayerGameplayAttributes::* member;
    std::array<Term, 6> terms;
    std::size_t count;
};

#define QA(name) &PlayerGameplayAttributes::name
// The weights of each row add up to 1, which keeps results in 0..1 for inputs in 0..1. For
// tight_control with ball_control 70, tight_possession 99, balance 40 and dribbling 40, the
// normalised inputs are 0.508, 1, 0 and 0, giving 0.12 * 0.508 + 0.72 = about 0.781.
// keeper_overall has no row because it is built from other attributes, not from stats.
constexpr std::array<AttrRow, 30> kAttrRows{{
    {QA(attacking_awareness), {{{0.12, F::acceleration}, {0.68, F::offensive_awareness}, {0.08, F::ball_control}, {0.07, F::stamina}, {0.05, F::form}}}, 5},
    {QA(ball_control), {{{0.20, F::tight_possession}, {0.58, F::ball_control}, {0.10, F::balance}, {0.07, F::dribbling}, {0.05, F::precision_grade}}}, 5},
    {QA(dribble_control), {{{0.29, F::tight_possession}, {0.46, F::dribbling}, {0.15, F::ball_control}, {0.10, F::balance}}}, 4},
    {QA(tight_control), {{{0.12, F::ball_control}, {0.72, F::tight_possession}, {0.10, F::balance}, {0.06, F::dribbling}}}, 4},
    {QA(speed_dribbling), {{{0.28, F::tight_possession}, {0.42, F::dribbling}, {0.18, F::ball_control}, {0.12, F::acceleration}}}, 4},
    {QA(agility), {{{0.30, F::tight_possession}, {0.34, F::balance}, {0.22, F::dribbling}, {0.14, F::acceleration}}}, 4},
    {QA(shielding), {{{0.28, F::tight_possession}, {0.45, F::physical_contact}, {0.22, F::balance}, {0.05, F::stamina}}}, 4},
    {QA(short_pass), {{{0.16, F::offensive_awareness}, {0.62, F::low_pass}, {0.14, F::ball_control}, {0.08, F::precision_grade}}}, 4},
    {QA(through_pass), {{{0.30, F::offensive_awareness}, {0.42, F::low_pass}, {0.10, F::ball_control}, {0.08, F::tight_possession}, {0.06, F::curl}, {0.04, F::precision_grade}}}, 6},
    {QA(long_pass), {{{0.12, F::kicking_power}, {0.56, F::lofted_pass}, {0.14, F::offensive_awareness}, {0.12, F::curl}, {0.06, F::ball_control}}}, 5},
    {QA(crossing), {{{0.24, F::curl}, {0.50, F::lofted_pass}, {0.16, F::offensive_awareness}, {0.10, F::ball_control}}}, 4},
    {QA(finishing), {{{0.18, F::offensive_awareness}, {0.54, F::finishing}, {0.10, F::ball_control}, {0.08, F::curl}, {0.05, F::balance}, {0.05, F::precision_grade}}}, 6},
    {QA(shot_power), {{{0.08, F::physical_contact}, {0.76, F::kicking_power}, {0.07, F::balance}, {0.09, F::finishing}}}, 4},
    {QA(set_piece_kicking), {{{0.50, F::place_kicking}, {0.25, F::curl}, {0.12, F::kicking_power}, {0.08, F::finishing}, {0.05, F::precision_grade}}}, 5},
    {QA(aerial_duel), {{{0.31, F::jump}, {0.40, F::heading}, {0.18, F::physical_contact}, {0.06, F::offensive_awareness}, {0.05, F::defensive_awareness}}}, 5},
    {QA(defensive_positioning), {{{0.14, F::ball_winning}, {0.62, F::defensive_awareness}, {0.09, F::stamina}, {0.08, F::speed}, {0.07, F::aggression}}}, 5},
    {QA(tackling), {{{0.20, F::defensive_awareness}, {0.52, F::ball_winning}, {0.14, F::aggression}, {0.14, F::physical_contact}}}, 4},
    {QA(pressing), {{{0.28, F::stamina}, {0.38, F::aggression}, {0.18, F::defensive_awareness}, {0.09, F::speed}, {0.07, F::acceleration}}}, 5},
    {QA(speed), {{{1.0, F::speed}}}, 1},
    {QA(acceleration), {{{1.0, F::acceleration}}}, 1},
    {QA(stamina), {{{1.0, F::stamina}}}, 1},
    {QA(versatility_grade), {{{1.0, F::versatility_grade}}}, 1},
    {QA(precision_grade), {{{1.0, F::precision_grade}}}, 1},
    {QA(form), {{{1.0, F::form}}}, 1},
    {QA(durability_grade), {{{1.0, F::durability_grade}}}, 1},
    {QA(keeper_positioning), {{{0.12, F::defensive_awareness}, {0.78, F::gk_awareness}, {0.05, F::jump}, {0.05, F::balance}}}, 4},
    {QA(keeper_handling), {{{0.12, F::gk_awareness}, {0.78, F::gk_catching}, {0.05, F::physical_contact}, {0.05, F::balance}}}, 4},
    {QA(keeper_clearing), {{{0.13, F::gk_reflexes}, {0.72, F::gk_clearing}, {0.10, F::kicking_power}, {0.05, F::gk_awareness}}}, 4},
    {QA(keeper_reflexes), {{{0.10, F::gk_awareness}, {0.78, F::gk_reflexes}, {0.07, F::acceleration}, {0.05, F::balance}}}, 4},
    {QA(keeper_reach), {{{0.20, F::jump}, {0.68, F::gk_reach}, {0.07, F::gk_reflexes}, {0.05, F::physical_contact}}}, 4},
}};
#undef QA

// Unlike AttrRow this has no count: all six slots are summed.
struct RatingRow {
    std::int32_t PositionRatings13::* member;
    std::array<Term, 6> terms;
    // Must equal the total of the row's weights, so that the quotient is a weighted mean on the
    // stats' own scale.
    double divisor;
};

#define QP(name) &PositionRatings13::name
// This set and the two after it are each shared by a left and a right position, so mirrored
// positions get equal ratings for the same stats.
constexpr std::array<Term, 6> kWideForward{{{1.2, F::offensive_awareness}, {1.3, F::dribbling}, {1.0, F::speed}, {0.9, F::acceleration}, {0.7, F::finishing}, {0.5, F::low_pass}}};
constexpr std::array<Term, 6> kWideMid{{{1.0, F::lofted_pass}, {1.0, F::low_pass}, {0.8, F::speed}, {0.8, F::stamina}, {0.8, F::dribbling}, {0.4, F::defensive_awareness}}};
constexpr std::array<Term, 6> kFullBack{{{1.0, F::defensive_awareness}, {0.9, F::ball_winning}, {0.8, F::speed}, {0.8, F::stamina}, {0.7, F::lofted_pass}, {0.5, F::physical_contact}}};
constexpr std::array<RatingRow, 12> kRatingRows{{
    {QP(lwf), kWideForward, 5.6000000000000005},
    {QP(ss), {{{1.3, F::offensive_awareness}, {1.0, F::finishing}, {1.0, F::ball_control}, {0.9, F::tight_possession}, {0.6, F::low_pass}, {0.5, F::balance}}}, 5.3},
    {QP(cf), {{{1.2, F::offensive_awareness}, {1.4, F::finishing}, {0.8, F::kicking_power}, {0.6, F::heading}, {0.5, F::physical_contact}, {0.5, F::speed}}}, 5.0},
    {QP(rwf), kWideForward, 5.6000000000000005},
    {QP(lmf), kWideMid, 4.8},
    {QP(dmf), {{{1.1, F::defensive_awareness}, {1.0, F::ball_winning}, {0.9, F::low_pass}, {0.8, F::physical_contact}, {0.8, F::stamina}, {0.6, F::aggression}}}, 5.199999999999999},
    {QP(cmf), {{{1.1, F::low_pass}, {0.9, F::stamina}, {0.8, F::ball_control}, {0.7, F::defensive_awareness}, {0.7, F::lofted_pass}, {0.7, F::tight_possession}}}, 4.9},
    {QP(amf), {{{1.1, F::offensive_awareness}, {1.0, F::low_pass}, {1.0, F::ball_control}, {1.0, F::tight_possession}, {0.7, F::finishing}, {0.5, F::curl}}}, 5.3},
    {QP(rmf), kWideMid, 4.8},
    {QP(lb), kFullBack, 4.7},
    {QP(cb), {{{1.3, F::defensive_awareness}, {1.2, F::ball_winning}, {0.9, F::heading}, {0.8, F::jump}, {0.9, F::physical_contact}, {0.5, F::aggression}}}, 5.6000000000000005},
    {QP(rb), kFullBack, 4.7},
}};
// Five terms do not match the six-slot row type, so the goalkeeper is handled apart in
// build_position_ratings_13. The weights total 5.2, the divisor written there.
constexpr std::array<Term, 5> kGkRating{{{1.2, F::gk_awareness}, {1.0, F::gk_catching}, {0.8, F::gk_clearing}, {1.2, F::gk_reflexes}, {1.0, F::gk_reach}}};
#undef QP

std::array<double, kStatFieldCount> raw_values(const CanonicalPlayerStats& stats) {
    std::array<double, kStatFieldCount> out{};
    for (int i = 0; i < kStatFieldCount; ++i) out[static_cast<std::size_t>(i)] = stats.*kStatMembers[static_cast<std::size_t>(i)];
    return out;
}

std::array<double, kStatFieldCount> normalised_values(const CanonicalPlayerStats& stats) {
    std::array<double, kStatFieldCount> out{};
    for (int i = 0; i < kStatFieldCount; ++i) out[static_cast<std::size_t>(i)] = stat_normalised(stats, static_cast<F>(i));
    return out;
}

int round_to_int(double v) { return round_to_i32(v); }

// Clamps after rounding, so a mean of 35 still yields 40 and the documented 40..99 range holds
// even for stats outside it.
std::int32_t rating_of(double sum, double divisor) {
    return std::clamp(round_to_i32(sum / divisor), 40, 99);
}

}  // namespace

double weighted_stat_sum(const CanonicalPlayerStats& stats, std::span<const StatTerm> terms, bool normalised) {
    // All the fields are converted whichever terms are asked for, so the cost per call hardly
    // depends on the number of terms. An empty span gives 0.
    const std::array<double, kStatFieldCount> values = normalised ? normalised_values(stats) : raw_values(stats);
    return sum_terms(terms.data(), terms.size(), values);
}

std::int32_t stat_value(const CanonicalPlayerStats& stats, StatField field) {
    const auto i = static_cast<std::size_t>(field);
    // A field number past the table yields 0 instead of reading out of bounds.
    return i < kStatMembers.size() ? stats.*kStatMembers[i] : 0;
}

// Maps 40 to 0 and 99 to 1; 80 becomes 40 / 59, about 0.678. Stats below 40 give 0 and stats above
// 99 give 1.
double stat_eff_40_99(int stat) { return clamp01_non_finite_low((static_cast<double>(stat) - 40.0) / 59.0); }

double stat_normalised(const CanonicalPlayerStats& stats, StatField field) {
    const double g = stat_value(stats, field);
    // Each grade is mapped from its own range, starting at 1: versatility and precision reach 1 at
    // grade 4, form at 8 and durability at 3. A versatility grade of 2 thus gives 1/3, while a
    // durability grade of 2 gives 0.5.
    switch (field) {
        case F::versatility_grade:
        case F::precision_grade: return clamp01_non_finite_low((g - 1.0) / 3.0);
        case F::form: return clamp01_non_finite_low((g - 1.0) / 7.0);
        case F::durability_grade: return clamp01_non_finite_low((g - 1.0) * 0.5);
        // An unknown field also lands here: stat_value returns 0 for it, which the 40..99 formula
        // clamps to 0.
        default: return stat_eff_40_99(stat_value(stats, field));
    }
}

PlayerGameplayAttributes build_player_gameplay_attributes(const CanonicalPlayerStats& stats) {
    const std::array<double, kStatFieldCount> n = normalised_values(stats);
    PlayerGameplayAttributes a;
    for (const AttrRow& row : kAttrRows) a.*(row.member) = sum_terms(row.terms.data(), row.count, n);
    // Has to follow the loop, since it reads five keeper attributes that the loop fills; before it
    // they would still be 0. The weights total 1, so the result keeps the 0..1 scale.
    a.keeper_overall = weighted_sum_fma({{0.25, a.keeper_reflexes},
                                            {0.27, a.keeper_positioning},
                                            {0.18, a.keeper_reach},
                                            {0.18, a.keeper_handling},
                                            {0.12, a.keeper_clearing}});
    return a;
}

int overall_rating_of(const CanonicalPlayerStats& s, std::string_view role) {
    std::array<std::int64_t, 7> v{};
    // The role is matched exactly and case-sensitively, so "gk" or an empty text takes the forward
    // set at the end.
    if (role == "GK")
        v = {s.gk_awareness, s.gk_catching, s.gk_clearing, s.gk_reflexes, s.gk_reach, s.jump, s.physical_contact};
    else if (role == "DF")
        v = {s.defensive_awareness, s.ball_winning, s.aggression, s.heading, s.jump, s.physical_contact, s.speed};
    else if (role == "MF")
        v = {s.low_pass, s.lofted_pass, s.ball_control, s.tight_possession, s.stamina, s.offensive_awareness, s.balance};
    else
        v = {s.finishing, s.offensive_awareness, s.kicking_power, s.dribbling, s.tight_possession, s.speed, s.acceleration};
    double sum = 0.0;
    for (const std::int64_t x : v) sum += static_cast<double>(x);
    // Seven equal weights and no clamp, unlike the position ratings. A DF with 80, 80, 80, 70, 70,
    // 75 and 75 sums to 530, and 530 / 7 = 75.71 rounds to 76. A whole number over 7 never falls
    // on an exact half, so tie handling does not matter here.
    return round_to_int(sum / 7.0);
}

PositionRatings13 build_position_ratings_13(const CanonicalPlayerStats& stats) {
    const std::array<double, kStatFieldCount> raw = raw_values(stats);
    PositionRatings13 r;
    for (const RatingRow& row : kRatingRows) r.*(row.member) = rating_of(sum_terms(row.terms.data(), row.terms.size(), raw), row.divisor);
    // The literal 5.2 is the weight total of kGkRating and must change with it.
    r.gk = rating_of(sum_terms(kGkRating.data(), kGkRating.size(), raw), 5.2);
    return r;
}

SkillCategoryRadar compute_category_radar_6(const CanonicalPlayerStats& s) {
    // Converting the first operand makes the whole chain of additions run in double, so the
    // integer stats cannot overflow while being added.
    auto d = [](std::int32_t v) { return static_cast<double>(v); };
    SkillCategoryRadar r;
    // curl counts here and again in passing, so raising it moves two categories.
    r.attacking = round_to_int((d(s.offensive_awareness) + s.finishing + s.kicking_power + s.curl) * 0.25);
    r.dribbling = round_to_int((d(s.ball_control) + s.dribbling + s.tight_possession + s.balance) * 0.25);
    // Five inputs, hence the division by 5 where the four-input categories use 0.25. Stats of 80,
    // 70, 85, 85 and 70 sum to 390 and give 78. As in the other categories there is no clamp, so
    // out-of-range stats show through.
    r.defending = round_to_int((d(s.heading) + s.jump + s.defensive_awareness + s.ball_winning + s.aggression) / 5.0);
    r.passing = round_to_int((d(s.low_pass) + s.lofted_pass + s.place_kicking + s.curl) * 0.25);
    r.physicality = round_to_int((d(s.speed) + s.acceleration + s.physical_contact + s.stamina) * 0.25);
    r.goalkeeping = round_to_int((d(s.gk_awareness) + s.gk_catching + s.gk_clearing + s.gk_reflexes + s.gk_reach) / 5.0);
    return r;
}

}  // namespace quor::jov
