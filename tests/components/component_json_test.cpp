/*
 * Checks how component values, type descriptions and the components of an entity are turned into
 * JSON and back. The tests go from the inside out: single values, then one description, then a
 * whole definition file, and last a store whose entities are read and written through a registry.
 * A field's description decides how its JSON is understood, so the same number may become an
 * integer or an entity reference. Malformed entries are reported or skipped one at a time without
 * losing the good ones beside them.
 */
#include "engine/components/component_json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/components/component_store.h"
#include "engine/core/json_util.h"

namespace quor {
namespace {

using json = nlohmann::json;

// Shared by several tests: "low", "mid" and "high" stand for 0, 1 and 2, and the default is 0.
FieldDesc enum_field() {
    FieldDesc f;
    f.name = "level";
    f.kind = FieldKind::Enum;
    f.options = {"low", "mid", "high"};
    f.default_value = std::int64_t{0};
    return f;
}

TEST(ComponentJsonValues, WriteForms) {
    const FieldDesc f = enum_field();
    // With the description at hand an enum is written as its option text. Index 7 lies outside the
    // three options and is written as a plain number, as is any index when no description is
    // given.
    EXPECT_EQ(detail::field_value_to_json(FieldValue{std::int64_t{1}}, &f), json("mid"));
    EXPECT_EQ(detail::field_value_to_json(FieldValue{std::int64_t{7}}, &f), json(7));
    EXPECT_EQ(detail::field_value_to_json(FieldValue{std::int64_t{1}}), json(1));
    EXPECT_EQ(detail::field_value_to_json(FieldValue{EntityRef{42}}), json(42u));
    // Needed besides the comparison above, because nlohmann::json treats signed 42 and unsigned 42
    // as equal.
    EXPECT_TRUE(detail::field_value_to_json(FieldValue{EntityRef{42}}).is_number_unsigned());
    // Floats are widened to double before printing, so 0.1f shows its exact digits, and whole
    // numbers keep a ".0" that marks them as floating point.
    EXPECT_EQ(detail::json_dump_compact(detail::field_value_to_json(FieldValue{FieldColor{0.1f, 1, 1, 1}})),
              "[0.10000000149011612,1.0,1.0,1.0]");
    EXPECT_EQ(detail::field_value_to_json(FieldValue{FieldVec3{1, 2, 3}}), json::parse("[1.0,2.0,3.0]"));
}

TEST(ComponentJsonValues, ReadForms) {
    struct Case {
        const char* text;
        std::optional<FieldValue> expected;
    };
    // No description is passed, so the form of the JSON alone picks the alternative: "1e2" is a
    // double although its value is whole, three numbers make a vector and four a colour. The
    // largest unsigned 64-bit number wraps to -1. An array of another length or with a non-number
    // inside, null and objects give no value.
    const Case cases[] = {
        {"true", FieldValue{true}},
        {"42", FieldValue{std::int64_t{42}}},
        {"-3", FieldValue{std::int64_t{-3}}},
        {"18446744073709551615", FieldValue{std::int64_t{-1}}},
        {"2.5", FieldValue{2.5}},
        {"1e2", FieldValue{100.0}},
        {"\"mid\"", FieldValue{std::string("mid")}},
        {"[1,2,3]", FieldValue{FieldVec3{1, 2, 3}}},
        {"[1,2,3,0.5]", FieldValue{FieldColor{1, 2, 3, 0.5f}}},
        {"[1,2]", std::nullopt},
        {"[1,\"2\",3]", std::nullopt},
        {"[1,true,3]", std::nullopt},
        {"null", std::nullopt},
        {"{}", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(detail::field_value_from_json(json::parse(c.text)), c.expected) << c.text;
}

TEST(ComponentJsonTypes, DescriptionDefaultsAndLabels) {
    std::string error;
    auto d = detail::component_type_from_json(json::parse(R"({"id":"game.x"})"), &error);
    ASSERT_TRUE(d);
    // With only an id given, the category falls back to "Gameplay" and the origin to Data.
    EXPECT_EQ(d->category, "Gameplay");
    EXPECT_TRUE(d->fields.empty());
    EXPECT_EQ(d->origin, ComponentOrigin::Data);
    d = detail::component_type_from_json(json::parse(R"({"id":"game.x","label":"Speed","origin":"code"})"));
    // A single "label" is shorthand for the English entry.
    EXPECT_EQ(d->labels, (LanguageMap{{"en", "Speed"}}));
    EXPECT_EQ(d->origin, ComponentOrigin::Code);
    d = detail::component_type_from_json(
        json::parse(R"({"id":"game.x","label":"Speed","labels":{"en":"Velocity","tr":"Hız","x":5}})"));
    // An explicit "en" in "labels" wins over the shorthand, and the entry whose value is not text
    // is dropped without refusing the type.
    EXPECT_EQ(d->labels, (LanguageMap{{"en", "Velocity"}, {"tr", "Hız"}}));
}

TEST(ComponentJsonTypes, RefusalMessages) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message names the type, and the field where there is one, so it can be shown as it is.
    // Kind names are case-sensitive, which is why "Float" is unknown.
    const Case cases[] = {
        {R"({"name":"x"})", "Component definition is missing a string 'id'"},
        {R"({"id":"game.x","origin":"native"})", "'game.x' is a native component and cannot be defined from data"},
        {R"({"id":"game.x","fields":{}})", "'fields' of 'game.x' must be an array"},
        {R"({"id":"game.x","fields":[{"kind":"int"}]})", "A field of 'game.x' is missing a string 'name'"},
        {R"({"id":"game.x","fields":[{"name":"speed","kind":"Float"}]})",
         "Field 'speed' of 'game.x' has an unknown kind"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(detail::component_type_from_json(json::parse(c.text), &error)) << c.text;
        EXPECT_EQ(error, c.message);
    }
    // A category of the wrong JSON type is not reported through the error text but thrown, so a
    // direct caller must be ready for json::exception.
    EXPECT_THROW(detail::component_type_from_json(json::parse(R"({"id":"game.x","category":5})")), json::exception);
}

TEST(ComponentJsonTypes, DescriptionRoundTrip) {
    ComponentTypeDesc desc;
    desc.id = "cjson.roundtrip";
    desc.description = "d";
    desc.labels = {{"en", "Round"}};
    FieldDesc hp;
    hp.name = "hp";
    hp.kind = FieldKind::Int;
    hp.default_value = std::int64_t{5};
    hp.min = 0;
    hp.max = 10;
    hp.transient = true;
    hp.tooltips = {{"en", "health"}};
    FieldDesc pos;
    pos.name = "pos";
    pos.kind = FieldKind::Vec3;
    pos.default_value = FieldVec3{1, 2, 3};
    desc.fields = {hp, enum_field(), pos};
    // Index 2 is "high", so the written default must be the option's text rather than the first
    // option or a number.
    desc.fields[1].default_value = std::int64_t{2};
    const json j = detail::component_type_to_json(desc);
    EXPECT_EQ(j.at("fields").at(1).at("default"), "high");
    EXPECT_EQ(j.at("origin"), "data");
    // The flag is written only when it is set, so a missing "transient" reads back as false.
    EXPECT_FALSE(j.at("fields").at(2).contains("transient"));
    const auto back = detail::component_type_from_json(j);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->fields[0], hp);
    EXPECT_EQ(back->fields[2], pos);
    EXPECT_EQ(back->fields[1].default_value, FieldValue{std::string("high")});  // registration turns it into 2
}

TEST(ComponentJsonDefinitions, LoadReports) {
    ComponentRegistry registry;
    auto r = registry.load_json("[]", ComponentOrigin::Data);
    // A bare empty array counts as a file with no definitions, not as an error.
    EXPECT_EQ(r.changed + r.unchanged + r.rejected, 0u);
    for (const char* text : {"{}", "not json"}) {
        // An object without the expected members and text that is not JSON at all are refused
        // alike, as one rejection with the same message.
        r = registry.load_json(text, ComponentOrigin::Data);
        EXPECT_EQ(r.rejected, 1u);
        ASSERT_EQ(r.errors.size(), 1u);
        EXPECT_EQ(r.errors[0], "Not a component definition file (expected QUORCOMPONENTS1 with a 'types' array)");
    }
    const char* doc = R"({"format":"QUORCOMPONENTS1","types":[
        {"id":"game.a","origin":"code","fields":[{"name":"hp","kind":"int","default":3}]},
        {"id":"game.b","category":7},
        {"name":"no id"},
        {"id":"quor.Bad"}]})";
    // Asking for native types refuses the document as a whole, hence one rejection and not one for
    // each entry.
    EXPECT_EQ(registry.load_json(doc, ComponentOrigin::Native).rejected, 1u);
    r = registry.load_json(doc, ComponentOrigin::Data);
    // Only game.a gets in. The numeric category, the missing id and the quor. id are each refused
    // with an error of their own, and none of them stops the rest from loading.
    EXPECT_EQ(r.changed, 1u);
    EXPECT_EQ(r.rejected, 3u);
    EXPECT_EQ(r.errors.size(), 3u);
    // The origin given by the caller overrides the "code" written in the entry.
    EXPECT_EQ(registry.find("game.a")->origin, ComponentOrigin::Data);
    r = registry.load_json(doc, ComponentOrigin::Data);
    EXPECT_EQ(r.changed, 0u);
    // Loading the same text again finds an equal description, so it counts as unchanged and not as
    // a second change.
    EXPECT_EQ(r.unchanged, 1u);

