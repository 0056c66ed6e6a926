// Built-in sounds: ten one-voice effect presets, their synthesiser, and three generative music themes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quor {

/// Effect preset; values 0 to 9.
enum class SfxPreset : std::uint8_t {
    V8EngineRev = 0,
    TireScreech = 1,
    ImpactCrash = 2,
    PoliceSiren = 3,
    NitroBoost = 4,
    PlasmaLaser = 5,
    ExplosionBoom = 6,
    AsphaltStep = 7,
    MissionPassed = 8,
    GlassUiClick = 9,
};

/// Synthesis parameters of one effect.
struct SfxParams {
    SfxPreset preset = SfxPreset::V8EngineRev;  ///< pitch and envelope shape
    float duration_s = 0.8f;                    ///< length in seconds (at most 3 are rendered)
    float base_hz = 110.0f;                     ///< base pitch
    float sweep = 1.2f;                         ///< pitch = base * (1 + sweep * t)
    float noise = 0.2f;                         ///< share of noise against the tone, 0..1
    float distortion = 0.4f;                    ///< tanh drive = 1 + 5 * distortion
    float volume = 0.8f;                        ///< output gain
    std::uint32_t seed = 101;                   ///< noise seed; 0 means 12345
    friend bool operator==(const SfxParams&, const SfxParams&) = default;
};

/// Generative music theme; values 0 to 3.
enum class MusicTheme : std::uint8_t { Off = 0, Synthwave = 1, Stadium = 2, DeepSea = 3 };

/// Display label of a preset; "SFX" above 9.
std::string_view sfx_preset_label(SfxPreset preset);
/// WAV file name of a preset; "sfx.wav" above 9.
std::string_view sfx_preset_filename(SfxPreset preset);
/// The preset's default parameters; a fixed fallback set above 9.
SfxParams sfx_default_params(SfxPreset preset);
/// A seeded variation: only pitch (35..2400 Hz), sweep (-0.95..2.5), noise (0..1) and the seed change.
SfxParams sfx_mutated(const SfxParams& params, std::uint32_t seed);
/// Mono 44.1 kHz samples in -1..1; deterministic for equal parameters.
std::vector<float> synthesize_sfx(const SfxParams& params);
/// The seven WAV files a game archive carries: ("audio/<file name>", 16-bit WAV image) of presets
/// 0, 1, 2, 3, 4, 8 and 9 in this order.
std::vector<std::pair<std::string, std::vector<std::uint8_t>>> build_default_sfx_bank();

/// Display label of a theme; "Off" outside 1..3.
std::string_view music_theme_label(MusicTheme theme);
/// Mono preview of a theme at intensity 0.7: 0.1 s at least, 8 s at most; zeros for Off.
std::vector<float> synthesize_music_preview(MusicTheme theme, float seconds);

namespace detail {
/// One stereo output frame of a theme. `clock` (seconds) and the two smoothing values are the
/// caller's state; the clock wraps back by 3600 s when it passes 3600 s.
void step_music_sample(MusicTheme theme, float intensity, double& clock, float& smooth_left,
                       float& smooth_right, float& out_left, float& out_right);
}  // namespace detail

}  // namespace quor
