// The private state of PhysicsSimulation: the scene mirrored into the rigid-body world, shared by its source
// files in this folder only.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/floating_origin.h"
#include "engine/scene/scene.h"
#include "engine/physics/rigid_body_world.h"

namespace quor {

namespace physics_math {
inline Vec3 add(Vec3 a, Vec3 b) { return Vec3{a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 sub(Vec3 a, Vec3 b) { return Vec3{a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 scale(Vec3 a, float s) { return Vec3{a.x * s, a.y * s, a.z * s}; }
inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float length(Vec3 a) { return std::sqrt(dot(a, a)); }
/// Unit vector, or `fallback` when the length is 1e-6 or less.
inline Vec3 normalize_or(Vec3 a, Vec3 fallback) {
    const float len = length(a);
    return len > 1e-6f ? scale(a, 1.0f / len) : fallback;
}
/// World position to a float position relative to the origin.
inline Vec3 to_local(DVec3 p, const FloatingOrigin& o) {
    return Vec3{static_cast<float>(p.x - o.origin.x), static_cast<float>(p.y - o.origin.y),
                static_cast<float>(p.z - o.origin.z)};
}
/// Float position relative to the origin back to the world.
inline DVec3 to_world(Vec3 p, const FloatingOrigin& o) {
    return DVec3{o.origin.x + static_cast<double>(p.x), o.origin.y + static_cast<double>(p.y),
                 o.origin.z + static_cast<double>(p.z)};
}
inline Quat conjugate(Quat q) { return Quat{-q.x, -q.y, -q.z, q.w}; }
}  // namespace physics_math

/// An entity's body and the last scene pass that found the entity.
struct MirroredBody {
    BodyHandle body = kNoBody;
    std::uint32_t seen_pass = 0;
};

/// The rigid-body world and which body and joint stand for which entity.
struct PhysicsMirror {
    std::unique_ptr<RigidBodyWorld> world;
    std::unordered_map<std::uint64_t, MirroredBody> body_of_entity;
    std::uint32_t sync_pass = 0;  ///< counts sync_from_scene passes
    /// Ids of the mirrored entities in scene order as the last full pass left them, each with its body;
    /// meaningful only while `mirror_settled`.
    std::vector<std::uint64_t> mirrored_order;
    /// The last full pass gave every mirrored entity a body and no body came or went since: a scene whose
    /// mirrored entities are still `mirrored_order` needs no body made or removed.
    bool mirror_settled = false;
    /// The entities and bodies of `body_of_entity` whose bodies move, in its order; stale when
    /// `moving_stale` (a body came or went since it was listed).
    std::vector<std::pair<std::uint64_t, BodyHandle>> moving;
    bool moving_stale = true;
    std::unordered_map<BodyHandle, std::uint64_t> entity_of_body;
    std::unordered_map<std::uint64_t, JointHandle> joint_of_entity;
    std::optional<Vec3> last_player_velocity;
    std::optional<std::uint64_t> grabbed;

    PhysicsMirror() { init_world(); }

    void init_world();
    void sync_from_scene(const Scene& scene, const FloatingOrigin& origin);
    /// The joint of a jointed entity whose bodies exist, unless it has one already or cannot have one.
    void make_joint(const Scene& scene, const Entity& e, const FloatingOrigin& origin);
    /// Removes the entity's body and, first, every joint that holds it; forgets both.
    void remove_body(std::uint64_t entity_id);
    BodyHandle body_of(std::uint64_t entity_id) const {
        const auto it = body_of_entity.find(entity_id);
        return it == body_of_entity.end() ? kNoBody : it->second.body;
    }

};

}  // namespace quor
