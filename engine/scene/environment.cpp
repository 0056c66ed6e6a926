/*
 * Converts environment settings to and from a JSON object and applies weather presets. Writing
 * replaces non-finite numbers with the field's default, so the object holds only finite ones.
 * Reading starts from default settings and overwrites what the object carries, so a missing key
 * keeps its default, while a wrongly typed number or flag raises the JSON library's type error.
 * Presets are separate from both: loading a weather value does not apply its preset.
 */
#include "engine/scene/environment.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "engine/core/math.h"

namespace quor {
namespace {

struct WeatherPreset {
    float time_of_day_hours;
    float sun_intensity;
    float fog_density;
    float cloud_coverage;
};

// Rows are indexed by the numeric value of WeatherKind, so their order must follow the enum and
// their count must match the bound checked in apply_weather_preset.
constexpr WeatherPreset kWeatherPresets[4] = {
    {14.5f, 2.7f, 0.001f, 0.28f},
    {18.2f, 2.4f, 0.0018f, 0.52f},
    {22.4f, 1.5f, 0.0026f, 0.9f},
    {8.4f, 1.9f, 0.0046f, 0.72f},
};

// Numbers are written as a reader stores them: a non-finite one as the field's default.
double env_num(float v, float def) { return finite_or(v, def); }

// Each channel falls back on its own: a colour with a NaN x is written with the default x and its
// own y and z.
nlohmann::json color_json(const Vec3& c, const Vec3& def) {
    return nlohmann::json::array({env_num(c.x, def.x), env_num(c.y, def.y), env_num(c.z, def.z)});
}

// NaN is caught first because comparisons with it are false and would not give a reliable bound.
// Infinities need no special case and end at lo or hi.
float env_hold(float v, float lo, float hi) {
    if (std::isnan(v)) return lo;
    return std::min(std::max(v, lo), hi);
}

// The fallback covers only an absent key. A key that is present with null or a string raises from
// get.
float read_float(const nlohmann::json& obj, const char* key, float fallback) {
    return obj.contains(key) ? narrow_to_float(obj.at(key).get<double>()) : fallback;
}

bool read_flag(const nlohmann::json& obj, const char* key, bool fallback) {
    return obj.contains(key) ? obj.at(key).get<bool>() : fallback;
}

// An array of the wrong length, or a value that is no array, leaves the colour as it was, but a
// non-number among three elements raises. The assignment comes after all three conversions, so a
// raise never leaves a half-read colour.
void read_color(const nlohmann::json& obj, const char* key, Vec3& out) {
    if (!obj.contains(key)) return;
    const auto& v = obj.at(key);
    if (!v.is_array() || v.size() != 3) return;
    out = Vec3{narrow_to_float(v.at(0).get<double>()), narrow_to_float(v.at(1).get<double>()),
               narrow_to_float(v.at(2).get<double>())};
}

}  // namespace

// Kind 2, for example, sets 22.4 hours, sun intensity 1.5, fog density 0.0026 and cloud coverage
// 0.9. Colours, sun azimuth and ambient intensity are not touched.
void EnvironmentSettings::apply_weather_preset(WeatherKind kind) {
    weather = kind;
    custom_atmosphere_override = false;
    const auto i = static_cast<std::size_t>(kind);
    // A kind outside the table is possible, since reading keeps any low byte, such as 44. It is
    // still stored and the override flag cleared, but the four numbers stay.
    if (i >= 4) return;
    time_of_day_hours = kWeatherPresets[i].time_of_day_hours;
    sun_intensity = kWeatherPresets[i].sun_intensity;
    fog_density = kWeatherPresets[i].fog_density;
    cloud_coverage = kWeatherPresets[i].cloud_coverage;
}

nlohmann::json environment_to_json(const EnvironmentSettings& env) {
    // Default settings supply the replacement for each non-finite number, the same values a reader
    // starts from.
    const EnvironmentSettings d;
    nlohmann::json o = nlohmann::json::object();
    o["ambient_color"] = color_json(env.ambient_color, d.ambient_color);
    o["ambient_intensity"] = env_num(env.ambient_intensity, d.ambient_intensity);
    o["auto_day_night_cycle"] = env.auto_day_night_cycle;
    o["cloud_coverage"] = env_num(env.cloud_coverage, d.cloud_coverage);
    o["custom_atmosphere_override"] = env.custom_atmosphere_override;
    o["day_cycle_speed"] = env_num(env.day_cycle_speed, d.day_cycle_speed);
    o["fog_color"] = color_json(env.fog_color, d.fog_color);
    o["fog_density"] = env_num(env.fog_density, d.fog_density);
    o["sky_horizon_color"] = color_json(env.sky_horizon_color, d.sky_horizon_color);
    o["sky_zenith_color"] = color_json(env.sky_zenith_color, d.sky_zenith_color);
    o["sun_azimuth_deg"] = env_num(env.sun_azimuth_deg, d.sun_azimuth_deg);
    o["sun_color"] = color_json(env.sun_color, d.sun_color);
    o["sun_intensity"] = env_num(env.sun_intensity, d.sun_intensity);
    o["time_of_day_hours"] = env_num(env.time_of_day_hours, d.time_of_day_hours);
    // Written as a plain number, which the reader turns back into the enum.
    o["weather"] = static_cast<unsigned>(env.weather);
    return o;
}

EnvironmentSettings environment_from_json(const nlohmann::json& obj) {
    EnvironmentSettings env;
    env.time_of_day_hours = read_float(obj, "time_of_day_hours", env.time_of_day_hours);
    env.auto_day_night_cycle = read_flag(obj, "auto_day_night_cycle", env.auto_day_night_cycle);
    env.day_cycle_speed = read_float(obj, "day_cycle_speed", env.day_cycle_speed);
    env.sun_intensity = read_float(obj, "sun_intensity", env.sun_intensity);
    env.fog_density = read_float(obj, "fog_density", env.fog_density);
    // Sets only the kind; hours, sun, fog and clouds come from their own keys, so values edited
    // after a preset survive a save and load.
    if (obj.contains("weather")) {
        const auto& w = obj.at("weather");
        const auto v = detail::json_to_i64_saturating(w);
        if (!v || w.is_boolean()) w.get<int>();  // raises the library's type error
        // Only the low byte is kept (300 is stored as 44).
        env.weather = static_cast<WeatherKind>(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v.value_or(0))));
    }
    // Held to the range, not wrapped: an azimuth of 370 becomes 360, not 10. The hold runs on the
    // fallback too, so a default outside the range would also be pulled in.
    env.sun_azimuth_deg = env_hold(read_float(obj, "sun_azimuth_deg", env.sun_azimuth_deg), 0.0f, 360.0f);
    env.ambient_intensity = env_hold(read_float(obj, "ambient_intensity", env.ambient_intensity), 0.0f, 3.0f);
    env.cloud_coverage = env_hold(read_float(obj, "cloud_coverage", env.cloud_coverage), 0.0f, 1.0f);
    env.custom_atmosphere_override = read_flag(obj, "custom_atmosphere_override", env.custom_atmosphere_override);
    read_color(obj, "sun_color", env.sun_color);
    read_color(obj, "ambient_color", env.ambient_color);
    read_color(obj, "fog_color", env.fog_color);
    read_color(obj, "sky_zenith_color", env.sky_zenith_color);
    read_color(obj, "sky_horizon_color", env.sky_horizon_color);
    return env;
}

}  // namespace quor
