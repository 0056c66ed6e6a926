#include "jov/live/live_game_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/sockios.h>
#include <sys/epoll.h>
#include <sys/sendfile.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/atomic_file.h"
#include "engine/core/json_util.h"
#include "jov/live/live_request_head.h"
#include "jov/live/live_request_reader.h"
#include "jov/live/live_static_files.h"

namespace quor::jov {
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kFileChunk = 131072;
// What a connection's socket holds of an answer the client has not taken: enough to keep a fast reader busy,
// and little to spend on a client that never reads (the system would otherwise size it by the loopback's
// large segments, megabytes each).
constexpr int kSendBufferBytes = 64 * 1024;
// Connections the system may hold for the server before it takes them (the system's own bound applies).
constexpr int kListenBacklog = SOMAXCONN;
constexpr std::size_t kTelemetryBodyLimit = 65536;
constexpr std::size_t kCommandBodyLimit = 16384;
constexpr const char* kJsonType = "application/json; charset=utf-8";
constexpr const char* kTextType = "text/plain; charset=utf-8";
constexpr const char* kWorkspaceFormat = "DUDUDER_IZIVOVEZO_V1";
constexpr std::string_view kTelemetryPath = "/quor-studio/telemetry.json";
constexpr std::string_view kCommandsPath = "/quor-studio/commands.json";
constexpr std::string_view kWorkspacePath = "/quor-studio/workspace.json";
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// The methods each resource answers, as a 405 lists them.
constexpr std::string_view kTelemetryAllow = "Allow: GET, HEAD, POST, PUT\r\n";
constexpr std::string_view kCommandsAllow = "Allow: GET, HEAD, POST, DELETE\r\n";
constexpr std::string_view kWorkspaceAllow = "Allow: GET, HEAD, PUT\r\n";
constexpr std::string_view kStaticAllow = "Allow: GET, HEAD\r\n";

// How many bytes written to the socket its peer has not taken yet (sent and not acknowledged, or not sent
// at all, a closing FIN counted as one); -1 where the system does not tell.
long untaken_bytes(int fd) {
#if defined(__linux__)
    int n = 0;
    return ::ioctl(fd, SIOCOUTQ, &n) == 0 ? n : -1;
#elif defined(SO_NWRITE)
    int n = 0;
    socklen_t len = sizeof n;
    return ::getsockopt(fd, SOL_SOCKET, SO_NWRITE, &n, &len) == 0 ? n : -1;
#else
    (void)fd;
    return -1;
#endif
}

// New connections taken in one turn at most.
constexpr std::size_t kAcceptBatch = 64;
// Descriptors the cap leaves to the rest of the process.
constexpr std::size_t kDescriptorReserve = 256;

// The cap, lowered to what the process may open beside its other descriptors.
std::size_t cap_within_descriptors(std::size_t cap) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return cap;
    const auto soft = static_cast<std::size_t>(limit.rlim_cur);
    const std::size_t room = soft > 2 * kDescriptorReserve ? soft - kDescriptorReserve : soft / 2;
    return std::max<std::size_t>(1, std::min(cap, room));
}

// Sets a descriptor not to block and not to pass to children.
bool nonblocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

// A new connection from the listen queue, not blocking; -1 when none (errno tells why).
int accept_connection(int listen_fd) {
#if defined(__linux__)
    return ::accept4(listen_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
#else
    const int fd = ::accept(listen_fd, nullptr, nullptr);
    if (fd >= 0 && !nonblocking(fd)) {
        ::close(fd);
        errno = EAGAIN;
        return -1;
    }
    return fd;
#endif
}

// Whether the system tells how much of what was sent the peer has not taken (see untaken_bytes).
#if defined(__linux__) || defined(SO_NWRITE)
constexpr bool kKnowsUntaken = true;
#else
constexpr bool kKnowsUntaken = false;
#endif

// Makes the coming close reset the connection: what the client has not read yet is dropped at once instead
// of trickling out to a client that was cut off.
void reset_on_close(int fd) {
    const linger hard{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
}

// The time `bytes` take at `rate` bytes a second.
Clock::duration transfer_time(std::uint64_t bytes, std::uint32_t rate) {
    const std::uint64_t r = rate == 0 ? 1 : rate;
    const std::uint64_t seconds = std::min<std::uint64_t>(bytes / r, std::uint64_t{1} << 32);
    return std::chrono::seconds(seconds) + std::chrono::microseconds((bytes % r) * 1000000 / r);
}

// The bytes `rate` bytes a second move in `time`.
std::uint64_t bytes_in(Clock::duration time, std::uint32_t rate) {
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(time).count();
    if (us <= 0) return 0;
    const std::uint64_t r = rate == 0 ? 1 : rate;
    return static_cast<std::uint64_t>(us) / 1000000 * r + static_cast<std::uint64_t>(us) % 1000000 * r / 1000000;
}

bool http_starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string json_error(std::string_view code) { return R"({"ok":false,"error":")" + std::string(code) + R"("})"; }


}  // namespace

namespace live_server {

// The descriptors the server's thread waits on, each with what it waits for (POLLIN, POLLOUT) and a key
// that comes back with its events: epoll where the system has it, so a turn costs what is ready and not
// what is open; poll elsewhere.
class Waiter {
public:
    struct Ready {
        void* key;
        short events;  // as poll gives them
    };
    Waiter() {
#if defined(__linux__)
        epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
#endif
    }
    ~Waiter() {
#if defined(__linux__)
        if (epoll_ >= 0) ::close(epoll_);
#endif
    }
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;

    bool ok() const {
#if defined(__linux__)
        return epoll_ >= 0;
#else
        return true;
#endif
    }
    /// Waits on `fd` for `events` (none: only for its errors), `key` coming back when it is ready.
    void set(int fd, void* key, short events, bool added) {
#if defined(__linux__)
        epoll_event e{};
        e.events = ((events & POLLIN) ? EPOLLIN : 0u) | ((events & POLLOUT) ? EPOLLOUT : 0u);
        e.data.ptr = key;
        ::epoll_ctl(epoll_, added ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, fd, &e);
#else
        (void)added;
        const auto [at, fresh] = index_.try_emplace(fd, watched_.size());
        if (fresh) watched_.push_back({fd, key, events});
        else watched_[at->second] = {fd, key, events};
#endif
    }
    /// Stops waiting on `fd` before it closes (epoll forgets a closed descriptor by itself).
    void drop(int fd) {
#if defined(__linux__)
        (void)fd;
#else
        const auto at = index_.find(fd);
        if (at == index_.end()) return;
        const std::size_t i = at->second;
        index_.erase(at);
        if (i + 1 != watched_.size()) {
            watched_[i] = watched_.back();
            index_[watched_[i].fd] = i;
        }
        watched_.pop_back();
#endif
    }
    /// Stops waiting on `fd`, which stays open.
    void forget(int fd) {
#if defined(__linux__)
        ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
#else
        drop(fd);
#endif
    }
    /// Waits up to `timeout_ms` for any descriptor to be ready; what is ready goes to `ready`.
    void wait(int timeout_ms, std::vector<Ready>& ready) {
        ready.clear();
#if defined(__linux__)
        std::array<epoll_event, 256> events;
        const int n = ::epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), timeout_ms);
        for (int i = 0; i < n; ++i) {
            const std::uint32_t e = events[static_cast<std::size_t>(i)].events;
            short got = 0;
            if (e & EPOLLIN) got |= POLLIN;
            if (e & EPOLLOUT) got |= POLLOUT;
            if (e & EPOLLERR) got |= POLLERR;
            if (e & EPOLLHUP) got |= POLLHUP;
            ready.push_back({events[static_cast<std::size_t>(i)].data.ptr, got});
        }
#else
        polled_.clear();
        for (const Watched& w : watched_) polled_.push_back({w.fd, w.events, 0});
        if (::poll(polled_.data(), polled_.size(), timeout_ms) <= 0) return;
        for (std::size_t i = 0; i < polled_.size(); ++i)
            if (polled_[i].revents) ready.push_back({watched_[i].key, polled_[i].revents});
#endif
    }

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


}  // namespace live_server

