// Range limits of the rule models: a value that is not finite becomes the lower bound unless told otherwise.
#pragma once

#include <cmath>

namespace quor::jov {

/// v limited to lo..hi; NaN → lo, +inf → hi, −inf → lo.
inline double clamp_range(double v, double lo, double hi) {
    if (std::isnan(v)) return lo;
    return v < lo ? lo : (v > hi ? hi : v);
}
/// v limited to lo..hi; any non-finite value (NaN and ±inf) → lo, the rule models' default rule.
inline double clamp_finite(double v, double lo, double hi) {
    if (!std::isfinite(v)) return lo;
    return v < lo ? lo : (v > hi ? hi : v);
}
/// v limited to lo..hi; any non-finite value → `non_finite`.
inline double clamp_finite_or(double v, double lo, double hi, double non_finite) {
    if (!std::isfinite(v)) return non_finite;
    return v < lo ? lo : (v > hi ? hi : v);
}
/// clamp_finite(v, 0, 1).
inline double clamp01(double v) { return clamp_finite(v, 0.0, 1.0); }
/// 32-bit form of clamp_finite.
inline float clamp_finite_f(float v, float lo, float hi) {
    if (!std::isfinite(v)) return lo;
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace quor::jov
