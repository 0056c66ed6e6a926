/*
 * Defines the libc calls that change files (open, write, close, rename and so on) in the test
 * program itself, so that each passes through a counter before the real call found by dlsym. A
 * live FaultSteps installs one Watch in g_watch; with none installed the wrappers just forward.
 * Calls that name a path are matched by prefix in path_step, and calls on a descriptor are matched
 * in fd_step against the set that open_through fills. Both end in step_locked, which numbers the
 * step and returns the errno to fail with, or 0. The same g_mutex guards the counters the
 * FaultSteps accessors read.
 */
#include "tests/fault_inject/fault_steps.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>

namespace quor::test {
namespace {

namespace fs = std::filesystem;

struct Watch {
    std::string folder;  // absolute, ends with '/'
    // Steps are numbered from 1, so 0 matches none and the run is merely counted.
    int fail_at = 0;
    FaultRow row{};
    int steps = 0;
    bool failed = false;
    // One entry per counted step, refused ones included: log[i] describes step i + 1.
    std::vector<std::string> log;
    // Filled by open_through after a successful open, emptied by close; it decides which
    // descriptor calls count as steps.
    std::set<int> written_fds;  // descriptors opened for writing below the folder
    std::uint64_t bytes = 0;    // written through the counted calls
};

// Guards the Watch's contents and its lifetime. It is not recursive, so code that holds it must
// not call a wrapped function that takes it again.
std::mutex g_mutex;
// Read without the lock as a quick test for "nothing watched"; before the Watch is used it must be
// loaded again under g_mutex, since the destructor may have deleted it in between.
std::atomic<Watch*> g_watch{nullptr};

// RTLD_NEXT skips this program's own definition; a plain lookup of the name could find the wrapper
// again and recurse without end. Callers keep the result in a static, so each looks its name up
// once.
template <class Fn>
Fn real(const char* name) {
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

// The path behind an open descriptor, read from /proc, or an empty string when the link cannot be
// read. readlink adds no terminator, so the string is built from the returned length.
std::string fd_path(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}

// Makes a call's path absolute by joining text: "x.part" in /tmp/a gives "/tmp/a/x.part". Links
// and ".." are not resolved, while the watched folder is canonical, so a path must be spelled the
// canonical way to match.
std::string at_path(int dirfd, const char* path) {
    if (path == nullptr) return {};
    if (path[0] == '/') return path;
    if (dirfd == AT_FDCWD) {
        char cwd[4096];
        return ::getcwd(cwd, sizeof cwd) ? std::string(cwd) + "/" + path : std::string(path);
    }
    return fd_path(dirfd) + "/" + path;
}

// The error the step must fail with (0: none). `needs_room`: the call takes space on the disk.
int step_locked(Watch& w, const char* call, const std::string& path, bool needs_room) {
    ++w.steps;
    w.log.push_back(std::string(call) + " " + path);
    // With fail_at 3 and a lasting ENOSPC, step 3 fails whatever it is; a later write at step 4
    // fails too, but an unlink at step 5 passes because it needs no room. Without lasting, step 3
    // alone fails.
    const bool hit = w.fail_at > 0 && (w.steps == w.fail_at || (w.row.lasting && needs_room && w.steps > w.fail_at));
    if (!hit) return 0;
    w.failed = true;
    return w.row.error;
}

int path_step(const char* call, int dirfd, const char* path, bool needs_room) {
    if (g_watch.load(std::memory_order_acquire) == nullptr) return 0;
    // Built before the lock is taken, which keeps the path lookup out of the locked section.
    const std::string full = at_path(dirfd, path);
    std::lock_guard lock(g_mutex);
    Watch* w = g_watch.load();
    // The folder ends in '/', so "/tmp/a/" matches "/tmp/a/x" but neither "/tmp/ab/x" nor "/tmp/a"
    // itself: a change to the watched folder's own entry is not a step.
    if (w == nullptr || full.compare(0, w->folder.size(), w->folder) != 0) return 0;
    return step_locked(*w, call, full, needs_room);
}

int fd_step(const char* call, int fd, bool needs_room, bool closing = false) {
    if (g_watch.load(std::memory_order_acquire) == nullptr) return 0;
    std::lock_guard lock(g_mutex);
    Watch* w = g_watch.load();
    if (w == nullptr || w->written_fds.count(fd) == 0) return 0;
    // Dropped even when the step is then refused, because close releases the descriptor either
    // way.
    if (closing) w->written_fds.erase(fd);
    return step_locked(*w, call, fd_path(fd), needs_room);
}

// Adds what a counted call wrote (its result, when it wrote) to the watched folder's bytes.
void count_bytes(int fd, ssize_t written) {
    // A failed call returns here before anything else runs, so the errno the real call set reaches
    // the caller unchanged.
    if (written <= 0 || g_watch.load(std::memory_order_acquire) == nullptr) return;
    std::lock_guard lock(g_mutex);
    if (Watch* w = g_watch.load(); w != nullptr && w->written_fds.count(fd) != 0)
        w->bytes += static_cast<std::uint64_t>(written);
}

// O_RDONLY is 0 on Linux and has no bit to test, so a plain read leaves every one of these bits
// clear.
bool opens_for_writing(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0; }

using OpenAtFn = int (*)(int, const char*, int, ...);

// Shared by the four open wrappers. Opens for reading are forwarded uncounted, and their
// descriptors stay out of written_fds.
int open_through(const char* real_name, int dirfd, const char* path, int flags, mode_t mode) {
    static const auto real_openat = real<OpenAtFn>("openat");
    static const auto real_openat64 = real<OpenAtFn>("openat64");
    const OpenAtFn fn = std::string_view(real_name) == "openat64" && real_openat64 ? real_openat64 : real_openat;
    if (!opens_for_writing(flags)) return fn(dirfd, path, flags, mode);
    // Asked before the real open, so a refused step neither creates nor truncates the file. Only
    // an open with O_CREAT counts as needing room.
    if (const int e = path_step("open", dirfd, path, (flags & O_CREAT) != 0)) {
        errno = e;
        return -1;
    }
    const int fd = fn(dirfd, path, flags, mode);
    // The lock was released during the real open, so the watch is looked up afresh before the
    // descriptor is recorded.
    if (fd >= 0 && g_watch.load() != nullptr) {
        const std::string full = at_path(dirfd, path);
        std::lock_guard lock(g_mutex);
        if (Watch* w = g_watch.load(); w != nullptr && full.compare(0, w->folder.size(), w->folder) == 0)
            w->written_fds.insert(fd);
    }
    return fd;
}

// Reads the optional third argument of open; without one of these flags it is left unread and the
// mode is 0.
mode_t mode_argument(int flags, va_list args) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, unsigned)) : 0;
}

}  // namespace

