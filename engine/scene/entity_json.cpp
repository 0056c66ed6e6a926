#include "engine/scene/entity_json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/json_scratch_tree.h"
#include "engine/core/json_util.h"
#include "engine/core/numeric.h"

namespace quor {
namespace {

using json = nlohmann::json;

// --- readers ------------------------------------------------------------------------------------------

// The entity reader runs over two kinds of value: the library's tree (documents read whole) and a
// scratch tree (the scene document read in one pass). Both views answer the same questions and raise
// the same library errors, so the reader below is written once.

[[noreturn]] void raise_type_error(const char* type_name, const char* what) {
    throw json::type_error::create(302, std::string("type must be ") + what + ", but is " + type_name, nullptr);
}

// A library value, or none.
struct DomValue {
    const json* j = nullptr;

    explicit operator bool() const { return j != nullptr; }
    DomValue member(std::string_view k) const {
        const auto it = j->find(k);
        return {it == j->end() ? nullptr : &*it};
    }
    bool is_object() const { return j->is_object(); }
    bool is_array() const { return j->is_array(); }
    bool is_unsigned() const { return j->is_number_unsigned(); }
    bool is_boolean() const { return j->is_boolean(); }
    std::size_t size() const { return j->size(); }
    DomValue at(std::size_t i) const { return {&j->at(i)}; }
    std::uint64_t get_u64() const { return j->get<std::uint64_t>(); }
    bool get_bool() const { return j->get<bool>(); }
    std::string get_text() const { return j->get<std::string>(); }
    std::optional<double> to_double() const { return detail::json_to_double(*j); }
    std::optional<std::int64_t> to_i64() const { return detail::json_to_i64_saturating(*j); }
    std::optional<std::uint64_t> to_u64() const { return detail::json_to_u64_saturating(*j); }
    [[noreturn]] void type_error(const char* what) const {
        throw json::type_error::create(302, std::string("type must be ") + what + ", but is " + j->type_name(), j);
    }
};

// A scratch tree node, or none.
struct TreeValue {
    using Tree = detail::JsonScratchTree;
    using Kind = Tree::Kind;
    const Tree* tree = nullptr;
    std::uint32_t index = Tree::kNone;

    const Tree::Node& n() const { return tree->node(index); }
    explicit operator bool() const { return index != Tree::kNone; }
    TreeValue member(std::string_view k) const { return {tree, tree->member(index, k)}; }
    bool is_object() const { return n().kind == Kind::Object; }
    bool is_array() const { return n().kind == Kind::Array; }
    bool is_unsigned() const { return n().kind == Kind::Unsigned; }
    bool is_boolean() const { return n().kind == Kind::Boolean; }
    // Number of elements or members; 1 for any other value, 0 for null, as the library counts.
    std::size_t size() const {
        switch (n().kind) {
            case Kind::Null: return 0;
            case Kind::Array:
            case Kind::Object: return n().size;
            default: return 1;
        }
    }
    TreeValue at(std::size_t i) const {
        if (!is_array())
            throw json::type_error::create(304, std::string("cannot use at() with ") + Tree::type_name(n().kind),
                                           nullptr);
        // An element past the ones the tree keeps raises the error too: the one-pass reader then hands
        // the document to the tree reader.
        const std::uint32_t e = tree->element(index, i);
        if (e == Tree::kNone)
            throw json::out_of_range::create(401, "array index " + std::to_string(i) + " is out of range", nullptr);
        return {tree, e};
    }
    std::uint64_t get_u64() const { return n().unsigned_integer; }
    bool get_bool() const {
        if (n().kind != Kind::Boolean) raise_type_error(Tree::type_name(n().kind), "boolean");
        return n().boolean;
    }
    std::string get_text() const {
        if (n().kind != Kind::String) raise_type_error(Tree::type_name(n().kind), "string");
        return n().text;
    }
    // Numbers and booleans as a library value (no allocation), so the shared conversions apply.
    json scalar() const {
        switch (n().kind) {
            case Kind::Boolean: return n().boolean;
            case Kind::Integer: return n().integer;
            case Kind::Unsigned: return n().unsigned_integer;
            case Kind::Float: return n().number;
            default: return nullptr;
        }
    }
    std::optional<double> to_double() const { return detail::json_to_double(scalar()); }
    std::optional<std::int64_t> to_i64() const { return detail::json_to_i64_saturating(scalar()); }
    std::optional<std::uint64_t> to_u64() const { return detail::json_to_u64_saturating(scalar()); }
    [[noreturn]] void type_error(const char* what) const { raise_type_error(Tree::type_name(n().kind), what); }
};

template <class V>
double read_f64(const V& j) {
    const auto v = j.to_double();
    if (!v) j.type_error("number");
    return *v;
}

template <class V>
float read_f32(const V& j) {
    return narrow_to_float(read_f64(j));
}

// 64-bit members take numbers only: unlike the 32-bit reads, a boolean raises the type error.
template <class V>
double read_f64_strict(const V& j) {
    if (j.is_boolean()) j.type_error("number");
    return read_f64(j);
}

template <class V>
std::int64_t read_i64(const V& j) {
    const auto v = j.to_i64();
    if (!v) j.type_error("number");
    return *v;
}

float entity_hold(float v, float lo, float hi) {
    if (std::isnan(v)) return lo;
    return std::min(std::max(v, lo), hi);
}

template <class V>
DVec3 read_dvec3(const V& j, const DVec3& fallback) {
    if (!j.is_array() || j.size() < 3) return fallback;
    return DVec3{read_f64_strict(j.at(0)), read_f64_strict(j.at(1)), read_f64_strict(j.at(2))};
}

template <class V>
Vec3 read_vec3(const V& j, const Vec3& fallback) {
    if (!j.is_array() || j.size() < 3) return fallback;
    return Vec3{read_f32(j.at(0)), read_f32(j.at(1)), read_f32(j.at(2))};
}

// Reads members of one JSON object with defaults for absent keys.
template <class V>
struct Reader {
    V o;

