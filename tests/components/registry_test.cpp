/*
 * Checks how a component registry accepts, refuses, versions and lists component type
 * descriptions. Small builders make the descriptions, the tests pass them to register_type, and
 * the outcome is read from the returned RegisterResult, from find and from revision. One counter
 * per registry ties the version tests together: a successful change raises revision and stamps the
 * new value on the type as its schema_version, while refusals and identical registrations leave it
 * alone. Expected version numbers therefore depend on the order of calls within a test.
 */
#include "engine/components/component_registry.h"
#include "tests/components/components_test_util.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

using test::data_type;
using test::field;

FieldDesc enum_field(std::string name, std::vector<std::string> options) {
    FieldDesc f = field(std::move(name), FieldKind::Enum);
    f.options = std::move(options);
    return f;
}

// A complete binding with one accessor pair per field.
std::shared_ptr<NativeBinding> binding_for(std::size_t field_count) {
    // The accessor lists must be as long as the type's field list. The bodies are stubs, and the
    // getters return 0.0 whatever the field's kind, so this serves registration, not reading
    // values.
    auto b = std::make_shared<NativeBinding>();
    b->has = [](const Entity&) { return true; };
    b->add = [](Entity&) {};
    b->remove = [](Entity&) {};
    for (std::size_t i = 0; i < field_count; ++i) {
        b->getters.push_back([](const Entity&) { return FieldValue(0.0); });
        b->setters.push_back([](Entity&, const FieldValue&) {});
    }
    return b;
}

// The count comes from d because fields has been moved from by then. Each call makes a new binding
// object, so two types built from equal arguments still differ for the registry, while copies of
// one description share its binding.
ComponentTypeDesc native_type(std::string id, std::vector<FieldDesc> fields = {}) {
    ComponentTypeDesc d = data_type(std::move(id), std::move(fields));
    d.origin = ComponentOrigin::Native;
    d.binding = binding_for(d.fields.size());
    return d;
}

std::vector<FieldDesc> numbered_fields(std::size_t count, const std::string& prefix = "f") {
    std::vector<FieldDesc> out;
    for (std::size_t i = 0; i < count; ++i) out.push_back(field(prefix + std::to_string(i)));
    return out;
}

TEST(ComponentRegistryRules, TypeIdGrammar) {
    const std::string id64 = "a." + std::string(62, 'b');
    ASSERT_EQ(id64.size(), 64u);
    for (const std::string& ok : {std::string("game.health"), std::string("_x.y_2"), std::string("My_Type"),
                                  std::string("a._1"), std::string("x"), id64})
        EXPECT_TRUE(is_valid_component_type_id(ok)) << ok;
    // Empty segments fail wherever they fall: at the start, in the middle or at the end. Only
    // ASCII letters count, so the UTF-8 bytes after "ka" are refused. The last entry gives its
    // length because a plain literal would stop at the NUL and become "a", a valid id.
    for (const std::string& bad :
         {std::string(""), id64 + "c", std::string("game..health"), std::string(".x"), std::string("x."),
          std::string("1x"), std::string("a.1b"), std::string("a-b"), std::string("a b"), std::string("."),
          std::string("ka\xC3\xA7.x"), std::string("a\0b", 3)})
        EXPECT_FALSE(is_valid_component_type_id(bad)) << bad;
}

TEST(ComponentRegistryRules, FieldNameGrammar) {
    EXPECT_TRUE(is_valid_field_name(std::string(48, 'a')));
    EXPECT_FALSE(is_valid_field_name(std::string(49, 'a')));
    EXPECT_TRUE(is_valid_field_name("_speed"));
    EXPECT_TRUE(is_valid_field_name("hp2"));
    for (const char* bad : {"", "9lives", "max-speed", "a.b", "a b"}) EXPECT_FALSE(is_valid_field_name(bad)) << bad;
}

