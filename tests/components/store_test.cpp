/*
 * Checks the store that keeps data-defined component values per entity, in one pool per type with
 * one column per field. Values go in through add and set, which look up the type in the registry
 * and coerce to the field's kind, and come back through get, query and the layout calls. A pool
 * remembers the schema version it was built with; when the registry holds another one, add, set or
 * sync_schemas rebuilds the pool, while reads leave it as it is. The fixture shares one registry
 * and one store per test, and the last tests exercise bare columns, column lookup and the default
 * registry.
 */
#include "engine/components/component_store.h"

#include "engine/components/builtin_catalog.h"
#include "tests/components/components_test_util.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

using test::data_type;
using test::field;

using Ids = std::vector<std::uint64_t>;
using Texts = std::vector<std::string>;

// std::span has no operator==, so views are copied into vectors before they are compared.
Ids ids_of(std::span<const std::uint64_t> view) { return Ids(view.begin(), view.end()); }

Texts slot_names(std::span<const ComponentStore::FieldSlot> slots) {
    Texts out;
    for (const auto& s : slots) out.push_back(s.name + ":" + field_kind_key(s.kind));
    return out;
}

class ComponentStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The default is given as a label and becomes its index on registration, so "high" in
        // {low, mid, high} is stored as 2.
        FieldDesc mode = field("mode", FieldKind::Enum, std::string("high"));
        mode.options = {"low", "mid", "high"};
        ASSERT_TRUE(registry.register_type(data_type(
                                               "game.health",
                                               {field("hp", FieldKind::Int, std::int64_t{5}, 0.0, 10.0),
                                                field("armor", FieldKind::Float, 1.5),
                                                field("target", FieldKind::Entity),
                                                field("tint", FieldKind::Color),
                                                mode,
                                                field("alive", FieldKind::Bool, true),
                                                field("title", FieldKind::String, std::string("hero")),
                                                field("offset", FieldKind::Vec3)}))
                        .ok);
        ASSERT_TRUE(registry.register_type(data_type("game.tag", {field("label", FieldKind::String)})).ok);
        // One entity reference and one plain integer side by side let the tests store the same id
        // in both and see that only the reference is treated as an id.
        ASSERT_TRUE(registry
                        .register_type(data_type("game.link", {field("other", FieldKind::Entity),
                                                               field("number", FieldKind::Int)}))
                        .ok);
        ComponentTypeDesc native = data_type("quor.Native", {});
        native.origin = ComponentOrigin::Native;
        native.binding = std::make_shared<NativeBinding>();
        native.binding->has = [](const Entity&) { return true; };
        native.binding->add = [](Entity&) {};
        native.binding->remove = [](Entity&) {};
        ASSERT_TRUE(registry.register_type(native).ok);
    }

    // Replaces a registered type and checks the registry took it as a change.
    void reregister(ComponentTypeDesc desc) {
        // Requiring a change matters: an identical description would keep its version, no pool
        // would become stale, and the migration checks after it would prove nothing.
        const RegisterResult r = registry.register_type(std::move(desc));
        ASSERT_TRUE(r.ok && r.changed) << r.error;
    }

    // The registry is declared before the store because the store holds a pointer to it. Members
    // are destroyed in reverse order, so the registry outlives the store.
    ComponentRegistry registry;
    ComponentStore store{&registry};
};

TEST_F(ComponentStoreTest, AddRefusesEntityZeroUnknownAndNativeTypesWithoutCreatingAPool) {
    // Entity id 0 stands for no entity and cannot own components. A pool comes into being only
    // with a successful add, so after these three refusals the store is still empty.
    EXPECT_FALSE(store.add(0, "game.health"));
    EXPECT_FALSE(store.add(1, "game.unknown"));
    EXPECT_FALSE(store.add(1, "quor.Native"));
    EXPECT_TRUE(store.empty());
    EXPECT_EQ(store.find_pool("game.health"), nullptr);
    EXPECT_EQ(store.registry(), &registry);
}

