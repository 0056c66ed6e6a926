// Settings of the Zuzadere Vivi storage and online session lab, and the results its workspace group shows beside
// them. The config's field table names the settings' group keys (the web game's names), read and write rules (the
// physics budget held to its range, the revision and the heartbeat figures at their floors, as the summaries see
// them), payload keys and the page's editor hints; the results record holds what the director computes from the
// config (the migration source as the storage takes it, the canonical balance, the authority binding, the engine
// barrier and the live route check).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kZuzadereViviOnlineSessionPresetIds{
    "v7-training-live-lockstep", "v6-legacy-euro-migration", "cas-supersede-import-race", "corrupt-v7-failclosed-ended"};
inline constexpr std::string_view kLifeMigrationSources[] = {"v7-backup", "v6-converted-backup", "corrupt-v7-failclosed",
                                                             "empty"};
inline constexpr std::string_view kLifePositions[] = {"CF", "RWF", "LWF", "AMF", "CMF"};
inline constexpr std::string_view kLifeHomeTiers[] = {"none", "studio", "apartment", "villa", "penthouse"};
inline constexpr std::string_view kLifeSessionPurposes[] = {"training", "first_1v1", "practice_1v1", "weekly_objective"};
inline constexpr std::string_view kLifeVerificationStatuses[] = {"verified", "verification_pending",
                                                                 "verification_rejected", "verification_unavailable"};
inline constexpr std::string_view kLifeRepositoryStatuses[] = {"idle",     "loading", "ready", "offline",
                                                               "conflict", "error",   "authentication-required"};
inline constexpr std::string_view kOnlineSessionModes[] = {"ai", "live"};
inline constexpr std::string_view kOnlineSessionPhases[] = {"connecting", "loading",   "live",   "finishing",
                                                            "completed",  "cancelled", "expired"};
/// The end reasons, the empty text (no end yet) first.
inline constexpr std::string_view kOnlineSessionEndReasons[] = {
    "",
    "participant_left",
    "participants_completed",
    "participant_timeout",
    "participant_authority_changed",
    "session_timeout",
    "completion_timeout",
    "completion_mismatch",
    "replaced_by_new_practice",
    "native_preparation_required",
    "live_disabled"};

/// At least 1.
constexpr std::int32_t at_least_one(std::int32_t v) { return v < 1 ? 1 : v; }
/// At least 0.
constexpr std::int32_t at_least_zero(std::int32_t v) { return v < 0 ? 0 : v; }

/// One test scenario. The member defaults are the first preset's values except `ready_wait_polls` (0).
struct ZuzadereViviStorageOnlineSessionConfig {
    std::string preset_id = "v7-training-live-lockstep";
    std::string migration_source = "v7-backup";
    std::string position = "CF";
    std::string home_tier = "studio";
    std::int64_t raw_balance = 2500;
    bool progress_flag_1 = true;
    bool progress_flag_2 = true;
    bool progress_flag_3 = true;
    bool progress_flag_4 = false;
    bool progress_flag_5 = true;
    bool progress_flag_6 = false;
    bool corrupt_v7_fail_closed = false;
    std::string session_purpose = "training";
    std::string training_activity = "freekick";
    std::int32_t physics_tick_budget = 180000;
    bool browser_authority_bound = true;
    std::string verification_status = "verified";
    std::string verification_reason{};
    std::int32_t poll_after_ms = 1000;
    std::string repository_status = "ready";
    std::int32_t profile_revision = 12;
    std::int32_t expected_revision = 12;
    bool imported_local_backup = false;
    bool resolved_import_race = false;
    bool supersede_active_session = false;
    bool supersede_recoverable = true;
    bool legacy_import_403_failopen = false;
    std::string online_mode = "live";
    std::string online_phase = "connecting";
    std::string online_end_reason{};
    bool my_prepared = true;
    bool opponent_prepared = true;
    bool live_route_flag_1 = true;
    bool live_route_flag_2 = true;
    bool live_route_forbidden = false;
    std::int32_t heartbeat_failures = 0;
    std::int32_t retry_after_s = 0;
    std::int32_t heartbeat_silence_ms = 0;
    std::int32_t heartbeat_wall_ms = 0;
    std::int32_t ready_wait_polls = 0;
    std::int32_t peer_rtt_ms = 28;
    bool confirmed_exit = false;

    friend bool operator==(const ZuzadereViviStorageOnlineSessionConfig&,
                           const ZuzadereViviStorageOnlineSessionConfig&) = default;
};

/// What the lab computes from its config and the group shows: the migration source as the storage takes it (a
/// corrupt v7 state is "corrupt-v7-failclosed"; the studio's pull takes it back as the config's source), the
/// canonical balance, the browser authority binding, the dual-engine barrier and the live route check. The
/// defaults are those of the default preset.
struct ZuzadereViviOnlineSessionResults {
    std::string migration_source = "v7-backup";
    std::int32_t canonical_eur_balance = 2500;
    bool browser_authority_bound = true;
    bool dual_engine_barrier_open = true;
    bool live_route_valid = true;

    bool operator==(const ZuzadereViviOnlineSessionResults&) const = default;
};

}  // namespace quor::jov
