/*
 * Checks the free functions for slogans, shirts and skin, the torn net and the globe with direct
 * inputs, without a director. Exact comparison is used where the result must keep its precise
 * bits, and a tolerance where the expected figure is a rounded decimal. Several expected values
 * come back in the director's preset summaries, so changing a rule here also changes those.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "jov/rules/presentation_labs/crowd_char_net_globe_rules.h"

namespace quor::jov::crowd_char_net_globe_rules_test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(CrowdRules, StableHashIsFnv1aOfTheSloganBytes) {
    // Empty input returns the FNV-1a offset basis, since no byte has been mixed in.
    EXPECT_EQ(ccng_crowd_stable_hash(""), 0x811C9DC5u);
    EXPECT_EQ(ccng_crowd_stable_hash("abc"), 0x1A47E90Bu);
    EXPECT_EQ(ccng_crowd_stable_hash("TOGETHER WE RISE"), 0x35BB3326u);
    EXPECT_EQ(ccng_crowd_stable_hash("HEART OF CHAMPIONS"), 0xFBECBEE0u);
    EXPECT_EQ(ccng_crowd_stable_hash("PLAY WITH HEART"), 0xAAE126CDu);
    EXPECT_EQ(ccng_crowd_stable_hash("THE FUTURE IS OURS"), 0x6A6EF050u);
}

// Light colours are scaled to 60% per channel: 0xED is 237, and 237 × 0.6 rounds to 142, or 0x8E.
// Dark ones move 42% of the way to white: 0xA9 is 169, and 169 + 86 × 0.42 rounds to 205, or 0xCD.
// The last case shows that bits above the 24 colour bits are ignored.
TEST(CrowdRules, SloganAccentLightensDarkAndDarkensLightColours) {
    const std::uint32_t cases[][2] = {{0xA90432, 0xCD6D88}, {0xFFED00, 0x998E00}, {0x141414, 0x777777},
                                      {0x0D47A1, 0x7394C8}, {0xFFFFFF, 0x999999}, {0x000000, 0x6B6B6B},
                                      {0x808080, 0x4D4D4D}, {0xFF141414, 0x777777}};
    for (const auto& c : cases) EXPECT_EQ(ccng_crowd_slogan_accent(c[0]), c[1]) << std::hex << c[0];
}

TEST(CrowdRules, ClubCodeMatchesTheStadiumRule) {
    // Digits and spaces are dropped, the letters are raised to capitals and the first three kept.
    // Without a usable letter the code is "JOV".
    EXPECT_EQ(ccng_sanitize_club_code("9 de julio"), "DEJ");
    EXPECT_EQ(ccng_sanitize_club_code("--"), "JOV");
}

TEST(CharacterRules, ShirtLuminanceAndSkinSoftening) {
    EXPECT_EQ(ccng_srgb_hex_luminance(0x000000), 0.05);
    EXPECT_EQ(ccng_srgb_hex_luminance(0xFFFFFF), 1.0);
    // The channels are weighted as stored, without gamma decoding: 0.2126 × 169/255 + 0.7152 ×
    // 4/255 + 0.0722 × 50/255 = 0.1663. Scaling to 0.05..1 gives 0.05 + 0.95 × 0.1663 = 0.208.
    EXPECT_NEAR(ccng_srgb_hex_luminance(0xA90432), 0.20796, 5e-6);
    EXPECT_NEAR(ccng_srgb_hex_luminance(0xF4F4F6), 0.95956, 5e-6);
    EXPECT_NEAR(ccng_srgb_hex_luminance(0x181A1E), 0.14635, 5e-6);
    EXPECT_NEAR(ccng_srgb_hex_luminance(0x0D47A1), 0.29278, 5e-6);
    EXPECT_NEAR(ccng_body_skin_soften(0xE0AC69), 0.2552, 5e-5);
    EXPECT_NEAR(ccng_body_skin_soften(0xEDD1B0), 0.3242, 5e-5);
    EXPECT_NEAR(ccng_body_skin_soften(0xC68642), 0.2084, 5e-5);
    EXPECT_NEAR(ccng_body_skin_soften(0x5E3B22), 0.1224, 5e-5);
    EXPECT_EQ(ccng_body_skin_soften(0x000000), 0.1);
    EXPECT_DOUBLE_EQ(ccng_body_skin_soften(0xFFFFFF), 0.45);
}

TEST(CharacterRules, ScalpFaceExclusionAndHairMix) {
    // All three coordinates have to lie in the face region. Each following line moves one of them
    // out, and the first coordinate is tested on both sides.
    EXPECT_TRUE(ccng_is_scalp_face_excluded(0.0, 0.5, 0.5));
    EXPECT_FALSE(ccng_is_scalp_face_excluded(0.0, 0.62, 0.5));
    EXPECT_FALSE(ccng_is_scalp_face_excluded(0.0, 0.5, 0.28));
    EXPECT_FALSE(ccng_is_scalp_face_excluded(0.8, 0.5, 0.5));
    EXPECT_FALSE(ccng_is_scalp_face_excluded(-0.8, 0.5, 0.5));
    // The mix falls by 0.02 per step of luma and is held to 0..1: (140 - 110) / 50 = 0.6, while 85
    // would give 1.1 and is cut to 1. A true flag gives the full mix even at luma 200.
    const double mixes[][2] = {{110, 0.6}, {95, 0.9}, {125, 0.3}, {85, 1.0}, {200, 0.0}};
    for (const auto& m : mixes) EXPECT_DOUBLE_EQ(ccng_scalp_hair_mix(m[0], false), m[1]) << m[0];
    EXPECT_EQ(ccng_scalp_hair_mix(200, true), 1.0);
}

TEST(NetRules, TornNetKeeps4974Triangles) {
    EXPECT_EQ(ccng_count_torn_net_surviving_triangles(), 4974);
    // The repeated call must give the same count, so nothing may carry over from one call to the
    // next.
    EXPECT_EQ(ccng_count_torn_net_surviving_triangles(), 4974);
}

// The range includes -180 and excludes 180, so 180 and 540 both become -180. Values already in
// range still pass through the arithmetic and lose low bits, which is why 28.98 comes back as
// 28.97999999999999. Returning them untouched would break these exact checks.
TEST(GlobeRules, LongitudeWrapKeepsTheDoubleResidue) {
    EXPECT_EQ(ccng_wrap_longitude(190.0), -170.0);
    EXPECT_EQ(ccng_wrap_longitude(-190.0), 170.0);
    EXPECT_EQ(ccng_wrap_longitude(180.0), -180.0);
    EXPECT_EQ(ccng_wrap_longitude(-180.0), -180.0);
    EXPECT_EQ(ccng_wrap_longitude(540.0), -180.0);
    EXPECT_NEAR(ccng_wrap_longitude(359.99), -0.01, 1e-9);
    EXPECT_EQ(ccng_wrap_longitude(28.98), 28.97999999999999);
    EXPECT_EQ(ccng_wrap_longitude(139.65), 139.64999999999998);
    EXPECT_EQ(ccng_wrap_longitude(-170.0), -170.0);
    EXPECT_TRUE(std::isnan(ccng_wrap_longitude(kNaN)));
    EXPECT_NEAR(ccng_shortest_longitude_delta(28.98, -3.7), -32.68, 1e-9);
    EXPECT_NEAR(ccng_shortest_longitude_delta(-170.0, 139.65), -50.35, 1e-9);
    // Exactly opposite longitudes have two equal ways round; the wrap settles on the negative one.
    EXPECT_EQ(ccng_shortest_longitude_delta(0.0, 180.0), -180.0);
    EXPECT_EQ(ccng_shortest_longitude_delta(42.5, 42.5), 0.0);
}

// The depth is the cosine of the angle between the view centre and the point: 1 at the centre, -1
// on the opposite side.
TEST(GlobeRules, ProjectedDepthFromTheViewCentre) {
    EXPECT_NEAR(ccng_globe_project_depth(41.01, 28.98, 41.01, 28.98), 1.0, 1e-12);
    EXPECT_NEAR(ccng_globe_project_depth(41.01, 28.98, 40.42, -3.7), 0.90901, 5e-6);
    EXPECT_NEAR(ccng_globe_project_depth(35.68, -170.0, 35.68, 139.65), 0.76121, 5e-6);
    EXPECT_NEAR(ccng_globe_project_depth(0.0, 0.0, 0.0, 180.0), -1.0, 1e-12);
    // The centre latitude is held to ±75, so 80 and 75 must give identical results.
    EXPECT_EQ(ccng_globe_project_depth(80.0, 10.0, 20.0, 30.0), ccng_globe_project_depth(75.0, 10.0, 20.0, 30.0));
    EXPECT_EQ(ccng_globe_project_depth(-80.0, 10.0, 20.0, 30.0), ccng_globe_project_depth(-75.0, 10.0, 20.0, 30.0));
}

TEST(GlobeRules, ShadeRimAndOceanPixels) {
    EXPECT_EQ(ccng_globe_sphere_shade(0.0, 0.0, 1.0), 0.9424);
    // The light comes from the negative x side, so mirrored points differ: 0.634 at x = 0.6
    // against 0.980 at x = -0.6.
    EXPECT_NEAR(ccng_globe_sphere_shade(0.6, 0.0, 0.8), 0.63441, 5e-6);
    EXPECT_NEAR(ccng_globe_sphere_shade(-0.6, 0.0, 0.8), 0.97986, 5e-6);
    EXPECT_EQ(ccng_globe_sphere_shade(1.0, 0.0, 0.0), 0.0);
    EXPECT_EQ(ccng_globe_atmosphere_rim(0.0), 28.0);
    EXPECT_EQ(ccng_globe_atmosphere_rim(1.0), 0.0);
    // The rim follows 28 × (1 - x)³ with x held to 0..1: 28 × 0.125 = 3.5.
    EXPECT_EQ(ccng_globe_atmosphere_rim(0.5), 3.5);
    EXPECT_EQ(ccng_globe_atmosphere_rim(-1.0), 28.0);
    EXPECT_EQ(ccng_globe_atmosphere_rim(2.0), 0.0);
    EXPECT_TRUE(ccng_globe_is_ocean_photo_pixel(20, 60, 120));
    // A strong blue is not enough to count as ocean when red is high as well, and in the next case
    // green lies too close to blue.
    EXPECT_FALSE(ccng_globe_is_ocean_photo_pixel(100, 60, 200));
    EXPECT_FALSE(ccng_globe_is_ocean_photo_pixel(50, 110, 120));
}

}  // namespace
}  // namespace quor::jov::crowd_char_net_globe_rules_test
