/*
 * Pins the sound renderer to exact numbers: buffer lengths, single samples and the telemetry
 * struct filled beside them. Match cues and referee whistles go through separate synthesis
 * functions, which take an id and a gain (cues also a power) and return float samples; telemetry
 * goes out through a pointer that may be null. The two families treat unknown ids and silent gain
 * differently, so their tests are not interchangeable. The last test feeds hand-made samples
 * straight to the measuring step, without synthesis.
 */
#include "jov/rules/presentation/match_audio_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quor::jov {
namespace {

TEST(MatchAudioCue, NetRippleAtDefaultPowerHasTheExactSampleCountAndNoTone) {
    MatchAudioSynthTelemetry t;
    const auto samples = synthesize_w12_audio_pcm("net_ripple", 0.86, 0.92, &t);
    EXPECT_EQ(samples.size(), 26866u);  // round(0.6092 x 44100)
    EXPECT_EQ(t.sample_count, 26866u);
    EXPECT_EQ(t.cue_id, "net_ripple");
    EXPECT_EQ(t.power01, 0.86);
    EXPECT_EQ(t.cooldown_ms, 1500.0);
    // Equal primary and secondary frequencies are how this cue reports that it has no pitch sweep.
    EXPECT_EQ(t.primary_freq_hz, t.secondary_freq_hz);
    EXPECT_GT(t.peak_amplitude, 0.0);
    EXPECT_LE(t.peak_amplitude, 1.0);
    EXPECT_GT(t.rms_amplitude, 0.0);
    EXPECT_LT(t.rms_amplitude, t.peak_amplitude);
    // The noise envelope starts from silence (min(t / 0.03, 1) is 0 at the first sample) and no tone adds to it.
    EXPECT_EQ(samples[0], 0.0f);
}

TEST(MatchAudioCue, FirstSampleAlreadyCarriesOnePhaseStepAndOneNoiseStep) {
    // "bounce" at power 0: the first sample is noise_amp x u1 + tone_amp x sin(one phase step).
    const auto samples = synthesize_w12_audio_pcm("bounce", 0.0, 1.0, nullptr);
    // One-pole low-pass coefficient for a 220 Hz cutoff: k is about 0.0313, so alpha is about
    // 0.0304 and the first noise value is strongly damped.
    const double k = 2.0 * 3.141592653589793 * 220.0 / 44100.0;
    const double alpha = k / (k + 1.0);
    // One step of the noise generator from its seed. The arithmetic is unsigned 32-bit and wraps;
    // the low 24 bits divided by 2^23, minus 1, then give a value in [-1, 1).
    const std::uint32_t s1 = 0x57313201u * 1664525u + 1013904223u;
    const double n1 = static_cast<double>(s1 & 0xFFFFFFu) / 8388608.0 - 1.0;
    const double phase = 2.0 * 3.141592653589793 * 128.0 * 1.0 / 44100.0;
    // The filter starts from zero, so its first output is just alpha x n1. The sum stays in double
    // and is narrowed once at the end; rounding earlier could break the exact comparison below.
    const double expected = 0.018 * 1.0 * (alpha * n1) * 1.0 + 0.014 * 1.0 * 1.0 * std::sin(phase);
    EXPECT_EQ(samples[0], static_cast<float>(expected));
}

TEST(MatchAudioCue, EmptyAndUnknownIdsRenderBounce) {
    // Ids match by exact case, so "Bounce" falls back just as an unknown name does.
    for (const char* id : {"", "Bounce", "goal_roar"}) {
        MatchAudioSynthTelemetry t;
        const auto samples = synthesize_w12_audio_pcm(id, 0.5, 1.0, &t);
        EXPECT_EQ(t.cue_id, "bounce") << id;
        EXPECT_EQ(samples, synthesize_w12_audio_pcm("bounce", 0.5, 1.0, nullptr)) << id;
        EXPECT_EQ(t.cooldown_ms, 90.0);
    }
}

TEST(MatchAudioCue, SilentGainKeepsTheGivenIdAndZeroesEverythingElse) {
    MatchAudioSynthTelemetry t;
    // A stale value is planted so that the zero expected below proves the silent path overwrites
    // the field.
    t.cooldown_ms = 55;
    // A gain of 0.001 already counts as silent. This path reports an unknown id as given, where an
    // audible call would report "bounce"; an empty id still becomes "bounce".
    const auto samples = synthesize_w12_audio_pcm("goal_roar", 0.4, 0.001, &t);
    EXPECT_TRUE(samples.empty());
    EXPECT_EQ(t.cue_id, "goal_roar");
    EXPECT_EQ(t.power01, 0.4);
    EXPECT_EQ(t.cooldown_ms, 0.0);
    EXPECT_EQ(t.duration_s, 0.0);
    EXPECT_EQ(t.sample_count, 0u);
    MatchAudioSynthTelemetry empty;
    synthesize_w12_audio_pcm("", 0.4, 0.0, &empty);
    EXPECT_EQ(empty.cue_id, "bounce");
}

TEST(MatchAudioCue, PowerAndGainAreHeldToUnitRangeAndNanCountsAsOne) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(synthesize_w12_audio_pcm("header", 1.3, 0.8, nullptr), synthesize_w12_audio_pcm("header", 1.0, 0.8, nullptr));
    EXPECT_EQ(synthesize_w12_audio_pcm("header", -2, 0.8, nullptr), synthesize_w12_audio_pcm("header", 0.0, 0.8, nullptr));
    // A NaN that reached the samples would fail this comparison, since NaN never equals itself.
    EXPECT_EQ(synthesize_w12_audio_pcm("header", nan, nan, nullptr), synthesize_w12_audio_pcm("header", 1.0, 1.0, nullptr));
    MatchAudioSynthTelemetry t;
    synthesize_w12_audio_pcm("keeper_catch", nan, 1.0, &t);
    EXPECT_EQ(t.power01, 1.0);
    EXPECT_EQ(t.sample_count, 7056u);  // 0.16 s
}

