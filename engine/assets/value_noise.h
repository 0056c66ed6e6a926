// Integer-hash lattice value noise with smoothstep blending (terrain and textures).
#pragma once

#include <cmath>
#include <cstdint>

namespace quor {

/// Lattice value of cell (x, y) for seed term k, in 0..1.
inline float value_noise_lattice(std::int32_t x, std::int32_t y, std::uint32_t k) {
    std::uint32_t h = (static_cast<std::uint32_t>(x) * 374761393u) ^ (static_cast<std::uint32_t>(y) * 668265263u) ^ k;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h >> 16) ^ (h & 0xFFFFu)) / 65535.0f;
}

/// Noise at (u, v) with fu cells per unit along u and fv along v; 0..1.
inline float value_noise_2d(float u, float v, float fu, float fv, std::uint32_t k) {
    const float su = u * fu;
    const float sv = v * fv;
    const auto ix = static_cast<std::int32_t>(std::floor(su));
    const auto iy = static_cast<std::int32_t>(std::floor(sv));
    const float fx = su - static_cast<float>(ix);
    const float fy = sv - static_cast<float>(iy);
    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    const float a = value_noise_lattice(ix, iy, k);
    const float b = value_noise_lattice(ix + 1, iy, k);
    const float c = value_noise_lattice(ix, iy + 1, k);
    const float d = value_noise_lattice(ix + 1, iy + 1, k);
    const float top = a + (b - a) * sx;
    const float bottom = c + (d - c) * sx;
    return top + (bottom - top) * sy;
}

}  // namespace quor
