/*
 * Checks the in-memory file system and its QUORPAK1 archive format from both sides: inserts and
 * reads by path, the bytes the writer emits, and the line a refused image gives. Images are mostly
 * assembled by hand with ImageBuilder, then passed to read_quorpak directly or through read_error,
 * which hands back the reason of a failed read. Since the builder writes what it is told, a count,
 * length or size can contradict the bytes that follow. The round trip and limit tests feed the
 * writer's own output back to the reader.
 */
#include "engine/core/archive.h"

#include "engine/core/crc32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quor {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A plain literal turns into a string_view that ends at its first NUL, so input with NUL bytes has
// to arrive as a std::string built with an explicit length.
Bytes bytes_of(std::string_view s) { return Bytes(s.begin(), s.end()); }

// Hand-built images, so the reader is tested against the byte layout rather than the writer.
struct ImageBuilder {
    Bytes out;
    // The header is 8 magic bytes and a 4-byte count, 12 in all. The count is not tied to the
    // records added later, so a test can promise more than it delivers.
    explicit ImageBuilder(std::uint32_t count) {
        out = bytes_of("QUORPAK1");
        u32(count);
    }
    // Least significant byte first, whatever the host's own order: 0xCBF43926 is appended as 26 39
    // F4 CB.
    ImageBuilder& u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    ImageBuilder& u64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    ImageBuilder& raw(std::string_view s) {
        out.insert(out.end(), s.begin(), s.end());
        return *this;
    }
    // A well-formed record with the payload's true CRC.
    ImageBuilder& entry(std::string_view path, std::string_view payload) {
        u32(static_cast<std::uint32_t>(path.size())).raw(path).u64(payload.size());
        u32(crc32_ieee(bytes_of(payload)));
        return raw(payload);
    }
};

// The starting text is a marker: a read that fails without giving a reason returns "unset" and
// misses the caller's comparison. A read that succeeds is recorded as a failure here, without
// ending the test.
std::string read_error(const Bytes& image) {
    std::string error = "unset";
    const std::optional<QuorVfs> vfs = QuorVfs::read_quorpak(image, &error);
    EXPECT_FALSE(vfs.has_value());
    return error;
}

// Keeps a missing entry apart from an empty one: the first gives a marker text, the second an
// empty string.
std::string as_text(std::optional<std::span<const std::uint8_t>> view) {
    if (!view) return "<none>";
    return std::string(view->begin(), view->end());
}

