// Staging plans applied to a scene: cleared tags, changes by name and by tag, added and placed entities.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"

namespace quor {
namespace {

// Shared by the tests so that an entity's whole material can be compared with the one its plan
// asked for.
const MaterialPbr kRed = staging_material({1.0f, 0.0f, 0.0f, 1.0f}, 0.1f, 0.25f, {0.65f, 0.0f, 0.0f});

// Spawns an entity and then overwrites the tag it was given, returning its id. The tests rely on
// the spawn order to find entities by index.
std::uint64_t tagged(Scene& scene, const std::string& name, const std::string& tag) {
    const std::uint64_t id = scene.spawn(name, Transform64{});
    scene.get(id)->tag = tag;
    return id;
}

TEST(StagingPlan, ClearedTagsGoFirstSoStagingTwiceReplacesInsteadOfDoubling) {
    Scene scene;
    scene.spawn_mesh("keep", Transform64{}, builtin_mesh(MeshKind::Cube), kRed);
    StagingPlan plan;
    plan.clear_tag("Preview");
    for (int k = 0; k < 3; ++k)
        plan.add("P" + std::to_string(k), staging_transform({1.0 * k, 0, 0}, {1, 1, 1}), builtin_mesh(MeshKind::Sphere),
                 kRed, "Preview");
    EXPECT_EQ(apply_staging_plan(scene, plan), 3u);
    // The second run removes the three previews before adding three new ones. Only the added ones
    // count, so it returns 3 again, and the scene holds keep plus three, not seven.
    EXPECT_EQ(apply_staging_plan(scene, plan), 3u);
    ASSERT_EQ(scene.entities.size(), 4u);
    EXPECT_EQ(scene.entities[0].name, "keep");
    EXPECT_EQ(tagged_ids(scene, "Preview").size(), 3u);
    const Entity* p2 = find_by_name(scene, "P2");
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(p2->transform.position.x, 2.0);
    EXPECT_EQ(p2->mesh->kind, MeshKind::Sphere);
    EXPECT_EQ(p2->material, kRed);
    EXPECT_EQ(scene.entities[3].name, "P2");  // added in plan order
    EXPECT_EQ(find_by_name(scene, "nope"), nullptr);

    StagingPlan clear_only;
    clear_only.clear_tag("Preview");
    // Removing entities adds nothing to the count, even though three go here.
    EXPECT_EQ(apply_staging_plan(scene, clear_only), 0u);
    EXPECT_EQ(scene.entities.size(), 1u);
    EXPECT_EQ(apply_staging_plan(scene, StagingPlan{}), 0u);
}

TEST(StagingPlan, APlacedEntityMovesTheOneOfItsNameAndKeepsItsTagAndMesh) {
    Scene scene;
    StagingPlan first;
    first.place("Marker_00", staging_transform({1, 2, 3}, {1, 1, 1}), builtin_mesh(MeshKind::Sphere), kRed, "Marker");
    // No entity has this name yet, so placing creates one, and it counts as 1 just as a later move
    // does.
    EXPECT_EQ(apply_staging_plan(scene, first), 1u);
    ASSERT_EQ(scene.entities.size(), 1u);
    // Differs from the tag in the second plan, so the check below can tell a kept tag from a
    // rewritten one.
    scene.entities[0].tag = "Custom";
    const MaterialPbr blue = staging_material({0, 0, 1, 1}, 0.1f, 0.55f, {0, 0, 0});
    StagingPlan again;
    again.place("Marker_00", staging_transform({4, 5, 6}, {2, 2, 2}), builtin_mesh(MeshKind::Cube), blue, "Marker");
    // The name is found, so the transform and material are replaced while the Cube and the Marker
    // tag of the second plan are ignored.
    EXPECT_EQ(apply_staging_plan(scene, again), 1u);
    ASSERT_EQ(scene.entities.size(), 1u);
    EXPECT_EQ(scene.entities[0].tag, "Custom");
    EXPECT_EQ(scene.entities[0].mesh->kind, MeshKind::Sphere);
    EXPECT_EQ(scene.entities[0].transform.position.z, 6.0);
    EXPECT_EQ(scene.entities[0].transform.scale.x, 2.0f);
    EXPECT_EQ(scene.entities[0].material, blue);
}

TEST(StagingPlan, ChangesReachTheNthPickedEntityOrEveryOneFromThereOn) {
    Scene scene;
    // Home and away alternate, so the scene order is H0, A0, H1, A1, H2, A2, then the two balls at
    // 6 and 7. The index checks below depend on it.
    for (int k = 0; k < 3; ++k) {
        tagged(scene, "H" + std::to_string(k), "HomePlayer");
        tagged(scene, "A" + std::to_string(k), "AwayPlayer");
    }
    tagged(scene, "ball", "Ball");
    tagged(scene, "MatchBall", "Prop");

    StagingPlan plan;
    // Positions count from 0 among entities with the tag, so 1 picks H1, the third entity in the
    // scene.
    plan.change(nth_tagged_pick("HomePlayer", 1)).x = 7.0;
    plan.change(nth_tagged_pick("HomePlayer", 3)).x = 9.0;  // past the last: reaches none
    EntityPick rest = nth_tagged_pick("AwayPlayer", 1);
    rest.and_later = true;
    // With and_later set, the pick covers A1 and A2 but not A0. Passing false keeps them out of
    // the returned count.
    plan.change(rest, false).visible = false;
    // An entity matches by name or by tag: MatchBall is tagged Prop and found by its name, the
    // other by its tag. Starting at 0 with the last flag true reaches both.
    EntityChange& balls = plan.change(EntityPick{{"MatchBall"}, {"Ball"}, 0, true});
    balls.position = DVec3{0.0, 0.22, 0.0};
    balls.emissive = Rgb{0.5f, 0.5f, 0.5f};
    EntityChange& parked = plan.change(named_pick("H2"), false);
    parked.transform = staging_transform({-1, -2, -3}, {3, 3, 3});
    parked.base_color = Rgba{0.0f, 1.0f, 0.0f, 1.0f};

    // One home player and two balls counted; the hidden away players and the parked one are not.
    EXPECT_EQ(apply_staging_plan(scene, plan), 3u);
    EXPECT_EQ(scene.entities[2].transform.position.x, 7.0);  // H1
    EXPECT_EQ(scene.entities[0].transform.position.x, 0.0);  // H0
    EXPECT_TRUE(scene.entities[1].visible);                   // A0
    EXPECT_FALSE(scene.entities[3].visible);                  // A1
    EXPECT_FALSE(scene.entities[5].visible);                  // A2
    EXPECT_EQ(scene.entities[6].transform.position.y, 0.22);  // the ball by tag
    EXPECT_EQ(scene.entities[7].transform.position.y, 0.22);  // the ball by name
    EXPECT_EQ(scene.entities[7].material.emissive, (Rgb{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(scene.entities[4].transform.position.z, -3.0);  // H2 parked
    EXPECT_EQ(scene.entities[4].transform.scale.y, 3.0f);
    EXPECT_EQ(scene.entities[4].material.base_color, (Rgba{0.0f, 1.0f, 0.0f, 1.0f}));
    // Changes only edit entities that exist; the pick that found nothing did not create one.
    EXPECT_EQ(scene.entities.size(), 8u);
}

TEST(StagingPlan, ChangesComeBeforeTheNewEntitiesAndAppendKeepsTheOrder) {
    Scene scene;
    StagingPlan a;
    a.add("New", Transform64{}, builtin_mesh(MeshKind::Cube), kRed, "HomePlayer");
    // Applying runs clears, then changes, then additions, whatever the order of the calls here.
    // Run after the addition, this change would match New and move it to x = 5.
    a.change(nth_tagged_pick("HomePlayer", 0)).x = 5.0;  // no home player exists yet
    StagingPlan b;
    b.clear_tag("Old");
    b.add("Second", Transform64{}, builtin_mesh(MeshKind::Cube), kRed, "Other");
    // Appending carries over both the cleared tags and the entities, with b's entities after those
    // already in a.
    a.append(b);
    EXPECT_EQ(a.cleared_tags, std::vector<std::string>{"Old"});
    ASSERT_EQ(a.entities.size(), 2u);
    // Two additions are counted, and the change that reached nothing adds none.
    EXPECT_EQ(apply_staging_plan(scene, a), 2u);
    ASSERT_EQ(scene.entities.size(), 2u);
    EXPECT_EQ(scene.entities[0].transform.position.x, 0.0);
    EXPECT_EQ(scene.entities[1].name, "Second");
}

}  // namespace
}  // namespace quor
