// What the inspector's dynamic component section shows: titles, field labels, descriptions by column kind, the add
// candidates, slider bounds, enumeration indices and entity previews.
#include <gtest/gtest.h>

#include "editor/rules/dynamic_components_rules.h"
#include "engine/scene/scene.h"

namespace quor::editor {
namespace {

// Builds a type with a single Float field named amount, labelled in both languages. Leaving out
// the type's own labels gives the case where titles fall back to the id.
ComponentTypeDesc dynamic_type_of(const std::string& id, const std::string& category, ComponentOrigin origin,
                          LanguageMap labels = {}) {
    ComponentTypeDesc d;
    d.id = id;
    d.category = category;
    d.origin = origin;
    d.labels = std::move(labels);
    FieldDesc f;
    f.name = "amount";
    f.kind = FieldKind::Float;
    f.labels = {{"en", "Amount"}, {"tr", "Miktar"}};
    d.fields = {f};
    return d;
}

TEST(DynamicComponents, TitlesAndLabels) {
    const ComponentTypeDesc t = dynamic_type_of("game.health", "Combat", ComponentOrigin::Data, {{"en", "Health"}, {"tr", "Sağlık"}});
    const ComponentTypeDesc bare = dynamic_type_of("game.bare", "Combat", ComponentOrigin::Data);
    struct Row {
        const ComponentTypeDesc* type;
        const char* id;
        bool turkish;
        std::string expected;
    };
    // A title is the label, three spaces and the id. A null type stands for a component whose
    // definition is gone: the id is still shown, with a note in the chosen language.
    const Row rows[] = {
        {&t, "game.health", false, "Health   game.health"},
        {&t, "game.health", true, "Sağlık   game.health"},
        {&bare, "game.bare", false, "game.bare   game.bare"},  // no label: the id
        {nullptr, "game.gone", false, "game.gone   (no definition)"},
        {nullptr, "game.gone", true, "game.gone   (tanımı yok)"},
    };
    for (const Row& r : rows) EXPECT_EQ(dynamic_component_title(r.type, r.id, language_of(r.turkish)), r.expected);

    const ComponentStore::FieldSlot float_slot{"amount", FieldKind::Float};
    const ComponentStore::FieldSlot int_slot{"amount", FieldKind::Int};
    const ComponentStore::FieldSlot other{"other", FieldKind::Float};
    // The pointers are compared, so the result must point into the type's own field list and not
    // at a copy; it is usable only while that type lives.
    EXPECT_EQ(field_desc_for_slot(&t, float_slot), &t.fields[0]);
    EXPECT_EQ(field_desc_for_slot(&t, int_slot), nullptr);  // stored as integer, described as float: no description
    EXPECT_EQ(field_desc_for_slot(&t, other), nullptr);
    EXPECT_EQ(field_desc_for_slot(nullptr, float_slot), nullptr);

    // The part after ## is the stored field name in both languages, so only the part before it
    // changes with the language.
    EXPECT_EQ(dynamic_field_label(&t.fields[0], "amount", Language::English), "Amount##amount");
    EXPECT_EQ(dynamic_field_label(&t.fields[0], "amount", Language::Turkish), "Miktar##amount");
    EXPECT_EQ(dynamic_field_label(nullptr, "amount", Language::Turkish), "amount##amount");
    FieldDesc unlabelled;
    unlabelled.name = "speed";
    EXPECT_EQ(dynamic_field_label(&unlabelled, "speed", Language::English), "speed##speed");
}

TEST(DynamicComponents, AddCandidatesSortedByCategoryWithoutBuiltInsOrCarriedTypes) {
    ComponentRegistry registry;
    // Types are registered out of id order on purpose: z.first goes in before a.second but must
    // come out after it.
    ASSERT_TRUE(registry.register_type(dynamic_type_of("z.first", "Movement", ComponentOrigin::Data)).ok);
    ASSERT_TRUE(registry.register_type(dynamic_type_of("a.second", "Movement", ComponentOrigin::Data, {{"tr", "İkinci"}})).ok);
    ASSERT_TRUE(registry.register_type(dynamic_type_of("m.third", "Audio", ComponentOrigin::Code)).ok);
    ASSERT_TRUE(registry.register_type(dynamic_type_of("b.carried", "Audio", ComponentOrigin::Data)).ok);
    // The store is given the registry's address, so the registry is declared first and outlives
    // it.
    ComponentStore store(&registry);
    EXPECT_TRUE(has_data_defined_types(registry));
    ASSERT_TRUE(store.add(7, "b.carried"));
    const auto c = add_component_candidates(store, 7, Language::Turkish);
    ASSERT_EQ(c.size(), 3u);
    // Audio before Movement; inside Movement the registry's (id) order stays.
    EXPECT_EQ(c[0].id, "m.third");
    EXPECT_EQ(c[1].id, "a.second");
    // The only label here is Turkish, which is why the candidates are asked for in that language.
    EXPECT_EQ(c[1].item, "İkinci   a.second");
    EXPECT_EQ(c[2].id, "z.first");
    EXPECT_EQ(c[2].item, "z.first   z.first");
    // Entity 8 carries nothing, so b.carried is offered again and all four types appear; the
    // exclusion is per entity.
    EXPECT_EQ(add_component_candidates(store, 8, Language::English).size(), 4u);

    ComponentRegistry empty;
    EXPECT_FALSE(has_data_defined_types(empty));
}

TEST(DynamicComponents, SliderBoundsEnumIndicesAndPreviews) {
    struct BoundRow {
        double min, max;
        long long lo, hi;
    };
    // Bounds round to the nearest integer with halves away from zero: 0.6 gives 1, 9.4 gives 9,
    // -2.5 gives -3. Huge values are held to 10^15 either way, since converting 1e300 to an
    // integer would be undefined. A minimum above its maximum is not swapped.
    const BoundRow bounds[] = {{0.6, 9.4, 1, 9}, {-2.5, 2.5, -3, 3}, {0.0, 100.0, 0, 100}, {1e300, -1e300, 1000000000000000LL, -1000000000000000LL}};
    for (const BoundRow& b : bounds) {
        const IntSliderBounds r = int_slider_bounds(b.min, b.max);
        EXPECT_EQ(r.min, b.lo) << b.min;
        EXPECT_EQ(r.max, b.hi) << b.max;
    }
    struct EnumRow {
        std::int64_t value;
        std::size_t count;
        std::int64_t expected;
    };
    // The index is held to 0..count - 1, so 7 of 3 gives 2 and -1 gives 0. An empty enumeration
    // has no last index and gives 0.
    for (const EnumRow& r : {EnumRow{7, 3, 2}, EnumRow{-1, 3, 0}, EnumRow{1, 3, 1}, EnumRow{5, 0, 0}})
        EXPECT_EQ(clamp_enum_index(r.value, r.count), r.expected) << r.value;

    Scene scene;
    const std::uint64_t keeper = scene.spawn("Keeper", Transform64{});
    const std::uint64_t gone = scene.spawn("Gone", Transform64{});
    // The id outlives its entity here, as a stored reference would, so the preview has to look it
    // up instead of trusting it.
    scene.remove(gone);
    EXPECT_EQ(entity_ref_preview(scene, keeper, Language::English), "Keeper  #" + std::to_string(keeper));
    EXPECT_EQ(entity_ref_preview(scene, gone, Language::English), "(none)");  // a deleted entity
    EXPECT_EQ(entity_ref_preview(scene, 0, Language::Turkish), "(yok)");
    EXPECT_EQ(entity_ref_item("Ball", 12), "Ball  #12");

    // A text is cut to at most 511 bytes, and shorter ones pass unchanged.
    EXPECT_EQ(text_field_start(std::string(600, 'q')).size(), 511u);
    EXPECT_EQ(text_field_start("short"), "short");
    // 510 letters plus a two-byte character make 512 bytes. A cut at 511 would keep half of that
    // character and leave invalid UTF-8, so the whole character goes and 510 remain.
    std::string letters(510, 'a');
    letters += "\xC4\x9F";  // ğ would straddle byte 511
    EXPECT_EQ(text_field_start(letters).size(), 510u);
}

}  // namespace
}  // namespace quor::editor
