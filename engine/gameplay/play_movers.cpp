#include "engine/gameplay/play_movers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/vec_ops.h"
#include "engine/scene/scene.h"

namespace quor {

namespace {

/// Unit vector, or `fallback` when the length is 1e-6 or less.
Vec3 mover_unit_or(Vec3 a, Vec3 fallback) {
    const float len = detail::length(a);
    return len > 1e-6f ? detail::mul(a, 1.0f / len) : fallback;
}

/// The player's vehicle: throttle and brake along its heading up to a top speed set by health and boost, side
/// slip bled off by the grip (little under the handbrake), and a yaw rate from the steering that grows with speed.
void drive_vehicle(PhysicsSimulation& physics, Entity& e, const PhysicsBodyState& body, float dt,
                   const GameplayInput& input) {
    VehicleComponent& car = *e.vehicle;
    const Quat rot = body.rotation;
    const Vec3 forward = mover_unit_or(rot.rotate(Vec3{0.0f, 0.0f, -1.0f}), Vec3{0.0f, 0.0f, -1.0f});
    const Vec3 right = mover_unit_or(rot.rotate(Vec3{1.0f, 0.0f, 0.0f}), Vec3{1.0f, 0.0f, 0.0f});
    const Vec3 v = body.linear_velocity;
    const float f = detail::dot(v, forward);

    const float health_factor = car.health <= 1.0f ? 0.28f : (car.health < 30.0f ? 0.72f : 1.0f);
    const float boost = input.boost_sprint && car.health > 5.0f ? 1.45f : 1.0f;
    float f_new;
    float grip = 8.5f;
    if (input.jump_handbrake) {
        f_new = std::max(1.0f - 4.5f * dt, 0.0f) * f;
        grip = 1.8f;
    } else if (std::fabs(input.throttle) > 0.01f) {
        const float top = health_factor * car.max_speed_kmh * boost / 3.6f;
        const float rate = input.throttle > 0.0f ? car.acceleration * boost : car.brake_force * 0.65f;
        f_new = std::clamp(f + input.throttle * rate * dt, -0.4f * top, top);
    } else {
        f_new = std::max(1.0f - 1.4f * dt, 0.0f) * f;
    }
    const float side = detail::dot(v, right) * std::max(1.0f - grip * dt, 0.0f);
    const Vec3 horizontal = detail::add(detail::mul(forward, f_new), detail::mul(right, side));

    float yaw_rate = -(input.steer * car.steer_speed) * std::min(std::fabs(f_new) / 6.0f, 1.0f);
    if (f_new < -0.2f) yaw_rate = -yaw_rate;
    physics.set_body_velocity(e.id, Vec3{horizontal.x, std::min(v.y, 22.0f), horizontal.z}, Vec3{0.0f, yaw_rate, 0.0f});

    car.current_speed_kmh = std::fabs(f_new) * 3.6f;
    car.steer_angle_rad = input.steer * -0.45f;
}

/// The player's character: walk or sprint along its heading, jump from rest, turn with the steering.
void drive_character(PhysicsSimulation& physics, const Entity& e, const PhysicsBodyState& body,
                     const GameplayInput& input) {
    const CharacterComponent& c = *e.character;
    const Vec3 forward = body.rotation.rotate(Vec3{0.0f, 0.0f, -1.0f});
    const float len = detail::length(forward);
    const float dx = len > 1e-6f ? forward.x / len : 0.0f;
    const float dz = len > 1e-6f ? forward.z / len : 0.0f;
    const float speed = (input.boost_sprint ? c.sprint_speed_mps : c.walk_speed_mps) * input.throttle;
    const Vec3 v = body.linear_velocity;
    const float vy = input.jump_handbrake && std::fabs(v.y) < 0.25f ? c.jump_velocity : v.y;
    physics.set_body_velocity(e.id, Vec3{dx * speed, vy, dz * speed}, Vec3{0.0f, input.steer * -3.2f, 0.0f});
}

/// One mover: the player's vehicle or character, active police or traffic; nothing for other entities or
/// without a body.
void drive_mover(PhysicsSimulation& physics, Entity& e, const GameplayInput& input, float dt,
                 const std::optional<std::pair<double, double>>& player_xz) {
    const bool mover = (e.vehicle && e.vehicle->is_player_controlled) ||
                       (e.character && e.character->is_player_controlled) ||
                       (e.police_pursuit && e.police_pursuit->active) || e.npc_traffic;
    if (!mover) return;
    const std::optional<PhysicsBodyState> body = physics.body_state(e.id);
    if (!body) return;
    if (e.vehicle && e.vehicle->is_player_controlled) {
        drive_vehicle(physics, e, *body, dt, input);
    } else if (e.character && e.character->is_player_controlled) {
        drive_character(physics, e, *body, input);
    } else if (e.police_pursuit && e.police_pursuit->active) {
        // Police head straight for their route target, or for the player without one.
        if (!player_xz) return;
        const PolicePursuitComponent& cop = *e.police_pursuit;
        const double tx = cop.route_target ? cop.route_target->x : player_xz->first;
        const double tz = cop.route_target ? cop.route_target->z : player_xz->second;
        const double ddx = tx - e.transform.position.x;
        const double ddz = tz - e.transform.position.z;
        const double d = std::hypot(ddx, ddz);
        if (d < 1.5) return;
        const float nx = static_cast<float>(ddx / d);
        const float nz = static_cast<float>(ddz / d);
        const float yaw_deg = std::atan2(-nx, -nz) * kRadToDeg;
        physics.set_body_rotation(e.id, Quat::from_euler_yxz_deg(Vec3{0.0f, yaw_deg, 0.0f}));
        const float speed = std::min(0.6f * static_cast<float>(d) + 10.0f, cop.max_speed_mps);
        const Vec3 v = body->linear_velocity;
        physics.set_body_linear_velocity(e.id, Vec3{nx * speed, std::min(v.y, 6.0f), nz * speed});
    } else if (e.npc_traffic) {
        // Traffic cruises along x or z at its set speed.
        const NpcTrafficComponent& t = *e.npc_traffic;
        const float s = t.cruise_speed_mps * t.direction;
        const Vec3 v = body->linear_velocity;
        physics.set_body_linear_velocity(e.id, t.along_z ? Vec3{0.0f, std::min(v.y, 4.0f), s}
                                                         : Vec3{s, std::min(v.y, 4.0f), 0.0f});
    }
}

/// A pedestrian walks its circle.
void walk_pedestrian(Entity& e, float dt) {
    NpcPedestrianComponent& ped = *e.npc_pedestrian;
    ped.phase += 0.45f * dt;
    e.transform.position.x = ped.patrol_origin.x + std::cos(ped.phase) * ped.patrol_radius_m;
    e.transform.position.z = ped.patrol_origin.z + std::sin(ped.phase) * ped.patrol_radius_m;
    e.transform.rotation = Quat::from_euler_yxz_deg(Vec3{0.0f, -ped.phase * kRadToDeg, 0.0f});
}

}  // namespace

void drive_play_movers(PhysicsSimulation& physics, Scene& scene, const GameplayInput& input, float dt,
                       const FloatingOrigin& origin) {
    physics.sync_from_scene(scene, origin);
    dt = play_step_seconds(dt);

    const std::optional<std::uint64_t> player = scene.active_player_entity();
    std::optional<std::pair<double, double>> player_xz;
    if (player) {
        if (const Entity* p = scene.get(*player)) player_xz = std::make_pair(p->transform.position.x, p->transform.position.z);
    }

    // One walk: a mover's rules read no other entity's pose, and a pedestrian moves only itself, after its
    // own rules as a mover (if any) have run.
    for (Entity& e : scene.entities) {
        drive_mover(physics, e, input, dt, player_xz);
        if (e.npc_pedestrian) walk_pedestrian(e, dt);
    }
}

std::vector<CollisionImpact> step_play_frame(PhysicsSimulation& physics, float dt, Scene& scene,
                                             const GameplayInput& input, const FloatingOrigin& origin) {
    drive_play_movers(physics, scene, input, dt, origin);
    return physics.step_play_after_sync(dt, scene, origin);
}

}  // namespace quor
