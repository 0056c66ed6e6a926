// The studio audio profile carried into the audio engine's buses and mute, the announcer cue director and the audio
// mix group, and the stadium sound played through the PA reverb with its waveform preview.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "engine/audio/audio_cue_director.h"
#include "engine/audio/stadium_sounds.h"
#include "engine/audio/wav.h"

namespace quor::editor {
namespace {

// Gives each test a fresh EditorState, and with it an audio service and cue director that no
// earlier test has touched. The tests write the studio profile through audio(), push it with
// apply_studio_audio_to_engine and read the result back from the buses, the cue director and the
// audio mix snapshot. Nothing reaches the engine until that push.
class StudioAudio : public ::testing::Test {
protected:
    jov::StudioAudioProfileSnapshot& audio() { return state.features.jov_workspace.studio_audio; }
    float bus(AudioBus b) { return state.services.audio.bus_gain(b); }

    EditorState state;
};

// The rows share one state, so every profile field a row depends on is written again before the
// push. Otherwise a value left by the row before could pass for the result of this one.
TEST_F(StudioAudio, TheProfileSetsMuteBusesLanguageDuckingAndTheMix) {
    // The first seven fields are the profile as the user sets it; those from muted on are what the
    // push must produce from it.
    struct Row {
        float master, effects, ball, crowd, announcer;
        bool music;
        const char* language;
        bool muted;
        float bus_master, bus_sfx, bus_ambience, bus_music;
        const char* director_language;
        const char* mix_language;
    };
    // Mute holds up to and including a master of 0.001 and is gone at 0.0011. The Sfx bus takes
    // the larger of effects and ball sounds, held to 0..1: 0.2 and 0.9 give 0.9, while -0.2 and
    // -0.5 give 0. With music on, the Music bus stands at three quarters of the Sfx gain (0.5
    // gives 0.375); with music off it is 0. The director keeps "tr-browser" and "es" but turns
    // "fr" into "tr", whereas the mix knows these three as "tr".
    const Row rows[] = {
        {0.0f, 0.5f, 0.5f, 0.6f, 0.7f, true, "en", true, 0.0f, 0.5f, 0.6f, 0.375f, "en", "en"},
        {0.001f, 0.2f, 0.9f, 0.6f, 0.7f, false, "tr-browser", true, 0.001f, 0.9f, 0.6f, 0.0f, "tr-browser", "tr"},
        {0.0011f, 1.0f, 0.3f, 1.4f, 1.2f, true, "es", false, 0.0011f, 1.0f, 1.0f, 0.75f, "es", "tr"},
        {1.3f, -0.2f, -0.5f, 0.0f, 0.0f, true, "fr", false, 1.0f, 0.0f, 0.0f, 0.0f, "tr", "tr"},
    };
    for (const Row& r : rows) {
        audio().master_volume = r.master;
        audio().effects_volume = r.effects;
        audio().ball_sounds_volume = r.ball;
        audio().crowd_volume = r.crowd;
        audio().announcer_volume = r.announcer;
        audio().goal_music_enabled = r.music;
        audio().announcer_language = r.language;
        audio().crowd_duck_strength = 0.4f;
        // Set to an odd value before the push, so that a push which wrote this bus would show.
        state.services.audio.set_bus_gain(AudioBus::Engine, 0.66f);
        apply_studio_audio_to_engine(state.features, state.services.audio);
        const std::string what = std::to_string(r.master) + " " + r.language;
        EXPECT_EQ(state.services.audio.is_muted(), r.muted) << what;
        EXPECT_FLOAT_EQ(bus(AudioBus::Master), r.bus_master) << what;
        EXPECT_FLOAT_EQ(bus(AudioBus::Sfx), r.bus_sfx) << what;
        EXPECT_FLOAT_EQ(bus(AudioBus::Ambience), r.bus_ambience) << what;
        EXPECT_FLOAT_EQ(bus(AudioBus::Music), r.bus_music) << what;
        EXPECT_FLOAT_EQ(bus(AudioBus::Engine), 0.66f) << what;  // never touched
        EXPECT_EQ(state.features.audio_cue_director->language, r.director_language) << what;
        EXPECT_FLOAT_EQ(state.features.audio_cue_director->duck_strength, 0.4f);
        const jov::AudioMixSnapshot& mix = state.features.jov_workspace.audio_mix;
        EXPECT_EQ(mix.muted, r.muted) << what;
        EXPECT_EQ(mix.master_gain, r.master) << what;  // raw, not held
        EXPECT_EQ(mix.sfx_gain, r.effects);
        EXPECT_EQ(mix.crowd_gain, r.crowd);
        EXPECT_EQ(mix.commentary_gain, r.announcer);
        EXPECT_EQ(mix.commentary_lang, r.mix_language) << what;
    }
}

// Rebuilds the expected sound by hand with the same synthesis and reverb calls, then compares the
// previews exactly. The operation must therefore use the same seed, gain, wet limit and reverb
// arguments as the lines below.
TEST_F(StudioAudio, TheStadiumSoundTakesItsSeedFromTheClockAndTheReverbFromTheWet) {
    struct Row {
        double clock;
        StadiumSfxKind kind;
        float wet;
    };
    const Row rows[] = {
        {12.3456, StadiumSfxKind::RefereeWhistle, 0.01f},  // dry
        {12.3456, StadiumSfxKind::GoalHorn, 0.5f},
        {3.0, StadiumSfxKind::BallStrike, 0.95f},  // held to 0.85
        {5.0e6, StadiumSfxKind::GoalpostClang, 0.0f},  // 5e9 ms: wraps at 32 bits
    };
    for (const Row& r : rows) {
        state.services.editor_clock = r.clock;
        audio().stadium_reverb_wet = r.wet;
        play_stadium_sfx_pa(football_stage(state), r.kind);
        // Whole milliseconds, rounded down: 12.3456 s becomes 12345. The cast goes through 64 bits
        // first because converting a double that does not fit straight to 32 bits is undefined;
        // 5e9 then wraps to 705032704.
        const auto ms = static_cast<std::uint32_t>(static_cast<std::uint64_t>(std::floor(r.clock * 1000.0)));
        const std::uint32_t seed = ms ^ (static_cast<std::uint32_t>(r.kind) * 7919u + 2027u);
        std::vector<float> samples = synthesize_stadium_sfx(r.kind, 0.9f, seed);
        // The comparison is strict, so a wet of exactly 0.01 stays dry and the samples go to the
        // preview as synthesized.
        if (r.wet > 0.01f) samples = apply_stadium_pa_reverb(samples, std::min(r.wet, 0.85f), 1.45f, 28.0f);
        ASSERT_EQ(state.features.stadium_sfx_preview.size(), 96u);
        EXPECT_EQ(state.features.stadium_sfx_preview, waveform_preview(samples, 96)) << r.clock;
    }
    // Same time and kind: the same sound; another time: another one.
    state.services.editor_clock = 7.0;
    audio().stadium_reverb_wet = 0.0f;
    play_stadium_sfx_pa(football_stage(state), StadiumSfxKind::BallStrike);
    // A copy, since the next play overwrites the preview in the state.
    const std::vector<float> first = state.features.stadium_sfx_preview;
    play_stadium_sfx_pa(football_stage(state), StadiumSfxKind::BallStrike);
    EXPECT_EQ(state.features.stadium_sfx_preview, first);
    // Half a second later the milliseconds go from 7000 to 7500, which changes the seed while kind
    // and wet stay the same.
    state.services.editor_clock = 7.5;
    play_stadium_sfx_pa(football_stage(state), StadiumSfxKind::BallStrike);
    EXPECT_NE(state.features.stadium_sfx_preview, first);
    // Muted by a master of 0: the sound is still made and previewed.
    audio().master_volume = 0.0f;
    apply_studio_audio_to_engine(state.features, state.services.audio);
    // Emptied so that the 96 points checked below can only come from the muted play, not from the
    // ball strike before it.
    state.features.stadium_sfx_preview.clear();
    play_stadium_sfx_pa(football_stage(state), StadiumSfxKind::GoalHorn);
    EXPECT_EQ(state.features.stadium_sfx_preview.size(), 96u);
}

}  // namespace
}  // namespace quor::editor
