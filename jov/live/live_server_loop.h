// The live-game server's loop and cap: what its one thread waits on, how many descriptors its connections
// may hold, and which connection waiting on its client makes room for a new one at the cap.
#pragma once

#include <poll.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "jov/live/live_server_connection.h"

namespace quor::jov::live_server {

/// The descriptors the server's thread waits on, each with what it waits for (POLLIN, POLLOUT) and a key
/// that comes back with its events: epoll where the system has it, so a turn costs what is ready and not
/// what is open; poll elsewhere.
class Waiter {
public:
    struct Ready {
        void* key;
        short events;  ///< as poll gives them
    };
    Waiter();
    ~Waiter();
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;

    /// False when the system gave no epoll descriptor.
    bool ok() const;
    /// Waits on `fd` for `events` (none: only for its errors), `key` coming back when it is ready; `added`
    /// tells that it waits on `fd` already.
    void set(int fd, void* key, short events, bool added);
    /// Stops waiting on `fd` before it closes (epoll forgets a closed descriptor by itself).
    void drop(int fd);
    /// Stops waiting on `fd`, which stays open.
    void forget(int fd);
    /// Waits up to `timeout_ms` for any descriptor to be ready; what is ready goes to `ready`.
    void wait(int timeout_ms, std::vector<Ready>& ready);

private:
#if defined(__linux__)
    int epoll_ = -1;
#else
    struct Watched {
        int fd;
        void* key;
        short events;
    };
    std::vector<Watched> watched_;
    std::unordered_map<int, std::size_t> index_;
    std::vector<pollfd> polled_;
#endif
};

/// Descriptors the cap leaves to the rest of the process.
inline constexpr std::size_t kDescriptorReserve = 256;
/// The descriptors the connections may hold in a process that may open `soft_limit` at once (0: no
/// bound): all but the reserve, or half of them where fewer than twice the reserve; `wanted` at most and
/// 1 at least.
std::size_t descriptors_within(std::size_t wanted, std::uint64_t soft_limit);
/// The process's bound on open descriptors (its soft limit); 0 when it has none or does not tell.
std::uint64_t open_descriptor_limit();

/// How long a connection waiting on its client must have moved no byte before it may make room: `quiet`
/// for a head, a body or a close, `first_stall` for an answer a look found its client taking nothing of,
/// `stall` for any other answer.
struct RoomRules {
    Clock::duration quiet{};
    Clock::duration stall{};
    Clock::duration first_stall{};
};
/// The connection that makes room for a new one: one that has not sent its whole request head, one stalled
/// in its body, one whose answer was taken whole and that is only read to its close (each once its client
/// has moved no byte for the quiet time), then an answer whose client takes nothing of it (for the first
/// stall time), then any other answer whose client moved no byte for the stall time; within
/// the first of these that has one, the connection that moved a byte least lately (the one accepted first,
/// if two moved at once). Never `except`, nor a connection not waiting on its client (one
/// whose document is being stored, or whose read is on the disk). None when no connection qualifies;
/// `next` then tells when the first will (kept when sooner).
Connection* room_victim(std::span<const std::unique_ptr<Connection>> connections, const RoomRules& rules,
                        Clock::time_point now, Clock::time_point* next = nullptr, const Connection* except = nullptr);

/// Sets a descriptor not to block and not to pass to children.
bool set_nonblocking(int fd);
/// A new connection from the listen queue, not blocking, close-on-exec; -1 when none (errno tells why).
int accept_connection(int listen_fd);

}  // namespace quor::jov::live_server
