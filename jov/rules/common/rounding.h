// Rounding with halves away from zero, the rule models' one rounding rule.
#pragma once

#include <cmath>
#include <cstdint>

namespace quor::jov {

/// Nearest integer value, halves away from zero (2.5 → 3, −2.5 → −3); NaN and infinities pass through.
inline double round_half_away(double value) { return std::round(value); }

/// Rounded to `decimals` places (0..9) as round(value × 10^decimals) / 10^decimals, halves away from zero.
inline double round_half_away_to(double value, int decimals) {
    static constexpr double kScale[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const int d = decimals < 0 ? 0 : (decimals > 9 ? 9 : decimals);
    return std::round(value * kScale[d]) / kScale[d];
}

}  // namespace quor::jov
