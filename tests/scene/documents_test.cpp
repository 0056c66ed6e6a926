/*
 * Checks how materials, prefabs and copied entities turn into JSON text and back, through literal
 * documents and through write-then-read trips. The material tests work on values alone, while the
 * prefab and clipboard tests share a fixture that registers a small component type and gives every
 * test a fresh scene. Data there runs from spawned entities to text and back into a scene by
 * stamping or pasting, and the checks look at which ids, parents, offsets and component values
 * survive. Input that cannot be used must yield an empty result and, for a paste, leave the scene
 * unchanged.
 */
#include "engine/scene/documents.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/components/builtin_catalog.h"
#include "engine/core/json_util.h"
#include "engine/scene/scene.h"

namespace quor {
namespace {

using json = nlohmann::json;

// Out-of-range numbers are pulled to the nearest bound instead of failing: metallic 2 becomes 1,
// roughness 0 becomes 0.04 and uv_scale 0 becomes 0.05.
TEST(MaterialDocument, ReaderHoldsValues) {
    auto m = MaterialAsset::from_json(R"({"material":{"metallic":2,"roughness":0,"uv_scale":0,"base_color":[1,1,1]}})");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name, "Material");
    EXPECT_FLOAT_EQ(m->material.metallic, 1.0f);
    EXPECT_FLOAT_EQ(m->material.roughness, 0.04f);
    EXPECT_FLOAT_EQ(m->material.uv_scale, 0.05f);
    // Three numbers do not make a base colour here, so the whole default is kept, not the given
    // ones with an alpha added. The entity reader raises an error for the same array.
    EXPECT_EQ(m->material.base_color, (Rgba{0.82f, 0.85f, 0.9f, 1.0f}));
    // An unfamiliar format string does not stop the read. This text also tries the other ends of
    // the ranges: metallic -1 rises to 0 and uv_scale 100 drops to 64.
    m = MaterialAsset::from_json(R"({"format":"OTHER9","name":"Gold","material":{"metallic":-1,"uv_scale":100,
        "base_color":[1,0.5,0,1],"emissive":[1,2,3],"texture_id":"t","is_water":true}})");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name, "Gold");
    EXPECT_FLOAT_EQ(m->material.metallic, 0.0f);
    EXPECT_FLOAT_EQ(m->material.uv_scale, 64.0f);
    EXPECT_EQ(m->material.base_color, (Rgba{1, 0.5f, 0, 1}));
    EXPECT_EQ(m->material.emissive, (Rgb{1, 2, 3}));
    EXPECT_TRUE(m->material.is_water);
}

