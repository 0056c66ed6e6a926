#include "engine/core/atomic_file.h"

#include "engine/core/text_util.h"

#include <atomic>
#include <cerrno>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quor {

bool write_all(int fd, const void* bytes, std::size_t size) {
    const auto* data = static_cast<const std::uint8_t*>(bytes);
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {  // no progress and no error: nothing more fits
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

namespace {

std::string errno_message(int err) { return std::error_code(err, std::generic_category()).message(); }

// "<what>: <file>: <why>", the file shown as every path in a line is.
void set_reason_text(std::string* error, std::string_view what, std::string_view file, std::string_view why) {
    if (error) *error = std::string(what) + ": " + detail::echoed_path(file, detail::kNoQuote) + ": " + std::string(why);
}

// "<what>: <file>: <the system's reason>".
void set_reason(std::string* error, std::string_view what, std::string_view file, int err) {
    set_reason_text(error, what, file, errno_message(err));
}

// Only a regular file or a link (the link itself, never what it leads to) is replaced, and nothing at all takes the
// place of nothing. A folder, a FIFO, a socket or a device node stands for more than bytes: it is refused, with
// "Atomic rename failed: <path>: " and the system's words for a folder, "not a regular file" for the others. The
// check reads the entry (lstat) and never opens it, so a FIFO nobody reads cannot hold the writer.
bool refuse_unless_replaceable(std::string* error, const std::string& target) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) return false;  // nothing there, or a reason the write meets itself
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return false;
    if (S_ISDIR(st.st_mode)) set_reason(error, "Atomic rename failed", target, EISDIR);
    else set_reason_text(error, "Atomic rename failed", target, "not a regular file");
    return true;
}

bool fsync_retry(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced does not fail the write.
void sync_folder(const std::filesystem::path& folder) {
    const std::string name = folder.empty() ? std::string(".") : folder.string();
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)fsync_retry(fd);
    ::close(fd);
}

bool all_digits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Removes the temporaries "<name>.<pid>.<n>.part" beside the target that writers which have ended left behind
// (killed mid-save). A temporary of a process still running, this one included, is never touched.
void sweep_ended_writers(const std::filesystem::path& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return;
    const std::string prefix = name + ".";
    const pid_t self = ::getpid();
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view entry = e->d_name;
        if (entry.size() <= prefix.size() + 5 || entry.substr(0, prefix.size()) != prefix ||
            entry.substr(entry.size() - 5) != ".part")
            continue;
        const std::string_view middle = entry.substr(prefix.size(), entry.size() - prefix.size() - 5);
        const auto dot = middle.find('.');
        if (dot == std::string_view::npos || dot > 9 || !all_digits(middle.substr(0, dot)) ||
            !all_digits(middle.substr(dot + 1)))
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(std::string(middle.substr(0, dot))));
        if (pid <= 0 || pid == self || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        ::unlinkat(::dirfd(dir), e->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace

bool atomic_write_content(const std::filesystem::path& path, const AtomicContent& content,
                          std::string* error) {
    const std::string target = path.string();
    if (refuse_unless_replaceable(error, target)) return false;
    const std::filesystem::path parent = path.parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(parent, ec);
        if (ec) {
            set_reason(error, "Failed to create parent directory", path.string(), ec.value());
            return false;
        }
    }

    // A temporary of this writer's own: several threads or processes may save one file at once, and none of
    // them ever opens, writes or removes another one's temporary. A name already taken (a crash's leftover,
    // or a link planted there) is left alone and the next one tried.
    static std::atomic<std::uint64_t> counter{0};
    const std::string stem = target + "." + std::to_string(::getpid()) + ".";
    std::string temp;
    int fd = -1;
    int open_error = 0;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = stem + std::to_string(counter.fetch_add(1, std::memory_order_relaxed)) + ".part";
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        open_error = fd < 0 ? errno : 0;
        if (fd < 0 && errno != EEXIST && errno != EINTR) break;
    }
    if (fd < 0) {
        set_reason(error, "Failed to open temporary file", temp, open_error);
        return false;
    }

    // Delayed write errors surface at fsync or close; either one fails the write. The first failure's reason
    // is the one given (a full disk, a quota, an input/output error).
    // A content that failed on its own side (-1) has said why.
    int failure = content(fd);
    if (!fsync_retry(fd) && failure == 0) failure = errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure != 0) {
        ::unlink(temp.c_str());
        if (failure > 0) set_reason(error, "Write failed for", target, failure);
        return false;
    }

    // Checked again just before the rename: what another process put at the path meanwhile is not replaced either.
    if (refuse_unless_replaceable(error, target)) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        set_reason(error, "Atomic rename failed", target, err);
        return false;
    }
    sync_folder(parent);
    sweep_ended_writers(parent, path.filename().string());
    return true;
}

bool atomic_write_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                       std::string* error) {
    return atomic_write_content(
        path, [bytes](int fd) { return write_all(fd, bytes.data(), bytes.size()) ? 0 : errno; }, error);
}

bool atomic_write_text(const std::filesystem::path& path, std::string_view text, std::string* error) {
    return atomic_write_file(
        path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
        error);
}

}  // namespace quor
