/*
 * Turns one settings record into four summaries: player development, a simulated match, a staff
 * contract and the impact of a candidate. Each summary is recomputed from the config on every call
 * and none is stored, so they can be asked for in any order and follow a config change at once.
 * The cdss_ helpers supply most of the formulas, while the code here bounds the inputs, replaces
 * non-finite ones and combines the results. The summaries then go out as a flat record for
 * display, as coloured boxes for a scene, or as a JSON report.
 */
#include "jov/rules/career_labs/career_dev_sim_staff_director.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/career_labs/career_dev_sim_staff_rules.h"
#include "jov/rules/common/saturating.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/presentation_labs/lab_preview_box.h"

namespace quor::jov {
namespace {


// Starts from the default record, so settings without a parameter, such as the condition values,
// staff rapport and minutes played, keep their defaults in each row built here. The arguments are
// positional and many neighbours share a type, so two swapped numbers would still compile.
CareerDevSimStaffConfig cdss_preset(std::string_view id, std::string_view focus, std::string_view intensity, int age, int current,
                       int potential, int points, double progress, double peak, int uncoached, double w1, double w2,
                       double w3, double morale, std::string_view identity, double attack, double possession,
                       double bias, bool home, double resilience, double medical, double roll, int team_goals,
                       int conceded, int goals, int assists, int shots, int on_target, int errors,
                       std::string_view role, std::string_view period, std::string_view temperament, int quality,
                       int steps, int reputation, double weeks_left, double accrued, double offer, double current_total,
                       double raw) {
    CareerDevSimStaffConfig c;
    c.preset_id = id;
    c.dev_focus = focus;
    c.dev_intensity = intensity;
    c.player_age = age;
    c.current_ability = current;
    c.potential_ability = potential;
    c.development_points = points;
    c.dev_progress = progress;
    c.peak_progress = peak;
    c.uncoached_days = uncoached;
    // The three values arrive as primary, strain, secondary, with strain in the middle: 44, 68, 48
    // means a strain of 68.
    c.wellbeing_primary = w1;
    c.wellbeing_strain = w2;
    c.wellbeing_secondary = w3;
    c.morale = morale;
    c.tactical_identity = identity;
    c.attack_defense_delta = attack;
    c.possession_delta = possession;
    c.possession_bias = bias;
    c.is_home = home;
    c.injury_resilience = resilience;
    c.medical_effect = medical;
    c.injury_roll = roll;
    c.team_goals = team_goals;
    c.goals_conceded = conceded;
    c.player_goals = goals;
    c.player_assists = assists;
    c.shots = shots;
    c.shots_on_target = on_target;
    c.errors = errors;
    c.staff_role_id = role;
    c.pay_period = period;
    c.temperament = temperament;
    c.staff_quality = quality;
    c.salary_bonus_steps = steps;
    c.reputation = reputation;
    c.contract_weeks_left = weeks_left;
    c.accrued_weeks = accrued;
    c.offer_multiplier = offer;
    c.current_effect_total = current_total;
    c.raw_contribution = raw;
    return c;
}

// Rows in button order; the first is the default (the record's own default values).
const std::array<CareerDevSimStaffConfig, 4>& cdss_presets() {
    // Built on the first call and kept for the rest of the run, which lets preset_rows() hand out
    // a view of it. The row ids follow kCareerDevSimStaffPresetIds index by index, so both must
    // change together.
    static const std::array<CareerDevSimStaffConfig, 4> rows{{
        CareerDevSimStaffConfig{},
        cdss_preset("derby-poisson-high-tempo", "attack", "balanced", 25, 81, 87, 4, 55, 55, 0, 76, 28, 74, 64,
                    "direct", 8.5, 3.0, 6.0, true, 79, 0.06, 0.2, 4, 2, 2, 1, 6, 4, 0, "head-coach", "annual",
                    "mentor", 84, 0, 4, 52, 4.0, 1.02, 0.08, 0.05),
        cdss_preset("medical-recovery-headroom", "defense", "light", 29, 79, 83, 6, 40, 40, 0, 76, 28, 74, 64,
                    "counter", 2.0, -1.5, 1.5, false, 84, 0.16, 0.78, 1, 0, 0, 0, 1, 1, 0, "fitness-coach", "monthly",
                    "analytical", 88, 1, 3, 36, 3.0, 1.1, 0.14, 0.06),
        cdss_preset("uncoached-regression-severance", "physical", "rest", 32, 76, 79, 1, 48, 54, 24, 44, 68, 48, 70,
                    "possession", -2.0, 5.0, -1.0, false, 65, 0.02, 0.95, 0, 2, 0, 0, 1, 0, 1, "assistant-coach",
                    "hourly", "disciplinarian", 72, 2, 4, 78, 1.0, 0.9, 0.04, 0.03),
    }};
    return rows;
}

// The finite test has to come first: std::clamp would let NaN through and turn an infinity into a
// bound instead of the fallback.
double cdss_clamp_or(double v, double lo, double hi, double non_finite) {
    return std::isfinite(v) ? std::clamp(v, lo, hi) : non_finite;
}

// round(x / 10) × 10 for a positive finite x, else 0.
double cdss_tens(double x) { return std::isfinite(x) && x > 0.0 ? std::round(x / 10.0) * 10.0 : 0.0; }

}  // namespace

std::span<const CareerDevSimStaffConfig> CareerDevSimStaffDirector::preset_rows() { return cdss_presets(); }

// Narrows the doubles to float for the display record; the role capacity and cycle days stay
// integers.
CareerDevSimStaffResults CareerDevSimStaffDirector::shown() const {
    const DevelopmentSummary dev = active_development_summary();
    const SimulationSummary sim = active_simulation_summary();
    const StaffWorkforceSummary staff = active_staff_workforce_summary();
    const ImpactReportSummary impact = active_impact_report_summary();
    CareerDevSimStaffResults r;
    r.daily_dev_rate = static_cast<float>(dev.daily_rate);
    r.home_possession_pct = static_cast<float>(sim.home_possession_pct);
    r.expected_shots = static_cast<float>(sim.expected_shots);
    r.injury_risk_pct = static_cast<float>(sim.injury_risk_pct);
    r.player_match_rating = static_cast<float>(sim.player_match_rating);
    r.staff_role_capacity = staff.role_capacity;
    r.staff_work_influence = static_cast<float>(staff.work_influence);
    r.severance_weeks = static_cast<float>(staff.severance_weeks);
    r.effective_impact_delta = static_cast<float>(impact.effective_delta);
    r.projected_cycle_days = impact.projected_cycle_days;
    return r;
}

// Has three outcomes: at potential, without a usable coach, or active. The first two return early
// and leave the daily rate and estimated days at the summary's own defaults; the fields set before
// the first test are filled in each case.
DevelopmentSummary CareerDevSimStaffDirector::active_development_summary() const {
    const CareerDevSimStaffConfig& c = config;
    DevelopmentSummary s;
    s.focus = c.dev_focus;
    s.intensity = c.dev_intensity;
    s.stage = cdss_stage_for_points(c.development_points);
    s.player_age = std::clamp(c.player_age, 15, 45);
    // Subtracts in 64 bits so that extreme abilities cannot overflow. The signed gap decides the
    // status below, while the summary reports a negative one as 0. Abilities 74 and 86 give 12.
    const std::int64_t gap = std::int64_t{c.potential_ability} - c.current_ability;
    s.potential_gap = saturate_i32(std::max<std::int64_t>(gap, 0));
    s.age_multiplier = cdss_age_growth_multiplier(c.player_age);
    s.coach_role_fit = cdss_coach_role_fit(c.staff_role_id, c.dev_focus, s.player_age);
    s.morale_sync_delta = cdss_wellbeing_morale_sync_delta(c.wellbeing_primary, c.wellbeing_strain,
                                                           c.wellbeing_secondary, c.morale);
    // Tested before the staff, so a player at potential reads "maximum" even with uncoached days
    // on record.
    if (gap <= 0) {
        s.status = "maximum";
        return s;
    }
    // Uncoached days take precedence in the label: a positive count gives "paused_staff_removed"
    // even when the role does not fit either. Both labels get a regression figure in place of a
    // rate.
    if (c.uncoached_days > 0 || s.coach_role_fit <= 0.0) {
        s.status = c.uncoached_days > 0 ? "paused_staff_removed" : "awaiting_staff";
        s.regression_delta = cdss_uncoached_regression_delta(c.dev_progress, c.peak_progress, c.uncoached_days);
        return s;
    }
    s.status = "active";
    // The constant is 1 / 0.84, so an age multiplier of 0.84 gives a neutral factor of 1.
    const double age_factor = s.age_multiplier * 1.1904761904761905;
    // Runs from just above 0.82 to 1.10. A gap of 4 gives 0.92; the 0.28 cap takes hold from a gap
    // of 12, where 0.025 per point would give 0.30.
    const double gap_factor = std::min(static_cast<double>(s.potential_gap) * 0.025, 0.28) + 0.82;
    const double w = cdss_staff_work_influence(c.staff_quality, c.staff_rapport, c.staff_familiarity, c.offer_multiplier);
    // The bonuses add rather than multiply: with both on and a physical focus the factor is 1.22.
    // The second counts for that focus alone.
    const double plan = (c.rate_bonus_enabled ? 1.1 : 1.0) +
                        (c.dev_focus == "physical" && c.physical_bonus_enabled ? 0.12 : 0.0);
    const double c1 = cdss_clamp_or(c.condition_primary, 0.0, 100.0, 0.0);
    const double c2 = cdss_clamp_or(c.condition_secondary, 0.0, 100.0, 0.0);
    // Strain counts inversely, so 24 contributes 76. A negative or non-finite strain is read as
    // none, whereas a non-finite condition value falls to 0.
    const double strain_term =
        !std::isfinite(c.condition_strain) || c.condition_strain < 0.0 ? 100.0 : 100.0 - std::min(c.condition_strain, 100.0);
    const double w1 = cdss_clamp_or(c.wellbeing_primary, 0.0, 100.0, 0.0);
    const double w3 = cdss_clamp_or(c.wellbeing_secondary, 0.0, 100.0, 0.0);
    // The weight 0.34 is already included here, unlike in the condition term: a strain of 28 gives
    // 24.48.
    const double wellbeing_strain_term = !std::isfinite(c.wellbeing_strain) || c.wellbeing_strain < 0.0
                                             ? 34.0
                                             : 0.34 * (100.0 - std::min(c.wellbeing_strain, 100.0));
    // Each set of weights sums to 1, which keeps a and b within 0 to 100. The default settings
    // give a = 79.36 and b = 74.16. fma rounds once per step, so plain arithmetic could differ in
    // the last bits.
    const double a = std::fma(strain_term, 0.2, std::fma(c1, 0.44, 0.36 * c2));
    const double b = std::fma(w3, 0.24, std::fma(w1, 0.42, wellbeing_strain_term));
    // The defaults come to about 0.993. With a and b both at 100 the sum is about 1.074, below the
    // upper bound; with both at 0 it is 0.72 and is lifted to 0.78.
    const double readiness = cdss_clamp_or(a / 500.0 + 0.72 + b / 650.0, 0.78, 1.1, 0.78);
    // Other temperaments stay neutral, and so does a disciplinarian until wellbeing strain exceeds
    // 62. A NaN strain fails that comparison and is neutral too.
    double temperament = 1.0;
    if (c.temperament == "mentor")
        temperament = 1.02;
    else if (c.temperament == "specialist")
        temperament = 1.04;
    else if (c.temperament == "disciplinarian" && c.wellbeing_strain > 62.0)
        temperament = 0.94;
    double u21 = 1.0;
    // Players up to 21 gain at most 5 percent, in proportion to how much of the 0.18 ceiling the
    // staff effect fills including the candidate: a total of 0.09 gives 1.025.
    if (s.player_age <= 21) {
        const double t = cdss_clamp_or(
            c.current_effect_total + cdss_effective_headroom_delta(c.current_effect_total, c.raw_contribution), 0.0,
            0.18, 0.0);
        u21 = std::fma(t / 0.18, 0.05, 1.0);
    }
    // The factors are multiplied in a fixed order because floating-point products depend on it;
    // another order could change the last bits and, near a rounding edge, the second decimal.
    double r = age_factor;
    r = gap_factor * r;
    r = w * r;
    r = s.coach_role_fit * r;
    r = plan * r;
    r = readiness * r;
    r = temperament * r;
    r = u21 * r;
    r = cdss_training_intensity_multiplier(c.dev_intensity) * r;
    // The bounds equal 100 / 140 and 100 / 42, in percent of a cycle per day. A non-finite product
    // takes the slower one, so the division below has a positive divisor.
    s.daily_rate = cdss_round(cdss_clamp_or(r, 0.7142857142857143, 2.380952380952381, 0.7142857142857143), 2);
    // Invalid progress counts as a cycle not yet begun. The 99.99 cap leaves something to do, so
    // the estimate is at least one day. With 22 percent done and a rate of 1.85, 78 / 1.85 is
    // about 42.2, hence 43 days.
    const double p = !std::isfinite(c.dev_progress) || c.dev_progress < 0.0 ? 0.0 : std::min(c.dev_progress, 99.99);
    s.estimated_days = std::max(double_to_i32(std::ceil(std::max(100.0 - p, 0.01) / s.daily_rate)), 1);
    return s;
}

// The injury roll is a setting rather than a draw made here, so a user can choose the outcome.
// Possession is worked out before the shots because it feeds them.
SimulationSummary CareerDevSimStaffDirector::active_simulation_summary() const {
    const CareerDevSimStaffConfig& c = config;
    SimulationSummary s;
    s.tactical_identity = c.tactical_identity;
    const double t = c.current_effect_total + cdss_effective_headroom_delta(c.current_effect_total, c.raw_contribution);
    // The cap applies before the factor 1.2, so the multiplier's input is at most 0.216. A
    // negative or non-finite total counts as no staff effect.
    const double x = !std::isfinite(t) || t < 0.0 ? 0.0 : 1.2 * std::min(t, 0.18);
    s.staff_attack_mult = cdss_round(cdss_staff_match_multiplier(x), 5);
    s.home_possession_pct = cdss_home_possession_base(c.possession_delta, c.possession_bias);
    // The summary holds the home side's share, but shots need the player's own side: away, a home
    // share of 45 becomes 55.
    const double own = c.is_home ? s.home_possession_pct : 100.0 - s.home_possession_pct;
    s.expected_shots =
        cdss_expected_shots(own, c.attack_defense_delta, c.possession_delta, c.is_home, c.tactical_identity);
    // The helper's result is scaled from a fraction to percent: 0.102 becomes 10.2.
    s.injury_risk_pct = cdss_round(cdss_injury_risk(c.injury_resilience, c.medical_effect) * 100.0, 2);
    // Severity and days read the same roll, so both describe one injury.
    s.injury_severity = cdss_injury_severity_tier(c.injury_roll);
    s.injury_days = cdss_injury_expected_days(c.injury_roll);
    // The development focus doubles as the player's position: "goalkeeper" and "defense" each set
    // a flag, and other focuses set neither.
    s.player_match_rating = cdss_player_match_rating(
        c.team_goals, c.goals_conceded, c.minutes_played, c.player_goals, c.player_assists, c.shots,
        c.shots_on_target, c.key_actions, c.errors, c.red_card, c.dev_focus == "goalkeeper", c.dev_focus == "defense",
        0.5);
    return s;
}

// Salary and severance weeks come before the cash figures built from them. Influence, salary and
// severance use the bounded quality and reputation, so they agree with the values the summary
// shows.
StaffWorkforceSummary CareerDevSimStaffDirector::active_staff_workforce_summary() const {
    const CareerDevSimStaffConfig& c = config;
    StaffWorkforceSummary s;
    s.role_id = c.staff_role_id;
    s.pay_period = c.pay_period;
    s.temperament = c.temperament;
    s.quality = std::clamp(c.staff_quality, 42, 94);
    s.reputation = std::clamp(c.reputation, 1, 5);
    s.role_capacity = cdss_staff_role_capacity(c.staff_role_id, c.staff_quality, c.capacity_adjust);
    s.work_influence = cdss_staff_work_influence(s.quality, c.staff_rapport, c.staff_familiarity, c.offer_multiplier);
    s.weekly_target_salary = cdss_staff_weekly_target_salary(s.quality, c.salary_bonus_steps);
    s.severance_weeks = cdss_severance_weeks(c.pay_period, s.reputation, c.contract_weeks_left, c.severance_pressure,
                                             c.staff_rapport);
    // Negative weeks count as 0. A non-finite value passes through, and cdss_tens then turns its
    // product into 0.
    const double accrued = std::isfinite(c.accrued_weeks) ? std::max(c.accrued_weeks, 0.0) : c.accrued_weeks;
    s.accrued_salary = cdss_tens(s.weekly_target_salary * accrued);
    // Accrued pay and severance are rounded to tens separately, then added. Two amounts of 1515
    // give 1520 + 1520 = 3040, where rounding their sum would give 3030.
    s.cash_due_now = s.accrued_salary + cdss_tens(s.weekly_target_salary * s.severance_weeks);
    return s;
}

// Bounds and rounds its inputs first, and the later steps use those stored values, so the report's
// figures can be checked against one another.
ImpactReportSummary CareerDevSimStaffDirector::active_impact_report_summary() const {
    const CareerDevSimStaffConfig& c = config;
    ImpactReportSummary s;
    s.offer_multiplier = cdss_clamp_or(c.offer_multiplier, 0.85, 1.15, 0.85);
    s.current_effect_total = cdss_round(cdss_clamp_or(c.current_effect_total, 0.0, 0.18, 0.0), 6);
    s.raw_contribution = cdss_round(std::isfinite(c.raw_contribution) ? std::max(c.raw_contribution, 0.0) : 0.0, 6);
    s.effective_delta = cdss_effective_headroom_delta(s.current_effect_total, s.raw_contribution);
    // The total is the staff effect once the candidate has joined. An effect of 0.06 and a delta
    // of 0.05 give 0.11 and leave 0.07 of headroom. The speed and fee figures compare before with
    // after, while the injury figure needs the delta alone.
    const double total = cdss_round(s.current_effect_total + s.effective_delta, 6);
    s.remaining_headroom = cdss_round(std::max(0.18 - total, 0.0), 6);
    s.u21_speed_gain_pct = cdss_u21_relative_speed_pct(s.current_effect_total, total);
    s.transfer_fee_reduction_pct = cdss_transfer_fee_reduction_pct(s.current_effect_total, total);
    s.injury_return_reduction_pct = cdss_injury_return_reduction_pct(s.effective_delta);
    s.sharpness_target_bonus = cdss_round(s.effective_delta * 45.0, 2);
    const double w = cdss_staff_work_influence(c.staff_quality, c.staff_rapport, c.staff_familiarity, s.offer_multiplier);
    // The projection caps the age at 21, so a player of 29 is rated as one of 21. The floor of
    // 0.92 below gives even an ill-fitting role a projected cycle, where the development summary
    // would report "awaiting_staff".
    const double f = cdss_coach_role_fit(c.staff_role_id, c.dev_focus, std::min(c.player_age, 21));
    s.projected_cycle_days = cdss_projected_dev_cycle_days(w, std::max(f, 0.92), c.temperament);
    s.direct_metric_count = s.effective_delta > 0.0 ? 5 : 0;
    return s;
}

// Clears the scene tag before adding anything, and gives each new box the same tag, so that this
// set takes the place of an earlier one. Values set the box sizes, and thresholds pick some of the
// colours.
StagingPlan CareerDevSimStaffDirector::staging_plan() const {
    StagingPlan plan;
    plan.clear_tag(kSceneTag);
    const DevelopmentSummary d = active_development_summary();
    const SimulationSummary m = active_simulation_summary();
    const StaffWorkforceSummary w = active_staff_workforce_summary();
    const ImpactReportSummary i = active_impact_report_summary();
    // The constant c keeps a box visible when its value is 0. A daily rate of 1.85 gives 1.85 ×
    // 1.4 + 0.8 = 3.39.
    const auto height = [](double value, float k, float c) { return std::fma(static_cast<float>(value), k, c); };
    const float rate_h = height(d.daily_rate, 1.4f, 0.8f);
    const float age_h = height(d.age_multiplier, 2.0f, 0.8f);
    // A regression drives the guard box's height, its colour and its last flag together.
    const bool regression = d.regression_delta < 0.0;
    const float guard_h = regression ? 2.4f : 0.9f;
    // Possession sets a width instead of a height: 53.6 percent gives about 4.47, and shares below
    // 14.4 percent stop at 1.2.
    const float beam_w = static_cast<float>(std::max(m.home_possession_pct / 12.0, 1.2));
    const float shots_h = height(m.expected_shots, 0.18f, 0.8f);
    const float rating_h = height(m.player_match_rating, 0.35f, 0.8f);
    const float capacity_h = height(static_cast<double>(w.role_capacity), 0.45f, 0.8f);
    const float influence_h = height(w.work_influence, 2.2f, 0.8f);
    const float severance_h = height(w.severance_weeks, 0.9f, 0.8f);
    // Scaled by the share of the 0.18 ceiling used, so a delta of 0.05 gives 1.6 and a full one
    // 4.2.
    const float headroom_h = height(i.effective_delta / 0.18, 3.6f, 0.6f);
    // The slope is negative, so a shorter cycle makes a taller pillar: 62 days give about 2.48,
    // and from 123 days on the height stays at 0.8.
    const float cycle_h = std::max(static_cast<float>(i.projected_cycle_days) / -36.0f + 4.2f, 0.8f);
    const float shield_h = height(i.injury_return_reduction_pct, 0.22f, 0.8f);
    // Half the height as the centre's y stands a box on y = 0, whatever its height.
    const auto mid = [](float h) { return static_cast<double>(h) / 2.0; };
    // Development and staff boxes stand at z = -24, match and impact boxes at z = -20. Colours
    // switch on an active status, a regression, a rating of at least 7.5 and headroom above 0.001.
    const LabPreviewBox boxes[] = {
        {"Cdss_DevDailyRateTower", {-26.0, mid(rate_h), -24.0}, {1.2f, rate_h, 1.2f},
         d.status == "active" ? Rgb{0.22f, 0.96f, 0.62f} : Rgb{0.96f, 0.36f, 0.32f}, true},
        {"Cdss_AgeCurvePillar", {-21.0, mid(age_h), -24.0}, {1.0f, age_h, 1.0f}, {0.32f, 0.84f, 0.98f}, false},
        {"Cdss_UncoachedGraceGuard", {-16.0, mid(guard_h), -24.0}, {1.0f, guard_h, 1.0f},
         regression ? Rgb{0.98f, 0.28f, 0.28f} : Rgb{0.34f, 0.92f, 0.56f}, regression},
        {"Cdss_SimPossessionBeam", {-6.0, 0.7, -20.0}, {beam_w, 0.7f, 0.9f}, {0.98f, 0.82f, 0.26f}, true},
        {"Cdss_ExpectedShotsBeacon", {0.0, mid(shots_h), -20.0}, {1.1f, shots_h, 1.1f}, {0.98f, 0.52f, 0.22f}, false},
        {"Cdss_MatchRatingObelisk", {6.0, mid(rating_h), -20.0}, {1.0f, rating_h, 1.0f},
         m.player_match_rating >= 7.5 ? Rgb{0.24f, 0.96f, 0.82f} : Rgb{0.68f, 0.72f, 0.78f}, true},
        {"Cdss_StaffCapacityRack", {14.0, mid(capacity_h), -24.0}, {1.1f, capacity_h, 1.1f}, {0.42f, 0.72f, 0.98f},
         false},
        {"Cdss_WorkInfluenceMast", {18.0, mid(influence_h), -24.0}, {1.0f, influence_h, 1.0f}, {0.76f, 0.48f, 0.98f},
         true},
        {"Cdss_SeveranceVault", {22.0, mid(severance_h), -24.0}, {1.0f, severance_h, 1.0f}, {0.98f, 0.64f, 0.28f},
         false},
        {"Cdss_HeadroomCapMeter", {26.0, mid(headroom_h), -20.0}, {1.1f, headroom_h, 1.1f},
         i.remaining_headroom > 0.001 ? Rgb{0.26f, 0.94f, 0.66f} : Rgb{0.98f, 0.34f, 0.44f}, true},
        {"Cdss_CycleDaysPillar", {30.0, mid(cycle_h), -20.0}, {0.95f, cycle_h, 0.95f}, {0.28f, 0.9f, 0.92f}, false},
        {"Cdss_InjuryReturnShield", {34.0, mid(shield_h), -20.0}, {1.0f, shield_h, 1.0f}, {0.32f, 0.96f, 0.54f}, true},
    };
    for (const LabPreviewBox& box : boxes) {
        add_lab_preview_box(plan, kSceneTag, box, 1.55f);
    }
    return plan;
}

// The field tables choose the keys of each section, so a new summary field appears here once its
// table lists it. The sections are computed afresh and match the config at the time of the call.
std::string CareerDevSimStaffDirector::to_career_dev_sim_staff_audit_json() const {
    nlohmann::json development = nlohmann::json::object(), simulation = nlohmann::json::object(),
                   workforce = nlohmann::json::object(), impact = nlohmann::json::object();
    put_fields(kCareerDevSimStaffDevelopmentFields, active_development_summary(), development);
    put_fields(kCareerDevSimStaffSimulationFields, active_simulation_summary(), simulation);
    put_fields(kCareerDevSimStaffWorkforceFields, active_staff_workforce_summary(), workforce);
    put_fields(kCareerDevSimStaffImpactFields, active_impact_report_summary(), impact);
    // Each inner pair begins with a string, which makes the library build an object rather than an
    // array. Its default object type sorts the keys, so the order written here does not affect the
    // output.
    const nlohmann::json doc = {
        {"careerDevelopment", std::move(development)},
        {"careerSimulation", std::move(simulation)},
        {"format", "QUORCDSS1"},
        {"presetId", config.preset_id},
        {"staffImpactReport", std::move(impact)},
        {"staffWorkforce", std::move(workforce)},
        {"wave", 103},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
