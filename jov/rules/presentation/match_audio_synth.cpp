/*
 * Renders short match sounds sample by sample into mono float buffers and measures the result. A
 * W12 cue is a decaying tone that glides in pitch, mixed with low-pass filtered pseudo-random
 * noise, its figures read from a table and scaled by power. A whistle is a row of vibrato bursts
 * with silence between them. Both generators return nothing for a gain at or below 0.001, and both
 * pass the finished buffer to the same measuring function when the caller wants telemetry. Neither
 * keeps state between calls, so equal inputs give equal buffers.
 */
#include "jov/rules/presentation/match_audio_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quor::jov {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A NaN counts as 1; everything else is held to [0, 1].
double unit_or_one(double v) {
    // std::clamp would hand a NaN back unchanged, since its comparisons are all false, and the NaN
    // would spread into the samples.
    if (std::isnan(v)) return 1.0;
    return std::clamp(v, 0.0, 1.0);
}

std::uint64_t sample_count_for(double duration_s) {
    const double n = std::round(duration_s * kMatchAudioSampleRate);  // half away from zero
    // The negated test also catches a NaN, whose conversion to an integer would be undefined.
    // keeper_catch at power 0.75 lasts 0.15 s and gives 6615 samples.
    if (!(n >= 1.0)) return 1;
    return static_cast<std::uint64_t>(n);
}

// a + b p: every figure of a cue grows linearly with the clamped power p.
struct PowerLine {
    double base;
    double per_power;
    double at(double p) const { return base + per_power * p; }
};

struct MatchAudioCueSpec {
    std::string_view id;
    PowerLine duration_s;
    PowerLine primary_hz;     // noise low-pass cut-off
    PowerLine tone_start_hz;
    PowerLine tone_end_hz;
    PowerLine tone_amp;
    PowerLine noise_amp;
    double cooldown_ms;
};

// The last row ("bounce") also renders every id that is not in the table.
constexpr MatchAudioCueSpec kMatchAudioCues[] = {
    {"keeper_catch", {0.12, 0.04}, {260, 260}, {104, 22}, {64, 0}, {0.04, 0.08}, {0.06, 0.14}, 150},
    {"keeper_parry", {0.08, 0}, {1300, 900}, {140, 40}, {80, 0}, {0.02, 0.06}, {0.05, 0.13}, 150},
    {"body_contact", {0.075, 0.035}, {78, 120}, {74, 18}, {46, 6}, {0.016, 0.03}, {0.022, 0.05}, 80},
    {"net_ripple", {0.42, 0.22}, {2600, 900}, {2600, 900}, {820, 0}, {0, 0}, {0.04, 0.11}, 1500},
    {"header", {0.085, 0}, {420, 720}, {168, 36}, {88, 12}, {0.03, 0.09}, {0.05, 0.15}, 60},
    {"bounce", {0.06, 0.02}, {220, 640}, {128, 46}, {72, 10}, {0.014, 0.05}, {0.018, 0.07}, 90},
};

// Ripple rate of "net_ripple" in cycles per second.
constexpr PowerLine kNetRippleRate{17, 6};

const MatchAudioCueSpec& w12_cue(std::string_view id) {
    for (const auto& c : kMatchAudioCues)
        if (c.id == id) return c;
    // The fallback is picked by position, so a new row has to go above the last one.
    return kMatchAudioCues[std::size(kMatchAudioCues) - 1];
}

float clamp_sample(double v) { return static_cast<float>(std::clamp(v, -1.0, 1.0)); }

}  // namespace

