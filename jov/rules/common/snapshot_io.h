// Field readers and writers of the binary lab snapshots: little-endian words, f64, length-prefixed texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

/// Longest text read_str accepts, in bytes.
inline constexpr std::uint32_t kSnapshotTextCap = 512;

/// Reads a u32 length and that many bytes into `out` (length ≤ 512). False when fewer than 4 bytes
/// remain (pos unchanged), or the length is above the cap or runs past the end (pos is then just after
/// the length word, out unchanged). Callers abandon the whole read on false.
bool read_str(const std::uint8_t* data, std::size_t size, std::size_t& pos, std::string& out);
/// Reads 8 bytes least significant first into `out` and advances pos; false (pos unchanged) when fewer
/// than 8 remain; false also for a non-finite value, which is stored and consumed all the same.
bool read_f64(const std::uint8_t* data, std::size_t size, std::size_t& pos, double& out);
/// Reads an f64 as read_f64 does into a 32-bit float; false also for a value beyond the float range (consumed,
/// `out` unchanged).
bool read_f64_as_float(const std::uint8_t* data, std::size_t size, std::size_t& pos, float& out);
/// Reads a little-endian u32; false (pos and out unchanged) when fewer than 4 bytes remain.
bool read_u32(const std::uint8_t* data, std::size_t size, std::size_t& pos, std::uint32_t& out);
/// Reads a little-endian two's-complement i32; false (pos and out unchanged) when fewer than 4 remain.
bool read_i32(const std::uint8_t* data, std::size_t size, std::size_t& pos, std::int32_t& out);

/// Appends the value's 4 bytes, least significant first.
void write_u32(std::vector<std::uint8_t>& out, std::uint32_t value);
/// Appends the value's 4 two's-complement bytes, least significant first.
void write_i32(std::vector<std::uint8_t>& out, std::int32_t value);
/// Appends the double's 8 IEEE bytes, least significant first (non-finite values too).
void write_f64(std::vector<std::uint8_t>& out, double value);
/// Appends a u32 byte length and the text's bytes (whole, no cap; a longer text then fails read_str).
void write_str(std::vector<std::uint8_t>& out, std::string_view text);
/// Appends the bytes as they are (a magic tag).
void write_raw(std::vector<std::uint8_t>& out, std::string_view bytes);

}  // namespace quor::jov
