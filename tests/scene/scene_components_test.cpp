/*
 * Checks access to components by text id through Scene. Ids of built-in parts lead to the entity's
 * own members, while other ids need a type in the shared registry and keep their values in the
 * scene's component_store. The same calls serve both kinds, so the tests add, read, write and
 * query them side by side. They also check that removing, copying, clearing and despawning
 * entities keep the store in step with the entity list.
 */
#include <gtest/gtest.h>

#include "engine/components/builtin_catalog.h"
#include "engine/scene/scene.h"

namespace quor {
namespace {

// A data-defined type shared by the facade tests, registered once in the process-wide registry.
void register_health_type() {
    ComponentTypeDesc desc;
    desc.id = "facade.health";
    FieldDesc hp;
    hp.name = "hp";
    hp.kind = FieldKind::Int;
    hp.default_value = std::int64_t{100};
    // Writes above this are held to it, which the store test checks with 900.
    hp.max = 500;
    FieldDesc owner;
    owner.name = "owner";
    owner.kind = FieldKind::Entity;
    owner.default_value = EntityRef{};
    desc.fields = {hp, owner};
    component_registry()->register_type(desc);
}

// Each test gets a fresh scene, but the registry outlives them all, so SetUp registers the same
// description again before every test.
class SceneComponents : public ::testing::Test {
protected:
    void SetUp() override { register_health_type(); }
    Scene scene;
};

TEST_F(SceneComponents, BuiltInPartsAreComponents) {
    const auto id = scene.spawn("e", {});
    // A spawned entity has its transform from the start and cannot lose it. The camera is
    // optional: a second add or a second remove reports false, and reading a field of an absent
    // part gives no value.
    EXPECT_TRUE(scene.has_component(id, "quor.Transform"));
    EXPECT_FALSE(scene.has_component(id, "quor.Camera"));
    EXPECT_TRUE(scene.add_component(id, "quor.Camera"));
    EXPECT_FALSE(scene.add_component(id, "quor.Camera"));
    EXPECT_TRUE(scene.get(id)->camera.has_value());
    EXPECT_FALSE(scene.remove_component(id, "quor.Transform"));
    EXPECT_TRUE(scene.remove_component(id, "quor.Camera"));
    EXPECT_FALSE(scene.remove_component(id, "quor.Camera"));
    EXPECT_FALSE(scene.get_field(id, "quor.Camera", "fov_y_deg"));
}

TEST_F(SceneComponents, FieldWritesAreCoerced) {
    const auto id = scene.spawn("e", {});
    ASSERT_TRUE(scene.set_field(id, "quor.Entity", "visible", FieldValue{false}));
    // The integer 1 is turned into true. The field is set to false first, so that the change
    // shows.
    ASSERT_TRUE(scene.set_field(id, "quor.Entity", "visible", FieldValue{std::int64_t{1}}));
    EXPECT_TRUE(scene.get(id)->visible);
    ASSERT_TRUE(scene.set_field(id, "quor.Material", "metallic", FieldValue{1.7}));
    // The write succeeds with the value held to the field's range, so a caller who needs the
    // stored number has to read it back.
    EXPECT_EQ(scene.get_field(id, "quor.Material", "metallic"), FieldValue{1.0});
    ASSERT_TRUE(scene.set_field(id, "quor.Material", "uv_scale", FieldValue{0.0}));
    // The lower limit 0.05 is stored as a float, and reading it as a double shows the float's
    // exact value.
    EXPECT_EQ(scene.get_field(id, "quor.Material", "uv_scale"), FieldValue{0.05000000074505806});
    // Writing a field does not add the missing part. Once the mesh exists, the option's name is
    // accepted in place of its number.
    EXPECT_FALSE(scene.set_field(id, "quor.Mesh", "kind", FieldValue{std::string("Plane")}));
    ASSERT_TRUE(scene.add_component(id, "quor.Mesh"));
    ASSERT_TRUE(scene.set_field(id, "quor.Mesh", "kind", FieldValue{std::string("Plane")}));
    EXPECT_EQ(scene.get(id)->mesh->kind, MeshKind::Plane);
    EXPECT_FALSE(scene.set_field(id, "quor.Material", "nope", FieldValue{1.0}));
    EXPECT_FALSE(scene.set_field(99, "quor.Material", "metallic", FieldValue{1.0}));
}

TEST_F(SceneComponents, DataComponentsGoThroughTheStore) {
    const auto id = scene.spawn("e", {});
    EXPECT_FALSE(scene.add_component(id, "facade.unknown"));
    EXPECT_FALSE(scene.has_component(id, "facade.unknown"));
    // A refused add leaves nothing behind in the store.
    EXPECT_TRUE(scene.component_store.empty());
    ASSERT_TRUE(scene.add_component(id, "facade.health"));
    EXPECT_EQ(scene.get_field(id, "facade.health", "hp"), FieldValue{std::int64_t{100}});
    // The double is converted to the field's integer kind and then held to 500.
    ASSERT_TRUE(scene.set_field(id, "facade.health", "hp", FieldValue{900.0}));
    EXPECT_EQ(scene.get_field(id, "facade.health", "hp"), FieldValue{std::int64_t{500}});
    EXPECT_FALSE(scene.add_component(99, "facade.health"));
    scene.add_component(id, "quor.Camera");
    // Built-in ids come first in alphabetical order and data types follow. A plain sort of the
    // whole list would put "facade.health" in front.
    EXPECT_EQ(scene.component_types(id),
              (std::vector<std::string>{"quor.Camera", "quor.Entity", "quor.Material", "quor.Transform",
                                        "facade.health"}));
    EXPECT_TRUE(scene.component_types(99).empty());
}

TEST_F(SceneComponents, QueryMixesBuiltInAndDataTypes) {
    const auto a = scene.spawn("a", {});
    const auto b = scene.spawn("b", {});
    const auto c = scene.spawn("c", {});
    scene.add_component(a, "quor.Camera");
    scene.add_component(c, "quor.Camera");
    scene.add_component(b, "facade.health");
    scene.add_component(c, "facade.health");
    // An empty list of types matches no entity, not every entity.
    EXPECT_TRUE(scene.query({}).empty());
    EXPECT_EQ(scene.query({"quor.Camera"}), (std::vector<std::uint64_t>{a, c}));
    // An entity must carry all the listed types, and it makes no difference whether they are built
    // in or data.
    EXPECT_EQ(scene.query({"quor.Camera", "facade.health"}), (std::vector<std::uint64_t>{c}));
    EXPECT_TRUE(scene.query({"quor.Light", "facade.nobody"}).empty());
    EXPECT_TRUE(scene.query({"quor.Camera", "facade.nobody"}).empty());
}

TEST_F(SceneComponents, RemoveDuplicateAndClearCarryDataComponents) {
    const auto a = scene.spawn("a", {});
    const auto b = scene.spawn("b", {});
    scene.add_component(a, "facade.health");
    scene.add_component(b, "facade.health");
    scene.set_field(b, "facade.health", "owner", FieldValue{EntityRef{a}});
    scene.set_field(a, "facade.health", "hp", FieldValue{std::int64_t{7}});
    // The copy takes the current value 7, not the default 100, and has to be made while the source
    // still exists.
    const auto copy = scene.duplicate(a);
    EXPECT_EQ(scene.get_field(copy, "facade.health", "hp"), FieldValue{std::int64_t{7}});
    ASSERT_TRUE(scene.remove(a));
    EXPECT_FALSE(scene.component_store.has(a, "facade.health"));
    // Removing an entity also resets references to it in the components of others, so owner
    // becomes 0 instead of naming an entity that is gone.
    EXPECT_EQ(scene.get_field(b, "facade.health", "owner"), FieldValue{EntityRef{0}});

    // A copied scene has a store of its own, so clearing the copy leaves the first scene's
    // components alone.
    Scene copy_scene = scene;
    EXPECT_TRUE(copy_scene.has_component(copy, "facade.health"));
    copy_scene.clear();
    EXPECT_TRUE(copy_scene.component_store.empty());
    EXPECT_TRUE(scene.has_component(copy, "facade.health"));
}

TEST_F(SceneComponents, DespawnChunkDropsDataComponents) {
    const auto a = scene.spawn("a", {});
    // A spawned entity is persistent and in no chunk, so both fields are set to make it part of
    // the streamed chunk.
    scene.get(a)->persistent = false;
    scene.get(a)->chunk = ChunkCoord{0, 0};
    scene.add_component(a, "facade.health");
    EXPECT_EQ(scene.despawn_chunk(ChunkCoord{0, 0}), 1u);
    // Data components live outside the entity, so despawning has to drop them from the store as
    // well.
    EXPECT_TRUE(scene.component_store.empty());
}

}  // namespace
}  // namespace quor
