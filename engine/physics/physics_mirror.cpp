// The scene mirrored into the rigid-body world: one body per physics part, joints between them.
#include "engine/physics/physics_mirror.h"

#include <algorithm>
#include <vector>

namespace quor {

using namespace physics_math;

namespace {

constexpr Vec3 kGravity{0.0f, -18.5f, 0.0f};

bool locks_tipping(const Entity& e) {
    return e.vehicle.has_value() || e.character.has_value() || e.npc_traffic.has_value() ||
           e.police_pursuit.has_value();
}

// The body an entity's physics part describes, at its world pose; none for an unknown shape.
std::optional<RigidBodyDesc> body_desc(const Entity& e, const Transform64& world, const FloatingOrigin& origin) {
    const PhysicsBodyComponent& p = *e.physics;
    RigidBodyDesc d;
    switch (p.shape) {
        case ColliderKind::Box: {
            d.shape = BodyShape::Box;
            d.half_extents = Vec3{std::max(p.half_extents.x, 0.06f), std::max(p.half_extents.y, 0.06f),
                                  std::max(p.half_extents.z, 0.06f)};
            const float smallest = std::min({d.half_extents.x, d.half_extents.y, d.half_extents.z});
            d.convex_radius = std::min(0.05f, smallest);
            break;
        }
        case ColliderKind::Sphere:
            d.shape = BodyShape::Sphere;
            d.radius = std::max(p.radius, 0.06f);
            break;
        case ColliderKind::CapsuleY:
            d.shape = BodyShape::CapsuleY;
            d.radius = std::max(p.radius, 0.1f);
            d.half_height = std::max(p.half_height, 0.1f);
            break;
        default:
            return std::nullopt;  // nothing to build: such a part gets no body
    }
    d.position = to_local(world.position, origin);
    d.rotation = world.rotation.normalized();
    switch (p.kind) {
        case RigidBodyKind::Dynamic: d.motion = BodyMotion::Dynamic; break;
        case RigidBodyKind::Kinematic: d.motion = BodyMotion::Kinematic; break;
        default: d.motion = BodyMotion::Static; break;
    }
    d.object_layer = d.motion == BodyMotion::Static ? 0 : 1;
    d.friction = p.friction;
    d.restitution = p.restitution;
    d.linear_damping = 0.05f;
    d.angular_damping = 0.05f;
    d.max_linear_velocity = 500.0f;
    d.max_angular_velocity = 47.12389f;
    if (d.motion == BodyMotion::Dynamic) {
        d.mass_kg = std::max(p.mass_kg, 1.0f);
        d.linear_damping = 0.25f;
        d.angular_damping = 1.6f;
        d.lock_tipping = locks_tipping(e);
    }
    return d;
}

// A broken destructible keeps its physics part but no longer collides.
bool mirrored(const Entity& e) { return e.physics && !(e.destructible && e.destructible->fractured); }

}  // namespace

void PhysicsMirror::init_world() {
    joint_of_entity.clear();
    body_of_entity.clear();
    entity_of_body.clear();
    mirrored_order.clear();
    mirror_settled = false;
    moving.clear();
    moving_stale = true;
    last_player_velocity.reset();
    grabbed.reset();
    world.reset();  // the old world goes first, with all its bodies and joints
    world = std::make_unique<RigidBodyWorld>();
    world->set_gravity(kGravity);
}

void PhysicsMirror::remove_body(std::uint64_t entity_id) {
    const auto it = body_of_entity.find(entity_id);
    if (it == body_of_entity.end()) return;
    mirror_settled = false;
    moving_stale = true;
    const BodyHandle body = it->second.body;
    // No joint may outlive a body it holds, whoever owns the joint.
    for (auto j = joint_of_entity.begin(); j != joint_of_entity.end();) {
        if (world->joint_holds(j->second, body)) {
            world->destroy_joint(j->second);
            j = joint_of_entity.erase(j);
        } else {
            ++j;
        }
    }
    entity_of_body.erase(body);
    world->destroy_body(body);
    body_of_entity.erase(it);
    if (grabbed && *grabbed == entity_id) grabbed.reset();
}

void PhysicsMirror::make_joint(const Scene& scene, const Entity& e, const FloatingOrigin& origin) {
    if (!e.joint || !e.joint->enabled) return;
    if (joint_of_entity.count(e.id) != 0) return;
    const BodyHandle a = body_of(e.id);
    if (a == kNoBody) return;
    const PhysicsJointComponent& j = *e.joint;
    BodyHandle b = kNoBody;
    if (j.target_entity != 0) {
        b = body_of(j.target_entity);
        if (b == kNoBody) return;
    }
    JointDesc d;
    d.body_a = a;
    d.body_b = b;
    switch (j.kind) {
        case JointKind::HingeY:
            d.type = JointType::HingeY;
            d.point1 = d.point2 = to_local(j.world_anchor, origin);
            d.max_friction_torque = 1.5f;
            break;
        case JointKind::DistanceSpring:
            d.type = JointType::Distance;
            d.point1 = to_local(scene.world_transform(e.id).position, origin);
            d.point2 = to_local(j.world_anchor, origin);
            d.min_distance = std::max(j.min_dist_m, 0.0f);
            d.max_distance = std::max(j.max_dist_m, d.min_distance + 0.05f);
            d.spring_hz = std::max(j.spring_hz, 0.0f);
            d.spring_damping = std::clamp(j.damping, 0.0f, 2.0f);
            break;
        case JointKind::Fixed:
            d.type = JointType::Fixed;
            break;
        default:
            return;
    }
    const JointHandle joint = world->create_joint(d);
    if (joint == kNoJoint) return;
    joint_of_entity[e.id] = joint;
}

void PhysicsMirror::sync_from_scene(const Scene& scene, const FloatingOrigin& origin) {
    // A scene whose mirrored entities are those of the last full pass, in the same order, has every body it
    // needs and no stale one: one walk compares them and notes the joints still to make.
    if (mirror_settled) {
        std::vector<const Entity*> jointed;
        std::size_t next = 0;
        bool same = true;
        for (const Entity& e : scene.entities) {
            if (mirrored(e)) {
                if (next == mirrored_order.size() || mirrored_order[next] != e.id) {
                    same = false;
                    break;
                }
                ++next;
            }
            if (e.joint && e.joint->enabled && joint_of_entity.count(e.id) == 0) jointed.push_back(&e);
        }
        if (same && next == mirrored_order.size()) {
            for (const Entity* e : jointed) make_joint(scene, *e, origin);
            return;
        }
    }
    // Phase 1: bodies for new entities. Every body whose entity is found takes this pass's number.
    const std::uint32_t pass = ++sync_pass;
    mirrored_order.clear();
    bool settled = true;
    for (const Entity& e : scene.entities) {
        if (!mirrored(e)) continue;
        if (const auto it = body_of_entity.find(e.id); it != body_of_entity.end()) {
            it->second.seen_pass = pass;
            mirrored_order.push_back(e.id);
            continue;
        }
        const std::optional<RigidBodyDesc> desc = body_desc(e, scene.world_transform(e.id), origin);
        // No body for an unknown shape; none either when the world is full: tried again next pass.
        const BodyHandle body = desc ? world->create_body(*desc) : kNoBody;
        if (body == kNoBody) {
            settled = false;
            continue;
        }
        body_of_entity[e.id] = MirroredBody{body, pass};
        moving_stale = true;
        entity_of_body[body] = e.id;
        mirrored_order.push_back(e.id);
    }
    // Phase 2: bodies whose entity is gone or lost its part.
    std::vector<std::uint64_t> stale;
    for (const auto& [entity, mirror] : body_of_entity)
        if (mirror.seen_pass != pass) stale.push_back(entity);
    std::sort(stale.begin(), stale.end());
    for (std::uint64_t entity : stale) remove_body(entity);
    mirror_settled = settled;
    // Phase 3: joints.
    for (const Entity& e : scene.entities) make_joint(scene, e, origin);
}

}  // namespace quor
