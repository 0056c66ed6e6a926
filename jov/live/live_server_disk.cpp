#include "jov/live/live_server_disk.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/syscall.h>
#endif

#include <algorithm>
#include <atomic>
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

#if defined(__linux__)
// The system's count of a file's pages in memory over a range, told without mapping the file (Linux 6.5
// and later; the call's number is the same on every architecture the project builds for).
#if defined(SYS_cachestat)
constexpr long kCountCachedPages = SYS_cachestat;
#else
constexpr long kCountCachedPages = 451;
#endif
struct CountedRange {
    std::uint64_t off;
    std::uint64_t len;
};
struct CachedCounts {
    std::uint64_t nr_cache, nr_dirty, nr_writeback, nr_evicted, nr_recently_evicted;
};
std::atomic<bool> counts_told{true};

// Whether every page of the bytes [at, end) of `fd` is in memory: 1 yes, 0 not every one, -1 where the
// system does not tell.
int all_in_memory(int fd, std::uint64_t at, std::uint64_t end, std::uint64_t page) {
    if (!counts_told.load(std::memory_order_relaxed)) return -1;
    const std::uint64_t first = at / page * page;
    CountedRange range{first, end - first};
    CachedCounts counts{};
    if (::syscall(kCountCachedPages, fd, &range, &counts, 0) != 0) {
        if (errno == ENOSYS || errno == EPERM) counts_told.store(false, std::memory_order_relaxed);
        return -1;
    }
    return counts.nr_cache >= (end - first + page - 1) / page ? 1 : 0;
}
#endif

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

long long FileLook::in_memory(int fd, std::uint64_t size, std::uint64_t at, std::size_t length, Count count) {
#if defined(__linux__)
    static const auto page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    // A piece wholly in memory (a small file's whole) is told from the system's count alone: the file is
    // mapped only to find how far a piece not wholly in memory is, or which pages are read whole.
    if (const std::uint64_t whole_end = std::min<std::uint64_t>(at + length, size);
        count == Count::cached && whole_end > at && all_in_memory(fd, at, whole_end, page) == 1)
        return static_cast<long long>(whole_end - at);
    if (!map_) {
        if (size == 0) return 0;
        void* map = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
        if (map == MAP_FAILED) return -1;
        map_ = map;
        size_ = size;
    }
    const std::uint64_t end = std::min<std::uint64_t>(at + length, size_);
    if (end <= at) return 0;
    const std::uint64_t first = at / page * page;
    unsigned char pages[64];
    const std::uint64_t looked = std::min<std::uint64_t>((end - first + page - 1) / page, sizeof pages);
    if (::mincore(static_cast<char*>(map_) + first, looked * page, pages) != 0) return -1;
    std::uint64_t in = 0;
    while (in < looked && (pages[in] & 1)) ++in;
    return static_cast<long long>(std::min(end, first + in * page) - at);
#else
    (void)fd;
    (void)size;
    (void)at;
    (void)length;
    (void)count;
    return -1;
#endif
}

bool FileLook::counts_pages() {
#if defined(__linux__)
    // A look at nothing, which tells whether the system counts at all.
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    all_in_memory(fd, 0, 1, 4096);
    ::close(fd);
    return counts_told.load(std::memory_order_relaxed);
#else
    return false;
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
