/*
 * Opens the workspace file, sorts out anything that is not a readable regular file, and copies the
 * rest into a buffer that the caller may reuse. The by-value form wraps the in-place form, so both
 * give the same answers. Each path sets a kind, and bytes are left only with a document.
 */
#include "jov/live/live_workspace_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "jov/live/live_served_file.h"

namespace quor::jov {

namespace fs = std::filesystem;

LiveWorkspaceRead read_live_workspace(const fs::path& file, std::size_t max_bytes) {
    LiveWorkspaceRead read;
    read_live_workspace_into(file, max_bytes, read);
    return read;
}

void read_live_workspace_into(const fs::path& file, std::size_t max_bytes, LiveWorkspaceRead& read) {
    using Kind = LiveWorkspaceRead::Kind;
    // Emptied first, so an early return cannot leave the bytes of a previous read beside a new
    // kind.
    read.bytes.clear();
    // The file the studio reads, followed through a link as the studio follows it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st{};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        read.kind = Kind::not_regular;  // a folder is there, though no document: never "missing"
        return;
    }
    const LiveServedFile opened = live_file_opened(fd);
    switch (opened.kind) {
        case LiveServedFile::Kind::file: break;
        case LiveServedFile::Kind::absent: read.kind = Kind::absent; return;
        case LiveServedFile::Kind::not_regular: read.kind = Kind::not_regular; return;
        case LiveServedFile::Kind::busy: read.kind = Kind::busy; return;
        case LiveServedFile::Kind::failed: read.kind = Kind::failed; return;
    }
    // At most one byte past the cap, whatever the file claims.
    read.bytes.resize(max_bytes + 1);
    std::size_t got = 0;
    bool failed = false;
    // A read may return fewer bytes than asked, so it repeats until end of file (0), an error or a
    // full buffer.
    while (got < read.bytes.size()) {
        const ssize_t n = ::read(opened.fd, read.bytes.data() + got, read.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(opened.fd);
    // The spare byte reveals an oversized file: with a cap of 10, a 10-byte file gives got 10 and
    // is kept, while a longer one gives got 11 and is dropped.
    read.bytes.resize(failed || got > max_bytes ? 0 : got);
    read.kind = failed || got > max_bytes ? Kind::failed : got == 0 ? Kind::absent : Kind::document;
}

}  // namespace quor::jov
