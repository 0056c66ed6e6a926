// The transfers, contracts and scouting tab headless: the scouting input and its lines, the seeded searches and the
// selection, the shortlist rows and the medical gate line, signings with their budget copies and refusals, wages,
// the contract lines, the starter squad and the payloads (its push and screens are tested with the club economy tab's).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/transfer_scout_tab.h"
#include "jov/rules/club/staff_roles.h"
#include "jov/rules/club/transfer_scouting.h"
#include "jov/workspace_groups/transfer_scout_record.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::LabPageTest;

// The fixture hands each test the workspace group, the transfer director and the staff director,
// and owns the tab state and the status. Two budgets are in play, the group's and the director's.
// The tests give them different values first, so that they can tell which one an action reads and
// whether both agree afterwards.
class TransferScoutTab : public LabPageTest {
public:
    jov::TransferScoutWorkspaceSnapshot& group() { return features->jov_workspace.transfer_scout; }
    jov::TransferScoutDirector& market() { return features->shared->transfer_scout; }
    jov::ClubManagementDirector& staff() { return features->shared->club_management; }
    // Built afresh on each call, yet what the tab's functions change through it lands in the
    // features' own state. That is why the tests can pass a temporary and then read group() and
    // market().
    TransferScoutLab lab() { return TransferScoutLab{market(), staff(), group()}; }

    // An ordinary candidate that can be signed. The cost is both fees together, 12000 + 1500 =
    // 13500, and the budget tests rely on that sum. The gate's verdict and blocked flag keep their
    // defaults; tests that need another gate set it themselves.
    static jov::ScoutedCandidate candidate(std::string id, std::string name) {
        jov::ScoutedCandidate c;
        c.id = std::move(id);
        c.name = std::move(name);
        c.position = "CM";
        c.age = 21;
        c.scouted_overall_min = 71;
        c.scouted_overall_max = 77;
        c.transfer_fee = 12000;
        c.signing_fee = 1500;
        c.weekly_wage_demand = 320;
        c.gate.label_en = "Cleared";
        c.gate.label_tr = "Temiz";
        return c;
    }

    TransferScoutTabState tab_;
    // Starts with a text no action writes, so an untouched status can be told from a new report.
    lab::LabStatus status_{true, "earlier"};
};

TEST_F(TransferScoutTab, TheScoutingInputTakesTheGroupAndTheStaffsScoutingBonus) {
    group().scout_role_id = "youth-scout";
    group().scout_quality = 91;
    group().base_accuracy_pct = 63;
    group().base_candidate_capacity = 11;
    group().region_focus = "africa";
    // The group holds accuracy as a whole percentage and the rules take a fraction, so 63 becomes
    // 0.63. The other group fields pass through unchanged.
    const jov::ScoutingNetworkInput in = transfer_scouting_input(lab());
    EXPECT_EQ(in.scout_role_id, "youth-scout");
    EXPECT_EQ(in.scout_quality, 91);
    EXPECT_DOUBLE_EQ(in.base_accuracy, 0.63);
    EXPECT_EQ(in.base_candidate_capacity, 11);
    EXPECT_EQ(in.region_focus, "africa");
    EXPECT_DOUBLE_EQ(in.club_bonus, staff().aggregated_effect_bonus("scouting"));
    // The input is built again after a staff change, so a bonus remembered from the first call
    // would show up here.
    staff().fire_last_in_role("chief-scout");
    EXPECT_DOUBLE_EQ(transfer_scouting_input(lab()).club_bonus, staff().aggregated_effect_bonus("scouting"));

    // Filled by hand, so the three text functions are tested apart from the scouting rules.
    // Accuracy is rounded to one decimal of a percent: 0.7998 is 79.98% and shows as 80.0%.
    jov::ScoutingNetworkSummary s;
    s.accuracy = 0.7998;
    s.margin_min = 3;
    s.margin_max = 4;
    s.bonus_slots = 1;
    s.candidate_count = 7;
    s.prospect_overall_min = 54;
    s.prospect_overall_max = 64;
    s.veteran_overall_min = 69;
    s.veteran_overall_max = 79;
    EXPECT_EQ(scouting_header(s, Language::English), "1. Scouting Network & Shortlist Reports (80.0% · ±3–4 OVR)");
    EXPECT_EQ(scouting_header(s, Language::Turkish), "1. Scout Ağı & Aday Gözlem Raporları (80.0% · ±3–4 OVR)");
    // The bonus comes in as a fraction, 0.09 for +9.0%. The extra slots and the total after the
    // arrow come from the summary.
    EXPECT_EQ(scouting_bonus_line(0.09, s, Language::English), "Club Bonus: +9.0% (+1 slots -> 7)");
    EXPECT_EQ(scouting_bonus_line(0.09, s, Language::Turkish), "Kulüp Bonusu: +9.0% (+1 aday -> 7)");
    EXPECT_EQ(scouting_discovery_line(s, Language::English), "Discovery: Prospect 54–64 OVR · Veteran 69–79 OVR");
    EXPECT_EQ(scouting_discovery_line(s, Language::Turkish), "Keşif Aralığı: Genç 54–64 OVR · Deneyimli 69–79 OVR");

    struct Role {
        const char* id;
        const char* en;
        const char* tr;
    };
    // The last row is an id without a label: it is shown as it stands in both languages, not left
    // blank.
    const Role roles[] = {{"chief-scout", "Chief", "Baş Scout"}, {"youth-scout", "Youth", "Genç Scout"},
                          {"regional-scout", "Regional", "Bölgesel"}, {"international-scout", "Intl", "Uluslararası"},
                          {"ghost-scout", "ghost-scout", "ghost-scout"}};
    for (const Role& r : roles) {
        EXPECT_EQ(scout_role_label(r.id, Language::English), r.en);
        EXPECT_EQ(scout_role_label(r.id, Language::Turkish), r.tr);
    }
}

