/*
 * Turns WAV bytes into mono float samples at 44 100 Hz and back, and reduces samples to a row of
 * peak values. Decoding runs in stages: the chunk walk records the format and where the audio
 * lies, the checks reject what the readers cannot handle, one templated mixer folds the channels
 * to mono through a reader picked by format and bit depth, and linear interpolation changes the
 * rate if it differs. The file loader only bounds the size and reads the bytes, then hands them to
 * the decoder. No state is kept between calls.
 */
#include "engine/audio/wav.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/failure.h"
#include "engine/core/little_endian.h"
#include "engine/core/text_util.h"

namespace quor {
namespace {

constexpr std::uint32_t kWavRate = 44100;

void put_u16(std::uint8_t* at, std::uint16_t v) { le::store_u16(at, v); }

void put_u32(std::uint8_t* at, std::uint32_t v) { le::store_u32(at, v); }

void put_tag(std::uint8_t* at, const char* tag) { std::memcpy(at, tag, 4); }

std::uint16_t get_u16(std::span<const std::uint8_t> b, std::size_t at) { return le::load_u16(b.data() + at); }

std::uint32_t get_u32(std::span<const std::uint8_t> b, std::size_t at) { return le::load_u32(b.data() + at); }

// Compares four bytes without a bounds check, so callers must first know that at + 4 lies within
// the span; the decoder's 44-byte test and its loop condition see to that.
bool tag_is(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

// Readers of one stored sample as a float in -1..1 (the integer forms cannot leave that range).
struct ReadU8 {
    static constexpr std::size_t kBytes = 1;
    // Eight-bit WAV samples are unsigned with 128 as silence: 0 reads as -1 and 255 as 127/128.
    float operator()(const std::uint8_t* p) const { return (static_cast<float>(p[0]) - 128.0f) / 128.0f; }
};
struct ReadS16 {
    static constexpr std::size_t kBytes = 2;
    float operator()(const std::uint8_t* p) const {
        // The cast to a signed type restores negative values: 0x8000 becomes -32768 and reads as
        // exactly -1.
        return static_cast<float>(static_cast<std::int16_t>(le::load_u16(p))) / 32768.0f;
    }
};
struct ReadS24 {
    static constexpr std::size_t kBytes = 3;
    float operator()(const std::uint8_t* p) const {
        std::int32_t s = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                                   (static_cast<std::uint32_t>(p[2]) << 16));
        // Extends the sign from bit 23, as there is no 24-bit integer type to cast to: bytes FF FF
        // FF give 0xFFFFFF, and subtracting 0x1000000 leaves -1.
        if (s & 0x800000) s -= 0x1000000;
        return static_cast<float>(s) / 8388608.0f;
    }
};
struct ReadF32 {
    static constexpr std::size_t kBytes = 4;
    float operator()(const std::uint8_t* p) const {
        // Worked on the bits with masks, so that a loop over a whole buffer becomes vector code (float
        // comparisons might trap, so the compiler keeps them as branches): infinities and NaNs (all
        // exponent bits set) read as +0, and a magnitude above 1 (a larger pattern, as finite floats
        // order like their bits) as 1 with the sign kept.
        const std::uint32_t raw = le::load_u32(p);
        // Subtracting a 0 or 1 from zero gives a mask of no bits or all bits, which selects
        // without a branch.
        const std::uint32_t finite_mask = 0u - static_cast<std::uint32_t>((raw & 0x7F800000u) != 0x7F800000u);
        const std::uint32_t finite = raw & finite_mask;
        // Example: -2.0f is 0xC0000000; without its sign it exceeds 0x3F800000, so the result is
        // taken from `one`, here 0xBF800000, or -1.0f.
        const std::uint32_t over_mask = 0u - static_cast<std::uint32_t>((finite & 0x7FFFFFFFu) > 0x3F800000u);
        const std::uint32_t one = (finite & 0x80000000u) | 0x3F800000u;
        return std::bit_cast<float>((finite & ~over_mask) | (one & over_mask));
    }
};
constexpr ReadU8 read_u8;
constexpr ReadS16 read_s16;
constexpr ReadS24 read_s24;
constexpr ReadF32 read_f32;

// The mono mix of `frames` interleaved frames: the channels summed from 0.0f in order, then divided by
// the channel count. Mono and stereo, the usual layouts, get loops of their own with the same arithmetic.
template <class Read>
void mix_frames(const std::uint8_t* base, std::size_t frames, std::size_t channels, float* out, Read read) {
    constexpr std::size_t kBytes = Read::kBytes;
    // Mono and stereo run in blocks of a fixed 16 frames, which the compiler turns into vector code
    // without a run-time count to handle, then frame by frame for the rest.
    constexpr std::size_t kBlock = 16;
    // For 44100 frames this is 44096, which leaves 4 for the single-frame loop.
    const std::size_t whole = frames - frames % kBlock;
    if (channels == 1) {
        // Adding to 0.0f is not idle: it turns a stored -0.0 into +0.0, as the summing loop for
        // other channel counts does.
        auto mono = [&](std::size_t f) { return 0.0f + read(base + f * kBytes); };
        for (std::size_t f = 0; f < whole; f += kBlock) {
            for (std::size_t k = 0; k < kBlock; ++k) out[f + k] = mono(f + k);
        }
        for (std::size_t f = whole; f < frames; ++f) out[f] = mono(f);
    } else if (channels == 2) {
        auto stereo = [&](std::size_t f) {
            const std::uint8_t* p = base + f * 2 * kBytes;
            return ((0.0f + read(p)) + read(p + kBytes)) / 2.0f;
        };
        for (std::size_t f = 0; f < whole; f += kBlock) {
            for (std::size_t k = 0; k < kBlock; ++k) out[f + k] = stereo(f + k);
        }
        for (std::size_t f = whole; f < frames; ++f) out[f] = stereo(f);
    } else {
        const std::size_t frame_bytes = kBytes * channels;
        const float count = static_cast<float>(channels);
        for (std::size_t f = 0; f < frames; ++f) {
            float sum = 0.0f;
            for (std::size_t c = 0; c < channels; ++c) sum += read(base + f * frame_bytes + c * kBytes);
            out[f] = sum / count;
        }
    }
}

}  // namespace

std::vector<std::uint8_t> encode_wav_pcm16(std::span<const float> samples) {
    // Two bytes per sample; the same count goes into the data chunk's size and, with 36 added,
    // into the RIFF size.
    const std::uint32_t data_bytes = static_cast<std::uint32_t>(samples.size()) * 2u;
    std::vector<std::uint8_t> out(44 + samples.size() * 2);
    std::uint8_t* h = out.data();
    put_tag(h + 0, "RIFF");
    // The RIFF size leaves out its own tag and size field, so it counts 36 of the 44 header bytes.
    put_u32(h + 4, data_bytes + 36u);
    put_tag(h + 8, "WAVE");
    put_tag(h + 12, "fmt ");
    put_u32(h + 16, 16);
    // Format 1 is integer PCM, followed by one channel; the later fields follow from that: 2 bytes
    // per frame and so twice the sample rate in bytes per second.
    put_u16(h + 20, 1);
    put_u16(h + 22, 1);
    put_u32(h + 24, kWavRate);
    put_u32(h + 28, kWavRate * 2);
    put_u16(h + 32, 2);
    put_u16(h + 34, 16);
    put_tag(h + 36, "data");
    put_u32(h + 40, data_bytes);
    std::uint8_t* p = h + 44;
    for (float x : samples) {
        std::int16_t s = 0;
        // NaN must be caught first: it fails the comparison below and passes through std::min, and
        // converting it to an integer is undefined.
        if (std::isnan(x)) s = 0;
        else if (x < -1.0f) s = -32767;
        else s = static_cast<std::int16_t>(std::min(x, 1.0f) * 32767.0f);
        put_u16(p, static_cast<std::uint16_t>(s));
        p += 2;
    }
    return out;
}

std::optional<std::vector<float>> decode_wav_mono_44k(std::span<const std::uint8_t> bytes, std::string* error,
                                                      std::vector<std::string>* warnings) {
    // The length test comes first because the tag reads do not check bounds; it also keeps the
    // first subtraction in the chunk loop from wrapping.
    if (bytes.size() < 44 || !tag_is(bytes, 0, "RIFF") || !tag_is(bytes, 8, "WAVE"))
        return fail(error, "Not a valid RIFF/WAVE header");

    bool have_fmt = false, have_data = false;
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    std::size_t data_start = 0, data_size = 0;
    std::uint64_t data_declared = 0;
    std::uint64_t p = 12;
    // p never passes the end of the image, since the step below breaks before it would, so this
    // unsigned subtraction cannot wrap.
    while (bytes.size() - p >= 8) {
        const std::uint32_t declared = get_u32(bytes, p + 4);
        const std::uint64_t remaining = bytes.size() - p - 8;
        // A chunk may claim more than the image holds; reads go by the part that is there, while
        // the claimed size is kept for the step to the next chunk and the warning.
        const std::uint64_t usable = std::min<std::uint64_t>(declared, remaining);
        // The fields read here end 16 bytes into the chunk body, so a shorter format chunk is
        // ignored. If a chunk type repeats, the last one counts.
        if (tag_is(bytes, p, "fmt ") && usable >= 16) {
            have_fmt = true;
            format = get_u16(bytes, p + 8);
            channels = get_u16(bytes, p + 10);
            rate = get_u32(bytes, p + 12);
            bits = get_u16(bytes, p + 22);
        } else if (tag_is(bytes, p, "data")) {
            have_data = true;
            data_start = static_cast<std::size_t>(p + 8);
            data_size = static_cast<std::size_t>(usable);
            data_declared = declared;
        }
        // Chunk bodies are padded to an even length: a declared size of 5 moves on by 8 + 5 + 1 =
        // 14 bytes. A last chunk that overshoots the end has already been recorded when the loop
        // breaks.
        const std::uint64_t next = p + 8 + declared + (declared & 1u);
        if (next <= p || next > bytes.size()) break;
        p = next;
    }

    // Besides refusing odd files, the channel test here and the bit-depth test below keep
    // frame_bytes above zero for the divisions that follow.
    if (!have_fmt || !have_data || channels < 1 || channels > 8 || rate < 4000 || rate > 192000)
        return fail(error, "Unsupported or incomplete WAV format/data chunk");
    if (format != 1 && !(format == 3 && bits == 32))
        return fail(error, "Only uncompressed PCM or 32-bit float WAV is supported");
    if (bits < 8 || (format == 1 && bits != 8 && bits != 16 && bits != 24))
        return fail(error, "Unsupported WAV bit depth");

    const std::size_t sample_bytes = bits / 8u;
    const std::size_t frame_bytes = sample_bytes * channels;
    // Bytes of an incomplete last frame are dropped: 10 bytes of 16-bit stereo make 2 frames of 4
    // bytes.
    const std::size_t whole_frames = data_size / frame_bytes;
    // The cut is made at the source rate, before resampling: 60 s at 48000 Hz is 2880000 frames.
    const std::size_t frames = std::min<std::size_t>(whole_frames, static_cast<std::size_t>(kWavMaxSeconds) * rate);
    if (frames == 0) return fail(error, "WAV audio contains zero sample frames");
    // At most one warning is added; a short data chunk takes precedence even if the time limit cut
    // the audio as well.
    if (warnings && data_declared > data_size) {
        warnings->push_back("the data chunk claims " + std::to_string(data_declared) + " bytes but the file holds " +
                            std::to_string(data_size) + ": " + std::to_string(frames) + " of " +
                            std::to_string(data_declared / frame_bytes) + " sample frames kept");
    } else if (warnings && frames < whole_frames) {
        warnings->push_back(std::to_string(whole_frames) + " sample frames at " + std::to_string(rate) +
                            " Hz: the first " + std::to_string(kWavMaxSeconds) + " s (" + std::to_string(frames) +
                            ") kept");
    }

    std::vector<float> mono(frames);
    const std::uint8_t* base = bytes.data() + data_start;
    // The checks above leave only float at 32 bits and PCM at 8, 16 or 24, so the last branch can
    // only be 24-bit.
    if (format == 3) {
        mix_frames(base, frames, channels, mono.data(), read_f32);
    } else if (bits == 16) {
        mix_frames(base, frames, channels, mono.data(), read_s16);
    } else if (bits == 8) {
        mix_frames(base, frames, channels, mono.data(), read_u8);
    } else {
        mix_frames(base, frames, channels, mono.data(), read_s24);
    }
    if (rate == kWavRate) return mono;

    // Source frames per output sample: 0.5 for a 22050 Hz file, so 100 frames become 200 samples.
    const double ratio = static_cast<double>(rate) / static_cast<double>(kWavRate);
    double count_d = std::floor(static_cast<double>(frames) / ratio);
    // A very short clip at a high rate would round down to nothing; one sample is kept so that a
    // decoded result is never empty.
    std::size_t count = static_cast<std::size_t>(std::max(count_d, 1.0));
    count = std::min<std::size_t>(count, static_cast<std::size_t>(kWavMaxSeconds) * kWavRate);
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double u = ratio * static_cast<double>(i);
        // Both indices are clamped to the last frame. With 100 frames at ratio 0.5, sample 199
        // falls at 99.5, so both are 99 and the last frame is repeated instead of read past.
        const std::size_t i0 = std::min(static_cast<std::size_t>(std::floor(u)), frames - 1);
        const std::size_t i1 = std::min(i0 + 1, frames - 1);
        const double f = u - static_cast<double>(i0);
        out[i] = static_cast<float>(static_cast<double>(mono[i0]) * (1.0 - f) + static_cast<double>(mono[i1]) * f);
    }
    return out;
}

