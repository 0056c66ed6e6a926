// The Zuzadere Vivi storage and online session lab: rules, presets, summaries, audit and scene preview.
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/online/football_life_online_session_director.h"

namespace quor::jov::flos_test {
namespace {

using Director = ZuzadereViviStorageOnlineSessionDirector;

// Gives a Director with the preset applied. An unknown id is reported under its name, and the test
// runs on with the untouched starting state.
Director on_preset(std::string_view id) {
    Director d;
    EXPECT_TRUE(d.apply_preset(id)) << id;
    return d;
}

TEST(ZuzadereViviStorageOnlineSessionRules, StatsBalanceAndProgress) {
    // The set used for every position without a row of its own. Codes are matched by case, so "cf"
    // gets this one and not the striker values of "CF".
    const InitialStats other{51, 48, 56, 50, 57};
    EXPECT_EQ(flos_position_initial_stats("CF"), (InitialStats{52, 57, 49, 53, 51}));
    EXPECT_EQ(flos_position_initial_stats("LWF"), (InitialStats{56, 52, 51, 57, 50}));
    EXPECT_EQ(flos_position_initial_stats("AMF"), (InitialStats{55, 51, 57, 51, 52}));
    for (const std::string_view p : {"cf", "Cf", "", "CMF"}) EXPECT_EQ(flos_position_initial_stats(p), other) << p;
    // Divides by 100 and rounds halves up: 150 gives 2 and 250 gives 3, where rounding halves to
    // even would give 2 for both. Negative balances become 0.
    for (const auto& [in, out] : std::initializer_list<std::pair<std::int64_t, std::int64_t>>{
             {0, 0}, {-500, 0}, {1, 0}, {49, 0}, {50, 1}, {149, 1}, {150, 2}, {250, 3}, {249, 2}, {250000, 2500}})
        EXPECT_EQ(flos_redenominate_v6_balance(in), out) << in;
    // The accepted combination. Each of the three calls below changes one flag of it, the eighth,
    // the sixth and the second, and each change alone must be enough for a refusal.
    EXPECT_TRUE(flos_progress_consistent(true, false, false, true, false, true, true, true, true));
    EXPECT_FALSE(flos_progress_consistent(true, false, false, true, false, true, true, false, true));
    EXPECT_FALSE(flos_progress_consistent(true, false, false, true, false, false, true, true, true));
    EXPECT_FALSE(flos_progress_consistent(true, true, false, true, false, true, true, true, true));
}

TEST(ZuzadereViviStorageOnlineSessionRules, ApiAndOnlineSession) {
    // The purpose must match exactly. A trailing blank is enough to lose "career-match", and
    // unknown or empty purposes get "target-training".
    for (const auto& [purpose, scenario] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"first_1v1", "goalkeeper-one-on-one"}, {"practice_1v1", "goalkeeper-one-on-one"},
             {"weekly_objective", "career-match"}, {"training", "target-training"}, {"", "target-training"},
             {"weekly_objective ", "target-training"}})
        EXPECT_EQ(flos_scenario_for_purpose(purpose), scenario) << purpose;
    // A valid reason has 3 to 160 characters, with both ends of that range tested. It starts with
    // a lower-case letter or a digit; the marks - . : _ are allowed after that, but not blanks or
    // capitals.
    const struct {
        std::string reason;
        bool valid;
    } reasons[] = {{"ab", false},           {"abc", true},         {std::string(160, 'a'), true},
                   {std::string(161, 'a'), false}, {"abC", false}, {"-ab", false},
                   {"9a-b.c:d_e", true},    {"", false},           {"a b", false}};
    for (const auto& row : reasons) EXPECT_EQ(flos_is_valid_verification_reason(row.reason), row.valid) << row.reason;
    EXPECT_TRUE(flos_is_valid_online_end_reason("participant_left"));
    // One more character must fail, so the whole word is compared and not just its beginning.
    EXPECT_FALSE(flos_is_valid_online_end_reason("participant_left1"));
    EXPECT_FALSE(flos_is_valid_online_end_reason("Participant_left"));
    EXPECT_TRUE(flos_is_valid_online_end_reason("participant_authority_changed"));
    EXPECT_EQ(flos_online_phase_rank("finishing"), 3);
    // -1 stands for a phase outside the ranking. That is why "completed" can't be reached by an
    // advance further down.
    EXPECT_EQ(flos_online_phase_rank("completed"), -1);
    // Phases may be skipped going forward and a repeat of the same phase is accepted, but a step
    // back is refused.
    EXPECT_TRUE(flos_can_advance_online_phase("loading", "finishing", false, false, false, false));
    EXPECT_FALSE(flos_can_advance_online_phase("live", "connecting", false, false, false, false));
    EXPECT_TRUE(flos_can_advance_online_phase("live", "live", false, false, false, false));
    EXPECT_FALSE(flos_can_advance_online_phase("connecting", "completed", false, false, false, false));
    // The phases alone would allow this step; a flag set among the last four arguments blocks it.
    EXPECT_FALSE(flos_can_advance_online_phase("loading", "live", true, false, false, false));
    EXPECT_FALSE(flos_can_advance_online_phase("loading", "live", false, true, true, false));
    // The index picks 2000, 4000 or 8000 ms and is held to that range, so -3 gives the first and 7
    // the last. The second number is in seconds, and the longer wait wins: {1, 3} compares 4000
    // with 3000. The largest int must stop at the int limit, as multiplying it by 1000 would
    // overflow.
    const struct {
        std::int32_t index, after, delay;
    } delays[] = {{-3, 0, 2000}, {7, 0, 8000}, {0, 5, 5000}, {1, 3, 4000}, {2, -1, 8000}, {0, 2147483647, 2147483647}};
    for (const auto& row : delays) EXPECT_EQ(flos_heartbeat_retry_delay_ms(row.index, row.after), row.delay);
    // The first two numbers are added and may reach 45000 in total: 40000 + 5000 passes and 40001
    // + 5000 doesn't. The third has its own limit and must stay below 75000.
    EXPECT_TRUE(flos_heartbeat_within_grace(40000, 5000, 74999));
    EXPECT_FALSE(flos_heartbeat_within_grace(40001, 5000, 0));
    EXPECT_FALSE(flos_heartbeat_within_grace(0, 0, 75000));
    EXPECT_TRUE(flos_heartbeat_within_grace(-100, 45000, 0));
    // The sum doesn't fit in 32 bits. If it wrapped to a negative number, this long silence would
    // count as within the grace.
    EXPECT_FALSE(flos_heartbeat_within_grace(2147483647, 2147483647, 0));
    // The first two flags must both be set, and the third forbids the route even then.
    EXPECT_TRUE(flos_is_valid_live_route(true, true, false));
    EXPECT_FALSE(flos_is_valid_live_route(true, false, false));
    EXPECT_FALSE(flos_is_valid_live_route(true, true, true));
}