TEST(ComponentRegistryRules, OriginKeysAndFindField) {
    EXPECT_STREQ(component_origin_key(ComponentOrigin::Native), "native");
    EXPECT_STREQ(component_origin_key(ComponentOrigin::Code), "code");
    EXPECT_STREQ(component_origin_key(ComponentOrigin::Data), "data");
    EXPECT_STREQ(component_origin_key(ComponentOrigin::Inferred), "inferred");
    // A value outside the enum, here 4, reads as "data" instead of giving null.
    EXPECT_STREQ(component_origin_key(static_cast<ComponentOrigin>(4)), "data");

    // The repeated "b" sits at 1 and 2, and the first index is returned. Matching is
    // case-sensitive, and -1 means not found, so check the result before using it as an index.
    const ComponentTypeDesc d = data_type("game.x", {field("a"), field("b"), field("b")});
    EXPECT_EQ(d.find_field("b"), 1);
    EXPECT_EQ(d.find_field("B"), -1);
    EXPECT_EQ(d.find_field(""), -1);

    const ComponentTypeDesc fresh;
    EXPECT_EQ(fresh.category, "Gameplay");
    EXPECT_EQ(fresh.origin, ComponentOrigin::Data);
    EXPECT_EQ(fresh.schema_version, 0u);
    EXPECT_FALSE(fresh.binding);
}

// Which message comes back is part of the contract, so several descriptions break two rules at
// once: bad id wins over a stray binding, a stray binding over the reserved prefix, the field
// count over field names, and a bad name over crossed bounds. Reordering the checks in the
// registry fails here even if the same descriptions are still refused.
TEST(ComponentRegistryValidation, RefusalsReportTheFirstFailingRuleInOrder) {
    auto with_binding = data_type("quor.Foo");
    with_binding.binding = binding_for(0);
    auto unbound_native = native_type("quor.Bare");
    unbound_native.binding.reset();
    auto native_without_remove = native_type("quor.NoRemove");
    native_without_remove.binding->remove = nullptr;
    // Each accessor list has to match the field count by itself: here one getter and two setters
    // face two fields, and in the next description one getter and no setter face one field.
    auto native_short_getters = native_type("quor.Short", {field("a"), field("b")});
    native_short_getters.binding->getters.pop_back();
    auto native_short_setters = native_type("quor.ShortSet", {field("a")});
    native_short_setters.binding->setters.clear();
    auto bad_id_with_binding = data_type("quor..x");
    bad_id_with_binding.binding = binding_for(0);

    // The names run from "9bad0" to "9bad64" and start with a digit, so the name rule is broken as
    // well as the limit of 64.
    auto too_many = data_type("game.many", numbered_fields(65, "9bad"));
    auto unknown_kind = data_type("game.x", {field("k", static_cast<FieldKind>(9))});
    // The bounds rule does not look at the kind, so min 2 and max 1 are refused even on a Bool.
    auto crossed = field("b", FieldKind::Bool);
    crossed.min = 2.0;
    crossed.max = 1.0;
    // Its case lists this field ahead of "9later". The message names "ok" because one field is
    // checked completely before the next; a pass over the names first would report "9later".
    auto crossed_first = field("ok");
    crossed_first.min = 1.0;
    crossed_first.max = 0.0;
    auto bad_name_and_crossed = crossed;
    bad_name_and_crossed.name = "9lives";

    const struct {
        const char* rule;
        ComponentTypeDesc desc;
        const char* message;
    } cases[] = {
        {"bad id", data_type("game..x"),
         "Invalid component type id 'game..x' (use letters, digits, '_' and '.' segments, max 64 chars)"},
        {"empty id", data_type(""),
         "Invalid component type id '' (use letters, digits, '_' and '.' segments, max 64 chars)"},
        {"id before binding", bad_id_with_binding,
         "Invalid component type id 'quor..x' (use letters, digits, '_' and '.' segments, max 64 chars)"},
        {"binding before prefix", with_binding, "Component 'quor.Foo' has a native binding but is not marked native"},
        {"reserved prefix", data_type("quor.Foo"), "The 'quor.' prefix is reserved for engine components: 'quor.Foo'"},
        {"native without binding", unbound_native, "Native component 'quor.Bare' is missing its binding"},
        {"native without remove", native_without_remove, "Native component 'quor.NoRemove' is missing its binding"},
        {"getter count", native_short_getters,
         "Native component 'quor.Short' has accessors that do not match its fields"},
        {"setter count", native_short_setters,
         "Native component 'quor.ShortSet' has accessors that do not match its fields"},
        {"65 fields before names", too_many, "Component 'game.many' has more than 64 fields"},
        {"field name", data_type("game.x", {field("9lives")}), "Invalid field name '9lives' in 'game.x'"},
        {"dash in field name", data_type("game.x", {field("max-speed")}), "Invalid field name 'max-speed' in 'game.x'"},
        {"long field name", data_type("game.x", {field(std::string(49, 'n'))}),
         "Invalid field name 'nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn' in 'game.x'"},
        {"duplicate across kinds", data_type("game.x", {field("hp", FieldKind::Int), field("hp", FieldKind::String)}),
         "Duplicate field 'hp' in 'game.x'"},
        {"unknown kind", unknown_kind, "Field 'k' in 'game.x' has an unknown kind"},
        {"bool with min above max", data_type("game.x", {crossed}), "Field 'b' in 'game.x' has min greater than max"},
        {"name before bounds", data_type("game.x", {bad_name_and_crossed}), "Invalid field name '9lives' in 'game.x'"},
        {"fields in declaration order", data_type("game.x", {crossed_first, field("9later")}),
         "Field 'ok' in 'game.x' has min greater than max"},
        {"enum without options", data_type("game.x", {enum_field("e", {})}),
         "Enum field 'e' in 'game.x' needs at least one option"},
        {"enum empty option", data_type("game.x", {enum_field("e", {"a", ""})}),
         "Enum field 'e' in 'game.x' has an empty or repeated option"},
        {"enum repeated option", data_type("game.x", {enum_field("e", {"a", "b", "a"})}),
         "Enum field 'e' in 'game.x' has an empty or repeated option"},
    };
    for (const auto& c : cases) {
        // A new registry per case means revision 0 and no types before the call, so the checks
        // below show that a refused description is neither stored nor counted.
        ComponentRegistry registry;
        const RegisterResult r = registry.register_type(c.desc);
        EXPECT_FALSE(r.ok) << c.rule;
        EXPECT_FALSE(r.changed) << c.rule;
        EXPECT_EQ(r.schema_version, 0u) << c.rule;
        EXPECT_EQ(r.error, c.message) << c.rule;
        EXPECT_EQ(registry.revision(), 0u) << c.rule;
        EXPECT_TRUE(registry.types().empty()) << c.rule;
    }
}

