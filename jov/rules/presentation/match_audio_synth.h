// Deterministic procedural match cues ("W12") and referee whistles as mono 44.1 kHz float PCM.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

/// Samples per second of every generated buffer.
inline constexpr double kMatchAudioSampleRate = 44100.0;

/// What a generator rendered: the id actually used, its shaping numbers and buffer statistics.
struct MatchAudioSynthTelemetry {
    std::string cue_id;                  ///< cue or whistle id actually rendered
    double power01 = 0.75;               ///< W12: clamped power; whistle: clamped gain
    double duration_s = 0.0;             ///< nominal length in seconds
    double primary_freq_hz = 0.0;        ///< W12: noise low-pass cut-off; whistle: base frequency
    double secondary_freq_hz = 0.0;      ///< W12: tone start pitch; whistle: vibrato depth
    double peak_amplitude = 0.0;         ///< largest absolute sample
    double rms_amplitude = 0.0;          ///< root mean square over all samples
    double cooldown_ms = 0.0;            ///< minimum re-trigger interval of the cue
    std::uint64_t sample_count = 0;      ///< number of samples produced
    std::array<float, 24> envelope{};    ///< peak absolute sample per 1/24 of the buffer
};

/// One referee whistle pattern: bursts blown in order with silent gaps between them.
struct RefereeWhistleProfileSpec {
    std::string id;                ///< profile id
    std::vector<double> bursts_s;  ///< burst lengths in seconds
    double gap_s = 0.0;            ///< silence between bursts
    double peak = 0.0;             ///< amplitude factor
    double frequency_hz = 0.0;     ///< base pitch
    double vibrato_depth_hz = 0.0; ///< pitch swing
};

/// Fills the peak, RMS, sample count and 24-bin envelope of `telemetry` from the samples; with fewer
/// than 24 samples neighbouring bins share samples, every bin covering at least one.
void measure_match_audio_samples(const std::vector<float>& samples, MatchAudioSynthTelemetry& telemetry);

/// Renders a W12 cue ("keeper_catch", "keeper_parry", "body_contact", "net_ripple", "header",
/// "bounce"; anything else renders "bounce"); fills `telemetry` when given. Empty when the gain is
/// at or below 0.001.
std::vector<float> synthesize_w12_audio_pcm(std::string_view cue_id, double power, double gain,
                                            MatchAudioSynthTelemetry* telemetry);

/// The seven whistle profiles in table order; the first ("restart") is the fallback.
const std::vector<RefereeWhistleProfileSpec>& all_referee_whistle_profiles();
/// Copy of the profile with exactly this id, else of "restart".
RefereeWhistleProfileSpec resolve_referee_whistle_profile(std::string_view id);
/// Renders a whistle profile (unknown ids give "restart"); fills `telemetry` when given. Empty when
/// the gain is at or below 0.001.
std::vector<float> synthesize_referee_whistle_pcm(std::string_view whistle_id, double gain,
                                                  MatchAudioSynthTelemetry* telemetry);

}  // namespace quor::jov
