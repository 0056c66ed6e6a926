#include "engine/core/file_beneath.h"

#include <fcntl.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/openat2.h>
#include <sys/syscall.h>
#endif

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

namespace quor {
namespace {

constexpr int kBeneathReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// The names of a relative path, or false (errno set) when one of them is ".." or there is none.
bool beneath_names(std::string_view relative, std::vector<std::string_view>& names) {
    names.clear();
    while (!relative.empty()) {
        const auto slash = relative.find('/');
        const std::string_view name = relative.substr(0, slash);
        relative = slash == std::string_view::npos ? std::string_view() : relative.substr(slash + 1);
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            errno = EXDEV;
            return false;
        }
        names.push_back(name);
    }
    if (names.empty()) errno = ENOENT;
    return !names.empty();
}

int open_retrying(int dir, const std::string& name, int flags) {
    for (;;) {
        const int fd = ::openat(dir, name.c_str(), flags);
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

#if defined(__linux__)
// Whether the system has refused openat2 as unknown (an older kernel, or a filter that forbids it).
std::atomic<bool> g_no_openat2{false};
#endif

}  // namespace

int open_beneath_by_walk(int folder_fd, std::string_view relative) {
    std::vector<std::string_view> names;
    if (folder_fd < 0) {
        errno = EBADF;
        return -1;
    }
    if (!beneath_names(relative, names)) return -1;
    int dir = folder_fd;
    for (std::size_t k = 0; k + 1 < names.size(); ++k) {
        const int next = open_retrying(dir, std::string(names[k]), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int err = errno;
        if (dir != folder_fd) ::close(dir);
        if (next < 0) {
            errno = err;
            return -1;
        }
        dir = next;
    }
    const int fd = open_retrying(dir, std::string(names.back()), kBeneathReadFlags | O_NOFOLLOW);
    const int err = errno;
    if (dir != folder_fd) ::close(dir);
    errno = err;
    return fd;
}

int open_beneath(int folder_fd, std::string_view relative) {
#if defined(__linux__)
    std::vector<std::string_view> names;
    if (folder_fd < 0) {
        errno = EBADF;
        return -1;
    }
    if (!beneath_names(relative, names)) return -1;
    if (!g_no_openat2.load(std::memory_order_relaxed)) {
        std::string path;
        for (const std::string_view name : names) {
            if (!path.empty()) path.push_back('/');
            path.append(name);
        }
        open_how how{};
        how.flags = static_cast<std::uint64_t>(kBeneathReadFlags);
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
        // EAGAIN: a rename raced the resolution; the system asks for another try.
        for (int attempt = 0; attempt < 4; ++attempt) {
            const long fd = ::syscall(SYS_openat2, folder_fd, path.c_str(), &how, sizeof how);
            if (fd >= 0) return static_cast<int>(fd);
            if (errno == EINTR || errno == EAGAIN) continue;
            // A system without it, or a filter that refuses it: the walk answers instead.
            if (errno == ENOSYS) g_no_openat2.store(true, std::memory_order_relaxed);
            else if (errno != EPERM && errno != E2BIG) return -1;
            break;
        }
    }
#endif
    return open_beneath_by_walk(folder_fd, relative);
}

int open_beneath(const std::filesystem::path& folder, std::string_view relative) {
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return -1;
    const int fd = open_beneath(dir, relative);
    const int err = errno;
    ::close(dir);
    errno = err;
    return fd;
}

}  // namespace quor
