/*
 * Pins down the stadium effects, the public-address reverb applied to them, and their playback
 * through the audio engine. Effects are rendered from a kind, an intensity and a seed, and
 * compared by length, range, exact equality or hand-computed sample values. The reverb tests feed
 * short known inputs, such as a single impulse, so that delays and gains can be read straight from
 * the output. The final test sends a dry whistle and a reverberated horn through an engine without
 * a device and compares each rendered frame with its source sample.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/audio/stadium_sounds.h"

using quor::StadiumSfxKind;

namespace {

// Holds the four named kinds only. The out-of-range value 7 is tested apart, since it has the
// horn's sound but labels of its own.
constexpr std::array<StadiumSfxKind, 4> kAllKinds = {StadiumSfxKind::RefereeWhistle, StadiumSfxKind::BallStrike,
                                                     StadiumSfxKind::GoalpostClang, StadiumSfxKind::GoalHorn};

// A NaN sample leaves the peak unchanged, because std::max keeps its first argument when the
// comparison is false. Finiteness therefore needs its own check. An empty vector gives 0.
float peak_abs(const std::vector<float>& v) {
    float p = 0.0f;
    for (float x : v) p = std::max(p, std::fabs(x));
    return p;
}

bool finite_and_in_range(const std::vector<float>& v) {
    return std::all_of(v.begin(), v.end(), [](float x) { return std::isfinite(x) && x >= -1.0f && x <= 1.0f; });
}

}  // namespace

TEST(StadiumSounds, EachKindHasItsLengthAndLabels) {
    // The lengths are whole hundredths of a second at 44100 Hz: 0.52 s gives 22932 samples, 0.24 s
    // gives 10584, 0.78 s gives 34398 and 1.15 s gives 50715.
    struct Row {
        StadiumSfxKind kind;
        std::size_t samples;
        std::string_view english;
        std::string_view turkish;
    };
    const Row rows[] = {
        {StadiumSfxKind::RefereeWhistle, 22932, "Referee Pea-Whistle", "Hakem Düdüğü (Pea-Whistle)"},
        {StadiumSfxKind::BallStrike, 10584, "Ball Strike (Leather)", "Top Vuruşu (Deri Darbe)"},
        {StadiumSfxKind::GoalpostClang, 34398, "Goalpost Metal Clang", "Kale Direği Çınlaması"},
        {StadiumSfxKind::GoalHorn, 50715, "Stadium Goal Horn (PA)", "Gol Kornası (PA Stadyum)"},
        {static_cast<StadiumSfxKind>(7), 50715, "Stadium SFX", "Stadium SFX"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.english);
        EXPECT_EQ(quor::synthesize_stadium_sfx(row.kind, 0.8f, 5).size(), row.samples);
        EXPECT_EQ(quor::stadium_sfx_sample_count(row.kind), row.samples);
        EXPECT_EQ(quor::stadium_sfx_label(row.kind, false), row.english);
        EXPECT_EQ(quor::stadium_sfx_label(row.kind, true), row.turkish);
    }
}

TEST(StadiumSounds, AnUnknownKindSynthesisesTheHorn) {
    EXPECT_EQ(quor::synthesize_stadium_sfx(static_cast<StadiumSfxKind>(7), 0.6f, 9),
              quor::synthesize_stadium_sfx(StadiumSfxKind::GoalHorn, 0.6f, 9));
}

TEST(StadiumSounds, SeedDrivesTheNoiseAndZeroMeans2027) {
    // The horn is left out because it uses no noise: the checks after this loop require the same
    // horn for different seeds.
    for (StadiumSfxKind kind : {StadiumSfxKind::RefereeWhistle, StadiumSfxKind::BallStrike,
                                StadiumSfxKind::GoalpostClang}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const auto a = quor::synthesize_stadium_sfx(kind, 0.7f, 2027);
        EXPECT_EQ(quor::synthesize_stadium_sfx(kind, 0.7f, 0), a);
        EXPECT_EQ(quor::synthesize_stadium_sfx(kind, 0.7f, 2027), a);
        // The neighbouring seed must change the output, otherwise the equalities above would also
        // hold for a synthesizer that ignored its seed.
        EXPECT_NE(quor::synthesize_stadium_sfx(kind, 0.7f, 2028), a);
    }
    const auto horn = quor::synthesize_stadium_sfx(StadiumSfxKind::GoalHorn, 0.7f, 0);
    for (std::uint32_t seed : {1u, 2027u, 0xFFFFFFFFu})
        EXPECT_EQ(quor::synthesize_stadium_sfx(StadiumSfxKind::GoalHorn, 0.7f, seed), horn);
}

TEST(StadiumSounds, IntensityIsHeldToTheTenthToOneRange) {
    for (StadiumSfxKind kind : kAllKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        const auto low = quor::synthesize_stadium_sfx(kind, 0.1f, 3);
        const auto high = quor::synthesize_stadium_sfx(kind, 1.0f, 3);
        EXPECT_EQ(quor::synthesize_stadium_sfx(kind, 0.0f, 3), low);
        EXPECT_EQ(quor::synthesize_stadium_sfx(kind, -2.0f, 3), low);
        // NaN goes to the lower limit, 0.1, while positive infinity goes to the upper one. A clamp
        // rewritten with its comparisons the other way round could send NaN elsewhere.
        EXPECT_EQ(quor::synthesize_stadium_sfx(kind, std::numeric_limits<float>::quiet_NaN(), 3), low);
        EXPECT_EQ(quor::synthesize_stadium_sfx(kind, 5.0f, 3), high);
        EXPECT_EQ(quor::synthesize_stadium_sfx(kind, std::numeric_limits<float>::infinity(), 3), high);
        EXPECT_LT(peak_abs(low), peak_abs(high));
    }
}

TEST(StadiumSounds, EverySampleIsFiniteAndWithinRange) {
    for (StadiumSfxKind kind : kAllKinds)
        for (float intensity : {0.1f, 0.55f, 1.0f})
            for (std::uint32_t seed : {0u, 1u, 0xDEADBEEFu}) {
                const auto samples = quor::synthesize_stadium_sfx(kind, intensity, seed);
                EXPECT_TRUE(finite_and_in_range(samples)) << static_cast<int>(kind);
                // The threshold scales with intensity, from 0.002 at 0.1 to 0.02 at 1.0, so quiet
                // renders are not held to the level of loud ones.
                EXPECT_GT(peak_abs(samples), 0.02f * intensity) << static_cast<int>(kind);
            }
}

TEST(StadiumSounds, SamplesFollowTheSynthesisFormulas) {
    // First noise value of seed 2027: state 92929102, (state >> 9) / 2^22 - 1.
    const double rnd = -0.9567265510559082;
    // At sample 0 the strike's body and the clang's partials are silent; only the noise click sounds.
    EXPECT_NEAR(quor::synthesize_stadium_sfx(StadiumSfxKind::BallStrike, 1.0f, 0)[0], std::tanh(2.1 * 0.45 * rnd),
                1e-6);
    // The 0.5 outside the tanh matches the intensity passed in: it scales the result after
    // saturation. With the noise value above this is 0.5 * tanh(-0.375), about -0.179.
    EXPECT_NEAR(quor::synthesize_stadium_sfx(StadiumSfxKind::GoalpostClang, 0.5f, 0)[0],
                0.5 * std::tanh(1.4 * 0.28 * rnd), 1e-6);
    // The whistle and the horn start from silence.
    EXPECT_EQ(quor::synthesize_stadium_sfx(StadiumSfxKind::RefereeWhistle, 1.0f, 0)[0], 0.0f);
    const auto horn = quor::synthesize_stadium_sfx(StadiumSfxKind::GoalHorn, 1.0f, 0);
    EXPECT_EQ(horn[0], 0.0f);
    // Horn chord, envelope and drive at two points, computed in double precision.
    EXPECT_NEAR(horn[5000], -0.31275419066917975, 1e-4);
    // Sample 22050 lies half a second in, so a small error in frequency or envelope has had time
    // to build up beyond the tolerance.
    EXPECT_NEAR(horn[22050], -0.2400183184958645, 1e-4);
}

TEST(StadiumPaReverb, OutputLengthAddsTheCappedTail) {
    const std::vector<float> input(1000, 0.1f);
    struct Row {
        float decay;
        std::size_t length;
    };
    // The tail lasts 0.75 times the decay, after the decay is held to 0.25..3 s. A decay of 2 s
    // gives 1.5 s, or 66150 samples. NaN counts as the shortest decay.
    const Row rows[] = {
        {2.0f, 1000 + 66150},
        {3.0f, 1000 + 81585},   // 2.25 s capped at 1.85 s
        {10.0f, 1000 + 81585},  // decay held to 3 s
        {0.1f, 1000 + 8268},    // decay held to 0.25 s: floor(0.1875 * 44100)
        {std::numeric_limits<float>::quiet_NaN(), 1000 + 8268},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.decay);
        const auto out = quor::apply_stadium_pa_reverb(input, 0.5f, row.decay, 20.0f);
        EXPECT_EQ(out.size(), row.length);
        EXPECT_TRUE(finite_and_in_range(out));
    }
    // Empty input stays empty: no tail is added to nothing.
    EXPECT_TRUE(quor::apply_stadium_pa_reverb({}, 0.5f, 2.0f, 20.0f).empty());
}

TEST(StadiumPaReverb, WetZeroReturnsTheClampedInputAndASilentTail) {
    const std::vector<float> input = {0.25f, 1.5f, -2.0f, -0.5f, 0.0f, 0.75f};
    const auto out = quor::apply_stadium_pa_reverb(input, 0.0f, 1.0f, 40.0f);
    // A decay of 1 s adds 0.75 s, or 33075 samples, even when no reverb is mixed in, so the length
    // does not depend on the wet amount.
    ASSERT_EQ(out.size(), input.size() + 33075);
    // Exact equality is possible because the dry gain, 1 - 0.45 * wet, is exactly 1 here; only the
    // clamp changes 1.5 and -2.
    for (std::size_t i = 0; i < input.size(); ++i) EXPECT_EQ(out[i], std::clamp(input[i], -1.0f, 1.0f));
    EXPECT_TRUE(std::all_of(out.begin() + 6, out.end(), [](float x) { return x == 0.0f; }));
}

TEST(StadiumPaReverb, PreDelayIsHeldTo120MillisecondsBeforeTheShortestComb) {
    // A unit impulse reaches the output through the 1553-sample comb and both all-passes after the
    // pre-delay: 0.95 * 0.25 * 0.52 * 0.52; the dry impulse is scaled by 1 - 0.45 * 0.95.
    struct Row {
        float predelay_ms;
        std::size_t samples;
    };
    // Milliseconds become samples at 44.1 each: 120 ms is 5292 and 10 ms is 441. Values above 120
    // ms are cut to it, while negative values and NaN mean no pre-delay.
    const Row rows[] = {{500.0f, 5292}, {120.0f, 5292}, {10.0f, 441}, {0.0f, 0}, {-30.0f, 0},
                        {std::numeric_limits<float>::quiet_NaN(), 0}};
    const std::vector<float> impulse = {1.0f};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.predelay_ms);
        const auto out = quor::apply_stadium_pa_reverb(impulse, 0.95f, 2.0f, row.predelay_ms);
        // The length is the same in each row: the pre-delay uses up part of the tail and does not
        // extend it.
        ASSERT_EQ(out.size(), 1u + 66150u);
        EXPECT_FLOAT_EQ(out[0], 0.5725f);
        // With the longest pre-delay the first echo lands at 5292 + 1553 = 6845. Silence is
        // required from sample 1 up to there, so a path that arrived earlier would be caught.
        const std::size_t first = row.samples + 1553;
        EXPECT_TRUE(std::all_of(out.begin() + 1, out.begin() + static_cast<std::ptrdiff_t>(first),
                                [](float x) { return x == 0.0f; }));
        EXPECT_FLOAT_EQ(out[first], 0.95f * 0.25f * 0.52f * 0.52f);
    }
}

TEST(StadiumPaReverb, CombFeedbackFallsSixtyDecibelsOverTheDecay) {
    struct Row {
        float decay;
        std::array<float, 4> feedback;
    };
    // A comb of D samples gets 10^(-3 * D / (decay * 44100)), held to 0.25..0.89. For D = 1553 a
    // decay of 2 s gives 10^(-0.0528) = 0.8855, while 3 s would give 0.922 and is cut to 0.89.
    // Longer combs get less feedback, since they make fewer passes in the same time.
    const Row rows[] = {
        {0.1f, {0.37793313f, 0.28615322f, 0.25f, 0.25f}},
        {0.25f, {0.37793313f, 0.28615322f, 0.25f, 0.25f}},
        {1.0f, {0.78406802f, 0.73139108f, 0.68546675f, 0.63462475f}},
        {2.0f, {0.88547616f, 0.85521406f, 0.82792920f, 0.79663339f}},
        {3.0f, {0.89f, 0.89f, 0.88171616f, 0.85935446f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.decay);
        const auto feedback = quor::stadium_pa_comb_feedbacks(row.decay);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(feedback[k], row.feedback[k], 2e-6);
            EXPECT_GE(feedback[k], 0.25f);
            EXPECT_LE(feedback[k], 0.89f);
        }
    }
}

TEST(StadiumPaReverb, LoudAndBrokenInputStaysFiniteAndInRange) {
    std::vector<float> input = quor::synthesize_stadium_sfx(StadiumSfxKind::GoalHorn, 1.0f, 0);
    // The bad values sit inside the input, so they would also enter the feedback loops. One NaN
    // kept there would come back on later passes and spoil the rest of the output.
    input[100] = std::numeric_limits<float>::quiet_NaN();
    input[200] = std::numeric_limits<float>::infinity();
    input[300] = 40.0f;
    const auto out = quor::apply_stadium_pa_reverb(input, 0.95f, 3.0f, 120.0f);
    EXPECT_TRUE(finite_and_in_range(out));
    EXPECT_EQ(out[100], 0.0f);  // the broken sample reads as silence, the reverb meanwhile is silent
    // The tail rings on after the input ends.
    EXPECT_GT(peak_abs(std::vector<float>(out.begin() + static_cast<std::ptrdiff_t>(input.size()), out.end())), 0.01f);
    // Despite its name this is a constant full-scale signal. It feeds the combs with the same sign
    // throughout, so their levels build up, which puts the output limit under load.
    const std::vector<float> square(20000, 1.0f);
    EXPECT_TRUE(finite_and_in_range(quor::apply_stadium_pa_reverb(square, 0.95f, 3.0f, 0.0f)));
    // A second run must match exactly, so no reverb state may carry over between calls. The
    // comparison is meaningful because the output holds no NaN, which would never equal itself.
    EXPECT_EQ(quor::apply_stadium_pa_reverb(input, 0.95f, 3.0f, 120.0f), out);
}

TEST(StadiumSounds, TheEnginePlaysThemAsOrdinaryVoices) {
    quor::AudioEngine engine;
    ASSERT_TRUE(engine.init_without_device());
    // Read from the engine rather than written as a number, so the expected samples follow
    // whatever gain the bus has.
    const float sfx_bus = engine.bus_gain(quor::AudioBus::Sfx);
    const auto whistle = quor::synthesize_stadium_sfx(StadiumSfxKind::RefereeWhistle, 1.0f, 0);
    const auto horn_pa =
        quor::apply_stadium_pa_reverb(quor::synthesize_stadium_sfx(StadiumSfxKind::GoalHorn, 1.0f, 0), 0.4f, 1.2f,
                                      35.0f);
    ASSERT_TRUE(engine.register_audio_clip("stadium.goal_horn_pa", horn_pa));

    struct Case {
        const char* name;
        const std::vector<float>* samples;
        bool as_clip;
    };
    for (const Case& c : {Case{"whistle", &whistle, false}, Case{"horn through the PA", &horn_pa, true}}) {
        SCOPED_TRACE(c.name);
        const float gain = 0.8f;
        // The two cases cover both ways in: a clip registered under a name, and samples handed
        // over directly. Both must end up as a single voice.
        if (c.as_clip) engine.play_clip("stadium.goal_horn_pa", gain);
        else engine.play_samples(*c.samples, gain);
        ASSERT_EQ(engine.voice_count(), 1u);
        // Pump in odd-sized buffers; each frame carries the sample on both sides at the voice gain.
        const std::vector<float>& s = *c.samples;
        std::size_t done = 0;
        while (done < s.size()) {
            // The buffer starts at 7, which no clamped sample can reach, so a frame that render
            // leaves unwritten or merely adds to will show. The whistle needs 24 buffers: 23 * 997
            // = 22931 leaves one sample for the last, and the remaining 996 frames must be zero.
            std::vector<float> out(2 * 997, 7.0f);
            engine.render(out);
            for (std::size_t f = 0; f < 997; ++f) {
                // Voice gain and bus gain multiply first and the limit of 0.95 applies to the
                // product, so the order matters for loud samples.
                const float expected =
                    done + f < s.size() ? std::clamp(s[done + f] * gain * sfx_bus, -0.95f, 0.95f) : 0.0f;
                ASSERT_FLOAT_EQ(out[2 * f], expected) << done + f;
                ASSERT_FLOAT_EQ(out[2 * f + 1], expected) << done + f;
            }
            done += 997;
        }
        // The voice must be gone once its last sample has been rendered. The next case relies on
        // this when it expects exactly one voice.
        EXPECT_EQ(engine.voice_count(), 0u);
    }
}