TEST(ComponentRegistryValidation, BoundaryDescriptionsAreAccepted) {
    auto tied = field("t", FieldKind::Int);
    tied.min = 3.0;
    tied.max = 3.0;
    // Repeated and empty options are refused only on Enum fields.
    auto repeated_options = field("s", FieldKind::String);
    repeated_options.options = {"a", "a", ""};

    // These stay just inside the rules. The reserved prefix is matched by case, at the start of
    // the id and with its dot, which leaves "QUOR.Foo", "xquor.Foo" and plain "quor" open to data
    // types. Field names that differ only by case are not duplicates.
    const ComponentTypeDesc cases[] = {
        data_type("a." + std::string(62, 'b')),
        data_type("game.wide", numbered_fields(64)),
        data_type("game.name", {field(std::string(48, 'n')), field("_speed")}),
        data_type("game.case", {field("hp"), field("HP")}),
        data_type("game.tied", {tied}),
        data_type("game.opts", {repeated_options}),
        data_type("QUOR.Foo"),
        data_type("xquor.Foo"),
        data_type("quor"),
        native_type("quor.Foo", {field("a"), field("b")}),
    };
    for (const auto& desc : cases) {
        ComponentRegistry registry;
        const RegisterResult r = registry.register_type(desc);
        EXPECT_TRUE(r.ok) << desc.id << ": " << r.error;
        EXPECT_TRUE(r.changed) << desc.id;
        EXPECT_TRUE(r.error.empty()) << desc.id;
        EXPECT_EQ(r.schema_version, 1u) << desc.id;
    }
}

