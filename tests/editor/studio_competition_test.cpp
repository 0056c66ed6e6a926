// The studio kits on the scene's players and the studio competition rebuilt from the competition and kit group:
// exact tags, fallbacks and clamped patterns, squad colours, and the team list from the club catalogue with its
// defaults, ratings, fallback ids and the clubs whose ids the defaults share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/features/shared_directors.h"
#include "editor/services/renderer_link.h"
#include "engine/world/scene_templates.h"
#include "engine/world/team_kit.h"
#include "tests/editor/upload_recorder.h"

namespace quor::editor {
namespace {

using testing::UploadRecorder;

// Makes a catalogue club with a short code of the first three characters of its name. The code is
// cut from c.name because the parameter has already been moved from. An empty name is allowed and
// gives an empty code.
jov::JovClubEntry club(std::string id, std::string name, std::uint8_t stars = 3) {
    jov::JovClubEntry c;
    c.id = std::move(id);
    c.name = std::move(name);
    c.short_code = c.name.substr(0, 3);
    c.stars = stars;
    return c;
}

// Reduces a team list to its ids in order, so one comparison checks membership, order and length
// together.
std::vector<std::string> ids_of(const std::vector<jov::CompetitionTeam>& teams) {
    std::vector<std::string> ids;
    for (const auto& t : teams) ids.push_back(t.id);
    return ids;
}

// Starts every test in English with an empty club catalogue, so a team list holds default clubs
// until a test adds its own. A rebuild reads the kit and competition group and the catalogue, and
// leaves its result in the shared competition director; the accessors reach the two ends of that
// path.
class StudioCompetition : public ::testing::Test {
protected:
    StudioCompetition() {
        state.language = Language::English;
        state.features.jov_club_catalog.clubs.clear();
    }
    jov::CompetitionKitWorkspaceSnapshot& group() { return state.features.jov_workspace.competition_kit; }
    jov::CompetitionDirector& director() { return state.features.shared->competition_director; }
    EditorState state;
};

// Follows a kit from its hex text to the players' material and the squad colours, and checks that
// tags are matched exactly.
TEST_F(StudioCompetition, KitsDressOnlyTheExactTagsAndColourTheSquads) {
    state.load_template(ProjectTemplate::FootballStadium);
    Scene& scene = state.document.scene;
    std::size_t tagged = 0;
    // Counts the players the template itself placed, before the near misses are added. The
    // dressing call must return this same number.
    for (const Entity& e : scene.entities) tagged += e.tag == "HomePlayer" || e.tag == "AwayPlayer";
    ASSERT_GT(tagged, 0u);
    // One near miss for each loose way of matching: ignoring case, trimming spaces, and accepting
    // a longer word that starts with the tag.
    const char* near_misses[] = {"homeplayer", "HomePlayer ", "AWAYPLAYER", "AwayPlayers"};
    std::vector<std::uint64_t> misses;
    for (const char* tag : near_misses) {
        const std::uint64_t id = scene.spawn(tag, Transform64{});
        scene.get(id)->tag = tag;
        scene.get(id)->material.texture_id = "untouched";
        // Ids are kept rather than entity pointers, so the later look-up does not depend on where
        // entities sit after further spawns.
        misses.push_back(id);
    }
    group().home_shirt_hex = "#00ff00";
    group().away_shirt_hex = "not a colour";  // the away fallback 0x0F172A
    UploadRecorder device;
    const RendererLink link{&device, nullptr, nullptr};
    EXPECT_EQ(apply_studio_kits_3d(state.features, state.document.scene, &link), tagged);
    // One texture per side, home first, however many players wear it.
    EXPECT_EQ(device.uploads, (std::vector<std::string>{"jov_kit_home", "jov_kit_away"}));
    for (const std::uint64_t id : misses) EXPECT_EQ(scene.get(id)->material.texture_id, "untouched");
    const Vec3 home = state.features.lab_home_squad.kit_color;
    const Vec3 away = state.features.lab_away_squad.kit_color;
    EXPECT_FLOAT_EQ(home.x, 0.0f);
    EXPECT_FLOAT_EQ(home.y, 1.0f);
    EXPECT_FLOAT_EQ(home.z, 0.0f);
    // The fallback 0x0F172A split into channels of 0..1: 15/255, 23/255 and 42/255. A bad hex text
    // thus reaches the squad colour as the fallback too, not as black.
    EXPECT_FLOAT_EQ(away.x, 0x0F / 255.0f);
    EXPECT_FLOAT_EQ(away.y, 0x17 / 255.0f);
    EXPECT_FLOAT_EQ(away.z, 0x2A / 255.0f);

    // A scene without players dresses nothing; the squads still take the colours.
    state.load_template(ProjectTemplate::OpenWorldCity);
    group().away_shirt_hex = "#ffffff";
    // The null link is accepted here and the count is zero, yet the new away colour must still
    // arrive: the squads do not depend on a player being found.
    EXPECT_EQ(apply_studio_kits_3d(state.features, state.document.scene, nullptr), 0u);
    EXPECT_FLOAT_EQ(state.features.lab_away_squad.kit_color.x, 1.0f);
}

// Checks that a design is made from a corrected copy: bad stored values are replaced for drawing
// while the group keeps what the user stored.
TEST_F(StudioCompetition, KitDesignsTakeFallbacksAndClampThePatternWithoutStoringIt) {
    struct Row {
        std::int32_t stored;
        std::int32_t drawn;
    };
    // Patterns are held to 0..13 when drawn: -3 becomes 0, 40 becomes 13, and 12 passes unchanged.
    for (const Row row : {Row{-3, 0}, Row{40, 13}, Row{12, 12}}) {
        group().home_pattern = row.stored;
        group().away_pattern = row.stored;
        EXPECT_EQ(studio_kit_design(group(), false).pattern_index, row.drawn);
        EXPECT_EQ(studio_kit_design(group(), true).pattern_index, row.drawn);
        apply_studio_kits_3d(state.features, state.document.scene, nullptr);
        // Asked after a full apply, which must not write the clamped index back into the group.
        EXPECT_EQ(group().home_pattern, row.stored);
    }
    // Each text is malformed in its own way: five digits, empty, a word, or a letter past F. A
    // lenient parser would read "#1e293" below as 0x1E293 instead of falling back to 0x1E293B.
    // Each part of a side has its own fallback, so all eight are compared.
    group().home_shirt_hex = "#12345";
    group().home_shorts_hex = "";
    group().home_socks_hex = "red";
    group().home_pattern_hex = "#FDB91Z";
    group().away_shirt_hex = "#zz0000";
    group().away_shorts_hex = "#1e293";
    group().away_socks_hex = "x";
    group().away_pattern_hex = "";
    const TeamKitDesign home = studio_kit_design(group(), false);
    const TeamKitDesign away = studio_kit_design(group(), true);
    EXPECT_EQ((std::vector<std::uint32_t>{home.shirt_hex, home.shorts_hex, home.socks_hex, home.pattern_hex}),
              (std::vector<std::uint32_t>{0xA90432, 0xFFFFFF, 0xA90432, 0xFDB912}));
    EXPECT_EQ((std::vector<std::uint32_t>{away.shirt_hex, away.shorts_hex, away.socks_hex, away.pattern_hex}),
              (std::vector<std::uint32_t>{0x0F172A, 0x1E293B, 0x0F172A, 0x38BDF8}));
    // The text colour is worked out from the shirt after its fallback, not from the unreadable
    // stored text.
    EXPECT_EQ(home.text_hex, resolve_contrast_text_hex(0xA90432));
    EXPECT_FLOAT_EQ(home.pattern_strength, 0.95f);
    EXPECT_EQ(home.texture_size, 256u);
}

// Checks the chain from format name and team count to the built director: the count that is stored
// back, the format, the fixed id and the exact team order.
TEST_F(StudioCompetition, RebuildTakesTheFormatsCountsAndTeams) {
    const std::vector<jov::CompetitionTeam> defaults = jov::CompetitionDirector::default_clubs(16);
    const std::vector<jov::CompetitionTeam> nations = jov::CompetitionDirector::default_nations_8();
    struct Row {
        const char* format;
        int count;
        // How many clubs the row puts in the catalogue; with 0 the list is made of defaults alone.
        std::size_t clubs;  // catalogue clubs "c1".."cN"
        // The count written back to the group, which may differ from the one asked for: a cup of
        // 20 is stored as 16 and a league of 12 as 16.
        int stored;
        jov::CompetitionFormat built;
        const char* id;
        std::vector<std::string> team_ids;
    };
    // Ids of the half-open range from..to. The caller must keep to within the list, since indexing
    // is unchecked.
    const auto first = [](const std::vector<jov::CompetitionTeam>& t, std::size_t from, std::size_t to) {
        std::vector<std::string> ids;
        for (std::size_t i = from; i < to; ++i) ids.push_back(t[i].id);
        return ids;
    };
    // Five catalogue clubs fill places 0 to 4, and the padding goes on with the default at index 5
    // rather than at 0. For a cup of 16 that is five clubs and eleven defaults.
    std::vector<std::string> five_then_defaults{"c1", "c2", "c3", "c4", "c5"};
    for (const std::string& id : first(defaults, 5, 16)) five_then_defaults.push_back(id);
    // A nations competition takes its eight nations whatever the catalogue or the count says: the
    // "nations-cup" row stores 4 and still gets eight teams.
    const Row rows[] = {
        {"league", 8, 0, 8, jov::CompetitionFormat::League, "studio-league", first(defaults, 0, 8)},
        {"cup", 20, 5, 16, jov::CompetitionFormat::Cup, "studio-cup", five_then_defaults},
        {"nations", 32, 5, 8, jov::CompetitionFormat::Nations, "studio-nations", first(nations, 0, 8)},
        // Aliases build their format; the count rule of any format but "league" and "nations" applies.
        {"knockout", 5, 0, 4, jov::CompetitionFormat::Cup, "studio-cup", first(defaults, 0, 4)},
        {"nations-cup", 5, 0, 4, jov::CompetitionFormat::Nations, "studio-nations", first(nations, 0, 8)},
        {"league", 12, 0, 16, jov::CompetitionFormat::League, "studio-league", first(defaults, 0, 16)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.format) + " " + std::to_string(row.count));
        // The rows share one state, so clubs left by the row before would otherwise enter this
        // row's list.
        state.features.jov_club_catalog.clubs.clear();
        for (std::size_t i = 1; i <= row.clubs; ++i)
            state.features.jov_club_catalog.clubs.push_back(club("c" + std::to_string(i), "Club " + std::to_string(i)));
        group().format = row.format;
        group().team_count = row.count;
        group().seed = 77;
        group().competition_label = "Studio Cup";
        ASSERT_TRUE(rebuild_competition_from_workspace(state.features));
        EXPECT_EQ(group().team_count, row.stored);
        EXPECT_EQ(director().format, row.built);
        EXPECT_EQ(director().id, row.id);
        EXPECT_EQ(director().name, "Studio Cup");
        EXPECT_EQ(director().seed, 77u);
        EXPECT_EQ(ids_of(director().teams), row.team_ids);
    }
}

// Asks for as many teams as the catalogue has clubs, so no default club is mixed in and every team
// can be checked against its club.
TEST_F(StudioCompetition, CatalogueClubsBecomeRatedTeamsWithFallbackIds) {
    jov::JovClubCatalog catalog;
    catalog.clubs = {club("a", "Alpha", 5), club("b", "Beta", 9), club("", "Gamma", 0), club("d", "Delta", 1)};
    catalog.clubs[0].shirt_color = Vec3{1.0f, 0.0f, 0.0f};
    catalog.clubs[0].shorts_color = Vec3{0.0f, 0.0f, 1.0f};
    const std::vector<jov::CompetitionTeam> teams = studio_competition_teams(catalog, 4);
    ASSERT_EQ(teams.size(), 4u);
    // The club without an id is the third in the list and is named by that place counted from one,
    // giving "club-3".
    EXPECT_EQ(ids_of(teams), (std::vector<std::string>{"a", "b", "club-3", "d"}));
    struct Row {
        std::size_t index;
        std::int32_t rating;
    };
    // Nine stars rate the same 93 as five, and zero stars give 62, below the 65 of one star. The
    // six ratings of a team all take this one value.
    for (const Row row : {Row{0, 93}, Row{1, 93}, Row{2, 62}, Row{3, 65}}) {
        const jov::CompetitionTeam& t = teams[row.index];
        for (const std::int32_t r : {t.overall, t.attack, t.midfield, t.defence, t.goalkeeping, t.penalties})
            EXPECT_EQ(r, row.rating) << t.id;
        EXPECT_EQ(t.seed_rank, 0);
    }
    // The colour channels of 0..1 are packed as 0xRRGGBB, so pure red fills the highest of the
    // three bytes.
    EXPECT_EQ(teams[0].primary_color, 0xFF0000u);
    EXPECT_EQ(teams[0].secondary_color, 0x0000FFu);
    EXPECT_EQ(teams[0].short_code, "Alp");
    EXPECT_EQ(teams[0].name, "Alpha");
}

// Team ids must be unique in the built list, whatever the catalogue holds.
TEST_F(StudioCompetition, SharedIdsAndEmptyNamesStillBuildACompetition) {
    // The catalogue holds a default club's id, two clubs share an id, one club has no name and an empty id meets
    // a club already called "club-3": the list skips the repeats and draws further defaults.
    state.features.jov_club_catalog.clubs = {club("castelmar", "Castelmar"), club("x", "X"), club("x", "X again"),
                                             club("club-3", ""), club("", "No Id")};
    group().format = "league";
    group().team_count = 8;
    ASSERT_TRUE(rebuild_competition_from_workspace(state.features));
    // Refers into the director, so it is meant for this first build; after the second rebuild
    // below the teams are fetched again.
    const std::vector<jov::CompetitionTeam>& teams = director().teams;
    ASSERT_EQ(teams.size(), 8u);
    EXPECT_EQ(teams[0].id, "castelmar");
    EXPECT_EQ(teams[1].id, "x");
    // The second "x" is dropped without using up a place, which puts "club-3" third. Its empty
    // name is replaced by its id.
    EXPECT_EQ(teams[2].id, "club-3");
    EXPECT_EQ(teams[2].name, "club-3");
    // Compares every pair once, so a repeat is caught between any two teams, padding included.
    for (std::size_t i = 0; i < teams.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(teams[i].id, teams[j].id);
    EXPECT_FALSE(director().fixtures.empty());

    // The catalogue holds defaults five to eight: the padding passes over them and goes on to the twelfth.
    const std::vector<jov::CompetitionTeam> defaults = jov::CompetitionDirector::default_clubs(12);
    state.features.jov_club_catalog.clubs.clear();
    // These four clubs take places 0 to 3, and the padding then starts at index 4, where it meets
    // the same four ids again.
    for (std::size_t i = 4; i < 8; ++i) state.features.jov_club_catalog.clubs.push_back(club(defaults[i].id, defaults[i].name));
    group().format = "cup";
    group().team_count = 8;
    ASSERT_TRUE(rebuild_competition_from_workspace(state.features));
    // Eight teams in all: indices 4 to 7 from the catalogue and 8 to 11 from the padding. This is
    // why twelve defaults are asked for above although the cup has eight places.
    EXPECT_EQ(ids_of(director().teams), ids_of({defaults.begin() + 4, defaults.end()}));
}

}  // namespace
}  // namespace quor::editor
