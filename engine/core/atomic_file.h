// Whole-file replacement that never leaves a half-written file behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace quor {

/// Replaces the file at `path` with exactly `bytes` through a sibling temporary of this writer's own,
/// "<path>.<pid>.<n>.part" (created exclusively, never through a link, synced to disk before the rename), so
/// any number of threads and processes may save one file at once: each save publishes its whole bytes or
/// fails. True only when the bytes were written, synced and renamed into place; false on failure with a
/// one-line reason in `error` (when given): what failed, the file (`path`, or the temporary that cannot be made) as
/// `detail::echoed_path` shows a path, and the system's words ("Failed to create parent directory: <path>:
/// Not a directory", "Failed to open temporary file: <temporary>: Permission denied", "Write failed for: <path>: No
/// space left on device" for a failed write, sync or close, "Atomic rename failed: <path>: Operation not
/// permitted"); the target then keeps its earlier content or stays absent, and no temporary of this call is left
/// behind. Only a regular file or a link is replaced (a link by a regular file, what it leads to kept as it was):
/// a folder at `path` is refused before anything is made ("Atomic rename failed: <path>: Is a directory"), and so
/// are a FIFO, a socket and a device node ("Atomic rename failed: <path>: not a regular file"), each left as it
/// was and never opened. A successful write also removes the temporaries of that target
/// left by processes that have ended (killed mid-save); those of running processes are never touched.
bool atomic_write_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                       std::string* error = nullptr);

/// Writes all `size` bytes to the open file descriptor, retrying short writes and interrupted calls; false on a
/// failed write, with `errno` saying why (ENOSPC for a write that makes no progress).
bool write_all(int fd, const void* bytes, std::size_t size);

/// atomic_write_file with the text's bytes unchanged; same result and reasons.
bool atomic_write_text(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);

/// What fills a temporary of the writer: given its descriptor, writes the whole content (with write_all, a piece at a
/// time when the content is large) and answers 0; else the errno of the write that failed, or -1 when the content
/// failed on its own side (a source that cannot be read), which the content or its caller says.
using AtomicContent = std::function<int(int fd)>;

/// atomic_write_file of a content written in pieces, so that no caller need hold the whole of it: the same
/// temporary, sync, rename and reasons; a content that fails on its own side (-1) fails the write with the error
/// text left to the content and its caller, the target left as it was.
bool atomic_write_content(const std::filesystem::path& path, const AtomicContent& content,
                          std::string* error = nullptr);

}  // namespace quor
