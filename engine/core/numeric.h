// Range limits and finite checks. Each clamp's name says where a value that is not finite goes:
//   clamp_nan_low        NaN → lo, +inf → hi, −inf → lo (an infinity goes to the nearer bound);
//   clamp_non_finite_low NaN, +inf and −inf → lo;
//   clamp_non_finite_to  NaN, +inf and −inf → a stated value;
//   clamp_keep_nan       NaN stays NaN, +inf → hi, −inf → lo (for callers that test or replace NaN later).
#pragma once

#include <cmath>

namespace quor {

/// v limited to lo..hi; NaN → lo, +inf → hi, −inf → lo.
inline double clamp_nan_low(double v, double lo, double hi) {
    if (std::isnan(v)) return lo;
    return v < lo ? lo : (v > hi ? hi : v);
}
/// 32-bit form of clamp_nan_low.
inline float clamp_nan_low_f(float v, float lo, float hi) {
    if (std::isnan(v)) return lo;
    return v < lo ? lo : (v > hi ? hi : v);
}
/// v limited to lo..hi; any non-finite value (NaN and ±inf) → lo.
inline double clamp_non_finite_low(double v, double lo, double hi) {
    if (!std::isfinite(v)) return lo;
    return v < lo ? lo : (v > hi ? hi : v);
}
/// 32-bit form of clamp_non_finite_low.
inline float clamp_non_finite_low_f(float v, float lo, float hi) {
    if (!std::isfinite(v)) return lo;
    return v < lo ? lo : (v > hi ? hi : v);
}
/// v limited to lo..hi; any non-finite value → `non_finite`.
inline double clamp_non_finite_to(double v, double lo, double hi, double non_finite) {
    if (!std::isfinite(v)) return non_finite;
    return v < lo ? lo : (v > hi ? hi : v);
}
/// v limited to lo..hi; NaN is returned as it is, +inf → hi, −inf → lo.
inline double clamp_keep_nan(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
/// clamp_non_finite_low(v, 0, 1).
inline double clamp01_non_finite_low(double v) { return clamp_non_finite_low(v, 0.0, 1.0); }

/// `value` when finite, otherwise `fallback` (a field's default: what a reader would store).
inline double finite_or(double value, double fallback = 0.0) { return std::isfinite(value) ? value : fallback; }
/// 32-bit float widened to double, non-finite mapped to `fallback` (0.48f is 0.47999998927116394).
inline double widened_or(float value, double fallback = 0.0) {
    return std::isfinite(value) ? static_cast<double>(value) : fallback;
}

}  // namespace quor
