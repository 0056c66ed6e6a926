/*
 * Pins the competition engine in its three formats: double round-robin league, knockout cup, and a
 * nations cup with groups followed by knockouts. A create call checks the teams, seeds the
 * generator and lays out fixtures; results then come from record_result or from the simulate
 * calls, which fill in winners, later rounds and finally the champion. Fixtures and generator
 * state live in the director, so the same seed and the same calls give the same competition.
 * Several tests rebuild the expected draw with the public shuffle or hash instead of listing
 * teams, which ties them to the exact start value of each step.
 */
#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "jov/rules/career/competition.h"
#include "jov/rules/common/fnv1a.h"

namespace quor::jov {
namespace {

// Gives every team the same ratings, so a test that sets a single field or seed sees the effect of
// that alone. The ids t0, t1 and so on are unique, which the create calls insist on.
std::vector<CompetitionTeam> rated_teams(int n, int rating = 75) {
    std::vector<CompetitionTeam> teams;
    for (int i = 0; i < n; ++i) {
        CompetitionTeam t;
        t.id = "t" + std::to_string(i);
        t.name = "Team " + std::to_string(i);
        t.overall = t.attack = t.defence = t.goalkeeping = t.penalties = rating;
        teams.push_back(t);
    }
    return teams;
}

TEST(Mulberry32, UnitsFromStateZeroAndUnitRounding) {
    unsigned int state = 0;
    EXPECT_EQ(CompetitionDirector::next_unit(state), 0.26642922f);
    // Each draw adds this constant to the state with 32-bit wrap-around, and the unit is mixed
    // from the new state. After three draws from 0 the state is therefore three times the
    // constant.
    EXPECT_EQ(state, 0x6D2B79F5u);
    EXPECT_EQ(CompetitionDirector::next_unit(state), 0.00032974570f);
    EXPECT_EQ(CompetitionDirector::next_unit(state), 0.22327203f);
    EXPECT_EQ(state, 3u * 0x6D2B79F5u);
    // A float near 2^32 moves in steps of 256. 2^32 - 128 lies halfway and rounds up to 2^32,
    // giving a unit of exactly 1.0; one less rounds down to 2^32 - 256. The range thus includes
    // 1.0, which matters wherever a unit is scaled to an index.
    EXPECT_EQ(mulberry32_unit(0xFFFFFFFFu - 127u), 1.0f);
    EXPECT_EQ(mulberry32_unit(0xFFFFFFFFu - 128u), 0.99999994f);
    // The second argument counts draws from 1, so 2 returns the second value of the sequence above
    // without stepping a caller's state.
    EXPECT_EQ(CompetitionDirector::draw_unit(0, 2), 0.00032974570f);
}

TEST(Mulberry32, SeededShuffleOfFourFromZero) {
    std::vector<std::string> items{"x0", "x1", "x2", "x3"};
    CompetitionDirector::seeded_shuffle(items, 0);
    // The shuffle runs from the last place down, swapping place i with floor(unit * (i + 1)). The
    // units 0.266, 0.0003 and 0.223 pick places 1, 0 and 0: x0 x3 x2 x1, then x2 x3 x0 x1, then x3
    // x2 x0 x1.
    EXPECT_EQ(items, (std::vector<std::string>{"x3", "x2", "x0", "x1"}));
    std::vector<int> one{7};
    CompetitionDirector::seeded_shuffle(one, 0);
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST(CompetitionFormats, IdsBothWays) {
    const struct {
        const char* text;
        CompetitionFormat format;
        bool valid;
    } rows[] = {{"league", CompetitionFormat::League, true}, {"cup", CompetitionFormat::Cup, true},
                {"knockout", CompetitionFormat::Cup, false},  {"nations", CompetitionFormat::Nations, true},
                {"nations-cup", CompetitionFormat::Nations, false}, {"nations_cup", CompetitionFormat::Nations, false},
                {"League", CompetitionFormat::League, false}, {"", CompetitionFormat::League, false}};
    // Reading is lenient and validating is strict. "knockout" and "nations-cup" are understood as
    // aliases but are not valid ids, and unknown text, including the wrong case, falls back to
    // League.
    for (const auto& r : rows) {
        EXPECT_EQ(competition_format_from_id(r.text), r.format) << r.text;
        EXPECT_EQ(is_valid_competition_format_id(r.text), r.valid) << r.text;
    }
    EXPECT_EQ(competition_format_id(static_cast<CompetitionFormat>(9)), "league");
    EXPECT_EQ(competition_format_id(CompetitionFormat::Nations), "nations");
}

TEST(CompetitionLeague, EightTeamsGiveFiftySixFixturesInCircleOrder) {
    CompetitionDirector d;
    ASSERT_TRUE(d.create_league("l", "L", rated_teams(8), 99));
    ASSERT_EQ(d.fixtures.size(), 56u);
    // The playing state is the seed mixed with a constant, while the shuffle further down starts
    // from the plain seed 99. The team draw and the match scores thus run on separate sequences.
    EXPECT_EQ(d.rng_state, 99u ^ 0x9E3779B9u);
    const CompetitionFixture& first = d.fixtures[0];
    EXPECT_EQ(first.id, "league-r1-m1");
    EXPECT_EQ(first.round, 1);
    EXPECT_EQ(first.leg, 1);
    EXPECT_EQ(first.match_index, 0);
    // Eight teams play 7 rounds of 4 matches per leg, so index 28 opens the second leg. It repeats
    // the first fixture with home and away swapped, 7 rounds later.
    const CompetitionFixture& ret = d.fixtures[28];
    EXPECT_EQ(ret.id, "league-r8-m1");
    EXPECT_EQ(ret.round, 8);
    EXPECT_EQ(ret.leg, 2);
    EXPECT_EQ(ret.match_index, 28);
    EXPECT_EQ(ret.home_team_id, first.away_team_id);
    EXPECT_EQ(ret.away_team_id, first.home_team_id);
    EXPECT_EQ(d.fixtures.back().id, "league-r14-m4");

    std::vector<std::string> a;
    for (const auto& t : rated_teams(8)) a.push_back(t.id);
    CompetitionDirector::seeded_shuffle(a, 99);
    // Round one pairs the shuffled list from both ends; round two first turns every place but 0,
    // giving the order 0 7 1 2 3 4 5 6. Home and away are swapped where round plus match index,
    // both from 0, is odd: round one swaps its second and fourth match, round two its first and
    // third.
    const std::pair<int, int> expected[8] = {{0, 7}, {6, 1}, {2, 5}, {4, 3}, {6, 0}, {7, 5}, {4, 1}, {2, 3}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(d.fixtures[i].home_team_id, a[expected[i].first]) << i;
        EXPECT_EQ(d.fixtures[i].away_team_id, a[expected[i].second]) << i;
    }

    std::set<std::pair<std::string, std::string>> pairs;
    for (int round = 1; round <= 14; ++round) {
        std::set<std::string> seen;
        for (const auto& f : d.fixtures)
            if (f.round == round) {
                // A failed insert means that a team plays twice in one round.
                EXPECT_TRUE(seen.insert(f.home_team_id).second);
                EXPECT_TRUE(seen.insert(f.away_team_id).second);
            }
    }
    // Pairs are ordered, so home and away versions count separately. With 8 * 7 = 56 distinct
    // pairs, each team hosts every other team once.
    for (const auto& f : d.fixtures) EXPECT_TRUE(pairs.insert({f.home_team_id, f.away_team_id}).second);
    EXPECT_EQ(pairs.size(), 56u);

    ASSERT_TRUE(d.create_league("", "", rated_teams(16), 0));
    EXPECT_EQ(d.fixtures.size(), 240u);
    EXPECT_EQ(d.id, "jov-league");
    EXPECT_EQ(d.name, "JOV ELIT LIG");
    // A seed of 0 is replaced by a hash of the competition id, after an empty id has received its
    // default.
    EXPECT_EQ(d.seed, fnv1a_u32("jov-league"));
}

TEST(CompetitionBuilders, RefuseBadCountsAndTeamsWithoutChange) {
    CompetitionDirector d;
    ASSERT_TRUE(d.create_league("keep", "Keep", rated_teams(8), 5));
    const auto before = d.fixtures.size();
    // Team counts depend on the format: 6 suits none of them, 4 is too few for a league but enough
    // for a cup, and 12 cannot fill a knockout bracket, which halves each round.
    EXPECT_FALSE(d.create_league("x", "x", rated_teams(6), 1));
    EXPECT_FALSE(d.create_knockout_cup("x", "x", rated_teams(6), 1));
    EXPECT_FALSE(d.create_nations_cup("x", "x", rated_teams(6), 1));
    EXPECT_FALSE(d.create_league("x", "x", rated_teams(4), 1));
    EXPECT_FALSE(d.create_knockout_cup("x", "x", rated_teams(12), 1));
    // A repeated id would make results ambiguous, since standings and fixtures refer to teams by
    // id. A team without a name is refused as well.
    auto dup = rated_teams(8);
    dup[5].id = dup[2].id;
    auto unnamed = rated_teams(8);
    unnamed[3].name.clear();
    for (const auto& bad : {dup, unnamed}) {
        EXPECT_FALSE(d.create_league("x", "x", bad, 1));
        EXPECT_FALSE(d.create_knockout_cup("x", "x", bad, 1));
        EXPECT_FALSE(d.create_nations_cup("x", "x", bad, 1));
    }
    // A refused create call must leave the running competition in place, so validation has to come
    // before anything is overwritten.
    EXPECT_EQ(d.id, "keep");
    EXPECT_EQ(d.fixtures.size(), before);
    EXPECT_TRUE(d.create_knockout_cup("x", "x", rated_teams(4), 1));
}

TEST(CompetitionCup, BracketStagesAndSeeding) {
    EXPECT_EQ(CompetitionDirector::cup_round_name(32), "roundOf32");
    // Sizes without a stage name of their own, such as 3, are called the final.
    EXPECT_EQ(CompetitionDirector::cup_round_name(3), "final");
    auto teams = rated_teams(4);
    teams[0].overall = 90;
    teams[1].overall = 80;
    teams[2].overall = 70;
    teams[3].overall = 60;
    CompetitionDirector d;
    ASSERT_TRUE(d.create_knockout_cup("", "", teams, 3));
    EXPECT_EQ(d.id, "jov-cup");
    EXPECT_EQ(d.rng_state, 3u ^ 0x5F3759DFu);
    ASSERT_EQ(d.fixtures.size(), 3u);
    EXPECT_EQ(d.fixtures[0].id, "cup-r1-m1");
    EXPECT_EQ(d.fixtures[0].stage, "semiFinal");
    // With overall ratings 90, 80, 70 and 60 the first seed meets the fourth and the second meets
    // the third, so the two best can meet only in the final.
    EXPECT_EQ(d.fixtures[0].home_team_id, "t0");
    EXPECT_EQ(d.fixtures[0].away_team_id, "t3");
    EXPECT_EQ(d.fixtures[1].home_team_id, "t1");
    EXPECT_EQ(d.fixtures[1].away_team_id, "t2");
    EXPECT_EQ(d.fixtures[2].id, "cup-r2-m1");
    EXPECT_EQ(d.fixtures[2].stage, "final");
    // Later rounds exist from the start but wait for their teams. The source ids name the matches
    // whose winners fill the home and away places.
    EXPECT_TRUE(d.fixtures[2].waiting);
    EXPECT_EQ(d.fixtures[2].home_source_fixture_id, "cup-r1-m1");
    EXPECT_EQ(d.fixtures[2].away_source_fixture_id, "cup-r1-m2");

    // An explicit seed rank goes before the overall rating: t3, with the lowest rating of 60,
    // becomes first seed and t2 second, ahead of the unranked t0 with 90.
    teams[3].seed_rank = 1;
    teams[2].seed_rank = 2;
    ASSERT_TRUE(d.create_knockout_cup("c", "c", teams, 3));
    EXPECT_EQ(d.fixtures[0].home_team_id, "t3");
    EXPECT_EQ(d.fixtures[1].home_team_id, "t2");

    ASSERT_TRUE(d.create_knockout_cup("c32", "c", rated_teams(32), 8));
    ASSERT_EQ(d.fixtures.size(), 31u);
    std::map<std::string, int> stages;
    for (const auto& f : d.fixtures) ++stages[f.stage];
    EXPECT_EQ(stages, (std::map<std::string, int>{
                          {"roundOf32", 16}, {"roundOf16", 8}, {"quarterFinal", 4}, {"semiFinal", 2}, {"final", 1}}));
}

TEST(CompetitionResults, DrawsShootOutsAndRefusals) {
    CompetitionDirector d;
    ASSERT_TRUE(d.create_knockout_cup("c", "c", rated_teams(4), 3));
    // Fixing the state pins the shoot-out score that is expected below.
    d.rng_state = 0;
    const std::string home = d.fixtures[0].home_team_id;
    // A cup draw recorded without penalties gets a generated shoot-out. The state remains 0, so
    // entering a result by hand doesn't shift the scores of matches simulated later.
    ASSERT_TRUE(d.record_result("cup-r1-m1", 1, 1, false));
    EXPECT_TRUE(d.fixtures[0].decided_on_penalties);
    EXPECT_EQ(d.fixtures[0].home_penalties, 5);
    EXPECT_EQ(d.fixtures[0].away_penalties, 4);
    EXPECT_EQ(d.fixtures[0].winner_team_id, home);
    EXPECT_EQ(d.rng_state, 0u);
    // A level or negative shoot-out can't name a winner, so it is dropped and the generated 5-4
    // returns. Recording a played fixture again is allowed and gives the same outcome.
    for (const auto& pens : {std::optional<std::pair<int, int>>({3, 3}), std::optional<std::pair<int, int>>({-1, 2})}) {
        ASSERT_TRUE(d.record_result("cup-r1-m1", 1, 1, false, pens));
        EXPECT_EQ(d.fixtures[0].home_penalties, 5);
        EXPECT_EQ(d.fixtures[0].away_penalties, 4);
    }
    const auto snapshot = d.fixtures;
    EXPECT_FALSE(d.record_result("cup-r1-m2", -1, 0, false));
    EXPECT_FALSE(d.record_result("nope", 1, 0, false));
    // The final can't take a result while one of its teams is unknown.
    EXPECT_FALSE(d.record_result("cup-r2-m1", 1, 0, false));
    EXPECT_EQ(d.fixtures[1].played, snapshot[1].played);
    EXPECT_TRUE(d.fixtures[2].waiting);
    // The first winner is entered at once, but the final stays waiting until the second semi-final
    // supplies the other side.
    EXPECT_EQ(d.fixtures[2].home_team_id, home);
    ASSERT_TRUE(d.record_result("cup-r1-m2", 1, 1, false, std::pair<int, int>{3, 4}));
    EXPECT_EQ(d.fixtures[1].winner_team_id, d.fixtures[1].away_team_id);
    EXPECT_FALSE(d.fixtures[2].waiting);
    EXPECT_EQ(d.fixtures[2].away_team_id, d.fixtures[1].away_team_id);
    EXPECT_FALSE(d.completed);
    ASSERT_TRUE(d.record_result("cup-r2-m1", 0, 2, false));
    EXPECT_TRUE(d.completed);
    EXPECT_EQ(d.champion_team_id, d.fixtures[1].away_team_id);

    CompetitionDirector l;
    ASSERT_TRUE(l.create_league("l", "l", rated_teams(8), 1));
    ASSERT_TRUE(l.record_result("league-r1-m1", 2, 2, false));
    // A league draw stands: no winner, no shoot-out, and one point for each side.
    EXPECT_TRUE(l.fixtures[0].winner_team_id.empty());
    EXPECT_FALSE(l.fixtures[0].decided_on_penalties);
    for (const auto& row : l.compute_standings(""))
        if (row.team_id == l.fixtures[0].home_team_id || row.team_id == l.fixtures[0].away_team_id) {
            EXPECT_EQ(row.draws, 1);
            EXPECT_EQ(row.points, 1);
        }
    // League fixtures belong to no group, so asking for group A counts none of their results.
    for (const auto& row : l.compute_standings("A")) EXPECT_EQ(row.played, 0);
}

TEST(CompetitionSimulation, LeagueFixtureFromStateZeroEndsOneNil) {
    CompetitionDirector d;
    ASSERT_TRUE(d.create_league("l", "l", rated_teams(8), 1));
    d.rng_state = 0;
    // The start values are ones the call must overwrite; a leftover -1 or true would show that an
    // output was not set.
    int hg = -1, ag = -1, hp = -1, ap = -1;
    bool pens = true;
    d.simulate_fixture_score(d.fixtures[0], hg, ag, pens, hp, ap);
    EXPECT_EQ(hg, 1);
    EXPECT_EQ(ag, 0);
    EXPECT_FALSE(pens);
    EXPECT_EQ(hp, 0);
    // This is three generator steps from 0, cut to 32 bits, so the 1-0 score used exactly three
    // draws. A change in the number of draws would alter every score that follows.
    EXPECT_EQ(d.rng_state, 0x47826DDFu);
    // Unknown team ids don't stop the simulation; they give the same score here as the teams rated
    // 75.
    CompetitionFixture unknown = d.fixtures[0];
    unknown.home_team_id = "ghost-a";
    unknown.away_team_id = "ghost-b";
    d.rng_state = 0;
    d.simulate_fixture_score(unknown, hg, ag, pens, hp, ap);
    EXPECT_EQ(hg, 1);
    EXPECT_EQ(ag, 0);
}

// Carries what two runs are compared on. The fixtures are copied out because the director ends
// with the function that plays it.
struct PlayedThrough {
    std::vector<CompetitionFixture> fixtures;
    std::string champion;
    std::uint32_t state;
};

// Format 0 is a league, 1 a cup and 2 the nations cup, which takes its fixed eight teams and
// ignores the count. Once everything is played, further simulate calls must report no work instead
// of replaying.
PlayedThrough play_through(int format, int teams) {
    CompetitionDirector d;
    bool built = false;
    if (format == 0) built = d.create_league("l", "l", CompetitionDirector::default_clubs(teams), 11);
    if (format == 1) built = d.create_knockout_cup("c", "c", CompetitionDirector::default_clubs(teams), 11);
    if (format == 2) built = d.create_nations_cup("", "", CompetitionDirector::default_nations_8(), 0);
    EXPECT_TRUE(built);
    d.simulate_all_remaining();
    EXPECT_TRUE(d.completed);
    EXPECT_EQ(d.simulate_all_remaining(), 0u);
    EXPECT_FALSE(d.simulate_next_fixture().has_value());
    return {d.fixtures, d.champion_team_id, d.rng_state};
}

TEST(CompetitionSimulation, PlayedThroughTwiceIdentically) {
    const struct {
        int format, teams;
        std::size_t fixtures;
    } rows[] = {{1, 4, 3}, {1, 32, 31}, {2, 8, 15}, {0, 16, 240}, {0, 8, 56}};
    for (const auto& r : rows) {
        const PlayedThrough a = play_through(r.format, r.teams);
        const PlayedThrough b = play_through(r.format, r.teams);
        ASSERT_EQ(a.fixtures.size(), r.fixtures) << r.format << "/" << r.teams;
        EXPECT_EQ(a.champion, b.champion);
        EXPECT_FALSE(a.champion.empty());
        // Equal end states show that both runs used the same draws, even where a difference would
        // not have changed a score.
        EXPECT_EQ(a.state, b.state);
        for (std::size_t i = 0; i < a.fixtures.size(); ++i) {
            const auto& x = a.fixtures[i];
            const auto& y = b.fixtures[i];
            EXPECT_EQ(x.id, y.id);
            EXPECT_EQ(x.home_goals, y.home_goals);
            EXPECT_EQ(x.away_goals, y.away_goals);
            EXPECT_EQ(x.home_penalties, y.home_penalties);
            EXPECT_EQ(x.winner_team_id, y.winner_team_id);
            EXPECT_LE(x.home_goals, 7);
            EXPECT_LE(x.away_goals, 7);
            EXPECT_TRUE(x.simulated);
            // Reads as an implication: a fixture that needs a winner must have one, while a drawn
            // league match may leave it empty.
            EXPECT_TRUE(!x.requires_winner() || !x.winner_team_id.empty());
        }
    }
}

// Ratings a document can set to any int32: a competition of teams at the extreme value plays exactly like
// one at a value far beyond the rules' clamps (both sit on the same side of every clamp). In 32 bits,
// (defence + goalkeeping) at INT_MAX wrapped to -2 (the strongest defence conceded like the weakest) and
// penalties - 75 at INT_MIN wrapped to the best penalty takers.
std::vector<CompetitionFixture> played_with(int format, int teams, void (*rate)(CompetitionTeam&, int), int value) {
    std::vector<CompetitionTeam> list = CompetitionDirector::default_clubs(static_cast<unsigned long>(teams));
    // The value goes to every team, while the remaining ratings keep the differences of the
    // default clubs.
    for (CompetitionTeam& t : list) rate(t, value);
    CompetitionDirector d;
    const bool built = format == 0 ? d.create_league("l", "l", list, 11) : d.create_knockout_cup("c", "c", list, 11);
    EXPECT_TRUE(built);
    d.simulate_all_remaining();
    EXPECT_TRUE(d.completed);
    return d.fixtures;
}

TEST(CompetitionSimulation, ExtremeRatingsPlayLikeFarOutOnes) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Penalty rows use the 32-team cup because only knockout draws lead to shoot-outs. Attack and
    // defence rows use the league, where goals alone matter. The lambdas capture nothing, so they
    // convert to the plain function pointer.
    const struct {
        const char* name;
        int format, teams;
        void (*rate)(CompetitionTeam&, int);
        int extreme, far_out;
    } rows[] = {
        {"defence and goalkeeping at INT_MAX", 0, 8, [](CompetitionTeam& t, int v) { t.defence = t.goalkeeping = v; },
         kMax, 1000000},
        {"defence and goalkeeping at INT_MIN", 0, 8, [](CompetitionTeam& t, int v) { t.defence = t.goalkeeping = v; },
         kMin, -1000000},
        {"attack at INT_MAX", 0, 8, [](CompetitionTeam& t, int v) { t.attack = v; }, kMax, 1000000},
        {"penalties at INT_MIN", 1, 32, [](CompetitionTeam& t, int v) { t.penalties = v; }, kMin, -1000000},
        {"penalties at INT_MAX", 1, 32, [](CompetitionTeam& t, int v) { t.penalties = v; }, kMax, 1000000},
    };
    for (const auto& r : rows) {
        const auto extreme = played_with(r.format, r.teams, r.rate, r.extreme);
        const auto far_out = played_with(r.format, r.teams, r.rate, r.far_out);
        ASSERT_EQ(extreme.size(), far_out.size()) << r.name;
        std::size_t shoot_outs = 0;
        for (std::size_t i = 0; i < extreme.size(); ++i) {
            EXPECT_EQ(extreme[i].home_goals, far_out[i].home_goals) << r.name << " " << extreme[i].id;
            EXPECT_EQ(extreme[i].away_goals, far_out[i].away_goals) << r.name << " " << extreme[i].id;
            EXPECT_EQ(extreme[i].home_penalties, far_out[i].home_penalties) << r.name << " " << extreme[i].id;
            EXPECT_EQ(extreme[i].away_penalties, far_out[i].away_penalties) << r.name << " " << extreme[i].id;
            shoot_outs += extreme[i].decided_on_penalties ? 1 : 0;
        }
        // Without at least one shoot-out, the penalty comparison would be 0 against 0 throughout
        // and prove nothing.
        if (r.format == 1) {
            EXPECT_GT(shoot_outs, 0u) << r.name;
        }
    }
}

// Goal sums of the standings saturate: two wins by INT_MAX goals keep the winner on top with INT_MAX
// goals and difference, not a wrapped negative sum.
TEST(CompetitionStandings, GoalSumsSaturate) {
    constexpr int kMax = std::numeric_limits<int>::max();
    CompetitionDirector d;
    ASSERT_TRUE(d.create_league("l", "l", rated_teams(8), 5));
    std::size_t recorded = 0;
    // The loop walks a copy because record_result writes into the director's own fixtures.
    for (const CompetitionFixture& f : std::vector<CompetitionFixture>(d.fixtures)) {
        const bool t0_home = f.home_team_id == "t0" && f.away_team_id == "t1";
        const bool t0_away = f.away_team_id == "t0" && f.home_team_id == "t1";
        if (!t0_home && !t0_away) continue;
        ASSERT_TRUE(d.record_result(f.id, t0_home ? kMax : 0, t0_home ? 0 : kMax, false));
        ++recorded;
    }
    // In a double round-robin t0 and t1 meet exactly twice, once at each ground, which also gives
    // the 6 points below.
    ASSERT_EQ(recorded, 2u);
    const auto rows = d.compute_standings("");
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows.front().team_id, "t0");
    EXPECT_EQ(rows.front().goals_for, kMax);
    EXPECT_EQ(rows.front().goal_difference, kMax);
    EXPECT_EQ(rows.front().points, 6);
    // Every team but t0 has 0 points, so goal difference alone puts t1 last.
    EXPECT_EQ(rows.back().team_id, "t1");
    EXPECT_EQ(rows.back().goals_against, kMax);
    // This equals 0 scored minus the saturated INT_MAX conceded. Adding up the two match
    // differences with saturation would end one lower, at INT_MIN.
    EXPECT_EQ(rows.back().goal_difference, -kMax);
}

TEST(CompetitionNations, DrawGroupsAndKnockoutsAppendInTurn) {
    CompetitionDirector d;
    ASSERT_TRUE(d.create_nations_cup("", "", CompetitionDirector::default_nations_8(), 0));
    EXPECT_EQ(d.id, "jov-nations-cup");
    EXPECT_EQ(d.rng_state, d.seed ^ 0x3C6EF372u);
    ASSERT_EQ(d.fixtures.size(), 12u);
    // The id holds the group, the round and a match number that runs on through the group: three
    // rounds of two matches end at 3-6.
    EXPECT_EQ(d.fixtures.front().id, "group-a-1-1");
    EXPECT_EQ(d.fixtures.back().id, "group-b-3-6");
    const std::set<std::string> pot1{"ar", "es", "fr", "br"};
    for (const auto* g : {&d.group_a_team_ids, &d.group_b_team_ids}) {
        ASSERT_EQ(g->size(), 4u);
        // Group places 0 and 2 come from the stronger pot and 1 and 3 from the other, so each
        // group gets two of the four best teams.
        EXPECT_EQ(pot1.count((*g)[0]) + pot1.count((*g)[2]), 2u);
        EXPECT_EQ(pot1.count((*g)[1]) + pot1.count((*g)[3]), 0u);
    }
    // One round covers both groups, two matches in each. The third round completes the groups, and
    // that appends the semi-finals.
    EXPECT_EQ(d.simulate_current_round(), 4u);
    for (int i = 0; i < 2; ++i) d.simulate_current_round();
    ASSERT_EQ(d.fixtures.size(), 14u);
    const auto a = d.compute_standings("A");
    const auto b = d.compute_standings("B");
    EXPECT_EQ(d.fixtures[12].id, "nations-sf-1");
    // Group winners host the runner-up of the other group, so teams from the same group can meet
    // again only in the final.
    EXPECT_EQ(d.fixtures[12].home_team_id, a[0].team_id);
    EXPECT_EQ(d.fixtures[12].away_team_id, b[1].team_id);
    EXPECT_EQ(d.fixtures[13].home_team_id, b[0].team_id);
    EXPECT_EQ(d.fixtures[13].away_team_id, a[1].team_id);
    const auto all = d.compute_standings("");
    EXPECT_EQ(all.size(), 8u);
    for (const auto& row : all) {
        EXPECT_EQ(row.played, 3);
        EXPECT_FALSE(row.group.empty());
    }
    // Playing both semi-finals appends the final at index 14; until then its teams are unknown and
    // the fixture does not exist.
    EXPECT_EQ(d.simulate_current_round(), 2u);
    ASSERT_EQ(d.fixtures.size(), 15u);
    EXPECT_EQ(d.fixtures[14].id, "nations-final");
    ASSERT_TRUE(d.simulate_next_fixture().has_value());
    EXPECT_TRUE(d.completed);
    EXPECT_EQ(d.champion_team_id, d.fixtures[14].winner_team_id);
}

TEST(CompetitionDefaults, ClubPoolAndGeneratedClubs) {
    EXPECT_TRUE(CompetitionDirector::default_clubs(0).empty());
    const auto clubs = CompetitionDirector::default_clubs(29);
    EXPECT_EQ(clubs[0].id, "castelmar");
    EXPECT_EQ(clubs[4].id, "corvana");
    EXPECT_EQ(clubs[15].id, "lowmere");
    // The first 16 clubs have fixed names; beyond them clubs are generated and numbered from 1, so
    // index 16 becomes club 17.
    EXPECT_EQ(clubs[16].id, "quor-club-17");
    EXPECT_EQ(clubs[16].name, "Quor FC 17");
    EXPECT_EQ(clubs[16].short_code, "Q17");
    EXPECT_EQ(clubs[16].attack, 74);
    EXPECT_EQ(clubs[27].overall, 85);
    EXPECT_EQ(clubs[28].penalties, 72);
    std::set<std::string> ids;
    for (const auto& c : clubs) EXPECT_TRUE(ids.insert(c.id).second);
}

}  // namespace
}  // namespace quor::jov

