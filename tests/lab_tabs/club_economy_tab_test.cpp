// The club economy and staff tab headless: hire terms and the staff actions' messages, the department buttons and
// the organisation chart rows, the negotiation verdict line, the effect bars, the expense and matchday inputs and
// lines, the attendance carried into the 3D crowd, the payloads; and the pushes and screen buttons of both club
// tabs (this one and the transfer tab).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "editor/features/club_economy.h"
#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/club_economy_tab.h"
#include "editor/lab_tabs/transfer_scout_tab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/club/club_finances.h"
#include "jov/rules/club/staff_hierarchy.h"
#include "jov/rules/club/staff_roles.h"
#include "jov/workspace_groups/club_economy_record.h"
#include "jov/workspace_groups/transfer_scout_record.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// Builds on the shared lab page fixture, so the tests work on the same feature state the page
// functions do. The accessors below return references into that state: a test writes its setup
// through them, calls the tab function, then reads the effect back from the same place.
class ClubEconomyTab : public testing::LabPageTest {
public:
    jov::ClubEconomyWorkspaceSnapshot& group() { return features->jov_workspace.club_economy; }
    jov::ClubManagementDirector& staff() { return features->shared->club_management; }
    // Made anew at each call, yet changes made through it stay: a hire or a reset done on this
    // temporary shows up in staff() afterwards. Tests can therefore pass lab() inline and check
    // the director or the group directly.
    ClubEconomyLab lab() { return ClubEconomyLab{staff(), group()}; }

    // Starts with a recognisable text and a set flag. Tests that need to prove a write replace it
    // first with the opposite of what they expect.
    lab::LabStatus status_{true, "earlier"};
};

TEST_F(ClubEconomyTab, HiresTakeTheDivisionsRatingAndLevel) {
    struct Row {
        int division, rating, level;
    };
    // The rating falls by 5 per division from 92, so division 3 gives 92 - 15 = 77. The level
    // matches 6 minus the division, held within 1 to 5: division 6 would give 0 and stays at 1,
    // and division 0 would give 6 and stays at 5.
    const Row rows[] = {{1, 87, 5}, {2, 82, 4}, {3, 77, 3}, {4, 72, 2}, {5, 67, 1}, {6, 62, 1}, {0, 92, 5}};
    for (const Row& row : rows) {
        const StaffHireTerms terms = staff_hire_terms(row.division);
        EXPECT_EQ(terms.rating, row.rating) << row.division;
        EXPECT_EQ(terms.level, row.level) << row.division;
    }
    // The hired member carries them.
    for (const Row& row : {rows[0], rows[4]}) {
        // Each round must begin with the starters, or the physiotherapist hired in the first round
        // would still hold a slot in the second.
        staff().reset_starter_staff();
        group().division_level = row.division;
        group().focus_role_id = "physiotherapist";
        ASSERT_TRUE(hire_focus_role(lab(), status_, Language::English));
        // A hire is appended, so back() is the new member. The rating is stored as its quality and
        // the level as its tier.
        EXPECT_EQ(staff().members.back().role_id, "physiotherapist");
        EXPECT_EQ(staff().members.back().quality, row.rating);
        EXPECT_EQ(staff().members.back().tier, row.level);
    }
}

TEST_F(ClubEconomyTab, HireFireAndResetReportOnTheStatusLine) {
    struct Row {
        const char* role;
        bool turkish;
        bool hired;
        const char* message;
    };
    // The first number in the brackets is the count after the action and the second is the role's
    // cap. One assistant coach is among the starters, so a hire gives 2/3, while a refused hire
    // leaves the head coach at 1/1. The time reads 09:05:03 throughout because the expected texts
    // rely on a fixed clock.
    const Row rows[] = {
        {"assistant-coach", false, true, "✓ Hired staff: assistant-coach (2/3 · 09:05:03)"},
        {"assistant-coach", true, true, "✓ Personel atandı: assistant-coach (2/3 · 09:05:03)"},
        // Every slot taken: red, no time.
        {"head-coach", false, false, "⚠ Role slot cap reached: head-coach (1/1)"},
        {"head-coach", true, false, "⚠ Rol kontenjanı dolu: head-coach (1/1)"},
        // No role with that id: cap 1 and a refusal.
        {"ghost-role", false, false, "⚠ Role slot cap reached: ghost-role (0/1)"},
    };
    for (const Row& row : rows) {
        staff().reset_starter_staff();
        group().focus_role_id = row.role;
        const std::size_t before = staff().members.size();
        // The flag begins as the opposite of the expected one and the text is blank, so an action
        // that left the status untouched would fail both checks below.
        status_ = lab::LabStatus{!row.hired, ""};
        EXPECT_EQ(hire_focus_role(lab(), status_, language_of(row.turkish)), row.hired);
        EXPECT_EQ(status_.text, row.message);
        EXPECT_EQ(status_.ok, row.hired);
        // A refusal must leave the member list as it was; a message alone would not prove that.
        EXPECT_EQ(staff().members.size(), before + (row.hired ? 1u : 0u));
    }

    staff().reset_starter_staff();
    group().focus_role_id = "head-coach";
    status_ = lab::LabStatus{false, ""};
    // The starters hold one head coach, so this one firing empties the role. The second firing
    // below depends on that.
    EXPECT_TRUE(fire_focus_role(lab(), status_, Language::English));
    EXPECT_EQ(status_.text, "✓ Terminated staff: head-coach (09:05:03)");
    EXPECT_TRUE(status_.ok);
    EXPECT_EQ(staff().assigned_count("head-coach"), 0);
    // A role without staff: nothing happens, the earlier status stays.
    status_ = lab::LabStatus{false, "earlier"};
    // The role is empty now, so the call returns false and writes no message. This differs from a
    // refused hire, which does report in red.
    EXPECT_FALSE(fire_focus_role(lab(), status_, Language::Turkish));
    EXPECT_EQ(status_.text, "earlier");
    EXPECT_FALSE(status_.ok);

    // The first round starts one member short after the firing above and the second starts from a
    // full set. Both must end at 7, so the reset replaces the list and does not add to it.
    for (const bool tr : {false, true}) {
        reset_club_starter_staff(lab(), status_, language_of(tr));
        EXPECT_EQ(status_.text, tr ? "✓ Başlangıç 7 personel yüklendi (09:05:03)" : "✓ Reset to 7 starter staff (09:05:03)");
        EXPECT_TRUE(status_.ok);
        // The number in the message is checked against the real list here, since the text by
        // itself could claim 7 with another count in place.
        EXPECT_EQ(staff().members.size(), 7u);
    }
}