std::optional<std::vector<float>> load_wav_file_mono_44k(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    // The error_code overloads report failure without throwing; a missing path and a directory
    // both end here.
    if (!std::filesystem::is_regular_file(path, ec)) {
        if (error) *error = "Audio file not found: " + detail::echoed_path(path.string(), detail::kNoQuote);
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // The bounds are tested before the buffer is allocated, so a huge file costs no memory.
    if (ec || size < 44 || size > kWavMaxFileBytes) return fail(error, "WAV file size out of safe bounds (44 B .. 64 MB)");
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(error, "Cannot open WAV file");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Keeps just the bytes actually read, so the decoder never takes the buffer's unread zeros for
    // audio.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return decode_wav_mono_44k(bytes, error);
}

std::vector<float> waveform_preview(std::span<const float> samples, std::size_t count) {
    std::vector<float> out(count, 0.0f);
    // Returning early on a zero count also guards the division below.
    if (count == 0 || samples.empty()) return out;
    // With 3 samples and 5 buckets the size is raised from 0 to 1, and the last two values stay 0.
    // With 10 samples and 4 buckets it is 2, so the final 2 samples belong to no bucket.
    const std::size_t bucket = std::max<std::size_t>(samples.size() / count, 1);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t begin = k * bucket;
        if (begin >= samples.size()) break;
        const std::size_t end = std::min(begin + bucket, samples.size());
        float peak = 0.0f;
        // The running peak must stay the first argument: std::max returns it when the comparison
        // with a NaN fails, so NaN samples are passed over.
        for (std::size_t i = begin; i < end; ++i) peak = std::max(peak, std::fabs(samples[i]));
        out[k] = peak;
    }
    return out;
}

}  // namespace quor
