// The play step: the world update, the write-back of poses, crash damage and the fracture of destructible
// props.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/physics/physics_mirror.h"
#include "engine/physics/physics_simulation.h"

namespace quor {

using namespace physics_math;

namespace {

// Bounds for one step: a frame longer than 0.05 s simulates only 0.05 s, so the world then runs
// slower than the clock.
constexpr float kMinStep = 1.0f / 240.0f;
constexpr float kMaxStep = 0.05f;
constexpr float kTwoPi = 6.28318530718f;

// Local pose under the parent for a world pose; the world pose itself for a root entity.
void store_world_pose(Scene& scene, Entity& e, DVec3 world_pos, Quat world_rot) {
    // A parent id that no longer resolves counts as no parent, so the world pose is stored as it
    // is.
    if (!e.parent || !scene.get(*e.parent)) {
        e.transform.position = world_pos;
        e.transform.rotation = world_rot;
        return;
    }
    // The conjugate is the inverse only for a unit quaternion, hence the normalization. Positions
    // are subtracted as doubles before narrowing to float, which keeps small offsets exact far
    // from the origin. With an unrotated parent at x = 10 and scale 2, a world x of 14 gives
    // offset 4 and local x 2.
    const Transform64 parent = scene.world_transform(*e.parent);
    const Quat inv = conjugate(parent.rotation.normalized());
    const Vec3 offset = inv.rotate(Vec3{static_cast<float>(world_pos.x - parent.position.x),
                                        static_cast<float>(world_pos.y - parent.position.y),
                                        static_cast<float>(world_pos.z - parent.position.z)});
    // An axis with zero scale keeps its offset undivided, which avoids an infinite local position.
    auto unscale = [](float v, float s) { return s != 0.0f ? v / s : v; };
    e.transform.position = DVec3{unscale(offset.x, parent.scale.x), unscale(offset.y, parent.scale.y),
                                 unscale(offset.z, parent.scale.z)};
    e.transform.rotation = (inv * world_rot).normalized();
}

}  // namespace

std::optional<CollisionImpact> crash_impact_for_speed_change(float delta) {
    // Written as a negated comparison so that NaN is rejected as well. A delta of exactly 7.5
    // gives no impact.
    if (!(delta > 7.5f)) return std::nullopt;
    CollisionImpact impact;
    // A delta of 10 gives (10 - 7) * 2.2 = 6.6 damage and intensity 0.5. Just above the threshold
    // the formula yields about 1.1, which the lower bound lifts to 4.
    impact.damage = std::clamp((delta - 7.0f) * 2.2f, 4.0f, 42.0f);
    impact.intensity = std::clamp(delta / 20.0f, 0.45f, 2.0f);
    return impact;
}

float play_step_seconds(float dt) { return std::clamp(std::isfinite(dt) ? dt : 0.0f, kMinStep, kMaxStep); }

std::vector<CollisionImpact> PhysicsSimulation::step_play_with_events(float dt, Scene& scene,
                                                                      const FloatingOrigin& origin) {
    impl_->sync_from_scene(scene, origin);
    return step_mirrored(dt, scene, origin);
}

std::vector<CollisionImpact> PhysicsSimulation::step_play_after_sync(float dt, Scene& scene,
                                                                     const FloatingOrigin& origin) {
    // A settled pass would find nothing to do: no part, entity or body changed since.
    if (!impl_->mirror_settled) impl_->sync_from_scene(scene, origin);
    return step_mirrored(dt, scene, origin);
}

// The order matters: the player's velocity is read before the world update, poses are written back
// after it, and the crash and smash checks then work on the new transforms.
std::vector<CollisionImpact> PhysicsSimulation::step_mirrored(float dt, Scene& scene, const FloatingOrigin& origin) {
    Impl& m = *impl_;
    RigidBodyWorld& w = *m.world;
    std::vector<CollisionImpact> impacts;

    dt = play_step_seconds(dt);

    const std::optional<std::uint64_t> player = scene.active_player_entity();

    const BodyHandle player_body = player ? m.body_of(*player) : kNoBody;
    std::optional<Vec3> pre_step;
    if (player_body != kNoBody) {
        const Vec3 v = w.linear_velocity(player_body);
        // The vertical part is dropped here and after the step, so a hard landing alone does not
        // count as a crash.
        pre_step = Vec3{v.x, 0.0f, v.z};
    }

    w.step(dt);

    // Write-back of every moving body.
    if (m.moving_stale) {
        // The list is rebuilt only when moving_stale is set; a body added without setting the flag
        // would not get its pose written back.
        m.moving.clear();
        for (const auto& [entity_id, mirror] : m.body_of_entity)
            if (w.motion(mirror.body) != BodyMotion::Static) m.moving.emplace_back(entity_id, mirror.body);
        m.moving_stale = false;
    }
    for (const auto& [entity_id, body] : m.moving) {
        Entity* e = scene.get(entity_id);
        // The cached list can name an entity that the scene no longer has.
        if (!e) continue;
        store_world_pose(scene, *e, to_world(w.position(body), origin), w.rotation(body).normalized());
    }

    // Crash damage from the change of the player's horizontal velocity.
    if (player_body != kNoBody) {
        Entity* p = scene.get(*player);
        const Vec3 v = w.linear_velocity(player_body);
        const Vec3 now{v.x, 0.0f, v.z};
        if (p && p->vehicle) {
            VehicleComponent& car = *p->vehicle;
            // Fades at 2.8 per second, so a full flash lasts about 0.36 s. It runs before the
            // crash test so that a new crash ends the step at exactly 1.
            car.damage_flash = std::max(car.damage_flash - 2.8f * dt, 0.0f);
            const std::optional<Vec3> base = pre_step ? pre_step : m.last_player_velocity;
            if (base) {
                // The length of the velocity difference is used, so a sharp deflection counts as
                // much as a stop. Going from 15 to 5 along one axis gives delta 10 and costs 6.6
                // health.
                if (std::optional<CollisionImpact> crash = crash_impact_for_speed_change(length(sub(now, *base)))) {
                    car.health = std::max(car.health - crash->damage, 0.0f);
                    car.damage_flash = 1.0f;
                    const Vec3 fwd = p->transform.forward();
                    crash->position = DVec3{p->transform.position.x + fwd.x * 1.8,
                                            p->transform.position.y + fwd.y * 1.8 + 0.65,
                                            p->transform.position.z + fwd.z * 1.8};
                    impacts.push_back(*crash);
                }
            }
        }
        m.last_player_velocity = now;
    }

    // Smash detection: projectiles and fast player vehicles break destructibles they reach.
    std::vector<std::pair<std::uint64_t, DVec3>> smashes;
    for (const Entity& q : scene.entities) {
        if (!q.destructible || q.destructible->fractured || !q.visible) continue;
        const Vec3 s = q.transform.scale;
        // For a largest scale of 3 the reach is 2.16 + 0.65 = 2.81; for scale 1 the minimum
        // applies and it is 1.35 + 0.65 = 2.
        const double reach = std::max(std::max({s.x, s.y, s.z}) * 0.72f, 1.35f) + 0.65f;
        for (const Entity& hitter : scene.entities) {
            if (hitter.id == q.id || !hitter.visible) continue;
            const bool fast_car = hitter.vehicle && hitter.vehicle->is_player_controlled &&
                                  std::fabs(hitter.vehicle->current_speed_kmh) > 38.0f;
            if (hitter.tag != "Projectile" && !fast_car) continue;
            const double dx = hitter.transform.position.x - q.transform.position.x;
            const double dy = hitter.transform.position.y - q.transform.position.y;
            const double dz = hitter.transform.position.z - q.transform.position.z;
            if (std::sqrt(dx * dx + dy * dy + dz * dz) <= reach) {
                smashes.emplace_back(q.id, hitter.transform.position);
                // The first hitter in range is enough, so a target enters the list at most once.
                break;
            }
        }
    }
    for (const auto& [target, hit] : smashes) {
        if (fracture_entity(target, scene, origin, hit, 16.0f) > 0)
            impacts.push_back(CollisionImpact{hit, 1.45f, 0.0f});
    }
    return impacts;
}

// Hides the entity, drops its body, spawns the shards, syncs so that they get bodies, then throws
// them away from the hit point. Returns the number of shards, or 0 when the entity is missing,
// hidden or already broken.
std::uint64_t PhysicsSimulation::fracture_entity(std::uint64_t entity_id, Scene& scene, const FloatingOrigin& origin,
                                                 DVec3 hit, float strength) {
    Impl& m = *impl_;
    Entity* e = scene.get(entity_id);
    if (!e || !e->visible || (e->destructible && e->destructible->fractured)) return 0;
    const Transform64 world = scene.world_transform(entity_id);
    // Copied now because e is not used once the spawns begin; adding entities could move the one
    // it points to.
    const MaterialPbr material = e->material;
    int count = 6;
    if (e->destructible) {
        count = std::clamp<int>(e->destructible->shard_count, 3, 10);
    } else {
        // Record the break on a plain prop too, so that it keeps no invisible collider.
        DestructibleComponent broken;
        broken.max_health = 0.0f;
        e->destructible = broken;
    }
    e->destructible->health = 0.0f;
    e->destructible->fractured = true;
    e->visible = false;
    m.remove_body(entity_id);  // with every joint that held it

    const Vec3 ws = world.scale;
    // Each side is 42 % of the prop's, but at least 0.28: a side of 2 gives 0.84, a side of 0.5
    // gives 0.28 instead of 0.21.
    const Vec3 shard{std::max(ws.x * 0.42f, 0.28f), std::max(ws.y * 0.42f, 0.28f), std::max(ws.z * 0.42f, 0.28f)};
    const DVec3 p = world.position;
    std::vector<std::uint64_t> shards;
    shards.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Shards are spread evenly round an ellipse, 60 degrees apart for six of them, alternating
        // above and below the centre. Their height never starts below 0.35.
        const float angle = static_cast<float>(i) / static_cast<float>(count) * kTwoPi;
        const float k = i % 2 == 0 ? 0.25f : -0.22f;
        Transform64 t;
        t.position = DVec3{p.x + std::cos(angle) * ws.x * 0.28f, std::max(p.y + k * ws.y, 0.35),
                           p.z + std::sin(angle) * ws.z * 0.28f};
        t.scale = shard;
        const std::uint64_t id = scene.spawn_mesh("Debris Shard", t, MeshRef{MeshKind::Cube, {}}, material);
        if (Entity* s = scene.get(id)) {
            s->tag = "Debris";
            s->persistent = false;
            PhysicsBodyComponent body;
            body.kind = RigidBodyKind::Dynamic;
            body.shape = ColliderKind::Box;
            body.half_extents = scale(shard, 0.5f);
            body.radius = 0.5f;
            body.half_height = 0.5f;
            body.mass_kg = 18.0f;
            body.friction = 0.72f;
            body.restitution = 0.35f;
            s->physics = body;
        }
        shards.push_back(id);
    }
    // Must come before the launch loop, which looks up each shard's body by its entity id.
    m.sync_from_scene(scene, origin);

