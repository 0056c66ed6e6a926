// The career league simulator tab's rules: division names and the title, the identity picker, the division, matchday
// and season buttons over the season simulator, the derby with the staff's bonuses and its banner, the report lines,
// the payload, the push and the two screen openers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/lab_tabs/career_sim_tab.h"
#include "jov/rules/career/career_match_sim.h"
#include "jov/rules/club/staff_roles.h"
#include "jov/workspace/venue_stadium_snapshots.h"
#include "jov/workspace_groups/career_sim_record.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using jov::CareerTacticalIdentity;

// Holds the state the tab's functions work over: the simulator, the club staff, the workspace
// snapshot, the venue preset and the banner text. Each TEST_F gets a new instance, so no matchday,
// receipt or report carries over from one test to the next.
class CareerSimTab : public testing::LabPageTest {
protected:
    // Built anew at each call, yet the tests read the results back from sim, snapshot and banner.
    // The view therefore has to refer to these members; if it held copies, each press would be
    // lost with the temporary.
    CareerSimLab lab() { return CareerSimLab{sim, club, snapshot, venue, banner}; }
    jov::CareerMatchSimDirector sim;
    jov::ClubManagementDirector club;
    jov::CareerSimWorkspaceSnapshot snapshot;
    jov::VenueMatchPresetSnapshot venue;
    std::string banner;
};

TEST_F(CareerSimTab, TheTitleNamesTheNearestDivisionAndTheMatchdays) {
    struct Row {
        int level;
        bool turkish;
        const char* name;
    };
    // Levels outside 1 to 5 are held to the nearest end and not rejected: 0 and -7 give the first
    // division's name, 9 gives the fifth's.
    const Row rows[] = {{1, false, "JOV Elite League"},       {3, true, "JOV Gelişim Ligi"}, {5, false, "JOV Amateur League"},
                        {0, false, "JOV Elite League"},       {-7, true, "JOV Elit Lig"},     {9, false, "JOV Amateur League"},
                        {2, true, "JOV Şampiyonluk Ligi"}};
    for (const Row& row : rows) EXPECT_EQ(career_division_name(row.level, language_of(row.turkish)), row.name) << row.level;
    // The level is set on the simulator directly, past any button, so the title has to hold the
    // range itself: 7 is shown as division 5, the Amateur League.
    sim.division = 7;
    sim.matchday = 4;
    EXPECT_EQ(career_sim_title(sim, Language::English), "1. Career Division Simulator (5 Leagues) (JOV Amateur League · MD 4)");
    EXPECT_EQ(career_sim_title(sim, Language::Turkish), "1. Kariyer Lig Simülatörü (5 Lig) (JOV Amatör Lig · Hafta 4)");
}

TEST_F(CareerSimTab, IdentityTextsMapToTheirValuesAndAnythingElseIsBalanced) {
    struct Row {
        const char* id;
        CareerTacticalIdentity identity;
    };
    // The match is exact and case-sensitive, so "PRESSING" falls to Balanced just as an empty or
    // unknown text does. A bad text in a saved workspace still gives a playable identity.
    const Row rows[] = {{"balanced", CareerTacticalIdentity::Balanced}, {"possession", CareerTacticalIdentity::Possession},
                        {"pressing", CareerTacticalIdentity::Pressing}, {"counter", CareerTacticalIdentity::Counter},
                        {"direct", CareerTacticalIdentity::Direct},     {"PRESSING", CareerTacticalIdentity::Balanced},
                        {"", CareerTacticalIdentity::Balanced},         {"gegenpress", CareerTacticalIdentity::Balanced}};
    for (const Row& row : rows) {
        EXPECT_EQ(career_identity_of(row.id), row.identity) << row.id;
        // The derby input goes through the same mapping, so the picker and the match can't
        // disagree about an unknown text.
        EXPECT_EQ(career_derby_input(row.id).identity, row.identity) << row.id;
    }
    // The ids differ between the two pickers and stay the same across languages.
    EXPECT_EQ(career_identity_button_label(CareerTacticalIdentity::Pressing, "HId", Language::English), "High Pressing##HId2");
    // Only the part before ## is translated. The part after it is the picker's prefix followed by
    // the identity's number, 2 for Pressing and 0 for Balanced, so a language switch keeps the
    // button's id and the home and away pickers never share one.
    EXPECT_EQ(career_identity_button_label(CareerTacticalIdentity::Pressing, "AId", Language::Turkish), "Ön Alan Presi##AId2");
    EXPECT_EQ(career_identity_button_label(CareerTacticalIdentity::Balanced, "HId", Language::Turkish), "Dengeli##HId0");
}

