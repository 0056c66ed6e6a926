// Goal-net cloth impact: five mass-spring panels of 13 x 9 vertices (585 in all) driven by delayed
// impulses around the contact point, stepped at 0.01 s. Pure and deterministic.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quor::jov {

/// One shot into the net.
struct GoalNetImpactParams {
    std::string goal_style = "broadcast";
    std::string net_system = "balanced";
    std::string contact_panel = "back";  ///< "back", "side" or "top"; anything else hits the back
    double shot_speed_mps = 31.5;
    double impact_height_m = 2.15;
    double impact_lateral_m = 2.65;      ///< along z from the goal centre
    double impact_strength = 1.0;        ///< share of the push that reaches the net, 0..1
    double duration_s = 1.8;             ///< simulated time, 0.2..4 s

    friend bool operator==(const GoalNetImpactParams&, const GoalNetImpactParams&) = default;
};

/// What the net did.
struct GoalNetImpactTelemetry {
    std::string goal_style = "broadcast";
    std::string net_system = "balanced";
    std::string contact_panel = "back";
    double shot_speed_mps = 0.0;          ///< after clamping
    double impact_energy01 = 0.0;
    double depth_at_impact_m = 1.08;
    double peak_pocket_bulge_m = 0.0;     ///< largest displacement of any panel
    double peak_back_disp_m = 0.0;
    double peak_side_near_disp_m = 0.0;
    double peak_side_far_disp_m = 0.0;
    double peak_top_disp_m = 0.0;
    double peak_bottom_disp_m = 0.0;
    double peak_sway_m = 0.0;
    double settle_time_s = 0.0;           ///< end of the last step in which anything moved
    std::int32_t total_vertices = 0;
    std::int32_t active_panel_count = 0;  ///< panels whose peak displacement exceeds 1 mm
    std::array<double, 13> back_bulge_profile{};  ///< peak of each column of the back panel's middle row

    friend bool operator==(const GoalNetImpactTelemetry&, const GoalNetImpactTelemetry&) = default;
};

/// Simulates the impact; every input is clamped or mapped to a valid value, so it never fails.
GoalNetImpactTelemetry simulate_goal_net_impact(const GoalNetImpactParams& params);

}  // namespace quor::jov
