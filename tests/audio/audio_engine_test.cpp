/*
 * Checks the audio engine's mixing, voice handling, spatial gains and clip bank, mostly without a
 * device. After init_without_device the engine counts as ready, and the tests pull the mix
 * themselves through pump, so time advances only by the frames they ask for. One-shot voices and
 * the continuous bed of ambience, motor and music meet in one interleaved stereo buffer that is
 * kept within 0.95. Only the first two tests try to open real output, and they accept either
 * outcome because it depends on the machine.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_engine.h"
#include "engine/audio/wav.h"

using quor::AudioBus;
using quor::AudioEngine;
using quor::DVec3;
using quor::Vec3;

namespace {

// Renders one block of interleaved stereo, two floats per frame, and moves the voices forward by
// that many frames. The buffer is filled with 123 beforehand, so a sample that render leaves
// unwritten fails the silence and level checks.
std::vector<float> pump(AudioEngine& engine, std::size_t frames) {
    std::vector<float> out(frames * 2, 123.0f);
    engine.render(out);
    return out;
}

// The comparison is exact, because silence here means true zeros and not merely low levels. An
// empty buffer also passes.
bool all_zero(const std::vector<float>& v) {
    return std::all_of(v.begin(), v.end(), [](float x) { return x == 0.0f; });
}

// Returns the largest magnitude, or 0 for an empty buffer. A NaN sample would be skipped, since
// std::max keeps its first argument when the comparison is false.
float peak(const std::vector<float>& v) {
    float p = 0.0f;
    for (float x : v) p = std::max(p, std::fabs(x));
    return p;
}

}  // namespace

TEST(AudioEngine, OpensWithoutASoundCardAndNeverBlocks) {
    AudioEngine engine;
    EXPECT_FALSE(engine.is_ready());
    // Without a sound card the silent back end is the last resort; either way the call returns.
    const bool opened = engine.init();
    EXPECT_EQ(engine.is_ready(), opened);
    if (opened) {
        // A second init on an open engine succeeds, and so does opening again after a shutdown
        // with a sound just started.
        EXPECT_TRUE(engine.init());
        engine.play_preset(quor::SfxPreset::GlassUiClick, 1.0f);
        engine.shutdown();
        EXPECT_FALSE(engine.is_ready());
        EXPECT_TRUE(engine.init());
    }
}

TEST(AudioEngine, OpeningKeepsTheSoundLibrariesQuietAndTellsWhetherAnyoneHears) {
    AudioEngine engine;
    EXPECT_FALSE(engine.has_audible_output());
    // The sound libraries write to the descriptor directly: watch it while the back ends are tried.
    char path[] = "/tmp/quor_audio_stderr_XXXXXX";
    // mkstemp writes the final name into path, which is why path is a writable array and not a
    // pointer to a literal.
    const int file = ::mkstemp(path);
    ASSERT_GE(file, 0);
    // Text already buffered has to leave before the switch, or it would land in the file and be
    // counted as library output.
    std::fflush(stderr);
    const int saved = ::dup(2);
    ::dup2(file, 2);
    // Nothing may return early between the two dup2 calls, or descriptor 2 would keep pointing at
    // the temporary file for the tests that follow.
    const bool opened = engine.init();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    // Seeking to the end yields the file's size in bytes, so it has to happen before the
    // descriptor is closed.
    const off_t written = ::lseek(file, 0, SEEK_END);
    ::close(file);
    ::unlink(path);
    EXPECT_EQ(written, 0) << "a sound library wrote to standard error";
    std::error_code ec;
    // The error-code overload keeps a failed lookup from throwing. Where the sound directory
    // exists, audibility depends on the hardware, so nothing is asserted.
    if (opened && !std::filesystem::exists("/dev/snd", ec)) {
        EXPECT_FALSE(engine.has_audible_output()) << "no sound card: only the silent back end opens";
    }
    engine.shutdown();
    EXPECT_FALSE(engine.has_audible_output());

    AudioEngine offline;
    // Being ready and being heard are separate: this mode renders, but reports no audible output.
    ASSERT_TRUE(offline.init_without_device());
    EXPECT_FALSE(offline.has_audible_output());
}

TEST(AudioEngine, MutedOrNearSilentMasterGivesExactZeros) {
    AudioEngine engine;
    ASSERT_TRUE(engine.init_without_device());
    // Several sources are started first, so the silence below can only come from the mute or the
    // master gain.
    engine.set_ambience(quor::AmbienceKind::Stadium, 0.6f, 1.0f);
    engine.set_engine_rpm(0.8f, 1.0f, true);
    engine.set_music_theme(quor::MusicTheme::Synthwave, 1.0f);
    engine.play_preset(quor::SfxPreset::ExplosionBoom, 1.0f);
    engine.set_muted(true);
    EXPECT_TRUE(all_zero(pump(engine, 512)));
    engine.set_muted(false);
    engine.set_bus_gain(AudioBus::Master, 0.001f);
    EXPECT_TRUE(all_zero(pump(engine, 512)));
    engine.set_bus_gain(AudioBus::Master, 1.0f);
    // Sound after the gain is restored shows that the sources were running all along.
    EXPECT_GT(peak(pump(engine, 512)), 0.01f);
}

TEST(AudioEngine, APlayingPresetSoundsUntilItEndsAndIsThenRemoved) {
    AudioEngine engine;
    ASSERT_TRUE(engine.init_without_device());
    EXPECT_TRUE(all_zero(pump(engine, 256)));
    engine.play_preset(quor::SfxPreset::GlassUiClick, 1.0f);  // 0.07 s = 3087 samples
    ASSERT_EQ(engine.voice_count(), 1u);
    const auto out = pump(engine, 2048);
    EXPECT_GT(peak(out), 0.01f);
    for (float v : out) ASSERT_LE(std::fabs(v), 0.95f);
    // 2048 of the 3087 samples are played and 1039 remain, so the voice must still be there; the
    // second block finishes and removes it.
    EXPECT_EQ(engine.voice_count(), 1u);
    pump(engine, 2048);
    EXPECT_EQ(engine.voice_count(), 0u);
    EXPECT_TRUE(all_zero(pump(engine, 256)));
}

TEST(AudioEngine, EveryBedSourceSoundsAlone) {
    for (int source = 0; source < 4; ++source) {
        // A new engine for each pass keeps the earlier sources out of the measurement.
        AudioEngine engine;
        ASSERT_TRUE(engine.init_without_device());
        if (source == 0) engine.set_ambience(quor::AmbienceKind::City, 0.6f, 0.5f);
        if (source == 1) engine.set_ambience(quor::AmbienceKind::Rain, 0.6f, 0.5f);
        if (source == 2) engine.set_engine_rpm(0.5f, 0.5f, true);
        if (source == 3) engine.set_music_theme(quor::MusicTheme::DeepSea, 0.7f);
        EXPECT_GT(peak(pump(engine, 4096)), 0.001f) << source;
    }
}

TEST(AudioEngine, BusyVoiceLockFreezesVoicesButTheBedIsStillClipped) {
    AudioEngine engine;
    ASSERT_TRUE(engine.init_without_device());
    // A bed far over full scale: ambience, engine and music at the top of every gain.
    for (int b = 0; b < 5; ++b) engine.set_bus_gain(static_cast<AudioBus>(b), 1.5f);
    engine.set_ambience(quor::AmbienceKind::Stadium, 0.6f, 1.0f);
    engine.set_engine_rpm(1.0f, 1.0f, true);
    engine.set_music_theme(quor::MusicTheme::Synthwave, 1.0f);
    engine.play_samples(std::vector<float>(600, 1.0f), 1.0f);
    {
        // The lock is held on the same thread that renders, so a render that waited for it would
        // never return. Voices are skipped for the block, but the limit still has to apply to the
        // bed.
        auto lock = engine.hold_voice_lock();
        const auto out = pump(engine, 4096);
        for (float v : out) ASSERT_LE(std::fabs(v), 0.95f);
    }
    // The 600-sample voice outlives a block of 4096 frames, which proves that it was not advanced.
    // Once the lock is released, 600 frames use it up.
    EXPECT_EQ(engine.voice_count(), 1u);
    pump(engine, 600);
    EXPECT_EQ(engine.voice_count(), 0u);
}

TEST(AudioEngine, TheTwentyFifthVoiceDropsTheOldest) {
    AudioEngine engine;
    ASSERT_TRUE(engine.init_without_device());
    engine.play_samples(std::vector<float>(10, 0.5f), 1.0f);  // oldest, short
    // One short voice and 23 long ones fill the limit of 24. The long ones hold only zeros, so any
    // sound in the first frames would have to come from the oldest voice.
    for (int i = 0; i < 23; ++i) engine.play_samples(std::vector<float>(1000, 0.0f), 1.0f);
    EXPECT_EQ(engine.voice_count(), 24u);
    engine.play_samples(std::vector<float>(1000, 0.0f), 1.0f);
    EXPECT_EQ(engine.voice_count(), 24u);
    // The short loud voice is gone: the first frames are silent.
    EXPECT_TRUE(all_zero(pump(engine, 10)));
}

TEST(AudioEngine, VoicesNeedAReadyUnmutedEngine) {
    AudioEngine engine;
    engine.play_preset(quor::SfxPreset::ImpactCrash, 1.0f);
    EXPECT_EQ(engine.voice_count(), 0u);
    ASSERT_TRUE(engine.init_without_device());
    engine.set_muted(true);
    engine.play_preset(quor::SfxPreset::ImpactCrash, 1.0f);
    EXPECT_EQ(engine.voice_count(), 0u);
    engine.set_muted(false);
    engine.play_samples({}, 1.0f);
    // The count is still 0 after unmuting: a sound requested while muted is dropped, not kept for
    // later, and an empty sample list adds no voice.
    EXPECT_EQ(engine.voice_count(), 0u);
}

TEST(AudioEngine, SpatialGainsFollowRangeAndPan) {
    const DVec3 origin{};
    const Vec3 right{1, 0, 0};
    // Not audible at or beyond max(max_distance, 2).
    auto g = quor::compute_spatial_gains(origin, right, DVec3{2, 0, 0}, 1.0f, 1.0f);
    EXPECT_EQ(g.left, 0.0f);
    EXPECT_EQ(g.right, 0.0f);
    // The range is never shorter than 2 m, so 1.9 m is heard although the maximum distance given
    // is 1.
    g = quor::compute_spatial_gains(origin, right, DVec3{0, 0, 1.9}, 1.0f, 1.0f);
    EXPECT_GT(g.left, 0.0f);
    // Within 0.25 m: centred.
    g = quor::compute_spatial_gains(origin, right, DVec3{0.1, 0.1, 0}, 1.0f, 50.0f);
    EXPECT_FLOAT_EQ(g.left, g.right);
    // Along the right vector: right only; opposite: left only.
    g = quor::compute_spatial_gains(origin, right, DVec3{10, 0, 0}, 1.0f, 50.0f);
    EXPECT_NEAR(g.left, 0.0f, 1e-6f);
    // At 10 m of 50 the falloff is 0.8 squared, or 0.64, divided by 1.12, which is about 0.571.
    // Full pan multiplies this by 1.4142, giving about 0.808 on one side and nothing on the other.
    const float att = (1.0f - 10.0f / 50.0f) * (1.0f - 10.0f / 50.0f) / (1.0f + 0.12f);
    EXPECT_NEAR(g.right, att * 1.4142f, 1e-5f);
    g = quor::compute_spatial_gains(origin, right, DVec3{-10, 0, 0}, 1.0f, 50.0f);
    EXPECT_NEAR(g.right, 0.0f, 1e-6f);
    EXPECT_NEAR(g.left, att * 1.4142f, 1e-5f);
    // Negative gain is silence.
    g = quor::compute_spatial_gains(origin, right, DVec3{1, 0, 0}, -1.0f, 50.0f);
    EXPECT_EQ(g.left + g.right, 0.0f);
}

TEST(AudioEngine, ThreeDimensionalVoicesOutOfRangeAreNotAdmitted) {
    AudioEngine engine;
    ASSERT_TRUE(engine.init_without_device());
    engine.set_listener(DVec3{100, 0, 0}, Vec3{0, 0, 0});
    // A zero right vector has no direction to pan along, so the engine falls back to the y axis.
    EXPECT_EQ(engine.listener_right(), (Vec3{0, 1, 0}));
    // Range is measured from the listener at x = 100: 102 is exactly 2 m away and refused, 101 is
    // 1 m away and admitted.
    engine.play_preset_3d(quor::SfxPreset::ImpactCrash, DVec3{102, 0, 0}, 1.0f, 1.0f);
    EXPECT_EQ(engine.voice_count(), 0u);
    engine.play_preset_3d(quor::SfxPreset::ImpactCrash, DVec3{101, 0, 0}, 1.0f, 1.0f);
    EXPECT_EQ(engine.voice_count(), 1u);
}

TEST(AudioEngine, SettersClampAndIgnoreUnknownBuses) {
    AudioEngine engine;
    EXPECT_FLOAT_EQ(engine.bus_gain(AudioBus::Music), 0.55f);
    engine.set_bus_gain(AudioBus::Sfx, 2.0f);
    EXPECT_FLOAT_EQ(engine.bus_gain(AudioBus::Sfx), 1.5f);
    // A bus number outside 0 to 4 is ignored on writing and reads as a gain of 1. The loop below
    // confirms that the value did not land on a real bus.
    engine.set_bus_gain(static_cast<AudioBus>(7), 0.1f);
    EXPECT_FLOAT_EQ(engine.bus_gain(static_cast<AudioBus>(7)), 1.0f);
    for (int b = 0; b < 5; ++b) EXPECT_NE(engine.bus_gain(static_cast<AudioBus>(b)), 0.1f);
    engine.set_ambience(quor::AmbienceKind::Rain, 0.9f, 3.0f);
    // The ambience level is capped at 0.6, and the rpm of 3 further down is cut to 1.
    EXPECT_FLOAT_EQ(engine.ambience_level(), 0.6f);
    EXPECT_EQ(engine.ambience_kind(), quor::AmbienceKind::Rain);
    engine.set_engine_rpm(3.0f, -1.0f, true);
    EXPECT_FLOAT_EQ(engine.engine_rpm(), 1.0f);
}

TEST(AudioEngine, ClipBankReplacesSortsAndPlaysOnlyKnownIds) {
    AudioEngine engine;
    ASSERT_TRUE(engine.init_without_device());
    EXPECT_FALSE(engine.register_audio_clip("", {0.1f}));
    EXPECT_FALSE(engine.register_audio_clip("wav:x", {}));
    EXPECT_TRUE(engine.register_audio_clip("wav:b", {0.1f}));
    // Registering a known id again succeeds and replaces its samples, so the id appears only once
    // in the list.
    EXPECT_TRUE(engine.register_audio_clip("wav:b", {0.2f, 0.3f}));
    EXPECT_TRUE(engine.register_audio_clip("wav:B", {0.2f}));
    EXPECT_TRUE(engine.register_audio_clip("wav:a", {0.2f}));
    // Ids are case-sensitive and sorted by byte value, which puts the capital B before the small
    // letters.
    EXPECT_EQ(engine.registered_clip_ids(), (std::vector<std::string>{"wav:B", "wav:a", "wav:b"}));
    engine.play_clip("", 1.0f);
    engine.play_clip("wav:none", 1.0f);
    EXPECT_EQ(engine.voice_count(), 0u);
    engine.play_clip("wav:b", 1.0f);
    ASSERT_EQ(engine.voice_count(), 1u);
    const auto out = pump(engine, 4);
    // Index 2 is the left channel of the second frame. The earlier one-sample clip would have had
    // nothing left to play there.
    EXPECT_FLOAT_EQ(out[2], 0.3f * 0.9f);  // second sample of the replaced clip, through the Sfx bus

    namespace fs = std::filesystem;
    // The process id in the name keeps test runs in parallel from overwriting each other's file.
    const fs::path file = fs::temp_directory_path() / ("quor_clip_" + std::to_string(::getpid()) + ".wav");
    const auto img = quor::encode_wav_pcm16(std::vector<float>(100, 0.5f));
    { std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(img.data()), img.size()); }
    std::string error;
    EXPECT_TRUE(engine.load_audio_clip_file("wav:file", file, &error)) << error;
    EXPECT_TRUE(engine.has_audio_clip("wav:file"));
    EXPECT_FALSE(engine.load_audio_clip_file("wav:missing", file.string() + ".none", &error));
    // A result of 0 from rfind with start 0 means that the message begins with this text; the rest
    // is left open.
    EXPECT_EQ(error.rfind("Audio file not found: ", 0), 0u);
    EXPECT_FALSE(engine.has_audio_clip("wav:missing"));
    fs::remove(file);
}