TEST_F(ComponentStoreTest, AddGivesEveryFieldItsDefaultAndASecondAddChangesNothing) {
    ASSERT_TRUE(store.add(1, "game.health"));
    EXPECT_EQ(slot_names(store.layout_of("game.health")),
              (Texts{"hp:int", "armor:float", "target:entity", "tint:color", "mode:enum", "alive:bool",
                     "title:string", "offset:vec3"}));
    EXPECT_EQ(store.get(1, "game.health", "hp"), FieldValue(std::int64_t{5}));
    EXPECT_EQ(store.get(1, "game.health", "armor"), FieldValue(1.5));
    EXPECT_EQ(store.get(1, "game.health", "target"), FieldValue(EntityRef{0}));
    EXPECT_EQ(store.get(1, "game.health", "tint"), FieldValue(FieldColor{1, 1, 1, 1}));
    EXPECT_EQ(store.get(1, "game.health", "mode"), FieldValue(std::int64_t{2}));
    EXPECT_EQ(store.get(1, "game.health", "alive"), FieldValue(true));
    EXPECT_EQ(store.get(1, "game.health", "title"), FieldValue(std::string("hero")));
    EXPECT_EQ(store.get(1, "game.health", "offset"), FieldValue(FieldVec3{0, 0, 0}));
    EXPECT_EQ(store.find_pool("game.health")->schema_version, registry.find("game.health")->schema_version);

    // Moving hp away from its default of 5 makes the second add meaningful: had it reset the row,
    // the value read back would be 5 and not 9.
    ASSERT_TRUE(store.set(1, "game.health", "hp", std::int64_t{9}));
    EXPECT_FALSE(store.add(1, "game.health"));
    EXPECT_EQ(store.get(1, "game.health", "hp"), FieldValue(std::int64_t{9}));
    EXPECT_EQ(store.count("game.health"), 1u);
}

TEST_F(ComponentStoreTest, SetCoercesThroughTheRegisteredFieldAndRefusesMissingTargets) {
    ASSERT_TRUE(store.add(1, "game.health"));
    // Three different gaps, and set creates nothing to fill them: a field the type lacks, an
    // entity without a row, and a type without a pool. The matching reads further down return
    // nullopt.
    EXPECT_FALSE(store.set(1, "game.health", "nope", std::int64_t{1}));
    EXPECT_FALSE(store.set(2, "game.health", "hp", std::int64_t{1}));
    EXPECT_FALSE(store.set(1, "game.tag", "label", std::string("x")));
    // True means the value was stored, not that it was stored unchanged: "12" is read as 12 and
    // then held to the field's max of 10.
    EXPECT_TRUE(store.set(1, "game.health", "hp", std::string("12")));
    EXPECT_EQ(store.get(1, "game.health", "hp"), FieldValue(std::int64_t{10}));
    EXPECT_TRUE(store.set(1, "game.health", "mode", std::string("mid")));
    EXPECT_EQ(store.get(1, "game.health", "mode"), FieldValue(std::int64_t{1}));
    EXPECT_TRUE(store.set(1, "game.health", "tint", FieldVec3{0.5, 0.25, 0}));
    EXPECT_EQ(store.get(1, "game.health", "tint"), FieldValue(FieldColor{0.5f, 0.25f, 0, 1}));
    // A negative number cannot be an entity id, so it is stored as the empty reference 0.
    EXPECT_TRUE(store.set(1, "game.health", "target", std::int64_t{-3}));
    EXPECT_EQ(store.get(1, "game.health", "target"), FieldValue(EntityRef{0}));
    EXPECT_TRUE(store.set(1, "game.health", "alive", std::string("off")));
    EXPECT_EQ(store.get(1, "game.health", "alive"), FieldValue(false));
    EXPECT_EQ(store.get(1, "game.health", "nope"), std::nullopt);
    EXPECT_EQ(store.get(2, "game.health", "hp"), std::nullopt);
    EXPECT_EQ(store.get(1, "game.tag", "label"), std::nullopt);
}

