/*
 * Mixes ambience noise, an engine tone, music and one-shot voices into stereo float buffers,
 * either on the miniaudio device thread or in the caller's render call. Setters write atomics that
 * the mixer reads once per buffer, while voices, clips and the listener sit behind voice_mutex,
 * for which the mixer never waits. Play calls copy their samples into a voice, which the mixer
 * advances and removes at its end. Sounds are accepted only after init or init_without_device has
 * made the engine ready. State lives in a heap-allocated Impl, and a moved-from engine has none,
 * so the public methods check for it.
 */
#include "engine/audio/audio_engine.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <numbers>

#include <dlfcn.h>

#include <miniaudio.h>

#include "engine/audio/audio_noise.h"
#include "engine/audio/wav.h"
#include "engine/core/numeric.h"

namespace quor {
namespace {

// Indexed by the numeric value of AudioBus, so the order here must follow that enum.
constexpr std::array<float, 5> kDefaultBusGains = {1.0f, 0.9f, 0.8f, 0.75f, 0.55f};
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Each output sample is held to this magnitude after all sources are summed.
constexpr float kOutputLimit = 0.95f;

Vec3 normalised_right(const Vec3& right) {
    const float len = std::sqrt(right.x * right.x + right.y * right.y + right.z * right.z);
    // Written as a negation so that a NaN length also takes the fallback axis instead of dividing.
    if (!(len > 1e-6f)) return Vec3{0.0f, 1.0f, 0.0f};
    return Vec3{right.x / len, right.y / len, right.z / len};
}

// The sound libraries that miniaudio loads at run time print their own diagnostics to standard error
// (ALSA for every missing card or plug-in, JACK for a server that is not running). Their error handlers
// are replaced with silent ones before any back end is tried; miniaudio loads the same library instances,
// which stay loaded for the life of the process.
void silent_alsa_handler(const char*, int, const char*, int, const char*, ...) {}
void silent_jack_handler(const char*) {}

void silence_sound_library_logging() {
    // The initialiser of a function-local static runs once, even with several threads, so later
    // calls to init skip the library work.
    static const bool done = [] {
        using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
        using JackHandler = void (*)(const char*);
        // The versioned name is tried first and the plain one only if that fails. When neither
        // opens, nothing is changed and the absence is not treated as an error.
        for (const char* name : {"libasound.so.2", "libasound.so"}) {
            void* alsa = dlopen(name, RTLD_NOW | RTLD_GLOBAL);
            if (alsa == nullptr) continue;
            // The setter is looked up by name, so no link dependency on ALSA arises; a library
            // lacking the symbol is left as it is.
            if (auto set = reinterpret_cast<int (*)(AlsaHandler)>(dlsym(alsa, "snd_lib_error_set_handler")))
                set(&silent_alsa_handler);
            break;
        }
        for (const char* name : {"libjack.so.0", "libjack.so"}) {
            void* jack = dlopen(name, RTLD_NOW | RTLD_GLOBAL);
            if (jack == nullptr) continue;
            for (const char* setter : {"jack_set_error_function", "jack_set_info_function"})
                if (auto set = reinterpret_cast<void (*)(JackHandler)>(dlsym(jack, setter))) set(&silent_jack_handler);
            break;
        }
        return true;
    }();
    (void)done;
}

}  // namespace

// The device thread holds a raw pointer to this object, so it must keep its address and outlive
// the open device. close_device has to run before it is destroyed, as the struct has no destructor
// of its own to do so.
struct AudioEngine::Impl {
    ma_device device{};  // first member; its user data points back here
    std::atomic<bool> ready{false};
    // Decides who may mix: the device thread when true, the caller of render when false. Both use
    // the same unlocked mixer state, so they must not run together.
    bool device_open = false;  // false while ready without a device
    bool audible = false;      // the open device is not the silent null back end
    std::atomic<bool> muted{false};
    std::array<std::atomic<float>, 5> bus_gains{};
    std::atomic<std::uint8_t> music_theme{0};
    std::atomic<float> music_intensity{0.65f};
    std::atomic<bool> engine_on{false};
    std::atomic<float> engine_rpm{0.0f};
    std::atomic<float> engine_throttle{0.0f};
    std::atomic<std::uint8_t> ambience_kind{0};
    std::atomic<float> ambience_level{0.0f};
    std::atomic<float> ambience_excitement{0.25f};
    // Mixer state, owned by the thread that mixes.
    std::uint32_t noise_seed = 0x13579BDFu;
    // Filter values and phases last from one buffer to the next; resetting them per buffer would
    // cause a click at each boundary.
    std::array<float, 2> noise_filter{};
    float ambience_lfo_phase = 0.0f;
    std::array<float, 2> engine_phase{};
    float engine_filter = 0.0f;
    double music_time = 0.0;
    std::array<float, 2> music_filter{};
    // Guarded by voice_mutex.
    mutable std::mutex voice_mutex;
    DVec3 listener_position{};
    Vec3 listener_right{1.0f, 0.0f, 0.0f};
    // Oldest first, which admit relies on when it drops the front entry. Each voice has at least
    // one sample left between mixes.
    std::vector<ActiveVoice> voices;
    // The transparent comparator lets lookups take a string_view without building a std::string.
    std::map<std::string, std::vector<float>, std::less<>> clips;
    // Samples of the ten built-in presets, synthesised on first use (their parameters never change).
    std::mutex preset_mutex;
    // An empty vector means not synthesised yet.
    std::array<std::vector<float>, 10> preset_samples;

