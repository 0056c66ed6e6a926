#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "jov/rules/match_physics/ball_roll_frame_budget.h"
#include "jov/rules/match_physics/literature_realism.h"
#include "jov/rules/match_physics/local_pads_traces.h"
#include "jov/rules/match_physics/player_motor.h"
#include "jov/rules/match_physics/replay_authority.h"

namespace quor::jov {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

PlayerMotorBodyState body_at_speed(double speed) {
    PlayerMotorBodyState b;
    b.id = 9;
    b.vx = speed;
    b.locomotion_phase = 0.15;
    return b;
}

TEST(PlayerMotor, TurnRateAndStrideCurves) {
    const PlayerMotorKinematicsSpec spec;
    EXPECT_EQ(sample_motor_max_turn_rate_deg(0, spec), 540);
    EXPECT_DOUBLE_EQ(sample_motor_max_turn_rate_deg(1.9, spec), 420);
    EXPECT_DOUBLE_EQ(sample_motor_max_turn_rate_deg(5.7, spec), 190);
    EXPECT_EQ(sample_motor_max_turn_rate_deg(9, spec), 120);
    EXPECT_EQ(sample_motor_max_turn_rate_deg(-1, spec), 540);
    EXPECT_EQ(sample_motor_max_turn_rate_deg(NAN, spec), 540);
    EXPECT_EQ(motor_stride_length_for_speed(1.0, spec), 0.82);
    EXPECT_EQ(motor_stride_length_for_speed(7.6, spec), 1.88);
    EXPECT_EQ(motor_gait_for_speed(2.65), "jog");
    EXPECT_EQ(motor_gait_for_speed(0.2), "idle");
    EXPECT_EQ(motor_planted_foot_for_phase(3, 1.6), "right");
}

TEST(PlayerMotor, SprintStepAlongAGentleTurn) {
    auto b = body_at_speed(7.6);
    const auto r = step_player_motor_kinematics(b, std::cos(18 * kDeg), std::sin(18 * kDeg), 7.6, 0.05, {});
    EXPECT_DOUBLE_EQ(r.speed_mps, 7.6);
    EXPECT_EQ(r.max_turn_rate_deg, 120);
    EXPECT_EQ(r.stride_length_m, 1.88);
    EXPECT_NEAR(r.locomotion_phase, 0.3521, 5e-5);
    EXPECT_NEAR(r.body_lean, 0.1257, 5e-5);
    EXPECT_FALSE(r.pivot_active);
    EXPECT_EQ(r.gait, "sprint");
    EXPECT_EQ(r.planted_foot, "left");
}

TEST(PlayerMotor, SlowPlayerPivotsOnASharpTurn) {
    auto b = body_at_speed(1.8);
    const auto r = step_player_motor_kinematics(b, std::cos(152 * kDeg), std::sin(152 * kDeg), 1.95, 0.05, {});
    EXPECT_TRUE(r.pivot_active);
    EXPECT_NEAR(r.max_turn_rate_deg, 810, 0.5);
    EXPECT_DOUBLE_EQ(r.speed_mps, 1.404);
    EXPECT_EQ(r.gait, "walk");
}

TEST(PlayerMotor, ZeroWishKeepsHeadingAndDtIsHeld) {
    auto a = body_at_speed(3.0);
    a.heading_rad = 0.4;
    step_player_motor_kinematics(a, 0, 0, 3.0, 0.05, {});
    EXPECT_EQ(a.heading_rad, 0.4);
    auto b = body_at_speed(3.0);
    auto c = body_at_speed(3.0);
    step_player_motor_kinematics(b, 1, 1, 5.0, 0.0, {});
    step_player_motor_kinematics(c, 1, 1, 5.0, 0.001, {});
    EXPECT_EQ(b.x, c.x);
    auto d = body_at_speed(3.0);
    auto e = body_at_speed(3.0);
    step_player_motor_kinematics(d, 1, 1, 5.0, 1.0, {});
    step_player_motor_kinematics(e, 1, 1, 5.0, 0.1, {});
    EXPECT_EQ(d.x, e.x);
}

TEST(PlayerCollision, TieBreakIsOrderedAndWide) {
    EXPECT_DOUBLE_EQ(deterministic_collision_tie_break_angle(9, 4), 5.09);
    EXPECT_NE(deterministic_collision_tie_break_angle(4, 9), 5.09);
    EXPECT_LE(deterministic_collision_tie_break_angle(0xFFFFFFFFu, 0xFFFFFFFFu), 6.27);
}

PlayerCollisionReport duel(double distance, double mass_b, PlayerMotorBodyState* out_a = nullptr) {
    PlayerMotorBodyState a;
    a.id = 9;
    PlayerMotorBodyState b;
    b.id = 4;
    b.x = distance;
    b.mass = mass_b;
    const auto r = solve_player_collision_pair(a, b, {});
    if (out_a) *out_a = a;
    return r;
}

TEST(PlayerCollision, SoftOnlyHardAndCoincidentPairs) {
    auto soft = duel(0.72, 1.0);
    EXPECT_TRUE(soft.soft_avoidance_applied);
    EXPECT_FALSE(soft.hard_capsule_separated);
    EXPECT_NEAR(soft.displacement_a_m, 0.00046, 5e-6);
    EXPECT_NEAR(soft.final_distance_m, 0.7209, 5e-5);
    const auto hard = duel(0.42, 1.6);
    EXPECT_TRUE(hard.soft_avoidance_applied);
    EXPECT_TRUE(hard.hard_capsule_separated);
    EXPECT_NEAR(hard.final_distance_m, 0.68, 1e-12);
    EXPECT_NEAR(hard.displacement_a_m, 0.16, 5e-3);
    EXPECT_NEAR(hard.displacement_b_m, 0.10, 5e-3);
    PlayerMotorBodyState a;
    const auto same = duel(0.0, 0.0, &a);
    EXPECT_TRUE(same.hard_capsule_separated);
    EXPECT_NEAR(same.final_distance_m, 0.68, 1e-12);
    // Coincident bodies part along the tie-break angle; B's zero mass counts as 0.1, so B takes 10/11.
    EXPECT_NEAR(same.displacement_b_m, 0.68 * 10.0 / 11.0, 1e-12);
    EXPECT_NEAR(std::atan2(-a.z, -a.x) + (std::atan2(-a.z, -a.x) < 0 ? 2 * std::numbers::pi : 0), 5.09, 1e-9);
}

TEST(BallRoll, LaunchTravelAndBounds) {
    const BallSolverSpec spec;
    const double v = ball_launch_speed_for_distance(3.1, 0.42, spec);
    EXPECT_NEAR(v, 8.4504, 5e-5);
    EXPECT_NEAR(ball_travel_distance(v, 0.42, spec), 3.1, 1e-12);
    EXPECT_EQ(ball_launch_speed_for_distance(3.1, 0, spec), 0.0);
    BallSolverSpec still = spec;
    still.roll_damping = 0;
    EXPECT_DOUBLE_EQ(ball_launch_speed_for_distance(3.0, 0.5, still), 6.0);

    BallRollState s;
    s.x = 54.9;
    s.vx = 20;
    step_ball_solver(s, 0.1, spec);
    EXPECT_EQ(s.x, 55.0);
    EXPECT_LT(s.vx, 0.0);
    EXPECT_TRUE(s.bounced);
    step_ball_solver(s, 0.1, spec);
    EXPECT_FALSE(s.bounced);
    BallRollState slow;
    slow.vx = 0.000001;
    step_ball_solver(slow, 0.5, spec);
    EXPECT_EQ(slow.vx, 0.000001);
    EXPECT_EQ(slow.x, 0.0000005);
    EXPECT_EQ(slow.elapsed_sec, 0.5);

    EXPECT_EQ(ball_pocket_distance_for_mode("Close"), 0.95);
    EXPECT_EQ(ball_pocket_distance_for_mode("shield"), 0.34);
    PlayerMotorBodyState p;
    p.x = 99;
    p.z = -99;
    clamp_player_to_field_boundary(p, spec);
    EXPECT_DOUBLE_EQ(p.x, 55 - 0.34);
    EXPECT_DOUBLE_EQ(p.z, -(36.5 - 0.34));
}

std::vector<double> series(double base) {
    std::vector<double> v;
    for (int i = 0; i < 19; ++i) v.push_back(base * (0.78 + 0.012 * i));
    v.push_back(base * 1.03);
    return v;
}

TEST(FrameBudget, SummaryOfTheProbeSeries) {
    const auto met = summarize_frame_performance_ms(series(8.33));
    EXPECT_EQ(met.sample_count, 20u);
    EXPECT_NEAR(met.median_ms, 7.44702, 5e-6);
    EXPECT_NEAR(met.p95_ms, 8.29668, 5e-6);
    EXPECT_NEAR(met.maximum_ms, 8.5799, 5e-6);
    EXPECT_EQ(met.frames_over_8_33_ms, 1);
    EXPECT_TRUE(met.meets_120fps_budget);
    const auto missed = summarize_frame_performance_ms(series(11.11));
    EXPECT_NEAR(missed.p95_ms, 11.06556, 5e-6);
    EXPECT_EQ(missed.frames_over_8_33_ms, 20);
    EXPECT_FALSE(missed.meets_120fps_budget);
    const std::vector<double> junk = {NAN, INFINITY, -1.0};
    const auto none = summarize_frame_performance_ms(junk);
    EXPECT_EQ(none.sample_count, 0u);
    EXPECT_FALSE(none.meets_120fps_budget);
    const std::vector<double> zero = {-0.0};
    EXPECT_EQ(summarize_frame_performance_ms(zero).sample_count, 1u);
    EXPECT_EQ(all_frame_performance_counters().size(), 32u);
}

TEST(FrameBudget, AcceptanceRunIds) {
    EXPECT_TRUE(is_valid_career_acceptance_run_id("7a3e4c21-9b1f-4d8a-a6c0-1f2e3d4c5b6a"));
    EXPECT_FALSE(is_valid_career_acceptance_run_id("7A3E4C21-9B1F-4D8A-A6C0-1F2E3D4C5B6A"));
    EXPECT_FALSE(is_valid_career_acceptance_run_id("7a3e4c21-9b1f-4d8a-c6c0-1f2e3d4c5b6a"));
    EXPECT_FALSE(is_valid_career_acceptance_run_id("7a3e4c21-9b1f-3d8a-a6c0-1f2e3d4c5b6a"));
    EXPECT_FALSE(is_valid_career_acceptance_run_id("7a3e4c21-9b1f-4d8a-a6c0-1f2e3d4c5b6"));
}

TEST(LocalPads, FingerprintAndHeld) {
    EXPECT_EQ(compute_local_pad_hash({}, {}), 17u);
    const std::vector<double> one = {1.0};
    EXPECT_EQ(compute_local_pad_hash(one, {}), 33294u);
    const std::vector<double> neg = {-1.0};
    EXPECT_EQ(compute_local_pad_hash(neg, {}), 17u * 31u + static_cast<std::uint32_t>(-32767));
    const std::vector<LocalPadButtonSampleCpp> pressed = {{true, 1.0}};
    EXPECT_EQ(compute_local_pad_hash({}, pressed), 17u * 31u + 1024u + 255u);
    const std::vector<double> nan_axis = {NAN};
    EXPECT_EQ(compute_local_pad_hash(nan_axis, {}), 17u * 31u);

    EXPECT_FALSE(is_local_pad_held({}, {}));
    const std::vector<double> at_03 = {0.3};
    const std::vector<double> at_031 = {0.0, -0.31};
    const std::vector<double> fifth = {0, 0, 0, 0, 1.0};
    EXPECT_FALSE(is_local_pad_held(at_03, {}));
    EXPECT_TRUE(is_local_pad_held(at_031, {}));
    EXPECT_FALSE(is_local_pad_held(fifth, {}));
    const std::vector<LocalPadButtonSampleCpp> negative = {{false, -0.5}};
    EXPECT_FALSE(is_local_pad_held({}, negative));
}

TEST(LocalPads, KeyboardModesAndWatchdog) {
    EXPECT_EQ(derive_local_keyboard_mode(false, true, true), "solo");
    EXPECT_EQ(derive_local_keyboard_mode(true, false, false), "split");
    EXPECT_EQ(derive_local_keyboard_mode(true, true, false), "p2-full");
    EXPECT_EQ(derive_local_keyboard_mode(true, false, true), "solo");
    auto w = evaluate_local_pad_watchdog(34, 560, 120, 0, true);
    EXPECT_EQ(w.effective_limit_ms, 500u);
    EXPECT_TRUE(w.stalled);
    w = evaluate_local_pad_watchdog(34, 560, 200, 0, true);
    EXPECT_EQ(w.effective_limit_ms, 800u);
    EXPECT_FALSE(w.stalled);
    EXPECT_FALSE(evaluate_local_pad_watchdog(34, 560, 120, 3, true).watchdog_enabled);
    EXPECT_FALSE(evaluate_local_pad_watchdog(29, 560, 120, 0, true).stalled);
    // Huge intervals saturate instead of overflowing.
    w = evaluate_local_pad_watchdog(34, INT32_MAX, INT32_MAX, 0, true);
    EXPECT_EQ(w.effective_limit_ms, UINT32_MAX);
    EXPECT_FALSE(w.stalled);
    EXPECT_EQ(evaluate_local_pad_watchdog(34, 0, -5, 0, true).effective_limit_ms, 500u);
}

TEST(ActionTrace, FieldChecks) {
    EXPECT_TRUE(is_valid_fl_quantized_aim_stick(0.75, 0.5));
    EXPECT_FALSE(is_valid_fl_quantized_aim_stick(0.7, 0.5));
    EXPECT_FALSE(is_valid_fl_quantized_aim_stick(1.0, 1.0));
    EXPECT_FALSE(is_valid_fl_quantized_aim_stick(NAN, 0));
    EXPECT_FALSE(is_valid_fl_aim_stick_for_version(1, 0.75, 0.5));
    EXPECT_TRUE(is_valid_fl_aim_stick_for_version(2, 0.75, 0.5));
    EXPECT_FALSE(is_valid_fl_human_action(0));
    EXPECT_FALSE(is_valid_fl_human_action(32));
    EXPECT_TRUE(is_valid_fl_human_action(31));
    EXPECT_FALSE(is_valid_fl_shot_mask(16));
    EXPECT_FALSE(is_valid_fl_shot_mask(-1));
    EXPECT_TRUE(is_valid_fl_trace_purpose("first_1v1"));
    EXPECT_FALSE(is_valid_fl_trace_purpose("Training"));
    EXPECT_TRUE(is_aim_stick_record_window_open(false, 420, 460));
    EXPECT_FALSE(is_aim_stick_record_window_open(false, 420, 400));
    EXPECT_TRUE(is_aim_stick_record_window_open(true, 420, 400));
}

TEST(LiteratureRealism, ScoresAndCompression) {
    EXPECT_EQ(all_realism_literature_v0_metrics().size(), 32u);
    EXPECT_EQ(score_realism_z_metric(0.81, 0.8, 0.045, 0), 100.0);
    EXPECT_NEAR(score_realism_z_metric(0.62, 0.8, 0.045, 0), 0.0, 1e-9);
    EXPECT_NEAR(score_realism_z_metric(0.71, 0.8, 0.045, 0), 66.6667, 5e-4);
    EXPECT_EQ(score_realism_z_metric(0.5, 0.5, 0, 0), 100.0);
    struct Band { double observed; double score; };
    for (const Band b : {Band{20.5, 100}, Band{24.22, 100}, Band{26.22, 100}, Band{30.22, 33.3333},
                         Band{32.22, 0}, Band{15.3, 100}, Band{11.3, 33.3333}})
        EXPECT_NEAR(score_realism_rate_band(b.observed, 17.3, 2.0), b.score, 5e-4) << b.observed;
    EXPECT_EQ(realism_kappa_for_key("Goals"), 1.0);
    EXPECT_DOUBLE_EQ(compute_realism_compressed_target(2.7, "goals"), 2.511);
    EXPECT_EQ(realism_confidence_weight("medium"), 0.7);
    EXPECT_EQ(realism_confidence_weight("High"), 0.35);
}

TEST(ReplayAuthority, BoundsRunInOrder) {
    auto r = validate_fl_replay_authority_bounds(2, 9, 9000, 1820, 78000, 40000);
    EXPECT_TRUE(r.bounds_valid);
    EXPECT_EQ(r.first_error, "");
    EXPECT_EQ(r.player_model, "jov");
    EXPECT_EQ(r.player_skeleton, "jov_player");
    r = validate_fl_replay_authority_bounds(3, 0, 0, 0, 0, -1);
    EXPECT_EQ(r.first_error, "schemaVersion out_of_range (1..2)");
    r = validate_fl_replay_authority_bounds(1, 11, 9000, 1820, 78000, 40000);
    EXPECT_EQ(r.first_error, "controlledPlayerSlot out_of_range (1..10)");
    EXPECT_EQ(r.player_model, "fullbody");
    EXPECT_EQ(r.player_skeleton, "player");
    r = validate_fl_replay_authority_bounds(1, 10, 9000, 1820, 78000, -1);
    EXPECT_EQ(r.first_error, "preMatchFatigueMicros out_of_range (0..240000)");
    EXPECT_EQ(all_fl_replay_roles().size(), 11u);
    EXPECT_EQ(all_fl_replay_startup_order().size(), 6u);
}

}  // namespace
}  // namespace quor::jov
