// Pitch surface settings: mowing stripes, grass, condition, lines, weather, time of day and ball physics.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor {

/// The text settings of a pitch plus grass feel, texture size and noise seed; ids are normalised on use.
struct PitchSurfaceParams {
    std::string mowing_style = "broadcast";
    std::string grass_style = "stadium";
    std::string condition = "pristine";
    std::string line_color = "white";
    std::string weather = "sunny";
    std::string time_of_day = "afternoon";
    float grass_feel = 0.85f;          ///< turf grain, sheen and relief, used held to 0..1
    std::uint32_t texture_size = 256;  ///< used held to 64..512
    std::uint32_t seed = 2027;         ///< seed of the turf noise
};

/// Ball and footing factors derived from the surface.
struct PitchPhysicsModifiers {
    float ball_drag = 0.62f;
    float bounce = 0.64f;
    float wetness = 0.0f;     ///< 0..1
    float snow_cover = 0.0f;  ///< 0..1
    float mud_amount = 0.0f;  ///< 0..1
    float fatigue_multiplier = 1.0f;
};

/// Three colour channels in 0..1.
struct PitchRgb01 {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

/// Canonical mowing style id (aliases applied; "broadcast" for anything unknown).
std::string normalize_pitch_style_id(std::string_view id);
/// Canonical grass style id ("stadium" for anything unknown).
std::string normalize_grass_style_id(std::string_view id);
/// Canonical condition id ("pristine" for anything unknown).
std::string normalize_pitch_condition_id(std::string_view id);
/// Canonical line colour id ("white" for anything unknown).
std::string normalize_pitch_line_color_id(std::string_view id);
/// Canonical weather id ("sunny" for anything unknown).
std::string normalize_jov_weather_id(std::string_view id);
/// Canonical time of day id ("afternoon" for anything unknown).
std::string normalize_jov_time_of_day_id(std::string_view id);

/// How strongly a mowing style's stripes show: 0.35, 0.4 or 1.
float pitch_mowing_pattern_strength(std::string_view style);
/// Stripe shade 0..1 of a mowing style at pitch coordinates u, v.
float sample_pitch_mowing_pattern(std::string_view style, float u, float v);
/// Colour of the pitch lines.
PitchRgb01 pitch_line_rgb01(std::string_view line_color);
/// Ball and footing modifiers of the condition, weather and time of day.
PitchPhysicsModifiers compute_pitch_physics_modifiers(const PitchSurfaceParams& params);

}  // namespace quor
