/*
 * Checks the table of built-in components against the descriptions that registering it produces:
 * order, field counts, defaults, labels, inspector rows and document keys. Most tests fill a local
 * registry, so revisions and versions start from zero and can be compared exactly; the label and
 * process tests use the shared one. Fields, editors, documents, getters and setters are parallel
 * lists joined by index, which is why sizes are compared before entries. The final test races
 * several threads for the first use of the shared registry in a separate process.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/components/builtin_catalog.h"
#include "engine/components/component_registry.h"
#include "engine/components/field.h"
#include "engine/core/entity.h"

namespace {

struct Expected {
    const char* id;
    std::size_t fields;
    std::set<std::string> transient;
};

// The built-in types in registration order with their field counts and runtime fields.
const std::vector<Expected>& expected_types() {
    // Position matters: row i is compared with entry i of kBuiltinComponents and with schema
    // version i + 1. A new built-in type therefore has to be inserted here at its place in the
    // registration order, not just appended.
    static const std::vector<Expected> rows = {
        {"quor.Entity", 4, {}},
        {"quor.Transform", 3, {}},
        {"quor.Material", 7, {}},
        {"quor.Mesh", 2, {}},
        {"quor.PointLight", 8, {}},
        {"quor.Camera", 7, {}},
        {"quor.ParticleEmitter", 9, {"emit_accum"}},
        {"quor.Animation", 6, {"time_sec"}},
        {"quor.Animator", 10, {"current_speed_mps", "action_timer_sec"}},
        {"quor.AudioEmitter", 7, {"timer_sec"}},
        {"quor.Physics", 8, {}},
        {"quor.Joint", 8, {}},
        {"quor.Destructible", 4, {}},
        {"quor.Vehicle", 10, {"current_speed_kmh", "steer_angle_rad", "damage_flash"}},
        {"quor.Character", 4, {}},
        {"quor.Behavior", 5, {}},
        {"quor.TriggerVolume", 8, {"cooldown_remaining"}},
        {"quor.Pickup", 6, {"cooldown_remaining"}},
        {"quor.DialogueTrigger", 3, {}},
        {"quor.AiBrain", 10, {"alert_timer"}},
        {"quor.NavAgent", 6, {}},
        {"quor.NpcTraffic", 3, {}},
        {"quor.NpcPedestrian", 4, {}},
        {"quor.PolicePursuit", 2, {}},
    };
    return rows;
}

// The widget of each kind an inspector row may use.
bool widget_suits_kind(quor::FieldWidget widget, quor::FieldKind kind) {
    using W = quor::FieldWidget;
    using K = quor::FieldKind;
    switch (widget) {
        // A field with no widget gets no inspector row, so its kind does not matter.
        case W::None: return true;
        case W::Slider: return kind == K::Float || kind == K::Int;
        case W::Drag: return kind == K::Float || kind == K::Vec3;
        case W::Checkbox: return kind == K::Bool;
        case W::Choice: return kind == K::Enum;
        case W::Colour: return kind == K::Color;
        case W::Text: return kind == K::String || kind == K::Asset;
    }
    // Reached only when the value is none of the listed enumerators, and then the check in the
    // caller fails.
    return false;
}

TEST(ComponentsBuiltinCatalog, InspectorRowsSuitTheirFieldsAndStayInsideTheBounds) {
    quor::ComponentRegistry r;
    quor::register_builtin_components(r);
    std::size_t rows = 0;
    for (const auto& info : quor::kBuiltinComponents) {
        const quor::ComponentTypeDesc* t = r.find(info.id);
        ASSERT_NE(t, nullptr);
        // The loop indexes editors and documents with the field's index, so unequal lengths must
        // stop the test before that.
        ASSERT_EQ(t->binding->editors.size(), t->fields.size()) << info.id;
        ASSERT_EQ(t->binding->documents.size(), t->fields.size()) << info.id;
        for (std::size_t i = 0; i < t->fields.size(); ++i) {
            const quor::FieldDesc& f = t->fields[i];
            const quor::FieldEditorHint& h = t->binding->editors[i];
            const std::string where = std::string(info.id) + "." + f.name;
            EXPECT_TRUE(widget_suits_kind(h.widget, f.kind)) << where;
            // Skipped before counting, so the total at the end covers only fields that really have
            // an inspector row.
            if (h.widget == quor::FieldWidget::None) continue;
            ++rows;
            EXPECT_FALSE(std::string(h.label_en).empty()) << where;
            // Runtime state is not edited through a tracked row: an undo step would not restore a saved value.
            EXPECT_FALSE(f.transient) << where;
            // A widget that could store a value outside the field's bounds would write what a document reader
            // then changes.
            if (h.lo != h.hi) {
                EXPECT_LT(h.lo, h.hi) << where;
                // Each bound is optional, so a field limited on one side is checked on that side
                // alone.
                if (f.min) {
                    EXPECT_GE(h.lo, *f.min) << where;
                }
                if (f.max) {
                    EXPECT_LE(h.hi, *f.max) << where;
                }
            }
            if (h.widget == quor::FieldWidget::Colour) {
                // A three-float member cannot store alpha, so its widget must offer three
                // channels; a fourth would let the user edit a value that is then dropped.
                const bool rgb = t->binding->documents[i].shape == quor::MemberShape::Rgb;
                EXPECT_EQ(h.channels, rgb ? 3 : 4) << where;
            }
        }
    }
    // Fails when a row appears or disappears unnoticed, for example when a widget is left at None.
    // Adding or removing an inspector row on purpose means changing this number.
    EXPECT_EQ(rows, 77u);
}

TEST(ComponentsBuiltinCatalog, DocumentKeysAreUniqueWithinAPartAndRuntimeFieldsAreNotSaved) {
    quor::ComponentRegistry r;
    quor::register_builtin_components(r);
    std::set<std::string> part_keys;
    for (const auto& info : quor::kBuiltinComponents) {
        // Several parts may have no document key, so null is left out of the uniqueness check.
        if (info.document_key != nullptr) {
            EXPECT_TRUE(part_keys.insert(info.document_key).second) << info.id;
        }
        const quor::ComponentTypeDesc* t = r.find(info.id);
        // Starts empty for each type, because keys need to be unique only within their own part;
        // two parts may use the same key.
        std::set<std::string> keys;
        for (std::size_t i = 0; i < t->fields.size(); ++i) {
            const quor::FieldDocument& d = t->binding->documents[i];
            const std::string where = std::string(info.id) + "." + t->fields[i].name;
            // Reads as "if transient, then no key": a runtime field with a key would end up in
            // saved documents.
            EXPECT_TRUE(!t->fields[i].transient || d.key.empty()) << where;
            // The empty key short-circuits before the insert, so any number of unsaved fields can
            // share it without counting as duplicates.
            EXPECT_TRUE(d.key.empty() || keys.insert(d.key).second) << where;
            // A held field needs something to be held to: either a minimum or a list of options.
            EXPECT_TRUE(!d.held || t->fields[i].min || !t->fields[i].options.empty()) << where;
        }
    }
}

TEST(ComponentsBuiltinCatalog, FreshRegistryHoldsTheTwentyFourTypesInRegistrationOrder) {
    quor::ComponentRegistry registry;
    quor::register_builtin_components(registry);
    const auto& rows = expected_types();
    ASSERT_EQ(registry.types().size(), rows.size());
    // Each new type raises the revision by one, so in a fresh registry it equals the number of
    // types.
    EXPECT_EQ(registry.revision(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const quor::ComponentTypeDesc* t = registry.find(rows[i].id);
        ASSERT_NE(t, nullptr) << rows[i].id;
        const quor::BuiltinComponentInfo& info = quor::kBuiltinComponents[i];
        EXPECT_STREQ(info.id, rows[i].id);
        // A type's version reflects the revision at which it was registered, so here it doubles as
        // a record of the order: the first type has 1 and the last 24.
        EXPECT_EQ(t->schema_version, i + 1) << t->id << " registered out of order";
        EXPECT_EQ(t->fields.size(), rows[i].fields) << t->id;
        EXPECT_EQ(t->origin, quor::ComponentOrigin::Native);
        EXPECT_EQ(t->description, "");
        EXPECT_EQ(t->category, info.category);
        ASSERT_EQ(t->labels.size(), 2u);
        EXPECT_EQ(t->labels.at("en"), info.label_en);
        EXPECT_EQ(t->labels.at("tr"), info.label_tr);
        ASSERT_TRUE(t->binding);
        EXPECT_EQ(t->binding->getters.size(), t->fields.size());
        // The first three rows, Entity, Transform and Material, are fixed parts; everything after
        // them can be removed. A fixed part added later in the table would break this check.
        EXPECT_EQ(t->binding->removable, i >= 3) << t->id;

        std::set<std::string> transient;
        for (const quor::FieldDesc& f : t->fields) {
            if (f.transient) transient.insert(f.name);
            EXPECT_TRUE(f.labels.empty() && f.tooltips.empty()) << t->id << "." << f.name;
            // Comparing two booleans checks both directions: an enum must have options, and any
            // other kind must have none.
            EXPECT_EQ(f.options.empty(), f.kind != quor::FieldKind::Enum) << t->id << "." << f.name;
        }
        EXPECT_EQ(transient, rows[i].transient) << t->id;
    }
}

TEST(ComponentsBuiltinCatalog, FieldDefaultsAreThePartDefaultsWidened) {
    quor::ComponentRegistry registry;
    quor::register_builtin_components(registry);
    struct Row {
        const char* type;
        const char* field;
        quor::FieldValue want;
    };
    // Scalar floats are expected as their exact double widening, so 0.1f is 0.10000000149011612.
    // Colours remain floats, and a three-channel colour such as `emissive` gains an alpha of 1.
    const Row rows[] = {
        {"quor.Material", "metallic", 0.10000000149011612},
        {"quor.Material", "roughness", 0.550000011920929},
        {"quor.Material", "emissive", quor::FieldColor{0, 0, 0, 1}},
        {"quor.Material", "base_color", quor::FieldColor{0.82f, 0.85f, 0.9f, 1.0f}},
        {"quor.Transform", "scale", quor::FieldVec3{1, 1, 1}},
        {"quor.Transform", "rotation_euler_deg", quor::FieldVec3{0, 0, 0}},
        {"quor.Entity", "tag", std::string("Prop")},
        {"quor.Vehicle", "steer_speed", 2.5999999046325684},
        {"quor.Physics", "friction", 0.800000011920929},
        {"quor.Physics", "restitution", 0.07999999821186066},
        {"quor.Joint", "kind", std::int64_t{1}},
        {"quor.Joint", "target_entity", quor::EntityRef{0}},
        {"quor.NavAgent", "arrival_radius_m", 1.350000023841858},
        {"quor.ParticleEmitter", "spread_radius", 0.6499999761581421},
        {"quor.ParticleEmitter", "color_start", quor::FieldColor{1.0f, 0.56f, 0.14f, 0.92f}},
        {"quor.PointLight", "color", quor::FieldColor{0.35f, 0.88f, 1.0f, 1.0f}},
        {"quor.AiBrain", "state", std::int64_t{1}},
        {"quor.AiBrain", "patrol_target", quor::FieldVec3{20, 0, 12}},
        {"quor.AudioEmitter", "preset_index", std::int64_t{3}},
        {"quor.Pickup", "quantity", std::int64_t{1}},
    };
    for (const Row& r : rows) {
        const quor::ComponentTypeDesc* t = registry.find(r.type);
        ASSERT_NE(t, nullptr);
        const int i = t->find_field(r.field);
        ASSERT_GE(i, 0) << r.type << "." << r.field;
        EXPECT_TRUE(t->fields[static_cast<std::size_t>(i)].default_value == r.want)
            << r.type << "." << r.field << " = "
            << quor::field_value_to_string(t->fields[static_cast<std::size_t>(i)].default_value);
    }
    // Fetched by position rather than by name, so this also pins the order of the fields within
    // the type.
    const quor::FieldDesc& fov = registry.find("quor.AiBrain")->fields[2];
    EXPECT_EQ(fov.name, "fov_deg");
    EXPECT_EQ(fov.min, 1.0);
    EXPECT_EQ(fov.max, 360.0);
    const std::vector<std::string> mesh_options = {"Cube",  "Sphere",      "Cylinder", "Capsule",
                                                   "Plane", "VehicleBody", "Wheel",    "Imported"};
    // An option's position is the enum's stored number: Plane is at index 4, the value a write of
    // "Plane" produces. Reordering the list would change the meaning of stored numbers.
    EXPECT_EQ(registry.find("quor.Mesh")->fields[0].options, mesh_options);
}

TEST(ComponentsBuiltinCatalog, SecondRunChangesNothing) {
    quor::ComponentRegistry registry;
    quor::register_builtin_components(registry);
    const std::uint64_t revision = registry.revision();
    std::vector<std::uint32_t> versions;
    for (const auto* t : registry.types()) versions.push_back(t->schema_version);
    quor::register_builtin_components(registry);
    // Registering single groups again must be just as harmless as repeating the whole run.
    quor::register_gameplay(registry);
    quor::register_ai(registry);
    EXPECT_EQ(registry.revision(), revision);
    std::vector<std::uint32_t> again;
    for (const auto* t : registry.types()) again.push_back(t->schema_version);
    // Unchanged versions show that no type was replaced by an equal copy under a new number.
    EXPECT_EQ(again, versions);
}

TEST(ComponentsBuiltinCatalog, PreRegisteredIdKeepsItsTypeWhileTheOthersInstall) {
    quor::ComponentRegistry registry;
    quor::ComponentTypeDesc own;
    own.id = "quor.Camera";
    own.origin = quor::ComponentOrigin::Native;
    // The type has no fields, so its getter and setter lists can stay empty; the three callbacks
    // are filled in.
    own.binding = std::make_shared<quor::NativeBinding>();
    own.binding->has = [](const quor::Entity&) { return false; };
    own.binding->add = [](quor::Entity&) {};
    own.binding->remove = [](quor::Entity&) {};
    ASSERT_TRUE(registry.register_type(own).ok);

    quor::register_builtin_components(registry);
    // The total is the usual one because the camera's id is already taken and is not added a
    // second time.
    EXPECT_EQ(registry.types().size(), quor::kBuiltinComponents.size());
    const quor::ComponentTypeDesc* camera = registry.find("quor.Camera");
    ASSERT_NE(camera, nullptr);
    // The built-in camera has seven fields, so an empty list proves that the earlier registration
    // was not overwritten. The shared binding pointer below confirms it.
    EXPECT_TRUE(camera->fields.empty());
    EXPECT_EQ(camera->binding, own.binding);
    EXPECT_EQ(registry.find("quor.Vehicle")->fields.size(), 10u);
}

TEST(ComponentsBuiltinCatalog, LabelsFollowTheLocale) {
    const quor::ComponentTypeDesc* brain = quor::component_registry()->find("quor.AiBrain");
    ASSERT_NE(brain, nullptr);
    // A regional locale falls back to its base language, so "tr-TR" finds "tr". A language without
    // a label gets the English one; the id passed last is not used in either case.
    EXPECT_EQ(quor::localized_text(brain->labels, "tr-TR", brain->id), "Yapay Zekâ Beyni");
    EXPECT_EQ(quor::localized_text(brain->labels, "de", brain->id), "AI Brain");
    const quor::ComponentTypeDesc* mesh = quor::component_registry()->find("quor.Mesh");
    EXPECT_EQ(mesh->labels.at("en"), "Mesh");
    // The word is the same in both languages, yet both entries must exist.
    EXPECT_EQ(mesh->labels.at("tr"), "Mesh");
}

TEST(ComponentsBuiltinCatalog, ProcessRegistryIsOneRegistryWithTheBuiltins) {
    quor::ComponentRegistry* first = quor::component_registry();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(quor::component_registry(), first);
    // Comparing addresses shows that the lookup returns the table row itself and not a copy. Ids
    // are case-sensitive, so "quor.joint" finds nothing.
    EXPECT_EQ(quor::find_builtin_component("quor.Joint"), &quor::kBuiltinComponents[11]);
    EXPECT_EQ(quor::find_builtin_component("quor.joint"), nullptr);
    for (const auto& row : quor::kBuiltinComponents) EXPECT_NE(first->find(row.id), nullptr) << row.id;
}

// Runs in a fresh copy of the test program (the threadsafe death-test style re-executes it), so the
// registry is not yet created when the threads race for it.
void race_for_the_first_registry() {
    constexpr int kThreads = 8;
    // Works as a starting gate: each thread adds one and then spins until all eight have arrived,
    // so the first calls to the registry overlap as closely as possible.
    std::atomic<int> ready{0};
    // Sized before the threads start, and each thread writes only its own slot, so no lock is
    // needed. The slots are read after the joins.
    std::vector<quor::ComponentRegistry*> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            ready.fetch_add(1);
            while (ready.load() < kThreads) std::this_thread::yield();
            seen[static_cast<std::size_t>(i)] = quor::component_registry();
        });
    for (auto& t : threads) t.join();
    // The exit code tells the cases apart: 2 when threads saw different registries, 3 when the
    // shared one does not hold exactly one set of built-ins, 0 when all is well.
    for (auto* r : seen)
        if (r != seen[0]) std::exit(2);
    const std::size_t builtins = quor::kBuiltinComponents.size();
    if (seen[0]->types().size() != builtins || seen[0]->revision() != builtins) std::exit(3);
    // The death test expects the statement to end the process, so success has to exit explicitly
    // too; returning would count as a failure.
    std::exit(0);
}

// GoogleTest runs suites whose name ends in DeathTest before the others, so the suffix matters and
// should be kept.
TEST(ComponentsBuiltinCatalogDeathTest, ConcurrentFirstCallsCreateOneRegistry) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(race_for_the_first_registry(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
