// Staff effects, home ticket pricing, transfer clause presentation and the career server's session policy.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// Home ticket pricing estimate.
struct HomeTicketEstimate {
    double optimal_price = 0.0;
    std::int32_t min_price = 0;
    std::int32_t recommended_price = 0;
    double price_band_pct = 0.0;
    double recommended_band_pct = 0.0;
    std::int32_t attendance = 0;
    std::int32_t revenue = 0;
};

/// Fee and wage multipliers of a negotiation, with and without the staff effect.
struct TransferNegotiationSavings {
    double fee_multiplier_base = 1.0;
    double fee_multiplier_staff = 1.0;
    double wage_multiplier_base = 1.0;
    double wage_multiplier_staff = 1.0;
    double fee_reduction_pct = 0.0;
    double wage_reduction_pct = 0.0;
};

/// Largest staff effect fraction the rules take.
inline constexpr double kStaffEffectCap = 0.18;

/// Revenue bonus of business staff, at most 0.12.
double compute_staff_business_revenue_bonus(double primary_effect, double weight, double secondary_effect);
/// Inventory cost reduction, at most 0.06.
double compute_staff_inventory_cost_reduction(double effect);
/// Operating cost reduction, at most 0.04.
double compute_staff_operating_cost_reduction(double operations_effect, double business_effect);
/// 1 + 0.18 × effect held to ±0.032 (the effect unclamped).
double compute_staff_match_strength_multiplier(double effect);
/// "mentor" 1.02, "specialist" 1.04, else 1.
double compute_temperament_dev_multiplier(std::string_view temperament);
/// Fit of a coach role to a development focus (0 for unknown ones).
double compute_development_role_fit(std::string_view coach_role, std::string_view focus);
/// Fee and wage multipliers and the staff reductions in percent.
TransferNegotiationSavings compute_transfer_negotiation_savings(double base_effect, double staff_effect);
/// Injury risk reduction of the staff effect against the base, in percent.
double compute_injury_prevention_risk_reduction_pct(double base_effect, double staff_effect);
/// Arguments: team overall, opponent strength, capacity, ticket price, maximum price, minimum price.
HomeTicketEstimate compute_home_ticket_pricing_estimate(std::int32_t team_ovr, std::int32_t opponent_strength,
                                                        std::int32_t capacity, std::int32_t ticket_price,
                                                        std::int32_t max_price, std::int32_t min_price);
/// "58% (27840/48000)".
std::string format_completed_ratio(int done, int total);
/// Upfront share of the fee in percent, 25..100 (fee below 1 → 100).
int clamp_transfer_upfront_pct(int upfront, int fee);
/// Turkish label of a clause type.
std::string transfer_clause_type_label_tr(std::string_view type);
/// Turkish label of a clause status.
std::string transfer_clause_status_label_tr(std::string_view status);
/// Turkish label of a transfer intention reason.
std::string transfer_intention_reason_label_tr(std::string_view reason);
/// Poll delay held to 250..5000 ms.
int bounded_verification_poll_after_ms(int delay_ms);
/// True for the five training focus ids.
bool is_fl_training_focus(std::string_view focus);
/// True for 0, 401, 408, 429 and 500 upwards.
bool is_fl_retryable_http_status(int status);
/// "blocking", "background" or "reuse".
std::string resolve_career_server_refresh_mode(bool session_present, bool hydrated, int hydration_age_ms,
                                               bool refresh_due);

}  // namespace quor::jov