TEST_F(ClubEconomyTab, ADepartmentPressFocusesItsFirstRoleAgainAndAnUnknownOneKeepsTheFocus) {
    struct Row {
        const char* press;
        const char* focus_before;
        const char* department_after;
        const char* focus_after;
    };
    // A press stores the department id as given and then moves the focus to the first role of that
    // department's chart. Without a role to move to, as for "nowhere", the id is still stored and
    // the focus stays on video-analyst.
    const Row rows[] = {
        {"medical", "head-coach", "medical", "club-doctor"},
        {"recruitment", "head-coach", "recruitment", "sporting-director"},
        {"technical", "video-analyst", "technical", "head-coach"},  // the active department again
        {"nowhere", "video-analyst", "nowhere", "video-analyst"},   // an empty chart
    };
    for (const Row& row : rows) {
        // Set again for each row, because the press changes it. It also makes the "technical" row
        // a press on the department that is already active, which must still move the focus from
        // video-analyst back to head-coach.
        group().active_department = "technical";
        group().focus_role_id = row.focus_before;
        press_staff_department(group(), row.press);
        EXPECT_EQ(group().active_department, row.department_after);
        EXPECT_EQ(group().focus_role_id, row.focus_after) << row.press;
    }
    // An unknown department gives an empty forest with zero counts, and the summary prints those
    // zeros like any other numbers.
    EXPECT_EQ(staff_forest_summary(jov::build_builtin_staff_department_forest("nowhere"), Language::English),
              "Forest: 0 roles · 0 roots · max depth 0 · cross-dept 0");
    const jov::StaffHierarchyForest recruitment = jov::build_builtin_staff_department_forest("recruitment");
    // The expected numbers come from the forest itself, so this check fixes the wording and the
    // order of the counts without tying the test to the size of the role catalogue.
    EXPECT_EQ(staff_forest_summary(recruitment, Language::Turkish),
              "Ağaç: " + std::to_string(recruitment.node_count) + " rol · " + std::to_string(recruitment.root_count) +
                  " kök · maks derinlik " + std::to_string(recruitment.max_depth) + " · dış bağlı " +
                  std::to_string(recruitment.external_parent_count));
    // The one outside parent is the club president above the sporting director, whose row carries
    // the arrow in the chart test below.
    EXPECT_EQ(recruitment.external_parent_count, 1);
}

