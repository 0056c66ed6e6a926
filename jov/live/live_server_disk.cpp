#include "jov/live/live_server_disk.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "jov/live/live_server_connection.h"
#include "jov/live/live_server_impl.h"
#include "jov/live/live_server_workspace.h"
#include "jov/workspace/workspace_file.h"

namespace quor::jov::live_server {

namespace {

// The bytes of a read, into the page cache through the reader's own buffer.
void read_through(const DiskRead& r, std::vector<char>& buffer) {
    if (r.fd < 0) {
        (void)read_live_workspace(r.workspace, kJovWorkspaceMaxBytes);
        return;
    }
    const std::uint64_t end = r.at + r.length;
    for (std::uint64_t at = r.at; at < end;) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), end - at));
        const ssize_t n = ::pread(r.fd, buffer.data(), want, static_cast<off_t>(at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        at += static_cast<std::uint64_t>(n);
    }
}

}  // namespace

DiskReader::DiskReader(std::function<void()> read) : read_(std::move(read)) {}

DiskReader::~DiskReader() { finish(); }

bool DiskReader::read(DiskRead* r) {
    if (!thread_.joinable()) {
        ending_ = false;
        try {
            thread_ = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            return false;
        }
    }
    asked_.push(r);
    signal_.raise();
    return true;
}

DiskRead* DiskReader::take_read() { return answered_.take_all(); }

void DiskReader::finish() {
    ending_ = true;
    signal_.raise();
    if (thread_.joinable()) thread_.join();
    ending_ = false;
}

void DiskReader::run() {
    std::vector<char> buffer(std::size_t{128} << 10);  // the reader's own, freed by it
    for (;;) {
        const std::uint32_t seen = signal_.seen();
        DiskRead* r = asked_.take_all();
        if (!r) {
            if (ending_.load()) return;
            signal_.wait(seen);
            continue;
        }
        while (r) {
            DiskRead* next = r->next;
            if (!ending_.load()) read_through(*r, buffer);
            answered_.push(r);  // back to the thread that made it, which frees it
            r = next;
        }
        if (read_) read_();
    }
}

long long bytes_in_memory(Connection& c, std::size_t length) {
#if defined(__linux__)
    const std::uint64_t at = static_cast<std::uint64_t>(c.file_at);
    if (!c.look) {
        const std::uint64_t size = at + c.file_due;
        void* map = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, c.file, 0);
        if (map == MAP_FAILED) return -1;
        c.look = map;
        c.look_size = size;
    }
    const std::uint64_t end = std::min<std::uint64_t>(at + length, c.look_size);
    if (end <= at) return 0;
    static const std::uint64_t page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    const std::uint64_t first = at / page * page;
    unsigned char pages[64];
    const std::uint64_t count = std::min<std::uint64_t>((end - first + page - 1) / page, sizeof pages);
    if (::mincore(static_cast<char*>(c.look) + first, count * page, pages) != 0) return -1;
    std::uint64_t in = 0;
    while (in < count && (pages[in] & 1)) ++in;
    return static_cast<long long>(std::min(end, first + in * page) - at);
#else
    (void)c;
    (void)length;
    return -1;
#endif
}

void stop_looking(Connection& c) {
#if defined(__linux__)
    if (c.look) ::munmap(c.look, c.look_size);
#endif
    c.look = nullptr;
    c.look_size = 0;
}

// Wakes the server's thread: a document was stored, or a read done.
std::function<void()> Server::waker() const {
    return [fd = wake_write] {
        const char one = 1;
        [[maybe_unused]] const ssize_t n = ::write(fd, &one, 1);
    };
}

// Gives the connection's read to the disk's reader: `length` bytes of `fd` from `at`, or the workspace
// whole when `fd` is -1. False when the reader cannot start (the caller reads, waiting).
bool Server::read_on_disk(Connection& c, int fd, std::uint64_t at, std::uint64_t length) {
    if (!disk_reader) disk_reader = std::make_unique<DiskReader>(waker());
    auto r = std::make_unique<DiskRead>();
    r->owner = &c;
    r->fd = fd;
    r->at = at;
    r->length = length;
    if (fd < 0) r->workspace = roots.workspace_file;
    if (!disk_reader->read(r.get())) return false;
    c.disk = r.release();
    c.waiting = false;
    return true;
}

// The connections whose reads are done go on: the workspace is answered, a file's bytes sent. A read whose
// connection ended meanwhile closes the file it kept open.
void Server::answer_disk_reads() {
    if (!disk_reader) return;
    for (DiskRead* next = disk_reader->take_read(); next;) {
        const std::unique_ptr<DiskRead> r(std::exchange(next, next->next));
        Connection* c = r->owner;
        if (!c) {
            if (r->fd >= 0) {
                ::close(r->fd);
                --descriptors;
                publish_counts();
                accept_resumes = {};
            }
            continue;
        }
        c->disk = nullptr;
        if (r->fd < 0) {
            c->warmed = true;
            c->phase = Phase::answer;
            answer_request(*c);
        } else {
            c->read_to = r->at + r->length;
            send_more(*c);
        }
    }
}

}  // namespace quor::jov::live_server
