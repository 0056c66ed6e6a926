// The in-memory file system of a game: path-ordered named byte blobs, stored as a QUORPAK1 archive.
// Keys are canonical paths (sanitize_vfs_path); there are no folders.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

/// One archive entry as listed: its key, byte count and CRC-32 (0 when empty).
struct VfsEntryMeta {
    std::string path;
    std::uint64_t size = 0;
    std::uint32_t crc32 = 0;
    friend bool operator==(const VfsEntryMeta&, const VfsEntryMeta&) = default;
};

/// Most records a QUORPAK1 image may announce.
inline constexpr std::uint32_t kQuorpakMaxEntries = 100000;
/// Longest entry path a QUORPAK1 image may hold, in bytes.
inline constexpr std::uint32_t kQuorpakMaxPathBytes = 2048;
/// Largest entry payload a QUORPAK1 image may hold (512 MiB).
inline constexpr std::uint64_t kQuorpakMaxPayloadBytes = 536870912;

/// How far a QUORPAK1 image reaches, found from its header and the heads of its records alone.
struct QuorpakExtent {
    std::uint64_t end = 0;  ///< the bytes its records span, 12 + the sum of (16 + path + payload); 0 on a defect
    /// The reader's reason for the first defect of the header or of a record's lengths ("Invalid QUORPAK1
    /// header", "Corrupt QUORPAK1 entry count", "Corrupt entry path length", "Truncated entry metadata",
    /// "Truncated entry payload for <path>"), or "could not be read" when `read_at` failed; empty otherwise.
    std::string error;
};

/// A record that replaced an earlier record of its path (the later bytes are kept).
struct QuorpakReplacedRecord {
    std::uint32_t record = 0;  ///< its place among the records, 1 for the first
    std::string path;          ///< the key both records name
    friend bool operator==(const QuorpakReplacedRecord&, const QuorpakReplacedRecord&) = default;
};

/// What a successful read passed over by the reader's rule: bytes after the last record are ignored, and a
/// record of a path an earlier record named replaces it (the counts are of records, not of paths).
struct QuorpakReadNotes {
    std::uint32_t records = 0;      ///< the records read, as the header counts them
    std::uint64_t records_end = 0;  ///< the byte where the last record ends
    std::uint64_t ignored_bytes = 0;  ///< the bytes after it
    std::vector<QuorpakReplacedRecord> replaced;  ///< in record order
};

/// Reads `out.size()` bytes at `offset` of an image into `out`; false when they cannot be read.
using QuorpakReadAt = std::function<bool(std::uint64_t offset, std::span<std::uint8_t> out)>;

/// Walks the heads of the records of a QUORPAK1 image of `size` bytes through `read_at`, checking every
/// length against the reader's limits and against what remains of the `size` bytes, without reading a payload:
/// an image that claims more than it holds is answered after reading at most a few bytes per record.
QuorpakExtent measure_quorpak(std::uint64_t size, const QuorpakReadAt& read_at);

/// A flat, path-ordered collection of byte blobs; a plain copyable value.
class QuorVfs {
public:
    /// Stores `bytes` under the canonical form of `path`, replacing an earlier entry. False for a refused
    /// path: nothing changes and `error` (when given) becomes "Blocked invalid VFS path: " + path.
    bool insert(std::string_view path, std::vector<std::uint8_t> bytes, std::string* error = nullptr);
    /// The bytes stored under the canonical form of `path`; none when refused or absent. The view stays
    /// valid until the file system is changed or destroyed.
    std::optional<std::span<const std::uint8_t>> read(std::string_view path) const;
    /// Every entry with its size and CRC-32, in byte order of the paths.
    std::vector<VfsEntryMeta> list_entries() const;
    /// Number of entries.
    std::size_t entry_count() const { return entries_.size(); }

    /// The QUORPAK1 image of all entries in key order; never fails and checks no reader limit.
    std::vector<std::uint8_t> write_quorpak() const;
    /// A complete file system from a QUORPAK1 image; none on the first defect, with the reason in `error`
    /// (header, entry count, path length, metadata, payload, CRC or refused path). Bytes after the last record
    /// are ignored; a later record of a path replaces the earlier one. `notes`, when given, says what was passed
    /// over (it is filled only on success).
    static std::optional<QuorVfs> read_quorpak(std::span<const std::uint8_t> image, std::string* error = nullptr,
                                               QuorpakReadNotes* notes = nullptr);

    friend bool operator==(const QuorVfs&, const QuorVfs&) = default;

private:
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> entries_;
};

}  // namespace quor