TEST_F(CareerSimTab, DivisionMatchdayAndSeasonButtonsDriveTheSimulatorAndTheGroup) {
    // Seed 0 is set for the division press further down, which has to replace it with a usable
    // value. The matchday played first makes sure that press has a non-zero matchday and played
    // counts to clear.
    snapshot.seed = 0;
    lab::LabStatus status = sim_career_matchday(lab(), Language::English);
    EXPECT_EQ(sim.matchday, 1);
    EXPECT_EQ(snapshot.matchday, 1);
    // The receipt count is read from the simulator because it depends on how the matches went,
    // while the four matches are fixed for a matchday.
    EXPECT_EQ(status.text, "✓ Simulated MD 1 (4 matches · " + std::to_string(sim.receipts.receipts.size()) +
                               " receipts · 09:05:03)");

    // A division press is also a season reset: it writes the level to the simulator and the
    // snapshot, seeds the generator again and clears the table and both matchday counters.
    status = press_career_division(lab(), 3, Language::English);
    EXPECT_EQ(status.text, "✓ Reset division: JOV Development League (09:05:03)");
    EXPECT_EQ(snapshot.division_level, 3);
    EXPECT_EQ(sim.division, 3);
    EXPECT_EQ(sim.rng_state, 2027u);  // seed 0 plays as 2027
    EXPECT_EQ(sim.matchday, 0);
    EXPECT_EQ(snapshot.matchday, 0);
    for (const jov::CareerStandingEntry& e : sim.standings) EXPECT_EQ(e.played, 0) << e.club_name;
    EXPECT_EQ(career_sim_title(sim, Language::English), "1. Career Division Simulator (5 Leagues) (JOV Development League · MD 0)");

    // Starts from the matchday 0 left by the reset, so five more end exactly at 5. At four matches
    // each, that is the 20 in the message.
    status = sim_career_five_matchdays(lab(), Language::Turkish);
    EXPECT_EQ(status.text, "✓ +5 hafta simüle edildi (20 maç · 09:05:03)");
    EXPECT_EQ(snapshot.matchday, sim.matchday);
    EXPECT_EQ(sim.matchday, 5);
    // Each match counts as played for both of its clubs, so 20 matches add up to 40 over the
    // table. At five matches a club, that also means eight clubs.
    int played = 0;
    for (const jov::CareerStandingEntry& e : sim.standings) played += e.played;
    EXPECT_EQ(played, 40);
    // Cells are text in column order. The first is the place, row index plus one, the third the
    // matches played, the fourth won/drawn/lost and the fifth the goal difference.
    const std::vector<std::string> top = career_standing_cells(sim, 0);
    ASSERT_EQ(top.size(), 6u);
    EXPECT_EQ(top[0], "1");
    EXPECT_EQ(top[2], "5");
    const jov::CareerStandingEntry& e = sim.standings[0];
    EXPECT_EQ(top[3], std::to_string(e.won) + "/" + std::to_string(e.drawn) + "/" + std::to_string(e.lost));
    // The sign is written for positive differences too, and a level one counts as plus, which is
    // why a club with no matches shows "+0" after the reset.
    EXPECT_EQ(top[4].front(), e.goals_for >= e.goals_against ? '+' : '-');

    // With a seed other than 0 the reset takes it unchanged, so the generator state becomes 99.
    // The division stays at 3: a season reset clears the table but doesn't move the league.
    snapshot.seed = 99;
    EXPECT_EQ(reset_career_season(lab(), Language::Turkish).text, "✓ Sezon tablosu sıfırlandı (09:05:03)");
    EXPECT_EQ(sim.division, 3);
    EXPECT_EQ(sim.rng_state, 99u);
    EXPECT_EQ(snapshot.matchday, 0);
    // Row 7 is the last of the eight clubs, so this also shows that the reset reached the bottom
    // of the table.
    EXPECT_EQ(career_standing_cells(sim, 7)[4], "+0");
}