TEST(ZuzadereViviStorageOnlineSessionDirector, PresetsAndSummaries) {
    const Director d;
    // A new Director doesn't start from the bare config, whose value is 0. Tests of the starting
    // state therefore need a Director and not only a config.
    EXPECT_EQ(d.config.ready_wait_polls, 2);
    EXPECT_EQ(ZuzadereViviStorageOnlineSessionConfig{}.ready_wait_polls, 0);
    Director edited;
    edited.config.peer_rtt_ms = 1;
    // Taken after the edit, so the comparison proves that a refused id keeps the changed value and
    // doesn't load the starting state.
    const Director before = edited;
    EXPECT_FALSE(edited.apply_preset("V7-training-live-lockstep"));
    EXPECT_FALSE(edited.apply_preset(""));
    EXPECT_EQ(edited, before);

    const auto st = d.active_storage_summary();
    EXPECT_EQ(st.migration_source, "v7-backup");
    EXPECT_EQ(st.initial_stats, (InitialStats{52, 57, 49, 53, 51}));
    EXPECT_EQ(st.canonical_eur_balance, 2500);
    EXPECT_TRUE(st.progress_consistent);
    EXPECT_TRUE(st.phone_unlocked);
    const auto api = d.active_api_authority_summary();
    EXPECT_EQ(api.expected_scenario, "target-training");
    EXPECT_TRUE(api.reward_eligible);
    EXPECT_EQ(api.reserved_physics_ticks, 180000);
    EXPECT_TRUE(api.browser_authority_bound);
    EXPECT_TRUE(api.verification_envelope_valid);
    const auto repo = d.active_repository_summary();
    EXPECT_TRUE(repo.cas_revision_ok);
    EXPECT_FALSE(repo.supersede_recoverable);
    const auto on = d.active_online_session_summary();
    EXPECT_TRUE(on.dual_engine_barrier_open);
    EXPECT_TRUE(on.live_route_valid);
    EXPECT_EQ(on.next_heartbeat_delay_ms, 5000);
    EXPECT_TRUE(on.within_heartbeat_grace);

    const Director v6 = on_preset("v6-legacy-euro-migration");
    EXPECT_EQ(v6.active_storage_summary().canonical_eur_balance, 2500);
    EXPECT_EQ(v6.active_api_authority_summary().expected_scenario, "career-match");
    // The browser binding and the verification envelope are judged separately: this preset lacks
    // the first and still has a valid second.
    EXPECT_FALSE(v6.active_api_authority_summary().browser_authority_bound);
    EXPECT_TRUE(v6.active_api_authority_summary().verification_envelope_valid);
    EXPECT_FALSE(v6.active_online_session_summary().dual_engine_barrier_open);
    EXPECT_EQ(v6.active_online_session_summary().next_heartbeat_delay_ms, 1000);
    const Director cas = on_preset("cas-supersede-import-race");
    EXPECT_TRUE(cas.active_repository_summary().supersede_recoverable);
    EXPECT_TRUE(cas.active_api_authority_summary().verification_envelope_valid);
    EXPECT_EQ(cas.active_online_session_summary().next_heartbeat_delay_ms, 4000);
    EXPECT_TRUE(cas.active_online_session_summary().within_heartbeat_grace);
    const Director corrupt = on_preset("corrupt-v7-failclosed-ended");
    EXPECT_TRUE(corrupt.active_storage_summary().fail_closed_blocked);
    // Blocking on a corrupt save doesn't make the progress inconsistent; the two flags report
    // different things.
    EXPECT_TRUE(corrupt.active_storage_summary().progress_consistent);
    EXPECT_FALSE(corrupt.active_storage_summary().phone_unlocked);
    EXPECT_FALSE(corrupt.active_api_authority_summary().reward_eligible);
    EXPECT_TRUE(corrupt.active_api_authority_summary().verification_envelope_valid);
    EXPECT_FALSE(corrupt.active_online_session_summary().live_route_valid);
    EXPECT_EQ(corrupt.active_online_session_summary().next_heartbeat_delay_ms, 10000);
    EXPECT_FALSE(corrupt.active_online_session_summary().within_heartbeat_grace);

    Director e;
    e.config.corrupt_v7_fail_closed = true;
    e.config.migration_source = "v6-converted-backup";
    e.config.raw_balance = 250000;
    // While the block is on, the balance isn't converted, even though the source is a v6 backup:
    // 250000 stays 250000 and doesn't become 2500.
    EXPECT_EQ(e.active_storage_summary().canonical_eur_balance, 250000);
    e.config.corrupt_v7_fail_closed = false;
    e.config.raw_balance = -5;
    // The raw balance is reported as 0 too, so a negative input shows up in neither field.
    EXPECT_EQ(e.active_storage_summary().raw_balance, 0);
    EXPECT_EQ(e.active_storage_summary().canonical_eur_balance, 0);
    // The reserved ticks are held to 1..360000: a budget of 0 still reserves one tick, and 999999
    // is cut.
    const struct {
        std::int32_t budget, reserved;
    } ticks[] = {{0, 1}, {999999, 360000}};
    for (const auto& row : ticks) {
        Director t;
        t.config.physics_tick_budget = row.budget;
        EXPECT_EQ(t.active_api_authority_summary().reserved_physics_ticks, row.reserved);
    }
    // The reported delay is held to 250..60000, but validity is judged on the value as configured.
    // 60001 is therefore shown as 60000 and is still invalid, while a true 60000 passes.
    const struct {
        std::int32_t poll, reported;
        bool valid;
    } polls[] = {{100, 250, false}, {60000, 60000, true}, {60001, 60000, false}};
    for (const auto& row : polls) {
        Director p = on_preset("v6-legacy-euro-migration");
        p.config.poll_after_ms = row.poll;
        EXPECT_EQ(p.active_api_authority_summary().poll_after_ms, row.reported);
        EXPECT_EQ(p.active_api_authority_summary().verification_envelope_valid, row.valid) << row.poll;
    }
    Director v;
    // A blank breaks the rule for reasons, and that alone makes the envelope invalid.
    v.config.verification_reason = "has blank";
    EXPECT_FALSE(v.active_api_authority_summary().verification_envelope_valid);
    // With the bad reason gone, it is the unknown status that must cause the refusal.
    v.config.verification_status = "other";
    v.config.verification_reason.clear();
    EXPECT_FALSE(v.active_api_authority_summary().verification_envelope_valid);
    Director r;
    // Revisions start at 1. Zeros on both sides are raised to 1 and then match.
    r.config.profile_revision = 0;
    r.config.expected_revision = 0;
    EXPECT_EQ(r.active_repository_summary().profile_revision, 1);
    EXPECT_TRUE(r.active_repository_summary().cas_revision_ok);
    Director x = on_preset("cas-supersede-import-race");
    // The untouched preset is recoverable; a mismatch of 12 against 13 takes that away along with
    // the revision check.
    x.config.profile_revision = 12;
    x.config.expected_revision = 13;
    EXPECT_FALSE(x.active_repository_summary().cas_revision_ok);
    EXPECT_FALSE(x.active_repository_summary().supersede_recoverable);
    Director m;
    // The route rules don't bind the local mode, so the forbidden flag has no effect here.
    m.config.online_mode = "local";
    m.config.live_route_forbidden = true;
    EXPECT_TRUE(m.active_online_session_summary().live_route_valid);
    // The barrier stays open while a match is finishing and closes with "completed".
    m.config.online_phase = "finishing";
    EXPECT_TRUE(m.active_online_session_summary().dual_engine_barrier_open);
    m.config.online_phase = "completed";
    EXPECT_FALSE(m.active_online_session_summary().dual_engine_barrier_open);
    Director load = on_preset("v6-legacy-euro-migration");
    // A higher count of ready polls slows the heartbeat: the preset's own count gives 1000 ms, and
    // 30 gives 5000.
    load.config.ready_wait_polls = 30;
    EXPECT_EQ(load.active_online_session_summary().next_heartbeat_delay_ms, 5000);
}

