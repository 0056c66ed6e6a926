// Open settings record of the trophies, finances, friendly and fan media lab. The default member values are
// the preset "trophies-finances-friendly-media-ok"; the field table gives the ranges the snapshot reader
// holds the numbers to (the record itself keeps whatever it is given). The record is also the lab's workspace
// group record: the table names each setting's group key (the web game's names), its read and write rules, the
// payload's keys and the page's editor hints.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kTrophiesFinancesFriendlyMediaPresetIds{
    "trophies-finances-friendly-media-ok", "finances-sim-lock-409-friendly-terminal-422",
    "friendly-retryable-429-draw-refund-academy", "trophies-complete-hof-doc-premiere-national"};
inline constexpr std::string_view kAfterlifePaths[] = {"none", "pundit", "manager", "academy", "director"};
/// The friendly's canonical statuses (what normalize_friendly_status gives).
inline constexpr std::string_view kFriendlyStatuses[] = {"open",    "ready",     "waiting",    "settled",
                                                         "expired", "cancelled", "in_progress"};
/// The friendly's canonical roles (what normalize_friendly_role gives).
inline constexpr std::string_view kFriendlyRoles[] = {"host", "none", "guest", "challenger"};
/// The story chapters, in story order.
inline constexpr std::string_view kMediaChapterIds[] = {"ch1_street",       "ch2_scout",        "ch3_academy",
                                                        "ch4_senior_debut", "ch5_league_glory", "ch6_national"};
inline constexpr std::string_view kFanPostIds[] = {"post_focus", "post_celebration", "post_night_training"};

/// A status lower-cased onto kFriendlyStatuses: "started" and "playing" → "in_progress", "finished" and
/// "completed" → "settled", "pending" and anything unknown → "waiting".
std::string normalize_friendly_status(std::string_view text);
/// A role lower-cased onto kFriendlyRoles: "home" and "creator" → "host", "away" and "opponent" → "guest",
/// anything unknown → "none".
std::string normalize_friendly_role(std::string_view text);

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

}  // namespace quor::jov