TEST_F(CareerSimTab, TheDerbyGivesOnlyTheHomeSideTheStaffBonusesAndWritesTheBanner) {
    // The plain input depends on the identity alone. It carries eight base ratings and no bonus,
    // so whatever the staff add has to be put in by the derby itself.
    const jov::TeamStrengthInput base = career_derby_input("counter");
    const double expected_bases[8] = {74, 74, 73, 75, 71, 76, 74, 77};
    const double bases[8] = {base.keeper_base,      base.defense_base, base.defense_support, base.midfield_base,
                             base.midfield_support, base.attack_base,  base.attack_support,  base.physical_base};
    // Exact comparison works on these doubles because the ratings are whole numbers, which a
    // double holds without rounding.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(bases[i], expected_bases[i]) << i;
    for (const double v : {base.keeper_staff_bonus, base.defending_staff_bonus, base.attacking_staff_bonus,
                           base.general_staff_bonus, base.attack_extra_bonus, base.physical_staff_bonus,
                           base.physical_extra_bonus, base.form})
        EXPECT_EQ(v, 0.0);

    // The away text is unknown on purpose. It must play as Balanced, which is why the match by
    // hand uses "balanced" for Lowmere.
    snapshot.home_identity = "direct";
    snapshot.away_identity = "no-such-identity";
    snapshot.division_level = 2;
    venue.home_club = "Harrier Town";
    venue.away_club = "Lowmere";
    // The same match played by hand on a copy of the simulator.
    jov::CareerMatchSimDirector twin = sim;
    jov::TeamStrengthInput home = career_derby_input("direct");
    // Just these two bonuses are added, and just to the home input. Another bonus, or one for the
    // away side, would change the strengths and could pull the two results apart.
    home.defending_staff_bonus = club.aggregated_effect_bonus("defending");
    home.attacking_staff_bonus = club.aggregated_effect_bonus("attacking");
    // The staff's summed effect is expected to stay at or below a quarter, however many roles add
    // to it.
    EXPECT_LE(home.defending_staff_bonus, 0.25);
    EXPECT_LE(home.attacking_staff_bonus, 0.25);
    const jov::SimulatedCareerMatchReport expected =
        twin.simulate_single_match("Harrier Town", home, "Lowmere", career_derby_input("balanced"), 2);

    // Runs after the twin was copied and played, so both simulators start from the same generator
    // state. That makes goals and even the unrounded xG comparable with exact equality; a random
    // draw on sim before this call would break the match.
    const lab::LabStatus status = run_career_derby(lab(), Language::English);
    ASSERT_EQ(sim.reports.size(), 1u);
    const jov::SimulatedCareerMatchReport& r = sim.reports.front();
    EXPECT_EQ(r.home.goals, expected.home.goals);
    EXPECT_EQ(r.away.goals, expected.away.goals);
    EXPECT_EQ(r.home.xg, expected.home.xg);
    EXPECT_EQ(r.away_identity, CareerTacticalIdentity::Balanced);
    EXPECT_EQ(r.division, 2);
    // The banner is rebuilt from the stored report, so the text on screen and the report list
    // can't describe different matches.
    EXPECT_EQ(banner, career_derby_banner(r));
    EXPECT_EQ(status.text, lab::format_text("✓ Derby sim: Harrier Town %d-%d Lowmere (xG %.2f-%.2f · Poss %d-%d%% · 09:05:03)",
                                            r.home.goals, r.away.goals, r.home.xg, r.away.xg, r.home.possession,
                                            r.away.possession));
    // One derby leaves one receipt, just as it leaves one report.
    EXPECT_EQ(sim.receipts.receipts.size(), 1u);

    // A report filled by hand pins the banner's number format. Unlike the status line, which fixes
    // two decimals, the banner prints 1.634187 as 1.63 but leaves 12.5 as it is, where two fixed
    // decimals would give 12.50.
    jov::SimulatedCareerMatchReport shown;
    shown.home_club = "Home";
    shown.away_club = "Away";
    shown.home.goals = 2;
    shown.away.goals = 1;
    shown.home.xg = 1.634187;
    EXPECT_EQ(career_derby_banner(shown), "Home 2-1 Away (xG 1.63)");
    shown.home.xg = 12.5;
    EXPECT_EQ(career_derby_banner(shown), "Home 2-1 Away (xG 12.5)");
}