struct JovLiveGameServer::Impl {
    // A request: its head and the bytes that came after it.
    struct Request : LiveRequestHead {
        std::string rest;
    };

    // What a connection waits for from its client, in the order in which connections make room at the cap.
    enum class Phase : std::uint8_t {
        head,     // its request head
        body,     // the rest of its request body
        closing,  // nothing: its answer was taken whole, and what it still sends is read and dropped
        answer    // to take its answer (or room in the socket to send more of it)
    };

    // One accepted connection. The server's one thread reads, answers and sends for every connection, never
    // waiting on any client: a client that sends or reads slowly holds a descriptor and a little memory, no
    // thread.
    struct Connection {
        int fd = -1;
        std::uint64_t order = 0;  // its place in the order of acceptance
        Phase phase = Phase::head;
        Clock::time_point progress{};  // the last time the client moved a byte; accepted, at first
        Clock::time_point deadline{};  // of its head, its body, the answer's bytes or its close
        bool waiting = false;          // everything it had was read or sent: it waits on its client
        short watched = -1;            // what the server's thread waits on it for; -1 before it first does
        bool done = false;             // closed; removed before the next connection is taken
        LiveHeadRead head;
        std::optional<Request> request;
        // The request body: not asked for, asked for by the answer, read whole, or ended before that.
        enum class Body : std::uint8_t { none, wanted, whole, ended };
        Body body_state = Body::none;
        LiveBodyRead body;
        // What is still to be sent: `out` from `out_at`, then `file_due` bytes of `file` from `file_at`.
        std::string out;
        std::size_t out_at = 0;
        int file = -1;
        off_t file_at = 0;
        std::uint64_t file_due = 0;
        bool answering = false;           // `out` holds an answer (not a "100 Continue")
        Clock::time_point send_began{};   // when the answer started, plus the send time-out
        std::uint64_t sent = 0;           // the answer's bytes sent so far
        // What the answer's client has taken, as the socket's untaken bytes show it.
        long untaken = -1;                // at the last look; -1 unknown
        std::uint64_t taken = 0;          // since the last mark of progress
        Clock::time_point marked{};       // that mark
        Clock::time_point next_look{};
        bool shut = false;                // the answer was handed whole to the socket and sending shut
        bool whole = false;               // and its client took all of it
        std::size_t dropped = 0;          // bytes read and dropped since
    };

    int listen_fd = -1;
    int wake_read = -1, wake_write = -1;  // wakes the server's thread to stop
    std::uint16_t port = 0;
    JovLiveGameRoots roots;
    std::shared_ptr<LiveBridgeSharedState> state = std::make_shared<LiveBridgeSharedState>();
    std::atomic<bool> running{false};
    std::thread thread;
    JovLiveServerLimits limits;       // of the running instance
    JovLiveServerLimits next_limits;  // taken by the next start

    std::vector<std::unique_ptr<Connection>> connections;  // the server thread's own
    // What the server's thread waits on; made at the first start and kept, as the wake pipe is.
    std::unique_ptr<live_server::Waiter> waiter;
    std::uint64_t accepted = 0;
    std::size_t open = 0;  // connections not yet closed
    Clock::time_point now{};  // of the current turn: every byte moved in one turn moved at once
    // The connections at the end of the last turn, for connection_stats().
    std::atomic<std::size_t> open_now{0}, waiting_now{0};

