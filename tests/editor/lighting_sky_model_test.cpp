// The Lighting & Sky tab's presets, reset and sun direction.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/tools_dock/lighting_sky_model.h"

namespace quor::editor {
namespace {

// Weather, cycle flag and cycle speed start at values other than the ones preset 5 expects, so a
// preset that failed to write the weather, or wrote the cycle, shows at once. Presets 5 and 2 are
// then applied to the same settings, so the second must replace what the first left. Floats are
// compared exactly.
TEST(LightingSkyModel, PresetsSetTheirValuesAndTheOverrideButLeaveTheCycle) {
    const auto& presets = lighting_presets();
    ASSERT_EQ(presets.size(), 6u);
    EXPECT_EQ(presets[0].english, "Mediterranean Noon");
    EXPECT_EQ(presets[5].english, "Studio Neutral Clay");
    // The literal is split after \xBC because a hex escape takes in every hex digit that follows
    // it, and the d of "dyo" would be read as part of the escape.
    EXPECT_EQ(presets[5].turkish, "St\xC3\xBC" "dyo N\xC3\xB6tr");
    EnvironmentSettings env;
    env.auto_day_night_cycle = true;
    env.day_cycle_speed = 1.7f;
    env.weather = WeatherKind::NeonRain;
    apply_lighting_preset(env, presets[5]);
    EXPECT_EQ(env.weather, WeatherKind::ClearDay);
    EXPECT_TRUE(env.custom_atmosphere_override);
    EXPECT_TRUE(env.auto_day_night_cycle);
    EXPECT_EQ(env.day_cycle_speed, 1.7f);
    EXPECT_EQ(env.time_of_day_hours, 11.5f);
    EXPECT_EQ(env.fog_density, 0.0003f);
    EXPECT_EQ(env.sky_horizon_color, (Vec3{0.42f, 0.45f, 0.5f}));
    apply_lighting_preset(env, presets[2]);
    EXPECT_EQ(env.weather, WeatherKind::NeonRain);
    EXPECT_EQ(env.sun_azimuth_deg, 145.0f);
    EXPECT_EQ(env.sun_color, (Vec3{0.32f, 0.62f, 1.0f}));
    // Listed by preset index; 0, 4 and 5 share ClearDay, so a failure prints the index.
    const WeatherKind weathers[] = {WeatherKind::ClearDay, WeatherKind::GoldenSunset, WeatherKind::NeonRain,
                                    WeatherKind::HarborFog, WeatherKind::ClearDay, WeatherKind::ClearDay};
    for (std::size_t i = 0; i < presets.size(); ++i) EXPECT_EQ(presets[i].weather, weathers[i]) << i;
}

TEST(LightingSkyModel, ResetGivesTheDefaultProceduralSky) {
    EnvironmentSettings env;
    // Preset 1 and the changed cycle give the reset something to undo. Unlike a preset, the reset
    // also writes the cycle: speed 2.0 goes back to 0.25 and the flag is cleared, as is the
    // override.
    apply_lighting_preset(env, lighting_presets()[1]);
    env.auto_day_night_cycle = true;
    env.day_cycle_speed = 2.0f;
    reset_procedural_sky(env);
    EXPECT_EQ(env.time_of_day_hours, 15.25f);
    EXPECT_FALSE(env.auto_day_night_cycle);
    EXPECT_EQ(env.day_cycle_speed, 0.25f);
    EXPECT_EQ(env.sun_intensity, 2.6f);
    EXPECT_EQ(env.fog_density, 0.0012f);
    EXPECT_EQ(env.weather, WeatherKind::ClearDay);
    EXPECT_EQ(env.sun_azimuth_deg, 32.0f);
    EXPECT_EQ(env.ambient_intensity, 1.0f);
    EXPECT_EQ(env.cloud_coverage, 0.32f);
    EXPECT_FALSE(env.custom_atmosphere_override);
    EXPECT_EQ(env.sun_color, (Vec3{1.0f, 0.96f, 0.9f}));
    EXPECT_EQ(env.ambient_color, (Vec3{0.22f, 0.34f, 0.52f}));
    EXPECT_EQ(env.fog_color, (Vec3{0.58f, 0.76f, 0.94f}));
    EXPECT_EQ(env.sky_zenith_color, (Vec3{0.14f, 0.42f, 0.82f}));
    EXPECT_EQ(env.sky_horizon_color, (Vec3{0.58f, 0.76f, 0.94f}));
}

TEST(LightingSkyModel, SunDirection) {
    EXPECT_EQ(sun_vector_line(sun_direction(6.0f, 0.0f), 3), "Sun Vec: (0.00, 0.00, 1.00) | Lights: 3/16");
    // Noon: cos of the single-precision half turn is a hair below 0, so the horizontal part points to -z.
    const Vec3 noon = sun_direction(12.0f, 0.0f);
    // The sign is checked apart from the size, with the length normalised: 0.18 / sqrt(1.0324) is
    // about 0.177 for z, and 1 / sqrt(1.0324) about 0.984 for y.
    EXPECT_LT(noon.z, 0.0f);
    EXPECT_NEAR(noon.z, -0.18f / std::sqrt(1.0f + 0.18f * 0.18f), 1e-6f);
    EXPECT_NEAR(noon.y, 1.0f / std::sqrt(1.0f + 0.18f * 0.18f), 1e-6f);
    // Compared without tolerance, so hour 24 must give the very same floats as hour 0.
    EXPECT_EQ(sun_direction(24.0f, 75.0f), sun_direction(0.0f, 75.0f));
    // Midnight points below the horizon; every result has unit length.
    EXPECT_LT(sun_direction(0.0f, 0.0f).y, 0.0f);
    for (float h : {0.0f, 3.3f, 6.0f, 9.0f, 12.0f, 17.5f, 23.9f}) {
        for (float az : {0.0f, 90.0f, 252.0f}) {
            const Vec3 v = sun_direction(h, az);
            EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 1.0f, 1e-5f) << h << " " << az;
        }
    }
    // Two decimals turn -0.004 into -0.00: the sign survives the rounding.
    EXPECT_EQ(sun_vector_line(Vec3{-0.004f, 0.5f, 1.0f}, 16), "Sun Vec: (-0.00, 0.50, 1.00) | Lights: 16/16");
}

}  // namespace
}  // namespace quor::editor