TEST_F(CareerSimTab, ALongDerbyMessageIsCutAtACharacterBoundary) {
    // The letter takes two bytes in UTF-8, so each name is 100 bytes and the two together already
    // pass the 179 bytes the message may have.
    venue.home_club.clear();
    for (int i = 0; i < 50; ++i) venue.home_club += "ş";
    venue.away_club = venue.home_club;
    const lab::LabStatus status = run_career_derby(lab(), Language::Turkish);
    EXPECT_LE(status.text.size(), 179u);
    EXPECT_EQ(status.text.rfind("✓ Derbi simülasyonu: şş", 0), 0u);
    // Whole characters only: every "ş" is its two bytes.
    std::size_t i = std::string("✓ Derbi simülasyonu: ").size();
    while (i + 1 < status.text.size() && status.text.compare(i, 2, "ş") == 0) i += 2;
    // The walk may stop at the end of the text or at the space after the home name. A letter cut
    // in half would stop it on a lone byte, which is neither.
    EXPECT_TRUE(i == status.text.size() || status.text[i] == ' ') << status.text.size();
}

TEST_F(CareerSimTab, TheReportLinesShowTheNewestMatchAndTheReceiptsHeldTo96) {
    jov::SimulatedCareerMatchReport r;
    r.home_club = "Harrier";
    r.away_club = "Lowmere";
    // The values are placed by the struct's field order, so moving a field shifts them silently.
    // Attempts come before successes: 480 passes then 410 completed, 17 tackles then 12 won, and
    // the lines print them the other way round.
    r.home = {2, 1.634187, 0.9, 11, 5, 56, 480, 410, 0, 0, 17, 12, 0, 0, 9, 4, 6, 2, 0.4};
    r.away = {1, 0.8, 0.4, 7, 3, 44, 380, 300, 0, 0, 14, 9, 0, 0, 12, 3, 1, 3, 0.2};
    std::vector<CareerReportLine> lines = career_report_lines(r, 12, Language::English);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Harrier 2 - 1 Lowmere  (xG 1.63 - 0.80)");
    // The score line alone has a colour of its own. The statistics use the normal text and the
    // line with the receipts is dimmed.
    EXPECT_TRUE(lines[0].colour.has_value());
    EXPECT_EQ(lines[1].text, "Poss: 56%-44% · Shots: 11(5)-7(3) · Passes: 410/480 - 300/380");
    EXPECT_FALSE(lines[1].colour.has_value());
    EXPECT_FALSE(lines[1].dim);
    // Tackles are shown for the home side only, so the away side's 9 of 14 appears nowhere, while
    // corners and fouls show both sides.
    EXPECT_EQ(lines[2].text, "Tackles: 12/17 · Corners: 4-3 · Fouls: 9-12 · Receipts: 12/96");
    EXPECT_TRUE(lines[2].dim);

    // An injury adds a fourth line at the end and leaves the order of the other three alone, so a
    // match without one has exactly three.
    r.injury_occurred = true;
    r.injury_severity = jov::CareerInjurySeverity::Moderate;
    r.injury_days = 21;
    // 120 receipts are shown as 96/96: the count is held to the capacity, so the line never claims
    // more than the store is said to hold.
    lines = career_report_lines(r, 120, Language::Turkish);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].text, "Topa Sahip: %56-%44 · Şut: 11(5)-7(3) · Pas: 410/480 - 300/380");
    EXPECT_EQ(lines[2].text, "Top Çalma: 12/17 · Korner: 4-3 · Faul: 9-12 · Fiş Deposu: 96/96");
    // The severity is printed as its id in Turkish too; only the words around it are translated.
    EXPECT_EQ(lines[3].text, std::string("⚠ Maç Sakatlığı: ") + jov::injury_severity_id(r.injury_severity) +
                                 " (21 gün iyileşme)");
}

