// Director of the career tactics lab: transfer negotiation, the tactics lineup overlay, training-session
// verification and contracts and loans. One open settings record, four presets, its rules and two actions,
// four summaries, the "QUORCTFT1" audit and snapshot and the scene preview.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/career_labs/career_tactics_fl_training_config.h"
#include "jov/rules/career_labs/career_tactics_fl_training_fields.h"
#include "jov/rules/career_labs/career_tactics_fl_training_summaries.h"
#include "jov/rules/common/config_director.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// The audit: the four summaries, whether they pass the lab's checks and four note lines.
struct CareerTacticsFlTrainingAuditReport {
    std::string preset_id;
    CtftTransferSummary transfer;
    TacticsOverlaySummary tactics;
    FootballLifeTrainingSessionSummary training_session;
    ContractsLoanSummary contracts;
    std::int32_t total_source_lines_ported = 5611;
    bool all_checks_passed = false;
    std::vector<std::string> notes;
};

class CareerTacticsFlTrainingDirector
    : public ConfigDirector<CareerTacticsFlTrainingDirector, CareerTacticsFlTrainingConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovCareerTacticsFlTraining3D";

    /// On the default preset.
    CareerTacticsFlTrainingDirector() = default;

    /// The presets in button order; the first is the default.
    static std::span<const CareerTacticsFlTrainingConfig> preset_rows();
    /// Back to the default preset; true.
    bool reset();

    // Rules.
    /// round(upfront / fee × 100) held to 25..100; 100 without a fee.
    static std::int32_t compute_upfront_percent(std::int32_t upfront, std::int32_t fee);
    static bool can_counter_offer(std::int32_t round, bool release_clause_triggered);
    /// "#07110b" on a light shirt, else "#ffffff" (colours above 0xFFFFFF count as 0xFFFFFF).
    static std::string resolve_shirt_text_hex(std::uint32_t rgb);
    static bool exceeds_match_sub_limit(bool is_pre_game, std::int32_t subs_used, std::int32_t subs_planned);
    static bool is_away_formation_locked(bool is_pre_game, bool away_formation_lock);
    static bool should_migrate_legacy_spot(std::int32_t layout_version, double legacy_spot_delta);
    static std::int32_t bounded_verification_poll_after_ms(std::int32_t ms);
    static bool is_authoritative_session_closed(std::int32_t http_status, std::string_view error_code);
    static bool is_retryable_transport_failure(std::int32_t http_status, std::string_view transport_error);
    /// "rejected", "unavailable" or "" (not a permanent answer).
    static std::string classify_permanent_verify_state(std::int32_t http_status, std::string_view error_code);
    static bool is_training_route_compatible(std::string_view purpose, std::string_view activity, bool route_open,
                                             std::string_view route_activity);
    static bool can_exercise_loan_purchase_option(std::int32_t purchase_option_fee, std::int32_t loan_days_elapsed,
                                                  bool loan_active_injury, std::int32_t injury_days);

    // Actions.
    /// The next negotiation round; false (nothing changed) in round 4 or with the release clause met.
    bool advance_negotiation_round();
    /// One more substitution (at most 5); false (nothing changed) after three during the match.
    bool record_match_substitution();

    CtftTransferSummary active_transfer_summary() const;
    TacticsOverlaySummary active_tactics_summary() const;
    FootballLifeTrainingSessionSummary active_training_session_summary() const;
    ContractsLoanSummary active_contracts_summary() const;

    CareerTacticsFlTrainingAuditReport run_audit() const;
    /// The "QUORCTFT1" document (keys sorted, no final line break).
    std::string run_audit_json() const;

    /// The config's snapshot: its field table and tag (the table also names the workspace group's rows).
    static constexpr const auto& kConfigFields = kCareerTacticsConfigFields;
    /// What the lab shows beside its config in its workspace group.
    using ShownType = CareerTacticsFlTrainingShown;
    /// The values the lab shows beside its config: the up-front share of the fee.
    CareerTacticsFlTrainingShown shown() const;
    static constexpr ConfigSnapshot kSnapshot = tagged_snapshot(kCtftMagic, 512, 256, 13);

    /// Plan: replaces the lab's tagged preview boxes with twelve new ones.
    StagingPlan staging_plan() const;
};

/// The audit document of a fresh director after applying the preset (an unknown id gives the default's).
inline std::string career_tactics_fl_training_audit_document(std::string_view preset_id) {
    return audit_document<CareerTacticsFlTrainingDirector>(preset_id);
}

}  // namespace quor::jov
