/*
 * Checks the stadium crowd builder from its small parts up to a finished scene: lookups and banner
 * text, letter colours, the text raster, then whole instance batches. Raster rows are turned into
 * strings of '#' and '.', so a string index is a seat column. The batch tests change a spec and
 * rebuild, relying on a fixed seat order with the home stands first and the away end last. Specs
 * and scenes are local to a test, so nothing carries over.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene.h"
#include "engine/world/crowd_tifo.h"

namespace quor {
namespace {

// Seats of one block row that carry the text, as '#' and '.'.
std::string lit_row(std::string_view text, int row, int rows, int columns, bool mirror) {
    std::string line;
    for (int c = 0; c < columns; ++c) line += seat_carries_tifo_code(text, row, c, rows, columns, mirror) ? '#' : '.';
    return line;
}

TEST(CrowdTifo, IdsLabelsAndBannerCodes) {
    EXPECT_EQ(crowd_tifo_pattern_id(CrowdTifoPattern::CenterCrest), "center_crest");
    // A value outside the enum falls back to the lettering pattern, and its label stays English
    // even with the flag that gives a valid ClubLettering its Turkish label.
    EXPECT_EQ(crowd_tifo_pattern_id(static_cast<CrowdTifoPattern>(9)), "club_lettering");
    EXPECT_EQ(crowd_tifo_pattern_label(static_cast<CrowdTifoPattern>(9), true), "Club Lettering");
    EXPECT_EQ(crowd_tifo_pattern_label(CrowdTifoPattern::ClubLettering, true), "Kulüp Yazısı (5x7)");
    EXPECT_EQ(crowd_wave_mode_label(CrowdWaveMode::Calm, false), "Calm (Static)");
    EXPECT_EQ(crowd_wave_mode_label(static_cast<CrowdWaveMode>(4), true), "Organic Cheering");
    EXPECT_EQ(crowd_tifo_pattern_from_id("mexican_wave"), CrowdTifoPattern::MexicanWave);
    EXPECT_EQ(crowd_tifo_pattern_from_id("Mexican_Wave"), CrowdTifoPattern::ClubLettering);
    EXPECT_EQ(crowd_wave_mode_from_id("synchronized"), CrowdWaveMode::Synchronized);
    EXPECT_EQ(crowd_wave_mode_from_id("calm "), CrowdWaveMode::CheerRandom);

    // ASCII letters are raised to capitals, digits kept, the rest dropped, and the result cut at
    // six: "abc-1234!" becomes ABC1234, then ABC123. If nothing is left, the code is JOV. Both
    // bytes of a UTF-8 letter are dropped.
    const struct {
        const char* in;
        const char* out;
    } codes[] = {{"", "JOV"}, {"!?-- ", "JOV"}, {"abc-1234!", "ABC123"}, {"a1\xC3\xA7z", "A1Z"}, {"Gs", "GS"}};
    for (const auto& c : codes) EXPECT_EQ(sanitize_tifo_banner_code(c.in), c.out) << c.in;
    EXPECT_FALSE(glyph_rows_for('a'));
    EXPECT_EQ((*glyph_rows_for('Z'))[0], 0x1F);
}

TEST(CrowdTifo, ContrastRatioAndReadableLetters) {
    EXPECT_NEAR(rgb01_contrast_ratio({0, 0, 0}, {1, 1, 1}), 21.0f, 1e-4f);
    // Channels are held to 0..1 first, so these act as white and black: 1.05 / 0.05 = 21,
    // whichever colour comes first.
    EXPECT_NEAR(rgb01_contrast_ratio({2, 2, 2}, {-1, 0, 0}), 21.0f, 1e-4f);
    EXPECT_FLOAT_EQ(rgb01_contrast_ratio({0.3f, 0.5f, 0.1f}, {0.3f, 0.5f, 0.1f}), 1.0f);

    const TifoRgb navy{0.12f, 0.24f, 0.56f};
    const TifoRgb gold{0.96f, 0.8f, 0.22f};
    const TifoRgb white{0.95f, 0.96f, 1.0f};
    // The third argument is tried first: gold wins although white contrasts more with navy,
    // because gold already reads.
    EXPECT_EQ(pick_readable_tifo_letter_rgb(navy, white, gold), gold);
    // Neither choice reads on a mid grey: light or dark by luma on either side of 0.57.
    const TifoRgb grey{0.5f, 0.5f, 0.5f};
    const TifoRgb near_grey{0.52f, 0.52f, 0.52f};
    EXPECT_EQ(pick_readable_tifo_letter_rgb(grey, near_grey, grey), (TifoRgb{0.957f, 0.961f, 0.949f}));
    const TifoRgb light_grey{0.6f, 0.6f, 0.6f};
    EXPECT_EQ(pick_readable_tifo_letter_rgb(light_grey, light_grey, light_grey), (TifoRgb{0.09f, 0.125f, 0.114f}));
    // The second choice when only it reads.
    EXPECT_EQ(pick_readable_tifo_letter_rgb(navy, white, navy), white);
}

TEST(CrowdTifo, LetteringIsPlacedAndScaledInItsBlock) {
    // Three characters on a long stand: 3 seats per glyph column, 51 wide from seat 16, rows 2 to 8.
    int first = 84;
    int last = -1;
    for (int r = 0; r < 12; ++r) {
        const std::string line = lit_row("JOV", r, 12, 84, false);
        if (r < 2 || r > 8) {
            EXPECT_EQ(line.find('#'), std::string::npos) << r;
        }
        const auto a = line.find('#');
        if (a != std::string::npos) first = std::min(first, static_cast<int>(a));
        const auto b = line.rfind('#');
        if (b != std::string::npos) last = std::max(last, static_cast<int>(b));
    }
    // Three glyphs of 5 columns plus two gaps make 17, times 3 seats is 51, and (84 - 51) / 2
    // rounds down to 16. The extremes are gathered over all rows because one row may leave a
    // glyph's outer column dark.
    EXPECT_EQ(first, 16);
    EXPECT_EQ(last, 16 + 51 - 1);
    // The front row of the band shows the glyphs' bottom row: 'J' bottom 0C -> .##.. at three seats each.
    EXPECT_EQ(lit_row("JOV", 2, 12, 84, false).substr(16, 15), "...######......");
    // Six characters drop to 2 seats per column, 70 wide from seat 7.
    const std::string six = lit_row("ABCDEF", 5, 12, 84, false);
    // Six glyphs and five gaps need 35 columns. At 3 seats each they would take 105 of the 84
    // seats, so the scale drops to 2 and the start is (84 - 70) / 2 = 7.
    EXPECT_EQ(six.find('#'), 7u);
    EXPECT_EQ(six.rfind('#'), 7u + 70u - 1u - 2u);  // 'F' column 4 is dark on this row

    // End stand: one character at scale 3, 15 wide from seat 19, rows 1 to 7.
    EXPECT_EQ(lit_row("T", 7, 10, 54, false).substr(19, 15), "###############");
    EXPECT_EQ(lit_row("T", 8, 10, 54, false).find('#'), std::string::npos);
    EXPECT_EQ(lit_row("T", 0, 10, 54, false).find('#'), std::string::npos);

    // Mirrored blocks read reversed in seat order.
    const std::string plain = lit_row("LJ", 4, 12, 84, false);
    const std::string mirrored = lit_row("LJ", 4, 12, 84, true);
    EXPECT_NE(plain, mirrored);
    // 11 glyph columns at 3 seats from seat 25.
    const std::string text = mirrored.substr(25, 33);
    // Only the 33-seat text span is reversed, not the whole row: 25 dark seats lie before it and
    // 26 after, so a reversed row would be one seat off.
    EXPECT_EQ(plain.substr(25, 33), std::string(text.rbegin(), text.rend()));

    // Blocks under 7 rows or columns and seats outside carry nothing.
    for (int c = 0; c < 10; ++c) {
        EXPECT_FALSE(seat_carries_tifo_code("I", 3, c, 6, 10, false));
        EXPECT_FALSE(seat_carries_tifo_code("I", 3, c, 7, 6, false));
    }
    EXPECT_FALSE(seat_carries_tifo_code("JOV", -1, 20, 12, 84, false));
    EXPECT_FALSE(seat_carries_tifo_code("JOV", 12, 20, 12, 84, false));
    EXPECT_FALSE(seat_carries_tifo_code("JOV", 4, 84, 12, 84, false));
}

TEST(CrowdTifo, DensityFillsSeatsAndTheBuildIsDeterministic) {
    CrowdTifoSpec spec;
    spec.density = 1.0f;
    const InstanceBatch full = build_stadium_crowd_tifo(spec);
    EXPECT_EQ(full.name, "Stadium Crowd (GPU Instanced)");
    EXPECT_EQ(full.mesh_id, "cube");
    // Full density fills two long stands (2 * 12 * 84 = 2016) and two ends (2 * 10 * 54 = 1080).
    EXPECT_EQ(full.items.size(), 3096u);
    EXPECT_GE(full.items.capacity(), 3400u);
    // First seat of the first stand and last seat of the away end.
    EXPECT_EQ(full.items.front().position, (DVec3{-52.0, 2.6, -36.2}));
    EXPECT_NEAR(full.items.back().position.x, 55.2 + 1.05 * 9, 1e-9);
    EXPECT_NEAR(full.items.back().position.z, -33.0 + 1.25 * 53, 1e-9);

    spec.density = 0.0f;
    const InstanceBatch zero = build_stadium_crowd_tifo(spec);
    spec.density = 0.2f;
    const InstanceBatch low = build_stadium_crowd_tifo(spec);
    spec.density = 0.35f;
    const InstanceBatch floor = build_stadium_crowd_tifo(spec);
    // Density is held at 0.35 or more, so 0, 0.2 and 0.35 build the same batch. 0.35 of 3096 is
    // about 1084, which leaves room under the 1500 bound.
    EXPECT_EQ(zero, floor);
    EXPECT_EQ(low, floor);
    EXPECT_LT(floor.items.size(), 1500u);

    spec = {};
    EXPECT_EQ(build_stadium_crowd_tifo(spec), build_stadium_crowd_tifo(spec));
    CrowdTifoSpec zero_seed = spec;
    zero_seed.seed = 0;
    EXPECT_EQ(build_stadium_crowd_tifo(zero_seed), build_stadium_crowd_tifo(spec));
    CrowdTifoSpec other = spec;
    other.seed = 7;
    EXPECT_NE(build_stadium_crowd_tifo(other), build_stadium_crowd_tifo(spec));
}

TEST(CrowdTifo, LetteringDoesNotDependOnTheSeed) {
    CrowdTifoSpec spec;
    // At full density no seat is skipped, so item i is the same seat in both batches. Random gaps
    // would let the indices drift apart between seeds.
    spec.density = 1.0f;
    spec.wave_mode = CrowdWaveMode::Calm;
    const InstanceBatch a = build_stadium_crowd_tifo(spec);
    spec.seed = 12345;
    const InstanceBatch b = build_stadium_crowd_tifo(spec);
    ASSERT_EQ(a.items.size(), b.items.size());
    // The home stands' colours come only from the pattern; only the away end and the scales are random.
    const std::size_t home_seats = 2 * 12 * 84 + 10 * 54;
    for (std::size_t i = 0; i < home_seats; ++i) ASSERT_EQ(a.items[i].tint, b.items[i].tint) << i;
    const TifoRgb gold = spec.accent_rgb;
    std::size_t lit = 0;
    // Counts seats of the first stand whose tint is exactly the accent colour. Without this, the
    // loop above would also pass if no lettering were drawn.
    for (std::size_t i = 0; i < 12 * 84; ++i) lit += a.items[i].tint == Vec3{gold[0], gold[1], gold[2]};
    EXPECT_GT(lit, 50u);
}

TEST(CrowdTifo, WavePatternForcesWavePhases) {
    CrowdTifoSpec spec;
    spec.pattern = CrowdTifoPattern::MexicanWave;
    spec.wave_mode = CrowdWaveMode::Calm;
    spec.density = 1.0f;
    const InstanceBatch batch = build_stadium_crowd_tifo(spec);
    for (const InstanceItem& item : {batch.items.front(), batch.items[500], batch.items.back()}) {
        // Although the mode is Calm, the phase follows the seat's angle around the origin, shifted
        // by pi, doubled, plus 0.15. The first seat, at (-52, -36.2), has a shifted angle near
        // 0.608 and so a phase near 1.37.
        const float expected = 2.0f * (std::atan2(static_cast<float>(item.position.z),
                                                  static_cast<float>(item.position.x)) + 3.14159265f) + 0.15f;
        EXPECT_NEAR(item.phase, expected, 1e-5f);
    }
    spec.pattern = CrowdTifoPattern::VerticalStripes;
    spec.wave_mode = CrowdWaveMode::Synchronized;
    for (const InstanceItem& item : build_stadium_crowd_tifo(spec).items) ASSERT_EQ(item.phase, 1.25f);
}

TEST(CrowdTifo, ApplyingReplacesTheCrowdBatch) {
    Scene scene("Stadium");
    scene.instance_batches.push_back({"Trees", "tree", {}});
    // This batch differs from the new one in both name and mesh, so matching on the full name
    // would leave it behind and give three batches.
    scene.instance_batches.push_back({"Old Stadium Crowd v1", "sphere", {InstanceItem{}}});
    CrowdTifoSpec spec;
    const std::size_t count = apply_stadium_crowd_tifo_to_scene(scene, spec);
    EXPECT_EQ(apply_stadium_crowd_tifo_to_scene(scene, spec), count);
    ASSERT_EQ(scene.instance_batches.size(), 2u);
    EXPECT_EQ(scene.instance_batches[0].name, "Trees");
    EXPECT_EQ(scene.instance_batches[1].name, "Stadium Crowd (GPU Instanced)");
    EXPECT_EQ(scene.instance_batches[1].mesh_id, "cube");
    EXPECT_EQ(scene.instance_batches[1].items.size(), count);

    Scene empty("Empty");
    apply_stadium_crowd_tifo_to_scene(empty, spec);
    apply_stadium_crowd_tifo_to_scene(empty, spec);
    EXPECT_EQ(empty.instance_batches.size(), 1u);
}

}  // namespace
}  // namespace quor
