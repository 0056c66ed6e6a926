// The scene's environment: time of day, sun, fog, weather, ambient light, clouds and sky colours.
#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"

namespace quor {

/// Weather byte: 0 clear day, 1 golden sunset, 2 neon rain, 3 harbor fog; other values are kept as stored.
enum class WeatherKind : std::uint8_t { ClearDay = 0, GoldenSunset = 1, NeonRain = 2, HarborFog = 3 };

/// Environment record of a scene; copied and compared member by member.
struct EnvironmentSettings {
    float time_of_day_hours = 15.25f;
    bool auto_day_night_cycle = false;
    float day_cycle_speed = 0.25f;
    float sun_intensity = 2.6f;
    float fog_density = 0.0012f;
    WeatherKind weather = WeatherKind::ClearDay;
    float sun_azimuth_deg = 32.0f;
    float ambient_intensity = 1.0f;
    float cloud_coverage = 0.32f;
    bool custom_atmosphere_override = false;
    Vec3 sun_color{1.0f, 0.96f, 0.9f};
    Vec3 ambient_color{0.22f, 0.34f, 0.52f};
    Vec3 fog_color{0.58f, 0.76f, 0.94f};
    Vec3 sky_zenith_color{0.14f, 0.42f, 0.82f};
    Vec3 sky_horizon_color{0.58f, 0.76f, 0.94f};

    /// Sets the weather, clears the custom-atmosphere flag and, for kinds 0..3, the preset's time of day,
    /// sun intensity, fog density and cloud coverage; other kinds change only the first two.
    void apply_weather_preset(WeatherKind kind);

    friend bool operator==(const EnvironmentSettings&, const EnvironmentSettings&) = default;
};

/// The "environment" object with all fifteen keys; cannot fail.
nlohmann::json environment_to_json(const EnvironmentSettings& env);
/// Reads an "environment" object over the defaults with the holds applied; a wrongly typed value
/// raises the JSON library's type error (callers catch nlohmann::json::exception).
EnvironmentSettings environment_from_json(const nlohmann::json& obj);

}  // namespace quor
