#include "engine/scene/entity_json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"

namespace quor {
namespace {

using json = nlohmann::json;

// --- readers ------------------------------------------------------------------------------------------

[[noreturn]] void type_error(const json& j, const char* what) {
    throw json::type_error::create(302, std::string("type must be ") + what + ", but is " + j.type_name(), &j);
}

double read_f64(const json& j) {
    const auto v = detail::json_to_double(j);
    if (!v) type_error(j, "number");
    return *v;
}

// Narrowing that saturates to infinity instead of leaving the float range undefined.
float narrow(double d) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (d > kMax) return std::numeric_limits<float>::infinity();
    if (d < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

float read_f32(const json& j) { return narrow(read_f64(j)); }

// 64-bit members take numbers only: unlike the 32-bit reads, a boolean raises the type error.
double read_f64_strict(const json& j) {
    if (j.is_boolean()) type_error(j, "number");
    return read_f64(j);
}

std::int64_t read_i64(const json& j) {
    const auto v = detail::json_to_i64_saturating(j);
    if (!v) type_error(j, "number");
    return *v;
}

float hold(float v, float lo, float hi) {
    if (std::isnan(v)) return lo;
    return std::min(std::max(v, lo), hi);
}

// Reads members of one JSON object with defaults for absent keys.
struct Reader {
    const json& o;

    bool has(const char* k) const { return o.contains(k); }
    float f32(const char* k, float def) const { return has(k) ? read_f32(o.at(k)) : def; }
    float f32(const char* k, float def, float lo, float hi) const { return hold(f32(k, def), lo, hi); }
    bool flag(const char* k, bool def) const { return has(k) ? o.at(k).get<bool>() : def; }
    std::string text(const char* k, const char* def) const { return has(k) ? o.at(k).get<std::string>() : def; }
    DVec3 dvec3(const char* k, DVec3 def) const { return has(k) ? dvec3_from_json(o.at(k), def) : def; }
    Vec3 vec3(const char* k, Vec3 def) const { return has(k) ? vec3_from_json(o.at(k), def) : def; }
    std::int64_t i64(const char* k, std::int64_t def) const { return has(k) ? read_i64(o.at(k)) : def; }
    // Low eight bits, no range check.
    std::uint8_t byte(const char* k, std::uint8_t def) const {
        return has(k) ? static_cast<std::uint8_t>(static_cast<std::uint64_t>(read_i64(o.at(k)))) : def;
    }
    std::int64_t ranged(const char* k, std::int64_t def, std::int64_t lo, std::int64_t hi) const {
        return std::clamp(i64(k, def), lo, hi);
    }
    // Array of at least N numbers, required when the key is present.
    template <std::size_t N>
    void floats(const char* k, std::array<float, N>& out) const {
        if (!has(k)) return;
        const auto& a = o.at(k);
        std::array<float, N> v{};
        for (std::size_t i = 0; i < N; ++i) v[i] = read_f32(a.at(i));
        out = v;
    }
};

// --- writers ------------------------------------------------------------------------------------------

json f64(float v) { return static_cast<double>(v); }

template <std::size_t N>
json floats_json(const std::array<float, N>& a) {
    json out = json::array();
    for (float v : a) out.push_back(static_cast<double>(v));
    return out;
}

}  // namespace

json dvec3_to_json(const DVec3& v) { return json::array({v.x, v.y, v.z}); }

json vec3_to_json(const Vec3& v) {
    return json::array({static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z)});
}

DVec3 dvec3_from_json(const json& j, const DVec3& fallback) {
    if (!j.is_array() || j.size() < 3) return fallback;
    return DVec3{read_f64_strict(j.at(0)), read_f64_strict(j.at(1)), read_f64_strict(j.at(2))};
}

Vec3 vec3_from_json(const json& j, const Vec3& fallback) {
    if (!j.is_array() || j.size() < 3) return fallback;
    return Vec3{read_f32(j.at(0)), read_f32(j.at(1)), read_f32(j.at(2))};
}

json entity_to_json(const Entity& e) {
    json o = json::object();
    o["id"] = e.id;
    o["name"] = e.name;
    o["tag"] = e.tag;
    o["visible"] = e.visible;
    o["persistent"] = e.persistent;
    if (e.parent) o["parent"] = *e.parent;
    o["transform"] = {
        {"position", dvec3_to_json(e.transform.position)},
        {"rotation", json::array({f64(e.transform.rotation.x), f64(e.transform.rotation.y),
                                  f64(e.transform.rotation.z), f64(e.transform.rotation.w)})},
        {"scale", vec3_to_json(e.transform.scale)},
    };
    if (e.mesh) o["mesh"] = {{"kind", static_cast<int>(e.mesh->kind)}, {"asset_id", e.mesh->asset_id}};
    const auto& m = e.material;
    o["material"] = {{"base_color", floats_json(m.base_color)}, {"metallic", f64(m.metallic)},
                     {"roughness", f64(m.roughness)},           {"emissive", floats_json(m.emissive)},
                     {"texture_id", m.texture_id},              {"uv_scale", f64(m.uv_scale)},
                     {"is_water", m.is_water}};
    if (const auto& p = e.physics) {
        o["physics"] = {{"kind", static_cast<int>(p->kind)},    {"shape", static_cast<int>(p->shape)},
                        {"half_extents", vec3_to_json(p->half_extents)}, {"radius", f64(p->radius)},
                        {"half_height", f64(p->half_height)}, {"mass_kg", f64(p->mass_kg)},
                        {"friction", f64(p->friction)},       {"restitution", f64(p->restitution)}};
    }
    if (const auto& p = e.vehicle) {
        o["vehicle"] = {{"player", p->is_player_controlled}, {"max_speed_kmh", f64(p->max_speed_kmh)},
                        {"acceleration", f64(p->acceleration)}, {"brake_force", f64(p->brake_force)},
                        {"steer_speed", f64(p->steer_speed)},   {"health", f64(p->health)},
                        {"max_health", f64(p->max_health)}};
    }
    if (const auto& p = e.character) {
        o["character"] = {{"player", p->is_player_controlled}, {"walk_speed_mps", f64(p->walk_speed_mps)},
                          {"sprint_speed_mps", f64(p->sprint_speed_mps)}, {"jump_velocity", f64(p->jump_velocity)}};
    }
    if (const auto& p = e.point_light) {
        o["point_light"] = {{"color", floats_json(p->color)},     {"intensity", f64(p->intensity)},
                            {"radius_m", f64(p->radius_m)},       {"pulse_hz", f64(p->pulse_hz)},
                            {"police_strobe", p->police_strobe},  {"is_spot", p->is_spot},
                            {"spot_dir", vec3_to_json(p->spot_dir)}, {"spot_cone_deg", f64(p->spot_cone_deg)}};
    }
    if (const auto& p = e.dialogue_trigger) {
        o["dialogue_trigger"] = {{"speaker_label", p->speaker_label}, {"start_node_id", p->start_node_id},
                                 {"radius_m", f64(p->radius_m)}};
    }
    if (const auto& p = e.police_pursuit) {
        o["police_pursuit"] = {{"max_speed_mps", f64(p->max_speed_mps)}, {"active", p->active}};
    }
    if (const auto& p = e.animation) {
        o["animation"] = {{"active_clip", p->active_clip}, {"speed", f64(p->speed)}, {"playing", p->playing},
                          {"looping", p->looping}};
    }
    if (const auto& p = e.behavior) {
        o["behavior"] = {{"kind", static_cast<int>(p->kind)},         {"speed", f64(p->speed)},
                         {"amplitude", f64(p->amplitude)},            {"trigger_radius_m", f64(p->trigger_radius_m)},
                         {"enabled", p->enabled}};
    }
    if (const auto& p = e.nav_agent) {
        o["nav_agent"] = {{"goal", dvec3_to_json(p->goal)},     {"start_anchor", dvec3_to_json(p->start_anchor)},
                          {"speed_mps", f64(p->speed_mps)},     {"arrival_radius_m", f64(p->arrival_radius_m)},
                          {"active", p->active},                {"loop_patrol", p->loop_patrol}};
    }
    if (const auto& p = e.trigger_volume) {
        o["trigger_volume"] = {{"kind", static_cast<int>(p->kind)},
                               {"half_extents", vec3_to_json(p->half_extents)},
                               {"magnitude", f64(p->magnitude)},
                               {"target_pos", dvec3_to_json(p->target_pos)},
                               {"cooldown_sec", f64(p->cooldown_sec)},
                               {"enabled", p->enabled},
                               {"label", p->label}};
    }
    if (const auto& p = e.destructible) {
        o["destructible"] = {{"health", f64(p->health)}, {"max_health", f64(p->max_health)},
                             {"shard_count", static_cast<unsigned>(p->shard_count)}, {"fractured", p->fractured}};
    }
    if (const auto& p = e.pickup) {
        o["pickup"] = {{"item_id", p->item_id},           {"quantity", p->quantity},
                       {"pickup_radius_m", f64(p->pickup_radius_m)}, {"respawn_sec", f64(p->respawn_sec)},
                       {"enabled", p->enabled}};
    }
    if (const auto& p = e.ai_brain) {
        o["ai_brain"] = {{"state", static_cast<int>(p->state)},
                         {"sight_range_m", f64(p->sight_range_m)},
                         {"fov_deg", f64(p->fov_deg)},
                         {"patrol_speed_mps", f64(p->patrol_speed_mps)},
                         {"chase_speed_mps", f64(p->chase_speed_mps)},
                         {"home_pos", dvec3_to_json(p->home_pos)},
                         {"patrol_target", dvec3_to_json(p->patrol_target)},
                         {"hostile", p->hostile},
                         {"enabled", p->enabled}};
    }
    if (const auto& p = e.joint) {
        o["joint"] = {{"kind", static_cast<int>(p->kind)},  {"target_entity", p->target_entity},
                      {"world_anchor", dvec3_to_json(p->world_anchor)}, {"min_dist_m", f64(p->min_dist_m)},
                      {"max_dist_m", f64(p->max_dist_m)},   {"spring_hz", f64(p->spring_hz)},
                      {"damping", f64(p->damping)},         {"enabled", p->enabled}};
    }
    if (const auto& p = e.audio_emitter) {
        o["audio_emitter"] = {{"preset_index", static_cast<unsigned>(p->preset_index)},
                              {"clip_id", p->clip_id},
                              {"gain", f64(p->gain)},
                              {"max_dist_m", f64(p->max_dist_m)},
                              {"interval_sec", f64(p->interval_sec)},
                              {"enabled", p->enabled}};
    }
    if (const auto& p = e.camera) {
        o["camera"] = {{"fov_y_deg", f64(p->fov_y_deg)}, {"near_clip", f64(p->near_clip)},
                       {"far_clip", f64(p->far_clip)},   {"is_primary", p->is_primary},
                       {"follow_player", p->follow_player}, {"follow_offset", vec3_to_json(p->follow_offset)},
                       {"enabled", p->enabled}};
    }
    if (const auto& p = e.particle_emitter) {
        o["particle_emitter"] = {{"preset", static_cast<int>(p->preset)},
                                 {"emit_rate", f64(p->emit_rate)},
                                 {"speed_mps", f64(p->speed_mps)},
                                 {"spread_radius", f64(p->spread_radius)},
                                 {"particle_size", f64(p->particle_size)},
                                 {"lifetime_sec", f64(p->lifetime_sec)},
                                 {"color_start", floats_json(p->color_start)},
                                 {"enabled", p->enabled}};
    }
    if (const auto& p = e.animator) {
        o["animator"] = {{"idle_clip", p->idle_clip},
                         {"walk_clip", p->walk_clip},
                         {"run_clip", p->run_clip},
                         {"action_clip", p->action_clip},
                         {"walk_speed_threshold", f64(p->walk_speed_threshold)},
                         {"run_speed_threshold", f64(p->run_speed_threshold)},
                         {"blend_duration_sec", f64(p->blend_duration_sec)},
                         {"enabled", p->enabled}};
    }
    return o;
}

Entity entity_from_json(const json& j) {
    Entity e;
    const Reader r{j};
    if (!j.is_object()) type_error(j, "object");
    if (r.has("id")) {
        const auto& v = j.at("id");
        if (v.is_number_unsigned() && v.get<std::uint64_t>() < kMaxDocumentEntityId) e.id = v.get<std::uint64_t>();
    }
    e.name = r.text("name", "Entity");
    e.tag = r.text("tag", "Prop");
    e.visible = r.flag("visible", true);
    e.persistent = r.flag("persistent", true);
    if (r.has("parent") && j.at("parent").is_number_unsigned()) e.parent = j.at("parent").get<std::uint64_t>();

    if (r.has("transform") && j.at("transform").is_object()) {
        const Reader t{j.at("transform")};
        e.transform.position = t.dvec3("position", DVec3{});
        if (t.has("rotation") && t.o.at("rotation").is_array() && t.o.at("rotation").size() >= 4) {
            const auto& q = t.o.at("rotation");
            e.transform.rotation = Quat{read_f32(q.at(0)), read_f32(q.at(1)), read_f32(q.at(2)), read_f32(q.at(3))}
                                       .normalized();
        }
        e.transform.scale = t.vec3("scale", Vec3{1.0f, 1.0f, 1.0f});
    }
    if (r.has("mesh") && j.at("mesh").is_object()) {
        const Reader m{j.at("mesh")};
        MeshRef mesh;
        mesh.kind = static_cast<MeshKind>(m.byte("kind", 0));
        mesh.asset_id = m.text("asset_id", "");
        e.mesh = std::move(mesh);
    }
    if (r.has("material") && j.at("material").is_object()) {
        const Reader m{j.at("material")};
        auto& mat = e.material;
        m.floats("base_color", mat.base_color);
        mat.metallic = m.f32("metallic", 0.1f);
        mat.roughness = m.f32("roughness", 0.55f);
        m.floats("emissive", mat.emissive);
        mat.texture_id = m.text("texture_id", "");
        mat.uv_scale = m.f32("uv_scale", 1.0f);
        mat.is_water = m.flag("is_water", false);
    }

    auto part = [&](const char* key) -> const json* {
        if (!j.contains(key)) return nullptr;
        const auto& v = j.at(key);
        return v.is_object() ? &v : nullptr;
    };

    if (const json* v = part("physics")) {
        const Reader p{*v};
        PhysicsBodyComponent c;
        c.kind = static_cast<RigidBodyKind>(p.byte("kind", 0));
        c.shape = static_cast<ColliderKind>(p.byte("shape", 0));
        c.half_extents = p.vec3("half_extents", {0.5f, 0.5f, 0.5f});
        c.radius = p.f32("radius", 0.5f);
        c.half_height = p.f32("half_height", 0.5f);
        c.mass_kg = p.f32("mass_kg", 0.0f);
        c.friction = p.f32("friction", 0.8f);
        c.restitution = p.f32("restitution", 0.08f);
        e.physics = c;
    }
    if (const json* v = part("vehicle")) {
        const Reader p{*v};
        VehicleComponent c;
        c.is_player_controlled = p.flag("player", false);
        c.max_speed_kmh = p.f32("max_speed_kmh", 220.0f);
        c.acceleration = p.f32("acceleration", 32.0f);
        c.brake_force = p.f32("brake_force", 44.0f);
        c.steer_speed = p.f32("steer_speed", 2.6f);
        c.health = p.f32("health", 100.0f);
        c.max_health = p.f32("max_health", 100.0f);
        e.vehicle = c;
    }
    if (const json* v = part("character")) {
        const Reader p{*v};
        CharacterComponent c;
        c.is_player_controlled = p.flag("player", false);
        c.walk_speed_mps = p.f32("walk_speed_mps", 6.2f);
        c.sprint_speed_mps = p.f32("sprint_speed_mps", 11.5f);
        c.jump_velocity = p.f32("jump_velocity", 7.8f);
        e.character = c;
    }
    if (const json* v = part("point_light")) {
        const Reader p{*v};
        PointLightComponent c;
        p.floats("color", c.color);
        c.intensity = p.f32("intensity", 14.0f);
        c.radius_m = p.f32("radius_m", 32.0f);
        c.pulse_hz = p.f32("pulse_hz", 0.0f);
        c.police_strobe = p.flag("police_strobe", false);
        c.is_spot = p.flag("is_spot", false);
        c.spot_dir = p.vec3("spot_dir", {0.0f, -1.0f, 0.0f});
        c.spot_cone_deg = p.f32("spot_cone_deg", 42.0f);
        e.point_light = c;
    }
    if (const json* v = part("dialogue_trigger")) {
        const Reader p{*v};
        DialogueTriggerComponent c;
        c.speaker_label = p.text("speaker_label", "Fixer Vega");
        c.start_node_id = p.text("start_node_id", "intro");
        c.radius_m = p.f32("radius_m", 11.0f);
        e.dialogue_trigger = std::move(c);
    }
    if (const json* v = part("police_pursuit")) {
        const Reader p{*v};
        PolicePursuitComponent c;
        c.max_speed_mps = p.f32("max_speed_mps", 34.0f);
        c.active = p.flag("active", true);
        e.police_pursuit = c;
    }
    if (const json* v = part("animation")) {
        const Reader p{*v};
        AnimationPlayerComponent c;
        c.active_clip = p.text("active_clip", "Idle");
        c.speed = p.f32("speed", 1.0f);
        c.playing = p.flag("playing", true);
        c.looping = p.flag("looping", true);
        e.animation = std::move(c);
    }
    if (const json* v = part("behavior")) {
        const Reader p{*v};
        BehaviorComponent c;
        c.kind = static_cast<BehaviorKind>(p.byte("kind", 0));
        c.speed = p.f32("speed", 1.6f);
        c.amplitude = p.f32("amplitude", 0.65f);
        c.trigger_radius_m = p.f32("trigger_radius_m", 28.0f);
        c.enabled = p.flag("enabled", true);
        e.behavior = c;
    }
    if (const json* v = part("nav_agent")) {
        const Reader p{*v};
        NavAgentComponent c;
        c.goal = p.dvec3("goal", {24.0, 0.0, 12.0});
        c.start_anchor = p.dvec3("start_anchor", {});
        c.speed_mps = p.f32("speed_mps", 7.5f);
        c.arrival_radius_m = p.f32("arrival_radius_m", 1.35f);
        c.active = p.flag("active", false);
        c.loop_patrol = p.flag("loop_patrol", true);
        e.nav_agent = std::move(c);
    }
    if (const json* v = part("trigger_volume")) {
        const Reader p{*v};
        TriggerVolumeComponent c;
        c.kind = static_cast<TriggerVolumeKind>(p.byte("kind", 0));
        c.half_extents = p.vec3("half_extents", {3.5f, 2.2f, 3.5f});
        c.magnitude = p.f32("magnitude", 22.0f);
        c.target_pos = p.dvec3("target_pos", {});
        c.cooldown_sec = p.f32("cooldown_sec", 1.5f);
        c.enabled = p.flag("enabled", true);
        c.label = p.text("label", "Boost Pad");
        e.trigger_volume = std::move(c);
    }
    if (const json* v = part("destructible")) {
        const Reader p{*v};
        DestructibleComponent c;
        c.health = p.f32("health", 35.0f);
        c.max_health = p.f32("max_health", 35.0f);
        c.shard_count = static_cast<std::uint8_t>(p.ranged("shard_count", 6, 2, 12));
        c.fractured = p.flag("fractured", false);
        e.destructible = c;
    }
    if (const json* v = part("pickup")) {
        const Reader p{*v};
        PickupComponent c;
        c.item_id = p.text("item_id", "repair_kit");
        c.quantity = static_cast<std::uint32_t>(p.ranged("quantity", 1, 1, std::numeric_limits<std::uint32_t>::max()));
        c.pickup_radius_m = p.f32("pickup_radius_m", 3.2f);
        c.respawn_sec = p.f32("respawn_sec", 16.0f);
        c.enabled = p.flag("enabled", true);
        e.pickup = std::move(c);
    }
    if (const json* v = part("ai_brain")) {
        const Reader p{*v};
        AiBrainComponent c;
        c.state = static_cast<AiBrainState>(p.ranged("state", 1, 0, 4));
        c.sight_range_m = p.f32("sight_range_m", 28.0f);
        c.fov_deg = p.f32("fov_deg", 95.0f);
        c.patrol_speed_mps = p.f32("patrol_speed_mps", 5.5f);
        c.chase_speed_mps = p.f32("chase_speed_mps", 11.5f);
        c.home_pos = p.dvec3("home_pos", {});
        c.patrol_target = p.dvec3("patrol_target", {20.0, 0.0, 12.0});
        c.hostile = p.flag("hostile", true);
        c.enabled = p.flag("enabled", true);
        e.ai_brain = c;
    }
    if (const json* v = part("joint")) {
        const Reader p{*v};
        PhysicsJointComponent c;
        c.kind = static_cast<JointKind>(p.ranged("kind", 1, 0, 2));
        if (p.has("target_entity")) {
            const auto t = detail::json_to_u64_saturating(v->at("target_entity"));
            if (!t) type_error(v->at("target_entity"), "number");
            c.target_entity = *t;
        }
        c.world_anchor = p.dvec3("world_anchor", {});
        c.min_dist_m = p.f32("min_dist_m", 0.0f);
        c.max_dist_m = p.f32("max_dist_m", 6.0f);
        c.spring_hz = p.f32("spring_hz", 2.5f);
        c.damping = p.f32("damping", 0.25f);
        c.enabled = p.flag("enabled", true);
        e.joint = c;
    }
    if (const json* v = part("audio_emitter")) {
        const Reader p{*v};
        AudioEmitterComponent c;
        c.preset_index = static_cast<std::uint8_t>(p.ranged("preset_index", 3, 0, 9));
        c.clip_id = p.text("clip_id", "");
        c.gain = p.f32("gain", 0.6f, 0.0f, 1.5f);
        c.max_dist_m = p.f32("max_dist_m", 65.0f, 4.0f, 300.0f);
        c.interval_sec = p.f32("interval_sec", 3.5f, 0.25f, 30.0f);
        c.enabled = p.flag("enabled", true);
        e.audio_emitter = std::move(c);
    }
    if (const json* v = part("camera")) {
        const Reader p{*v};
        CameraComponent c;
        c.fov_y_deg = p.f32("fov_y_deg", 60.0f, 20.0f, 120.0f);
        c.near_clip = p.f32("near_clip", 0.25f, 0.02f, 20.0f);
        c.far_clip = p.f32("far_clip", 1500.0f, 20.0f, 10000.0f);
        c.is_primary = p.flag("is_primary", true);
        c.follow_player = p.flag("follow_player", false);
        c.follow_offset = p.vec3("follow_offset", {0.0f, 4.5f, 11.0f});
        c.enabled = p.flag("enabled", true);
        e.camera = c;
    }
    if (const json* v = part("particle_emitter")) {
        const Reader p{*v};
        ParticleEmitterComponent c;
        c.preset = static_cast<ParticlePresetKind>(p.ranged("preset", 0, 0, 5));
        c.emit_rate = p.f32("emit_rate", 24.0f, 1.0f, 150.0f);
        c.speed_mps = p.f32("speed_mps", 3.2f, 0.1f, 40.0f);
        c.spread_radius = p.f32("spread_radius", 0.65f, 0.0f, 30.0f);
        c.particle_size = p.f32("particle_size", 0.28f, 0.04f, 3.0f);
        c.lifetime_sec = p.f32("lifetime_sec", 1.15f, 0.1f, 8.0f);
        if (p.has("color_start") && v->at("color_start").is_array() && v->at("color_start").size() == 4)
            p.floats("color_start", c.color_start);
        c.enabled = p.flag("enabled", true);
        e.particle_emitter = c;
    }
    if (const json* v = part("animator")) {
        const Reader p{*v};
        AnimatorStateMachineComponent c;
        c.idle_clip = p.text("idle_clip", "Idle");
        c.walk_clip = p.text("walk_clip", "Walk");
        c.run_clip = p.text("run_clip", "Run");
        c.action_clip = p.text("action_clip", "Kick");
        c.walk_speed_threshold = p.f32("walk_speed_threshold", 0.75f, 0.05f, 30.0f);
        c.run_speed_threshold = p.f32("run_speed_threshold", 4.5f, 0.1f, 60.0f);
        c.blend_duration_sec = p.f32("blend_duration_sec", 0.18f, 0.02f, 2.0f);
        c.enabled = p.flag("enabled", true);
        e.animator = std::move(c);
    }
    return e;
}

}  // namespace quor
