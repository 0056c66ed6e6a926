// Little-endian fields in byte buffers (archives, datagrams, WAV files): one plain copy on a little-endian
// host, bytes in order elsewhere.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace quor::le {

// Copies numbers to and from byte buffers with the lowest byte first, so 0x1234 is stored as 34 12
// on every host. The templates do the work, and the named functions fix the width. Bytes are
// copied one by one or with memcpy, so p needs no alignment, but it must have room for sizeof(T)
// bytes, as nothing checks this.
template <typename T>
inline void store(std::uint8_t* p, T v) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &v, sizeof(T));
    } else {
        for (std::size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

template <typename T>
inline T load(const std::uint8_t* p) {
    T v = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&v, p, sizeof(T));
    } else {
        for (std::size_t i = 0; i < sizeof(T); ++i) v |= static_cast<T>(static_cast<T>(p[i]) << (8 * i));
    }
    return v;
}

inline void store_u16(std::uint8_t* p, std::uint16_t v) { store(p, v); }
inline void store_u32(std::uint8_t* p, std::uint32_t v) { store(p, v); }
inline void store_u64(std::uint8_t* p, std::uint64_t v) { store(p, v); }
// Floats travel as their bit pattern, because the shifts in store work only on integers; NaN
// payloads and -0.0 keep their bits.
inline void store_f32(std::uint8_t* p, float v) { store(p, std::bit_cast<std::uint32_t>(v)); }
inline void store_f64(std::uint8_t* p, double v) { store(p, std::bit_cast<std::uint64_t>(v)); }

inline std::uint16_t load_u16(const std::uint8_t* p) { return load<std::uint16_t>(p); }
inline std::uint32_t load_u32(const std::uint8_t* p) { return load<std::uint32_t>(p); }
inline std::uint64_t load_u64(const std::uint8_t* p) { return load<std::uint64_t>(p); }
inline float load_f32(const std::uint8_t* p) { return std::bit_cast<float>(load_u32(p)); }
inline double load_f64(const std::uint8_t* p) { return std::bit_cast<double>(load_u64(p)); }

}  // namespace quor::le
