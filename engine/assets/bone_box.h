// The box every built-in skinned mesh is made of: six faces bound rigidly to one bone.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/assets/mesh_asset.h"

namespace quor {

/// Appends a 24-vertex, 36-index box bound to one bone (never fails).
void push_box_bone(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, Vec3 centre, Vec3 half,
                   std::array<float, 4> color, std::uint32_t bone);

}  // namespace quor
