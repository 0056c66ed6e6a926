#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "jov/lab/lab_match.h"

namespace quor::jov {
namespace {

std::string play(std::int32_t ticks, std::uint32_t seed, std::uint8_t model = 0) {
    BallPhysicsConfig ball;
    ball.model = model;
    return run_modular_lab_match(ClubSquad::castelmar_5star(), ClubSquad::lowmere_1star(), ball, AiDecisionWeights{},
                                 RefereeConfig{}, ticks, seed)
        .to_json_pretty();
}

std::string read_lab_golden(const char* name) {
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
        EXPECT_EQ(text + "\n", read_lab_golden(row.file)) << row.file;
    }
}

TEST(LabMatch, Same_inputs_give_the_same_report_and_seed_0_plays_as_2027) {
    const std::string a = play(900, 2027);
    EXPECT_EQ(a, play(900, 2027));
    EXPECT_EQ(a, play(900, 0));
    EXPECT_NE(a, play(900, 7));
}

TEST(LabMatch, Short_matches_run_60_ticks) {
    EXPECT_EQ(play(10, 2027), play(60, 2027));
    EXPECT_EQ(play(-5, 2027), play(60, 2027));
}

TEST(LabMatch, Callers_squads_are_untouched) {
    const ClubSquad home = ClubSquad::castelmar_5star();
    const ClubSquad away = ClubSquad::fc_corvana_5star();
    const ModularLabMatchReport r =
        run_modular_lab_match(home, away, BallPhysicsConfig{}, AiDecisionWeights{}, RefereeConfig{}, 900, 2027);
    EXPECT_EQ(home.players[9].mind, ClubSquad::castelmar_5star().players[9].mind);
    EXPECT_EQ(r.home_club, "Castelmar");
    EXPECT_EQ(r.away_club, "FC Corvana");
    EXPECT_GT(r.home_passes + r.away_passes, 0u);
    EXPECT_GT(r.home_shots + r.away_shots, 0u);
    EXPECT_FALSE(r.last_ai_explanation.empty());
    EXPECT_GT(r.avg_mind_delta, 0.0f);
}

TEST(LabMatch, Keep_chance_and_shot_quality) {
    EXPECT_DOUBLE_EQ(lab_possession_keep(0.0f), 0.5);
    EXPECT_DOUBLE_EQ(lab_possession_keep(40.0f), 0.85);
    EXPECT_DOUBLE_EQ(lab_possession_keep(-40.0f), 0.18);
    EXPECT_FLOAT_EQ(lab_shot_xg(1.0f, 70.0f), 0.437f);
    EXPECT_FLOAT_EQ(lab_shot_xg(0.2f, 70.0f), 0.437f);
    EXPECT_NEAR(lab_shot_xg(30.0f, 70.0f), 0.06f, 1e-6f);
    EXPECT_NEAR(lab_shot_xg(30.0f, 90.0f), 0.16f, 1e-6f);
    EXPECT_FLOAT_EQ(lab_shot_xg(30.0f, 20.0f), 0.04f);
    EXPECT_FLOAT_EQ(lab_shot_xg(0.0f, 99.0f), 0.582f);
}

TEST(LabMatch, Report_document_names_the_ball_model) {
    ModularLabMatchReport r;
    r.home_club = "A \"quoted\" club";
    const std::string doc = r.to_json_pretty();
    EXPECT_EQ(doc.rfind("{\n  \"avg_mind_delta\": 0.0,\n  \"away_club\": \"\",\n  \"ball_model\": \"Realistic Aero\",", 0), 0u)
        << doc;
    EXPECT_NE(doc.find("\"format\": \"QUORJOV_LAB1\""), std::string::npos);
    EXPECT_NE(doc.find("\"home_club\": \"A \\\"quoted\\\" club\""), std::string::npos);
    EXPECT_NE(doc.find("\"score\": {\n    \"away\": 0,\n    \"home\": 0\n  }"), std::string::npos);
    r.ball_model = 7;
    EXPECT_NE(r.to_json_pretty().find("\"ball_model\": \"Classic Arcade\""), std::string::npos);
    EXPECT_NE(play(900, 2027, 1).find("\"ball_model\": \"Classic Arcade\""), std::string::npos);
}

}  // namespace
}  // namespace quor::jov