    void run();
    void take_new_connections();
    static short wanted_events(const Connection& c);
    void serve(Connection& c, short revents);
    void look_at_deadlines(Connection& c);
    Connection* room_victim(Clock::time_point* next);
    std::size_t open_count() const;
    bool has_room();
    void make_room(std::size_t more);
    void end(Connection& c, bool reset);
    void read_head(Connection& c);
    void read_body(Connection& c);
    void read_and_drop(Connection& c);
    void answer_request(Connection& c);
    void send_more(Connection& c);
    void shut_sending(Connection& c);
    void begin_answer(Connection& c);
    void set_send_deadline(Connection& c);
    void look_at_taken(Connection& c);
    int look_ms() const;
    bool take_body(Connection& c, std::string& body);
    void reply(Connection& c, std::string_view status, std::string_view type, std::string_view body, bool head_only,
               std::string_view extra_fields = {});
    void answer(Connection& c, Request& req);
    void answer_static(Connection& c, const Request& req);
    void answer_workspace_get(Connection& c, bool head_only);
    void answer_workspace_put(Connection& c, Request& req);
    void end_all();
    void close_wake() {
        for (int* fd : {&wake_read, &wake_write}) {
            if (*fd >= 0) ::close(*fd);
            *fd = -1;
        }
    }
};

// The server's thread: each turn it waits for any connection's bytes, room to send or a deadline, serves
// what is ready, then takes the new connections there is room for. At the cap a new connection is taken
// only when a connection waiting on its client may make room for it; until then new connections wait in
// the listen queue, so a burst of real clients is served in turn, never closed.
void JovLiveGameServer::Impl::run() {
#if defined(__linux__)
    // sendfile has no MSG_NOSIGNAL: a client gone away raises SIGPIPE at this thread, which keeps it blocked
    // (a blocked signal aimed at a thread ends with the thread), so only the EPIPE counts.
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
#endif
    live_server::Waiter& waiting_on = *waiter;
    std::vector<live_server::Waiter::Ready> ready;
    waiting_on.set(wake_read, &wake_read, POLLIN, false);
    waiting_on.set(listen_fd, &listen_fd, POLLIN, false);
    short listen_events = POLLIN;
    const auto erase_done = [this] {
        std::erase_if(connections, [](const std::unique_ptr<Connection>& c) { return c->done; });
    };
    while (running.load()) {
        now = Clock::now();
        for (auto& c : connections)
            if (!c->done) look_at_deadlines(*c);
        make_room(0);
        erase_done();
        Clock::time_point wake = now + std::chrono::seconds(1);
        std::size_t waiting = 0;
        for (auto& c : connections) {
            waiting += c->waiting ? 1 : 0;
            const short events = wanted_events(*c);
            if (events != c->watched) {
                waiting_on.set(c->fd, c.get(), events, c->watched >= 0);
                c->watched = events;
            }
            wake = std::min(wake, c->deadline);
            if (c->phase == Phase::answer && c->untaken >= 0) wake = std::min(wake, c->next_look);
        }
        open_now.store(connections.size());
        waiting_now.store(waiting);
        const bool room = connections.size() < limits.max_connections || room_victim(&wake) != nullptr;
        if ((room ? POLLIN : 0) != listen_events) {
            listen_events = room ? POLLIN : 0;
            waiting_on.set(listen_fd, &listen_fd, listen_events, true);
        }
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now()).count();
        waiting_on.wait(static_cast<int>(std::clamp<long long>(wait, 0, 1000)), ready);
        now = Clock::now();
        bool incoming = false;
        for (const live_server::Waiter::Ready& r : ready) {
            if (r.key == &wake_read) {
                char sink[64];
                while (::read(wake_read, sink, sizeof sink) > 0) {
                }
            } else if (r.key == &listen_fd) {
                incoming = true;
            } else if (auto* c = static_cast<Connection*>(r.key); !c->done) {
                serve(*c, r.events);
            }
        }
        erase_done();
        if (incoming) take_new_connections();
    }
    end_all();
    waiting_on.forget(listen_fd);
    waiting_on.forget(wake_read);
}

// What the connection waits for now: its client's bytes, room in its socket, or both.
short JovLiveGameServer::Impl::wanted_events(const Connection& c) {
    const bool sending = c.out_at < c.out.size() || c.file_due > 0;
    short events = sending ? POLLOUT : 0;
    if (c.phase == Phase::head || (c.phase == Phase::body && !sending) || c.shut) events |= POLLIN;
    return events;
}

// Takes up to a batch of what the listen queue holds while there is room (then the connections already open
// have their turn, so clients that keep connecting never starve them), each new connection in the place of one that may
// make room for it. One taken just as the connection that was to make room moved on waits over the cap
// for the next place a waiting client gives up.
void JovLiveGameServer::Impl::take_new_connections() {
    for (std::size_t taken = 0; taken < kAcceptBatch && has_room(); ++taken) {
        const int fd = accept_connection(listen_fd);
        if (fd < 0) {
            // Out of descriptors or memory: the socket stays readable, so wait instead of spinning.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return;
        }
        make_room(1);
        auto c = std::make_unique<Connection>();
        c->fd = fd;
        c->order = accepted++;
        ++open;
        c->progress = now;
        c->deadline = now + std::chrono::milliseconds(limits.head_deadline_ms);
        Connection& added = *c;
        connections.push_back(std::move(c));
        // Counted before any byte of its answer can leave: a client holding its whole answer never reads a count
        // from before its connection.
        open_now.store(open);
        read_head(added);  // the request often came with the connection
        std::erase_if(connections, [](const std::unique_ptr<Connection>& x) { return x->done; });
    }
}

void JovLiveGameServer::Impl::serve(Connection& c, short revents) {
    if (revents & POLLNVAL) return end(c, false);
    if (c.out_at < c.out.size() || c.file_due > 0) {
        send_more(c);
        if (c.done) return;
    }
    if (c.phase == Phase::head) read_head(c);
    else if (c.phase == Phase::body && c.out_at >= c.out.size()) read_body(c);
    else if (c.shut) read_and_drop(c);
    else if (revents & (POLLERR | POLLHUP)) end(c, false);
}

