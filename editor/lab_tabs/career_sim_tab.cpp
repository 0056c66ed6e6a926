/*
 * Runs a league season and single derby matches from lab buttons and sends the settings behind
 * them to the live game. The handlers work on two pieces of shared state: the simulator, which
 * holds standings, reports and receipts, and the workspace group, which holds division, seed,
 * identities, matchday and target screen. After simulating or resetting a season they bring the
 * group's matchday in line, because the payload is built from the group alone. They return a
 * status, which the page's closures pass to ctx.report. The two section builders read the same
 * state and leave the changes to those closures.
 */
#include "editor/lab_tabs/career_sim_tab.h"

#include <algorithm>
#include <optional>

#include "editor/features/football_features.h"
#include "editor/features/shared_director_access.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/career_sim_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/core/text_util.h"
#include "jov/rules/career/career_match_sim.h"
#include "jov/rules/club/staff_roles.h"
#include "jov/workspace/venue_stadium_snapshots.h"
#include "jov/workspace_groups/career_sim_record.h"

namespace quor::editor {
namespace {

using jov::CareerTacticalIdentity;
using lab::LabColour;
using lab::LabText;
using lab::pick;

constexpr LabColour kCareerSimTitleColour{0.28f, 0.92f, 1.00f, 1.00f};
constexpr LabColour kCareerSimPickColour{0.14f, 0.52f, 0.72f, 1.00f};
constexpr LabColour kSimColour{0.10f, 0.56f, 0.36f, 1.00f};
constexpr LabColour kPointsColour{0.98f, 0.84f, 0.30f, 1.00f};
constexpr LabColour kIdentityTitleColour{0.98f, 0.80f, 0.30f, 1.00f};
constexpr LabColour kScoreColour{0.34f, 0.96f, 0.66f, 1.00f};
constexpr LabColour kInjuryColour{1.00f, 0.56f, 0.34f, 1.00f};

/// The derby's eight base ratings, in the strength input's field order.
constexpr double kDerbyBases[8] = {74, 74, 73, 75, 71, 76, 74, 77};
/// The status buffer of the derby message, its terminating zero included.
constexpr std::size_t kDerbyStatusBytes = 180;

// Several entries are printf formats that share one argument list between the languages, so both
// texts of an entry must take the same conversions in the same order. Only the fixed text around
// them may differ: Turkish writes the percent sign first, so a possession of 55 and 45 reads "Poss
// 55-45%" in English and "Top %55-45" in Turkish, where "%%%d" is a literal percent sign followed
// by the number.
constexpr struct {
    LabText title{"1. Career Division Simulator (5 Leagues)", "1. Kariyer Lig Simülatörü (5 Lig)"};
    LabText md{"MD", "Hafta"};
    LabText division_reset{"✓ Reset division: ", "✓ Kariyer ligi başlatıldı: "};
    LabText sim_one{"▶ Sim 1 Matchday (4 Matches)", "▶ 1 Hafta Simüle Et (4 Maç)"};
    LabText sim_five{"⏩ +5 Matchdays", "⏩ +5 Hafta"};
    LabText reset{"↺ Reset Season", "↺ Sezonu Sıfırla"};
    LabText simulated_md{"✓ Simulated MD ", "✓ Hafta "};
    LabText matches{" matches · ", " maç · "};
    LabText receipts{" receipts · ", " fiş · "};
    LabText simulated_five{"✓ Simulated +5 matchdays (", "✓ +5 hafta simüle edildi ("};
    LabText standings_reset{"✓ Reset standings (", "✓ Sezon tablosu sıfırlandı ("};
    LabText club{"Club", "Kulüp"};
    LabText identity_title{"2. Tactical Identity & Poisson Stat Surface", "2. Taktik Kimlik & Poisson İstatistik Yüzeyi"};
    LabText home{"Home", "Ev"};
    LabText away{"Away", "Dep"};
    LabText derby{"⚡ Quick Derby Sim (Poisson + 30 Metrics)", "⚡ Hızlı Derbi Simüle Et (Poisson + 30 Metrik)"};
    LabText derby_status{"✓ Derby sim: %s %d-%d %s (xG %.2f-%.2f · Poss %d-%d%% · %s)",
                         "✓ Derbi simülasyonu: %s %d-%d %s (xG %.2f-%.2f · Top %%%d-%d · %s)"};
    LabText stats{"Poss: %d%%-%d%% · Shots: %d(%d)-%d(%d) · Passes: %d/%d - %d/%d",
                  "Topa Sahip: %%%d-%%%d · Şut: %d(%d)-%d(%d) · Pas: %d/%d - %d/%d"};
    LabText duels{"Tackles: %d/%d · Corners: %d-%d · Fouls: %d-%d · Receipts: %zu/96",
                  "Top Çalma: %d/%d · Korner: %d-%d · Faul: %d-%d · Fiş Deposu: %zu/96"};
    LabText injury{"⚠ Match Injury: %s (%d days recovery)", "⚠ Maç Sakatlığı: %s (%d gün iyileşme)"};
    LabText push{"⚡ Push Career Sim Live", "⚡ Kariyer Simülasyonunu Gönder"};
    LabText pushed{"✓ Pushed career sim live (rev ", "✓ Kariyer simülasyonu canlı oyuna gönderildi (rev "};
    LabText push_failed{"✗ Workspace write failed", "✗ Çalışma alanı yazılamadı"};
    LabText league_table{"🏆 League Table", "🏆 Puan Durumu"};
    LabText fixtures{"📅 Fixtures", "📅 Fikstür"};
    LabText opened_table{"✓ Opened League Table: ", "✓ Puan durumu açıldı: "};
    LabText opened_fixtures{"✓ Opened Fixtures: ", "✓ Fikstür açıldı: "};
} kCareerSimText;

// Returns an owning string, so callers can join it with + or take c_str() for a format call. A
// temporary used that way lives until the end of the full expression, which covers the call it is
// passed to.
std::string career_sim_str(const LabText& text, Language lang) { return std::string(pick(text, lang)); }

// The text comes in as a function of the language rather than as finished words, so one handler
// can supply the message in either language. The handlers' lambdas capture locals by reference and
// therefore must be used before the handler returns.
lab::LabStatus career_sim_ok_status(const lab::LabMessage& text, Language lang) {
    return lab::status_in_both(true, text, lang);
}

}  // namespace

// Clamps before indexing, so level 0 gives index 0 and level 9 gives index 4. The division list
// must hold at least five entries, ordered by level.
std::string career_division_name(int level, Language lang) {
    const auto divisions = jov::all_career_divisions();
    const jov::CareerDivision& d = divisions[static_cast<std::size_t>(std::clamp(level, 1, 5) - 1)];
    return is_turkish(lang) ? d.name_tr : d.name_en;
}

// Takes division and matchday from the simulator, not from the group, so the heading agrees with
// the standings drawn below it.
std::string career_sim_title(const jov::CareerMatchSimDirector& sim, Language lang) {
    return lab::format_text("%s (%s · %s %d)", career_sim_str(kCareerSimText.title, lang).c_str(),
                            career_division_name(sim.division, lang).c_str(),
                            career_sim_str(kCareerSimText.md, lang).c_str(), sim.matchday);
}

// Compares the text with the id of each enum value from 0 to 4. The enum values must stay
// contiguous for this loop and for the picker, which walks the same range; an identity added as 5
// would be read back as Balanced until both bounds are raised.
CareerTacticalIdentity career_identity_of(std::string_view id) {
    for (int v = 0; v <= 4; ++v)
        if (id == jov::tactical_identity_id(static_cast<CareerTacticalIdentity>(v)))
            return static_cast<CareerTacticalIdentity>(v);
    return CareerTacticalIdentity::Balanced;
}

// Both pickers show the same five labels, so the part after ## is what tells their buttons apart:
// value 2 ends in "##HId2" for the home side and "##AId2" for the away side. Dropping the prefix
// would give the two sides identical labels.
std::string career_identity_button_label(CareerTacticalIdentity identity, std::string_view prefix, Language lang) {
    const char* label = is_turkish(lang) ? jov::tactical_identity_label_tr(identity) : jov::tactical_identity_label_en(identity);
    return std::string(label) + "##" + std::string(prefix) + std::to_string(static_cast<int>(identity));
}

// The position is simply the row index plus one, so it is right only while the standings are kept
// in table order. A row past the end throws from at(). The goal difference carries its sign: 12
// for and 9 against gives "+3", and level goals give "+0".
std::vector<std::string> career_standing_cells(const jov::CareerMatchSimDirector& sim, std::size_t row) {
    const jov::CareerStandingEntry& e = sim.standings.at(row);
    return {std::to_string(row + 1),
            e.club_name,
            std::to_string(e.played),
            lab::format_text("%d/%d/%d", e.won, e.drawn, e.lost),
            lab::format_text("%+d", e.goals_for - e.goals_against),
            std::to_string(e.points)};
}

// Stores the level in the group before anything else, so a later season reset, which reads the
// group, stays in this division. The seed comes from the group and is left unchanged. The level is
// stored as given; the page passes 1 to 5.
lab::LabStatus press_career_division(const CareerSimLab& lab, int level, Language lang) {
    lab.snapshot.division_level = level;
    lab.sim.reset_division_season(level, lab.snapshot.seed);
    lab.snapshot.matchday = 0;
    return career_sim_ok_status(
        [&](Language l) -> std::string {
            return career_sim_str(kCareerSimText.division_reset, l) + career_division_name(level, l) + " (" +
                   lab::now_hms() + ")";
        },
        lang);
}

// The group's matchday is copied after the simulation, since the simulator owns the count and the
// call may move it. The message reads the matchday and the receipt count from the simulator too,
// so both are the values after this matchday.
lab::LabStatus sim_career_matchday(const CareerSimLab& lab, Language lang) {
    const int played = lab.sim.simulate_division_matchday();
    lab.snapshot.matchday = lab.sim.matchday;
    return career_sim_ok_status(
        [&](Language l) -> std::string {
            return career_sim_str(kCareerSimText.simulated_md, l) + std::to_string(lab.sim.matchday) + " (" +
                   std::to_string(played) + career_sim_str(kCareerSimText.matches, l) +
                   std::to_string(lab.sim.receipts.receipts.size()) + career_sim_str(kCareerSimText.receipts, l) +
                   lab::now_hms() + ")";
        },
        lang);
}

lab::LabStatus sim_career_five_matchdays(const CareerSimLab& lab, Language lang) {
    int played = 0;
    // Adds up what each call reports instead of assuming a fixed number of matches, so five calls
    // that play 4 matches each give 20, and a call that returns 0 adds nothing.
    for (int i = 0; i < 5; ++i) played += lab.sim.simulate_division_matchday();
    lab.snapshot.matchday = lab.sim.matchday;
    return career_sim_ok_status(
        [&](Language l) -> std::string {
            return career_sim_str(kCareerSimText.simulated_five, l) + std::to_string(played) +
                   career_sim_str(kCareerSimText.matches, l) + lab::now_hms() + ")";
        },
        lang);
}

// Restarts from the group's division and seed, not from the simulator's current division. The
// heading and the highlighted division button read the simulator, so they follow the group's level
// after this call.
lab::LabStatus reset_career_season(const CareerSimLab& lab, Language lang) {
    lab.sim.reset_division_season(lab.snapshot.division_level, lab.snapshot.seed);
    lab.snapshot.matchday = 0;
    return career_sim_ok_status(
        [&](Language l) -> std::string {
            return career_sim_str(kCareerSimText.standings_reset, l) + lab::now_hms() + ")";
        },
        lang);
}

// Builds a complete input from the identity text alone, so both sides start equal apart from their
// tactics and any bonus the caller adds afterwards.
jov::TeamStrengthInput career_derby_input(std::string_view identity) {
    jov::TeamStrengthInput in;
    // This order must match kDerbyBases, because the values are assigned by index: index 3 puts 75
    // into midfield_base and index 7 puts 77 into physical_base. Reordering one list without the
    // other would still compile and give the ratings to the wrong fields.
    double* bases[8] = {&in.keeper_base,      &in.defense_base, &in.defense_support, &in.midfield_base,
                        &in.midfield_support, &in.attack_base,  &in.attack_support,  &in.physical_base};
    for (std::size_t i = 0; i < 8; ++i) *bases[i] = kDerbyBases[i];
    in.keeper_staff_bonus = in.defending_staff_bonus = in.attacking_staff_bonus = in.general_staff_bonus = 0.0;
    in.attack_extra_bonus = in.physical_staff_bonus = in.physical_extra_bonus = 0.0;
    in.form = 0.0;
    in.identity = career_identity_of(identity);
    return in;
}

std::string career_derby_banner(const jov::SimulatedCareerMatchReport& r) {
    return r.home_club + " " + std::to_string(r.home.goals) + "-" + std::to_string(r.away.goals) + " " + r.away_club +
           " (xG " + std::to_string(r.home.xg).substr(0, 4) + ")";
}

// Plays one match outside the matchday buttons and leaves the group as it was. The banner is
// written before the status is made, and both are built from the same report, so they show the
// same clubs and goals.
lab::LabStatus run_career_derby(const CareerSimLab& lab, Language lang) {
    jov::TeamStrengthInput home = career_derby_input(lab.snapshot.home_identity);
    // The bonuses go on after career_derby_input, which sets them to zero; the other order would
    // lose them. Only the home side gets them, and the away side keeps its zeros.
    home.defending_staff_bonus = lab.club.aggregated_effect_bonus("defending");
    home.attacking_staff_bonus = lab.club.aggregated_effect_bonus("attacking");
    const jov::TeamStrengthInput away = career_derby_input(lab.snapshot.away_identity);
    const jov::SimulatedCareerMatchReport r = lab.sim.simulate_single_match(
        lab.venue.home_club, home, lab.venue.away_club, away, lab.snapshot.division_level);
    lab.banner = career_derby_banner(r);
    const auto text = [&](Language l) {
        const std::string words = lab::format_text(
            career_sim_str(kCareerSimText.derby_status, l).c_str(), r.home_club.c_str(), r.home.goals, r.away.goals,
            r.away_club.c_str(), r.home.xg, r.away.xg, r.home.possession, r.away.possession, lab::now_hms().c_str());
        // One byte of the 180 is kept for the terminating zero, which leaves 179 for text. The
        // limit counts bytes, not characters, so long club names or multi-byte letters can push
        // the closing time and bracket off the end. The result is copied into a string because
        // words ends with this lambda.
        return std::string(quor::detail::utf8_truncate(words, kDerbyStatusBytes - 1));
    };
    return career_sim_ok_status(text, lang);
}

// Returns three lines, or four when the report has an injury. The receipt count is passed in
// because it belongs to the simulator and not to the report.
std::vector<CareerReportLine> career_report_lines(const jov::SimulatedCareerMatchReport& r, std::size_t receipts,
                                                  Language lang) {
    const jov::SimulatedMatchTeamSurface& h = r.home;
    const jov::SimulatedMatchTeamSurface& a = r.away;
    std::vector<CareerReportLine> lines;
    lines.push_back({lab::format_text("%s %d - %d %s  (xG %.2f - %.2f)", r.home_club.c_str(), h.goals, a.goals,
                                      r.away_club.c_str(), h.xg, a.xg),
                     kScoreColour});
    // The argument order follows the format: possession of both sides, then for each side shots
    // with those on target in brackets, then completed passes over all passes. Swapping two
    // arguments of the same type would compile and show wrong figures.
    lines.push_back({lab::format_text(career_sim_str(kCareerSimText.stats, lang).c_str(), h.possession, a.possession,
                                      h.shots, h.shots_on_target, a.shots, a.shots_on_target, h.passes_completed,
                                      h.passes, a.passes_completed, a.passes),
                     std::nullopt});
    // The count is limited to the receipt cap, so it can't show more than the store's size. The
    // "/96" is written into both texts and doesn't follow the constant, so changing the cap means
    // editing those texts as well. The explicit size_t matches the %zu conversion.
    lines.push_back(
        {lab::format_text(career_sim_str(kCareerSimText.duels, lang).c_str(), h.tackles_won, h.tackles, h.corners,
                          a.corners, h.fouls, a.fouls, std::min<std::size_t>(receipts, jov::kCareerReceiptCap)),
         std::nullopt, true});
    if (r.injury_occurred)
        lines.push_back({lab::format_text(career_sim_str(kCareerSimText.injury, lang).c_str(),
                                          jov::injury_severity_id(r.injury_severity), r.injury_days),
                         kInjuryColour});
    return lines;
}

// Reads nothing but the group, so anything the receiver should see must be in the snapshot before
// this runs. The keys are the names the receiving side reads and are independent of the C++ field
// names.
std::string career_sim_payload(const jov::CareerSimWorkspaceSnapshot& s) {
    const lab::PayloadEntry entries[] = {
        {"awayIdentity", s.away_identity},
        {"divisionLevel", static_cast<std::int64_t>(s.division_level)},
        {"homeIdentity", s.home_identity},
        {"matchday", static_cast<std::int64_t>(s.matchday)},
        {"seed", static_cast<std::int64_t>(s.seed)},
        {"targetScreen", s.target_screen},
    };
    return lab::build_payload(entries);
}

// Payload and revision are passed as callables, so their values are taken when the kit asks for
// them and not when this call is set up. That matters for the revision, which can move when the
// workspace is written.
lab::LabStatus push_career_sim(const CareerSimLab& lab, const lab::LabLiveLink& link,
                               const std::function<std::uint32_t()>& revision, Language lang) {
    return lab::self_drawn_push(
        link, kCareerSimCommand, nullptr, [&] { return career_sim_payload(lab.snapshot); }, revision,
        kCareerSimText.pushed, kCareerSimText.push_failed, lang);
}

lab::LabStatus open_career_screen(const CareerSimLab& lab, const lab::LabLiveLink& link, std::string_view screen,
                                  Language lang) {
    // Must come before the open call: the route is built from the snapshot, so setting the screen
    // later would build it from the previous choice.
    lab.snapshot.target_screen = std::string(screen);
    return lab::open_self_drawn_screen(
        link, "open_career_sim_screen", screen, [&lab] { return lab.snapshot.build_career_sim_route(); },
        screen == "fixtures" ? kCareerSimText.opened_fixtures : kCareerSimText.opened_table, lang);
}

namespace {

constexpr float kStandingsHeight = 168.0f;

/// The picker of one side: its label dimmed, then the five identities, the current one highlighted.
void identity_picker(lab::PageItems& s, std::string_view label, std::string& identity, std::string_view prefix,
                     Language tr) {
    s.dim(std::string(label) + ":");
    for (int v = 0; v <= 4; ++v) {
        const auto value = static_cast<CareerTacticalIdentity>(v);
        // Compares ids as text, so a stored id that matches none of the five highlights no button,
        // although a derby would play it as Balanced.
        const bool current = identity == jov::tactical_identity_id(value);
        s.same_line().small_button(
            career_identity_button_label(value, prefix, tr),
            [&identity, value] { identity = jov::tactical_identity_id(value); },
            current ? std::optional(kCareerSimPickColour) : std::nullopt);
    }
}

// The closures copy lab, which is only a bundle of references: the copy still reaches the shared
// simulator and group, while a reference to the caller's local bundle could dangle. ctx is
// captured by reference and must outlive the page's buttons.
void league_section(LabPageContext& ctx, const CareerSimLab& lab, lab::LabPage& page, Language tr) {
    lab::PageItems& s = page.section(career_sim_title(lab.sim, tr), kCareerSimTitleColour);
    for (int level = 1; level <= 5; ++level) {
        if (level > 1) s.same_line();
        s.small_button(
            lab::format_text("Lig %d##DivBtn%d", level, level),
            [&ctx, lab, level, tr] { ctx.report(press_career_division(lab, level, tr)); },
            lab.sim.division == level ? std::optional(kCareerSimPickColour) : std::nullopt);
    }
    s.small_button(
        career_sim_str(kCareerSimText.sim_one, tr), [&ctx, lab, tr] { ctx.report(sim_career_matchday(lab, tr)); },
        kSimColour);
    s.same_line().small_button(career_sim_str(kCareerSimText.sim_five, tr),
                               [&ctx, lab, tr] { ctx.report(sim_career_five_matchdays(lab, tr)); });
    s.same_line().small_button(career_sim_str(kCareerSimText.reset, tr),
                               [&ctx, lab, tr] { ctx.report(reset_career_season(lab, tr)); });

    lab::PageTable standings{"CareerStandingsTbl",
                             {{"#", 18.0f},
                              {career_sim_str(kCareerSimText.club, tr), 0.0f, 1.0f},
                              {"O", 22.0f},
                              {"G/B/M", 48.0f},
                              {"Av", 28.0f},
                              {"P", 26.0f}},
                             {}};
    standings.height = kStandingsHeight;
    for (std::size_t row = 0; row < lab.sim.standings.size(); ++row) {
        lab::PageTableRow cells;
        cells.cells = career_standing_cells(lab.sim, row);
        // Five uncoloured entries plus one for the points make six, matching the six cells and the
        // six columns. A new column needs a change in the header list, in career_standing_cells
        // and in this count, or the points colour lands on another cell.
        cells.colours.assign(5, std::nullopt);
        cells.colours.push_back(kPointsColour);
        standings.rows.push_back(std::move(cells));
    }
    s.table(std::move(standings));
}

void derby_section(LabPageContext& ctx, const CareerSimLab& lab, lab::LabPage& page, Language tr) {
    lab::PageItems& s = page.section(career_sim_str(kCareerSimText.identity_title, tr), kIdentityTitleColour);
    identity_picker(s, pick(kCareerSimText.home, tr), lab.snapshot.home_identity, "HId", tr);
    identity_picker(s, pick(kCareerSimText.away, tr), lab.snapshot.away_identity, "AId", tr);
    s.small_button(career_sim_str(kCareerSimText.derby, tr),
                   [&ctx, lab, tr] { ctx.report(run_career_derby(lab, tr)); });
    // front() on an empty list is undefined, so nothing is drawn until a report exists. The report
    // is followed by the lines' own styling, where a colour takes precedence over dim.
    if (!lab.sim.reports.empty())
        for (const CareerReportLine& line :
             career_report_lines(lab.sim.reports.front(), lab.sim.receipts.receipts.size(), tr)) {
            if (line.colour)
                s.coloured(line.text, *line.colour);
            else if (line.dim)
                s.dim(line.text);
            else
                s.line(line.text);
        }
}

}  // namespace

void labs::CareerSimModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    FootballFeatures& f = ctx.features;
    // The initialisers follow the member order of CareerSimLab. The last one binds the broadcast
    // overlay's lower-third text as the banner, so a derby changes what that overlay holds.
    const CareerSimLab lab{shared_career_match_sim(ctx.shared), shared_club_management(ctx.shared), ctx.workspace.career_sim,
                           ctx.workspace.venue_preset, f.broadcast_hud.lower_third_text};
    page.header = {std::string(is_turkish(tr) ? place.tr : place.en), lab::LineStyle::Coloured, kCareerSimTitleColour};
    league_section(ctx, lab, page, tr);
    derby_section(ctx, lab, page, tr);
    page.action(
        career_sim_str(kCareerSimText.push, tr),
        [&ctx, lab, tr] {
            // The revision is read through ctx when the lambda is called. Capturing the number
            // while the page is built would report the one from before the push.
            ctx.report(push_career_sim(
                lab, ctx.link, [&ctx] { return ctx.workspace_revision; }, tr));
        },
        kCareerSimPickColour);
    page.action(career_sim_str(kCareerSimText.league_table, tr),
                [&ctx, lab, tr] { ctx.report(open_career_screen(lab, ctx.link, "league-table", tr)); });
    // The screen name is both the target screen stored in the group and the key that selects the
    // status text, so it must stay exactly "fixtures".
    page.action(career_sim_str(kCareerSimText.fixtures, tr),
                [&ctx, lab, tr] { ctx.report(open_career_screen(lab, ctx.link, "fixtures", tr)); });
}

}  // namespace quor::editor
