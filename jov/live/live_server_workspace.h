// The workspace document as the live-game server serves and stores it: read as the studio reads it, without
// waiting, and written, synced and renamed into place on a thread of its own, so no save holds the thread
// that serves every client and no flood of documents grows its memory.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "jov/live/live_server_handoff.h"
#include "jov/live/live_workspace_read.h"

namespace quor::jov {

/// Stores workspace documents in one file on a thread of its own that starts with the first document and
/// ends with finish(): each is written through the atomic writer (its folders made, synced and renamed
/// into place) under the workspace files' one write lock, so a reader meanwhile finds the document before
/// it whole. Each document replaces the whole file, so one given while another still waits takes its
/// place: one document waits at most, beside the one being written, however many are given. A document
/// replaced so is settled by the write of the one after it, never sooner, so whoever learns it was settled
/// finds no older document in the file. The thread that gives documents makes and frees every one and
/// takes no lock the writer's thread holds. A write that fails prints its one line, naming the file and
/// the system's reason, on the standard error from the writer's thread.
class LiveWorkspaceWriter {
public:
    /// Settles every document given up to `ticket`: stored (or replaced by one stored), or not.
    struct Done {
        std::uint64_t ticket = 0;
        bool written = false;
        std::string line;  ///< when not written: the one line naming the file and the system's reason
    };
    /// `stored` is called on the writer's thread after each write, once its outcome can be taken.
    LiveWorkspaceWriter(std::filesystem::path file, std::function<void()> stored);
    /// finish().
    ~LiveWorkspaceWriter();
    LiveWorkspaceWriter(const LiveWorkspaceWriter&) = delete;
    LiveWorkspaceWriter& operator=(const LiveWorkspaceWriter&) = delete;

    const std::filesystem::path& file() const { return file_; }
    /// Gives `text` to replace the file under `ticket` (tickets rise from one document to the next); it
    /// takes the place of the document still waiting, if one is. False when the thread cannot be started
    /// (nothing is given then).
    bool store(std::uint64_t ticket, std::string text);
    /// The outcomes of the writes since the last call, oldest first.
    std::vector<Done> take_done();
    /// Stores the document still waiting, then ends the thread; outcomes not taken are dropped.
    void finish();
    /// Documents waiting or being written: 2 at most.
    std::size_t pending() const { return pending_.load(); }
    /// Documents waiting for the one being written: 1 at most.
    std::size_t waiting() const { return waiting_.load() ? 1 : 0; }

private:
    struct Job {
        Job* next = nullptr;
        std::uint64_t ticket = 0;
        std::string text;
        bool written = false;
        std::string line;
    };
    void run();
    void drop_done();

    std::filesystem::path file_;
    std::function<void()> stored_;
    std::atomic<Job*> waiting_{nullptr};
    std::atomic<std::size_t> pending_{0};
    live_server::HandoffStack<Job> written_;
    live_server::HelperThread helper_;
};

}  // namespace quor::jov
