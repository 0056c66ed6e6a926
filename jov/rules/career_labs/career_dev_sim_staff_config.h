// Settings of the career development, match simulation and staff lab, and the results its workspace group shows
// beside them. The default member values are the preset "u21-specialist-dev-surge". The config's field table names
// the settings' group keys (the web game's names), read and write rules (the age and the staff quality held to
// their ranges, as the summaries see them), payload keys and the page's editor hints; the results record holds
// what the director computes from the config (development rate, match figures, the staff contract, the impact).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/club_words.h"

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kCareerDevSimStaffPresetIds{
    "u21-specialist-dev-surge", "derby-poisson-high-tempo", "medical-recovery-headroom",
    "uncoached-regression-severance"};
inline constexpr std::string_view kDevelopmentFocuses[] = {"attack", "defense", "physical", "goalkeeper"};
inline constexpr std::string_view kDevelopmentIntensities[] = {"rest", "light", "balanced", "intense"};

struct CareerDevSimStaffConfig {
    std::string preset_id = "u21-specialist-dev-surge";  ///< id of the preset last applied
    std::string dev_focus = "attack";     ///< also makes the rated player a goalkeeper or a defender
    std::string dev_intensity = "intense";
    std::int32_t player_age = 19;
    std::int32_t current_ability = 74;
    std::int32_t potential_ability = 86;
    std::int32_t development_points = 2;
    double dev_progress = 22.0;   ///< percent of the current cycle
    double peak_progress = 22.0;  ///< floor of the regression
    std::int32_t uncoached_days = 0;
    bool rate_bonus_enabled = true;
    bool physical_bonus_enabled = true;
    double condition_primary = 82.0;
    double condition_secondary = 78.0;
    double condition_strain = 24.0;
    double wellbeing_primary = 76.0;
    double wellbeing_strain = 28.0;
    double wellbeing_secondary = 74.0;
    double morale = 64.0;
    std::string tactical_identity = "pressing";
    double attack_defense_delta = 6.0;
    double possession_delta = 4.5;
    double possession_bias = 5.0;
    bool is_home = true;
    double injury_resilience = 76.0;
    double medical_effect = 0.08;
    double injury_roll = 0.48;
    std::int32_t team_goals = 3;
    std::int32_t goals_conceded = 1;
    std::int32_t player_goals = 1;
    std::int32_t player_assists = 1;
    std::int32_t shots = 4;
    std::int32_t shots_on_target = 3;
    std::int32_t key_actions = 0;
    std::int32_t errors = 0;
    bool red_card = false;
    std::int32_t minutes_played = 86;
    std::string staff_role_id = "attacking-coach";
    std::string pay_period = "monthly";
    std::string temperament = "specialist";
    std::int32_t staff_quality = 90;
    std::int32_t salary_bonus_steps = 1;
    std::int32_t reputation = 4;
    std::int32_t capacity_adjust = 0;
    double staff_rapport = 0.85;
    double staff_familiarity = 0.72;
    double severance_pressure = 0.55;
    double contract_weeks_left = 26.0;
    double accrued_weeks = 2.0;
    double offer_multiplier = 1.05;
    double current_effect_total = 0.06;
    double raw_contribution = 0.05;

    friend bool operator==(const CareerDevSimStaffConfig&, const CareerDevSimStaffConfig&) = default;
};

/// What the lab computes from its config and the group shows: the development rate, the simulated match, the
/// staff contract and the candidate's impact. The defaults are those of the default preset.
struct CareerDevSimStaffResults {
    float daily_dev_rate = 1.85f;
    float home_possession_pct = 53.6f;
    float expected_shots = 12.1f;
    float injury_risk_pct = 10.2f;
    float player_match_rating = 7.9f;
    std::int32_t staff_role_capacity = 5;
    float staff_work_influence = 1.18f;
    float severance_weeks = 2.15f;
    float effective_impact_delta = 0.05f;
    std::int32_t projected_cycle_days = 62;

    bool operator==(const CareerDevSimStaffResults&) const = default;
};

}  // namespace quor::jov
