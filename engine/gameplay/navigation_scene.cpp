/*
 * Turns a scene's static bodies into boxes and hands them to bake_from_boxes, which marks the
 * grid. Entity flags and tags are filtered here, while the size and height rules are applied
 * there.
 */
#include <string_view>

#include "engine/scene/scene.h"
#include "engine/gameplay/navigation.h"

namespace quor {

namespace {

// Walkable surfaces by tag; never obstacles.
constexpr std::string_view kGroundTags[] = {"Road", "Ground", "Terrain", "PitchLine", "Pitch", "Water"};

// Exact, case-sensitive match: "road" would not count as ground.
bool is_ground_tag(const std::string& tag) {
    for (std::string_view t : kGroundTags) {
        if (tag == t) return true;
    }
    return false;
}

Vec3 shape_half_extents(const PhysicsBodyComponent& body) {
    switch (body.shape) {
        case ColliderKind::Sphere:
            return {body.radius, body.radius, body.radius};
        case ColliderKind::CapsuleY:
            // half_height leaves out the round cap, so radius 0.5 with half_height 1 gives a
            // vertical half extent of 1.5.
            return {body.radius, body.radius + body.half_height, body.radius};
        default:
            return body.half_extents;
    }
}

}  // namespace

NavBakeReport NavGrid2D::bake_from_scene(const Scene& scene, const DVec3& centre, float half_extent,
                                         float cell_size_arg, float margin) {
    std::vector<NavObstacleBox> boxes;
    for (const Entity& e : scene.entities) {
        if (!e.visible || !e.physics || e.physics->kind != RigidBodyKind::Static || e.trigger_volume) continue;
        if (is_ground_tag(e.tag)) continue;
        const Transform64 world = scene.world_transform(e.id);
        boxes.push_back({world.position, world.rotation, shape_half_extents(*e.physics)});
    }
    // Called even when no box was collected, so the previous grid is still replaced, by a fully
    // walkable one.
    return bake_from_boxes(boxes, centre, half_extent, cell_size_arg, margin);
}

}  // namespace quor
