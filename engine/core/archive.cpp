/*
 * Turns a map of named byte blobs into one contiguous archive image and back, with a CRC-32 kept
 * for each payload. The image is an 8-byte magic and a u32 count, then for each record a u32 path
 * length, the path, a u64 payload length, a u32 CRC and the payload, with integers in
 * little-endian order. The writer, the reader and the extent walk each spell out this layout, so a
 * change to it has to be made in all three. Records read from an image are stored through the same
 * insert that callers use, so their paths meet the same rules.
 */
#include "engine/core/archive.h"

#include "engine/core/crc32.h"
#include "engine/core/failure.h"
#include "engine/core/job_system.h"
#include "engine/core/little_endian.h"
#include "engine/core/paths.h"
#include "engine/core/text_util.h"

#include <algorithm>
#include <cstring>

namespace quor {
namespace {

constexpr char kMagic[8] = {'Q', 'U', 'O', 'R', 'P', 'A', 'K', '1'};
// The 8 magic bytes plus the u32 record count at offset 8.
constexpr std::size_t kHeaderBytes = 12;

// Payloads are checksummed and copied in slices small enough to stay in cache between the two passes.
constexpr std::size_t kSliceBytes = 64 * 1024;

// Appends to an image whose capacity is reserved up front (nothing is filled twice).
struct ImageWriter {
    // The writer keeps no position of its own, so code that appends straight to this vector
    // between calls, as write_quorpak does for payloads, stays in step with it.
    std::vector<std::uint8_t>& out;
    void u32(std::uint32_t v) {
        std::uint8_t b[4];
        le::store_u32(b, v);
        out.insert(out.end(), b, b + 4);
    }
    void u64(std::uint64_t v) {
        std::uint8_t b[8];
        le::store_u64(b, v);
        out.insert(out.end(), b, b + 8);
    }
    void raw(const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), p, p + size);
    }
};

// Appends `bytes` to `out` and returns their CRC-32.
std::uint32_t append_with_crc(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0;
    // A payload of 150000 bytes goes through as slices of 65536, 65536 and 18928 bytes, with the
    // CRC carried from one to the next. Empty input skips the loop and yields 0.
    for (std::size_t at = 0; at < bytes.size(); at += kSliceBytes) {
        const std::span<const std::uint8_t> slice = bytes.subspan(at, std::min(kSliceBytes, bytes.size() - at));
        crc = crc32_ieee_update(crc, slice);
        out.insert(out.end(), slice.begin(), slice.end());
    }
    return crc;
}

}  // namespace

bool QuorVfs::insert(std::string_view path, std::vector<std::uint8_t> bytes, std::string* error) {
    std::optional<std::string> key = sanitize_vfs_path(path);
    if (!key) {
        if (error) *error = "Blocked invalid VFS path: " + detail::echoed_path(path, detail::kNoQuote);
        return false;
    }
    // Replacing leaves the entry count unchanged, which is how read_quorpak notices a repeated
    // path.
    entries_.insert_or_assign(std::move(*key), std::move(bytes));
    return true;
}

std::optional<std::span<const std::uint8_t>> QuorVfs::read(std::string_view path) const {
    const std::optional<std::string> key = sanitize_vfs_path(path);
    if (!key) return std::nullopt;
    const auto it = entries_.find(*key);
    if (it == entries_.end()) return std::nullopt;
    // An entry with no bytes gives an empty span inside a filled optional, so it stays distinct
    // from an absent one.
    return std::span<const std::uint8_t>(it->second);
}

std::vector<VfsEntryMeta> QuorVfs::list_entries() const {
    std::vector<VfsEntryMeta> out;
    out.reserve(entries_.size());
    // CRCs are not stored with the entries, so every listing runs over all the bytes again.
    for (const auto& [path, bytes] : entries_) out.push_back({path, bytes.size(), crc32_ieee(bytes)});
    return out;
}