TEST_F(CareerSimTab, ThePushQueuesWhateverTheSaveAndTheScreensOpenWhateverTheSave) {
    // This seed is above 2147483647, the largest signed 32-bit value, so a payload that wrote it
    // as a signed int would turn it negative. The other values are the snapshot's defaults, and
    // the keys come out in alphabetical order.
    snapshot.seed = 4000000000u;
    EXPECT_EQ(career_sim_payload(snapshot),
              R"({"awayIdentity":"possession","divisionLevel":1,"homeIdentity":"pressing","matchday":0,"seed":4000000000,"targetScreen":"hub"})");
    for (const bool save_ok : {true, false}) {
        testing::RecordedLink rec;
        rec.save_ok = save_ok;
        // The function passed in supplies the revision, which only the success text shows. A
        // failed save changes the status, yet the command is queued with the same payload.
        const lab::LabStatus status = push_career_sim(lab(), rec.link(), [] { return 5u; }, Language::English);
        EXPECT_EQ(status.ok, save_ok);
        EXPECT_EQ(status.text, save_ok ? "✓ Pushed career sim live (rev 5 · 09:05:03)" : "✗ Workspace write failed");
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0], (std::pair<std::string, std::string>{"apply_career_sim", career_sim_payload(snapshot)}));
    }
    struct Row {
        const char* screen;
        bool turkish;
        const char* route;
        const char* text;
    };
    const Row rows[] = {
        {"league-table", false, "index.html#career-league", "✓ Opened League Table: index.html#career-league (09:05:03)"},
        {"fixtures", true, "index.html#career-fixtures", "✓ Fikstür açıldı: index.html#career-fixtures (09:05:03)"},
    };
    for (const Row& row : rows) {
        testing::RecordedLink rec;
        // The save fails for both screens, and still the status is a success: opening a screen
        // depends on the route, not on the write. The save is tried once all the same, with the
        // target already in the snapshot.
        rec.save_ok = false;
        const lab::LabStatus status = open_career_screen(lab(), rec.link(), row.screen, language_of(row.turkish));
        EXPECT_TRUE(status.ok);
        EXPECT_EQ(status.text, row.text);
        EXPECT_EQ(snapshot.target_screen, row.screen);
        EXPECT_EQ(rec.saves, 1);
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0].first, "open_career_sim_screen");
        // Opening sends the target screen alone, not the full payload of a push, so it doesn't
        // apply the seed, division or identities to the running game.
        EXPECT_EQ(rec.commands[0].second, std::string(R"({"targetScreen":")") + row.screen + "\"}");
        EXPECT_EQ(rec.routes, std::vector<std::string>{row.route});
    }
}

}  // namespace
}  // namespace quor::editor