TEST_F(ClubEconomyTab, ChartRowsAndDepartmentButtonsInBothLanguages) {
    const jov::StaffHierarchyForest recruitment = jov::build_builtin_staff_department_forest("recruitment");
    const jov::StaffHierarchyForest technical = jov::build_builtin_staff_department_forest("technical");
    // These two stop the test before the table below takes the addresses of nodes[0] and nodes[1],
    // which would be out of range in a shorter forest.
    ASSERT_FALSE(recruitment.nodes.empty());
    ASSERT_GE(technical.nodes.size(), 2u);
    struct Row {
        // Points into the forests declared above, so they have to outlive the table.
        const jov::StaffHierarchyNode* node;
        int assigned;
        bool turkish;
        const char* text;
    };
    // A root gets the "▸" mark and a child is indented behind "└─". The first number in the
    // brackets is the count passed by the caller, not one looked up from the staff, and the second
    // is the role's cap. The pay period follows, weekly or yearly.
    const Row rows[] = {
        {&technical.nodes[0], 1, false, "▸ Head Coach [1/1] (wk)"},
        {&technical.nodes[0], 1, true, "▸ Teknik direktör [1/1] (hafta)"},
        {&technical.nodes[1], 2, false, "   └─ Assistant Coach [2/3] (wk)"},
        // The parent lies in the board: its id after "↗".
        {&recruitment.nodes[0], 0, false, "▸ Sporting Director [0/1] (yr · ↗club-president)"},
        {&recruitment.nodes[0], 0, true, "▸ Sportif direktör [0/1] (yıl · ↗club-president)"},
    };
    for (const Row& row : rows) EXPECT_EQ(staff_org_row(*row.node, row.assigned, language_of(row.turkish)), row.text);

    const jov::StaffDepartmentDef& first = jov::all_staff_departments()[0];
    // The part from "##" on is built from the department's id, so it is the same in both languages
    // while the visible label and the count before it change.
    EXPECT_EQ(staff_department_button_label(first, 3, Language::English), std::string(first.label_en) + " (3)##dept_technical");
    EXPECT_EQ(staff_department_button_label(first, 3, Language::Turkish), std::string(first.label_tr) + " (3)##dept_technical");
    // A label longer than the 64-byte buffer is cut, never inside a character.
    const jov::StaffDepartmentDef long_one{"x", "çççççççççççççççççççççççççççççççççççççççç", "y"};
    // The buffer leaves 63 bytes for text beside the terminator. Each "ç" takes two bytes in
    // UTF-8, so 31 of them fill 62 bytes and the 32nd would be split at byte 63. The cut therefore
    // falls back to 62.
    const std::string cut = staff_department_button_label(long_one, 1, Language::Turkish);
    EXPECT_EQ(cut.size(), 62u);
    EXPECT_EQ(cut, std::string(long_one.label_tr).substr(0, 62));
}

TEST_F(ClubEconomyTab, TheHeaderAndNegotiationLinesNameTheirRoleOrTheBareId) {
    // The payroll is read from the director on both sides, so the salaries may change without
    // breaking this. The wording, the 60 roles and the 7 starters are fixed.
    EXPECT_EQ(club_staff_header(staff(), Language::English),
              lab::format_text("1. Staff Org-Chart Tree (60 Roles) (7 staff · %.0f€/wk)", staff().total_weekly_staff_payroll()));
    EXPECT_EQ(club_staff_header(staff(), Language::Turkish),
              lab::format_text("1. Personel Organizasyon Ağacı (60 Rol) (7 kişi · %.0f€/hf)", staff().total_weekly_staff_payroll()));
    EXPECT_EQ(staff_negotiation_header("head-coach", Language::English), "Contract Negotiation Engine: Head Coach");
    EXPECT_EQ(staff_negotiation_header("head-coach", Language::Turkish), "Sözleşme Pazarlık Motoru: Teknik direktör");
    // An id that is not in the catalogue has no name to show, so the header falls back to the id
    // as typed.
    EXPECT_EQ(staff_negotiation_header("ghost-role", Language::English), "Contract Negotiation Engine: ghost-role");
}

TEST_F(ClubEconomyTab, TheVerdictLineTakesItsWordAndColourFromTheKind) {
    struct Row {
        std::uint8_t kind;
        const char* reason;
        bool turkish;
        const char* text;
        lab::LabColour colour;
    };
    // Kind 0 is green and accepted, kind 1 is amber and under review, and the other values tried,
    // 2 and 7, are both red and rejected. The reason is printed unchanged in both languages; the
    // verdict word, the units and the satisfaction label are translated.
    const Row rows[] = {
        {0, "accepted", false, "ACCEPTED (accepted) · 450€/wk · 23400€/yr · Sat 80% · x1.040", {0.34f, 0.96f, 0.66f, 1.0f}},
        {0, "accepted", true, "KABUL (accepted) · 450€/hf · 23400€/yıl · Memnuniyet 80% · x1.040", {0.34f, 0.96f, 0.66f, 1.0f}},
        {1, "review", false, "REVIEW (review) · 450€/wk · 23400€/yr · Sat 80% · x1.040", {0.98f, 0.80f, 0.30f, 1.0f}},
        {1, "review", true, "İNCELEME (review) · 450€/hf · 23400€/yıl · Memnuniyet 80% · x1.040", {0.98f, 0.80f, 0.30f, 1.0f}},
        {2, "offer-low", false, "REJECTED (offer-low) · 450€/wk · 23400€/yr · Sat 80% · x1.040", {1.0f, 0.42f, 0.42f, 1.0f}},
        {7, "invalid", true, "RET (invalid) · 450€/hf · 23400€/yıl · Memnuniyet 80% · x1.040", {1.0f, 0.42f, 0.42f, 1.0f}},
    };
    for (const Row& row : rows) {
        // The same figures go into each row, so a difference between the lines can come only from
        // the kind, the reason or the language. The multiplier prints with three decimals: 1.04
        // becomes x1.040.
        jov::StaffContractEvaluation v;
        v.decision = row.kind;
        v.reason = row.reason;
        v.weekly_salary = 450;
        v.annual_salary = 23400;
        v.satisfaction_pct = 80;
        v.mood_multiplier = 1.04;
        const lab::StatusLine line = staff_verdict_line(v, language_of(row.turkish));
        EXPECT_EQ(line.text, row.text);
        EXPECT_EQ(line.colour, row.colour);
    }
    // The tab's percentages reach the offer: a lower salary never reads better than the demand in full.
    group().focus_role_id = "head-coach";
    // The untouched state stands for the offer that meets the demand in full, which is the
    // reference for the reduced offer below.
    ClubEconomyTabState tab;
    const jov::StaffContractEvaluation full = staff_negotiation(lab(), tab);
    tab.contract_salary_percent = 85;
    tab.contract_signing_percent = 0;
    const jov::StaffContractEvaluation low = staff_negotiation(lab(), tab);
    EXPECT_LT(low.weekly_salary, full.weekly_salary);
    // Kinds grow from accepted (0) over review (1) to rejected (2), so "greater or equal" means
    // that the lower offer is judged the same or worse.
    EXPECT_GE(low.decision, full.decision);
}

