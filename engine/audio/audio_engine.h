// The sound output: a device callback that mixes ambience, an engine tone, a music theme and up to
// 24 one-shot voices, with five bus gains, a bank of named clips and a listener for 3D voices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sfx.h"
#include "engine/core/math.h"

namespace quor {

/// Mixer bus; the gain of Master scales everything.
enum class AudioBus : std::uint8_t { Master = 0, Sfx = 1, Ambience = 2, Engine = 3, Music = 4 };

/// Procedural ambience bed.
enum class AmbienceKind : std::uint8_t { Off = 0, Stadium = 1, City = 2, Rain = 3 };

/// Most voices that play at once; admitting one more drops the oldest.
inline constexpr std::size_t kMaxAudioVoices = 24;
/// Sample rate of every source and of the output.
inline constexpr std::uint32_t kAudioSampleRate = 44100;

/// One playing sound: a copy of its mono samples, the next index to mix and its fixed side gains.
struct ActiveVoice {
    std::vector<float> samples;
    std::size_t cursor = 0;
    float gain_left = 1.0f;
    float gain_right = 1.0f;
};

/// Left and right gain of a voice.
struct StereoGains {
    float left = 0.0f;
    float right = 0.0f;
};

/// Gains of a source heard by a listener: zero at or beyond max(max_distance, 2), centred within
/// 0.25 m, else panned by the direction against the listener's right vector.
StereoGains compute_spatial_gains(const DVec3& listener_position, const Vec3& listener_right,
                                  const DVec3& source_position, float gain, float max_distance);

/// The engine's one sound output. Construction opens nothing; `init` opens the platform device.
class AudioEngine {
public:
    AudioEngine();
    ~AudioEngine();
    AudioEngine(AudioEngine&&) noexcept;
    AudioEngine& operator=(AudioEngine&&) noexcept;
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // --- device ------------------------------------------------------------------------------------
    /// Keeps the sound server's client library off standard error: its messages (a runtime folder that cannot be
    /// made in a home the user cannot write to) go to the system log instead (PULSE_LOG_SYSLOG), unless the user
    /// chose a log target. Changes the environment, so it is called at the start of a program, before any thread
    /// or the library starts. The other sound libraries are silenced by `init` through their log handlers.
    static void quiet_sound_server_client();
    /// Opens and starts a playback device, trying each back end in turn down to the silent null one;
    /// true at once when already ready. False (and not ready) when none can be started.
    bool init();
    /// Becomes ready without any device: the mixer then runs only through `render` on the caller's
    /// thread (offline rendering and headless tests). True at once when already ready.
    bool init_without_device();
    /// Closes the device; settings, voices and clips stay and `init` may be called again.
    void shutdown();
    /// True between a successful init and shutdown.
    bool is_ready() const;
    /// True when init opened a device that reaches a listener: false before init, without a device and on
    /// the silent null back end (a machine without a sound card).
    bool has_audible_output() const;
    /// Mixes interleaved stereo frames into `out` (its size / 2 frames) exactly as the device callback
    /// does. Only while ready without a device; otherwise `out` is filled with zeros.
    void render(std::span<float> out);
    /// Holds the voice lock as a main-thread operation would, so a mix meanwhile finds it busy.
    std::unique_lock<std::mutex> hold_voice_lock();

    // --- settings ----------------------------------------------------------------------------------
    void set_muted(bool muted);
    bool is_muted() const;
    /// Listener pose for 3D voices; a right vector of length 1e-6 or less becomes (0, 1, 0).
    void set_listener(const DVec3& position, const Vec3& right);
    /// Stored listener position and normalised right vector.
    DVec3 listener_position() const;
    Vec3 listener_right() const;
    /// Ambience bed: level clamped to 0..0.6, excitement to 0..1.
    void set_ambience(AmbienceKind kind, float level, float excitement);
    AmbienceKind ambience_kind() const;
    float ambience_level() const;
    /// Gain of a bus clamped to 0..1.5; ignored for a bus value above 4.
    void set_bus_gain(AudioBus bus, float gain);
    /// Gain of a bus; 1 for a bus value above 4, 0 without state.
    float bus_gain(AudioBus bus) const;
    /// Engine tone: rpm and throttle clamped to 0..1.
    void set_engine_rpm(float rpm, float throttle, bool on);
    float engine_rpm() const;
    /// Music theme with its intensity clamped to 0..1.
    void set_music_theme(MusicTheme theme, float intensity);
    MusicTheme music_theme() const;
    float music_intensity() const;

    // --- voices (only while ready and not muted; otherwise nothing happens) ------------------------
    void play_samples(std::span<const float> samples, float gain);
    void play_preset(SfxPreset preset, float gain);
    void play_samples_3d(std::span<const float> samples, const DVec3& position, float gain, float max_distance);
    void play_preset_3d(SfxPreset preset, const DVec3& position, float gain, float max_distance);
    /// Number of voices currently held.
    std::size_t voice_count() const;

    // --- clip bank ---------------------------------------------------------------------------------
    /// Stores a clip under an id, replacing an earlier one; false for an empty id or no samples.
    bool register_audio_clip(std::string_view id, std::vector<float> samples);
    /// Reads a WAV file and registers it; false with the reader's reason in `error`.
    bool load_audio_clip_file(std::string_view id, const std::filesystem::path& path, std::string* error = nullptr);
    bool has_audio_clip(std::string_view id) const;
    /// All clip ids in ascending byte order.
    std::vector<std::string> registered_clip_ids() const;
    /// Plays a registered clip; an empty or unknown id or an empty clip does nothing.
    void play_clip(std::string_view id, float gain);
    void play_clip_3d(std::string_view id, const DVec3& position, float gain, float max_distance);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace quor
