// Helpers of the career and club lab tests: the preview entities of a tag (shared with the presentation lab
// tests) and snapshot cut checks.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/jov/rules/presentation_labs/lab_test_support.h"

namespace quor::career_labs_test {

using lab_test::named;
using lab_test::tagged;

/// Little-endian i32 at `pos` of the bytes.
inline std::int32_t i32_at(const std::vector<std::uint8_t>& bytes, std::size_t pos) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[pos]) | (std::uint32_t{bytes[pos + 1]} << 8) |
                                     (std::uint32_t{bytes[pos + 2]} << 16) | (std::uint32_t{bytes[pos + 3]} << 24));
}

}  // namespace quor::career_labs_test
