// What the trophies, finances, friendly and fan media lab shows: four records computed from its settings,
// and their field tables as the "QUORTFFM1" document writes them.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// The trophy museum's progress.
struct TrophiesSummary {
    // A percentage from 0 to 100, not a count; six trophies round to 86, so 100 needs all seven.
    std::int32_t trophy_progress_pct = 0;
    std::int32_t milestone_progress_pct = 0;
    // Three points a vote, so the bar is full from 34 votes on.
    std::int32_t ballon_dor_bar_pct = 0;
    std::int32_t gala_awards_claimed = 0;
    // Needs 7 trophies and 8 milestone badges; gala awards and the Ballon d'Or have no part in it.
    bool cabinet_complete = false;
};

/// The career's season finances.
struct FinancesSummary {
    // The two season expenses only; the business expense is reported separately and is not
    // deducted from the net.
    std::int32_t season_total_expense = 0;
    std::int32_t season_net = 0;
    // Either a pending expense conflict or the server's lock is enough; the mutation gate is
    // judged apart from it.
    bool ticket_edits_locked = false;
    bool mutation_gate_open = false;
    // The full expense while the business is active, a quarter of it while idle, and never
    // negative.
    std::int32_t effective_business_expense = 0;
    double normalized_expense_share_pct = 0.0;
    // active_finances_summary leaves this at its default, so the audit document carries 11800 for
    // every preset.
    std::int32_t fallback_merch_gross = 11800;  ///< merchandise gross shown before the first sale
};

/// The online friendly's settlement state.
struct OnlineFriendlySummary {
    // One of kFriendlyStatuses, never the raw word from the record.
    std::string canonical_status;
    std::string canonical_role;
    // Worked out whatever the friendly's result is, so it can be above 0 after a win.
    std::int32_t draw_refund = 0;
    // Payout minus entry fee, without the draw refund: 110 - 50 = 60 by default, -50 when nothing
    // is paid out.
    std::int32_t net_change = 0;
    bool definitive_settlement_error = false;
    bool can_start = false;
    std::int32_t daily_rewarded_limit = 15;  ///< rewarded friendlies a day
};

/// The fan media profile.
struct MediaSummary {
    std::string chapter_tier;
    std::string fan_handle;
    bool verified_profile = false;
    std::int32_t initial_followers = 0;
    // What the selected post would bring; it is not included in initial_followers.
    std::int32_t post_follower_gain = 0;
    std::int32_t doc_reach_countries = 0;
};

// Each row ties a member to its document key. A new member reaches the audit document only with a
// row here; run_audit_json adds two further keys to this object itself.
inline constexpr Field<TrophiesSummary> kTrophiesFinancesFriendlyMediaTrophiesFields[] = {
    field<&TrophiesSummary::trophy_progress_pct>("trophyProgressPct"),
    field<&TrophiesSummary::milestone_progress_pct>("milestoneProgressPct"),
    field<&TrophiesSummary::ballon_dor_bar_pct>("ballonDorBarPct"),
    field<&TrophiesSummary::gala_awards_claimed>("galaAwardsClaimed"),
    field<&TrophiesSummary::cabinet_complete>("cabinetComplete"),
};

// The expense share is the one floating-point value in these four tables, and the only row with a
// print rule of its own.
inline constexpr Field<FinancesSummary> kTrophiesFinancesFriendlyMediaFinancesFields[] = {
    field<&FinancesSummary::season_total_expense>("seasonTotalExpense"),
    field<&FinancesSummary::season_net>("seasonNet"),
    field<&FinancesSummary::ticket_edits_locked>("ticketEditsLocked"),
    field<&FinancesSummary::mutation_gate_open>("mutationGateOpen"),
    field<&FinancesSummary::effective_business_expense>("effectiveBusinessExpense"),
    field<&FinancesSummary::normalized_expense_share_pct>("normalizedExpenseSharePct", {}, {},
                                                              FieldPrint::kFiniteOrDefault),
    field<&FinancesSummary::fallback_merch_gross>("fallbackMerchGross"),
};

inline constexpr Field<OnlineFriendlySummary> kTrophiesFinancesFriendlyMediaFriendlyFields[] = {
    field<&OnlineFriendlySummary::canonical_status>("canonicalStatus"),
    field<&OnlineFriendlySummary::canonical_role>("canonicalRole"),
    field<&OnlineFriendlySummary::draw_refund>("drawRefund"),
    field<&OnlineFriendlySummary::net_change>("netChange"),
    field<&OnlineFriendlySummary::definitive_settlement_error>("definitiveSettlementError"),
    field<&OnlineFriendlySummary::can_start>("canStart"),
    field<&OnlineFriendlySummary::daily_rewarded_limit>("dailyRewardedLimit"),
};

inline constexpr Field<MediaSummary> kTrophiesFinancesFriendlyMediaMediaFields[] = {
    field<&MediaSummary::chapter_tier>("chapterTier"),
    field<&MediaSummary::fan_handle>("fanHandle"),
    field<&MediaSummary::verified_profile>("verifiedProfile"),
    field<&MediaSummary::initial_followers>("initialFollowers"),
    field<&MediaSummary::post_follower_gain>("postFollowerGain"),
    field<&MediaSummary::doc_reach_countries>("docReachCountries"),
};

}  // namespace quor::jov