    const float u0 = std::clamp(strength, 4.0f, 35.0f);
    for (std::size_t j = 0; j < shards.size(); ++j) {
        const BodyHandle body = m.body_of(shards[j]);
        if (body == kNoBody) continue;
        Vec3 dir{1.0f, 1.6f, 0.0f};
        if (const Entity* s = scene.get(shards[j])) {
            dir = Vec3{static_cast<float>(s->transform.position.x - hit.x),
                       static_cast<float>(s->transform.position.y - hit.y) + 0.6f,
                       static_cast<float>(s->transform.position.z - hit.z)};
            // Keeps every launch pointing upwards, even when the hit came from above the shard.
            dir.y = std::max(dir.y, 0.35f);
        }
        dir = dot(dir, dir) > 0.0001f ? scale(dir, 1.0f / length(dir)) : Vec3{0.0f, 1.0f, 0.0f};
        m.world->activate(body);
        // Speeds cycle through four factors, 0.75 to 1.11; a strength of 16 gives 12, 13.92, 15.84
        // and 17.76. The spin also varies with the index, so shards do not tumble alike.
        const float u = u0 * (0.75f + 0.12f * static_cast<float>(j % 4));
        const float jf = static_cast<float>(j);
        m.world->set_linear_velocity(body, Vec3{u * dir.x, u * dir.y + 3.2f, u * dir.z});
        m.world->set_angular_velocity(body, Vec3{2.8f + 0.7f * jf, -3.1f + 0.5f * jf, 2.2f});
    }
    return shards.size();
}

}  // namespace quor