    const std::string written = registry.to_json_pretty();
    EXPECT_EQ(written.back(), '\n');
    ComponentRegistry other;
    // The written text must load into an empty registry and give an equal type, so nothing in the
    // description may be lost on the way.
    r = other.load_json(written, ComponentOrigin::Data);
    EXPECT_EQ(r.changed, 1u);
    EXPECT_EQ(*other.find("game.a"), *registry.find("game.a"));
}

class ComponentJsonEntity : public ::testing::Test {
protected:
    ComponentRegistry registry;
    // Holds a pointer to the registry above, so that member has to be declared first: it is then
    // constructed before the store and destroyed after it.
    ComponentStore store{&registry};
};

TEST_F(ComponentJsonEntity, UnknownTypeIsInferredFromItsMembers) {
    detail::apply_entity_components_json(
        store, 4, json::parse(R"({"game.unseen":{"hp":3,"title":"x","bad name":1,"pos":[1,2]}})"));
    const ComponentTypeDesc* desc = registry.find("game.unseen");
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->category, "Imported");
    EXPECT_EQ(desc->origin, ComponentOrigin::Inferred);
    // Of four members only two become fields: the name with a space is left out, and so is the
    // array of two numbers, which has no value form.
    ASSERT_EQ(desc->fields.size(), 2u);
    EXPECT_EQ(desc->fields[0].name, "hp");
    EXPECT_EQ(desc->fields[0].kind, FieldKind::Int);
    // An inferred default is the zero of the kind, not the value that was seen; the 3 is stored
    // for this entity only.
    EXPECT_EQ(desc->fields[0].default_value, FieldValue{std::int64_t{0}});
    EXPECT_EQ(desc->fields[1].name, "title");
    EXPECT_EQ(desc->fields[1].kind, FieldKind::String);
    EXPECT_EQ(store.get(4, "game.unseen", "hp"), FieldValue{std::int64_t{3}});
    EXPECT_EQ(store.get(4, "game.unseen", "title"), FieldValue{std::string("x")});
}