    /// The preset's samples; synthesised once per preset, every time for a value outside 0..9.
    std::vector<float> samples_of(SfxPreset preset) {
        const auto index = static_cast<std::size_t>(preset);
        if (index >= preset_samples.size()) return synthesize_sfx(sfx_default_params(preset));
        // A mutex of its own keeps slow synthesis off voice_mutex; holding that one would make the
        // mixer skip the voices meanwhile. The result is returned as a copy, so callers do not
        // need this lock afterwards.
        std::lock_guard<std::mutex> lock(preset_mutex);
        if (preset_samples[index].empty()) preset_samples[index] = synthesize_sfx(sfx_default_params(preset));
        return preset_samples[index];
    }

    Impl() {
        for (std::size_t i = 0; i < bus_gains.size(); ++i) bus_gains[i].store(kDefaultBusGains[i]);
    }

    float gain(AudioBus bus) const { return bus_gains[static_cast<std::size_t>(bus)].load(std::memory_order_relaxed); }

    // At the limit the oldest voice is cut off in favour of the new one, so a new sound is never
    // refused for lack of room.
    void admit(ActiveVoice voice) {  // caller holds voice_mutex
        if (voices.size() >= kMaxAudioVoices) voices.erase(voices.begin());
        voices.push_back(std::move(voice));
    }

