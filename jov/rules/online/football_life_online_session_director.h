// Director of the Zuzadere Vivi storage and online session lab: a saved state and its move to storage
// version 7, a training session's API inputs, the profile repository's revision state and an online career
// session's phase, engines and heartbeat; four presets, four summaries, the "QUORFLOS1" audit document and a
// scene preview.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "jov/directors/base/config_director.h"
#include "jov/rules/online/football_life_online_session_rules.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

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

struct StorageSummary {
    std::int32_t state_version = 7;
    std::string migration_source;
    std::string position;
    InitialStats initial_stats;
    std::string home_tier;
    std::int64_t raw_balance = 0;
    std::int64_t canonical_eur_balance = 0;
    bool progress_consistent = false;
    bool fail_closed_blocked = false;
    bool phone_unlocked = false;
};

struct ApiAuthoritySummary {
    std::int32_t command_count = 9;
    std::string session_purpose;
    std::string expected_scenario;
    bool reward_eligible = false;
    std::int32_t reserved_physics_ticks = 1;
    bool browser_authority_bound = false;
    std::string verification_status;
    std::string verification_reason{};
    std::int32_t poll_after_ms = kFlosMinPollAfterMs;
    bool verification_envelope_valid = false;
};

struct RepositorySummary {
    std::string status;
    std::int32_t profile_revision = 1;
    std::int32_t expected_revision = 1;
    bool cas_revision_ok = false;
    bool imported_local_backup = false;
    bool resolved_import_race = false;
    bool supersede_active_session = false;
    bool supersede_recoverable = false;
    bool legacy_import_403_failopen = false;
};

struct OnlineSessionSummary {
    std::string mode;
    std::string phase;
    std::string end_reason;
    bool my_prepared = false;
    bool opponent_prepared = false;
    bool dual_engine_barrier_open = false;
    bool live_route_valid = false;
    std::int32_t heartbeat_failures = 0;
    std::int32_t heartbeat_silence_ms = 0;
    std::int32_t heartbeat_wall_ms = 0;
    std::int32_t next_heartbeat_delay_ms = 5000;
    bool within_heartbeat_grace = false;
    std::int32_t peer_rtt_ms = 0;
    bool confirmed_exit = false;
};

class ZuzadereViviStorageOnlineSessionDirector
    : public ConfigDirector<ZuzadereViviStorageOnlineSessionDirector, ZuzadereViviStorageOnlineSessionConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovZuzadereViviOnlineSession3D";
    /// Preset ids in button order; the first is the default.
    static constexpr std::array<std::string_view, 4> kPresetIds{"v7-training-live-lockstep",
                                                                "v6-legacy-euro-migration",
                                                                "cas-supersede-import-race",
                                                                "corrupt-v7-failclosed-ended"};

    /// On the first preset.
    ZuzadereViviStorageOnlineSessionDirector();

    /// The presets in button order; the first is the default.
    static std::span<const ZuzadereViviStorageOnlineSessionConfig> preset_rows();

    StorageSummary active_storage_summary() const;
    ApiAuthoritySummary active_api_authority_summary() const;
    RepositorySummary active_repository_summary() const;
    OnlineSessionSummary active_online_session_summary() const;

    /// Plan: replaces the lab's tagged preview markers with twelve new ones.
    StagingPlan staging_plan() const;
    /// The "QUORFLOS1" document (no final line break).
    std::string to_football_life_online_session_audit_json() const;


    friend bool operator==(const ZuzadereViviStorageOnlineSessionDirector&,
                           const ZuzadereViviStorageOnlineSessionDirector&) = default;
};

/// The audit document of a fresh director after applying the preset (an unknown id keeps the first preset).
inline std::string football_life_online_session_audit_document(std::string_view preset_id) {
    using D = ZuzadereViviStorageOnlineSessionDirector;
    return audit_document<D, &D::to_football_life_online_session_audit_json>(preset_id);
}

}  // namespace quor::jov
