#include "engine/core/archive_file.h"

#include <algorithm>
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

constexpr std::size_t kHeadWindowBytes = 64 * 1024;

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
    // From here on a failure still says how large the file is.
    const auto refuse = [size](ArchiveFileError error, std::string reason) {
        ArchiveFileRead r = archive_read_failure(error, std::move(reason));
        r.file_bytes = size;
        return r;
    };

    // The heads of the records first, through a small window (consecutive heads of small records share it).
    std::vector<std::uint8_t> window;
    std::uint64_t window_at = 0;
    int read_error = 0;
    const QuorpakReadAt read_at = [&](std::uint64_t offset, std::span<std::uint8_t> out) {
        if (offset < window_at || offset + out.size() > window_at + window.size()) {
            window.resize(std::max<std::size_t>(kHeadWindowBytes, out.size()));
            window_at = offset;
            std::size_t got = 0;
            while (got < window.size()) {
                const ssize_t n = ::pread(file.fd, window.data() + got, window.size() - got,
                                          static_cast<off_t>(offset + got));
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) read_error = errno;
                if (n <= 0) break;  // a failure, or the end of the file (a window may reach past it)
                got += static_cast<std::size_t>(n);
            }
            window.resize(got);
            if (got < out.size()) {
                if (read_error == 0) read_error = EIO;  // the file shrank under the walk
                return false;
            }
        }
        std::copy_n(window.begin() + static_cast<std::ptrdiff_t>(offset - window_at), out.size(), out.begin());
        return true;
    };
    const QuorpakExtent extent = measure_quorpak(size, read_at);
    if (!extent.error.empty() && read_error != 0)
        return refuse(ArchiveFileError::ReadFailed, "could not be read: " + system_text(read_error));
    if (!extent.error.empty()) return refuse(ArchiveFileError::NotAnArchive, extent.error);
    // Only the records are read: what follows the last one is no part of the archive.
    const std::uint64_t end = extent.end;
    if (end > max_bytes)
        return refuse(ArchiveFileError::TooLarge,
                                    "is larger than an archive can be (" + std::to_string(end) + " bytes)");

    std::vector<std::uint8_t> bytes;
    try {
        bytes.resize(static_cast<std::size_t>(end));
    } catch (const std::bad_alloc&) {
        return refuse(ArchiveFileError::OutOfMemory,
                                    "does not fit in memory (" + std::to_string(end) + " bytes)");
    } catch (const std::length_error&) {
        return refuse(ArchiveFileError::OutOfMemory,
                                    "does not fit in memory (" + std::to_string(end) + " bytes)");
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(file.fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (got < 0) {
            if (errno == EINTR) continue;
            return refuse(ArchiveFileError::ReadFailed, "could not be read: " + system_text(errno));
        }
        if (got == 0) break;  // the file shrank while it was read
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    ArchiveFileRead r;
    r.bytes = std::move(bytes);
    r.file_bytes = size;
    return r;
}

}  // namespace quor
