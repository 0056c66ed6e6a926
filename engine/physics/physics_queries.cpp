// Ray casts, picking, shockwaves, pushes, teleports, projectiles, the grab tool and the aiming arc.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/physics_mirror.h"
#include "engine/physics/physics_simulation.h"

namespace quor {

using namespace physics_math;

// Mirrors the scene first, so bodies for entities added since the last pass can be hit too. The
// ray origin is relative to the floating origin, while the returned point is a world position.
std::optional<PhysicsRayHit> PhysicsSimulation::raycast_world(Ray3 ray, const Scene& scene,
                                                              const FloatingOrigin& origin, float max_distance) {
    Impl& m = *impl_;
    m.sync_from_scene(scene, origin);
    // The ray reaches at least 1 m, whatever the caller passes, and a direction too short to
    // normalise points straight up.
    const float range = std::max(max_distance, 1.0f);
    const Vec3 dir = normalize_or(ray.direction, Vec3{0.0f, 1.0f, 0.0f});
    const std::optional<BodyRayHit> hit = m.world->cast_ray(ray.origin, scale(dir, range));
    if (!hit) return std::nullopt;
    const auto it = m.entity_of_body.find(hit->body);
    if (it == m.entity_of_body.end()) return std::nullopt;
    // The cast covers a segment of `range` metres and reports the hit as a fraction of it: range
    // 100 with fraction 0.25 gives 25 m. The point is summed in double because world coordinates
    // can be too large for float precision.
    const double t = static_cast<double>(range) * static_cast<double>(hit->fraction);
    PhysicsRayHit out;
    out.entity_id = it->second;
    out.point = DVec3{origin.origin.x + ray.origin.x + dir.x * t, origin.origin.y + ray.origin.y + dir.y * t,
                      origin.origin.z + ray.origin.z + dir.z * t};
    out.distance = range * hit->fraction;
    return out;
}

// Works from the scene alone, so meshes without a physics part can be picked and no mirroring pass
// is needed. Entities tagged "Terrain" or "Ocean" are skipped.
std::optional<std::uint64_t> pick_entity_ray(Ray3 ray, const Scene& scene, const FloatingOrigin& origin) {
    std::optional<std::uint64_t> best_id;
    float best = 1e9f;
    for (const Entity& e : scene.entities) {
        if (!e.visible || !e.mesh || e.tag == "Terrain" || e.tag == "Ocean") continue;
        const Transform64 world = scene.world_transform(e.id);
        const Vec3 c = to_local(world.position, origin);
        // The box ignores rotation. Its half size is 0.65 of the scale but at least 0.5 m, so
        // scale 4 gives 2.6 and scale 0.5 gives 0.5 instead of 0.325. The absolute value keeps a
        // mirrored (negative) scale from counting as tiny.
        Vec3 half{std::max(std::fabs(world.scale.x) * 0.65f, 0.5f), std::max(std::fabs(world.scale.y) * 0.65f, 0.5f),
                  std::max(std::fabs(world.scale.z) * 0.65f, 0.5f)};
        if (e.mesh->kind == MeshKind::VehicleBody) half = Vec3{1.1f, 0.8f, 2.3f};
        const std::optional<float> t = ray.intersect_aabb(sub(c, half), add(c, half));
        // The strict comparison keeps the entity that comes first in the scene when two boxes are
        // hit at the same distance.
        if (t && *t < best) {
            best = *t;
            best_id = e.id;
        }
    }
    return best_id;
}

// Works in two stages: destructibles in reach lose health and the broken ones are fractured, then
// the dynamic bodies of the mirror are pushed. Both effects fall off linearly with distance from
// the centre.
std::uint64_t PhysicsSimulation::apply_radial_impulse(DVec3 center, Scene& scene, const FloatingOrigin& origin,
                                                      float radius, float strength) {
    Impl& m = *impl_;
    m.sync_from_scene(scene, origin);
    // Holding the radius to at least 1 m also keeps the divisions by r below away from zero.
    const double r = std::max(radius, 1.0f);
    // Broken entities are only noted here and fractured after the loop, because fracturing gets
    // the scene to change and spawning shards while walking `scene.entities` could invalidate the
    // iteration.
    std::vector<std::uint64_t> broken;
    for (Entity& e : scene.entities) {
        if (!e.visible || !e.destructible || e.destructible->fractured) continue;
        const DVec3 p = e.transform.position;
        const double d = std::sqrt((p.x - center.x) * (p.x - center.x) + (p.y - center.y) * (p.y - center.y) +
                                   (p.z - center.z) * (p.z - center.z));
        if (d > r) continue;
        // With strength 10 and radius 8, an entity 2 m away loses 10 * 3.2 * 0.75 = 24 health.
        // Towards the rim the loss stops shrinking at 8, so even a weak shockwave wears down what
        // it reaches.
        const float loss = std::max(strength * 3.2f * static_cast<float>(1.0 - d / r), 8.0f);
        e.destructible->health -= loss;
        if (e.destructible->health <= 0.0f) broken.push_back(e.id);
    }
    std::uint64_t count = 0;
    for (std::uint64_t id : broken) count += fracture_entity(id, scene, origin, center, strength * 0.9f);

    RigidBodyWorld& w = *m.world;
    const Vec3 c = to_local(center, origin);
    for (const auto& [entity, mirror] : m.body_of_entity) {
        const BodyHandle body = mirror.body;
        if (w.motion(body) != BodyMotion::Dynamic) continue;
        const Vec3 rel = sub(w.position(body), c);
        const float d = length(rel);
        if (d > static_cast<float>(r)) continue;
        // The outward unit vector is tilted up by 0.65, so bodies level with the centre are lifted
        // as well as shoved. Within 0.05 m of the centre the outward direction is meaningless, so
        // the push goes straight up.
        const Vec3 raw = d > 0.05f ? add(scale(rel, 1.0f / d), Vec3{0.0f, 0.65f, 0.0f}) : Vec3{0.0f, 1.65f, 0.0f};
        const Vec3 dir = normalize_or(raw, Vec3{0.0f, 1.0f, 0.0f});
        w.activate(body);
        // This is a velocity change, so mass plays no part: strength 10 at a quarter of the radius
        // adds 7.5 m/s to a light or a heavy body alike.
        w.add_linear_velocity(body, scale(dir, strength * (1.0f - d / static_cast<float>(r))));
        ++count;
    }
    return count;
}

// The pass comes first so that an entity spawned just before the call already has its body. Static
// and kinematic bodies are refused with false.
bool PhysicsSimulation::apply_entity_impulse(std::uint64_t entity_id, Vec3 velocity_change, Scene& scene,
                                             const FloatingOrigin& origin) {
    Impl& m = *impl_;
    m.sync_from_scene(scene, origin);
    const BodyHandle body = m.body_of(entity_id);
    if (body == kNoBody || m.world->motion(body) != BodyMotion::Dynamic) return false;
    m.world->activate(body);
    m.world->add_linear_velocity(body, velocity_change);
    return true;
}

// The scene pose is written before the pass, so a body created by that pass starts at the new
// place. A body that existed already is not moved by mirroring and needs the explicit set_position
// below.
bool PhysicsSimulation::teleport_entity(std::uint64_t entity_id, DVec3 position, Scene& scene,
                                        const FloatingOrigin& origin, bool stop) {
    Impl& m = *impl_;
    Entity* e = scene.get(entity_id);
    if (!e) return false;
    e->transform.position = position;
    m.sync_from_scene(scene, origin);
    const BodyHandle body = m.body_of(entity_id);
    if (body != kNoBody) {
        // The body sits at the entity's world pose, which differs from `position` under a parent.
        m.world->set_position(body, to_local(scene.world_transform(entity_id).position, origin), true);
        if (stop && m.world->motion(body) == BodyMotion::Dynamic) {
            m.world->set_linear_velocity(body, Vec3{});
            m.world->set_angular_velocity(body, Vec3{});
        }
    }
    return true;
}

// The orb becomes an ordinary scene entity with a physics part, and the mirroring pass then builds
// its body. The id is returned even when no body could be made.
std::uint64_t PhysicsSimulation::launch_projectile(Scene& scene, const FloatingOrigin& origin, DVec3 position,
                                                   Vec3 velocity, float radius, float mass) {
    Impl& m = *impl_;
    // The clamped radius drives both the look and the collider: radius 5 becomes 3, which gives a
    // mesh scale of 6.
    const float r = std::clamp(radius, 0.15f, 3.0f);
    MaterialPbr material;
    material.base_color = {1.0f, 0.78f, 0.2f, 1.0f};
    material.metallic = 0.1f;
    material.roughness = 0.25f;
    material.emissive = {1.8f, 1.404f, 0.36f};
    Transform64 t;
    t.position = position;
    t.scale = Vec3{2.0f * r, 2.0f * r, 2.0f * r};
    const std::uint64_t id = scene.spawn_mesh("Physics Orb", t, MeshRef{MeshKind::Sphere, {}}, material);
    if (Entity* e = scene.get(id)) {
        e->tag = "Projectile";
        PhysicsBodyComponent body;
        body.kind = RigidBodyKind::Dynamic;
        body.shape = ColliderKind::Sphere;
        body.half_extents = Vec3{r, r, r};
        body.radius = r;
        body.half_height = 0.5f;
        // The part's mass is at least 0.5, but body_desc raises a dynamic body to at least 1 kg,
        // so a requested 0.2 is stored as 0.5 and simulated as 1.
        body.mass_kg = std::max(mass, 0.5f);
        body.friction = 0.55f;
        body.restitution = 0.68f;
        e->physics = body;
    }
    // The physics part must be in place before this pass, since only entities with one get a body.
    // The velocity can be set only afterwards, because it lives on the body.
    m.sync_from_scene(scene, origin);
    const BodyHandle body = m.body_of(id);
    if (body != kNoBody) {
        m.world->activate(body);
        m.world->set_linear_velocity(body, velocity);
    }
    return id;
}

// Only the nearest hit counts, so a wall in front of a crate blocks the grab. A failed attempt
// returns before `grabbed` is written and leaves an earlier grab as it was.
std::optional<std::uint64_t> PhysicsSimulation::grab_body_raycast(Ray3 ray, const Scene& scene,
                                                                  const FloatingOrigin& origin, float max_distance) {
    const std::optional<PhysicsRayHit> hit = raycast_world(ray, scene, origin, max_distance);
    if (!hit) return std::nullopt;
    const Entity* e = scene.get(hit->entity_id);
    if (!e || !e->physics || e->physics->kind != RigidBodyKind::Dynamic) return std::nullopt;
    if (e->vehicle && e->vehicle->is_player_controlled) return std::nullopt;
    if (e->character && e->character->is_player_controlled) return std::nullopt;
    impl_->grabbed = e->id;
    impl_->world->activate(impl_->body_of(e->id));
    return e->id;
}

// Steers by overwriting the velocity on each call, so it has to be repeated for as long as the
// body is held. It does not mirror the scene; a grab whose body is gone or no longer dynamic is
// dropped here.
bool PhysicsSimulation::hold_grabbed_body(DVec3 hold_point, const FloatingOrigin& origin) {
    Impl& m = *impl_;
    if (!m.grabbed) return false;
    const BodyHandle body = m.body_of(*m.grabbed);
    if (body == kNoBody || m.world->motion(body) != BodyMotion::Dynamic) {
        m.grabbed.reset();
        return false;
    }
    m.world->activate(body);
    // The speed is 10.5 times the remaining offset, so the body slows as it nears the hold point:
    // 2 m away gives 21 m/s. At 4 m the 42 m/s would exceed the cap and is scaled to 28 with its
    // direction kept.
    Vec3 v = scale(sub(to_local(hold_point, origin), m.world->position(body)), 10.5f);
    const float len = length(v);
    if (len > 28.0f) v = scale(v, 28.0f / len);
    m.world->set_linear_velocity(body, v);
    m.world->set_angular_velocity(body, Vec3{0.0f, 0.35f, 0.0f});
    return true;
}

// The grab is cleared before the body is checked, so it ends even when the result is false.
bool PhysicsSimulation::release_or_throw_grabbed(Vec3 throw_velocity) {
    Impl& m = *impl_;
    if (!m.grabbed) return false;
    const std::uint64_t id = *m.grabbed;
    m.grabbed.reset();
    const BodyHandle body = m.body_of(id);
    if (body == kNoBody || m.world->motion(body) != BodyMotion::Dynamic) return false;
    m.world->activate(body);
    // The test is on the squared length, so throws of up to 0.1 m/s count as simply letting go and
    // the body keeps its current velocity.
    if (dot(throw_velocity, throw_velocity) > 0.01f) m.world->set_linear_velocity(body, throw_velocity);
    return true;
}

// Each step applies gravity, then drag, then moves with the updated velocity. With duration 2 and
// 20 steps, h is 0.1 and g is 0.992, so a vy of 5 becomes 0.992 * (5 - 0.981) = 3.987 and the
// point rises by about 0.399 m.
std::vector<DVec3> predict_ballistic_arc(DVec3 start, Vec3 velocity, float duration, int steps) {
    const int n = std::clamp(steps, 4, 64);
    const double h = static_cast<double>(std::max(duration, 0.1f)) / n;
    // The drag factor is held at zero or above, because a very long step (over 12.5 s) would
    // otherwise reverse the velocity.
    const double g = std::max(1.0 - 0.08 * h, 0.0);
    std::vector<DVec3> points{start};
    DVec3 p = start;
    double vx = velocity.x, vy = velocity.y, vz = velocity.z;
    for (int i = 0; i < n; ++i) {
        vx = g * vx;
        vy = g * (vy - 9.81 * h);
        vz = g * vz;
        p = DVec3{p.x + vx * h, p.y + vy * h, p.z + vz * h};
        // The arc ends at height 0.05: the last point is lifted to that height and keeps its x and
        // z, so a shot that starts low may give just two points.
        if (p.y < 0.05) {
            p.y = 0.05;
            points.push_back(p);
            break;
        }
        points.push_back(p);
    }
    return points;
}

}  // namespace quor
