// Range holds of the presentation rules, with the bound order the camera and broadcast rules state.
#pragma once

#include <cmath>

namespace quor::jov {

/// v held to [lo, hi], upper bound first: lo wins when lo > hi; a NaN gives way to the bounds.
inline double hold_upper_first(double v, double lo, double hi) { return std::fmax(std::fmin(v, hi), lo); }
/// v held to [lo, hi], lower bound first: hi wins when lo > hi; a NaN gives way to the bounds.
inline double hold_lower_first(double v, double lo, double hi) { return std::fmin(std::fmax(v, lo), hi); }

/// Value 0..15 of an ASCII hexadecimal digit (either case), -1 for any other byte.
constexpr int hex_digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace quor::jov
