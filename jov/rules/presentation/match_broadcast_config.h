// Configuration of the match broadcast lab: goal cameras, the offside judge's inputs, the commentary
// gate's clock and the turf probe. Open fields; evaluators clamp what they read.
#pragma once

#include <cstdint>
#include <string>

namespace quor::jov {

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
};

}  // namespace quor::jov
