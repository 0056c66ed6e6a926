/*
 * Runs an endless series of enemy waves on a countdown and reports when each one starts or is
 * cleared. start arms the timer; step then either counts down with an empty enemy list and spawns
 * a wave, or prunes defeated enemies from a filled list. The enemies are held as scene ids and
 * looked up again on each step, so other systems may remove them freely. Only the records and the
 * ring radius are read back from the saved document.
 */
#include "engine/gameplay/enemy_waves.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/gameplay/document_fields.h"
#include "engine/scene/scene.h"

namespace quor {

namespace {

constexpr std::uint32_t kU32Max = std::numeric_limits<std::uint32_t>::max();
constexpr double kTwoPi = 6.283185307179586;

float hold_radius(float r) {
    // Written as a negated comparison so that NaN also takes the lower bound of 12.
    if (!(r >= 12.0f)) return 12.0f;
    return std::min(r, 120.0f);
}

// Adds in 64 bits and caps at the 32-bit maximum, so the wave and defeat counters stop there
// instead of wrapping to 0.
std::uint32_t saturating_add(std::uint32_t a, std::uint64_t b) {
    const std::uint64_t sum = static_cast<std::uint64_t>(a) + b;
    return sum > kU32Max ? kU32Max : static_cast<std::uint32_t>(sum);
}

}  // namespace

// Resets the wave number and arms a 0.01 s timer, which a 0.016 s frame uses up in one step. The
// enemy list is only forgotten here; entities of an earlier run stay in the scene unless stop was
// called with that scene first.
void WaveDirector::start(const DVec3& centre, float radius) {
    active = true;
    center = {centre.x, 0.0, centre.z};
    spawn_radius_m = hold_radius(radius);
    wave_number = 0;
    next_wave_sec = 0.01f;
    enemies.clear();
}

// The removed enemies do not count as defeats, because the list is emptied without touching
// total_defeated. The wave number and the records are kept as well.
void WaveDirector::stop(Scene* scene) {
    if (scene) {
        for (std::uint64_t id : enemies) scene->remove(id);
    }
    enemies.clear();
    active = false;
    next_wave_sec = 0.0f;
}

std::int32_t WaveDirector::spawn_wave_entities(Scene& scene, const DVec3& around) {
    wave_number = saturating_add(wave_number, 1);
    const std::uint32_t w = wave_number;
    best_wave = std::max(best_wave, w);
    // Wave 1 has 3 enemies, wave 5 has 7, and from wave 10 on the count stays at 12.
    const std::uint32_t count = std::min<std::uint32_t>(w, 10) + 2;
    enemies.clear();

    DVec3 ring = {around.x, 0.0, around.z};
    // Tests the distance from the world's vertical axis. The negated comparison also sends a NaN
    // position to the stored centre.
    if (!(std::sqrt(around.x * around.x + around.z * around.z) >= 0.01)) ring = {center.x, 0.0, center.z};
    const double r = static_cast<double>(spawn_radius_m);
    const float wf = static_cast<float>(w);

    MeshRef mesh;
    mesh.kind = MeshKind::Imported;
    mesh.asset_id = "humanoid_demo";
    MaterialPbr material;
    material.base_color = {0.98f, 0.28f, 0.24f, 1.0f};
    material.metallic = 0.1f;
    material.roughness = 0.25f;
    material.emissive = {0.833f, 0.238f, 0.204f};
    material.texture_id.clear();
    material.uv_scale = 1.0f;
    material.is_water = false;

    for (std::uint32_t i = 0; i < count; ++i) {
        // Spaces the enemies evenly and turns the whole ring by 0.45 rad per wave, so successive
        // waves start at different angles. Wave 1 with 3 enemies uses about 0.45, 2.54 and 4.64
        // rad.
        const double angle = static_cast<double>(i) / static_cast<double>(count) * kTwoPi + static_cast<double>(w) * 0.45;
        Transform64 transform;
        transform.position = {ring.x + r * std::cos(angle), 0.0, ring.z + r * std::sin(angle)};
        const std::string name = "Wave #" + std::to_string(w) + " Sentinel " + std::to_string(i + 1);
        const std::uint64_t id = scene.spawn_mesh(name, transform, mesh, material);
        Entity* e = scene.get(id);
        // An entity that cannot be fetched is left off the list, so the returned number can be
        // lower than count.
        if (!e) continue;
        e->tag = "WaveEnemy";
        e->visible = true;

        PhysicsBodyComponent body;
        body.kind = RigidBodyKind::Dynamic;
        body.shape = ColliderKind::Box;
        body.half_extents = {0.55f, 0.95f, 0.55f};
        body.radius = 0.5f;
        body.half_height = 0.5f;
        body.mass_kg = 65.0f;
        body.friction = 0.72f;
        body.restitution = 0.08f;
        e->physics = body;

        DestructibleComponent destructible;
        // Health grows with the wave without a cap here: 33 in wave 1, 105 in wave 10, and still
        // rising after the enemy count has levelled off.
        destructible.health = 25.0f + 8.0f * wf;
        destructible.max_health = destructible.health;
        destructible.shard_count = 5;
        destructible.fractured = false;
        e->destructible = destructible;

        AiBrainComponent brain;
        brain.state = AiBrainState::Patrol;
        brain.sight_range_m = 46.0f;
        brain.fov_deg = 135.0f;
        // Both speeds also rise linearly with the wave. Wave 1 patrols at 5.35 and chases at 9.55
        // m/s; wave 10 uses 8.5 and 14.5.
        brain.patrol_speed_mps = 5.0f + 0.35f * wf;
        brain.chase_speed_mps = 9.0f + 0.55f * wf;
        brain.alert_timer = 0.0f;
        brain.home_pos = transform.position;
        // The ring centre is where the player stood at spawn time, or the stored centre after the
        // fallback; this code does not move it later.
        brain.patrol_target = ring;
        brain.hostile = true;
        brain.enabled = true;
        e->ai_brain = brain;

        enemies.push_back(id);
    }
    return static_cast<std::int32_t>(enemies.size());
}

// Each call does one of two jobs, chosen by whether the enemy list is empty, so clearing a wave
// and starting the next never fall in the same step.
std::optional<WaveEvent> WaveDirector::step(float dt, Scene& scene, const DVec3& player) {
    // A NaN frame time has to be refused: it would turn the timer into NaN, the test for time
    // remaining would fail, and a wave would spawn at once. Zero is let through, so defeats are
    // still counted on such a frame.
    if (dt < 0.0f || std::isnan(dt) || !active) return std::nullopt;
    if (enemies.empty()) {
        next_wave_sec -= dt;
        if (next_wave_sec > 0.0f) return std::nullopt;
        WaveEvent ev;
        ev.spawned = spawn_wave_entities(scene, player);
        ev.wave_started = true;
        ev.wave_number = wave_number;
        return ev;
    }
    const std::size_t before = enemies.size();
    // An enemy counts as defeated when it has left the scene, is hidden or has fractured. Hiding a
    // wave enemy for another reason therefore scores it as a defeat.
    std::erase_if(enemies, [&](std::uint64_t id) {
        const Entity* e = scene.get(id);
        return !e || !e->visible || (e->destructible && e->destructible->fractured);
    });
    total_defeated = saturating_add(total_defeated, before - enemies.size());
    if (!enemies.empty()) return std::nullopt;
    // The pause begins now, but the first frame time is taken off it on the next step.
    next_wave_sec = 3.5f;
    WaveEvent ev;
    ev.wave_cleared = true;
    ev.wave_number = wave_number;
    // Multiplied in 64 bits and then capped, so a huge wave number cannot wrap the reward.
    // Clearing wave 4 pays 1000.
    ev.reward_credits = static_cast<std::uint32_t>(std::min<std::uint64_t>(250ull * wave_number, kU32Max));
    return ev;
}

// The active flag and wave number are written too, but apply_json does not read them back, so
// loading leaves a current run's wave, timer and enemies as they are.
std::string WaveDirector::to_json_pretty() const {
    nlohmann::json j = nlohmann::json::object();
    j["active"] = active;
    j["best_wave"] = best_wave;
    j["format"] = "QUORWAVE1";
    j["spawn_radius_m"] = detail::doc::num(spawn_radius_m, WaveDirector{}.spawn_radius_m);
    j["total_defeated"] = total_defeated;
    j["wave_number"] = wave_number;
    return detail::json_dump_pretty(j);
}

bool WaveDirector::apply_json(const std::string& text, std::string* error) {
    auto fail = [&](const char* reason) {
        if (error) *error = reason;
        return false;
    };
    const std::optional<nlohmann::json> parsed = detail::json_parse(text, error);
    if (!parsed) return false;
    const nlohmann::json& root = *parsed;
    if (!root.is_object()) return fail("Wave document root is not an object");
    const auto format = root.find("format");
    if (format == root.end() || !format->is_string() || format->get<std::string>() != "QUORWAVE1") {
        return fail("Wave document format is not QUORWAVE1");
    }
    // A missing key resets the counter to 0, while a wrong type leaves it unchanged and makes the
    // whole load fail.
    auto read_count = [&](const char* key, std::uint32_t& out) {
        const auto it = root.find(key);
        if (it == root.end()) {
            out = 0;
            return true;
        }
        if (!it->is_number()) return false;
        const std::optional<std::uint64_t> v = detail::json_to_u64_saturating(*it);  // negatives give 0
        if (!v) return false;
        out = static_cast<std::uint32_t>(std::min<std::uint64_t>(*v, kU32Max));
        return true;
    };
    if (!read_count("best_wave", best_wave)) return fail("Wave document key best_wave is not a number");
    if (!read_count("total_defeated", total_defeated)) return fail("Wave document key total_defeated is not a number");
    const auto radius = root.find("spawn_radius_m");
    if (radius == root.end()) {
        spawn_radius_m = 28.0f;
    } else {
        if (!radius->is_number()) return fail("Wave document key spawn_radius_m is not a number");
        const std::optional<double> v = detail::json_to_double(*radius);
        if (!v) return fail("Wave document key spawn_radius_m is not a number");
        // Clamped as a double first because narrowing an out-of-range value to float is undefined.
        // A stored 1e300 ends up as 120 and -5 as 12.
        spawn_radius_m = hold_radius(static_cast<float>(std::clamp(*v, -1e9, 1e9)));
    }
    return true;
}

}  // namespace quor
