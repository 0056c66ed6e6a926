// "literature.v0": 32 match statistics with targets from football literature, the z and rate-band scores
// against them, and the compression of count targets for shorter simulated matches.
#pragma once

#include <span>
#include <string_view>

namespace quor::jov {

inline constexpr std::string_view kRealismRefLitSchema = "jov-realism-reference/1";
inline constexpr std::string_view kRealismRefLitId = "literature.v0";

/// One reference metric.
struct RealismLiteratureMetricCpp {
    std::string_view key;
    std::string_view group;            ///< "decision", "shape", "press", "stats"
    std::string_view kind;             ///< "S" z-metric, "R" rate band, "C" compressed per-match count
    std::string_view compression_key;  ///< count key of a "C" metric; empty otherwise
    double target = 0.0;
    double sd = 0.0;                   ///< standard deviation or tolerance
    std::string_view confidence;       ///< "high", "medium", "low"
    bool report_only = false;          ///< reported, never scored
};

/// The 32 reference metrics in table order.
std::span<const RealismLiteratureMetricCpp> all_realism_literature_v0_metrics();
/// "high" 1.0, "medium" 0.7, anything else 0.35.
double realism_confidence_weight(std::string_view confidence);
/// Compression factor of a count key ("goals" 0.93 ... any other 1.0).
double realism_kappa_for_key(std::string_view key);
/// 100 up to one deviation, 0 from four, linear in between.
double score_realism_z_metric(double observed, double target, double reference_sd, double sample_sd);
/// Score against the band low .. 1.4 low with the tolerance as deviation.
double score_realism_rate_band(double observed, double low, double tolerance);
/// target x kappa of the key.
double compute_realism_compressed_target(double target, std::string_view key);

}  // namespace quor::jov
