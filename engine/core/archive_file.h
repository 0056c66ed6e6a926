// Reading a game archive file from disk: only regular files, never more than an archive can hold.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/archive.h"

namespace quor {

/// Largest QUORPAK1 image a reader can use: the header and the most records, each with the longest path
/// and the largest payload. Bytes past the last record are never read, so no file reader takes more.
inline constexpr std::uint64_t kQuorpakMaxImageBytes =
    12 + std::uint64_t{kQuorpakMaxEntries} * (16 + kQuorpakMaxPathBytes + kQuorpakMaxPayloadBytes);

/// Why an archive file could not be read.
enum class ArchiveFileError : std::uint8_t {
    CannotOpen,      ///< missing or unreadable
    NotRegularFile,  ///< a folder, a device, a pipe or a socket (a device or a pipe may never end)
    TooLarge,        ///< its records span more than the limit given
    ReadFailed,      ///< the read itself failed
    OutOfMemory,     ///< the bytes do not fit in memory
    NotAnArchive,    ///< its header or record lengths are defective
};

/// The bytes of an archive file, or why there are none.
struct ArchiveFileRead {
    /// The image: the file's bytes up to the end of its last record (those after it are never read).
    std::optional<std::vector<std::uint8_t>> bytes;
    /// The file's size (0 when it could not be read); file_bytes - bytes->size() bytes follow the last record.
    std::uint64_t file_bytes = 0;
    ArchiveFileError error = ArchiveFileError::CannotOpen;
    /// One line; empty on success. For CannotOpen the system's reason ("No such file or directory"); for
    /// NotAnArchive the archive reader's reason ("Truncated entry payload for <path>"); else what the path is,
    /// to follow it in a message: "is a device, not an archive file", "is larger than an archive can be (N bytes)".
    std::string reason;
};

/// Reads the archive image of a regular file whose records span at most `max_bytes` bytes. A device, FIFO or
/// socket is refused without waiting for a writer or reading a byte. Before anything is allocated, the heads of
/// its records are walked (measure_quorpak) against the file's size: lengths past its end are refused having
/// read only those heads. Bytes after the last record are ignored, as the image reader ignores them, and never
/// read. A file that shrinks while it is read gives the bytes it still had.
ArchiveFileRead read_archive_file(const std::filesystem::path& path, std::uint64_t max_bytes = kQuorpakMaxImageBytes);

}  // namespace quor
