// GPU-instanced copies of one registry mesh.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace quor {

/// One instanced copy: a world position, then five floats the instanced shader reads unchanged.
struct InstanceItem {
    DVec3 position;
    float scale = 1.0f;
    Vec3 tint{1.0f, 1.0f, 1.0f};
    float phase = 0.0f;

    friend bool operator==(const InstanceItem&, const InstanceItem&) = default;
};

/// A named batch of copies of the registry mesh `mesh_id` (a built-in key or an asset id).
struct InstanceBatch {
    std::string name;
    std::string mesh_id;
    std::vector<InstanceItem> items;

    friend bool operator==(const InstanceBatch&, const InstanceBatch&) = default;
};

}  // namespace quor
