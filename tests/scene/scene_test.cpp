/*
 * Checks how a Scene creates, removes, copies, parents, finds and clears its entities, with a
 * fresh Scene in each test. Ids are handed out from 1 in spawn order, so literal ids in the checks
 * stand for spawn positions. A removal may wait before the entity list is settled, and several
 * tests make sure that lookups, copies and later spawns never notice. Where a test needs a state
 * that set_parent or spawn would not produce, such as a parent cycle or a repeated id, it writes
 * to the entities directly; after replacing the list it must call rebuild_index.
 */
#include "engine/scene/scene.h"
#include "tests/scene/scene_test_util.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quor {
namespace {

using test::at;

TEST(SceneEntities, IdsGrowAndAreNotReused) {
    Scene scene;
    EXPECT_EQ(scene.name, "QuorCity Open World");
    EXPECT_EQ(scene.spawn("a", {}), 1u);
    EXPECT_EQ(scene.spawn("b", {}), 2u);
    EXPECT_EQ(scene.spawn("c", {}), 3u);
    EXPECT_TRUE(scene.remove(2));
    EXPECT_FALSE(scene.remove(2));
    // Id 2 is free again but is not handed out: the counter goes on to 4, so an id kept from
    // before the removal cannot come to mean another entity.
    EXPECT_EQ(scene.spawn("d", {}), 4u);
    EXPECT_EQ(scene.entity_ids(), (std::vector<std::uint64_t>{1, 3, 4}));
    EXPECT_EQ(scene.get(3)->name, "c");
    EXPECT_EQ(scene.get(2), nullptr);
    // What a plain spawn leaves behind: the default tag, persistent and visible, with no mesh.
    const Entity& e = *scene.get(1);
    EXPECT_EQ(e.tag, "Prop");
    EXPECT_TRUE(e.persistent);
    EXPECT_TRUE(e.visible);
    EXPECT_FALSE(e.mesh);
}

// Zero has to stay unused because duplicate returns it for failure. With the counter forced to 0,
// spawn skips to 1 and leaves the counter at 2.
TEST(SceneEntities, SpawnNeverHandsOutIdZero) {
    Scene scene;
    scene.next_id = 0;
    EXPECT_EQ(scene.spawn("a", {}), 1u);
    EXPECT_EQ(scene.next_id, 2u);
}

TEST(SceneEntities, SpawnMeshSetsMeshAndMaterial) {
    Scene scene;
    MaterialPbr mat;
    mat.metallic = 0.9f;
    const auto id = scene.spawn_mesh("m", at(1), MeshRef{MeshKind::Sphere, ""}, mat);
    ASSERT_TRUE(scene.get(id)->mesh);
    EXPECT_EQ(scene.get(id)->mesh->kind, MeshKind::Sphere);
    EXPECT_FLOAT_EQ(scene.get(id)->material.metallic, 0.9f);
}

TEST(SceneEntities, DuplicateCopiesAndOffsets) {
    Scene scene;
    // Copying an unknown id returns 0 and adds nothing to the scene.
    EXPECT_EQ(scene.duplicate(99), 0u);
    EXPECT_EQ(scene.entities.size(), 0u);
    const auto root = scene.spawn("root", {});
    const auto gate = scene.spawn("Gate", at(5));
    scene.set_parent(gate, root);
    // The vehicle keeps its default, which is player controlled, as the last check of this test
    // shows; the character has to be set by hand.
    scene.get(gate)->vehicle.emplace();
    scene.get(gate)->character.emplace();
    scene.get(gate)->character->is_player_controlled = true;
    const auto copy = scene.duplicate(gate);
    ASSERT_EQ(copy, 3u);
    const Entity& c = *scene.get(copy);
    EXPECT_EQ(c.name, "Gate (Copy)");
    // The copy is moved by 2 along x, from 5 to 7, and stays under the same parent as its source.
    EXPECT_EQ(c.transform.position.x, 7.0);
    EXPECT_EQ(c.parent, std::optional<std::uint64_t>(root));
    // A copy gives up player control so that there are not two controlled entities; the source
    // keeps it.
    EXPECT_FALSE(c.vehicle->is_player_controlled);
    EXPECT_FALSE(c.character->is_player_controlled);
    EXPECT_TRUE(scene.get(gate)->vehicle->is_player_controlled);
}

TEST(SceneEntities, RemovingAParentKeepsChildrenInPlace) {
    Scene scene;
    const auto parent = scene.spawn("p", at(10));
    const auto child = scene.spawn("c", at(1));
    const auto grandchild = scene.spawn("g", at(0, 1));
    ASSERT_TRUE(scene.set_parent(child, parent));
    ASSERT_TRUE(scene.set_parent(grandchild, child));
    // Positions add up along the chain: 10 + 1 + 0 on x and 1 on y.
    EXPECT_EQ(scene.world_transform(grandchild).position, (DVec3{11, 1, 0}));
    ASSERT_TRUE(scene.remove(parent));
    EXPECT_FALSE(scene.get(child)->parent);
    // The child takes over its old world position, 10 + 1 = 11, as its local one. The grandchild
    // still hangs under the child, so its own local position needs no change.
    EXPECT_EQ(scene.get(child)->transform.position, (DVec3{11, 0, 0}));
    EXPECT_EQ(scene.get(grandchild)->parent, std::optional<std::uint64_t>(child));
    EXPECT_EQ(scene.world_transform(grandchild).position, (DVec3{11, 1, 0}));
}

TEST(SceneEntities, RunsOfRemovalsActAsIfEachHappenedAtOnce) {
    // p (10) > c (1) > g (0, 1), and three roots; each run removes in the listed order with no other
    // access in between, then the survivors are checked.
    struct Case {
        // One run of removals and the state it must leave. The pose of an entity that was itself
        // removed is left as {} and is not checked.
        std::vector<std::string> removed;
        std::vector<std::string> left;  // scene order
        DVec3 c_pose, g_pose;           // local positions of c and g when they are left
        bool c_parented, g_parented;
    };
    // Children of a removed entity become roots; they do not move up to the grandparent. In the
    // fifth row c goes while p stays, and g still ends without a parent at (11, 1, 0). Rows two
    // and three remove p and c in opposite orders and must agree.
    const std::vector<Case> cases{
        {{"p"}, {"c", "g", "x", "y", "z"}, {11, 0, 0}, {0, 1, 0}, false, true},
        {{"p", "c"}, {"g", "x", "y", "z"}, {}, {11, 1, 0}, false, false},
        {{"c", "p"}, {"g", "x", "y", "z"}, {}, {11, 1, 0}, false, false},
        {{"g", "p"}, {"c", "x", "y", "z"}, {11, 0, 0}, {}, false, false},
        {{"x", "c", "z"}, {"p", "g", "y"}, {}, {11, 1, 0}, false, false},
        {{"y", "x", "z"}, {"p", "c", "g"}, {1, 0, 0}, {0, 1, 0}, true, true},
    };
    for (const Case& k : cases) {
        Scene scene;
        const auto p = scene.spawn("p", at(10));
        const auto c = scene.spawn("c", at(1));
        const auto g = scene.spawn("g", at(0, 1));
        for (const char* name : {"x", "y", "z"}) scene.spawn(name, at(-1));
        ASSERT_TRUE(scene.set_parent(c, p));
        ASSERT_TRUE(scene.set_parent(g, c));
        for (const std::string& name : k.removed) {
            // The letters stand in spawn order, so position plus one is the id: "g" is at index 2
            // and has id 3.
            const auto id = static_cast<std::uint64_t>(std::string("pcgxyz").find(name) + 1);
            EXPECT_TRUE(scene.remove(id)) << name;
            // The second attempt must fail at once, even though nothing has read the list since
            // the first.
            EXPECT_FALSE(scene.remove(id)) << name;
        }
        const std::string run = "removing " + ::testing::PrintToString(k.removed);
        EXPECT_EQ(scene.entities.size(), k.left.size()) << run;
        EXPECT_EQ(scene.id_index.size(), k.left.size()) << run;
        std::vector<std::string> left;
        for (const Entity& e : std::as_const(scene).entities) left.push_back(e.name);
        EXPECT_EQ(left, k.left) << run;
        // Entities change places in the list when earlier ones go, so each id must lead to the
        // entity's present address, not to its old slot.
        for (std::size_t i = 0; i < scene.entities.size(); ++i)
            EXPECT_EQ(scene.get(scene.entities[i].id), &scene.entities[i]) << run;
        if (const Entity* e = scene.get(c)) {
            EXPECT_EQ(e->transform.position, k.c_pose) << run;
            EXPECT_EQ(e->parent.has_value(), k.c_parented) << run;
        }
        if (const Entity* e = scene.get(g)) {
            EXPECT_EQ(e->transform.position, k.g_pose) << run;
            EXPECT_EQ(e->parent.has_value(), k.g_parented) << run;
            // Whichever ancestors were removed, g has not moved in the world; only the split
            // between local position and parent differs.
            EXPECT_EQ(scene.world_transform(g).position, (DVec3{11, 1, 0})) << run;
        }
    }
}

TEST(SceneEntities, RemovalsWaitingToSettleAreInvisibleToCopiesAndLookups) {
    Scene scene;
    for (int i = 0; i < 6; ++i) scene.spawn("e" + std::to_string(i), at(i));
    ASSERT_TRUE(scene.remove(2));
    ASSERT_TRUE(scene.remove(5));
    // Copied straight after the removals, with no read of the scene in between, so the copy is
    // taken while they may still be waiting.
    const Scene copy = scene;
    EXPECT_EQ(copy.entity_ids(), (std::vector<std::uint64_t>{1, 3, 4, 6}));
    // Names count from 0 and ids from 1, so id 4 is "e3". A lookup by stale position would give a
    // different name.
    EXPECT_EQ(copy.get(4)->name, "e3");
    EXPECT_EQ(copy.get(5), nullptr);
    EXPECT_EQ(scene.entity_ids(), copy.entity_ids());
    EXPECT_TRUE(scene.entities == copy.entities);
    // A removal right after a spawn, and a spawn right after a removal.
    const auto added = scene.spawn("added", {});
    EXPECT_TRUE(scene.remove(1));
    EXPECT_EQ(scene.spawn("again", {}), added + 1);
    EXPECT_EQ(scene.entity_ids(), (std::vector<std::uint64_t>{3, 4, 6, added, added + 1}));
    // The index has to point at the slot the new entity holds now, after the removal of id 1 has
    // shifted the list.
    EXPECT_EQ(scene.get(added + 1), &scene.entities.back());
}

TEST(SceneEntities, RemovingADuplicatedIdReachesTheEarlierHolderNext) {
    Scene scene;
    Entity a;
    a.id = 5;
    a.name = "first";
    Entity b = a;
    b.name = "second";
    Entity c;
    c.id = 6;
    // Assigning the list bypasses spawn and its id counter, which is how two entities can share id
    // 5. The index knows nothing of them until it is rebuilt.
    scene.entities = {a, b, c};
    scene.rebuild_index();
    // The index leads to the later holder, so "second" goes first. Id 5 must then find "first"
    // instead of being lost, and only the third removal fails.
    ASSERT_TRUE(scene.remove(5));
    ASSERT_NE(scene.get(5), nullptr);
    EXPECT_EQ(scene.get(5)->name, "first");
    EXPECT_TRUE(scene.remove(5));
    EXPECT_FALSE(scene.remove(5));
    EXPECT_EQ(scene.entity_ids(), (std::vector<std::uint64_t>{6}));
}

// A run of a list replaced by entities of another: the entities before and after it stay in order, whatever the run's
// length against what takes its place (fewer, as many, more, none), at the front, inside or at the end; removals
// waiting to settle are settled first.
TEST(SceneEntities, ARunReplacedKeepsTheEntitiesAroundIt) {
    // Replace count entities starting at index first with the first given entities of the other
    // list.
    struct Row {
        std::size_t first, count, given;
    };
    // For example {2, 3, 1} turns a b c d e f into a b x f, {5, 1, 0} drops only f, and {6, 0, 2}
    // appends x and y after the end.
    const Row rows[] = {{0, 0, 0}, {0, 2, 0}, {0, 0, 3}, {2, 1, 1}, {2, 3, 1}, {2, 1, 3}, {1, 4, 4},
                        {5, 1, 0}, {6, 0, 2}, {0, 6, 2}, {3, 3, 0}, {0, 6, 6}};
    const auto names = [](const EntityList& list) {
        std::vector<std::string> out;
        for (const Entity& e : list) out.push_back(e.name);
        return out;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.first) + "+" + std::to_string(row.count) + " <- " + std::to_string(row.given));
        Scene scene;
        for (const char* name : {"a", "b", "c", "d", "e", "f", "gone"}) scene.spawn(name, {});
        scene.remove(scene.entities.back().id);  // waiting to settle
        Scene other;
        for (const char* name : {"x", "y", "z", "w", "v", "u"}) other.spawn(name, {});
        // Leaves out "gone": the indexes in a row count the settled list, so the waiting removal
        // must not shift them or lengthen the result.
        std::vector<std::string> expected = {"a", "b", "c", "d", "e", "f"};
        const auto at_first = static_cast<std::ptrdiff_t>(row.first);
        const auto count = static_cast<std::ptrdiff_t>(row.count);
        // The expected order is worked out on a plain vector of names, by an erase and then an
        // insert at the same index, independently of the list under test.
        expected.erase(expected.begin() + at_first, expected.begin() + at_first + count);
        const std::vector<std::string> others = names(other.entities);
        const std::vector<std::string> given(others.begin(), others.begin() + static_cast<std::ptrdiff_t>(row.given));
        expected.insert(expected.begin() + at_first, given.begin(), given.end());
        const std::uint64_t generation = scene.entities.generation();
        // Iterating through a const reference only reads the source list, which belongs to another
        // scene.
        const EntityList& from = other.entities;
        const auto given_end = from.begin() + static_cast<std::ptrdiff_t>(row.given);
        scene.entities.replace(row.first, row.count, from.begin(), given_end);
        EXPECT_EQ(names(scene.entities), expected);
        // Holds for each row, even {0, 0, 0}, which swaps nothing but still has a removal waiting
        // when the call is made.
        EXPECT_NE(scene.entities.generation(), generation);
    }
}

