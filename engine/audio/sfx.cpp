#include "engine/audio/sfx.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_noise.h"
#include "engine/audio/wav.h"

namespace quor {
namespace {

struct PresetRow {
    std::string_view label;
    std::string_view file_name;
    float duration_s, base_hz, sweep, noise, distortion, volume;
    std::uint32_t seed;
};

constexpr std::array<PresetRow, 10> kPresets = {{
    {"V8 Engine Rev", "v8_engine_rev.wav", 1.0f, 82.0f, 1.65f, 0.22f, 0.55f, 0.8f, 101},
    {"Tire Screech", "tire_drift.wav", 0.6f, 1180.0f, -0.22f, 0.72f, 0.35f, 0.72f, 202},
    {"Impact Crash", "impact_crash.wav", 0.45f, 120.0f, -0.75f, 0.85f, 0.7f, 0.88f, 303},
    {"Police Siren", "police_siren.wav", 0.85f, 680.0f, 0.45f, 0.05f, 0.18f, 0.72f, 404},
    {"Nitro Boost", "nitro_whoosh.wav", 0.65f, 260.0f, 1.8f, 0.78f, 0.3f, 0.78f, 505},
    {"Plasma Laser", "plasma_laser.wav", 0.28f, 1450.0f, -0.82f, 0.12f, 0.4f, 0.76f, 606},
    {"Explosion Boom", "explosion_boom.wav", 0.9f, 95.0f, -0.85f, 0.9f, 0.8f, 0.92f, 707},
    {"Asphalt Step", "asphalt_step.wav", 0.12f, 160.0f, -0.5f, 0.65f, 0.2f, 0.62f, 808},
    {"Mission Passed", "mission_passed.wav", 0.75f, 523.25f, 0.5f, 0.02f, 0.08f, 0.76f, 909},
    {"Glass UI Click", "ui_click.wav", 0.07f, 1320.0f, 0.35f, 0.05f, 0.05f, 0.52f, 1010},
}};

constexpr std::array<SfxPreset, 7> kDefaultBank = {SfxPreset::V8EngineRev, SfxPreset::TireScreech,
                                                   SfxPreset::ImpactCrash, SfxPreset::PoliceSiren,
                                                   SfxPreset::NitroBoost,  SfxPreset::MissionPassed,
                                                   SfxPreset::GlassUiClick};

struct ThemeRow {
    std::string_view label;
    double tempo_bpm;
    float lead_gain;
    std::array<std::array<float, 4>, 4> chords;
};

constexpr std::array<ThemeRow, 4> kThemes = {{
    {"Off", 0.0, 0.0f, {}},
    {"Synthwave Drive (116 BPM)", 116.0, 0.42f,
     {{{110.0f, 261.63f, 329.63f, 392.0f},
       {87.31f, 220.0f, 261.63f, 329.63f},
       {130.81f, 329.63f, 392.0f, 493.88f},
       {98.0f, 246.94f, 293.66f, 392.0f}}}},
    {"Stadium Anthem (124 BPM)", 124.0, 0.32f,
     {{{130.81f, 261.63f, 329.63f, 392.0f},
       {98.0f, 246.94f, 293.66f, 392.0f},
       {110.0f, 261.63f, 329.63f, 440.0f},
       {87.31f, 220.0f, 261.63f, 349.23f}}}},
    {"Deep Sea Glass Pad (72 BPM)", 72.0, 0.16f,
     {{{73.42f, 174.61f, 220.0f, 329.63f},
       {58.27f, 146.83f, 174.61f, 293.66f},
       {98.0f, 233.08f, 293.66f, 349.23f},
       {110.0f, 220.0f, 293.66f, 329.63f}}}},
}};

constexpr float kSfxTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kSfxRate = 44100.0f;

/// sin of (frequency * 2 pi) in single precision times the double clock, rounded to single precision.
float clock_sine(float hz, double clock) {
    const float w = hz * kSfxTwoPi;
    return std::sin(static_cast<float>(static_cast<double>(w) * clock));
}

}  // namespace

std::string_view sfx_preset_label(SfxPreset preset) {
    const auto i = static_cast<std::size_t>(preset);
    return i < kPresets.size() ? kPresets[i].label : std::string_view("SFX");
}

std::string_view sfx_preset_filename(SfxPreset preset) {
    const auto i = static_cast<std::size_t>(preset);
    return i < kPresets.size() ? kPresets[i].file_name : std::string_view("sfx.wav");
}

SfxParams sfx_default_params(SfxPreset preset) {
    const auto i = static_cast<std::size_t>(preset);
    if (i >= kPresets.size()) return SfxParams{};
    const PresetRow& r = kPresets[i];
    return SfxParams{preset, r.duration_s, r.base_hz, r.sweep, r.noise, r.distortion, r.volume, r.seed};
}

SfxParams sfx_mutated(const SfxParams& params, std::uint32_t seed) {
    SfxParams out = params;
    out.seed = seed;
    std::uint32_t s = seed;
    float r[3];
    for (float& v : r) {
        s = audio_noise_next(s);
        v = static_cast<float>((s >> 8) & 0xFFFFu) / 65535.0f;
    }
    out.base_hz = std::clamp(out.base_hz * (0.82f + 0.36f * r[0]), 35.0f, 2400.0f);
    out.sweep = std::clamp(out.sweep + 0.45f * (r[1] - 0.5f), -0.95f, 2.5f);
    out.noise = std::clamp(out.noise + 0.25f * (r[2] - 0.5f), 0.0f, 1.0f);
    return out;
}

std::vector<float> synthesize_sfx(const SfxParams& p) {
    std::size_t n = 1323;
    if (p.duration_s >= 0.03f) n = static_cast<std::size_t>(std::min(p.duration_s, 3.0f) * kSfxRate);
    std::vector<float> out(n);
    if (n == 0) return out;
    std::uint32_t s = p.seed == 0 ? 12345u : p.seed;
    float phase = 0.0f;
    const float drive = 1.0f + 5.0f * p.distortion;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float decay = std::pow(std::max(1.0f - t, 0.0f), 1.45f);
        const float attack = std::min(25.0f * t, 1.0f);
        float envelope = attack * decay;
        float pitch = 0.0f;
        if (p.preset == SfxPreset::MissionPassed) {
            pitch = t < 0.33f ? 523.25f : (t < 0.66f ? 659.25f : 783.99f);
        } else if (p.preset == SfxPreset::PoliceSiren) {
            pitch = p.base_hz * (1.0f + 0.36f * std::sin(kSfxTwoPi * 2.8f * static_cast<float>(i) / kSfxRate));
            envelope = std::min(12.0f * t, 1.0f) * std::min(8.0f * (1.0f - t), 1.0f);
        } else {
            pitch = p.base_hz * (1.0f + p.sweep * t);
        }
        if (!(pitch >= 20.0f)) pitch = 20.0f;
        phase += pitch * kSfxTwoPi / kSfxRate;
        const float tone = std::sin(phase) + 0.35f * std::sin(2.0f * phase);
        s = audio_noise_next(s);
        const float rnd = audio_noise_unit(s);
        const float x = tone * (1.0f - p.noise) + rnd * p.noise;
        const float y = p.volume * envelope * std::tanh(drive * x);
        out[i] = std::isfinite(y) ? std::clamp(y, -1.0f, 1.0f) : 0.0f;
    }
    return out;
}

