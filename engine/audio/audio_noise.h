// The noise generator of the sound synthesisers: a 32-bit linear congruential generator read as a
// uniform value in -1..1.
#pragma once

#include <cstdint>

namespace quor {

/// Next generator state: state * 1664525 + 1013904223, modulo 2^32.
constexpr std::uint32_t audio_noise_next(std::uint32_t state) { return state * 1664525u + 1013904223u; }

/// Uniform value in [-1, 1) of a generator state: (state >> 9) / 2^22 - 1.
constexpr float audio_noise_unit(std::uint32_t state) {
    return static_cast<float>(state >> 9) / 4194304.0f - 1.0f;
}

}  // namespace quor
