/*
 * Holds the camera functions that need full scene types. Rectangle selection builds one
 * view-projection matrix, then takes each entity's world position through the same steps and
 * limits as project_to_viewport, so a change to one has to be made in both.
 */
#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/render/camera.h"
#include "engine/core/vec_ops.h"

namespace quor {

ViewportCamera ViewportCamera::from_scene_camera(const Transform64& world, const CameraComponent& camera) {
    return from_scene_camera(world, camera.fov_y_deg, camera.near_clip, camera.far_clip);
}

std::vector<std::uint64_t> select_entities_in_screen_rect(const Scene& scene, const ViewportCamera& camera,
                                                          float aspect, DVec3 origin, Vec2 a, Vec2 b,
                                                          bool skip_ground) {
    std::vector<std::uint64_t> out;
    const float min_x = std::min(a.x, b.x);
    const float max_x = std::max(a.x, b.x);
    const float min_y = std::min(a.y, b.y);
    const float max_y = std::max(a.y, b.y);
    Mat4 view;
    Mat4 proj;
    Vec3 eye;
    camera.view_proj(aspect, origin, view, proj, eye);
    const Mat4 vp = proj * view;
    for (const Entity& e : scene.entities) {
        if (!e.visible || e.chunk.has_value()) continue;
        const Vec3& s = e.transform.scale;
        // Judged by the entity's own scale, without its parents: 100 x 1 x 100 is skipped, 100 x 5
        // x 100 is kept.
        if (skip_ground && s.x >= 80.0f && s.z >= 80.0f && s.y <= 2.5f) continue;
        // Only the position is tested, so a large object is missed when its origin lies outside
        // the rectangle, even if part of it shows inside.
        const Vec3 p = detail::to_local(scene.world_transform(e.id).position, origin);
        float c[4];
        mat4_transform(vp, p.x, p.y, p.z, 1.0f, c);
        if (!(c[3] > 0.05f)) continue;
        const float depth = c[2] / c[3];
        if (!(depth >= 0.0f && depth <= 1.0f)) continue;
        const float sx = 0.5f + 0.5f * c[0] / c[3];
        const float sy = 0.5f - 0.5f * c[1] / c[3];
        if (sx >= min_x && sx <= max_x && sy >= min_y && sy <= max_y) out.push_back(e.id);
    }
    return out;
}

}  // namespace quor
