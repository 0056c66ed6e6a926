// How the live-game server's thread hands work to a helper thread (the workspace's writer, the disk's
// reader) and takes it back, with no lock between them: the server's thread makes and frees every piece
// of work, the helper only reads and fills what it is given, so neither ever waits on a lock the other
// holds, the allocator's included.
#pragma once

#include <atomic>
#include <cstdint>
#include <system_error>
#include <thread>
#include <utility>

namespace quor::jov::live_server {

/// Pieces of work (each with a `Node* next`) pushed by one thread and taken all at once by another, in
/// the order they were pushed.
template <class Node>
class HandoffStack {
public:
    void push(Node* node) {
        node->next = top_.load(std::memory_order_relaxed);
        while (!top_.compare_exchange_weak(node->next, node, std::memory_order_release, std::memory_order_relaxed)) {
        }
    }
    /// Everything pushed so far, oldest first and linked by `next`; null when nothing was.
    Node* take_all() {
        Node* top = top_.exchange(nullptr, std::memory_order_acquire);
        Node* oldest = nullptr;
        while (top) {
            Node* next = top->next;
            top->next = oldest;
            oldest = top;
            top = next;
        }
        return oldest;
    }

private:
    std::atomic<Node*> top_{nullptr};
};

/// Wakes a helper waiting for work: the helper notes seen(), looks for work, and waits only while nothing
/// was raised since it noted, so a raise is never missed.
class HandoffSignal {
public:
    std::uint32_t seen() const { return count_.load(std::memory_order_acquire); }
    void raise() {
        count_.fetch_add(1, std::memory_order_acq_rel);
        count_.notify_one();
    }
    void wait(std::uint32_t seen) const { count_.wait(seen, std::memory_order_acquire); }

private:
    std::atomic<std::uint32_t> count_{0};
};

/// A helper's thread: started with the first piece of work, woken for each, and ended by stop() once it
/// finds no more.
class HelperThread {
public:
    HelperThread() = default;
    ~HelperThread() { stop(); }
    HelperThread(const HelperThread&) = delete;
    HelperThread& operator=(const HelperThread&) = delete;

    /// Runs `work` on the thread unless it runs already; false when the system cannot start it.
    template <class Work>
    bool start(Work work) {
        if (thread_.joinable()) return true;
        ending_ = false;
        try {
            thread_ = std::thread(std::move(work));
        } catch (const std::system_error&) {
            return false;
        }
        return true;
    }
    void wake() { signal_.raise(); }
    /// On the thread: runs `turn` (true when it found work) again and again, waiting while there is none,
    /// until stop() was asked and none is left.
    template <class Turn>
    void serve(Turn turn) {
        for (;;) {
            const std::uint32_t seen = signal_.seen();
            if (turn()) continue;
            if (ending_.load()) return;
            signal_.wait(seen);
        }
    }
    bool ending() const { return ending_.load(); }
    void stop() {
        ending_ = true;
        signal_.raise();
        if (thread_.joinable()) thread_.join();
        ending_ = false;
    }

private:
    HandoffSignal signal_;
    std::atomic<bool> ending_{false};
    std::thread thread_;
};

}  // namespace quor::jov::live_server