TEST_F(ComponentStoreTest, DeletingARowMovesTheLastRowIntoIt) {
    // Each hp equals its entity id, which exposes a row whose columns and entity have come apart.
    // Rows start as 1, 2, 3. Removing entity 1 moves the last row into slot 0 and leaves 3, 2, so
    // the index entry of entity 3 must change from 2 to 0 together with the column values.
    for (std::uint64_t e : {1, 2, 3}) {
        ASSERT_TRUE(store.add(e, "game.health"));
        ASSERT_TRUE(store.set(e, "game.health", "hp", static_cast<std::int64_t>(e)));
    }
    ASSERT_TRUE(store.remove(1, "game.health"));
    EXPECT_EQ(ids_of(store.entities_with("game.health")), (Ids{3, 2}));
    EXPECT_EQ(store.find_pool("game.health")->rows.at(3), 0u);
    EXPECT_EQ(store.get(3, "game.health", "hp"), FieldValue(std::int64_t{3}));
    EXPECT_EQ(store.get(2, "game.health", "hp"), FieldValue(std::int64_t{2}));
    EXPECT_FALSE(store.has(1, "game.health"));
    EXPECT_FALSE(store.remove(1, "game.health"));
}

TEST_F(ComponentStoreTest, RemovingTheLastComponentOfATypeDropsItsPool) {
    ASSERT_TRUE(store.add(1, "game.tag"));
    ASSERT_TRUE(store.add(1, "game.health"));
    ASSERT_TRUE(store.remove(1, "game.health"));
    EXPECT_EQ(store.pool_types(), (Texts{"game.tag"}));
    EXPECT_EQ(store.find_pool("game.health"), nullptr);
    EXPECT_FALSE(store.empty());
    ASSERT_TRUE(store.remove(1, "game.tag"));
    // A store counts as empty when it has no pools. Reads on a dropped pool give empty views and a
    // count of 0, so callers need no check beforehand.
    EXPECT_TRUE(store.empty());
    EXPECT_TRUE(store.entities_with("game.tag").empty());
    EXPECT_TRUE(store.layout_of("game.tag").empty());
    EXPECT_EQ(store.count("game.tag"), 0u);
}

TEST_F(ComponentStoreTest, RemoveEntityClearsReferencesButNotIntegersHoldingTheId) {
    ASSERT_TRUE(store.add(7, "game.health"));
    ASSERT_TRUE(store.add(7, "game.tag"));
    ASSERT_TRUE(store.add(8, "game.health"));
    ASSERT_TRUE(store.add(8, "game.link"));
    ASSERT_TRUE(store.set(8, "game.health", "target", EntityRef{7}));
    ASSERT_TRUE(store.set(8, "game.link", "other", EntityRef{7}));
    ASSERT_TRUE(store.set(8, "game.link", "number", std::int64_t{7}));

    // The result counts the components removed from entity 7, health and tag, not the references
    // cleared. Those are found by column kind in the pools of other entities, which is why the Int
    // holding 7 survives.
    EXPECT_EQ(store.remove_entity(7), 2u);
    EXPECT_EQ(store.types_of(7), Texts{});
    EXPECT_EQ(store.get(8, "game.health", "target"), FieldValue(EntityRef{0}));
    EXPECT_EQ(store.get(8, "game.link", "other"), FieldValue(EntityRef{0}));
    EXPECT_EQ(store.get(8, "game.link", "number"), FieldValue(std::int64_t{7}));
    EXPECT_EQ(store.pool_types(), (Texts{"game.health", "game.link"}));  // the tag pool went with its row
    EXPECT_EQ(store.remove_entity(7), 0u);
}

TEST_F(ComponentStoreTest, CopyEntityCopiesOnlyTheComponentsTheTargetLacks) {
    ASSERT_TRUE(store.add(5, "game.health"));
    ASSERT_TRUE(store.add(5, "game.tag"));
    ASSERT_TRUE(store.add(5, "game.link"));
    ASSERT_TRUE(store.set(5, "game.health", "hp", std::int64_t{8}));
    // The source refers to itself here. The copy on entity 9 still points to 5, because copying
    // does not translate ids; remap_entity_refs is the separate step for that.
    ASSERT_TRUE(store.set(5, "game.link", "other", EntityRef{5}));
    ASSERT_TRUE(store.set(5, "game.tag", "label", std::string("source")));
    ASSERT_TRUE(store.add(9, "game.tag"));
    ASSERT_TRUE(store.set(9, "game.tag", "label", std::string("keep")));

    EXPECT_EQ(store.copy_entity(5, 9), 2u);
    EXPECT_EQ(store.types_of(9), (Texts{"game.health", "game.link", "game.tag"}));
    EXPECT_EQ(store.get(9, "game.health", "hp"), FieldValue(std::int64_t{8}));
    EXPECT_EQ(store.get(9, "game.link", "other"), FieldValue(EntityRef{5}));  // references copied unchanged
    EXPECT_EQ(store.get(9, "game.tag", "label"), FieldValue(std::string("keep")));
    // Nothing is copied onto the source itself, to entity 0 or from an entity without components.
    // The last call returns 0 because entity 9 already has all three types from before.
    EXPECT_EQ(store.copy_entity(5, 5), 0u);
    EXPECT_EQ(store.copy_entity(5, 0), 0u);
    EXPECT_EQ(store.copy_entity(42, 43), 0u);
    EXPECT_EQ(store.copy_entity(5, 9), 0u);

    // The copy is independent of its source.
    ASSERT_TRUE(store.set(9, "game.health", "hp", std::int64_t{1}));
    EXPECT_EQ(store.get(5, "game.health", "hp"), FieldValue(std::int64_t{8}));
}

