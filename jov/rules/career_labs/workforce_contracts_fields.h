// The field rows of the workforce contracts lab's settings record (`workforce_contracts_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/career_labs/workforce_contracts_config.h"
#include "jov/rules/common/document_group.h"

namespace quor::jov {

/// The rows of group "workforceContracts", the pull, the command payload and the page's controls.
inline constexpr Field<WorkforceContractsConfig> kWorkforceContractsConfigFields[] = {
    field<&WorkforceContractsConfig::preset_id>("presetId")
        .in_group(word(kWorkforceContractsPresetIds))
        .taken_by_preset()
        .in_payload(),
    // "department" is its key in the lab's audit document (workforce.department)
    field<&WorkforceContractsConfig::department>("department")
        .in_group("staffDepartment", word(kStaffDepartments), written_through(&normalize_staff_department))
        .in_payload(),
    // "domain" is its key in the lab's audit document (workforce.domain)
    field<&WorkforceContractsConfig::domain>("domain")
        .in_group("staffDomain", word(kStaffDomains), written_through(&normalize_staff_domain))
        .in_payload(),
    field<&WorkforceContractsConfig::pay_period>("staffPayPeriod")
        .in_group(word(kStaffPayPeriods), written_through(&normalize_staff_pay_period))
        .in_payload(),
    field<&WorkforceContractsConfig::experience_years>("experienceYears")
        .edited(slider_hint("Staff Experience (Yrs)", "Personel Deneyim (Yıl)", 0, 40)),
    // the page picks the row as "effectStrength"
    field<&WorkforceContractsConfig::effect_strength>("effectStrength")
        .in_group("staffEffectStrength", fraction(0.7f, 1.3f), held_to_range())
        .in_payload()
        .edited(slider_hint("Staff Effect Strength", "Personel Etki Gücü", 0.7, 1.3, "%.2f")),
    field<&WorkforceContractsConfig::nationality>("procCountryCode").in_group(letters(2)).in_payload(),
    // "position" is its key in the lab's audit document (procedural_player.position)
    field<&WorkforceContractsConfig::position>("position")
        .in_group("procPosition", word(kProcPlayerPositions))
        .in_payload(),
    field<&WorkforceContractsConfig::style_hint>("procFocus").in_group(word(kProcPlayerFocuses)).in_payload(),
    field<&WorkforceContractsConfig::age>("age").edited(slider_hint("Procedural Age", "Prosedürel Yaş", 16, 38)),
    field<&WorkforceContractsConfig::overall>("overall").edited(slider_hint("Procedural OVR", "Prosedürel OVR", 48, 92)),
    field<&WorkforceContractsConfig::transfer_status>("offerStatus")
        .in_group(word(kTransferOfferStatuses), written_through(&normalize_transfer_offer_status))
        .in_payload(),
    field<&WorkforceContractsConfig::squad_role>("offerSquadRole")
        .in_group(word(kTransferSquadRoles), written_through(&normalize_transfer_squad_role))
        .in_payload(),
    field<&WorkforceContractsConfig::medical_status>("offerMedicalStatus")
        .in_group(word(kTransferMedicalStatuses), written_through(&normalize_transfer_medical_status))
        .in_payload(),
    field<&WorkforceContractsConfig::installment_interval_days>("installmentIntervalDays")
        .in_group(truncated(1, 365), written_through(&normalize_installment_interval_days))
        .in_payload(),
    field<&WorkforceContractsConfig::release_clause_triggered>("releaseClauseTriggered")
        .edited(check_box_hint("Release Clause Triggered", "Serbest Kalma Maddesi Tetiklendi")),
    // the page picks the row as "contractYears"
    field<&WorkforceContractsConfig::contract_years>("contractYears")
        .in_group("contractDurationYears", truncated(1, 5), held_to_range())
        .in_payload()
        .edited(slider_hint("Contract Duration (Yrs)", "Sözleşme Süresi (Yıl)", 1, 5)),
    field<&WorkforceContractsConfig::agent_success_rate>("agentCareerSuccessRate")
        .in_group(fraction(0.0f, 100.0f), held_to_range())
        .in_payload(),
    field<&WorkforceContractsConfig::agent_reputation_delta>("agentReputationDelta")
        .in_group(truncated(-6, 8), held_to_range())
        .in_payload()
        .edited(slider_hint("Agent Reputation Delta", "Menajer İtibar Delta", -6, 8)),
    field<&WorkforceContractsConfig::injury_insurance_percent>("injuryInsurancePercent")
        .in_group(truncated(0, 90), held_to_range())
        .in_payload()
        .edited(slider_hint("Injury Insurance (%)", "Sakatlık Sigortası (%)", 0, 90)),
};

/// The lab's group in the workspace document.
inline constexpr auto kWorkforceContractsGroup = document_group<kWorkforceContractsConfigFields>("workforceContracts");

}  // namespace quor::jov
