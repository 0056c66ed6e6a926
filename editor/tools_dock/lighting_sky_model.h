// The Lighting & Sky tab's rules: the six one-click lighting presets, the reset to the default procedural sky and
// the sun direction shown under the controls.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/environment.h"

namespace quor::editor {

/// One lighting preset: its labels and every environment value it sets (the day cycle is left alone).
struct LightingPreset {
    std::string_view english;
    std::string_view turkish;
    float time_of_day_hours;
    float sun_azimuth_deg;
    float sun_intensity;
    float fog_density;
    float ambient_intensity;
    float cloud_coverage;
    Vec3 sun_color;
    Vec3 ambient_color;
    Vec3 fog_color;
    Vec3 sky_zenith_color;
    Vec3 sky_horizon_color;
    WeatherKind weather;
};
inline constexpr std::size_t kLightingPresetCount = 6;
/// Mediterranean Noon, Golden Sunset, Cyberpunk Night, Nordic Fog, Stadium Floodlights, Studio Neutral Clay.
const std::array<LightingPreset, kLightingPresetCount>& lighting_presets();

/// Sets the preset's values and turns the custom atmosphere on; the day cycle and its speed stay.
void apply_lighting_preset(EnvironmentSettings& env, const LightingPreset& preset);
/// The default procedural sky: every environment value back to its default (cycle and override off).
void reset_procedural_sky(EnvironmentSettings& env);

/// Direction toward the sun, unit length, in single precision: elevation e = (fmod(hours + 24, 24) - 6) / 12 x pi,
/// azimuth a in degrees; (s sin a r, sin e, s cos a r) with s the sign of cos e and r = max(|cos e|, 0.18),
/// normalised, or (0, 1, 0) when its length is 1e-6 or less.
Vec3 sun_direction(float time_of_day_hours, float sun_azimuth_deg);
/// "Sun Vec: (0.00, 0.00, 1.00) | Lights: 3/16".
std::string sun_vector_line(Vec3 sun, std::size_t point_lights);

}  // namespace quor::editor
