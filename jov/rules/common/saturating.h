// 64-bit arithmetic that saturates to the target type, and double → integer mapping (NaN → 0, clamped).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace quor::jov {

/// The 64-bit value clamped into int32.
constexpr std::int32_t saturate_i32(std::int64_t v) {
    return v < INT32_MIN ? INT32_MIN : (v > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(v));
}
/// The 64-bit value clamped into uint32 (negatives give 0).
constexpr std::uint32_t saturate_u32(std::int64_t v) {
    return v < 0 ? 0u : (v > static_cast<std::int64_t>(UINT32_MAX) ? UINT32_MAX : static_cast<std::uint32_t>(v));
}
/// a + b saturated to int32.
constexpr std::int32_t add_sat_i32(std::int32_t a, std::int32_t b) {
    return saturate_i32(static_cast<std::int64_t>(a) + b);
}
/// a − b saturated to int32.
constexpr std::int32_t sub_sat_i32(std::int32_t a, std::int32_t b) {
    return saturate_i32(static_cast<std::int64_t>(a) - b);
}
/// a × b saturated to int32.
constexpr std::int32_t mul_sat_i32(std::int32_t a, std::int32_t b) {
    return saturate_i32(static_cast<std::int64_t>(a) * b);
}
/// a + b saturated to uint32.
constexpr std::uint32_t add_sat_u32(std::uint32_t a, std::uint32_t b) {
    return saturate_u32(static_cast<std::int64_t>(a) + b);
}
/// a + b saturated to int64.
constexpr std::int64_t add_sat_i64(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
    return r;
}
/// a − b saturated to int64.
constexpr std::int64_t sub_sat_i64(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? INT64_MAX : INT64_MIN;
    return r;
}
/// a × b saturated to int64.
constexpr std::int64_t mul_sat_i64(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) return ((a < 0) != (b < 0)) ? INT64_MIN : INT64_MAX;
    return r;
}

/// Double → int64 truncating toward zero; NaN → 0, out of range clamped.
inline std::int64_t double_to_i64(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 9223372036854775807.0) return INT64_MAX;
    if (v <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<std::int64_t>(v);
}
/// Double → int32 truncating toward zero; NaN → 0, out of range clamped.
inline std::int32_t double_to_i32(double v) { return saturate_i32(double_to_i64(v)); }
/// Double → uint32 truncating toward zero; NaN and negatives → 0, above range clamped.
inline std::uint32_t double_to_u32(double v) { return saturate_u32(double_to_i64(v)); }
/// Nearest int32 with halves away from zero; NaN → 0, clamped.
inline std::int32_t round_to_i32(double v) { return double_to_i32(std::round(v)); }
/// Nearest int64 with halves away from zero; NaN → 0, clamped.
inline std::int64_t round_to_i64(double v) { return double_to_i64(std::round(v)); }

}  // namespace quor::jov