TEST_F(ComponentStoreTest, AChangedTypeIsMigratedByTheNextSetButNotByReads) {
    ASSERT_TRUE(registry.register_type(data_type("game.unit", {field("hp", FieldKind::Int),
                                                               field("armor", FieldKind::Float),
                                                               field("name", FieldKind::String)}))
                    .ok);
    for (std::uint64_t e : {1, 2}) ASSERT_TRUE(store.add(e, "game.unit"));
    ASSERT_TRUE(store.set(1, "game.unit", "hp", std::int64_t{7}));
    ASSERT_TRUE(store.set(2, "game.unit", "hp", std::int64_t{8}));
    ASSERT_TRUE(store.set(2, "game.unit", "armor", 4.5));

    // Covers the three things that can happen to a field: hp is kept with a new kind and a max of
    // 7.5, armor disappears, and shield is new with a default of 3.
    reregister(data_type("game.unit", {field("hp", FieldKind::Float, 0.0, std::nullopt, 7.5),
                                       field("name", FieldKind::String),
                                       field("shield", FieldKind::Int, std::int64_t{3})}));
    // Reads show the old layout until something migrates the pool.
    const Texts old_layout{"hp:int", "armor:float", "name:string"};
    EXPECT_EQ(slot_names(store.layout_of("game.unit")), old_layout);
    EXPECT_EQ(store.get(1, "game.unit", "hp"), FieldValue(std::int64_t{7}));
    EXPECT_EQ(store.get(2, "game.unit", "armor"), FieldValue(4.5));
    EXPECT_TRUE(store.has(1, "game.unit"));
    EXPECT_EQ(store.query(Texts{"game.unit"}), (Ids{1, 2}));
    EXPECT_EQ(slot_names(store.layout_of("game.unit")), old_layout);

    // Writing one field of one row migrates the entire pool before the value is stored, so row 2
    // changes too. Kept fields are matched by name: hp 7 becomes 7.0, hp 8 becomes 8.0 and is cut
    // to 7.5, and the new shield column starts at 3 in both rows.
    ASSERT_TRUE(store.set(1, "game.unit", "name", std::string("first")));
    EXPECT_EQ(slot_names(store.layout_of("game.unit")), (Texts{"hp:float", "name:string", "shield:int"}));
    EXPECT_EQ(store.get(1, "game.unit", "hp"), FieldValue(7.0));
    EXPECT_EQ(store.get(2, "game.unit", "hp"), FieldValue(7.5));  // bounded by the new max
    EXPECT_EQ(store.get(1, "game.unit", "armor"), std::nullopt);
    EXPECT_EQ(store.get(1, "game.unit", "shield"), FieldValue(std::int64_t{3}));
    EXPECT_EQ(store.get(2, "game.unit", "shield"), FieldValue(std::int64_t{3}));
    EXPECT_EQ(store.get(1, "game.unit", "name"), FieldValue(std::string("first")));
    EXPECT_EQ(store.find_pool("game.unit")->schema_version, registry.find("game.unit")->schema_version);
    EXPECT_EQ(store.sync_schemas(), 0u);
}

