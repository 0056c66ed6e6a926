/*
 * Runs JovTacticsSimulator as a deterministic model of a match and checks its rules one at a time.
 * A test builds a default simulator, stages a moment by writing public fields or calling
 * launch_ball or trigger_set_piece, and mostly then calls step, whose result carries the frame,
 * the overlay and the goal_team of that step. Indices 0 to 10 are the home side and 11 to 21 the
 * away side; team 0 scores at the +x end. -1 stands for no carrier, no kicker or no goal. Some
 * scenarios are repeated at 20, 60 and 144 Hz, because the outcome must not hinge on the step
 * length.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "jov/match/tactics_simulator.h"

namespace quor::jov {
namespace {

TEST(TacticsSimulator, Two_matches_stepped_10000_times_give_identical_frames) {
    JovTacticsSimulator a, b;
    bool any_goal = false;
    for (int i = 0; i < 10000; ++i) {
        const JovSimStepResult ra = a.step(1.0f / 60.0f);
        const JovSimStepResult rb = b.step(1.0f / 60.0f);
        ASSERT_EQ(ra.frame, rb.frame) << "step " << i;
        ASSERT_EQ(ra.overlay, rb.overlay) << "step " << i;
        ASSERT_EQ(ra.goal_team, rb.goal_team);
        any_goal = any_goal || ra.goal_team >= 0;
    }
    // Equal generator state also rules out a different number of draws that happened to leave no
    // mark on the frames.
    EXPECT_EQ(a.rng_state, b.rng_state);
    EXPECT_EQ(a.analytics.to_json_pretty(a.frame.home_score, a.frame.away_score, a.overlay, a.frame.clock),
              b.analytics.to_json_pretty(b.frame.home_score, b.frame.away_score, b.overlay, b.frame.clock));
    EXPECT_GT(a.overlay.home_passes + a.overlay.away_passes, 0u);
    // reset_kickoff does not reseed.
    const std::uint32_t state = a.rng_state;
    a.reset_kickoff(0, 0);
    EXPECT_EQ(a.rng_state, state);
    (void)any_goal;
}

TEST(TacticsSimulator, Random_draws_follow_xorshift32_from_the_seed) {
    JovTacticsSimulator sim;
    // The state must not be zero, or xorshift would yield zero for ever. The low 24 bits divided
    // by 2^24 fit a float exactly, so a draw lies between 0 and 16777215/16777216 and never
    // reaches 1. Equality on the first draw also shows that construction uses up no random
    // numbers.
    std::uint32_t s = 0x2027F007u;
    for (int i = 0; i < 5; ++i) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        EXPECT_EQ(sim.rand01(), static_cast<float>(s & 0xFFFFFFu) / 16777216.0f);
    }
}

TEST(TacticsSimulator, Time_step_and_tempo_are_held) {
    JovTacticsSimulator sim;
    sim.tempo = 5.0f;
    // Without limits, 1 s at tempo 5 would advance the clock by 5 s; one call is held to 0.125 s.
    // Longer spans have to be made of many steps.
    sim.step(1.0f);
    EXPECT_EQ(sim.frame.clock, 0.125);
}

// One step with the ball at rest at `ball` and player `player` moved to `at`; returns the carrier.
std::int32_t carrier_after_one_step(int player, Vec3 at, Vec3 ball, int last_kicker = -1, float lockout = 0.0f) {
    // The ball is placed by hand and not through launch_ball, so the claim rules are seen without
    // a fresh kick. The 0.01 s step is short, so the distances set here barely change before the
    // claim is decided.
    JovTacticsSimulator sim;
    sim.frame.players[static_cast<std::size_t>(player)].position = at;
    sim.frame.ball_position = ball;
    sim.frame.ball_velocity = Vec3{};
    sim.last_kicker = last_kicker;
    sim.kick_lockout = lockout;
    return sim.step(0.01f).overlay.carrier;
}

TEST(TacticsSimulator, Claims_need_distance_and_height) {
    struct Row {
        int player;
        float distance;
        float ball_height;
        std::int32_t carrier;
    };
    // Distance is measured along the ground and height apart from it: in the first row the ball is
    // 1.6 m away and 2 m up, about 2.56 m from the player's feet, and is still claimed.
    const Row rows[] = {
        {0, 1.6f, 2.0f, 0},    // goalkeeper reaches a high ball at 1.6 m
        {0, 1.7f, 2.0f, -1},   // but must be nearer than 1.65 m
        {5, 1.5f, 2.0f, -1},   // an outfield player is limited to 1.65 m of height
        {5, 1.5f, 1.0f, 5},
    };
    for (const Row& row : rows) {
        // The spot has to be out of reach of the other players, or a row expecting -1 would report
        // one of them.
        const Vec3 at{-20.0f, 0.0f, 30.0f};
        EXPECT_EQ(carrier_after_one_step(row.player, at, Vec3{at.x + row.distance, row.ball_height, at.z}), row.carrier)
            << row.player << " " << row.distance << " " << row.ball_height;
    }
}

TEST(TacticsSimulator, Passer_cannot_take_the_ball_back_during_the_lockout) {
    const Vec3 at{-20.0f, 0.0f, 30.0f};
    const Vec3 ball{-19.5f, 0.22f, 30.0f};
    // Here the lockout binds the last kicker alone: player 5 is refused with 0.3 s left, accepted
    // at 0, and accepted with 0.3 s left when 6 was the kicker. It takes both fields together to
    // hold a player back.
    EXPECT_EQ(carrier_after_one_step(5, at, ball, 5, 0.3f), -1);
    EXPECT_EQ(carrier_after_one_step(5, at, ball, 5, 0.0f), 5);
    EXPECT_EQ(carrier_after_one_step(5, at, ball, 6, 0.3f), 5);
}

// A kicked ball near its kick point belongs to nobody while the lockout runs: a player pressing the
// kicker cannot take it off his foot at any frame rate, one in its path still intercepts it once it has
// left the kicker's reach, and a ball that stays put is free again when the lockout ends.
TEST(TacticsSimulator, A_kicked_ball_leaves_the_kicker_s_reach_before_anyone_claims_it) {
    struct Row {
        const char* what;
        Vec3 player_offset;  // from the kick point
        float speed;         // along +x
        float seconds;
        std::int32_t first_claimant;  // -1 none within `seconds`
        float not_before;             // the earliest clock of that claim
    };
    // At 15 m/s the ball covers 1.6 m in 0.107 s, the earliest moment the player 3 m ahead may
    // take it. The ball at rest never gets clear by moving, so it waits for the lockout, hence
    // 0.25 s. In the first two rows the ball is some 4.5 m away when the 0.3 s are over.
    const Row rows[] = {
        {"presser beside the kick point", {0.0f, 0.0f, 1.0f}, 15.0f, 0.3f, -1, 0.0f},
        {"presser just behind the kick point", {-0.8f, 0.0f, 0.3f}, 15.0f, 0.3f, -1, 0.0f},
        {"player in the ball's path", {3.0f, 0.0f, 0.0f}, 15.0f, 0.3f, 16, 1.6f / 15.0f},
        {"ball left at rest beside a player", {0.0f, 0.0f, 1.0f}, 0.0f, 0.4f, 16, 0.25f},
    };
    const Vec3 kick{-20.0f, 0.22f, 30.0f};
    for (const Row& row : rows) {
        for (const float hz : {20.0f, 60.0f, 144.0f}) {
            JovTacticsSimulator sim;
            sim.frame.players[16].position = Vec3{kick.x + row.player_offset.x, 0.0f, kick.z + row.player_offset.z};
            sim.launch_ball(kick, Vec3{row.speed, 0.0f, 0.0f}, Vec3{});
            std::int32_t claimant = -1;
            double claimed_at = 0.0;
            // Rounding keeps the simulated time close to `seconds` at each rate: 0.3 s is 6, 18
            // and 43 steps. The loop ends on the first claim, so claimed_at is the clock after
            // that step.
            for (int i = 0; i < static_cast<int>(std::lround(row.seconds * hz)) && claimant < 0; ++i) {
                const JovSimStepResult r = sim.step(1.0f / hz);
                claimant = r.overlay.carrier;
                claimed_at = r.frame.clock;
            }
            EXPECT_EQ(claimant, row.first_claimant) << row.what << " at " << hz << " Hz";
            if (claimant >= 0) {
                EXPECT_GE(claimed_at, row.not_before - 1e-4) << row.what << " at " << hz << " Hz";
            }
        }
    }
}

// A 100-second demo played at 20, 60 and 144 Hz: about as many passes at every rate, and the passing
// side keeps a fair share of them instead of the nearest opponent taking nearly every one off the
// passer's foot.
TEST(TacticsSimulator, Passes_reach_team_mates_at_20_60_and_144_hz) {
    int passes_at[3] = {};
    int k = 0;
    for (const float hz : {20.0f, 60.0f, 144.0f}) {
        JovTacticsSimulator sim;
        int passes = 0, kept = 0, lost = 0;
        std::int32_t passer = -1, previous_carrier = -1;
        for (int i = 0; i < static_cast<int>(100.0f * hz); ++i) {
            const JovSimStepResult r = sim.step(1.0f / hz);
            const std::int32_t carrier = r.overlay.carrier;
            // A pass is settled by the first new carrier after it: passer 7 then carrier 9 counts
            // as kept, carrier 14 as lost. Comparing with previous_carrier stops a passer still
            // shown as carrier on the kick step from counting as his own receiver. This stands
            // before the kick check, so a ball received and played on in one step is settled
            // before passer is replaced.
            if (passer >= 0 && carrier >= 0 && carrier != previous_carrier) {
                ((carrier < 11) == (passer < 11) ? kept : lost) += 1;
                passer = -1;
            }
            if (r.kick_event) {
                // Cleared for shots too, so that a catch after a shot is not booked against an
                // earlier pass.
                passer = -1;
                if (!r.overlay.kick_is_shot) {
                    ++passes;
                    passer = sim.last_kicker;
                }
            }
            previous_carrier = carrier;
        }
        EXPECT_GE(passes, 30) << hz << " Hz";
        // Integer form of a kept share of at least 35 %, with no division by zero when no pass was
        // settled. The spread check after the loop allows 60 passes against 40 (120 <= 120) but
        // not 61.
        EXPECT_GE(kept * 100, (kept + lost) * 35) << hz << " Hz: " << kept << " kept, " << lost << " lost";
        passes_at[k++] = passes;
    }
    const int most = std::max({passes_at[0], passes_at[1], passes_at[2]});
    const int fewest = std::min({passes_at[0], passes_at[1], passes_at[2]});
    EXPECT_LE(most * 2, fewest * 3) << passes_at[0] << " " << passes_at[1] << " " << passes_at[2];
}

TEST(TacticsSimulator, Cage_mode_parks_the_unused_players) {
    JovTacticsSimulator sim;
    sim.arena_mode = 1;
    // player_count is read once reset_kickoff has taken up the new mode. Slots 0 to 4 and 11 to 15
    // play on, and the 300 steps, 5 s, show that the others stay parked below the pitch during
    // play.
    sim.reset_kickoff(0, 0);
    EXPECT_EQ(sim.frame.player_count, 10);
    for (int i = 0; i < 300; ++i) sim.step(1.0f / 60.0f);
    for (int i = 0; i < 22; ++i) {
        const bool active = (i < 5) || (i >= 11 && i < 16);
        const JovPlayerPose& p = sim.frame.players[static_cast<std::size_t>(i)];
        if (!active) {
            EXPECT_EQ(p.position, (Vec3{0.0f, -20.0f, 0.0f})) << i;
            EXPECT_FLOAT_EQ(p.heading, i < 11 ? 1.5707964f : -1.5707964f) << i;
        } else {
            EXPECT_NE(p.position.y, -20.0f) << i;
            EXPECT_LE(std::fabs(p.position.x), 21.0f) << i;
        }
    }
}

TEST(TacticsSimulator, Only_a_ball_under_the_bar_between_the_posts_scores) {
    struct Row {
        Vec3 at;
        std::int32_t goal_team;
    };
    const Row rows[] = {
        {Vec3{52.4f, 1.0f, 0.0f}, 0},
        {Vec3{-52.4f, 1.0f, 1.0f}, 1},
        {Vec3{52.4f, 3.0f, 0.0f}, -1},  // over the bar
        {Vec3{52.4f, 1.0f, 5.0f}, -1},  // wide
    };
    for (const Row& row : rows) {
        JovTacticsSimulator sim;
        // Starting 0.1 m short of the line at 52.5 with 10 m/s, the ball travels 0.5 m in the 0.05
        // s step and so reaches it within one call.
        sim.launch_ball(row.at, Vec3{row.at.x > 0 ? 10.0f : -10.0f, 0.0f, 0.0f}, Vec3{});
        const JovSimStepResult r = sim.step(0.05f);
        EXPECT_EQ(r.goal_team, row.goal_team) << row.at.x << " " << row.at.y << " " << row.at.z;
        if (row.goal_team < 0) {
            EXPECT_FLOAT_EQ(std::fabs(r.frame.ball_position.x), 52.1f);
            EXPECT_LT(r.frame.ball_velocity.x * row.at.x, 0.0f);  // bounced back into the pitch
        } else {
            EXPECT_EQ(row.goal_team == 0 ? r.frame.home_score : r.frame.away_score, 1);
            EXPECT_FLOAT_EQ(sim.goal_pause, 1.6f);
        }
    }
}

// Launches near the goals played at 20, 60 and 144 Hz for half a second: the end walls leave the goal
// mouth open and a goal is the ball crossing the line there, so every rate gives the same goal (or none)
// at the same moment, within one step.
TEST(TacticsSimulator, The_same_launch_scores_the_same_at_20_60_and_144_hz) {
    struct Row {
        const char* what;
        Vec3 at, velocity;
        std::int32_t goal_team;
    };
    // The third row tells the crossing apart from the end of the step: 1.1 m at 14 m/s takes 0.079
    // s, when z is about 3.0, but a 20 Hz step ends at 0.1 s with z near 3.8. Judging by the end
    // position would call it wide at 20 Hz and a goal at the faster rates.
    const Row rows[] = {
        {"through the wall's gap, under the bar", {51.4f, 2.3f, 3.0f}, {12.0f, 0.0f, 0.0f}, 0},
        {"at the -x end", {-51.4f, 1.0f, -3.0f}, {-12.0f, 0.0f, 0.0f}, 1},
        {"in at 3 m, wide of the post by the end of a long step", {51.4f, 1.0f, 0.0f}, {14.0f, 0.0f, 38.0f}, 0},
        {"wide of the post", {51.4f, 1.0f, 4.5f}, {12.0f, 0.0f, 0.0f}, -1},
        {"over the bar", {51.4f, 2.7f, 0.0f}, {12.0f, 0.5f, 0.0f}, -1},
        {"behind the goal, rolling across", {53.0f, 0.22f, 8.0f}, {0.0f, 0.0f, -9.0f}, -1},
        {"along the goal line", {52.5f, 0.22f, 8.0f}, {0.0f, 0.0f, -9.0f}, -1},
    };
    for (const Row& row : rows) {
        double goal_clock[3] = {-1.0, -1.0, -1.0};
        int k = 0;
        for (const float hz : {20.0f, 60.0f, 144.0f}) {
            JovTacticsSimulator sim;
            sim.launch_ball(row.at, row.velocity, Vec3{});
            std::int32_t goal = -1;
            for (int i = 0; i < static_cast<int>(hz / 2.0f) && goal < 0; ++i) goal = sim.step(1.0f / hz).goal_team;
            EXPECT_EQ(goal, row.goal_team) << row.what << " at " << hz << " Hz";
            if (goal >= 0) goal_clock[k] = sim.frame.clock;
            ++k;
        }
        if (row.goal_team >= 0) {
            // Each tolerance is the coarser step of the pair, 0.05 s at 20 Hz and about 0.0167 s
            // at 60 Hz, because the clock is read at the end of the step in which the goal falls.
            EXPECT_NEAR(goal_clock[0], goal_clock[1], 0.05) << row.what;
            EXPECT_NEAR(goal_clock[2], goal_clock[1], 0.0167) << row.what;
        }
    }
}

TEST(TacticsSimulator, Goal_pause_freezes_play_then_restarts_from_the_centre) {
    JovTacticsSimulator sim;
    sim.frame.home_score = 99;
    sim.launch_ball(Vec3{52.4f, 1.0f, 0.0f}, Vec3{10.0f, 0.0f, 0.0f}, Vec3{});
    ASSERT_EQ(sim.step(0.05f).goal_team, 0);
    EXPECT_EQ(sim.frame.home_score, 99);
    const auto players = sim.frame.players;
    int steps = 0;
    // The 1.6 s pause takes 32 steps of 0.05 s, or 33 when float subtraction leaves a sliver. The
    // limit of 40 keeps a pause that never ran out from hanging the test.
    while (sim.goal_pause > 0.0f && steps < 40) {
        const double before = sim.frame.clock;
        sim.step(0.05f);
        EXPECT_GT(sim.frame.clock, before);
        // The step that uses up the pause also restarts play, so the players are compared here
        // only while some pause is left. The ball is found exactly on the centre spot after the
        // loop, its new velocity not yet spent on movement.
        if (sim.goal_pause > 0.0f) {
            EXPECT_EQ(sim.frame.players, players);
        }
        ++steps;
    }
    EXPECT_GE(steps, 32);
    EXPECT_LE(steps, 33);
    EXPECT_EQ(sim.frame.ball_position, (Vec3{0.0f, 0.22f, 0.0f}));
    EXPECT_EQ(std::fabs(sim.frame.ball_velocity.x), 6.5f);
    EXPECT_EQ(sim.frame.players, players);  // the restart does not re-place the players
}

TEST(TacticsSimulator, Custom_formation_uses_at_most_11_points) {
    JovTacticsSimulator sim;
    sim.set_custom_formation_from_norm(true, {});
    EXPECT_FALSE(sim.home_custom_active);
    // (0.5, 0.5) is the middle of the board and lands on the centre spot; the away side is
    // mirrored by negation, giving -0.0, which compares equal to 0.0. (0, 1) becomes (45.08,
    // -27.28), the home result with both signs turned. Points 11 to 13 are ignored.
    std::vector<Vec2> points(14, Vec2{0.0f, 1.0f});
    points[0] = Vec2{0.5f, 0.5f};
    sim.set_custom_formation_from_norm(false, points);
    EXPECT_TRUE(sim.away_custom_active);
    EXPECT_EQ(sim.away_custom[0], (Vec3{-0.0f, 0.0f, -0.0f}));
    EXPECT_FLOAT_EQ(sim.away_custom[10].x, 45.08f);
    EXPECT_FLOAT_EQ(sim.away_custom[10].z, -27.28f);
    sim.place_formation_players();
    EXPECT_FLOAT_EQ(sim.frame.players[21].position.x, 45.08f);
    sim.clear_custom_formation(false);
    EXPECT_FALSE(sim.away_custom_active);
}

TEST(TacticsSimulator, Cage_mode_scales_a_painted_formation) {
    JovTacticsSimulator sim;
    sim.set_custom_formation_from_norm(true, {Vec2{0.0f, 0.0f}, Vec2{1.0f, 1.0f}});
    sim.arena_mode = 1;
    sim.place_formation_players();
    // Painted spots are shrunk to the cage by 20/49 along x and 10.5/31 along z: -45.08 becomes
    // -18.4 and 27.28 becomes 9.24.
    EXPECT_FLOAT_EQ(sim.frame.players[0].position.x, -45.08f * 20.0f / 49.0f);
    EXPECT_FLOAT_EQ(sim.frame.players[1].position.z, 27.28f * 10.5f / 31.0f);
    // Slots the points did not name keep the table formation's spots.
    EXPECT_FLOAT_EQ(sim.frame.players[4].position.x, -31.0f * 20.0f / 49.0f);
    EXPECT_EQ(sim.frame.players[12].position, jov_5v5_anchors(3, false)[1]);
}

TEST(TacticsSimulator, Away_preset_changes_tempo_and_press_for_both_sides) {
    JovTacticsSimulator sim;
    sim.apply_tactical_preset(false, 2);
    EXPECT_EQ(sim.away_formation, 2);
    EXPECT_EQ(sim.away_mentality, 3);
    EXPECT_EQ(sim.home_formation, 0);
    EXPECT_FLOAT_EQ(sim.tempo, 1.25f);
    EXPECT_FLOAT_EQ(sim.press_intensity, 0.82f);
    // No preset answers to 9, and the home formation stays at 0. The mentality label and the
    // anchor lookups below still return an entry when given 9.
    sim.apply_tactical_preset(true, 9);
    EXPECT_EQ(sim.home_formation, 0);
    EXPECT_EQ(jov_tactical_preset_label(3, true), "Kale Savunması 4-2-3-1");
    EXPECT_EQ(jov_formation_label(7), "4-3-3 Attack");
    EXPECT_EQ(jov_mentality_label(9), "Balanced");
    EXPECT_EQ(jov_set_piece_label(5), "Penalty Kick");
    EXPECT_EQ(jov_arena_mode_label(1, false), "Halı Saha 5v5 (Cage Rebound)");
    EXPECT_FLOAT_EQ(jov_mentality_line_shift_m(0), -11.0f);
    EXPECT_FLOAT_EQ(jov_mentality_press_bonus(3), 0.35f);
    EXPECT_EQ(jov_formation_anchors(9, false)[10], (Vec3{-19.5f, 0.0f, -0.0f}));
    EXPECT_EQ(jov_5v5_anchors(9, true)[4], (Vec3{10.5f, 0.0f, 0.0f}));
}

TEST(TacticsSimulator, Set_pieces_stage_the_taker_and_the_ball) {
    JovTacticsSimulator sim;
    sim.trigger_set_piece(0, true);
    // The penalty spot is 11 m from the line at 52.5, hence 41.5. The taker, slot 10, stands 2 m
    // behind the ball and the away goalkeeper, player 11, just in front of his line.
    EXPECT_EQ(sim.frame.ball_position, (Vec3{41.5f, 0.22f, 0.0f}));
    EXPECT_EQ(sim.frame.players[10].position, (Vec3{39.5f, 0.0f, 0.0f}));
    EXPECT_TRUE(sim.frame.players[10].has_ball);
    EXPECT_EQ(sim.frame.players[11].position, (Vec3{51.4f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(sim.frame.ball_velocity.x, 27.5f);
    // The aimed z may have either sign, so it is read back from the overlay, checked for its
    // distance from the centre, and then used to work out the expected sideways velocity.
    const float m = sim.overlay.kick_to.z;
    EXPECT_GE(std::fabs(m), 2.2f);
    EXPECT_LE(std::fabs(m), 3.1f);
    EXPECT_FLOAT_EQ(sim.frame.ball_velocity.z, 2.1f * m);
    EXPECT_EQ(sim.overlay.home_shots, 1u);
    EXPECT_EQ(sim.analytics.shots.size(), 1u);
    EXPECT_EQ(sim.overlay.carrier, 10);
    EXPECT_EQ(sim.last_kicker, 10);

    sim.trigger_set_piece(2, false);
    EXPECT_EQ(sim.frame.ball_position, (Vec3{-51.7f, 0.22f, 33.0f}));
    EXPECT_EQ(sim.overlay.away_passes, 1u);
    EXPECT_FALSE(sim.overlay.kick_is_shot);
    EXPECT_EQ(sim.analytics.shots.size(), 1u);

    sim.arena_mode = 1;
    // In the cage the taker is slot 4, the last of the five, instead of 10, and the set piece
    // brings player_count to 10 without a call to reset_kickoff.
    sim.trigger_set_piece(1, true);
    EXPECT_EQ(sim.frame.ball_position, (Vec3{11.5f, 0.22f, -3.2f}));
    EXPECT_EQ(sim.overlay.carrier, 4);
    EXPECT_EQ(sim.frame.player_count, 10);
}

TEST(TacticsSimulator, Stamina_falls_with_running_and_recovers) {
    JovTacticsSimulator sim;
    for (int i = 0; i < 3000; ++i) sim.step(1.0f / 60.0f);
    const float home = sim.team_avg_stamina_pct(true);
    EXPECT_LT(home, 100.0f);
    EXPECT_GE(home, 15.0f);
    sim.restore_fresh_subs();
    EXPECT_FLOAT_EQ(sim.team_avg_stamina_pct(false), 100.0f);
}

}  // namespace
}  // namespace quor::jov
