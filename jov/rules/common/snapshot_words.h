// Field helpers of the hand-laid binary snapshots (the ones whose layout a field table cannot describe):
// texts with their own length cap, flag words of which only the lowest byte is read, and values stored
// as the low 32 bits of a rounded 64-bit integer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace quor::jov {

/// Reads a u32 length of at most `cap` and that many bytes into `out`; false (out unchanged) when the
/// length is above the cap or any byte is missing.
bool read_str_capped(const std::uint8_t* data, std::size_t size, std::size_t& pos, std::uint32_t cap,
                     std::string& out);
/// Reads a u32 flag word and sets the flags from bits 0.. of its lowest byte (at most 8 flags); false when
/// fewer than 4 bytes remain.
bool read_low_byte_flags(const std::uint8_t* data, std::size_t size, std::size_t& pos,
                         std::initializer_list<bool*> flags);
/// The flags as bits 0.. of a word.
std::uint32_t flag_bits(std::initializer_list<bool> flags);
/// value × scale rounded half away from zero as a 64-bit integer (NaN → 0, beyond the range saturated),
/// then its low 32 bits as a signed value.
std::int32_t rounded_low32(double value, double scale = 1.0);

}  // namespace quor::jov
