/*
 * Follows a transfer director from its starting shortlist through new searches to paying wages and
 * signing players. The network summary gives the count and the overall ranges that the search
 * results are checked against. Signing depends on the squad, the candidate's health and the
 * budget, and takes its cost off the budget, so the order of the calls in the last test matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "jov/rules/club/transfer_scouting.h"

namespace quor::jov {
namespace {

TEST(TransferScouting, ConstructorShortlistAndSummary) {
    TransferScoutDirector d;
    const ScoutingNetworkSummary s = evaluate_scouting_network(ScoutingNetworkInput{});
    EXPECT_EQ(s.candidate_count, 7);
    EXPECT_EQ(s.bonus_slots, 1);
    EXPECT_NEAR(s.accuracy, 0.7998, 1e-12);
    EXPECT_EQ(s.margin_min, 3);
    EXPECT_EQ(s.margin_max, 4);
    EXPECT_EQ(s.prospect_overall_min, 54);
    EXPECT_EQ(s.prospect_overall_max, 64);
    EXPECT_EQ(s.veteran_overall_min, 69);
    EXPECT_EQ(s.veteran_overall_max, 79);
    // The paid rows ask a signing fee of a twelfth of the transfer fee, rounded down: 19602 / 12 =
    // 1633.5 gives 1633. The free agent has no transfer fee but still a signing fee. Each scouted
    // range is the overall plus or minus a margin of 3 or 4.
    const struct {
        const char* position;
        int age, overall, lo, hi, fee, signing, wage;
    } rows[] = {{"CM", 30, 72, 69, 75, 18432, 1536, 410}, {"RB", 19, 56, 53, 59, 4608, 384, 100},
                {"RW", 28, 73, 69, 77, 19602, 1633, 440}, {"LB", 17, 59, 56, 62, 0, 1083, 140},
                {"CB", 19, 60, 57, 63, 7200, 600, 150},   {"CM", 26, 72, 69, 75, 18432, 1536, 410},
                {"CDM", 29, 75, 71, 79, 22050, 1837, 500}};
    ASSERT_EQ(d.candidates.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        const ScoutedCandidate& c = d.candidates[i];
        const auto& r = rows[i];
        EXPECT_EQ(c.id, "sc-66-" + std::to_string(i + 1));
        EXPECT_EQ(c.position, r.position) << i;
        EXPECT_EQ(c.age, r.age) << i;
        EXPECT_EQ(c.overall, r.overall) << i;
        EXPECT_EQ(c.scouted_overall_min, r.lo) << i;
        EXPECT_EQ(c.scouted_overall_max, r.hi) << i;
        EXPECT_EQ(c.transfer_fee, r.fee) << i;
        EXPECT_EQ(c.signing_fee, r.signing) << i;
        EXPECT_EQ(c.weekly_wage_demand, r.wage) << i;
    }
    EXPECT_TRUE(d.candidates[3].free_agent);
    EXPECT_EQ(d.candidates[3].gate.verdict, 1);
}

TEST(TransferScouting, SearchVariants) {
    TransferScoutDirector d;
    // The second argument becomes the middle part of the id, and 0 is used as it is.
    EXPECT_EQ(d.run_scouting_search(ScoutingNetworkInput{}, 0).front().id, "sc-0-1");
    ScoutingNetworkInput youth;
    youth.scout_role_id = "youth-scout";
    youth.base_candidate_capacity = 18;
    youth.club_bonus = 0.5;
    const auto list = d.run_scouting_search(youth, 12345);
    // 18 base places plus 2 bonus slots.
    ASSERT_EQ(list.size(), 20u);
    const ScoutingNetworkSummary s = evaluate_scouting_network(youth);
    EXPECT_EQ(s.bonus_slots, 2);
    EXPECT_NEAR(s.accuracy, 0.78 + 0.04, 1e-12);
    for (const auto& c : list) {
        EXPECT_GE(c.age, 17);
        EXPECT_LE(c.age, 22);
        EXPECT_GE(c.overall, s.prospect_overall_min);
        EXPECT_LE(c.overall, s.prospect_overall_max);
    }
    EXPECT_TRUE(list[7].gate.blocked);
    EXPECT_TRUE(list[15].gate.blocked);
    ScoutingNetworkInput empty;
    empty.base_candidate_capacity = 0;
    empty.club_bonus = 0.0;
    EXPECT_EQ(evaluate_scouting_network(empty).candidate_count, 0);
    // The search returns one candidate even when the summary counts none.
    EXPECT_EQ(d.run_scouting_search(empty, 5).size(), 1u);
}

TEST(TransferScouting, WagesAndSigning) {
    EXPECT_EQ(compute_default_weekly_wage(0, 74), 70);
    EXPECT_EQ(compute_default_weekly_wage(52000, 86), 1230);
    TransferScoutDirector d;
    const std::vector<int> wages = {650, 510, 790, 1230, 930, 690};
    for (std::size_t i = 0; i < wages.size(); ++i) EXPECT_EQ(d.squad[i].weekly_wage, wages[i]);
    EXPECT_EQ(d.squad[3].squad_role, CareerSquadRole::Star);
    EXPECT_EQ(d.squad[3].contract_years, 4);
    // The six wages add up to 4800, and paying them takes the budget from 85000 to 80200.
    EXPECT_EQ(d.total_weekly_wages(), 4800);
    EXPECT_EQ(d.collect_weekly_wages(), 4800);
    EXPECT_EQ(d.transfer_budget, 80200);
    EXPECT_EQ(d.squad[0].wages_paid_total, 650);

    d.reset_starter_squad();
    // This is the free agent whose gate verdict is 1: the signing goes through only when the
    // second argument is true.
    ScoutedCandidate conditional = d.candidates[3];
    EXPECT_EQ(d.attempt_sign_candidate(conditional, false), TransferSigningResult::PlayerDeclined);
    EXPECT_EQ(d.attempt_sign_candidate(conditional, true), TransferSigningResult::Accepted);
    EXPECT_FALSE(d.squad.back().insurance_active);
    EXPECT_EQ(d.attempt_sign_candidate(conditional, true), TransferSigningResult::AlreadyOwned);
    // The new id avoids AlreadyOwned and the large budget rules out the cost, so the injury alone
    // decides.
    ScoutedCandidate severe = d.candidates[0];
    severe.id = "x-severe";
    severe.health.has_active_injury = true;
    severe.health.exclusion_allowed = false;
    d.transfer_budget = 10000000;
    EXPECT_EQ(d.attempt_sign_candidate(severe, true), TransferSigningResult::MedicalBlocked);
    ScoutedCandidate exact = d.candidates[0];
    // Exactly 18432 + 1536 = 19968 is enough, so the budget check lets equality through and leaves
    // 0 for the next case.
    d.transfer_budget = exact.transfer_fee + exact.signing_fee;
    EXPECT_EQ(d.attempt_sign_candidate(exact, true), TransferSigningResult::Accepted);
    EXPECT_EQ(d.transfer_budget, 0);
    ScoutedCandidate pricey = d.candidates[1];
    EXPECT_EQ(d.attempt_sign_candidate(pricey, true), TransferSigningResult::InsufficientBudget);
    while (d.squad.size() < kTransferSquadCap) d.squad.push_back({});
    // The budget is still 0 here, so a full squad is reported ahead of a missing budget.
    EXPECT_EQ(d.attempt_sign_candidate(pricey, true), TransferSigningResult::SquadFull);
    EXPECT_EQ(d.attempt_sign_candidate(pricey, false), TransferSigningResult::SquadFull);
    EXPECT_TRUE(d.release_player("p-gk-1"));
    EXPECT_FALSE(d.release_player("p-gk-1"));
    // Values outside the enums get a fixed fallback text.
    EXPECT_STREQ(transfer_signing_result_id(static_cast<TransferSigningResult>(9)), "rejected");
    EXPECT_STREQ(squad_role_id(static_cast<CareerSquadRole>(7)), "rotation");
    EXPECT_STREQ(workload_band_label_en(classify_workload_band(85)), "Medical Rest");
    EXPECT_STREQ(workload_band_label_tr(static_cast<WorkloadRiskBand>(9)), "Kontrollü");

    TransferScoutDirector none;
    // With no players nothing is paid and the budget stays at its starting 85000.
    none.squad.clear();
    EXPECT_EQ(none.collect_weekly_wages(), 0);
    EXPECT_EQ(none.transfer_budget, 85000);
}

}  // namespace
}  // namespace quor::jov
