#include "engine/core/atomic_file.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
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
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

namespace {

std::string errno_message(int err) { return std::error_code(err, std::generic_category()).message(); }

void set_reason(std::string* error, std::string text) {
    if (error) *error = std::move(text);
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

}  // namespace

bool atomic_write_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                       std::string* error) {
    const std::filesystem::path parent = path.parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(parent, ec);
        if (ec) {
            set_reason(error, "Failed to create parent directory: " + ec.message());
            return false;
        }
    }

    const std::string target = path.string();
    const std::string temp = target + ".part";

    // A temporary left behind by a crash (or planted as a link) is removed, never written through.
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        set_reason(error, "Failed to open temporary file: " + temp);
        return false;
    }

    bool ok = write_all(fd, bytes.data(), bytes.size());
    // Delayed write errors surface at fsync or close; either one fails the write.
    ok = fsync_retry(fd) && ok;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(temp.c_str());
        set_reason(error, "Write failed for: " + target);
        return false;
    }

    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        set_reason(error, "Atomic rename failed: " + errno_message(err));
        return false;
    }
    sync_folder(parent);
    return true;
}

bool atomic_write_text(const std::filesystem::path& path, std::string_view text, std::string* error) {
    return atomic_write_file(
        path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
        error);
}

}  // namespace quor