TEST(ZuzadereViviStorageOnlineSessionAudit, Documents) {
    const nlohmann::json a = nlohmann::json::parse(Director{}.to_football_life_online_session_audit_json());
    EXPECT_EQ(a["signature"], "QUORFLOS1");
    EXPECT_EQ(a["subTab"], 60);
    EXPECT_EQ(a["wave"], 105);
    // The sizes catch a field that is added, dropped or renamed to an existing key, which the
    // single lookups would miss. A change to the document has to be repeated here.
    EXPECT_EQ(a.size(), 8u);
    EXPECT_EQ(a["storage"].size(), 12u);
    EXPECT_EQ(a["apiAuthority"].size(), 12u);
    EXPECT_EQ(a["repository"].size(), 9u);
    EXPECT_EQ(a["onlineSession"].size(), 20u);
    // An empty reason is written as an empty text, not left out and not null.
    EXPECT_EQ(a["apiAuthority"]["verificationReason"], "");
    // 53 is the fourth number of the "CF" row, which ties the order of the stats to their names in
    // the document.
    EXPECT_EQ(a["storage"]["initialStats"]["pace"], 53);
    const nlohmann::json c =
        nlohmann::json::parse(on_preset("corrupt-v7-failclosed-ended").to_football_life_online_session_audit_json());
    EXPECT_EQ(c["storage"]["migrationSource"], "corrupt-v7-failclosed");
    EXPECT_EQ(c["repository"]["status"], "conflict");
    EXPECT_EQ(c["onlineSession"]["nextHeartbeatDelayMs"], 10000);
    EXPECT_EQ(c["onlineSession"]["confirmedExit"], true);
    // Matches the third number of the fallback set, so passing comes third in the stats.
    EXPECT_EQ(c["storage"]["initialStats"]["passing"], 56);
}

