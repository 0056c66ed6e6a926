// Pitch lighting and atmosphere: sky colours, fog, sun, floodlights, fatigue and rain for a time of day
// and a weather, from a fixed decision table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// The look of a match at one time of day in one weather (defaults: afternoon, sunny).
struct PitchAtmosphereSolution {
    std::string time_of_day = "afternoon";
    std::string weather = "sunny";
    std::string sky_top_hex = "#4c8ec1";
    std::string sky_mid_hex = "#99bfd4";
    std::string sky_horizon_hex = "#f4b478";
    double fog_near_m = 145.0;
    double fog_far_m = 285.0;
    bool sun_visible = true;
    std::array<double, 3> sun_position{82.0, 36.0, -58.0};  ///< x, y (up), z
    double sun_intensity = 1.95;
    double sun_elevation_deg = 0.0;
    double player_shadow_length_ratio = 0.0;  ///< shadow length per metre of height
    bool floodlights_active = true;
    bool floodlights_cast_shadow = false;
    double floodlight_intensity = 0.414;
    std::uint32_t floodlight_color = 0xFFE8BD;
    double fatigue_multiplier = 1.0;
    double rain_intensity = 0.0;
};

/// Solves the lighting of a time of day and a weather (both normalised first). Never fails.
PitchAtmosphereSolution solve_pitch_lighting_atmosphere(std::string_view time_of_day, std::string_view weather);

}  // namespace quor::jov