std::vector<std::uint8_t> QuorVfs::write_quorpak() const {
    std::size_t total = kHeaderBytes;
    // The 16 is 4 for the path length, 8 for the payload length and 4 for the CRC. One entry with
    // a 5-byte path and 10 payload bytes makes 12 + 16 + 5 + 10 = 43 bytes.
    for (const auto& [path, bytes] : entries_) total += 16 + path.size() + bytes.size();

    std::vector<std::uint8_t> out;
    out.reserve(total);
    ImageWriter w{out};
    w.raw(kMagic, sizeof kMagic);
    w.u32(static_cast<std::uint32_t>(entries_.size()));
    for (const auto& [path, bytes] : entries_) {
        w.u32(static_cast<std::uint32_t>(path.size()));
        w.raw(path.data(), path.size());
        w.u64(bytes.size());
        // The CRC precedes the payload: copy first, then fill in the CRC computed on the way.
        const std::size_t crc_at = out.size();
        w.u32(0);
        const std::uint32_t crc = append_with_crc(out, bytes);
        // Lowest byte first, the order load_u32 reads back: 0x11223344 is stored as 44 33 22 11.
        for (int i = 0; i < 4; ++i) out[crc_at + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    }
    return out;
}

QuorpakExtent measure_quorpak(std::uint64_t size, const QuorpakReadAt& read_at) {
    QuorpakExtent extent;
    // Clears the end as well, so a failed walk cannot be mistaken for a shorter valid extent.
    const auto defect = [&extent](std::string reason) {
        extent.end = 0;
        extent.error = std::move(reason);
        return extent;
    };
    std::uint8_t head[kHeaderBytes];
    if (size < kHeaderBytes) return defect("Invalid QUORPAK1 header");
    if (!read_at(0, head)) return defect("could not be read");
    if (std::memcmp(head, kMagic, sizeof kMagic) != 0) return defect("Invalid QUORPAK1 header");
    const std::uint32_t count = le::load_u32(head + 8);
    if (count > kQuorpakMaxEntries) return defect("Corrupt QUORPAK1 entry count");
    // The same comparisons as the image reader's, each length against what remains before it is added.
    std::uint64_t cursor = kHeaderBytes;
    std::string path;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint8_t length[4];
        // The cursor never passes `size`, because each advance is checked first, so this unsigned
        // subtraction cannot wrap.
        if (size - cursor < 4) return defect("Corrupt entry path length");
        if (!read_at(cursor, length)) return defect("could not be read");
        const std::uint32_t path_len = le::load_u32(length);
        cursor += 4;
        if (path_len == 0 || path_len > kQuorpakMaxPathBytes || path_len > size - cursor)
            return defect("Corrupt entry path length");
        // The path is fetched just to name the record in an error. Neither its form nor the CRC is
        // checked here, so an image measured without a defect can still be refused by
        // read_quorpak.
        path.resize(path_len);
        if (!read_at(cursor, std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(path.data()), path.size())))
            return defect("could not be read");
        cursor += path_len;
        std::uint8_t meta[12];
        if (size - cursor < 12) return defect("Truncated entry metadata");
        if (!read_at(cursor, meta)) return defect("could not be read");
        const std::uint64_t payload_len = le::load_u64(meta);
        cursor += 12;
        // Comparing with the remainder matters for lengths near 2^64, where cursor + payload_len
        // would wrap to a small number and pass.
        if (payload_len > kQuorpakMaxPayloadBytes || payload_len > size - cursor)
            return defect("Truncated entry payload for " + detail::echoed_path(path, detail::kNoQuote));
        // Steps over the payload unread. For a single record with a 5-byte path and 10 payload
        // bytes the cursor goes 12, 16, 21, 33, 43.
        cursor += payload_len;
    }
    extent.end = cursor;
    return extent;
}

