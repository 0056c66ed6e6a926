// The audio mix group's field rows and its group in the workspace document: the reader and the writer take its
// keys, ranges and words from these rows.
#pragma once

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace/audio_replay_snapshots.h"

namespace quor::jov {

/// The group's rows, fields in record order.
inline constexpr Field<AudioMixSnapshot> kAudioMixFields[] = {
    field<&AudioMixSnapshot::muted>("muted").in_group(on_off()).derived_from("studioAudio"),
    field<&AudioMixSnapshot::master_gain>("masterGain").in_group(fraction(0.0f, 1.0f)).derived_from("studioAudio"),
    field<&AudioMixSnapshot::sfx_gain>("sfxGain").in_group(fraction(0.0f, 1.0f)).derived_from("studioAudio"),
    field<&AudioMixSnapshot::crowd_gain>("crowdGain").in_group(fraction(0.0f, 1.0f)).derived_from("studioAudio"),
    field<&AudioMixSnapshot::commentary_gain>("commentaryGain")
        .in_group(fraction(0.0f, 1.0f))
        .derived_from("studioAudio"),
    field<&AudioMixSnapshot::music_gain>("musicGain").in_group(fraction(0.0f, 1.0f)),
    field<&AudioMixSnapshot::crowd_excitement>("crowdExcitement").in_group(fraction(0.0f, 1.0f)),
    field<&AudioMixSnapshot::commentary_lang>("commentaryLang")
        .in_group(word(AudioMixSnapshot::kCommentaryLangs))
        .derived_from("studioAudio"),
    field<&AudioMixSnapshot::music_theme>("musicTheme").in_group(word(AudioMixSnapshot::kMusicThemes)),
};

/// The group in the workspace document.
inline constexpr auto kAudioMixGroup = document_group<kAudioMixFields>("audioMix");

}  // namespace quor::jov
