// Summaries of per-frame timings shared by the frame benchmarks.
#pragma once

#include <algorithm>
#include <vector>

namespace quor::bench {

/// Mean of the samples in milliseconds; 0 without samples.
inline double mean_ms(const std::vector<double>& ms) {
    double sum = 0.0;
    for (const double v : ms) sum += v;
    return ms.empty() ? 0.0 : sum / static_cast<double>(ms.size());
}

/// Upper median of the samples in milliseconds; 0 without samples.
inline double median_ms(std::vector<double> ms) {
    if (ms.empty()) return 0.0;
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace quor::bench
