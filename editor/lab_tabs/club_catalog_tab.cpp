/*
 * Builds the club catalogue page from the catalogue, the venue preset and the two lab squads, and
 * gives its buttons actions that change that same data when pressed. A pick stores the club's name
 * in the venue and its squad in the lab. The match-up line, Apply and the row highlights read the
 * venue's names, and the lab squads serve as a fallback for dressing. Launch sets the venue before
 * it starts the match. The league and search filters live in the module's tab state, so they last
 * from one page build to the next.
 */
#include "editor/lab_tabs/club_catalog_tab.h"

#include <algorithm>
#include <optional>
#include <set>

#include "editor/features/football_features.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/club_catalog_lab.h"
#include "editor/labs/lab_page_context.h"
#include "editor/session/project_session.h"
#include "editor/shell/project_listings.h"
#include "engine/world/scene_templates.h"
#include "jov/lab/club_catalog.h"
#include "jov/workspace/venue_stadium_snapshots.h"

namespace quor::editor {
namespace {

using jov::JovClubEntry;
using lab::LabColour;
using lab::LabText;
using lab::pick;

constexpr LabColour kHomeColour{0.28f, 0.92f, 1.00f, 1.00f};
constexpr LabColour kAwayColour{0.98f, 0.78f, 0.32f, 1.00f};
constexpr LabColour kClubCatalogApplyColour{0.14f, 0.50f, 0.70f, 1.00f};
constexpr LabColour kClubCatalogLaunchColour{0.10f, 0.58f, 0.36f, 1.00f};
constexpr LabColour kRatingColour{0.98f, 0.82f, 0.30f, 1.00f};
constexpr LabColour kHomePickColour{0.12f, 0.56f, 0.36f, 1.00f};
constexpr LabColour kAwayPickColour{0.68f, 0.24f, 0.28f, 1.00f};

/// The table's columns: header, fixed width (0 stretches with the weight).
struct ClubColumn {
    LabText header;
    float width;
    float weight;
};
// The fixed columns take 56 + 58 + 110 = 224 of the width and the other three share the rest by
// weight. The Kit column holds three swatches of 14, together 42, which leaves 14 for the gaps.
// club_row fills its cells by position in this list, so a column moved or added here needs the
// same change there.
constexpr ClubColumn kClubCatalogColumns[] = {
    {{"Kit", "Forma"}, 56.0f, 0.0f},
    {{"Club", "Kulüp"}, 0.0f, 0.28f},
    {{"League & Stadium", "Lig & Stadyum"}, 0.0f, 0.30f},
    {{"Rating", "Güç"}, 58.0f, 0.0f},
    {{"V3 Tactical DNA", "V3 Taktik Kimlik"}, 0.0f, 0.22f},
    {{"Pick", "Seç"}, 110.0f, 0.0f},
};

// Several of these are pieces of sentences that the messages are joined from, so trailing spaces
// count; dressed_as and clubs open a bracket that the code using them closes.
constexpr struct {
    LabText apply{"🏟 Apply to 3D Scene", "🏟 3B Sahneye Uygula"};
    LabText launch{"▶ Launch Live Match", "▶ Canlı Maç Başlat"};
    LabText reload{"↻ Reload Catalog", "↻ Katalogu Yenile"};
    LabText applied{"✓ Applied 3D kits: ", "✓ 3B formalar güncellendi: "};
    LabText dressed_as{"(kits: ", "(formalar: "};
    LabText loaded{"✓ Club catalog loaded: ", "✓ Kulüp kataloğu yüklendi: "};
    LabText clubs{" clubs (", " kulüp ("};
    LabText search_hint{"Search club, stadium, or code...", "Kulüp, stadyum veya kod ara..."};
    LabText all{"All", "Tümü"};
    LabText home{"Home", "Ev"};
    LabText away{"Away", "Dep"};
    LabText selected_home{"✓ Selected Home: ", "✓ Ev sahibi seçildi: "};
    LabText selected_away{"✓ Selected Away: ", "✓ Deplasman seçildi: "};
} kClubCatalogText;

/// One kit swatch of 14 × 14 with its English name as tooltip, under an id of its own ("##kit_…"), apart from a
/// pick button with the same text in the row.
void swatch(lab::PageItems& items, const char* id, const char* name, const Vec3& colour) {
    items.swatch(id, LabColour{colour.x, colour.y, colour.z, 1.0f}, 14.0f, name);
}

std::string club_catalog_stamp_end(std::string message) { return message + " (" + lab::now_hms() + ")"; }

}  // namespace

bool club_row_shown(const JovClubEntry& club, const ClubCatalogTabState& filters) {
    // The stored filter is a league id, not a name, so two leagues with the same name filter
    // apart. An empty id lets every league through.
    if (!filters.league.empty() && filters.league != club.league_id) return false;
    if (filters.search.empty()) return true;
    // The first text that matches ends the search. With the search "abc", a club coded "ABC" is
    // shown even if its name lacks those letters.
    for (const std::string* text : {&club.name, &club.short_code, &club.stadium, &club.league_name})
        if (lab::contains_ascii_folded(*text, filters.search)) return true;
    return false;
}

// Writes name and squad together, because club_matchup_squads looks a side up by the name and
// falls back on the squad. Nothing compares the two sides, so one club can be picked for both. lab
// is const, but its members are references, so the writes reach the data they refer to.
lab::LabStatus pick_club(const ClubCatalogLab& lab, const JovClubEntry& club, bool home, Language lang) {
    (home ? lab.venue.home_club : lab.venue.away_club) = club.name;
    (home ? lab.home_squad : lab.away_squad) = club.to_club_squad();
    return lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return club_catalog_stamp_end(
                std::string(pick(home ? kClubCatalogText.selected_home : kClubCatalogText.selected_away, l)) +
                club.name);
        },
        lang);
}

