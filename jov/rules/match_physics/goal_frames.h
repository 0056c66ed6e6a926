// Goal frame styles and net systems of the goal-net lab, with id fallbacks, the net depth at a height and
// the share of a ball's push that one net panel passes to another.
// Lab goal geometry: goal line x = 52.5, x towards the back of the net, y up, z across the mouth.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quor::jov {

inline constexpr double kGoalLineX = 52.5;
inline constexpr double kGoalHeightM = 2.5755555555555554;     ///< 2.44 x 19/18
inline constexpr double kGoalHalfWidthM = 3.8633333333333337;  ///< 3.66 x 19/18
inline constexpr double kNetBottomY = -0.14;                   ///< the net hangs from here to the bar
inline constexpr double kNetSpanM = 2.7155555555555555;        ///< kGoalHeightM + 0.14

/// One goal frame style.
struct GoalStyleSpec {
    std::string_view id;
    std::string_view post_shape;    ///< "round" or "square"
    std::string_view architecture;  ///< frame architecture id
    std::uint32_t post_color = 0;   ///< 0xRRGGBB
    double roughness = 0.0;
    double metallic = 0.0;
    double top_depth_m = 0.0;       ///< net depth behind the line at the crossbar
    double bottom_depth_m = 0.0;    ///< net depth behind the line at the ground
};

/// One net system: mesh pattern and the cloth constants of the impact simulation.
struct GoalNetSystemSpec {
    std::string_view id;
    std::string_view pattern;  ///< "square", "hex", "diamond" or "braided"
    double cell_size_m = 0.0;
    double impulse_gain = 0.0;
    double spread_radius_m = 0.0;
    double limit_scale = 0.0;
    double spring_stiffness = 0.0;
    double damping = 0.0;
    double rest_force = 0.0;
    double delay_per_m = 0.0;  ///< seconds per metre from the contact point
};

/// The 11 goal styles, in catalogue order.
std::span<const GoalStyleSpec> all_goal_styles();
/// The 6 net systems, in catalogue order.
std::span<const GoalNetSystemSpec> all_goal_net_systems();
/// The id when it names a style exactly, else "broadcast".
std::string normalize_goal_style_id(std::string_view id);
/// The id when it names a net system exactly, else "balanced".
std::string normalize_goal_net_system_id(std::string_view id);
/// The style row of that id; the "broadcast" row for an unknown id.
GoalStyleSpec goal_style_spec(std::string_view id);
/// The net system row of that id; the "balanced" row for an unknown id.
GoalNetSystemSpec goal_net_system_spec(std::string_view id);
/// Net depth behind the goal line at a height, held between the bottom and top depths.
double goal_net_depth_at_height(double height_m, std::string_view style_id);
/// Share (0..1) of a push on `contact_panel` that reaches a panel of kind `panel_kind`.
double goal_net_panel_transfer(std::string_view contact_panel, std::string_view panel_kind, double impact_height_m);

}  // namespace quor::jov
