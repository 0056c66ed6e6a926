// The club catalogue tab's rules: the row filter (league, then a search folded over ASCII letters in the name, short
// code, stadium and league name), the home and away picks, the squads the 3D scene is dressed with, the launch's
// venue and the reload.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "editor/editor_state.h"
#include "editor/lab_tabs/club_catalog_tab.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/club_catalog_lab.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/lab_set.h"
#include "editor/operations/studio_lab_context.h"
#include "editor/operations/viewport_texts.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/shell/studio_shell.h"
#include "engine/world/scene_templates.h"
#include "jov/lab/club_catalog.h"
#include "jov/workspace/venue_stadium_snapshots.h"
#include "tests/editor/editor_test_home.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

class ClubCatalogTab : public testing::LabPageTest {
protected:
    ClubCatalogTab() { catalog.load_featured_defaults(); }
    ClubCatalogLab lab() { return ClubCatalogLab{catalog, venue, home, away}; }

    std::vector<std::string> shown(const ClubCatalogTabState& filters) const {
        std::vector<std::string> out;
        for (const jov::JovClubEntry& club : catalog.clubs)
            if (club_row_shown(club, filters)) out.push_back(club.short_code);
        return out;
    }

    jov::JovClubCatalog catalog;
    jov::VenueMatchPresetSnapshot venue;
    jov::ClubSquad home = jov::ClubSquad::castelmar_5star();
    jov::ClubSquad away = jov::ClubSquad::lowmere_1star();
};

TEST_F(ClubCatalogTab, TheRowFilterTakesTheLeagueThenTheSearch) {
    struct Row {
        ClubCatalogTabState filters;
        std::vector<std::string> codes;
    };
    const Row rows[] = {
        {{"", ""}, {"KRT", "MAV", "SEF", "ALZ", "NGH", "SDA", "CDB", "LWR"}},
        {{"", "featured-eu"}, {"NGH", "SDA", "CDB", "LWR"}},
        // A three-letter code that is not part of the name.
        {{"sda", ""}, {"SDA"}},
        {{"NGH", ""}, {"NGH"}},
        {{"LIMAN", ""}, {"SEF"}},          // the stadium
        {{"avrupa", ""}, {"NGH", "SDA", "CDB", "LWR"}},  // the league name
        {{"castelmar", ""}, {"CDB"}},
        // The league filter on one league and a search that only another league's club matches: no rows.
        {{"Harrier", "featured-tr"}, {}},
        {{"", "no-such-league"}, {}},
        {{"zzz", ""}, {}},
    };
    for (const Row& row : rows) EXPECT_EQ(shown(row.filters), row.codes) << row.filters.search << " / " << row.filters.league;
}

TEST_F(ClubCatalogTab, PicksSetTheVenueNameAndTheSidesSquadAndOneClubCanBeBoth) {
    const jov::JovClubEntry& sda = *catalog.find_by_name("Silverdale AFC");
    ClubCatalogLab l = lab();
    const std::string home_before = venue.home_club;
    const std::string home_squad_before = home.name;
    lab::LabStatus status = pick_club(l, sda, false, Language::English);
    EXPECT_EQ(status.text, "✓ Selected Away: Silverdale AFC (09:05:03)");
    EXPECT_EQ(venue.away_club, "Silverdale AFC");
    EXPECT_EQ(away.name, sda.to_club_squad().name);
    EXPECT_EQ(away.short_code, sda.to_club_squad().short_code);
    EXPECT_EQ(venue.home_club, home_before);  // the other side stays
    EXPECT_EQ(home.name, home_squad_before);

    // "Home" on the away club: it is both.
    status = pick_club(l, sda, true, Language::Turkish);
    EXPECT_TRUE(status.ok);
    EXPECT_EQ(status.text, "✓ Ev sahibi seçildi: Silverdale AFC (09:05:03)");
    EXPECT_EQ(venue.home_club, "Silverdale AFC");
    EXPECT_EQ(venue.away_club, "Silverdale AFC");
    EXPECT_EQ(home.name, away.name);
    EXPECT_EQ(pick_club(l, *catalog.find_by_name("Mavikent SK"), true, Language::English).text,
              "✓ Selected Home: Mavikent SK (09:05:03)");
    EXPECT_EQ(pick_club(l, *catalog.find_by_name("Mavikent SK"), false, Language::Turkish).text,
              "✓ Deplasman seçildi: Mavikent SK (09:05:03)");
}

