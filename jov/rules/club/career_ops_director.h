// Director of the career operations lab: staff effects, a home match's ticket pricing, one transfer's
// clause presentation and the career server's session policy; four presets, a scene preview and the
// "QUORCAREEROPS1" audit document.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "jov/directors/base/config_director.h"
#include "jov/rules/club/career_ops_rules.h"
#include "jov/rules/club/career_ops_summaries.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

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

class CareerOpsStaffTicketSessionDirector
    : public ConfigDirector<CareerOpsStaffTicketSessionDirector, CareerOpsStaffTicketSessionConfig> {
public:
    static constexpr std::string_view kSceneTag = "JovCareerOps3D";
    static constexpr std::array<std::string_view, 4> kPresetIds{
        "champions-ticket-peak", "staff-specialist-attack", "transfer-round3-clause", "fl-session-verify-retry"};

    CareerOpsStaffTicketSessionDirector();
    /// The presets in button order; the first is the default.
    static std::span<const CareerOpsStaffTicketSessionConfig> preset_rows();
    /// An unknown preset id applies the default preset.
    static constexpr UnknownPreset kUnknownPreset = UnknownPreset::kDefault;

    HomeTicketEstimate active_ticket_estimate() const;
    double active_attack_strength_mult() const;
    double active_defense_strength_mult() const;
    double active_role_fit() const;
    std::string active_refresh_mode() const;
    CareerOpsTicketSummary active_ticket_summary() const;
    CareerOpsSessionSummary active_session_summary() const;
    CareerOpsStaffSummary active_staff_summary() const;
    CareerOpsTransferSummary active_transfer_summary() const;

    /// Plan: replaces the tagged preview blocks with twelve new ones.
    StagingPlan staging_plan() const;
    /// The audit document (no final line break).
    std::string to_career_ops_audit_json() const;
};

/// Audit document of a fresh director after applying the preset (an unknown id gives the default's).
inline std::string career_ops_audit_document(std::string_view preset_id) {
    using D = CareerOpsStaffTicketSessionDirector;
    return audit_document<D, &D::to_career_ops_audit_json>(preset_id);
}

}  // namespace quor::jov