void measure_match_audio_samples(const std::vector<float>& samples, MatchAudioSynthTelemetry& t) {
    const std::uint64_t n = samples.size();
    t.sample_count = n;
    t.peak_amplitude = 0.0;
    t.rms_amplitude = 0.0;
    t.envelope.fill(0.0f);
    if (n == 0) return;
    double peak = 0.0;
    double sum_sq = 0.0;
    for (float s : samples) {
        const double v = s;
        peak = std::max(peak, std::fabs(v));
        sum_sq += v * v;
    }
    t.peak_amplitude = peak;
    t.rms_amplitude = std::sqrt(sum_sq / static_cast<double>(n));
    for (std::uint64_t k = 0; k < 24; ++k) {
        const std::uint64_t begin = n * k / 24;
        // With 10 samples, bin 0 would end at 10 / 24 = 0 and be empty, so its end is raised to 1.
        // From 24 samples on, the bins join without overlapping.
        const std::uint64_t end = std::min(n, std::max(n * (k + 1) / 24, begin + 1));
        float bin = 0.0f;
        for (std::uint64_t i = begin; i < end; ++i) bin = std::max(bin, std::fabs(samples[i]));
        t.envelope[k] = bin;
    }
}

std::vector<float> synthesize_w12_audio_pcm(std::string_view cue_id, double power, double gain,
                                            MatchAudioSynthTelemetry* telemetry) {
    const double p = unit_or_one(power);
    const double g = unit_or_one(gain);
    const std::string_view working = cue_id.empty() ? std::string_view("bounce") : cue_id;
    if (g <= 0.001) {
        if (telemetry) {
            *telemetry = MatchAudioSynthTelemetry{};
            telemetry->cue_id = std::string(working);
            telemetry->power01 = p;
        }
        return {};
    }
    const MatchAudioCueSpec& cue = w12_cue(working);
    const bool ripple = cue.id == "net_ripple";
    const double ripple_rate = kNetRippleRate.at(p);
    const double duration = cue.duration_s.at(p);
    const double primary = cue.primary_hz.at(p);
    const double tone_start = cue.tone_start_hz.at(p);
    const double tone_amp = cue.tone_amp.at(p);
    const double noise_amp = cue.noise_amp.at(p);
    const std::uint64_t n = sample_count_for(duration);
    // Holding both pitches to at least 20 Hz keeps the ratio finite and above zero.
    const double glide = std::max(cue.tone_end_hz.at(p), 20.0) / std::max(tone_start, 20.0);
    const double k = kTwoPi * primary / kMatchAudioSampleRate;
    // Smoothing factor of a one-pole low-pass. "bounce" at power 0.5 has a 540 Hz cut-off, so k is
    // about 0.077 and alpha about 0.071.
    const double alpha = std::clamp(k / (k + 1.0), 0.0, 1.0);

    std::vector<float> out;
    out.reserve(n);
    double phase = 0.0;
    double smoothed = 0.0;
    // The fixed seed restarts the same noise sequence on every call, which makes renders
    // repeatable.
    std::uint32_t state = 0x57313201u;
    for (std::uint64_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kMatchAudioSampleRate;
        const double w = t / duration;
        // The pitch moves geometrically and settles at 90 % of the length. "bounce" at power 0
        // goes from 128 to 72 Hz, a glide of 0.5625; at w = 0.45 the bend is its square root,
        // 0.75, which is 96 Hz.
        const double bend = std::pow(glide, std::min(w / 0.9, 1.0));
        const double noise_env = ripple ? (0.75 + 0.25 * std::sin(kTwoPi * ripple_rate * t)) *
                                              std::min(t / 0.03, 1.0) * std::exp(-3.8 * w)
                                        : std::exp(-5.5 * w);
        const double tone_env = std::exp(-6.0 * w);
        // The phase is summed step by step because the pitch changes with each sample; this keeps
        // the sine continuous.
        phase = phase + kTwoPi * tone_start * bend / kMatchAudioSampleRate;
        state = state * 1664525u + 1013904223u;
        // The low 24 bits map to [-1, 1): 0 gives -1 and 8388608 gives 0.
        const double noise = static_cast<double>(state & 0xFFFFFFu) / 8388608.0 - 1.0;
        smoothed = smoothed + alpha * (noise - smoothed);
        const double v = noise_amp * g * smoothed * noise_env + tone_amp * g * tone_env * std::sin(phase);
        out.push_back(clamp_sample(v));
    }
    if (telemetry) {
        MatchAudioSynthTelemetry t;
        t.cue_id = std::string(cue.id);
        t.power01 = p;
        t.duration_s = duration;
        t.primary_freq_hz = primary;
        t.secondary_freq_hz = tone_start;
        t.cooldown_ms = cue.cooldown_ms;
        measure_match_audio_samples(out, t);
        *telemetry = std::move(t);
    }
    return out;
}