TEST(SceneHierarchy, SetParentRefusesCycles) {
    Scene scene;
    const auto a = scene.spawn("a", {});
    const auto b = scene.spawn("b", {});
    // Refused are an entity as its own parent, an unknown parent and an unknown child. Clearing
    // the parent of an entity that has none still succeeds.
    EXPECT_FALSE(scene.set_parent(a, a));
    EXPECT_FALSE(scene.set_parent(a, 99));
    EXPECT_FALSE(scene.set_parent(99, a));
    EXPECT_TRUE(scene.set_parent(a, std::nullopt));
    ASSERT_TRUE(scene.set_parent(b, a));
    // b already hangs under a, so putting a under b would close a loop.
    EXPECT_FALSE(scene.set_parent(a, b));
}

TEST(SceneHierarchy, SetParentWalksChainsLongerThan128) {
    Scene scene;
    std::vector<std::uint64_t> ids;
    for (int i = 0; i < 300; ++i) ids.push_back(scene.spawn("n", {}));
    for (int i = 1; i < 300; ++i) ASSERT_TRUE(scene.set_parent(ids[i], ids[i - 1]));
    // ids[0] is the root of the chain and ids[299] its deepest entity. The loop is found only
    // after walking all 299 links, so a walk that gave up after 128 steps would wrongly accept
    // this.
    EXPECT_FALSE(scene.set_parent(ids[0], ids[299]));
    // A cycle above the new parent that does not contain the entity ends the walk.
    const auto x = scene.spawn("x", {});
    const auto y = scene.spawn("y", {});
    const auto z = scene.spawn("z", {});
    // Written directly because set_parent would refuse the second link. The walk from x goes to y
    // and back to x without meeting z, and must still end.
    scene.get(x)->parent = y;
    scene.get(y)->parent = x;
    EXPECT_TRUE(scene.set_parent(z, x));
}