// The Watch is filled in completely before it is published, so a wrapper on another thread cannot
// see it half set.
FaultSteps::FaultSteps(const fs::path& folder, int fail_at, FaultRow row) {
    auto* w = new Watch;
    w->folder = fs::weakly_canonical(folder).string();
    // The closing slash makes the prefix tests stop at a whole folder name.
    if (w->folder.empty() || w->folder.back() != '/') w->folder += '/';
    w->fail_at = fail_at;
    w->row = row;
    std::lock_guard lock(g_mutex);
    g_watch.store(w, std::memory_order_release);
}

// Unpublishing and deleting happen under one lock: a wrapper that passed the quick test earlier
// then loads null and forwards its call.
FaultSteps::~FaultSteps() {
    std::lock_guard lock(g_mutex);
    delete g_watch.exchange(nullptr);
}

// Like the other accessors, this reads the installed Watch without a null test, so it relies on
// there being one FaultSteps at a time.
int FaultSteps::steps() const {
    std::lock_guard lock(g_mutex);
    return g_watch.load()->steps;
}

bool FaultSteps::failed() const {
    std::lock_guard lock(g_mutex);
    return g_watch.load()->failed;
}

std::uint64_t FaultSteps::bytes_written() const {
    std::lock_guard lock(g_mutex);
    return g_watch.load()->bytes;
}

// Returns a copy made under the lock, which outlives this object.
std::vector<std::string> FaultSteps::log() const {
    std::lock_guard lock(g_mutex);
    return g_watch.load()->log;
}

// Times are left out, so a file rewritten with the same bytes and mode lists the same. The mode is
// printed in decimal: 0600 shows as 384. The root's own entry is not listed.
std::map<std::string, std::string> folder_listing(const fs::path& root) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        // Looks at the link itself, so a link is listed by its target's name and a dangling one
        // raises no error.
        const fs::file_status st = fs::symlink_status(e.path());
        std::string what = "type " + std::to_string(static_cast<int>(st.type())) + ", mode " +
                           std::to_string(static_cast<unsigned>(st.permissions()));
        if (fs::is_symlink(st)) what += ", to " + fs::read_symlink(e.path()).string();
        if (fs::is_regular_file(st)) {
            std::ifstream in(e.path(), std::ios::binary);
            what += ", bytes " + std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        out[e.path().lexically_relative(root).generic_string()] = what;
    }
    return out;
}

}  // namespace quor::test

