/*
 * Builds club campus scenes from different specs and reads their entities back by name and tag.
 * The fixed room, station and floor tables are checked first, since the totals and heights used
 * later rest on them. Tags tie a storey's pieces to its floor, which is how the cutaway hides the
 * floors above the chosen one. Adding or removing a campus piece therefore changes the exact
 * totals here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/scene/scene.h"
#include "engine/world/facility_campus.h"

namespace quor {
namespace {

// Returns the first entity with exactly this name, or null. The pointer reaches into the scene's
// own list, so it holds only while the scene lives and that list is unchanged.
const Entity* find_named(const Scene& scene, std::string_view name) {
    for (const Entity& e : scene.entities)
        if (e.name == name) return &e;
    return nullptr;
}

std::size_t count_tag(const Scene& scene, std::string_view tag) {
    std::size_t n = 0;
    for (const Entity& e : scene.entities) n += e.tag == tag;
    return n;
}

TEST(FacilityCampus, TablesAndLookups) {
    ASSERT_EQ(all_facility_rooms().size(), 33u);
    EXPECT_EQ(facility_rooms_on_floor(0).size(), 15u);
    EXPECT_EQ(facility_rooms_on_floor(1).size(), 4u);
    EXPECT_EQ(facility_rooms_on_floor(2).size(), 4u);
    EXPECT_EQ(facility_rooms_on_floor(3).size(), 10u);
    // An unknown floor gives an empty list here, while facility_floor_elevation_y holds its index
    // to 0..3, so 9 gives 11.76 and -2 gives 0.
    EXPECT_TRUE(facility_rooms_on_floor(4).empty());
    const auto room = find_facility_room("lower-recovery-studio");
    ASSERT_TRUE(room);
    EXPECT_FLOAT_EQ(room->floor_y, 3.46f);
    EXPECT_FLOAT_EQ(room->center_x, 15.75f);
    EXPECT_EQ(room->label_tr, "Rejenerasyon Alanı");
    EXPECT_FALSE(find_facility_room("Lobby"));

    const auto darts = find_facility_minigame("darts");
    ASSERT_TRUE(darts);
    EXPECT_EQ(darts->id, find_facility_minigame("lower-lounge-darts")->id);
    EXPECT_FALSE(find_facility_minigame("Darts"));
    EXPECT_EQ(all_career_facility_upgrades()[3].cost, 15000);
    EXPECT_EQ(all_career_facility_upgrades()[11].id, "console");

    // Floors lie at 0, 3.46, 7.76 and 11.76, and a height halfway between two goes to the lower:
    // 1.73 is floor 0 and 9.76 is floor 2. Infinity gives 0, not the top floor that 100 gives.
    const struct {
        float y;
        int floor;
    } heights[] = {{1.73f, 0}, {1.74f, 1}, {100.0f, 3}, {-5.0f, 0}, {9.76f, 2},
                   {std::numeric_limits<float>::quiet_NaN(), 0}, {std::numeric_limits<float>::infinity(), 0}};
    for (const auto& h : heights) EXPECT_EQ(nearest_facility_floor_index(h.y), h.floor) << h.y;
    EXPECT_FLOAT_EQ(facility_floor_elevation_y(9), 11.76f);
    EXPECT_FLOAT_EQ(facility_floor_elevation_y(-2), 0.0f);
}

TEST(FacilityCampus, TemplateCampusShowsAllFloorsWithTheRoofHidden) {
    const Scene scene = build_club_facility_campus_scene({});
    EXPECT_EQ(scene.name, "JOV 2027 — 4-Story Club Facility Campus");
    EXPECT_FLOAT_EQ(scene.environment.time_of_day_hours, 14.5f);
    EXPECT_FLOAT_EQ(scene.environment.cloud_coverage, 0.28f);
    // Grounds, plaza, 9 training pieces, per floor slab + corridor + 6 columns + 2 per room,
    // 2 terraces and 11 stations, the desk, annex, roof, crest and manager.
    const std::size_t expected = 2 + 9 + 4 * 8 + 2 * 33 + 2 + 11 + 1 + 4;
    EXPECT_EQ(scene.entities.size(), expected);
    // Slab, corridor and six columns, then two pieces for each of the ten rooms, make 28. The desk
    // stands on floor 2, at 7.76, so it is not counted.
    EXPECT_EQ(count_tag(scene, "FacilityFloor3"), 8u + 20u);
    EXPECT_EQ(count_tag(scene, "Ball"), 1u);
    for (const Entity& e : scene.entities) EXPECT_EQ(e.visible, e.tag != "FacilityRoof") << e.name;

    const Entity* sign = find_named(scene, "Sign: locker-room");
    ASSERT_TRUE(sign);
    EXPECT_NEAR(sign->transform.position.z, -9.5 + 7 - 0.15, 1e-6);
    EXPECT_FLOAT_EQ(sign->transform.scale.x, 5.5f);
    EXPECT_FLOAT_EQ(find_named(scene, "Sign: lower-player-lounge")->transform.scale.x, 6.0f);
    EXPECT_NEAR(sign->material.emissive[0], 1.15f * 0x35 / 255.0f, 1e-6);
    const Entity* desk = find_named(scene, "President Executive Desk");
    ASSERT_TRUE(desk);
    EXPECT_FLOAT_EQ(desk->transform.scale.x, 3.2f);
    EXPECT_NEAR(desk->transform.position.y, 7.76 + 0.45, 1e-5);

    const Entity* manager = find_named(scene, "Club Manager (Player)");
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->tag, "FacilityManager");
    ASSERT_TRUE(manager->character);
    EXPECT_TRUE(manager->character->is_player_controlled);
    EXPECT_FLOAT_EQ(manager->character->sprint_speed_mps, 8.2f);
    ASSERT_TRUE(manager->physics);
    EXPECT_EQ(manager->physics->shape, ColliderKind::CapsuleY);
    EXPECT_FLOAT_EQ(manager->physics->mass_kg, 75.0f);
    ASSERT_TRUE(manager->animation);
    EXPECT_EQ(manager->animation->active_clip, "Idle");
    EXPECT_STREQ(manager->mesh->key(), "humanoid_demo");
    const Entity* slab = find_named(scene, "HQ Floor Slab L1");
    ASSERT_TRUE(slab && slab->physics);
    EXPECT_FLOAT_EQ(slab->physics->half_extents.x, 30.5f);
    EXPECT_FLOAT_EQ(slab->physics->half_extents.y, 0.08f);
}

TEST(FacilityCampus, FloorCountIsHeldAndTheAnnexFollowsTheTopFloor) {
    FacilityCampusSpec spec;
    // Zero is held to one floor, as 9 is held to four further down. The top floor is then at
    // height 0, so the annex exists but has no height, and the desk is absent because floor 2 is
    // not built.
    spec.unlocked_floors = 0;
    spec.include_training_pitch = false;
    spec.president_office_tier = "ultra";
    const Scene one = build_club_facility_campus_scene(spec);
    EXPECT_EQ(count_tag(one, "FacilityFloor1"), 0u);
    EXPECT_EQ(count_tag(one, "Ball"), 0u);
    EXPECT_FALSE(find_named(one, "President Executive Desk"));
    const Entity* annex = find_named(one, "East Stair Circulation Annex");
    ASSERT_TRUE(annex);
    EXPECT_EQ(annex->transform.position.y, 0.0);
    EXPECT_EQ(annex->transform.scale.y, 0.0f);
    EXPECT_NEAR(find_named(one, "HQ Roof Deck & Club Beacon")->transform.position.y, 0.15, 1e-9);

    spec.unlocked_floors = 9;
    const Scene four = build_club_facility_campus_scene(spec);
    EXPECT_GT(count_tag(four, "FacilityFloor3"), 0u);
    const Entity* desk = find_named(four, "President Executive Desk");
    ASSERT_TRUE(desk);
    EXPECT_FLOAT_EQ(desk->transform.scale.x, 4.4f);
    EXPECT_FLOAT_EQ(desk->material.metallic, 0.85f);
    spec.president_office_tier = "basic";
    // The scene is a temporary that lives to the end of this full expression, so the pointer is
    // read in time. Keeping the pointer for a later statement would leave it dangling.
    EXPECT_FLOAT_EQ(find_named(build_club_facility_campus_scene(spec), "President Executive Desk")->transform.scale.x,
                    2.2f);
}

TEST(FacilityCampus, CutawayHidesFloorsAboveAndTheRoof) {
    Scene scene = build_club_facility_campus_scene({});
    // Starts hidden so that a change would show: reading only the first digit of the tag would
    // take it for floor 1 and make it visible.
    scene.spawn("Odd Tag", {});
    scene.entities.back().tag = "FacilityFloor12";
    scene.entities.back().visible = false;

    apply_facility_floor_cutaway(scene, 2, true);
    for (const Entity& e : scene.entities) {
        if (e.tag == "FacilityFloor3" || e.tag == "FacilityRoof") {
            EXPECT_FALSE(e.visible) << e.name;
        }
        if (e.tag == "FacilityFloor2" || e.tag == "FacilityExterior" || e.tag == "FacilityManager") {
            EXPECT_TRUE(e.visible) << e.name;
        }
    }
    EXPECT_FALSE(scene.entities.back().visible);  // the two-digit tag is left alone

    // The result counts the entities left visible, without the hidden odd one. The flag lets the
    // roof show only at the top floor: (3, true) gives all 127, while (5, false) loses the two
    // roof pieces and gives 125.
    const std::size_t all_but_odd = scene.entities.size() - 1;
    EXPECT_EQ(apply_facility_floor_cutaway(scene, 3, true), all_but_odd);
    EXPECT_EQ(apply_facility_floor_cutaway(scene, 5, false), all_but_odd - 2);
    const std::size_t floor0 = apply_facility_floor_cutaway(scene, 0, true);
    EXPECT_EQ(floor0, all_but_odd - 2 - count_tag(scene, "FacilityFloor1") - count_tag(scene, "FacilityFloor2") -
                          count_tag(scene, "FacilityFloor3"));
}

TEST(FacilityCampus, FurnitureStandsOnItsHeldFloor) {
    Scene scene("Props");
    // Only x and z of the requested position are kept. The 99 gives way to the held floor's height
    // plus an offset for the kind, so a sofa asked for on floor 7 stands at 11.76 + 0.41 = 12.17.
    // "Sofa" with a capital is unknown and becomes a table.
    const struct {
        const char* kind;
        int floor;
        const char* name;
        const char* tag;
        double y;
    } cases[] = {
        {"sofa", 7, "Facility Lounge Sofa", "FacilityFloor3", 11.76 + 0.41},
        {"plant", -1, "Facility Plant", "FacilityFloor0", 0.675},
        {"table", 1, "Facility Table", "FacilityFloor1", 3.46 + 0.39},
        {"Sofa", 2, "Facility Table", "FacilityFloor2", 7.76 + 0.39},
        {"trophy_case", 0, "Club Trophy Showcase", "FacilityFloor0", 0.975},
    };
    for (const auto& c : cases) {
        const std::uint64_t id = spawn_facility_furniture_prop(scene, c.kind, c.floor, {3, 99, -4});
        const Entity* e = scene.get(id);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->name, c.name);
        EXPECT_EQ(e->tag, c.tag);
        EXPECT_NEAR(e->transform.position.y, c.y, 1e-5) << c.kind;
        EXPECT_EQ(e->transform.position.x, 3.0);
        EXPECT_EQ(e->transform.position.z, -4.0);
    }
    // Ids count up from 1 in a new scene, so 2 is the plant and 5 the trophy case.
    EXPECT_STREQ(scene.get(2)->mesh->key(), "cylinder");
    EXPECT_FLOAT_EQ(scene.get(5)->material.emissive[0], 1.127f);
}

}  // namespace
}  // namespace quor
