/*
 * Keeps a constant table of lighting presets, writes a chosen one into the environment settings,
 * and turns an hour and an azimuth into a sun vector and its readout text. Applying a preset
 * assigns field by field, so settings it does not name survive, while the reset replaces the whole
 * settings value. The sun functions work from their arguments alone, so they can be called in any
 * order relative to the preset functions.
 */
#include "editor/tools_dock/lighting_sky_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quor::editor {
namespace {

// Labels are UTF-8 bytes written as hex escapes. "St\xC3\xBC" "dyo" is split because d is a hex
// digit and would otherwise be read as part of the escape.
constexpr std::array<LightingPreset, kLightingPresetCount> kLightingPresets = {{
    {"Mediterranean Noon", "\xC3\x96\xC4\x9Fle G\xC3\xBCne\xC5\x9Fi", 13.5f, 28.0f, 2.9f, 0.0009f, 1.05f, 0.24f,
     {1.0f, 0.97f, 0.91f}, {0.26f, 0.44f, 0.72f}, {0.6f, 0.79f, 0.95f}, {0.11f, 0.39f, 0.84f}, {0.58f, 0.78f, 0.96f},
     WeatherKind::ClearDay},
    {"Golden Sunset", "Alt\xC4\xB1n G\xC3\xBCn Bat\xC4\xB1m\xC4\xB1", 18.15f, 252.0f, 2.65f, 0.0019f, 0.95f, 0.48f,
     {1.0f, 0.58f, 0.28f}, {0.36f, 0.24f, 0.34f}, {0.88f, 0.5f, 0.32f}, {0.16f, 0.18f, 0.42f}, {0.96f, 0.48f, 0.26f},
     WeatherKind::GoldenSunset},
    {"Cyberpunk Night", "Siber Gece", 23.0f, 145.0f, 1.25f, 0.0028f, 0.8f, 0.82f, {0.32f, 0.62f, 1.0f},
     {0.1f, 0.16f, 0.32f}, {0.06f, 0.12f, 0.22f}, {0.02f, 0.04f, 0.11f}, {0.08f, 0.16f, 0.28f}, WeatherKind::NeonRain},
    {"Nordic Fog", "Kuzey Sisi", 9.2f, 64.0f, 1.75f, 0.0052f, 1.15f, 0.78f, {0.86f, 0.92f, 1.0f},
     {0.38f, 0.44f, 0.52f}, {0.66f, 0.72f, 0.78f}, {0.3f, 0.38f, 0.48f}, {0.66f, 0.72f, 0.78f}, WeatherKind::HarborFog},
    {"Stadium Floodlights", "Stadyum Projekt\xC3\xB6r", 20.6f, 42.0f, 2.1f, 0.0014f, 1.1f, 0.34f,
     {0.94f, 0.96f, 1.0f}, {0.18f, 0.26f, 0.4f}, {0.12f, 0.19f, 0.3f}, {0.03f, 0.06f, 0.14f}, {0.14f, 0.22f, 0.34f},
     WeatherKind::ClearDay},
    {"Studio Neutral Clay", "St\xC3\xBC" "dyo N\xC3\xB6tr", 11.5f, 38.0f, 2.45f, 0.0003f, 1.28f, 0.05f,
     {1.0f, 1.0f, 1.0f}, {0.42f, 0.45f, 0.5f}, {0.38f, 0.41f, 0.46f}, {0.22f, 0.25f, 0.3f}, {0.42f, 0.45f, 0.5f},
     WeatherKind::ClearDay},
}};

}  // namespace

const std::array<LightingPreset, kLightingPresetCount>& lighting_presets() { return kLightingPresets; }

void apply_lighting_preset(EnvironmentSettings& env, const LightingPreset& p) {
    env.custom_atmosphere_override = true;
    env.time_of_day_hours = p.time_of_day_hours;
    env.sun_azimuth_deg = p.sun_azimuth_deg;
    env.sun_intensity = p.sun_intensity;
    env.fog_density = p.fog_density;
    env.ambient_intensity = p.ambient_intensity;
    env.cloud_coverage = p.cloud_coverage;
    env.sun_color = p.sun_color;
    env.ambient_color = p.ambient_color;
    env.fog_color = p.fog_color;
    env.sky_zenith_color = p.sky_zenith_color;
    env.sky_horizon_color = p.sky_horizon_color;
    env.weather = p.weather;
}

void reset_procedural_sky(EnvironmentSettings& env) { env = EnvironmentSettings{}; }

Vec3 sun_direction(float time_of_day_hours, float sun_azimuth_deg) {
    constexpr float kPi = 3.1415927f;
    // Hour 6 gives 0, 12 gives pi/2 and 18 gives pi, so the sun is below the horizon outside 6 to
    // 18. Adding 24 before fmod keeps hours down to -24 from giving a negative remainder.
    const float e = (std::fmod(time_of_day_hours + 24.0f, 24.0f) - 6.0f) / 12.0f * kPi;
    const float a = sun_azimuth_deg * 0.017453292f;
    const float c = std::cos(e);
    // Past noon cos e turns negative and the horizontal part flips to the side opposite the
    // azimuth: 13.5 h gives e = 1.963 and cos e = -0.38, so s = -1.
    const float s = c >= 0.0f ? 1.0f : -1.0f;
    // The floor keeps some horizontal direction near noon, where cos e is almost 0 and the azimuth
    // would stop mattering; at 12 h the normalised height is about 0.98, not 1.
    const float r = std::max(std::fabs(c), 0.18f);
    const Vec3 v{s * std::sin(a) * r, std::sin(e), s * std::cos(a) * r};
    const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // Written as a negated comparison so that a NaN length also takes the straight-up fallback.
    if (!(len > 0.000001f)) return Vec3{0.0f, 1.0f, 0.0f};
    return Vec3{v.x / len, v.y / len, v.z / len};
}

std::string sun_vector_line(Vec3 sun, std::size_t point_lights) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "Sun Vec: (%.2f, %.2f, %.2f) | Lights: %zu/16", static_cast<double>(sun.x),
                  static_cast<double>(sun.y), static_cast<double>(sun.z), point_lights);
    return buf;
}

}  // namespace quor::editor
