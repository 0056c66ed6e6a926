/*
 * Pins down the pitch code from its text ids to its pixels. Ids are normalised first, then drive
 * the mowing pattern, the physics modifiers and the generated textures, so an unknown id ends in a
 * default instead of an error. The texture tests read raw bytes, four per texel in rows, and
 * compare averages over columns or patches where grain would make single texels unreliable.
 * Texture sizes stay small because whole images are generated several times.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/job_system.h"
#include "engine/world/pitch_surface.h"
#include "engine/world/turf_textures.h"

namespace quor {
namespace {

// Matching is exact: "Broadcast" and " rings" reach "broadcast" because they match nothing and
// take the default, not because case or spaces are ignored. Aliases are listed words, such as
// "herringbone" for "diagonal", and each kind of id has a default of its own.
TEST(PitchSurface, IdsNormaliseExactlyWithAliasesAndDefaults) {
    const struct {
        // A function pointer per row lets six normalisers share one table. They return
        // std::string, so the comparison with expected is by content and not by address.
        std::string (*normalise)(std::string_view);
        const char* text;
        const char* expected;
    } cases[] = {
        {normalize_pitch_style_id, "broadcast", "broadcast"},
        {normalize_pitch_style_id, "Broadcast", "broadcast"},
        {normalize_pitch_style_id, "herringbone", "diagonal"},
        {normalize_pitch_style_id, "diamonds", "wide-checker"},
        {normalize_pitch_style_id, "crosshatch", "classic"},
        {normalize_pitch_style_id, "concentric", "broadcast"},
        {normalize_pitch_style_id, " rings", "broadcast"},
        {normalize_pitch_style_id, "rings", "rings"},
        {normalize_grass_style_id, "winter", "worn"},
        {normalize_grass_style_id, "northern", "mediterranean"},
        {normalize_grass_style_id, "rain", "stadium"},
        {normalize_grass_style_id, "Fresh", "stadium"},
        {normalize_pitch_condition_id, "muddy-heavy", "muddy-heavy"},
        {normalize_pitch_condition_id, "mud", "pristine"},
        {normalize_pitch_line_color_id, "sky", "sky"},
        {normalize_pitch_line_color_id, "red", "white"},
        {normalize_jov_weather_id, "fog", "rain"},
        {normalize_jov_weather_id, "snow", "snow-normal"},
        {normalize_jov_weather_id, "clear", "sunny"},
        {normalize_jov_weather_id, "", "sunny"},
        {normalize_jov_time_of_day_id, "night", "night"},
        {normalize_jov_time_of_day_id, "Day", "afternoon"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.normalise(c.text), c.expected) << c.text;

    EXPECT_FLOAT_EQ(pitch_line_rgb01("ivory").b, 0.78f);
    EXPECT_FLOAT_EQ(pitch_line_rgb01("purple").r, 0.98f);
}

TEST(PitchSurface, MowingPatternsShadeTheirStripes) {
    EXPECT_FLOAT_EQ(pitch_mowing_pattern_strength("crosshatch"), 0.35f);
    EXPECT_FLOAT_EQ(pitch_mowing_pattern_strength("diamonds"), 0.4f);
    EXPECT_FLOAT_EQ(pitch_mowing_pattern_strength("waves"), 1.0f);

    // Broadcast bands are 1/18 wide, about 0.0556, so 0.03 falls in the first, light band and 0.06
    // in the second, dark one. The mixed-stripe rows at -0.5 and 2.0 lie outside the 0 to 1 range
    // and must still return a shade. The first rings row works out at u of about 0.591, an offset
    // that is 0.14 once multiplied by 1.54.
    const struct {
        const char* style;
        float u, v, expected;
    } cases[] = {
        {"broadcast", 0.03f, 0.5f, 1.0f}, {"broadcast", 0.06f, 0.5f, 0.0f},
        {"classic", 0.01f, 0.01f, 0.675f}, {"classic", 0.08f, 0.01f, 0.325f},
        {"wide", 0.13f, 0.0f, 0.0f}, {"horizontal", 0.0f, 0.15f, 0.0f},
        {"double-stripe", 0.13f, 0.0f, 0.0f}, {"double-stripe", 0.3f, 0.0f, 1.0f},
        {"triple-stripe", 0.2f, 0.0f, 0.0f}, {"mixed-stripe", -0.5f, 0.0f, 1.0f},
        {"mixed-stripe", 0.07f, 0.0f, 0.0f}, {"mixed-stripe", 0.95f, 0.0f, 0.0f},
        {"mixed-stripe", 2.0f, 0.0f, 0.0f}, {"mixed-stripe", 0.17f, 0.0f, 1.0f},
        {"checker", 0.07f, 0.01f, 0.325f}, {"wide-checker", 0.05f, 0.2f, 0.3f},
        {"diagonal", 0.1f, 0.0f, 0.0f}, {"rings", 0.5f + 0.14f / 1.54f, 0.5f, 1.0f},
        {"rings", 0.62f, 0.5f, 0.82f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(sample_pitch_mowing_pattern(c.style, c.u, c.v), c.expected, 1e-5f) << c.style << " " << c.u;
}

TEST(PitchSurface, ConditionWeatherAndTimeSetTheModifiers) {
    // The expected modifiers are filled in by position, so reordering the fields of
    // PitchPhysicsModifiers would change what this table means. The "?" row gives the plain
    // defaults, 0.62 drag and 0.64 bounce. Rain on a pristine pitch multiplies them by 0.86 and
    // 1.06, giving 0.5332 and 0.6784. "day" raises fatigue to 1.1, but "Day" is not matched and
    // counts as afternoon, which leaves 1.0.
    const struct {
        const char* condition;
        const char* weather;
        const char* time;
        PitchPhysicsModifiers expected;
    } cases[] = {
        {"muddy-extreme", "rain-heavy", "night", {1.2f, 0.32f, 0.92f, 0.0f, 0.92f, 1.0f}},
        {"firm", "snow-heavy", "afternoon", {0.96f, 0.392f, 0.0f, 0.86f, 0.0f, 1.0f}},
        {"pristine", "rain", "day", {0.5332f, 0.6784f, 0.65f, 0.0f, 0.0f, 1.1f}},
        {"worn", "snow", "Day", {0.98f, 0.42f, 0.0f, 0.58f, 0.14f, 1.0f}},
        {"?", "?", "?", {0.62f, 0.64f, 0.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        PitchSurfaceParams params;
        params.condition = c.condition;
        params.weather = c.weather;
        params.time_of_day = c.time;
        const PitchPhysicsModifiers m = compute_pitch_physics_modifiers(params);
        // Drag and bounce come out of float arithmetic, so they get a small tolerance.
        EXPECT_NEAR(m.ball_drag, c.expected.ball_drag, 1e-5f) << c.condition << c.weather;
        EXPECT_NEAR(m.bounce, c.expected.bounce, 1e-5f) << c.condition << c.weather;
        EXPECT_FLOAT_EQ(m.wetness, c.expected.wetness);
        EXPECT_FLOAT_EQ(m.snow_cover, c.expected.snow_cover);
        EXPECT_FLOAT_EQ(m.mud_amount, c.expected.mud_amount);
        EXPECT_FLOAT_EQ(m.fatigue_multiplier, c.expected.fatigue_multiplier);
    }
}

TEST(TurfTextures, SizeIsHeldAndBytesDoNotDependOnWorkers) {
    PitchSurfaceParams params;
    // Sizes outside the range are clamped, not refused: 1000 becomes 512 and 0 becomes 64, while
    // 256 further down is kept.
    params.texture_size = 1000;
    EXPECT_EQ(generate_pitch_surface_pbr(params).width, 512u);
    params.texture_size = 0;
    EXPECT_EQ(generate_pitch_surface_pbr(params).height, 64u);

    params.texture_size = 256;
    params.condition = "muddy-extreme";
    params.weather = "snow-light";
    // One worker and eight divide the same image differently, so a texel that depended on shared
    // state or on the order of work could differ between the two sets.
    JobSystem one(1);
    JobSystem eight(8);
    const PbrTextureSet a = generate_pitch_surface_pbr(params, one);
    const PbrTextureSet b = generate_pitch_surface_pbr(params, eight);
    EXPECT_EQ(a.width, 256u);
    EXPECT_TRUE(a == b);
}

TEST(TurfTextures, RoughnessStaysInItsRangeAndMetalIsZero) {
    for (const char* weather : {"sunny", "rain-heavy", "snow-heavy"}) {
        PitchSurfaceParams params;
        params.texture_size = 64;
        params.condition = "muddy-extreme";
        params.weather = weather;
        // Far above the 0 and 0.85 used in the next test, to push the roughness towards its
        // limits.
        params.grass_feel = 5.0f;
        const PbrTextureSet set = generate_pitch_surface_pbr(params);
        // Each step of i is one texel: roughness at i + 1, metal at i + 2 and alpha at i + 3.
        // ASSERT stops at the first bad texel instead of printing up to 4096 failures.
        for (std::size_t i = 0; i < set.orm.size(); i += 4) {
            ASSERT_GE(set.orm[i + 1], 25);
            ASSERT_LE(set.orm[i + 1], 249);
            ASSERT_EQ(set.orm[i + 2], 0);
            ASSERT_EQ(set.orm[i + 3], 255);
        }
    }
}

TEST(TurfTextures, SeedChangesTheGrainButNotTheStripes) {
    PitchSurfaceParams params;
    params.texture_size = 128;
    params.grass_feel = 0.0f;  // no grain: only the stripes show in the albedo
    const PbrTextureSet flat_a = generate_pitch_surface_pbr(params);
    // The first set used the default seed. Without grain a new seed may not move a single albedo
    // byte.
    params.seed = 99;
    const PbrTextureSet flat_b = generate_pitch_surface_pbr(params);
    EXPECT_EQ(flat_a.albedo, flat_b.albedo);

    params.grass_feel = 0.85f;
    const PbrTextureSet grain_b = generate_pitch_surface_pbr(params);
    params.seed = 2027;
    const PbrTextureSet grain_a = generate_pitch_surface_pbr(params);
    EXPECT_NE(grain_a.albedo, grain_b.albedo);
    // The broadcast stripes: columns 0..7 (u < 1/18) light, 8..14 dark, on average over the rows.
    const auto column_green = [&](const PbrTextureSet& set, std::size_t col) {
        double sum = 0;
        for (std::size_t r = 0; r < 128; ++r) sum += set.albedo[(r * 128 + col) * 4 + 1];
        return sum / 128.0;
    };
    // The first band ends at 128 / 18, about column 7.1, and the second at about 14.2. Columns 3
    // and 11 sit well inside them, away from the edges.
    for (const PbrTextureSet* set : {&grain_a, &grain_b}) EXPECT_GT(column_green(*set, 3), column_green(*set, 11) + 5);
}

TEST(TurfTextures, MudGathersAtTheEndsAndAlongTheMiddleOfTheWidth) {
    PitchSurfaceParams params;
    params.texture_size = 128;
    const PbrTextureSet clean = generate_pitch_surface_pbr(params);
    // Pristine and sunny: grass everywhere, green well above red.
    for (std::size_t i = 0; i < clean.albedo.size(); i += 4) ASSERT_GT(clean.albedo[i + 1], clean.albedo[i] + 40);

    params.condition = "muddy-extreme";
    params.weather = "rain-heavy";
    const PbrTextureSet muddy = generate_pitch_surface_pbr(params);
    // Mean of red minus green over columns c0 to c1 and rows r0 to r1, with both upper bounds left
    // out. Grass lies below -40, as the clean set shows, so a value nearer zero or above it means
    // more mud.
    const auto muddiness = [&](std::size_t c0, std::size_t c1, std::size_t r0, std::size_t r1) {
        // Mud is brown: red close to green.
        double sum = 0;
        for (std::size_t r = r0; r < r1; ++r)
            for (std::size_t c = c0; c < c1; ++c) {
                const std::size_t i = (r * 128 + c) * 4;
                sum += static_cast<double>(muddy.albedo[i]) - muddy.albedo[i + 1];
            }
        // Dividing by the area lets patches of different size be compared, such as 18 * 128 = 2304
        // texels against 20 * 128 = 2560 below.
        return sum / static_cast<double>((c1 - c0) * (r1 - r0));
    };
    // The goal ends are muddier than the quarter lines, over the same rows.
    EXPECT_GT(muddiness(0, 20, 0, 128), muddiness(30, 50, 0, 128));
    // The far end mirrors the check above: columns 78 to 98 are the reflection of 30 to 50 on a
    // 128-column image.
    EXPECT_GT(muddiness(110, 128, 0, 128), muddiness(78, 98, 0, 128));
    // Along the middle of the width more than at the touchlines, between the ends.
    EXPECT_GT(muddiness(30, 98, 54, 74), muddiness(30, 98, 0, 20));
}

}  // namespace
}  // namespace quor
