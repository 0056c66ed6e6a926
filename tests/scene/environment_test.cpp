/*
 * Checks reading, writing and weather presets of the environment settings. Small documents show
 * which numbers are clamped and which pass unchanged, which values fall back to a default, and
 * which raise an exception. Saved settings are read again to show that floats survive, and a
 * preset is applied twice to show what a kind without preset values leaves alone.
 */
#include "engine/scene/environment.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"

namespace quor {
namespace {

EnvironmentSettings read_environment(const char* text) { return environment_from_json(nlohmann::json::parse(text)); }

TEST(EnvironmentSettingsJson, EmptyObjectGivesDefaults) { EXPECT_EQ(read_environment("{}"), EnvironmentSettings{}); }

TEST(EnvironmentSettingsJson, ReaderHoldsRanges) {
    // An azimuth past the end stops at the bound; 400 gives 360 and does not wrap round to 40.
    EXPECT_FLOAT_EQ(read_environment(R"({"sun_azimuth_deg":400})").sun_azimuth_deg, 360.0f);
    EXPECT_FLOAT_EQ(read_environment(R"({"sun_azimuth_deg":-5})").sun_azimuth_deg, 0.0f);
    EXPECT_FLOAT_EQ(read_environment(R"({"ambient_intensity":7})").ambient_intensity, 3.0f);
    EXPECT_FLOAT_EQ(read_environment(R"({"cloud_coverage":2})").cloud_coverage, 1.0f);
    // The hour is not clamped on reading, so code using it has to cope with values such as 30.
    EXPECT_FLOAT_EQ(read_environment(R"({"time_of_day_hours":30})").time_of_day_hours, 30.0f);
    // The weather number is cut to eight bits: 300 - 256 = 44.
    EXPECT_EQ(static_cast<int>(read_environment(R"({"weather":300})").weather), 44);
}

TEST(EnvironmentSettingsJson, ColourNeedsExactlyThreeElements) {
    const Vec3 def{1.0f, 0.96f, 0.9f};
    EXPECT_EQ(read_environment(R"({"sun_color":[1,2]})").sun_color, def);
    // A fourth element makes the colour invalid here, while entity vectors ignore extra elements.
    EXPECT_EQ(read_environment(R"({"sun_color":[1,2,3,4]})").sun_color, def);
    EXPECT_EQ(read_environment(R"({"sun_color":"red"})").sun_color, def);
    EXPECT_EQ(read_environment(R"({"sun_color":[0.5,0.25,1]})").sun_color, (Vec3{0.5f, 0.25f, 1.0f}));
}

TEST(EnvironmentSettingsJson, WrongTypesRaiseTheLibraryError) {
    // An array of the right length with a wrong element is an error, not a fallback to the default
    // colour.
    const char* bad[] = {R"({"sun_intensity":"x"})", R"({"auto_day_night_cycle":1})", R"({"fog_color":[1,"a",1]})",
                         R"({"weather":"rain"})"};
    for (const char* text : bad) EXPECT_THROW(read_environment(text), nlohmann::json::exception) << text;
}

TEST(EnvironmentSettingsJson, WritesWidenedFloatsAndRoundTrips) {
    EnvironmentSettings env;
    const std::string text = detail::json_dump_pretty(environment_to_json(env));
    EXPECT_NE(text.find("\"fog_density\": 0.0012000000569969416"), std::string::npos);
    // The number of written keys is fixed here, so a newly saved setting must raise it.
    EXPECT_EQ(environment_to_json(env).size(), 15u);

    env.time_of_day_hours = 7.1f;
    env.weather = WeatherKind::HarborFog;
    env.cloud_coverage = 0.123456f;
    env.auto_day_night_cycle = true;
    env.sky_zenith_color = {0.1f, 0.2f, 0.3f};
    // Values such as 7.1f have no short exact form; only their widened digits bring back the same
    // float.
    const auto back = environment_from_json(nlohmann::json::parse(detail::json_dump_pretty(environment_to_json(env))));
    EXPECT_EQ(back, env);
}

TEST(EnvironmentSettingsJson, WeatherPresetSetsItsValues) {
    EnvironmentSettings env;
    env.custom_atmosphere_override = true;
    env.apply_weather_preset(WeatherKind::NeonRain);
    EXPECT_EQ(env.weather, WeatherKind::NeonRain);
    // Choosing a preset cancels the custom override, which would otherwise still be set from
    // above.
    EXPECT_FALSE(env.custom_atmosphere_override);
    EXPECT_FLOAT_EQ(env.time_of_day_hours, 22.4f);
    EXPECT_FLOAT_EQ(env.cloud_coverage, 0.9f);
    // This kind has no preset values: it is stored as the weather, but the hour stays at the 22.4
    // set by the preset before it.
    env.apply_weather_preset(static_cast<WeatherKind>(9));
    EXPECT_EQ(static_cast<int>(env.weather), 9);
    EXPECT_FLOAT_EQ(env.time_of_day_hours, 22.4f);
}

}  // namespace
}  // namespace quor
