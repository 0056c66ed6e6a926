// The workspace document as the live-game server serves and stores it: read as the studio reads it, without
// waiting, and written, synced and renamed into place on a thread of its own, so no save holds the thread
// that serves every client.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quor::jov {

/// The workspace file as a GET finds it.
struct LiveWorkspaceRead {
    enum class Kind : std::uint8_t {
        document,     ///< `bytes` hold it (1 byte to the cap)
        absent,       ///< no file there, or an empty one
        not_regular,  ///< a FIFO, socket, device or folder
        busy,         ///< the process is out of descriptors or memory for now
        failed,       ///< unreadable, or larger than the cap
    };
    Kind kind = Kind::absent;
    std::string bytes;
};

/// Reads the workspace file as the studio reads it, through a link too: opened without waiting, only a
/// regular file is read, and at most one byte past `max_bytes`.
LiveWorkspaceRead read_live_workspace(const std::filesystem::path& file, std::size_t max_bytes);

/// Stores workspace documents one after another, in the order given, on a thread of its own that starts
/// with the first document and ends with finish(): each is written through the atomic writer (its folders
/// made, synced and renamed into place) under the workspace files' one write lock, so a reader meanwhile
/// finds the document before it whole.
class LiveWorkspaceWriter {
public:
    struct Done {
        std::uint64_t ticket = 0;
        bool written = false;
    };
    /// `stored` is called on the writer's thread after each document, once its outcome can be taken.
    explicit LiveWorkspaceWriter(std::function<void()> stored);
    /// finish().
    ~LiveWorkspaceWriter();
    LiveWorkspaceWriter(const LiveWorkspaceWriter&) = delete;
    LiveWorkspaceWriter& operator=(const LiveWorkspaceWriter&) = delete;

    /// Queues `text` to replace `file`; its outcome comes back under `ticket`. False when the thread cannot
    /// be started (nothing is queued then).
    bool store(std::uint64_t ticket, std::filesystem::path file, std::string text);
    /// The outcomes of the documents stored since the last call, in their order.
    std::vector<Done> take_done();
    /// Stores what is still queued, then ends the thread; outcomes not taken are dropped.
    void finish();
    /// Documents queued or being written.
    std::size_t pending() const;

private:
    struct Job {
        std::uint64_t ticket;
        std::filesystem::path file;
        std::string text;
    };
    void run();

    std::function<void()> stored_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::vector<Done> done_;
    std::size_t writing_ = 0;
    bool ending_ = false;
    std::thread thread_;
};

}  // namespace quor::jov
