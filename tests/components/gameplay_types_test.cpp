// The eleven gameplay and AI component types, checked against their schema tables and binding rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/components/builtin_catalog.h"
#include "engine/components/component_registry.h"
#include "engine/components/field.h"
#include "engine/core/entity.h"

namespace quor {
namespace {

const ComponentTypeDesc& type_of(std::string_view id) {
    const ComponentTypeDesc* t = component_registry()->find(id);
    EXPECT_NE(t, nullptr) << id;
    return *t;
}

// Field access exactly as the scene's component operations do it: through the description and binding.
struct Field {
    const ComponentTypeDesc& type;
    std::size_t index;

    static std::optional<Field> find(std::string_view type_id, std::string_view name) {
        const ComponentTypeDesc& t = type_of(type_id);
        const std::int32_t i = t.find_field(name);
        if (i < 0) return std::nullopt;
        return Field{t, static_cast<std::size_t>(i)};
    }
    FieldValue get(const Entity& e) const { return type.binding->getters.at(index)(e); }
    // The scene's field read: no value without the part.
    std::optional<FieldValue> read(const Entity& e) const {
        if (!type.binding->has(e)) return std::nullopt;
        return get(e);
    }
    // The scene's field write: false without the part, else coerce and store.
    bool write(Entity& e, const FieldValue& v) const {
        if (!type.binding->has(e)) return false;
        type.binding->setters.at(index)(e, coerce_field_value(type.fields.at(index), v));
        return true;
    }
};

Field field(std::string_view type_id, std::string_view name) {
    auto f = Field::find(type_id, name);
    EXPECT_TRUE(f) << type_id << "." << name;
    return *f;
}

bool add(Entity& e, std::string_view type_id) {
    const NativeBinding& b = *type_of(type_id).binding;
    if (b.has(e)) return false;
    b.add(e);
    return true;
}

bool remove(Entity& e, std::string_view type_id) {
    const NativeBinding& b = *type_of(type_id).binding;
    if (!b.removable || !b.has(e)) return false;
    b.remove(e);
    return true;
}

std::string shown(const FieldValue& v) { return field_value_to_string(v); }

struct SchemaRow {
    const char* name;
    const char* kind;
    std::optional<double> min;
    std::optional<double> max;
    bool transient;
};

struct TypeRow {
    const char* id;
    const char* en;
    const char* tr;
    const char* category;
    std::vector<SchemaRow> fields;
};

const std::vector<TypeRow>& gameplay_types() {
    static const std::vector<TypeRow> rows = {
        {"quor.Vehicle", "Vehicle", "Araç", "Gameplay",
         {{"is_player_controlled", "bool", {}, {}, false},
          {"max_speed_kmh", "float", 0.0, {}, false},
          {"acceleration", "float", 0.0, {}, false},
          {"brake_force", "float", 0.0, {}, false},
          {"steer_speed", "float", 0.0, {}, false},
          {"current_speed_kmh", "float", {}, {}, true},
          {"steer_angle_rad", "float", {}, {}, true},
          {"health", "float", {}, {}, false},
          {"max_health", "float", 0.0, {}, false},
          {"damage_flash", "float", {}, {}, true}}},
        {"quor.Character", "Character", "Karakter", "Gameplay",
         {{"is_player_controlled", "bool", {}, {}, false},
          {"walk_speed_mps", "float", 0.0, {}, false},
          {"sprint_speed_mps", "float", 0.0, {}, false},
          {"jump_velocity", "float", 0.0, {}, false}}},
        {"quor.Behavior", "Behavior", "Davranış", "Gameplay",
         {{"kind", "enum", {}, {}, false},
          {"speed", "float", {}, {}, false},
          {"amplitude", "float", {}, {}, false},
          {"trigger_radius_m", "float", 0.0, {}, false},
          {"enabled", "bool", {}, {}, false}}},
        {"quor.TriggerVolume", "Trigger Volume", "Tetikleyici Hacim", "Gameplay",
         {{"kind", "enum", {}, {}, false},
          {"half_extents", "vec3", {}, {}, false},
          {"magnitude", "float", {}, {}, false},
          {"target_pos", "vec3", {}, {}, false},
          {"cooldown_sec", "float", 0.0, {}, false},
          {"cooldown_remaining", "float", {}, {}, true},
          {"enabled", "bool", {}, {}, false},
          {"label", "string", {}, {}, false}}},
        {"quor.Pickup", "Pickup", "Toplanabilir", "Gameplay",
         {{"item_id", "string", {}, {}, false},
          {"quantity", "int", 1.0, {}, false},
          {"pickup_radius_m", "float", 0.0, {}, false},
          {"respawn_sec", "float", 0.0, {}, false},
          {"cooldown_remaining", "float", {}, {}, true},
          {"enabled", "bool", {}, {}, false}}},
        {"quor.DialogueTrigger", "Dialogue Trigger", "Diyalog Tetikleyici", "Gameplay",
         {{"speaker_label", "string", {}, {}, false},
          {"start_node_id", "string", {}, {}, false},
          {"radius_m", "float", 0.0, {}, false}}},
        {"quor.AiBrain", "AI Brain", "Yapay Zekâ Beyni", "AI",
         {{"state", "enum", {}, {}, false},
          {"sight_range_m", "float", 0.0, {}, false},
          {"fov_deg", "float", 1.0, 360.0, false},
          {"patrol_speed_mps", "float", 0.0, {}, false},
          {"chase_speed_mps", "float", 0.0, {}, false},
          {"alert_timer", "float", {}, {}, true},
          {"home_pos", "vec3", {}, {}, false},
          {"patrol_target", "vec3", {}, {}, false},
          {"hostile", "bool", {}, {}, false},
          {"enabled", "bool", {}, {}, false}}},
        {"quor.NavAgent", "Nav Agent", "Navigasyon Ajanı", "AI",
         {{"goal", "vec3", {}, {}, false},
          {"start_anchor", "vec3", {}, {}, false},
          {"speed_mps", "float", 0.0, {}, false},
          {"arrival_radius_m", "float", 0.0, {}, false},
          {"active", "bool", {}, {}, false},
          {"loop_patrol", "bool", {}, {}, false}}},
        {"quor.NpcTraffic", "NPC Traffic", "NPC Trafik", "AI",
         {{"cruise_speed_mps", "float", 0.0, {}, false},
          {"along_z", "bool", {}, {}, false},
          {"direction", "float", {}, {}, false}}},
        {"quor.NpcPedestrian", "NPC Pedestrian", "NPC Yaya", "AI",
         {{"walk_speed_mps", "float", 0.0, {}, false},
          {"phase", "float", {}, {}, false},
          {"patrol_origin", "vec3", {}, {}, false},
          {"patrol_radius_m", "float", 0.0, {}, false}}},
        {"quor.PolicePursuit", "Police Pursuit", "Polis Takibi", "AI",
         {{"max_speed_mps", "float", 0.0, {}, false}, {"active", "bool", {}, {}, false}}},
    };
    return rows;
}

TEST(ComponentsGameplayTypes, SchemasMatchTheirTablesFieldByField) {
    for (const TypeRow& row : gameplay_types()) {
        const ComponentTypeDesc& t = type_of(row.id);
        EXPECT_EQ(t.labels.at("en"), row.en) << row.id;
        EXPECT_EQ(t.labels.at("tr"), row.tr) << row.id;
        EXPECT_EQ(t.category, row.category) << row.id;
        EXPECT_EQ(t.description, "") << row.id;
        EXPECT_EQ(t.origin, ComponentOrigin::Native) << row.id;
        ASSERT_TRUE(t.binding) << row.id;
        EXPECT_TRUE(t.binding->removable) << row.id;
        ASSERT_EQ(t.fields.size(), row.fields.size()) << row.id;
        EXPECT_EQ(t.binding->getters.size(), row.fields.size()) << row.id;
        EXPECT_EQ(t.binding->setters.size(), row.fields.size()) << row.id;
        for (std::size_t i = 0; i < row.fields.size(); ++i) {
            const FieldDesc& f = t.fields[i];
            const SchemaRow& want = row.fields[i];
            const std::string where = std::string(row.id) + "." + want.name;
            EXPECT_EQ(f.name, want.name) << where;
            EXPECT_STREQ(field_kind_key(f.kind), want.kind) << where;
            EXPECT_EQ(f.min, want.min) << where;
            EXPECT_EQ(f.max, want.max) << where;
            EXPECT_EQ(f.transient, want.transient) << where;
            EXPECT_TRUE(f.labels.empty()) << where;
            EXPECT_TRUE(f.tooltips.empty()) << where;
            EXPECT_EQ(f.options.empty(), std::string_view(want.kind) != "enum") << where;
        }
    }
    const std::vector<std::string> behaviors = {"RotateY", "BobFloat", "ProximityBeacon", "PatrolPingPong",
                                                "StadiumFloodStrobe"};
    const std::vector<std::string> triggers = {"SpeedBoost", "GoalZone", "Teleport", "AudioCue", "ShockwaveTrap"};
    const std::vector<std::string> states = {"Idle", "Patrol", "Alert", "Chase", "Flee"};
    EXPECT_EQ(type_of("quor.Behavior").fields[0].options, behaviors);
    EXPECT_EQ(type_of("quor.TriggerVolume").fields[0].options, triggers);
    EXPECT_EQ(type_of("quor.AiBrain").fields[0].options, states);
}

TEST(ComponentsGameplayTypes, NewPartsReadTheirDefaultsAndAbsentPartsReadThemToo) {
    struct Row {
        const char* type;
        const char* field;
        FieldValue want;
    };
    const Row rows[] = {
        {"quor.Vehicle", "max_speed_kmh", 220.0},
        {"quor.Vehicle", "steer_speed", 2.5999999046325684},
        {"quor.Vehicle", "is_player_controlled", true},
        {"quor.Character", "is_player_controlled", false},
        {"quor.Character", "walk_speed_mps", static_cast<double>(6.2f)},
        {"quor.Behavior", "kind", std::int64_t{0}},
        {"quor.Behavior", "amplitude", static_cast<double>(0.65f)},
        {"quor.TriggerVolume", "half_extents", FieldVec3{3.5, static_cast<double>(2.2f), 3.5}},
        {"quor.TriggerVolume", "label", std::string("Boost Pad")},
        {"quor.TriggerVolume", "cooldown_sec", 1.5},
        {"quor.Pickup", "item_id", std::string("repair_kit")},
        {"quor.Pickup", "quantity", std::int64_t{1}},
        {"quor.Pickup", "pickup_radius_m", static_cast<double>(3.2f)},
        {"quor.DialogueTrigger", "speaker_label", std::string("Fixer Vega")},
        {"quor.DialogueTrigger", "start_node_id", std::string("intro")},
        {"quor.DialogueTrigger", "radius_m", 11.0},
        {"quor.AiBrain", "state", std::int64_t{1}},
        {"quor.AiBrain", "sight_range_m", 28.0},
        {"quor.AiBrain", "fov_deg", 95.0},
        {"quor.AiBrain", "patrol_speed_mps", 5.5},
        {"quor.AiBrain", "chase_speed_mps", 11.5},
        {"quor.AiBrain", "alert_timer", 0.0},
        {"quor.AiBrain", "home_pos", FieldVec3{0, 0, 0}},
        {"quor.AiBrain", "patrol_target", FieldVec3{20, 0, 12}},
        {"quor.AiBrain", "hostile", true},
        {"quor.AiBrain", "enabled", true},
        {"quor.NavAgent", "goal", FieldVec3{24, 0, 12}},
        {"quor.NavAgent", "speed_mps", 7.5},
        {"quor.NavAgent", "arrival_radius_m", 1.350000023841858},
        {"quor.NavAgent", "active", false},
        {"quor.NavAgent", "loop_patrol", true},
        {"quor.NpcTraffic", "cruise_speed_mps", 14.0},
        {"quor.NpcTraffic", "along_z", true},
        {"quor.NpcTraffic", "direction", 1.0},
        {"quor.NpcPedestrian", "walk_speed_mps", 2.0},
        {"quor.NpcPedestrian", "patrol_radius_m", 14.0},
        {"quor.PolicePursuit", "max_speed_mps", 34.0},
        {"quor.PolicePursuit", "active", true},
    };
    for (const Row& r : rows) {
        const Field f = field(r.type, r.field);
        const std::string where = std::string(r.type) + "." + r.field;
        Entity bare;
        EXPECT_TRUE(f.get(bare) == r.want) << where << " absent: " << shown(f.get(bare));
        EXPECT_FALSE(f.read(bare)) << where;  // the scene's read yields nothing without the part
        EXPECT_TRUE(f.type.fields[f.index].default_value == r.want) << where;
        Entity e;
        ASSERT_TRUE(add(e, r.type)) << where;
        EXPECT_TRUE(f.get(e) == r.want) << where << " added: " << shown(f.get(e));
    }
}

TEST(ComponentsGameplayTypes, AddKeepsAPresentPartAndRemoveThenAddRestoresDefaults) {
    Entity e;
    ASSERT_TRUE(add(e, "quor.Vehicle"));
    const Field speed = field("quor.Vehicle", "max_speed_kmh");
    ASSERT_TRUE(speed.write(e, 90.0));
    EXPECT_FALSE(add(e, "quor.Vehicle"));
    EXPECT_TRUE(speed.get(e) == FieldValue{90.0});
    ASSERT_TRUE(remove(e, "quor.Vehicle"));
    EXPECT_FALSE(e.vehicle);
    ASSERT_TRUE(add(e, "quor.Vehicle"));
    EXPECT_TRUE(speed.get(e) == FieldValue{220.0});

    ASSERT_TRUE(add(e, "quor.TriggerVolume"));
    EXPECT_TRUE(remove(e, "quor.TriggerVolume"));
    EXPECT_FALSE(remove(e, "quor.TriggerVolume"));
    EXPECT_FALSE(e.trigger_volume);
}

TEST(ComponentsGameplayTypes, WritesThroughCoercionKeepRangesOptionsAndPrecision) {
    Entity e;
    for (const TypeRow& row : gameplay_types()) ASSERT_TRUE(add(e, row.id));
    struct Row {
        const char* type;
        const char* field;
        FieldValue in;
        FieldValue want;
    };
    const Row rows[] = {
        {"quor.Pickup", "quantity", std::int64_t{0}, std::int64_t{1}},
        {"quor.Pickup", "quantity", std::int64_t{5000000000}, std::int64_t{4294967295}},
        {"quor.Pickup", "quantity", std::int64_t{-3}, std::int64_t{1}},
        {"quor.Vehicle", "max_health", -5.0, 0.0},
        {"quor.Vehicle", "health", -5.0, -5.0},
        {"quor.TriggerVolume", "kind", std::string("Teleport"), std::int64_t{2}},
        {"quor.TriggerVolume", "kind", std::int64_t{9}, std::int64_t{4}},
        {"quor.TriggerVolume", "half_extents", FieldVec3{0.1, 0.1, 0.1},
         FieldVec3{0.10000000149011612, 0.10000000149011612, 0.10000000149011612}},
        {"quor.TriggerVolume", "target_pos", FieldVec3{0.1, 1e15 + 0.5, -3.3}, FieldVec3{0.1, 1e15 + 0.5, -3.3}},
        {"quor.Behavior", "kind", std::string("StadiumFloodStrobe"), std::int64_t{4}},
        {"quor.AiBrain", "state", std::string("Chase"), std::int64_t{3}},
        {"quor.AiBrain", "state", std::string("chase"), std::int64_t{1}},
        {"quor.AiBrain", "state", 9.6, std::int64_t{4}},
        {"quor.AiBrain", "state", std::int64_t{-2}, std::int64_t{0}},
        {"quor.AiBrain", "fov_deg", 0.2, 1.0},
        {"quor.AiBrain", "fov_deg", 1000.0, 360.0},
        {"quor.AiBrain", "sight_range_m", -4.0, 0.0},
        {"quor.AiBrain", "alert_timer", -1.0, -1.0},
        {"quor.NpcTraffic", "direction", -1.0, -1.0},
        {"quor.NavAgent", "goal", FieldVec3{1.25, 2.5, 1e10 + 0.25}, FieldVec3{1.25, 2.5, 1e10 + 0.25}},
        {"quor.DialogueTrigger", "speaker_label", std::string("Ayşe"), std::string("Ayşe")},
    };
    for (const Row& r : rows) {
        const Field f = field(r.type, r.field);
        ASSERT_TRUE(f.write(e, r.in)) << r.type << "." << r.field;
        EXPECT_TRUE(f.get(e) == r.want) << r.type << "." << r.field << ": " << shown(f.get(e));
    }
    EXPECT_EQ(e.trigger_volume->kind, TriggerVolumeKind::ShockwaveTrap);
    EXPECT_EQ(e.ai_brain->state, AiBrainState::Idle);

    // The raw setter converts without the field's bounds.
    const Field quantity = field("quor.Pickup", "quantity");
    const auto& set = quantity.type.binding->setters.at(quantity.index);
    set(e, FieldValue{std::int64_t{5000000000}});
    EXPECT_EQ(e.pickup->quantity, 4294967295u);
    set(e, FieldValue{std::int64_t{-3}});
    EXPECT_EQ(e.pickup->quantity, 0u);
}

TEST(ComponentsGameplayTypes, SettersStoreOnlyTheirMember) {
    Entity e;
    ASSERT_TRUE(add(e, "quor.Pickup"));
    const PickupComponent before = *e.pickup;
    ASSERT_TRUE(field("quor.Pickup", "respawn_sec").write(e, 2.0));
    PickupComponent expected = before;
    expected.respawn_sec = 2.0f;
    EXPECT_EQ(*e.pickup, expected);
}

TEST(ComponentsGameplayTypes, WritingAFieldOfAnAbsentPartCreatesNothing) {
    Entity e;
    const Field along = field("quor.NpcTraffic", "along_z");
    EXPECT_FALSE(along.write(e, false));
    type_of("quor.NpcTraffic").binding->setters.at(along.index)(e, FieldValue{false});  // raw setter too
    EXPECT_FALSE(e.npc_traffic);
    EXPECT_FALSE(field("quor.DialogueTrigger", "radius_m").write(e, 3.0));
    EXPECT_FALSE(e.dialogue_trigger);
}

TEST(ComponentsGameplayTypes, NavAgentPathAndPursuitTargetGoWithThePart) {
    Entity e;
    ASSERT_TRUE(add(e, "quor.NavAgent"));
    ASSERT_TRUE(field("quor.NavAgent", "speed_mps").write(e, 3.0));
    e.nav_agent->path = {{1, 0, 1}, {2, 0, 2}};
    e.nav_agent->path_index = 1;
    ASSERT_TRUE(remove(e, "quor.NavAgent"));
    ASSERT_TRUE(add(e, "quor.NavAgent"));
    EXPECT_TRUE(e.nav_agent->path.empty());
    EXPECT_EQ(e.nav_agent->path_index, 0u);
    EXPECT_EQ(e.nav_agent->speed_mps, 7.5f);

    ASSERT_TRUE(add(e, "quor.PolicePursuit"));
    EXPECT_FALSE(e.police_pursuit->route_target);
    e.police_pursuit->route_target = DVec3{5, 0, 5};
    ASSERT_TRUE(remove(e, "quor.PolicePursuit"));
    ASSERT_TRUE(add(e, "quor.PolicePursuit"));
    EXPECT_FALSE(e.police_pursuit->route_target);
}

}  // namespace
}  // namespace quor
