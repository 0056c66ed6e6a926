/*
 * Builds WAV images byte by byte and checks how the decoder reads, mixes, resamples, shortens or
 * refuses them. The helpers assemble a header and data that can be made to disagree, so a test can
 * claim more bytes than it supplies or name an unsupported format. Most tests work in memory and
 * look at the decoded mono samples at 44100 Hz, the error text or the warnings. The rest cover the
 * encoder, the file loader with files in a temporary folder, and the peak preview.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/text_util.h"
#include "engine/audio/wav.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// WAV numbers are little-endian, so the low byte goes first whatever the host's byte order: 0x1234
// becomes 34 12.
void put_u16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put_u32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// Copies exactly four characters without the terminator, so the tag must have at least four; "fmt
// " needs its trailing space.
void put_tag(Bytes& b, const char* t) { b.insert(b.end(), t, t + 4); }

/// A RIFF image with one format chunk, optional extra chunks before the data, and the given data bytes.
Bytes make_wav(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
               const Bytes& data, const Bytes& before_data = {}, std::uint32_t declared_data = UINT32_MAX) {
    Bytes b;
    put_tag(b, "RIFF");
    // The RIFF size stays 0 in these images, yet the valid ones must decode, so the reader may not
    // depend on this field.
    put_u32(b, 0);
    put_tag(b, "WAVE");
    put_tag(b, "fmt ");
    put_u32(b, 16);
    put_u16(b, format);
    put_u16(b, channels);
    put_u32(b, rate);
    // Integer division makes this 0 for a depth below 8 bits, as in the 4-bit case; the refusal
    // expected there is still the one about bit depth.
    put_u32(b, rate * channels * (bits / 8));
    put_u16(b, static_cast<std::uint16_t>(channels * (bits / 8)));
    put_u16(b, bits);
    // These bytes go in as they are, so the caller supplies the tag, the size and any pad byte of
    // each extra chunk.
    b.insert(b.end(), before_data.begin(), before_data.end());
    put_tag(b, "data");
    // UINT32_MAX means "use the real size" and so cannot itself be declared; the oversized case
    // uses 0xFFFFFFF0 instead.
    put_u32(b, declared_data == UINT32_MAX ? static_cast<std::uint32_t>(data.size()) : declared_data);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

std::string decode_error(const Bytes& b) {
    std::string error;
    EXPECT_FALSE(quor::decode_wav_mono_44k(b, &error).has_value());
    return error;
}

}  // namespace

TEST(Wav, EncodedFileHasTheFixedHeaderAndReadsBackWithinTwoSteps) {
    const std::vector<float> in = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f, -3.0f, 0.123f};
    const Bytes img = quor::encode_wav_pcm16(in);
    ASSERT_EQ(img.size(), 44u + 2 * in.size());
    EXPECT_EQ(std::memcmp(img.data(), "RIFF", 4), 0);
    // Only the low two bytes of the size are read, enough for 52: the 36 header bytes after the
    // size field plus 8 samples of 2 bytes.
    EXPECT_EQ(img[4] | (img[5] << 8), 36 + 16);
    EXPECT_EQ(std::memcmp(img.data() + 36, "data", 4), 0);
    // -3 is written as -32767, not -32768.
    EXPECT_EQ(static_cast<std::int16_t>(img[44 + 12] | (img[45 + 12] << 8)), -32767);
    const auto out = quor::decode_wav_mono_44k(img);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), in.size());
    // The writer scales by 32767 and the reader divides by 32768, so 1.0 comes back as
    // 32767/32768, one step low. Rounding to a whole step adds to that, hence the tolerance of two
    // steps.
    for (std::size_t i = 0; i < in.size(); ++i)
        EXPECT_NEAR((*out)[i], std::clamp(in[i], -1.0f, 1.0f), 2.0f / 32768.0f) << i;
}

TEST(Wav, ReaderAcceptsEveryDepthAndUpToEightChannels) {
    struct Case { std::uint16_t format, bits; Bytes sample; float expected; };
    float f = -0.25f;
    Bytes fb(4);
    std::memcpy(fb.data(), &f, 4);
    // 8-bit samples are unsigned around 128, so 192 reads as 64/128 = 0.5. Wider integers are
    // signed and little-endian: 0xC000 is -16384/32768 = -0.5, and 0x400000 is 4194304/8388608 =
    // 0.5.
    const Case cases[] = {
        {1, 8, {192}, 0.5f},
        {1, 16, {0x00, 0xC0}, -0.5f},
        {1, 24, {0x00, 0x00, 0x40}, 0.5f},
        {3, 32, fb, -0.25f},
    };
    for (const Case& c : cases) {
        for (std::uint16_t ch : {1, 2, 8}) {
            Bytes data;
            // All channels carry the same sample, so their average equals it for 1, 2 or 8
            // channels, and a sum without the division would show.
            for (int frame = 0; frame < 3; ++frame)
                for (int k = 0; k < ch; ++k) data.insert(data.end(), c.sample.begin(), c.sample.end());
            const auto out = quor::decode_wav_mono_44k(make_wav(c.format, ch, 44100, c.bits, data));
            ASSERT_TRUE(out) << c.bits << " bits, " << ch << " channels";
            ASSERT_EQ(out->size(), 3u);
            EXPECT_FLOAT_EQ((*out)[2], c.expected);
        }
    }
}

TEST(Wav, HostileOrUnsupportedHeadersAreRefusedWithTheirReason) {
    Bytes pcm16(4, 0);
    struct Case { Bytes image; const char* reason; };
    Bytes short43 = make_wav(1, 1, 44100, 16, {});
    // One byte short of the smallest complete header, 44 bytes.
    short43.resize(43);
    Bytes riff_only = make_wav(1, 1, 44100, 16, pcm16);
    std::memcpy(riff_only.data() + 8, "AVI ", 4);
    Bytes no_fmt;
    put_tag(no_fmt, "RIFF"); put_u32(no_fmt, 0); put_tag(no_fmt, "WAVE");
    // With 40 data bytes the image is 60 bytes long, so it passes the minimum size and is refused
    // for its missing format chunk.
    put_tag(no_fmt, "data"); put_u32(no_fmt, 40); no_fmt.resize(no_fmt.size() + 40, 0);
    // Each image is meant to fail for one reason. Nine channels come with 18 bytes, a whole frame,
    // so only the channel count is at fault. The stereo 24-bit case has 5 bytes where a frame
    // takes 6, so no whole frame remains.
    const Case cases[] = {
        {short43, "Not a valid RIFF/WAVE header"},
        {riff_only, "Not a valid RIFF/WAVE header"},
        {no_fmt, "Unsupported or incomplete WAV format/data chunk"},
        {make_wav(1, 0, 44100, 16, pcm16), "Unsupported or incomplete WAV format/data chunk"},
        {make_wav(1, 9, 44100, 16, Bytes(18, 0)), "Unsupported or incomplete WAV format/data chunk"},
        {make_wav(1, 1, 3999, 16, pcm16), "Unsupported or incomplete WAV format/data chunk"},
        {make_wav(1, 1, 192001, 16, pcm16), "Unsupported or incomplete WAV format/data chunk"},
        {make_wav(0xFFFE, 1, 44100, 16, pcm16), "Only uncompressed PCM or 32-bit float WAV is supported"},
        {make_wav(3, 1, 44100, 64, Bytes(8, 0)), "Only uncompressed PCM or 32-bit float WAV is supported"},
        {make_wav(1, 1, 44100, 32, pcm16), "Unsupported WAV bit depth"},
        {make_wav(1, 1, 44100, 4, pcm16), "Unsupported WAV bit depth"},
        {make_wav(1, 1, 44100, 16, {}), "WAV audio contains zero sample frames"},
        {make_wav(1, 2, 44100, 24, Bytes(5, 0)), "WAV audio contains zero sample frames"},
        // A data size far beyond the bytes present must not be trusted.
        {make_wav(1, 1, 44100, 16, {}, {}, 0xFFFFFFF0u), "WAV audio contains zero sample frames"},
    };
    for (const Case& c : cases) EXPECT_EQ(decode_error(c.image), c.reason);
    // Confirms that the images without data are exactly 44 bytes, so their refusal concerns the
    // frames and not the header length.
    EXPECT_EQ(make_wav(1, 1, 44100, 16, {}).size(), 44u);
}

TEST(Wav, OversizedDataSizeReadsOnlyTheBytesPresentAndOddChunksSkipTheirPad) {
    const Bytes data = {0x00, 0x40, 0x00, 0xC0};  // 0.5, -0.5
    auto out = quor::decode_wav_mono_44k(make_wav(1, 1, 44100, 16, data, {}, 1000));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->size(), 2u);
    Bytes odd;
    // The chunk declares 3 bytes and is followed by one pad byte, as RIFF chunks start at even
    // offsets. A reader that skipped only 3 would look for the next tag one byte early and miss
    // "data".
    put_tag(odd, "LIST"); put_u32(odd, 3); odd.insert(odd.end(), {'a', 'b', 'c', 0});
    out = quor::decode_wav_mono_44k(make_wav(1, 1, 44100, 16, data, odd));
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), 2u);
    EXPECT_FLOAT_EQ((*out)[0], 0.5f);
}

TEST(Wav, AudioKeptOnlyInPartIsNamedInOneLine) {
    const Bytes four = {0x00, 0x40, 0x00, 0xC0};
    const Bytes six = {0x00, 0x40, 0x00, 0xC0, 0x00, 0x40};
    // The counts in the messages are whole frames. 1000 claimed bytes at 2 a frame are 500; in
    // stereo a frame takes 4 bytes, so 6 bytes hold one frame and 12 claimed bytes would hold
    // three. Exactly 60 s must pass without a warning.
    const struct {
        const char* what;
        Bytes image;
        std::size_t samples;
        std::vector<std::string> warnings;
    } rows[] = {
        {"whole", make_wav(1, 1, 44100, 16, four), 2, {}},
        {"a data chunk that ends early",
         make_wav(1, 1, 44100, 16, four, {}, 1000),
         2,
         {"the data chunk claims 1000 bytes but the file holds 4: 2 of 500 sample frames kept"}},
        {"a stereo chunk that ends inside a frame",
         make_wav(1, 2, 44100, 16, six, {}, 12),
         1,
         {"the data chunk claims 12 bytes but the file holds 6: 1 of 3 sample frames kept"}},
        {"past sixty seconds",
         make_wav(1, 1, 44100, 16, Bytes(61u * 44100u * 2u, 0)),
         2646000,
         {"2690100 sample frames at 44100 Hz: the first 60 s (2646000) kept"}},
        {"sixty seconds exactly", make_wav(1, 1, 44100, 16, Bytes(60u * 44100u * 2u, 0)), 2646000, {}},
    };
    for (const auto& row : rows) {
        // Both vectors are new for each row, so a message from one image cannot be counted for the
        // next.
        std::vector<std::string> warnings;
        std::string error;
        const auto out = quor::decode_wav_mono_44k(row.image, &error, &warnings);
        ASSERT_TRUE(out) << row.what << ": " << error;
        EXPECT_EQ(out->size(), row.samples) << row.what;
        EXPECT_EQ(warnings, row.warnings) << row.what;
    }
}

TEST(Wav, NonFiniteFloatSamplesReadAsSilence) {
    const float values[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), 0.5f};
    Bytes data(sizeof values);
    std::memcpy(data.data(), values, sizeof values);
    const auto out = quor::decode_wav_mono_44k(make_wav(3, 1, 44100, 32, data));
    ASSERT_TRUE(out);
    EXPECT_EQ(*out, (std::vector<float>{0.0f, 0.0f, 0.0f, 0.5f}));
}

TEST(Wav, StereoFullScaleOppositeChannelsMixToZero) {
    Bytes data;
    put_u16(data, 32767);
    // Uses -32767 rather than -32768, because only the former is the exact opposite of 32767 and
    // lets the average be zero.
    put_u16(data, static_cast<std::uint16_t>(-32767));
    const auto out = quor::decode_wav_mono_44k(make_wav(1, 2, 44100, 16, data));
    ASSERT_TRUE(out);
    EXPECT_EQ((*out)[0], 0.0f);
}

TEST(Wav, LongAudioIsCutAtSixtySecondsAndResampledByTheExactCount) {
    const Bytes at44(90u * 44100u * 2u, 0);
    auto out = quor::decode_wav_mono_44k(make_wav(1, 1, 44100, 16, at44));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->size(), 2646000u);
    // The cut leaves 60 * 48000 = 2880000 source frames, which scale to 2646000. The pinned count
    // is one lower, so even a change in how the length is rounded shows up here.
    const Bytes at48(90u * 48000u * 2u, 0);
    out = quor::decode_wav_mono_44k(make_wav(1, 1, 48000, 16, at48));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->size(), 2645999u);
}

TEST(Wav, HalfRateInputDoublesWithTheLastSampleRepeated) {
    Bytes data;
    for (std::int16_t v : {0, 8192, 16384, -16384}) put_u16(data, static_cast<std::uint16_t>(v));
    const auto out = quor::decode_wav_mono_44k(make_wav(1, 1, 22050, 16, data));
    ASSERT_TRUE(out);
    // Each output sample advances half a source sample. The input reads 0, 0.25, 0.5, -0.5, and
    // the values between are midpoints, such as 0.125. The eighth position, 3.5, has no right-hand
    // neighbour, so the last sample repeats.
    const std::vector<float> expected = {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.0f, -0.5f, -0.5f};
    ASSERT_EQ(out->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ((*out)[i], expected[i]) << i;
}

TEST(Wav, FileLoaderRefusesMissingFoldersAndOversizedFiles) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("quor_wav_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string error;
    // The path exists but is a folder, and it must be reported in the same way as a missing file.
    EXPECT_FALSE(quor::load_wav_file_mono_44k(dir, &error));
    EXPECT_EQ(error, "Audio file not found: " + quor::detail::echoed_path(dir.string(), quor::detail::kNoQuote));
    const fs::path big = dir / "big.wav";
    { std::ofstream(big, std::ios::binary).put('x'); }
    // Growing a one-byte file avoids writing 70 MB from memory. The temporary stream above is
    // closed at the end of its statement, so the resize works on a finished file.
    fs::resize_file(big, 70u * 1000u * 1000u);
    EXPECT_FALSE(quor::load_wav_file_mono_44k(big, &error));
    EXPECT_EQ(error, "WAV file size out of safe bounds (44 B .. 64 MB)");
    const fs::path good = dir / "good.wav";
    const Bytes img = quor::encode_wav_pcm16(std::vector<float>{0.25f, -0.25f});
    { std::ofstream(good, std::ios::binary).write(reinterpret_cast<const char*>(img.data()), img.size()); }
    const auto out = quor::load_wav_file_mono_44k(good, &error);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->size(), 2u);
    fs::remove_all(dir);
}

TEST(Wav, WaveformPreviewUsesWholeBucketsOnly) {
    const std::vector<float> s = {0.1f, -0.2f, 0.3f, 0.0f, -0.5f, 0.4f, 0.0f, 0.7f, 0.9f, -0.9f};
    // Ten samples over four buckets give 10 / 4 = 2 samples each, so the last two, 0.9 and -0.9,
    // are dropped. Each bucket reports its largest absolute value: 0.1 and -0.2 give 0.2.
    EXPECT_EQ(quor::waveform_preview(s, 4), (std::vector<float>{0.2f, 0.3f, 0.5f, 0.7f}));
    EXPECT_EQ(quor::waveform_preview(s, 0).size(), 0u);
    EXPECT_EQ(quor::waveform_preview({}, 3), (std::vector<float>{0.0f, 0.0f, 0.0f}));
    // With fewer samples than buckets each sample fills one bucket and the remaining buckets read
    // 0.
    EXPECT_EQ(quor::waveform_preview(std::vector<float>{0.5f, -0.6f}, 4), (std::vector<float>{0.5f, 0.6f, 0.0f, 0.0f}));
}

// Every layout's mix, bit for bit: each row is one frame, repeated 37 times so whole-buffer loops meet a
// tail that is not a multiple of any vector width.
TEST(Wav, EveryLayoutMixesToTheExactSamples) {
    auto f32 = [](std::initializer_list<float> values) {
        Bytes b;
        for (const float v : values) {
            std::uint32_t raw;
            // Copying the bits keeps the sign of -0 and the exact NaN pattern, which the cases
            // below depend on.
            std::memcpy(&raw, &v, 4);
            put_u32(b, raw);
        }
        return b;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // The smallest positive float, with bit pattern 1, would turn into 0 if the mix flushed
    // denormals.
    const float tiny = std::numeric_limits<float>::denorm_min();
    struct Case {
        const char* name;
        std::uint16_t format, bits, channels;
        Bytes frame;
        std::uint32_t expected_bits;  // the decoded sample's bit pattern
    };
    // In float input each channel is cleaned before averaging: non-finite values become 0 and the
    // rest is clamped to -1..1. The six-channel row thus sums 0.5 + 0.25 - 1 + 0 + 1 + 0.5 = 1.25;
    // clamping after the average would give another result.
    const Case cases[] = {
        {"u8 mono low", 1, 8, 1, {0}, 0xBF800000u},                 // -1
        {"u8 mono high", 1, 8, 1, {255}, 0x3F7E0000u},              // 0.9921875
        {"s16 mono -32768", 1, 16, 1, {0x00, 0x80}, 0xBF800000u},   // -1
        {"s16 mono 32767", 1, 16, 1, {0xFF, 0x7F}, 0x3F7FFE00u},    // 0.999969482421875
        {"s16 mono 1", 1, 16, 1, {0x01, 0x00}, 0x38000000u},        // 2^-15
        {"s16 mono 0", 1, 16, 1, {0x00, 0x00}, 0x00000000u},
        {"s16 stereo", 1, 16, 2, {0xFF, 0x7F, 0x00, 0x80}, 0xB7800000u},          // (32767 - 32768) / 2 / 32768
        {"s16 3 channels", 1, 16, 3, {1, 0, 2, 0, 3, 0}, 0x38800000u},            // 6 / 3 / 32768
        {"s24 mono low", 1, 24, 1, {0x00, 0x00, 0x80}, 0xBF800000u},
        {"s24 mono high", 1, 24, 1, {0xFF, 0xFF, 0x7F}, 0x3F7FFFFEu},
        {"s24 stereo", 1, 24, 2, {0x01, 0x00, 0x00, 0xFF, 0xFF, 0xFF}, 0x00000000u},
        {"f32 mono -0 turns +0", 3, 32, 1, f32({-0.0f}), 0x00000000u},
        {"f32 mono denormal", 3, 32, 1, f32({tiny}), 0x00000001u},
        {"f32 mono above 1", 3, 32, 1, f32({1.5f}), 0x3F800000u},
        {"f32 mono below -1", 3, 32, 1, f32({-7.0f}), 0xBF800000u},
        {"f32 mono NaN", 3, 32, 1, f32({nan}), 0x00000000u},
        {"f32 mono -inf", 3, 32, 1, f32({-inf}), 0x00000000u},
        {"f32 mono 0.3", 3, 32, 1, f32({0.3f}), 0x3E99999Au},
        {"f32 mono -1", 3, 32, 1, f32({-1.0f}), 0xBF800000u},
        {"f32 mono just above 1", 3, 32, 1, f32({std::bit_cast<float>(0x3F800001u)}), 0x3F800000u},
        {"f32 mono just below -1", 3, 32, 1, f32({std::bit_cast<float>(0xBF800001u)}), 0xBF800000u},
        {"f32 mono largest finite", 3, 32, 1, f32({std::bit_cast<float>(0x7F7FFFFFu)}), 0x3F800000u},
        {"f32 mono negative NaN", 3, 32, 1, f32({std::bit_cast<float>(0xFFC00001u)}), 0x00000000u},
        {"f32 stereo inf and 0.5", 3, 32, 2, f32({inf, 0.5f}), 0x3E800000u},
        {"f32 stereo -0 and -0", 3, 32, 2, f32({-0.0f, -0.0f}), 0x00000000u},
        {"f32 stereo clamped", 3, 32, 2, f32({2.0f, -0.25f}), 0x3EC00000u},       // (1 - 0.25) / 2
        {"f32 6 channels", 3, 32, 6, f32({0.5f, 0.25f, -1.0f, nan, 3.0f, 0.5f}), 0x3E555555u},  // 1.25 / 6
    };
    for (const Case& c : cases) {
        Bytes data;
        for (int i = 0; i < 37; ++i) data.insert(data.end(), c.frame.begin(), c.frame.end());
        const auto out = quor::decode_wav_mono_44k(make_wav(c.format, c.channels, 44100, c.bits, data));
        ASSERT_TRUE(out) << c.name;
        ASSERT_EQ(out->size(), 37u) << c.name;
        for (const float v : *out) {
            std::uint32_t got;
            std::memcpy(&got, &v, 4);
            // Compares bits because -0 == +0 is true for floats and would hide a wrong sign of
            // zero.
            ASSERT_EQ(got, c.expected_bits) << c.name;
        }
    }
}

TEST(Wav, EverySixteenBitValueReadsAsItselfOverFullScale) {
    Bytes data;
    for (std::uint32_t v = 0; v < 65536; ++v) put_u16(data, static_cast<std::uint16_t>(v));
    const auto out = quor::decode_wav_mono_44k(make_wav(1, 1, 44100, 16, data));
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), 65536u);
    for (std::uint32_t v = 0; v < 65536; ++v) {
        const auto s = static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
        // The index is the raw 16-bit pattern, so 32768 must read as -1.0 and 65535 as -1/32768.
        // Dividing by 2^15 only changes the exponent, and 16 bits fit a float's mantissa, so exact
        // equality is justified.
        ASSERT_EQ((*out)[v], std::ldexp(static_cast<float>(s), -15)) << s;
    }
}
