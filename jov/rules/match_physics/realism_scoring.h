// Scoring of an observed match against the "wyscout.v1" card: per-metric rows, four weighted groups
// (decision, shape, press, stats) and one overall score out of 100.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "jov/rules/match_physics/realism_card.h"

namespace quor::jov {

/// One scored (or listed) card metric.
struct RealismMetricScoreRow {
    std::string key;
    std::string label;
    std::uint8_t group = 0;
    std::uint8_t kind = 0;
    std::uint8_t info_only = 0;
    std::uint8_t scored = 0;     ///< 1 when the row contributed to the scores
    double home_value = 0.0;
    double away_value = 0.0;
    double match_value = 0.0;
    double target = 0.0;         ///< reference mean used, after timebase scaling
    double z = 0.0;              ///< distance in standard deviations (larger team's for per-team rows)
    double score = 0.0;          ///< 0 to 100
};

/// The scores of one observation.
struct RealismScoreReport {
    std::string model_id = "wyscout.v1";
    double overall = 0.0;
    double decision = 0.0;
    double shape = 0.0;
    double press = 0.0;
    double stats = 0.0;
    double in_play_min_per_match = 0.0;
    double release_dwell_median_s = 0.0;
    std::int32_t scored_metrics = 0;
    std::vector<RealismMetricScoreRow> rows;  ///< always 32, card order
};

/// Scores the observation against the card.
RealismScoreReport evaluate_wyscout_v1_realism(const RealismMatchObservation& observation);

/// q-quantile (q held to [0, 1]) of a six-bin histogram over `edges`; -1 when the histogram is empty.
/// Negative counts count as 0.
double realism_bin_quantile(const std::array<std::int32_t, 6>& counts, const std::array<double, 6>& edges,
                            double q);

}  // namespace quor::jov