TEST_F(ClubCatalogTab, TheSceneIsDressedWithTheCatalogueClubsOrTheCurrentSquads) {
    struct Row {
        std::string home_club, away_club;
        std::string home_name, away_name;
    };
    const std::string kept_home = home.name, kept_away = away.name;
    const Row rows[] = {
        {"Karatepe Yildizlari", "Lowmere Rovers", catalog.find_by_name("Karatepe Yildizlari")->to_club_squad().name,
         catalog.find_by_name("Lowmere Rovers")->to_club_squad().name},
        {"Not In The Catalogue", "Lowmere Rovers", kept_home, catalog.find_by_name("Lowmere Rovers")->to_club_squad().name},
        {"Mavikent SK", "", catalog.find_by_name("Mavikent SK")->to_club_squad().name, kept_away},
        // The venue's sample clubs: what the header shows is what is dressed.
        {"Castelmar", "FC Corvana", "Castelmar", "FC Corvana"},
        {"Lowmere", "Castelmar", "Lowmere", "Castelmar"},
    };
    for (const Row& row : rows) {
        venue.home_club = row.home_club;
        venue.away_club = row.away_club;
        const auto [h, a] = club_matchup_squads(lab());
        EXPECT_EQ(h.name, row.home_name) << row.home_club;
        EXPECT_EQ(a.name, row.away_name) << row.away_club;
        // The header notes every side whose dressed squad has another name.
        EXPECT_EQ(club_dressing_note(row.home_club, h, Language::English).empty(), h.name == row.home_club);
        EXPECT_EQ(club_dressing_note(row.away_club, a, Language::English).empty(), a.name == row.away_club);
    }
    EXPECT_EQ(club_dressing_note("Not In The Catalogue", home, Language::English), "(kits: " + kept_home + ")");
    EXPECT_EQ(club_dressing_note("Not In The Catalogue", home, Language::Turkish), "(formalar: " + kept_home + ")");
    // The default venue shows the two five-star samples and dresses them.
    const jov::VenueMatchPresetSnapshot defaults;
    venue = defaults;
    const auto [h, a] = club_matchup_squads(lab());
    EXPECT_EQ(h.name, defaults.home_club);
    EXPECT_EQ(a.name, defaults.away_club);
    EXPECT_EQ(a.short_code, jov::ClubSquad::fc_corvana_5star().short_code);
    EXPECT_EQ(club_kits_status(home, away, Language::English).text, "✓ Applied 3D kits: " + kept_home + " vs " + kept_away + " (09:05:03)");
    EXPECT_EQ(club_kits_status(home, away, Language::Turkish).text,
              "✓ 3B formalar güncellendi: " + kept_home + " vs " + kept_away + " (09:05:03)");
}

TEST_F(ClubCatalogTab, TheLaunchAlwaysPlaysTheStadiumWithElevenASide) {
    const std::pair<std::string, std::uint32_t> rows[] = {{"turf-court", 5}, {"turf-court", 7}, {"stadium", 11}, {"", 0}};
    for (const auto& [where, size] : rows) {
        venue.venue = where;
        venue.team_size = size;
        prepare_club_launch(venue);
        EXPECT_EQ(venue.venue, "stadium");
        EXPECT_EQ(venue.team_size, 11u);
    }
}

TEST_F(ClubCatalogTab, TheReloadFallsBackToTheFeaturedClubsAndKeepsTheLeagueFilter) {
    LabPageTest::lab<labs::ClubCatalogModule>().tab.league = "league-gone";
    const std::filesystem::path root = testing::test_home() / "club-reload-missing";
    std::filesystem::remove_all(root);
    catalog.clubs.clear();
    EXPECT_EQ(reload_club_catalog(catalog, root, Language::English).text, "✓ Club catalog loaded: 8 clubs (09:05:03)");
    EXPECT_EQ(reload_club_catalog(catalog, root, Language::Turkish).text, "✓ Kulüp kataloğu yüklendi: 8 kulüp (09:05:03)");
    EXPECT_EQ(LabPageTest::lab<labs::ClubCatalogModule>().tab.league, "league-gone");
    EXPECT_TRUE(shown(LabPageTest::lab<labs::ClubCatalogModule>().tab).empty());  // until "All" is pressed
}

/// The page button of that label in the items, searched through their groups; none when the page has none.
lab::PageAction button_in(lab::PageItems& items, const std::string& label) {
    for (lab::PageItem& item : items.items()) {
        if (auto* b = std::get_if<lab::PageButton>(&item.what); b != nullptr && b->label == label) return b->press;
        if (auto* g = std::get_if<lab::PageGroup>(&item.what))
            for (lab::PageItems& part : g->parts)
                if (lab::PageAction found = button_in(part, label)) return found;
    }
    return {};
}

