/*
 * Looks up a time of day and a weather in three constant tables and combines the rows into one
 * atmosphere. Both ids are normalised first, and the later steps use the normalised ids, so an
 * unknown id gets the look, fatigue and rain of its fallback. Sun and floodlight strengths are
 * products of a time value and a weather value, while sky and fog come from a row for the exact
 * pair.
 */
#include "jov/rules/match_physics/pitch_lighting.h"

#include <algorithm>
#include <cmath>

#include "jov/rules/match_physics/match_environment.h"

namespace quor::jov {
namespace {

struct TimeRow {
    std::string_view tod;
    bool sun_visible;
    std::array<double, 3> sun_position;
    double sun_base;
    bool floodlights_active;
    bool floodlights_cast_shadow;
    double night_factor;
    std::uint32_t floodlight_color;
};
// The first row is the starting choice of the solver, so it must stay the afternoon fallback.
constexpr std::array<TimeRow, 3> kTimes = {{
    {"afternoon", true, {82.0, 36.0, -58.0}, 1.95, true, false, 0.46, 0xFFE8BD},
    {"day", true, {58.0, 82.0, -40.0}, 2.22, false, false, 0.0, 0x78909C},
    {"night", false, {84.0, 54.0, 62.0}, 0.0, true, true, 1.0, 0xF4FBFF},
}};

// snow_level scales the floodlights in dry and rainy weather too, where it is 0.9.
struct WeatherRow {
    std::string_view weather;
    double sun_factor;
    double snow_level;
};
constexpr std::array<WeatherRow, 6> kLightingWeathers = {{
    {"sunny", 1.0, 0.9},
    {"rain", 0.48, 0.9},
    {"rain-heavy", 0.28, 0.9},
    {"snow-light", 0.42, 0.96},
    {"snow-normal", 0.30, 0.99},
    {"snow-heavy", 0.20, 1.02},
}};

// The table needs one row for each pair of time and weather, 3 * 6 = 18. A pair without a row
// would keep the afternoon and sunny sky that the result starts with.
struct SkyRow {
    std::string_view tod;
    std::string_view weather;
    std::string_view top, mid, horizon;
    double fog_near, fog_far;
};
// clang-format off
constexpr std::array<SkyRow, 18> kSkies = {{
    {"afternoon", "sunny", "#4c8ec1", "#99bfd4", "#f4b478", 145, 285},
    {"afternoon", "rain", "#607f99", "#9daeb6", "#d9ad8c", 132, 258},
    {"afternoon", "rain-heavy", "#3c5668", "#6d7f86", "#9a8174", 90, 195},
    {"afternoon", "snow-light", "#839eaf", "#c4ced1", "#f2e8df", 114, 234},
    {"afternoon", "snow-normal", "#839eaf", "#c4ced1", "#f2e8df", 98, 207},
    {"afternoon", "snow-heavy", "#839eaf", "#c4ced1", "#f2e8df", 82, 180},
    {"day", "sunny", "#397fb8", "#78b5d9", "#c8e4ed", 145, 285},
    {"day", "rain", "#668394", "#93aeb9", "#c1d0d4", 120, 245},
    {"day", "rain-heavy", "#364e5c", "#637b85", "#929fa3", 94, 205},
    {"day", "snow-light", "#9aabb8", "#cbd5da", "#f1f4f3", 118, 238},
    {"day", "snow-normal", "#9aabb8", "#cbd5da", "#f1f4f3", 100, 209},
    {"day", "snow-heavy", "#9aabb8", "#cbd5da", "#f1f4f3", 82, 180},
    {"night", "sunny", "#020812", "#091727", "#1a2b3d", 132, 260},
    {"night", "rain", "#020812", "#091727", "#1a2b3d", 108, 225},
    {"night", "rain-heavy", "#020812", "#091727", "#1a2b3d", 82, 180},
    {"night", "snow-light", "#101d2d", "#2a3b4d", "#657484", 102, 218},
    {"night", "snow-normal", "#101d2d", "#2a3b4d", "#657484", 89, 193},
    {"night", "snow-heavy", "#101d2d", "#2a3b4d", "#657484", 76, 168},
}};
// clang-format on

}  // namespace

PitchAtmosphereSolution solve_pitch_lighting_atmosphere(std::string_view time_of_day, std::string_view weather) {
    PitchAtmosphereSolution out;
    out.time_of_day = normalize_time_of_day_env(time_of_day);
    out.weather = normalize_weather_env(weather);

    TimeRow t = kTimes[0];
    for (const TimeRow& row : kTimes)
        if (row.tod == out.time_of_day) t = row;
    WeatherRow w = kLightingWeathers[0];
    for (const WeatherRow& row : kLightingWeathers)
        if (row.weather == out.weather) w = row;

    out.sun_visible = t.sun_visible;
    out.sun_position = t.sun_position;
    // Rain by day gives 2.22 * 0.48 = 1.0656; at night the base is 0, so weather has no effect.
    out.sun_intensity = t.sun_base * w.sun_factor;
    out.floodlights_active = t.floodlights_active;
    out.floodlights_cast_shadow = t.floodlights_cast_shadow;
    // A sunny afternoon gives 0.9 * 0.46 = 0.414, and heavy snow at night reaches 1.02, so the
    // value can pass 1.
    out.floodlight_intensity = t.floodlights_active ? w.snow_level * t.night_factor : 0.0;
    out.floodlight_color = t.floodlight_color;

    // The afternoon sun is about 100.4 away along the ground and 36 up: an elevation of about 19.7
    // degrees and a shadow 2.79 times the player's height. The night row gets both values as well,
    // although its sun is hidden.
    const auto [x, y, z] = t.sun_position;
    const double g = std::hypot(x, z);
    out.sun_elevation_deg = std::atan2(y, std::max(g, 0.001)) * 57.29577951308232;
    // Divides by the sun's height, so each time row needs a y above 0.
    out.player_shadow_length_ratio = g / y;

    // The loop runs on after a match, so of two rows for the same pair the later would win.
    for (const SkyRow& row : kSkies) {
        if (row.tod != out.time_of_day || row.weather != out.weather) continue;
        out.sky_top_hex = std::string(row.top);
        out.sky_mid_hex = std::string(row.mid);
        out.sky_horizon_hex = std::string(row.horizon);
        out.fog_near_m = row.fog_near;
        out.fog_far_m = row.fog_far;
    }
    out.fatigue_multiplier = time_of_day_fatigue_multiplier_env(out.time_of_day);
    out.rain_intensity = rain_weather_intensity_env(out.weather);
    return out;
}

}  // namespace quor::jov
