/*
 * Covers the club's money from four sides: running costs, match income, staff contracts and the
 * staff list with its payroll. Fixed inputs are passed to free functions and the exact sums
 * compared, with values at and beyond the limits mixed in. The management director is tested by
 * hiring and firing in sequence, where each call depends on the members left by the one before.
 * Checks that need a clean staff list create a new director.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "jov/rules/club/club_finances.h"
#include "jov/rules/club/staff_roles.h"

namespace quor::jov {
namespace {

// Returns a fresh copy each time, so a test can change one field and compare against an otherwise
// equal club.
OperatingExpenseInput small_club() {
    OperatingExpenseInput in;
    in.division_level = 5;
    in.month = 1;
    in.player_count = 22;
    in.staff_count = 7;
    in.stadium_capacity = 1200;
    in.insured_value = 14000 * 0.9;
    in.match_count = 1;
    in.home_match_count = 1;
    in.away_match_count = 0;
    in.facility_ids = {"starter-ground-floor"};
    return in;
}

TEST(OperatingExpenses, LinesTiersSeasonsAndFactors) {
    const OperatingExpenseProjection p = project_operating_expenses(small_club());
    ASSERT_EQ(p.lines.size(), 9u);
    // The 30-day figure follows from the daily one: 5.46 * 30 = 163.8.
    EXPECT_EQ(p.lines[0].daily_cost, 5.46);
    EXPECT_EQ(p.lines[0].cost_30_days, 163.8);
    EXPECT_STREQ(p.lines[2].label_tr, "Doğalgaz / Isıtma");
    double shares = 0.0, sum = 0.0;
    for (const auto& line : p.lines) {
        shares += line.share;
        sum += line.daily_cost;
    }
    EXPECT_NEAR(shares, 1.0, 1e-9);
    // The total is the sum of the listed daily costs, rounded to cents, so it agrees with the
    // lines shown to the player.
    EXPECT_EQ(p.total_daily, std::round(sum * 100.0) / 100.0);
    // Division 0 and negative numbers are treated like the top division, and a high number such as
    // 9 falls in the amateur tier.
    const std::pair<int, const char*> tiers[] = {{0, "elite"}, {-3, "elite"}, {1, "elite"}, {2, "national_pro"},
                                                 {4, "semi_pro"}, {9, "amateur"}};
    for (const auto& [division, key] : tiers) EXPECT_STREQ(operating_expense_division_tier(division).key, key);
    EXPECT_EQ(operating_expense_season_multiplier(OperatingExpenseCategory::HeatingFuel, 7), 0.45);
    // Months outside 1 to 12 still give a usable factor; 13 and 0 both return 1.65.
    EXPECT_EQ(operating_expense_season_multiplier(OperatingExpenseCategory::HeatingFuel, 13), 1.65);
    EXPECT_EQ(operating_expense_season_multiplier(OperatingExpenseCategory::HeatingFuel, 0), 1.65);
    // A value outside the enum gets the key "electricity", so callers always have a string to
    // read.
    EXPECT_STREQ(operating_expense_key(static_cast<OperatingExpenseCategory>(42)), "electricity");
    OperatingExpenseInput twice = small_club();
    // Facilities are charged per entry, not per distinct id, so listing the stadium twice raises
    // the last line.
    twice.facility_ids = {"stadium", "stadium"};
    OperatingExpenseInput once = small_club();
    once.facility_ids = {"stadium"};
    EXPECT_GT(project_operating_expenses(twice).lines[8].daily_cost, project_operating_expenses(once).lines[8].daily_cost);
}

TEST(MatchFinances, HomeWinAwayLossAndCostFloor) {
    MatchFinanceInput in;
    in.division_level = 5;
    in.home = true;
    in.home_goals = 2;
    in.away_goals = 1;
    in.team_overall = 70;
    in.opponent_strength = 3;
    in.stadium_capacity = 1200;
    in.ticket_price = 12;
    in.has_club_market = true;
    in.has_security_officer = true;
    in.has_groundskeeper = true;
    // The gate is 352 * 12 = 4224. Adding the bonus of 220, the league's 1900 and merchandise of
    // 925 gives 7269, and taking off the matchday cost of 450 leaves 6819.
    const MatchFinanceResult r = simulate_match_finances(in);
    EXPECT_EQ(r.attendance, 352);
    EXPECT_EQ(r.gate_revenue, 4224);
    EXPECT_EQ(r.result_bonus, 220);
    EXPECT_EQ(r.league_distribution, 1900);
    EXPECT_EQ(r.merch_revenue, 925);
    EXPECT_EQ(r.total_revenue, 7269);
    EXPECT_EQ(r.matchday_cost, 450);
    EXPECT_EQ(r.net, 6819);

    // The 2-1 score is unchanged, but the club is now the visitor, so the result becomes a defeat
    // without a bonus. There is no gate either, though a little merchandise income of 50 remains.
    in.home = false;
    const MatchFinanceResult away = simulate_match_finances(in);
    EXPECT_EQ(away.attendance, 0);
    EXPECT_EQ(away.gate_revenue, 0);
    EXPECT_EQ(away.result_bonus, 0);
    EXPECT_EQ(away.merch_revenue, 50);
    EXPECT_EQ(away.matchday_cost, 190);

    in.home = true;
    // A capacity below 600 is raised to 600 before anything is worked out from it.
    in.stadium_capacity = 500;
    in.has_security_officer = false;
    in.has_groundskeeper = false;
    const MatchFinanceResult small = simulate_match_finances(in);
    EXPECT_EQ(small.capacity, 600);
    EXPECT_EQ(small.matchday_cost, 320);
    // Both staff flags, an away match and the smallest capacity together must not push the cost
    // below 180.
    in.has_security_officer = in.has_groundskeeper = true;
    in.home = false;
    in.stadium_capacity = 600;
    EXPECT_GE(simulate_match_finances(in).matchday_cost, 180);
}

TEST(StaffCatalogue, RolesPeriodsAndOffers) {
    EXPECT_EQ(all_staff_roles().size(), 60u);
    EXPECT_EQ(all_staff_departments().size(), 6u);
    ASSERT_NE(find_staff_role("chief-scout"), nullptr);
    // Role ids are case sensitive, and a failed lookup returns null, so callers must check before
    // reading the role.
    EXPECT_EQ(find_staff_role("CHIEF-SCOUT"), nullptr);
    EXPECT_EQ(find_staff_role(""), nullptr);
    // Each period is turned into a week: 30 * 10 hours = 300, 5200 / 52 = 100, and 5200 * 12 / 52
    // = 1200. Negative pay becomes 0.
    EXPECT_EQ(weekly_equivalent_salary(30, StaffPayPeriod::Hourly, 10), 300.0);
    EXPECT_EQ(weekly_equivalent_salary(5200, StaffPayPeriod::Annual, 1), 100.0);
    EXPECT_EQ(weekly_equivalent_salary(5200, StaffPayPeriod::Monthly, 1), 1200.0);
    EXPECT_EQ(weekly_equivalent_salary(450, StaffPayPeriod::Weekly, 1), 450.0);
    EXPECT_EQ(weekly_equivalent_salary(-5, StaffPayPeriod::Weekly, 1), 0.0);
    // A value outside the enum is named "monthly".
    EXPECT_STREQ(staff_pay_period_id(static_cast<StaffPayPeriod>(9)), "monthly");

    const StaffCandidateDemand demand;
    // The percentages are shares of what the candidate asks for, so 100 and 100 meet the demand
    // exactly, at a ratio of 1.0.
    const StaffContractEvaluation par = evaluate_staff_contract_offer(demand, build_staff_offer_from_percent(demand, 100, 100));
    EXPECT_EQ(par.package_ratio, 1.0);
    EXPECT_EQ(par.satisfaction_pct, 81);
    EXPECT_EQ(par.reason, "accepted");
    EXPECT_EQ(par.decision, 0);
    // A full bonus does not make up for a salary at 85 percent of the demand.
    EXPECT_EQ(evaluate_staff_contract_offer(demand, build_staff_offer_from_percent(demand, 85, 100)).reason, "salary-low");
    // More money does not help if the pay period differs from the one asked for: changed terms are
    // refused on their own account.
    StaffOfferTerms generous = build_staff_offer_from_percent(demand, 125, 150);
    generous.pay_period = StaffPayPeriod::Monthly;
    EXPECT_EQ(evaluate_staff_contract_offer(demand, generous).reason, "terms-changed");
    StaffOfferTerms zero = build_staff_offer_from_percent(demand, 100, 100);
    // A zero salary makes the offer invalid, with the same decision code, 2, as a rejected offer.
    zero.salary = 0.0;
    const StaffContractEvaluation invalid = evaluate_staff_contract_offer(demand, zero);
    EXPECT_EQ(invalid.reason, "invalid");
    EXPECT_EQ(invalid.weekly_salary, 0);
    EXPECT_EQ(invalid.decision, 2);
}

TEST(ClubManagement, StarterStaffPayrollAndDemands) {
    ClubManagementDirector d;
    // The starting staff in creation order, with member ids running from 1. The number in a name
    // counts people within that role, not the whole staff.
    const std::vector<std::pair<std::string, double>> starters = {
        {"Club President #1", 43750}, {"Head Coach #1", 840},      {"Assistant Coach #1", 520},
        {"Club Doctor #1", 3650},     {"Chief Scout #1", 520},     {"Security Officer #1", 260},
        {"Groundskeeper #1", 2250}};
    ASSERT_EQ(d.members.size(), starters.size());
    for (std::size_t i = 0; i < starters.size(); ++i) {
        EXPECT_EQ(d.members[i].display_name, starters[i].first);
        EXPECT_EQ(d.members[i].salary, starters[i].second) << starters[i].first;
        EXPECT_EQ(d.members[i].member_id, static_cast<int>(i + 1));
    }
    // Salaries are converted to weekly amounts before they are added; the president's 43750 alone
    // would otherwise exceed the total.
    EXPECT_EQ(d.total_weekly_staff_payroll(), 4602.88);
    EXPECT_NEAR(d.aggregated_effect_bonus("playerDevelopment"), 0.0459, 0.00005);
    EXPECT_GT(d.aggregated_effect_bonus("scouting"), 0.0);
    EXPECT_EQ(d.aggregated_effect_bonus("attack"), 0.0);
    // The starting head coach already fills that role, so a second is refused. Assistants have
    // room for three: the starter and two hires, after which the next call fails.
    EXPECT_FALSE(d.hire_staff("head-coach", 80, 3));
    EXPECT_FALSE(d.hire_staff("no-such-role", 80, 3));
    EXPECT_TRUE(d.hire_staff("assistant-coach", 60, 2));
    EXPECT_TRUE(d.hire_staff("assistant-coach", 60, 2));
    EXPECT_FALSE(d.hire_staff("assistant-coach", 60, 2));
    EXPECT_EQ(d.members.back().display_name, "Assistant Coach #3");
    // The newest holder of the role leaves first, so #3 goes and #2 is last again.
    EXPECT_TRUE(d.fire_last_in_role("assistant-coach"));
    EXPECT_EQ(d.members.back().display_name, "Assistant Coach #2");
    EXPECT_FALSE(d.fire_last_in_role("video-analyst"));
    EXPECT_EQ(d.department_staff_count("technical"), 3);

    // The second argument is the division level: the same head coach asks for 1220 at level 1 and
    // 840 at level 3, with the signing bonus moving the same way.
    const StaffCandidateDemand elite = d.default_demand_for_role("head-coach", 1);
    EXPECT_EQ(elite.salary, 1220.0);
    EXPECT_EQ(elite.quality, 88);
    EXPECT_EQ(elite.experience_years, 16);
    EXPECT_EQ(elite.expectation_tier, 3);
    EXPECT_EQ(elite.signing_bonus, 3650.0);
    const StaffCandidateDemand mid = d.default_demand_for_role("head-coach", 3);
    EXPECT_EQ(mid.salary, 840.0);
    EXPECT_EQ(mid.signing_bonus, 2500.0);
    EXPECT_EQ(mid.expectation_tier, 2);
    // An unknown role still gets a complete monthly demand, so there is no error for the caller to
    // test.
    const StaffCandidateDemand unknown = d.default_demand_for_role("mystery", 3);
    EXPECT_EQ(unknown.salary, 1475.0);
    EXPECT_EQ(unknown.pay_period, StaffPayPeriod::Monthly);
    EXPECT_EQ(unknown.quality, 76);
    EXPECT_EQ(d.default_demand_for_role("sports-psychologist", 3).salary, 65.0);
    EXPECT_EQ(d.default_demand_for_role("interpreter", 5).salary, 30.0);

    ClubManagementDirector e;
    // Quality 150 is cut to 99 and the third argument, 12, to tier 5; below, -1 is raised to tier
    // 1. Experience is not passed in but worked out, and stays between 1 and 45 here.
    ASSERT_TRUE(e.hire_staff("video-analyst", 150, 12));
    EXPECT_EQ(e.members.back().quality, 99);
    EXPECT_EQ(e.members.back().tier, 5);
    EXPECT_EQ(e.members.back().experience_years, 45);
    ASSERT_TRUE(e.hire_staff("video-analyst", 50, -1));
    EXPECT_EQ(e.members.back().tier, 1);
    EXPECT_EQ(e.members.back().experience_years, 1);
    ClubManagementDirector full;
    full.members.clear();
    // Members are written directly because hire_staff would refuse a second head coach. Twenty top
    // coaches show that the summed bonus stops at 0.25.
    for (int i = 0; i < 20; ++i) full.members.push_back({i + 1, "head-coach", "x", 99, 50, 5, 1.0, StaffPayPeriod::Weekly, 1, 1.15});
    EXPECT_EQ(full.aggregated_effect_bonus("morale"), 0.25);
}

}  // namespace
}  // namespace quor::jov

namespace quor::jov {
namespace {

TEST(StaffCatalogue, ReviewBandAndCounterOffer) {
    const StaffCandidateDemand demand;
    // The salary stays at 100 percent and the bonus alone decides: none is rejected, half goes to
    // review and the full amount is accepted. A counter offer is possible in the review case
    // alone.
    const struct {
        int salary_pct, bonus_pct;
        const char* reason;
        int decision;
        bool counter;
    } rows[] = {{100, 0, "offer-low", 2, false}, {100, 50, "review", 1, true}, {100, 100, "accepted", 0, false}};
    for (const auto& r : rows) {
        const StaffContractEvaluation e =
            evaluate_staff_contract_offer(demand, build_staff_offer_from_percent(demand, r.salary_pct, r.bonus_pct));
        EXPECT_EQ(e.reason, r.reason) << r.bonus_pct;
        EXPECT_EQ(e.decision, r.decision) << r.bonus_pct;
        EXPECT_EQ(e.counter_offer_possible, r.counter) << r.bonus_pct;
        EXPECT_EQ(e.contract_years, 2);
        EXPECT_EQ(e.weekly_salary, 450);
        // 450 a week for 52 weeks makes 23400.
        EXPECT_EQ(e.annual_salary, 23400);
    }
    EXPECT_NEAR(evaluate_staff_effect_contribution(99, 50, 5, 1.0, true, 1.3, 1.15), 0.058, 1e-12);
    // Two of the factors are 0 and one is negative, which would bring a plain product to nothing,
    // yet a minimum of 0.0015 remains.
    EXPECT_EQ(evaluate_staff_effect_contribution(1, 0, 1, -1.0, false, 0.0, 0.0), 0.0015);
}

}  // namespace
}  // namespace quor::jov
