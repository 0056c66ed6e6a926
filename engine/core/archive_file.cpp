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
    if (file.fd < 0) return archive_read_failure(ArchiveFileError::CannotOpen, system_text(errno));
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return archive_read_failure(ArchiveFileError::CannotOpen, system_text(errno));
    if (S_ISDIR(info.st_mode)) return archive_read_failure(ArchiveFileError::CannotOpen, "is a folder");
    if (!S_ISREG(info.st_mode)) return archive_read_failure(ArchiveFileError::NotRegularFile, "not a regular file");
    const auto size = static_cast<std::uint64_t>(info.st_size < 0 ? 0 : info.st_size);
    if (size > max_bytes)
        return archive_read_failure(ArchiveFileError::TooLarge,
                                    "larger than an archive can be (" + std::to_string(size) + " bytes)");

    std::vector<std::uint8_t> bytes;
    try {
        bytes.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return archive_read_failure(ArchiveFileError::OutOfMemory,
                                    "not enough memory to read " + std::to_string(size) + " bytes");
    } catch (const std::length_error&) {
        return archive_read_failure(ArchiveFileError::OutOfMemory,
                                    "not enough memory to read " + std::to_string(size) + " bytes");
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.fd, bytes.data() + done, bytes.size() - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            return archive_read_failure(ArchiveFileError::ReadFailed, system_text(errno));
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
