#include "engine/core/archive_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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

TEST_F(ArchiveFileReading, ReadsARegularFileWhole) {
    const std::vector<std::uint8_t> bytes = {'Q', 'U', 'O', 'R', 'P', 'A', 'K', '1', 0, 0, 0, 0, 0xff};
    std::ofstream(dir_ / "game.quorpak", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const ArchiveFileRead r = read_archive_file(dir_ / "game.quorpak");
    ASSERT_TRUE(r.bytes) << r.reason;
    EXPECT_EQ(*r.bytes, bytes);
    EXPECT_EQ(r.reason, "");
    std::ofstream(dir_ / "empty.quorpak", std::ios::binary);
    const ArchiveFileRead empty = read_archive_file(dir_ / "empty.quorpak");
    ASSERT_TRUE(empty.bytes);
    EXPECT_TRUE(empty.bytes->empty());
}

TEST_F(ArchiveFileReading, RefusesWhatIsNoRegularFileAtOnceAndWhatIsTooLarge) {
    const fs::path fifo = dir_ / "pipe.quorpak";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(dir_ / "big.quorpak", std::ios::binary) << std::string(100, 'x');
    const struct {
        fs::path path;
        std::uint64_t limit;
        ArchiveFileError error;
        const char* reason;
    } cases[] = {
        {dir_ / "missing.quorpak", kQuorpakMaxImageBytes, ArchiveFileError::CannotOpen, "No such file or directory"},
        {dir_, kQuorpakMaxImageBytes, ArchiveFileError::CannotOpen, "is a folder"},
        {fifo, kQuorpakMaxImageBytes, ArchiveFileError::NotRegularFile, "not a regular file"},
        {"/dev/zero", kQuorpakMaxImageBytes, ArchiveFileError::NotRegularFile, "not a regular file"},
        {"/dev/null", kQuorpakMaxImageBytes, ArchiveFileError::NotRegularFile, "not a regular file"},
        {dir_ / "big.quorpak", 99, ArchiveFileError::TooLarge, "larger than an archive can be (100 bytes)"},
    };
    for (const auto& c : cases) {
        // A FIFO without a writer would block a plain open; the read returns at once.
        const ArchiveFileRead r = read_archive_file(c.path, c.limit);
        EXPECT_FALSE(r.bytes) << c.path;
        EXPECT_EQ(r.error, c.error) << c.path;
        EXPECT_EQ(r.reason, c.reason) << c.path;
    }
    const ArchiveFileRead exact = read_archive_file(dir_ / "big.quorpak", 100);
    ASSERT_TRUE(exact.bytes);
    EXPECT_EQ(exact.bytes->size(), 100u);
}

}  // namespace
}  // namespace quor
