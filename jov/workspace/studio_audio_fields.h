// The studio audio profile group's field rows and its group in the workspace document: the reader, the writer, the
// audio page's reverb and ducking sliders and the audio settings payload take their keys and ranges from these rows.
#pragma once

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/lab_group.h"
#include "jov/workspace/studio_audio_camera_snapshots.h"

namespace quor::jov {

/// The group's rows, fields in record order; the payload carries every one as the group writes it.
inline constexpr Field<StudioAudioProfileSnapshot> kStudioAudioFields[] = {
    field<&StudioAudioProfileSnapshot::master_volume>("masterVolume").in_group(fraction(0.0f, 1.0f)).in_payload(),
    field<&StudioAudioProfileSnapshot::effects_volume>("effectsVolume").in_group(fraction(0.0f, 1.0f)).in_payload(),
    field<&StudioAudioProfileSnapshot::ball_sounds_volume>("ballSoundsVolume")
        .in_group(fraction(0.0f, 1.0f))
        .in_payload(),
    field<&StudioAudioProfileSnapshot::announcer_volume>("announcerVolume").in_group(fraction(0.0f, 1.0f)).in_payload(),
    field<&StudioAudioProfileSnapshot::crowd_volume>("crowdVolume").in_group(fraction(0.0f, 1.0f)).in_payload(),
    field<&StudioAudioProfileSnapshot::referee_volume>("refereeVolume").in_group(fraction(0.0f, 1.0f)).in_payload(),
    field<&StudioAudioProfileSnapshot::player_voices_volume>("playerVoicesVolume")
        .in_group(fraction(0.0f, 1.0f))
        .in_payload(),
    field<&StudioAudioProfileSnapshot::announcer_language>("announcerLanguage")
        .in_group(word(StudioAudioProfileSnapshot::kAnnouncerLanguages))
        .in_payload(),
    field<&StudioAudioProfileSnapshot::stadium_reverb_wet>("stadiumReverbWet")
        .in_group(fraction(0.0f, 0.85f))
        .in_payload(),
    field<&StudioAudioProfileSnapshot::crowd_duck_strength>("crowdDuckStrength")
        .in_group(fraction(0.0f, 1.0f))
        .in_payload(),
    field<&StudioAudioProfileSnapshot::goal_music_enabled>("goalMusicEnabled").in_group(on_off()).in_payload(),
};

/// The rows the audio page slides beside its volume faders.
inline constexpr const Field<StudioAudioProfileSnapshot>& kStudioAudioReverbRow = kStudioAudioFields[8];
inline constexpr const Field<StudioAudioProfileSnapshot>& kStudioAudioDuckingRow = kStudioAudioFields[9];

/// The group in the workspace document.
inline constexpr auto kStudioAudioGroup = lab_group<kStudioAudioFields>("studioAudio");

}  // namespace quor::jov
