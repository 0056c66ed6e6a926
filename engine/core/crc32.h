// CRC-32 of IEEE 802.3, the checksum of archives, datagrams and save files.
#pragma once

#include <cstdint>
#include <span>

namespace quor {

/// CRC-32 of IEEE 802.3 (reflected 0xEDB88320, preset and final xor 0xFFFFFFFF); 0 for an empty span.
std::uint32_t crc32_ieee(std::span<const std::uint8_t> bytes);
/// The CRC-32 of earlier bytes whose CRC-32 is `crc` followed by `bytes`; start from 0.
std::uint32_t crc32_ieee_update(std::uint32_t crc, std::span<const std::uint8_t> bytes);

}  // namespace quor
