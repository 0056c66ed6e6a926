// The field rows of the audio, control and palette lab's settings record (`match_audio_control_palette_config.h`):
// each group key, its read rule, the payload's keys and the page's editor hints. Only what reads or writes the
// group, the payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/presentation/match_audio_control_palette_config.h"

namespace quor::jov {

/// The config's rows the workspace group, the studio's pull, the payload and the lab page need, in record order;
/// the group holds the cue power as a 32-bit float.
inline constexpr Field<MatchAudioControlPaletteConfig> kAudioControlPaletteConfigFields[] = {
    field<&MatchAudioControlPaletteConfig::preset_id>("presetId")
        .in_group(word(kAudioPalettePresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&MatchAudioControlPaletteConfig::w12_cue>("w12Cue").in_group(word(kMatchAudioCueIds)).in_payload(),
    field<&MatchAudioControlPaletteConfig::w12_power>("w12Power").in_group(fraction(0.0f, 1.0f)).in_payload(),
    field<&MatchAudioControlPaletteConfig::whistle_cue>("whistleCue")
        .in_group(word(kRefereeWhistleCueIds))
        .in_payload(),
    field<&MatchAudioControlPaletteConfig::announcer_lang>("announcerLang")
        .in_group(word(kAudioAnnouncerLangs))
        .in_payload(),
    field<&MatchAudioControlPaletteConfig::voice_gender>("voiceGender")
        .in_group(word(kAnnouncerVoiceGenders))
        .in_payload(),
    field<&MatchAudioControlPaletteConfig::home_human>("homeHuman")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Home Human", "Ev Sahibi İnsan")),
    field<&MatchAudioControlPaletteConfig::away_human>("awayHuman")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Away Human", "Deplasman İnsan")),
    field<&MatchAudioControlPaletteConfig::connected_gamepads>("connectedGamepads")
        .in_group(truncated(0, 4))
        .in_payload()
        .edited(slider_hint("Connected Pads", "Bağlı Gamepad", 0, 4)),
    field<&MatchAudioControlPaletteConfig::palette_id>("paletteId")
        .in_group(word(kAudioPaletteIds))
        .in_payload(),
};

/// The shown values' rows: written and read with the group, never taken back as rows (the pull takes the accent and
/// background as the custom palette's colours: see the lab's pull).
inline constexpr Field<AudioControlPaletteShown> kAudioControlPaletteShownFields[] = {
    field<&AudioControlPaletteShown::reverse_sides>("reverseSides")
        .in_group(on_off())
        .computed()
        .in_payload(),
    field<&AudioControlPaletteShown::control_complete>("controlComplete")
        .in_group(on_off())
        .computed()
        .in_payload(),
    field<&AudioControlPaletteShown::accent_hex>("accentHex")
        .in_group(word(&is_palette_colour_slot))
        .taken_by_step("the lab's pull step")
        .in_payload(),
    field<&AudioControlPaletteShown::bg_hex>("bgHex")
        .in_group(word(&is_palette_colour_slot))
        .taken_by_step("the lab's pull step")
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kAudioControlPaletteGroup = document_group_with_shown<kAudioControlPaletteConfigFields, kAudioControlPaletteShownFields>("audioControlPalette");

}  // namespace quor::jov
