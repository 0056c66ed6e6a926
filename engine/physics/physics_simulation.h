// Play-mode rigid-body physics: the scene mirrored into one rigid-body world, the play step with its
// write-back, crash damage and fracture, and the queries and interactions that the editor, the gameplay
// runtime and visual scripts use. What moves the bodies before a step (the player's input, police,
// traffic) belongs to the gameplay area, which drives them through this interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/floating_origin.h"
#include "engine/core/math.h"
#include "engine/core/ray3.h"

namespace quor {

class Scene;
struct PhysicsMirror;

/// One impact of a play step: where, how strong (for sound and sparks) and the damage it dealt.
struct CollisionImpact {
    DVec3 position;
    float intensity = 0.0f;  ///< 0.45..2.0 for crashes, 1.45 for fractures
    float damage = 0.0f;     ///< health taken from the player's vehicle; 0 for fractures
};

/// Nearest body hit by a physics ray cast.
struct PhysicsRayHit {
    std::uint64_t entity_id = 0;
    DVec3 point;            ///< world position of the hit
    float distance = 0.0f;  ///< metres from the ray origin
};

/// What the world holds for one entity's body (for read-outs and tools).
struct PhysicsBodyState {
    std::uint8_t kind = 0;   ///< 0 static, 1 dynamic, 2 kinematic
    std::uint8_t shape = 0;  ///< 0 box, 1 sphere, 2 capsule along y
    Vec3 half_extents;
    float convex_radius = 0.0f;
    float radius = 0.0f;
    float half_height = 0.0f;
    float mass_kg = 0.0f;
    float linear_damping = 0.0f;
    float angular_damping = 0.0f;
    bool tipping_locked = false;
    bool active = false;
    Vec3 position;  ///< relative to the floating origin
    Quat rotation;
    Vec3 linear_velocity;
    Vec3 angular_velocity;
};

/// The limits of one live joint.
struct PhysicsJointState {
    std::uint8_t kind = 0;  ///< 0 hinge about y, 1 distance spring, 2 fixed weld
    float min_distance = 0.0f;
    float max_distance = 0.0f;
    float spring_hz = 0.0f;
    float damping = 0.0f;
};

/// Play-mode physics. The scene decides which bodies exist; after a step the world decides where the
/// non-static ones are. Owned by value; not copyable.
class PhysicsSimulation {
public:
    PhysicsSimulation();
    ~PhysicsSimulation();
    PhysicsSimulation(PhysicsSimulation&&) noexcept;
    PhysicsSimulation& operator=(PhysicsSimulation&&) noexcept;
    PhysicsSimulation(const PhysicsSimulation&) = delete;
    PhysicsSimulation& operator=(const PhysicsSimulation&) = delete;

    // --- world -------------------------------------------------------------------------------------
    /// Drops every body, joint, grab and remembered velocity; the next pass rebuilds from the scene.
    void reset();
    /// Moves every body by the offset (old origin − new origin) without waking it.
    void apply_origin_rebase(Vec3 offset);
    /// One mirroring pass: creates missing bodies and joints, removes those whose entities are gone.
    void sync_from_scene(const Scene& scene, const FloatingOrigin& origin);

    // --- play step ---------------------------------------------------------------------------------
    /// Advances play physics by one frame (dt held as play_step_seconds holds it): mirrors the scene, steps
    /// the world, writes the poses back, applies crash damage to the player's vehicle and fractures what
    /// projectiles and fast player vehicles hit; the frame's impacts in order.
    std::vector<CollisionImpact> step_play_with_events(float dt, Scene& scene, const FloatingOrigin& origin);
    /// The same step right after a sync_from_scene pass when, since that pass, only bodies' velocities and
    /// rotations and entities' poses changed (as driving the movers does): mirrors again only when that pass
    /// left a mirrored entity without a body.
    std::vector<CollisionImpact> step_play_after_sync(float dt, Scene& scene, const FloatingOrigin& origin);
    /// Breaks the entity into debris shards flying away from the hit point; the number of shards
    /// (0 when the entity is missing, hidden or already fractured).
    std::uint64_t fracture_entity(std::uint64_t entity_id, Scene& scene, const FloatingOrigin& origin,
                                  DVec3 hit_point, float strength);

