#include "engine/core/archive_file.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quor {
namespace {

namespace fs = std::filesystem;

class ArchiveFileReading : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("quor_archive_file_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(ArchiveFileReading, TheLargestImageIsTheHeaderAndTheMostRecordsAtTheirLimits) {
    EXPECT_EQ(kQuorpakMaxImageBytes, 12ull + 100000ull * (16ull + 2048ull + 536870912ull));
}

void write_bytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// A sound image of two records.
std::vector<std::uint8_t> two_record_image() {
    QuorVfs vfs;
    vfs.insert("a.txt", std::vector<std::uint8_t>(40, 'a'));
    vfs.insert("b/c.bin", std::vector<std::uint8_t>(3, 7));
    return vfs.write_quorpak();
}

void store_u64(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint64_t v) {
    for (int b = 0; b < 8; ++b) bytes[at + b] = static_cast<std::uint8_t>(v >> (8 * b));
}

TEST_F(ArchiveFileReading, ReadsARegularFileWhole) {
    for (const std::vector<std::uint8_t>& bytes :
         {std::vector<std::uint8_t>{'Q', 'U', 'O', 'R', 'P', 'A', 'K', '1', 0, 0, 0, 0}, two_record_image()}) {
        write_bytes(dir_ / "game.quorpak", bytes);
        const ArchiveFileRead r = read_archive_file(dir_ / "game.quorpak");
        ASSERT_TRUE(r.bytes) << r.reason;
        EXPECT_EQ(*r.bytes, bytes);
        EXPECT_EQ(r.reason, "");
    }
}

// The heads of the records are walked against the file's size before anything is allocated: a file whose
// records claim more than it holds is refused with the image reader's own reason.
TEST_F(ArchiveFileReading, AFileWhoseRecordsClaimMoreThanItHoldsIsRefusedBeforeItIsRead) {
    const std::vector<std::uint8_t> sound = two_record_image();
    std::vector<std::uint8_t> truncated(sound.begin(), sound.end() - 1);
    // The first record ("a.txt", 40 bytes) claims 5 GiB, then one byte more than the file holds.
    const std::size_t first_size_at = 12 + 4 + 5;
    std::vector<std::uint8_t> five_gib = sound;
    store_u64(five_gib, first_size_at, 5ull << 30);
    std::vector<std::uint8_t> one_more = sound;
    store_u64(one_more, first_size_at, sound.size() - (first_size_at + 12) + 1);
    std::vector<std::uint8_t> many = sound;
    many[8] = 0xff;  // a count of 255 records in a file of two
    std::vector<std::uint8_t> too_many = sound;
    too_many[10] = 0xff;
    const struct {
        const char* leaf;
        std::vector<std::uint8_t> bytes;
        std::string reason;
    } cases[] = {
        {"empty", {}, "Invalid QUORPAK1 header"},
        {"short", {'Q', 'U', 'O', 'R'}, "Invalid QUORPAK1 header"},
        {"truncated", truncated, "Truncated entry payload for b/c.bin"},
        {"five-gib", five_gib, "Truncated entry payload for a.txt"},
        {"one-byte-over", one_more, "Truncated entry payload for a.txt"},
        {"many", many, "Corrupt entry path length"},
        {"too-many", too_many, "Corrupt QUORPAK1 entry count"},
    };
    for (const auto& c : cases) {
        write_bytes(dir_ / c.leaf, c.bytes);
        const ArchiveFileRead r = read_archive_file(dir_ / c.leaf);
        EXPECT_FALSE(r.bytes) << c.leaf;
        EXPECT_EQ(r.error, ArchiveFileError::NotAnArchive) << c.leaf;
        EXPECT_EQ(r.reason, c.reason) << c.leaf;
        EXPECT_EQ(r.file_bytes, c.bytes.size()) << c.leaf;
        // The image reader, given the same bytes, finds the same defect.
        std::string error;
        EXPECT_FALSE(QuorVfs::read_quorpak(c.bytes, &error)) << c.leaf;
        EXPECT_EQ(error, c.reason) << c.leaf;
    }
    // A 5-GiB file (sparse where the file system allows it) whose header counts 255 records: the third head is
    // zeros, answered from the heads without reading the rest.
    write_bytes(dir_ / "huge-many", many);
    fs::resize_file(dir_ / "huge-many", 5ull << 30);
    const ArchiveFileRead huge = read_archive_file(dir_ / "huge-many");
    EXPECT_FALSE(huge.bytes);
    EXPECT_EQ(huge.reason, "Corrupt entry path length");
    EXPECT_EQ(huge.file_bytes, 5ull << 30);
}

// Bytes after the last record are no part of the archive, as the image reader ignores them: the file reads as
// its records, and what follows them is never read, however large.
TEST_F(ArchiveFileReading, BytesAfterTheLastRecordAreIgnoredAndNeverRead) {
    const std::vector<std::uint8_t> sound = two_record_image();
    std::vector<std::uint8_t> padded_one = sound;
    padded_one.push_back(0);
    std::vector<std::uint8_t> padded = sound;
    padded.resize(sound.size() + 4096, 0x5a);
    const std::vector<std::uint8_t> empty_padded = {'Q', 'U', 'O', 'R', 'P', 'A', 'K', '1', 0, 0, 0, 0, 'x', 'y'};
    const struct {
        const char* leaf;
        std::vector<std::uint8_t> bytes;
        std::size_t records_end;
    } cases[] = {{"one-more", padded_one, sound.size()}, {"padded", padded, sound.size()}, {"empty", empty_padded, 12}};
    for (const auto& c : cases) {
        write_bytes(dir_ / c.leaf, c.bytes);
        const ArchiveFileRead r = read_archive_file(dir_ / c.leaf);
        ASSERT_TRUE(r.bytes) << c.leaf << ": " << r.reason;
        EXPECT_EQ(*r.bytes, std::vector<std::uint8_t>(c.bytes.begin(), c.bytes.begin() + c.records_end)) << c.leaf;
        EXPECT_EQ(r.file_bytes, c.bytes.size()) << c.leaf;
        EXPECT_EQ(r.reason, "") << c.leaf;
        // The image reader takes the whole file alike and says what it passed over.
        QuorpakReadNotes notes;
        const auto whole = QuorVfs::read_quorpak(c.bytes, nullptr, &notes);
        ASSERT_TRUE(whole) << c.leaf;
        EXPECT_EQ(*whole, *QuorVfs::read_quorpak(*r.bytes)) << c.leaf;
        EXPECT_EQ(notes.records_end, c.records_end) << c.leaf;
        EXPECT_EQ(notes.ignored_bytes, c.bytes.size() - c.records_end) << c.leaf;
    }
    // A sound archive at the start of a 5-GiB file: its records are read, the rest never.
    write_bytes(dir_ / "huge", sound);
    fs::resize_file(dir_ / "huge", 5ull << 30);
    const ArchiveFileRead huge = read_archive_file(dir_ / "huge");
    ASSERT_TRUE(huge.bytes) << huge.reason;
    EXPECT_EQ(*huge.bytes, sound);
    EXPECT_EQ(huge.file_bytes, 5ull << 30);
}

TEST_F(ArchiveFileReading, RefusesWhatIsNoRegularFileAtOnceAndWhatIsTooLarge) {
    const fs::path fifo = dir_ / "pipe.quorpak";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A sound archive of exactly 100 bytes: one record of a one-byte path and 71 payload bytes.
    QuorVfs hundred;
    hundred.insert("a", std::vector<std::uint8_t>(71, 'x'));
    write_bytes(dir_ / "big.quorpak", hundred.write_quorpak());
    const fs::path socket_path = dir_ / "socket.quorpak";
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socket_text = socket_path.string();
    ASSERT_LT(socket_text.size(), sizeof address.sun_path);
    std::copy(socket_text.begin(), socket_text.end(), address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const struct {
        fs::path path;
        std::uint64_t limit;
        ArchiveFileError error;
        const char* reason;
    } cases[] = {
        {dir_ / "missing.quorpak", kQuorpakMaxImageBytes, ArchiveFileError::CannotOpen, "No such file or directory"},
        {dir_, kQuorpakMaxImageBytes, ArchiveFileError::NotRegularFile, "is a folder, not an archive file"},
        {fifo, kQuorpakMaxImageBytes, ArchiveFileError::NotRegularFile, "is a FIFO, not an archive file"},
        {"/dev/zero", kQuorpakMaxImageBytes, ArchiveFileError::NotRegularFile, "is a device, not an archive file"},
        {"/dev/null", kQuorpakMaxImageBytes, ArchiveFileError::NotRegularFile, "is a device, not an archive file"},
        {socket_path, kQuorpakMaxImageBytes, ArchiveFileError::NotRegularFile, "is a socket, not an archive file"},
        {dir_ / "big.quorpak", 99, ArchiveFileError::TooLarge, "is larger than an archive can be (100 bytes)"},
    };
    for (const auto& c : cases) {
        // A FIFO without a writer would block a plain open; the read returns at once.
        const ArchiveFileRead r = read_archive_file(c.path, c.limit);
        EXPECT_FALSE(r.bytes) << c.path;
        EXPECT_EQ(r.error, c.error) << c.path;
        EXPECT_EQ(r.reason, c.reason) << c.path;
    }
    ::close(sock);
    const ArchiveFileRead exact = read_archive_file(dir_ / "big.quorpak", 100);
    ASSERT_TRUE(exact.bytes);
    EXPECT_EQ(exact.bytes->size(), 100u);
}

}  // namespace
}  // namespace quor
