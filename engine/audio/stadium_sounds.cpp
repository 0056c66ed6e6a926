#include "engine/audio/stadium_sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_noise.h"
#include "engine/core/numeric.h"

namespace quor {
namespace {

constexpr float kStadiumTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kStadiumRate = 44100.0f;
constexpr std::uint32_t kDefaultSeed = 2027;

struct KindRow {
    std::string_view english;
    std::string_view turkish;
    std::size_t samples;
};

constexpr std::array<KindRow, 4> kKinds = {{
    {"Referee Pea-Whistle", "Hakem Düdüğü (Pea-Whistle)", 22932},
    {"Ball Strike (Leather)", "Top Vuruşu (Deri Darbe)", 10584},
    {"Goalpost Metal Clang", "Kale Direği Çınlaması", 34398},
    {"Stadium Goal Horn (PA)", "Gol Kornası (PA Stadyum)", 50715},
}};

struct ClangPartial {
    float hz;
    float amplitude;
    float decay;
};

constexpr std::array<ClangPartial, 4> kClangPartials = {{
    {412.0f, 0.48f, 4.2f},
    {978.0f, 0.32f, 6.4f},
    {1642.0f, 0.22f, 8.8f},
    {2435.0f, 0.14f, 11.5f},
}};

/// 2 pi times the fundamental, second and third harmonic of each note of the horn's chord
/// (146.83, 220 and 293.66 Hz).
constexpr std::array<std::array<float, 3>, 3> kHornAngularHz = {{
    {922.5601f, 1845.1202f, 2767.6804f},
    {1382.3008f, 2764.6016f, 4146.9023f},
    {1845.1202f, 3690.2405f, 5535.361f},
}};
constexpr std::array<float, 3> kHornHarmonicWeights = {0.3f, 0.16f, 0.09f};

// Reverberator: comb and all-pass delay lines in samples, and each comb's 3 * length / 44100.
constexpr std::array<std::size_t, 4> kCombLengths = {1553, 1997, 2411, 2903};
constexpr std::array<float, 4> kCombDecayFactors = {0.10564625f, 0.13585034f, 0.16401361f, 0.197483f};
constexpr std::array<std::size_t, 2> kAllPassLengths = {347, 521};
constexpr float kAllPassGain = 0.52f;

/// A finite value clamped to -1..1; anything else is silence.
float to_sample(float v) { return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f; }

const KindRow* kind_row(StadiumSfxKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    return i < kKinds.size() ? &kKinds[i] : nullptr;
}

/// Sample generators of the four kinds, given the time t (s), the position n (0..1) in the sound and
/// the next noise value; the whistle and the strike keep their oscillator phases here.
class Voice {
public:
    explicit Voice(float intensity) : intensity_(intensity) {}

    float whistle(float t, float n, float rnd) {
        const float d = 0.5f + 0.5f * std::sin(kStadiumTwoPi * 29.0f * t);
        const float f1 = 2860.0f + 190.0f * d;
        const float f2 = 3120.0f + 140.0f * (1.0f - d);
        phase_[0] += kStadiumTwoPi * f1 / kStadiumRate;
        phase_[1] += kStadiumTwoPi * f2 / kStadiumRate;
        const float envelope = std::min(28.0f * n, 1.0f) * std::min(10.0f * (1.0f - n), 1.0f);
        return intensity_ * envelope * (0.68f + 0.32f * d) *
               (0.58f * std::sin(phase_[0]) + 0.34f * std::sin(phase_[1]) + 0.1f * rnd) * 0.8f;
    }

    float strike(float n, float rnd) {
        const float pitch = 38.0f + 115.0f * std::exp(-5.2f * n);
        phase_[0] += kStadiumTwoPi * pitch / kStadiumRate;
        const float body = 0.85f * std::sin(phase_[0]) * std::exp(-14.0f * n) * std::min(90.0f * n, 1.0f);
        const float click = std::exp(-42.0f * n) * rnd * 0.45f;
        return intensity_ * std::tanh(2.1f * (body + click));
    }

    float clang(float t, float n, float rnd) const {
        float sum = 0.0f;
        for (const ClangPartial& p : kClangPartials)
            sum += p.amplitude * std::sin(kStadiumTwoPi * p.hz * t) * std::exp(-p.decay * n);
        const float transient = std::exp(-55.0f * n) * rnd * 0.28f;
        return intensity_ * std::tanh(1.4f * (sum + transient));
    }

