// Settings of the workforce and contracts lab: a staff member of the club's workforce, a procedurally generated
// player, one transfer offer and the player's contract. The default member values are the default preset. The
// record is also the lab's workspace group record: its field table names each setting's group key, read and write
// rules (the group holds the words and numbers the lab's summaries normalise to), payload flag and editor hint.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/club_words.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/sample_names.h"

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kWorkforceContractsPresetIds{
    "elite-transfer-signing", "youth-scout-procgen", "workforce-medical-board", "agent-clause-audit"};
inline constexpr std::string_view kStaffDepartments[] = {"board",      "medical",     "technical",
                                                         "operations", "recruitment", "communications"};
inline constexpr std::string_view kStaffDomains[] = {"football", "medical", "management", "operations", "analysis"};
/// The upper-case position codes of a generated player.
inline constexpr std::string_view kProcPlayerPositions[] = {"GK",  "CB",  "LB",  "RB",  "DMF", "CMF", "AMF",
                                                            "LMF", "RMF", "LWF", "RWF", "SS",  "CF"};
inline constexpr std::string_view kProcPlayerFocuses[] = {"pace", "physical", "technical", "finishing", "defending"};
inline constexpr std::string_view kTransferOfferStatuses[] = {"pending", "accepted", "rejected", "withdrawn",
                                                              "expired"};
inline constexpr std::string_view kTransferSquadRoles[] = {"star", "important", "rotation", "prospect"};
inline constexpr std::string_view kTransferMedicalStatuses[] = {"passed", "conditional", "failed"};
inline constexpr std::string_view kTransferPaymentDirections[] = {"payable", "receivable", "sell_on_receivable"};

/// The department when it is one of the list, else "technical".
std::string normalize_staff_department(std::string_view department);
/// The domain when it is one of the list, else "football".
std::string normalize_staff_domain(std::string_view domain);
/// The pay period when it is one of the list, else "weekly".
std::string normalize_staff_pay_period(std::string_view period);
/// The offer's status when it is one of the list, else "withdrawn".
std::string normalize_transfer_offer_status(std::string_view status);
/// The squad role when it is one of the list, else "rotation".
std::string normalize_transfer_squad_role(std::string_view role);
/// The medical status when it is one of the list, else "passed".
std::string normalize_transfer_medical_status(std::string_view status);
/// The payment direction when it is one of the list, else "payable".
std::string normalize_transfer_payment_direction(std::string_view direction);
/// The interval between instalments: at least one day.
constexpr std::int32_t normalize_installment_interval_days(std::int32_t days) { return days < 1 ? 1 : days; }

/// Settings of the workforce and contracts lab; the default member values are the default preset.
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

/// The rows of group "workforceContracts", the pull, the command payload and the page's controls.
inline constexpr Field<WorkforceContractsConfig> kWorkforceContractsConfigFields[] = {
    field<&WorkforceContractsConfig::preset_id>("presetId")
        .in_group("presetId", word(kWorkforceContractsPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&WorkforceContractsConfig::department>("department")
        .in_group("staffDepartment", word(kStaffDepartments), written_through(&normalize_staff_department))
        .in_payload(),
    field<&WorkforceContractsConfig::domain>("domain")
        .in_group("staffDomain", word(kStaffDomains), written_through(&normalize_staff_domain))
        .in_payload(),
    field<&WorkforceContractsConfig::pay_period>("payPeriod")
        .in_group("staffPayPeriod", word(kStaffPayPeriods), written_through(&normalize_staff_pay_period))
        .in_payload(),
    field<&WorkforceContractsConfig::experience_years>("experienceYears")
        .edited(slider_hint("Staff Experience (Yrs)", "Personel Deneyim (Yıl)", 0, 40)),
    field<&WorkforceContractsConfig::effect_strength>("effectStrength")
        .in_group("staffEffectStrength", fraction(0.7f, 1.3f), held_to_range())
        .in_payload()
        .edited(slider_hint("Staff Effect Strength", "Personel Etki Gücü", 0.7, 1.3, "%.2f")),
    field<&WorkforceContractsConfig::nationality>("nationality").in_group("procCountryCode", letters(2)).in_payload(),
    field<&WorkforceContractsConfig::position>("position")
        .in_group("procPosition", word(kProcPlayerPositions))
        .in_payload(),
    field<&WorkforceContractsConfig::style_hint>("styleHint").in_group("procFocus", word(kProcPlayerFocuses)).in_payload(),
    field<&WorkforceContractsConfig::age>("age").edited(slider_hint("Procedural Age", "Prosedürel Yaş", 16, 38)),
    field<&WorkforceContractsConfig::overall>("overall").edited(slider_hint("Procedural OVR", "Prosedürel OVR", 48, 92)),
    field<&WorkforceContractsConfig::transfer_status>("transferStatus")
        .in_group("offerStatus", word(kTransferOfferStatuses), written_through(&normalize_transfer_offer_status))
        .in_payload(),
    field<&WorkforceContractsConfig::squad_role>("squadRole")
        .in_group("offerSquadRole", word(kTransferSquadRoles), written_through(&normalize_transfer_squad_role))
        .in_payload(),
    field<&WorkforceContractsConfig::medical_status>("medicalStatus")
        .in_group("offerMedicalStatus", word(kTransferMedicalStatuses),
                  written_through(&normalize_transfer_medical_status))
        .in_payload(),
    field<&WorkforceContractsConfig::installment_interval_days>("installmentIntervalDays")
        .in_group("installmentIntervalDays", truncated(1, 365), written_through(&normalize_installment_interval_days))
        .in_payload(),
    field<&WorkforceContractsConfig::release_clause_triggered>("releaseClauseTriggered")
        .edited(check_box_hint("Release Clause Triggered", "Serbest Kalma Maddesi Tetiklendi")),
    field<&WorkforceContractsConfig::contract_years>("contractYears")
        .in_group("contractDurationYears", truncated(1, 5), held_to_range())
        .in_payload()
        .edited(slider_hint("Contract Duration (Yrs)", "Sözleşme Süresi (Yıl)", 1, 5)),
    field<&WorkforceContractsConfig::agent_success_rate>("agentSuccessRate")
        .in_group("agentCareerSuccessRate", fraction(0.0f, 100.0f), held_to_range())
        .in_payload(),
    field<&WorkforceContractsConfig::agent_reputation_delta>("agentReputationDelta")
        .in_group("agentReputationDelta", truncated(-6, 8), held_to_range())
        .in_payload()
        .edited(slider_hint("Agent Reputation Delta", "Menajer İtibar Delta", -6, 8)),
    field<&WorkforceContractsConfig::injury_insurance_percent>("injuryInsurancePercent")
        .in_group("injuryInsurancePercent", truncated(0, 90), held_to_range())
        .in_payload()
        .edited(slider_hint("Injury Insurance (%)", "Sakatlık Sigortası (%)", 0, 90)),
};

}  // namespace quor::jov
