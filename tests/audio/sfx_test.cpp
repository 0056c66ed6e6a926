/*
 * Renders sound effects and music previews and checks the resulting sample vectors at 44100
 * samples a second. Parameters come from a preset's defaults, are sometimes altered, and then go
 * to the synthesizer, whose output is compared by length, peak or exact equality. Exact comparison
 * works because a render depends on its parameters alone, with the noise seed among them. The
 * default bank is checked from the other end, by decoding its WAV images again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/sfx.h"
#include "engine/audio/wav.h"

using quor::MusicTheme;
using quor::SfxPreset;

TEST(Sfx, EveryPresetRendersItsLengthWithinRangeAndNotSilent) {
    // The last value, 10, is the one whose label falls back to "SFX" in the next test, so
    // rendering is also checked for a value without a name of its own.
    for (int p = 0; p <= 10; ++p) {
        const auto preset = static_cast<SfxPreset>(p);
        const quor::SfxParams params = quor::sfx_default_params(preset);
        const std::vector<float> s = quor::synthesize_sfx(params);
        // Durations are held between 0.03 s and 3 s: 0.03 * 44100 = 1323 samples at the least and
        // 132300 at the most.
        const std::size_t expected = params.duration_s < 0.03f
                                         ? 1323u
                                         : static_cast<std::size_t>(std::min(params.duration_s, 3.0f) * 44100.0f);
        EXPECT_EQ(s.size(), expected) << p;
        float peak = 0.0f;
        for (float v : s) {
            ASSERT_TRUE(std::isfinite(v));
            ASSERT_LE(std::fabs(v), 1.0f);
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_GT(peak, 0.05f) << p;
        EXPECT_EQ(quor::synthesize_sfx(params), s) << "deterministic " << p;
    }
}

TEST(Sfx, LengthsSeedsAndFallbacksFollowTheTable) {
    quor::SfxParams p = quor::sfx_default_params(SfxPreset::ImpactCrash);
    // 0.01 s would be 441 samples, so a result of 1323 can only come from the lower limit.
    p.duration_s = 0.01f;
    EXPECT_EQ(quor::synthesize_sfx(p).size(), 1323u);
    p.duration_s = 10.0f;
    EXPECT_EQ(quor::synthesize_sfx(p).size(), 132300u);
    p.duration_s = 0.2f;
    // Seed 0 stands for 12345, so both must give the same samples. ImpactCrash is used with its
    // default noise settings.
    p.seed = 0;
    const auto zero = quor::synthesize_sfx(p);
    p.seed = 12345;
    EXPECT_EQ(quor::synthesize_sfx(p), zero);
    EXPECT_EQ(quor::sfx_preset_label(static_cast<SfxPreset>(10)), "SFX");
    EXPECT_EQ(quor::sfx_preset_filename(static_cast<SfxPreset>(10)), "sfx.wav");
    EXPECT_EQ(quor::sfx_preset_label(SfxPreset::GlassUiClick), "Glass UI Click");
    EXPECT_EQ(quor::sfx_preset_filename(SfxPreset::TireScreech), "tire_drift.wav");
    const quor::SfxParams fallback = quor::sfx_default_params(static_cast<SfxPreset>(42));
    // An unknown value takes over the whole V8EngineRev row, and the preset field reads
    // V8EngineRev rather than 42.
    EXPECT_EQ(fallback, (quor::SfxParams{SfxPreset::V8EngineRev, 0.8f, 110.0f, 1.2f, 0.2f, 0.4f, 0.8f, 101}));
    EXPECT_EQ(quor::sfx_default_params(SfxPreset::GlassUiClick).seed, 1010u);
}

TEST(Sfx, MissionPassedIgnoresPitchAndSweep) {
    quor::SfxParams a = quor::sfx_default_params(SfxPreset::MissionPassed);
    quor::SfxParams b = a;
    b.base_hz = 40.0f;
    b.sweep = 2.0f;
    EXPECT_EQ(quor::synthesize_sfx(a), quor::synthesize_sfx(b));
}

TEST(Sfx, MutationStaysInRangeAndTouchesOnlyPitchSweepNoiseAndSeed) {
    for (SfxPreset preset : {SfxPreset::V8EngineRev, SfxPreset::TireScreech, SfxPreset::GlassUiClick}) {
        quor::SfxParams base = quor::sfx_default_params(preset);
        // Pitch and noise start just below their upper limits of 2400 and 1, so even a small
        // upward mutation has to be clamped to pass.
        base.base_hz = 2390.0f;
        base.noise = 0.99f;
        for (std::uint32_t seed : {0u, 1u, 77u, 0xFFFFFFFFu, 123456789u}) {
            const quor::SfxParams m = quor::sfx_mutated(base, seed);
            EXPECT_GE(m.base_hz, 35.0f);
            EXPECT_LE(m.base_hz, 2400.0f);
            EXPECT_GE(m.noise, 0.0f);
            EXPECT_LE(m.noise, 1.0f);
            EXPECT_GE(m.sweep, -0.95f);
            EXPECT_LE(m.sweep, 2.5f);
            EXPECT_EQ(m.seed, seed);
            EXPECT_EQ(m.preset, base.preset);
            EXPECT_EQ(m.duration_s, base.duration_s);
            EXPECT_EQ(m.distortion, base.distortion);
            EXPECT_EQ(m.volume, base.volume);
        }
    }
}

TEST(Sfx, DefaultBankHoldsSevenDecodableWavFiles) {
    const auto bank = quor::build_default_sfx_bank();
    ASSERT_EQ(bank.size(), 7u);
    const char* names[] = {"audio/v8_engine_rev.wav", "audio/tire_drift.wav",  "audio/impact_crash.wav",
                           "audio/police_siren.wav",  "audio/nitro_whoosh.wav", "audio/mission_passed.wav",
                           "audio/ui_click.wav"};
    for (std::size_t i = 0; i < bank.size(); ++i) {
        EXPECT_EQ(bank[i].first, names[i]);
        std::string error;
        const auto decoded = quor::decode_wav_mono_44k(bank[i].second, &error);
        ASSERT_TRUE(decoded) << error;
        // A 44-byte header plus two bytes a sample holds only if the file is mono, 16-bit and
        // already at 44100 Hz; resampling would change the decoded count.
        EXPECT_EQ(bank[i].second.size(), 44u + 2u * decoded->size());
    }
}

TEST(Music, EveryThemeRendersAndOffIsSilent) {
    EXPECT_EQ(quor::music_theme_label(MusicTheme::Off), "Off");
    EXPECT_EQ(quor::music_theme_label(static_cast<MusicTheme>(4)), "Off");
    EXPECT_EQ(quor::music_theme_label(MusicTheme::DeepSea), "Deep Sea Glass Pad (72 BPM)");
    const auto off = quor::synthesize_music_preview(MusicTheme::Off, 2.0f);
    ASSERT_EQ(off.size(), 88200u);
    EXPECT_TRUE(std::all_of(off.begin(), off.end(), [](float v) { return v == 0.0f; }));
    for (MusicTheme t : {MusicTheme::Synthwave, MusicTheme::Stadium, MusicTheme::DeepSea}) {
        // 0.05 s would be 2205 samples; the preview is held to at least 0.1 s, which is 4410.
        EXPECT_EQ(quor::synthesize_music_preview(t, 0.05f).size(), 4410u);
        const auto s = quor::synthesize_music_preview(t, 1.0f);
        ASSERT_EQ(s.size(), 44100u);
        float peak = 0.0f;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 0.95f);
    }
    EXPECT_EQ(quor::synthesize_music_preview(MusicTheme::Stadium, 20.0f).size(), 8u * 44100u);
}

TEST(Music, ClockWrapsBackPastAnHour) {
    // One step adds about 1/44100 s, or 2.3e-5, so the wrapped clock must keep that small
    // remainder. A reset to exactly zero would fail the first check.
    double clock = 3600.0;
    float sl = 0, sr = 0, l = 0, r = 0;
    quor::detail::step_music_sample(MusicTheme::Synthwave, 0.5f, clock, sl, sr, l, r);
    EXPECT_GT(clock, 0.0);
    EXPECT_LT(clock, 1e-4);
}
