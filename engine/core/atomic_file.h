// Whole-file replacement that never leaves a half-written file behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace quor {

/// Replaces the file at `path` with exactly `bytes` through the sibling "<path>.part" (created
/// exclusively, never through a link, synced to disk before the rename). False on failure with a
/// one-line reason in `error` (when given); the target then keeps its earlier content or stays absent.
bool atomic_write_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                       std::string* error = nullptr);

/// Writes all `size` bytes to the open file descriptor, retrying short writes and interrupted calls; false on a
/// failed write.
bool write_all(int fd, const void* bytes, std::size_t size);

/// atomic_write_file with the text's bytes unchanged; same result and reasons.
bool atomic_write_text(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);

}  // namespace quor