TEST_F(ComponentJsonEntity, EnumTextAndTransientFields) {
    ComponentTypeDesc desc;
    desc.id = "game.mood";
    FieldDesc level = enum_field();
    FieldDesc timer;
    timer.name = "timer";
    // The kind is left at its default, and the test below reads this field as the double 0.0.
    timer.transient = true;
    FieldDesc target;
    target.name = "target";
    target.kind = FieldKind::Entity;
    target.default_value = EntityRef{};
    desc.fields = {level, timer, target};
    ASSERT_TRUE(registry.register_type(desc).ok);
    detail::apply_entity_components_json(
        store, 2, json::parse(R"({"game.mood":{"level":"mid","timer":9.5,"target":42,"unknown":1}})"));
    EXPECT_EQ(store.get(2, "game.mood", "level"), FieldValue{std::int64_t{1}});
    // The document's 9.5 is ignored because the field is transient, so it starts from its default
    // on every load.
    EXPECT_EQ(store.get(2, "game.mood", "timer"), FieldValue{0.0});
    // Read without a description, 42 would be an integer; the field's Entity kind turns it into a
    // reference.
    EXPECT_EQ(store.get(2, "game.mood", "target"), FieldValue{EntityRef{42}});
    const json out = detail::entity_components_to_json(store, 2);
    // The transient timer and the undeclared member are both left out of what is written, so
    // reading and writing does not return the input exactly.
    EXPECT_EQ(out, json::parse(R"({"game.mood":{"level":"mid","target":42}})"));
    store.set(2, "game.mood", "level", FieldValue{std::int64_t{2}});
    EXPECT_EQ(detail::entity_components_to_json(store, 2).at("game.mood").at("level"), "high");

    ComponentTypeDesc all_transient;
    all_transient.id = "game.runtime";
    all_transient.fields = {timer};
    ASSERT_TRUE(registry.register_type(all_transient).ok);
    ASSERT_TRUE(store.add(3, "game.runtime"));
    json entity = json::object();
    detail::attach_entity_components(entity, store, 3);
    // A component with nothing to save still writes an empty object, since otherwise the entity
    // would lose the component on the next load.
    EXPECT_EQ(entity.at("components"), json::parse(R"({"game.runtime":{}})"));
    json none = json::object();
    detail::attach_entity_components(none, store, 99);
    // An entity without components gets no key at all, rather than an empty object.
    EXPECT_FALSE(none.contains("components"));
}

