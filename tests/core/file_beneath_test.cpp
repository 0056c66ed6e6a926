// Opening beneath a folder: a file, a folder or a FIFO inside it opens without waiting; no link out of it,
// absolute link or ".." is ever followed, and the walk follows no link at all.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/file_beneath.h"

namespace quor {
namespace {

namespace fs = std::filesystem;

class FileBeneath : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = fs::temp_directory_path() / ("quor_beneath_" + std::to_string(::getpid()));
        fs::remove_all(base_);
        fs::create_directories(base_ / "served" / "sub");
        fs::create_directories(base_ / "outside");
        std::ofstream(base_ / "served" / "a.txt") << "inside a";
        std::ofstream(base_ / "served" / "sub" / "b.txt") << "inside b";
        std::ofstream(base_ / "outside" / "secret") << "outside";
        ASSERT_EQ(::mkfifo((base_ / "served" / "fifo").c_str(), 0600), 0);
        fs::create_symlink(base_ / "outside" / "secret", base_ / "served" / "absolute_link");
        fs::create_symlink("../outside/secret", base_ / "served" / "link_out");
        fs::create_symlink("a.txt", base_ / "served" / "link_in");
        fs::create_symlink("../outside", base_ / "served" / "folder_out");
        fs::create_symlink("sub", base_ / "served" / "folder_in");
        folder_ = ::open((base_ / "served").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(folder_, 0);
    }
    void TearDown() override {
        if (folder_ >= 0) ::close(folder_);
        fs::remove_all(base_);
    }
    fs::path base_;
    int folder_ = -1;
};

// What one open gave: the kind of what opened and its first bytes, or "refused".
std::string opened(int fd) {
    if (fd < 0) return "refused";
    struct stat st {};
    std::string what = "?";
    if (::fstat(fd, &st) == 0) {
        if (S_ISFIFO(st.st_mode)) what = "fifo";
        else if (S_ISDIR(st.st_mode)) what = "folder";
        else if (S_ISREG(st.st_mode)) {
            char buf[32];
            const ssize_t n = ::read(fd, buf, sizeof buf);
            what = "file:" + std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
        }
    }
    ::close(fd);
    return what;
}

TEST_F(FileBeneath, OpensOnlyWhatLiesInsideAndNeverWaits) {
    const struct {
        const char* relative;
        const char* beneath;  // open_beneath
        const char* walk;     // open_beneath_by_walk
    } rows[] = {
        {"a.txt", "file:inside a", "file:inside a"},
        {"sub/b.txt", "file:inside b", "file:inside b"},
        {"./sub//b.txt", "file:inside b", "file:inside b"},
        {"sub", "folder", "folder"},
        {"fifo", "fifo", "fifo"},  // opened at once, no writer needed
        {"absolute_link", "refused", "refused"},
        {"link_out", "refused", "refused"},
        {"folder_out/secret", "refused", "refused"},
        {"../outside/secret", "refused", "refused"},
        {"sub/../../outside/secret", "refused", "refused"},
        {"link_in", "file:inside a", "refused"},          // a link that stays inside is followed by openat2 only
        {"folder_in/b.txt", "file:inside b", "refused"},  // the walk follows no link at all
        {"missing", "refused", "refused"},
        {"sub/missing/x", "refused", "refused"},
        {"a.txt/x", "refused", "refused"},
        {"", "refused", "refused"},
        {"/", "refused", "refused"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(opened(open_beneath(folder_, row.relative)), row.beneath) << row.relative;
        EXPECT_EQ(opened(open_beneath_by_walk(folder_, row.relative)), row.walk) << row.relative;
        EXPECT_EQ(opened(open_beneath(base_ / "served", row.relative)), row.beneath) << row.relative;
    }
}

TEST_F(FileBeneath, EachRefusalNamesItsCause) {
    errno = 0;
    EXPECT_LT(open_beneath(folder_, "folder_out/secret"), 0);
    EXPECT_TRUE(errno == EXDEV || errno == ELOOP) << errno;
    EXPECT_LT(open_beneath(folder_, "missing"), 0);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_LT(open_beneath(-1, "a.txt"), 0);
    EXPECT_EQ(errno, EBADF);
    EXPECT_LT(open_beneath(base_ / "served" / "a.txt", "x"), 0);  // not a folder
    EXPECT_EQ(errno, ENOTDIR);
    EXPECT_LT(open_beneath(base_ / "served" / "fifo", "x"), 0);   // and a FIFO as the folder holds nothing
    EXPECT_EQ(errno, ENOTDIR);
}

}  // namespace
}  // namespace quor