    // One lookup per member: the value under k, or none when absent.
    V get(std::string_view k) const { return o.member(k); }
    float f32(const char* k, float def) const {
        const V v = get(k);
        return v ? read_f32(v) : def;
    }
    float f32(const char* k, float def, float lo, float hi) const { return entity_hold(f32(k, def), lo, hi); }
    bool flag(const char* k, bool def) const {
        const V v = get(k);
        return v ? v.get_bool() : def;
    }
    std::string text(const char* k, const char* def) const {
        const V v = get(k);
        return v ? v.get_text() : def;
    }
    DVec3 dvec3(const char* k, DVec3 def) const {
        const V v = get(k);
        return v ? read_dvec3(v, def) : def;
    }
    Vec3 vec3(const char* k, Vec3 def) const {
        const V v = get(k);
        return v ? read_vec3(v, def) : def;
    }
    std::int64_t i64(const char* k, std::int64_t def) const {
        const V v = get(k);
        return v ? read_i64(v) : def;
    }
    // Low eight bits, no range check.
    std::uint8_t byte(const char* k, std::uint8_t def) const {
        const V v = get(k);
        return v ? static_cast<std::uint8_t>(static_cast<std::uint64_t>(read_i64(v))) : def;
    }
    std::int64_t ranged(const char* k, std::int64_t def, std::int64_t lo, std::int64_t hi) const {
        return std::clamp(i64(k, def), lo, hi);
    }
    // Array of at least N numbers, required when the key is present.
    template <std::size_t N>
    void floats(const char* k, std::array<float, N>& out) const {
        const V a = get(k);
        if (!a) return;
        std::array<float, N> v{};
        for (std::size_t i = 0; i < N; ++i) v[i] = read_f32(a.at(i));
        out = v;
    }
};

// --- writers ------------------------------------------------------------------------------------------

template <class T>
const T& defaults() {
    static const T value{};
    return value;
}

}  // namespace

json dvec3_to_json(const DVec3& v) { return json::array({v.x, v.y, v.z}); }

json vec3_to_json(const Vec3& v) {
    return json::array({static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z)});
}

DVec3 dvec3_from_json(const json& j, const DVec3& fallback) { return read_dvec3(DomValue{&j}, fallback); }

Vec3 vec3_from_json(const json& j, const Vec3& fallback) { return read_vec3(DomValue{&j}, fallback); }