using quor::test::count_bytes;
using quor::test::fd_step;
using quor::test::open_through;
using quor::test::path_step;

// The calls the kit stands in front of. Each one that is a step below the watched folder may fail; every other
// call goes straight through.
extern "C" {

// Goes through openat with AT_FDCWD, which resolves a relative path from the current directory
// just as open does.
int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = quor::test::mode_argument(flags, args);
    va_end(args);
    return open_through("openat", AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = quor::test::mode_argument(flags, args);
    va_end(args);
    return open_through("openat64", AT_FDCWD, path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = quor::test::mode_argument(flags, args);
    va_end(args);
    return open_through("openat", dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = quor::test::mode_argument(flags, args);
    va_end(args);
    return open_through("openat64", dirfd, path, flags, mode);
}

ssize_t write(int fd, const void* bytes, size_t size) {
    static const auto fn = quor::test::real<ssize_t (*)(int, const void*, size_t)>("write");
    // An empty write changes nothing and is forwarded without taking a step number.
    if (size > 0) {
        if (const int e = fd_step("write", fd, true)) {
            errno = e;
            return -1;
        }
    }
    const ssize_t n = fn(fd, bytes, size);
    // Counts what the call returned rather than size, since a write may be short.
    count_bytes(fd, n);
    return n;
}

// A sync below the watched folder is counted but not done: the tests need no durability, and the disk's flush is most
// of a save's time.
int fsync(int fd) {
    static const auto fn = quor::test::real<int (*)(int)>("fsync");
    if (quor::test::g_watch.load(std::memory_order_acquire) != nullptr) {
        std::lock_guard lock(quor::test::g_mutex);
        if (quor::test::Watch* w = quor::test::g_watch.load(); w != nullptr) {
            // The added slash lets the watched folder's own descriptor match the prefix: "/tmp/a"
            // becomes "/tmp/a/". It is cut off again for the log.
            const std::string path = quor::test::fd_path(fd) + "/";
            if (w->written_fds.count(fd) != 0) {
                if (const int e = quor::test::step_locked(*w, "fsync", path.substr(0, path.size() - 1), true)) {
                    errno = e;
                    return -1;
                }
                return 0;
            }
            // Descriptors not opened for writing under the watch, such as a folder's, report
            // success without being counted.
            if (path.compare(0, w->folder.size(), w->folder) == 0) return 0;  // the folder itself or one below
        }
    }
    return fn(fd);
}

int close(int fd) {
    static const auto fn = quor::test::real<int (*)(int)>("close");
    // Runs before the real close, since once that returns another thread may be given the same
    // number, and erasing it then would lose the new file.
    const int e = fd_step("close", fd, false, true);
    // The descriptor is closed even when the step is refused, so an injected failure leaks
    // nothing.
    const int r = fn(fd);
    if (e != 0) {
        errno = e;
        return -1;
    }
    return r;
}

// The output descriptor decides whether this is a step; reading from a watched file does not
// count. A last call that copies 0 bytes is still a step.
ssize_t sendfile(int out_fd, int in_fd, off_t* offset, size_t count) noexcept {
    static const auto fn = quor::test::real<ssize_t (*)(int, int, off_t*, size_t)>("sendfile");
    if (const int e = fd_step("sendfile", out_fd, true)) {
        errno = e;
        return -1;
    }
    const ssize_t n = fn(out_fd, in_fd, offset, count);
    count_bytes(out_fd, n);
    return n;
}

ssize_t copy_file_range(int in_fd, off_t* in_off, int out_fd, off_t* out_off, size_t len, unsigned flags) {
    static const auto fn =
        quor::test::real<ssize_t (*)(int, off_t*, int, off_t*, size_t, unsigned)>("copy_file_range");
    if (const int e = fd_step("copy_file_range", out_fd, true)) {
        errno = e;
        return -1;
    }
    const ssize_t n = fn(in_fd, in_off, out_fd, out_off, len, flags);
    count_bytes(out_fd, n);
    return n;
}

// Judged by the new name, where the entry is made; it needs room, so a disk that stays full
// refuses it.
int link(const char* from, const char* to) noexcept {
    static const auto fn = quor::test::real<int (*)(const char*, const char*)>("link");
    if (const int e = path_step("link", AT_FDCWD, to, true)) {
        errno = e;
        return -1;
    }
    return fn(from, to);
}

// A relative new name is resolved from to_dir, and the log shows it as "link", as for link itself.
int linkat(int from_dir, const char* from, int to_dir, const char* to, int flags) noexcept {
    static const auto fn = quor::test::real<int (*)(int, const char*, int, const char*, int)>("linkat");
    if (const int e = path_step("link", to_dir, to, true)) {
        errno = e;
        return -1;
    }
    return fn(from_dir, from, to_dir, to, flags);
}

// The target is mere text here and is not matched; the place of the new link is.
int symlink(const char* target, const char* path) noexcept {
    static const auto fn = quor::test::real<int (*)(const char*, const char*)>("symlink");
    if (const int e = path_step("symlink", AT_FDCWD, path, true)) {
        errno = e;
        return -1;
    }
    return fn(target, path);
}

// Judged by the destination, so moving a file out of the watched folder is not a step. It needs no
// room and can succeed on a disk that stays full.
int rename(const char* from, const char* to) noexcept {
    static const auto fn = quor::test::real<int (*)(const char*, const char*)>("rename");
    if (const int e = path_step("rename", AT_FDCWD, to, false)) {
        errno = e;
        return -1;
    }
    return fn(from, to);
}

int renameat(int from_dir, const char* from, int to_dir, const char* to) noexcept {
    static const auto fn = quor::test::real<int (*)(int, const char*, int, const char*)>("renameat");
    if (const int e = path_step("rename", to_dir, to, false)) {
        errno = e;
        return -1;
    }
    return fn(from_dir, from, to_dir, to);
}

// Needs no room, so a writer can still remove its temporary after a lasting full disk has refused
// a write.
int unlink(const char* path) noexcept {
    static const auto fn = quor::test::real<int (*)(const char*)>("unlink");
    if (const int e = path_step("unlink", AT_FDCWD, path, false)) {
        errno = e;
        return -1;
    }
    return fn(path);
}

// Also removes folders when given AT_REMOVEDIR; both uses are logged as "unlink".
int unlinkat(int dirfd, const char* path, int flags) noexcept {
    static const auto fn = quor::test::real<int (*)(int, const char*, int)>("unlinkat");
    if (const int e = path_step("unlink", dirfd, path, false)) {
        errno = e;
        return -1;
    }
    return fn(dirfd, path, flags);
}

int rmdir(const char* path) noexcept {
    static const auto fn = quor::test::real<int (*)(const char*)>("rmdir");
    if (const int e = path_step("rmdir", AT_FDCWD, path, false)) {
        errno = e;
        return -1;
    }
    return fn(path);
}

// Logged under its own name, whether the path is a file or an empty folder.
int remove(const char* path) noexcept {
    static const auto fn = quor::test::real<int (*)(const char*)>("remove");
    if (const int e = path_step("remove", AT_FDCWD, path, false)) {
        errno = e;
        return -1;
    }
    return fn(path);
}

// A new folder takes space, so later calls fail too once a lasting fault has been met.
int mkdir(const char* path, mode_t mode) noexcept {
    static const auto fn = quor::test::real<int (*)(const char*, mode_t)>("mkdir");
    if (const int e = path_step("mkdir", AT_FDCWD, path, true)) {
        errno = e;
        return -1;
    }
    return fn(path, mode);
}

int chmod(const char* path, mode_t mode) noexcept {
    static const auto fn = quor::test::real<int (*)(const char*, mode_t)>("chmod");
    if (const int e = path_step("chmod", AT_FDCWD, path, false)) {
        errno = e;
        return -1;
    }
    return fn(path, mode);
}

// The standard library's file copy gives its copy the source's mode through the open descriptor.
int fchmod(int fd, mode_t mode) noexcept {
    static const auto fn = quor::test::real<int (*)(int, mode_t)>("fchmod");
    if (const int e = fd_step("chmod", fd, false)) {
        errno = e;
        return -1;
    }
    return fn(fd, mode);
}

// Logged as "chmod", like chmod and fchmod, so the log does not tell which of the three was
// called.
int fchmodat(int dirfd, const char* path, mode_t mode, int flags) noexcept {
    static const auto fn = quor::test::real<int (*)(int, const char*, mode_t, int)>("fchmodat");
    if (const int e = path_step("chmod", dirfd, path, false)) {
        errno = e;
        return -1;
    }
    return fn(dirfd, path, mode, flags);
}

}  // extern "C"
