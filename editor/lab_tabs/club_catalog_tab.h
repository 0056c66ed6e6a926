// The club catalogue tab (sub-tab 6): the web game's leagues and clubs in a filtered table, the home and away
// picks of the venue match, the two squads' kits applied to the 3D stadium, a live stadium match launched with the
// picks and the catalogue reloaded. It reports on the studio's shared status line.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "editor/labs/club_catalog_lab.h"
#include "editor/labs/lab_kit.h"
#include "jov/lab/lab_squads.h"

namespace quor::jov {
struct JovClubCatalog;
struct JovClubEntry;
struct VenueMatchPresetSnapshot;
}  // namespace quor::jov

namespace quor::editor {

/// Capacity of the search field's buffer, its terminating zero included.
inline constexpr std::size_t kClubSearchBytes = 96;

/// What the tab edits: the catalogue, the venue match's club names and the lab's two squads.
struct ClubCatalogLab {
    jov::JovClubCatalog& catalog;
    jov::VenueMatchPresetSnapshot& venue;
    jov::ClubSquad& home_squad;
    jov::ClubSquad& away_squad;
};

/// Whether the table shows the club: its league passes the league filter and the search text is (ASCII letters
/// without case) in its name, short code, stadium or league name.
bool club_row_shown(const jov::JovClubEntry& club, const ClubCatalogTabState& filters);

/// Picks the club for one side: the venue's club name and that side's lab squad; "✓ Selected Home: <name> (time)"
/// or "✓ Selected Away: …".
lab::LabStatus pick_club(const ClubCatalogLab& lab, const jov::JovClubEntry& club, bool home, Language lang);
/// The squads the 3D scene is dressed with: each side's venue club from the catalogue, else that side's lab squad
/// when it carries the club's name, else the sample squad of that name, else that side's lab squad.
std::pair<jov::ClubSquad, jov::ClubSquad> club_matchup_squads(const ClubCatalogLab& lab);
/// What the header shows beside a club name that the dressed squad does not carry: "(kits: <squad>)" /
/// "(formalar: <squad>)"; empty when the names agree.
std::string club_dressing_note(std::string_view shown_club, const jov::ClubSquad& dressed, Language lang);
/// "✓ Applied 3D kits: <home> vs <away> (time)".
lab::LabStatus club_kits_status(const jov::ClubSquad& home, const jov::ClubSquad& away, Language lang);
/// The live launch's venue: the stadium with eleven a side, whatever was chosen before.
void prepare_club_launch(jov::VenueMatchPresetSnapshot& venue);
/// Reloads the catalogue from the game's source folder (the featured clubs when it holds none);
/// "✓ Club catalog loaded: n clubs (time)".
lab::LabStatus reload_club_catalog(jov::JovClubCatalog& catalog, const std::filesystem::path& game_root, Language lang);

}  // namespace quor::editor