TEST_F(ClubEconomyTab, EffectBarsFillAt15PercentAndShowTheCappedBonus) {
    // Every role filled to its cap: each bonus is at its 0.25 ceiling.
    for (const jov::StaffRoleDef& role : jov::all_staff_roles())
        while (staff().hire_staff(role.id, 99, 5)) {
        }
    // The loop above ends for each role because hire_staff returns false once its slots are full.
    // The assertion makes sure the ceiling was really reached before the bars are read.
    ASSERT_DOUBLE_EQ(staff().aggregated_effect_bonus("playerDevelopment"), 0.25);
    const std::vector<StaffEffectBar> en = staff_effect_bars(staff(), Language::English);
    const std::vector<StaffEffectBar> tr = staff_effect_bars(staff(), Language::Turkish);
    // The bars come in a fixed order: player development, scouting, injury prevention, club
    // management. The checks below pick them by index, so a wrong count must stop the test here.
    ASSERT_EQ(en.size(), 4u);
    EXPECT_EQ(en[0].overlay, "Player Dev: +25.0%");
    // 0.25 over 0.15 would be about 1.67, so the fill is held at 1 while the overlay still shows
    // the real 25.0%.
    EXPECT_FLOAT_EQ(en[0].fraction, 1.0f);
    EXPECT_EQ(en[0].colour, (lab::LabColour{0.26f, 0.78f, 0.96f, 1.0f}));
    // rfind with position 0 is a "starts with" test: it checks the label and the plus sign and
    // leaves the number open.
    EXPECT_EQ(tr[1].overlay.rfind("Scout & Transfer: +", 0), 0u);
    EXPECT_EQ(en[2].overlay.rfind("Injury Prev: +", 0), 0u);
    EXPECT_EQ(tr[3].overlay.rfind("Kulüp Yönetimi: +", 0), 0u);
    EXPECT_EQ(en[3].colour, (lab::LabColour{0.78f, 0.54f, 0.98f, 1.0f}));

    // Below 0.15 the fill is the bonus over 0.15.
    jov::ClubManagementDirector few;
    // A separate director, because the fixture's one was filled to the caps above. The assertion
    // after it keeps the next checks in the range where the bar is not yet full.
    const double bonus = few.aggregated_effect_bonus("scouting");
    ASSERT_LT(bonus, 0.15);
    // A bonus of 0.06, for example, would fill 0.06 / 0.15 = 0.4 of the bar while its overlay
    // reads +6.0%.
    EXPECT_FLOAT_EQ(staff_effect_bars(few, Language::English)[1].fraction, static_cast<float>(bonus / 0.15));
    EXPECT_EQ(staff_effect_bars(few, Language::English)[1].overlay, lab::format_text("Scouting: +%.1f%%", bonus * 100.0));
}

