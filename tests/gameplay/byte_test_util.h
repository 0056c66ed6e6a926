// Reads fields of the engine's little-endian wire formats in the gameplay tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quor::test {

/// The little-endian 32-bit word at byte `at`; throws std::out_of_range past the end.
inline std::uint32_t read_u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b.at(at)) | static_cast<std::uint32_t>(b.at(at + 1)) << 8 |
           static_cast<std::uint32_t>(b.at(at + 2)) << 16 | static_cast<std::uint32_t>(b.at(at + 3)) << 24;
}

}  // namespace quor::test