TEST_F(TransferScoutTab, SearchesCountTheSeedOnFromItsStartAndResetTheSelection) {
    // Taken once for both searches, since neither the group nor the staff changes between them.
    const jov::ScoutingNetworkInput input = transfer_scouting_input(lab());
    struct Row {
        std::uint32_t seed;
        bool turkish;
        const char* words;
    };
    // The rows must run in this order on one tab, because each search moves the seed on by one.
    // The seed left in the tab is the one just used, so the step comes before the search.
    const Row rows[] = {{2027067, false, " candidates (09:05:03)"}, {2027068, true, " aday (09:05:03)"}};
    for (const Row& row : rows) {
        // Set away from zero so that the reset by the search can be seen.
        tab_.selected_cand_idx = 4;
        const std::size_t n = run_transfer_scouting_search(lab(), tab_, status_, language_of(row.turkish));
        EXPECT_EQ(tab_.scout_seed, row.seed);
        EXPECT_EQ(tab_.selected_cand_idx, 0);
        // A director without earlier searches must find the same candidates from the same input
        // and seed. By the second row the market has already searched once, so this also shows
        // that the old list neither leaks into the new one nor adds to it.
        jov::TransferScoutDirector fresh;
        const std::vector<jov::ScoutedCandidate> expected = fresh.run_scouting_search(input, row.seed);
        // Stops the test on a size mismatch, before the loop indexes both lists.
        ASSERT_EQ(market().candidates.size(), expected.size());
        EXPECT_EQ(n, expected.size());
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_EQ(market().candidates[i].id, expected[i].id);
            EXPECT_EQ(market().candidates[i].transfer_fee, expected[i].transfer_fee);
        }
        EXPECT_EQ(status_.text, std::string(row.turkish ? "✓ Scout raporu hazır: " : "✓ Generated scouting report: ") +
                                    std::to_string(n) + row.words);
        EXPECT_TRUE(status_.ok);
    }
    // Past the largest seed the counter wraps; the director searches seed 0 with its start seed.
    tab_.scout_seed = 0xFFFFFFFFu;
    run_transfer_scouting_search(lab(), tab_, status_, Language::English);
    EXPECT_EQ(tab_.scout_seed, 0u);
    EXPECT_FALSE(market().candidates.empty());

    struct Hold {
        int selected;
        std::size_t count;
        int held;
    };
    // An index from 0 to count - 1 is kept and anything else goes to 0: with three candidates 2
    // stays, while 3, 9 and -1 fall back. An empty list also gives 0, which is no valid index
    // there, so signing has to check for an empty list itself.
    const Hold holds[] = {{2, 3, 2}, {3, 3, 0}, {9, 3, 0}, {-1, 3, 0}, {0, 0, 0}};
    for (const Hold& h : holds) {
        // Identical copies are enough, because only the length of the list matters here.
        market().candidates.assign(h.count, candidate("sc-x", "X"));
        tab_.selected_cand_idx = h.selected;
        hold_candidate_selection(market(), tab_);
        EXPECT_EQ(tab_.selected_cand_idx, h.held) << h.selected;
    }
}

