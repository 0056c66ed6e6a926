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

}  // namespace quor::jov
