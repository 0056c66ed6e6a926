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
