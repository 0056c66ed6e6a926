#include "engine/core/file_beneath.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/openat2.h>
#include <sys/syscall.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

namespace quor {
namespace {

constexpr int kBeneathReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
// A folder on the way is only looked through, never read.
#if defined(O_PATH)
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
#elif defined(O_SEARCH)
constexpr int kFolderFlags = O_SEARCH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
#else
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
#endif
// As many links as the system itself follows in one name.
constexpr int kMaxLinks = 40;

// The checks of the name itself, before anything is opened: false with errno set.
bool name_allowed(std::string_view relative) {
    if (relative.find('\0') != std::string_view::npos) {
        errno = EINVAL;  // the system would read the name only up to it
        return false;
    }
    if (relative.empty()) {
        errno = ENOENT;
        return false;
    }
    if (relative.size() >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return false;
    }
    for (std::size_t at = 0; at < relative.size();) {
        const std::size_t slash = std::min(relative.find('/', at), relative.size());
        if (slash - at > NAME_MAX) {
            errno = ENAMETOOLONG;
            return false;
        }
        at = slash + 1;
    }
    if (relative.front() == '/') {
        errno = EXDEV;  // a name from the top of the file system is never beneath the folder
        return false;
    }
    return true;
}

int open_retrying(int dir, const char* name, int flags) {
    for (;;) {
        const int fd = ::openat(dir, name, flags);
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

// The next element of `text` from `at` (repeated "/" skipped): its name, and whether a "/" follows it.
struct Element {
    std::string_view name;
    bool folder_wanted = false;
};
Element next_element(std::string_view text, std::size_t& at) {
    while (at < text.size() && text[at] == '/') ++at;
    const std::size_t end = std::min(text.find('/', at), text.size());
    Element e{text.substr(at, end - at), end < text.size()};
    at = end;
    return e;
}

// One open by the rule, from the folder `root_`. Inside, it stands in one folder at a time (`here_`) and
// knows the names of the folders between the root and there, all entered without following a link: ".."
// goes back by those names from the root, so no folder moved elsewhere meanwhile can lead above the root.
// Above the root or beside it (`outside_`) it only looks through folders, opening nothing else, and is
// inside again where it enters the root itself, known by its device and inode.
class BeneathWalk {
public:
    explicit BeneathWalk(int root) : root_(root) {}
    ~BeneathWalk() { leave(); }
    BeneathWalk(const BeneathWalk&) = delete;
    BeneathWalk& operator=(const BeneathWalk&) = delete;

    int open(std::string_view relative) {
        std::string rest(relative);
        std::size_t at = 0;
        int links = 0;
        for (;;) {
            const Element e = next_element(rest, at);
            // Nothing left: the name ends at the folder it stands in ("sub/", ".", a link to a folder).
            if (e.name.empty()) return outside_ ? refused_outside() : open_retrying(here_, ".", kBeneathReadFlags);
            if (e.name == ".") continue;
            if (e.name == "..") {
                if (!up()) return -1;
                continue;
            }
            const std::string name(e.name);
            // Outside, only a folder is opened: what is there is never read, nor a device's driver woken.
            const int flags = e.folder_wanted || outside_ ? kFolderFlags : kBeneathReadFlags | O_NOFOLLOW;
            const int fd = open_retrying(here_, name.c_str(), flags);
            if (fd >= 0) {
                if (!outside_ && !e.folder_wanted) return fd;
                enter(fd, name);
                continue;
            }
            // A link there fails the open (ELOOP, or ENOTDIR where a folder is wanted): read it.
            const int err = errno;
            if (err != ELOOP && err != ENOTDIR) return outside_ ? refused_outside() : -1;
            char target[PATH_MAX];
            const ssize_t n = ::readlinkat(here_, name.c_str(), target, sizeof target);
            if (n < 0) {
                if (outside_) return refused_outside();
                // No link, or no more: ELOOP means one was there a moment ago, so the element is tried again.
                if (errno != EINVAL) return -1;
                if (err == ELOOP && ++links <= kMaxLinks) {
                    at = static_cast<std::size_t>(e.name.data() - rest.data());
                    continue;
                }
                errno = err;
                return -1;
            }
            if (static_cast<std::size_t>(n) >= sizeof target) {
                if (outside_) return refused_outside();
                errno = ENAMETOOLONG;
                return -1;
            }
            // Too many links: a loop, told only of links inside.
            if (++links > kMaxLinks) {
                if (outside_) return refused_outside();
                errno = ELOOP;
                return -1;
            }
            // A mount that follows no link refuses this one as the system does.
            if (follows_no_link(here_)) {
                errno = outside_ ? EXDEV : ELOOP;
                return -1;
            }
            const std::string_view link(target, static_cast<std::size_t>(n));
            if (link.empty()) {
                errno = outside_ ? EXDEV : ENOENT;
                return -1;
            }
            if (link.front() == '/' && !top()) return -1;
            // The link's target takes its place in the name, walked on from the folder that holds it.
            rest = std::string(link).append(rest, at, std::string::npos);
            at = 0;
        }
    }

private:
    // Whether links on the mount that holds `folder` are refused by the system (a "nosymfollow" mount).
    static bool follows_no_link(int folder) {
#if defined(__linux__)
        constexpr unsigned long kNoSymfollow = 0x2000;  // the kernel's flag, named by newer C libraries only
        struct statvfs st{};
        return ::fstatvfs(folder, &st) == 0 && (st.f_flag & kNoSymfollow) != 0;
#else
        (void)folder;
        return false;
#endif
    }

    // Whatever a name reaches or fails outside the root is refused alike: nothing is told about it.
    static int refused_outside() {
        errno = EXDEV;
        return -1;
    }

    bool is_root(int fd) {
        if (!root_known_) {
            if (::fstat(root_, &root_st_) != 0) return false;
            root_known_ = true;
        }
        struct stat st{};
        return ::fstat(fd, &st) == 0 && st.st_dev == root_st_.st_dev && st.st_ino == root_st_.st_ino;
    }

    // Steps into the folder `fd` opened from here (named `name`), or, from outside, back into the root.
    void enter(int fd, std::string name) {
        if (outside_ && is_root(fd)) {
            ::close(fd);
            leave();
            return;
        }
        if (here_ != root_) ::close(here_);
        here_ = fd;
        if (!outside_) path_.push_back(std::move(name));
    }

    // Back at the root.
    void leave() {
        if (here_ != root_) ::close(here_);
        here_ = root_;
        path_.clear();
        outside_ = false;
    }

    // Outside, in the folder `fd`, unless it is the root.
    void go_outside(int fd) {
        leave();
        if (is_root(fd)) {
            ::close(fd);
            return;
        }
        here_ = fd;
        outside_ = true;
    }

    // At the top of the file system, where an absolute link's target begins.
    bool top() {
        const int fd = open_retrying(AT_FDCWD, "/", kFolderFlags);
        if (fd < 0) return false;
        go_outside(fd);
        return true;
    }

    // One folder up. Inside, the folders down to it are entered again by their names from the root; above
    // the root the walk goes on outside.
    bool up() {
        if (outside_ || path_.empty()) {
            const int fd = open_retrying(here_, "..", kFolderFlags);
            if (fd < 0) {
                if (outside_) errno = EXDEV;
                return false;
            }
            if (outside_) enter(fd, {});
            else go_outside(fd);
            return true;
        }
        std::vector<std::string> names = std::move(path_);
        names.pop_back();
        leave();
        for (std::string& name : names) {
            const int fd = open_retrying(here_, name.c_str(), kFolderFlags);
            if (fd < 0) return false;
            enter(fd, std::move(name));
        }
        return true;
    }

    int root_;
    int here_ = root_;
    bool outside_ = false;
    std::vector<std::string> path_;
    struct stat root_st_{};
    bool root_known_ = false;
};

#if defined(__linux__)
// Whether the system has refused openat2 as unknown (an older kernel, or a filter that forbids it).
std::atomic<bool> g_no_openat2{false};
#endif

}  // namespace

int open_beneath_by_walk(int folder_fd, std::string_view relative) {
    if (folder_fd < 0) {
        errno = EBADF;
        return -1;
    }
    if (!name_allowed(relative)) return -1;
    int fd = -1, err = 0;
    {
        BeneathWalk walk(folder_fd);
        fd = walk.open(relative);
        err = errno;
    }
    errno = err;  // the walk's folders closed after its answer
    return fd;
}

int open_beneath(int folder_fd, std::string_view relative) {
    if (folder_fd < 0) {
        errno = EBADF;
        return -1;
    }
    if (!name_allowed(relative)) return -1;
#if defined(__linux__)
    if (!g_no_openat2.load(std::memory_order_relaxed)) {
        const std::string path(relative);
        open_how how{};
        how.flags = static_cast<std::uint64_t>(kBeneathReadFlags);
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
        // EAGAIN: a rename raced the resolution; the system asks for another try.
        for (int attempt = 0; attempt < 4; ++attempt) {
            const long fd = ::syscall(SYS_openat2, folder_fd, path.c_str(), &how, sizeof how);
            if (fd >= 0) return static_cast<int>(fd);
            if (errno == EINTR || errno == EAGAIN) continue;
            if (errno == ENOSYS) g_no_openat2.store(true, std::memory_order_relaxed);
            // A system without it or a filter that refuses it, and a way that leaves the folder (".." above
            // it, an absolute link), which may come back inside: the walk answers. Any other answer, ELOOP
            // too (a long chain, a mount that follows no link), is the walk's as well.
            else if (errno != EPERM && errno != E2BIG && errno != EXDEV) return -1;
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
