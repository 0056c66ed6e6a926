#include "jov/live/live_server_disk.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <utility>
#include <vector>


namespace quor::jov::live_server {

namespace {

// The bytes of a read, into the page cache through the reader's own buffer; the workspace, into its read.
void read_through(DiskRead& r, std::vector<char>& buffer) {
    if (r.fd < 0) return read_live_workspace_into(r.workspace, static_cast<std::size_t>(r.length), r.found);
#if defined(POSIX_FADV_WILLNEED)
    // A served file is read without the system's own read-ahead: the whole read is asked for at once.
    ::posix_fadvise(r.fd, static_cast<off_t>(r.at), static_cast<off_t>(r.length), POSIX_FADV_WILLNEED);
#endif
    const std::uint64_t end = r.at + r.length;
    std::uint64_t at = r.at;
    while (at < end) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), end - at));
        const ssize_t n = ::pread(r.fd, buffer.data(), want, static_cast<off_t>(at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the file ends here, or cannot be read
        at += static_cast<std::uint64_t>(n);
    }
    r.got = at - r.at;
}

}  // namespace

DiskReader::DiskReader(std::function<void()> read) : read_(std::move(read)) {}

DiskReader::~DiskReader() { finish(); }

bool DiskReader::read(DiskRead* r) {
    if (!helper_.start([this] { run(); })) return false;
    asked_.push(r);
    helper_.wake();
    return true;
}

DiskRead* DiskReader::take_read() { return answered_.take_all(); }

void DiskReader::finish() { helper_.stop(); }

void DiskReader::run() {
    std::vector<char> buffer(std::size_t{128} << 10);  // the reader's own, freed by it
    helper_.serve([&] {
        DiskRead* r = asked_.take_all();
        if (!r) return false;
        while (r) {
            DiskRead* next = r->next;
            if (!helper_.ending()) read_through(*r, buffer);
            answered_.push(r);  // back to the thread that made it, which frees it
            r = next;
        }
        if (read_) read_();
        return true;
    });
}

long long FileLook::in_memory(int fd, std::uint64_t size, std::uint64_t at, std::size_t length) {
#if defined(__linux__)
    if (!map_) {
        if (size == 0) return 0;
        void* map = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
        if (map == MAP_FAILED) return -1;
        map_ = map;
        size_ = size;
    }
    const std::uint64_t end = std::min<std::uint64_t>(at + length, size_);
    if (end <= at) return 0;
    static const auto page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    const std::uint64_t first = at / page * page;
    unsigned char pages[64];
    const std::uint64_t count = std::min<std::uint64_t>((end - first + page - 1) / page, sizeof pages);
    if (::mincore(static_cast<char*>(map_) + first, count * page, pages) != 0) return -1;
    std::uint64_t in = 0;
    while (in < count && (pages[in] & 1)) ++in;
    return static_cast<long long>(std::min(end, first + in * page) - at);
#else
    (void)fd;
    (void)size;
    (void)at;
    (void)length;
    return -1;
#endif
}

void FileLook::stop() {
#if defined(__linux__)
    if (map_) ::munmap(map_, size_);
#endif
    map_ = nullptr;
    size_ = 0;
}

}  // namespace quor::jov::live_server