TEST(ArchiveVfs, InsertStoresUnderTheCanonicalPathAndReadSanitisesTheQuery) {
    QuorVfs vfs;
    ASSERT_TRUE(vfs.insert("a\\b", bytes_of("one")));
    EXPECT_EQ(as_text(vfs.read("a/b")), "one");
    EXPECT_EQ(as_text(vfs.read("a//b")), "one");
    EXPECT_EQ(as_text(vfs.read("./a\\b/")), "one");
    EXPECT_EQ(as_text(vfs.read("a/c")), "<none>");
    // A query with ".." is refused, not resolved, so it misses even though a/b exists.
    EXPECT_EQ(as_text(vfs.read("../a/b")), "<none>");

    ASSERT_TRUE(vfs.insert("a/./b", bytes_of("two")));
    EXPECT_EQ(vfs.entry_count(), 1u);
    EXPECT_EQ(as_text(vfs.read("a/b")), "two");

    // An empty payload is a real entry: read must return a view of zero bytes, not nullopt.
    ASSERT_TRUE(vfs.insert("empty", {}));
    const auto empty = vfs.read("empty");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

TEST(ArchiveVfs, InsertRefusesUnsafePathsWithTheGivenPathInTheReason) {
    for (std::string_view path : {"/etc/passwd", "a/../b", "", "\\abs"}) {
        QuorVfs vfs;
        std::string error;
        EXPECT_FALSE(vfs.insert(path, bytes_of("x"), &error));
        EXPECT_EQ(error, "Blocked invalid VFS path: " + std::string(path));
        EXPECT_EQ(vfs.entry_count(), 0u);
    }
    {
        // The path comes from outside (an archive's record): repeated escaped and, as every path in a line, cut to
        // its last 64 bytes from a whole name, with its length.
        QuorVfs vfs;
        std::string error;
        // The length counts raw bytes: 3 + 100 + 1 + 1 + 3 + 1 + 8 = 117. The last 64 would begin
        // among the y's, so the shown part starts after the next slash, and the escape and newline
        // bytes each become a question mark.
        EXPECT_FALSE(vfs.insert("../" + std::string(100, 'y') + "/\x1b[2J\nname.bin", bytes_of("x"), &error));
        EXPECT_EQ(error, "Blocked invalid VFS path: ...?[2J?name.bin (117 bytes)");
    }
    QuorVfs vfs;
    std::string error = "kept";
    EXPECT_TRUE(vfs.insert("ok", {}, &error));
    EXPECT_EQ(error, "kept");
}

TEST(ArchiveVfs, ListsEntriesInByteOrderWithSizeAndCrc) {
    QuorVfs vfs;
    // The insertion order differs from the expected one. Bytes decide: Z (0x5A) sorts before a
    // (0x61), and a before ab as its prefix.
    vfs.insert("scripts/main.quorbp", bytes_of("123456789"));
    vfs.insert("a", {});
    vfs.insert("Z", bytes_of("z"));
    vfs.insert("ab", bytes_of("xy"));
    const std::vector<VfsEntryMeta> expected = {
        {"Z", 1, crc32_ieee(bytes_of("z"))},
        {"a", 0, 0},
        {"ab", 2, crc32_ieee(bytes_of("xy"))},
        {"scripts/main.quorbp", 9, 0xCBF43926u},
    };
    EXPECT_EQ(vfs.list_entries(), expected);
}

TEST(ArchiveQuorpak, WritesTheExactByteLayout) {
    QuorVfs vfs;
    vfs.insert("b", bytes_of("123456789"));
    vfs.insert("a", {});
    const Bytes expected = ImageBuilder(2).entry("a", "").entry("b", "123456789").out;
    EXPECT_EQ(vfs.write_quorpak(), expected);
    EXPECT_EQ(expected.size(), 12u + (16 + 1 + 0) + (16 + 1 + 9));
    // The CRC field of "b" sits after its 4 + 1 + 8 bytes of length, path and size.
    const std::size_t crc_at = 12 + 17 + 4 + 1 + 8;
    // The offset is 42, so bytes 42 to 45 hold 26 39 F4 CB. The check is on the hand-built image,
    // which pins the builder's byte order; the equality above carries it over to the writer.
    EXPECT_EQ(expected[crc_at], 0x26);
    EXPECT_EQ(expected[crc_at + 3], 0xCB);
}

TEST(ArchiveQuorpak, RoundTripIsEqualAndRewritesByteIdentically) {
    QuorVfs vfs;
    vfs.insert("scenes/main.quorscene", bytes_of("{\"format\": \"QUORSCENE2\"}"));
    vfs.insert("scripts/main.quorbp", bytes_of("{}"));
    vfs.insert("manifest.json", {});
    Bytes binary(300);
    for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<std::uint8_t>(i * 7);
    vfs.insert("textures/grass.png", binary);

    const Bytes image = vfs.write_quorpak();
    std::string error;
    const std::optional<QuorVfs> back = QuorVfs::read_quorpak(image, &error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(*back, vfs);
    EXPECT_EQ(back->list_entries(), vfs.list_entries());
    EXPECT_EQ(back->write_quorpak(), image);
}

TEST(ArchiveQuorpak, EmptyCountReadsAsAnEmptyFileSystemAndTrailingBytesAreIgnored) {
    const Bytes header = ImageBuilder(0).out;
    ASSERT_EQ(header.size(), 12u);
    const auto empty = QuorVfs::read_quorpak(header);
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->entry_count(), 0u);

    const auto with_tail = QuorVfs::read_quorpak(ImageBuilder(0).raw("garbage").out);
    ASSERT_TRUE(with_tail.has_value());
    EXPECT_EQ(with_tail->entry_count(), 0u);

    QuorpakReadNotes notes;
    const auto one = QuorVfs::read_quorpak(ImageBuilder(1).entry("x", "y").raw("trailing").out, nullptr, &notes);
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(as_text(one->read("x")), "y");
    // What was passed over is said: where the records end and how many bytes follow them.
    EXPECT_EQ(notes.records, 1u);
    // The one record ends at 30, and the 8 bytes of the tail word are left over from an image of
    // 38.
    EXPECT_EQ(notes.records_end, 12u + 16u + 1u + 1u);
    EXPECT_EQ(notes.ignored_bytes, 8u);
    EXPECT_TRUE(notes.replaced.empty());
}

TEST(ArchiveQuorpak, RefusesABadHeaderOrEntryCount) {
    EXPECT_EQ(read_error({}), "Invalid QUORPAK1 header");
    EXPECT_EQ(read_error(bytes_of("QUORPAK1\0\0\0")), "Invalid QUORPAK1 header");
    // The explicit 12 keeps the four NUL bytes of the count, so the image has a header's full size
    // and only its magic is wrong.
    EXPECT_EQ(read_error(bytes_of(std::string("QUORPAK2\0\0\0\0", 12))), "Invalid QUORPAK1 header");
    EXPECT_EQ(read_error(bytes_of(std::string("quorpak1\0\0\0\0", 12))), "Invalid QUORPAK1 header");
    EXPECT_EQ(read_error(ImageBuilder(100001).out), "Corrupt QUORPAK1 entry count");
    EXPECT_EQ(read_error(ImageBuilder(0xFFFFFFFFu).out), "Corrupt QUORPAK1 entry count");
    // 100000 is allowed: the reader goes on to the (missing) first record.
    EXPECT_EQ(read_error(ImageBuilder(100000).out), "Corrupt entry path length");
}

TEST(ArchiveQuorpak, RefusesBadPathLengths) {
    EXPECT_EQ(read_error(ImageBuilder(1).out), "Corrupt entry path length");
    EXPECT_EQ(read_error(ImageBuilder(1).raw("\x01\x00\x00").out), "Corrupt entry path length");
    EXPECT_EQ(read_error(ImageBuilder(1).u32(0).u64(0).u32(0).out), "Corrupt entry path length");
    EXPECT_EQ(read_error(ImageBuilder(1).u32(5).raw("abcd").out), "Corrupt entry path length");
    EXPECT_EQ(read_error(ImageBuilder(1).u32(0xFFFFFFFFu).raw("abcd").out), "Corrupt entry path length");
    // A second record missing after a good first one.
    EXPECT_EQ(read_error(ImageBuilder(2).entry("a", "b").out), "Corrupt entry path length");

    // 2048 is the longest path the reader takes. At 2049 the whole record is present, so the limit
    // refuses it and not a lack of bytes.
    const std::string longest(2048, 'p');
    const auto ok = QuorVfs::read_quorpak(ImageBuilder(1).entry(longest, "v").out);
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(as_text(ok->read(longest)), "v");
    EXPECT_EQ(read_error(ImageBuilder(1).entry(std::string(2049, 'p'), "v").out), "Corrupt entry path length");
}

TEST(ArchiveQuorpak, RefusesTruncatedMetadataAndPayloads) {
    EXPECT_EQ(read_error(ImageBuilder(1).u32(3).raw("abc").out), "Truncated entry metadata");
    EXPECT_EQ(read_error(ImageBuilder(1).u32(3).raw("abc").u64(0).raw("\0\0\0").out), "Truncated entry metadata");
    EXPECT_EQ(read_error(ImageBuilder(1).u32(3).raw("abc").u64(5).u32(0).raw("1234").out),
              "Truncated entry payload for abc");
    // Sizes at and past the 512 MiB limit, and one that would wrap an offset, fail without allocating.
    for (std::uint64_t n : {std::uint64_t{536870912}, std::uint64_t{536870913}, std::uint64_t{0xFFFFFFFFFFFFFFF0ull},
                            ~std::uint64_t{0}}) {
        // The payload starts at 12 + 4 + 3 + 8 + 4 = 31 and 4 bytes follow. Adding
        // 0xFFFFFFFFFFFFFFF0 to 31 in 64 bits wraps to 15, below the image's 35, so a check on
        // that sum would pass; the size has to be compared with the bytes that remain.
        EXPECT_EQ(read_error(ImageBuilder(1).u32(3).raw("abc").u64(n).u32(0).raw("tail").out),
                  "Truncated entry payload for abc")
            << n;
    }
}

TEST(ArchiveQuorpak, RefusesACrcMismatch) {
    Bytes image = ImageBuilder(1).entry("data.bin", "payload").out;
    image.back() ^= 0x01;
    EXPECT_EQ(read_error(image), "CRC32 mismatch for data.bin");

    // The CRC of no bytes is 0, so a stored 1 must be refused and a stored 0 accepted; an empty
    // payload gets no exemption.
    EXPECT_EQ(read_error(ImageBuilder(1).u32(5).raw("empty").u64(0).u32(1).out), "CRC32 mismatch for empty");
    const auto empty = QuorVfs::read_quorpak(ImageBuilder(1).u32(5).raw("empty").u64(0).u32(0).out);
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->list_entries(), (std::vector<VfsEntryMeta>{{"empty", 0, 0}}));
}

