// Encodes small RGBA images as PNG files in memory for the import tests.
#pragma once

#include <cstdint>
#include <vector>

#include <stb/stb_image_write.h>

namespace quor::test {

/// A w x h RGBA image (4 bytes per pixel, rows top to bottom) as PNG bytes.
inline std::vector<std::uint8_t> png_bytes(int w, int h, const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<std::uint8_t>*>(ctx);
            v->insert(v->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
        },
        &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

}  // namespace quor::test
