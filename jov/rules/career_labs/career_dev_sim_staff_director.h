// Director of the career development, match simulation and staff lab: a young player's development under a
// coach, one career match, one staff contract and one staff candidate measured against the 18 % cap on the
// combined staff effect. Four presets, four summaries, the scene preview and the "QUORCDSS1" audit document.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "jov/rules/career_labs/career_dev_sim_staff_config.h"
#include "jov/rules/career_labs/career_dev_sim_staff_fields.h"
#include "jov/rules/common/config_director.h"
#include "jov/rules/common/field_table.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

struct DevelopmentSummary {
    std::string focus, intensity, stage, status;
    std::int32_t player_age = 0, potential_gap = 0;
    double age_multiplier = 0.0, coach_role_fit = 0.0, daily_rate = 0.0;
    std::int32_t estimated_days = 0;
    double regression_delta = 0.0, morale_sync_delta = 0.0;
    std::int32_t history_limit = 1600;
    std::int32_t uncoached_grace_days = 14;
};

struct SimulationSummary {
    std::int32_t simulation_version = 2;
    std::string tactical_identity;
    double staff_attack_mult = 1.0, home_possession_pct = 50.0, expected_shots = 0.0, injury_risk_pct = 0.0;
    std::string injury_severity;
    std::int32_t injury_days = 0;
    double player_match_rating = 0.0;
    std::int32_t max_subs = 3, max_bench = 7;
};

struct StaffWorkforceSummary {
    std::string role_id, pay_period, temperament;
    std::int32_t quality = 0, reputation = 0, role_capacity = 0;
    double work_influence = 0.0, weekly_target_salary = 0.0, severance_weeks = 0.0, accrued_salary = 0.0,
           cash_due_now = 0.0;
    std::int32_t candidates_per_role = 4;
    std::int32_t base_capacity_roles = 13;
};

struct ImpactReportSummary {
    std::int32_t effect_area_count = 22;
    double offer_multiplier = 0.0, current_effect_total = 0.0, raw_contribution = 0.0, effective_delta = 0.0,
           remaining_headroom = 0.0, u21_speed_gain_pct = 0.0, injury_return_reduction_pct = 0.0,
           transfer_fee_reduction_pct = 0.0, sharpness_target_bonus = 0.0;
    std::int32_t projected_cycle_days = 0, direct_metric_count = 0;
};

inline constexpr Field<DevelopmentSummary> kCareerDevSimStaffDevelopmentFields[] = {
    field<&DevelopmentSummary::age_multiplier>("ageMultiplier"),
    field<&DevelopmentSummary::coach_role_fit>("coachRoleFit"),
    field<&DevelopmentSummary::daily_rate>("dailyRate"),
    field<&DevelopmentSummary::estimated_days>("estimatedDays"),
    field<&DevelopmentSummary::focus>("focus"),
    field<&DevelopmentSummary::history_limit>("historyLimit"),
    field<&DevelopmentSummary::intensity>("intensity"),
    field<&DevelopmentSummary::morale_sync_delta>("moraleSyncDelta"),
    field<&DevelopmentSummary::player_age>("playerAge"),
    field<&DevelopmentSummary::potential_gap>("potentialGap"),
    field<&DevelopmentSummary::regression_delta>("regressionDelta"),
    field<&DevelopmentSummary::stage>("stage"),
    field<&DevelopmentSummary::status>("status"),
    field<&DevelopmentSummary::uncoached_grace_days>("uncoachedGraceDays"),
};

inline constexpr Field<SimulationSummary> kCareerDevSimStaffSimulationFields[] = {
    field<&SimulationSummary::expected_shots>("expectedShots"),
    field<&SimulationSummary::home_possession_pct>("homePossessionPct"),
    field<&SimulationSummary::injury_days>("injuryDays"),
    field<&SimulationSummary::injury_risk_pct>("injuryRiskPct"),
    field<&SimulationSummary::injury_severity>("injurySeverity"),
    field<&SimulationSummary::max_bench>("maxBench"),
    field<&SimulationSummary::max_subs>("maxSubs"),
    field<&SimulationSummary::player_match_rating>("playerMatchRating"),
    field<&SimulationSummary::simulation_version>("simulationVersion"),
    field<&SimulationSummary::staff_attack_mult>("staffAttackMult"),
    field<&SimulationSummary::tactical_identity>("tacticalIdentity"),
};