// The entry name a defect names comes from the archive: repeated escaped and cut to its last 64 bytes from a whole
// name, with its length.
TEST(ArchiveQuorpak, DefectsRepeatTheEntryNameEscapedAndCut) {
    const std::string name = std::string(95, 'n') + "/a\x1b[2J\n.bin";  // 106 bytes
    const std::string shown = "...a?[2J?.bin (106 bytes)";
    Bytes bad_crc = ImageBuilder(1).entry(name, "payload").out;
    bad_crc.back() ^= 0x01;
    EXPECT_EQ(read_error(bad_crc), "CRC32 mismatch for " + shown);
    EXPECT_EQ(read_error(ImageBuilder(1).u32(106).raw(name).u64(5).u32(0).raw("1234").out),
              "Truncated entry payload for " + shown);
}

TEST(ArchiveQuorpak, ReportsTheFirstDefectInRecordOrder) {
    // The same image with one defect in record 1 and another in record 3: the earlier one is named,
    // whichever kind each is.
    Bytes bad_crc = ImageBuilder(4).entry("a", "1").entry("b", "22").entry("c", "333").out;
    bad_crc.back() ^= 0x01;  // record "c" fails its CRC
    Bytes truncated = bad_crc;
    // A builder with its header cleared yields a bare record, to be appended to another image: d
    // claims 99 bytes and holds 1.
    ImageBuilder tail(0);
    tail.out.clear();
    tail.u32(1).raw("d").u64(99).u32(0).raw("x");
    truncated.insert(truncated.end(), tail.out.begin(), tail.out.end());
    // The count is 4, so d would be read as well; stopping at c shows the CRC is checked record by
    // record, not after a pass over all.
    EXPECT_EQ(read_error(truncated), "CRC32 mismatch for c");

    // The payload and CRC of the second record are good, so only its path can stop the read before
    // the zero length of the third.
    Bytes refused = ImageBuilder(3).entry("a", "1").entry("../b", "22").out;
    ImageBuilder bad_len(0);
    bad_len.out.clear();
    bad_len.u32(0);
    refused.insert(refused.end(), bad_len.out.begin(), bad_len.out.end());
    EXPECT_EQ(read_error(refused), "Blocked invalid VFS path: ../b");

    Bytes late_crc = ImageBuilder(3).entry("a", "1").out;
    late_crc.insert(late_crc.end(), tail.out.begin(), tail.out.end());
    EXPECT_EQ(read_error(late_crc), "Truncated entry payload for d");
}

