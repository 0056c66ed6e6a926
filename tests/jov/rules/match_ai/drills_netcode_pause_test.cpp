/*
 * Exercises the practice drills, street pitch sizes, drill props, a simulated lockstep connection
 * and the online pause by calling them directly and comparing against fixed numbers. The drill
 * session, the simulator and the pause director keep state: a test makes its own, and later
 * expectations build on the counters and phases that earlier calls left, so the order of calls
 * matters. Staging works on a Scene, where a new drill plan replaces the props of the last one.
 * The other checks cover lookups and calculations that answer odd input with a fallback, a clamp
 * or a refusal.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/match_ai/lockstep_netcode.h"
#include "jov/rules/match_ai/online_tactical_pause.h"
#include "jov/rules/match_ai/street_venue_drills.h"
#include "jov/rules/match_ai/training_drills.h"

namespace quor::jov {
namespace {

constexpr float kInfF = std::numeric_limits<float>::infinity();
constexpr float kNaNF = std::numeric_limits<float>::quiet_NaN();

std::size_t count_tagged(const Scene& scene, std::string_view tag) {
    std::size_t n = 0;
    for (const Entity& e : scene.entities) n += e.tag == tag;
    return n;
}

// Ids are matched by exact case. The spec lookup does not fail on a wrong id but falls back to
// free practice, and so does reset, so a caller that must tell a wrong id apart has to ask
// is_valid_training_scenario_id.
TEST(TrainingScenarios, CatalogueLookups) {
    EXPECT_EQ(all_training_scenarios().size(), 15u);
    EXPECT_STREQ(training_scenario_spec("").id, "free-practice");
    EXPECT_STREQ(training_scenario_spec("Penalty").id, "free-practice");
    EXPECT_STREQ(training_scenario_spec("goalkick").label_en, "Goal Kicks");
    EXPECT_FALSE(is_valid_training_scenario_id("Penalty"));
    EXPECT_TRUE(is_valid_training_scenario_id("1v1"));
    TrainingDrillSession s;
    s.reset("nope");
    EXPECT_EQ(s.scenario_id, "free-practice");
}

TEST(TrainingDrillSession, DribblingGatesCreditOnceAtTheLastGate) {
    TrainingDrillSession s;
    s.reset("dribbling");
    s.begin_attempt();
    // The first four gates return false because only the fifth completes the run. A sixth call
    // changes nothing, which keeps successes at 1, and the score text then reads successes, then
    // attempts.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(s.advance_gate());
    EXPECT_TRUE(s.advance_gate());
    EXPECT_FALSE(s.advance_gate());
    EXPECT_EQ(s.successes, 1u);
    const TrainingDrillHud en = s.hud(false);
    EXPECT_EQ(en.primary_label, "COMPLETED");
    EXPECT_EQ(en.score_text, "1 - 1");
    EXPECT_EQ(en.detail_text, "GATE 5/5");
    EXPECT_EQ(s.hud(true).detail_text, "KAPI 5/5");
}

TEST(TrainingDrillSession, ShotsAreCountedOnceAndCreditedByQualifiedId) {
    TrainingDrillSession s;
    s.reset("long-shot");
    // The fourth value decides for this drill: 23.9 is counted as an attempt but does not qualify,
    // while 24.0 below does. An unqualified shot leaves qualified_shot_id at 0.
    TrainingShotEvent near{7, false, true, 23.9f, 3.0f, false};
    EXPECT_TRUE(s.observe_shot(near));
    EXPECT_FALSE(s.observe_shot(near));  // same id
    EXPECT_EQ(s.attempts, 1u);
    EXPECT_EQ(s.qualified_shot_id, 0u);
    // Naming shot 7 fails because it did not qualify. Passing 0 names no shot and is credited, but
    // just once for the attempt.
    EXPECT_FALSE(s.complete_success(7));
    EXPECT_TRUE(s.complete_success(0));
    EXPECT_FALSE(s.complete_success(0));

    TrainingShotEvent far{8, false, true, 24.0f, 3.0f, false};
    EXPECT_TRUE(s.observe_shot(far));
    EXPECT_EQ(s.qualified_shot_id, 8u);
    EXPECT_TRUE(s.complete_success(8));
    s.begin_attempt();
    EXPECT_FALSE(s.complete_success(8));  // credited last, even after a new attempt
    // Two credits (one by id 0, one by id 8) over the two observed shots. The begin_attempt call
    // above does not raise the second number in this drill.
    EXPECT_EQ(s.hud(false).detail_text, "LONG 2/2");

    s.reset("ground-shot");
    // Here the fifth value decides: -1.55 qualifies and 1.56 does not, unless the last flag is
    // set, as in shot 3. Shot 2 also shows that a newer unqualified shot clears the id left by
    // shot 1.
    EXPECT_TRUE(s.observe_shot({1, false, true, 10.0f, -1.55f, false}));
    EXPECT_EQ(s.qualified_shot_id, 1u);
    EXPECT_TRUE(s.observe_shot({2, false, true, 10.0f, 1.56f, false}));
    EXPECT_EQ(s.qualified_shot_id, 0u);
    EXPECT_TRUE(s.observe_shot({3, false, true, 10.0f, 1.56f, true}));
    EXPECT_EQ(s.qualified_shot_id, 3u);
    EXPECT_FALSE(s.observe_shot({4, true, true, 10.0f, 0.0f, true}));  // saved

    s.reset("goalkeeper");
    // The goalkeeper drill turns the second flag round: the shot without it is ignored and the one
    // with it is counted, the opposite of the ground shot drill above.
    EXPECT_FALSE(s.observe_shot({1, false, true, 10.0f, 0.0f, false}));
    EXPECT_TRUE(s.observe_shot({2, true, false, 10.0f, 0.0f, false}));
    EXPECT_TRUE(s.complete_success(0));
    EXPECT_FALSE(s.complete_success(0));
    EXPECT_EQ(s.hud(true).primary_label, "KURTARIŞ");
}

TEST(TrainingDrillSession, CountersStopAtTheTopInsteadOfWrapping) {
    TrainingDrillSession s;
    s.reset("defending");
    // The largest 32-bit value; one more would wrap the count to 0 and the HUD would show a fresh
    // session.
    s.attempts = 0xFFFFFFFFu;
    s.begin_attempt();
    EXPECT_EQ(s.attempts, 0xFFFFFFFFu);
}

TEST(TrainingDrillSession, FreshHudReadsLow) {
    // No reset is called, so this pins what the member defaults show before a scenario is chosen.
    TrainingDrillSession s;
    const TrainingDrillHud h = s.hud(false);
    EXPECT_EQ(h.primary_label, "GOALS");
    EXPECT_EQ(h.secondary_label, "SHOTS");
    EXPECT_EQ(h.score_text, "0 - 0");
    EXPECT_EQ(h.detail_text, "LOW 0/0");
    EXPECT_EQ(s.hud(true).detail_text, "YERDEN 0/0");
}

TEST(StreetVenue, ProfilesForVenueGoalAndSideSize) {
    struct Case {
        const char* venue;
        const char* goal;
        int players;
        float half_length, half_width, goal_half, goal_height, box_depth, box_half;
        bool artificial;
        const char* venue_out;
        const char* goal_out;
    };
    // In these rows the box half width is 0.58 of the pitch half width (13.16 gives 7.6328). The
    // box depth is 2.8 times the goal half width, 2.35 giving 6.58, except in the two rows with
    // the shortest pitch, where it is 0.34 of the half length: 0.34 × 15.36 = 5.2224. The "arena"
    // row has an unknown venue, an unknown goal and 0 players, and gets the turf court, the small
    // goal and the one-a-side pitch.
    for (const Case& c : {
             Case{"turf-court", "small", 5, 22.272f, 13.16f, 2.35f, 1.78f, 6.58f, 7.6328f, true, "turf-court", "small"},
             Case{"turf-court", "mini", 1, 15.36f, 9.8f, 1.55f, 1.25f, 5.2224f, 5.684f, true, "turf-court", "mini"},
             Case{"street-stadium", "standard", 6, 36.0f, 23.0f, 3.3f, 2.22f, 9.24f, 13.34f, false, "street-stadium",
                  "standard"},
             Case{"arena", "huge", 0, 15.36f, 9.8f, 2.35f, 1.78f, 5.2224f, 5.684f, true, "turf-court", "small"},
             Case{"small-field", "small", 9, 31.0f, 20.0f, 2.35f, 1.78f, 6.58f, 11.6f, false, "small-field", "small"},
         }) {
        const StreetVenueProfile p = compute_street_venue_profile(c.venue, c.goal, c.players);
        EXPECT_EQ(p.venue_id, c.venue_out);
        EXPECT_EQ(p.goal_size_id, c.goal_out);
        EXPECT_FLOAT_EQ(p.half_length_m, c.half_length) << c.venue << c.players;
        EXPECT_FLOAT_EQ(p.half_width_m, c.half_width) << c.venue << c.players;
        EXPECT_FLOAT_EQ(p.goal_half_width_m, c.goal_half);
        EXPECT_FLOAT_EQ(p.goal_height_m, c.goal_height);
        EXPECT_FLOAT_EQ(p.box_depth_m, c.box_depth) << c.venue << c.players;
        EXPECT_FLOAT_EQ(p.box_half_width_m, c.box_half) << c.venue << c.players;
        EXPECT_EQ(p.artificial_turf, c.artificial);
    }
    // Side sizes are held to 1 to 6, so 9 becomes 6 and -4 becomes 1, even when both ids are
    // unknown.
    EXPECT_EQ(compute_street_venue_profile("x", "y", 9).players_per_side, 6);
    EXPECT_EQ(compute_street_venue_profile("x", "y", -4).players_per_side, 1);
    EXPECT_TRUE(is_valid_street_goal_size_id("mini"));
    EXPECT_FALSE(is_valid_street_venue_id("Turf-court"));
}

TEST(DrillStaging, GroupsReplaceEachOther) {
    Scene scene;
    // This entity shares its name with a prop but lacks the tag. It must survive every staging,
    // which shows that old props are found by tag and not by name.
    const auto keep = scene.spawn("Slalom Gate 1 L", Transform64{});
    EXPECT_EQ(apply_staging_plan(scene, training_drill_plan("dribbling")), 10u);
    EXPECT_EQ(apply_staging_plan(scene, training_drill_plan("dribbling")), 10u);
    EXPECT_EQ(count_tagged(scene, "TrainingProp"), 10u);
    // Index 0 is the kept entity, so the props start at 1. Gates are laid left then right, which
    // puts the right post of gate 2 at index 4. The reference is read before the next staging
    // replaces the props.
    const Entity& first = scene.entities[1];
    EXPECT_EQ(first.name, "Slalom Gate 1 L");
    EXPECT_EQ(first.transform.position.x, -12.0);
    EXPECT_DOUBLE_EQ(first.transform.position.z, -4.6);
    EXPECT_EQ(first.mesh->kind, MeshKind::Cylinder);
    EXPECT_EQ(scene.entities[4].name, "Slalom Gate 2 R");
    EXPECT_DOUBLE_EQ(scene.entities[4].transform.position.z, 4.6);

    EXPECT_EQ(apply_staging_plan(scene, training_drill_plan("corner")), 3u);
    // The five props stand alone: the three of the corner drill are gone, not added to.
    EXPECT_EQ(apply_staging_plan(scene, training_drill_plan("freekick")), 5u);
    EXPECT_EQ(count_tagged(scene, "TrainingProp"), 5u);
    EXPECT_EQ(apply_staging_plan(scene, training_drill_plan("penalty")), 3u);
    EXPECT_EQ(count_tagged(scene, "TrainingProp"), 3u);
    // An unknown drill still stages three props, so the scene is not left empty or with the
    // penalty set.
    EXPECT_EQ(apply_staging_plan(scene, training_drill_plan("no-such-drill")), 3u);
    EXPECT_EQ(scene.entities.back().name, "Drill Zone Wing R");
    EXPECT_EQ(scene.entities.back().material.base_color, (Rgba{1.0f, 0.8f, 0.22f, 1.0f}));
    EXPECT_NE(scene.get(keep), nullptr);
}

TEST(LockstepNetcode, BurstAtZeroLossCountsBytesAndCheckpoints) {
    LockstepNetcodeSimulator sim;
    // A new simulator has already run a burst of 128 frames, so its report and samples are filled
    // before the first call.
    EXPECT_EQ(sim.last.frames, 128);
    EXPECT_EQ(sim.samples.size(), 128u);

    NetImpairmentConfig c;
    c.latency_ms = 52.0f;
    c.jitter_ms = 12.0f;
    c.loss_pct = 0.0f;
    c.input_delay_frames = 3;
    const LockstepBurstReport r = sim.run_burst(c, 250);
    EXPECT_EQ(r.frames, 250);
    EXPECT_EQ(r.lost_packets, 0);
    EXPECT_EQ(r.checkpoints, 5);
    EXPECT_FLOAT_EQ(r.bandwidth_kbps, 74.768f);
    // The burst has 250 frames but the window holds 128 samples, so the latency figures describe
    // the window and not the whole burst.
    EXPECT_EQ(r.latency.sample_count, 128u);
    EXPECT_EQ(sim.samples.size(), 128u);
    EXPECT_EQ(sim.last.checkpoints, 5);

    // Burst lengths are held to 10 to 2000 frames.
    EXPECT_EQ(sim.run_burst(c, 5).frames, 10);
    EXPECT_EQ(sim.run_burst(c, 5000).frames, 2000);
    EXPECT_EQ(sim.samples.capacity(), 128u);  // the window never grows
}

TEST(LockstepNetcode, SeedsClampsAndGrades) {
    LockstepNetcodeSimulator a, b;
    NetImpairmentConfig c;
    c.latency_ms = 88.0f;
    c.jitter_ms = 22.0f;
    c.loss_pct = 1.8f;
    c.input_delay_frames = 4;
    c.clock_sync_pacing = true;
    // Seed 0 is replaced by 2027065. Two fresh simulators are used so that both runs start from
    // the same state, and equal samples show that the whole random sequence is the same.
    c.seed = 0;
    const LockstepBurstReport r0 = a.run_burst(c, 250);
    c.seed = 2027065;
    const LockstepBurstReport r1 = b.run_burst(c, 250);
    EXPECT_EQ(r0.lost_packets, r1.lost_packets);
    EXPECT_EQ(r0.stall_frames, r1.stall_frames);
    EXPECT_EQ(r0.clock_corrections, r1.clock_corrections);
    EXPECT_EQ(r0.latency.median_ms, r1.latency.median_ms);
    EXPECT_EQ(a.samples, b.samples);

    NetImpairmentConfig flat;
    const LockstepBurstReport f = a.run_burst(flat, 100);
    // The default impairment gives 0.5 ms, and the non-finite settings further down must give the
    // same figure.
    EXPECT_EQ(f.latency.median_ms, 0.5f);
    EXPECT_EQ(f.grade, NetworkQualityGrade::Excellent);
    flat.loss_pct = 0.5f;
    EXPECT_EQ(a.run_burst(flat, 100).grade, NetworkQualityGrade::Good);
    flat.loss_pct = 30.0f;
    const LockstepBurstReport heavy = a.run_burst(flat, 2000);
    EXPECT_EQ(heavy.grade, NetworkQualityGrade::Critical);
    // Over 2000 frames a loss of 30 % would be about 600 packets and a quarter is about 500, so
    // the two bounds bracket the lower figure.
    EXPECT_GT(heavy.lost_packets, 400);  // about a quarter, not 30 %
    EXPECT_LT(heavy.lost_packets, 600);

    NetImpairmentConfig hostile;
    hostile.latency_ms = kNaNF;
    hostile.jitter_ms = kInfF;
    hostile.loss_pct = kNaNF;
    const LockstepBurstReport h = a.run_burst(hostile, 50);
    EXPECT_EQ(h.latency.median_ms, 0.5f);
    EXPECT_EQ(h.lost_packets, 0);

    // Latency comes first and loss second. Each of the first four calls raises just one of them,
    // so the grade comes from that one alone. NaN in both counts as no impairment.
    EXPECT_EQ(grade_network_quality(220.0f, 0.0f), NetworkQualityGrade::Critical);
    EXPECT_EQ(grade_network_quality(0.0f, 5.0f), NetworkQualityGrade::Poor);
    EXPECT_EQ(grade_network_quality(100.0f, 0.0f), NetworkQualityGrade::Fair);
    EXPECT_EQ(grade_network_quality(45.0f, 0.0f), NetworkQualityGrade::Good);
    EXPECT_EQ(grade_network_quality(kNaNF, kNaNF), NetworkQualityGrade::Excellent);
    // A value outside the enum gets the id "good", the same grade that clear() leaves behind.
    EXPECT_STREQ(network_quality_grade_id(static_cast<NetworkQualityGrade>(7)), "good");
    EXPECT_STREQ(network_quality_grade_label_tr(NetworkQualityGrade::Poor), "Zayıf");
    // The result is dereferenced without a check, so a renamed preset would crash here. An id that
    // does not match in case gives a null pointer, unlike the scenario lookup, which falls back.
    EXPECT_EQ(find_net_impairment_preset("mobile_4g")->input_delay_frames, 4);
    EXPECT_EQ(find_net_impairment_preset("Mobile_4g"), nullptr);
    EXPECT_EQ(all_net_impairment_presets().size(), 6u);

    a.clear();
    EXPECT_TRUE(a.samples.empty());
    // Clearing does not return to the constructed state: a new simulator reports 128 frames, a
    // cleared one reports none.
    EXPECT_EQ(a.last.frames, 0);
    EXPECT_EQ(a.last.grade, NetworkQualityGrade::Good);
}

TEST(LockstepNetcode, LatencySummaryAndActionFrames) {
    // NaN and the negative sample are dropped, leaving 3 and 5. The median of an even count is the
    // mean of the middle two, so 4.
    const LatencySummary s = summarize_latency_samples({5.0f, kNaNF, -1.0f, 3.0f});
    EXPECT_EQ(s.sample_count, 2u);
    EXPECT_EQ(s.median_ms, 4.0f);
    EXPECT_EQ(s.p95_ms, 5.0f);
    EXPECT_EQ(s.max_ms, 5.0f);
    std::vector<float> tens(20, 10.0f);
    // The single 11 sorts to index 19, one past the 95th percentile, so it must not show up there.
    tens[19] = 11.0f;
    EXPECT_EQ(summarize_latency_samples(tens).p95_ms, 10.0f);  // index 18
    // Negative zero is not less than zero and is kept as a sample.
    EXPECT_EQ(summarize_latency_samples({-0.0f}).sample_count, 1u);
    EXPECT_EQ(summarize_latency_samples({}).sample_count, 0u);

    LockstepActionFrame ok;
    ok.action = 1;
    EXPECT_TRUE(validate_lockstep_action_frame(ok));
    struct Case {
        void (*mutate)(LockstepActionFrame&);
        bool valid;
    };
    // Each row changes one field of a valid frame, so a refusal can only come from that field. The
    // axis limit has a small tolerance: 1.0001 passes and 1.001 does not. Lambdas without captures
    // convert to the plain function pointer.
    for (const Case& c : {
             Case{[](LockstepActionFrame& f) { f.action = 0; }, false},
             Case{[](LockstepActionFrame& f) { f.action = 9; }, false},
             Case{[](LockstepActionFrame& f) { f.action = -1; }, true},
             Case{[](LockstepActionFrame& f) { f.action = 20; }, true},
             Case{[](LockstepActionFrame& f) { f.slot = 32; }, false},
             Case{[](LockstepActionFrame& f) { f.modifiers = 16; }, false},
             Case{[](LockstepActionFrame& f) { f.direction = 9; }, false},
             Case{[](LockstepActionFrame& f) { f.axis_y = 1.0001f; }, true},
             Case{[](LockstepActionFrame& f) { f.axis_y = 1.001f; }, false},
             Case{[](LockstepActionFrame& f) { f.params[2] = kInfF; }, false},
             Case{[](LockstepActionFrame& f) { f.axis_x = kNaNF; }, false},
             Case{[](LockstepActionFrame& f) { f.aux = 0xFFFFFFFFu; }, true},
         }) {
        LockstepActionFrame f = ok;
        c.mutate(f);
        EXPECT_EQ(validate_lockstep_action_frame(f), c.valid);
    }
}

TEST(OnlineTacticalPause, TransitionTable) {
    using P = TacticalPausePhase;
    OnlineTacticalPauseDirector d;
    EXPECT_EQ(d.phase, P::Idle);
    // The largest 32-bit value marks that there is no stoppage, which keeps tick 0 usable as a
    // real one.
    EXPECT_EQ(d.stoppage_tick, 0xFFFFFFFFu);
    EXPECT_FALSE(d.enter_safe_stoppage(5));
    EXPECT_EQ(d.remaining_ms, 0);

    EXPECT_TRUE(d.request_pause(0));
    EXPECT_EQ(d.phase, P::Queued);
    EXPECT_FALSE(d.request_pause(1));  // one pause at a time
    EXPECT_EQ(d.pauses_used[0], 0);     // charged at the stoppage
    // A negative tick is stored as 0 and does not wrap to a huge unsigned number.
    EXPECT_TRUE(d.enter_safe_stoppage(-7));
    EXPECT_EQ(d.phase, P::Paused);
    EXPECT_EQ(d.stoppage_tick, 0u);
    EXPECT_EQ(d.pauses_used[0], 1);
    EXPECT_EQ(d.remaining_ms, 30000);

    // The second argument must lie in 0 to 60000. A refused commit does not use up the side's
    // turn, so the third call succeeds, and after that the same side cannot commit again.
    EXPECT_FALSE(d.commit_tactics(0, 60001));
    EXPECT_FALSE(d.commit_tactics(0, -1));
    EXPECT_TRUE(d.commit_tactics(0, 60000));
    EXPECT_FALSE(d.commit_tactics(0, 10));
    EXPECT_EQ(d.phase, P::Paused);
    // The second side's commit is what ends the pause; the 30000 ms window need not run out.
    EXPECT_TRUE(d.commit_tactics(1, 59392));
    EXPECT_EQ(d.phase, P::Resuming);
    // Zero and negative time are ignored. One real millisecond is needed to leave the resuming
    // phase, which also clears the stoppage tick and the commits.
    d.tick_ms(0);
    d.tick_ms(-5);
    EXPECT_EQ(d.phase, P::Resuming);
    d.tick_ms(1);
    EXPECT_EQ(d.phase, P::Idle);
    EXPECT_EQ(d.stoppage_tick, 0xFFFFFFFFu);
    EXPECT_FALSE(d.committed[0]);

    // The window runs out without commits.
    EXPECT_TRUE(d.request_pause(1));
    EXPECT_TRUE(d.enter_safe_stoppage(100));
    EXPECT_FALSE(d.commit_tactics(1, 60416));
    d.tick_ms(29999);
    EXPECT_EQ(d.phase, P::Paused);
    EXPECT_EQ(d.remaining_ms, 1);
    // 29999 + 1 uses up exactly 30000. Running out leads to the resuming phase and not straight to
    // idle, so one more tick is needed.
    d.tick_ms(1);
    EXPECT_EQ(d.phase, P::Resuming);
    EXPECT_EQ(d.remaining_ms, 0);
    d.tick_ms(1);

    // Three pauses per side; the fourth is refused while the other side may still ask.
    d.reset();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(d.request_pause(0));
        ASSERT_TRUE(d.enter_safe_stoppage(i));
        // A step far longer than the window stops at resuming, without overflow. The next tick
        // reaches idle, which the following request needs; it also means the refusal after the
        // loop comes from the used pauses and not from one still running.
        d.tick_ms(2147483647);
        d.tick_ms(1);
    }
    EXPECT_FALSE(d.request_pause(0));
    EXPECT_TRUE(d.request_pause(7 - 6));
    d.reset();
    EXPECT_EQ(d.pauses_used[0], 0);
    EXPECT_STREQ(tactical_pause_phase_id(P::Resuming), "resuming");
    EXPECT_STREQ(tactical_pause_phase_id(static_cast<P>(9)), "idle");
}

}  // namespace
}  // namespace quor::jov
