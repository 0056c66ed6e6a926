#include "engine/core/archive_file.h"

#include <cerrno>
#include <new>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quor {
namespace {

ArchiveFileRead archive_read_failure(ArchiveFileError error, std::string reason) {
    ArchiveFileRead r;
    r.error = error;
    r.reason = std::move(reason);
    return r;
}

std::string system_text(int error) { return std::generic_category().message(error); }

std::string what_it_is(mode_t mode) {
    const char* kind = S_ISDIR(mode)                     ? "a folder"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISFIFO(mode)                  ? "a FIFO"
                       : S_ISSOCK(mode)                  ? "a socket"
                                                         : nullptr;
    return kind != nullptr ? "is " + std::string(kind) + ", not an archive file" : "is not a regular file";
}

/// Closes the descriptor on every path out.
struct ArchiveDescriptor {
    int fd = -1;
    ~ArchiveDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

ArchiveFileRead read_archive_file(const std::filesystem::path& path, std::uint64_t max_bytes) {
    // Non-blocking open: opening a FIFO without a writer returns at once instead of waiting.
    ArchiveDescriptor file;
    file.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info {};
    if (file.fd < 0) {
        const int cause = errno;
        // A socket does not open at all; still say what it is.
        if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            return archive_read_failure(ArchiveFileError::NotRegularFile, what_it_is(info.st_mode));
        return archive_read_failure(ArchiveFileError::CannotOpen, system_text(cause));
    }
    if (::fstat(file.fd, &info) != 0) return archive_read_failure(ArchiveFileError::CannotOpen, system_text(errno));
    if (!S_ISREG(info.st_mode)) return archive_read_failure(ArchiveFileError::NotRegularFile, what_it_is(info.st_mode));
    const auto size = static_cast<std::uint64_t>(info.st_size < 0 ? 0 : info.st_size);
    if (size > max_bytes)
        return archive_read_failure(ArchiveFileError::TooLarge,
                                    "is larger than an archive can be (" + std::to_string(size) + " bytes)");

    std::vector<std::uint8_t> bytes;
    try {
        bytes.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return archive_read_failure(ArchiveFileError::OutOfMemory,
                                    "does not fit in memory (" + std::to_string(size) + " bytes)");
    } catch (const std::length_error&) {
        return archive_read_failure(ArchiveFileError::OutOfMemory,
                                    "does not fit in memory (" + std::to_string(size) + " bytes)");
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.fd, bytes.data() + done, bytes.size() - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            return archive_read_failure(ArchiveFileError::ReadFailed, "could not be read: " + system_text(errno));
        }
        if (got == 0) break;  // the file shrank while it was read
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    ArchiveFileRead r;
    r.bytes = std::move(bytes);
    return r;
}

}  // namespace quor
