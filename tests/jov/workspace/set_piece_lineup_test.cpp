#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "jov/lab/lab_squads.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::jov {
namespace {

using W = JovProjectWorkspace;

std::string with_group(const std::string& members) {
    return std::string(R"({"format":"DUDUDER_IZIVOVEZO_V1",)") + members + "}";
}

TEST(SetPieceScenario, FieldsAcceptedByJsonKind) {
    struct Case {
        std::string group;
        std::function<bool(const SetPieceScenarioSnapshot&)> holds;
    };
    const Case cases[] = {
        {R"({"attackingSide":"AWAY"})", [](const auto& s) { return s.attacking_side == "home"; }},
        {R"({"attackingSide":"away"})", [](const auto& s) { return s.attacking_side == "away"; }},
        {R"({"attackingSide":1})", [](const auto& s) { return s.attacking_side == "home"; }},
        {R"({"takerShirtNumber":0})", [](const auto& s) { return s.taker_shirt_number == 1; }},
        {R"({"takerShirtNumber":150})", [](const auto& s) { return s.taker_shirt_number == 99; }},
        {R"({"takerShirtNumber":10.0})", [](const auto& s) { return s.taker_shirt_number == 10; }},
        {R"({"takerShirtNumber":7})", [](const auto& s) { return s.taker_shirt_number == 7; }},
        {R"({"takerShirtNumber":4294967296})", [](const auto& s) { return s.taker_shirt_number == 1; }},
        {R"({"ballSpotXM":60})", [](const auto& s) { return s.ball_spot_x_m == 52.5f; }},
        {R"({"ballSpotYM":-40})", [](const auto& s) { return s.ball_spot_y_m == -34.0f; }},
        {R"({"wallCount":9})", [](const auto& s) { return s.wall_count == 6u; }},
        {R"({"targetCurvePct":-150})", [](const auto& s) { return s.target_curve_pct == -100.0f; }},
        {R"({"targetPowerPct":5})", [](const auto& s) { return s.target_power_pct == 10.0f; }},
        {R"({"kind":"indirect"})", [](const auto& s) { return s.kind == "free_kick"; }},
        {R"({"kind":"goal_kick"})", [](const auto& s) { return s.kind == "goal_kick"; }},
    };
    for (const Case& c : cases) {
        W w;
        ASSERT_TRUE(w.apply_json(with_group(R"("setPieceScenario":)" + c.group))) << c.group;
        EXPECT_TRUE(c.holds(w.set_piece_scenario)) << c.group;
    }
}

TEST(SetPieceScenario, PresetsAndShotDistance) {
    using S = SetPieceScenarioSnapshot;
    const S penalty_away = S::preset_for_kind("penalty", false);
    EXPECT_EQ(penalty_away.ball_spot_x_m, -41.5f);
    EXPECT_EQ(penalty_away.ball_spot_y_m, 0.0f);
    EXPECT_EQ(penalty_away.attacking_side, "away");
    EXPECT_FLOAT_EQ(penalty_away.compute_shot_distance_m(), 11.0f);
    EXPECT_NEAR(S::preset_for_kind("free_kick", true).compute_shot_distance_m(), std::sqrt(21.5 * 21.5 + 4.5 * 4.5),
                1e-5);
    const S corner_away = S::preset_for_kind("corner_left", false);
    EXPECT_EQ(corner_away.ball_spot_x_m, -52.0f);
    EXPECT_EQ(corner_away.ball_spot_y_m, 33.5f);
    const S unknown = S::preset_for_kind("indirect", true);
    EXPECT_EQ(unknown, S{});
    EXPECT_EQ(S::preset_for_kind("corner_right", true).target_curve_pct, -55.0f);
    EXPECT_EQ(S::preset_for_kind("throw_in", false).ball_spot_y_m, 34.0f);
    EXPECT_EQ(S::preset_for_kind("goal_kick", true).ball_spot_x_m, -47.0f);
}

TEST(SquadLineup, StartersAreReadInOrderWithTheFormationsSlots) {
    W w;
    ASSERT_TRUE(w.apply_json(with_group(R"("squadLineup":{"formation":"4-4-2","starters":[{},{},{"name":""},{},{},)"
                                        R"({"role":"ST","overall":20,"xNorm":1.5}]})")));
    const auto& s = w.squad_lineup.starters;
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(s[0], (SquadStarterSlotSnapshot{1, "Player", "GK", 75, 0.07f, 0.5f}));
    EXPECT_EQ(s[4], (SquadStarterSlotSnapshot{5, "Player", "MF", 75, 0.24f, 0.84f}));
    EXPECT_EQ(s[2].name, "Player 3");
    EXPECT_EQ(s[5].role, "MF");
    EXPECT_EQ(s[5].overall, 40u);
    EXPECT_EQ(s[5].x_norm, 0.96f);

    struct Case {
        std::string starters;
        std::size_t count;
    };
    const std::string thirteen = [] {
        std::string a = "[";
        for (int i = 0; i < 13; ++i) a += std::string(i ? "," : "") + "{}";
        return a + "]";
    }();
    const Case cases[] = {{thirteen, 11}, {"[{},{},3,{}]", 2}, {"[]", 1}, {"[3,{}]", 1}, {"{}", 1}, {"\"x\"", 1}};
    for (const Case& c : cases) {
        W k;
        k.squad_lineup.starters = {SquadStarterSlotSnapshot{}};
        ASSERT_TRUE(k.apply_json(with_group(R"("squadLineup":{"starters":)" + c.starters + "}")));
        EXPECT_EQ(k.squad_lineup.starters.size(), c.count) << c.starters;
    }

    W moved;
    ASSERT_TRUE(moved.apply_json(with_group(R"("squadLineup":{"formation":"3-5-2","starters":[{},{},{},{},{}]})")));
    EXPECT_EQ(moved.squad_lineup.starters[4].x_norm, 0.52f);
    EXPECT_EQ(moved.squad_lineup.starters[4].y_norm, 0.12f);
}

TEST(SquadLineup, TeamNameFormationAndSummaries) {
    W w;
    ASSERT_TRUE(w.apply_json(with_group(R"("squadLineup":{"teamName":"","formation":"4-3-3 "})")));
    EXPECT_EQ(w.squad_lineup.team_name, "Castelmar");
    EXPECT_EQ(w.squad_lineup.formation, "4-3-3");
    ASSERT_TRUE(w.apply_json(with_group(R"("squadLineup":{"teamName":")" + std::string(60, 'n') + "\"}")));
    EXPECT_EQ(w.squad_lineup.team_name, std::string(48, 'n'));
    // A cut that would split "ş" steps back to the character before it.
    ASSERT_TRUE(w.apply_json(with_group(R"("squadLineup":{"teamName":")" + std::string(47, 't') + "\xC5\x9F" +
                                        std::string(11, 't') + "\"}")));
    EXPECT_EQ(w.squad_lineup.team_name, std::string(47, 't'));

    SquadLineupSnapshot l;
    EXPECT_EQ(l.average_overall(), 0.0f);
    EXPECT_EQ(l.compute_fingerprint(), 2166136261u);
    l.starters = {{1, "Keeper", "GK", 80, 0.07f, 0.5f}};
    EXPECT_EQ(l.compute_fingerprint(), 1168078076u);
    l.starters.push_back({9, "Striker", "FW", 91, 0.8f, 0.5f});
    EXPECT_EQ(l.compute_fingerprint(), 469492385u);
    EXPECT_EQ(l.average_overall(), 85.5f);
    EXPECT_EQ(SquadLineupSnapshot::formation_slots_norm("").at(9), (std::pair{0.83f, 0.5f}));
    EXPECT_EQ(SquadLineupSnapshot::formation_slots_norm("5-3-2").at(3), (std::pair{0.2f, 0.5f}));
}

