/*
 * Narrows one interval of ray distances axis by axis and reports its near end unless it becomes
 * empty.
 */
#include "engine/core/ray3.h"

#include <algorithm>
#include <cmath>

namespace quor {

std::optional<float> Ray3::intersect_aabb(Vec3 box_min, Vec3 box_max) const {
    float near_t = 0.0f;
    float far_t = 1e9f;
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float lo[3] = {box_min.x, box_min.y, box_min.z};
    const float hi[3] = {box_max.x, box_max.y, box_max.z};
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by a near-zero component would give huge or undefined distances, so only the
        // origin's place between the two planes decides.
        if (std::fabs(d[axis]) < 1e-7f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        const float t1 = (lo[axis] - o[axis]) / d[axis];
        const float t2 = (hi[axis] - o[axis]) / d[axis];
        // The inner min and max order the planes for either direction: origin 5, direction -1, box
        // 0 to 1 gives t1 = 5, t2 = 4, so entry 4, exit 5.
        near_t = std::max(near_t, std::min(t1, t2));
        far_t = std::min(far_t, std::max(t1, t2));
        if (far_t < near_t) return std::nullopt;
    }
    return near_t;
}

}  // namespace quor
