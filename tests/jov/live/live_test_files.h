// Files for the live-game server's tests whose pages must be in memory or not.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace quor::jov::live_test {

// Writes `bytes` to `path` (its folders made) synced, so that its pages can be dropped from memory.
inline bool write_synced(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && written && synced;
}

// Drops the file's pages from memory (`length` bytes from `at`, 0: to its end) where the system keeps them
// for a disk (a file system in memory keeps them: the file is then only read as ever).
inline void drop_pages(const std::filesystem::path& path, off_t at = 0, off_t length = 0) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::posix_fadvise(fd, at, length, POSIX_FADV_DONTNEED);
    ::close(fd);
}

}  // namespace quor::jov::live_test
