// Open settings record of the trophies, finances, friendly and fan media lab. The default member values are
// the preset "trophies-finances-friendly-media-ok"; the field table gives the ranges the snapshot reader
// holds the numbers to (the record itself keeps whatever it is given).
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

struct TrophiesFinancesFriendlyMediaConfig {
    std::string preset_id = "trophies-finances-friendly-media-ok";  ///< id of the preset last applied
    std::int32_t trophies_unlocked = 5;                               ///< 0..7
    std::int32_t milestone_badges = 6;                                ///< 0..8
    std::int32_t trophy_extra_count = 14;                             ///< 0..19, carried only
    std::int32_t skill_points = 12;                                   ///< 0..99
    bool gala_award_1_claimed = true;
    bool gala_award_2_claimed = false;
    std::int32_t ballon_dor_rank = 2;    ///< 1..5
    std::int32_t ballon_dor_votes = 28;  ///< 0..100
    std::string afterlife_path = "manager";  ///< "none", "pundit", "manager", "academy", "director"
    std::int32_t season_gross = 92000;
    std::int32_t season_expense_1 = 31000;
    std::int32_t season_expense_2 = 19000;
    bool expense_409_pending = false;  ///< an expense write is waiting on a conflict
    bool server_tour_lock = false;     ///< the server holds the season's ticket edits
    bool mutation_gate_enabled = true;
    bool mutation_gate_blocked = false;
    std::int32_t business_expense = 800;
    bool business_active = true;
    double expense_share = 0.28;  ///< a fraction (≤ 1) or a percentage
    std::string friendly_status = "started";
    std::string friendly_role = "home";
    std::int32_t friendly_entry_fee = 50;
    std::int32_t friendly_payout = 110;
    double draw_refund_share = 0.5;
    std::string friendly_result = "win";
    std::int32_t friendly_status_code = 200;  ///< last settlement answer, 200..599
    bool host_ready = true;
    bool guest_ready = true;
    std::string media_chapter_id = "ch5_league_glory";
    std::string fan_display_name = "Emir Kaplan";
    std::int32_t fan_reputation = 72;  ///< 0..100
    std::string fan_post_id = "post_celebration";
    std::int32_t media_extra_count = 3;  ///< 0..12, carried only
    bool doc_premiere = false;

    friend bool operator==(const TrophiesFinancesFriendlyMediaConfig&,
                           const TrophiesFinancesFriendlyMediaConfig&) = default;
};

/// Every field in snapshot order, with the ranges the snapshot reader holds the numbers to.
inline constexpr Field<TrophiesFinancesFriendlyMediaConfig> kTrophiesFinancesFriendlyMediaConfigFields[] = {
    field<&TrophiesFinancesFriendlyMediaConfig::preset_id>("presetId"),
    field<&TrophiesFinancesFriendlyMediaConfig::trophies_unlocked>("trophiesUnlocked", limits(0, 7)),
    field<&TrophiesFinancesFriendlyMediaConfig::milestone_badges>("milestoneBadges", limits(0, 8)),
    field<&TrophiesFinancesFriendlyMediaConfig::trophy_extra_count>("trophyExtraCount", limits(0, 19)),
    field<&TrophiesFinancesFriendlyMediaConfig::skill_points>("skillPoints", limits(0, 99)),
    field<&TrophiesFinancesFriendlyMediaConfig::gala_award_1_claimed>("galaAward1Claimed"),
    field<&TrophiesFinancesFriendlyMediaConfig::gala_award_2_claimed>("galaAward2Claimed"),
    field<&TrophiesFinancesFriendlyMediaConfig::ballon_dor_rank>("ballonDorRank", limits(1, 5)),
    field<&TrophiesFinancesFriendlyMediaConfig::ballon_dor_votes>("ballonDorVotes", limits(0, 100)),
    field<&TrophiesFinancesFriendlyMediaConfig::afterlife_path>("afterlifePath"),
    field<&TrophiesFinancesFriendlyMediaConfig::season_gross>("seasonGross", limits(0, 50000000)),
    field<&TrophiesFinancesFriendlyMediaConfig::season_expense_1>("seasonExpense1", limits(0, 50000000)),
    field<&TrophiesFinancesFriendlyMediaConfig::season_expense_2>("seasonExpense2", limits(0, 50000000)),
    field<&TrophiesFinancesFriendlyMediaConfig::expense_409_pending>("expense409Pending"),
    field<&TrophiesFinancesFriendlyMediaConfig::server_tour_lock>("serverTourLock"),
    field<&TrophiesFinancesFriendlyMediaConfig::mutation_gate_enabled>("mutationGateEnabled"),
    field<&TrophiesFinancesFriendlyMediaConfig::mutation_gate_blocked>("mutationGateBlocked"),
    field<&TrophiesFinancesFriendlyMediaConfig::business_expense>("businessExpense", limits(0, 1000000)),
    field<&TrophiesFinancesFriendlyMediaConfig::business_active>("businessActive"),
    field<&TrophiesFinancesFriendlyMediaConfig::expense_share>("expenseShare"),
    field<&TrophiesFinancesFriendlyMediaConfig::friendly_status>("friendlyStatus"),
    field<&TrophiesFinancesFriendlyMediaConfig::friendly_role>("friendlyRole"),
    field<&TrophiesFinancesFriendlyMediaConfig::friendly_entry_fee>("friendlyEntryFee", limits(0, 10000)),
    field<&TrophiesFinancesFriendlyMediaConfig::friendly_payout>("friendlyPayout", limits(0, 50000)),
    field<&TrophiesFinancesFriendlyMediaConfig::draw_refund_share>("drawRefundShare"),
    field<&TrophiesFinancesFriendlyMediaConfig::friendly_result>("friendlyResult"),
    field<&TrophiesFinancesFriendlyMediaConfig::friendly_status_code>("friendlyStatusCode", limits(200, 599)),
    field<&TrophiesFinancesFriendlyMediaConfig::host_ready>("hostReady"),
    field<&TrophiesFinancesFriendlyMediaConfig::guest_ready>("guestReady"),
    field<&TrophiesFinancesFriendlyMediaConfig::media_chapter_id>("mediaChapterId"),
    field<&TrophiesFinancesFriendlyMediaConfig::fan_display_name>("fanDisplayName"),
    field<&TrophiesFinancesFriendlyMediaConfig::fan_reputation>("fanReputation", limits(0, 100)),
    field<&TrophiesFinancesFriendlyMediaConfig::fan_post_id>("fanPostId"),
    field<&TrophiesFinancesFriendlyMediaConfig::media_extra_count>("mediaExtraCount", limits(0, 12)),
    field<&TrophiesFinancesFriendlyMediaConfig::doc_premiere>("docPremiere"),
};

}  // namespace quor::jov