TEST(ArchiveQuorpak, RefusesUnsafePathsAndStoresOthersCanonically) {
    EXPECT_EQ(read_error(ImageBuilder(1).entry("../x", "evil").out), "Blocked invalid VFS path: ../x");
    EXPECT_EQ(read_error(ImageBuilder(2).entry("ok", "1").entry("/etc/passwd", "2").out),
              "Blocked invalid VFS path: /etc/passwd");

    const auto vfs = QuorVfs::read_quorpak(ImageBuilder(1).entry("a\\b", "v").out);
    ASSERT_TRUE(vfs.has_value());
    EXPECT_EQ(vfs->list_entries(), (std::vector<VfsEntryMeta>{{"a/b", 1, crc32_ieee(bytes_of("v"))}}));
}

TEST(ArchiveQuorpak, LaterRecordForTheSameKeyWins) {
    QuorpakReadNotes notes;
    // a//b cleans up to a/b, so record 3 replaces record 1 and record 4 replaces record 2: four
    // records, two entries.
    const Bytes image =
        ImageBuilder(4).entry("a/b", "first").entry("c", "c").entry("a//b", "second").entry("c", "again").out;
    const auto vfs = QuorVfs::read_quorpak(image, nullptr, &notes);
    ASSERT_TRUE(vfs.has_value());
    EXPECT_EQ(vfs->entry_count(), 2u);
    EXPECT_EQ(as_text(vfs->read("a/b")), "second");
    EXPECT_EQ(as_text(vfs->read("c")), "again");
    // The counts are of records: each one that replaced an earlier record is named by its place and key.
    EXPECT_EQ(notes.records, 4u);
    EXPECT_EQ(notes.records_end, image.size());
    EXPECT_EQ(notes.ignored_bytes, 0u);
    EXPECT_EQ(notes.replaced, (std::vector<QuorpakReplacedRecord>{{3, "a/b"}, {4, "c"}}));
}

TEST(ArchiveQuorpak, WriterEmitsImagesBeyondTheReaderLimits) {
    QuorVfs many;
    // The bound is inclusive, which gives one entry more than the limit. The writer still emits
    // the image; the refusal comes only when it is read.
    for (std::uint32_t i = 0; i <= kQuorpakMaxEntries; ++i) many.insert("e" + std::to_string(i), {});
    EXPECT_EQ(read_error(many.write_quorpak()), "Corrupt QUORPAK1 entry count");

    QuorVfs long_path;
    long_path.insert(std::string(2049, 'x'), bytes_of("v"));
    EXPECT_EQ(read_error(long_path.write_quorpak()), "Corrupt entry path length");
}

TEST(ArchiveQuorpak, FailedReadLeavesTheReasonOnlyOnFailure) {
    std::string error = "kept";
    ASSERT_TRUE(QuorVfs::read_quorpak(ImageBuilder(1).entry("x", "y").out, &error).has_value());
    EXPECT_EQ(error, "kept");
    EXPECT_FALSE(QuorVfs::read_quorpak(Bytes{}, nullptr).has_value());
}

}  // namespace
}  // namespace quor
