// How the live-game server's thread hands work to a helper thread (the workspace's writer, the disk's
// reader) and takes it back, with no lock between them: the server's thread makes and frees every piece
// of work, the helper only reads and fills what it is given, so neither ever waits on a lock the other
// holds, the allocator's included.
#pragma once

#include <atomic>
#include <cstdint>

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

}  // namespace quor::jov::live_server
