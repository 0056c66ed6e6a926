/*
 * Checks the functions that turn scene and settings values into the records a frame uses: sun and
 * atmosphere, shadow cascades, post values, lights and particles, along with culling and
 * per-entity variation. Each test builds its input in place, calls the function directly and
 * compares the result with numbers worked out by hand or by the same formula. No state passes
 * between tests. Sun and atmosphere form a chain, since compute_atmosphere takes the result of
 * compute_sun for the same environment. Exact comparisons are used where a value is copied or
 * clamped, tolerant ones where it goes through rounding.
 */
#include "engine/render/frame_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace quor {
namespace {

EnvironmentSettings at_hour(float hours) {
    EnvironmentSettings env;
    env.time_of_day_hours = hours;
    return env;
}

// The light keeps the sun's horizontal direction but takes 0.82 as its height before normalising,
// so it still points upward when the sun itself is below the horizon.
TEST(FrameRecords, MidnightSunIsBelowTheHorizonAndShadowsFallFromARaisedDirection) {
    const SunState sun = compute_sun(at_hour(0.0f));
    EXPECT_LT(sun.sun_dir.y, 0.0f);
    const float len = std::sqrt(sun.sun_dir.x * sun.sun_dir.x + 0.82f * 0.82f + sun.sun_dir.z * sun.sun_dir.z);
    EXPECT_FLOAT_EQ(sun.light_dir.x, sun.sun_dir.x / len);
    EXPECT_FLOAT_EQ(sun.light_dir.y, 0.82f / len);
    EXPECT_FLOAT_EQ(sun.light_dir.z, sun.sun_dir.z / len);
    EXPECT_EQ(sun.night, 1.0f);
}

TEST(FrameRecords, NoonSunIsNeverVerticalAndDuskSitsOppositeDawn) {
    const SunState noon = compute_sun(at_hour(12.0f));
    // Horizontal part at least 0.18 before normalising: at least 0.18 / |(0.18, 1)| after.
    EXPECT_GE(std::hypot(noon.sun_dir.x, noon.sun_dir.z), 0.18f / std::hypot(0.18f, 1.0f) - 1e-6f);
    EXPECT_EQ(noon.night, 0.0f);
    const SunState dawn = compute_sun(at_hour(6.0f));
    const SunState dusk = compute_sun(at_hour(18.0f));
    // A negative dot product of the horizontal parts means that the two directions lie more than
    // 90 degrees apart.
    EXPECT_LT(dawn.sun_dir.x * dusk.sun_dir.x + dawn.sun_dir.z * dusk.sun_dir.z, 0.0f);
}

TEST(FrameRecords, WeatherSetsOvercastAndStrength) {
    struct Case {
        WeatherKind weather;
        float overcast;
        float strength;
        float clouds;
    };
    const Case cases[] = {{WeatherKind::ClearDay, 0.0f, 0.0f, 0.28f},
                          {WeatherKind::GoldenSunset, 0.0f, 0.0f, 0.52f},
                          {WeatherKind::NeonRain, 0.85f, 0.92f, 0.9f},
                          {WeatherKind::HarborFog, 0.45f, 0.35f, 0.72f}};
    for (const Case& c : cases) {
        EnvironmentSettings env = at_hour(15.0f);
        env.weather = c.weather;
        const Atmosphere a = compute_atmosphere(env, compute_sun(env));
        EXPECT_EQ(a.overcast, c.overcast);
        EXPECT_EQ(a.weather_strength, c.strength);
        EXPECT_EQ(a.cloud_coverage, c.clouds);
        EXPECT_EQ(a.horizon, a.fog_color);
    }
    // Midnight together with the override shows two things at once: out-of-range values are held
    // to their limits (coverage 4 to 1, ambient 9 to 3), and the night does not reduce the sun
    // intensity.
    EnvironmentSettings custom = at_hour(0.0f);
    custom.custom_atmosphere_override = true;
    custom.cloud_coverage = 4.0f;
    custom.ambient_intensity = 9.0f;
    const Atmosphere a = compute_atmosphere(custom, compute_sun(custom));
    EXPECT_EQ(a.cloud_coverage, 1.0f);
    EXPECT_EQ(a.ambient_intensity, 3.0f);
    EXPECT_EQ(a.sun_intensity, custom.sun_intensity);  // not dimmed at night with the override
}

TEST(FrameRecords, CascadeCentresSnapToWholeTexelsOnXAndZ) {
    const float n = std::sqrt(0.3f * 0.3f + 0.8f * 0.8f + 0.2f * 0.2f);
    const Vec3 light{0.3f / n, 0.8f / n, 0.2f / n};
    const Vec3 eye{0.0f, 10.0f, 0.0f};
    const Vec3 target{10.013f, 0.37f, -5.029f};
    const std::array<Mat4, 3> m = fit_shadow_cascades(eye, target, light);
    for (std::size_t k = 1; k < 3; ++k) {
        // World size of one shadow texel: the full cascade width spread over 2048 texels. A
        // half-width of 102.4, for instance, would give 0.1 m.
        const float texel = 2.0f * kCascadeShapes[k].half_width / 2048.0f;
        // The snapped centre maps to the middle of the cascade: solve from the translation of the light matrix.
        float c[4];
        // floor goes toward negative infinity on both sides of zero. With a 0.1 m texel, x =
        // 10.013 would snap to 10.0 and z = -5.029 to -5.1. The height is not snapped.
        const float cx = std::floor(target.x / texel) * texel;
        const float cz = std::floor(target.z / texel) * texel;
        mat4_transform(m[k], cx, target.y, cz, 1.0f, c);
        EXPECT_NEAR(c[0], 0.0f, 1e-4f) << k;
        EXPECT_NEAR(c[1], 0.0f, 1e-4f) << k;
        mat4_transform(m[k], target.x, target.y, target.z, 1.0f, c);
        EXPECT_GT(std::fabs(c[0]) + std::fabs(c[1]), 1e-6f) << k;  // the raw target is off centre
    }
}

TEST(FrameRecords, PostRecordWithPostOffKeepsOnlyNeutralAndFrameValues) {
    RenderSettings s;
    s.post_enabled = false;
    s.time_seconds = 2.0f;
    s.dof_auto_focus = false;
    s.dof_focus_distance = 40.0f;
    const PostRecord r = make_post_record(s, 10.0f, SunScreen{{0.3f, 0.4f}, 0.5f}, 0.25f);
    const PostRecord expected{0, 0, 0, 0, 2.0f, 1.0f, 1.0f, 0, 0, 0.25f, 2200.0f, 0, 0, 40.0f, 0, 0,
                              0.3f, 0.4f, 0.5f, 0.25f, 0, 0, 0, 0, 0, 0, 0, 0};
    // Comparing bytes covers every field at once and is stricter than ==, as it tells 0 from -0.
    // With auto focus off, the focus value is the 40 from the settings, and the 10 passed in
    // appears nowhere.
    EXPECT_EQ(std::memcmp(&r, &expected, sizeof r), 0);
}

TEST(FrameRecords, TerrainAndWaterAreNeverCulledAndBuildingsCarryNegativeVariation) {
    ViewportCamera cam;
    Mat4 v, p;
    Vec3 e;
    cam.target = DVec3{0, 0, 0};
    cam.view_proj(1.0f, DVec3{}, v, p, e);
    const Frustum f = Frustum::from_view_proj(p * v);
    const Vec3 far_away{0.0f, 0.0f, 5000.0f};
    // Proves that the point really is outside the frustum; otherwise the two tag checks below
    // would pass for any tag.
    EXPECT_TRUE(entity_culled(f, far_away, Vec3{1, 1, 1}, "Prop"));
    EXPECT_FALSE(entity_culled(f, far_away, Vec3{1, 1, 1}, "Terrain"));
    EXPECT_FALSE(entity_culled(f, far_away, Vec3{1, 1, 1}, "Water"));

    Entity building;
    building.tag = "Building";
    EXPECT_EQ(entity_variation(building), -1.0f);
    building.chunk = ChunkCoord{-4, 7};
    // Masking with 255 keeps the hash within 0 to 255 even for negative operands. Here it is (-372
    // ^ -679) & 255 = 213, so the building gets -214 and the prop 213. The extra 1 keeps a
    // building negative even when its hash is 0.
    const float v47 = float(((-4 * 93) ^ (7 * -97)) & 255);
    EXPECT_EQ(entity_variation(building), -(v47 + 1.0f));
    Entity prop;
    prop.chunk = ChunkCoord{-4, 7};
    EXPECT_EQ(entity_variation(prop), v47);
}

TEST(FrameRecords, LightListHoldsSixteenWithStrobeAndSpotValues) {
    Scene scene;
    for (int i = 0; i < 20; ++i) {
        const std::uint64_t id = scene.spawn("L", Transform64{DVec3{double(i), 0, 0}, {}, {1, 1, 1}});
        PointLightComponent light;
        light.police_strobe = i == 0;
        light.is_spot = i == 1;
        light.spot_cone_deg = 90.0f;  // held to 82
        light.pulse_hz = i == 2 ? 1.0f : 0.0f;
        scene.get(id)->point_light = light;
    }
    // Of the 20 lights the first 16 are kept in spawn order, so the last entry is the one at x =
    // 15.
    const LightListRecord list = collect_lights(scene, DVec3{}, 0.25f);
    EXPECT_EQ(list.count, 16u);
    EXPECT_EQ(list.lights[15].position_range[0], 15.0f);
    const std::array<float, 4> red_phase{1.0f, 0.12f, 0.18f, 14.0f};  // fract(0.25 x 6.5) = 0.625: blue
    EXPECT_NE(list.lights[0].color_intensity, red_phase);
    EXPECT_EQ(list.lights[0].color_intensity[2], 1.0f);
    EXPECT_FLOAT_EQ(list.lights[1].direction_cone[3], std::cos(82.0f * kDegToRad));
    // At 0.25 s a 1 Hz pulse is at its peak: the sine is 1, the factor 0.65 + 0.35 = 1, and the
    // intensity is the full 14.
    EXPECT_FLOAT_EQ(list.lights[2].color_intensity[3], 14.0f * (0.65f + 0.35f * std::sin(2.0f * 3.14159265f * 0.25f)));
    // A cone value of -1 is the cosine of 180 degrees, so a plain point light covers every
    // direction.
    const std::array<float, 4> point{0.0f, -1.0f, 0.0f, -1.0f};
    EXPECT_EQ(list.lights[3].direction_cone, point);
}

TEST(FrameRecords, ParticleQuadsFadeWithAgeAndStretchWhenFallingFast) {
    // A quarter of the lifetime is gone, leaving 0.8 x 0.75 = 0.6 alpha. A fall speed of exactly
    // 15 is not yet fast enough to stretch the quad.
    const ParticleInstance slow = make_particle_instance({1, 2, 3}, 0.5f, {1, 0.5f, 0.25f, 0.8f}, 0.5f, 2.0f, -15.0f);
    EXPECT_FLOAT_EQ(slow.color_alpha[3], 0.8f * 0.75f);
    EXPECT_EQ(slow.stretch[0], 1.0f);
    // A zero lifetime must give alpha 0 and not the result of a division by zero. At 15.5 the fall
    // is past the limit, so the quad stretches.
    const ParticleInstance fast = make_particle_instance({1, 2, 3}, 0.5f, {1, 1, 1, 1}, 5.0f, 0.0f, -15.5f);
    EXPECT_EQ(fast.stretch[0], 7.5f);
    EXPECT_EQ(fast.color_alpha[3], 0.0f);
}

}  // namespace
}  // namespace quor