// The time-outs: a head or body not there by its deadline, an answer not taken by its own, a close done.
void JovLiveGameServer::Impl::look_at_deadlines(Connection& c) {
    if (c.phase == Phase::answer && c.untaken >= 0 && now >= c.next_look) look_at_taken(c);
    if (c.shut && !c.whole && c.untaken <= 1) {
        // All taken when nothing but the closing FIN may still be untaken (or the system does not tell).
        c.whole = true;
        c.phase = Phase::closing;
        c.progress = now;
        c.deadline = now + std::chrono::milliseconds(std::max(limits.linger_ms, 0));
    }
    if (now < c.deadline) return;
    switch (c.phase) {
        case Phase::head: return end(c, false);  // too slow: no answer
        case Phase::body:
            c.body.ended = true;
            c.body_state = Connection::Body::ended;
            return answer_request(c);
        case Phase::closing: return end(c, false);
        case Phase::answer: return end(c, true);  // not taken in time, so what is left is dropped at once
    }
}

// The connection that makes room for a new one: one that has not sent its whole request head, one stalled in
// its body, one whose answer was taken whole and that is only read to its close (each once its client has
// moved no byte for the quiet time), then an answer whose client has taken none of it for the stall time;
// within the first of these that has one, the connection that moved a byte least lately (the one accepted
// first, if two moved at once). A client that keeps its bytes moving, as every real request and download
// does, is never the one. None when no connection qualifies; `next` then tells when the first will.
JovLiveGameServer::Impl::Connection* JovLiveGameServer::Impl::room_victim(Clock::time_point* next) {
    const auto quiet = std::chrono::milliseconds(std::max(limits.quiet_ms, 0));
    const auto stall = std::chrono::milliseconds(std::max(limits.answer_stall_ms, 0));
    Connection* victim = nullptr;
    for (auto& entry : connections) {
        Connection& c = *entry;
        if (c.done || !c.waiting) continue;
        const Clock::time_point free_at = c.progress + (c.phase == Phase::answer ? Clock::duration(stall) : quiet);
        if (now < free_at) {
            if (next) *next = std::min(*next, free_at);
            continue;
        }
        if (!victim || c.phase < victim->phase ||
            (c.phase == victim->phase &&
             (c.progress < victim->progress || (c.progress == victim->progress && c.order < victim->order))))
            victim = &c;
    }
    return victim;
}

std::size_t JovLiveGameServer::Impl::open_count() const { return open; }

bool JovLiveGameServer::Impl::has_room() {
    return open_count() < limits.max_connections || room_victim(nullptr) != nullptr;
}

// Closes connections that may make room until `more` new ones fit within the cap (or none may yet). One
// whose answer was taken whole closes as it would have: what it sent since is read first, so the close
// sends no reset. Any other is reset.
void JovLiveGameServer::Impl::make_room(std::size_t more) {
    while (open_count() + more > limits.max_connections) {
        Connection* victim = room_victim(nullptr);
        if (!victim) return;
        if (victim->phase == Phase::closing) {
            char sink[16384];
            while (::recv(victim->fd, sink, sizeof sink, MSG_DONTWAIT) > 0) {
            }
        }
        end(*victim, victim->phase != Phase::closing);
    }
}

// Closes the connection; `reset` drops what the client has not taken yet at once (a client cut off).
void JovLiveGameServer::Impl::end(Connection& c, bool reset) {
    if (c.done) return;
    if (reset) reset_on_close(c.fd);
    if (c.watched >= 0 && waiter) waiter->drop(c.fd);
    ::close(c.fd);
    if (c.file >= 0) ::close(c.file);
    c.file = -1;
    c.done = true;
    --open;
}

void JovLiveGameServer::Impl::end_all() {
    for (auto& c : connections) {
        if (c->done) continue;
        ::shutdown(c->fd, SHUT_RDWR);
        end(*c, false);
    }
    connections.clear();
    open_now.store(0);
    waiting_now.store(0);
}

// Reads what the head's client sent; a head whole is answered at once, one refused or cut ends the
// connection without an answer.
void JovLiveGameServer::Impl::read_head(Connection& c) {
    char chunk[kLiveReceiveChunk];
    for (;;) {
        const ssize_t n = ::recv(c.fd, chunk, sizeof chunk, 0);
        if (n > 0) {
            c.progress = now;
            if (take_live_head_bytes(c.head, std::string_view(chunk, static_cast<std::size_t>(n)))) break;
            if (c.head.refused) return end(c, false);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            c.waiting = true;
            return;
        }
        return end(c, false);  // closed or failed before its head
    }
    auto head = parse_live_request_head(c.head.head(), port);
    if (!head) return end(c, false);
    c.request.emplace(Request{std::move(*head), c.head.rest()});
    c.head = {};
    answer_request(c);
}

