/*
 * Turns one scenario config into four derived summaries (storage, API authority, repository,
 * online session), and those into a short results record, a row of coloured cubes and an audit
 * document. The summaries floor, clamp and cross-check the raw settings, and the three outputs
 * take their derived values from them, so a rule changed in a summary reaches its readers
 * together. The methods that derive values are const, read `config` afresh and cache nothing. An
 * edit to `config` therefore shows at the next call, and no order of calls is needed between them.
 */
#include "jov/rules/online/football_life_online_session_director.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/saturating.h"
#include "jov/rules/common/staging.h"

namespace quor::jov {
namespace {


// Each row names just the fields that differ from the config's member defaults, so changing a
// default in the struct also changes the presets that leave it out. Designated initialisers must
// follow the member declaration order. The rows stand in the order of
// `kZuzadereViviOnlineSessionPresetIds`, and that order must be kept when a row is added.
const std::array<ZuzadereViviStorageOnlineSessionConfig, 4>& flos_presets() {
    // A function-local static is built once, at the first call, and lives until the program ends,
    // so references and spans to it stay valid for callers.
    static const std::array<ZuzadereViviStorageOnlineSessionConfig, 4> rows{{
        ZuzadereViviStorageOnlineSessionConfig{.ready_wait_polls = 2},
        ZuzadereViviStorageOnlineSessionConfig{.preset_id = "v6-legacy-euro-migration",
                   .migration_source = "v6-converted-backup",
                   .position = "RWF",
                   .home_tier = "apartment",
                   .raw_balance = 250000,
                   .progress_flag_4 = true,
                   .progress_flag_6 = true,
                   .session_purpose = "weekly_objective",
                   .physics_tick_budget = 360000,
                   .browser_authority_bound = false,
                   .verification_status = "verification_pending",
                   .poll_after_ms = 1500,
                   .profile_revision = 2,
                   .expected_revision = 2,
                   .imported_local_backup = true,
                   .online_phase = "loading",
                   .opponent_prepared = false,
                   .heartbeat_wall_ms = 4000,
                   .ready_wait_polls = 4,
                   .peer_rtt_ms = 42},
        ZuzadereViviStorageOnlineSessionConfig{.preset_id = "cas-supersede-import-race",
                   .position = "AMF",
                   .home_tier = "penthouse",
                   .raw_balance = 14800,
                   .progress_flag_4 = true,
                   .progress_flag_6 = true,
                   .session_purpose = "first_1v1",
                   .training_activity = "1v1",
                   .physics_tick_budget = 360000,
                   .browser_authority_bound = false,
                   .verification_status = "verification_unavailable",
                   .verification_reason = "verifier_maintenance_mode",
                   .poll_after_ms = 2000,
                   .profile_revision = 18,
                   .expected_revision = 17,
                   .resolved_import_race = true,
                   .supersede_active_session = true,
                   .legacy_import_403_failopen = true,
                   .online_phase = "live",
                   .heartbeat_failures = 2,
                   .heartbeat_silence_ms = 14000,
                   .heartbeat_wall_ms = 22000,
                   .ready_wait_polls = 30,
                   .peer_rtt_ms = 64},
        ZuzadereViviStorageOnlineSessionConfig{.preset_id = "corrupt-v7-failclosed-ended",
                   .migration_source = "corrupt-v7-failclosed",
                   .position = "CMF",
                   .home_tier = "none",
                   .raw_balance = 0,
                   .progress_flag_1 = false,
                   .progress_flag_2 = false,
                   .progress_flag_3 = false,
                   .progress_flag_5 = false,
                   .corrupt_v7_fail_closed = true,
                   .session_purpose = "practice_1v1",
                   .training_activity = "free-practice",
                   .physics_tick_budget = 360000,
                   .browser_authority_bound = false,
                   .verification_status = "verification_rejected",
                   .verification_reason = "trace_hash_mismatch",
                   .poll_after_ms = 5000,
                   .repository_status = "conflict",
                   .profile_revision = 9,
                   .expected_revision = 5,
                   .supersede_recoverable = false,
                   .online_phase = "expired",
                   .online_end_reason = "participant_timeout",
                   .opponent_prepared = false,
                   .live_route_forbidden = true,
                   .heartbeat_failures = 3,
                   .retry_after_s = 10,
                   .heartbeat_silence_ms = 42000,
                   .heartbeat_wall_ms = 78000,
                   .ready_wait_polls = 30,
                   .peer_rtt_ms = 0,
                   .confirmed_exit = true},
    }};
    return rows;
}

}  // namespace

// Copies the first preset instead of relying on the member defaults, since the two differ:
// `ready_wait_polls` is 2 in the preset and 0 in a plain config, so comparing them with `==` would
// give false.
ZuzadereViviStorageOnlineSessionDirector::ZuzadereViviStorageOnlineSessionDirector() { config = flos_presets()[0]; }

// The span owns nothing; it views the static array, so a caller may keep it but must copy a row
// before editing it.
std::span<const ZuzadereViviStorageOnlineSessionConfig> ZuzadereViviStorageOnlineSessionDirector::preset_rows() {
    return flos_presets();
}

// Reads the summaries and not the config, so the results carry the effective values. With the
// corrupt flag set, for example, the migration source comes back as "corrupt-v7-failclosed"
// whatever source the config names.
ZuzadereViviOnlineSessionResults ZuzadereViviStorageOnlineSessionDirector::shown() const {
    const StorageSummary storage = active_storage_summary();
    const OnlineSessionSummary online = active_online_session_summary();
    ZuzadereViviOnlineSessionResults r;
    r.migration_source = storage.migration_source;
    // The balance can stem from the 64-bit `raw_balance` while the result field has 32 bits, so
    // the narrowing goes through `saturate_i32` and not a plain conversion.
    r.canonical_eur_balance = saturate_i32(storage.canonical_eur_balance);
    // Takes the gated flag, which can be false while the config's field of the same name is true.
    r.browser_authority_bound = active_api_authority_summary().browser_authority_bound;
    r.dual_engine_barrier_open = online.dual_engine_barrier_open;
    r.live_route_valid = online.live_route_valid;
    return r;
}

StorageSummary ZuzadereViviStorageOnlineSessionDirector::active_storage_summary() const {
    const ZuzadereViviStorageOnlineSessionConfig& c = config;
    // Every tier word except "none" counts as a home, an unknown word included.
    const bool has_home = c.home_tier != "none";
    StorageSummary s;
    s.state_version = 7;
    // The corrupt flag overrides the configured source. This must be settled before the balance is
    // worked out, because the choice below tests the effective source: a corrupt state set to
    // "v6-converted-backup" is not redenominated.
    s.migration_source = c.corrupt_v7_fail_closed ? std::string("corrupt-v7-failclosed") : c.migration_source;
    s.position = c.position;
    s.initial_stats = flos_position_initial_stats(c.position);
    s.home_tier = c.home_tier;
    // A negative balance is shown as 0.
    s.raw_balance = std::max<std::int64_t>(c.raw_balance, 0);
    // Only the converted v6 source goes through redenomination, and that call gets the raw balance
    // before the floor at 0. The other sources use the floored value: 14800 stays 14800.
    s.canonical_eur_balance =
        s.migration_source == "v6-converted-backup" ? flos_redenominate_v6_balance(c.raw_balance) : s.raw_balance;
    // The arguments are positional bools, so the compiler cannot catch a swap. The home state is
    // passed twice, as itself and negated, and the progress flags go in the order 6, 3, 5, 4, not
    // in the config's order.
    s.progress_consistent = flos_progress_consistent(true, false, false, has_home, !has_home, c.progress_flag_6,
                                                     c.progress_flag_3, c.progress_flag_5, c.progress_flag_4);
    s.fail_closed_blocked = c.corrupt_v7_fail_closed;
    // Needs both the flag and a home: with `progress_flag_5` set and a tier of "none" the phone
    // stays locked.
    s.phone_unlocked = c.progress_flag_5 && has_home;
    return s;
}

ApiAuthoritySummary ZuzadereViviStorageOnlineSessionDirector::active_api_authority_summary() const {
    const ZuzadereViviStorageOnlineSessionConfig& c = config;
    ApiAuthoritySummary s;
    s.command_count = 9;
    s.session_purpose = c.session_purpose;
    s.expected_scenario = flos_scenario_for_purpose(c.session_purpose);
    // Eligibility is decided by exclusion: a purpose other than "practice_1v1" passes, even a word
    // outside the purpose list.
    s.reward_eligible = c.session_purpose != "practice_1v1";
    // Holds the budget between 1 and the replay maximum, so a budget of 0 or -5 reserves 1 tick.
    s.reserved_physics_ticks = c.physics_tick_budget < 1 ? 1 : std::min(c.physics_tick_budget, kFlosReplayMaxPhysicsTicks);
    // The config flag alone is not enough: the purpose must be "training" and must also map to the
    // "target-training" scenario. This reads `expected_scenario`, so that field has to be filled
    // first.
    s.browser_authority_bound =
        c.session_purpose == "training" && s.expected_scenario == "target-training" && c.browser_authority_bound;
    s.verification_status = c.verification_status;
    s.verification_reason = c.verification_reason;
    s.poll_after_ms = std::clamp(c.poll_after_ms, kFlosMinPollAfterMs, kFlosMaxPollAfterMs);
    // A view of the config's own text, valid here because `config` does not change during the
    // call.
    const std::string_view status = c.verification_status;
    // What makes the envelope valid depends on the status. A verified one may have no reason, but
    // a reason that is present must pass the check. A pending one is judged by the raw poll delay,
    // since the clamped `s.poll_after_ms` would pass every time. Rejected and unavailable ones
    // always put their reason to the check, even an empty one. An unknown status is invalid.
    if (status == "verified")
        s.verification_envelope_valid =
            c.verification_reason.empty() || flos_is_valid_verification_reason(c.verification_reason);
    else if (status == "verification_pending")
        s.verification_envelope_valid = c.poll_after_ms >= kFlosMinPollAfterMs && c.poll_after_ms <= kFlosMaxPollAfterMs;
    else if (status == "verification_rejected" || status == "verification_unavailable")
        s.verification_envelope_valid = flos_is_valid_verification_reason(c.verification_reason);
    else
        s.verification_envelope_valid = false;
    return s;
}

RepositorySummary ZuzadereViviStorageOnlineSessionDirector::active_repository_summary() const {
    const ZuzadereViviStorageOnlineSessionConfig& c = config;
    RepositorySummary s;
    s.status = c.repository_status;
    // Both revisions are floored at 1 before they are compared, so 0 and -3 count as the same
    // revision.
    s.profile_revision = std::max(c.profile_revision, 1);
    s.expected_revision = std::max(c.expected_revision, 1);
    // The expected revision may lag behind the profile but not run ahead: 17 against 18 passes, 19
    // against 18 fails.
    s.cas_revision_ok = s.expected_revision <= s.profile_revision;
    s.imported_local_backup = c.imported_local_backup;
    s.resolved_import_race = c.resolved_import_race;
    s.supersede_active_session = c.supersede_active_session;
    // Stricter than the config field of the same name, which defaults to true: without an active
    // supersede, or with a failed revision check, the result is false.
    s.supersede_recoverable = c.supersede_active_session && s.cas_revision_ok && c.supersede_recoverable;
    s.legacy_import_403_failopen = c.legacy_import_403_failopen;
    return s;
}

OnlineSessionSummary ZuzadereViviStorageOnlineSessionDirector::active_online_session_summary() const {
    const ZuzadereViviStorageOnlineSessionConfig& c = config;
    OnlineSessionSummary s;
    s.mode = c.online_mode;
    s.phase = c.online_phase;
    s.end_reason = c.online_end_reason;
    s.my_prepared = c.my_prepared;
    s.opponent_prepared = c.opponent_prepared;
    s.confirmed_exit = c.confirmed_exit;
    const std::string_view phase = c.online_phase;
    // Two prepared sides do not open the barrier by themselves; the phase must also be one of
    // these three. "loading" keeps it closed, as do "completed", "cancelled" and "expired".
    s.dual_engine_barrier_open = c.my_prepared && c.opponent_prepared &&
                                 (phase == "connecting" || phase == "live" || phase == "finishing");
    // The route flags matter in "live" mode alone; another mode, such as "ai", counts as valid
    // without looking at them.
    s.live_route_valid = c.online_mode == "live"
                             ? flos_is_valid_live_route(c.live_route_flag_1, c.live_route_flag_2, c.live_route_forbidden)
                             : true;
    s.heartbeat_failures = std::max(c.heartbeat_failures, 0);
    s.heartbeat_silence_ms = std::max(c.heartbeat_silence_ms, 0);
    s.heartbeat_wall_ms = std::max(c.heartbeat_wall_ms, 0);
    s.peer_rtt_ms = std::max(c.peer_rtt_ms, 0);
    // The order of the cases sets their priority: a failure outranks the ready wait. The retry
    // function receives the failure count less one, so the first failure passes 0 and three
    // failures pass 2. Without failures, a prepared side waiting in "loading" for its opponent
    // polls every 1000 ms until 30 polls are used up, then falls back to 5000 ms. The second
    // preset, with 4 polls, gets 1000.
    if (s.heartbeat_failures >= 1)
        s.next_heartbeat_delay_ms = flos_heartbeat_retry_delay_ms(s.heartbeat_failures - 1, c.retry_after_s);
    else if (phase == "loading" && c.my_prepared && !c.opponent_prepared && c.ready_wait_polls < 30)
        s.next_heartbeat_delay_ms = 1000;
    else
        s.next_heartbeat_delay_ms = 5000;
    // Has to follow the delay choice above, because the chosen delay is one of the inputs to the
    // grace check.
    s.within_heartbeat_grace =
        flos_heartbeat_within_grace(s.heartbeat_silence_ms, s.next_heartbeat_delay_ms, c.heartbeat_wall_ms);
    return s;
}

StagingPlan ZuzadereViviStorageOnlineSessionDirector::staging_plan() const {
    StagingPlan plan;
    // The clear goes into the plan ahead of the cubes, which carry the same tag, so a new plan
    // replaces the previous row instead of adding to it.
    plan.clear_tag(kSceneTag);
    const StorageSummary st = active_storage_summary();
    const ApiAuthoritySummary api = active_api_authority_summary();
    const RepositorySummary repo = active_repository_summary();
    const OnlineSessionSummary on = active_online_session_summary();
    const auto spawn = [&](const char* name, const DVec3& position, const Vec3& scale, bool lit, const Rgb& c) {
        // A lit cube glows in its own colour scaled by 1.55, so a channel can pass 1: 0.88 becomes
        // 1.364. An unlit cube emits nothing.
        const Rgb emissive = lit ? Rgb{c[0] * 1.55f, c[1] * 1.55f, c[2] * 1.55f} : Rgb{0.0f, 0.0f, 0.0f};
        plan.add(name, staging_transform(position, scale), builtin_mesh(MeshKind::Cube),
                     staging_material(Rgba{c[0], c[1], c[2], 1.0f}, 0.1f, lit ? 0.25f : 0.55f, emissive), kSceneTag);
    };
    // Grows by one unit for each 5000 of balance, from 1 up to 5.5: 2500 gives 1.5, 14800 gives
    // 3.96, and the cap is reached at 22500.
    const float h = std::clamp(static_cast<float>(st.canonical_eur_balance) / 5000.0f + 1.0f, 1.0f, 5.5f);
    const std::string& tier = st.home_tier;
    // The heights do not follow the order of the tier list: a villa (5.2) stands above a penthouse
    // (4.2). "none" and unknown words get 1.
    const float d = tier == "studio"      ? 2.0f
                    : tier == "apartment" ? 3.0f
                    : tier == "penthouse" ? 4.2f
                    : tier == "villa"     ? 5.2f
                                          : 1.0f;
    // Revision 12 gives 12 * 0.14 + 1.2 = 2.88; from revision 29 on the height stays at 5.2.
    const float u = std::clamp(static_cast<float>(repo.profile_revision) * 0.14f + 1.2f, 1.2f, 5.2f);
    // The share of 45 seconds of silence still left: 14000 ms gives about 0.69. The floor of 0.15
    // applies from 38250 ms and keeps the meter from shrinking to nothing.
    const float m = std::clamp(1.0f - static_cast<float>(on.heartbeat_silence_ms) / 45000.0f, 0.15f, 1.0f);

    spawn("Flos_StorageV7Vault", {-24.0, 1.4, -24.0}, {2.2f, 2.8f, 2.2f}, true,
          st.fail_closed_blocked ? Rgb{0.94f, 0.22f, 0.24f} : Rgb{0.18f, 0.88f, 0.56f});
    // The centre is placed at half the height, so the pillar grows upwards from a fixed base; the
    // other cubes of variable height do the same.
    spawn("Flos_EuroRedenomPillar", {-19.0, h / 2.0f, -24.0}, {1.2f, h, 1.2f}, false, {0.96f, 0.78f, 0.24f});
    spawn("Flos_HomeTierBeacon", {-14.0, d / 2.0f, -24.0}, {1.4f, d, 1.4f}, false, {0.34f, 0.78f, 0.96f});
    // Carries two separate signals: the glow tells whether the phone is unlocked, the colour
    // whether the progress is consistent.
    spawn("Flos_ProgressConsistencyRail", {-9.0, 1.1, -24.0}, {1.8f, 2.2f, 0.8f}, st.phone_unlocked,
          st.progress_consistent ? Rgb{0.26f, 0.92f, 0.64f} : Rgb{0.96f, 0.26f, 0.26f});
    spawn("Flos_ApiBrowserAuthorityGate", {-3.0, 1.8, -24.0}, {2.4f, 3.6f, 0.55f}, api.browser_authority_bound,
          api.browser_authority_bound ? Rgb{0.2f, 0.94f, 0.8f} : Rgb{0.74f, 0.62f, 0.3f});
    const std::string& status = api.verification_status;
    // Green is the fallback, so it stands for "verified" and also for a status word not listed
    // here.
    spawn("Flos_VerificationStatusOrb", {2.0, 2.0, -24.0}, {1.3f, 1.3f, 1.3f}, true,
          status == "verification_pending"       ? Rgb{0.96f, 0.8f, 0.26f}
          : status == "verification_rejected"    ? Rgb{0.95f, 0.24f, 0.24f}
          : status == "verification_unavailable" ? Rgb{0.92f, 0.56f, 0.22f}
                                                 : Rgb{0.22f, 0.94f, 0.52f});
    // A recoverable supersede takes precedence over the repository status, so the tower is violet
    // even if the status is "conflict". Otherwise a status other than "ready", "loading" included,
    // shows red.
    spawn("Flos_RepoCasRevisionTower", {7.0, u / 2.0f, -24.0}, {1.4f, u, 1.4f}, repo.supersede_recoverable,
          repo.supersede_recoverable ? Rgb{0.72f, 0.42f, 0.96f}
          : repo.status == "ready"   ? Rgb{0.28f, 0.88f, 0.62f}
                                     : Rgb{0.92f, 0.34f, 0.28f});
    spawn("Flos_OnlineRouteGuardShield", {12.0, 1.6, -24.0}, {1.8f, 3.2f, 0.5f}, true,
          on.live_route_valid ? Rgb{0.22f, 0.9f, 0.5f} : Rgb{0.96f, 0.18f, 0.22f});
    // The pair shows each side's own preparation, not the barrier result: both can glow in the
    // "loading" phase while the barrier is closed.
    spawn("Flos_DualEngineBarrierLeft", {17.0, 1.8, -25.4}, {0.95f, 3.6f, 0.95f}, on.my_prepared,
          on.my_prepared ? Rgb{0.24f, 0.94f, 0.68f} : Rgb{0.55f, 0.55f, 0.62f});
    spawn("Flos_DualEngineBarrierRight", {17.0, 1.8, -22.6}, {0.95f, 3.6f, 0.95f}, on.opponent_prepared,
          on.opponent_prepared ? Rgb{0.24f, 0.94f, 0.68f} : Rgb{0.95f, 0.72f, 0.24f});
    // Here the glow is a warning: the meter lights up once the grace is exceeded, while its height
    // falls as the silence grows.
    spawn("Flos_HeartbeatGraceMeter", {22.0, 1.5f * m, -24.0}, {1.2f, 3.0f * m, 1.2f}, !on.within_heartbeat_grace,
          on.within_heartbeat_grace ? Rgb{0.26f, 0.84f, 0.96f} : Rgb{0.96f, 0.24f, 0.24f});
    spawn("Flos_CompletionReceiptAnchor", {27.0, 1.0, -24.0}, {1.6f, 2.0f, 1.6f}, on.confirmed_exit,
          on.confirmed_exit ? Rgb{0.94f, 0.76f, 0.28f} : Rgb{0.34f, 0.64f, 0.92f});
    return plan;
}

std::string ZuzadereViviStorageOnlineSessionDirector::to_football_life_online_session_audit_json() const {
    const StorageSummary st = active_storage_summary();
    const ApiAuthoritySummary api = active_api_authority_summary();
    const RepositorySummary repo = active_repository_summary();
    const OnlineSessionSummary on = active_online_session_summary();
    // In these nested braces a list of pairs that each begin with a string becomes a JSON object,
    // so the key must come first in its pair. The heartbeat figures 5000, 1000 and 30 repeat
    // literals used in the online summary and must be changed along with them.
    // `knownEndReasonCount` is 10 because the list of end reasons has 11 entries, one of them the
    // empty text for no end yet.
    const nlohmann::json doc = {
        {"apiAuthority",
         {{"browserAuthorityBound", api.browser_authority_bound},
          {"commandCount", api.command_count},
          {"expectedScenario", api.expected_scenario},
          {"pollAfterMs", api.poll_after_ms},
          {"replayMaxPhysicsTicks", kFlosReplayMaxPhysicsTicks},
          {"replayMaxRecords", 20000},
          {"reservedPhysicsTicks", api.reserved_physics_ticks},
          {"rewardEligible", api.reward_eligible},
          {"sessionPurpose", api.session_purpose},
          {"verificationEnvelopeValid", api.verification_envelope_valid},
          {"verificationReason", api.verification_reason},
          {"verificationStatus", api.verification_status}}},
        {"onlineSession",
         {{"confirmedExit", on.confirmed_exit},
          {"dualEngineBarrierOpen", on.dual_engine_barrier_open},
          {"endReason", on.end_reason},
          {"heartbeatFailures", on.heartbeat_failures},
          {"heartbeatGraceMs", 45000},
          {"heartbeatIntervalMs", 5000},
          {"heartbeatReadyWaitMs", 1000},
          {"heartbeatReadyWaitPolls", 30},
          {"heartbeatSilenceMs", on.heartbeat_silence_ms},
          {"heartbeatWallGraceMs", 75000},
          {"heartbeatWallMs", on.heartbeat_wall_ms},
          {"knownEndReasonCount", 10},
          {"liveRouteValid", on.live_route_valid},
          {"mode", on.mode},
          {"myPrepared", on.my_prepared},
          {"nextHeartbeatDelayMs", on.next_heartbeat_delay_ms},
          {"opponentPrepared", on.opponent_prepared},
          {"peerRttMs", on.peer_rtt_ms},
          {"phase", on.phase},
          {"withinHeartbeatGrace", on.within_heartbeat_grace}}},
        {"presetId", config.preset_id},
        {"repository",
         {{"casRevisionOk", repo.cas_revision_ok},
          {"expectedRevision", repo.expected_revision},
          {"importedLocalBackup", repo.imported_local_backup},
          {"legacyImport403Failopen", repo.legacy_import_403_failopen},
          {"profileRevision", repo.profile_revision},
          {"resolvedImportRace", repo.resolved_import_race},
          {"status", repo.status},
          {"supersedeActiveSession", repo.supersede_active_session},
          {"supersedeRecoverable", repo.supersede_recoverable}}},
        {"signature", "QUORFLOS1"},
        {"storage",
         {{"canonicalEurBalance", st.canonical_eur_balance},
          {"euroRedenomDivisor", 100},
          {"failClosedBlocked", st.fail_closed_blocked},
          {"homeTier", st.home_tier},
          {"initialStats",
           {{"dribbling", st.initial_stats.dribbling},
            {"finishing", st.initial_stats.finishing},
            {"pace", st.initial_stats.pace},
            {"passing", st.initial_stats.passing},
            {"stamina", st.initial_stats.stamina}}},
          {"legacyStateVersion", 6},
          {"migrationSource", st.migration_source},
          {"phoneUnlocked", st.phone_unlocked},
          {"position", st.position},
          {"progressConsistent", st.progress_consistent},
          {"rawBalance", st.raw_balance},
          {"stateVersion", st.state_version}}},
        {"subTab", 60},
        {"wave", 105},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
