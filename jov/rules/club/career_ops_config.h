// Settings of the career operations lab (staff effects, ticket pricing, the transfer clause, the session
// policy) and what the lab shows of them. The default member values are the default preset. The settings record
// is also the lab's workspace group record, together with the shown record: their field tables name each value's
// group key, read and write rules, payload flag and editor hint.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kCareerOpsPresetIds{
    "champions-ticket-peak", "staff-specialist-attack", "transfer-round3-clause", "fl-session-verify-retry"};
inline constexpr std::string_view kCareerDevFocuses[] = {"attack", "defense", "physical", "goalkeeper"};
inline constexpr std::string_view kFlTrainingFocuses[] = {"dribbling", "finishing", "passing", "pace", "stamina"};
inline constexpr std::string_view kCareerServerRefreshModes[] = {"reuse", "blocking", "background"};

/// Settings of the career operations lab; the default member values are the default preset.
struct CareerOpsStaffTicketSessionConfig {
    std::string preset_id = "champions-ticket-peak";
    std::string dev_focus = "attack";
    std::string coach_role_id = "attacking-coach";
    std::string temperament = "specialist";
    double attack_effect = 0.14;
    double defense_effect = 0.11;
    double tactics_effect = 0.12;
    double fitness_effect = 0.10;
    double goalkeeping_effect = 0.09;
    double business_effect = 0.12;
    double operations_effect = 0.15;
    double negotiation_effect = 0.14;
    double medical_effect = 0.12;
    std::int32_t team_ovr = 84;
    std::int32_t opponent_strength = 4;
    std::int32_t capacity = 48000;
    std::int32_t ticket_price = 9;
    std::int32_t max_ticket_price = 25;
    std::int32_t min_ticket_price = 2;
    std::int32_t negotiation_round = 1;
    std::int32_t transfer_fee_eur = 4200000;
    std::int32_t upfront_eur = 3150000;
    std::int32_t sell_on_pct = 10;
    std::string clause_type = "sell_on_profit";
    std::string clause_status = "active";
    std::string intention_reason = "career-ambition";
    std::string training_focus = "dribbling";
    std::int32_t poll_after_ms = 1000;
    std::int32_t http_status = 200;
    bool session_present = true;
    bool hydrated = true;
    std::int32_t hydration_age_ms = 8000;
    bool refresh_due = false;

    friend bool operator==(const CareerOpsStaffTicketSessionConfig&,
                           const CareerOpsStaffTicketSessionConfig&) = default;
};

/// What the lab shows of its settings in its workspace group (see the director's shown()); the defaults are the default
/// preset's.
struct CareerOpsShown {
    float role_fit = 1.12f;
    float attack_strength_mult = 1.0295f;
    std::int32_t recommended_ticket_price = 9;
    std::int32_t projected_attendance = 34200;
    std::int32_t projected_revenue = 307800;
    std::int32_t upfront_pct = 75;
    std::string refresh_mode = "reuse";

    friend bool operator==(const CareerOpsShown&, const CareerOpsShown&) = default;
};

}  // namespace quor::jov
