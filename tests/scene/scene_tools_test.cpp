/*
 * Exercises the scene helpers that arrange entities (snap, drop, distribute, circle) and the diff
 * that compares two scenes. The arrange tests spawn entities, pass their ids to one helper, then
 * check the returned count and read the new transforms back from the scene. The diff tests copy a
 * scene, edit the copy, and check both the id lists in the result and the JSON made from it. Each
 * test builds its own scenes, while the component type registered in one diff test goes into a
 * registry outside them.
 */
#include "engine/scene/scene_tools.h"

#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/components/builtin_catalog.h"
#include "engine/scene/scene.h"
#include "tests/scene/scene_test_util.h"

namespace quor {
namespace {

using test::at;

TEST(SceneArrangeTools, AlignSnapsHalfwayAwayFromZero) {
    Scene scene;
    const auto id = scene.spawn("a", at(1.24, -0.25, 7.5));
    // The count is per list entry that names a live entity: id is counted twice, the unknown 99
    // not at all. With step 0.5, 1.24 is 2.48 steps and rounds to 2, giving 1.0, while -0.25 is
    // exactly -0.5 steps and goes away from zero to -1, giving -0.5.
    EXPECT_EQ(align_entities_to_grid(scene, {id, 99, id}, 0.5f), 2u);
    EXPECT_EQ(scene.get(id)->transform.position, (DVec3{1.0, -0.5, 7.5}));
    const auto b = scene.spawn("b", at(0.07, 0, 0));
    align_entities_to_grid(scene, {b}, 0.0f);
    // A grid of 0 still snaps: 0.07 lands on 0.05, as a step of 0.05 gives (1.4 steps round to 1).
    // The tolerance is tight enough to reject 0.05f widened to double, which is about 7e-10 off.
    EXPECT_NEAR(scene.get(b)->transform.position.x, 0.05, 1e-12);
}

TEST(SceneArrangeTools, DropUsesPhysicsOrCubeHalfHeight) {
    Scene scene;
    const auto cube = scene.spawn_mesh("c", at(0, 9), MeshRef{MeshKind::Cube, ""}, MaterialPbr{});
    scene.get(cube)->transform.scale.y = 3.0f;
    const auto body = scene.spawn_mesh("b", at(0, 9), MeshRef{MeshKind::Cube, ""}, MaterialPbr{});
    scene.get(body)->physics.emplace();
    scene.get(body)->physics->half_extents.y = 0.25f;
    const auto plain = scene.spawn("p", at(0, 9));
    const auto sphere = scene.spawn_mesh("s", at(0, 9), MeshRef{MeshKind::Sphere, ""}, MaterialPbr{});
    // The ground is at 2. The cube rests on half its scaled height, 2 + 3.0 / 2 = 3.5. The body is
    // a cube too, but its physics half extent wins, 2 + 0.25. Entities with neither, the sphere
    // included, get y = 2 exactly, and the unknown 42 is not counted.
    EXPECT_EQ(drop_entities_to_ground(scene, {cube, body, plain, sphere, 42}, 2.0), 4u);
    EXPECT_EQ(scene.get(cube)->transform.position.y, 3.5);
    EXPECT_EQ(scene.get(body)->transform.position.y, 2.25);
    EXPECT_EQ(scene.get(plain)->transform.position.y, 2.0);
    EXPECT_EQ(scene.get(sphere)->transform.position.y, 2.0);
}

TEST(SceneArrangeTools, DistributeNeedsThreeAndUsesQuarterPoints) {
    Scene scene;
    const auto a = scene.spawn("a", at(0));
    const auto b = scene.spawn("b", at(50, 3));
    // Two entities have nothing between them to space out, so the call returns 0 and leaves b
    // where it was.
    EXPECT_EQ(distribute_entities_linear(scene, {a, b}), 0u);
    EXPECT_EQ(scene.get(b)->transform.position.x, 50.0);
    std::vector<std::uint64_t> ids{a};
    for (int i = 0; i < 3; ++i) ids.push_back(scene.spawn("m", at(-7, 7, 7)));
    const auto last = scene.spawn("z", at(8, 4, -4));
    ids.push_back(last);
    // The first and last ids fix the line, and the three between land at 1/4, 2/4 and 3/4 of it
    // whatever their old position: 8 * 1/4 = 2 for the first. The unmoved ends are counted as
    // well.
    EXPECT_EQ(distribute_entities_linear(scene, ids), 5u);
    EXPECT_EQ(scene.get(ids[1])->transform.position, (DVec3{2, 1, -1}));
    EXPECT_EQ(scene.get(ids[2])->transform.position, (DVec3{4, 2, -2}));
    EXPECT_EQ(scene.get(ids[3])->transform.position, (DVec3{6, 3, -3}));
    EXPECT_EQ(scene.get(last)->transform.position, (DVec3{8, 4, -4}));
}

TEST(SceneArrangeTools, CircleUsesAtLeastRadiusOneAndFacesOutward) {
    Scene scene;
    std::vector<std::uint64_t> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(scene.spawn("c", at(0, 3, 0)));
    EXPECT_EQ(arrange_entities_circle(scene, {}, {}, 14.0f, true), 0u);
    // The radius 0.5 is raised to 1, so the four entities stand one unit from (10, 20) in x and z,
    // a quarter turn apart from +x towards +z. Each keeps its own height of 3 instead of taking
    // the centre's 0.
    EXPECT_EQ(arrange_entities_circle(scene, ids, DVec3{10, 0, 20}, 0.5f, true), 4u);
    const double expect[4][2] = {{11, 20}, {10, 21}, {9, 20}, {10, 19}};
    for (int i = 0; i < 4; ++i) {
        const auto& p = scene.get(ids[i])->transform.position;
        EXPECT_NEAR(p.x, expect[i][0], 1e-6);
        EXPECT_NEAR(p.z, expect[i][1], 1e-6);
        EXPECT_EQ(p.y, 3.0);
    }
    // Entity 0 sits at +x: its +Z axis turns to point along +x.
    const Vec3 fwd = scene.get(ids[0])->transform.rotation.rotate(Vec3{0, 0, 1});
    EXPECT_NEAR(fwd.x, 1.0f, 1e-6f);
    EXPECT_NEAR(fwd.z, 0.0f, 1e-6f);
}

TEST(SceneDiff, UnchangedCopyHasNoChanges) {
    Scene scene("A");
    scene.spawn("a", at(1));
    const auto r = diff_scenes(scene, scene, 0.02);
    EXPECT_TRUE(r.added_ids.empty() && r.removed_ids.empty() && r.moved_ids.empty() && r.modified_ids.empty());
    const auto doc = nlohmann::json::parse(r.to_json_pretty());
    EXPECT_EQ(doc.at("has_changes"), false);
    EXPECT_EQ(doc.at("total_changes"), 0);
    EXPECT_EQ(doc.at("format"), "QUORDIFF1");
}

// Every entity but the new one differs from its twin in a chosen way, so the lists show which
// differences count. Metallic, rotation and physics edits go unreported; a name, a light or an
// added component makes an entity modified.
TEST(SceneDiff, ReportsAddedRemovedMovedAndModified) {
    Scene before("Before");
    const auto moved = before.spawn("moved", at(0));
    const auto renamed = before.spawn("renamed", at(0));
    const auto removed = before.spawn("removed", at(0));
    const auto exact = before.spawn("exact", at(0));
    const auto cosmetic = before.spawn("cosmetic", at(0));
    const auto lit = before.spawn("lit", at(0));
    const auto phys = before.spawn("phys", at(0));
    const auto data = before.spawn("data", at(0));
    // The copy keeps the ids, which is how the diff pairs entities; later edits to after leave
    // before untouched.
    Scene after = before;
    after.name = "After";
    after.get(moved)->transform.position.x = 0.5;
    after.get(moved)->name = "moved too";
    after.get(renamed)->name = "other";
    after.remove(removed);
    after.get(exact)->transform.position.x = 0.25;
    after.get(cosmetic)->material.metallic = 1.0f;
    after.get(cosmetic)->transform.rotation = Quat{0, 1, 0, 0};
    after.get(lit)->point_light.emplace();
    after.get(phys)->physics.emplace();
    ComponentTypeDesc desc;
    desc.id = "difftest.tag";
    component_registry()->register_type(desc);
    // Stops the test here on failure, since without the component data would equal its twin and
    // the modified list would fail for a misleading reason.
    ASSERT_TRUE(after.add_component(data, "difftest.tag"));
    const auto added = after.spawn("new", {});
    const auto r = diff_scenes(before, after, 0.25);
    EXPECT_EQ(r.before, "Before");
    EXPECT_EQ(r.after, "After");
    EXPECT_EQ(r.added_ids, (std::vector<std::uint64_t>{added}));
    EXPECT_EQ(r.removed_ids, (std::vector<std::uint64_t>{removed}));
    // A move must exceed the tolerance: 0.5 is over 0.25, but exact moved by just 0.25 and is left
    // out.
    EXPECT_EQ(r.moved_ids, (std::vector<std::uint64_t>{moved}));
    EXPECT_EQ(r.modified_ids, (std::vector<std::uint64_t>{moved, renamed, lit, data}));
    EXPECT_FALSE(r.environment_changed);
    const auto doc = nlohmann::json::parse(r.to_json_pretty());
    // An entity in two lists counts twice: 1 added + 1 removed + 1 moved + 4 modified = 7, with
    // moved in both of the last two.
    EXPECT_EQ(doc.at("total_changes"), 7);
    EXPECT_EQ(doc.at("modified_count"), 4);
    EXPECT_EQ(doc.at("has_changes"), true);

    const auto none = diff_scenes(before, after, 1.0);
    EXPECT_TRUE(none.moved_ids.empty());
    const auto negative = diff_scenes(before, after, -0.25);
    // The sign of the tolerance is ignored. Were -0.25 treated as 0, exact would be listed too, as
    // it is below.
    EXPECT_EQ(negative.moved_ids, r.moved_ids);
    const auto zero = diff_scenes(before, after, 0.0);
    EXPECT_EQ(zero.moved_ids, (std::vector<std::uint64_t>{moved, exact}));
}

TEST(SceneDiff, EnvironmentThresholds) {
    Scene a, b;
    a.environment.time_of_day_hours = 12.0f;
    b.environment.time_of_day_hours = 12.04f;
    // The hour has its own threshold, separate from the 0.02 passed for positions: a difference of
    // 0.04 passes unnoticed, 0.06 does not.
    EXPECT_FALSE(diff_scenes(a, b, 0.02).environment_changed);
    b.environment.time_of_day_hours = 12.06f;
    EXPECT_TRUE(diff_scenes(a, b, 0.02).environment_changed);
    b = a;
    b.environment.sun_intensity = 9.0f;
    EXPECT_FALSE(diff_scenes(a, b, 0.02).environment_changed);
    b.environment.weather = WeatherKind::NeonRain;
    const auto r = diff_scenes(a, b, 0.02);
    EXPECT_TRUE(r.environment_changed);
    // The environment adds one to the total, however many of its fields differ.
    EXPECT_EQ(nlohmann::json::parse(r.to_json_pretty()).at("total_changes"), 1);
}

}  // namespace
}  // namespace quor
