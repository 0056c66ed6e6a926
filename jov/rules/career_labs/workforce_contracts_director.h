// Director of the workforce and contracts lab: a staff member of the club's workforce, a procedurally
// generated player, one transfer offer and the player's contract. Four presets, four normalising summaries,
// the scene preview and the hand-written "QUORWORKFORCE1" audit document.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "jov/rules/career_labs/workforce_contracts_config.h"
#include "jov/rules/career_labs/workforce_contracts_fields.h"
#include "jov/rules/common/config_director.h"
#include "jov/rules/common/sample_names.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {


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
    static constexpr const auto& kPresetIds = kWorkforceContractsPresetIds;
    /// The settings' rows: the workspace group, the pull, the payload and the page's controls.
    static constexpr const auto& kConfigFields = kWorkforceContractsConfigFields;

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