TEST_F(ComponentStoreTest, SyncSchemasMigratesOnlyStalePools) {
    ASSERT_TRUE(store.add(1, "game.health"));
    ASSERT_TRUE(store.add(1, "game.tag"));
    ASSERT_TRUE(store.set(1, "game.tag", "label", std::string("old")));
    EXPECT_EQ(store.sync_schemas(), 0u);
    reregister(data_type("game.tag", {field("label", FieldKind::String), field("extra", FieldKind::Bool, true)}));
    // The result counts migrated pools. Only the tag pool is behind; the health pool already has
    // the current version and is skipped.
    EXPECT_EQ(store.sync_schemas(), 1u);
    EXPECT_EQ(store.get(1, "game.tag", "label"), FieldValue(std::string("old")));
    EXPECT_EQ(store.get(1, "game.tag", "extra"), FieldValue(true));
    EXPECT_EQ(store.sync_schemas(), 0u);
}

TEST_F(ComponentStoreTest, ARefusedAddStillMigratesThePool) {
    ASSERT_TRUE(store.add(1, "game.tag"));
    reregister(data_type("game.tag", {field("caption", FieldKind::String)}));
    // The pool is brought up to date before the check for an existing row, so a false result does
    // not mean that nothing changed. Since label and caption share no name, the old column is
    // dropped.
    EXPECT_FALSE(store.add(1, "game.tag"));
    EXPECT_EQ(slot_names(store.layout_of("game.tag")), (Texts{"caption:string"}));
    ASSERT_TRUE(store.add(2, "game.tag"));  // a renamed field keeps no values: both rows hold the default
    EXPECT_EQ(store.get(1, "game.tag", "caption"), FieldValue(std::string()));
    EXPECT_EQ(store.count("game.tag"), 2u);
}

TEST_F(ComponentStoreTest, PoolsOfUnregisteredTypesKeepWorkingExceptForAdd) {
    ASSERT_TRUE(store.add(1, "game.link"));
    ASSERT_TRUE(store.set(1, "game.link", "number", std::int64_t{4}));
    ASSERT_TRUE(registry.unregister_type("game.link"));
    EXPECT_EQ(store.sync_schemas(), 0u);
    EXPECT_EQ(store.get(1, "game.link", "number"), FieldValue(std::int64_t{4}));
    // A new row takes its defaults from the registered description, so add has nothing to work
    // with once the type is gone.
    EXPECT_FALSE(store.add(2, "game.link"));
    // Without a description the column's own kind decides, unbounded.
    EXPECT_TRUE(store.set(1, "game.link", "number", std::string("12.5")));
    // The text 12.5 is rounded to 13 for the integer column.
    EXPECT_EQ(store.get(1, "game.link", "number"), FieldValue(std::int64_t{13}));
    // Unlike add, a copy takes its values from the existing row, so it can still create a row for
    // entity 2 without a description.
    EXPECT_EQ(store.copy_entity(1, 2), 1u);

    // Registered again, the type has a new version and the pool is stale.
    reregister(data_type("game.link", {field("number", FieldKind::Int, std::int64_t{0}, 0.0, 5.0)}));
    // The type had version 3 in this fixture; removal took 5 and the new registration 6, so the
    // pool no longer matches. Migration then applies the new bounds to the kept value, cutting 13
    // to 5, and drops the column for other.
    EXPECT_EQ(store.sync_schemas(), 1u);
    EXPECT_EQ(store.get(1, "game.link", "number"), FieldValue(std::int64_t{5}));
    EXPECT_EQ(store.get(1, "game.link", "other"), std::nullopt);
    EXPECT_TRUE(store.remove(1, "game.link"));
}