    float horn(float t, float n) const {
        float chord = 0.0f;
        for (const auto& note : kHornAngularHz)
            for (std::size_t h = 0; h < note.size(); ++h) chord += kHornHarmonicWeights[h] * std::sin(note[h] * t);
        const float envelope = std::min(14.0f * n, 1.0f) * std::pow(std::max(1.0f - n, 0.0f), 0.75f);
        return envelope * std::tanh(1.6f * chord) * intensity_ * 0.85f;
    }

private:
    float intensity_;
    std::array<float, 2> phase_{};
};

}  // namespace

std::string_view stadium_sfx_label(StadiumSfxKind kind, bool turkish) {
    const KindRow* row = kind_row(kind);
    if (!row) return "Stadium SFX";
    return turkish ? row->turkish : row->english;
}

std::size_t stadium_sfx_sample_count(StadiumSfxKind kind) {
    const KindRow* row = kind_row(kind);
    return row ? row->samples : kKinds[static_cast<std::size_t>(StadiumSfxKind::GoalHorn)].samples;
}

std::vector<float> synthesize_stadium_sfx(StadiumSfxKind kind, float intensity, std::uint32_t seed) {
    if (!kind_row(kind)) kind = StadiumSfxKind::GoalHorn;
    const std::size_t count = stadium_sfx_sample_count(kind);
    std::vector<float> out(count);
    Voice voice(clamp_nan_low_f(intensity, 0.1f, 1.0f));
    std::uint32_t state = seed == 0 ? kDefaultSeed : seed;
    const auto total = static_cast<float>(count);
    for (std::size_t i = 0; i < count; ++i) {
        state = audio_noise_next(state);
        const float rnd = audio_noise_unit(state);
        const float t = static_cast<float>(i) / kStadiumRate;
        const float n = static_cast<float>(i) / total;
        float v = 0.0f;
        switch (kind) {
            case StadiumSfxKind::RefereeWhistle: v = voice.whistle(t, n, rnd); break;
            case StadiumSfxKind::BallStrike: v = voice.strike(n, rnd); break;
            case StadiumSfxKind::GoalpostClang: v = voice.clang(t, n, rnd); break;
            case StadiumSfxKind::GoalHorn: v = voice.horn(t, n); break;
        }
        out[i] = to_sample(v);
    }
    return out;
}

std::array<float, 4> stadium_pa_comb_feedbacks(float decay_s) {
    const float decay = clamp_nan_low_f(decay_s, 0.25f, 3.0f);
    std::array<float, 4> feedback{};
    for (std::size_t k = 0; k < feedback.size(); ++k)
        feedback[k] = std::clamp(std::pow(10.0f, -kCombDecayFactors[k] / decay), 0.25f, 0.89f);
    return feedback;
}

std::vector<float> apply_stadium_pa_reverb(std::span<const float> input, float wet, float decay_s,
                                           float predelay_ms) {
    if (input.empty()) return {};
    const float decay = clamp_nan_low_f(decay_s, 0.25f, 3.0f);
    const float wet_gain = clamp_nan_low_f(wet, 0.0f, 0.95f);
    const double predelay = clamp_nan_low_f(predelay_ms, 0.0f, 120.0f);
    // Milliseconds times the rate before the division keeps whole figures exact (120 ms is 5292).
    const auto pre = static_cast<std::size_t>(std::floor(predelay * 44100.0 / 1000.0));
    const float dry_gain = 1.0f - 0.45f * wet_gain;
    const std::array<float, 4> feedback = stadium_pa_comb_feedbacks(decay);

    const std::size_t n = input.size();
    const double tail_s = std::min(0.75 * static_cast<double>(decay), 1.85);
    const std::size_t total = n + static_cast<std::size_t>(std::floor(tail_s * 44100.0));

    struct Line {
        std::vector<float> data;
        std::size_t pos = 0;
        float& at() { return data[pos]; }
        void advance() {
            if (++pos == data.size()) pos = 0;
        }
    };
    std::array<Line, 4> combs;
    for (std::size_t k = 0; k < combs.size(); ++k) combs[k].data.assign(kCombLengths[k], 0.0f);
    std::array<float, 4> damping{};
    std::array<Line, 2> allpasses;
    for (std::size_t k = 0; k < allpasses.size(); ++k) allpasses[k].data.assign(kAllPassLengths[k], 0.0f);

    const auto read_input = [&](std::size_t i) { return std::isfinite(input[i]) ? input[i] : 0.0f; };

    std::vector<float> out(total);
    for (std::size_t i = 0; i < total; ++i) {
        const float dry = i < n ? read_input(i) : 0.0f;
        const float feed = i >= pre && i - pre < n ? read_input(i - pre) : 0.0f;
        float s = 0.0f;
        for (std::size_t k = 0; k < combs.size(); ++k) {
            const float y = combs[k].at();
            damping[k] = 0.72f * y + 0.28f * damping[k];
            combs[k].at() = feed + feedback[k] * damping[k];
            combs[k].advance();
            s += y;
        }
        float a = s * 0.25f;
        for (Line& line : allpasses) {
            const float b = line.at();
            const float v = a + kAllPassGain * b;
            line.at() = v;
            line.advance();
            a = b - kAllPassGain * v;
        }
        out[i] = to_sample(dry * dry_gain + wet_gain * a);
    }
    return out;
}

}  // namespace quor
