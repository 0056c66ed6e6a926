/*
 * Follows a team kit from colour text to finished texture bytes. Hex colours are parsed and scored
 * for contrast, and those colours feed the automatic away and third kits. The resulting
 * TeamKitDesign carries colours, pattern index, pattern strength and texture size into the texture
 * generator, which returns albedo and ORM images. Out-of-range input is pulled into range or
 * replaced by a fallback, and the images must come out the same however many workers share the
 * job.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/job_system.h"
#include "engine/world/kit_textures.h"
#include "engine/world/team_kit.h"

namespace quor {
namespace {

TEST(TeamKit, TablesHoldFourteenPatternsAndTwentyTwoPresets) {
    const auto& patterns = all_kit_patterns();
    // Each row's stored index has to equal its position, so reordering the table without
    // renumbering it fails here.
    for (std::size_t i = 0; i < patterns.size(); ++i) EXPECT_EQ(patterns[i].index, static_cast<std::int32_t>(i));
    EXPECT_EQ(patterns[12].label_en, "12 · Half & Half Split");
    EXPECT_EQ(patterns[13].id, "triple-chevrons");
    // Pattern indices are clamped to the table: 20 becomes 13 and -3 becomes 0.
    EXPECT_EQ(kit_pattern_spec(20).id, "triple-chevrons");
    EXPECT_EQ(kit_pattern_spec(-3).id, "classic");

    const auto& presets = all_jov_kit_presets();
    ASSERT_EQ(presets.size(), 22u);
    EXPECT_EQ(presets[0].label_en, "Crimson Red");
    EXPECT_EQ(presets[0].shirt_hex, 0xD32F2Fu);
    EXPECT_EQ(presets[16].label_tr, "Fıstık Yeşili");
    EXPECT_EQ(presets[21].shorts_hex, 0x3E2723u);
    EXPECT_EQ(presets[21].accent_dark_hex, 0xFFFFFFu);
}

TEST(TeamKit, HexTextParsesOrFallsBackWithItsHighBitsCleared) {
    // Spaces and '#' signs may come before the six digits and spaces after them, but a space
    // between the digits makes the text invalid. The fallback 0x12345678 loses its top byte and
    // comes back as 0x345678, so callers get a 24-bit colour either way.
    const struct {
        const char* text;
        std::uint32_t expected;
    } cases[] = {
        {"#D32F2F", 0xD32F2F}, {"##d32f2f", 0xD32F2F}, {" D32F2F ", 0xD32F2F}, {"# #d32F2f  ", 0xD32F2F},
        {"#D32F2", 0x12345678u & 0xFFFFFFu}, {"#D32F2G", 0x345678}, {"", 0x345678}, {"## ", 0x345678},
        {"#D32F2F0", 0x345678}, {" D32 F2F", 0x345678},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_kit_hex(c.text, 0x12345678u), c.expected) << c.text;

    EXPECT_EQ(format_kit_hex(0xFFD32F2Fu), "#d32f2f");
    EXPECT_EQ(format_kit_hex(0x0000AB), "#0000ab");
    // Channels are clamped to 0..1 and then rounded: -1 gives 0x00, 0.5 gives 127.5 and so 0x80,
    // and 2 gives 0xFF.
    EXPECT_EQ(rgb01_to_kit_hex(-1.0f, 0.5f, 2.0f), 0x0080FFu);
    const KitRgb01 rgb = kit_hex_to_rgb01(0xFF3300);
    EXPECT_FLOAT_EQ(rgb.r, 1.0f);
    EXPECT_FLOAT_EQ(rgb.g, 0.2f);
    EXPECT_FLOAT_EQ(rgb.b, 0.0f);
}

TEST(TeamKit, ContrastScoresAndClashes) {
    EXPECT_EQ(kit_contrast_score(0xD32F2F, 0xD32F2F), 0.0f);
    // The score adds 1.5 times the luminance gap to the straight RGB distance. Black against white
    // gives 382.5 + 441.673, about 824.2.
    EXPECT_NEAR(kit_contrast_score(0x000000, 0xFFFFFF), 1.5f * 255.0f + 441.673f, 0.01f);
    EXPECT_NEAR(kit_contrast_score(0x000000, 0xFFFFFF), 824.2f, 0.05f);
    EXPECT_FALSE(has_kit_clash(0x000000, 0xFFFFFF));
    EXPECT_NEAR(kit_contrast_score(0xD32F2F, 0x0F172A), 307.0f, 1.0f);
    // The RGB distance here is about 197.5 and the luminance term about 110. The total near 307
    // still counts as a clash, so two colours can look quite different and be refused.
    EXPECT_TRUE(has_kit_clash(0xD32F2F, 0x0F172A));

    EXPECT_EQ(resolve_contrast_text_hex(0xFFFFFF), 0x111111u);
    EXPECT_EQ(resolve_contrast_text_hex(0xD32F2F), 0xFFFFFFu);
    // Within 55 of the base's luminance: white on a dark base, near-black on a light one.
    EXPECT_EQ(resolve_contrast_pattern_hex(0x111111, 0x222222), 0xFFFFFFu);
    // White lies only about 5 above this base in luminance, so it is replaced by near-black to
    // stay visible.
    EXPECT_EQ(resolve_contrast_pattern_hex(0xF8FAFC, 0xFFFFFF), 0x111111u);
    // This red is far darker than the base, so it is kept, with its top byte cleared.
    EXPECT_EQ(resolve_contrast_pattern_hex(0xF8FAFC, 0xFFD32F2Fu), 0xD32F2Fu);
}

TEST(TeamKit, AwayKitAvoidsTheHomeColours) {
    // In each expected kit the fourth colour is the home shirt, carried over into the away design.
    // The pattern index is carried too, after clamping: 40 becomes 13 and -1 becomes 0.
    const struct {
        std::uint32_t shirt, shorts;
        std::int32_t pattern;
        TeamKitDesign expected;
    } cases[] = {
        // Bright red-and-white home: the first pick clashes, so the guard chooses off-white.
        {0xD32F2F, 0xFFFFFF, 3, {0xF8FAFC, 0x18181B, 0xF8FAFC, 0xD32F2F, 0x111111, 3, 0.95f, 256}},
        {0x111111, 0x111111, 40, {0xFFFFFF, 0x18181B, 0xFFFFFF, 0x111111, 0x111111, 13, 0.95f, 256}},
        // Dark blue home gets the warm yellow.
        {0x14275C, 0x14275C, -1, {0xFFD54F, 0x18181B, 0xFFD54F, 0x14275C, 0x111111, 0, 0.95f, 256}},
    };
    for (const auto& c : cases) {
        const TeamKitDesign away = compute_auto_away_kit(c.shirt, c.shorts, c.pattern);
        EXPECT_EQ(away, c.expected) << format_kit_hex(c.shirt) << " -> " << format_kit_hex(away.shirt_hex);
    }
}

TEST(TeamKit, ThirdKitTakesTheColourFurthestFromBothShirts) {
    const TeamKitDesign third = compute_auto_third_kit(0xD32F2F, 0x0F172A, {});
    EXPECT_EQ(third, (TeamKitDesign{0xF4F1E8, 0x111827, 0xF4F1E8, 0x111111, 0x111111, 0, 0.95f, 256}));

    // A candidate within 28 of a shirt is dropped; a far one that beats the fixed list wins.
    const std::vector<std::uint32_t> near_home{0xD32F30};
    EXPECT_EQ(compute_auto_third_kit(0x000000, 0x000000, near_home).shirt_hex,
              compute_auto_third_kit(0x000000, 0x000000, {}).shirt_hex);
    const std::vector<std::uint32_t> white{0xFFFFFF};
    // White is the RGB colour furthest from black, so as a candidate it beats whatever the fixed
    // list offers for two black shirts.
    EXPECT_EQ(compute_auto_third_kit(0x000000, 0x000000, white).shirt_hex, 0xFFFFFFu);
}

TEST(KitPatternMask, PatternsAreHeldToTheTableAndDrawTheirShapes) {
    // Index 20 is the chevrons; -3 and 0 draw nothing.
    EXPECT_EQ(evaluate_kit_pattern_mask(20, 0.5f, 0.35f), evaluate_kit_pattern_mask(13, 0.5f, 0.35f));
    // The comparison above would also hold if both calls returned zero. Summing 100 samples down
    // the middle proves that the clamped index really draws chevrons.
    float chevron_cover = 0.0f;
    for (int i = 0; i < 100; ++i) chevron_cover += evaluate_kit_pattern_mask(20, 0.5f, i / 100.0f);
    EXPECT_GT(chevron_cover, 5.0f);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(evaluate_kit_pattern_mask(-3, i / 100.0f, 0.5f), 0.0f);
        EXPECT_EQ(evaluate_kit_pattern_mask(0, 0.5f, i / 100.0f), 0.0f);
    }
    // The split has a soft edge 0.015 wide centred on u 0.5, so the mask climbs from 0 at 0.4925
    // through one half to 1 at 0.5075.
    EXPECT_FLOAT_EQ(evaluate_kit_pattern_mask(12, 0.4925f, 0.5f), 0.0f);
    EXPECT_NEAR(evaluate_kit_pattern_mask(12, 0.5f, 0.5f), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(evaluate_kit_pattern_mask(12, 0.5075f, 0.5f), 1.0f);
    // Centre stripe at x 140 (u 0.5), gone by 26.5 away.
    EXPECT_EQ(evaluate_kit_pattern_mask(1, 0.5f, 0.5f), 1.0f);
    // One unit of u spans 160 pattern units here, so 27 of them move u to about 0.669, just
    // outside the stripe's soft edge.
    EXPECT_EQ(evaluate_kit_pattern_mask(1, 0.5f + 27.0f / 160.0f, 0.5f), 0.0f);
}

std::array<std::uint8_t, 4> texel(const std::vector<std::uint8_t>& image, std::uint32_t n, std::uint32_t row,
                                  std::uint32_t col) {
    // Images are stored row by row with four bytes for each texel. For n 64, row 20, column 45 the
    // offset is (20 * 64 + 45) * 4 = 5300. Nothing checks the range, so callers must keep row and
    // column below n.
    const std::size_t i = (static_cast<std::size_t>(row) * n + col) * 4;
    return {image[i], image[i + 1], image[i + 2], image[i + 3]};
}

TEST(KitTextures, SizeIsHeldAndBytesDoNotDependOnWorkers) {
    TeamKitDesign kit;
    // Requested sizes are held to 64..512: 0 becomes 64 and 4096 becomes 512.
    kit.texture_size = 0;
    EXPECT_EQ(generate_procedural_kit_pbr(kit).width, 64u);
    kit.texture_size = 4096;
    const PbrTextureSet big = generate_procedural_kit_pbr(kit);
    EXPECT_EQ(big.width, 512u);
    EXPECT_EQ(big.height, 512u);
    EXPECT_EQ(big.albedo.size(), 512u * 512u * 4u);

    kit = compute_auto_away_kit(0xD32F2F, 0xFFFFFF, 13);
    JobSystem one(1);
    JobSystem eight(8);
    const PbrTextureSet a = generate_procedural_kit_pbr(kit, one);
    const PbrTextureSet b = generate_procedural_kit_pbr(kit, eight);
    // Equality covers the whole texture set, so no texel may depend on how rows are shared out or
    // on which worker finishes first.
    EXPECT_TRUE(a == b);
    for (std::size_t i = 0; i < a.orm.size(); i += 4) {
        ASSERT_EQ(a.orm[i + 2], 8);
        ASSERT_EQ(a.orm[i + 3], 255);
    }
}

TEST(KitTextures, ZeroStrengthShowsOnlyTheCollarAndStrengthAboveOneCountsAsOne) {
    TeamKitDesign kit{0x14275C, 0xFFFFFF, 0x14275C, 0xFFFFFF, 0xFFFFFF, 12, 0.0f, 64};
    const PbrTextureSet plain = generate_procedural_kit_pbr(kit);
    kit.pattern_index = 0;
    kit.pattern_strength = 1.0f;
    const PbrTextureSet solid = generate_procedural_kit_pbr(kit);
    // Pattern 12 at strength 0 must match pattern 0 at full strength byte for byte, since neither
    // lets a pattern reach the shirt.
    EXPECT_EQ(plain.albedo, solid.albedo);
    // The collar line at the neck (u 0.5, w about 0.108) is mostly trim-coloured.
    const std::uint32_t collar_row = static_cast<std::uint32_t>(0.108f * 0.68f * 64.0f);
    EXPECT_GT(texel(plain.albedo, 64, collar_row, 32)[0], 150);
    EXPECT_LT(texel(plain.albedo, 64, 20, 45)[0], 60);

    kit.pattern_index = 12;
    kit.pattern_strength = 7.0f;
    const PbrTextureSet over = generate_procedural_kit_pbr(kit);
    kit.pattern_strength = 1.0f;
    EXPECT_EQ(over.albedo, generate_procedural_kit_pbr(kit).albedo);
    // The right half of the shirt is white trim.
    EXPECT_GT(texel(over.albedo, 64, 20, 50)[2], 200);
}

TEST(KitTextures, HemAndWaistbandCarryDarkerOcclusion) {
    TeamKitDesign kit;
    kit.texture_size = 256;
    const PbrTextureSet set = generate_procedural_kit_pbr(kit);
    // Rows: shirt hem at w > 0.94 (v 0.6392..0.68 -> rows 164..173), waistband v < 0.70 (rows 174..178).
    for (std::uint32_t col : {10u, 100u, 200u}) {
        // Row 170 lies in the hem and row 150 in the plain shirt above it. The added 10 demands a
        // clear step in occlusion, and the sum is done in int, so a byte near 255 cannot wrap.
        EXPECT_LT(texel(set.orm, 256, 170, col)[0] + 10, texel(set.orm, 256, 150, col)[0]) << col;
        EXPECT_LT(texel(set.orm, 256, 176, col)[0] + 10, texel(set.orm, 256, 190, col)[0]) << col;
    }
}

}  // namespace
}  // namespace quor