std::string club_dressing_note(std::string_view shown_club, const jov::ClubSquad& dressed, Language lang) {
    if (dressed.name == shown_club) return {};
    return std::string(pick(kClubCatalogText.dressed_as, lang)) + dressed.name + ")";
}

// Resolves both sides from the venue's current names, home first. Callers unpack the pair in that
// order, and both halves have the same type, so a swap would compile and dress the sides the wrong
// way round.
std::pair<jov::ClubSquad, jov::ClubSquad> club_matchup_squads(const ClubCatalogLab& lab) {
    return {lab.catalog.squad_named(lab.venue.home_club, lab.home_squad),
            lab.catalog.squad_named(lab.venue.away_club, lab.away_squad)};
}

// Takes the squads that were dressed rather than the venue's names, so the message stays true when
// a fallback squad stood in.
lab::LabStatus club_kits_status(const jov::ClubSquad& home, const jov::ClubSquad& away, Language lang) {
    return lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return club_catalog_stamp_end(std::string(pick(kClubCatalogText.applied, l)) + home.name + " vs " +
                                          away.name);
        },
        lang);
}

// Overwrites the preset it is given, which for the Launch button is the workspace's own, so these
// two values stay after the match has started.
void prepare_club_launch(jov::VenueMatchPresetSnapshot& venue) {
    venue.venue = "stadium";
    venue.team_size = 11;
}

lab::LabStatus reload_club_catalog(jov::JovClubCatalog& catalog, const std::filesystem::path& game_root, Language lang) {
    const std::size_t count = catalog.load_from_quorjov_root(game_root);
    return lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return std::string(pick(kClubCatalogText.loaded, l)) + std::to_string(count) +
                   std::string(pick(kClubCatalogText.clubs, l)) + lab::now_hms() + ")";
        },
        lang);
}

namespace {

/// The match-up line: each side's shirt swatch and club, the squad Apply dresses instead beside a name it cannot
/// dress as shown; then Apply, Launch and Reload.
void matchup_line(lab::PageItems& items, const ClubCatalogLab& lab, LabPageContext& ctx, Language tr) {
    // first is a copy, so clearing it after the swatch affects this side alone: the name then
    // joins the swatch's line. A club the catalogue does not know gets no swatch, just its name.
    const auto side = [&](const std::string& club, const jov::ClubSquad& dressed, const char* id, const char* tip,
                          LabColour colour, bool first) {
        if (const JovClubEntry* entry = lab.catalog.find_by_name(club)) {
            if (!first) items.same_line();
            swatch(items, id, tip, entry->shirt_color);
            first = false;
        }
        if (!first) items.same_line();
        items.coloured(club, colour);
        if (const std::string note = club_dressing_note(club, dressed, tr); !note.empty()) items.same_line().dim(note);
    };
    const auto [dressed_home, dressed_away] = club_matchup_squads(lab);
    side(lab.venue.home_club, dressed_home, "##header_home", "Home Shirt", kHomeColour, true);
    items.same_line().dim("vs");
    side(lab.venue.away_club, dressed_away, "##header_away", "Away Shirt", kAwayColour, false);

    // The action copies lab, and the copy's references still lead to the live data, so the squads
    // are looked up at the press with the names as they are then. The stadium comes before the
    // kits, and a held stage returns before anything is dressed.
    items.same_line().small_button(
        std::string(pick(kClubCatalogText.apply, tr)),
        [&ctx, lab, tr] {
            // Away from a football venue the match-up loads the stadium: over unsaved work the guard asks first.
            lab::LabStageTarget& target = ctx.stage;
            if (lab::stage_needs_template(target.current_template) &&
                !lab::load_as_stage_step(target, ProjectTemplate::FootballStadium)) {
                ctx.report(lab::status_in_both(
                    false,
                    [&](Language l) -> std::string {
                        return club_catalog_stamp_end(std::string(pick(lab::kStageHeld, l)));
                    },
                    tr));
                return;
            }
            const auto [home, away] = club_matchup_squads(lab);
            if (ctx.club_matchup) ctx.club_matchup(home, away);
            if (target.live_view != nullptr) *target.live_view = false;
            ctx.report(club_kits_status(home, away, tr));
        },
        kClubCatalogApplyColour);
    items.same_line().small_button(
        std::string(pick(kClubCatalogText.launch, tr)),
        [&ctx, lab] {
            prepare_club_launch(lab.venue);
            if (ctx.launch_venue_live) ctx.launch_venue_live();
        },
        kClubCatalogLaunchColour);
    const std::filesystem::path game_root =
        ctx.session != nullptr ? project_folder_of(ctx.session->project_root) : std::filesystem::path();
    items.same_line().small_button(std::string(pick(kClubCatalogText.reload, tr)), [&ctx, lab, game_root, tr] {
        ctx.report_and_toast(reload_club_catalog(lab.catalog, game_root, tr));
    });
}

/// One club's row: kit swatches, name and code, league and stadium, rating, tactical identity, the two picks.
void club_row(lab::PageTable& table, const JovClubEntry& club, const ClubCatalogLab& lab, LabPageContext& ctx,
              Language tr) {
    lab::PageTableRow& row = table.rows.emplace_back();
    row.item_cells.resize(std::size(kClubCatalogColumns));
    swatch(row.item_cells[0], "##kit_home", "Home", club.shirt_color);
    swatch(row.item_cells[0].same_line(), "##kit_shorts", "Shorts", club.shorts_color);
    swatch(row.item_cells[0].same_line(), "##kit_gk", "GK", club.gk_shirt_color);
    row.item_cells[1].line(club.name);
    row.item_cells[1].same_line().dim("[" + club.short_code + "]");
    row.item_cells[2].dim(club.league_name + " · " + club.stadium);
    row.item_cells[3].coloured(std::to_string(club.stars) + "*", kRatingColour);
    row.item_cells[4].dim(club.tempo + " · " + club.pressing_intensity + " · " + club.line_height);
    // Both flags compare names with the venue preset, so the highlight follows the match-up line;
    // a club picked for both sides lights both buttons.
    const bool is_home = club.name == lab.venue.home_club;
    const bool is_away = club.name == lab.venue.away_club;
    row.item_cells[5].small_button(
        std::string(pick(kClubCatalogText.home, tr)),
        [&ctx, lab, club, tr] { ctx.report(pick_club(lab, club, true, tr)); },
        is_home ? std::optional(kHomePickColour) : std::nullopt);
    row.item_cells[5].same_line().small_button(
        std::string(pick(kClubCatalogText.away, tr)),
        [&ctx, lab, club, tr] { ctx.report(pick_club(lab, club, false, tr)); },
        is_away ? std::optional(kAwayPickColour) : std::nullopt);
}

}  // namespace

