// Open settings record of the career tactics lab: transfer negotiation, the tactics lineup overlay, the
// training-session verification and contracts and loans. The default member values are the preset
// "transfer-counter-lineup-verified"; the record is not validated on assignment (the rules clamp). The config is
// also the settings half of the lab's workspace group record; the other half holds what the lab shows beside it
// (the up-front share of the fee).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/config_and_shown.h"

namespace quor::jov {

/// Last negotiation round of a transfer.
inline constexpr std::int32_t kCtftMaxNegotiationRound = 4;
/// Receipt events the training session's outbox holds.
inline constexpr std::int32_t kCtftFlMaxOutboxEvents = 2048;
/// Magic tag of the lab's binary snapshot and format of its audit document.
inline constexpr std::string_view kCtftMagic = "QUORCTFT1";

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kCareerTacticsPresetIds{
    "transfer-counter-lineup-verified", "release-clause-subcap-pending", "agent-dispute-loan-injury-hold",
    "insurance-lapsed-429-quota-unavailable"};
/// The career pages a transfer may open.
inline constexpr std::string_view kCtftTransferRoutes[] = {
    "#my-squad",         "#career-squad",      "#career-offers",    "#career-scouting",
    "#incoming-offers",  "#career-transfers",  "#transfer-catalog", "#career-incoming-offers"};
/// The numbers of instalments a fee may be paid in.
inline constexpr int kCtftInstallmentCounts[] = {0, 2, 4, 6};
inline constexpr std::string_view kCtftInsuranceStatuses[] = {"active", "lapsed", "pending", "premium-overdue"};
/// The tabs of the tactics overlay.
inline constexpr std::string_view kCtftTacticsTabs[] = {"match", "lineup", "tactics", "environment"};
/// The formations, in the page's combo order.
inline constexpr std::string_view kCtftFormations[] = {"4-3-3", "4-4-2", "3-5-2", "4-2-3-1", "5-3-2"};
/// The training session's purposes, in the page's combo order.
inline constexpr std::string_view kCtftSessionPurposes[] = {"training", "first_1v1", "practice_1v1",
                                                            "weekly_objective"};
/// The training session's focuses, in the page's combo order.
inline constexpr std::string_view kCtftSessionFocuses[] = {"dribbling", "finishing", "passing", "pace", "stamina"};
/// The activities a training session and its route may name.
inline constexpr std::string_view kCtftSessionActivities[] = {"1v1", "freekick", "wing-right", "free-practice"};
inline constexpr std::string_view kCtftVerifyStatuses[] = {"verified", "verification_pending", "verification_rejected",
                                                           "verification_unavailable"};
/// The answers of the verification call the lab knows (0: none yet).
inline constexpr int kCtftHttpStatuses[] = {0, 200, 401, 404, 408, 409, 422, 429, 500, 503};
inline constexpr std::string_view kCtftHonourKinds[] = {"promotion",    "super-cup",    "milestone",      "invincible",
                                                        "league-title", "knockout-cup", "continental-cup"};
inline constexpr std::string_view kCtftClauseTypes[] = {"goals", "appearances", "sell_on_profit"};
inline constexpr std::string_view kCtftClauseStatuses[] = {"due", "fulfilled", "cancelled", "active"};

/// The training session the career opens in the web game, and its server verification.
struct FootballLifeTrainingSessionConfig {
    std::string purpose = "weekly_objective";
    std::string focus = "finishing";
    std::string activity = "1v1";        ///< activity the session asks for
    std::string route_activity = "1v1";  ///< activity of the route the session opens
    bool route_open = true;
    std::string verify_status = "verified";
    std::int32_t poll_after_ms = 1500;  ///< poll delay the server asked for
    std::int32_t http_status = 200;     ///< of the last verification call
    std::string error_code;
    std::string transport_error;
    std::int32_t outbox_events = 48;  ///< receipt events waiting

    friend bool operator==(const FootballLifeTrainingSessionConfig&, const FootballLifeTrainingSessionConfig&) = default;
};

struct CareerTacticsFlTrainingConfig {
    std::string preset_id = "transfer-counter-lineup-verified";  ///< id of the preset last applied
    std::string transfer_route = "#career-transfers";
    std::int32_t negotiation_round = 2;  ///< 1..4
    std::int32_t transfer_fee = 1200000;
    std::int32_t upfront_amount = 600000;
    std::int32_t installment_count = 4;
    std::int32_t sell_on_pct = 15;
    std::int32_t extra_amount_a = 50000;  ///< carried only
    std::int32_t extra_amount_b = 75000;  ///< carried only
    bool release_clause_triggered = false;  ///< the seller has no veto
    std::string insurance_status = "active";  ///< "active", "premium-overdue", "lapsed"
    bool insurance_covered = true;
    std::string agent_mandate_status = "formal_offer_received";
    std::string intention_reason = "career-ambition";  ///< carried only
    std::string tactics_tab = "lineup";
    std::string formation = "4-3-3";
    std::string alternate_formation = "4-4-2";  ///< carried only
    bool is_pre_game = false;
    bool away_formation_lock = false;
    std::int32_t layout_version = 2;
    double legacy_spot_delta = 0.004;  ///< decides the migration of a version 1 layout
    std::uint32_t shirt_rgb = 0xF5D020;
    std::int32_t subs_used = 1;
    std::int32_t subs_planned = 1;
    bool extra_tab_available = false;
    bool extra_tab_enabled = true;
    FootballLifeTrainingSessionConfig session;
    std::int32_t manifest_version = 1;
    std::string honour_kind = "league-title";
    std::string clause_type = "sell_on_profit";
    std::string clause_status = "active";
    std::int32_t loan_wage_share_pct = 70;  ///< share of the wage the loan club pays
    std::int32_t purchase_option_fee = 2500000;
    std::int32_t loan_days_elapsed = 45;
    bool loan_active_injury = false;
    std::int32_t injury_days = 0;
    bool binding_precontract = false;

    friend bool operator==(const CareerTacticsFlTrainingConfig&, const CareerTacticsFlTrainingConfig&) = default;
};

/// What the career tactics lab shows beside its settings, as its workspace group holds it.
struct CareerTacticsFlTrainingShown {
    std::int32_t upfront_percent = 50;  ///< the up-front payment's share of the fee, 25..100

    bool operator==(const CareerTacticsFlTrainingShown&) const = default;
};

/// The lab's workspace group record: the config and what the lab showed when it was copied.
using CareerTacticsFlTrainingGroupRecord = ConfigAndShown<CareerTacticsFlTrainingConfig, CareerTacticsFlTrainingShown>;

namespace career_tactics_fields {
using C = CareerTacticsFlTrainingConfig;
using S = FootballLifeTrainingSessionConfig;
}  // namespace career_tactics_fields

}  // namespace quor::jov
