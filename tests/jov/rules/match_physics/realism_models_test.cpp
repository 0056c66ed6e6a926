#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "jov/rules/common/fnv1a.h"
#include "jov/rules/match_physics/realism_card.h"
#include "jov/rules/match_physics/realism_scoring.h"
#include "jov/rules/match_physics/replay_haptics.h"
#include "jov/rules/match_physics/shot_pass_models.h"

namespace quor::jov {
namespace {

TEST(ShotModels, ProbeShotGivesTheStatedDistanceAngleAndXg) {
    EXPECT_NEAR(real_shot_distance_m(93, 4.2, 105), 12.7138, 5e-5);
    EXPECT_NEAR(real_goal_angle_rad(93, 4.2, 105), 0.5349, 5e-5);
    EXPECT_NEAR(real_xg_open_play_at(93, 4.2, false, 105), 0.1769, 5e-5);
    EXPECT_EQ(real_xg_free_kick(real_shot_distance_m(93, 4.2, 105)), 0.14353748950214587);
}

TEST(ShotModels, OpenPlayXgAlongTheCentreLine) {
    struct Case { double x; double xg; };
    for (const Case c : {Case{94, 0.2341}, Case{100.5, 0.6029}, Case{80, 0.0379}})
        EXPECT_NEAR(real_xg_open_play_at(c.x, 0, false, 105), c.xg, 5e-5) << c.x;
}

TEST(ShotModels, DistanceIsHeldBetweenOneAndSixtyMetres) {
    EXPECT_EQ(real_xg_open_play(0.3, 1.0, false), real_xg_open_play(1.0, 1.0, false));
    EXPECT_EQ(real_xg_open_play(80.0, 0.1, false), real_xg_open_play(60.0, 0.1, false));
    EXPECT_EQ(real_xg_open_play(12.0, 5.0, false), real_xg_open_play(12.0, std::numbers::pi, false));
}

TEST(ShotModels, HeaderLowersTheLogitByItsTwoTerms) {
    const double d = 12.0;
    const double a = 0.5;
    const auto logit = [](double p) { return std::log(p / (1 - p)); };
    const double drop = logit(real_xg_open_play(d, a, false)) - logit(real_xg_open_play(d, a, true));
    EXPECT_NEAR(drop, 0.49187704546476235 + 0.24809663545513563 * std::log(d), 1e-9);
}

TEST(ShotModels, FreeKickCurveIsFlatBelowSixteenAndBeyondFortyFive) {
    EXPECT_NEAR(real_xg_free_kick(20), 0.1023, 5e-5);
    EXPECT_EQ(real_xg_free_kick(3), 0.14353748950214587);
    EXPECT_NEAR(real_xg_free_kick(16), 0.14353748950214587, 1e-15);
    EXPECT_EQ(real_xg_free_kick(45), real_xg_free_kick(70));
}

TEST(ShotModels, GoalAngleIsSymmetricAndPiBetweenThePosts) {
    EXPECT_DOUBLE_EQ(real_goal_angle_rad(90, 7, 105), real_goal_angle_rad(90, -7, 105));
    EXPECT_DOUBLE_EQ(real_goal_angle_rad(105, 1.0, 105), std::numbers::pi);
}

TEST(PassModel, ProbePassAndKindFolding) {
    EXPECT_NEAR(real_pass_success(62, -8, 93, 4.2, 0, 105), 0.8182, 5e-5);
    EXPECT_EQ(real_pass_success(62, -8, 93, 4.2, 7, 105), real_pass_success(62, -8, 93, 4.2, 6, 105));
    EXPECT_EQ(real_pass_success(62, -8, 93, 4.2, -1, 105), real_pass_success(62, -8, 93, 4.2, 0, 105));
    EXPECT_NE(real_pass_success(62, -8, 93, 4.2, 1, 105), real_pass_success(62, -8, 93, 4.2, 0, 105));
}

TEST(PassModel, KindNamesFoldOutOfRangeKinds) {
    EXPECT_EQ(real_pass_kind_name(-3), "simple");
    EXPECT_EQ(real_pass_kind_name(9), "hand");
    EXPECT_EQ(real_pass_kind_name(5), "cross");
}

TEST(RealismCard, HasThirtyTwoMetricsWithThreeInfoOnly) {
    const auto card = all_wyscout_v1_metrics();
    ASSERT_EQ(card.size(), 32u);
    EXPECT_EQ(card.data(), all_wyscout_v1_metrics().data());
    int info = 0;
    for (const auto& m : card) {
        if (m.info_only == 0) continue;
        ++info;
        EXPECT_EQ(m.mean, 0.0);
        EXPECT_EQ(m.sd, 0.0);
        EXPECT_TRUE(m.key == "both_flanks_share" || m.key == "carrier_pressure_share" ||
                    m.key == "final_third_recovery_share");
    }
    EXPECT_EQ(info, 3);
}

TEST(RealismCard, ChecksumIsFnv1aOfTheKeysOnSeparateLines) {
    std::string joined;
    for (const auto& m : all_wyscout_v1_metrics()) joined += (joined.empty() ? "" : "\n") + std::string(m.key);
    EXPECT_EQ(wyscout_v1_card_checksum(), fnv1a_u32(joined));
}

TEST(RealismObservation, BaseObservationOnBothTimebases) {
    const auto acc = build_realism_profile_observation("wyscout-pro", false);
    EXPECT_EQ(acc, build_realism_profile_observation("", false));
    EXPECT_EQ(acc, build_realism_profile_observation("Arcade-Chaos", false));
    const auto& h = acc.home;
    EXPECT_EQ(std::vector<int>({h.passes, h.passes_completed, h.long_passes, h.long_passes_completed,
                                h.forward_passes, h.backward_passes, h.progressive_passes, h.crosses,
                                h.crosses_completed, h.shots_inside_box, h.sequences, h.sequences_with_shot}),
              std::vector<int>({54, 44, 8, 5, 19, 8, 12, 2, 1, 6, 19, 1}));
    const auto real = build_realism_profile_observation("x", true);
    const auto& r = real.home;
    EXPECT_EQ(std::vector<int>({r.passes, r.passes_completed, r.long_passes, r.long_passes_completed,
                                r.forward_passes, r.backward_passes, r.progressive_passes, r.crosses,
                                r.crosses_completed, r.shots_inside_box, r.sequences, r.sequences_with_shot}),
              std::vector<int>({440, 362, 67, 43, 157, 66, 99, 14, 7, 7, 146, 11}));
    EXPECT_EQ(real.in_play_ticks, 33000);
    EXPECT_EQ(real.home, real.away);
}

TEST(RealismObservation, LongBallOverridesOnBothTimebases) {
    for (const bool real : {true, false}) {
        const auto o = build_realism_profile_observation("long-ball-direct", real);
        const auto& h = o.home;
        const std::vector<double> got = {h.pass_length_total_m, double(h.long_passes), double(h.long_passes_completed),
                                         double(h.forward_passes), double(h.backward_passes), double(h.sequences)};
        EXPECT_EQ(got, real ? std::vector<double>({12100, 132, 63, 238, 26, 200})
                            : std::vector<double>({1485, 16, 8, 29, 3, 25}));
        EXPECT_EQ(o.away, build_realism_profile_observation("", real).away);
    }
}

TEST(RealismObservation, ProfilesNeverChangeTheUnscoredSideFields) {
    const auto base = build_realism_profile_observation("", false);
    for (const char* id : {"arcade-chaos", "park-the-bus", "long-ball-direct"}) {
        const auto o = build_realism_profile_observation(id, false);
        for (const auto* s : {&o.home, &o.away}) {
            EXPECT_EQ(s->extra_passes, base.home.extra_passes) << id;
            EXPECT_EQ(s->both_flanks_share, base.home.both_flanks_share) << id;
            EXPECT_EQ(s->carrier_pressure_share, base.home.carrier_pressure_share) << id;
            EXPECT_EQ(s->final_third_recovery_share, base.home.final_third_recovery_share) << id;
        }
    }
    const auto bus = build_realism_profile_observation("park-the-bus", true);
    EXPECT_EQ(bus.shots, 15);
    EXPECT_EQ(bus.goals, 1);
    EXPECT_EQ(bus.away.shots, 3);
}

TEST(RealismScoring, BaseProfileScoresOneHundredOnBothTimebases) {
    for (const bool real : {false, true}) {
        const auto r = evaluate_wyscout_v1_realism(build_realism_profile_observation("wyscout-pro", real));
        EXPECT_EQ(r.model_id, "wyscout.v1");
        EXPECT_EQ(r.scored_metrics, 29);
        ASSERT_EQ(r.rows.size(), 32u);
        EXPECT_NEAR(r.overall, 100.0, 1e-9);
        for (const double g : {r.decision, r.shape, r.press, r.stats}) EXPECT_NEAR(g, 100.0, 1e-9);
        EXPECT_DOUBLE_EQ(r.in_play_min_per_match, real ? 55.0 : 6.0);
        EXPECT_DOUBLE_EQ(r.release_dwell_median_s, 0.5 + 44.5 / 104);
    }
}

TEST(RealismScoring, AcceleratedTargetsAndTheTackleBand) {
    const auto r = evaluate_wyscout_v1_realism(build_realism_profile_observation("", false));
    EXPECT_DOUBLE_EQ(r.rows[27].target, 2.7108 * 0.93);
    EXPECT_DOUBLE_EQ(r.rows[28].target, 23.5755 * 0.8);
    EXPECT_DOUBLE_EQ(r.rows[29].target, 9.9469 * 0.7);
    EXPECT_DOUBLE_EQ(r.rows[30].target, 26.3015 * 0.42);
    EXPECT_DOUBLE_EQ(r.rows[31].target, 3.9217 * 0.5);
    // 9 tackles in 6 minutes = 1.5 per minute, inside the band 1.2595 .. 1.7633.
    EXPECT_EQ(r.rows[20].key, "tackles_per_inplay_min");
    EXPECT_DOUBLE_EQ(r.rows[20].home_value, 1.5);
    EXPECT_EQ(r.rows[20].z, 0.0);
}

TEST(RealismScoring, ArcadeChaosFailsShapeAndPress) {
    const auto r = evaluate_wyscout_v1_realism(build_realism_profile_observation("arcade-chaos", false));
    EXPECT_EQ(r.shape, 0.0);
    EXPECT_EQ(r.press, 0.0);
}

TEST(RealismScoring, RowsWithoutAnyTeamValueStayUnscored) {
    auto o = build_realism_profile_observation("", false);
    o.home.shots = 0;
    o.away.shots = 0;
    const auto r = evaluate_wyscout_v1_realism(o);
    const auto& row = r.rows[23];
    EXPECT_EQ(row.key, "goals_per_shot");
    EXPECT_EQ(row.scored, 0);
    EXPECT_EQ(row.home_value, 0.0);
    EXPECT_EQ(row.score, 0.0);
}

TEST(RealismScoring, BinQuantileCases) {
    const auto& e = kRealismReleaseBinEdges;
    EXPECT_EQ(realism_bin_quantile({0, 0, 0, 0, 0, 0}, e, 0.5), -1.0);
    EXPECT_EQ(realism_bin_quantile({1, 0, 0, 0, 0, 0}, e, 1.0), 0.5);
    EXPECT_EQ(realism_bin_quantile({0, 0, 0, 0, 0, 2}, e, 0.5), 3.5);
    EXPECT_EQ(realism_bin_quantile({0, 0, 0, 0, 0, 2}, e, 7.0), realism_bin_quantile({0, 0, 0, 0, 0, 2}, e, 1.0));
    EXPECT_EQ(realism_bin_quantile({2, 2, 0, 0, 0, 0}, e, -3.0), 0.0);
    EXPECT_EQ(realism_bin_quantile({-5, 2, 0, 0, 0, 0}, e, 0.5), 0.75);
}

TEST(ReplayDirection, OrbitsAndOffsideDistances) {
    for (const char* a : {"Broadcast", "", "broadcast"}) {
        const auto o = replay_orbit_preset(a);
        EXPECT_EQ(o.yaw_rad, std::numbers::pi / 2);
        EXPECT_EQ(o.pitch_rad, 0.42);
        EXPECT_EQ(o.distance_m, 26.0);
    }
    EXPECT_DOUBLE_EQ(resolve_offside_replay_orbit(-14).distance_m, 49.6);
    EXPECT_EQ(resolve_offside_replay_orbit(80).distance_m, 100.0);
    EXPECT_EQ(resolve_offside_replay_orbit(INFINITY).distance_m, 30.0);
    EXPECT_EQ(resolve_offside_replay_orbit(NAN).distance_m, 30.0);
}

TEST(ReplayDirection, NearMissAngles) {
    EXPECT_EQ(resolve_near_miss_angle(4.15, 1.95, 3.66, 2.44), "trail");
    EXPECT_EQ(resolve_near_miss_angle(1.2, 3.25, 3.66, 2.44), "broadcast");
    EXPECT_EQ(resolve_near_miss_angle(-1.2, 3.25, 3.66, 2.44), "reverse");
    EXPECT_EQ(resolve_near_miss_angle(1.0, 2.0, 3.66, 2.44), "corner");
}

TEST(ReplayDirection, PlansRepairDuplicatesAndKeepTheForcedAngleLast) {
    using V = std::vector<std::string>;
    struct Case { int index; int loops; const char* forced; V plan; };
    const Case cases[] = {
        {0, 2, "insideGoal", {"broadcast", "insideGoal"}},
        {1, 3, "insideGoal", {"trail", "low", "insideGoal"}},
        {5, 1, "insideGoal", {"insideGoal"}},
        {4, 2, "low", {"broadcast", "low"}},
        {1, 3, "low", {"trail", "broadcast", "low"}},
        {0, 2, "drone", {"broadcast", "behindGoal"}},
        {0, 0, "", {"broadcast"}},
        {0, -4, "", {"broadcast"}},
        {-1, 2, "", {"behindGoal", "broadcast"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolve_replay_director_plan(c.index, c.loops, c.forced), c.plan) << c.index << " " << c.loops;
}

TEST(Haptics, RumbleFormulas) {
    auto k = compute_kick_contact_haptic(true, false, 40, "right");
    EXPECT_EQ(k.duration_ms, 70.0);
    EXPECT_DOUBLE_EQ(k.strong_mag, 0.1);
    EXPECT_DOUBLE_EQ(k.weak_mag, 0.5);
    k = compute_kick_contact_haptic(true, false, 5, "right");
    EXPECT_EQ(k.duration_ms, 48.0);
    EXPECT_DOUBLE_EQ(k.strong_mag, 0.04);
    EXPECT_DOUBLE_EQ(k.weak_mag, 0.22);
    EXPECT_EQ(compute_kick_contact_haptic(true, true, 5, "right").channel, "duel");
    EXPECT_FALSE(compute_kick_contact_haptic(false, false, 30, "left").triggered);
    const auto post = compute_goalpost_impact_haptic(7.75);
    EXPECT_DOUBLE_EQ(post.duration_ms, 105);
    EXPECT_DOUBLE_EQ(post.strong_mag, 0.435);
    EXPECT_DOUBLE_EQ(post.weak_mag, 0.685);
    EXPECT_FALSE(compute_turf_stride_haptic(0.35, true).triggered);
    const auto stride = compute_turf_stride_haptic(1.2, true);
    EXPECT_DOUBLE_EQ(stride.duration_ms, 30);
    EXPECT_DOUBLE_EQ(stride.strong_mag, 0.1125);
    EXPECT_DOUBLE_EQ(stride.weak_mag, 0.175);
    EXPECT_EQ(stride_step_distance_m(3.7), 1.12);
    EXPECT_EQ(stride_step_distance_m(6.4), 1.48);
    EXPECT_EQ(stride_step_distance_m(3.69), 0.82);
}

}  // namespace
}  // namespace quor::jov
