/*
 * Holds the reference metric table and the arithmetic that grades an observed statistic from 0 to
 * 100. Both scorers reduce their inputs to a distance counted in deviations and hand it to one
 * shared ramp, so z-metrics and rate bands are graded on the same scale. The scorers take plain
 * numbers and do not look at a metric's kind or its report-only flag, so the caller picks the
 * scorer and leaves report-only rows out. No function keeps state, so they can be called in any
 * order.
 */
#include "jov/rules/match_physics/literature_realism.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quor::jov {
namespace {

// clang-format off
constexpr std::array<RealismLiteratureMetricCpp, 32> kMetrics = {{
    {"pass_completion", "decision", "S", "", 0.8, 0.045, "high", false},
    {"pass_length_mean", "decision", "S", "", 19.0, 2.0, "medium", false},
    {"long_pass_share", "decision", "S", "", 0.11, 0.03, "medium", false},
    {"long_pass_completion", "decision", "S", "", 0.55, 0.07, "low", false},
    {"forward_pass_share", "decision", "S", "", 0.36, 0.05, "low", false},
    {"backward_pass_share", "decision", "S", "", 0.2, 0.05, "low", false},
    {"progressive_pass_share", "decision", "S", "", 0.1, 0.03, "low", false},
    {"crosses_per_100_passes", "decision", "S", "", 3.0, 1.0, "low", false},
    {"cross_completion", "decision", "S", "", 0.23, 0.05, "medium", false},
    {"passes_per_sequence", "decision", "S", "", 3.6, 0.9, "low", false},
    {"sequence_shot_share", "decision", "S", "", 0.1, 0.03, "low", false},
    {"shot_distance_mean", "decision", "S", "", 18.0, 1.5, "medium", false},
    {"shots_inside_box_share", "decision", "S", "", 0.61, 0.05, "medium", false},
    {"width_in_possession", "shape", "S", "", 47.0, 4.0, "low", false},
    {"width_out_of_possession", "shape", "S", "", 38.0, 4.0, "low", false},
    {"length_in_possession", "shape", "S", "", 42.0, 5.0, "low", false},
    {"length_out_of_possession", "shape", "S", "", 34.0, 4.0, "low", false},
    {"line_height_out_of_possession", "shape", "S", "", 33.0, 5.0, "low", false},
    {"both_flanks_share", "shape", "S", "", 0.0, 1.0, "low", true},
    {"ppda", "press", "S", "", 10.5, 2.2, "low", false},
    {"tackles_per_inplay_min", "press", "R", "", 0.31, 0.06, "low", false},
    {"carrier_pressure_share", "press", "S", "", 0.0, 1.0, "low", true},
    {"final_third_recovery_share", "press", "S", "", 0.0, 1.0, "low", true},
    {"goals_per_shot", "stats", "S", "", 0.105, 0.02, "high", false},
    {"on_target_share", "stats", "S", "", 0.34, 0.035, "high", false},
    {"save_pct", "stats", "S", "", 0.7, 0.05, "high", false},
    {"passes_per_inplay_min", "stats", "R", "", 17.3, 2.0, "medium", false},
    {"goals_per_match", "stats", "C", "goals", 2.7, 0.5, "high", false},
    {"shots_per_match", "stats", "C", "shots", 25.0, 4.0, "high", false},
    {"corners_per_match", "stats", "C", "corners", 10.0, 1.8, "high", false},
    {"fouls_per_match", "stats", "C", "fouls", 24.0, 4.0, "high", false},
    {"yellow_cards_per_match", "stats", "C", "yellowCards", 4.0, 1.0, "medium", false},
}};
// clang-format on

struct Kappa {
    std::string_view key;
    double factor;
};
// The keys must match the compression_key texts of the "C" rows exactly. A count key without an
// entry here keeps its target uncompressed.
constexpr std::array<Kappa, 5> kKappas = {
    {{"goals", 0.93}, {"shots", 0.8}, {"corners", 0.7}, {"fouls", 0.42}, {"yellowCards", 0.5}}};

// The two early returns pin the flat ends; between them the score falls by a third of 100 per
// deviation, so z = 2.5 gives (4 - 2.5) * 100 / 3 = 50.
double score_from_z(double z) {
    if (z <= 1.0) return 100.0;
    if (z >= 4.0) return 0.0;
    return std::clamp((4.0 - z) * 100.0 / 3.0, 0.0, 100.0);
}

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run and nothing
// is copied.
std::span<const RealismLiteratureMetricCpp> all_realism_literature_v0_metrics() { return kMetrics; }

double realism_confidence_weight(std::string_view confidence) {
    if (confidence == "high") return 1.0;
    if (confidence == "medium") return 0.7;
    return 0.35;
}

double realism_kappa_for_key(std::string_view key) {
    for (const Kappa& k : kKappas)
        if (k.key == key) return k.factor;
    return 1.0;
}

double score_realism_z_metric(double observed, double target, double reference_sd, double sample_sd) {
    // The two deviations are combined as variances. The 1e-12 floor keeps sigma at 1e-6 or more,
    // so two zero deviations cannot divide by zero. With target 0.8, reference deviation 0.045 and
    // no sample deviation, an observed 0.89 is 2 deviations off and scores about 66.7.
    const double sigma = std::sqrt(std::max(reference_sd * reference_sd + sample_sd * sample_sd, 1e-12));
    return score_from_z(std::abs(observed - target) / sigma);
}

double score_realism_rate_band(double observed, double low, double tolerance) {
    // The upper edge scales with low, so low must not be negative or the band would turn inside
    // out. For low 17.3 it is 24.22.
    const double high = low * 1.4;
    double distance = 0.0;
    if (observed < low) distance = low - observed;
    else if (observed > high) distance = observed - high;
    // Full marks reach one tolerance beyond either edge. With low 17.3 and tolerance 2, an
    // observed 14.3 lies 3 below, which is 1.5 tolerances and scores about 83.3.
    return score_from_z(distance / std::max(tolerance, 0.000001));
}

// Only the target is scaled: 25 shots become 25 * 0.8 = 20.
double compute_realism_compressed_target(double target, std::string_view key) {
    return target * realism_kappa_for_key(key);
}

}  // namespace quor::jov