TEST_F(ComponentStoreTest, MigrationConvertsKeptValuesToTheNewKind) {
    FieldDesc levels = field("v", FieldKind::Enum);
    levels.options = {"low", "mid", "high"};
    // Where a conversion exists, its result is fitted to the new field: enum index 2 becomes 2.0
    // and is cut to max 1, and float 7.0 becomes the last option index, 2. Halves round away from
    // zero, so -2.5 gives -3. Where none exists, the row takes the new field's default, as for
    // entity to int or vec3 to int. The pairs are not symmetric: an int turns into an entity, but
    // an entity does not turn into an int. Defaults that differ from the converted value show
    // which path was taken.
    const struct {
        const char* rule;
        FieldKind old_kind;
        FieldValue stored;
        FieldDesc now;
        FieldValue expected;
    } cases[] = {
        {"int to float", FieldKind::Int, std::int64_t{3}, field("v", FieldKind::Float), 3.0},
        {"enum to float bounded", FieldKind::Enum, std::int64_t{2}, field("v", FieldKind::Float, 0.0, 0.0, 1.0), 1.0},
        {"float to int rounds", FieldKind::Float, 2.5, field("v", FieldKind::Int), std::int64_t{3}},
        {"float to int rounds away", FieldKind::Float, -2.5, field("v", FieldKind::Int), std::int64_t{-3}},
        {"bool to int", FieldKind::Bool, true, field("v", FieldKind::Int), std::int64_t{1}},
        {"bool to float bounded", FieldKind::Bool, false, field("v", FieldKind::Float, 0.0, 0.5), 0.5},
        {"int to bool", FieldKind::Int, std::int64_t{-2}, field("v", FieldKind::Bool), true},
        {"float to bool", FieldKind::Float, 0.0, field("v", FieldKind::Bool, true), false},
        {"vec3 to string", FieldKind::Vec3, FieldVec3{1, 2.5, 3}, field("v", FieldKind::String),
         std::string("1, 2.5, 3")},
        {"entity to asset", FieldKind::Entity, EntityRef{4}, field("v", FieldKind::Asset), std::string("#4")},
        {"string to int", FieldKind::String, std::string("12"), field("v", FieldKind::Int), std::int64_t{12}},
        {"unreadable string to int", FieldKind::String, std::string("abc"),
         field("v", FieldKind::Int, std::int64_t{6}), std::int64_t{6}},
        {"string to bool", FieldKind::String, std::string("yes"), field("v", FieldKind::Bool), true},
        {"int to entity", FieldKind::Int, std::int64_t{9}, field("v", FieldKind::Entity), EntityRef{9}},
        {"negative int to entity", FieldKind::Int, std::int64_t{-9}, field("v", FieldKind::Entity), EntityRef{0}},
        {"entity to int", FieldKind::Entity, EntityRef{4}, field("v", FieldKind::Int, std::int64_t{2}),
         std::int64_t{2}},
        {"string to enum", FieldKind::String, std::string("mid"), levels, std::int64_t{1}},
        {"float to enum", FieldKind::Float, 7.0, levels, std::int64_t{2}},
        {"vec3 to color", FieldKind::Vec3, FieldVec3{0.5, 2, 3}, field("v", FieldKind::Color),
         FieldColor{0.5f, 2, 3, 1}},
        {"color to vec3", FieldKind::Color, FieldColor{0.5f, 0.25f, 1, 0}, field("v", FieldKind::Vec3),
         FieldVec3{0.5, 0.25, 1}},
        {"vec3 to int", FieldKind::Vec3, FieldVec3{1, 1, 1}, field("v", FieldKind::Int, std::int64_t{4}),
         std::int64_t{4}},
        {"color to entity", FieldKind::Color, FieldColor{1, 1, 1, 1}, field("v", FieldKind::Entity, EntityRef{2}),
         EntityRef{2}},
    };
    for (const auto& c : cases) {
        // Local objects replace the fixture's, because every case registers "game.kind" again and
        // must start without an older version or pool.
        ComponentRegistry local;
        ComponentStore s(&local);
        FieldDesc before = field("v", c.old_kind);
        // An Enum field without options would be refused on registration. Three of them also keep
        // the stored index 2 in range.
        if (c.old_kind == FieldKind::Enum) before.options = {"a", "b", "c"};
        ASSERT_TRUE(local.register_type(data_type("game.kind", {before})).ok) << c.rule;
        ASSERT_TRUE(s.add(1, "game.kind")) << c.rule;
        ASSERT_TRUE(s.set(1, "game.kind", "v", c.stored)) << c.rule;
        // Makes sure set stored the value unaltered; otherwise a wrong result below could come
        // from set instead of the migration.
        ASSERT_EQ(s.get(1, "game.kind", "v"), c.stored) << c.rule;
        ASSERT_TRUE(local.register_type(data_type("game.kind", {c.now})).changed) << c.rule;
        EXPECT_EQ(s.sync_schemas(), 1u) << c.rule;
        const auto got = s.get(1, "game.kind", "v");
        ASSERT_TRUE(got.has_value()) << c.rule;
        EXPECT_EQ(*got, c.expected) << c.rule << ": got " << field_value_to_string(*got);
        EXPECT_EQ(s.layout_of("game.kind")[0].kind, c.now.kind) << c.rule;
    }
}