inline constexpr Field<StaffWorkforceSummary> kCareerDevSimStaffWorkforceFields[] = {
    field<&StaffWorkforceSummary::accrued_salary>("accruedSalary"),
    field<&StaffWorkforceSummary::base_capacity_roles>("baseCapacityRoles"),
    field<&StaffWorkforceSummary::candidates_per_role>("candidatesPerRole"),
    field<&StaffWorkforceSummary::cash_due_now>("cashDueNow"),
    field<&StaffWorkforceSummary::pay_period>("payPeriod"),
    field<&StaffWorkforceSummary::quality>("quality"),
    field<&StaffWorkforceSummary::reputation>("reputation"),
    field<&StaffWorkforceSummary::role_capacity>("roleCapacity"),
    field<&StaffWorkforceSummary::role_id>("roleId"),
    field<&StaffWorkforceSummary::severance_weeks>("severanceWeeks"),
    field<&StaffWorkforceSummary::temperament>("temperament"),
    field<&StaffWorkforceSummary::weekly_target_salary>("weeklyTargetSalary"),
    field<&StaffWorkforceSummary::work_influence>("workInfluence"),
};

inline constexpr Field<ImpactReportSummary> kCareerDevSimStaffImpactFields[] = {
    field<&ImpactReportSummary::current_effect_total>("currentEffectTotal"),
    field<&ImpactReportSummary::direct_metric_count>("directMetricCount"),
    field<&ImpactReportSummary::effect_area_count>("effectAreaCount"),
    field<&ImpactReportSummary::effective_delta>("effectiveDelta"),
    field<&ImpactReportSummary::injury_return_reduction_pct>("injuryReturnReductionPct"),
    field<&ImpactReportSummary::offer_multiplier>("offerMultiplier"),
    field<&ImpactReportSummary::projected_cycle_days>("projectedCycleDays"),
    field<&ImpactReportSummary::raw_contribution>("rawContribution"),
    field<&ImpactReportSummary::remaining_headroom>("remainingHeadroom"),
    field<&ImpactReportSummary::sharpness_target_bonus>("sharpnessTargetBonus"),
    field<&ImpactReportSummary::transfer_fee_reduction_pct>("transferFeeReductionPct"),
    field<&ImpactReportSummary::u21_speed_gain_pct>("u21SpeedGainPct"),
};

class CareerDevSimStaffDirector : public ConfigDirector<CareerDevSimStaffDirector, CareerDevSimStaffConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovCareerDevSimStaff3D";
    /// Preset ids in button order; the first is the default.
    static constexpr const auto& kPresetIds = kCareerDevSimStaffPresetIds;
    static constexpr const auto& kConfigFields = kCareerDevSimStaffConfigFields;
    /// What the lab's workspace group holds beside the config.
    using ShownType = CareerDevSimStaffResults;

    /// On the default preset.
    CareerDevSimStaffDirector() = default;

    /// The presets in button order; the first is the default.
    static std::span<const CareerDevSimStaffConfig> preset_rows();
    /// An unknown preset id applies the default preset.
    static constexpr UnknownPreset kUnknownPreset = UnknownPreset::kDefault;

    DevelopmentSummary active_development_summary() const;
    SimulationSummary active_simulation_summary() const;
    StaffWorkforceSummary active_staff_workforce_summary() const;
    ImpactReportSummary active_impact_report_summary() const;

    /// Plan: replaces the lab's tagged preview boxes with twelve new ones.
    StagingPlan staging_plan() const;

    /// The "QUORCDSS1" document (keys sorted, no final line break).
    std::string to_career_dev_sim_staff_audit_json() const;
    /// The results the lab's group shows, from the four summaries of the director's config.
    CareerDevSimStaffResults shown() const;
};

/// The audit document of a fresh director after applying the preset (an unknown id gives the default's).
inline std::string career_dev_sim_staff_audit_document(std::string_view preset_id) {
    using D = CareerDevSimStaffDirector;
    return audit_document<D, &D::to_career_dev_sim_staff_audit_json>(preset_id);
}

}  // namespace quor::jov
