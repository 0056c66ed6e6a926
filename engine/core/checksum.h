// Byte-level helpers every store of bytes relies on: CRC-32, archive path rules and atomic file writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quor {

/// CRC-32 of IEEE 802.3 (reflected 0xEDB88320, preset and final xor 0xFFFFFFFF); 0 for an empty span.
std::uint32_t crc32_ieee(std::span<const std::uint8_t> bytes);

/// Canonical form of a relative path ('\' becomes '/', empty and "." segments dropped, single '/'
/// separators); none when the path is empty, absolute, holds a NUL byte or a ".." segment, or has
/// no segment left.
std::optional<std::string> sanitize_vfs_path(std::string_view path);

/// Replaces the file at `path` with exactly `bytes` through the sibling "<path>.part" (created
/// exclusively, never through a link, synced to disk before the rename). False on failure with a
/// one-line reason in `error` (when given); the target then keeps its earlier content or stays absent.
bool atomic_write_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                       std::string* error = nullptr);

/// atomic_write_file with the text's bytes unchanged; same result and reasons.
bool atomic_write_text(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);

}  // namespace quor
