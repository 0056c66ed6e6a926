// The model catalogue, the viewer's route resolver and parser, and the squad browser hashes.
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "jov/rules/online/model_catalogue.h"

namespace quor::jov::catalogue_test {
namespace {

// Pins the model catalogue's tables and the hash texts built on them. resolve_model_viewer_route
// turns loose category, model and view values into one catalogued route with its hash, and
// parse_model_viewer_hash reads a hash back, so the two have to agree on what the canonical text
// is. The squad browser has its own build and parse pair, in which building percent-encodes while
// parsing leaves the escapes as they are. The tests share no state, so they can run in any order.
TEST(ModelCatalogue, SevenCategoriesAndTwentyFourModelsThatReferToThem) {
    const auto& categories = all_game_model_categories();
    const auto& models = all_game_model_catalog_entries();
    ASSERT_EQ(categories.size(), 7u);
    ASSERT_EQ(models.size(), 24u);
    EXPECT_EQ(categories[1].slug, "goal-nets");
    EXPECT_EQ(categories[6].label, "Kul\xC3\xBC" "p ara\xC3\xA7lar\xC4\xB1");
    EXPECT_EQ(models[0].id, "goal-classic");
    // The literal is split after \x9E because a hex escape takes in all hex digits that follow,
    // and the a of the next word would be read as one more.
    EXPECT_EQ(models[7].label, "\xC5\x9E" "ampiyona ask\xC4\xB1l\xC4\xB1 kale");
    EXPECT_EQ(models[19].reference_height_m, 1.9);
    EXPECT_EQ(models[23].asset_path, "/models/club/bus/bus_luxury.glb");
    std::set<std::string> ids, used;
    for (const auto& m : models) {
        // insert reports false in second for an id already in the set, so a duplicate fails with
        // its name.
        EXPECT_TRUE(ids.insert(m.id).second) << m.id;
        used.insert(m.category_id);
    }
    for (const auto& c : categories) EXPECT_TRUE(used.count(c.id)) << c.id;
    // Together with the loop above this rules out unknown references: if all 7 categories are used
    // and one model named an eighth, the set would hold 8.
    EXPECT_EQ(used.size(), categories.size());
}

TEST(ModelCatalogue, SlugsAndIds) {
    EXPECT_EQ(model_viewer_category_slug("clubVehicles"), "club-vehicles");
    // The two directions treat unknown input differently: an unknown id still gives a usable slug,
    // while an unknown slug gives an empty string that the caller can detect. The camel-case id is
    // not accepted as a slug.
    EXPECT_EQ(model_viewer_category_slug("nope"), "goals");
    EXPECT_EQ(model_viewer_category_from_slug("goal-nets"), "goalNets");
    EXPECT_EQ(model_viewer_category_from_slug("goalNets"), "");
}

TEST(ModelCatalogue, Resolve) {
    // A known model decides the category: goals with match-referee resolves to referees. Without a
    // known model the category's default model is taken, and without either the route falls back
    // to goal-classic. The back view survives for players, goalkeepers and referees but becomes
    // front for the bus, the goal and match-manager. View names are case-sensitive, so "Back" also
    // ends as front.
    const struct {
        std::string_view category, model, view;
        std::string_view id, resolved_category, resolved_view, hash;
    } rows[] = {
        {"", "", "", "goal-classic", "goals", "front", "#models?category=goals&model=goal-classic&view=front"},
        {"clubVehicles", "", "back", "club-bus-standard", "clubVehicles", "front",
         "#models?category=club-vehicles&model=club-bus-standard&view=front"},
        {"goals", "match-referee", "back", "match-referee", "referees", "back",
         "#models?category=referees&model=match-referee&view=back"},
        {"managers", "", "back", "match-manager", "managers", "front",
         "#models?category=managers&model=match-manager&view=front"},
        {"goalkeepers", "", "back", "match-goalkeeper", "goalkeepers", "back",
         "#models?category=goalkeepers&model=match-goalkeeper&view=back"},
        {"nowhere", "nothing", "back", "goal-classic", "goals", "front",
         "#models?category=goals&model=goal-classic&view=front"},
        {"players", "", "Back", "match-player", "players", "front",
         "#models?category=players&model=match-player&view=front"},
        {"", "procedural-player", "back", "procedural-player", "players", "back",
         "#models?category=players&model=procedural-player&view=back"},
    };
    for (const auto& row : rows) {
        const ModelViewerRouteResolution r = resolve_model_viewer_route(row.category, row.model, row.view);
        EXPECT_EQ(r.model_id, row.id) << row.hash;
        EXPECT_EQ(r.category, row.resolved_category) << row.hash;
        EXPECT_EQ(r.view, row.resolved_view) << row.hash;
        EXPECT_EQ(r.hash, row.hash);
        // The resolver's own hash is canonical by definition, even for nonsense input. In a parsed
        // route the flag instead says whether the text that was read already had that form.
        EXPECT_TRUE(r.canonical);
    }
}

TEST(ModelCatalogue, ParseHash) {
    // The category is read as a slug, so goalNets is unknown here and falls back to goal-classic.
    // Values are not decoded, which is why match%2Dreferee finds no model. Empty pairs and a key
    // without a value are skipped. The same three values in another order give the same route, but
    // canonical is false because the text differs.
    const struct {
        std::string_view hash;
        bool found;
        std::string_view id;
        bool canonical;
    } rows[] = {
        {"#models", true, "goal-classic", false},
        {"#models?", true, "goal-classic", false},
        {"#models?category=goal-nets", true, "goal-net-balanced", false},
        {"#models?category=goals&model=goal-classic&view=front", true, "goal-classic", true},
        {"#models?category=referees&model=match-referee&view=back", true, "match-referee", true},
        {"#models?view=back&category=referees&model=match-referee", true, "match-referee", false},
        {"#models?category=managers&model=match-manager&view=back", true, "match-manager", false},
        {"#models?category=goalNets", true, "goal-classic", false},
        {"#models?model=match%2Dreferee", true, "goal-classic", false},
        {"#models?&&model=match-player&x", true, "match-player", false},
        {"#modelsx", false, "", false},
        {"#mod", false, "", false},
        {"models?category=goals", false, "", false},
        {"", false, "", false},
    };
    for (const auto& row : rows) {
        const auto r = parse_model_viewer_hash(row.hash);
        // A wrong presence ends the whole test here, so the dereferences below are reached with a
        // value.
        ASSERT_EQ(r.has_value(), row.found) << row.hash;
        if (!r) continue;
        EXPECT_EQ(r->model_id, row.id) << row.hash;
        EXPECT_EQ(r->canonical, row.canonical) << row.hash;
    }
    // Every resolved route reads back as itself.
    for (const auto& m : all_game_model_catalog_entries())
        for (const std::string_view view : {"front", "back"}) {
            // The empty category forces the resolver to derive it from the model id.
            const ModelViewerRouteResolution r = resolve_model_viewer_route("", m.id, view);
            // Comparing the optional with a route also fails when nothing was parsed. A model that
            // has no back view round-trips too, since its hash already says front.
            EXPECT_EQ(parse_model_viewer_hash(r.hash), r) << r.hash;
        }
}

TEST(ModelCatalogue, SquadBrowserHashes) {
    // The name has to be followed by the end of the text or a question mark, so a longer word with
    // the same start is refused.
    for (const auto& [hash, is] : std::initializer_list<std::pair<std::string_view, bool>>{
             {"#squads", true}, {"#squads?", true}, {"#squadsx", false}, {"#squad", false}, {"", false}})
        EXPECT_EQ(is_squad_browser_hash(hash), is) << hash;
    // A repeated key keeps its last value: team=a is replaced by team=c.
    EXPECT_EQ(parse_squad_browser_hash("#squads?team=a&player=b&team=c"), (SquadBrowserRouteState{"c", "b"}));
    EXPECT_EQ(parse_squad_browser_hash("#squads"), SquadBrowserRouteState{});
    // A foreign hash gives the same empty state as a bare "#squads", so the state alone can't tell
    // them apart; is_squad_browser_hash can.
    EXPECT_EQ(parse_squad_browser_hash("#squadsx?team=a"), SquadBrowserRouteState{});
    EXPECT_EQ(parse_squad_browser_hash("#squads?team=Anka%20Spor"), (SquadBrowserRouteState{"Anka%20Spor", ""}));
    // Empty members are left out, and team comes before player. Building encodes the space in Anka
    // Spor as %20, and as parsing keeps %20, a state with such characters does not survive a round
    // trip.
    const struct {
        SquadBrowserRouteState state;
        std::string_view hash;
    } rows[] = {
        {{"", ""}, "#squads"},
        {{"", "p7"}, "#squads?player=p7"},
        {{"Anka Spor", "p10"}, "#squads?team=Anka%20Spor&player=p10"},
        {{"anka-sk", ""}, "#squads?team=anka-sk"},
    };
    for (const auto& row : rows) EXPECT_EQ(build_squad_browser_hash(row.state), row.hash);
}

TEST(ModelCatalogue, UrlEncoding) {
    // Encoding works on bytes, not characters: the two UTF-8 bytes of this one letter become two
    // escapes with upper-case digits.
    EXPECT_EQ(url_encode_simple("\xC3\xBC"), "%C3%BC");
    EXPECT_EQ(url_encode_simple("a b/c"), "a%20b%2Fc");
    EXPECT_EQ(url_encode_simple("Az09-._~"), "Az09-._~");
    EXPECT_EQ(url_encode_simple(""), "");
}

}  // namespace
}  // namespace quor::jov::catalogue_test