TEST(SquadLineup, FromAClubSquad) {
    const ClubSquad squad = ClubSquad::castelmar_5star();
    const SquadLineupSnapshot l = SquadLineupSnapshot::from_club_squad(squad, "4-2-3-1");
    EXPECT_EQ(l.team_name, squad.name);
    EXPECT_EQ(l.formation, "4-2-3-1");
    ASSERT_EQ(l.starters.size(), 11u);
    EXPECT_EQ(l.starters[0].role, "GK");
    EXPECT_EQ(l.starters[10].x_norm, 0.84f);
    EXPECT_EQ(l.starters[3].name, squad.players[3].name);
    EXPECT_EQ(SquadLineupSnapshot::from_club_squad(squad, "4-2-2-2").formation, "4-3-3");
    ClubSquad unnamed = squad;
    unnamed.name.clear();
    unnamed.players[2].name.clear();
    unnamed.players[2].shirt = 0;
    unnamed.players[2].overall = 12;
    const SquadLineupSnapshot u = SquadLineupSnapshot::from_club_squad(unnamed, "4-3-3");
    EXPECT_EQ(u.team_name, "Castelmar");
    EXPECT_EQ(u.starters[2], (SquadStarterSlotSnapshot{1, "Player 3", u.starters[2].role, 40, 0.22f, 0.39f}));
    // Written line-ups carry their summaries, which the reader recomputes rather than reads.
    W w;
    w.squad_lineup = l;
    const std::string text = w.to_json_pretty();
    EXPECT_NE(text.find("\"rosterFingerprint\": " + std::to_string(l.compute_fingerprint())), std::string::npos);
    W back;
    ASSERT_TRUE(back.apply_json(text));
    EXPECT_EQ(back.squad_lineup, l);
}

}  // namespace
}  // namespace quor::jov
