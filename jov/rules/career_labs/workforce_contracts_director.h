// Director of the workforce and contracts lab: a staff member of the club's workforce, a procedurally
// generated player, one transfer offer and the player's contract. Four presets, four normalising summaries,
// the scene preview and the hand-written "QUORWORKFORCE1" audit document.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "jov/directors/base/config_director.h"
#include "jov/rules/common/sample_names.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

struct WorkforceContractsConfig {
    std::string preset_id = "elite-transfer-signing";  ///< id of the preset last applied
    std::string department = "technical";
    std::string domain = "football";
    std::string pay_period = "annual";
    double salary_eur = 520000.0;  ///< pay per period
    double pay_multiplier = 1.0;   ///< working days or hours per week for daily or hourly pay
    std::int32_t experience_years = 11;
    std::int32_t slot_limit = 2;
    double effect_strength = 1.18;
    std::string nationality = "tr";
    std::string player_name = std::string(kSampleMatchdayDisplayNames[0]);
    std::string player_id = "scout-2027-01";
    std::string position = "CF";
    std::string style_hint = "finishing";
    std::int32_t age = 19;
    std::int32_t overall = 64;
    std::int32_t potential = 88;
    std::string transfer_status = "pending";
    std::string squad_role = "star";
    std::string medical_status = "passed";
    std::string payment_direction = "payable";
    std::int64_t transfer_fee_eur = 18000000;
    std::int64_t upfront_eur = 9000000;
    std::int32_t installment_count = 3;
    std::int64_t installment_eur = 3000000;
    std::int32_t installment_interval_days = 30;
    std::int64_t agent_fee_eur = 900000;  ///< deducted from the seller's side
    std::int64_t add_ons_eur = 2500000;
    std::int32_t negotiation_round = 2;
    bool release_clause_triggered = false;
    std::int32_t contract_years = 4;
    std::int64_t gross_receipts_eur = 4200000;
    std::int64_t deductions_eur = 1260000;
    double agent_success_rate = 78.5;  ///< percent
    std::int32_t agent_reputation_delta = 4;
    std::int32_t injury_insurance_percent = 75;
    std::int32_t fitness_protection_bonus_pct = 15;
    double injury_recovery_effect = 0.12;
    double training_injury_risk = 0.004;

    friend bool operator==(const WorkforceContractsConfig&, const WorkforceContractsConfig&) = default;
};

struct WorkforceSummary {
    std::string department, domain, pay_period, career_stage;
    std::int32_t entry_age = 0, experience_years = 0, slot_limit = 1;
    double effect_strength = 1.0, weekly_equivalent_eur = 0.0;
};

struct ProcPlayerSummary {
    std::string role, playing_style, portrait_url;
    std::uint32_t fnv_hash = 0;
    std::int32_t template_count = 0;
    std::int64_t market_value_eur = 0;
    bool silhouette = false;
};

struct TransferOfferSummary {
    std::string status, squad_role, medical_status, payment_direction;
    std::int32_t installment_interval_days = 1, negotiation_round = 1;
    std::int64_t seller_net_eur = 0, buyer_total_eur = 0, maximum_commitment_eur = 0;
    bool release_clause_triggered = false;
};

struct ContractSummary {
    std::int32_t duration_years = 1;
    std::int64_t lifetime_net_receipts = 0;
    double agent_career_success_rate = 50.0;
    std::int32_t agent_reputation_delta = 0, injury_insurance_percent = 0, fitness_protection_bonus_pct = 0;
    double injury_recovery_effect = 0.0, training_injury_risk = 0.0;
    bool ledger_balanced = true;
};

class WorkforceContractsProcgenDirector
    : public ConfigDirector<WorkforceContractsProcgenDirector, WorkforceContractsConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovWorkforceContracts3D";
    /// Preset ids in button order; the first is the default.
    static constexpr std::array<std::string_view, 4> kPresetIds{"elite-transfer-signing", "youth-scout-procgen",
                                                                "workforce-medical-board", "agent-clause-audit"};

    /// On the default preset.
    WorkforceContractsProcgenDirector() = default;

    /// The presets in button order; the first is the default.
    static std::span<const WorkforceContractsConfig> preset_rows();
    /// An unknown preset id applies the default preset.
    static constexpr UnknownPreset kUnknownPreset = UnknownPreset::kDefault;

    WorkforceSummary active_workforce_summary() const;
    ProcPlayerSummary active_proc_player_summary() const;
    TransferOfferSummary active_transfer_offer_summary() const;
    ContractSummary active_contract_summary() const;

    /// Plan: replaces the lab's tagged preview boxes with twelve new ones.
    StagingPlan staging_plan() const;

    /// The "QUORWORKFORCE1" document: members in a fixed order, numbers with four decimals, no final
    /// line break.
    std::string to_workforce_contracts_audit_json() const;
};

/// The audit document of a fresh director after applying the preset (an unknown id gives the default's).
inline std::string workforce_contracts_audit_document(std::string_view preset_id) {
    using D = WorkforceContractsProcgenDirector;
    return audit_document<D, &D::to_workforce_contracts_audit_json>(preset_id);
}

}  // namespace quor::jov
