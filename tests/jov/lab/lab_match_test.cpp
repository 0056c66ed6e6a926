/*
 * Pins down the lab match from the whole report down to a single shot. Full matches are compared
 * as JSON text, against each other for determinism and against golden files for any change in the
 * rules. The shot tests launch a ball with fixed draws in place of random ones and then step the
 * same ball physics, so a shot judged a miss can be followed to the goal line. A last statistical
 * test ties the two levels together by comparing goals with expected goals over many seeds.
 */
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "jov/lab/lab_match.h"
#include "jov/rules/common/goal_line.h"
#include "quor_source_dir.h"

namespace quor::jov {
namespace {

// Returns the report as text so that one string comparison covers the fields it prints. The
// pairing is fixed, so ticks, seed and ball model are the only things a caller varies.
std::string play(std::int32_t ticks, std::uint32_t seed, std::uint8_t model = 0) {
    BallPhysicsConfig ball;
    ball.model = model;
    return run_modular_lab_match(ClubSquad::castelmar_5star(), ClubSquad::lowmere_1star(), ball, AiDecisionWeights{},
                                 RefereeConfig{}, ticks, seed)
        .to_json_pretty();
}

std::string read_lab_golden(const char* name) {
    // Binary mode keeps line endings as stored, since the comparison is byte for byte. A file that
    // can't be opened gives an empty string, which then fails the comparison in the caller.
    std::ifstream in(std::string(QUOR_SOURCE_DIR) + "/tests/jov/lab/golden/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The runtime's two lab matches (seed 2027, 900 ticks), kept as files: any change in a rule module shows.
TEST(LabMatch, Reports_match_the_golden_documents) {
    struct Row {
        const char* file;
        bool balanced;
        std::uint8_t model;
    };
    const Row rows[] = {{"lab_power_realistic.json", false, 0}, {"lab_balanced_classic.json", true, 1}};
    for (const Row& row : rows) {
        BallPhysicsConfig ball;
        ball.model = row.model;
        const ClubSquad away = row.balanced ? ClubSquad::fc_corvana_5star() : ClubSquad::lowmere_1star();
        const std::string text = run_modular_lab_match(ClubSquad::castelmar_5star(), away, ball, AiDecisionWeights{},
                                                       RefereeConfig{}, kLabMatchTicks, kLabMatchSeed)
                                     .to_json_pretty();
        // The golden files end with a newline that to_json_pretty does not write, so it is added
        // here.
        EXPECT_EQ(text + "\n", read_lab_golden(row.file)) << row.file;
    }
}

TEST(LabMatch, Same_inputs_give_the_same_report_and_seed_0_plays_as_2027) {
    const std::string a = play(900, 2027);
    EXPECT_EQ(a, play(900, 2027));
    EXPECT_EQ(a, play(900, 0));
    // Without this check, a match that ignored its seed would pass the three lines above.
    EXPECT_NE(a, play(900, 7));
}

TEST(LabMatch, Short_matches_run_60_ticks) {
    // Sixty ticks is the lower limit, so 10 and even a negative count give the same report as 60.
    EXPECT_EQ(play(10, 2027), play(60, 2027));
    EXPECT_EQ(play(-5, 2027), play(60, 2027));
}

TEST(LabMatch, Callers_squads_are_untouched) {
    const ClubSquad home = ClubSquad::castelmar_5star();
    const ClubSquad away = ClubSquad::fc_corvana_5star();
    const ModularLabMatchReport r =
        run_modular_lab_match(home, away, BallPhysicsConfig{}, AiDecisionWeights{}, RefereeConfig{}, 900, 2027);
    // The match shifts players' minds as it runs, as the positive avg_mind_delta below shows, so
    // player 9 is compared with a freshly built sample to prove that the caller's squad kept its
    // own.
    EXPECT_EQ(home.players[9].mind, ClubSquad::castelmar_5star().players[9].mind);
    EXPECT_EQ(r.home_club, "Castelmar");
    EXPECT_EQ(r.away_club, "FC Corvana");
    EXPECT_GT(r.home_passes + r.away_passes, 0u);
    EXPECT_GT(r.home_shots + r.away_shots, 0u);
    EXPECT_FALSE(r.last_ai_explanation.empty());
    EXPECT_GT(r.avg_mind_delta, 0.0f);
}

TEST(LabMatch, Keep_chance_and_shot_quality) {
    // An even contest keeps the ball half the time, and the chance is held between 0.18 and 0.85
    // however large the gap.
    EXPECT_DOUBLE_EQ(lab_possession_keep(0.0f), 0.5);
    EXPECT_DOUBLE_EQ(lab_possession_keep(40.0f), 0.85);
    EXPECT_DOUBLE_EQ(lab_possession_keep(-40.0f), 0.18);
    // Distances under 1 m score the same as 1 m. Each rating point is worth 0.005: from 70 to 99
    // adds 29 x 0.005 = 0.145, which takes 0.437 to the 0.582 of the last line.
    EXPECT_FLOAT_EQ(lab_shot_xg(1.0f, 70.0f), 0.437f);
    EXPECT_FLOAT_EQ(lab_shot_xg(0.2f, 70.0f), 0.437f);
    EXPECT_NEAR(lab_shot_xg(30.0f, 70.0f), 0.06f, 1e-6f);
    EXPECT_NEAR(lab_shot_xg(30.0f, 90.0f), 0.16f, 1e-6f);
    // By the same step, 50 points fewer than the 0.06 at rating 70 would give -0.19, so the result
    // is held at the floor of 0.04.
    EXPECT_FLOAT_EQ(lab_shot_xg(30.0f, 20.0f), 0.04f);
    EXPECT_FLOAT_EQ(lab_shot_xg(0.0f, 99.0f), 0.582f);
}

// Flies a launched lab shot for 3 s as the match steps it; the first goal or frame hit, and the height
// and across position where it passed a goal line.
struct ShotFlight {
    // -1 means no goal; otherwise 0 when the home side scored and 1 when the away side did.
    int scorer = -1;
    bool frame = false;
    bool crossed = false;
    float line_y = 0.0f, line_z = 0.0f;
};
// Takes the ball by value, so the caller's launched ball stays where it was. 60 steps of 0.05 s
// make the 3 s.
ShotFlight fly(BallState ball, const BallPhysicsConfig& config) {
    ShotFlight f;
    for (int i = 0; i < 60 && f.scorer < 0 && !f.frame; ++i) {
        // The step overwrites the position, and the crossing test needs both ends of the move, so
        // the start is saved first.
        const Vec3 from = ball.position;
        const BallStepResult r = step_ball_physics(ball, config, 0.05f);
        f.scorer = r.scorer_side;
        f.frame = r.hit_frame;
        const GoalLineCrossing line = goal_line_crossing(from, ball.position, config.half_length_m);
        // An end of 0 means that no goal line was passed in this step. Only the first crossing is
        // kept, so later movement behind the line can't replace the height and across position
        // being judged.
        if (!f.crossed && line.end != 0) {
            f.crossed = true;
            f.line_y = line.y;
            f.line_z = line.z;
        }
    }
    return f;
}

// A shot judged a miss goes over the bar or wide of the post and never scores or strikes the frame,
// from anywhere a carrier shoots, with any aim, loft and spin, in both ball models and at both ends.
TEST(LabShot, A_missed_shot_stays_missed) {
    // The limit is 0.85 x 0.3 = 0.255, so the lowest draw below, 0.26, is a miss by a narrow
    // margin.
    const float xg = 0.3f;  // on target below 0.255
    struct Miss {
        double draw;
        bool over;
    };
    const Miss misses[] = {{0.26, true}, {0.4, true}, {0.5, false}, {0.75, false}, {1.0, false}};
    int shots = 0, over = 0;
    for (const std::uint8_t model : {std::uint8_t{0}, std::uint8_t{1}}) {
        BallPhysicsConfig config;
        config.model = model;
        for (const bool home : {true, false}) {
            for (const float distance : {7.5f, 10.0f, 16.0f, 25.0f, 39.0f}) {
                for (const float z : {-24.0f, -8.0f, 0.0f, 3.0f, 20.0f}) {
                    for (const double spin : {0.0, 0.5, 1.0}) {
                        for (const double aim : {0.0, 0.6, 1.0}) {
                            for (const Miss& miss : misses) {
                                BallState ball;
                                // The home side attacks towards +x and the away side towards -x.
                                // At 10 m the ball starts at x = 42.5 for home and -42.5 for away.
                                ball.position = Vec3{home ? 52.5f - distance : distance - 52.5f, 0.22f, z};
                                LabShotDraws draws;
                                draws.aim = aim;
                                // Loft and spin share one draw, so they are tried at their low,
                                // middle and high values together and not in every mix.
                                draws.loft = spin;
                                draws.spin = spin;
                                draws.on_target = miss.draw;
                                // A false return means the shot was judged a miss. The assertion
                                // stops the whole test otherwise, because the flight checks below
                                // hold for misses only.
                                ASSERT_FALSE(launch_lab_shot(ball, config, home, 80, xg, draws));
                                const ShotFlight f = fly(ball, config);
                                const std::string where = "model " + std::to_string(model) + (home ? " home" : " away") +
                                                          " d " + std::to_string(distance) + " z " + std::to_string(z) +
                                                          " spin " + std::to_string(spin) + " aim " + std::to_string(aim) +
                                                          " draw " + std::to_string(miss.draw);
                                EXPECT_EQ(f.scorer, -1) << where;
                                EXPECT_FALSE(f.frame) << where;
                                // A ball that never reaches a goal line within the 3 s has no
                                // crossing to measure, so for it only the goal and frame checks
                                // above apply.
                                if (f.crossed) {
                                    // A miss must pass at least 0.6 m above the bar or 0.5 m
                                    // outside the post, not merely beyond the frame.
                                    const bool cleared_bar = f.line_y >= config.crossbar_height_m + 0.6f;
                                    const bool cleared_post = std::fabs(f.line_z) >= config.goal_half_width_m + 0.5f;
                                    EXPECT_TRUE(cleared_bar || cleared_post) << where;
                                    // Adds 1 only when the ball passes over the bar between the
                                    // posts; one that is both high and wide is left out.
                                    over += cleared_bar && std::fabs(f.line_z) < config.goal_half_width_m;
                                }
                                ++shots;
                            }
                        }
                    }
                }
            }
        }
    }
    // The misses drawn nearest the target go over the bar, the rest wide.
    EXPECT_GT(over, shots / 5);
    // The loops make 4500 shots, so the count must lie between 900 and 2250. Two of the five draws
    // are meant to go over, which is 1800 if each one crosses between the posts.
    EXPECT_LT(over, shots / 2);
}

TEST(LabShot, A_shot_on_target_scores_on_the_next_step_at_its_end) {
    for (const bool home : {true, false}) {
        for (const float z : {-20.0f, 0.0f, 15.0f}) {
            BallState ball;
            ball.position = Vec3{home ? 30.0f : -30.0f, 0.22f, z};
            LabShotDraws draws;
            draws.aim = 1.0;
            draws.on_target = 0.25;
            ASSERT_TRUE(launch_lab_shot(ball, BallPhysicsConfig{}, home, 80, 0.3f, draws));
            // The launch moves an on-target ball to 0.1 m before the line at 52.5, so the goal
            // itself is still given by the physics step and not by the launch.
            EXPECT_FLOAT_EQ(std::fabs(ball.position.x), 52.4f);  // still in front of the line
            EXPECT_EQ(step_ball_physics(ball, BallPhysicsConfig{}, 0.05f).scorer_side, home ? 0 : 1) << z;
        }
    }
}

// Over many seeded matches goals follow the shot model: a shot is on target, and then a goal, with
// chance 0.85 x xG, and no missed shot adds a goal. Both pairings the runtime plays, in both ball models
// (a missed shot flies on under the model's physics).
TEST(LabMatch, Goals_follow_expected_goals_over_1000_matches) {
    for (const bool balanced : {false, true}) {
        for (const std::uint8_t model : {std::uint8_t{0}, std::uint8_t{1}}) {
            const ClubSquad away = balanced ? ClubSquad::fc_corvana_5star() : ClubSquad::lowmere_1star();
            const std::string what = std::string(balanced ? "balanced" : "power") + ", model " + std::to_string(model);
            BallPhysicsConfig ball;
            ball.model = model;
            unsigned long goals = 0, shots = 0;
            double xg = 0.0;
            for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
                const ModularLabMatchReport r = run_modular_lab_match(ClubSquad::castelmar_5star(), away, ball,
                                                                      AiDecisionWeights{}, RefereeConfig{}, kLabMatchTicks, seed);
                goals += r.home_goals + r.away_goals;
                shots += r.home_shots + r.away_shots;
                xg += static_cast<double>(r.home_xg) + static_cast<double>(r.away_xg);
            }
            // The ratio should lie near 0.85, the share of xG that becomes goals. If no shot were
            // taken, both ratios would be 0/0, and a NaN fails the comparisons below.
            const double per_xg = static_cast<double>(goals) / xg;
            const double per_shot = static_cast<double>(goals) / static_cast<double>(shots);
            EXPECT_GT(per_xg, 0.78) << what;
            EXPECT_LT(per_xg, 1.15) << what;
            EXPECT_GT(per_shot, 0.08) << what;
            EXPECT_LT(per_shot, 0.4) << what;
            // The goal count's binomial noise, with the mean on-target chance standing for every shot's: the
            // count sits within four standard deviations of 0.85 x xG.
            const double expected = 0.85 * xg;
            const double chance = expected / static_cast<double>(shots);
            // For example, 10000 shots at a chance of 0.2 give a sigma of sqrt(10000 x 0.2 x 0.8)
            // = 40, so the count could stray up to 160 from the expected 2000.
            const double sigma = std::sqrt(static_cast<double>(shots) * chance * (1.0 - chance));
            EXPECT_LT(std::fabs(static_cast<double>(goals) - expected), 4.0 * sigma)
                << what << ": " << goals << " goals from xG " << xg;
        }
    }
}

TEST(LabMatch, Report_document_names_the_ball_model) {
    ModularLabMatchReport r;
    r.home_club = "A \"quoted\" club";
    const std::string doc = r.to_json_pretty();
    // rfind with start 0 can match only at the front, so this is a prefix test that also fixes the
    // order of the first keys.
    EXPECT_EQ(doc.rfind("{\n  \"avg_mind_delta\": 0.0,\n  \"away_club\": \"\",\n  \"ball_model\": \"Realistic Aero\",", 0), 0u)
        << doc;
    EXPECT_NE(doc.find("\"format\": \"QUORJOV_LAB1\""), std::string::npos);
    EXPECT_NE(doc.find("\"home_club\": \"A \\\"quoted\\\" club\""), std::string::npos);
    EXPECT_NE(doc.find("\"score\": {\n    \"away\": 0,\n    \"home\": 0\n  }"), std::string::npos);
    // Models other than 0 are labelled Classic Arcade, shown here with 7 and below with 1.
    r.ball_model = 7;
    EXPECT_NE(r.to_json_pretty().find("\"ball_model\": \"Classic Arcade\""), std::string::npos);
    EXPECT_NE(play(900, 2027, 1).find("\"ball_model\": \"Classic Arcade\""), std::string::npos);
}

}  // namespace
}  // namespace quor::jov