void labs::ClubCatalogModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    ClubCatalogTabState& filters = tab;
    FootballFeatures& f = ctx.features;
    // The initialisers follow ClubCatalogLab's member order. The two squads share a type, so
    // swapping them would compile and store each side's pick in the other side's squad.
    const ClubCatalogLab lab{f.jov_club_catalog, ctx.workspace.venue_preset, f.lab_home_squad, f.lab_away_squad};

    page.header = {std::string(pick(LabText{place.en, place.tr}, tr)), lab::LineStyle::Coloured, kHomeColour};
    lab::PageItems& items = page.results;
    matchup_line(items, lab, ctx, tr);

    // The field edits the filter in place and holds at most 95 bytes of text, as the 96 include
    // the terminating zero; a letter outside ASCII takes two or more of them.
    items.width(220.0f).text_input("##ClubCatalogSearch", std::string(pick(kClubCatalogText.search_hint, tr)),
                                   filters.search, kClubSearchBytes);
    // "All" (every league) and one button per league, the chosen one highlighted; a league whose name another
    // one already shows is told apart by its id.
    std::set<std::string> shown_names{std::string(pick(kClubCatalogText.all, tr))};
    // The empty id stands for "All", which is why that button is lit while no league is chosen.
    // The action keeps its own copy of the id and so does not depend on the catalogue's entry.
    const auto league_button = [&](std::string label, const std::string& id) {
        items.same_line().small_button(
            std::move(label), [&filters, id] { filters.league = id; },
            filters.league == id ? std::optional(kClubCatalogApplyColour) : std::nullopt);
    };
    league_button(std::string(pick(kClubCatalogText.all, tr)), std::string());
    // insert reports whether the name was new. Two leagues named "Cup" with ids c1 and c2 get the
    // labels "Cup" and "Cup##c2"; a league named like the "All" button gets its id as well,
    // because that name is already in the set.
    for (const jov::JovLeagueEntry& league : lab.catalog.leagues)
        league_button(shown_names.insert(league.name).second ? league.name : league.name + "##" + league.id, league.id);

    lab::PageTable table;
    table.id = "##ClubCatalogTable";
    table.min_height = 110.0f;
    table.resizable = true;
    for (const ClubColumn& c : kClubCatalogColumns)
        table.columns.push_back({std::string(pick(c.header, tr)), c.width, c.weight});
    // A row holds a copy of its club: a reload pressed in the same frame cannot pull a club from under it.
    for (const JovClubEntry& club : lab.catalog.clubs)
        if (club_row_shown(club, filters)) club_row(table, club, lab, ctx, tr);
    items.table(std::move(table));
}

}  // namespace quor::editor
