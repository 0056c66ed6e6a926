/*
 * Pins down the two ready-made football venues, the full stadium and the five-a-side cage, by
 * building each scene and looking up its entities by name. Positions, tags, lights and physics are
 * compared with worked-out values. The order of entities matters as well, since ids and list
 * positions show which part was built first. The last case feeds the stadium through the upgrade
 * pass and expects its own entities to come back untouched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/world/crowd_tifo.h"
#include "engine/world/stadium_architect.h"
#include "engine/world/venue_templates.h"

namespace quor {
namespace {

// The pointers refer into the scene's own entity list, so they hold only while that scene lives
// and its list is not changed. They keep list order, which lets callers take the first or second
// match by index.
std::vector<const Entity*> all_named(const Scene& scene, std::string_view name) {
    std::vector<const Entity*> out;
    for (const Entity& e : scene.entities)
        if (e.name == name) out.push_back(&e);
    return out;
}

// Expects exactly one match but does not stop the test when that fails. With several matches the
// first is returned. With none, a static default entity keeps the returned reference valid, so the
// caller's comparisons can still run.
const Entity& only_named(const Scene& scene, std::string_view name) {
    const auto found = all_named(scene, name);
    EXPECT_EQ(found.size(), 1u) << name;
    static const Entity kMissing;
    return found.empty() ? kMissing : *found.front();
}

TEST(VenueTemplates, DesignatedHomeFigureIsThePlayerAndItsAwayCounterpartIsNot) {
    // Each case owns its scene, so references to its entities remain good for the whole loop.
    struct Case {
        Scene scene;
        std::string_view player;
        std::string_view counterpart;
        float walk, sprint;
    };
    const Case cases[] = {
        {build_football_stadium_scene(), "Castelmar #10", "Lowmere #10", 7.5f, 10.2f},
        {build_five_vs_five_cage_scene(), "Home 5v5 #5", "Away 5v5 #5", 7.6f, 10.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene.name);
        const auto player = c.scene.active_player_entity();
        // The id and the optional parts are asserted because the lines after them dereference
        // those values.
        ASSERT_TRUE(player.has_value());
        const Entity& p = *c.scene.get(*player);
        EXPECT_EQ(p.name, c.player);
        EXPECT_EQ(p.tag, "HomePlayer");
        ASSERT_TRUE(p.character && p.physics);
        EXPECT_FLOAT_EQ(p.character->walk_speed_mps, c.walk);
        EXPECT_FLOAT_EQ(p.character->sprint_speed_mps, c.sprint);
        EXPECT_FLOAT_EQ(p.character->jump_velocity, 6.0f);
        EXPECT_EQ(p.physics->kind, RigidBodyKind::Dynamic);
        EXPECT_EQ(p.physics->shape, ColliderKind::CapsuleY);
        EXPECT_FLOAT_EQ(p.physics->mass_kg, 75.0f);
        const Entity& away = only_named(c.scene, c.counterpart);
        EXPECT_FALSE(away.character.has_value());
        EXPECT_FALSE(away.physics.has_value());
        // Counting over the whole scene shows that no figure besides the chosen one can be
        // controlled, which the check on one counterpart alone would not prove.
        std::size_t characters = 0;
        for (const Entity& e : c.scene.entities) characters += e.character.has_value();
        EXPECT_EQ(characters, 1u);
    }
}

TEST(VenueTemplates, StadiumGeometryMatchesTheLayout) {
    const Scene scene = build_football_stadium_scene();
    // The exact total catches a piece added or dropped anywhere, even one that no name lookup
    // below asks for.
    ASSERT_EQ(scene.entities.size(), 80u);
    EXPECT_EQ(scene.entities.front().name, "Football Pitch (105x68m)");
    EXPECT_EQ(scene.entities.back().name, "Lowmere #11");
    EXPECT_EQ(scene.environment.weather, WeatherKind::GoldenSunset);
    EXPECT_FLOAT_EQ(scene.environment.time_of_day_hours, 19.6f);

    // Centre circle: piece 0 at θ = 11.25°, turned by −11.25° about the vertical axis.
    const auto segs = all_named(scene, "Center Circle Seg");
    ASSERT_EQ(segs.size(), 16u);
    const Entity& seg0 = *segs.front();
    // The circle's radius is 9.15: 9.15 * cos(11.25°) is 8.974 and 9.15 * sin(11.25°) is 1.785.
    // Sixteen pieces cover about 3.59 of arc each, so a length of 3.65 makes neighbours overlap
    // slightly and leaves no gaps.
    EXPECT_NEAR(seg0.transform.position.x, 8.974, 5e-4);
    EXPECT_NEAR(seg0.transform.position.y, 0.026, 1e-12);
    EXPECT_NEAR(seg0.transform.position.z, 1.785, 5e-4);
    EXPECT_NEAR(seg0.transform.euler_degrees().y, -11.25f, 1e-3f);
    EXPECT_EQ(seg0.transform.scale, (Vec3{0.15f, 0.02f, 3.65f}));
    EXPECT_EQ(seg0.tag, "Prop");

    // The fourth floodlight at (56, 26, 38) aims at the centre spot.
    const Entity& flood = only_named(scene, "Floodlight Tower 4");
    EXPECT_EQ(flood.transform.position, (DVec3{56, 26, 38}));
    ASSERT_TRUE(flood.point_light.has_value());
    EXPECT_TRUE(flood.point_light->is_spot);
    // The direction is the position negated and divided by its length: the length is about 72.5,
    // so x is -56 / 72.5, or -0.772.
    EXPECT_NEAR(flood.point_light->spot_dir.x, -0.772f, 5e-4f);
    EXPECT_NEAR(flood.point_light->spot_dir.y, -0.359f, 5e-4f);
    EXPECT_NEAR(flood.point_light->spot_dir.z, -0.524f, 5e-4f);
    EXPECT_FLOAT_EQ(flood.material.emissive[1], 0.96f * 3.2f);

    // Ends: home first at negative x, each closed by its net.
    const auto posts = all_named(scene, "Goal Post L");
    ASSERT_EQ(posts.size(), 2u);
    // Both posts share one name, so only list order tells the ends apart: index 0 is the home end
    // and index 1 the away end.
    EXPECT_EQ(posts[0]->transform.position, (DVec3{-52.5, 1.22, -3.66}));
    EXPECT_EQ(posts[1]->transform.position, (DVec3{52.5, 1.22, -3.66}));
    const Entity& home_net = only_named(scene, "Home Goal Net (Cloth)");
    const Entity& away_net = only_named(scene, "Away Goal Net (Cloth)");
    EXPECT_EQ(home_net.tag, "GoalNetHome");
    EXPECT_EQ(home_net.mesh->asset_id, "goal_net_home");
    EXPECT_EQ(home_net.transform.position, (DVec3{-52.5, 0, 0}));
    EXPECT_EQ(away_net.tag, "GoalNetAway");
    EXPECT_EQ(away_net.mesh->asset_id, "goal_net_away");
    EXPECT_FLOAT_EQ(away_net.material.base_color[3], 0.56f);
    // Ids grow in the order of spawning. The home net having a lower id than the away post shows
    // that the home end is finished before the away end begins.
    EXPECT_LT(home_net.id, posts[1]->id);
    EXPECT_EQ(all_named(scene, "Corner Flag").size(), 4u);
    EXPECT_EQ(all_named(scene, "Penalty Spot")[0]->tag, "Prop");

    const Entity& ball = only_named(scene, "Match Ball");
    EXPECT_EQ(ball.tag, "Ball");
    ASSERT_TRUE(ball.physics.has_value());
    EXPECT_EQ(ball.physics->shape, ColliderKind::Sphere);
    EXPECT_FLOAT_EQ(ball.physics->radius, 0.22f);
    EXPECT_FLOAT_EQ(ball.physics->restitution, 0.65f);

    // Figures: home i then away i, clips Idle for the keeper and Run with staggered times after.
    const Entity& home3 = only_named(scene, "Castelmar #3");
    EXPECT_EQ(home3.animation->active_clip, "Run");
    // The stagger counts from zero, so shirt number 3 starts at 2 * 0.17 = 0.34 seconds into its
    // clip.
    EXPECT_FLOAT_EQ(home3.animation->time_sec, 2 * 0.17f);
    EXPECT_EQ(only_named(scene, "Lowmere #1").animation->active_clip, "Idle");
    EXPECT_EQ(only_named(scene, "Lowmere #3").transform.position, (DVec3{30, 0.05, -18}));

    // The crowd is the default tifo batch, unchanged.
    ASSERT_EQ(scene.instance_batches.size(), 1u);
    // Comparing whole batches ties the stadium to the default crowd settings, so a change to
    // either side alone shows up here.
    EXPECT_TRUE(scene.instance_batches[0] == build_stadium_crowd_tifo(CrowdTifoSpec{}));
    EXPECT_LE(scene.instance_batches[0].items.size(), kStadiumCrowdSeatCount);
}

TEST(VenueTemplates, CageGeometryMatchesTheLayout) {
    const Scene scene = build_five_vs_five_cage_scene();
    ASSERT_EQ(scene.entities.size(), 73u);
    EXPECT_TRUE(scene.instance_batches.empty());
    EXPECT_FLOAT_EQ(scene.environment.ambient_intensity, 0.65f);

    EXPECT_EQ(only_named(scene, "Away 5v5 #3").transform.position, (DVec3{6.5, 0.05, 5.8}));
    // The cage uses a wider stagger than the stadium, 0.27 seconds for each figure.
    EXPECT_FLOAT_EQ(only_named(scene, "Away 5v5 #3").animation->time_sec, 2 * 0.27f);

    const auto segs = all_named(scene, "Center Circle Seg");
    ASSERT_EQ(segs.size(), 16u);
    // The circle comes before the ends in the cage.
    EXPECT_LT(segs.back()->id, all_named(scene, "Penalty Front")[0]->id);

    const Entity& west = only_named(scene, "West Kickboard");
    EXPECT_EQ(west.tag, "Kickboard");
    ASSERT_TRUE(west.physics.has_value());
    // Half extents are half the full size, so the board is 24.9 long and 1.1 high. Its centre
    // height equals its half height, which puts its lower edge on the ground.
    EXPECT_EQ(west.physics->half_extents, (Vec3{0.12f, 0.55f, 12.45f}));
    EXPECT_EQ(west.transform.position, (DVec3{-22.55, 0.55, 0}));

    const Entity& fence = only_named(scene, "North Cage Fence");
    // Unlike the kickboard, the fence has no physics body and so is scenery only.
    EXPECT_FALSE(fence.physics.has_value());
    EXPECT_EQ(fence.tag, "Prop");

    const Entity& led = only_named(scene, "Halı Saha LED 1");
    ASSERT_TRUE(led.point_light.has_value());
    const Vec3 d = led.point_light->spot_dir;
    // (−0.45 × −22.6, −9.2, −0.72 × −12.4) normalised.
    const double lx = 10.17, ly = -9.2, lz = 8.928;
    const double len = std::sqrt(lx * lx + ly * ly + lz * lz);
    EXPECT_NEAR(d.x, lx / len, 1e-5);
    EXPECT_NEAR(d.y, ly / len, 1e-5);
    EXPECT_NEAR(d.z, lz / len, 1e-5);
    EXPECT_FLOAT_EQ(led.point_light->spot_cone_deg, 64.0f);
    EXPECT_EQ(only_named(scene, "Cage Mast 6").transform.position, (DVec3{22.6, 4.6, 12.4}));

    const Entity& net = only_named(scene, "5v5 Away Goal Net (Cloth)");
    EXPECT_EQ(net.transform.position, (DVec3{21, 0, 0}));
    EXPECT_EQ(net.tag, "GoalNetAway");
    EXPECT_FLOAT_EQ(only_named(scene, "Match Ball").physics->restitution, 0.62f);
}

TEST(VenueTemplates, StadiumUpgradesLeaveTheFourNamedStandsAndTheVenueAlone) {
    Scene scene = build_football_stadium_scene();
    // The pass edits the scene in place, so a full copy is needed for comparison.
    const Scene before = scene;
    StadiumBuildState state;
    const StadiumSceneUpgradeResult result = apply_stadium_upgrades_to_scene(scene, state, Vec3{0.9f, 0.1f, 0.1f});
    // The loop below indexes both lists, so the size is asserted first. Comparing by position also
    // requires new pieces to be added after the venue's own entities.
    ASSERT_EQ(scene.entities.size(), before.entities.size() + result.spawned);
    // The stands are called things like "North Stand" and do not carry the tag "Stand", so the
    // recolouring passes them by. The strong red passed in would show on any entity it touched.
    for (std::size_t i = 0; i < before.entities.size(); ++i) EXPECT_TRUE(scene.entities[i] == before.entities[i]) << i;
}

}  // namespace
}  // namespace quor
