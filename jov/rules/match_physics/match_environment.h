// Text ids of the match environment (pitch condition, weather, time of day, mowing pattern, grass style,
// line colour) with their aliases and fallbacks, plus three derived values. Ids compare byte for byte.
#pragma once

#include <string>
#include <string_view>

namespace quor::jov {

/// A pitch condition id, else "pristine".
std::string normalize_pitch_condition_env(std::string_view id);
/// A weather id ("clear" -> "sunny", "snow" -> "snow-normal"), else "sunny".
std::string normalize_weather_env(std::string_view id);
/// "afternoon", "day" or "night", else "afternoon".
std::string normalize_time_of_day_env(std::string_view id);
/// A mowing pattern id or alias, else "broadcast".
std::string normalize_pitch_style_env(std::string_view id);
/// A grass style id or alias, else "stadium".
std::string normalize_grass_style_env(std::string_view id);
/// A line colour id, else "white".
std::string normalize_pitch_line_color_env(std::string_view id);
/// The line colour as "#rrggbb" (lower case).
std::string pitch_line_color_hex_env(std::string_view id);
/// 1.0 for "rain", 1.6 for "rain-heavy", else 0.
double rain_weather_intensity_env(std::string_view weather);
/// 1.1 for "day", else 1.0.
double time_of_day_fatigue_multiplier_env(std::string_view time_of_day);

}  // namespace quor::jov