TEST(MatchAudioCue, EqualArgumentsGiveIdenticalBuffers) {
    MatchAudioSynthTelemetry a, b;
    EXPECT_EQ(synthesize_w12_audio_pcm("keeper_parry", 0.7, 0.9, &a), synthesize_w12_audio_pcm("keeper_parry", 0.7, 0.9, &b));
    EXPECT_EQ(a.envelope, b.envelope);
    EXPECT_EQ(a.rms_amplitude, b.rms_amplitude);
}

TEST(RefereeWhistle, FoulAtDefaultGainHasTheExactSampleCount) {
    MatchAudioSynthTelemetry t;
    const auto samples = synthesize_referee_whistle_pcm("foul", 0.92, &t);
    // 0.62 s x 44100 = 27342 samples.
    EXPECT_EQ(samples.size(), 27342u);
    EXPECT_EQ(t.sample_count, 27342u);
    EXPECT_EQ(t.cue_id, "foul");
    EXPECT_EQ(t.duration_s, 0.62);
    EXPECT_EQ(t.primary_freq_hz, 2280.0);
    EXPECT_EQ(t.secondary_freq_hz, 275.0);
    EXPECT_EQ(t.cooldown_ms, 120.0);
    EXPECT_LE(t.peak_amplitude, 0.92 * 0.14);
}

TEST(RefereeWhistle, TripleLeavesSilentGapsBetweenBursts) {
    MatchAudioSynthTelemetry t;
    const auto samples = synthesize_referee_whistle_pcm("triple", 1.0, &t);
    // 1.74 s x 44100 = 76734. The fatal check also keeps the indexing below within the buffer.
    ASSERT_EQ(samples.size(), 76734u);
    EXPECT_DOUBLE_EQ(t.duration_s, 1.74);
    // gap after the first burst: samples round(0.21 x 44100) .. round(0.56 x 44100)
    for (std::size_t i = 9261; i < 24696; ++i) ASSERT_EQ(samples[i], 0.0f) << i;
    // Probes sit inside the bursts, not on their edges: 4 samples after the second one starts and
    // 261 before the first one ends.
    EXPECT_NE(samples[24700], 0.0f);
    EXPECT_NE(samples[9000], 0.0f);
}

TEST(RefereeWhistle, UnknownIdRendersRestartAndSilentGainStillReportsTheProfile) {
    MatchAudioSynthTelemetry t;
    // 6174 samples are 0.14 s.
    EXPECT_EQ(synthesize_referee_whistle_pcm("Foul", 1.0, &t).size(), 6174u);
    EXPECT_EQ(t.cue_id, "restart");
    EXPECT_EQ(resolve_referee_whistle_profile("nope").id, "restart");
    EXPECT_EQ(all_referee_whistle_profiles().size(), 7u);

    // Unlike a silent cue, a silent whistle keeps its profile's duration and cooldown, and only
    // the measured values are zero.
    MatchAudioSynthTelemetry silent;
    EXPECT_TRUE(synthesize_referee_whistle_pcm("double", 0.0, &silent).empty());
    EXPECT_EQ(silent.cue_id, "double");
    EXPECT_DOUBLE_EQ(silent.duration_s, 0.98);
    EXPECT_EQ(silent.cooldown_ms, 120.0);
    EXPECT_EQ(silent.sample_count, 0u);
    EXPECT_EQ(silent.peak_amplitude, 0.0);
}

TEST(MatchAudioStatistics, EveryEnvelopeBinCoversAtLeastOneSample) {
    std::vector<float> samples;
    // Sixteenths are exact in binary, which permits exact comparison, and the negative sign shows
    // that peak and envelope use magnitudes.
    for (int i = 0; i < 10; ++i) samples.push_back(static_cast<float>(i + 1) / -16.0f);
    MatchAudioSynthTelemetry t;
    measure_match_audio_samples(samples, t);
    EXPECT_EQ(t.sample_count, 10u);
    EXPECT_EQ(t.peak_amplitude, 10.0 / 16.0);
    // With fewer samples than bins, neighbouring bins share a sample. The values fit a bin start
    // of floor(i x 10 / 24): bins 0 to 2 give sample 0, bin 3 gives 1 and bin 23 gives 9.
    EXPECT_EQ(t.envelope[0], 1.0f / 16.0f);
    EXPECT_EQ(t.envelope[1], 1.0f / 16.0f);
    EXPECT_EQ(t.envelope[2], 1.0f / 16.0f);
    EXPECT_EQ(t.envelope[3], 2.0f / 16.0f);
    EXPECT_EQ(t.envelope[23], 10.0f / 16.0f);
    double sq = 0;
    for (float s : samples) sq += static_cast<double>(s) * s;
    EXPECT_EQ(t.rms_amplitude, std::sqrt(sq / 10.0));
}

}  // namespace
}  // namespace quor::jov
