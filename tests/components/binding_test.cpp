/*
 * Checks the getters, setters and has/add/remove callbacks that join the fields of built-in
 * components to the members of an Entity. A test finds a field by type id and field name through
 * `bound`, then either calls the raw setter or goes through `Bound::write`, which coerces the
 * value to the field's description first. The two paths give different results for the same input:
 * a raw setter saturates, truncates, ignores or stores zero, while a coerced write applies ranges
 * and option names. Lookups go to the process-wide registry, whereas the last test builds a type
 * of its own and never registers it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/components/builtin_catalog.h"
#include "engine/components/component_registry.h"
#include "engine/components/field.h"
#include "engine/components/native_binding.h"
#include "engine/core/entity.h"

namespace {

using quor::Entity;
using quor::FieldColor;
using quor::FieldValue;
using quor::FieldVec3;

// One field of a built-in type, reached only through its description and binding.
struct Bound {
    // Stays null for an unknown type id, and index then stays -1, so a test of index >= 0 covers
    // both failed lookups before the accessors dereference this pointer.
    const quor::ComponentTypeDesc* type = nullptr;
    int index = -1;

    const quor::NativeBinding& binding() const { return *type->binding; }
    // An index of -1 becomes a huge size_t here, so `at` throws instead of reading outside the
    // list. The getter and setter lists are indexed the same way because they run parallel to the
    // fields.
    const quor::FieldDesc& desc() const { return type->fields.at(static_cast<std::size_t>(index)); }
    FieldValue get(const Entity& e) const { return binding().getters.at(static_cast<std::size_t>(index))(e); }
    void set(Entity& e, const FieldValue& v) const { binding().setters.at(static_cast<std::size_t>(index))(e, v); }
    // What the scene's field write does: refuse an absent part, coerce, then call the setter.
    bool write(Entity& e, const FieldValue& v) const {
        if (!binding().has(e)) return false;
        set(e, quor::coerce_field_value(desc(), v));
        // True means that the part was present and the setter ran, not that the value arrived
        // unchanged; the coercion may have clamped or rounded it.
        return true;
    }
};

// Asserts nothing itself, so a misspelt field shows up as index -1. The table-driven tests check
// that first, in order to name the failing row.
Bound bound(std::string_view type_id, std::string_view field) {
    Bound b;
    b.type = quor::component_registry()->find(type_id);
    if (b.type) b.index = b.type->find_field(field);
    return b;
}

// Dereferences the lookup result at once, so it may only be given ids that are registered and
// carry a binding.
const quor::NativeBinding& binding_of(std::string_view type_id) {
    return *quor::component_registry()->find(type_id)->binding;
}

// Compares a value to an expected one of the same alternative, with a readable failure.
void expect_value(const FieldValue& got, const FieldValue& want, const std::string& what) {
    // Comparing the alternatives first separates "right number, wrong type" from "wrong number" in
    // the output; the variant comparison below fails in both cases.
    EXPECT_EQ(got.index(), want.index()) << what;
    EXPECT_TRUE(got == want) << what << ": got " << quor::field_value_to_string(got) << ", want "
                             << quor::field_value_to_string(want);
}

TEST(ComponentsBinding, GetterOfAnAbsentPartReadsDefaultsWithoutCreatingThePart) {
    struct Row {
        const char* type;
        const char* field;
        FieldValue want;
    };
    // The type of each literal picks the FieldValue alternative: 14.0 is a double, while an enum
    // such as `state` needs std::int64_t{1}. A correct number in the wrong alternative would still
    // fail in expect_value.
    const Row rows[] = {
        {"quor.PointLight", "intensity", 14.0},
        {"quor.AudioEmitter", "max_dist_m", 65.0},
        {"quor.Destructible", "max_health", 35.0},
        {"quor.DialogueTrigger", "radius_m", 11.0},
        {"quor.DialogueTrigger", "speaker_label", std::string("Fixer Vega")},
        {"quor.TriggerVolume", "label", std::string("Boost Pad")},
        {"quor.NpcTraffic", "cruise_speed_mps", 14.0},
        {"quor.NpcTraffic", "along_z", true},
        {"quor.NpcTraffic", "direction", 1.0},
        {"quor.NpcPedestrian", "walk_speed_mps", 2.0},
        {"quor.NpcPedestrian", "patrol_radius_m", 14.0},
        {"quor.PolicePursuit", "max_speed_mps", 34.0},
        {"quor.PolicePursuit", "active", true},
        {"quor.AiBrain", "state", std::int64_t{1}},
        {"quor.Joint", "target_entity", quor::EntityRef{0}},
        {"quor.Mesh", "kind", std::int64_t{0}},
    };
    for (const Row& r : rows) {
        // A fresh entity for each row, so a part wrongly created by one row cannot affect a later
        // row of the same type.
        Entity e;
        const Bound b = bound(r.type, r.field);
        ASSERT_GE(b.index, 0) << r.type << "." << r.field;
        expect_value(b.get(e), r.want, std::string(r.type) + "." + r.field);
        // Setting a field of an absent part must do nothing. Comparing the whole entity with a
        // default one also catches a write that lands in some other member.
        b.set(e, r.want);
        EXPECT_FALSE(b.binding().has(e)) << r.type << " was created by a read or write";
        EXPECT_EQ(e, Entity{});
    }
}

TEST(ComponentsBinding, UnsignedMembersSaturateAndOtherAlternativesStoreZero) {
    Entity e;
    // Both parts must exist before the loop, since a setter does nothing on an absent part and the
    // loop dereferences both optionals.
    e.destructible.emplace();
    e.pickup = quor::PickupComponent{};
    const Bound shards = bound("quor.Destructible", "shard_count");
    const Bound quantity = bound("quor.Pickup", "quantity");
    struct Row {
        FieldValue in;
        std::uint8_t want_u8;
        std::uint32_t want_u32;
    };
    // The same input goes to an 8-bit and a 32-bit member. 300 saturates to 255 in the first and
    // fits the second; 5000000000 exceeds both and gives 255 and 4294967295; negative numbers give
    // 0. The double 3.0 and the text "7" are not converted, so both members become 0.
    const Row rows[] = {
        {std::int64_t{300}, 255, 300},
        {std::int64_t{255}, 255, 255},
        {std::int64_t{-5}, 0, 0},
        {std::int64_t{5000000000}, 255, 4294967295u},
        {std::int64_t{INT64_MIN}, 0, 0},
        {3.0, 0, 0},
        {std::string("7"), 0, 0},
    };
    for (const Row& r : rows) {
        // Non-zero values are put back before each row, so that an expected 0 proves the setter
        // stored it and is not left over from the row before.
        e.destructible->shard_count = 6;
        e.pickup->quantity = 9;
        shards.set(e, r.in);
        quantity.set(e, r.in);
        EXPECT_EQ(e.destructible->shard_count, r.want_u8) << quor::field_value_to_string(r.in);
        EXPECT_EQ(e.pickup->quantity, r.want_u32) << quor::field_value_to_string(r.in);
    }
    // The last row stored 0, and the unsigned member is read back as a signed 64-bit integer.
    EXPECT_EQ(std::get<std::int64_t>(quantity.get(e)), 0);
}

TEST(ComponentsBinding, EnumSetterKeepsTheLowByteAndIgnoresOtherAlternatives) {
    Entity e;
    e.trigger_volume.emplace();
    e.ai_brain.emplace();
    const Bound kind = bound("quor.TriggerVolume", "kind");
    // The raw enum setter has no range check and keeps only the low byte: 300 is 256 + 44, so 44
    // is stored, and -1 becomes 255. Limiting to the declared options is left to the coercion.
    kind.set(e, std::int64_t{300});
    EXPECT_EQ(static_cast<int>(e.trigger_volume->kind), 44);
    EXPECT_EQ(std::get<std::int64_t>(kind.get(e)), 44);
    kind.set(e, std::int64_t{-1});
    EXPECT_EQ(static_cast<int>(e.trigger_volume->kind), 255);
    // Starts from a known 2, so the text and the double that follow can be seen to leave it alone.
    // This differs from the numeric members, where another alternative stores zero.
    kind.set(e, std::int64_t{2});
    kind.set(e, std::string("GoalZone"));
    kind.set(e, 1.0);
    EXPECT_EQ(e.trigger_volume->kind, quor::TriggerVolumeKind::Teleport);

    const Bound state = bound("quor.AiBrain", "state");
    // Option names are resolved by the coercion, not by the setter, so the state keeps its
    // default, Patrol.
    state.set(e, std::string("Idle"));
    EXPECT_EQ(e.ai_brain->state, quor::AiBrainState::Patrol);
}

TEST(ComponentsBinding, ColourMembersOfThreeFloatsDropAlphaAndReadItAsOne) {
    Entity e;
    e.point_light.emplace();
    e.particle_emitter.emplace();
    const FieldColor written{0.2f, 0.4f, 0.6f, 0.5f};

    const Bound light = bound("quor.PointLight", "color");
    light.set(e, written);
    EXPECT_EQ(e.point_light->color, (quor::Rgb{0.2f, 0.4f, 0.6f}));
    // The member has no room for alpha, so the written 0.5 is lost and the getter supplies 1.0.
    expect_value(light.get(e), FieldColor{0.2f, 0.4f, 0.6f, 1.0f}, "point light colour");
    // A vec3 is a different alternative from a colour even though both could fill three floats, so
    // the member is cleared to black rather than set to white.
    light.set(e, FieldVec3{1, 1, 1});
    EXPECT_EQ(e.point_light->color, (quor::Rgb{0.0f, 0.0f, 0.0f}));

    const Bound start = bound("quor.ParticleEmitter", "color_start");
    // Colour channels stay floats inside FieldColor, so they compare exactly with float literals,
    // unlike scalar floats, which are widened to double.
    expect_value(start.get(e), FieldColor{1.0f, 0.56f, 0.14f, 0.92f}, "unwidened default");
    start.set(e, written);
    expect_value(start.get(e), written, "four-float colour");
    start.set(e, std::string("red"));
    // With a four-float member the wrong alternative clears alpha as well.
    EXPECT_EQ(e.particle_emitter->color_start, (quor::Rgba{0.0f, 0.0f, 0.0f, 0.0f}));

    // Material is a fixed part of the entity, so there is nothing to emplace before the write.
    Entity plain;
    const Bound emissive = bound("quor.Material", "emissive");
    emissive.set(plain, FieldColor{1.0f, 0.5f, 0.0f, 0.25f});
    EXPECT_EQ(plain.material.emissive, (quor::Rgb{1.0f, 0.5f, 0.0f}));
    expect_value(emissive.get(plain), FieldColor{1.0f, 0.5f, 0.0f, 1.0f}, "emissive");
}

TEST(ComponentsBinding, ScalarAndVectorMembersConvertAsDeclared) {
    Entity e;
    e.trigger_volume.emplace();
    e.behavior.emplace();
    e.vehicle.emplace();

    // A 32-bit float reads as its exact widening.
    expect_value(bound("quor.Material", "metallic").get(e), 0.10000000149011612, "metallic");
    // 2.6f is not exactly 2.6, and the getter must show the stored float without rounding it to a
    // tidier decimal.
    expect_value(bound("quor.Vehicle", "steer_speed").get(e), 2.5999999046325684, "steer_speed");

    // A flag given an integer stores false directly; the coercion turns 1 into true first.
    const Bound player = bound("quor.Vehicle", "is_player_controlled");
    player.set(e, std::int64_t{1});
    EXPECT_FALSE(e.vehicle->is_player_controlled);
    EXPECT_TRUE(player.write(e, std::int64_t{1}));
    EXPECT_TRUE(e.vehicle->is_player_controlled);

    // A bool is not taken as a number: true stores 0, not 1.
    bound("quor.TriggerVolume", "magnitude").set(e, true);
    EXPECT_EQ(e.trigger_volume->magnitude, 0.0f);
    // A new trigger volume is labelled "Boost Pad", so the empty text shows that the mismatched
    // write cleared the member instead of skipping it.
    bound("quor.TriggerVolume", "label").set(e, 5.0);
    EXPECT_EQ(e.trigger_volume->label, "");

    const Bound half = bound("quor.TriggerVolume", "half_extents");
    // These extents are stored as floats, so 1.1 comes back as the nearest float widened, while 2
    // and 3 survive exactly.
    half.set(e, FieldVec3{1.1, 2, 3});
    expect_value(half.get(e), FieldVec3{1.100000023841858, 2, 3}, "narrowed vec3");
    const Bound target = bound("quor.TriggerVolume", "target_pos");
    // This member keeps doubles. A float near 1e12 could not hold the extra 0.25, so the exact
    // comparison would fail if the value passed through a float on the way.
    target.set(e, FieldVec3{1.1, 1e12 + 0.25, -3});
    expect_value(target.get(e), FieldVec3{1.1, 1e12 + 0.25, -3}, "exact dvec3");
    target.set(e, std::int64_t{4});
    EXPECT_EQ(e.trigger_volume->target_pos, quor::DVec3{});
}

TEST(ComponentsBinding, EntityFieldTakesOnlyReferences) {
    Entity e;
    // A non-zero target is set first, so an ignored write (still 7) can be told from one that
    // stores zero.
    e.joint.emplace().target_entity = 7;
    const Bound target = bound("quor.Joint", "target_entity");
    EXPECT_EQ(target.desc().kind, quor::FieldKind::Entity);
    expect_value(target.get(e), quor::EntityRef{7}, "target");
    target.set(e, std::string("#9"));
    target.set(e, std::int64_t{9});
    EXPECT_EQ(e.joint->target_entity, 7u);
    // Zero does get through when it arrives as a reference, so the refusals above depend on the
    // alternative and not on the number.
    target.set(e, quor::EntityRef{0});
    EXPECT_EQ(e.joint->target_entity, 0u);
}

TEST(ComponentsBinding, AssetFieldsHaveTheAssetKindAndBehaveAsText) {
    const Bound clip = bound("quor.AudioEmitter", "clip_id");
    // Only the kind sets an asset field apart here; its value is held as a plain std::string in
    // both directions.
    EXPECT_EQ(clip.desc().kind, quor::FieldKind::Asset);
    expect_value(clip.desc().default_value, std::string(), "clip default");
    EXPECT_EQ(bound("quor.Material", "texture_id").desc().kind, quor::FieldKind::Asset);
    EXPECT_EQ(bound("quor.Mesh", "asset_id").desc().kind, quor::FieldKind::Asset);
    Entity e;
    e.audio_emitter.emplace();
    clip.set(e, std::string("sfx/horn"));
    EXPECT_EQ(e.audio_emitter->clip_id, "sfx/horn");
    expect_value(clip.get(e), std::string("sfx/horn"), "clip");
}

TEST(ComponentsBinding, FixedPartsAreAlwaysPresentAndNotRemovable) {
    for (const char* id : {"quor.Entity", "quor.Transform", "quor.Material"}) {
        const quor::NativeBinding& b = binding_of(id);
        Entity e;
        e.name = "keep";
        EXPECT_TRUE(b.has(e)) << id;
        EXPECT_FALSE(b.removable) << id;
        // For fixed parts both calls must be harmless no-ops, so code that loops over all types
        // can call them without asking first. The name "keep" would be lost if either one reset
        // the entity.
        b.add(e);
        b.remove(e);
        EXPECT_EQ(e.name, "keep");
        EXPECT_TRUE(b.has(e));
    }
    expect_value(bound("quor.Entity", "tag").get(Entity{}), std::string("Prop"), "tag");
}

TEST(ComponentsBinding, OptionalPartsAddOnceAndRemoveOnce) {
    const quor::NativeBinding& mesh = binding_of("quor.Mesh");
    EXPECT_TRUE(mesh.removable);
    Entity e;
    EXPECT_FALSE(mesh.has(e));
    mesh.add(e);
    ASSERT_TRUE(e.mesh.has_value());
    EXPECT_EQ(e.mesh->kind, quor::MeshKind::Cube);
    EXPECT_EQ(e.mesh->asset_id, "");
    // Moved away from the default Cube, so a second add that built the part again would be
    // noticed.
    e.mesh->kind = quor::MeshKind::Plane;
    mesh.add(e);
    EXPECT_EQ(e.mesh->kind, quor::MeshKind::Plane);
    mesh.remove(e);
    EXPECT_FALSE(e.mesh.has_value());
    // Removing an absent part is allowed and changes nothing.
    mesh.remove(e);
    EXPECT_FALSE(e.mesh.has_value());

    // A re-added part starts from its defaults, including members no field shows.
    const quor::NativeBinding& nav = binding_of("quor.NavAgent");
    nav.add(e);
    e.nav_agent->path = {{1, 0, 1}, {2, 0, 2}};
    e.nav_agent->path_index = 1;
    e.nav_agent->speed_mps = 3.0f;
    nav.remove(e);
    nav.add(e);
    // Comparing the whole component covers the path and its index too, so state from before the
    // removal cannot survive unseen.
    EXPECT_EQ(*e.nav_agent, quor::NavAgentComponent{});

    const quor::NativeBinding& vehicle = binding_of("quor.Vehicle");
    vehicle.add(e);
    e.vehicle->max_speed_kmh = 90.0f;
    // 90 has to survive this repeated add; only the remove and add below bring back the default of
    // 220.
    vehicle.add(e);
    EXPECT_EQ(e.vehicle->max_speed_kmh, 90.0f);
    vehicle.remove(e);
    vehicle.add(e);
    EXPECT_EQ(e.vehicle->max_speed_kmh, 220.0f);
    EXPECT_TRUE(e.vehicle->is_player_controlled);
}

TEST(ComponentsBinding, RotationEulerFieldWritesTheQuaternion) {
    Entity e;
    const Bound euler = bound("quor.Transform", "rotation_euler_deg");
    // A turn of 90 degrees about y is stored through its half angle: y = sin 45° and w = cos 45°,
    // both about 0.7071.
    euler.set(e, FieldVec3{0, 90, 0});
    EXPECT_NEAR(e.transform.rotation.y, 0.70710677f, 1e-6f);
    EXPECT_NEAR(e.transform.rotation.w, 0.70710677f, 1e-6f);
    const FieldVec3 back = std::get<FieldVec3>(euler.get(e));
    // The angles are worked out again from a float quaternion, so they are compared within a
    // thousandth of a degree rather than exactly.
    EXPECT_NEAR(back[0], 0.0, 1e-3);
    EXPECT_NEAR(back[1], 90.0, 1e-3);
    EXPECT_NEAR(back[2], 0.0, 1e-3);

    e.transform.position = {1, 2, 3};
    // Text is the wrong alternative, so the rotation falls back to the default quaternion. The
    // position set just before shows that the setter touches only the rotation.
    euler.set(e, std::string("90"));
    EXPECT_EQ(e.transform.rotation, quor::Quat{});
    EXPECT_EQ(e.transform.position, (quor::DVec3{1, 2, 3}));
}

TEST(ComponentsBinding, FieldWritesThroughTheCoercionApplyRangesAndOptions) {
    Entity e;
    // `write` refuses an absent part, so every built-in is added up front; for the fixed parts the
    // add does nothing.
    for (const auto& t : quor::kBuiltinComponents) binding_of(t.id).add(e);
    struct Row {
        const char* type;
        const char* field;
        FieldValue in;
        FieldValue want;
    };
    // Numbers for integer and enum fields are rounded, then clamped: quantity 2.5 becomes 3, and
    // state 9.6 becomes 10 and then 4, the last option. Option names match by exact case, so
    // "Chase" gives 3 while "chase" falls back to the default 1. Fields without a bound, such as
    // vehicle health, keep negative values. A limit on a float member reads back widened, so 0.05
    // appears as 0.05000000074505806.
    const Row rows[] = {
        {"quor.Material", "metallic", 1.7, 1.0},
        {"quor.Material", "uv_scale", 0.0, 0.05000000074505806},
        {"quor.Material", "uv_scale", 100.0, 64.0},
        {"quor.Mesh", "kind", std::string("Plane"), std::int64_t{4}},
        {"quor.Pickup", "quantity", std::int64_t{0}, std::int64_t{1}},
        {"quor.Pickup", "quantity", 2.5, std::int64_t{3}},
        {"quor.Pickup", "quantity", std::int64_t{6000000000}, std::int64_t{4294967295}},
        {"quor.TriggerVolume", "kind", std::string("Teleport"), std::int64_t{2}},
        {"quor.TriggerVolume", "kind", std::int64_t{9}, std::int64_t{4}},
        {"quor.TriggerVolume", "kind", std::int64_t{-1}, std::int64_t{0}},
        {"quor.Vehicle", "max_speed_kmh", -5.0, 0.0},
        {"quor.Vehicle", "health", -5.0, -5.0},
        {"quor.AiBrain", "fov_deg", 0.0, 1.0},
        {"quor.AiBrain", "fov_deg", 720.0, 360.0},
        {"quor.AiBrain", "state", std::string("Chase"), std::int64_t{3}},
        {"quor.AiBrain", "state", std::string("chase"), std::int64_t{1}},
        {"quor.AiBrain", "state", 9.6, std::int64_t{4}},
        {"quor.AiBrain", "state", std::int64_t{-2}, std::int64_t{0}},
        {"quor.AiBrain", "alert_timer", -1.0, -1.0},
        {"quor.NavAgent", "speed_mps", -1.0, 0.0},
        {"quor.NpcTraffic", "direction", -1.0, -1.0},
        {"quor.Destructible", "shard_count", std::int64_t{20}, std::int64_t{12}},
        {"quor.Destructible", "shard_count", std::int64_t{1}, std::int64_t{2}},
        {"quor.Destructible", "health", -10.0, -10.0},
        {"quor.Physics", "restitution", 1.5, 1.0},
        {"quor.Physics", "restitution", -0.2, 0.0},
        {"quor.Physics", "shape", std::string("Sphere"), std::int64_t{1}},
        {"quor.Physics", "shape", std::int64_t{7}, std::int64_t{2}},
        {"quor.Joint", "kind", std::string("Fixed"), std::int64_t{2}},
        {"quor.AudioEmitter", "preset_index", std::int64_t{12}, std::int64_t{9}},
        {"quor.PointLight", "spot_cone_deg", 200.0, 179.0},
        {"quor.PointLight", "spot_cone_deg", 0.0, 1.0},
        {"quor.Camera", "near_clip", 0.001, static_cast<double>(0.02f)},
        {"quor.Animation", "speed", -2.0, -2.0},
        {"quor.ParticleEmitter", "preset", std::string("Snow"), std::int64_t{4}},
        {"quor.ParticleEmitter", "preset", std::int64_t{9}, std::int64_t{5}},
    };
    for (const Row& r : rows) {
        const Bound b = bound(r.type, r.field);
        ASSERT_GE(b.index, 0) << r.type << "." << r.field;
        // A false result would mean the part is missing, and the comparison after it would then
        // only look at defaults.
        ASSERT_TRUE(b.write(e, r.in));
        expect_value(b.get(e), r.want, std::string(r.type) + "." + r.field);
    }
}

TEST(ComponentsBinding, BinderBuildsParallelListsWithSpecCopiedIntoTheField) {
    struct Part {
        float speed = 0.1f;
        std::string file = "a.png";
    };
    // The accessor ignores the entity and hands out one static Part, so the builder can be tried
    // on a type that Entity does not contain.
    quor::NativeType<Part> b = quor::fixed_part<Part>("test.Part", "Part", "Parça", "Test", [](Entity&) -> Part* {
        static Part p;
        return &p;
    });
    // The spec values are minimum, maximum, transient and asset, in that order. The asset flag is
    // what turns the std::string member `file` into an Asset field.
    b.field("speed", &Part::speed, quor::FieldSpec{0.0, 2.0, true, false})
        .field("file", &Part::file, quor::FieldSpec{std::nullopt, std::nullopt, false, true});
    const quor::ComponentTypeDesc d = b.finish();
    ASSERT_EQ(d.fields.size(), 2u);
    EXPECT_EQ(d.binding->getters.size(), 2u);
    EXPECT_EQ(d.binding->setters.size(), 2u);
    EXPECT_EQ(d.origin, quor::ComponentOrigin::Native);
    EXPECT_EQ(d.labels.size(), 2u);
    EXPECT_EQ(d.labels.at("tr"), "Parça");
    EXPECT_EQ(d.description, "");
    EXPECT_EQ(d.fields[0].kind, quor::FieldKind::Float);
    EXPECT_EQ(d.fields[0].min, 0.0);
    EXPECT_EQ(d.fields[0].max, 2.0);
    EXPECT_TRUE(d.fields[0].transient);
    // The default is read from Part's own initializer, 0.1f, and widened to double; the spec does
    // not carry it.
    expect_value(d.fields[0].default_value, 0.10000000149011612, "speed default");
    EXPECT_EQ(d.fields[1].kind, quor::FieldKind::Asset);
    EXPECT_FALSE(d.fields[1].transient);
    EXPECT_TRUE(d.fields[1].options.empty() && d.fields[1].labels.empty() && d.fields[1].tooltips.empty());
}

}  // namespace
