// Configuration of the audio, control and palette lab: the W12 cue and whistle, the announcer voice,
// the local control setup and the broadcast palette. Open fields; evaluators clamp what they read. Beside it the
// values the lab shows (the control plan's two flags, the palette's colours), the lab's workspace group record of
// both, and the lab's word lists, each stated once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/config_and_shown.h"

namespace quor::jov {

/// Preset ids, in the lab's button order; the first is the default.
inline constexpr std::string_view kAudioPalettePresetIds[] = {"derby-broadcast", "penalty-drama", "local-2p-cup",
                                                              "neon-cyber-custom"};
/// The W12 sound events, in the lab's combo order.
inline constexpr std::string_view kMatchAudioCueIds[] = {"bounce",       "header",     "keeper_catch",
                                                         "keeper_parry", "net_ripple", "body_contact"};
/// The referee whistle profiles' ids.
inline constexpr std::string_view kRefereeWhistleCueIds[] = {"foul",   "long",    "short",  "double",
                                                             "triple", "restart", "penalty"};
/// The announcer's language modes.
inline constexpr std::string_view kAudioAnnouncerLangs[] = {"tr", "tr-browser", "en", "es"};
/// The announcer's voice genders.
inline constexpr std::string_view kAnnouncerVoiceGenders[] = {"male", "female", "neutral"};
/// The nine named broadcast palettes and "custom".
inline constexpr std::string_view kAudioPaletteIds[] = {"ruby",     "amber",    "custom",    "emerald",     "sapphire",
                                                        "amethyst", "obsidian", "cyberpunk", "console_pro", "modern_emerald"};

/// Seven bytes, the first "#"; the other six are not looked at (a palette colour as the group keeps it).
constexpr bool is_palette_colour_slot(std::string_view text) { return text.size() == 7 && text[0] == '#'; }

struct MatchAudioControlPaletteConfig {
    std::string preset_id = "derby-broadcast";  ///< preset last applied
    std::string w12_cue = "net_ripple";          ///< W12 cue id
    double w12_power = 0.86;                     ///< cue power 0..1
    double output_gain = 0.92;                   ///< gain of the cue and of the whistle, 0..1
    std::string whistle_cue = "foul";            ///< whistle profile id
    std::string announcer_lang = "tr";           ///< voice language mode
    std::string voice_gender = "male";           ///< voice gender text
    bool home_human = true;                      ///< a person plays the home side
    bool away_human = false;                     ///< a person plays the away side
    std::int32_t home_pad_slot = 0;
    std::int32_t away_pad_slot = 1;
    std::int32_t connected_gamepads = 1;         ///< how many gamepads are plugged in
    std::string palette_id = "emerald";          ///< palette id or "custom"
    std::string custom_accent = "#10b981";       ///< colours of the custom palette
    std::string custom_bg = "#05120e";
    std::string custom_accent_light = "#34d399";

    bool operator==(const MatchAudioControlPaletteConfig&) const = default;
};

/// What the audio, control and palette lab shows beside its settings, as its workspace group holds it.
struct AudioControlPaletteShown {
    bool reverse_sides = false;        ///< the control plan seats the sides reversed
    bool control_complete = true;      ///< every human side has a pad
    std::string accent_hex = "#35d875";  ///< the active palette's accent (the pull's next custom accent)
    std::string bg_hex = "#04100d";      ///< the active palette's background (the pull's next custom background)

    bool operator==(const AudioControlPaletteShown&) const = default;
};

/// The lab's workspace group record: the config and what the lab showed when it was copied.
using AudioControlPaletteGroupRecord = ConfigAndShown<MatchAudioControlPaletteConfig, AudioControlPaletteShown>;

}  // namespace quor::jov