std::vector<std::pair<std::string, std::vector<std::uint8_t>>> build_default_sfx_bank() {
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> bank;
    bank.reserve(kDefaultBank.size());
    for (SfxPreset preset : kDefaultBank) {
        const std::vector<float> samples = synthesize_sfx(sfx_default_params(preset));
        bank.emplace_back("audio/" + std::string(sfx_preset_filename(preset)), encode_wav_pcm16(samples));
    }
    return bank;
}

std::string_view music_theme_label(MusicTheme theme) {
    const auto i = static_cast<std::size_t>(theme);
    return i >= 1 && i < kThemes.size() ? kThemes[i].label : kThemes[0].label;
}

namespace detail {

void step_music_sample(MusicTheme theme, float intensity, double& clock, float& smooth_left, float& smooth_right,
                       float& out_left, float& out_right) {
    const ThemeRow& row = theme == MusicTheme::Stadium     ? kThemes[2]
                          : theme == MusicTheme::Synthwave ? kThemes[1]
                                                           : kThemes[3];
    const double beats = clock * row.tempo_bpm / 60.0;
    const auto bar = static_cast<std::size_t>(static_cast<std::int64_t>(std::floor(beats / 4.0)) & 3);
    const std::array<float, 4>& c = row.chords[bar];
    const double half_beats = std::floor(2.0 * beats);
    const auto step = static_cast<std::size_t>(static_cast<std::int64_t>(half_beats) & 3);
    const float note = step == 0 ? 2.0f * c[0] : c[step];
    const auto frac = static_cast<float>(2.0 * beats - half_beats);
    const float pluck = std::exp(-4.5f * frac) * std::min(18.0f * frac, 1.0f);
    const float lead = pluck * (clock_sine(note, clock) + 0.3f * clock_sine(2.0f * note, clock)) * row.lead_gain *
                       (0.45f + 0.55f * intensity);
    const float pad_left = 0.36f * clock_sine(c[0], clock) + 0.24f * clock_sine(c[1], clock) +
                           0.2f * clock_sine(c[2], clock);
    const float pad_right = 0.36f * clock_sine(c[0] + 0.35f, clock) + 0.24f * clock_sine(c[1] - 0.45f, clock) +
                            0.2f * clock_sine(c[2] + 0.55f, clock);
    const float target_left = 0.55f * pad_left + 0.55f * lead;
    const float target_right = 0.55f * pad_right + 0.48f * lead;
    const float k = 0.08f + 0.14f * intensity;
    smooth_left += k * (target_left - smooth_left);
    smooth_right += k * (target_right - smooth_right);
    out_left = smooth_left;
    out_right = smooth_right;
    clock += 1.0 / 44100.0;
    if (clock > 3600.0) clock -= 3600.0;
}

}  // namespace detail

std::vector<float> synthesize_music_preview(MusicTheme theme, float seconds) {
    std::size_t n = 4410;
    if (seconds >= 0.1f) n = static_cast<std::size_t>(std::min(seconds, 8.0f) * kSfxRate);
    std::vector<float> out(n, 0.0f);
    const auto t = static_cast<std::uint8_t>(theme);
    if (t < 1 || t > 3) return out;
    double clock = 0.0;
    float sl = 0.0f, sr = 0.0f, l = 0.0f, r = 0.0f;
    for (float& v : out) {
        detail::step_music_sample(theme, 0.7f, clock, sl, sr, l, r);
        v = std::clamp((l + r) / 2.0f, -0.95f, 0.95f);
    }
    return out;
}

}  // namespace quor
