// Synthesised match sounds of a football stadium and the stadium PA reverb; mono float at 44 100 Hz.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quor {

/// One of the four stadium sounds; values 0 to 3, any other value synthesises as the goal horn.
enum class StadiumSfxKind : std::uint8_t { RefereeWhistle = 0, BallStrike = 1, GoalpostClang = 2, GoalHorn = 3 };

/// Label of a kind in English or Turkish; "Stadium SFX" in both for a value above 3.
std::string_view stadium_sfx_label(StadiumSfxKind kind, bool turkish);
/// Number of samples a kind synthesises (the horn's for a value above 3).
std::size_t stadium_sfx_sample_count(StadiumSfxKind kind);
/// Samples of a kind in -1..1. Intensity is clamped to 0.1..1 (NaN counts as 0.1); seed 0 means 2027.
/// Equal arguments give equal samples.
std::vector<float> synthesize_stadium_sfx(StadiumSfxKind kind, float intensity, std::uint32_t seed);

/// Feedback of the PA reverb's four comb filters for a decay time in seconds (clamped to 0.25..3,
/// NaN counts as 0.25); each in 0.25..0.89.
std::array<float, 4> stadium_pa_comb_feedbacks(float decay_s);
/// The input through a pre-delay and a stadium-sized reverberator, followed by its tail of
/// min(0.75 * decay, 1.85) s; samples in -1..1. Wet is clamped to 0..0.95, decay to 0.25..3 s and
/// pre-delay to 0..120 ms (NaN counts as the lower bound); a non-finite input sample reads as 0.
/// Empty input gives an empty result.
std::vector<float> apply_stadium_pa_reverb(std::span<const float> input, float wet, float decay_s,
                                           float predelay_ms);

}  // namespace quor