TEST_F(ClubEconomyTab, TheExpenseInputFollowsTheGroupAndTheStaff) {
    struct Row {
        int division;
        bool stadium, training, market, restaurant, sponsorships, youth;
        std::vector<std::string> facilities, businesses;
    };
    // The first two rows are exact opposites, so each flag is seen both on and off. The third has
    // all of them on and fixes the order of the lists, since vectors compare element by element.
    // The ground floor is listed first in each row, whatever the flags say.
    const Row rows[] = {
        {5, true, false, true, false, false, false, {"starter-ground-floor", "stadium"}, {"club-market"}},
        {1, false, true, false, true, true, true, {"starter-ground-floor", "training-ground"},
         {"club-restaurant", "sponsorships", "youth-center"}},
        {3, true, true, true, true, true, true, {"starter-ground-floor", "stadium", "training-ground"},
         {"club-market", "club-restaurant", "sponsorships", "youth-center"}},
    };
    for (const Row& row : rows) {
        group().division_level = row.division;
        group().month = 11;
        group().stadium_capacity = 1500;
        group().has_stadium = row.stadium;
        group().has_training_ground = row.training;
        group().has_club_market = row.market;
        group().has_club_restaurant = row.restaurant;
        group().has_sponsorships = row.sponsorships;
        group().has_youth_center = row.youth;
        const jov::OperatingExpenseInput in = club_expense_input(group(), staff());
        EXPECT_EQ(in.division_level, row.division);
        EXPECT_EQ(in.month, 11);
        // The group is given no player count here, yet the input carries a squad of 22. The 7
        // staff are the starters, which this test leaves alone.
        EXPECT_EQ(in.player_count, 22);
        EXPECT_EQ(in.staff_count, 7);
        EXPECT_EQ(in.stadium_capacity, 1500);
        // The insured value is 14000 scaled by the division's tier multiplier. It is the same
        // formula in all three rows, although their facilities and businesses differ.
        EXPECT_DOUBLE_EQ(in.insured_value, 14000.0 * jov::operating_expense_division_tier(row.division).multiplier);
        // The month is projected with a single match, played at home.
        EXPECT_EQ(in.match_count, 1);
        EXPECT_EQ(in.home_match_count, 1);
        EXPECT_EQ(in.away_match_count, 0);
        EXPECT_EQ(in.facility_ids, row.facilities);
        EXPECT_EQ(in.business_ids, row.businesses);
    }

    // The loop leaves division 3 with all flags on, so the group goes back to its defaults before
    // the texts below, which expect the amateur tier.
    group() = jov::ClubEconomyWorkspaceSnapshot{};
    const jov::OperatingExpenseProjection p = jov::project_operating_expenses(club_expense_input(group(), staff()));
    EXPECT_EQ(operating_expense_line(p, Language::English),
              lab::format_text("Operating Expenses (amateur · x%.2f): %.1f€/day · %.0f€/30d", p.tier_multiplier,
                               p.total_daily, p.total_30_days));
    EXPECT_EQ(operating_expense_line(p, Language::Turkish),
              lab::format_text("Ortak Giderler (amateur · x%.2f): %.1f€/gün · %.0f€/30gün", p.tier_multiplier,
                               p.total_daily, p.total_30_days));
    for (const bool tr : {false, true}) {
        const std::vector<std::string> rows9 = operating_expense_rows(p, language_of(tr));
        // Must be an ASSERT: the loop below reads nine entries by index from both the rows and the
        // projection's lines.
        ASSERT_EQ(rows9.size(), 9u);
        for (std::size_t i = 0; i < 9; ++i) {
            const jov::OperatingExpenseLine& l = p.lines[i];
            // The share is stored as a fraction and printed as a percentage, so 0.25 reads 25%.
            // Only the label changes with the language.
            EXPECT_EQ(rows9[i], lab::format_text("%-22s  %6.1f€/g  (%5.0f€/ay · %2.0f%%)", tr ? l.label_tr : l.label_en,
                                                 l.daily_cost, l.cost_30_days, l.share * 100.0));
            EXPECT_NE(rows9[i].find("€/g  ("), std::string::npos);  // the same units in English
        }
    }
    // The space after the word comes from padding the label to 22 columns, so this also shows that
    // the first line's name is no longer than "Electricity".
    EXPECT_EQ(operating_expense_rows(p, Language::English)[0].rfind("Electricity ", 0), 0u);
}

TEST_F(ClubEconomyTab, TheMatchdayTakesTheResultAndTheStaffWhileItsAttendanceDoesNot) {
    struct Row {
        int mode, home, away;
    };
    // Mode 0 is a 2-1 win, 1 a 1-1 draw and 2 a 0-2 defeat. A value outside the three, such as 9,
    // is treated as the defeat.
    const Row rows[] = {{0, 2, 1}, {1, 1, 1}, {2, 0, 2}, {9, 0, 2}};
    for (const Row& row : rows) {
        const SimulatedScore score = simulated_result_score(row.mode);
        EXPECT_EQ(score.home, row.home);
        EXPECT_EQ(score.away, row.away);
    }
    group().live_mascot_count = 3;
    group().opponent_strength = 4;
    // The values checked below come from three places: most are copied from the group, the two
    // officer flags are read from the staff, and the fan events and the merchandise factor are
    // constants.
    const jov::MatchFinanceInput in = club_matchday_input(group(), staff(), 2, 1);
    EXPECT_EQ(in.division_level, group().division_level);
    EXPECT_TRUE(in.home);
    EXPECT_EQ(in.team_overall, group().team_overall);
    EXPECT_EQ(in.opponent_strength, 4);
    EXPECT_EQ(in.stadium_capacity, group().stadium_capacity);
    EXPECT_EQ(in.ticket_price, group().ticket_price);
    EXPECT_EQ(in.mascot_count, 3);
    EXPECT_EQ(in.fan_events, 0);
    EXPECT_EQ(in.has_club_market, group().has_club_market);
    EXPECT_TRUE(in.has_security_officer);  // starters
    EXPECT_TRUE(in.has_groundskeeper);
    EXPECT_DOUBLE_EQ(in.merch_factor, 1.0);
    // One firing per role is enough to clear its flag, as the starters hold a single member in
    // each. The input is built again at each call, so the next two lines see the change at once.
    staff().fire_last_in_role("security-officer");
    staff().fire_last_in_role("groundskeeper");
    EXPECT_FALSE(club_matchday_input(group(), staff(), 2, 1).has_security_officer);
    EXPECT_FALSE(club_matchday_input(group(), staff(), 2, 1).has_groundskeeper);

    // Both matchdays use the same group and staff and differ only in the result mode. The result
    // moves the bonus and the net; the attendance and the occupancy must stay equal.
    const jov::MatchFinanceResult win = club_matchday(lab(), 0), loss = club_matchday(lab(), 2);
    EXPECT_EQ(win.attendance, loss.attendance);
    EXPECT_DOUBLE_EQ(win.occupancy, loss.occupancy);
    EXPECT_NE(win.result_bonus, loss.result_bonus);
    EXPECT_NE(win.net, loss.net);
    EXPECT_EQ(matchday_attendance_line(win, Language::English),
              lab::format_text("Attendance: %d / %d (%.0f%%) · Gate: %d€ · Merch: %d€", win.attendance, win.capacity,
                               win.occupancy * 100.0, win.gate_revenue, win.merch_revenue));

    // The net line prints the net it is handed and does not add up the other fields: 2500 + 600 -
    // 1800 would be 1300, but the rows expect 0, 8010 and -45. The cost is stored as a positive
    // number and gets its minus sign in the text.
    jov::MatchFinanceResult day;
    day.league_distribution = 2500;
    day.result_bonus = 600;
    day.matchday_cost = 1800;
    struct NetRow {
        int net;
        bool turkish;
        const char* text;
        bool green;
    };
    // Zero counts as not losing: it is green and carries a plus sign. Only a negative net turns
    // the line red.
    const NetRow nets[] = {
        {0, false, "League: 2500€ · Bonus: 600€ · Cost: -1800€ · NET: +0€", true},
        {8010, true, "Lig Payı: 2500€ · Prim: 600€ · Gider: -1800€ · NET: +8010€", true},
        {-45, false, "League: 2500€ · Bonus: 600€ · Cost: -1800€ · NET: -45€", false},
    };
    for (const NetRow& row : nets) {
        day.net = row.net;
        const lab::StatusLine line = matchday_net_line(day, language_of(row.turkish));
        EXPECT_EQ(line.text, row.text);
        EXPECT_EQ(line.colour, row.green ? (lab::LabColour{0.34f, 0.96f, 0.66f, 1.0f}) : (lab::LabColour{1.0f, 0.42f, 0.42f, 1.0f}));
    }
}

