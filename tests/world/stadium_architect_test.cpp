/*
 * Drives stadium upgrades from item lookup through purchase to the entities that appear in a
 * scene. A StadiumArchitectDirector pays for an item, then either applies it to its
 * StadiumBuildState at once or holds it as a project until enough career days pass. That state is
 * the shared data: the maintenance report is computed from it, and the scene pass turns it into
 * tagged pieces and stand colours. A scene pass may be repeated on the same scene, because it
 * takes away its earlier pieces before placing new ones.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/world/stadium_architect.h"

namespace quor {
namespace {

using Corner = StadiumMascotCorner;

// Starting rfind at position 0 lets it match only at the beginning of the tag, so this is a
// starts-with check. The bool adds 0 or 1 to the count, and an empty prefix would count every
// entity.
std::size_t count_prefix(const Scene& scene, std::string_view tag_prefix) {
    std::size_t n = 0;
    for (const Entity& e : scene.entities) n += e.tag.rfind(tag_prefix, 0) == 0;
    return n;
}

TEST(StadiumArchitect, TablesAndLabels) {
    ASSERT_EQ(all_stadium_upgrade_items().size(), 32u);
    const auto seats = find_stadium_upgrade_item("seats-1200");
    // The lookup yields an optional, so this has to stop the test before the lines below
    // dereference it.
    ASSERT_TRUE(seats);
    EXPECT_EQ(seats->label_tr, "1.200 koltuk kapasitesi");
    EXPECT_EQ(seats->level, 1200);
    // Item ids are matched with case, so one capital letter is enough to find nothing.
    EXPECT_FALSE(find_stadium_upgrade_item("Seats-1200"));
    EXPECT_EQ(stadium_category_id(StadiumUpgradeCategory::SeatPaint), "seat-paint");
    EXPECT_EQ(stadium_category_label_tr(static_cast<StadiumUpgradeCategory>(8)), "Zemin");
    EXPECT_EQ(stadium_corner_label_tr(Corner::SouthEast), "Güney-Doğu");
    // A corner value of 7 gets the north-west id, and id text that matches no corner, here through
    // its capitals, also comes back as NorthWest.
    EXPECT_EQ(stadium_corner_id(static_cast<Corner>(7)), "north-west");
    EXPECT_EQ(stadium_corner_from_id("south-west"), Corner::SouthWest);
    EXPECT_EQ(stadium_corner_from_id("South-West"), Corner::NorthWest);

    // A colour parses only as '#' followed by exactly six hex digits in either case. A missing
    // '#', five digits, seven digits or a 'g' gives the fallback whole, with no partly read
    // channels. Expected values are compared exactly, so the parser must divide each byte by 255
    // in float: 0xB3 is 179, which gives about 0.702.
    const Vec3 fallback{0.95f, 0.96f, 0.95f};
    const struct {
        const char* text;
        Vec3 expected;
    } colours[] = {{"#B32637", {0xB3 / 255.0f, 0x26 / 255.0f, 0x37 / 255.0f}},
                   {"#b32637", {0xB3 / 255.0f, 0x26 / 255.0f, 0x37 / 255.0f}},
                   {"b32637", fallback}, {"#b3263", fallback}, {"#b3263g", fallback}, {"#b326370", fallback}};
    for (const auto& c : colours) EXPECT_EQ(parse_hex_color_rgb01(c.text, fallback), c.expected) << c.text;
}

TEST(StadiumArchitect, InstantPurchasesSpendTheBudgetAndGuardCapacity) {
    StadiumArchitectDirector d;
    EXPECT_EQ(d.budget, 45000);
    EXPECT_EQ(d.state.stand_tier_level(), 1);
    EXPECT_TRUE(d.is_item_active("pitch-renovation-basic"));
    EXPECT_TRUE(d.is_item_active("grass-community"));
    EXPECT_FALSE(d.is_item_active("mascot-static-lion"));
    EXPECT_FALSE(d.is_item_active("nope"));

    // The last argument asks for instant completion. The item costs 18500, so 45000 drops to
    // 26500, and 2000 seats lift the stand tier from 1 to 4. An instant purchase also counts as a
    // completed project.
    ASSERT_TRUE(d.start_upgrade_project("seats-2000", Corner::NorthWest, true));
    EXPECT_EQ(d.budget, 26500);
    EXPECT_EQ(d.state.stand_tier_level(), 4);
    EXPECT_EQ(d.completed_projects, 1);

    StadiumArchitectDirector e;
    ASSERT_TRUE(e.start_upgrade_project("seats-1200", Corner::NorthWest, true));
    // With 1200 seats built, a smaller capacity, the same capacity and an unknown id are all
    // refused. The budget check afterwards shows that a refusal costs nothing: only the first 8800
    // is gone.
    EXPECT_FALSE(e.start_upgrade_project("seats-900", Corner::NorthWest, true));
    EXPECT_FALSE(e.start_upgrade_project("seats-1200", Corner::NorthWest, true));
    EXPECT_FALSE(e.start_upgrade_project("unknown", Corner::NorthWest, true));
    EXPECT_EQ(e.budget, 45000 - 8800);

    StadiumArchitectDirector poor;
    poor.budget = 100;
    // An unaffordable item is refused in both modes, and the refusal leaves neither a charge nor a
    // queued project behind.
    EXPECT_FALSE(poor.start_upgrade_project("grass-worn", Corner::NorthWest, true));
    EXPECT_FALSE(poor.start_upgrade_project("grass-worn", Corner::NorthWest, false));
    EXPECT_EQ(poor.budget, 100);
    EXPECT_TRUE(poor.projects.empty());
}

TEST(StadiumArchitect, QueuedProjectsFinishAfterTheirDays) {
    StadiumArchitectDirector d;
    ASSERT_TRUE(d.start_upgrade_project("seats-900", Corner::NorthWest, false));  // 7 days
    // The price is taken when the project is queued, not when it finishes.
    EXPECT_EQ(d.budget, 45000 - 4500);
    EXPECT_TRUE(d.has_active_project_in_category(StadiumUpgradeCategory::Capacity));
    EXPECT_FALSE(d.start_upgrade_project("seats-2000", Corner::NorthWest, false));  // category busy
    EXPECT_TRUE(d.start_upgrade_project("seats-1200", Corner::NorthWest, true));    // instant ignores the queue
    ASSERT_TRUE(d.start_upgrade_project("grass-hybrid", Corner::NorthWest, false));  // 9 days
    EXPECT_EQ(d.advance_career_days(0), 0);
    EXPECT_EQ(d.advance_career_days(-3), 0);
    // Two steps of 3 days leave both projects at 6 days, short of 7 and 9. The third step brings
    // them to 9, so both finish in that call and the return value counts them.
    EXPECT_EQ(d.advance_career_days(3), 0);
    EXPECT_EQ(d.advance_career_days(3), 0);
    EXPECT_EQ(d.projects.front().elapsed_days, 6);
    EXPECT_EQ(d.advance_career_days(3), 2);
    EXPECT_TRUE(d.projects.empty());
    // The instant seats-1200 purchase is counted together with the two queued projects.
    EXPECT_EQ(d.completed_projects, 3);
    EXPECT_EQ(d.state.seat_capacity, 1200);  // the larger capacity stays
    EXPECT_EQ(d.state.grass_style, "hybrid");

    // The goal and mascot items are in different categories, so both can wait in the queue at
    // once.
    ASSERT_TRUE(d.start_upgrade_project("goal-jov", Corner::NorthWest, false));
    ASSERT_TRUE(d.start_upgrade_project("mascot-live-lion", Corner::SouthEast, false));
    EXPECT_EQ(d.complete_all_projects(), 2);
    EXPECT_EQ(d.state.goal_net, "diamond");
    // Mascot slots are indexed by corner, and SouthEast is slot 3.
    EXPECT_EQ(d.state.mascots[3].mascot_id, "live-lion");
    EXPECT_TRUE(d.state.mascots[3].live);

    // A mascot can be bought again for another corner and replaces a corner's mascot.
    ASSERT_TRUE(d.start_upgrade_project("mascot-live-lion", Corner::NorthWest, true));
    // The static eagle takes the SouthEast slot from the live lion. The lion bought for NorthWest
    // remains, which leaves one mascot of each kind.
    ASSERT_TRUE(d.start_upgrade_project("mascot-static-eagle", Corner::SouthEast, true));
    EXPECT_EQ(d.state.live_mascot_count(), 1);
    EXPECT_EQ(d.state.static_mascot_count(), 1);

    d.reset_starter_stadium();
    EXPECT_EQ(d.budget, 45000);
    EXPECT_EQ(d.completed_projects, 0);
    EXPECT_EQ(d.state.seat_capacity, 600);
    EXPECT_TRUE(d.projects.empty());
}

TEST(StadiumArchitect, MaintenanceCapsLinesWithoutAGroundskeeper) {
    StadiumBuildState state;
    state.line_visibility = 100;
    // Without a groundskeeper, visibility 100 is held down to 28, and the alpha is that value over
    // 100. The last argument acts as a price per seat: 600 seats at 20 give 12000.
    StadiumMaintenanceReport r = evaluate_stadium_maintenance(state, false, 20);
    EXPECT_EQ(r.pitch_condition, "muddy");
    EXPECT_EQ(r.line_visibility, 28);
    EXPECT_FLOAT_EQ(r.line_alpha, 0.28f);
    EXPECT_EQ(r.max_gross_per_match, 600 * 20);

    state.line_visibility = 10;
    state.seat_capacity = 2000;
    // A groundskeeper lifts the cap but does not raise poor lines, so 10 stays 10. The alpha has a
    // floor, giving 0.18 where 10 / 100 would give 0.10. The price of 55 is held to 40, so 2000
    // seats give 80000.
    r = evaluate_stadium_maintenance(state, true, 55);
    EXPECT_TRUE(r.groundskeeper);
    EXPECT_EQ(r.pitch_condition, "worn");
    EXPECT_EQ(r.line_visibility, 10);
    EXPECT_FLOAT_EQ(r.line_alpha, 0.18f);
    EXPECT_EQ(r.max_gross_per_match, 2000 * 40);
    // A price of 0 counts as 1, and below, a capacity of 100 counts as 600, so the gross cannot
    // fall to nothing through either input.
    EXPECT_EQ(evaluate_stadium_maintenance(state, true, 0).max_gross_per_match, 2000);
    state.seat_capacity = 100;
    EXPECT_EQ(evaluate_stadium_maintenance(state, true, 1).max_gross_per_match, 600);
}

TEST(StadiumArchitect, SceneUpgradesReplaceTheirPiecesAndRecolourStands) {
    Scene scene("Stadium");
    // The four base entities cover the ways a stand is recognised: a name that merely ends in
    // "Stand", a name that begins with it, an unrelated name, and an unrelated name carrying the
    // tag "Stand". The second and the last are recoloured.
    for (const char* name : {"North Stand", "Stand Upper", "Pitch"}) scene.spawn(name, {});
    scene.spawn("Seats", {});
    scene.entities.back().tag = "Stand";

    StadiumArchitectDirector d;
    ASSERT_TRUE(d.start_upgrade_project("seats-2000", Corner::NorthWest, true));
    ASSERT_TRUE(d.start_upgrade_project("seat-paint-red", Corner::NorthWest, true));
    ASSERT_TRUE(d.start_upgrade_project("mascot-static-lion", Corner::NorthWest, true));
    ASSERT_TRUE(d.start_upgrade_project("mascot-static-ball", Corner::NorthEast, true));
    ASSERT_TRUE(d.start_upgrade_project("mascot-live-eagle", Corner::SouthEast, true));
    const Vec3 club{0.1f, 0.2f, 0.9f};
    const StadiumSceneUpgradeResult first = apply_stadium_upgrades_to_scene(scene, d.state, club);
    // The second pass runs before any check, so the scene counts below hold only if it removed the
    // first pass's 16 pieces. Otherwise 32 would be present.
    const StadiumSceneUpgradeResult again = apply_stadium_upgrades_to_scene(scene, d.state, club);
    EXPECT_EQ(again.spawned, first.spawned);
    EXPECT_EQ(first.tier, 4);
    EXPECT_EQ(first.spawned, 10u + 6u);
    // Recoloured stands count as structures although nothing is spawned for them, so this total is
    // made of the two stands plus four spawned pieces.
    EXPECT_EQ(first.structures, 2u + 4u);
    EXPECT_EQ(first.led_boards, 4u);
    EXPECT_EQ(first.mascots, 3u);
    EXPECT_EQ(count_prefix(scene, "StadiumArch"), 16u);
    EXPECT_EQ(scene.entities.size(), 4u + 16u);

    const Vec3 red = parse_hex_color_rgb01("#b32637", {});
    EXPECT_NE(scene.entities[0].material.base_color[0], red.x);  // "North Stand" keeps its colour
    // The bought seat paint wins over the club colour, whose red is 0.1.
    EXPECT_EQ(scene.entities[1].material.base_color[0], red.x);
    EXPECT_NE(scene.entities[2].material.base_color[0], red.x);
    EXPECT_EQ(scene.entities[3].material.base_color[0], red.x);

    // The checks inside the loop run only for an entity whose name matches, so these flags make a
    // missing ball or eagle fail the test.
    bool found_ball = false;
    bool found_eagle = false;
    for (const Entity& e : scene.entities) {
        if (e.name == "StadiumMascot_north-east_static-ball") {
            found_ball = true;
            EXPECT_STREQ(e.mesh->key(), "soccer_ball");
        }
        if (e.name == "StadiumMascot_south-east_live-eagle") {
            found_eagle = true;
            EXPECT_STREQ(e.mesh->key(), "cylinder");
            EXPECT_FLOAT_EQ(e.material.emissive[0], 0.441f);
            EXPECT_EQ(e.transform.position.x, 55.5);
        }
        if (e.name == "StadiumJumbotron_West") {
            // The jumbotron glows in the club colour: blue 0.9 times 1.8 gives 1.62, whatever the
            // seat paint is.
            EXPECT_FLOAT_EQ(e.material.emissive[2], 0.9f * 1.8f);
        }
    }
    EXPECT_TRUE(found_ball);
    EXPECT_TRUE(found_eagle);

    // A tier-1 stadium with no mascots only recolours the stands.
    const StadiumSceneUpgradeResult plain = apply_stadium_upgrades_to_scene(scene, StadiumBuildState{}, club);
    // The default state needs no pieces, so this pass still clears the earlier 16 and leaves the
    // four base entities.
    EXPECT_EQ(plain.tier, 1);
    EXPECT_EQ(plain.spawned, 0u);
    EXPECT_EQ(plain.structures, 2u);
    EXPECT_EQ(scene.entities.size(), 4u);
}

}  // namespace
}  // namespace quor
