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
#include "jov/rules/common/field_table.h"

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

/// The rows the workspace group, the studio's pull and the lab page need.
inline constexpr Field<CareerDevSimStaffConfig> kCareerDevSimStaffConfigFields[] = {
    field<&CareerDevSimStaffConfig::preset_id>("presetId")
        .in_group("presetId", word(kCareerDevSimStaffPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&CareerDevSimStaffConfig::dev_focus>("devFocus")
        .in_group("devFocus", word(kDevelopmentFocuses))
        .in_payload(),
    field<&CareerDevSimStaffConfig::dev_intensity>("devIntensity")
        .in_group("devIntensity", word(kDevelopmentIntensities))
        .in_payload(),
    field<&CareerDevSimStaffConfig::player_age>("playerAge")
        .in_group("playerAge", truncated(15, 45), held_to_range())
        .in_payload()
        .edited(slider_hint("Player Age (15..45)", "Oyuncu Yaşı (15..45)", 15, 45)),
    field<&CareerDevSimStaffConfig::uncoached_days>("uncoachedDays")
        .in_group("uncoachedDays", truncated(0, 365))
        .in_payload()
        .edited(slider_hint("Uncoached Days (0..60)", "Antrenörsüz Gün (0..60)", 0, 60)),
    field<&CareerDevSimStaffConfig::tactical_identity>("tacticalIdentity")
        .in_group("tacticalIdentity", word(kTacticalIdentities))
        .in_payload(),
    field<&CareerDevSimStaffConfig::attack_defense_delta>("attackDefenseDelta")
        .edited(slider_hint("Attack-Defense Delta", "Hücum-Savunma Farkı", -15.0, 15.0, "%+.1f")),
    field<&CareerDevSimStaffConfig::staff_role_id>("staffRoleId")
        .in_group("staffRoleId", whole_text(1, 40))
        .in_payload(),
    field<&CareerDevSimStaffConfig::pay_period>("payPeriod")
        .in_group("staffPayPeriod", word(kStaffPayPeriods))
        .in_payload(),
    field<&CareerDevSimStaffConfig::staff_quality>("staffQuality")
        .in_group("staffQuality", truncated(42, 94), held_to_range())
        .in_payload()
        .edited(slider_hint("Staff Quality (42..94)", "Personel Kalitesi (42..94)", 42, 94)),
    field<&CareerDevSimStaffConfig::current_effect_total>("currentEffectTotal")
        .edited(slider_hint("Current Effect Total (0..0.18)", "Mevcut Alan Toplamı (0..0.18)", 0.0, 0.18, "%.3f")),
    field<&CareerDevSimStaffConfig::raw_contribution>("rawContribution")
        .edited(slider_hint("Raw Candidate Contrib (0..0.10)", "Ham Aday Katkısı (0..0.10)", 0.0, 0.10, "%.3f")),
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

/// The results' rows in the group, each also in the lab's payload.
inline constexpr Field<CareerDevSimStaffResults> kCareerDevSimStaffResultFields[] = {
    field<&CareerDevSimStaffResults::daily_dev_rate>("dailyDevRate")
        .in_group("dailyDevRate", fraction(0.0f, 2.39f)).not_taken().in_payload(),
    field<&CareerDevSimStaffResults::home_possession_pct>("homePossessionPct")
        .in_group("homePossessionPct", fraction(34.0f, 66.0f)).not_taken().in_payload(),
    field<&CareerDevSimStaffResults::expected_shots>("expectedShots")
        .in_group("expectedShots", fraction(4.2f, 20.5f)).not_taken().in_payload(),
    field<&CareerDevSimStaffResults::injury_risk_pct>("injuryRiskPct")
        .in_group("injuryRiskPct", fraction(4.5f, 19.0f)).not_taken().in_payload(),
    field<&CareerDevSimStaffResults::player_match_rating>("playerMatchRating")
        .in_group("playerMatchRating", fraction(3.5f, 10.0f)).not_taken().in_payload(),
    field<&CareerDevSimStaffResults::staff_role_capacity>("staffRoleCapacity")
        .in_group("staffRoleCapacity", truncated(0, 12)).not_taken().in_payload(),
    field<&CareerDevSimStaffResults::staff_work_influence>("staffWorkInfluence")
        .in_group("staffWorkInfluence", fraction(0.72f, 1.28f)).not_taken().in_payload(),
    field<&CareerDevSimStaffResults::severance_weeks>("severanceWeeks")
        .in_group("severanceWeeks", fraction(1.0f, 3.25f)).not_taken().in_payload(),
    field<&CareerDevSimStaffResults::effective_impact_delta>("effectiveImpactDelta")
        .in_group("effectiveImpactDelta", fraction(0.0f, 0.18f)).not_taken().in_payload(),
    field<&CareerDevSimStaffResults::projected_cycle_days>("projectedCycleDays")
        .in_group("projectedCycleDays", truncated(1, 200)).not_taken().in_payload(),
};

}  // namespace quor::jov
