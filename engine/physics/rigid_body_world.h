// The rigid-body world behind the play physics: bodies, joints, one update per frame and ray casts, with
// the library hidden behind handles. Positions are floats relative to the floating origin.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/math.h"

namespace quor {

/// Handle of a body: slot index in the low 24 bits, the slot's reuse count in the high 8.
using BodyHandle = std::uint32_t;
inline constexpr BodyHandle kNoBody = 0xFFFFFFFFu;
/// Handle of a joint, formed like a body handle.
using JointHandle = std::uint32_t;
inline constexpr JointHandle kNoJoint = 0xFFFFFFFFu;

enum class BodyMotion : std::uint8_t { Static = 0, Dynamic = 1, Kinematic = 2 };
enum class BodyShape : std::uint8_t { Box = 0, Sphere = 1, CapsuleY = 2 };
enum class JointType : std::uint8_t { HingeY = 0, Distance = 1, Fixed = 2 };

/// Everything a body is built from. Sizes are used as given (callers apply their minimums).
struct RigidBodyDesc {
    BodyShape shape = BodyShape::Box;
    Vec3 half_extents{0.5f, 0.5f, 0.5f};
    float convex_radius = 0.05f;  ///< box collision margin
    float radius = 0.5f;
    float half_height = 0.5f;  ///< half length of the capsule's cylinder
    Vec3 position;
    Quat rotation;
    BodyMotion motion = BodyMotion::Static;
    std::uint8_t object_layer = 0;
    float friction = 0.8f;
    float restitution = 0.08f;
    float mass_kg = 1.0f;  ///< dynamic bodies only; inertia follows from the shape
    float linear_damping = 0.05f;
    float angular_damping = 0.05f;
    float max_linear_velocity = 500.0f;
    float max_angular_velocity = 47.12389f;
    bool lock_tipping = false;  ///< only rotation about y stays free
};

/// A joint between body a and body b (kNoBody: the world). Points are in world space.
struct JointDesc {
    JointType type = JointType::Distance;
    BodyHandle body_a = kNoBody;
    BodyHandle body_b = kNoBody;
    Vec3 point1;  ///< hinge pivot, or the distance joint's point on a
    Vec3 point2;  ///< the distance joint's point on b (or in the world)
    float min_distance = 0.0f;
    float max_distance = 0.05f;
    float spring_hz = 0.0f;  ///< 0: a hard limit
    float spring_damping = 0.0f;
    float max_friction_torque = 1.5f;  ///< hinge only
};

/// Nearest body along a ray, at `fraction` of the cast length.
struct BodyRayHit {
    BodyHandle body = kNoBody;
    float fraction = 0.0f;
};

/// One rigid-body world. Velocity calls on static bodies are ignored (their velocity reads 0); setting a
/// non-zero velocity wakes a body. Linear damping acts as v ×= max(0, 1 − c·dt) per update.
class RigidBodyWorld {
public:
    /// Room for this many bodies at once; creation beyond it gives kNoBody.
    static constexpr std::size_t kMaxBodies = 4096;

    RigidBodyWorld();
    ~RigidBodyWorld();
    RigidBodyWorld(const RigidBodyWorld&) = delete;
    RigidBodyWorld& operator=(const RigidBodyWorld&) = delete;

    void set_gravity(Vec3 gravity);

    /// A new body added to the world (active unless static); kNoBody when the world is full.
    BodyHandle create_body(const RigidBodyDesc& desc);
    /// Removes and frees the body, and first every joint that still holds it. Unknown handles do nothing.
    void destroy_body(BodyHandle body);
    bool contains(BodyHandle body) const;
    std::size_t body_count() const;
    /// The description the body was built from; null for an unknown handle.
    const RigidBodyDesc* desc(BodyHandle body) const;

    BodyMotion motion(BodyHandle body) const;
    Vec3 position(BodyHandle body) const;
    Quat rotation(BodyHandle body) const;
    void set_position(BodyHandle body, Vec3 position, bool activate);
    void set_rotation(BodyHandle body, Quat rotation, bool activate);
    Vec3 linear_velocity(BodyHandle body) const;
    void set_linear_velocity(BodyHandle body, Vec3 velocity);
    void add_linear_velocity(BodyHandle body, Vec3 delta);
    Vec3 angular_velocity(BodyHandle body) const;
    void set_angular_velocity(BodyHandle body, Vec3 velocity);
    void activate(BodyHandle body);
    bool is_active(BodyHandle body) const;

    /// A new joint, or kNoJoint when a body is unknown, both are the same, or neither can move.
    JointHandle create_joint(const JointDesc& desc);
    void destroy_joint(JointHandle joint);
    bool contains_joint(JointHandle joint) const;
    /// Whether the joint holds that body.
    bool joint_holds(JointHandle joint, BodyHandle body) const;
    const JointDesc* joint_desc(JointHandle joint) const;
    std::size_t joint_count() const;

    /// Advances the world by dt seconds in one update.
    void step(float dt);
    /// Nearest body hit between origin and origin + extent (static bodies included).
    std::optional<BodyRayHit> cast_ray(Vec3 origin, Vec3 extent) const;

    /// Calls fn(handle) for every live body, in slot order.
    template <typename Fn>
    void for_each_body(Fn&& fn) const {
        for (std::size_t i = 0, n = slot_count(); i < n; ++i) {
            const BodyHandle h = handle_at(i);
            if (h != kNoBody) fn(h);
        }
    }

private:
    std::size_t slot_count() const;
    BodyHandle handle_at(std::size_t slot) const;

    struct State;
    std::unique_ptr<State> state_;
};

/// Name and version of the rigid-body library this build links, e.g. "Bullet Physics 3.24".
const char* physics_library_name();

}  // namespace quor
