/*
 * Builds on read_u32 for length and flag words, moving the same caller-held pos. Flags are matched
 * by position alone, so a list given to flag_bits and the one given to read_low_byte_flags need
 * the same order.
 */
#include "jov/rules/common/snapshot_words.h"

#include <cmath>
#include <limits>

#include "jov/rules/common/snapshot_io.h"

namespace quor::jov {

bool read_str_capped(const std::uint8_t* data, std::size_t size, std::size_t& pos, std::uint32_t cap,
                     std::string& out) {
    std::uint32_t length = 0;
    // The subtraction cannot wrap, since a successful read_u32 leaves pos at or below size.
    if (!read_u32(data, size, pos, length) || length > cap || size - pos < length) return false;
    out.assign(reinterpret_cast<const char*>(data + pos), length);
    pos += length;
    return true;
}

bool read_low_byte_flags(const std::uint8_t* data, std::size_t size, std::size_t& pos,
                         std::initializer_list<bool*> flags) {
    std::uint32_t word = 0;
    if (!read_u32(data, size, pos, word)) return false;
    std::uint32_t bit = 0;
    // A lowest byte of 5 sets three flags to true, false, true; a ninth flag is set to false.
    for (bool* f : flags) {
        *f = bit < 8 && ((word >> bit) & 1u) != 0;
        ++bit;
    }
    return true;
}

std::uint32_t flag_bits(std::initializer_list<bool> flags) {
    std::uint32_t word = 0, bit = 0;
    for (const bool f : flags) {
        // Shifting a 32-bit word by 32 or more is undefined, so later flags are dropped.
        if (bit < 32) word |= static_cast<std::uint32_t>(f ? 1u : 0u) << bit;
        ++bit;
    }
    return word;
}

std::int32_t rounded_low32(double value, double scale) {
    const double r = std::round(value * scale);
    std::int64_t whole = 0;
    // NaN and huge values are sorted out first because casting them to int64 is undefined.
    if (std::isnan(r))
        whole = 0;
    else if (r >= 9.2e18)
        whole = std::numeric_limits<std::int64_t>::max();
    else if (r <= -9.2e18)
        whole = std::numeric_limits<std::int64_t>::min();
    else
        whole = static_cast<std::int64_t>(r);
    // Keeps the low half by wrapping, not clamping: 3000000000 becomes -1294967296, and the
    // saturated maximum becomes -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole)));
}

}  // namespace quor::jov
