// Deterministic random steps shared by the rule models (no global random source).
#pragma once

#include <cstdint>

namespace quor {

/// One 32-bit xorshift step with shifts 13, 17, 5; a state of 0 stays 0.
constexpr std::uint32_t xorshift32_step(std::uint32_t x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

}  // namespace quor
