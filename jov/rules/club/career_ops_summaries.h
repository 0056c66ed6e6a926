// What the career operations lab shows: four records computed from its settings, with the field tables
// its "QUORCAREEROPS1" document writes them by.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// The home match's ticket pricing.
struct CareerOpsTicketSummary {
    // Whole numbers here and in revenue follow the std::int32_t members of HomeTicketEstimate,
    // which carries the same two results.
    std::int32_t attendance = 0;
    std::int32_t capacity = 0;           ///< as configured
    std::int32_t opponent_strength = 0;  ///< as configured
    // Stays a double as in HomeTicketEstimate, while the recommended price beside it is a whole
    // number, so the two can differ by a fraction.
    double optimal_price = 0.0;
    std::int32_t recommended_price = 0;
    std::int32_t revenue = 0;
    std::int32_t team_ovr = 0;      ///< as configured
    std::int32_t ticket_price = 0;  ///< as configured (not raised to 1)
};

/// The career server's session policy.
struct CareerOpsSessionSummary {
    std::int32_t due_refresh_cooldown_ms = 5000;
    // is_fl_retryable_http_status gives true for 0, 401, 408, 429 and 500 upwards, so a 503 reads
    // true and a 404 false.
    bool http_retryable = false;
    std::int32_t hydration_max_age_ms = 20000;
    std::int32_t max_outbox_events = 2048;
    // bounded_verification_poll_after_ms holds a delay to 250..5000, so 100 becomes 250 and 9000
    // becomes 5000. The initial 0 lies outside that range and can only mean the member has not
    // been filled.
    std::int32_t poll_after_ms = 0;
    // Empty until filled; resolve_career_server_refresh_mode answers with "blocking", "background"
    // or "reuse".
    std::string refresh_mode;
    // 7200000 ms is two hours, well inside the std::int32_t range.
    std::int32_t session_ttl_ms = 7200000;
    std::string training_focus;
};

/// The staff's effects.
struct CareerOpsStaffSummary {
    // compute_staff_match_strength_multiplier keeps such a value within 0.968..1.032: an effect of
    // 0.1 gives 1.018, while 0.3 would give 1.054 and is held at 1.032.
    double attack_strength_mult = 1.0;
    // A fraction, not a percentage: the rule's ceiling of 0.12 means 12 percent.
    double business_revenue_bonus = 0.0;
    std::string coach_role_id;
    double defense_strength_mult = 1.0;
    std::int32_t dev_cycle_days = 84;
    std::string dev_focus;
    // Repeats the value of kStaffEffectCap as a literal, since this header does not include
    // career_ops_rules.h. A change to the constant has to be made here as well.
    double effect_cap = 0.18;
    std::int32_t effect_count = 22;
    // In percent, as are the other members ending in _pct. A cut of 4 percent is 4.0 here but 0.04
    // in operating_cost_reduction.
    double fee_reduction_pct = 0.0;
    double injury_risk_reduction_pct = 0.0;
    double inventory_cost_reduction = 0.0;
    double operating_cost_reduction = 0.0;
    double role_fit = 0.0;
    double temperament_mult = 1.0;
    double wage_reduction_pct = 0.0;
};

/// One transfer's clause presentation.
struct CareerOpsTransferSummary {
    // A Turkish label for display, not the status id, so it should not be compared with ids.
    std::string clause_status_tr;
    std::string clause_type_tr;
    std::string intention_reason_tr;
    std::int32_t max_negotiation_rounds = 4;
    std::int32_t negotiation_round = 0;  ///< as configured
    std::int32_t sell_on_pct = 0;        ///< as configured
    // clamp_transfer_upfront_pct yields 25..100, and 100 for a fee below 1; the initial 0 is never
    // one of its results.
    std::int32_t upfront_pct = 0;
};