// Finds an entity by name and gives null when there is none. When names repeat, the first one
// counts.
const Entity* named(const Scene& scene, std::string_view name) {
    for (const Entity& e : scene.entities)
        if (e.name == name) return &e;
    return nullptr;
}

TEST(ZuzadereViviStorageOnlineSessionStaging, TwelveMarkers) {
    Scene scene;
    const std::uint64_t other = scene.spawn("o", Transform64{});
    // This entity stands for the rest of the scene and must survive both staging runs.
    scene.get(other)->tag = "Other";
    const Director d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    // Staging again must end with the same twelve markers and not with twelve more, as the count
    // by tag confirms.
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    std::size_t tagged = 0;
    for (const Entity& e : scene.entities) tagged += e.tag == Director::kSceneTag ? 1 : 0;
    EXPECT_EQ(tagged, 12u);
    EXPECT_NE(scene.get(other), nullptr);
    // The height is 1 plus the balance divided by 5000: the default 2500 gives 1.5.
    EXPECT_FLOAT_EQ(named(scene, "Flos_EuroRedenomPillar")->transform.scale.y, 1.5f);
    EXPECT_FLOAT_EQ(named(scene, "Flos_HomeTierBeacon")->transform.scale.y, 2.0f);
    EXPECT_FLOAT_EQ(named(scene, "Flos_HeartbeatGraceMeter")->transform.scale.y, 3.0f);
    Director rich;
    // 38250 ms of silence leave 6750 of the 45000 ms grace, a share of 0.15. Of the full height of
    // 3.0 that is 0.45.
    rich.config.heartbeat_silence_ms = 38250;
    rich.config.raw_balance = 0;
    Scene s;
    apply_staging_plan(s, rich.staging_plan());
    EXPECT_FLOAT_EQ(named(s, "Flos_EuroRedenomPillar")->transform.scale.y, 1.0f);
    // Half of the height 1.0, so the pillar's foot rests at zero; the position has to change
    // together with the scale.
    EXPECT_DOUBLE_EQ(named(s, "Flos_EuroRedenomPillar")->transform.position.y, 0.5);
    EXPECT_NEAR(named(s, "Flos_HeartbeatGraceMeter")->transform.scale.y, 0.45f, 1e-6);
    // 22500 / 5000 = 4.5, plus 1 makes 5.5. A second scene keeps the earlier markers out of the
    // lookup.
    rich.config.raw_balance = 22500;
    Scene s2;
    apply_staging_plan(s2, rich.staging_plan());
    EXPECT_FLOAT_EQ(named(s2, "Flos_EuroRedenomPillar")->transform.scale.y, 5.5f);
    Scene c;
    apply_staging_plan(c, on_preset("corrupt-v7-failclosed-ended").staging_plan());
    // The corrupt save turns the vault red, and the conflict in the repository colours its tower
    // in a similar tone.
    EXPECT_EQ(named(c, "Flos_StorageV7Vault")->material.base_color, (Rgba{0.94f, 0.22f, 0.24f, 1.0f}));
    EXPECT_EQ(named(c, "Flos_HeartbeatGraceMeter")->material.roughness, 0.25f);
    EXPECT_EQ(named(c, "Flos_RepoCasRevisionTower")->material.base_color, (Rgba{0.92f, 0.34f, 0.28f, 1.0f}));
}

}  // namespace
}  // namespace quor::jov::flos_test