std::optional<QuorVfs> QuorVfs::read_quorpak(std::span<const std::uint8_t> image, std::string* error,
                                             QuorpakReadNotes* notes) {
    // The size test has to come first, since it keeps memcmp and the count load below within the
    // image.
    if (image.size() < kHeaderBytes || std::memcmp(image.data(), kMagic, sizeof kMagic) != 0) {
        return fail(error, "Invalid QUORPAK1 header");
    }
    const std::uint32_t count = le::load_u32(image.data() + 8);
    if (count > kQuorpakMaxEntries) return fail(error, "Corrupt QUORPAK1 entry count");

    // First the records are walked up to the first defect of their lengths; the payloads found before
    // it are then checked and copied in parallel, and finally taken in record order, so the reason given
    // is that of the first defective record as a record-by-record reader would find it.
    struct Record {
        std::string path;
        // A view into the caller's image, which must stay alive and unchanged until the parallel
        // pass has copied it.
        std::span<const std::uint8_t> payload;
        std::uint32_t crc = 0;
    };
    std::vector<Record> records;
    // Held back instead of returned at once, because an earlier record may still fail its CRC or
    // path check and that reason takes precedence.
    std::optional<std::string> defect;
    std::size_t cursor = kHeaderBytes;
    // Every length is compared with what remains, never added to the cursor first.
    for (std::uint32_t i = 0; i < count; ++i) {
        std::size_t remaining = image.size() - cursor;
        if (remaining < 4) {
            defect = "Corrupt entry path length";
            break;
        }
        const std::uint32_t path_len = le::load_u32(image.data() + cursor);
        cursor += 4;
        remaining -= 4;
        if (path_len == 0 || path_len > kQuorpakMaxPathBytes || path_len > remaining) {
            defect = "Corrupt entry path length";
            break;
        }
        std::string path(reinterpret_cast<const char*>(image.data() + cursor), path_len);
        cursor += path_len;
        remaining -= path_len;

        if (remaining < 12) {
            defect = "Truncated entry metadata";
            break;
        }
        const std::uint64_t payload_len = le::load_u64(image.data() + cursor);
        const std::uint32_t stored_crc = le::load_u32(image.data() + cursor + 8);
        cursor += 12;
        remaining -= 12;
        if (payload_len > kQuorpakMaxPayloadBytes || payload_len > remaining) {
            defect = "Truncated entry payload for " + detail::echoed_path(path, detail::kNoQuote);
            break;
        }
        // The cast loses nothing, as payload_len was just shown to be no larger than `remaining`,
        // itself a size_t.
        const std::span<const std::uint8_t> payload = image.subspan(cursor, static_cast<std::size_t>(payload_len));
        records.push_back(Record{std::move(path), payload, stored_crc});
        cursor += payload.size();
    }

    // Allocated here, on one thread, so the memory comes from (and returns to) one heap.
    std::vector<std::vector<std::uint8_t>> copies(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) copies[i].reserve(records[i].payload.size());
    // Bytes rather than vector<bool>, whose packed bits would let threads working on neighbouring
    // records race on the same word.
    std::vector<std::uint8_t> intact(records.size(), 0);
    // Each range touches just its own indexes of `copies` and `intact`, so no lock is needed. The
    // loop after it relies on all ranges being finished when this call returns.
    JobSystem::global().parallel_for(records.size(), 1, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            intact[i] = append_with_crc(copies[i], records[i].payload) == records[i].crc ? 1 : 0;
        }
    });

    QuorVfs vfs;
    std::vector<QuorpakReplacedRecord> replaced;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!intact[i]) return fail(error, "CRC32 mismatch for " + detail::echoed_path(records[i].path, detail::kNoQuote));
        const std::size_t before = vfs.entry_count();
        // On refusal insert has already written the reason to `error`, so nothing is added here.
        if (!vfs.insert(records[i].path, std::move(copies[i]), error)) return std::nullopt;
        // An unchanged count means the key was already present. The dereference is sound because
        // insert has just accepted this same path.
        if (vfs.entry_count() == before && notes != nullptr)
            replaced.push_back({static_cast<std::uint32_t>(i + 1), *sanitize_vfs_path(records[i].path)});
    }
    // Reached when the records before the broken one all passed. If record 2 has a bad CRC and
    // record 5 is truncated, the loop above has already returned with record 2's reason.
    if (defect) return fail(error, std::move(*defect));
    if (notes != nullptr) {
        notes->records = count;
        // With no defect the cursor rests just past the last record: in a 50-byte image whose
        // records end at 43, ignored_bytes is 7.
        notes->records_end = cursor;
        notes->ignored_bytes = image.size() - cursor;
        notes->replaced = std::move(replaced);
    }
    return vfs;
}

}  // namespace quor
