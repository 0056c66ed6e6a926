// The "wyscout.v1" realism reference card (32 metrics) and the observation of a match it is scored on.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace quor::jov {

/// One metric of the reference card.
struct RealismMetricSpec {
    std::string_view key;        ///< stable snake_case id
    std::string_view label;      ///< Turkish display label
    std::uint8_t group = 0;      ///< 0 decision, 1 shape, 2 press, 3 stats
    std::uint8_t kind = 0;       ///< 0 per team, 1 per in-play minute, 2 count per match
    std::string_view unit;       ///< "share", "m", "per100", "count", "ratio", "per_min", "per_match"
    double mean = 0.0;           ///< reference population mean
    double sd = 0.0;             ///< reference population standard deviation
    double item_sd = 0.0;        ///< sd of one item for means of items; 0 otherwise
    std::string_view count_key;  ///< match count name of a per-match metric; empty otherwise
    std::uint8_t weight_tier = 0;  ///< 0 full, 1 reduced, 2 low
    std::uint8_t info_only = 0;    ///< 1: listed, never scored
};

/// Lower edges (seconds) of the six ball-release dwell bins; the last bin reaches 4.0.
inline constexpr std::array<double, 6> kRealismReleaseBinEdges = {0.0, 0.5, 1.0, 1.5, 2.0, 3.0};

/// What one team produced in a match.
struct RealismSideObservation {
    std::int32_t passes = 0;
    std::int32_t passes_completed = 0;
    double pass_length_total_m = 0.0;
    std::int32_t long_passes = 0;
    std::int32_t long_passes_completed = 0;
    std::int32_t forward_passes = 0;
    std::int32_t backward_passes = 0;
    std::int32_t progressive_passes = 0;
    std::int32_t crosses = 0;
    std::int32_t crosses_completed = 0;
    std::int32_t extra_passes = 0;   ///< count only towards the two pass rates
    std::int32_t shots = 0;
    std::int32_t shots_inside_box = 0;
    double shot_distance_total_m = 0.0;
    std::int32_t goals = 0;
    std::int32_t shots_saved = 0;    ///< on-target shots saved by the opposing keeper
    std::int32_t sequences = 0;
    std::int32_t sequences_with_shot = 0;
    double width_in_possession_m = 0.0;
    double width_out_of_possession_m = 0.0;
    double length_in_possession_m = 0.0;
    double length_out_of_possession_m = 0.0;
    double line_height_m = 0.0;
    double both_flanks_share = 0.0;
    double ppda = 0.0;
    std::int32_t tackles = 0;
    double carrier_pressure_share = 0.0;
    double final_third_recovery_share = 0.0;
    std::array<std::int32_t, 6> release_dwell_bins{};  ///< over kRealismReleaseBinEdges

    friend bool operator==(const RealismSideObservation&, const RealismSideObservation&) = default;
};

/// One observed match (or several, by `matches`).
struct RealismMatchObservation {
    double matches = 0.0;
    std::int32_t in_play_ticks = 0;  ///< tenths of a second
    bool real_timebase = false;      ///< ran on the real 90-minute timebase
    RealismSideObservation home;
    RealismSideObservation away;
    std::int32_t goals = 0;
    std::int32_t shots = 0;
    std::int32_t corners = 0;
    std::int32_t fouls = 0;
    std::int32_t yellow_cards = 0;

    friend bool operator==(const RealismMatchObservation&, const RealismMatchObservation&) = default;
};

/// The 32-metric card, in score-row order; one process-wide constant.
std::span<const RealismMetricSpec> all_wyscout_v1_metrics();

/// Observation of a test profile ("arcade-chaos", "park-the-bus", "long-ball-direct"; anything else
/// gives the base observation) on the real or the accelerated timebase.
RealismMatchObservation build_realism_profile_observation(std::string_view profile_id, bool real_timebase);

/// Fixed 32-bit checksum of the card: FNV-1a 32 of its keys joined by line breaks.
std::uint32_t wyscout_v1_card_checksum();

}  // namespace quor::jov