TEST_F(ClubEconomyTab, TheCrowdDensityIsHeldWhileTheMessageShowsTheFrameFill) {
    struct Row {
        double fill;
        float density;
    };
    // The density is held between 0.35 and 1.0, so a fill of 0.20 rises to 0.35 and 1.3 drops to
    // 1.0. NaN needs its own row because each comparison with it is false, so a plain clamp would
    // let it through; it has to end at the lower bound.
    const Row rows[] = {{0.20, 0.35f}, {0.35, 0.35f}, {0.5, 0.5f}, {1.0, 1.0f}, {1.3, 1.0f},
                        {std::numeric_limits<double>::quiet_NaN(), 0.35f}, {-2.0, 0.35f}};
    for (const Row& row : rows) EXPECT_FLOAT_EQ(club_crowd_density(row.fill), row.density) << row.fill;

    // A home 2-1 win's fill reaches the crowd group whatever the frame's result; the message shows the frame's fill.
    struct Stage {
        ProjectTemplate loaded;
        bool turkish;
        const char* opening;
    };
    // One row starts away from the stadium and one already in it. Both must end in the stadium
    // with the live view off.
    const Stage stages[] = {{ProjectTemplate::FiveVsFiveCage, false, "✓ Synced 3D stadium crowd: 20% ("},
                            {ProjectTemplate::FootballStadium, true, "✓ 3B tribün doluluğu güncellendi: 20% ("}};
    for (const Stage& stage : stages) {
        load_template(stage.loaded);
        // Switched on first, so that the check below proves the sync turns it off, also when the
        // stadium was loaded already.
        live_view = true;
        group().stadium_capacity = 2000;
        group().ticket_price = 40;
        // The expected fill is worked out from a 2-1 home win on the same group and staff. The
        // 0.20 passed to the sync below must show up only in the message, as 20%.
        const double win_fill = jov::simulate_match_finances(club_matchday_input(group(), staff(), 2, 1)).occupancy;
        const LabPageContext ctx = context();
        const std::size_t n =
            sync_attendance_to_crowd(*ctx.football, nullptr, 0.20, status_, language_of(stage.turkish));
        EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
        EXPECT_FALSE(live_view);
        EXPECT_FLOAT_EQ(features->jov_workspace.crowd_tifo.density, club_crowd_density(win_fill));
        EXPECT_GT(n, 0u);
        EXPECT_TRUE(status_.ok);
        // The number in the message must be the number the call returned, so the text cannot drift
        // from what was placed.
        EXPECT_EQ(status_.text, std::string(stage.opening) + std::to_string(n) +
                                    (stage.turkish ? " GPU taraftar · 09:05:03)" : " GPU fans · 09:05:03)"));
    }
}

