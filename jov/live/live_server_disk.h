// What the live-game server would wait on the disk for, read on a thread of its own: the bytes of a file
// that are not in memory yet are read there into the system's page cache, and the server's thread takes
// them from memory after; the workspace document is read there whole, into room the server's thread made
// for it. So a cold file or a cold workspace never holds the thread that serves every client, and that
// thread never opens or reads the workspace itself.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "jov/live/live_server_handoff.h"
#include "jov/live/live_workspace_read.h"

namespace quor::jov::live_server {

struct Connection;

/// One read for the disk's reader, made, given and freed by the server's thread; the reader only reads
/// what it names.
struct DiskRead {
    DiskRead* next = nullptr;
    Connection* owner = nullptr;  ///< the server thread's own: null once its connection has ended
    int fd = -1;  ///< a file whose bytes [at, at + length) are read; -1: the workspace document at `workspace`
    std::uint64_t at = 0;
    std::uint64_t length = 0;  ///< for the workspace: the most a document holds
    /// The file's bytes read from `at`: fewer than `length` where the file ends sooner (it shrank under its
    /// answer) or cannot be read there.
    std::uint64_t got = 0;
    std::filesystem::path workspace;
    /// The workspace as read_live_workspace finds it, read into the room its bytes hold (one byte past
    /// `length`); busy until it is read.
    LiveWorkspaceRead found;
};

/// How far past an answer's place in its file the disk's reader reads at once.
inline constexpr std::uint64_t kDiskReadAhead = std::uint64_t{2} << 20;

/// Reads on a thread of its own that starts with the first read and ends with finish(), in the order
/// given: a file's bytes into the page cache (the bytes dropped after), the workspace into its read.
class DiskReader {
public:
    /// `read` is called on the reader's thread after each batch of reads, once they can be taken.
    explicit DiskReader(std::function<void()> read);
    /// finish().
    ~DiskReader();
    DiskReader(const DiskReader&) = delete;
    DiskReader& operator=(const DiskReader&) = delete;

    /// Gives `r` to be read; false when the thread cannot be started (`r` is not taken then).
    bool read(DiskRead* r);
    /// The reads done since the last call, oldest first and linked by `next`; the caller's to free.
    DiskRead* take_read();
    /// Ends the thread; what it has not read yet comes back unread.
    void finish();

private:
    void run();

    std::function<void()> read_;
    HandoffStack<DiskRead> asked_, answered_;
    HelperThread helper_;
};

/// Tells which bytes of an open file are in memory without reading any: from the system's count of the
/// file's pages in memory where it tells one and every page looked at is there, else from a mapping of the
/// file, made once to look and never touched.
class FileLook {
public:
    FileLook() = default;
    ~FileLook() { stop(); }
    FileLook(const FileLook&) = delete;
    FileLook& operator=(const FileLook&) = delete;

    /// Which pages count as in memory: any the system counts there (some may still be on their way from the
    /// disk), or only those read whole, which the mapping tells.
    enum class Count : std::uint8_t { cached, read_whole };
    /// How many of the `length` bytes of `fd` from `at` are in memory, counted from `at`; `size` is how far
    /// the file is looked at (mapped at the first look that needs the mapping). -1 where the system cannot
    /// tell.
    long long in_memory(int fd, std::uint64_t size, std::uint64_t at, std::size_t length,
                        Count count = Count::cached);
    /// The mapping goes.
    void stop();
    bool looking() const { return map_ != nullptr; }
    /// Whether the system counts a file's pages in memory without a mapping.
    static bool counts_pages();

private:
    void* map_ = nullptr;
    std::uint64_t size_ = 0;
};

}  // namespace quor::jov::live_server
