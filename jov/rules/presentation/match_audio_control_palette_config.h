// Configuration of the audio, control and palette lab: the W12 cue and whistle, the announcer voice,
// the local control setup and the broadcast palette. Open fields; evaluators clamp what they read.
#pragma once

#include <cstdint>
#include <string>

namespace quor::jov {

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
};

}  // namespace quor::jov