// Through the page's stage target the crowd sync is a guarded, undoable stage: away from the stadium over unsaved
// work the stadium's load goes to the guard and nothing is placed; otherwise the crowd is one undo step.
TEST_F(ClubEconomyTab, CrowdSyncThroughTheStageTargetIsGuardedAndUndoable) {
    const struct {
        ProjectTemplate loaded;
        bool unsaved;
        bool staged;
        std::size_t steps;  ///< the crowd is the scene's instances, which its file does not hold: only a load is a step
    } rows[] = {
        {ProjectTemplate::OpenWorldCity, true, false, 0},
        {ProjectTemplate::FiveVsFiveCage, true, false, 0},  // the crowd stands in the stadium alone
        {ProjectTemplate::FootballStadium, true, true, 0},  // nothing to load: unsaved work stays
        {ProjectTemplate::OpenWorldCity, false, true, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(int(row.loaded)) + (row.unsaved ? " unsaved" : " saved"));
        load_template(row.loaded);
        unsaved_work = row.unsaved;
        // The fixture gathers load requests across rows, so the list is emptied to leave just this
        // row's.
        asked_loads.clear();
        // Comes after the template load, so that the load made for the setup does not count as an
        // undo step.
        start_history(document);
        // Kept to show that a refused sync adds no entity to the scene that was open.
        const std::size_t entities = document.scene.entities.size();
        lab::LabStageTarget target = stage_target();
        const LabPageContext ctx = context();
        const std::size_t n = sync_attendance_to_crowd(*ctx.football, nullptr, 0.20, status_, Language::English, &target);
        // The refusal has to be complete: no fans, a red message, one request for the stadium at
        // the guard, no undo step, and the template and entities as before.
        if (!row.staged) {
            EXPECT_EQ(n, 0u);
            EXPECT_FALSE(status_.ok);
            EXPECT_EQ(status_.text, "Save or discard scene changes first (09:05:03)");
            EXPECT_EQ(asked_loads, std::vector<ProjectTemplate>{ProjectTemplate::FootballStadium});
            EXPECT_FALSE(can_undo(document));
            EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(row.loaded));
            EXPECT_EQ(document.scene.entities.size(), entities);
            continue;
        }
        EXPECT_GT(n, 0u);
        EXPECT_TRUE(status_.ok);
        EXPECT_TRUE(asked_loads.empty());
        // The stadium that was already open gives 0 steps, although the work is unsaved. The saved
        // city needs the stadium loaded and gives 1.
        EXPECT_EQ(undo_steps(document), row.steps);
        EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    }
}

TEST_F(ClubEconomyTab, PayloadsListTheirKeysInByteOrder) {
    EXPECT_EQ(club_economy_payload(group()),
              "{\"activeDepartment\":\"technical\",\"careerScreen\":\"finances\",\"divisionLevel\":5,"
              "\"focusRoleId\":\"head-coach\",\"hasClubMarket\":true,\"hasClubRestaurant\":false,"
              "\"hasSponsorships\":false,\"hasStadium\":true,\"hasTrainingGround\":false,\"hasYouthCenter\":false,"
              "\"liveMascotCount\":0,\"month\":9,\"opponentStrength\":3,\"stadiumCapacity\":1200,\"teamOverall\":72,"
              "\"ticketPrice\":7}");
    // The byte 0xFF cannot occur in valid UTF-8. The serialiser puts the replacement character
    // U+FFFD in its place, which is the three bytes EF BF BD expected below. This payload is the
    // short form with four of the group's keys.
    group().focus_role_id = "ghost-\xff";  // invalid UTF-8 is replaced, never thrown
    EXPECT_EQ(career_screen_payload(group()),
              "{\"activeDepartment\":\"technical\",\"careerScreen\":\"finances\",\"divisionLevel\":5,"
              "\"focusRoleId\":\"ghost-\xEF\xBF\xBD\"}");
}