TEST_F(ComponentStoreTest, QueryWalksTheSmallestPoolFirstListedOnATie) {
    // Results follow the row order of the pool that is walked, so the insertion orders here decide
    // the expected lists. Health holds 4, 1, 2, 3; tag holds 3, 1, 9; link holds 1, 3, 8. Health
    // with tag walks the smaller tag pool and drops 9, giving 3, 1. Tag and link are equal in
    // size, so the first one named is walked: 3, 1 one way and 1, 3 the other.
    for (std::uint64_t e : {4, 1, 2, 3}) ASSERT_TRUE(store.add(e, "game.health"));
    for (std::uint64_t e : {3, 1, 9}) ASSERT_TRUE(store.add(e, "game.tag"));
    for (std::uint64_t e : {1, 3, 8}) ASSERT_TRUE(store.add(e, "game.link"));

    // An empty list matches nothing rather than every entity, and one type without a pool empties
    // the whole result.
    EXPECT_EQ(store.query(Texts{}), Ids{});
    EXPECT_EQ(store.query(Texts{"game.health", "game.unknown"}), Ids{});
    EXPECT_EQ(store.query(Texts{"quor.Native"}), Ids{});
    EXPECT_EQ(store.query(Texts{"game.health"}), (Ids{4, 1, 2, 3}));
    EXPECT_EQ(store.query(Texts{"game.health", "game.tag"}), (Ids{3, 1}));
    EXPECT_EQ(store.query(Texts{"game.tag", "game.link"}), (Ids{3, 1}));
    EXPECT_EQ(store.query(Texts{"game.link", "game.tag"}), (Ids{1, 3}));
    EXPECT_EQ(store.query(Texts{"game.link", "game.link", "game.health"}), (Ids{1, 3}));
    const std::string_view views[] = {"game.health", "game.link"};
    EXPECT_EQ(store.query(std::span<const std::string_view>(views)), (Ids{1, 3}));
    const std::string_view tag = "game.tag";
    EXPECT_EQ(store.query({tag, "game.health"}), (Ids{3, 1}));
}

TEST_F(ComponentStoreTest, RemapRewritesOnlyReferencesHeldByTheListedEntities) {
    for (std::uint64_t e : {1, 10, 11}) ASSERT_TRUE(store.add(e, "game.link"));
    ASSERT_TRUE(store.add(10, "game.health"));
    ASSERT_TRUE(store.set(1, "game.link", "other", EntityRef{2}));
    ASSERT_TRUE(store.set(10, "game.link", "other", EntityRef{2}));
    ASSERT_TRUE(store.set(11, "game.link", "other", EntityRef{3}));
    ASSERT_TRUE(store.set(10, "game.health", "target", EntityRef{1}));
    ASSERT_TRUE(store.set(10, "game.link", "number", std::int64_t{2}));
    // Only holders 10 and 11 are listed. Entity 10 has its reference to 2 changed to 11 and its
    // reference to 1 changed to 10, which makes the count 2. Entity 11 refers to 3, which the map
    // lacks, and entity 1 refers to 2 but is not listed, so both stay. Listing 10 twice does not
    // raise the count.
    const ComponentStore::IdMap map{{1, 10}, {2, 11}};

    EXPECT_EQ(store.remap_entity_refs(Ids{}, map), 0u);
    EXPECT_EQ(store.remap_entity_refs(Ids{10, 11}, {}), 0u);
    EXPECT_EQ(store.remap_entity_refs(Ids{10, 11, 10}, map), 2u);
    EXPECT_EQ(store.get(10, "game.link", "other"), FieldValue(EntityRef{11}));
    EXPECT_EQ(store.get(10, "game.health", "target"), FieldValue(EntityRef{10}));
    EXPECT_EQ(store.get(11, "game.link", "other"), FieldValue(EntityRef{3}));
    EXPECT_EQ(store.get(1, "game.link", "other"), FieldValue(EntityRef{2}));
    EXPECT_EQ(store.get(10, "game.link", "number"), FieldValue(std::int64_t{2}));
}

