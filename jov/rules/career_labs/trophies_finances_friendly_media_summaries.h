// What the trophies, finances, friendly and fan media lab shows: four records computed from its settings,
// and their field tables as the "QUORTFFM1" document writes them.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// The trophy museum's progress.
struct TffmTrophiesSummary {
    std::int32_t trophy_progress_pct = 0;
    std::int32_t milestone_progress_pct = 0;
    std::int32_t ballon_dor_bar_pct = 0;
    std::int32_t gala_awards_claimed = 0;
    bool cabinet_complete = false;
};

/// The career's season finances.
struct TffmFinancesSummary {
    std::int32_t season_total_expense = 0;
    std::int32_t season_net = 0;
    bool ticket_edits_locked = false;
    bool mutation_gate_open = false;
    std::int32_t effective_business_expense = 0;
    double normalized_expense_share_pct = 0.0;
    std::int32_t fallback_merch_gross = 11800;  ///< merchandise gross shown before the first sale
};

/// The online friendly's settlement state.
struct TffmOnlineFriendlySummary {
    std::string canonical_status;
    std::string canonical_role;
    std::int32_t draw_refund = 0;
    std::int32_t net_change = 0;
    bool definitive_settlement_error = false;
    bool can_start = false;
    std::int32_t daily_rewarded_limit = 15;  ///< rewarded friendlies a day
};

/// The fan media profile.
struct TffmMediaSummary {
    std::string chapter_tier;
    std::string fan_handle;
    bool verified_profile = false;
    std::int32_t initial_followers = 0;
    std::int32_t post_follower_gain = 0;
    std::int32_t doc_reach_countries = 0;
};

inline constexpr Field<TffmTrophiesSummary> kTffmTrophiesFields[] = {
    field<&TffmTrophiesSummary::trophy_progress_pct>("trophyProgressPct"),
    field<&TffmTrophiesSummary::milestone_progress_pct>("milestoneProgressPct"),
    field<&TffmTrophiesSummary::ballon_dor_bar_pct>("ballonDorBarPct"),
    field<&TffmTrophiesSummary::gala_awards_claimed>("galaAwardsClaimed"),
    field<&TffmTrophiesSummary::cabinet_complete>("cabinetComplete"),
};

inline constexpr Field<TffmFinancesSummary> kTffmFinancesFields[] = {
    field<&TffmFinancesSummary::season_total_expense>("seasonTotalExpense"),
    field<&TffmFinancesSummary::season_net>("seasonNet"),
    field<&TffmFinancesSummary::ticket_edits_locked>("ticketEditsLocked"),
    field<&TffmFinancesSummary::mutation_gate_open>("mutationGateOpen"),
    field<&TffmFinancesSummary::effective_business_expense>("effectiveBusinessExpense"),
    field<&TffmFinancesSummary::normalized_expense_share_pct>("normalizedExpenseSharePct", {}, {},
                                                              FieldPrint::kFiniteOrDefault),
    field<&TffmFinancesSummary::fallback_merch_gross>("fallbackMerchGross"),
};

inline constexpr Field<TffmOnlineFriendlySummary> kTffmFriendlyFields[] = {
    field<&TffmOnlineFriendlySummary::canonical_status>("canonicalStatus"),
    field<&TffmOnlineFriendlySummary::canonical_role>("canonicalRole"),
    field<&TffmOnlineFriendlySummary::draw_refund>("drawRefund"),
    field<&TffmOnlineFriendlySummary::net_change>("netChange"),
    field<&TffmOnlineFriendlySummary::definitive_settlement_error>("definitiveSettlementError"),
    field<&TffmOnlineFriendlySummary::can_start>("canStart"),
    field<&TffmOnlineFriendlySummary::daily_rewarded_limit>("dailyRewardedLimit"),
};

inline constexpr Field<TffmMediaSummary> kTffmMediaFields[] = {
    field<&TffmMediaSummary::chapter_tier>("chapterTier"),
    field<&TffmMediaSummary::fan_handle>("fanHandle"),
    field<&TffmMediaSummary::verified_profile>("verifiedProfile"),
    field<&TffmMediaSummary::initial_followers>("initialFollowers"),
    field<&TffmMediaSummary::post_follower_gain>("postFollowerGain"),
    field<&TffmMediaSummary::doc_reach_countries>("docReachCountries"),
};

}  // namespace quor::jov
