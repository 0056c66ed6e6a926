// Explicit fused multiply-adds where the rules state them (the build never contracts on its own).
#pragma once

#include <cmath>
#include <initializer_list>

namespace quor::jov {

/// One term of a weighted sum: weight × input.
struct WeightedTerm {
    double weight;  ///< multiplier
    double input;   ///< value
};

/// Left-to-right weighted sum: the first product rounded once, each further product fused into the
/// running sum (a weight of 1 is then a plain addition, same result). Empty list → 0.
inline double weighted_sum_fma(std::initializer_list<WeightedTerm> terms) {
    double sum = 0.0;
    bool first = true;
    for (const WeightedTerm& t : terms) {
        if (first) {
            sum = t.weight == 1.0 ? t.input : t.weight * t.input;
            first = false;
        } else {
            sum = std::fma(t.weight, t.input, sum);
        }
    }
    return sum;
}
/// (b − a) × t + a as one fused multiply-add, b − a rounded in double first: a at t = 0, b at t = 1.
inline double blend_fma(double a, double b, double t) { return std::fma(b - a, t, a); }
/// a × b + c as one fused multiply-add (alias of std::fma, for reading rules side by side).
inline double mul_add(double a, double b, double c) { return std::fma(a, b, c); }

}  // namespace quor::jov
