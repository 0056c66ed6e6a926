// Director of the trophies, finances, online friendly and fan media lab: one open settings record, four
// presets, its rules and actions, four summaries, the "QUORTFFM1" audit, the "TFFM1" snapshot and the
// scene preview.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/career_labs/trophies_finances_friendly_media_config.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_fields.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_summaries.h"
#include "jov/rules/common/config_director.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// The audit: the four summaries and whether they pass the lab's checks.
struct TrophiesFinancesFriendlyMediaAuditReport {
    std::string format = "QUORTFFM1";
    std::int32_t wave = 118;
    std::int32_t total_source_lines_ported = 2917;
    std::string preset_id;
    TrophiesSummary trophies;
    FinancesSummary finances;
    OnlineFriendlySummary friendly;
    MediaSummary media;
    bool all_checks_passed = false;
};

class TrophiesFinancesFriendlyMediaDirector
    : public ConfigDirector<TrophiesFinancesFriendlyMediaDirector, TrophiesFinancesFriendlyMediaConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovTrophiesFinancesFriendlyMedia3D";
    /// Magic tag of the binary snapshot.
    static constexpr std::string_view kSnapshotMagic = "TFFM1";

    /// On the default preset.
    TrophiesFinancesFriendlyMediaDirector() = default;

    /// The presets in button order; the first is the default.
    static std::span<const TrophiesFinancesFriendlyMediaConfig> preset_rows();
    /// The preset ids in button order; the first is the default.
    static constexpr const auto& kPresetIds = kTrophiesFinancesFriendlyMediaPresetIds;

    // Rules.
    /// round(max(done, 0) / total × 100) held to 0..100; 0 for a total below 1.
    static std::int32_t progress_percent(std::int32_t done, std::int32_t total);
    /// min(3 × votes, 100); 0 for negative votes.
    static std::int32_t ballon_dor_vote_bar_pct(std::int32_t votes);
    /// A quarter of the expense, rounded; 0 for no expense.
    static std::int32_t business_idle_expense(std::int32_t expense);
    /// A fraction (≤ 1) as a percentage, a larger share as it is, capped at 100; 0 for a non-positive or
    /// non-finite share.
    static double normalize_expense_share_pct(double share);
    // The friendly's status and role normalisers are the config's (its header).
    /// A 4xx answer other than the retryable 408, 425 and 429.
    static bool is_definitive_friendly_settlement_error(std::int32_t status_code);
    /// round(share held to 0..1 × max(fee, 0)); a non-finite share counts as 0.
    static std::int32_t compute_friendly_draw_refund(std::int32_t entry_fee, double share);
    static bool fan_profile_verified(std::int32_t reputation);
    static std::int32_t initial_fan_followers(std::int32_t reputation);
    static std::int32_t fan_post_follower_gain(std::string_view post_id);
    /// "@" and the name lower-cased with runs of blanks as one "_" (none leading or trailing); "@talvren"
    /// for a blank name.
    static std::string format_fan_handle(std::string_view display_name);
    static std::string media_chapter_tier(std::string_view chapter_id);

    // Actions.
    /// One more trophy and two skill points (at most 99); false at 7 trophies, nothing changed.
    bool unlock_next_trophy();
    /// Raises the fan reputation (by 5 for a celebration, else 2, at most 100); returns the post's gain.
    std::int32_t publish_fan_pulse_post();
    /// Flips the server's ticket-edit lock and returns its new value.
    bool toggle_finances_sim_lock();

    TrophiesSummary active_trophies_summary() const;
    FinancesSummary active_finances_summary() const;
    OnlineFriendlySummary active_friendly_summary() const;
    MediaSummary active_media_summary() const;

    TrophiesFinancesFriendlyMediaAuditReport run_audit() const;
    /// The "QUORTFFM1" document (keys sorted, no final line break).
    std::string run_audit_json() const;

    /// The config's rows (its snapshot, its workspace group, the pull, the payload, the page's hints) and the
    /// snapshot's tag.
    static constexpr const auto& kConfigFields = kTrophiesFinancesFriendlyMediaConfigFields;
    static constexpr ConfigSnapshot kSnapshot = tagged_snapshot(kSnapshotMagic, 288);

    /// Plan: replaces the lab's tagged preview boxes with twelve new ones.
    StagingPlan staging_plan() const;
};

/// The audit document of a fresh director after applying the preset (an unknown id gives the default's).
inline std::string trophies_finances_friendly_media_audit_document(std::string_view preset_id) {
    return audit_document<TrophiesFinancesFriendlyMediaDirector>(preset_id);
}

}  // namespace quor::jov