TEST_F(TransferScoutTab, ShortlistRowsMarkOwnedFreeAgentsAndGatesTheSameInBothLanguages) {
    jov::ScoutedCandidate plain = candidate("sc-1", "Aras Demir");
    jov::ScoutedCandidate free_agent = candidate("sc-2", "Onur Kaya");
    free_agent.position = "LB";
    free_agent.free_agent = true;
    free_agent.transfer_fee = 0;
    free_agent.signing_fee = 1083;
    free_agent.gate.verdict = 1;
    free_agent.gate.label_en = "Conditional";
    free_agent.gate.label_tr = "Şartlı";
    jov::ScoutedCandidate blocked = candidate("sc-3", "Efe Yıldız");
    blocked.position = "CDM";
    blocked.gate.verdict = 2;
    blocked.gate.blocked = true;
    blocked.gate.label_en = "Blocked";
    blocked.gate.label_tr = "Engelli";
    struct Row {
        const jov::ScoutedCandidate* c;
        bool owned;
        const char* row;
    };
    // Names are padded by bytes, not by letters. "Aras Demir" has 10 bytes and gets 5 spaces
    // before the age. "Efe Yıldız" also has 10 letters, but each ı takes two bytes, so its 12
    // bytes get only 3 spaces and the column shifts. A free agent shows the signing fee in place
    // of the transfer fee.
    const Row rows[] = {
        {&plain, false, "[CM ] Aras Demir     (21y) OVR 71-77 · 12000€"},
        {&plain, true, "✓ [CM ] Aras Demir     (21y) OVR 71-77 · 12000€"},
        {&free_agent, false, "[LB ] Onur Kaya      (21y) OVR 71-77 · FA +1083€ [ŞARTLI]"},
        {&blocked, false, "[CDM] Efe Yıldız   (21y) OVR 71-77 · 12000€ [ENGEL]"},
    };
    // The row function takes no language, so its gate tags stay Turkish whichever language the tab
    // uses.
    for (const Row& row : rows) EXPECT_EQ(shortlist_row(*row.c, row.owned), row.row);

    struct Gate {
        const jov::ScoutedCandidate* c;
        bool turkish;
        const char* text;
        lab::LabColour colour;
    };
    // Unlike the row, this line follows the language in its heading, gate label and wage unit. It
    // prints both fees even for a free agent, whose transfer fee shows as 0. The colour follows
    // the gate: green for cleared, amber for conditional, red for blocked.
    const Gate gates[] = {
        {&plain, false, "Medical Gate: Cleared · Fee 12000€ + 1500€ · 320€/wk", {0.34f, 0.96f, 0.66f, 1.0f}},
        {&free_agent, true, "Sağlık Kapısı: Şartlı · FA 0€ + 1083€ · 320€/hf", {0.98f, 0.80f, 0.30f, 1.0f}},
        {&blocked, false, "Medical Gate: Blocked · Fee 12000€ + 1500€ · 320€/wk", {1.0f, 0.42f, 0.42f, 1.0f}},
    };
    for (const Gate& g : gates) {
        const lab::StatusLine line = candidate_gate_line(*g.c, language_of(g.turkish));
        EXPECT_EQ(line.text, g.text);
        EXPECT_EQ(line.colour, g.colour);
    }
}