namespace {

// Members of one object written straight to text, in byte order of their keys as the library sorts
// them. Numbers are written as a reader stores them: a non-finite one as the field's default.
struct Members {
    detail::JsonTextWriter& w;

    void num(const char* k, float v, float def) const {
        w.key(k);
        w.number(finite_or(v, def));
    }
    void flag(const char* k, bool v) const {
        w.key(k);
        w.boolean(v);
    }
    void text(const char* k, std::string_view v) const {
        w.key(k);
        w.string(v);
    }
    void u64(const char* k, std::uint64_t v) const {
        w.key(k);
        w.unsigned_integer(v);
    }
    void i64(const char* k, std::int64_t v) const {
        w.key(k);
        w.integer(v);
    }
    template <std::size_t N>
    void floats(const char* k, const std::array<float, N>& a, const std::array<float, N>& def) const {
        w.key(k);
        w.begin_array();
        for (std::size_t i = 0; i < N; ++i) w.number(finite_or(a[i], def[i]));
        w.end_array();
    }
    void vec3(const char* k, const Vec3& v, const Vec3& def) const {
        floats<3>(k, {v.x, v.y, v.z}, {def.x, def.y, def.z});
    }
    void dvec3(const char* k, const DVec3& v, const DVec3& def) const {
        w.key(k);
        w.begin_array();
        w.number(finite_or(v.x, def.x));
        w.number(finite_or(v.y, def.y));
        w.number(finite_or(v.z, def.z));
        w.end_array();
    }
    template <class T>
    const T& begin(const char* k) const {
        w.key(k);
        w.begin_object();
        return defaults<T>();
    }
    void end() const { w.end_object(); }
};

}  // namespace