TEST(SceneHierarchy, WorldTransformSurvivesCyclesAndMissingParents) {
    Scene scene;
    const auto a = scene.spawn("a", at(1));
    const auto b = scene.spawn("b", at(2));
    scene.get(a)->parent = b;
    scene.get(b)->parent = a;
    // Each entity in the loop counts once: 1 for a plus 2 for b gives 3.
    EXPECT_EQ(scene.world_transform(a).position, (DVec3{3, 0, 0}));
    const auto c = scene.spawn("c", at(5));
    scene.get(c)->parent = 77;
    // A parent id that no entity has is ignored, so the local transform serves as the world one.
    // An unknown entity gives the default transform.
    EXPECT_EQ(scene.world_transform(c), scene.get(c)->transform);
    EXPECT_EQ(scene.world_transform(1234), Transform64{});
}

TEST(SceneLookups, PlayerAndPrimaryCamera) {
    Scene scene;
    EXPECT_FALSE(scene.active_player_entity());
    EXPECT_FALSE(scene.primary_camera_entity());
    const auto walker = scene.spawn("w", {});
    scene.get(walker)->character.emplace();
    scene.get(walker)->character->is_player_controlled = true;
    const auto car = scene.spawn("car", {});
    scene.get(car)->vehicle.emplace();
    // Has to be switched off by hand, since a new vehicle is player controlled by default.
    scene.get(car)->vehicle->is_player_controlled = false;
    EXPECT_EQ(scene.active_player_entity(), walker);
    scene.get(car)->vehicle->is_player_controlled = true;
    // A controlled vehicle comes before a controlled character, even though the walker was spawned
    // first and is still controlled.
    EXPECT_EQ(scene.active_player_entity(), car);

    const auto hidden = scene.spawn("hidden", {});
    scene.get(hidden)->camera.emplace();
    scene.get(hidden)->visible = false;
    const auto disabled = scene.spawn("disabled", {});
    scene.get(disabled)->camera.emplace();
    scene.get(disabled)->camera->enabled = false;
    const auto secondary = scene.spawn("secondary", {});
    scene.get(secondary)->camera.emplace();
    scene.get(secondary)->camera->is_primary = false;
    // The hidden and the disabled camera are passed over, although both were spawned earlier. A
    // camera not marked primary is used when no usable primary one exists.
    EXPECT_EQ(scene.primary_camera_entity(), secondary);
    const auto primary = scene.spawn("primary", {});
    scene.get(primary)->camera.emplace();
    EXPECT_EQ(scene.primary_camera_entity(), primary);
}

