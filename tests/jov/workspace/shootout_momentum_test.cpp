#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "jov/lab/lab_match.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::jov {
namespace {

using W = JovProjectWorkspace;
using P = PenaltyShootoutSnapshot;
using M = MatchMomentumSnapshot;

std::string momentum_doc(const std::string& member) { return R"({"format":"DUDUDER_IZIVOVEZO_V1",)" + member + "}"; }

TEST(PenaltyShootout, ReadingAndSettling) {
    struct Case {
        std::string group;
        std::function<bool(const P&)> holds;
    };
    const Case cases[] = {
        {R"({"winnerTeam":2})", [](const P& p) { return p.winner_team == -1; }},
        {R"({"winnerTeam":1})", [](const P& p) { return p.winner_team == 1; }},
        {R"({"winnerTeam":-1})", [](const P& p) { return p.winner_team == -1; }},
        {R"({"winnerTeam":1.0})", [](const P& p) { return p.winner_team == 0; }},
        {R"({"winnerTeam":4294967296})", [](const P& p) { return p.winner_team == 0; }},
        {R"({"winnerTeam":4294967297})", [](const P& p) { return p.winner_team == 1; }},
        {R"({"regulationHomeGoals":-3})", [](const P& p) { return p.regulation_home_goals == 1; }},
        {R"({"regulationHomeGoals":150})", [](const P& p) { return p.regulation_home_goals == 99; }},
        {R"({"active":1,"homeTurn":false})", [](const P& p) { return !p.active && !p.home_turn; }},
        {R"({"homeKicks":[true,"x",false]})", [](const P& p) { return p.home_kicks == std::vector<bool>{true, false}; }},
        {R"({"homeKicks":[)" + [] {
             std::string a;
             for (int i = 0; i < 25; ++i) a += std::string(i ? "," : "") + (i % 2 ? "false" : "true");
             return a;
         }() + "]}",
         [](const P& p) { return p.home_kicks.size() == 20 && p.home_kicks[0] && !p.home_kicks[19]; }},
        {R"({"homeKicks":{}})", [](const P& p) { return p.home_kicks == std::vector<bool>{true}; }},
        {R"({"homeKicks":[]})", [](const P& p) { return p.home_kicks.empty(); }},
        // home 3 of 3 against away 0 of 3: decided (3 > 0 + 2) and settled whatever the text said
        {R"({"homeKicks":[true,true,true],"awayKicks":[false,false,false],"suddenDeath":true,"winnerTeam":1})",
         [](const P& p) { return p.finished && !p.sudden_death && p.winner_team == 0; }},
        {R"({"homeKicks":[false,false,false],"awayKicks":[true,true,true,true]})",
         [](const P& p) { return p.finished && p.winner_team == 1; }},
    };
    for (const Case& c : cases) {
        W w;
        w.penalty_shootout.winner_team = 0;
        w.penalty_shootout.home_kicks = {true};
        ASSERT_TRUE(w.apply_json(momentum_doc(R"("penaltyShootout":)" + c.group))) << c.group;
        EXPECT_TRUE(c.holds(w.penalty_shootout)) << c.group;
    }
}

TEST(PenaltyShootout, ClinchRulesPresetsAndTally) {
    struct Case {
        std::vector<bool> home, away;
        bool clinched;
    };
    const Case cases[] = {
        {{true, true, true}, {false, false, false}, true},
        {{true, true, true, true, true, true}, {true, true, true, true, true, true}, false},
        {{true, true, true, true, true, true}, {true, true, true, true, true}, false},
        {{true, true, true, true, true, true}, {true, true, true, true, true, false}, true},
        {{true, true}, {false}, false},
        {{}, {}, false},
    };
    for (const Case& c : cases) {
        P p;
        p.home_kicks = c.home;
        p.away_kicks = c.away;
        EXPECT_EQ(p.is_clinched(), c.clinched) << c.home.size() << " v " << c.away.size();
    }
    EXPECT_EQ(P{}.format_tally("A", "B"), "A 1-1 B (0-0 pen)");
    P sd;
    sd.regulation_home_goals = sd.regulation_away_goals = 2;
    sd.sudden_death = true;
    sd.home_kicks = sd.away_kicks = {true, true, true, true};
    EXPECT_EQ(sd.format_tally("Lions", "Eagles"), "Lions 2-2 Eagles (4-4 pen SD)");
    EXPECT_EQ(P::preset_by_name("Ready"), P{});
    EXPECT_TRUE(P::preset_by_name("ready").active);
    const P dramatic = P::preset_by_name("dramatic_4_4");
    EXPECT_EQ(dramatic.home_goals(), 4u);
    EXPECT_EQ(dramatic.away_goals(), 4u);
    EXPECT_EQ(dramatic.current_round(), 5u);
    EXPECT_FALSE(dramatic.is_clinched());
    const P won = P::preset_by_name("clinched_win");
    EXPECT_TRUE(won.is_clinched());
    EXPECT_EQ(won.format_tally("H", "A"), "H 1-1 A (4-2 pen)");
    // Presets survive a round trip through the document.
    for (const char* name : {"ready", "dramatic_4_4", "clinched_win"}) {
        W w;
        w.penalty_shootout = P::preset_by_name(name);
        W back;
        ASSERT_TRUE(back.apply_json(w.to_json_pretty()));
        EXPECT_EQ(back.penalty_shootout, w.penalty_shootout) << name;
    }
}

TEST(MatchMomentum, SamplesAndSummary) {
    std::vector<MatchMomentumSampleSnapshot> forty;
    for (std::uint32_t i = 1; i <= 40; ++i) forty.push_back({i, 0.0f});
    const M kept = M::from_samples(forty);
    ASSERT_EQ(kept.samples.size(), 32u);
    EXPECT_EQ(kept.samples.front().minute, 9u);
    EXPECT_EQ(M::from_samples({{10, 0.5f}, {20, 0.05f}, {30, -0.5f}}).swing_count, 1u);
    EXPECT_EQ(M::from_samples({{10, 0.5f}, {20, -0.08f}, {30, 0.5f}}).swing_count, 0u);
    const M normalised = M::from_samples({{130, 3.0f}, {5, std::numeric_limits<float>::quiet_NaN()}});
    EXPECT_EQ(normalised.samples[0], (MatchMomentumSampleSnapshot{120, 1.0f}));
    EXPECT_EQ(normalised.samples[1], (MatchMomentumSampleSnapshot{5, -1.0f}));
    EXPECT_EQ(normalised.peak_home_dominance, 1.0f);
    EXPECT_EQ(normalised.peak_away_dominance, 1.0f);
    EXPECT_EQ(normalised.current_balance, -1.0f);

    struct Label {
        float balance;
        const char* side;
    };
    for (const Label l : {Label{0.15f, "home"}, Label{-0.15f, "away"}, Label{0.149f, "balanced"},
                          Label{std::numeric_limits<float>::quiet_NaN(), "balanced"}}) {
        M m;
        m.current_balance = l.balance;
        EXPECT_EQ(m.dominant_side_label(), l.side) << l.balance;
    }

    struct Preset {
        const char* name;
        float current, peak_home, peak_away;
        std::uint32_t swings;
        std::size_t count;
    };
    const Preset presets[] = {{"derby_seesaw", 0.38f, 0.61f, 0.52f, 6, 7},
                              {"home_surge", 0.86f, 0.86f, 0.0f, 0, 7},
                              {"away_comeback", -0.82f, 0.52f, 0.82f, 1, 6},
                              {"balanced", 0.02f, 0.06f, 0.05f, 0, 6},
                              {"", 0.02f, 0.06f, 0.05f, 0, 6}};
    for (const Preset& p : presets) {
        const M m = M::preset_by_name(p.name);
        EXPECT_EQ(m.current_balance, p.current) << p.name;
        EXPECT_EQ(m.peak_home_dominance, p.peak_home) << p.name;
        EXPECT_EQ(m.peak_away_dominance, p.peak_away) << p.name;
        EXPECT_EQ(m.swing_count, p.swings) << p.name;
        EXPECT_EQ(m.samples.size(), p.count) << p.name;
        W w;
        w.match_momentum = m;
        W back;
        ASSERT_TRUE(back.apply_json(w.to_json_pretty()));
        EXPECT_EQ(back.match_momentum, m) << p.name;
    }
}

TEST(MatchMomentum, ReadingRebuildsFromTheSamples) {
    struct Case {
        std::string group;
        std::size_t count;
        float current;
    };
    const Case cases[] = {
        {R"({"samples":[{"minute":10,"balance":0.5},{"minute":20,"balance":-0.3},3,{"balance":1}]})", 2, -0.3f},
        {R"({"samples":[],"currentBalance":0.9,"swingCount":4})", 0, 0.0f},
        {R"({"samples":[{"minute":-4,"balance":"x"}],"currentBalance":0.9})", 1, 0.0f},
        {R"({"samples":[{"minute":150,"balance":1e39}]})", 1, -1.0f},
        {R"({"samples":{}})", 6, 0.02f},
        {R"({"currentBalance":0.9})", 6, 0.02f},
    };
    for (const Case& c : cases) {
        W w;
        w.match_momentum = M::preset_by_name("balanced");
        ASSERT_TRUE(w.apply_json(momentum_doc(R"("matchMomentum":)" + c.group))) << c.group;
        EXPECT_EQ(w.match_momentum.samples.size(), c.count) << c.group;
        EXPECT_EQ(w.match_momentum.current_balance, c.current) << c.group;
    }
    W capped;
    ASSERT_TRUE(capped.apply_json(momentum_doc(R"("matchMomentum":{"samples":[{"minute":150,"balance":0.2}]})")));
    EXPECT_EQ(capped.match_momentum.samples[0].minute, 120u);
    W empty;
    empty.match_momentum = M::preset_by_name("derby_seesaw");
    ASSERT_TRUE(empty.apply_json(momentum_doc(R"("matchMomentum":{"samples":[]})")));
    EXPECT_EQ(empty.match_momentum, M{});
}

TEST(MatchMomentum, FromALabReport) {
    ModularLabMatchReport level;
    level.home_xg = level.away_xg = 1.1f;
    const M m = M::from_lab_report(level);
    ASSERT_EQ(m.samples.size(), 9u);
    const float offsets[] = {0.0525f, -0.035f, 0.0875f, 0.0175f, -0.07f, 0.105f, 0.035f, 0.077f, 0.1225f};
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(m.samples[i].balance, offsets[i]) << i;
        EXPECT_EQ(m.samples[i].minute, 10u * (i + 1));
    }
    EXPECT_EQ(m.swing_count, 0u);
    EXPECT_EQ(m.current_balance, 0.1225f);
    EXPECT_EQ(m.peak_home_dominance, 0.1225f);
    EXPECT_EQ(m.peak_away_dominance, 0.07f);

    ModularLabMatchReport rout;
    rout.home_goals = 3;
    rout.home_xg = 2.5f;
    rout.away_xg = 0.5f;
    EXPECT_EQ(M::from_lab_report(rout).samples.back().balance, 1.0f);
    EXPECT_EQ(M::from_lab_report(rout).samples.front().balance, std::fmaf(0.95f, 0.45f, 0.0525f));

    ModularLabMatchReport behind;  // goals are unsigned in the report: their difference is taken signed
    behind.away_goals = 3;
    behind.home_xg = behind.away_xg = 0.0f;
    EXPECT_EQ(M::from_lab_report(behind).samples.back().balance,
              std::fmaf(std::fmaf(-0.6f, 0.5f, 0.0f), 1.01f, 0.1225f));
}

}  // namespace
}  // namespace quor::jov