// Reads the body's next bytes, never past its announced length; once it is whole (or the client stopped
// first), the request is answered.
void JovLiveGameServer::Impl::read_body(Connection& c) {
    char chunk[kLiveReceiveChunk];
    for (std::size_t want = live_body_wanted(c.body); want > 0; want = live_body_wanted(c.body)) {
        const ssize_t n = ::recv(c.fd, chunk, want, 0);
        if (n > 0) {
            c.progress = now;
            c.body.body.append(chunk, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            c.waiting = true;
            return;
        }
        c.body.ended = true;
        break;
    }
    c.body_state = c.body.complete() ? Connection::Body::whole : Connection::Body::ended;
    answer_request(c);
}

// The staged close of a connection whose answer was handed whole to the socket: its sending side is shut
// (the client sees the answer end), then what the client still sends (the rest of a body refused early, a
// pipelined request) is read and dropped until the client closes, so it never turns into a reset that
// loses the answer. Until the client has taken the whole answer, the answer's own deadline holds; once it
// has, the reading lasts `linger_ms` at most. Dropping more than `linger_bytes` cuts the connection off.
void JovLiveGameServer::Impl::read_and_drop(Connection& c) {
    char sink[16384];
    for (;;) {
        const ssize_t n = ::recv(c.fd, sink, sizeof sink, 0);
        if (n > 0) {
            c.dropped += static_cast<std::size_t>(n);
            if (c.whole) c.progress = now;
            if (c.dropped > limits.linger_bytes) return end(c, true);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            c.waiting = true;
            return;
        }
        // The client's end (it closed or stopped sending: the system still delivers the answer's rest), or
        // an error.
        return end(c, false);
    }
}

// Answers the request whose head (and body, if the answer asked for one) has been read. An answer that asks
// for the body first sets the connection to read it, with a "100 Continue" to a client that waits for one.
void JovLiveGameServer::Impl::answer_request(Connection& c) {
    for (;;) {
        answer(c, *c.request);
        if (c.body_state != Connection::Body::wanted || c.phase == Phase::body) break;
        c.body = begin_live_body(c.request->content_length, std::move(c.request->rest));
        if (live_body_wanted(c.body) == 0) {
            c.body_state = Connection::Body::whole;
            continue;
        }
        c.phase = Phase::body;
        c.deadline = now + std::chrono::milliseconds(limits.body_deadline_ms) +
                     transfer_time(c.request->content_length, limits.min_bytes_per_second);
        if (c.request->expect_continue) {
            c.out.assign(kContinue);
            c.out_at = 0;
            send_more(c);
            if (c.done) return;
        }
        if (c.out_at >= c.out.size()) read_body(c);
        return;
    }
    if (c.body_state == Connection::Body::wanted) return;  // the body is being read
    if (!c.answering) return end(c, false);                // no answer (cannot happen: every route answers)
    begin_answer(c);
    send_more(c);
}

// An answer starts: what its client takes is counted from here.
void JovLiveGameServer::Impl::begin_answer(Connection& c) {
    c.phase = Phase::answer;
    // Nothing sent yet, nothing untaken, unless a "100 Continue" went first.
    c.untaken = c.request->expect_continue ? untaken_bytes(c.fd) : (kKnowsUntaken ? 0 : -1);
    c.taken = 0;
    c.marked = now;
    c.next_look = now + std::chrono::milliseconds(look_ms());
    set_send_deadline(c);
}

// Every byte of an answer has its deadline: the send time-out, then the minimum rate for all bytes up to it.
// What is due now is the next piece, up to its end.
void JovLiveGameServer::Impl::set_send_deadline(Connection& c) {
    const std::uint64_t piece = c.out_at < c.out.size() ? c.out.size() - c.out_at : std::min<std::uint64_t>(kFileChunk, c.file_due);
    c.deadline = c.send_began + transfer_time(c.sent + piece, limits.min_bytes_per_second);
}

// Sends what the socket takes of `out` and the file after it: every byte by its deadline (the send time-out,
// then the minimum rate for all bytes up to it). A "100 Continue" sent whole returns to the body; an answer
// sent whole shuts the sending side.
void JovLiveGameServer::Impl::send_more(Connection& c) {
#if !defined(__linux__)
    thread_local std::vector<char> chunk(kFileChunk);
#endif
    for (;;) {
        ssize_t n;
        if (c.out_at < c.out.size()) {
            n = ::send(c.fd, c.out.data() + c.out_at, c.out.size() - c.out_at, MSG_NOSIGNAL | MSG_DONTWAIT);
        } else if (c.file_due > 0) {
            const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(kFileChunk, c.file_due));
#if defined(__linux__)
            // The system copies the file to the socket itself.
            off_t at = c.file_at;
            n = ::sendfile(c.fd, c.file, &at, want);
            if (n == 0) return end(c, false);  // the file shrank under the answer: it cannot be finished
#else
            // The file is read again from where the socket stopped taking it, so a waiting answer holds no
            // copy of it.
            const ssize_t got = ::pread(c.file, chunk.data(), want, c.file_at);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return end(c, false);  // the file shrank under the answer: it cannot be finished
            n = ::send(c.fd, chunk.data(), static_cast<std::size_t>(got), MSG_NOSIGNAL | MSG_DONTWAIT);
#endif
        } else {
            break;
        }
        if (n > 0) {
            // Where the system does not tell what the client took, a send that went through stands for it.
            if (c.untaken >= 0) c.untaken += static_cast<long>(n);
            else c.progress = now;
            if (c.out_at < c.out.size()) {
                c.out_at += static_cast<std::size_t>(n);
            } else {
                c.file_at += n;
                c.file_due -= static_cast<std::uint64_t>(n);
            }
            if (c.answering) {
                c.sent += static_cast<std::uint64_t>(n);
                set_send_deadline(c);
            }
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            c.waiting = true;
            return;
        }
        return end(c, false);
    }
    c.out.clear();
    c.out_at = 0;
    if (c.answering) shut_sending(c);
}

// The whole answer is in the socket: the client sees it end, and what it still sends is read and dropped.
void JovLiveGameServer::Impl::shut_sending(Connection& c) {
    if (c.file >= 0) ::close(c.file);
    c.file = -1;
    ::shutdown(c.fd, SHUT_WR);
    c.shut = true;
    c.waiting = true;
    look_at_taken(c);
    look_at_deadlines(c);
}

// How often the server looks at what an answer's client took: often enough to tell a client that stopped
// reading from one that reads in bursts, well within the stall time.
int JovLiveGameServer::Impl::look_ms() const { return std::clamp(limits.answer_stall_ms / 8, 1, 250); }

