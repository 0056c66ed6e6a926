// RIFF/WAVE files to and from the engine's sample form: mono 32-bit float at 44 100 Hz.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quor {

/// Longest decoded audio, in seconds; longer input is cut.
inline constexpr std::uint32_t kWavMaxSeconds = 60;
/// Largest WAV file the loader reads (64 MiB).
inline constexpr std::uintmax_t kWavMaxFileBytes = 67108864;

/// A 44-byte header followed by signed 16-bit mono PCM at 44 100 Hz; samples are clamped to -1..1.
std::vector<std::uint8_t> encode_wav_pcm16(std::span<const float> samples);

/// Mono 44.1 kHz samples of a PCM 8/16/24-bit or 32-bit float WAV image with 1 to 8 channels at
/// 4000..192000 Hz; non-finite samples read as 0. None for anything else, with the reason in `error`. Audio kept
/// only in part (a data chunk that claims more bytes than the image holds, audio past kWavMaxSeconds) adds one
/// line saying what was kept to `warnings` (when given).
std::optional<std::vector<float>> decode_wav_mono_44k(std::span<const std::uint8_t> bytes,
                                                      std::string* error = nullptr,
                                                      std::vector<std::string>* warnings = nullptr);

/// decode_wav_mono_44k of a whole regular file of 44 B .. 64 MiB; none with the reason in `error`.
std::optional<std::vector<float>> load_wav_file_mono_44k(const std::filesystem::path& path,
                                                         std::string* error = nullptr);

/// `count` peak magnitudes, one per bucket of floor(size / count) samples (at least 1); buckets past
/// the end are 0.
std::vector<float> waveform_preview(std::span<const float> samples, std::size_t count);

}  // namespace quor