namespace quor::jov {
namespace {

TEST(CompetitionCup, EqualTeamsAreSeededByTheHashOfIdAndSeed) {
    auto teams = rated_teams(4);
    CompetitionDirector d;
    ASSERT_TRUE(d.create_knockout_cup("c", "c", teams, 41));
    std::vector<std::string> by_key;
    for (const auto& t : teams) by_key.push_back(t.id);
    // With equal ratings and no seed rank, the order comes from the hash of the id followed by the
    // seed in decimal, such as "t0" + "41", smallest first. Another seed therefore gives another
    // bracket, without using the input order.
    std::sort(by_key.begin(), by_key.end(), [](const std::string& a, const std::string& b) {
        return fnv1a_u32(a + "41") < fnv1a_u32(b + "41");
    });
    EXPECT_EQ(d.fixtures[0].home_team_id, by_key[0]);
    EXPECT_EQ(d.fixtures[0].away_team_id, by_key[3]);
    EXPECT_EQ(d.fixtures[1].home_team_id, by_key[1]);
    EXPECT_EQ(d.fixtures[1].away_team_id, by_key[2]);
}

TEST(CompetitionNations, PotsAreShuffledFromTheirOwnStarts) {
    CompetitionDirector d;
    ASSERT_TRUE(d.create_nations_cup("n", "n", CompetitionDirector::default_nations_8(), 77));
    // Overall order with id as tie-break: ar 90, es 89, fr 89, br 88 | en 87, de 86, pt 86, tr 83.
    std::vector<std::string> pot1{"ar", "es", "fr", "br"}, pot2{"en", "de", "pt", "tr"};
    // Each pot has its own start value, so the two shuffles do not repeat the same swaps. Neither
    // uses the state that later drives the scores.
    CompetitionDirector::seeded_shuffle(pot1, 77u ^ 0x5F3759DFu);
    CompetitionDirector::seeded_shuffle(pot2, 77u ^ 0x9E3779B9u);
    // The shuffled pots are dealt in turn: even places go to group A and odd places to group B,
    // alternating between the pots.
    EXPECT_EQ(d.group_a_team_ids, (std::vector<std::string>{pot1[0], pot2[0], pot1[2], pot2[2]}));
    EXPECT_EQ(d.group_b_team_ids, (std::vector<std::string>{pot1[1], pot2[1], pot1[3], pot2[3]}));
    // Places within a group, two matches per round. The strong teams in places 0 and 2 meet in
    // round two, at index 2.
    const std::pair<int, int> pairs[6] = {{0, 3}, {1, 2}, {0, 2}, {3, 1}, {0, 1}, {2, 3}};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(d.fixtures[k].home_team_id, d.group_a_team_ids[pairs[k].first]);
        // Group B's six fixtures follow group A's, hence the offset of 6. Index 9 is B's fourth
        // match, which falls in round two.
        EXPECT_EQ(d.fixtures[6 + k].away_team_id, d.group_b_team_ids[pairs[k].second]);
    }
    EXPECT_EQ(d.fixtures[9].id, "group-b-2-4");
}

}  // namespace
}  // namespace quor::jov