TEST_F(TransferScoutTab, SigningCopiesTheBudgetBothWaysAndNamesItsRefusal) {
    jov::ScoutedCandidate blocked = candidate("sc-9", "Efe Yıldız");
    blocked.free_agent = true;
    blocked.health.has_active_injury = true;  // the market judges the medical afresh from the health
    blocked.health.exclusion_allowed = false;
    // Taken from the same health record, so the gate stored on the candidate agrees with what the
    // market finds when it judges again.
    blocked.gate = jov::evaluate_free_agent_signing_gate(blocked.health);
    market().candidates = {candidate("sc-1", "Aras Demir"), blocked, candidate("sc-2", "Onur Kaya")};

    // The group's budget, not the market's, pays.
    market().transfer_budget = 1;
    // Enough for one signing at 13500, leaving 6500. Had the market's own budget of 1 been used,
    // the signing would be refused.
    group().transfer_budget = 20000;
    tab_.selected_cand_idx = 0;
    auto result = sign_selected_candidate(lab(), tab_, status_, Language::English);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, jov::TransferSigningResult::Accepted);
    EXPECT_EQ(group().transfer_budget, 20000 - 13500);
    EXPECT_EQ(market().transfer_budget, 6500);
    EXPECT_EQ(status_.text, "✓ Signed player: Aras Demir (09:05:03)");
    EXPECT_TRUE(status_.ok);
    // A signed candidate stays in the shortlist and is marked as owned. The rfind from position 0
    // tests only how the row begins.
    EXPECT_EQ(shortlist_row(market().candidates[0], market().owns_player("sc-1")).rfind("✓ [CM ]", 0), 0u);

    struct Row {
        int selected;
        int budget;
        bool fill_squad;
        bool turkish;
        const char* message;
    };
    // The rows also fix which refusal wins when several apply. The first candidate is owned since
    // the signing above, and that is named even when the squad is full; the medical block also
    // comes before the full squad. The last row is one short of the price, 13499 against 13500,
    // with room in the squad so that only the budget can refuse.
    const Row rows[] = {
        {0, 90000, false, false, "✗ Signing rejected (already_owned): Aras Demir (09:05:03)"},
        {0, 90000, true, true, "✗ Transfer reddedildi (already_owned): Aras Demir (09:05:03)"},
        {1, 90000, true, false, "✗ Signing rejected (medical_blocked): Efe Yıldız (09:05:03)"},
        {2, 90000, true, false, "✗ Signing rejected (squad_full): Onur Kaya (09:05:03)"},
        {2, 13499, false, false, "✗ Signing rejected (insufficient_budget): Onur Kaya (09:05:03)"},
    };
    for (const Row& row : rows) {
        // Kept so that the filler contracts of one row do not make the squad full for the next.
        const std::vector<jov::PlayerContractRecord> kept = market().squad;
        if (row.fill_squad)
            while (market().squad.size() < 32) market().squad.push_back(jov::PlayerContractRecord{});
        group().transfer_budget = row.budget;
        tab_.selected_cand_idx = row.selected;
        // Starts as a success with no text, so the refusal has to set both the flag and the
        // message.
        status_ = lab::LabStatus{true, ""};
        result = sign_selected_candidate(lab(), tab_, status_, language_of(row.turkish));
        // A refusal is still a result; the empty optional is kept for having no candidate to sign.
        ASSERT_TRUE(result.has_value());
        EXPECT_NE(*result, jov::TransferSigningResult::Accepted);
        EXPECT_EQ(status_.text, row.message);
        EXPECT_FALSE(status_.ok);
        EXPECT_EQ(group().transfer_budget, row.budget);
        // A refused signing costs nothing, yet the market now holds the row's budget: the group's
        // value is copied in before the attempt, whatever its outcome.
        EXPECT_EQ(market().transfer_budget, row.budget);
        market().squad = kept;
    }

    // Without candidates there is nothing to sign and nothing is reported.
    market().candidates.clear();
    status_ = lab::LabStatus{true, "earlier"};
    EXPECT_FALSE(sign_selected_candidate(lab(), tab_, status_, Language::English).has_value());
    EXPECT_EQ(status_.text, "earlier");
}

TEST_F(TransferScoutTab, WagesMayTakeTheBudgetBelowZeroAndTheResetRestoresIt) {
    const int total = market().total_weekly_wages();
    // The wages must exceed the budget of 100 set below, or the payment would not take it below
    // zero.
    ASSERT_GT(total, 100);
    group().transfer_budget = 100;
    // A value that must be overwritten; paying from it would leave a large positive budget.
    market().transfer_budget = 999999;
    EXPECT_EQ(pay_transfer_weekly_wages(lab(), status_, Language::English), total);
    EXPECT_EQ(group().transfer_budget, 100 - total);
    EXPECT_EQ(market().transfer_budget, 100 - total);
    EXPECT_EQ(status_.text, "✓ Paid weekly player wages: -" + std::to_string(total) + "€ (09:05:03)");
    EXPECT_TRUE(status_.ok);
    pay_transfer_weekly_wages(lab(), status_, Language::Turkish);
    EXPECT_EQ(status_.text, "✓ Haftalık oyuncu maaşları ödendi: -" + std::to_string(total) + "€ (09:05:03)");
    // The second payment starts from a budget already below zero and is still taken in full,
    // neither refused nor stopped at zero.
    EXPECT_EQ(group().transfer_budget, 100 - 2 * total);

    store_transfer_budget(lab(), 4321);
    EXPECT_EQ(group().transfer_budget, 4321);
    EXPECT_EQ(market().transfer_budget, 4321);

    // Makes the squad differ from the starter squad before the reset. The headers below are built
    // from the live count and wages, so they hold whatever size the starter squad has.
    market().squad.push_back(jov::PlayerContractRecord{});
    status_ = lab::LabStatus{false, "earlier"};
    reset_transfer_starter_squad(lab());
    EXPECT_EQ(group().transfer_budget, 85000);
    EXPECT_EQ(market().transfer_budget, 85000);
    EXPECT_EQ(status_.text, "earlier");  // no report
    EXPECT_EQ(contracts_header(market(), Language::English),
              "2. Squad Contracts & Health Telemetry (" + std::to_string(market().squad.size()) + "/32 · " +
                  std::to_string(market().total_weekly_wages()) + "€/wk)");
    EXPECT_EQ(contracts_header(market(), Language::Turkish),
              "2. Kadro Sözleşmeleri & Sağlık Telemetrisi (" + std::to_string(market().squad.size()) + "/32 · " +
                  std::to_string(market().total_weekly_wages()) + "€/hf)");
}

