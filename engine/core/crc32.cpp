#include "engine/core/crc32.h"

#include <libdeflate.h>

namespace quor {

std::uint32_t crc32_ieee(std::span<const std::uint8_t> bytes) {
    // libdeflate takes a size_t length and folds with carry-less multiplication where the CPU has it.
    return libdeflate_crc32(0, bytes.data(), bytes.size());
}

std::uint32_t crc32_ieee_update(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
    return libdeflate_crc32(crc, bytes.data(), bytes.size());
}

}  // namespace quor