TEST_F(ComponentJsonEntity, NativeIdsAndDocumentTypes) {
    ComponentTypeDesc native;
    native.id = "quor.Transform";
    native.origin = ComponentOrigin::Native;
    native.binding = std::make_shared<NativeBinding>();
    registry.register_type(native);
    detail::apply_entity_components_json(store, 1, json::parse(R"({"quor.Transform":{"x":1}})"));
    // Components with a native id are not placed in this store, so the entry leaves no trace.
    EXPECT_TRUE(store.empty());

    ComponentTypeDesc kept;
    kept.id = "game.kept";
    kept.category = "Mine";
    ASSERT_TRUE(registry.register_type(kept).ok);
    detail::load_component_types(
        registry, json::parse(R"({"component_types":[{"id":"game.kept","category":"Theirs"},
                                                     {"id":"game.fresh","origin":"code"}, 5]})"));
    // Without a rule argument a type that is already registered keeps its description; the
    // document only adds unknown types such as game.fresh. The stray 5 in the list is skipped.
    EXPECT_EQ(registry.find("game.kept")->category, "Mine");
    ASSERT_NE(registry.find("game.fresh"), nullptr);
    EXPECT_EQ(registry.find("game.fresh")->origin, ComponentOrigin::Code);

    // A document read back as the scene was (a step of a history) gives its data-defined types back as it describes
    // them; a native type stays native under either rule, and a description the reader refuses changes nothing.
    struct Rule {
        DocumentTypes types;
        const char* kept_category;
    };
    ComponentTypeDesc engine_part;
    engine_part.id = "quor.Part";
    engine_part.origin = ComponentOrigin::Native;
    auto binding = std::make_shared<NativeBinding>();
    binding->has = [](const Entity&) { return true; };
    binding->add = [](Entity&) {};
    binding->remove = [](Entity&) {};
    engine_part.binding = binding;
    ASSERT_TRUE(registry.register_type(engine_part).ok);
    for (const Rule rule : {Rule{DocumentTypes::KeepRegistered, "Mine"}, Rule{DocumentTypes::TakeDocument, "Theirs"}}) {
        // Puts "Mine" back before each rule is tried, so the result does not depend on what the
        // previous pass left behind.
        ASSERT_TRUE(registry.register_type(kept).ok);
        detail::load_component_types(
            registry, json::parse(R"({"component_types":[{"id":"game.kept","category":"Theirs"},
                                                         {"id":"quor.Part","category":"Theirs"},
                                                         {"id":"game.fresh","origin":"native"}]})"),
            rule.types);
        EXPECT_EQ(registry.find("game.kept")->category, rule.kept_category);
        EXPECT_EQ(registry.find("quor.Part")->origin, ComponentOrigin::Native);
        EXPECT_NE(registry.find("quor.Part")->category, "Theirs");
        // The document calls this type native, which the reader refuses, so the description from
        // the earlier load stays in place under both rules.
        EXPECT_EQ(registry.find("game.fresh")->origin, ComponentOrigin::Code);
    }

    json doc = json::object();
    detail::attach_component_types(doc, store);
    // Types are written only when an entity in the store uses them. Several are registered by now,
    // but none is in use, so the key is left out.
    EXPECT_FALSE(doc.contains("component_types"));
    store.add(5, "game.fresh");
    detail::attach_component_types(doc, store);
    // Once entity 5 has game.fresh, that type alone is written; game.kept is registered but still
    // unused.
    ASSERT_EQ(doc.at("component_types").size(), 1u);
    EXPECT_EQ(doc.at("component_types").at(0).at("id"), "game.fresh");
}

}  // namespace
}  // namespace quor