const std::vector<RefereeWhistleProfileSpec>& all_referee_whistle_profiles() {
    static const std::vector<RefereeWhistleProfileSpec> kProfiles = {
        {"restart", {0.14}, 0.30, 0.085, 2500, 175},
        {"short", {0.23}, 0.30, 0.105, 2420, 220},
        {"foul", {0.62}, 0.30, 0.14, 2280, 275},
        {"penalty", {0.78}, 0.30, 0.15, 2240, 300},
        {"long", {0.80}, 0.30, 0.13, 2320, 270},
        {"double", {0.22, 0.42}, 0.34, 0.125, 2360, 245},
        {"triple", {0.21, 0.21, 0.62}, 0.35, 0.135, 2320, 260},
    };
    return kProfiles;
}

RefereeWhistleProfileSpec resolve_referee_whistle_profile(std::string_view id) {
    const auto& all = all_referee_whistle_profiles();
    for (const auto& p : all)
        if (p.id == id) return p;
    return all.front();
}

std::vector<float> synthesize_referee_whistle_pcm(std::string_view whistle_id, double gain,
                                                  MatchAudioSynthTelemetry* telemetry) {
    const RefereeWhistleProfileSpec profile = resolve_referee_whistle_profile(whistle_id);
    const double g = unit_or_one(gain);
    double total = 0.0;
    for (double b : profile.bursts_s) total += b;
    // Gaps lie only between bursts: "triple" lasts 0.21 + 0.21 + 0.62 + 2 * 0.35 = 1.74 s. A
    // profile needs at least one burst, since size() - 1 wraps round on an empty list.
    total += profile.gap_s * static_cast<double>(profile.bursts_s.size() - 1);

    MatchAudioSynthTelemetry t;
    t.cue_id = profile.id;
    t.power01 = g;
    t.duration_s = total;
    t.primary_freq_hz = profile.frequency_hz;
    t.secondary_freq_hz = profile.vibrato_depth_hz;
    t.cooldown_ms = 120.0;
    if (g <= 0.001) {
        if (telemetry) *telemetry = std::move(t);
        return {};
    }

    const std::uint64_t n = sample_count_for(total);
    // Gaps are never written below, so they stay silent through this zero fill.
    std::vector<float> out(n, 0.0f);
    double phase = 0.0;
    double start_s = 0.0;
    for (double burst : profile.bursts_s) {
        // For "double" the bursts cover samples 0 to 9702 and 24696 to 43218, ends excluded.
        // Capping the end at n keeps rounding from writing past the buffer.
        const std::uint64_t first = static_cast<std::uint64_t>(std::round(start_s * kMatchAudioSampleRate));
        const std::uint64_t last = std::min(
            static_cast<std::uint64_t>(std::round((start_s + burst) * kMatchAudioSampleRate)), n);
        for (std::uint64_t i = first; i < last; ++i) {
            const double m = static_cast<double>(i - first) / kMatchAudioSampleRate;
            phase = phase + kTwoPi * (profile.frequency_hz + profile.vibrato_depth_hz * std::sin(kTwoPi * 32.0 * m)) /
                                kMatchAudioSampleRate;
            // Each burst fades in over 15 ms and out over 25 ms, which avoids clicks at its edges.
            // The two sine weights add up to 1, so the level cannot exceed gain times the
            // profile's peak.
            const double v = std::min(m / 0.015, 1.0) * std::min(std::max(burst - m, 0.0) / 0.025, 1.0) * g *
                             profile.peak * (0.78 * std::sin(phase) + 0.22 * std::sin(2.0 * phase));
            out[i] = clamp_sample(v);
        }
        start_s = start_s + burst + profile.gap_s;
    }
    if (telemetry) {
        measure_match_audio_samples(out, t);
        *telemetry = std::move(t);
    }
    return out;
}

}  // namespace quor::jov