// Counts what the answer's client took since the last look, from the shrinking of the socket's untaken
// bytes. The client moved a byte when it took the whole answer, or took bytes at the minimum rate at least
// since the last time it did, so a trickle never passes for reading.
void JovLiveGameServer::Impl::look_at_taken(Connection& c) {
    c.next_look = now + std::chrono::milliseconds(look_ms());
    if (c.untaken < 0) return;
    const long untaken = untaken_bytes(c.fd);
    if (untaken < 0) return;
    if (untaken < c.untaken) c.taken += static_cast<std::uint64_t>(c.untaken - untaken);
    c.untaken = untaken;
    if (c.taken > 0 && (untaken == 0 || c.taken >= bytes_in(now - c.marked, limits.min_bytes_per_second))) {
        c.progress = now;
        c.marked = now;
        c.taken = 0;
    }
}

// The request's body, once read whole. The first time an answer asks, the body is not there yet: the
// answer is put off (false, and nothing it replies counts), the body read, and the request answered again.
bool JovLiveGameServer::Impl::take_body(Connection& c, std::string& body) {
    if (c.body_state == Connection::Body::none) c.body_state = Connection::Body::wanted;
    if (c.body_state != Connection::Body::whole) return false;
    body = std::move(c.body.body);
    return true;
}

void JovLiveGameServer::Impl::reply(Connection& c, std::string_view status, std::string_view type,
                                    std::string_view body, bool head_only, std::string_view extra_fields) {
    if (c.body_state == Connection::Body::wanted || c.answering) return;
    std::string& out = c.out;
    out.clear();
    out.reserve(160 + extra_fields.size() + body.size());
    out.append("HTTP/1.1 ").append(status).append("\r\nContent-Type: ").append(type);
    out.append("\r\nContent-Length: ").append(std::to_string(body.size())).append("\r\n").append(extra_fields);
    out.append("Cache-Control: no-cache\r\nConnection: close\r\n\r\n");
    if (!head_only) out.append(body);
    c.out_at = 0;
    c.answering = true;
    c.send_began = now + std::chrono::milliseconds(limits.send_timeout_ms);
    c.sent = 0;
}

void JovLiveGameServer::Impl::answer(Connection& c, Request& req) {
    const bool studio = http_starts_with(req.path, "/quor-studio/");
    const bool head_only = req.method == "HEAD";
    if (!req.host_present || req.malformed_field) {
        if (studio) reply(c, "400 Bad Request", kJsonType, json_error("bad_request"), head_only);
        else reply(c, "400 Bad Request", kTextType, "Bad Request", head_only);
        return;
    }
    if (!req.host_ok || !req.origin_ok) {
        if (studio) reply(c, "403 Forbidden", kJsonType, json_error("forbidden"), head_only);
        else reply(c, "403 Forbidden", kTextType, "Forbidden", head_only);
        return;
    }
    const std::string& m = req.method;
    const bool get_or_head = m == "GET" || m == "HEAD";
    const auto not_allowed = [&](std::string_view allow) {
        reply(c, "405 Method Not Allowed", kTextType, "Method Not Allowed", false, allow);
    };
    // A body the server cannot measure (a transfer coding instead of a length) is refused as such.
    const auto length_required = [&] {
        if (!req.transfer_coded) return false;
        reply(c, "411 Length Required", kJsonType, json_error("length_required"), false);
        return true;
    };
    if (req.path == kTelemetryPath) {
        if (get_or_head) {
            reply(c, "200 OK", kJsonType, state->telemetry_json(), head_only);
        } else if (m == "POST" || m == "PUT") {
            if (length_required()) return;
            std::string body;
            const bool ok = req.content_length >= 1 && req.content_length <= kTelemetryBodyLimit &&
                            take_body(c, body) && state->ingest_telemetry_json(body);
            if (ok) reply(c, "200 OK", kJsonType, R"({"ok":true,"format":"QUORJOV_TELEMETRY_V1"})", false);
            else reply(c, "400 Bad Request", kJsonType, json_error("invalid_telemetry"), false);
        } else {
            not_allowed(kTelemetryAllow);
        }
        return;
    }
    if (req.path == kCommandsPath) {
        if (get_or_head) {
            std::uint64_t after = 0;
            if (const auto at = req.query.find("after="); at != std::string::npos)
                after = parse_decimal_saturating(std::string_view(req.query).substr(at + 6));
            reply(c, "200 OK", kJsonType, state->commands_json_after(after), head_only);
        } else if (m == "POST") {
            if (length_required()) return;
            std::string body;
            if (req.content_length < 1 || req.content_length > kCommandBodyLimit ||
                !take_body(c, body)) {
                reply(c, "400 Bad Request", kJsonType, json_error("invalid_length"), false);
                return;
            }
            const nlohmann::json doc = quor::detail::json_parse_bounded_or_discarded(body);
            const auto type_it = doc.is_object() ? doc.find("type") : doc.end();
            if (!doc.is_object() || (type_it != doc.end() && !type_it->is_string())) {
                reply(c, "400 Bad Request", kJsonType, json_error("invalid_json"), false);
                return;
            }
            const std::string type = type_it != doc.end() ? type_it->get<std::string>() : std::string();
            if (type.empty()) {
                reply(c, "400 Bad Request", kJsonType, json_error("missing_type"), false);
                return;
            }
            const auto payload_it = doc.find("payload");
            std::string payload = payload_it != doc.end() ? quor::detail::json_dump_compact(*payload_it) : "{}";
            if (payload.size() > kLiveCommandPayloadBytes) {
                reply(c, "400 Bad Request", kJsonType, json_error("payload_too_large"), false);
                return;
            }
            const std::uint64_t id = state->push_command(type, std::move(payload));
            reply(c, "200 OK", kJsonType, R"({"ok":true,"id":)" + std::to_string(id) + "}", false);
        } else if (m == "DELETE") {
            state->clear_commands();
            reply(c, "200 OK", kJsonType, R"({"ok":true,"cleared":true})", false);
        } else {
            not_allowed(kCommandsAllow);
        }
        return;
    }
    if (req.path == kWorkspacePath) {
        if (get_or_head) answer_workspace_get(c, head_only);
        else if (m == "PUT") {
            if (!length_required()) answer_workspace_put(c, req);
        } else not_allowed(kWorkspaceAllow);
        return;
    }
    if (get_or_head) answer_static(c, req);
    else not_allowed(kStaticAllow);
}

