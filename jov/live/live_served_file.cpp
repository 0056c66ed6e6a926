#include "jov/live/live_served_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quor::jov {

LiveServedFile live_file_opened(int fd) {
    using Kind = LiveServedFile::Kind;
    if (fd < 0) {
        const int err = errno;
        if (live_server::out_of_descriptors(err)) return {Kind::busy};
        // Nothing there, no way to it that stays inside the folder, or a name that names nothing.
        if (err == ENOENT || err == ENOTDIR || err == EXDEV || err == ELOOP || err == ENAMETOOLONG || err == EINVAL)
            return {Kind::absent};
        // A socket, or a device without its driver: there, though no file.
        if (err == ENXIO) return {Kind::not_regular};
        return {Kind::failed};
    }
    struct stat st{};
    const bool status = ::fstat(fd, &st) == 0;
    if (status && S_ISREG(st.st_mode))
        return {Kind::file, fd, static_cast<std::uint64_t>(st.st_size), static_cast<std::uint64_t>(st.st_dev),
                static_cast<std::uint64_t>(st.st_ino)};
    ::close(fd);
    if (!status) return {Kind::failed};
    return {S_ISDIR(st.st_mode) ? Kind::absent : Kind::not_regular};
}

namespace live_server {

bool out_of_descriptors(int err) { return err == EMFILE || err == ENFILE || err == ENOBUFS || err == ENOMEM; }

}  // namespace live_server

}  // namespace quor::jov
