/*
 * Pins the match simulator from the bottom up: the random generator and the samplers that draw
 * from it, the strength and injury formulas, the receipt store, and then CareerMatchSimDirector
 * playing whole matchdays. The generator state is passed by reference and changed by each draw, so
 * the number and order of draws decide later results. A matchday pairs clubs by their place in the
 * standings, stores reports newest first, remembers their receipt keys and sorts the table again,
 * which in turn sets the next pairings.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "jov/rules/career/career_match_sim.h"

namespace quor::jov {
namespace {

TEST(CareerMatchSim, GeneratorPoissonAndMultipliers) {
    std::uint32_t state = 0;
    // The unit is a 24-bit integer divided by 2^24, which a double holds exactly, so exact
    // equality is a fair check.
    EXPECT_EQ(career_sim_next_unit(state), 3635641.0 / 16777216.0);
    EXPECT_EQ(state, 0x9E3779B9u);
    // A negative or NaN mean yields 0 but still uses exactly one draw. Skipping that draw would
    // shift the numbers that later calls see.
    for (const double mean : {-1.0, std::nan("")}) {
        std::uint32_t s = 5;
        std::uint32_t once = 5;
        career_sim_next_unit(once);
        EXPECT_EQ(sample_poisson_deterministic(mean, s), 0);
        EXPECT_EQ(s, once);
    }
    std::uint32_t big = 99;
    EXPECT_LE(sample_poisson_deterministic(100.0, big), 49);
    EXPECT_EQ(compute_staff_multiplier({}), 1.0);
    EXPECT_EQ(compute_staff_multiplier({1.0}), 1.032);
    EXPECT_EQ(compute_staff_multiplier({-1.0}), 0.968);
    TeamStrengthInput strong;
    strong.keeper_base = strong.defense_base = strong.defense_support = strong.midfield_base = strong.midfield_support =
        strong.attack_base = strong.attack_support = strong.physical_base = 120;
    const CareerTeamStrengths s = compute_team_strengths_from_bases(strong);
    // Strengths are clamped to 35 through 99: bases of 120 end at 99 and bases of 10 at 35. Equal
    // bases of 74 come back as 74, so the weighting adds no bias of its own.
    EXPECT_EQ(s.overall, 99.0);
    EXPECT_EQ(s.goalkeeping, 99.0);
    TeamStrengthInput weak = strong;
    weak.keeper_base = weak.defense_base = weak.defense_support = weak.midfield_base = weak.midfield_support =
        weak.attack_base = weak.attack_support = weak.physical_base = 10;
    EXPECT_EQ(compute_team_strengths_from_bases(weak).attack, 35.0);
    TeamStrengthInput even = strong;
    even.keeper_base = even.defense_base = even.defense_support = even.midfield_base = even.midfield_support =
        even.attack_base = even.attack_support = even.physical_base = 74;
    const CareerTeamStrengths e = compute_team_strengths_from_bases(even);
    EXPECT_EQ(e.defense, 74.0);
    EXPECT_EQ(e.overall, 74.0);
}

TEST(CareerMatchSim, InjuriesKeysAndReceipts) {
    const struct {
        double u;
        CareerInjurySeverity severity;
        int days;
    } rows[] = {{0.33, CareerInjurySeverity::Knock, 2}, {0.34, CareerInjurySeverity::Minor, 4},
                {0.9999, CareerInjurySeverity::Serious, 79}, {-1.0, CareerInjurySeverity::Knock, 1}};
    // The step from Knock to Minor lies between 0.33 and 0.34, and a unit below 0 is treated as
    // the mildest case with 1 day.
    for (const auto& r : rows) {
        const auto [severity, days] = resolve_injury_severity(r.u);
        EXPECT_EQ(severity, r.severity) << r.u;
        EXPECT_EQ(days, r.days) << r.u;
    }
    // A first number of 0 or less is written as "local", and a negative second number as 0. An
    // empty last part keeps its colon.
    EXPECT_EQ(build_career_sim_request_key(-5, -5, ""), "local:0:");
    EXPECT_EQ(build_career_sim_request_key(7, -3, "abc"), "7:0:abc");
    EXPECT_EQ(build_career_sim_request_key(0, 5, "x"), "local:5:x");
    FinancialReceiptStore store(96);
    store.remember("");
    EXPECT_TRUE(store.receipts.empty());
    store.remember("a");
    store.remember("b");
    // A repeated key is neither stored twice nor moved to the end, and empty keys are ignored.
    store.remember("a");
    EXPECT_EQ(store.receipts, (std::vector<std::string>{"a", "b"}));
    // A capacity of 0 is raised to 1, so "y" pushes out the older "x".
    FinancialReceiptStore one(0);
    one.remember("x");
    one.remember("y");
    EXPECT_EQ(one.receipts, std::vector<std::string>{"y"});
}

TEST(CareerMatchSim, SeasonMatchdaysAndReports) {
    CareerMatchSimDirector d;
    // Division 0 becomes 1 and 9 becomes 5; a seed of 0 is replaced by 2027.
    d.reset_division_season(0, 0);
    EXPECT_EQ(d.division, 1);
    EXPECT_EQ(d.rng_state, 2027u);
    d.reset_division_season(9, 5);
    EXPECT_EQ(d.division, 5);
    EXPECT_EQ(d.standings[0].rating, 60);
    EXPECT_EQ(d.standings[7].rating, 53);

    d.reset_division_season(1, 2027);
    // Names are copied before playing because the matchday sorts the standings again, after which
    // the indices point to other clubs.
    std::vector<std::string> names;
    for (const auto& e : d.standings) names.push_back(e.club_name);
    EXPECT_EQ(d.simulate_division_matchday(), 4);
    ASSERT_EQ(d.reports.size(), 4u);
    const std::pair<int, int> first[] = {{0, 7}, {1, 6}, {2, 5}, {3, 4}};
    for (int k = 0; k < 4; ++k) {
        // Reports are newest first, so fixture k of four sits at index 3 - k.
        const auto& rep = d.reports[3 - k];
        EXPECT_EQ(rep.home_club, names[first[k].first]);
        EXPECT_EQ(rep.away_club, names[first[k].second]);
        // A keeper's saves follow from the other side's figures and stop at 0, should goals exceed
        // shots on target.
        EXPECT_EQ(rep.home.saves, std::max(rep.away.shots_on_target - rep.away.goals, 0));
        EXPECT_LE(rep.home.goals, 9);
        EXPECT_EQ(rep.home.possession + rep.away.possession, 100);
        EXPECT_EQ(rep.receipt_key, "div1|md1|" + rep.home_club + "-" + rep.away_club + "|" +
                                       std::to_string(rep.home.goals) + "-" + std::to_string(rep.away.goals));
        EXPECT_TRUE(d.receipts.has_seen(rep.receipt_key));
    }
    std::vector<std::string> table;
    for (const auto& e : d.standings) table.push_back(e.club_name);
    d.simulate_division_matchday();
    // Round two of the circle method keeps place 0 fixed and turns the rest to 2, 3, 4, 5, 6, 7,
    // 1; pairing from both ends gives these four. The places refer to the table as sorted after
    // round one, not to the opening order.
    const std::pair<int, int> second[] = {{0, 1}, {2, 7}, {3, 6}, {4, 5}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(d.reports[3 - k].home_club, table[second[k].first]);
        EXPECT_EQ(d.reports[3 - k].away_club, table[second[k].second]);
    }
    for (int i = 0; i < 5; ++i) d.simulate_division_matchday();
    // Seven matchdays produce 28 reports, and the list is held at its cap.
    EXPECT_EQ(d.reports.size(), kCareerReportCap);
    for (std::size_t i = 1; i < d.standings.size(); ++i) EXPECT_GE(d.standings[i - 1].points, d.standings[i].points);

    CareerMatchSimDirector again;
    again.reset_division_season(1, 2027);
    for (int i = 0; i < 7; ++i) again.simulate_division_matchday();
    for (std::size_t i = 0; i < d.standings.size(); ++i) {
        EXPECT_EQ(again.standings[i].club_name, d.standings[i].club_name);
        EXPECT_EQ(again.standings[i].points, d.standings[i].points);
    }
    EXPECT_EQ(again.rng_state, d.rng_state);

    // The two rows differ in name alone, so the name decides the order.
    CareerMatchSimDirector tie;
    tie.standings = {{"b", CareerTacticalIdentity::Balanced, 70, 1, 0, 1, 0, 1, 1, 1},
                     {"a", CareerTacticalIdentity::Balanced, 70, 1, 0, 1, 0, 1, 1, 1}};
    tie.sort_standings();
    EXPECT_EQ(tie.standings[0].club_name, "a");
}

}  // namespace
}  // namespace quor::jov
