// The field rows of the football life online session lab's settings record (`football_life_online_session_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/online/football_life_online_session_config.h"

namespace quor::jov {

/// The rows the workspace group, the studio's pull and the lab page need.
inline constexpr Field<ZuzadereViviStorageOnlineSessionConfig> kZuzadereViviOnlineSessionConfigFields[] = {
    field<&ZuzadereViviStorageOnlineSessionConfig::preset_id>("presetId")
        .in_group(word(kZuzadereViviOnlineSessionPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&ZuzadereViviStorageOnlineSessionConfig::position>("position")
        .in_group(word(kLifePositions))
        .in_payload(),
    field<&ZuzadereViviStorageOnlineSessionConfig::home_tier>("homeTier")
        .in_group(word(kLifeHomeTiers))
        .in_payload(),
    field<&ZuzadereViviStorageOnlineSessionConfig::corrupt_v7_fail_closed>("corruptV7FailClosed")
        .in_group("failClosedBlocked", on_off())  // the page picks the row as "corruptV7FailClosed"
        .in_payload()
        .edited(check_box_hint("Corrupt v7 (Fail-Closed)", "Bozuk v7 (Fail-Closed)")),
    field<&ZuzadereViviStorageOnlineSessionConfig::session_purpose>("sessionPurpose")
        .in_group(word(kLifeSessionPurposes))
        .in_payload(),
    // the page picks the row as "physicsTickBudget"
    field<&ZuzadereViviStorageOnlineSessionConfig::physics_tick_budget>("physicsTickBudget")
        .in_group("reservedPhysicsTicks", truncated(1, 360000), held_to_range())
        .in_payload()
        .edited(slider_hint("Physics Tick Budget", "Fizik Tick Bütçesi", 60000, 360000)),
    field<&ZuzadereViviStorageOnlineSessionConfig::verification_status>("verificationStatus")
        .in_group(word(kLifeVerificationStatuses))
        .in_payload(),
    field<&ZuzadereViviStorageOnlineSessionConfig::repository_status>("repoStatus")
        .in_group(word(kLifeRepositoryStatuses))
        .in_payload(),
    field<&ZuzadereViviStorageOnlineSessionConfig::profile_revision>("profileRevision")
        .in_group(truncated(1, 9999), written_through(&at_least_one))
        .in_payload()
        .edited(slider_hint("Profile Revision (CAS)", "Profil Revizyonu (CAS)", 1, 64)),
    field<&ZuzadereViviStorageOnlineSessionConfig::resolved_import_race>("resolvedImportRace")
        .in_group(on_off())
        .in_payload(),
    field<&ZuzadereViviStorageOnlineSessionConfig::supersede_active_session>("supersedeActiveSession")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Supersede 409 Active Session", "409 Etkin Oturumu Devral (Supersede)")),
    field<&ZuzadereViviStorageOnlineSessionConfig::online_mode>("onlineMode")
        .in_group(word(kOnlineSessionModes))
        .in_payload(),
    field<&ZuzadereViviStorageOnlineSessionConfig::online_phase>("onlinePhase")
        .in_group(word(kOnlineSessionPhases))
        .in_payload(),
    field<&ZuzadereViviStorageOnlineSessionConfig::online_end_reason>("onlineEndReason")
        .in_group(word(kOnlineSessionEndReasons))
        .in_payload(),
    field<&ZuzadereViviStorageOnlineSessionConfig::opponent_prepared>("opponentPrepared")
        .edited(check_box_hint("Opponent C++ Engine Ready", "Rakip C++ Motoru Hazır").only_results_kept()),
    field<&ZuzadereViviStorageOnlineSessionConfig::live_route_forbidden>("liveRouteForbidden")
        .edited(check_box_hint("Forbidden Flag (assertLiveRoute)", "Yasaklı Bayrak (assertLiveRoute)")
                    .only_results_kept()),
    field<&ZuzadereViviStorageOnlineSessionConfig::heartbeat_silence_ms>("heartbeatSilenceMs")
        .in_group(truncated(0, 90000), written_through(&at_least_zero))
        .in_payload()
        .edited(slider_hint("Heartbeat Silence (ms)", "Nabız Sessizliği (ms)", 0, 50000)),
    field<&ZuzadereViviStorageOnlineSessionConfig::peer_rtt_ms>("peerRttMs")
        .in_group(truncated(0, 1000), written_through(&at_least_zero))
        .in_payload()
        .edited(slider_hint("Peer RTT (ms)", "Eş Gecikmesi RTT (ms)", 0, 250)),
};

/// The results' rows in the group, each also in the lab's payload.
inline constexpr Field<ZuzadereViviOnlineSessionResults> kZuzadereViviOnlineSessionResultFields[] = {
    field<&ZuzadereViviOnlineSessionResults::migration_source>("migrationSource")
        .in_group(word(kLifeMigrationSources)).taken_by_step("the lab's pull step").in_payload(),
    field<&ZuzadereViviOnlineSessionResults::canonical_eur_balance>("canonicalEurBalance")
        .in_group(truncated(0, 10000000)).computed().in_payload(),
    field<&ZuzadereViviOnlineSessionResults::browser_authority_bound>("browserAuthorityBound")
        .in_group(on_off()).computed().in_payload(),
    field<&ZuzadereViviOnlineSessionResults::dual_engine_barrier_open>("dualEngineBarrierOpen")
        .in_group(on_off()).computed().in_payload(),
    field<&ZuzadereViviOnlineSessionResults::live_route_valid>("liveRouteValid")
        .in_group(on_off()).computed().in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kZuzadereViviOnlineSessionGroup = document_group_with_shown<kZuzadereViviOnlineSessionConfigFields, kZuzadereViviOnlineSessionResultFields>("zuzadereViviOnlineSession");

}  // namespace quor::jov