// The pushes of the club economy and transfer tabs: queued whatever the save did, the revision after the save in
// the message, red for a failed save or a refused command.
TEST_F(ClubEconomyTab, ClubPushesQueueWhateverTheSaveDidAndReportTheRevisionAfterIt) {
    // Has to be set before the table below, which builds its expected payloads as it is
    // initialised.
    group().division_level = 2;
    jov::TransferScoutWorkspaceSnapshot& transfer = features->jov_workspace.transfer_scout;
    transfer.scout_role_id = "regional-scout";
    using Push = std::function<bool(const lab::LabLiveLink&, const std::uint32_t&, lab::LabStatus&, bool)>;
    struct Tab {
        const char* command;
        Push push;
        std::string payload;
        const char* saved_en;
        const char* saved_tr;
    };
    const Tab tabs[] = {
        {"apply_club_economy",
         [&](const lab::LabLiveLink& l, const std::uint32_t& rev, lab::LabStatus& st, bool tr) {
             // The net is passed in by the caller and is used for the message; the expected
             // payload is built without it.
             return push_club_economy(group(), l, rev, -45, st, language_of(tr));
         },
         club_economy_payload(group()), "✓ Pushed club economy live (Div 2 · Net -45€ · rev 8 · 09:05:03)",
         "✓ Kulüp ekonomisi canlı oyuna gönderildi (Lig 2 · Net -45€ · rev 8 · 09:05:03)"},
        {"apply_transfer_scout",
         [&](const lab::LabLiveLink& l, const std::uint32_t& rev, lab::LabStatus& st, bool tr) {
             return push_transfer_scout(transfer, l, rev, st, language_of(tr));
         },
         transfer_scout_payload(transfer), "✓ Pushed transfer/scout live (regional-scout · rev 8 · 09:05:03)",
         "✓ Transfer & Scout ayarları canlı oyuna gönderildi (regional-scout · rev 8 · 09:05:03)"},
    };
    struct Row {
        bool save_ok, queue_ok, turkish;
    };
    // These cover the four combinations of save and queue. The case of a failed save with a
    // working queue matters most: the command must still go out.
    const Row rows[] = {{true, true, false}, {true, true, true}, {false, true, false}, {false, true, true},
                        {true, false, false}, {false, false, true}};
    for (const Tab& tab : tabs) {
        for (const Row& row : rows) {
            // A fresh record for each row, since only_command expects a single command to have
            // been queued.
            RecordedLink rec;
            rec.save_ok = row.save_ok;
            rec.queue_ok = row.queue_ok;
            // The save raises the revision from 7 to 8. The messages expect rev 8, so a push that
            // read the number before saving would print 7 and fail.
            std::uint32_t revision = 7;
            // The return value follows the save alone: a refused command after a good save still
            // returns true, though the status is red.
            EXPECT_EQ(tab.push(rec.revision_link(revision), revision, status_, row.turkish), row.save_ok);
            std::string expected = row.save_ok ? (row.turkish ? tab.saved_tr : tab.saved_en)
                                               : (row.turkish ? "✗ Çalışma alanı yazılamadı" : "✗ Workspace write failed");
            // The queue note is added behind either message, so a push that fails twice reports
            // both failures in one line.
            if (!row.queue_ok) expected += row.turkish ? " · komut kuyruğa alınmadı" : " · command not queued";
            EXPECT_EQ(status_.text, expected);
            EXPECT_EQ(status_.ok, row.save_ok && row.queue_ok);
            if (row.queue_ok) { EXPECT_EQ(rec.only_command(), (std::pair<std::string, std::string>{tab.command, tab.payload})); }
        }
    }
}

// The screen buttons of the club economy and transfer tabs: the screen stored, saved with the result unused, the
// screen command queued, the route shown and reported as opened whatever the save did.
TEST_F(ClubEconomyTab, ClubScreenButtonsStoreQueueOpenAndReportWhateverTheSaveDid) {
    // The values set here differ from the defaults in the payload test, so the payloads below can
    // match only if they are read from the groups.
    group().active_department = "medical";
    group().focus_role_id = "club-doctor";
    group().division_level = 4;
    jov::TransferScoutWorkspaceSnapshot& transfer = features->jov_workspace.transfer_scout;
    transfer.scout_role_id = "youth-scout";
    struct Row {
        bool economy;
        const char* screen;
        bool turkish;
        const char* route;
        const char* opening;
    };
    const Row rows[] = {
        {true, "finances", false, "index.html#career-finances", "✓ Opened career screen: "},
        {true, "club", true, "index.html#career-club", "✓ Kariyer ekranı açıldı: "},
        {true, "squad", false, "index.html#career-squad", "✓ Opened career screen: "},
        {false, "transfers", false, "index.html#career-transfers", "✓ Opened transfer screen: "},
        {false, "scouting", true, "index.html#career-scouting", "✓ Transfer ekranı açıldı: "},
        {false, "incoming-offers", false, "index.html#career-incoming-offers", "✓ Opened transfer screen: "},
    };
    for (const Row& row : rows) {
        RecordedLink rec;
        // Fails in each row, so the stored screen, the command, the route and the green status
        // below are all shown to work without a successful save.
        rec.save_ok = false;
        status_ = lab::LabStatus{false, ""};
        const std::string route = row.economy
                                      ? open_club_career_screen(group(), rec.link(), row.screen, status_, language_of(row.turkish))
                                      : open_transfer_market_screen(transfer, rec.link(), row.screen, status_, language_of(row.turkish));
        EXPECT_EQ(route, row.route);
        // The screen must be stored before the payload is built, because the command below already
        // carries the new name.
        EXPECT_EQ(row.economy ? group().career_screen : transfer.market_screen, row.screen);
        EXPECT_EQ(rec.saves, 1);
        const std::string screen(row.screen);
        EXPECT_EQ(rec.only_command(),
                  row.economy ? (std::pair<std::string, std::string>{
                                    "open_career_screen", "{\"activeDepartment\":\"medical\",\"careerScreen\":\"" +
                                                              screen + "\",\"divisionLevel\":4,\"focusRoleId\":\"club-doctor\"}"})
                              : (std::pair<std::string, std::string>{
                                    "open_transfer_screen",
                                    "{\"marketScreen\":\"" + screen + "\",\"scoutRoleId\":\"youth-scout\"}"}));
        // Exactly one route is shown, and it is the same text the call returns and the message
        // names.
        EXPECT_EQ(rec.routes, std::vector<std::string>{row.route});
        EXPECT_EQ(status_.text, std::string(row.opening) + row.route + " (09:05:03)");
        EXPECT_TRUE(status_.ok);
    }
}

}  // namespace
}  // namespace quor::editor
