// Configuration of the match broadcast lab: goal cameras, the offside judge's inputs, the commentary
// gate's clock and the turf probe. Open fields; evaluators clamp what they read. The config is also the settings
// half of the lab's workspace group record; the other half holds what the lab shows beside it (the station's field
// of view, the offside verdict's marginal flag, the commentary gate's answer and the turf's figures). The field
// tables (match_broadcast_fields.h) name each group key, its read and write rules, the payload's keys and the
// page's hints.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/config_and_shown.h"

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kMatchBroadcastPresetIds{
    "goal-celebration-box-high", "var-marginal-offside", "w12-post-goal-silence", "halisaha-3g-turf-audit"};
/// The seven broadcast stations, in the combo's order.
inline constexpr std::string_view kBroadcastStationIds[] = {"main",       "box-high", "reverse-high", "goal-high",
                                                            "corner-low", "goal-low", "pitchside-low"};
/// The six replay angles, in the combo's order.
inline constexpr std::string_view kBroadcastReplayAngleIds[] = {"broadcast", "behindGoal", "reverse",
                                                                "low",       "corner",     "trail"};
/// The nineteen commentary cues, in the order of the cue catalogue.
inline constexpr std::string_view kCommentaryCueIds[] = {
    "penaltyMissed", "save",     "nearPost",      "substitution", "oneMinuteTied",  "longShot",      "shot",
    "boxEntryExciting", "freeKickClose", "freeKickLong", "cross", "boxEntry", "longPass", "wingLeft",
    "wingRight",     "interception", "misplacedPass", "attackStarter", "backPass"};

struct MatchBroadcastOffsideTurfConfig {
    std::string preset_id = "goal-celebration-box-high";  ///< preset last applied
    std::string station_id = "box-high";                   ///< broadcast station
    std::string replay_angle = "behindGoal";               ///< replay angle
    std::int32_t plan_variant = 0;                         ///< goal camera plan variant
    bool short_plan = false;
    double half_length_m = 52.5;
    double half_width_m = 34.0;
    double focus_x = 41.5;                                 ///< goal action point along the pitch
    double focus_lateral = 6.5;                            ///< goal action point across the pitch
    std::int32_t broadcast_side = 1;                       ///< sign picks the main camera side
    std::int32_t attack_direction = 1;                     ///< sign picks the attacked goal
    double offside_margin_m = 0.23;
    double start_offside_m = 0.02;
    double receiver_advance_m = 0.34;
    double line_shift_m = -0.05;
    std::int32_t body_part = 8;
    std::int32_t interference = 1;
    std::int32_t line_reference = 2;
    double offside_line_x = 34.2;                          ///< offside line along the pitch
    std::string commentary_cue = "save";                   ///< W12 cue to gate
    std::int32_t now_ms = 45000;
    std::int32_t last_any_ms = 38000;
    std::int32_t last_same_kind_ms = 20000;
    std::int32_t last_goal_ms = 10000;
    std::int32_t window_count = 1;
    bool commentary_enabled = true;
    double turf_probe_u = 0.125;

    friend bool operator==(const MatchBroadcastOffsideTurfConfig&, const MatchBroadcastOffsideTurfConfig&) = default;
};

/// What the match broadcast lab shows beside its settings, as its workspace group holds it.
struct MatchBroadcastShown {
    float station_fov_deg = 8.4f;           ///< the active station's field of view
    bool offside_marginal = true;           ///< the offside verdict is a marginal one
    bool commentary_allowed = true;         ///< the commentary gate lets the cue through
    std::int32_t turf_roll_count = 4;       ///< the turf's rolls
    std::int32_t turf_staged_bytes = 1409408;  ///< the turf's staged texture bytes

    bool operator==(const MatchBroadcastShown&) const = default;
};

/// The lab's workspace group record: the config and what the lab showed when it was copied.
using MatchBroadcastGroupRecord = ConfigAndShown<MatchBroadcastOffsideTurfConfig, MatchBroadcastShown>;

}  // namespace quor::jov
