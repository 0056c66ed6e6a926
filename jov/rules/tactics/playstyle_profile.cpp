/*
 * Derives behaviour from a player's PlayStyle names and stats: a strength for a named skill,
 * special ability ids, a dribble profile and a set of AI leanings. Names are compared in a
 * normalised form, with a trailing "+" raising the strength from 1 to 1.35. That strength feeds
 * small bonuses in the dribble profile, which adds them to weighted sums of normalised stats, and
 * it drives the AI leanings alone, without stats. Special abilities ignore PlayStyles and compare
 * raw weighted stats with thresholds.
 */
#include "jov/rules/tactics/playstyle_profile.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/numeric.h"
#include "jov/rules/common/fma_sum.h"
#include "jov/rules/common/text_cut.h"

namespace quor::jov {
namespace {

// Extra PlayStyle names that satisfy a query for key. Unused name slots are null pointers, so
// loops must stop at count and not at the array size.
struct RelatedRow {
    const char* key;
    std::array<const char*, 3> names;
    std::size_t count;
};

// The relation runs one way: asking for "Double Touch" accepts a "Trickster" entry, but asking for
// "Trickster" does not accept "Double Touch". Keys have to be unique, because the lookup stops at
// the first match.
constexpr std::array<RelatedRow, 13> kRelated{{
    {"Double Touch", {"Trickster", "Technical", "Flair"}, 3},
    {"Sole Control", {"First Touch", "Technical", "Press Proven"}, 3},
    {"First-time Shot", {"Acrobatic", "Power Shot"}, 2},
    {"Long Range Shooting", {"Power Shot"}, 1},
    {"Long Range Drive", {"Trivela", "Finesse Shot"}, 2},
    {"One-touch Pass", {"Tiki Taka"}, 1},
    {"Through Passing", {"Incisive Pass"}, 1},
    {"Pinpoint Crossing", {"Whipped Pass"}, 1},
    {"Penalty Specialist", {"Dead Ball"}, 1},
    {"Heading", {"Power Header", "Acrobatic"}, 2},
    {"Interception", {"Intercept", "Anticipate"}, 2},
    {"Fighting Spirit", {"Relentless", "Bruiser"}, 2},
    {"GK Penalty Saver", {"Footwork", "Interstellar"}, 2},
}};

// An ability is earned when the weighted raw stats reach threshold. The terms past count are
// zero-filled and are left out of the sum.
struct AbilityRow {
    const char* id;
    std::array<StatTerm, 3> terms;  // weights of raw stats
    std::size_t count;
    double threshold;
};

using F = StatField;
constexpr F f(F field) { return field; }

// The weights of each row total 1, here and in the field table, so scores and thresholds are on
// the same scale as the stats. aerial_king appears in both tables with different weights, but a
// role consults just one table, so an id cannot come out twice.
constexpr std::array<AbilityRow, 2> kKeeperAbilities{{
    {"reflex_gk", {{{0.3, f(F::gk_reach)}, {0.7, f(F::gk_reflexes)}}}, 2, 80},
    {"aerial_king", {{{0.5, f(F::jump)}, {0.5, f(F::gk_catching)}}}, 2, 80},
}};

// Row order matters: it decides between abilities that clear their thresholds by the same margin.
constexpr std::array<AbilityRow, 18> kFieldAbilities{{
    {"long_shooter", {{{0.5, f(F::finishing)}, {0.5, f(F::kicking_power)}}}, 2, 80},
    {"freekick_master", {{{0.4, f(F::curl)}, {0.6, f(F::place_kicking)}}}, 2, 81},
    {"cross_master", {{{0.38, f(F::curl)}, {0.62, f(F::lofted_pass)}}}, 2, 80},
    {"iron_defender", {{{0.45, f(F::ball_winning)}, {0.55, f(F::physical_contact)}}}, 2, 81},
    {"speedster", {{{0.45, f(F::acceleration)}, {0.55, f(F::speed)}}}, 2, 82},
    {"power_shooter", {{{1.0, f(F::kicking_power)}}}, 1, 84},
    {"dribble_wizard", {{{0.4, f(F::tight_possession)}, {0.6, f(F::dribbling)}}}, 2, 84},
    {"maestro", {{{0.45, f(F::offensive_awareness)}, {0.55, f(F::low_pass)}}}, 2, 82},
    {"sprinter", {{{0.4, f(F::stamina)}, {0.6, f(F::speed)}}}, 2, 83},
    {"placed_shot", {{{0.4, f(F::curl)}, {0.6, f(F::finishing)}}}, 2, 82},
    {"long_passer", {{{0.3, f(F::low_pass)}, {0.7, f(F::lofted_pass)}}}, 2, 83},
    {"through_master", {{{0.3, f(F::offensive_awareness)}, {0.5, f(F::low_pass)}, {0.2, f(F::ball_control)}}}, 3, 84},
    {"header_master", {{{0.3, f(F::jump)}, {0.7, f(F::heading)}}}, 2, 82},
    {"shield_master", {{{0.45, f(F::balance)}, {0.55, f(F::tight_possession)}}}, 2, 84},
    {"tackle_master", {{{0.3, f(F::aggression)}, {0.7, f(F::ball_winning)}}}, 2, 84},
    {"presser", {{{0.5, f(F::aggression)}, {0.5, f(F::stamina)}}}, 2, 84},
    {"aerial_king", {{{0.4, f(F::heading)}, {0.6, f(F::jump)}}}, 2, 84},
    {"switch_master", {{{0.25, f(F::curl)}, {0.55, f(F::lofted_pass)}, {0.2, f(F::offensive_awareness)}}}, 3, 83},
}};

double ability_score(const AbilityRow& row, const CanonicalPlayerStats& stats) {
    // Passes false to stay on the raw scale, since thresholds such as 80 would be out of reach for
    // values in 0..1. For long_shooter, finishing 85 and kicking_power 77 give 42.5 + 38.5 = 81, a
    // margin of 1 over its threshold.
    return weighted_stat_sum(stats, std::span<const StatTerm>(row.terms.data(), row.count), false);
}

}  // namespace

std::string skill_base_lower(std::string_view text) {
    std::string t = trim_copy(text);
    // The empty test guards back(), which is undefined on an empty string. One "+" is removed at
    // most, so "Flair++" becomes "flair+" and does not match "Flair".
    if (!t.empty() && t.back() == '+') t.pop_back();
    // The second trim handles a space before the sign: "Flair +" would otherwise end as "flair "
    // and match nothing.
    return to_lower_ascii(trim_copy(t));
}

double panel_skill_strength(const std::vector<std::string>& playstyles, std::string_view query) {
    std::vector<std::string> accepted{skill_base_lower(query)};
    for (const RelatedRow& row : kRelated) {
        // The key is compared with the query as given, so related names apply only when the query
        // is spelled exactly like the key. The comparison with the player's entries further down
        // ignores case and outer spaces.
        if (query != row.key) continue;
        for (std::size_t i = 0; i < row.count; ++i) accepted.push_back(skill_base_lower(row.names[i]));
        break;
    }
    double result = 0.0;
    for (const std::string& entry : playstyles) {
        const std::string base = skill_base_lower(entry);
        if (std::find(accepted.begin(), accepted.end(), base) == accepted.end()) continue;
        // base has already lost its "+", so the sign has to be read again from the trimmed entry.
        const std::string trimmed = trim_copy(entry);
        const double value = !trimmed.empty() && trimmed.back() == '+' ? 1.35 : 1.0;
        // Takes the strongest match and does not add them up. A player with both "Trickster" and
        // "Flair+" gets 1.35 for "Double Touch", not 2.35, and duplicate entries change nothing.
        result = std::max(result, value);
    }
    return result;
}

std::vector<std::string> derive_special_abilities_top2(const CanonicalPlayerStats& stats, std::string_view role) {
    struct Cand {
        const char* id;
        double score;
        double threshold;
    };
    std::vector<Cand> qualifying;
    // Generic because the two tables are arrays of different sizes.
    auto consider = [&](const auto& table) {
        for (const AbilityRow& row : table) {
            const double score = ability_score(row, stats);
            // Reaching the threshold exactly is enough. The threshold is kept with the score
            // because the ranking needs the margin.
            if (score >= row.threshold) qualifying.push_back({row.id, score, row.threshold});
        }
    };
    if (role == "GK") consider(kKeeperAbilities);
    else consider(kFieldAbilities);
    // Ranks by margin, not by score: placed_shot at 85 against 82 (margin 3) beats power_shooter
    // at 86 against 84 (margin 2). The sort must be stable to keep table order on equal margins.
    std::stable_sort(qualifying.begin(), qualifying.end(), [](const Cand& a, const Cand& b) {
        return (a.score - a.threshold) > (b.score - b.threshold);
    });
    std::vector<std::string> out;
    // Returns fewer than two ids, or none, when fewer abilities qualify.
    for (std::size_t i = 0; i < qualifying.size() && i < 2; ++i) out.emplace_back(qualifying[i].id);
    return out;
}

// The order of the assignments matters, because later measures read earlier ones from p, where
// anything not yet set is still 0. attributes are used as passed and not rebuilt, so they should
// come from the same stats for the profile to describe one player.
PlayerDribbleProfile build_player_dribble_profile(const CanonicalPlayerStats& stats,
                                                  const PlayerGameplayAttributes& attributes,
                                                  const std::vector<std::string>& playstyles) {
    auto n = [&](F field) { return stat_normalised(stats, field); };
    auto S = [&](std::string_view name) { return panel_skill_strength(playstyles, name); };
    // The larger of the two counts, so owning both adds nothing. The bonus is 0.055, or 0.07425
    // with a "+".
    const double T = 0.055 * std::max(S("Trickster"), S("Technical"));
    const double Fl = 0.018 * S("Flair");
    // This query and the next one go through kRelated, so one PlayStyle can feed several bonuses.
    // "Technical" alone sets T to 0.055, DT to 0.028 and SC to 0.03.
    const double DT = 0.028 * S("Double Touch");
    const double SC = 0.03 * S("Sole Control");

    PlayerDribbleProfile p;
    // The stat weights already total 1, so a skill bonus can push a top player past 1 (1 + 0.03
    // with Sole Control); the clamp holds the measure at 1.
    p.close_control = clamp01_non_finite_low(SC + weighted_sum_fma({{0.18, n(F::tight_possession)},
                                                        {0.46, n(F::ball_control)},
                                                        {0.12, n(F::dribbling)},
                                                        {0.08, n(F::balance)},
                                                        {0.07, n(F::precision_grade)},
                                                        {0.04, n(F::acceleration)},
                                                        {0.03, n(F::form)},
                                                        {0.02, n(F::stamina)}}));
    p.tightness = clamp01_non_finite_low(std::fma(0.35, T,
                                   SC + weighted_sum_fma({{0.17, n(F::ball_control)},
                                                             {0.54, n(F::tight_possession)},
                                                             {0.11, n(F::dribbling)},
                                                             {0.08, n(F::balance)},
                                                             {0.04, n(F::precision_grade)},
                                                             {0.025, n(F::physical_contact)},
                                                             {0.025, n(F::form)}})));
    // Bonuses enter on top of the stat sum at partial weight. With "Trickster" alone, T is 0.055,
    // Fl is 0 and DT is 0.028, which adds 0.55 * 0.055 + 0.028 = 0.05825.
    p.agility = clamp01_non_finite_low(std::fma(0.55, T,
                                 std::fma(0.65, Fl,
                                          DT + weighted_sum_fma({{0.23, n(F::balance)},
                                                                    {0.31, n(F::tight_possession)},
                                                                    {0.18, n(F::dribbling)},
                                                                    {0.10, n(F::acceleration)},
                                                                    {0.08, n(F::ball_control)},
                                                                    {0.055, n(F::precision_grade)},
                                                                    {0.025, n(F::versatility_grade)},
                                                                    {0.02, n(F::form)}}))));
    // Both names are asked for directly and neither is a key in kRelated, so no other PlayStyle
    // helps here. The bonus is at most 0.045 * 1.35 = 0.06075.
    p.press_resistance = clamp01_non_finite_low(std::fma(0.045, std::max(S("Press Proven"), S("First Touch")),
                                          weighted_sum_fma({{0.25, n(F::physical_contact)},
                                                               {0.31, n(F::balance)},
                                                               {0.20, n(F::tight_possession)},
                                                               {0.10, n(F::stamina)},
                                                               {0.055, n(F::dribbling)},
                                                               {0.045, n(F::form)},
                                                               {0.04, n(F::durability_grade)}})));
    p.versatility = clamp01_non_finite_low(weighted_sum_fma(
        {{0.32, n(F::versatility_grade)}, {0.58, n(F::precision_grade)}, {0.10, p.close_control}}));
    // T and Fl count in full here, whereas agility and touch_rhythm scale them down. The brackets
    // fix the order of the additions, which can affect the last bits.
    p.burst = clamp01_non_finite_low(Fl + (T + weighted_sum_fma({{0.17, n(F::ball_control)},
                                                     {0.28, n(F::dribbling)},
                                                     {0.14, n(F::tight_possession)},
                                                     {0.12, n(F::acceleration)},
                                                     {0.08, n(F::speed)},
                                                     {0.07, n(F::balance)},
                                                     {0.055, n(F::stamina)},
                                                     {0.035, n(F::versatility_grade)},
                                                     {0.03, n(F::precision_grade)},
                                                     {0.025, n(F::form)}})));
    // Needs close_control, tightness, agility and burst to be final, and must itself come before
    // carry_quality and touch_length_scale.
    p.mastery = clamp01_non_finite_low(weighted_sum_fma({{0.18, p.close_control},
                                             {0.34, attributes.dribble_control},
                                             {0.25, p.tightness},
                                             {0.13, p.agility},
                                             {0.10, p.burst}}));
    p.touch_rhythm = clamp01_non_finite_low(std::fma(0.45, T,
                                      std::fma(0.45, Fl,
                                               DT + weighted_sum_fma({{0.21, n(F::acceleration)},
                                                                         {0.34, n(F::dribbling)},
                                                                         {0.17, n(F::tight_possession)},
                                                                         {0.08, n(F::balance)},
                                                                         {0.075, n(F::versatility_grade)},
                                                                         {0.055, n(F::stamina)},
                                                                         {0.03, n(F::form)},
                                                                         {0.02, n(F::precision_grade)}}))));
    p.carry_quality = clamp01_non_finite_low(Fl + weighted_sum_fma({{0.17, p.mastery},
                                                        {0.68, attributes.speed_dribbling},
                                                        {0.10, p.burst},
                                                        {0.05, p.versatility}}));
    // The paired end values multiply to 1.08 * 1.4 = 1.512 and 0.92 * 0.8 = 0.736, both just
    // outside the clamp, so 0.74 and 1.48 are the real limits. Retuning an end value may therefore
    // show no effect at the extremes.
    p.touch_length_scale = std::clamp(blend_fma(1.08, 0.92, p.tightness) * blend_fma(1.4, 0.8, p.mastery), 0.74, 1.48);
    // The upper products, 1.08 * 1.52 = 1.6416, exceed the 1.58 limit, while the lower ones give
    // exactly 0.90 * 0.8 = 0.72.
    p.sprint_open_scale = std::clamp(blend_fma(1.08, 0.90, p.tightness) * blend_fma(1.52, 0.8, p.burst), 0.72, 1.58);
    p.touch_interval_scale = std::clamp(blend_fma(1.17, 0.91, p.touch_rhythm), 0.90, 1.18);
    p.carry_speed_scale = std::clamp(blend_fma(0.82, 1.0, p.burst), 0.82, 1.00);
    p.contact_recovery_scale = std::clamp(blend_fma(0.94, 1.1, p.press_resistance), 0.94, 1.10);
    return p;
}

PlayStyleIntent6 compute_panel_ai_playstyle_intent(const std::vector<std::string>& playstyles) {
    auto S = [&](std::string_view name) { return panel_skill_strength(playstyles, name); };
    PlayStyleIntent6 i;
    // Each leaning is the best single match after scaling, so several matching PlayStyles never
    // add up and the value cannot pass 1.35. With no matching entry it stays 0.
    i.dribble = std::max({S("Technical"), S("Trickster"), 0.9 * S("Rapid"), 0.82 * S("Quick Step"), 0.72 * S("Flair")});
    i.pass = std::max({S("Tiki Taka"), 0.82 * S("Pinged Pass"), 0.68 * S("Long Ball Pass")});
    i.through = S("Incisive Pass");
    i.cross = S("Whipped Pass");
    i.finish = std::max({S("Finesse Shot"), 0.75 * S("Chip Shot"), 0.72 * S("Power Shot")});
    // Power Shot counts at full strength here but at 0.72 for finish, so "Power Shot+" alone gives
    // 1.35 for long_shot and 0.972 for finish.
    i.long_shot = std::max(S("Power Shot"), 0.92 * S("Trivela"));
    return i;
}

}  // namespace quor::jov
