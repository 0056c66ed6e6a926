// The workspace's studio audio profile carried into the studio's audio engine, its announcer cue director and the
// workspace's older audio mix group.
#include <algorithm>
#include <cmath>

#include "editor/features/football_operations.h"
#include "engine/audio/audio_cue_director.h"
#include "engine/audio/audio_engine.h"

namespace quor::editor {
namespace {

/// Held to 0..1, 0 for a value that is not a number.
float audio_ops_unit(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

}  // namespace

void apply_studio_audio_to_engine(FootballFeatures& features, AudioEngine& audio) {
    const jov::StudioAudioProfileSnapshot& a = features.jov_workspace.studio_audio;
    const bool muted = !(a.master_volume > 0.001f);
    audio.set_muted(muted);
    audio.set_bus_gain(AudioBus::Master, audio_ops_unit(a.master_volume));
    audio.set_bus_gain(AudioBus::Sfx, audio_ops_unit(std::max(a.effects_volume, a.ball_sounds_volume)));
    audio.set_bus_gain(AudioBus::Ambience, audio_ops_unit(a.crowd_volume));
    audio.set_bus_gain(AudioBus::Music, a.goal_music_enabled ? audio_ops_unit(0.75f * a.effects_volume) : 0.0f);
    features.audio_cue_director->set_language(a.announcer_language);
    features.audio_cue_director->set_duck_strength(a.crowd_duck_strength);
    jov::AudioMixSnapshot& mix = features.jov_workspace.audio_mix;
    mix.muted = muted;
    mix.master_gain = a.master_volume;
    mix.sfx_gain = a.effects_volume;
    mix.crowd_gain = a.crowd_volume;
    mix.commentary_gain = a.announcer_volume;
    mix.commentary_lang = a.announcer_language == "en" ? "en" : "tr";
}

}  // namespace quor::editor