TEST_F(ComponentStoreTest, ClearDropsEveryPoolAndCopiesAreIndependent) {
    ASSERT_TRUE(store.add(1, "game.tag"));
    // The copy has its own pools but keeps pointing to the same registry, so that registry must
    // outlive both stores.
    ComponentStore copy = store;
    ASSERT_TRUE(copy.set(1, "game.tag", "label", std::string("copy")));
    EXPECT_EQ(store.get(1, "game.tag", "label"), FieldValue(std::string()));
    store.clear();
    EXPECT_TRUE(store.empty());
    EXPECT_EQ(copy.pool_types(), Texts{"game.tag"});
    EXPECT_EQ(copy.registry(), &registry);
}

TEST(ComponentStoreColumns, AValueOfAnotherAlternativeBecomesTheColumnZero) {
    using Store = ComponentStore;
    // Column functions do not coerce as set does. A value of the wrong type turns into the
    // column's zero, which for a colour is all zeros and not the default white that add gives. The
    // text "true" written to the Bool column likewise yields false, so convert values before
    // calling these.
    Store::Column colour = Store::make_column(FieldKind::Color);
    Store::column_push(colour, std::int64_t{1});
    EXPECT_EQ(Store::column_get(colour, 0), FieldValue(FieldColor{0, 0, 0, 0}));
    Store::Column flags = Store::make_column(FieldKind::Bool);
    Store::column_push(flags, true);
    Store::column_push(flags, 1.0);
    EXPECT_EQ(Store::column_get(flags, 0), FieldValue(true));
    EXPECT_EQ(Store::column_get(flags, 1), FieldValue(false));
    Store::column_set(flags, 0, std::string("true"));
    EXPECT_EQ(Store::column_get(flags, 0), FieldValue(false));
    Store::Column refs = Store::make_column(FieldKind::Entity);
    Store::column_push(refs, EntityRef{4});
    // The rows go from 4 to 4, 4 and then 4, 4, 6. Removing row 0 moves the last value into it,
    // which leaves 6, 4.
    Store::column_push_copy(refs, 0);
    Store::column_push(refs, EntityRef{6});
    Store::column_swap_remove(refs, 0);
    EXPECT_EQ(Store::column_size(refs), 2u);
    EXPECT_EQ(Store::column_get(refs, 0), FieldValue(EntityRef{6}));
    EXPECT_EQ(Store::column_get(refs, 1), FieldValue(EntityRef{4}));
    // Kinds share storage types: an Enum lives in an integer column as its option index, and an
    // Asset in a text column. A kind outside the enum gets a float column.
    EXPECT_EQ(Store::make_column(static_cast<FieldKind>(12)).index(), kValueFloat);
    EXPECT_EQ(Store::make_column(FieldKind::Enum).index(), kValueInt);
    EXPECT_EQ(Store::make_column(FieldKind::Asset).index(), kValueText);
}

TEST(ComponentStoreFind, FindColumnNeedsBothThePoolAndTheSlot) {
    ComponentRegistry registry;
    ASSERT_TRUE(registry.register_type(data_type("game.a", {field("x", FieldKind::Int)})).ok);
    ComponentStore store(&registry);
    // Registering a type does not create its pool, so the lookup gives null until the first add.
    EXPECT_EQ(store.find_column("game.a", "x"), nullptr);
    ASSERT_TRUE(store.add(3, "game.a"));
    ComponentStore::Column* column = store.find_column("game.a", "x");
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->index(), kValueInt);
    EXPECT_EQ(store.find_column("game.a", "y"), nullptr);
    const ComponentStore& read_only = store;
    // The const lookup must return the address of the same column, not a copy.
    EXPECT_EQ(read_only.find_column("game.a", "x"), column);
}

TEST(ComponentStoreDefaults, AStoreWithoutARegistryUsesTheProcessWideOne) {
    const ComponentStore store;
    EXPECT_EQ(store.registry(), component_registry());
    // An explicit null behaves like the default constructor, so registry() still returns the
    // process-wide registry.
    EXPECT_EQ(ComponentStore(nullptr).registry(), component_registry());
    ComponentStore writable;
    EXPECT_FALSE(writable.add(1, "quor.Transform"));  // built-in types live in the entity, not here
    EXPECT_TRUE(writable.empty());
}

}  // namespace
}  // namespace quor