    void mix(float* out, std::uint32_t frames);
    // Uninitialising the device stops its thread first, so no callback touches this object
    // afterwards. Gains, clips and voices stay, and a later init carries on with them.
    void close_device() {
        if (device_open) ma_device_uninit(&device);
        device_open = false;
        audible = false;
        ready.store(false);
    }
};

// Adds the sources one after another into a zeroed interleaved buffer, left sample at 2f and right
// at 2f + 1, and limits the sum at the end. Only one thread may be in here at a time.
void AudioEngine::Impl::mix(float* out, std::uint32_t frames) {
    std::fill(out, out + static_cast<std::size_t>(frames) * 2, 0.0f);
    const float master = gain(AudioBus::Master);
    // Leaving here freezes everything: phases, music position and voice cursors stay put, so
    // sounds already admitted continue from the same sample once output returns.
    if (muted.load(std::memory_order_relaxed) || master <= 0.001f) return;

    // Ambience: two low-passed noise channels with a slow swell.
    const auto kind = static_cast<AmbienceKind>(ambience_kind.load(std::memory_order_relaxed));
    const float amb_amp = master * gain(AudioBus::Ambience) * ambience_level.load(std::memory_order_relaxed);
    if (kind != AmbienceKind::Off && amb_amp > 0.002f) {
        const float excitement = ambience_excitement.load(std::memory_order_relaxed);
        // Excitement makes the stadium both louder and brighter: the default 0.25 gives a factor
        // of 0.7375 and a filter step k of 0.095, against 1.6 and 0.2 at full excitement. The
        // other kinds ignore it.
        const float factor = kind == AmbienceKind::Stadium ? 0.45f + 1.15f * excitement : 0.65f;
        const float k = kind == AmbienceKind::Stadium ? 0.06f + 0.14f * excitement
                        : kind == AmbienceKind::Rain  ? 0.28f
                                                      : 0.035f;
        // The local seed is written back after the loop, so the next buffer continues the noise
        // sequence instead of repeating it.
        std::uint32_t s = noise_seed;
        for (std::uint32_t f = 0; f < frames; ++f) {
            s = audio_noise_next(s);
            const float nl = audio_noise_unit(s);
            s = audio_noise_next(s);
            const float nr = audio_noise_unit(s);
            // One-pole low-pass: k is the share of the gap to the new noise value covered per
            // frame, so a small k sounds duller. Each channel draws its own noise, which keeps
            // left and right independent.
            noise_filter[0] += k * (nl - noise_filter[0]);
            noise_filter[1] += k * (nr - noise_filter[1]);
            // At 44100 frames per second this is about 2.2 radians a second, one swell in roughly
            // 2.9 s, moving the level between 0.70 and 1.0.
            ambience_lfo_phase += 4.986655e-5f;
            if (ambience_lfo_phase > kTwoPi) ambience_lfo_phase -= kTwoPi;
            const float swell = 0.85f + 0.15f * std::sin(ambience_lfo_phase);
            out[2 * f] += amb_amp * factor * noise_filter[0] * swell;
            out[2 * f + 1] += amb_amp * factor * noise_filter[1] * swell;
        }
        noise_seed = s;
    }

    // Engine tone: two saw partials and a sine through a tanh drive and a one-pole smoother.
    const float engine_bus = master * gain(AudioBus::Engine);
    if (engine_on.load(std::memory_order_relaxed) && engine_bus > 0.002f) {
        // Both inputs are 0..1 rather than real engine speeds; the limits keep the pitch, filter
        // and drive formulas below within their intended spans.
        const float rpm = clamp_nan_low_f(engine_rpm.load(std::memory_order_relaxed), 0.0f, 1.0f);
        const float throttle = clamp_nan_low_f(engine_throttle.load(std::memory_order_relaxed), 0.0f, 1.0f);
        // The base pitch runs from 46 Hz at rest to 214 Hz at full rpm.
        const float f1 = 46.0f + 168.0f * rpm;
        // Slightly off a pure 3:2 ratio, so the two partials drift against each other instead of
        // locking into a fixed waveform.
        const float f2 = 1.503f * f1;
        // Reaches at most 0.39, well below 1, so the smoother cannot overshoot; more rpm and
        // throttle let more of the harsh upper range through.
        const float k = 0.07f + 0.18f * rpm + 0.14f * throttle;
        const float level = engine_bus * (0.08f + 0.1f * throttle + 0.06f * rpm);
        const float drive = 1.25f + 1.4f * throttle;
        for (std::uint32_t f = 0; f < frames; ++f) {
            engine_phase[0] += f1 / 44100.0f;
            // A single subtraction is enough, as the largest step is about 322 / 44100, far below
            // one cycle.
            if (engine_phase[0] >= 1.0f) engine_phase[0] -= 1.0f;
            engine_phase[1] += f2 / 44100.0f;
            if (engine_phase[1] >= 1.0f) engine_phase[1] -= 1.0f;
            const float p1 = engine_phase[0];
            const float p2 = engine_phase[1];
            const float x = 0.52f * (2.0f * p1 - 1.0f) + 0.34f * (2.0f * p2 - 1.0f) +
                            0.42f * std::sin(std::numbers::pi_v<float> * p1);
            // The tanh bends peaks softly into -1..1; a higher throttle raises the drive and with
            // it the distortion.
            const float y = std::tanh(drive * x);
            engine_filter += k * (y - engine_filter);
            out[2 * f] += engine_filter * level;
            out[2 * f + 1] += engine_filter * level;
        }
    }

    // Music theme.
    const std::uint8_t theme = music_theme.load(std::memory_order_relaxed);
    const float music_bus = master * gain(AudioBus::Music);
    // Theme values outside 1..3 are silent, and the music position does not advance while this
    // block is skipped.
    if (theme >= 1 && theme <= 3 && music_bus > 0.002f) {
        const float intensity = clamp_nan_low_f(music_intensity.load(std::memory_order_relaxed), 0.0f, 1.0f);
        float l = 0.0f, r = 0.0f;
        for (std::uint32_t f = 0; f < frames; ++f) {
            // The position and both filter values come from Impl, so the tune does not start over
            // with each buffer.
            detail::step_music_sample(static_cast<MusicTheme>(theme), intensity, music_time, music_filter[0],
                                      music_filter[1], l, r);
            out[2 * f] += l * music_bus * 0.28f;
            out[2 * f + 1] += r * music_bus * 0.28f;
        }
    }

    // Voices, only when the list is free this instant; a busy list waits for the next buffer.
    std::unique_lock<std::mutex> lock(voice_mutex, std::try_to_lock);
    // Waiting here could make the device miss its deadline. When the lock is busy the cursors do
    // not move, so voices pause for one buffer and lose no samples.
    if (lock.owns_lock()) {
        const float vg = master * gain(AudioBus::Sfx);
        for (std::size_t v = 0; v < voices.size();) {
            ActiveVoice& voice = voices[v];
            // The subtraction relies on cursor being below the sample count. With 441 frames per
            // buffer, a voice of 1000 samples yields 441, 441 and 118, then goes.
            const std::size_t n = std::min<std::size_t>(voice.samples.size() - voice.cursor, frames);
            for (std::size_t k = 0; k < n; ++k) {
                const float s = voice.samples[voice.cursor + k];
                out[2 * k] += s * voice.gain_left * vg;
                out[2 * k + 1] += s * voice.gain_right * vg;
            }
            voice.cursor += n;
            // Erasing shifts the next voice into slot v, so the index advances only when nothing
            // was removed.
            if (voice.cursor >= voice.samples.size()) voices.erase(voices.begin() + static_cast<std::ptrdiff_t>(v));
            else ++v;
        }
    }

    // The output stays within range whether or not the voices were mixed.
    for (std::size_t i = 0; i < static_cast<std::size_t>(frames) * 2; ++i)
        out[i] = std::isnan(out[i]) ? 0.0f : std::clamp(out[i], -kOutputLimit, kOutputLimit);
}

namespace {

// The cast to float and the two samples per frame rest on the f32 stereo format that init
// requests.
void device_callback(ma_device* device, void* output, const void* /*input*/, ma_uint32 frames) {
    auto* impl = static_cast<AudioEngine::Impl*>(device->pUserData);
    auto* out = static_cast<float*>(output);
    if (!impl) {
        std::fill(out, out + static_cast<std::size_t>(frames) * 2, 0.0f);
        return;
    }
    impl->mix(out, frames);
}

}  // namespace

// Fades by distance and pans with constant power. For a range of 50 and a distance of 10, near is
// 0.8 and the attenuation 0.64 / 1.12, about 0.571. Theta runs from 0 (full left) to a quarter
// circle (full right). Straight ahead it is half of that, and the factor 1.4142 brings both
// channels to the plain gain; at a full side one channel gets 1.4142 times it and the other about
// 0.
StereoGains compute_spatial_gains(const DVec3& listener_position, const Vec3& listener_right,
                                  const DVec3& source_position, float gain, float max_distance) {
    // Subtracted in double before narrowing, so small offsets stay exact even at large world
    // coordinates.
    const double ox = source_position.x - listener_position.x;
    const double oy = source_position.y - listener_position.y;
    const double oz = source_position.z - listener_position.z;
    const double distance = std::sqrt(ox * ox + oy * oy + oz * oz);
    const float range = max_distance < 2.0f || std::isnan(max_distance) ? 2.0f : max_distance;
    // Negated so that a NaN distance also counts as out of range.
    if (!(distance < static_cast<double>(range))) return {};
    const auto dist_f = static_cast<float>(distance);
    const float near = 1.0f - dist_f / range;
    const float attenuation = near * near / (1.0f + 0.012f * dist_f);
    float theta = std::numbers::pi_v<float> / 4.0f;
    // Closer than this the direction is unstable and its length may be 0, so the source stays
    // centred.
    if (distance > 0.25) {
        const float fx = static_cast<float>(ox), fy = static_cast<float>(oy), fz = static_cast<float>(oz);
        const float len = std::sqrt(fx * fx + fy * fy + fz * fz);
        const Vec3 right = normalised_right(listener_right);
        const float d = (fx * right.x + fy * right.y + fz * right.z) / len;
        theta = d < -1.0f ? 0.0f : (std::min(d, 1.0f) + 1.0f) * (std::numbers::pi_v<float> / 4.0f);
    }
    const float g = std::max(gain, 0.0f) * attenuation;
    return {g * std::cos(theta) * 1.4142f, g * std::sin(theta) * 1.4142f};
}

AudioEngine::AudioEngine() : impl_(std::make_unique<Impl>()) {}

// The device must be closed while Impl still exists, since its callback uses that memory.
AudioEngine::~AudioEngine() {
    if (impl_) impl_->close_device();
}

// Only the pointer moves; Impl keeps its address, so the device's user data remains valid.
AudioEngine::AudioEngine(AudioEngine&&) noexcept = default;

AudioEngine& AudioEngine::operator=(AudioEngine&& other) noexcept {
    if (this != &other) {
        // Closes the current device before its Impl is replaced and freed; the incoming device
        // keeps running untouched.
        if (impl_) impl_->close_device();
        impl_ = std::move(other.impl_);
    }
    return *this;
}

void AudioEngine::quiet_sound_server_client() {
    // A choice already made in the environment wins. As setenv must not run while other threads
    // read the environment, this belongs before threads start, and before init for the sound
    // client to see it.
    if (std::getenv("PULSE_LOG_SYSLOG") != nullptr || std::getenv("PULSE_LOG_JOURNAL") != nullptr) return;
    ::setenv("PULSE_LOG_SYSLOG", "1", 0);
}

// Tries the back ends one by one in miniaudio's order, which ends with the silent null back end.
// Each gets a context of its own, so a back end whose context works but whose device does not open
// still leads on to the next. Returns true at once when already ready, even if that came from
// init_without_device.
bool AudioEngine::init() {
    if (!impl_) return false;
    if (impl_->ready.load()) return true;
    silence_sound_library_logging();
    for (int b = 0; b < MA_BACKEND_COUNT; ++b) {
        // Allocated on the heap because the device keeps pointing to the context after this
        // function returns.
        auto* context = static_cast<ma_context*>(ma_malloc(sizeof(ma_context), nullptr));
        if (!context) return false;
        const ma_backend backend = static_cast<ma_backend>(b);
        if (ma_context_init(&backend, 1, nullptr, context) != MA_SUCCESS) {
            ma_free(context, nullptr);
            continue;
        }
        ma_device_config config = ma_device_config_init(ma_device_type_playback);
        config.sampleRate = kAudioSampleRate;
        config.playback.format = ma_format_f32;
        config.playback.channels = 2;
        config.dataCallback = device_callback;
        config.pUserData = impl_.get();
        if (ma_device_init(context, &config, &impl_->device) != MA_SUCCESS) {
            ma_context_uninit(context);
            ma_free(context, nullptr);
            continue;
        }
        // From here on uninitialising the device also uninitialises and frees the context, so the
        // failure path below must not free it again.
        impl_->device.isOwnerOfContext = MA_TRUE;
        impl_->device_open = true;
        impl_->audible = backend != ma_backend_null;
        if (ma_device_start(&impl_->device) != MA_SUCCESS) {
            // A device that opened but will not start ends the search; the remaining back ends are
            // not tried.
            impl_->close_device();
            return false;
        }
        impl_->ready.store(true);
        return true;
    }
    return false;
}

// Makes the engine ready with the caller pulling sound through render. If a device is already
// running, it stays in use and nothing changes.
bool AudioEngine::init_without_device() {
    if (!impl_) return false;
    if (impl_->ready.load()) return true;
    impl_->device_open = false;
    impl_->ready.store(true);
    return true;
}

void AudioEngine::shutdown() {
    if (impl_ && impl_->ready.load()) impl_->close_device();
}

bool AudioEngine::is_ready() const { return impl_ && impl_->ready.load(); }

// False for the null back end and without a device, although is_ready may be true in both cases.
bool AudioEngine::has_audible_output() const { return is_ready() && impl_->device_open && impl_->audible; }

// Clears the whole span first, so an odd last sample stays 0: a span of 5 yields 2 frames and one
// silent sample. With an open device the result is silence, because the mixer state then belongs
// to the device thread.
void AudioEngine::render(std::span<float> out) {
    const auto frames = static_cast<std::uint32_t>(out.size() / 2);
    std::fill(out.begin(), out.end(), 0.0f);
    if (!impl_ || !impl_->ready.load() || impl_->device_open || frames == 0) return;
    impl_->mix(out.data(), frames);
}

// While the returned lock is held the mixer leaves out the voices. The holding thread must not
// call methods that take voice_mutex, such as the play calls or set_listener, since the mutex is
// not recursive.
std::unique_lock<std::mutex> AudioEngine::hold_voice_lock() {
    if (!impl_) return {};
    return std::unique_lock<std::mutex>(impl_->voice_mutex);
}

void AudioEngine::set_muted(bool muted) {
    if (impl_) impl_->muted.store(muted, std::memory_order_relaxed);
}

bool AudioEngine::is_muted() const { return impl_ && impl_->muted.load(std::memory_order_relaxed); }

void AudioEngine::set_listener(const DVec3& position, const Vec3& right) {
    if (!impl_) return;
    // Position and direction change under one lock, so a 3D sound never pairs a new position with
    // an old direction.
    std::lock_guard<std::mutex> lock(impl_->voice_mutex);
    impl_->listener_position = position;
    impl_->listener_right = normalised_right(right);
}

DVec3 AudioEngine::listener_position() const {
    if (!impl_) return {};
    std::lock_guard<std::mutex> lock(impl_->voice_mutex);
    return impl_->listener_position;
}

Vec3 AudioEngine::listener_right() const {
    if (!impl_) return {};
    std::lock_guard<std::mutex> lock(impl_->voice_mutex);
    return impl_->listener_right;
}

// The three values are stored one by one, and the mixer picks them up at its next buffer. The
// level is capped at 0.6.
void AudioEngine::set_ambience(AmbienceKind kind, float level, float excitement) {
    if (!impl_) return;
    impl_->ambience_kind.store(static_cast<std::uint8_t>(kind), std::memory_order_relaxed);
    impl_->ambience_level.store(clamp_nan_low_f(level, 0.0f, 0.6f), std::memory_order_relaxed);
    impl_->ambience_excitement.store(clamp_nan_low_f(excitement, 0.0f, 1.0f), std::memory_order_relaxed);
}

AmbienceKind AudioEngine::ambience_kind() const {
    return impl_ ? static_cast<AmbienceKind>(impl_->ambience_kind.load(std::memory_order_relaxed)) : AmbienceKind::Off;
}

float AudioEngine::ambience_level() const {
    return impl_ ? impl_->ambience_level.load(std::memory_order_relaxed) : 0.0f;
}

// Values outside the five buses are ignored. Gains up to 1.5 allow a boost above the recorded
// level, with the final limit in mix still holding.
void AudioEngine::set_bus_gain(AudioBus bus, float gain) {
    const auto i = static_cast<std::size_t>(bus);
    if (!impl_ || i > 4) return;
    impl_->bus_gains[i].store(clamp_nan_low_f(gain, 0.0f, 1.5f), std::memory_order_relaxed);
}

float AudioEngine::bus_gain(AudioBus bus) const {
    if (!impl_) return 0.0f;
    const auto i = static_cast<std::size_t>(bus);
    // An unknown bus reads as 1, whereas an engine without Impl reads as 0.
    return i > 4 ? 1.0f : impl_->bus_gains[i].load(std::memory_order_relaxed);
}

void AudioEngine::set_engine_rpm(float rpm, float throttle, bool on) {
    if (!impl_) return;
    impl_->engine_rpm.store(clamp_nan_low_f(rpm, 0.0f, 1.0f), std::memory_order_relaxed);
    impl_->engine_throttle.store(clamp_nan_low_f(throttle, 0.0f, 1.0f), std::memory_order_relaxed);
    impl_->engine_on.store(on, std::memory_order_relaxed);
}

float AudioEngine::engine_rpm() const { return impl_ ? impl_->engine_rpm.load(std::memory_order_relaxed) : 0.0f; }

// The music position is not reset here, so changing the intensity does not restart the tune.
void AudioEngine::set_music_theme(MusicTheme theme, float intensity) {
    if (!impl_) return;
    impl_->music_theme.store(static_cast<std::uint8_t>(theme), std::memory_order_relaxed);
    impl_->music_intensity.store(clamp_nan_low_f(intensity, 0.0f, 1.0f), std::memory_order_relaxed);
}

MusicTheme AudioEngine::music_theme() const {
    return impl_ ? static_cast<MusicTheme>(impl_->music_theme.load(std::memory_order_relaxed)) : MusicTheme::Off;
}

float AudioEngine::music_intensity() const {
    return impl_ ? impl_->music_intensity.load(std::memory_order_relaxed) : 0.0f;
}

void AudioEngine::play_samples(std::span<const float> samples, float gain) {
    if (!impl_ || !impl_->ready.load() || impl_->muted.load() || samples.empty()) return;
    // The copy lets the caller release its samples at once and is made before locking to keep the
    // lock short.
    ActiveVoice voice{std::vector<float>(samples.begin(), samples.end()), 0, gain, gain};
    std::lock_guard<std::mutex> lock(impl_->voice_mutex);
    impl_->admit(std::move(voice));
}

void AudioEngine::play_preset(SfxPreset preset, float gain) {
    // Tested here as well as in play_samples, so that a muted or closed engine does not synthesise
    // a preset for nothing.
    if (!impl_ || !impl_->ready.load() || impl_->muted.load()) return;
    const std::vector<float> samples = impl_->samples_of(preset);
    play_samples(samples, gain);
}

void AudioEngine::play_samples_3d(std::span<const float> samples, const DVec3& position, float gain,
                                  float max_distance) {
    if (!impl_ || !impl_->ready.load() || impl_->muted.load() || samples.empty()) return;
    std::vector<float> copy(samples.begin(), samples.end());
    std::lock_guard<std::mutex> lock(impl_->voice_mutex);
    // Gains are fixed at the moment of playing; later listener moves do not change voices already
    // admitted.
    const StereoGains g =
        compute_spatial_gains(impl_->listener_position, impl_->listener_right, position, gain, max_distance);
    // Sounds too faint on both sides take no slot and so push out no older voice. The negated form
    // also drops NaN gains.
    if (!(g.left >= 0.005f) && !(g.right >= 0.005f)) return;
    impl_->admit(ActiveVoice{std::move(copy), 0, g.left, g.right});
}

void AudioEngine::play_preset_3d(SfxPreset preset, const DVec3& position, float gain, float max_distance) {
    if (!impl_ || !impl_->ready.load() || impl_->muted.load()) return;
    const std::vector<float> samples = impl_->samples_of(preset);
    play_samples_3d(samples, position, gain, max_distance);
}

// Finished voices leave the list only in mix, so the count does not fall while the engine is muted
// or nobody renders.
std::size_t AudioEngine::voice_count() const {
    if (!impl_) return 0;
    std::lock_guard<std::mutex> lock(impl_->voice_mutex);
    return impl_->voices.size();
}

bool AudioEngine::register_audio_clip(std::string_view id, std::vector<float> samples) {
    if (!impl_ || id.empty() || samples.empty()) return false;
    std::lock_guard<std::mutex> lock(impl_->voice_mutex);
    // Replaces a clip of the same id. Voices already playing it hold their own copy and run to
    // their end.
    impl_->clips.insert_or_assign(std::string(id), std::move(samples));
    return true;
}

// Needs no ready engine. The error text is passed only to the loader, so a refusal by
// register_audio_clip, for an empty id or no samples, leaves it untouched.
bool AudioEngine::load_audio_clip_file(std::string_view id, const std::filesystem::path& path, std::string* error) {
    if (!impl_) return false;
    std::optional<std::vector<float>> samples = load_wav_file_mono_44k(path, error);
    if (!samples) return false;
    return register_audio_clip(id, std::move(*samples));
}

bool AudioEngine::has_audio_clip(std::string_view id) const {
    if (!impl_ || id.empty()) return false;
    std::lock_guard<std::mutex> lock(impl_->voice_mutex);
    return impl_->clips.find(id) != impl_->clips.end();
}

std::vector<std::string> AudioEngine::registered_clip_ids() const {
    std::vector<std::string> ids;
    if (!impl_) return ids;
    std::lock_guard<std::mutex> lock(impl_->voice_mutex);
    // The map keeps its keys sorted, so the ids come out in ascending order.
    for (const auto& [id, samples] : impl_->clips) ids.push_back(id);
    return ids;
}

void AudioEngine::play_clip(std::string_view id, float gain) {
    if (!impl_ || !impl_->ready.load() || impl_->muted.load() || id.empty()) return;
    std::lock_guard<std::mutex> lock(impl_->voice_mutex);
    const auto it = impl_->clips.find(id);
    if (it == impl_->clips.end() || it->second.empty()) return;
    // Copied under the lock, because another thread could replace the clip in the map at any time.
    impl_->admit(ActiveVoice{it->second, 0, gain, gain});
}

void AudioEngine::play_clip_3d(std::string_view id, const DVec3& position, float gain, float max_distance) {
    if (!impl_ || !impl_->ready.load() || impl_->muted.load() || id.empty()) return;
    std::lock_guard<std::mutex> lock(impl_->voice_mutex);
    const auto it = impl_->clips.find(id);
    if (it == impl_->clips.end() || it->second.empty()) return;
    const StereoGains g =
        compute_spatial_gains(impl_->listener_position, impl_->listener_right, position, gain, max_distance);
    // Tested before the samples are copied, so an inaudible clip costs only the lookup.
    if (!(g.left >= 0.005f) && !(g.right >= 0.005f)) return;
    impl_->admit(ActiveVoice{it->second, 0, g.left, g.right});
}

}  // namespace quor