void write_entity_json(detail::JsonTextWriter& w, const Entity& e, const json* components) {
    const Members m{w};
    w.begin_object();
    if (const auto& p = e.ai_brain) {
        const auto& d = m.begin<AiBrainComponent>("ai_brain");
        m.num("chase_speed_mps", p->chase_speed_mps, d.chase_speed_mps);
        m.flag("enabled", p->enabled);
        m.num("fov_deg", p->fov_deg, d.fov_deg);
        m.dvec3("home_pos", p->home_pos, d.home_pos);
        m.flag("hostile", p->hostile);
        m.num("patrol_speed_mps", p->patrol_speed_mps, d.patrol_speed_mps);
        m.dvec3("patrol_target", p->patrol_target, d.patrol_target);
        m.num("sight_range_m", p->sight_range_m, d.sight_range_m);
        m.i64("state", static_cast<int>(p->state));
        m.end();
    }
    if (const auto& p = e.animation) {
        const auto& d = m.begin<AnimationPlayerComponent>("animation");
        m.text("active_clip", p->active_clip);
        m.flag("looping", p->looping);
        m.flag("playing", p->playing);
        m.num("speed", p->speed, d.speed);
        m.end();
    }
    if (const auto& p = e.animator) {
        const auto& d = m.begin<AnimatorStateMachineComponent>("animator");
        m.text("action_clip", p->action_clip);
        m.num("blend_duration_sec", p->blend_duration_sec, d.blend_duration_sec);
        m.flag("enabled", p->enabled);
        m.text("idle_clip", p->idle_clip);
        m.text("run_clip", p->run_clip);
        m.num("run_speed_threshold", p->run_speed_threshold, d.run_speed_threshold);
        m.text("walk_clip", p->walk_clip);
        m.num("walk_speed_threshold", p->walk_speed_threshold, d.walk_speed_threshold);
        m.end();
    }
    if (const auto& p = e.audio_emitter) {
        const auto& d = m.begin<AudioEmitterComponent>("audio_emitter");
        m.text("clip_id", p->clip_id);
        m.flag("enabled", p->enabled);
        m.num("gain", p->gain, d.gain);
        m.num("interval_sec", p->interval_sec, d.interval_sec);
        m.num("max_dist_m", p->max_dist_m, d.max_dist_m);
        m.u64("preset_index", p->preset_index);
        m.end();
    }
    if (const auto& p = e.behavior) {
        const auto& d = m.begin<BehaviorComponent>("behavior");
        m.num("amplitude", p->amplitude, d.amplitude);
        m.flag("enabled", p->enabled);
        m.i64("kind", static_cast<int>(p->kind));
        m.num("speed", p->speed, d.speed);
        m.num("trigger_radius_m", p->trigger_radius_m, d.trigger_radius_m);
        m.end();
    }
    if (const auto& p = e.camera) {
        const auto& d = m.begin<CameraComponent>("camera");
        m.flag("enabled", p->enabled);
        m.num("far_clip", p->far_clip, d.far_clip);
        m.vec3("follow_offset", p->follow_offset, d.follow_offset);
        m.flag("follow_player", p->follow_player);
        m.num("fov_y_deg", p->fov_y_deg, d.fov_y_deg);
        m.flag("is_primary", p->is_primary);
        m.num("near_clip", p->near_clip, d.near_clip);
        m.end();
    }
    if (const auto& p = e.character) {
        const auto& d = m.begin<CharacterComponent>("character");
        m.num("jump_velocity", p->jump_velocity, d.jump_velocity);
        m.flag("player", p->is_player_controlled);
        m.num("sprint_speed_mps", p->sprint_speed_mps, d.sprint_speed_mps);
        m.num("walk_speed_mps", p->walk_speed_mps, d.walk_speed_mps);
        m.end();
    }
    if (components && !components->is_null()) {
        w.key("components");
        w.value(*components);
    }
    if (const auto& p = e.destructible) {
        const auto& d = m.begin<DestructibleComponent>("destructible");
        m.flag("fractured", p->fractured);
        m.num("health", p->health, d.health);
        m.num("max_health", p->max_health, d.max_health);
        m.u64("shard_count", p->shard_count);
        m.end();
    }
    if (const auto& p = e.dialogue_trigger) {
        const auto& d = m.begin<DialogueTriggerComponent>("dialogue_trigger");
        m.num("radius_m", p->radius_m, d.radius_m);
        m.text("speaker_label", p->speaker_label);
        m.text("start_node_id", p->start_node_id);
        m.end();
    }
    m.u64("id", e.id);
    if (const auto& p = e.joint) {
        const auto& d = m.begin<PhysicsJointComponent>("joint");
        m.num("damping", p->damping, d.damping);
        m.flag("enabled", p->enabled);
        m.i64("kind", static_cast<int>(p->kind));
        m.num("max_dist_m", p->max_dist_m, d.max_dist_m);
        m.num("min_dist_m", p->min_dist_m, d.min_dist_m);
        m.num("spring_hz", p->spring_hz, d.spring_hz);
        m.u64("target_entity", p->target_entity);
        m.dvec3("world_anchor", p->world_anchor, d.world_anchor);
        m.end();
    }
    {
        const auto& d = m.begin<MaterialPbr>("material");
        const auto& mat = e.material;
        m.floats("base_color", mat.base_color, d.base_color);
        m.floats("emissive", mat.emissive, d.emissive);
        m.flag("is_water", mat.is_water);
        m.num("metallic", mat.metallic, d.metallic);
        m.num("roughness", mat.roughness, d.roughness);
        m.text("texture_id", mat.texture_id);
        m.num("uv_scale", mat.uv_scale, d.uv_scale);
        m.end();
    }
    if (e.mesh) {
        (void)m.begin<MeshRef>("mesh");
        m.text("asset_id", e.mesh->asset_id);
        m.i64("kind", static_cast<int>(e.mesh->kind));
        m.end();
    }
    m.text("name", e.name);
    if (const auto& p = e.nav_agent) {
        const auto& d = m.begin<NavAgentComponent>("nav_agent");
        m.flag("active", p->active);
        m.num("arrival_radius_m", p->arrival_radius_m, d.arrival_radius_m);
        m.dvec3("goal", p->goal, d.goal);
        m.flag("loop_patrol", p->loop_patrol);
        m.num("speed_mps", p->speed_mps, d.speed_mps);
        m.dvec3("start_anchor", p->start_anchor, d.start_anchor);
        m.end();
    }
    if (e.parent) m.u64("parent", *e.parent);
    if (const auto& p = e.particle_emitter) {
        const auto& d = m.begin<ParticleEmitterComponent>("particle_emitter");
        m.floats("color_start", p->color_start, d.color_start);
        m.num("emit_rate", p->emit_rate, d.emit_rate);
        m.flag("enabled", p->enabled);
        m.num("lifetime_sec", p->lifetime_sec, d.lifetime_sec);
        m.num("particle_size", p->particle_size, d.particle_size);
        m.i64("preset", static_cast<int>(p->preset));
        m.num("speed_mps", p->speed_mps, d.speed_mps);
        m.num("spread_radius", p->spread_radius, d.spread_radius);
        m.end();
    }
    m.flag("persistent", e.persistent);
    if (const auto& p = e.physics) {
        const auto& d = m.begin<PhysicsBodyComponent>("physics");
        m.num("friction", p->friction, d.friction);
        m.vec3("half_extents", p->half_extents, d.half_extents);
        m.num("half_height", p->half_height, d.half_height);
        m.i64("kind", static_cast<int>(p->kind));
        m.num("mass_kg", p->mass_kg, d.mass_kg);
        m.num("radius", p->radius, d.radius);
        m.num("restitution", p->restitution, d.restitution);
        m.i64("shape", static_cast<int>(p->shape));
        m.end();
    }
    if (const auto& p = e.pickup) {
        const auto& d = m.begin<PickupComponent>("pickup");
        m.flag("enabled", p->enabled);
        m.text("item_id", p->item_id);
        m.num("pickup_radius_m", p->pickup_radius_m, d.pickup_radius_m);
        m.u64("quantity", p->quantity);
        m.num("respawn_sec", p->respawn_sec, d.respawn_sec);
        m.end();
    }
    if (const auto& p = e.point_light) {
        const auto& d = m.begin<PointLightComponent>("point_light");
        m.floats("color", p->color, d.color);
        m.num("intensity", p->intensity, d.intensity);
        m.flag("is_spot", p->is_spot);
        m.flag("police_strobe", p->police_strobe);
        m.num("pulse_hz", p->pulse_hz, d.pulse_hz);
        m.num("radius_m", p->radius_m, d.radius_m);
        m.num("spot_cone_deg", p->spot_cone_deg, d.spot_cone_deg);
        m.vec3("spot_dir", p->spot_dir, d.spot_dir);
        m.end();
    }
    if (const auto& p = e.police_pursuit) {
        const auto& d = m.begin<PolicePursuitComponent>("police_pursuit");
        m.flag("active", p->active);
        m.num("max_speed_mps", p->max_speed_mps, d.max_speed_mps);
        m.end();
    }
    m.text("tag", e.tag);
    {
        (void)m.begin<Transform64>("transform");
        m.dvec3("position", e.transform.position, DVec3{});
        const Quat& q = e.transform.rotation;
        m.floats<4>("rotation", {q.x, q.y, q.z, q.w}, {0.0f, 0.0f, 0.0f, 1.0f});
        m.vec3("scale", e.transform.scale, Vec3{1.0f, 1.0f, 1.0f});
        m.end();
    }
    if (const auto& p = e.trigger_volume) {
        const auto& d = m.begin<TriggerVolumeComponent>("trigger_volume");
        m.num("cooldown_sec", p->cooldown_sec, d.cooldown_sec);
        m.flag("enabled", p->enabled);
        m.vec3("half_extents", p->half_extents, d.half_extents);
        m.i64("kind", static_cast<int>(p->kind));
        m.text("label", p->label);
        m.num("magnitude", p->magnitude, d.magnitude);
        m.dvec3("target_pos", p->target_pos, d.target_pos);
        m.end();
    }
    if (const auto& p = e.vehicle) {
        const auto& d = m.begin<VehicleComponent>("vehicle");
        m.num("acceleration", p->acceleration, d.acceleration);
        m.num("brake_force", p->brake_force, d.brake_force);
        m.num("health", p->health, d.health);
        m.num("max_health", p->max_health, d.max_health);
        m.num("max_speed_kmh", p->max_speed_kmh, d.max_speed_kmh);
        m.flag("player", p->is_player_controlled);
        m.num("steer_speed", p->steer_speed, d.steer_speed);
        m.end();
    }
    m.flag("visible", e.visible);
    w.end_object();
}

