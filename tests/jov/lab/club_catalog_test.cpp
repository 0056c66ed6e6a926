/*
 * Checks how a club catalog is built from the built-in featured clubs, from JSON text and from a
 * club file under a source root. JSON and disk loads start again from the eight featured clubs and
 * append the teams they can read, so an expected count is eight plus the teams taken. The
 * loaded_from_catalog flag is expected to be false after a wrong type or broken text, even when
 * some teams were kept. Separate tests cover short codes made from names and the squad a club
 * entry turns into.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "jov/lab/club_catalog.h"
#include "tests/jov/lab/catalog_fixture.h"

namespace quor::jov {
namespace {

using catalog_test::kClubFile;
using catalog_test::SourceTree;

// The expected colour goes through the catalog's own conversion, so a mismatch points at which
// colour was picked, not at the scaling.
void expect_rgb(const Vec3& c, std::uint32_t rgb) {
    const Vec3 want = JovClubCatalog::rgb24_to_rgb01(rgb);
    EXPECT_FLOAT_EQ(c.x, want.x);
    EXPECT_FLOAT_EQ(c.y, want.y);
    EXPECT_FLOAT_EQ(c.z, want.z);
}

TEST(JovClubCatalog, ShortCodes) {
    const struct {
        const char* name;
        const char* code;
    } cases[] = {
        {"North Harbour Athletic", "NHA"}, {"Stone Vale", "SVA"}, {"Oak X", "OXA"}, {"Harbourside", "HAR"},
        {"FC 1", "F1C"}, {"A", "JOV"}, {"", "JOV"}, {"--", "JOV"}, {"Go", "GO"}, {"Çay Spor", "ASP"},
    };
    // Word initials come first, then second letters from the last word backwards: Stone Vale gives
    // S, V, A, while FC 1 finds nothing after the 1 and takes the C of FC. Bytes outside ASCII are
    // skipped, so Çay Spor reads as "ay Spor", and fewer than two usable characters give JOV.
    for (const auto& c : cases) EXPECT_EQ(JovClubCatalog::derive_short_code(c.name), c.code) << c.name;
}

TEST(JovClubCatalog, FeaturedDefaults) {
    JovClubCatalog c;
    c.load_featured_defaults();
    ASSERT_EQ(c.leagues.size(), 2u);
    EXPECT_EQ(c.leagues[0].id, "featured-tr");
    EXPECT_EQ(c.leagues[1].name, "Avrupa Devleri");
    ASSERT_EQ(c.clubs.size(), 8u);
    const int stars[] = {5, 5, 4, 4, 5, 5, 5, 1};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(c.clubs[i].stars, stars[i]);
        EXPECT_EQ(c.clubs[i].league_id, i < 4 ? "featured-tr" : "featured-eu");
        EXPECT_EQ(c.clubs[i].id, "feat-" + [&] {
            std::string lower = c.clubs[i].short_code;
            for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            return lower;
        }());
    }
    EXPECT_FALSE(c.loaded_from_catalog);
}

TEST(JovClubCatalog, ReadsLeaguesAndTeams) {
    const std::string text = R"({"section":"intro", "leagues":[
        {"id":"l1","name":"First","level":-3}, 5, {"id":"l2","name":"Second","level":42},
        {"id":"l1","name":"First Again","level":2}, {"name":"no id"}],
      "teams":[
        {"id":"t1","name":"North Harbour Athletic","leagueId":"l1","strength":0,"stadiumName":"Pier",
         "colors":{"shirt":16711680}},
        {"id":"t2","name":"Stone Vale","leagueId":"nowhere","strength":9,
         "colors":{"shirt":255,"shorts":65280,"gkShirt":1,"away":{"shirt":2}},
         "tacticalIdentityV3":{"instructions":{"tempo":"fast","lineHeight":"high"}}},
        {"name":""},
        7,
        {"id":"t3","name":"After the number"}],
      "players":[]})";
    JovClubCatalog c;
    // Eight featured clubs plus t1 and t2 make 10: the team with a blank name is skipped, and the
    // bare 7 ends the team list, so t3 is not read.
    EXPECT_EQ(c.load_from_catalog_json(text), 10u);
    EXPECT_TRUE(c.loaded_from_catalog);
    // Two featured leagues plus the three entries with an id; a repeated id still gets its own
    // row. Levels are held to 1 to 10, so -3 becomes 1 and 42 becomes 10.
    ASSERT_EQ(c.leagues.size(), 5u);
    EXPECT_EQ(c.leagues[2].level, 1);
    EXPECT_EQ(c.leagues[3].level, 10);
    const JovClubEntry& first = c.clubs[8];
    EXPECT_EQ(first.short_code, "NHA");
    // Of the two leagues called l1, the team takes the later one.
    EXPECT_EQ(first.league_name, "First Again");
    EXPECT_EQ(first.league_level, 2);
    EXPECT_EQ(first.stars, 1);
    EXPECT_EQ(first.stadium, "Pier");
    expect_rgb(first.shirt_color, 0xFF0000);
    expect_rgb(first.shorts_color, 0x1E293B);
    expect_rgb(first.gk_shirt_color, 0x22C55E);
    EXPECT_FLOAT_EQ(first.away_shirt_color.x, 0.16f);
    const JovClubEntry& second = *c.find_by_id("t2");
    // A league id that matches no league falls back to a default name and level 1.
    EXPECT_EQ(second.league_name, "QuorJOV League");
    EXPECT_EQ(second.league_level, 1);
    EXPECT_EQ(second.stars, 5);
    expect_rgb(second.away_shirt_color, 2);
    EXPECT_EQ(second.tempo, "fast");
    EXPECT_EQ(second.pressing_intensity, "standard");
    EXPECT_EQ(second.line_height, "high");
    EXPECT_FALSE(c.find_by_name("After the number"));
    EXPECT_EQ(c.find_by_name("Stone Vale"), &second);
    EXPECT_FALSE(c.find_by_name("stone vale"));
}

TEST(JovClubCatalog, WrongTypesEndTheReadKeepingEarlierClubs) {
    JovClubCatalog c;
    EXPECT_EQ(c.load_from_catalog_json(R"({"teams":[{"name":"Kept"},{"name":"Bad","strength":"5"},{"name":"Never"}]})"),
              9u);
    EXPECT_FALSE(c.loaded_from_catalog);
    EXPECT_TRUE(c.find_by_name("Kept"));
    // The comma after the only league makes the text malformed, so neither the league nor the team
    // is kept, and the club kept by the previous load is gone too.
    EXPECT_EQ(c.load_from_catalog_json(R"({"leagues":[{"id":"x"},], "teams":[{"name":"A club"}]})"), 8u);
    EXPECT_EQ(c.leagues.size(), 2u);
    EXPECT_EQ(c.load_from_catalog_json(R"({"leagues":[], "teams": {"name":"not an array"}})"), 8u);
    EXPECT_FALSE(c.loaded_from_catalog);
}

TEST(JovClubCatalog, CapsAtTwoHundredFiftySixClubs) {
    nlohmann::json teams = nlohmann::json::array();
    for (int i = 0; i < 300; ++i) teams.push_back({{"name", "Team " + std::to_string(i)}});
    JovClubCatalog c;
    // The limit of 256 includes the eight featured clubs, which leaves room for 248 teams, Team 0
    // to Team 247.
    EXPECT_EQ(c.load_from_catalog_json(nlohmann::json({{"teams", teams}}).dump()), 256u);
    EXPECT_EQ(c.clubs.back().name, "Team 247");
}

TEST(JovClubCatalog, ToClubSquad) {
    JovClubEntry club;
    club.name = "Four Star";
    club.short_code = "FST";
    club.stars = 4;
    const ClubSquad squad = club.to_club_squad();
    const ClubSquad sample = ClubSquad::fc_corvana_5star();
    EXPECT_EQ(squad.name, "Four Star");
    EXPECT_EQ(squad.stars, 4);
    const int ratings[] = {85, 84, 84, 84, 84, 84, 84, 84, 84, 86, 86};
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(squad.players[i].overall, ratings[i]) << i;
        EXPECT_EQ(squad.players[i].shirt, sample.players[i].shirt);
        EXPECT_EQ(squad.players[i].name, "FST #" + std::to_string(sample.players[i].shirt));
    }
    club.stars = 0;
    // Stars are held to at least 1. Player 1 drops from 84 at four stars to 63 at one.
    EXPECT_EQ(club.to_club_squad().stars, 1);
    EXPECT_EQ(club.to_club_squad().players[1].overall, 63);
}

TEST(JovClubCatalog, LoadsFromTheSourceTree) {
    SourceTree tree;
    JovClubCatalog c;
    EXPECT_EQ(c.load_from_quorjov_root(tree.root), 8u);
    EXPECT_EQ(c.load_from_quorjov_root(""), 8u);
    // The players list after the teams is never needed: a cut-off tail after "players" still loads.
    tree.write(kClubFile, R"({"leagues":[{"id":"l","name":"L"}],"teams":[{"name":"Disk Club","leagueId":"l"}],
                           "players":[{"broken": )" + std::string(200000, ' '));
    EXPECT_EQ(c.load_from_quorjov_root(tree.root), 9u);
    EXPECT_TRUE(c.loaded_from_catalog);
    // Loading the same file again still gives 9, because the list is rebuilt and not extended.
    EXPECT_EQ(c.load_from_quorjov_root(tree.root), 9u);
    tree.write(kClubFile, "");
    EXPECT_EQ(c.load_from_quorjov_root(tree.root), 8u);
    EXPECT_FALSE(c.loaded_from_catalog);
}

}  // namespace
}  // namespace quor::jov
