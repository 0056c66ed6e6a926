// The one 32-bit FNV-1a hash of the rule models (offset basis 2166136261, prime 16777619, byte by byte).
#pragma once

#include <cstdint>
#include <string_view>

namespace quor::jov {

/// FNV-1a offset basis: the hash of the empty text.
inline constexpr std::uint32_t kFnv1aOffset = 2166136261u;
/// FNV-1a prime.
inline constexpr std::uint32_t kFnv1aPrime = 16777619u;

/// Continues a running hash over more bytes (start from kFnv1aOffset).
constexpr std::uint32_t fnv1a_u32_continue(std::uint32_t hash, std::string_view bytes) {
    for (const char c : bytes) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= kFnv1aPrime;
    }
    return hash;
}
/// 32-bit FNV-1a of the text's bytes.
constexpr std::uint32_t fnv1a_u32(std::string_view bytes) { return fnv1a_u32_continue(kFnv1aOffset, bytes); }

/// Tactical plan name for fnv1a_u32.
constexpr std::uint32_t stable_tactical_fnv1a_u32(std::string_view bytes) { return fnv1a_u32(bytes); }
/// Morale model name for fnv1a_u32.
constexpr std::uint32_t morale_fnv1a_u32(std::string_view bytes) { return fnv1a_u32(bytes); }

}  // namespace quor::jov