json entity_to_json(const Entity& e) {
    std::string text;
    detail::JsonTextWriter w(text, -1);
    write_entity_json(w, e, nullptr);
    return json::parse(text);
}

Entity entity_from_json(const json& j) {
    Entity e;
    entity_from_json_into(j, e);
    return e;
}

namespace {

template <class V>
void read_entity(const V& j, Entity& e) {
    if (!j.is_object()) j.type_error("object");
    const Reader<V> r{j};
    if (const V v = r.get("id")) {
        if (v.is_unsigned() && v.get_u64() < kMaxDocumentEntityId) e.id = v.get_u64();
    }
    e.name = r.text("name", "Entity");
    e.tag = r.text("tag", "Prop");
    e.visible = r.flag("visible", true);
    e.persistent = r.flag("persistent", true);
    if (const V v = r.get("parent"); v && v.is_unsigned()) e.parent = v.get_u64();

    if (const V tv = r.get("transform"); tv && tv.is_object()) {
        const Reader<V> t{tv};
        e.transform.position = t.dvec3("position", DVec3{});
        if (const V q = t.get("rotation"); q && q.is_array() && q.size() >= 4) {
            e.transform.rotation = unit_quat(read_f64(q.at(0)), read_f64(q.at(1)), read_f64(q.at(2)), read_f64(q.at(3)));
        }
        e.transform.scale = t.vec3("scale", Vec3{1.0f, 1.0f, 1.0f});
    }
    if (const V mv = r.get("mesh"); mv && mv.is_object()) {
        const Reader<V> m{mv};
        MeshRef mesh;
        mesh.kind = static_cast<MeshKind>(m.byte("kind", 0));
        mesh.asset_id = m.text("asset_id", "");
        e.mesh = std::move(mesh);
    }
    if (const V mv = r.get("material"); mv && mv.is_object()) {
        const Reader<V> m{mv};
        auto& mat = e.material;
        m.floats("base_color", mat.base_color);
        mat.metallic = m.f32("metallic", 0.1f);
        mat.roughness = m.f32("roughness", 0.55f);
        m.floats("emissive", mat.emissive);
        mat.texture_id = m.text("texture_id", "");
        mat.uv_scale = m.f32("uv_scale", 1.0f);
        mat.is_water = m.flag("is_water", false);
    }

    auto part = [&](const char* key) -> V {
        const V v = r.get(key);
        return v && v.is_object() ? v : V{};
    };

    if (const V v = part("physics")) {
        const Reader<V> p{v};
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
    if (const V v = part("vehicle")) {
        const Reader<V> p{v};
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
    if (const V v = part("character")) {
        const Reader<V> p{v};
        CharacterComponent c;
        c.is_player_controlled = p.flag("player", false);
        c.walk_speed_mps = p.f32("walk_speed_mps", 6.2f);
        c.sprint_speed_mps = p.f32("sprint_speed_mps", 11.5f);
        c.jump_velocity = p.f32("jump_velocity", 7.8f);
        e.character = c;
    }
    if (const V v = part("point_light")) {
        const Reader<V> p{v};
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
    if (const V v = part("dialogue_trigger")) {
        const Reader<V> p{v};
        DialogueTriggerComponent c;
        c.speaker_label = p.text("speaker_label", "Fixer Vega");
        c.start_node_id = p.text("start_node_id", "intro");
        c.radius_m = p.f32("radius_m", 11.0f);
        e.dialogue_trigger = std::move(c);
    }
    if (const V v = part("police_pursuit")) {
        const Reader<V> p{v};
        PolicePursuitComponent c;
        c.max_speed_mps = p.f32("max_speed_mps", 34.0f);
        c.active = p.flag("active", true);
        e.police_pursuit = c;
    }
    if (const V v = part("animation")) {
        const Reader<V> p{v};
        AnimationPlayerComponent c;
        c.active_clip = p.text("active_clip", "Idle");
        c.speed = p.f32("speed", 1.0f);
        c.playing = p.flag("playing", true);
        c.looping = p.flag("looping", true);
        e.animation = std::move(c);
    }
    if (const V v = part("behavior")) {
        const Reader<V> p{v};
        BehaviorComponent c;
        c.kind = static_cast<BehaviorKind>(p.byte("kind", 0));
        c.speed = p.f32("speed", 1.6f);
        c.amplitude = p.f32("amplitude", 0.65f);
        c.trigger_radius_m = p.f32("trigger_radius_m", 28.0f);
        c.enabled = p.flag("enabled", true);
        e.behavior = c;
    }
    if (const V v = part("nav_agent")) {
        const Reader<V> p{v};
        NavAgentComponent c;
        c.goal = p.dvec3("goal", {24.0, 0.0, 12.0});
        c.start_anchor = p.dvec3("start_anchor", {});
        c.speed_mps = p.f32("speed_mps", 7.5f);
        c.arrival_radius_m = p.f32("arrival_radius_m", 1.35f);
        c.active = p.flag("active", false);
        c.loop_patrol = p.flag("loop_patrol", true);
        e.nav_agent = std::move(c);
    }
    if (const V v = part("trigger_volume")) {
        const Reader<V> p{v};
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
    if (const V v = part("destructible")) {
        const Reader<V> p{v};
        DestructibleComponent c;
        c.health = p.f32("health", 35.0f);
        c.max_health = p.f32("max_health", 35.0f);
        c.shard_count = static_cast<std::uint8_t>(p.ranged("shard_count", 6, 2, 12));
        c.fractured = p.flag("fractured", false);
        e.destructible = c;
    }
    if (const V v = part("pickup")) {
        const Reader<V> p{v};
        PickupComponent c;
        c.item_id = p.text("item_id", "repair_kit");
        c.quantity = static_cast<std::uint32_t>(p.ranged("quantity", 1, 1, std::numeric_limits<std::uint32_t>::max()));
        c.pickup_radius_m = p.f32("pickup_radius_m", 3.2f);
        c.respawn_sec = p.f32("respawn_sec", 16.0f);
        c.enabled = p.flag("enabled", true);
        e.pickup = std::move(c);
    }
    if (const V v = part("ai_brain")) {
        const Reader<V> p{v};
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
    if (const V v = part("joint")) {
        const Reader<V> p{v};
        PhysicsJointComponent c;
        c.kind = static_cast<JointKind>(p.ranged("kind", 1, 0, 2));
        if (const V target = p.get("target_entity")) {
            const auto t = target.to_u64();
            if (!t) target.type_error("number");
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
    if (const V v = part("audio_emitter")) {
        const Reader<V> p{v};
        AudioEmitterComponent c;
        c.preset_index = static_cast<std::uint8_t>(p.ranged("preset_index", 3, 0, 9));
        c.clip_id = p.text("clip_id", "");
        c.gain = p.f32("gain", 0.6f, 0.0f, 1.5f);
        c.max_dist_m = p.f32("max_dist_m", 65.0f, 4.0f, 300.0f);
        c.interval_sec = p.f32("interval_sec", 3.5f, 0.25f, 30.0f);
        c.enabled = p.flag("enabled", true);
        e.audio_emitter = std::move(c);
    }
    if (const V v = part("camera")) {
        const Reader<V> p{v};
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
    if (const V v = part("particle_emitter")) {
        const Reader<V> p{v};
        ParticleEmitterComponent c;
        c.preset = static_cast<ParticlePresetKind>(p.ranged("preset", 0, 0, 5));
        c.emit_rate = p.f32("emit_rate", 24.0f, 1.0f, 150.0f);
        c.speed_mps = p.f32("speed_mps", 3.2f, 0.1f, 40.0f);
        c.spread_radius = p.f32("spread_radius", 0.65f, 0.0f, 30.0f);
        c.particle_size = p.f32("particle_size", 0.28f, 0.04f, 3.0f);
        c.lifetime_sec = p.f32("lifetime_sec", 1.15f, 0.1f, 8.0f);
        if (const V color = p.get("color_start"); color && color.is_array() && color.size() == 4)
            p.floats("color_start", c.color_start);
        c.enabled = p.flag("enabled", true);
        e.particle_emitter = c;
    }
    if (const V v = part("animator")) {
        const Reader<V> p{v};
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
}

}  // namespace

void entity_from_json_into(const json& j, Entity& e) { read_entity(DomValue{&j}, e); }

void entity_from_tree_into(const detail::JsonScratchTree& tree, Entity& e) {
    read_entity(TreeValue{&tree, tree.root()}, e);
}

}  // namespace quor