TEST(SceneLookups, DespawnChunkRemovesOnlyStreamedContentOfThatChunk) {
    Scene scene;
    const auto keep = scene.spawn("persistent", {});
    scene.get(keep)->chunk = ChunkCoord{1, 2};
    const auto gone = scene.spawn("streamed", {});
    scene.get(gone)->chunk = ChunkCoord{1, 2};
    scene.get(gone)->persistent = false;
    const auto other = scene.spawn("other chunk", {});
    // The same two numbers swapped, so a comparison that mixed up the axes would remove this
    // entity too.
    scene.get(other)->chunk = ChunkCoord{2, 1};
    scene.get(other)->persistent = false;
    EXPECT_EQ(scene.despawn_chunk(ChunkCoord{5, 5}), 0u);
    // The result is the number removed. The persistent entity shares the chunk and stays, because
    // both the chunk and the flag have to match.
    EXPECT_EQ(scene.despawn_chunk(ChunkCoord{1, 2}), 1u);
    EXPECT_EQ(scene.entity_ids(), (std::vector<std::uint64_t>{keep, other}));
    EXPECT_EQ(scene.get(other)->name, "other chunk");
}

TEST(SceneLookups, ClearKeepsNameAndEnvironment) {
    Scene scene("Arena");
    scene.environment.fog_density = 0.5f;
    scene.spawn("a", {});
    scene.blueprint = "{}";
    scene.instance_batches.push_back(InstanceBatch{"trees", "cube", {}});
    scene.hud_canvas.visible = false;
    scene.hud_canvas.add_widget(HudWidgetKind::Bar, "b", "t", 0, 0, 50, 50);
    scene.clear();
    EXPECT_EQ(scene.name, "Arena");
    EXPECT_FLOAT_EQ(scene.environment.fog_density, 0.5f);
    EXPECT_TRUE(scene.entities.empty());
    EXPECT_TRUE(scene.id_index.empty());
    EXPECT_TRUE(scene.blueprint.empty());
    EXPECT_TRUE(scene.instance_batches.empty());
    EXPECT_TRUE(scene.hud_canvas.widgets.empty());
    // The canvas loses its widgets and restarts its ids at 1, but keeps its visibility setting.
    EXPECT_EQ(scene.hud_canvas.next_id, 1u);
    EXPECT_FALSE(scene.hud_canvas.visible);
    // Clearing restarts the entity ids, unlike remove. Ids kept from before a clear can therefore
    // name new entities afterwards.
    EXPECT_EQ(scene.spawn("again", {}), 1u);
}

TEST(SceneLookups, RebuildIndexLetsALaterDuplicateWin) {
    Scene scene;
    Entity a;
    a.id = 5;
    a.name = "first";
    Entity b = a;
    b.name = "second";
    scene.entities = {a, b};
    scene.rebuild_index();
    // The index holds one entry per id, and the entity later in the list takes it.
    EXPECT_EQ(scene.get(5)->name, "second");
}

}  // namespace
}  // namespace quor