TEST(ComponentRegistryValidation, DeclaredDefaultsAreCoercedAgainstTheKindDefault) {
    auto capped = field("capped", FieldKind::Int);
    capped.default_value = 2.7;
    capped.max = 2.0;
    // The min of 5 separates two outcomes for text that is not a number: the kind's default gives
    // 0, while a clamped value would give 5.
    auto unreadable = field("unreadable", FieldKind::Int);
    unreadable.default_value = std::string("abc");
    unreadable.min = 5.0;
    auto tint = field("tint", FieldKind::Color);
    tint.default_value = FieldVec3{0.5, 0.5, 0.5};
    auto level = enum_field("level", {"low", "mid"});
    level.default_value = std::string("mid");
    auto target = field("target", FieldKind::Entity);
    target.default_value = std::int64_t{3};
    auto label = field("label", FieldKind::String);
    label.default_value = 0.25;

    ComponentRegistry registry;
    ASSERT_TRUE(registry.register_type(data_type("game.defaults", {capped, unreadable, tint, level, target, label})).ok);
    const ComponentTypeDesc* d = registry.find("game.defaults");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->fields[0].default_value, FieldValue(std::int64_t{2}));
    EXPECT_EQ(d->fields[1].default_value, FieldValue(std::int64_t{0}));  // kind default, not raised to min
    EXPECT_EQ(d->fields[2].default_value, FieldValue(FieldColor{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(d->fields[3].default_value, FieldValue(std::int64_t{1}));
    EXPECT_EQ(d->fields[4].default_value, FieldValue(EntityRef{3}));
    EXPECT_EQ(d->fields[5].default_value, FieldValue(std::string("0.25")));
}

TEST(ComponentRegistryVersions, IdenticalRegistrationChangesNothing) {
    ComponentRegistry registry;
    auto desc = data_type("game.health", {field("hp", FieldKind::Int)});
    desc.labels = {{"en", "Health"}, {"tr", "Can"}};
    const RegisterResult first = registry.register_type(desc);
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(first.schema_version, 1u);
    const ComponentTypeDesc* registered = registry.find("game.health");

    desc.schema_version = 777;  // a caller's version is never taken
    const RegisterResult again = registry.register_type(desc);
    EXPECT_TRUE(again.ok);
    EXPECT_FALSE(again.changed);
    EXPECT_EQ(again.schema_version, first.schema_version);
    EXPECT_EQ(registry.revision(), 1u);
    EXPECT_EQ(registry.find("game.health"), registered);
    EXPECT_EQ(registered->schema_version, 1u);

    // A declared default that normalises to the registered one is no change either.
    auto same_after_coercion = desc;
    // The text "0" on an Int field becomes the integer 0 before the descriptions are compared, and
    // 0 is what the first registration stored.
    same_after_coercion.fields[0].default_value = std::string("0");
    EXPECT_FALSE(registry.register_type(same_after_coercion).changed);
}

TEST(ComponentRegistryVersions, AnyDifferenceIsANewVersionUpdatedInPlace) {
    ComponentRegistry registry;
    // Versions are drawn from the registry-wide counter, not counted per type: this type takes 1,
    // so the first version of "game.health" is 2.
    registry.register_type(data_type("game.other"));
    auto desc = data_type("game.health", {field("hp", FieldKind::Int)});
    ASSERT_EQ(registry.register_type(desc).schema_version, 2u);
    // The pointer is read again after later registrations, which works only because an update
    // writes into the stored description instead of replacing the object.
    const ComponentTypeDesc* registered = registry.find("game.health");

    desc.labels["tr"] = "Can";
    RegisterResult r = registry.register_type(desc);
    EXPECT_TRUE(r.ok && r.changed);
    EXPECT_EQ(r.schema_version, 3u);
    EXPECT_EQ(registry.find("game.health"), registered);  // same object, new content
    EXPECT_EQ(registered->labels.at("tr"), "Can");
    EXPECT_EQ(registered->schema_version, 3u);

    desc.fields[0].tooltips["en"] = "Hit points";
    r = registry.register_type(desc);
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(r.schema_version, 4u);

    desc.origin = ComponentOrigin::Code;  // origin may move between the data-defined classes
    r = registry.register_type(desc);
    EXPECT_TRUE(r.ok && r.changed);
    EXPECT_EQ(registered->origin, ComponentOrigin::Code);
    EXPECT_EQ(registry.revision(), 5u);
}

TEST(ComponentRegistryVersions, NativeBindingsCompareByIdentity) {
    ComponentRegistry registry;
    // The comparison looks at the binding pointer, not at what the callbacks do. A caller that
    // builds a fresh binding for every registration gets a new version each time.
    auto desc = native_type("quor.Light", {field("intensity")});
    ASSERT_TRUE(registry.register_type(desc).ok);
    EXPECT_FALSE(registry.register_type(desc).changed);  // shares the same binding
    desc.binding = binding_for(1);                        // equivalent but another object
    EXPECT_TRUE(registry.register_type(desc).changed);
}

TEST(ComponentRegistryVersions, StorageClassCannotChange) {
    // A move between native and data-defined storage is refused in both directions, and the
    // message names the origin already registered, not the requested one.
    const struct {
        ComponentOrigin first;
        ComponentOrigin second;
        const char* message;
    } cases[] = {
        {ComponentOrigin::Native, ComponentOrigin::Data,
         "Component 'game.clash' is already registered as native and cannot change storage"},
        {ComponentOrigin::Data, ComponentOrigin::Native,
         "Component 'game.clash' is already registered as data and cannot change storage"},
        {ComponentOrigin::Inferred, ComponentOrigin::Native,
         "Component 'game.clash' is already registered as inferred and cannot change storage"},
    };
    for (const auto& c : cases) {
        ComponentRegistry registry;
        // Native needs a binding and the other origins must not have one, hence the two branches.
        // The inner lambda is called on the spot, so its reference to origin stays valid. The id
        // also shows that native types may live outside the "quor." prefix.
        const auto make = [](ComponentOrigin origin) {
            return origin == ComponentOrigin::Native ? native_type("game.clash") : [&] {
                auto d = data_type("game.clash");
                d.origin = origin;
                return d;
            }();
        };
        ASSERT_TRUE(registry.register_type(make(c.first)).ok);
        const RegisterResult r = registry.register_type(make(c.second));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.message);
        EXPECT_EQ(registry.revision(), 1u);
        EXPECT_EQ(registry.find("game.clash")->origin, c.first);
    }
    // A data type with a reserved id fails on the prefix before the storage check.
    ComponentRegistry registry;
    ASSERT_TRUE(registry.register_type(native_type("quor.Mesh")).ok);
    EXPECT_EQ(registry.register_type(data_type("quor.Mesh")).error,
              "The 'quor.' prefix is reserved for engine components: 'quor.Mesh'");
}

TEST(ComponentRegistryVersions, UnregisterRemovesOnlyDataDefinedTypes) {
    ComponentRegistry registry;
    registry.register_type(native_type("quor.Mesh"));
    const std::uint32_t first = registry.register_type(data_type("game.temp", {field("a")})).schema_version;
    EXPECT_FALSE(registry.unregister_type("quor.Mesh"));
    EXPECT_FALSE(registry.unregister_type("game.unknown"));
    EXPECT_EQ(registry.revision(), 2u);
    EXPECT_TRUE(registry.unregister_type("game.temp"));
    // Removal counts as a change and takes 3, so the same description registered again gets 4
    // instead of its old 2. Whoever remembers version 2 can then tell that the type was replaced,
    // although its fields are identical.
    EXPECT_EQ(registry.revision(), 3u);
    EXPECT_EQ(registry.find("game.temp"), nullptr);
    const RegisterResult again = registry.register_type(data_type("game.temp", {field("a")}));
    EXPECT_TRUE(again.changed);
    EXPECT_GT(again.schema_version, first);
    EXPECT_EQ(again.schema_version, 4u);
}

TEST(ComponentRegistryLookup, TypesAreListedInByteOrderAndFoundExactly) {
    ComponentRegistry registry;
    // Registered out of order, so a sorted result cannot come from insertion order. Bytes are
    // compared: capital Z (0x5A) comes before small a (0x61).
    for (const char* id : {"game.b", "Zeta.x", "game.a", "alpha.x"}) registry.register_type(data_type(id));
    std::vector<std::string> ids;
    for (const ComponentTypeDesc* d : registry.types()) ids.push_back(d->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"Zeta.x", "alpha.x", "game.a", "game.b"}));
    EXPECT_NE(registry.find("game.a"), nullptr);
    EXPECT_EQ(registry.find("Game.a"), nullptr);
    EXPECT_EQ(registry.find("game.a "), nullptr);
}

}  // namespace
}  // namespace quor