// Each row ties a document key to a member through a template argument, so renaming a member
// breaks the build, while a changed key text compiles and silently alters the document.
inline constexpr Field<CareerOpsTicketSummary> kCareerOpsTicketFields[] = {
    field<&CareerOpsTicketSummary::attendance>("attendance"),
    field<&CareerOpsTicketSummary::capacity>("capacity"),
    field<&CareerOpsTicketSummary::opponent_strength>("opponentStrength"),
    field<&CareerOpsTicketSummary::optimal_price>("optimalPrice"),
    field<&CareerOpsTicketSummary::recommended_price>("recommendedPrice"),
    field<&CareerOpsTicketSummary::revenue>("revenue"),
    field<&CareerOpsTicketSummary::team_ovr>("teamOvr"),
    field<&CareerOpsTicketSummary::ticket_price>("ticketPrice"),
};

inline constexpr Field<CareerOpsSessionSummary> kCareerOpsSessionFields[] = {
    field<&CareerOpsSessionSummary::due_refresh_cooldown_ms>("dueRefreshCooldownMs"),
    field<&CareerOpsSessionSummary::http_retryable>("httpRetryable"),
    field<&CareerOpsSessionSummary::hydration_max_age_ms>("hydrationMaxAgeMs"),
    field<&CareerOpsSessionSummary::max_outbox_events>("maxOutboxEvents"),
    field<&CareerOpsSessionSummary::poll_after_ms>("pollAfterMs"),
    field<&CareerOpsSessionSummary::refresh_mode>("refreshMode"),
    field<&CareerOpsSessionSummary::session_ttl_ms>("sessionTtlMs"),
    field<&CareerOpsSessionSummary::training_focus>("trainingFocus"),
};

// The rows follow the alphabetical order of their keys, as in the other three tables. A new member
// needs a row of its own here, or this table does not carry it.
inline constexpr Field<CareerOpsStaffSummary> kCareerOpsStaffFields[] = {
    field<&CareerOpsStaffSummary::attack_strength_mult>("attackStrengthMult"),
    field<&CareerOpsStaffSummary::business_revenue_bonus>("businessRevenueBonus"),
    field<&CareerOpsStaffSummary::coach_role_id>("coachRoleId"),
    field<&CareerOpsStaffSummary::defense_strength_mult>("defenseStrengthMult"),
    field<&CareerOpsStaffSummary::dev_cycle_days>("devCycleDays"),
    field<&CareerOpsStaffSummary::dev_focus>("devFocus"),
    field<&CareerOpsStaffSummary::effect_cap>("effectCap"),
    field<&CareerOpsStaffSummary::effect_count>("effectCount"),
    field<&CareerOpsStaffSummary::fee_reduction_pct>("feeReductionPct"),
    field<&CareerOpsStaffSummary::injury_risk_reduction_pct>("injuryRiskReductionPct"),
    field<&CareerOpsStaffSummary::inventory_cost_reduction>("inventoryCostReduction"),
    field<&CareerOpsStaffSummary::operating_cost_reduction>("operatingCostReduction"),
    field<&CareerOpsStaffSummary::role_fit>("roleFit"),
    field<&CareerOpsStaffSummary::temperament_mult>("temperamentMult"),
    field<&CareerOpsStaffSummary::wage_reduction_pct>("wageReductionPct"),
};

inline constexpr Field<CareerOpsTransferSummary> kCareerOpsTransferFields[] = {
    field<&CareerOpsTransferSummary::clause_status_tr>("clauseStatusTr"),
    field<&CareerOpsTransferSummary::clause_type_tr>("clauseTypeTr"),
    field<&CareerOpsTransferSummary::intention_reason_tr>("intentionReasonTr"),
    field<&CareerOpsTransferSummary::max_negotiation_rounds>("maxNegotiationRounds"),
    field<&CareerOpsTransferSummary::negotiation_round>("negotiationRound"),
    field<&CareerOpsTransferSummary::sell_on_pct>("sellOnPct"),
    field<&CareerOpsTransferSummary::upfront_pct>("upfrontPct"),
};

}  // namespace quor::jov
