// The renderer's fixed GPU buffers, named for read-back by tools and tests.
#pragma once

#include <cstdint>

namespace quor {

/// Fixed GPU buffers, in creation order.
enum class RendererFixedBuffer : std::uint8_t {
    Camera, Cascades, Lights, Objects, Skin, Sky, VfxCamera, VfxInstances, MeshInstances, Post
};

}  // namespace quor
