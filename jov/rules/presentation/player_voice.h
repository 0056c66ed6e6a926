// The voice signal chain and the choice of a platform text-to-speech voice by language and gender.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

/// The fixed chain that player and announcer voices are played through.
struct PlayerVoiceEnvironmentSpec {
    double high_pass_hz = 115.0;
    double high_pass_q = 0.58;
    double low_pass_hz = 7200.0;
    double low_pass_q = 0.46;
    double dry_gain = 0.92;
    double compressor_threshold_db = -21.0;
    double compressor_knee_db = 12.0;
    double compressor_ratio = 2.4;
    double compressor_attack_s = 0.006;
    double compressor_release_s = 0.14;
    double early_reflection_1_delay_s = 0.034;
    double early_reflection_1_gain = 0.065;
    double early_reflection_1_pan = -0.22;
    double early_reflection_1_low_pass_hz = 3900.0;
    double early_reflection_2_delay_s = 0.068;
    double early_reflection_2_gain = 0.038;
    double early_reflection_2_pan = 0.28;
    double early_reflection_2_low_pass_hz = 3250.0;
    std::int32_t finish_tail_ms = 113;
};

/// One platform voice: its name and language tag (e.g. "tr-TR").
struct SpeechVoiceCandidate {
    std::string name;
    std::string lang;
    friend bool operator==(const SpeechVoiceCandidate&, const SpeechVoiceCandidate&) = default;
};

/// The constant voice chain.
const PlayerVoiceEnvironmentSpec& canonical_player_voice_environment();
/// Copy without leading/trailing ASCII blanks (space, tab, LF, VT, FF, CR), A-Z lowered, other bytes kept.
std::string ascii_lower_trim(std::string_view text);
/// "female", "male" or "neutral" for a free gender text (Turkish and English words).
std::string normalize_player_voice_gender(std::string_view text);
/// Lower-case name fragments tried in order for a female (then male) voice request.
const std::vector<std::string_view>& female_voice_name_fragments();
const std::vector<std::string_view>& male_voice_name_fragments();
/// The candidate for the language mode ("tr-browser"/"tr", "es", else "en") and gender; none when
/// no candidate speaks the language.
std::optional<SpeechVoiceCandidate> select_speech_voice_candidate(const std::vector<SpeechVoiceCandidate>& candidates,
                                                                  std::string_view lang_mode,
                                                                  std::string_view gender);

}  // namespace quor::jov