void JovLiveGameServer::Impl::answer_workspace_get(Connection& c, bool head_only) {
    const std::string missing = std::string(R"({"format":")") + kWorkspaceFormat + R"(","exists":false})" + "\n";
    const int file = ::open(roots.workspace_file.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        if (errno == ENOENT || errno == ENOTDIR) reply(c, "200 OK", kJsonType, missing, head_only);
        else reply(c, "500 Internal Server Error", kJsonType, json_error("read_failed"), head_only);
        return;
    }
    std::string bytes;
    bool failed = false;
    struct stat st{};
    if (::fstat(file, &st) != 0 || !S_ISREG(st.st_mode)) {
        failed = true;
    } else {
        char buf[8192];
        // Read at most one byte past the cap, whatever the file claims.
        while (bytes.size() <= kLiveWorkspaceMaxBytes) {
            const ssize_t n = ::read(file, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failed = true;
            if (n <= 0) break;
            bytes.append(buf, static_cast<std::size_t>(n));
        }
    }
    ::close(file);
    if (failed || bytes.size() > kLiveWorkspaceMaxBytes)
        reply(c, "500 Internal Server Error", kJsonType, json_error("read_failed"), head_only);
    else if (bytes.empty()) reply(c, "200 OK", kJsonType, missing, head_only);
    else reply(c, "200 OK", kJsonType, bytes, head_only);
}

void JovLiveGameServer::Impl::answer_workspace_put(Connection& c, Request& req) {
    if (req.content_length < 1 || req.content_length > kLiveWorkspaceMaxBytes) {
        reply(c, "400 Bad Request", kJsonType, json_error("invalid_length"), false);
        return;
    }
    std::string body;
    if (!take_body(c, body)) {
        reply(c, "400 Bad Request", kJsonType, json_error("truncated"), false);
        return;
    }
    const nlohmann::json doc = quor::detail::json_parse_bounded_or_discarded(body);
    const auto format = doc.is_object() ? doc.find("format") : doc.end();
    if (!doc.is_object() || (format != doc.end() && (!format->is_string() || *format != kWorkspaceFormat))) {
        reply(c, "400 Bad Request", kJsonType, json_error("invalid_schema"), false);
        return;
    }
    // Stored indented, so the text can outgrow the body: one the reader would refuse is never stored, and
    // the document before it stays.
    const std::string text = quor::detail::json_dump_pretty(doc) + "\n";
    if (text.size() > kLiveWorkspaceMaxBytes) {
        reply(c, "413 Payload Too Large", kJsonType, json_error("too_large"), false);
        return;
    }
    bool written;
    {
        std::lock_guard lock(jov_workspace_write_mutex());
        std::error_code ec;
        fs::create_directories(roots.workspace_file.parent_path(), ec);
        written = atomic_write_text(roots.workspace_file, text);
    }
    if (written) reply(c, "200 OK", kJsonType, std::string(R"({"ok":true,"format":")") + kWorkspaceFormat + "\"}", false);
    else reply(c, "500 Internal Server Error", kJsonType, json_error("write_failed"), false);
}

void JovLiveGameServer::Impl::answer_static(Connection& c, const Request& req) {
    const bool head_only = req.method == "HEAD";
    const auto file_path = resolve_safe_asset(roots, req.path);
    if (!file_path) {
        reply(c, "404 Not Found", kTextType, "Not Found: " + req.path, head_only);
        return;
    }
    // Opened before the headers and without following a link in its last element, so the file sent is
    // the one that was checked.
    const int file = ::open(file_path->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    struct stat st{};
    if (file < 0 || ::fstat(file, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (file >= 0) ::close(file);
        reply(c, "404 Not Found", kTextType, "Not Found", head_only);
        return;
    }
    const auto size = static_cast<std::uint64_t>(st.st_size);
    // The server sends no validator, so an If-Range never matches: the whole file answers it.
    const LiveByteRange range = req.if_range ? LiveByteRange{} : parse_live_byte_range(req.range, size);
    const bool part = range.kind == LiveByteRange::Kind::part;
    const bool unsatisfiable = range.kind == LiveByteRange::Kind::unsatisfiable;
    const std::uint64_t start = part ? range.start : 0;
    const std::uint64_t length = part ? range.end - range.start + 1 : size;
    constexpr std::string_view kUnsatisfiableBody = "Range Not Satisfiable";
    const bool immutable = http_starts_with(req.path, "/assets/");
    std::string& head = c.out;
    head.clear();
    if (part) head.append("HTTP/1.1 206 Partial Content\r\n");
    else if (unsatisfiable) head.append("HTTP/1.1 416 Range Not Satisfiable\r\n");
    else head.append("HTTP/1.1 200 OK\r\n");
    head.append("Content-Type: ")
        .append(unsatisfiable ? kTextType : mime_type_for_ext(file_path->extension().string()))
        .append("\r\n");
    head.append("Content-Length: ")
        .append(std::to_string(unsatisfiable ? kUnsatisfiableBody.size() : length))
        .append("\r\n");
    head.append("Accept-Ranges: bytes\r\n");
    if (part) {
        head.append("Content-Range: bytes ").append(std::to_string(range.start)).append("-");
        head.append(std::to_string(range.end)).append("/").append(std::to_string(size)).append("\r\n");
    } else if (unsatisfiable) {
        head.append("Content-Range: bytes */").append(std::to_string(size)).append("\r\n");
    }
    head.append("Cache-Control: ")
        .append(immutable ? "public, max-age=31536000, immutable" : "no-store, no-cache, must-revalidate")
        .append("\r\n");
    if (!immutable) head.append("Pragma: no-cache\r\n");
    head.append("Connection: close\r\n\r\n");
    if (unsatisfiable && !head_only) head.append(kUnsatisfiableBody);
    c.out_at = 0;
    c.answering = true;
    c.send_began = now + std::chrono::milliseconds(limits.send_timeout_ms);
    c.sent = 0;
    if (head_only || unsatisfiable || length == 0) {
        ::close(file);
        return;
    }
    c.file = file;
    c.file_at = static_cast<off_t>(start);
    c.file_due = length;
}

JovLiveGameServer::JovLiveGameServer() : impl_(std::make_unique<Impl>()) {}

JovLiveGameServer::~JovLiveGameServer() {
    stop();
    impl_->close_wake();
}

bool JovLiveGameServer::start(const JovLiveGameRoots& roots, std::uint16_t requested, std::string* error) {
    stop();
    Impl& s = *impl_;
    std::error_code ec;
    if (roots.web_dist.empty() || !fs::is_directory(roots.web_dist, ec)) {
        if (error) *error = "Primary web dist directory not found";
        return false;
    }
    // What the server's thread waits on, and the pipe that wakes it to stop, are made once and kept for the
    // next starts.
    if (!s.waiter) s.waiter = std::make_unique<live_server::Waiter>();
    if (!s.waiter->ok()) {
        s.waiter.reset();
        if (error) *error = "Failed to start the loopback HTTP server thread";
        return false;
    }
    if (s.wake_read < 0) {
        int wake[2];
        if (::pipe(wake) != 0) {
            if (error) *error = "Failed to start the loopback HTTP server thread";
            return false;
        }
        s.wake_read = wake[0];
        s.wake_write = wake[1];
        if (!nonblocking(wake[0]) || !nonblocking(wake[1])) {
            s.close_wake();
            if (error) *error = "Failed to start the loopback HTTP server thread";
            return false;
        }
    }
    // Sends use MSG_NOSIGNAL and the server's thread blocks SIGPIPE for its file sends, so SIGPIPE is left as
    // it is (children keep its default).
    std::vector<std::uint16_t> candidates;
    if (requested != 0)
        for (std::uint16_t i = 0; i < 20; ++i) candidates.push_back(static_cast<std::uint16_t>(requested + i));
    candidates.push_back(0);
    for (const std::uint16_t candidate : candidates) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) continue;
        if (!nonblocking(fd)) {
            ::close(fd);
            continue;
        }
        const int one = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        // Every accepted connection takes the listening socket's send buffer size.
        ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &kSendBufferBytes, sizeof kSendBufferBytes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(candidate);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, kListenBacklog) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            ::close(fd);
            continue;
        }
        s.listen_fd = fd;
        s.port = ntohs(addr.sin_port);
        s.roots = roots;
        s.limits = s.next_limits;
        s.limits.max_connections = cap_within_descriptors(s.limits.max_connections);
        s.running = true;
        try {
            s.thread = std::thread([&s] { s.run(); });
        } catch (const std::system_error&) {
            s.running = false;
            ::close(fd);
            s.listen_fd = -1;
            s.port = 0;
            if (error) *error = "Failed to start the loopback HTTP server thread";
            return false;
        }
        return true;
    }
    if (error) *error = "Failed to bind loopback HTTP port";
    return false;
}

