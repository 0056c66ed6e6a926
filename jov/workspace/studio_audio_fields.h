// The studio audio profile group's field rows and its group in the workspace document: the reader, the writer, the
// audio page's controls and the audio settings payload take their keys, ranges and words from these rows.
#pragma once

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace/studio_audio_camera_snapshots.h"

namespace quor::jov {

/// The audio page's words of the announcer's languages, in the page's order.
inline constexpr WordLabel kStudioAudioLanguageLabels[] = {
    {"tr", "Turkish (Studio MP3 — 31 Cues)", "Türkçe (Stüdyo MP3 — 31 Anons)"},
    {"tr-browser", "Turkish (Browser TTS)", "Türkçe (Tarayıcı TTS)"},
    {"en", "English (TTS / Broadcast)", "English (TTS / Broadcast)"},
    {"es", "Spanish (TTS / Broadcast)", "Español (TTS / Broadcast)"},
};

/// A volume fader: a fraction of 0..1 shown in per cent.
constexpr EditorHint volume_slider(std::string_view en, std::string_view tr) {
    return rule_slider_hint(en, tr, "%.0f%%").in_percent();
}

/// The group's rows, fields in record order; the payload carries every one as the group writes it, and the audio
/// page edits every one: the volume faders, the language, the reverb and the ducking and the goal music's box.
inline constexpr Field<StudioAudioProfileSnapshot> kStudioAudioFields[] = {
    field<&StudioAudioProfileSnapshot::master_volume>("masterVolume")
        .in_group(fraction(0.0f, 1.0f))
        .in_payload()
        .edited(volume_slider("Master Volume", "Ana Ses (Master)")),
    field<&StudioAudioProfileSnapshot::effects_volume>("effectsVolume")
        .in_group(fraction(0.0f, 1.0f))
        .in_payload()
        .edited(volume_slider("Effects Volume", "Efektler (Effects)")),
    field<&StudioAudioProfileSnapshot::ball_sounds_volume>("ballSoundsVolume")
        .in_group(fraction(0.0f, 1.0f))
        .in_payload()
        .edited(volume_slider("Ball Sounds", "Top Sesleri (Ball)")),
    field<&StudioAudioProfileSnapshot::announcer_volume>("announcerVolume")
        .in_group(fraction(0.0f, 1.0f))
        .in_payload()
        .edited(volume_slider("Announcer Volume", "Spiker (Announcer)")),
    field<&StudioAudioProfileSnapshot::crowd_volume>("crowdVolume")
        .in_group(fraction(0.0f, 1.0f))
        .in_payload()
        .edited(volume_slider("Crowd Volume", "Tribün (Crowd)")),
    field<&StudioAudioProfileSnapshot::referee_volume>("refereeVolume")
        .in_group(fraction(0.0f, 1.0f))
        .in_payload()
        .edited(volume_slider("Referee Volume", "Hakem (Referee)")),
    field<&StudioAudioProfileSnapshot::player_voices_volume>("playerVoicesVolume")
        .in_group(fraction(0.0f, 1.0f))
        .in_payload()
        .edited(volume_slider("Player Voices", "Oyuncu Sesleri")),
    field<&StudioAudioProfileSnapshot::announcer_language>("announcerLanguage")
        .in_group(word(StudioAudioProfileSnapshot::kAnnouncerLanguages))
        .in_payload()
        .edited(combo_hint("Announcer Lang", "Spiker Dili", kStudioAudioLanguageLabels)),
    field<&StudioAudioProfileSnapshot::stadium_reverb_wet>("stadiumReverbWet")
        .in_group(fraction(0.0f, 0.85f))
        .in_payload()
        .edited(rule_slider_hint("PA Reverb Wet", "PA Yankı (Wet)", "%.2f")),
    field<&StudioAudioProfileSnapshot::crowd_duck_strength>("crowdDuckStrength")
        .in_group(fraction(0.0f, 1.0f))
        .in_payload()
        .edited(rule_slider_hint("Crowd Ducking", "Tribün Ducking", "%.2f")),
    field<&StudioAudioProfileSnapshot::goal_music_enabled>("goalMusicEnabled")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Goal Music & Stadium PA Enabled", "Gol Müziği & Stadyum PA Aktif")),
};

/// The group in the workspace document.
inline constexpr auto kStudioAudioGroup = document_group<kStudioAudioFields>("studioAudio");

}  // namespace quor::jov
