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

#include "jov/rules/common/config_director.h"
#include "jov/rules/online/football_life_online_session_config.h"
#include "jov/rules/online/football_life_online_session_fields.h"
#include "jov/rules/online/football_life_online_session_rules.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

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
    static constexpr const auto& kPresetIds = kZuzadereViviOnlineSessionPresetIds;
    static constexpr const auto& kConfigFields = kZuzadereViviOnlineSessionConfigFields;
    /// What the lab's workspace group holds beside the config.
    using ShownType = ZuzadereViviOnlineSessionResults;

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
    /// The results the lab's group shows, from the four summaries of the director's config.
    ZuzadereViviOnlineSessionResults shown() const;
};

/// The audit document of a fresh director after applying the preset (an unknown id keeps the first preset).
inline std::string football_life_online_session_audit_document(std::string_view preset_id) {
    using D = ZuzadereViviStorageOnlineSessionDirector;
    return audit_document<D, &D::to_football_life_online_session_audit_json>(preset_id);
}

}  // namespace quor::jov