TEST_F(TransferScoutTab, ContractLinesKeepTheirTurkishMarkersInEnglish) {
    jov::PlayerContractRecord p;
    p.position = "ST";
    p.name = "Kaan Arslan";
    p.overall = 81;
    p.squad_role = jov::CareerSquadRole::Important;
    p.promised_minutes_pct = 70;
    p.weekly_wage = 640;
    p.contract_years = 3;
    p.workload_pct = 55;
    p.yellow_cards = 2;
    // Uses the same 55 as the contract's workload, so the expected band label follows the rules'
    // own limits instead of repeating them here.
    const jov::WorkloadRiskBand band = jov::classify_workload_band(55);
    struct Row {
        bool insured, turkish;
        std::string contract, health;
    };
    // The language changes the role and band labels and the short captions such as Fat or Yorg.
    // The wage unit, the year mark and the insurance words are the same in both, as the rows in
    // English show.
    const Row rows[] = {
        {true, false,
         std::string("[ST ] Kaan Arslan  OVR:81 · ") + jov::squad_role_label_en(p.squad_role) + " (70%) · 640€/hf · 3y",
         std::string("   Fat:55% (") + jov::workload_band_label_en(band) + ") · YC:2/5 · Ins:AKTİF"},
        {false, true,
         std::string("[ST ] Kaan Arslan  OVR:81 · ") + jov::squad_role_label_tr(p.squad_role) + " (70%) · 640€/hf · 3y",
         std::string("   Yorg:55% (") + jov::workload_band_label_tr(band) + ") · Sarı:2/5 · Sigorta:HARİÇ"},
        {false, false,
         std::string("[ST ] Kaan Arslan  OVR:81 · ") + jov::squad_role_label_en(p.squad_role) + " (70%) · 640€/hf · 3y",
         std::string("   Fat:55% (") + jov::workload_band_label_en(band) + ") · YC:2/5 · Ins:HARİÇ"},
    };
    for (const Row& row : rows) {
        // Insurance is the one contract field that changes between rows, and it affects only the
        // health line.
        p.insurance_active = row.insured;
        const ContractLines lines = contract_lines(p, language_of(row.turkish));
        EXPECT_EQ(lines.contract, row.contract);
        EXPECT_EQ(lines.health, row.health);
    }
}

TEST_F(TransferScoutTab, PayloadsListTheirKeysInByteOrder) {
    // Read from an untouched group, so this also pins the defaults; changing one of them means
    // changing this text.
    EXPECT_EQ(transfer_scout_payload(group()),
              "{\"baseAccuracyPct\":78,\"baseCandidateCapacity\":6,\"marketScreen\":\"transfers\",\"regionFocus\":"
              "\"global\",\"scoutQuality\":74,\"scoutRoleId\":\"chief-scout\",\"transferBudget\":85000}");
    group().transfer_budget = -3210;  // wages may leave it below zero; sent as it is
    // The byte 0xFF can never occur in UTF-8. The payload carries the replacement character U+FFFD
    // in its place, the bytes EF BF BD, so the text stays valid and the send does not fail on it.
    group().scout_role_id = "x\xff";
    EXPECT_EQ(transfer_scout_payload(group()),
              "{\"baseAccuracyPct\":78,\"baseCandidateCapacity\":6,\"marketScreen\":\"transfers\",\"regionFocus\":"
              "\"global\",\"scoutQuality\":74,\"scoutRoleId\":\"x\xEF\xBF\xBD\",\"transferBudget\":-3210}");
    // The screen payload has just these two keys and treats the invalid byte the same way.
    EXPECT_EQ(transfer_screen_payload(group()), "{\"marketScreen\":\"transfers\",\"scoutRoleId\":\"x\xEF\xBF\xBD\"}");
}

}  // namespace
}  // namespace quor::editor