TEST(MaterialDocument, FailuresCarryTheirReason) {
    std::string error;
    // A material block that is an array counts as missing, and so does a document that is not an
    // object; both give the same fixed message.
    EXPECT_FALSE(MaterialAsset::from_json(R"({"material":[1]})", &error));
    EXPECT_EQ(error, "Missing material block in .quormat");
    EXPECT_FALSE(MaterialAsset::from_json("[]", &error));
    EXPECT_EQ(error, "Missing material block in .quormat");
    // These fail for different reasons, from broken syntax to a wrong element type inside a
    // colour, so the test asks only that some reason is given.
    for (const char* text : {"{oops", R"({"name":5,"material":{}})", R"({"material":{"metallic":"x"}})",
                             R"({"material":{"is_water":1}})", R"({"material":{"base_color":[1,"a",1,1]}})"}) {
        // Without clearing, the message of the previous pass would satisfy the check below even if
        // this failure reported nothing.
        error.clear();
        EXPECT_FALSE(MaterialAsset::from_json(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(MaterialDocument, WriterRoundTripsAndEndsWithALineBreak) {
    MaterialAsset m;
    m.name = "Glass";
    m.material.roughness = 0.1f;
    m.material.texture_id = "glass";
    const std::string text = m.to_json_pretty();
    // The line break belongs to the material text only; the prefab text is checked further down to
    // end without one.
    EXPECT_EQ(text.back(), '\n');
    // A float is widened to double before printing, so 0.1f shows its exact stored value. The long
    // digits are what make the round trip below exact.
    EXPECT_NE(text.find("\"roughness\": 0.10000000149011612"), std::string::npos);
    // The reader returns an optional, so this comparison fails both when the text is refused and
    // when a member differs.
    EXPECT_EQ(MaterialAsset::from_json(text), m);
    // A new asset is called "New Material", whereas reading a document without a name gives
    // "Material"; the two defaults are separate.
    EXPECT_EQ(MaterialAsset{}.name, "New Material");
}

class PrefabAndClipboard : public ::testing::Test {
protected:
    // Runs before each test in the fixture, so the same id is registered repeatedly when the tests
    // share a process. Components of this type can only be added after this.
    void SetUp() override {
        ComponentTypeDesc desc;
        desc.id = "docs.link";
        FieldDesc target;
        target.name = "target";
        target.kind = FieldKind::Entity;
        // An empty reference is the default; it appears as 0 in the component text.
        target.default_value = EntityRef{};
        FieldDesc hp;
        hp.name = "hp";
        hp.kind = FieldKind::Int;
        hp.default_value = std::int64_t{1};
        desc.fields = {hp, target};
        component_registry()->register_type(desc);
    }
    Scene scene;
};

TEST_F(PrefabAndClipboard, PrefabReaderDropsParentAndChunk) {
    std::string error;
    // The parent id 3 belongs to the scene the prefab came from and means nothing elsewhere, so
    // the reader drops it while keeping the entity's own id.
    auto p = PrefabAsset::from_json(R"({"format":"X","entity":{"id":4,"name":"Tree","parent":3}})", &error);
    ASSERT_TRUE(p) << error;
    EXPECT_FALSE(p->entity.parent);
    EXPECT_EQ(p->entity.id, 4u);
    EXPECT_TRUE(p->components.empty());
    // An absent entity gives a fixed message, but an entity of the wrong type passes on the JSON
    // library's own type_error text.
    EXPECT_FALSE(PrefabAsset::from_json(R"({"thing":1})", &error));
    EXPECT_EQ(error, "Missing entity block in prefab");
    EXPECT_FALSE(PrefabAsset::from_json(R"({"entity":5})", &error));
    EXPECT_NE(error.find("type_error"), std::string::npos);
}

TEST_F(PrefabAndClipboard, MakeAndStampCarryComponents) {
    // An unknown id gives a default prefab, not a failure, so a caller has to compare or check the
    // id first.
    EXPECT_EQ(scene.make_prefab(99), PrefabAsset{});
    const auto plain = scene.spawn("plain", {});
    // An entity without components leaves this text empty, not "{}".
    EXPECT_TRUE(scene.make_prefab(plain).components.empty());

    const auto car = scene.spawn("Car", {});
    Entity& e = *scene.get(car);
    // These members are set to values that a stamped copy must not inherit: a parent, a chunk and
    // the non-persistent flag.
    e.parent = plain;
    e.vehicle.emplace();
    e.chunk = ChunkCoord{1, 1};
    e.persistent = false;
    scene.add_component(car, "docs.link");
    scene.set_field(car, "docs.link", "hp", FieldValue{std::int64_t{9}});
    const PrefabAsset prefab = scene.make_prefab(car);
    // Making the prefab keeps the parent; it disappears later, when the text is read back.
    EXPECT_EQ(prefab.entity.parent, std::optional<std::uint64_t>(plain));
    EXPECT_EQ(prefab.components, R"({"docs.link":{"hp":9,"target":0}})");

    const std::string text = prefab.to_json_pretty();
    EXPECT_NE(text.back(), '\n');
    const json doc = detail::json_parse_bounded(text);
    EXPECT_EQ(doc.at("format").get<std::string>(), "QUORPREFAB2");
    // The text carries the description of each registered component type it uses, beside the
    // values themselves.
    EXPECT_EQ(doc.at("component_types").at(0).at("id").get<std::string>(), "docs.link");
    EXPECT_EQ(doc.at("entity").at("components").at("docs.link").at("hp").get<int>(), 9);
    const auto back = PrefabAsset::from_json(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->components, prefab.components);

    // Stamping puts the entity at the given position and makes it a persistent root, although the
    // source car was neither persistent nor parentless.
    const auto stamped = scene.stamp_prefab(*back, DVec3{4, 5, 6});
    const Entity& s = *scene.get(stamped);
    EXPECT_FALSE(s.parent);
    EXPECT_FALSE(s.chunk);
    EXPECT_TRUE(s.persistent);
    EXPECT_FALSE(s.vehicle->is_player_controlled);
    EXPECT_EQ(s.transform.position, (DVec3{4, 5, 6}));
    EXPECT_EQ(scene.get_field(stamped, "docs.link", "hp"), FieldValue{std::int64_t{9}});
}

TEST_F(PrefabAndClipboard, PrefabComponentsTextDecidesTheKeys) {
    PrefabAsset p;
    // An empty object is treated like no components at all: neither key is written.
    p.components = "{}";
    json doc = detail::json_parse_bounded(p.to_json_pretty());
    EXPECT_FALSE(doc.contains("component_types"));
    EXPECT_FALSE(doc.at("entity").contains("components"));
    // Neither id brings a type description into the document, yet the component values are still
    // written, so they are not lost on saving.
    p.components = R"({"quor.Camera":{},"docs.never_registered":{}})";
    doc = detail::json_parse_bounded(p.to_json_pretty());
    EXPECT_FALSE(doc.contains("component_types"));
    EXPECT_TRUE(doc.at("entity").contains("components"));
}

TEST_F(PrefabAndClipboard, CopySkipsRepeatsAndUnknownIds) {
    const auto a = scene.spawn("a", {});
    scene.spawn("b", {});
    // The repeated id and the unknown 99 are skipped silently, leaving one entity from three
    // requested ids.
    const json doc = detail::json_parse_bounded(scene.serialize_entities_clipboard({a, a, 99}));
    EXPECT_EQ(doc.at("format").get<std::string>(), "QUORCLIP1");
    EXPECT_EQ(doc.at("entities").size(), 1u);
    // An empty selection still gives a well-formed document with an empty list.
    EXPECT_EQ(detail::json_parse_bounded(scene.serialize_entities_clipboard({})).at("entities").size(), 0u);
}

TEST_F(PrefabAndClipboard, PasteRemapsIdsParentsAndReferences) {
    Scene source;
    // Starting at 10 keeps the source ids apart from those the target scene hands out, so an id
    // that was not remapped shows up at once.
    source.next_id = 10;
    const auto parent = source.spawn("parent", {});
    const auto child = source.spawn("child", {});
    const auto outside = source.spawn("outside", {});
    ASSERT_EQ(parent, 10u);
    source.get(child)->transform.position = {1, 0, 0};
    source.get(parent)->transform.position = {5, 0, 0};
    source.set_parent(child, parent);
    source.get(child)->character.emplace();
    source.get(child)->character->is_player_controlled = true;
    source.get(child)->joint.emplace();
    source.get(child)->joint->target_entity = parent;
    source.add_component(child, "docs.link");
    source.set_field(child, "docs.link", "target", FieldValue{EntityRef{parent}});
    source.add_component(parent, "docs.link");
    // This reference points at an entity that is left out of the copy, to check what happens when
    // there is nothing to remap it to.
    source.set_field(parent, "docs.link", "target", FieldValue{EntityRef{outside}});
    const std::string clip = source.serialize_entities_clipboard({parent, child});

    scene.spawn("existing", {});
    const auto ids = scene.paste_entities_clipboard(clip, DVec3{2, 0, 0});
    // The existing entity holds id 1, so the pasted pair takes 2 and 3, in the order of the clip.
    ASSERT_EQ(ids, (std::vector<std::uint64_t>{2, 3}));
    const Entity& p = *scene.get(2);
    const Entity& c = *scene.get(3);
    EXPECT_EQ(p.name, "parent");
    // The offset is added to a root's position: 5 + 2 = 7.
    EXPECT_EQ(p.transform.position, (DVec3{7, 0, 0}));
    EXPECT_EQ(c.parent, std::optional<std::uint64_t>(2));
    // The child's position is relative to its parent, which already moved, so adding the offset
    // here would shift it twice.
    EXPECT_EQ(c.transform.position, (DVec3{1, 0, 0}));
    // The source character was player controlled; a pasted copy must not become a second one.
    EXPECT_FALSE(c.character->is_player_controlled);
    EXPECT_EQ(c.joint->target_entity, parent);  // built-in references are copied unchanged
    // The component reference follows the copy, from source id 10 to pasted id 2.
    EXPECT_EQ(scene.get_field(3, "docs.link", "target"), FieldValue{EntityRef{2}});
    // The target outside the clip keeps its old number, 12 from the source scene.
    EXPECT_EQ(scene.get_field(2, "docs.link", "target"), FieldValue{EntityRef{outside}});

    const auto again = scene.paste_entities_clipboard(clip, DVec3{});
    // The same clip can be pasted again; it takes new ids and links the new child to the new
    // parent, not to the first copy.
    EXPECT_EQ(again, (std::vector<std::uint64_t>{4, 5}));
    EXPECT_EQ(scene.get(5)->parent, std::optional<std::uint64_t>(4));

    // Copied without its parent, the child becomes a root and therefore does take the offset: 1 +
    // 2 = 3.
    const auto alone = scene.paste_entities_clipboard(source.serialize_entities_clipboard({child}), DVec3{2, 0, 0});
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_FALSE(scene.get(alone[0])->parent);
    EXPECT_EQ(scene.get(alone[0])->transform.position, (DVec3{3, 0, 0}));
}

TEST_F(PrefabAndClipboard, PasteOfIdlessEntitiesAndCycles) {
    // The entries cover missing ids, a parent of 0, an entity that is its own parent, two that are
    // each other's parent, and one that hangs off that pair.
    const auto ids = scene.paste_entities_clipboard(
        R"({"format":"QUORCLIP1","entities":[{"name":"a"},{"name":"b","parent":0},
            {"id":7,"name":"loop","parent":7},{"id":8,"parent":9},{"id":9,"parent":8},{"id":10,"parent":9}]})",
        DVec3{1, 0, 0});
    ASSERT_EQ(ids.size(), 6u);
    EXPECT_FALSE(scene.get(ids[1])->parent);
    EXPECT_EQ(scene.get(ids[1])->transform.position.x, 1.0);
    EXPECT_FALSE(scene.get(ids[2])->parent);
    // Both members of the 8 and 9 cycle lose their parent, so the result does not depend on which
    // one is visited first.
    EXPECT_FALSE(scene.get(ids[3])->parent);
    EXPECT_FALSE(scene.get(ids[4])->parent);
    // Entity 10 is not part of the cycle, so its link to 9 stays, and as a child it gets no
    // offset.
    EXPECT_EQ(scene.get(ids[5])->parent, std::optional<std::uint64_t>(ids[4]));
    EXPECT_EQ(scene.get(ids[5])->transform.position.x, 0.0);
}

TEST_F(PrefabAndClipboard, PasteRefusesWrongDocumentsAndRollsBackOnErrors) {
    const auto a = scene.spawn("a", {});
    const std::string good = scene.serialize_entities_clipboard({a});
    // A full copy is kept to compare with, since a refused paste must leave both entities and id
    // counter untouched.
    const Scene before = scene;
    // The format string has to match exactly, including its case and final digit, and the entities
    // must be an array.
    for (const std::string& text :
         {std::string("not json"), std::string("[]"), std::string(R"({"format":"QUORCLIP2","entities":[]})"),
          std::string(R"({"format":"quorclip1","entities":[{}]})"), std::string(R"({"entities":[{}]})"),
          std::string(R"({"format":"QUORCLIP1","entities":{}})")}) {
        EXPECT_TRUE(scene.paste_entities_clipboard(text, {}).empty()) << text;
        EXPECT_EQ(scene.entities, before.entities) << text;
        EXPECT_EQ(scene.next_id, before.next_id);
    }
    // The first entry is good and carries a component, the second has a wrong type. The failure
    // must undo the first one too, including what it put in the component store.
    const auto ids = scene.paste_entities_clipboard(
        R"({"format":"QUORCLIP1","entities":[{"name":"ok","components":{"docs.link":{"hp":4}}},{"visible":"no"}]})",
        {});
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(scene.entities, before.entities);
    EXPECT_TRUE(scene.component_store.empty());
    EXPECT_EQ(scene.next_id, before.next_id);  // a refused paste takes no id
    (void)good;
}

}  // namespace
}  // namespace quor
