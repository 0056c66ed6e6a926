// Ball-surface physics of the goal-net lab: scale factors for five balls on seven pitch conditions in
// six weathers, shot speed by kind, rolling drag and how much planar speed a bounce keeps.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// Combined factors of one ball on one pitch in one weather.
struct BallSurfaceCombinedPhysics {
    std::string ball_physics_id = "modern-match";
    std::string pitch_condition = "pristine";
    std::string weather = "sunny";
    std::string physics_model = "v3-aero";
    std::int32_t mass_grams = 430;
    double kick_speed_scale = 1.0;
    double air_drag_scale = 1.0;
    double curve_scale = 1.0;
    double bounce_scale = 1.0;
    double roll_resistance_scale = 1.0;
    double grip_scale = 1.0;
};

/// Canonical football constants, in their stored order; nothing in the system reads them.
struct CanonicalFootballPhysics {
    std::array<double, 20> values;
};

/// One of the five ball ids, else "modern-match".
std::string normalize_ball_physics_id_v2(std::string_view id);
/// Factors of the ball on the pitch in the weather; unknown ids fall back, the model to "v3-aero".
BallSurfaceCombinedPhysics combine_ball_surface_physics_v2(std::string_view ball_physics_id,
                                                           std::string_view pitch_condition,
                                                           std::string_view weather,
                                                           std::string_view physics_model);
/// Shot speed (m/s) of a shot kind at a power and strike quality (both held to 0..1).
double football_shot_speed_mps(double power01, double quality01, std::string_view shot_kind, bool power_boost);
/// Rolling drag coefficient at a ball speed: 0.9 at low speed, towards 0.066 at high speed.
double football_ground_roll_drag(double speed_mps);
/// Share of planar speed a bounce keeps; never below 5/7.
double football_ground_bounce_planar_damping(double normal_speed_mps, double planar_speed_mps, double bounce_scale);
/// The one immutable record of canonical constants.
const CanonicalFootballPhysics& canonical_football_physics();

}  // namespace quor::jov
