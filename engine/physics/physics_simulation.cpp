// The rigid-body world of play physics: the simulation over the scene's mirror.
#include "engine/physics/physics_simulation.h"

#include <algorithm>
#include <vector>

#include "engine/physics/physics_mirror.h"

namespace quor {

using namespace physics_math;

// The Impl constructor runs init_world itself, so a rigid-body world exists before the first pass.
PhysicsSimulation::PhysicsSimulation() : impl_(std::make_unique<Impl>()) {}
// The destructor and the moves are defined here because the header only forward-declares
// PhysicsMirror, and unique_ptr needs the complete type to delete it.
PhysicsSimulation::~PhysicsSimulation() = default;
// A moved-from simulation has no Impl left, so it may only be destroyed or assigned to.
PhysicsSimulation::PhysicsSimulation(PhysicsSimulation&&) noexcept = default;
PhysicsSimulation& PhysicsSimulation::operator=(PhysicsSimulation&&) noexcept = default;

void PhysicsSimulation::reset() { impl_->init_world(); }

// Mirroring does not move existing bodies, so they must be shifted here when the origin changes.
// If the origin goes from x = 0 to x = 1000, the offset is -1000 and a body at local 1010 lands at
// 10, the same world place.
void PhysicsSimulation::apply_origin_rebase(Vec3 offset) {
    RigidBodyWorld& w = *impl_->world;
    for (const auto& [entity, mirror] : impl_->body_of_entity)
        w.set_position(mirror.body, add(w.position(mirror.body), offset), false);
}

void PhysicsSimulation::sync_from_scene(const Scene& scene, const FloatingOrigin& origin) {
    impl_->sync_from_scene(scene, origin);
}

std::optional<std::uint64_t> PhysicsSimulation::grabbed_entity() const { return impl_->grabbed; }

std::uint64_t PhysicsSimulation::active_joint_count() const { return impl_->joint_of_entity.size(); }

std::size_t PhysicsSimulation::body_count() const { return impl_->body_of_entity.size(); }

bool PhysicsSimulation::has_body(std::uint64_t entity_id) const { return impl_->body_of(entity_id) != kNoBody; }

// Reads the state as the last pass or step left it, without mirroring the scene.
std::optional<PhysicsBodyState> PhysicsSimulation::body_state(std::uint64_t entity_id) const {
    const BodyHandle h = impl_->body_of(entity_id);
    const RigidBodyWorld& w = *impl_->world;
    const RigidBodyDesc* d = w.desc(h);
    if (!d) return std::nullopt;
    PhysicsBodyState s;
    // The enum values go out as plain numbers, so renumbering BodyMotion or BodyShape changes what
    // readers of the state see.
    s.kind = static_cast<std::uint8_t>(d->motion);
    s.shape = static_cast<std::uint8_t>(d->shape);
    s.half_extents = d->half_extents;
    s.convex_radius = d->convex_radius;
    s.radius = d->radius;
    s.half_height = d->half_height;
    // Mass is reported only for dynamic bodies, since body_desc sets it only for them.
    s.mass_kg = d->motion == BodyMotion::Dynamic ? d->mass_kg : 0.0f;
    s.linear_damping = d->linear_damping;
    s.angular_damping = d->angular_damping;
    s.tipping_locked = d->lock_tipping;
    s.active = w.is_active(h);
    s.position = w.position(h);
    s.rotation = w.rotation(h);
    s.linear_velocity = w.linear_velocity(h);
    s.angular_velocity = w.angular_velocity(h);
    return s;
}

// Joints are filed under the entity that carries the joint part; asking with the id of its target
// finds nothing unless that entity has a joint of its own.
std::optional<PhysicsJointState> PhysicsSimulation::joint_state(std::uint64_t owner) const {
    const auto it = impl_->joint_of_entity.find(owner);
    if (it == impl_->joint_of_entity.end()) return std::nullopt;
    const JointDesc* d = impl_->world->joint_desc(it->second);
    if (!d) return std::nullopt;
    return PhysicsJointState{static_cast<std::uint8_t>(d->type), d->min_distance, d->max_distance, d->spring_hz,
                             d->spring_damping};
}

// Acts on the body the last pass left and does not mirror, so an entity added since then is
// silently ignored.
void PhysicsSimulation::set_body_velocity(std::uint64_t entity_id, Vec3 linear, Vec3 angular) {
    const BodyHandle h = impl_->body_of(entity_id);
    if (h == kNoBody) return;
    impl_->world->set_linear_velocity(h, linear);
    impl_->world->set_angular_velocity(h, angular);
}

// Leaves the spin alone, so a caller can steer a body without cancelling its turning.
void PhysicsSimulation::set_body_linear_velocity(std::uint64_t entity_id, Vec3 linear) {
    const BodyHandle h = impl_->body_of(entity_id);
    if (h == kNoBody) return;
    impl_->world->set_linear_velocity(h, linear);
}

// Changes the body only; the entity's own transform is not touched here.
void PhysicsSimulation::set_body_rotation(std::uint64_t entity_id, Quat rotation) {
    const BodyHandle h = impl_->body_of(entity_id);
    if (h == kNoBody) return;
    impl_->world->set_rotation(h, rotation, true);
}

}  // namespace quor