// The Club Catalog's Apply as a user chains it with undo and redo: what Apply names over the scene (the players, the
// scoreboard's codes, the match-up line) goes back with the scene and comes again with redo, the status line says
// what the scene shows after each, the file's clean title comes back, and the ticker is the new match's from the
// start, never the last match's last line.
TEST(ClubMatchup, ApplyThenUndoAndRedoKeepTheScreenInStep) {
    EditorState state;
    state.language = Language::English;
    state.features.jov_club_catalog.load_featured_defaults();
    state.load_template(ProjectTemplate::FootballStadium);
    state.session.scene_path = "/projects/club/scenes/derby.quorscene";
    StudioShell shell;
    // The last match's last line on the ticker.
    state.features.commentary.record_goal(4210.0, true, 3, 1);
    const std::string scene = state.document.scene.to_json_pretty();
    const std::string scoreboard = scoreboard_text(state);
    const std::string lower_third = state.features.broadcast_hud.lower_third_text;
    const std::string title = window_title_string(state, shell);
    ASSERT_EQ(title.find(" *"), std::string::npos);

    state.features.jov_workspace.venue_preset.home_club = "Karatepe Yildizlari";
    state.features.jov_workspace.venue_preset.away_club = "Lowmere Rovers";
    {
        LabPageContext ctx = studio_lab_context(state, shell, nullptr);
        lab::LabPage page;
        state.labs->get<labs::ClubCatalogModule>().page(ctx, page);
        const lab::PageAction apply = button_in(page.results, "\xF0\x9F\x8F\x9F Apply to 3D Scene");
        ASSERT_TRUE(apply);
        apply();
    }
    const std::string home_code = state.features.jov_club_catalog.find_by_name("Karatepe Yildizlari")->short_code;
    const std::string applied_scoreboard = scoreboard_text(state);
    const std::string applied_scene = state.document.scene.to_json_pretty();
    EXPECT_NE(applied_scoreboard.find(home_code), std::string::npos) << applied_scoreboard;
    EXPECT_NE(state.features.broadcast_hud.lower_third_text, lower_third);
    EXPECT_EQ(shell.build_status.rfind("\xE2\x9C\x93 Applied 3D kits: ", 0), 0u) << shell.build_status;
    ASSERT_FALSE(state.features.commentary.entries.empty());
    EXPECT_EQ(state.features.commentary.entries.size(), 1u) << "the new match's ticker starts at its kick-off";
    EXPECT_EQ(state.features.commentary.entries.back().kind, 0);
    EXPECT_NE(window_title_string(state, shell).find(" *"), std::string::npos);

    ASSERT_TRUE(lab::step_studio_history(state, shell, false));
    EXPECT_EQ(state.document.scene.to_json_pretty(), scene);
    EXPECT_EQ(scoreboard_text(state), scoreboard) << "the scoreboard names the clubs of the scene again";
    EXPECT_EQ(state.features.broadcast_hud.lower_third_text, lower_third);
    EXPECT_EQ(window_title_string(state, shell), title + " *") << "back at the saved scene, unsaved as after every step";
    EXPECT_EQ(shell.build_status.rfind("\xE2\x86\xB6 Undone: scene and scoreboard show IST \xE2\x80\x93 ANK again; "
                                       "the match goes on (",
                                       0),
              0u)
        << shell.build_status;
    EXPECT_EQ(state.features.commentary.entries.back().kind, 0) << "the last match's line does not come back";

    ASSERT_TRUE(lab::step_studio_history(state, shell, true));
    EXPECT_EQ(state.document.scene.to_json_pretty(), applied_scene);
    EXPECT_EQ(scoreboard_text(state), applied_scoreboard);
    EXPECT_EQ(shell.build_status.rfind("\xE2\x86\xB7 Redone: scene and scoreboard show " + home_code, 0), 0u)
        << shell.build_status;

    // An undo that moves no match-up leaves the status line to what wrote it.
    change_scene(state.document, [&] { state.document.scene.spawn("prop", Transform64{}); });
    shell.build_status = "kept";
    ASSERT_TRUE(lab::step_studio_history(state, shell, false));
    EXPECT_EQ(shell.build_status, "kept");
}

}  // namespace
}  // namespace quor::editor