    // --- queries and interactions ------------------------------------------------------------------
    std::optional<PhysicsRayHit> raycast_world(Ray3 ray, const Scene& scene, const FloatingOrigin& origin,
                                               float max_distance);
    /// Shockwave: damages destructibles in reach, fractures the broken ones and pushes dynamic bodies
    /// outwards; shards spawned plus bodies pushed.
    std::uint64_t apply_radial_impulse(DVec3 center, Scene& scene, const FloatingOrigin& origin, float radius,
                                       float strength);
    /// Adds a velocity change to the entity's dynamic body; false without one.
    bool apply_entity_impulse(std::uint64_t entity_id, Vec3 velocity_change, Scene& scene,
                              const FloatingOrigin& origin);
    /// Moves the entity (and its body); `stop` also zeroes a dynamic body's velocities. False only for an
    /// unknown entity.
    bool teleport_entity(std::uint64_t entity_id, DVec3 position, Scene& scene, const FloatingOrigin& origin,
                         bool stop);
    /// Spawns a glowing dynamic orb at the position with the velocity; its id.
    std::uint64_t launch_projectile(Scene& scene, const FloatingOrigin& origin, DVec3 position, Vec3 velocity,
                                    float radius, float mass);
    /// Grab tool: picks the dynamic, non-player body the ray hits.
    std::optional<std::uint64_t> grab_body_raycast(Ray3 ray, const Scene& scene, const FloatingOrigin& origin,
                                                   float max_distance);
    /// Pulls the grabbed body towards the hold point; false when nothing (dynamic) is held.
    bool hold_grabbed_body(DVec3 hold_point, const FloatingOrigin& origin);
    /// Lets go, throwing with the velocity when it is not tiny; true when a dynamic body was released.
    bool release_or_throw_grabbed(Vec3 throw_velocity);
    std::optional<std::uint64_t> grabbed_entity() const;
    /// Number of live joints.
    std::uint64_t active_joint_count() const;

    // --- read-outs ---------------------------------------------------------------------------------
    std::size_t body_count() const;
    bool has_body(std::uint64_t entity_id) const;
    std::optional<PhysicsBodyState> body_state(std::uint64_t entity_id) const;
    std::optional<PhysicsJointState> joint_state(std::uint64_t owner_entity_id) const;
    /// Sets the velocities of the entity's body as a script or tool would (static bodies ignore it).
    void set_body_velocity(std::uint64_t entity_id, Vec3 linear, Vec3 angular);
    /// Sets only the linear velocity of the entity's body (nothing without a body).
    void set_body_linear_velocity(std::uint64_t entity_id, Vec3 linear);
    /// Turns the entity's body and wakes it (nothing without a body).
    void set_body_rotation(std::uint64_t entity_id, Quat rotation);

    using Impl = PhysicsMirror;

private:
    /// The play step of a scene mirrored already.
    std::vector<CollisionImpact> step_mirrored(float dt, Scene& scene, const FloatingOrigin& origin);

    std::unique_ptr<Impl> impl_;
};

/// The time step the play step takes for a frame of dt seconds: dt held to 1/240..0.05 s (1/240 when not finite).
float play_step_seconds(float dt);

/// Damage and intensity of a crash whose horizontal velocity change is `delta` m/s (position left at
/// the origin); none up to 7.5 m/s.
std::optional<CollisionImpact> crash_impact_for_speed_change(float delta);

/// Editor picking against boxes around visible meshes (not the physics world): the nearest entity.
std::optional<std::uint64_t> pick_entity_ray(Ray3 ray, const Scene& scene, const FloatingOrigin& origin);

/// Aiming arc: between 2 and clamp(steps, 4, 64) + 1 points of a light-drag ballistic flight.
std::vector<DVec3> predict_ballistic_arc(DVec3 start, Vec3 velocity, float duration, int steps);

}  // namespace quor
