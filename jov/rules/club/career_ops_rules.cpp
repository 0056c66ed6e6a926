/*
 * Computes the numbers and labels of the career operations lab from plain arguments, without
 * state. Most staff effects are first held to a common range, then weighted and capped, so extreme
 * settings level off. The savings and injury rules compare a staff effect with a base effect and
 * return the relative gain in percent. The ticket rule derives a best price from team strength,
 * then attendance and revenue at the price actually asked. Unknown text codes fall back to a
 * default value or label.
 */
#include "jov/rules/club/career_ops_rules.h"

#include "jov/rules/club/career_ops_config.h"

#include <algorithm>
#include <cmath>

#include "jov/rules/common/saturating.h"

namespace quor::jov {

namespace {

double effect_clamp(double x) {
    // std::clamp would hand NaN back unchanged, since its comparisons with NaN are false. Negative
    // effects become 0.
    if (std::isnan(x)) return 0.0;
    return std::clamp(x, 0.0, kStaffEffectCap);
}

}  // namespace

double compute_staff_business_revenue_bonus(double primary_effect, double weight, double secondary_effect) {
    // The secondary part has its own limit, reached at an effect of 0.18, so it can add no more
    // than 0.018 before the total is capped.
    return std::min(weight * effect_clamp(primary_effect) + std::min(0.1 * effect_clamp(secondary_effect), 0.018), 0.12);
}

double compute_staff_inventory_cost_reduction(double effect) { return std::min(0.34 * effect_clamp(effect), 0.06); }

double compute_staff_operating_cost_reduction(double operations_effect, double business_effect) {
    // Effects of 0.15 and 0.12, if under the effect cap, give 0.021 + 0.0096 = 0.0306.
    return std::min(0.14 * effect_clamp(operations_effect) + 0.08 * effect_clamp(business_effect), 0.04);
}

double compute_staff_match_strength_multiplier(double effect) {
    // The effect skips effect_clamp on purpose of range: a negative one lowers the multiplier
    // below 1. The limits are reached at about ±0.178.
    const double product = 0.18 * effect;
    if (std::isnan(product)) return 1.0;
    return 1.0 + std::clamp(product, -0.032, 0.032);
}

double compute_temperament_dev_multiplier(std::string_view temperament) {
    if (temperament == "mentor") return 1.02;
    if (temperament == "specialist") return 1.04;
    return 1.0;
}

double compute_development_role_fit(std::string_view coach_role, std::string_view focus) {
    int column = -1;
    if (focus == "attack") column = 0;
    else if (focus == "defense") column = 1;
    else if (focus == "physical") column = 2;
    else if (focus == "goalkeeper") column = 3;
    // Must return before the table is read, as -1 is no valid index into a row.
    if (column < 0) return 0.0;
    struct Row {
        std::string_view role;
        double fit[4];
    };
    // The columns follow the focus order above. A 0.0 means no fit, the same result as for an
    // unknown role: "academy-coach" has it for "physical".
    static constexpr Row kRows[] = {
        {"attacking-coach", {1.12, 0.0, 0.0, 0.0}},
        {"defensive-coach", {0.0, 1.12, 0.0, 0.0}},
        {"fitness-coach", {0.0, 0.0, 1.12, 0.0}},
        {"goalkeeper-coach", {0.0, 0.0, 0.0, 1.12}},
        {"athletic-performance-coach", {0.0, 0.0, 0.92, 0.0}},
        {"head-coach", {1.0, 1.0, 1.0, 1.0}},
        {"assistant-coach", {0.96, 0.96, 0.96, 0.96}},
        {"academy-coach", {1.05, 1.05, 0.0, 1.05}},
        {"youth-team-coach", {1.05, 1.05, 1.05, 1.05}},
        {"individual-development-coach", {1.05, 1.05, 1.05, 1.05}},
    };
    for (const Row& row : kRows)
        if (row.role == coach_role) return row.fit[column];
    return 0.0;
}

TransferNegotiationSavings compute_transfer_negotiation_savings(double base_effect, double staff_effect) {
    const double b = effect_clamp(base_effect), s = effect_clamp(staff_effect);
    TransferNegotiationSavings r;
    r.fee_multiplier_base = 1.0 - std::min(0.22 * b, 0.04);
    r.fee_multiplier_staff = 1.0 - std::min(0.22 * s, 0.04);
    r.wage_multiplier_base = 1.0 - std::min(0.11 * b, 0.02);
    r.wage_multiplier_staff = 1.0 - std::min(0.11 * s, 0.02);
    // Relative to the base, not a plain difference: multipliers of 0.978 and 0.9692 give about 0.9
    // percent. A staff effect below the base gives a negative figure. The caps keep the divisors
    // at 0.96 or more for fees and 0.98 for wages.
    r.fee_reduction_pct = (1.0 - r.fee_multiplier_staff / r.fee_multiplier_base) * 100.0;
    r.wage_reduction_pct = (1.0 - r.wage_multiplier_staff / r.wage_multiplier_base) * 100.0;
    return r;
}

double compute_injury_prevention_risk_reduction_pct(double base_effect, double staff_effect) {
    auto risk = [](double e) {
        // The test e > 0.0 is false for NaN too, so NaN counts as no effect. An effect of 0.12
        // under the cap leaves a risk of 0.862, a reduction of 13.8 percent against a base of 0.
        const double r = e > 0.0 ? 1.0 - 1.15 * std::min(e, kStaffEffectCap) : 1.0;
        // The floor keeps the risk above zero, because the base risk is a divisor below.
        return std::max(r, 0.01);
    };
    return (1.0 - risk(staff_effect) / risk(base_effect)) * 100.0;
}

HomeTicketEstimate compute_home_ticket_pricing_estimate(std::int32_t team_ovr, std::int32_t opponent_strength,
                                                        std::int32_t capacity, std::int32_t ticket_price,
                                                        std::int32_t max_price, std::int32_t min_price) {
    HomeTicketEstimate e;
    // A team of 84 gives 24 × 0.18 + 5 = 9.32. Teams below 38 reach the floor of 1.
    e.optimal_price = std::max((static_cast<double>(team_ovr) - 60.0) * 0.18 + 5.0, 1.0);
    const std::int32_t lo = std::max(min_price, 1);
    // Raised to the lower bound if needed, since std::clamp requires its bounds in order.
    const std::int32_t hi = std::max(max_price, lo);
    e.min_price = lo;
    e.recommended_price = std::clamp(round_to_i32(e.optimal_price), lo, hi);
    const std::int64_t cap = std::max(capacity, 0);
    const std::int32_t price = std::max(ticket_price, 1);
    // At least 1, so equal price limits don't divide by zero.
    const double span = static_cast<double>(std::max<std::int64_t>(static_cast<std::int64_t>(hi) - lo, 1));
    // Not limited to 0..100, as the asked price may lie outside the band. A price of 9 within
    // 2..25 gives about 30.4.
    e.price_band_pct = (static_cast<double>(price) - lo) / span * 100.0;
    e.recommended_band_pct = (static_cast<double>(e.recommended_price) - lo) / span * 100.0;
    const double appeal = (0.6 * team_ovr + 0.4 * (65.0 + 5.0 * opponent_strength)) / 72.0;
    // Asking the optimal price gives 1, and asking twice as much gives about 0.42. A price under
    // the optimum lifts demand above 1, so attendance needs the clamp to capacity below.
    const double elasticity = std::pow(std::max(e.optimal_price / price, 0.01), 1.25);
    const std::int64_t attendance = round_to_i64(static_cast<double>(cap) * 0.58 * appeal * elasticity);
    e.attendance = saturate_i32(std::clamp<std::int64_t>(attendance, 0, cap));
    // Multiplied in 64 bits first, because a full ground at a high price can exceed 32 bits.
    e.revenue = saturate_i32(static_cast<std::int64_t>(e.attendance) * price);
    return e;
}

std::string format_completed_ratio(int done, int total) {
    const int d = std::max(done, 0);
    // A total below 1 gives 0 percent instead of a division by zero. Done may exceed the total: 5
    // of 4 reads "125% (5/4)".
    const std::int64_t pct = total >= 1 ? round_to_i64(static_cast<double>(d) / total * 100.0) : 0;
    return std::to_string(pct) + "% (" + std::to_string(d) + "/" + std::to_string(std::max(total, 0)) + ")";
}

int clamp_transfer_upfront_pct(int upfront, int fee) {
    // Without a fee there is nothing to divide by, and the share counts as paid in full.
    if (fee < 1) return 100;
    // 3150000 of 4200000 gives 75, while a tenth of the fee is raised to 25.
    return static_cast<int>(std::clamp<std::int64_t>(round_to_i64(static_cast<double>(upfront) / fee * 100.0), 25, 100));
}

std::string transfer_clause_type_label_tr(std::string_view type) {
    if (type == "appearances") return "Maç bonusu";
    if (type == "sell_on_profit") return "Sonraki satış kârı";
    return "Gol bonusu";
}

std::string transfer_clause_status_label_tr(std::string_view status) {
    if (status == "active") return "aktif";
    if (status == "due") return "ödeme bekliyor";
    if (status == "fulfilled") return "tamamlandı";
    return "sona erdi";
}

std::string transfer_intention_reason_label_tr(std::string_view reason) {
    static constexpr std::pair<std::string_view, std::string_view> kLabels[] = {
        {"lost-trust", "Güven kaybı"},
        {"unpaid-wages", "Ödenmemiş maaş"},
        {"squad-surplus", "Mevki fazlası"},
        {"wage-pressure", "Maaş bütçesi baskısı"},
        {"career-ambition", "Kariyer hedefi"},
        {"low-satisfaction", "Düşük memnuniyet"},
        {"performance-plan", "Sportif plan / düşük form"},
        {"unpaid-match-bonuses", "Ödenmemiş maç primi"},
        {"training-load-grievance", "Antrenman/sağlık şikâyeti"},
        {"broken-playing-time-promise", "Tutulmayan süre sözü"},
        {"broken-health-reconciliation", "İhlal edilen sağlık uzlaşması"},
    };
    for (const auto& [id, label] : kLabels)
        if (id == reason) return std::string(label);
    // Reached by any reason outside the table, so the caller gets a label in every case.
    return "Ayrılık isteği";
}

int bounded_verification_poll_after_ms(int delay_ms) { return std::clamp(delay_ms, 250, 5000); }

bool is_fl_training_focus(std::string_view focus) {
    // Searches the same list that the settings' field row uses for its words, so a focus added
    // there is accepted here as well.
    return std::find(std::begin(kFlTrainingFocuses), std::end(kFlTrainingFocuses), focus) != std::end(kFlTrainingFocuses);
}

bool is_fl_retryable_http_status(int status) {
    // Other 4xx codes, such as 404, are not retried, and neither are negative values.
    return status == 401 || status == 408 || status == 429 || status >= 500 || status == 0;
}

std::string resolve_career_server_refresh_mode(bool session_present, bool hydrated, int hydration_age_ms,
                                               bool refresh_due) {
    // Comes first: without a session or hydrated data, age and the due flag don't matter.
    if (!session_present || !hydrated) return "blocking";
    if (hydration_age_ms >= 20000) return "background";
    // A due refresh waits until the data is 5000 ms old: 7500 gives "background", 4000 still
    // "reuse".
    if (refresh_due && hydration_age_ms >= 5000) return "background";
    return "reuse";
}

}  // namespace quor::jov
