// A ray in float coordinates relative to the floating origin.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace quor {

/// Origin and direction relative to the floating origin; the direction need not be unit length.
struct Ray3 {
    Vec3 origin;
    Vec3 direction{0.0f, 0.0f, -1.0f};

    /// Slab test against a box: entry distance (0 when the origin is inside) in units of the
    /// direction's length; empty when the ray misses.
    std::optional<float> intersect_aabb(Vec3 box_min, Vec3 box_max) const;
};

}  // namespace quor