bool JovLiveGameServer::start_for_project(const fs::path& project_root, std::uint16_t port, std::string* error) {
    return start(resolve_live_game_roots(project_root), port, error);
}

void JovLiveGameServer::stop() {
    if (!impl_) return;
    Impl& s = *impl_;
    s.running = false;
    if (s.wake_write >= 0) {
        const char one = 1;
        [[maybe_unused]] const ssize_t n = ::write(s.wake_write, &one, 1);
    }
    if (s.thread.joinable()) s.thread.join();
    if (s.listen_fd >= 0) ::close(s.listen_fd);
    s.listen_fd = -1;
    s.port = 0;
}

bool JovLiveGameServer::is_running() const { return impl_ && impl_->running.load(); }
std::uint16_t JovLiveGameServer::port() const { return impl_ ? impl_->port : 0; }

std::string JovLiveGameServer::base_url() const {
    if (!is_running()) return {};
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}

std::string JovLiveGameServer::route_url(std::string_view route) const {
    if (!is_running()) return {};
    while (!route.empty() && route.front() == '/') route.remove_prefix(1);
    return base_url() + "/" + std::string(route);
}

const JovLiveGameRoots& JovLiveGameServer::roots() const { return impl_->roots; }

LiveGameTelemetry JovLiveGameServer::latest_telemetry() const {
    return impl_ && impl_->state ? impl_->state->telemetry() : LiveGameTelemetry{};
}

std::uint64_t JovLiveGameServer::enqueue_command(std::string type, std::string payload) {
    if (!impl_ || !impl_->state || type.empty()) return 0;
    return impl_->state->push_command(std::move(type), std::move(payload));
}

std::size_t JovLiveGameServer::pending_command_count() const {
    return impl_ && impl_->state ? impl_->state->pending_command_count() : 0;
}

void JovLiveGameServer::clear_commands() {
    if (impl_ && impl_->state) impl_->state->clear_commands();
}

JovLiveServerStats JovLiveGameServer::connection_stats() const {
    JovLiveServerStats stats;
    if (!impl_ || !impl_->running.load()) return stats;
    stats.open = impl_->open_now.load();
    stats.waiting_on_clients = impl_->waiting_now.load();
    return stats;
}

void JovLiveGameServer::set_limits(const JovLiveServerLimits& limits) {
    impl_->next_limits = limits;
    if (impl_->next_limits.max_connections == 0) impl_->next_limits.max_connections = 1;
}

}  // namespace quor::jov
