/*
 * Picks a text-to-speech voice by filtering the candidates on language, then looking for a name
 * that suits the gender. Language is a requirement and gender only a preference: a missing gender
 * match still yields a voice, a missing language yields none. Gender texts, language tags and
 * voice names are all trimmed and lowered before they are compared.
 */
#include "jov/rules/presentation/player_voice.h"

#include "engine/core/text_util.h"

#include <array>

namespace quor::jov {

const PlayerVoiceEnvironmentSpec& canonical_player_voice_environment() {
    static const PlayerVoiceEnvironmentSpec kSpec{};
    return kSpec;
}

std::string ascii_lower_trim(std::string_view text) { return detail::ascii_lower(detail::ascii_trim(text)); }

std::string normalize_player_voice_gender(std::string_view text) {
    static constexpr std::array<std::string_view, 6> kFemale = {"female", "woman", "kadin", "kad\xc4\xb1n", "f",
                                                                "girl"};
    static constexpr std::array<std::string_view, 5> kMale = {"male", "man", "erkek", "m", "boy"};
    // Whole words are compared, so "male" cannot match inside "female". Lowering touches only A-Z,
    // which is why the Turkish word is listed both with a plain i and with the UTF-8 dotless one.
    const std::string t = ascii_lower_trim(text);
    for (auto w : kFemale)
        if (t == w) return "female";
    for (auto w : kMale)
        if (t == w) return "male";
    return "neutral";
}

// Fragments of the two lists never occur in a name of the other gender's built-in voices ("male" is
// part of "female", so neither list holds the plain words).
const std::vector<std::string_view>& female_voice_name_fragments() {
    static const std::vector<std::string_view> kFemaleNames = {"defne", "ilayda", "harriet", "evelyn", "lucia",
                                                               "marisol", "zeynep", "emma", "sofia", "elena"};
    return kFemaleNames;
}

const std::vector<std::string_view>& male_voice_name_fragments() {
    static const std::vector<std::string_view> kMaleNames = {"bora", "kaan", "oliver", "arthur", "diego",
                                                             "mateo", "mehmet", "james", "pablo", "hugo"};
    return kMaleNames;
}

std::optional<SpeechVoiceCandidate> select_speech_voice_candidate(const std::vector<SpeechVoiceCandidate>& candidates,
                                                                  std::string_view lang_mode,
                                                                  std::string_view gender) {
    // The mode is compared exactly as given, without trimming or lowering, so "TR" selects
    // English.
    std::string_view code = "en";
    if (lang_mode == "tr-browser" || lang_mode == "tr")
        code = "tr";
    else if (lang_mode == "es")
        code = "es";
    // Holds pointers into the caller's vector in its original order; the chosen voice is copied
    // out on return.
    std::vector<const SpeechVoiceCandidate*> kept;
    for (const auto& c : candidates) {
        const std::string lang = ascii_lower_trim(c.lang);
        if (lang.size() >= 2 && lang.starts_with(code)) kept.push_back(&c);
    }
    if (kept.empty()) return std::nullopt;
    const std::string g = normalize_player_voice_gender(gender);
    if (g == "neutral") return *kept.front();
    const auto& fragments = g == "female" ? female_voice_name_fragments() : male_voice_name_fragments();
    // Candidate order outranks fragment order: with voices "Sofia" then "Emma", a female request
    // returns Sofia although "emma" is the earlier fragment.
    for (const auto* c : kept) {
        const std::string name = ascii_lower_trim(c->name);
        for (auto f : fragments)
            if (name.find(f) != std::string::npos) return *c;
    }
    return *kept.front();
}

}  // namespace quor::jov
