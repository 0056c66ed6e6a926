/*
 * Checks the preset id, label and lookup functions, then generates texture sets on the CPU and
 * compares their bytes. Most tests take a parameter block from params, change one or two fields,
 * generate one or two sets and read single pixels back through px. The expected bytes are float
 * values times 255 with the fraction cut off, so the tests pin the truncation as well as the
 * pattern. Maps are row-major with four bytes per pixel, and an orm pixel holds occlusion,
 * roughness and metallic in bytes 0, 1 and 2.
 */
#include "engine/assets/pbr_textures.h"

#include <gtest/gtest.h>

#include "engine/core/job_system.h"
#include "engine/assets/value_noise.h"

namespace quor {
namespace {

// The default size 32 is also the smallest size the generator produces, so the pixel positions
// used below hold without scaling. Roughness 0.4, metallic 0.3 and seed 42 are repeated as
// literals in the expected values of the unknown-preset test; change them together.
PbrTexParams params(PbrMaterialPreset preset, std::uint32_t size = 32) {
    PbrTexParams p;
    p.preset = preset;
    p.size = size;
    p.normal_strength = 2.2f;
    p.roughness = 0.4f;
    p.metallic = 0.3f;
    p.seed = 42;
    return p;
}

// Here s must be the width of the generated map, not the requested size, because the generator
// clamps it. Row 10, column 31 of a 32-wide map starts at byte (10 * 32 + 31) * 4 = 1404. Nothing
// checks the range.
std::array<std::uint8_t, 4> px(const std::vector<std::uint8_t>& map, std::uint32_t s, std::uint32_t row,
                               std::uint32_t col) {
    const std::size_t at = (static_cast<std::size_t>(row) * s + col) * 4;
    return {map[at], map[at + 1], map[at + 2], map[at + 3]};
}

TEST(PbrPresetNames, IdsLabelsAndLookup) {
    EXPECT_EQ(pbr_preset_id(PbrMaterialPreset::AsphaltRoad), "asphalt_road");
    // A value cast from a plain integer gets the asphalt id instead of failing. The generator
    // behaves differently: it paints an unknown preset grey, as a later test shows.
    EXPECT_EQ(pbr_preset_id(static_cast<PbrMaterialPreset>(9)), "asphalt_road");
    EXPECT_EQ(pbr_preset_id(PbrMaterialPreset::ProArtificialTurf3g), "pro_artificial_turf_3g");
    EXPECT_EQ(pbr_preset_label(PbrMaterialPreset::BrickFacade), "Urban Brick");
    EXPECT_EQ(pbr_preset_label(PbrMaterialPreset::ProArtificialTurf3g), "Pro 3G/4G Hal\xC4\xB1 Saha Turf");
    EXPECT_EQ(pbr_preset_label(static_cast<PbrMaterialPreset>(8)), "Asphalt");
    EXPECT_EQ(pbr_preset_from_id("neon_grid"), PbrMaterialPreset::NeonGrid);
    // The lookup is an exact match: a capital letter, a trailing space or an empty id gives no
    // preset at all, not the asphalt fallback.
    EXPECT_FALSE(pbr_preset_from_id("Neon_grid"));
    EXPECT_FALSE(pbr_preset_from_id("neon_grid "));
    EXPECT_FALSE(pbr_preset_from_id(""));
}

TEST(PbrTextureGeneration, SizeClamp) {
    for (const std::uint32_t size : {0u, 1u, 31u}) {
        const PbrTextureSet set = generate_pbr_texture_set(params(PbrMaterialPreset::NeonGrid, size));
        EXPECT_EQ(set.width, 32u);
        EXPECT_EQ(set.height, 32u);
        // One 32 x 32 map is 4096 bytes, and the three maps have to agree in size because they
        // describe the same pixels.
        EXPECT_EQ(set.albedo.size(), 32u * 32u * 4u);
        EXPECT_EQ(set.normal.size(), set.albedo.size());
        EXPECT_EQ(set.orm.size(), set.albedo.size());
    }
    // Without the upper clamp the byte count of the second size, width * width * 4, would not even
    // fit in 64 bits.
    for (const std::uint32_t size : {513u, 4000000000u}) {
        EXPECT_EQ(generate_pbr_texture_set(params(PbrMaterialPreset::NeonGrid, size)).width, 512u);
    }
}

TEST(PbrTextureGeneration, SameBytesWithOneOrManyWorkers) {
    JobSystem serial(0);
    JobSystem one(1);
    JobSystem wide(12);
    for (std::uint8_t preset = 0; preset <= 8; ++preset) {
        // Size 100 lies between the limits 32 and 512, so it is used unclamped, and it is not a
        // power of two.
        const PbrTexParams p = params(static_cast<PbrMaterialPreset>(preset), 100);
        const PbrTextureSet a = generate_pbr_texture_set(p, serial);
        EXPECT_EQ(a, generate_pbr_texture_set(p, one)) << int(preset);
        EXPECT_EQ(a, generate_pbr_texture_set(p, wide)) << int(preset);
        // Starting at 3 and stepping by 4 visits the alpha bytes, which stay opaque in all three
        // maps.
        for (std::size_t i = 3; i < a.albedo.size(); i += 4) {
            ASSERT_EQ(a.albedo[i], 255);
            ASSERT_EQ(a.normal[i], 255);
            ASSERT_EQ(a.orm[i], 255);
        }
    }
    EXPECT_EQ(generate_pbr_texture_set(params(PbrMaterialPreset::ScifiHex, 64)),
              generate_pbr_texture_set(params(PbrMaterialPreset::ScifiHex, 64)));
}

TEST(PbrTextureGeneration, NormalStrength) {
    PbrTexParams flat = params(PbrMaterialPreset::CyberConcrete);
    flat.normal_strength = 0.0f;
    const PbrTextureSet set = generate_pbr_texture_set(flat);
    for (std::size_t i = 0; i < set.normal.size(); i += 4) {
        // A flat normal (0, 0, 1) is stored as 0.5 + 0.5 * n: x and y give 127.5, cut to 127, and
        // z gives 255.
        ASSERT_EQ(set.normal[i], 127);
        ASSERT_EQ(set.normal[i + 1], 127);
        ASSERT_EQ(set.normal[i + 2], 255);
    }
    // A negative strength mirrors the x and y components (up to the byte truncation).
    PbrTexParams up = params(PbrMaterialPreset::CyberConcrete);
    PbrTexParams down = up;
    down.normal_strength = -up.normal_strength;
    const PbrTextureSet a = generate_pbr_texture_set(up);
    const PbrTextureSet b = generate_pbr_texture_set(down);
    bool some_tilt = false;
    for (std::size_t i = 0; i < a.normal.size(); i += 4) {
        // Before truncation the two bytes add up to 255. For n = 0.2 they are 153 and 102, sum
        // 255; for n = 0.1 they are 140.25 and 114.75, cut to 140 and 114, sum 254.
        const int sx = a.normal[i] + b.normal[i];
        const int sy = a.normal[i + 1] + b.normal[i + 1];
        ASSERT_TRUE(sx == 254 || sx == 255) << i;
        ASSERT_TRUE(sy == 254 || sy == 255) << i;
        ASSERT_EQ(a.normal[i + 2], b.normal[i + 2]);
        // Two flat maps would also pass the sums above with 127 + 127 = 254, so at least one
        // tilted pixel is required.
        some_tilt = some_tilt || a.normal[i] != 127;
    }
    EXPECT_TRUE(some_tilt);
    // Column 31's right neighbour wraps to the low seam at column 0: the normal leans toward +x.
    EXPECT_GT(px(a.normal, 32, 10, 31)[0], 127);
}

TEST(PbrTextureGeneration, ParameterUseByPreset) {
    for (std::uint8_t preset = 0; preset <= 8; ++preset) {
        SCOPED_TRACE(int(preset));
        PbrTexParams a = params(static_cast<PbrMaterialPreset>(preset));
        PbrTexParams b = a;
        // Only these two inputs differ between the sets, so a changed orm byte can come from
        // nothing else.
        b.roughness = 0.9f;
        b.metallic = 0.8f;
        const PbrTextureSet sa = generate_pbr_texture_set(a);
        const PbrTextureSet sb = generate_pbr_texture_set(b);
        bool rough_changed = false;
        bool metal_changed = false;
        for (std::size_t i = 0; i < sa.orm.size(); i += 4) {
            rough_changed = rough_changed || sa.orm[i + 1] != sb.orm[i + 1];
            metal_changed = metal_changed || sa.orm[i + 2] != sb.orm[i + 2];
        }
        // Presets 2, 6 and 7 fix both values themselves, preset 0 fixes only roughness and preset
        // 4 only metallic. The flags are compared for equality, so a preset that starts or stops
        // reading a parameter fails here.
        const bool ignores_rough = preset == 0 || preset == 2 || preset == 6 || preset == 7;
        const bool ignores_metal = preset == 2 || preset == 4 || preset == 6 || preset == 7;
        EXPECT_EQ(rough_changed, !ignores_rough);
        EXPECT_EQ(metal_changed, !ignores_metal);
    }
}

TEST(PbrTextureGeneration, UnknownPresetIsGreyWithBaseNoise) {
    const PbrTextureSet set = generate_pbr_texture_set(params(static_cast<PbrMaterialPreset>(200)));
    for (std::uint32_t i = 0; i < 32 * 32; ++i) {
        ASSERT_EQ(px(set.albedo, 32, i / 32, i % 32), (std::array<std::uint8_t, 4>{127, 127, 127, 255}));
    }
    // Pixel (0, 0): u = v = 0, so each noise is its lattice value at cell (0, 0).
    const std::uint32_t S = 42u * 1442695041u;
    // The weights 0.65 and 0.35 add up to 1. The seed products are unsigned and wrap modulo 2^32,
    // which the generator's own seed arithmetic has to match.
    const float q = 0.65f * value_noise_lattice(0, 0, S) + 0.35f * value_noise_lattice(0, 0, S + 1773873311u);
    const auto orm = px(set.orm, 32, 0, 0);
    EXPECT_EQ(orm[0], static_cast<std::uint8_t>(255.0f * (0.85f + 0.15f * q)));
    // The expected value goes through the same float product and truncation as the generator;
    // metallic 0.3 gives 76.5 and is stored as 76.
    EXPECT_EQ(orm[1], static_cast<std::uint8_t>(255.0f * 0.4f));
    EXPECT_EQ(orm[2], static_cast<std::uint8_t>(255.0f * 0.3f));
    // A different seed changes the noise.
    PbrTexParams other = params(static_cast<PbrMaterialPreset>(200));
    other.seed = 43;
    EXPECT_NE(generate_pbr_texture_set(other).orm, set.orm);
}

TEST(PbrTextureGeneration, PatternGeometryAtSize32) {
    // Concrete: 8-pixel panels with 2-pixel seams.
    const PbrTextureSet concrete = generate_pbr_texture_set(params(PbrMaterialPreset::CyberConcrete));
    const std::array<std::uint8_t, 4> seam{58, 61, 64, 255};  // bytes of (0.2304, 0.24, 0.2544)
    // These columns are the first two of the panels starting at 0, 8 and 24. Row 5 lies outside
    // the horizontal seams, so only the vertical ones are tested; row 16 below does the reverse.
    for (const std::uint32_t col : {0u, 1u, 8u, 9u, 24u, 25u}) EXPECT_EQ(px(concrete.albedo, 32, 5, col), seam);
    EXPECT_EQ(px(concrete.albedo, 32, 16, 5), seam);
    EXPECT_NE(px(concrete.albedo, 32, 5, 2), seam);
    EXPECT_EQ(px(concrete.orm, 32, 5, 4)[0], static_cast<std::uint8_t>(255.0f * 0.92f));
    // Neon grid: 4-pixel cells; only a 2 x 2 block of each cell is background.
    const PbrTextureSet neon = generate_pbr_texture_set(params(PbrMaterialPreset::NeonGrid));
    int background = 0;
    for (std::uint32_t r = 0; r < 32; ++r) {
        for (std::uint32_t c = 0; c < 32; ++c) {
            if (px(neon.albedo, 32, r, c)[0] == static_cast<std::uint8_t>(255.0f * 0.1f)) ++background;
        }
    }
    // There are 8 x 8 cells with 4 background pixels each, so 256 of the 1024 pixels; the others
    // belong to lines.
    EXPECT_EQ(background, 8 * 8 * 4);
    // Column 3 is still background (25.5 cut to 25), while column 4 opens the next cell with a
    // line pixel.
    EXPECT_EQ(px(neon.albedo, 32, 2, 3)[0], 25);
    EXPECT_EQ(px(neon.albedo, 32, 2, 4)[0], 51);
    // Artificial turf: seams at columns 0, 7, 8, 15, 16, 23, 24 and 31 (occlusion 0.58).
    const PbrTextureSet turf = generate_pbr_texture_set(params(PbrMaterialPreset::ProArtificialTurf3g));
    const std::uint8_t seam_occ = static_cast<std::uint8_t>(255.0f * 0.58f);
    for (std::uint32_t r = 0; r < 32; ++r) {
        for (std::uint32_t c = 0; c < 32; ++c) {
            const bool is_seam = c % 8 == 0 || c % 8 == 7;
            // Comparing two booleans checks both directions: seam pixels have this occlusion and
            // no other pixel may share it.
            ASSERT_EQ(px(turf.orm, 32, r, c)[0] == seam_occ, is_seam) << r << "," << c;
        }
    }
    // Asphalt: the dashed centre line is column 16 in rows 0-3, 8-11, ...
    const PbrTextureSet road = generate_pbr_texture_set(params(PbrMaterialPreset::AsphaltRoad));
    const std::array<std::uint8_t, 4> paint{242, 198, 45, 255};
    EXPECT_EQ(px(road.albedo, 32, 0, 16), paint);
    EXPECT_EQ(px(road.albedo, 32, 11, 16), paint);
    // Row 4 falls in the gap between two dashes, and column 15 in the next check is just beside
    // the one-pixel line.
    EXPECT_NE(px(road.albedo, 32, 4, 16), paint);
    EXPECT_NE(px(road.albedo, 32, 0, 15), paint);
    // Football turf: mowing stripes of 8 columns, brighter on even stripes.
    const PbrTextureSet grass = generate_pbr_texture_set(params(PbrMaterialPreset::FootballTurf));
    // The preset sets its own roughness of 0.82, so the 0.4 passed in by params must not show up.
    EXPECT_EQ(px(grass.orm, 32, 3, 3)[1], static_cast<std::uint8_t>(255.0f * 0.82f));
    EXPECT_EQ(px(grass.orm, 32, 3, 3)[2], 0);
}

}  // namespace
}  // namespace quor
