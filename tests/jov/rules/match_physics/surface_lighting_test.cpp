/*
 * Checks three groups of match-physics rules against fixed values: environment ids brought to
 * canonical form, ball, pitch and weather scales combined into one record, and time of day and
 * weather turned into a lighting record. The tests share no state; each passes plain ids or
 * numbers and compares the answer at once. Unknown ids are part of the contract and give a default
 * answer, so each group tries them beside known ones. EXPECT_EQ on a double wants the exact value,
 * so reordering the arithmetic can break a test, while EXPECT_DOUBLE_EQ and EXPECT_NEAR leave room
 * for rounding.
 */
#include <gtest/gtest.h>

#include "jov/rules/match_physics/ball_surface_physics.h"
#include "jov/rules/match_physics/match_environment.h"
#include "jov/rules/match_physics/pitch_lighting.h"

namespace quor::jov {
namespace {

TEST(MatchEnvironment, NormalisersAcceptAliasesAndFallBack) {
    struct Case { std::string (*fn)(std::string_view); const char* in; const char* out; };
    // Ids are compared as written: "Rain" with a capital and " muddy" with a leading blank both
    // end at the fallback, while "snow" is an alias for "snow-normal".
    const Case cases[] = {
        {normalize_weather_env, "Rain", "sunny"},
        {normalize_weather_env, "snow", "snow-normal"},
        {normalize_weather_env, "snow-light", "snow-light"},
        {normalize_weather_env, "clear", "sunny"},
        {normalize_pitch_style_env, "waves", "broadcast"},
        {normalize_pitch_style_env, "herringbone", "diagonal"},
        {normalize_pitch_style_env, "diamonds", "wide-checker"},
        {normalize_pitch_style_env, "crosshatch", "classic"},
        {normalize_pitch_style_env, "zigzag", "broadcast"},
        {normalize_grass_style_env, "rain", "stadium"},
        {normalize_grass_style_env, "winter", "worn"},
        {normalize_grass_style_env, "northern", "mediterranean"},
        {normalize_pitch_condition_env, "muddy-heavy", "muddy-heavy"},
        {normalize_pitch_condition_env, " muddy", "pristine"},
        {normalize_time_of_day_env, "evening", "afternoon"},
        {normalize_pitch_line_color_env, "Sky", "white"},
        {pitch_line_color_hex_env, "ivory", "#fff1c7"},
        {pitch_line_color_hex_env, "purple", "#ffffff"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.fn(c.in), c.out) << c.in;
    EXPECT_EQ(rain_weather_intensity_env("snow-heavy"), 0.0);
    EXPECT_EQ(rain_weather_intensity_env("rain-heavy"), 1.6);
    EXPECT_EQ(time_of_day_fatigue_multiplier_env("dusk"), 1.0);
    EXPECT_EQ(time_of_day_fatigue_multiplier_env("day"), 1.1);
}

TEST(BallSurface, CombinationMultipliesBallPitchAndWeather) {
    const auto p = combine_ball_surface_physics_v2("futsal", "muddy-extreme", "rain-heavy", "v3-aero");
    // The factors stand in the order ball, pitch, weather, because floating-point products can
    // differ in the last bit when they are grouped differently.
    EXPECT_EQ(p.bounce_scale, 0.58 * 0.72 * 0.96);
    EXPECT_EQ(p.roll_resistance_scale, 1.22 * 1.34 * 1.06);
    EXPECT_EQ(p.grip_scale, 0.86 * 0.985);
    EXPECT_EQ(p.mass_grams, 430);
    const auto snow = combine_ball_surface_physics_v2("futsal", "muddy-extreme", "snow-heavy", "legacy");
    // Only the weather factor moves against the rain case, from 0.96 to 1.0, so snow leaves the
    // bounce of ball and pitch as it is.
    EXPECT_EQ(snow.bounce_scale, 0.58 * 0.72 * 1.0);
    EXPECT_EQ(snow.physics_model, "legacy");
}

TEST(BallSurface, UnknownIdsGiveTheDefaultRecord) {
    const auto p = combine_ball_surface_physics_v2("x", "y", "z", "w");
    const BallSurfaceCombinedPhysics d;
    EXPECT_EQ(p.ball_physics_id, d.ball_physics_id);
    EXPECT_EQ(p.pitch_condition, d.pitch_condition);
    EXPECT_EQ(p.weather, d.weather);
    EXPECT_EQ(p.physics_model, "v3-aero");
    EXPECT_EQ(p.mass_grams, d.mass_grams);
    for (const double v : {p.kick_speed_scale, p.air_drag_scale, p.curve_scale, p.bounce_scale,
                           p.roll_resistance_scale, p.grip_scale})
        EXPECT_EQ(v, 1.0);
}

TEST(BallSurface, ShotSpeedRollDragAndBounce) {
    EXPECT_DOUBLE_EQ(football_shot_speed_mps(0.94, 0.95, "power", true), 43.0755);
    // Out-of-range numbers and an unknown shot kind still give a finite speed, 27 * 0.82 = 22.14.
    EXPECT_DOUBLE_EQ(football_shot_speed_mps(2.0, -1.0, "normal?", false), 27 * 0.82);
    EXPECT_EQ(football_ground_roll_drag(0), 0.9);
    EXPECT_DOUBLE_EQ(football_ground_roll_drag(100), 0.13);
    EXPECT_EQ(football_ground_roll_drag(12), 0.5993333333333333);
    EXPECT_DOUBLE_EQ(football_ground_bounce_planar_damping(6, 14, 1.0), 1 - 3.906 / 14);
    // At the loss rate of the case above (3.906 / 6 = 0.651) this would drop to 0.349; the
    // expected value is 5/7 instead, a lower bound on the damping.
    EXPECT_EQ(football_ground_bounce_planar_damping(10, 10, 1.0), 0.7142857142857143);
    EXPECT_EQ(football_ground_bounce_planar_damping(-3, 10, 1.0), 1.0);
    EXPECT_EQ(canonical_football_physics().values[0], 13.5);
    EXPECT_EQ(canonical_football_physics().values[19], 25.0);
}

TEST(PitchLighting, UnknownIdsGiveTheAfternoonSunnyAnswer) {
    const auto s = solve_pitch_lighting_atmosphere("dusk", "hail");
    EXPECT_EQ(s.time_of_day, "afternoon");
    EXPECT_EQ(s.weather, "sunny");
    EXPECT_EQ(s.sky_top_hex, "#4c8ec1");
    EXPECT_EQ(s.fog_near_m, 145.0);
    EXPECT_EQ(s.sun_elevation_deg, 19.719018827950308);
    // This is the cotangent of the sun elevation: tan(19.719°) is about 0.3584, and 1 / 0.3584 is
    // about 2.79. A change to the elevation therefore moves this value too.
    EXPECT_EQ(s.player_shadow_length_ratio, 2.789973228775493);
    EXPECT_EQ(s.floodlight_intensity, 0.9 * 0.46);
    EXPECT_TRUE(s.floodlights_active);
}

TEST(PitchLighting, TableRows) {
    const auto night = solve_pitch_lighting_atmosphere("night", "snow");
    EXPECT_EQ(night.weather, "snow-normal");
    EXPECT_EQ(night.fog_near_m, 89.0);
    EXPECT_EQ(night.fog_far_m, 193.0);
    EXPECT_EQ(night.floodlight_intensity, 0.99);
    EXPECT_EQ(night.sun_intensity, 0.0);
    EXPECT_TRUE(night.floodlights_cast_shadow);
    EXPECT_NEAR(night.sun_elevation_deg, 27.35, 0.005);
    const auto day = solve_pitch_lighting_atmosphere("day", "rain-heavy");
    EXPECT_FALSE(day.floodlights_active);
    EXPECT_EQ(day.floodlight_intensity, 0.0);
    EXPECT_DOUBLE_EQ(day.sun_intensity, 0.6216);
    EXPECT_EQ(day.fatigue_multiplier, 1.1);
    EXPECT_EQ(day.rain_intensity, 1.6);
    // The colour is filled in even though the floodlights are off by day.
    EXPECT_EQ(day.floodlight_color, 0x78909Cu);
    EXPECT_NEAR(day.player_shadow_length_ratio, 0.8592, 5e-5);
    // Same 0.46 as in the sunny afternoon case, with 1.02 in place of 0.9: 1.02 * 0.46 = 0.4692.
    EXPECT_DOUBLE_EQ(solve_pitch_lighting_atmosphere("afternoon", "snow-heavy").floodlight_intensity, 0.4692);
}

}  // namespace
}  // namespace quor::jov
