// Summaries of per-frame timings shared by the frame benchmarks.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace quor::bench {

/// Mean of the samples in milliseconds; 0 without samples.
inline double mean_ms(const std::vector<double>& ms) {
    double sum = 0.0;
    for (const double v : ms) sum += v;
    return ms.empty() ? 0.0 : sum / static_cast<double>(ms.size());
}

/// Upper median of the samples, whatever they count; 0 without samples.
inline double median(std::vector<double> samples) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

/// Upper median of the samples in milliseconds; 0 without samples.
inline double median_ms(std::vector<double> ms) { return median(std::move(ms)); }

}  // namespace quor::bench
