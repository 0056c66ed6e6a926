// The field rows of the career dev sim staff lab's settings record (`career_dev_sim_staff_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/career_labs/career_dev_sim_staff_config.h"
#include "jov/rules/common/document_group.h"

namespace quor::jov {

/// The rows the workspace group, the studio's pull and the lab page need.
inline constexpr Field<CareerDevSimStaffConfig> kCareerDevSimStaffConfigFields[] = {
    field<&CareerDevSimStaffConfig::preset_id>("presetId")
        .in_group(word(kCareerDevSimStaffPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&CareerDevSimStaffConfig::dev_focus>("devFocus")
        .in_group(word(kDevelopmentFocuses))
        .in_payload(),
    field<&CareerDevSimStaffConfig::dev_intensity>("devIntensity")
        .in_group(word(kDevelopmentIntensities))
        .in_payload(),
    field<&CareerDevSimStaffConfig::player_age>("playerAge")
        .in_group(truncated(15, 45), held_to_range())
        .in_payload()
        .edited(slider_hint("Player Age (15..45)", "Oyuncu Yaşı (15..45)", 15, 45)),
    field<&CareerDevSimStaffConfig::uncoached_days>("uncoachedDays")
        .in_group(truncated(0, 365))
        .in_payload()
        .edited(slider_hint("Uncoached Days (0..60)", "Antrenörsüz Gün (0..60)", 0, 60)),
    field<&CareerDevSimStaffConfig::tactical_identity>("tacticalIdentity")
        .in_group(word(kTacticalIdentities))
        .in_payload(),
    field<&CareerDevSimStaffConfig::attack_defense_delta>("attackDefenseDelta")
        .edited(slider_hint("Attack-Defense Delta", "Hücum-Savunma Farkı", -15.0, 15.0, "%+.1f").only_results_kept()),
    field<&CareerDevSimStaffConfig::staff_role_id>("staffRoleId")
        .in_group(whole_text(1, 40))
        .in_payload(),
    // "payPeriod" is its key in the lab's audit document (staffWorkforce.payPeriod)
    field<&CareerDevSimStaffConfig::pay_period>("payPeriod")
        .in_group("staffPayPeriod", word(kStaffPayPeriods))
        .in_payload(),
    field<&CareerDevSimStaffConfig::staff_quality>("staffQuality")
        .in_group(truncated(42, 94), held_to_range())
        .in_payload()
        .edited(slider_hint("Staff Quality (42..94)", "Personel Kalitesi (42..94)", 42, 94)),
    field<&CareerDevSimStaffConfig::current_effect_total>("currentEffectTotal")
        .edited(slider_hint("Current Effect Total (0..0.18)", "Mevcut Alan Toplamı (0..0.18)", 0.0, 0.18, "%.3f")),
    field<&CareerDevSimStaffConfig::raw_contribution>("rawContribution")
        .edited(slider_hint("Raw Candidate Contrib (0..0.10)", "Ham Aday Katkısı (0..0.10)", 0.0, 0.10, "%.3f")
                    .only_results_kept()),
};

/// The results' rows in the group, each also in the lab's payload.
inline constexpr Field<CareerDevSimStaffResults> kCareerDevSimStaffResultFields[] = {
    field<&CareerDevSimStaffResults::daily_dev_rate>("dailyDevRate")
        .in_group(fraction(0.0f, 2.39f)).computed().in_payload(),
    field<&CareerDevSimStaffResults::home_possession_pct>("homePossessionPct")
        .in_group(fraction(34.0f, 66.0f)).computed().in_payload(),
    field<&CareerDevSimStaffResults::expected_shots>("expectedShots")
        .in_group(fraction(4.2f, 20.5f)).computed().in_payload(),
    field<&CareerDevSimStaffResults::injury_risk_pct>("injuryRiskPct")
        .in_group(fraction(4.5f, 19.0f)).computed().in_payload(),
    field<&CareerDevSimStaffResults::player_match_rating>("playerMatchRating")
        .in_group(fraction(3.5f, 10.0f)).computed().in_payload(),
    field<&CareerDevSimStaffResults::staff_role_capacity>("staffRoleCapacity")
        .in_group(truncated(0, 12)).computed().in_payload(),
    field<&CareerDevSimStaffResults::staff_work_influence>("staffWorkInfluence")
        .in_group(fraction(0.72f, 1.28f)).computed().in_payload(),
    field<&CareerDevSimStaffResults::severance_weeks>("severanceWeeks")
        .in_group(fraction(1.0f, 3.25f)).computed().in_payload(),
    field<&CareerDevSimStaffResults::effective_impact_delta>("effectiveImpactDelta")
        .in_group(fraction(0.0f, 0.18f)).computed().in_payload(),
    field<&CareerDevSimStaffResults::projected_cycle_days>("projectedCycleDays")
        .in_group(truncated(1, 200)).computed().in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kCareerDevSimStaffGroup = document_group_with_shown<kCareerDevSimStaffConfigFields, kCareerDevSimStaffResultFields>("careerDevSimStaff");

}  // namespace quor::jov
