#include "jov/live/live_game_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/sockios.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <system_error>
#include <thread>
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

int remaining_ms(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 1 << 30));
}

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

// A request: its head and the bytes that came after it.
struct Request : LiveRequestHead {
    std::string rest;
};

std::string json_error(std::string_view code) { return R"({"ok":false,"error":")" + std::string(code) + R"("})"; }

}  // namespace

struct JovLiveGameServer::Impl {
    int listen_fd = -1;
    std::uint16_t port = 0;
    JovLiveGameRoots roots;
    std::shared_ptr<LiveBridgeSharedState> state = std::make_shared<LiveBridgeSharedState>();
    std::atomic<bool> running{false};
    std::thread accept_thread;
    JovLiveServerLimits limits;       // of the running instance
    JovLiveServerLimits next_limits;  // taken by the next start

    // The bounded worker pool: accepted sockets wait in `queue` (with the time they were accepted), workers
    // grow on demand up to the cap.
    std::mutex pool_mutex;
    std::condition_variable pool_cv;  // workers wait for a socket
    std::condition_variable room_cv;  // the accept loop waits for a place at the cap
    std::deque<std::pair<int, Clock::time_point>> queue;
    // What a connection is waiting for, in the order in which such connections make room at the cap.
    enum class Phase : std::uint8_t {
        head,     // its request head
        body,     // the rest of its request body
        closing,  // nothing: its answer was taken whole, and what it still sends is read and dropped
        answer    // room to send its answer, or the client to take what was sent
    };
    // A connection a worker serves. The atomics are written by its worker alone and read by the accept
    // loop under pool_mutex to choose which connection makes room; the plain members are the worker's own.
    struct Connection {
        std::atomic<Clock::rep> progress{0};  // the last time the client moved a byte; accepted, at first
        std::atomic<bool> blocked{false};     // its worker waits on the client: for bytes, or to send more
        std::atomic<Phase> phase{Phase::head};
        bool evicted = false;  // shut down to make room; about to close (under pool_mutex)
        // What the answer's client has taken, as the socket's untaken bytes show it (worker only).
        long untaken = -1;               // at the last look; -1 unknown
        std::uint64_t taken = 0;         // since the last mark of progress
        Clock::time_point marked{};      // that mark
        bool answered = false;           // an answer was handed whole to the socket
        Clock::time_point answer_due{};  // by when its last byte must be taken
    };
    std::map<int, Connection> active;  // by descriptor
    std::vector<std::thread> workers;
    std::size_t idle = 0;
    bool stopping = false;

    // One served connection, as the answer's steps see it.
    struct Client {
        int fd;
        Connection& c;
    };

    void accept_loop();
    void worker_loop();
    void handle_client(const Client& client);
    std::size_t open_count() const;
    const std::pair<const int, Connection>* room_victim(Clock::time_point* next) const;
    bool has_room(Clock::time_point* next) const;
    bool evict_one(Clock::time_point* next);
    bool make_room();
    void waiting_on_client(const Client& client);
    void begin_answer(const Client& client);
    void look_at_taken(const Client& client);
    int look_ms() const;
    bool close_in_stages(const Client& client);
    long receive(const Client& client, char* buf, std::size_t max, Clock::time_point deadline);
    bool send_all(const Client& client, const char* data, std::size_t size, Clock::time_point deadline);
    bool reply(const Client& client, std::string_view status, std::string_view type, std::string_view body,
               bool head_only, std::string_view extra_fields = {});
    bool read_request_body(const Client& client, Request& req, std::string& body);
    void answer(const Client& client, Request& req);
    void answer_static(const Client& client, const Request& req);
    void answer_workspace_get(const Client& client, bool head_only);
    void answer_workspace_put(const Client& client, Request& req);
    void stop_all();
};

// At the cap the accept loop takes a new connection only when a served one may make room for it; until then
// new connections wait in the listen queue, so a burst of real clients is served in turn, never closed.
void JovLiveGameServer::Impl::accept_loop() {
    while (running.load()) {
        {
            std::unique_lock lock(pool_mutex);
            Clock::time_point wake = Clock::now() + std::chrono::milliseconds(150);
            // A connection accepted while the one that was to make room for it moved on waits over the cap:
            // it takes the next place a waiting client may give up, as a new one would.
            while (open_count() > limits.max_connections && evict_one(&wake)) {
            }
            if (!has_room(&wake)) {
                room_cv.wait_until(lock, wake);
                continue;
            }
        }
        pollfd p{listen_fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, 150);
        if (ready <= 0) continue;
        const int fd = ::accept4(listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            // Out of descriptors or memory: the socket stays readable, so wait instead of spinning.
            if (errno != EINTR && errno != EAGAIN && errno != ECONNABORTED)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        std::unique_lock lock(pool_mutex);
        // The client that was to make room may have moved on since: the new one then waits over the cap for
        // the next place, within a bound.
        if (!make_room() && queue.size() >= limits.max_connections) {
            lock.unlock();
            ::close(fd);
            continue;
        }
        queue.emplace_back(fd, Clock::now());
        if (queue.size() > idle && workers.size() < limits.max_connections) {
            try {
                workers.emplace_back([this] { worker_loop(); });
                ++idle;
            } catch (const std::system_error&) {
                if (workers.empty()) {  // nobody would ever serve it
                    queue.pop_back();
                    lock.unlock();
                    ::close(fd);
                    continue;
                }
            }
        }
        lock.unlock();
        pool_cv.notify_one();
    }
}

// Connections accepted and not closed, those waiting for a worker included. Called under pool_mutex.
std::size_t JovLiveGameServer::Impl::open_count() const {
    std::size_t open = queue.size();
    for (const auto& [fd, c] : active)
        if (!c.evicted) ++open;
    return open;
}

// The connection that makes room for a new one, of those whose worker waits on the client. In this order:
// one that has not sent its whole request head, one stalled in its body, one whose answer was taken whole
// and that is only read to its close (each once its client has moved no byte for the quiet time), then an
// answer whose client has taken none of it for the stall time; within the first of these that has one, the
// connection that moved a byte least lately. A client that keeps its bytes moving, as every real request
// and download does, is never the one; a connection not yet handed to a worker never is. None when no
// served connection qualifies; `next` then tells when the first waiting one will (unchanged if none
// waits). Called under pool_mutex.
const std::pair<const int, JovLiveGameServer::Impl::Connection>* JovLiveGameServer::Impl::room_victim(
    Clock::time_point* next) const {
    const Clock::rep now = Clock::now().time_since_epoch().count();
    const auto ticks = [](int ms) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(std::max(ms, 0))).count();
    };
    const Clock::rep quiet = ticks(limits.quiet_ms), stall = ticks(limits.answer_stall_ms);
    const std::pair<const int, Connection>* victim = nullptr;
    int victim_rank = 0;
    Clock::rep victim_progress = 0;
    Clock::rep soonest = 0;
    bool any = false;
    for (const auto& entry : active) {
        const Connection& c = entry.second;
        if (c.evicted || !c.blocked.load()) continue;
        const Phase phase = c.phase.load();
        const Clock::rep progress = c.progress.load();
        const Clock::rep wait = phase == Phase::answer ? stall : quiet;
        if (now - progress < wait) {
            if (!any || progress + wait < soonest) soonest = progress + wait;
            any = true;
            continue;
        }
        const int r = static_cast<int>(phase);
        if (!victim || r < victim_rank || (r == victim_rank && progress < victim_progress)) {
            victim = &entry;
            victim_rank = r;
            victim_progress = progress;
        }
    }
    if (!victim && any && next) *next = std::min(*next, Clock::time_point(Clock::duration(soonest)));
    return victim;
}

bool JovLiveGameServer::Impl::has_room(Clock::time_point* next) const {
    return open_count() < limits.max_connections || room_victim(next) != nullptr;
}

// Shuts the connection down that makes room (see room_victim); false when none may yet, `next` then telling
// when one will. Called under pool_mutex.
bool JovLiveGameServer::Impl::evict_one(Clock::time_point* next) {
    const auto* victim = room_victim(next);
    if (!victim) return false;
    ::shutdown(victim->first, SHUT_RDWR);  // its worker sees the end at once and closes it
    active.at(victim->first).evicted = true;
    return true;
}

// Makes a place for one more connection; false when every place is held by a client that is not waiting
// on itself. Called under pool_mutex.
bool JovLiveGameServer::Impl::make_room() {
    return open_count() < limits.max_connections || evict_one(nullptr);
}

// The worker is about to wait on its client: the accept loop may now take a new connection in its place.
void JovLiveGameServer::Impl::waiting_on_client(const Client& client) {
    {
        std::lock_guard lock(pool_mutex);
        client.c.blocked.store(true);
    }
    room_cv.notify_one();
}

// How often a worker waiting on its answer's client looks at what the client took: often enough to tell a
// client that stopped reading from one that reads in bursts, well within the stall time.
int JovLiveGameServer::Impl::look_ms() const { return std::clamp(limits.answer_stall_ms / 8, 1, 250); }

// An answer starts: what its client takes is counted from here.
void JovLiveGameServer::Impl::begin_answer(const Client& client) {
    Connection& c = client.c;
    c.phase.store(Phase::answer);
    c.untaken = untaken_bytes(client.fd);
    c.taken = 0;
    c.marked = Clock::now();
}

// Counts what the answer's client took since the last look, from the shrinking of the socket's untaken
// bytes. The client moved a byte when it took the whole answer, or took bytes at the minimum rate at least
// since the last time it did, so a trickle never passes for reading.
void JovLiveGameServer::Impl::look_at_taken(const Client& client) {
    Connection& c = client.c;
    if (c.untaken < 0) return;
    const long untaken = untaken_bytes(client.fd);
    if (untaken < 0) return;
    if (untaken < c.untaken) c.taken += static_cast<std::uint64_t>(c.untaken - untaken);
    c.untaken = untaken;
    const auto now = Clock::now();
    if (c.taken > 0 && (untaken == 0 || c.taken >= bytes_in(now - c.marked, limits.min_bytes_per_second))) {
        c.progress.store(now.time_since_epoch().count());
        c.marked = now;
        c.taken = 0;
    }
}

// One receive of at most `max` bytes before the deadline; <= 0 on close, error or time-out.
long JovLiveGameServer::Impl::receive(const Client& client, char* buf, std::size_t max, Clock::time_point deadline) {
    for (;;) {
        const ssize_t n = ::recv(client.fd, buf, max, MSG_DONTWAIT);
        if (n > 0) {
            client.c.progress.store(Clock::now().time_since_epoch().count());
            return static_cast<long>(n);
        }
        if (n == 0) return 0;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
        waiting_on_client(client);
        pollfd p{client.fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, remaining_ms(deadline));
        client.c.blocked.store(false);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return -1;
    }
}

// Sends every byte before the deadline (EINTR repeated; a full socket waited for, looking at what the
// client takes meanwhile); false on any failure, the deadline (the connection is then reset on close) or a
// send of nothing.
bool JovLiveGameServer::Impl::send_all(const Client& client, const char* data, std::size_t size,
                                       Clock::time_point deadline) {
    Connection& c = client.c;
    while (size > 0) {
        const ssize_t n = ::send(client.fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            // Where the system does not tell what the client took, a send that went through stands for it.
            if (c.untaken >= 0) c.untaken += static_cast<long>(n);
            else c.progress.store(Clock::now().time_since_epoch().count());
            data += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return false;
        waiting_on_client(client);
        int ready;
        int error;
        do {
            pollfd p{client.fd, POLLOUT, 0};
            const int wait = remaining_ms(deadline);
            ready = ::poll(&p, 1, c.untaken >= 0 ? std::min(wait, look_ms()) : wait);
            error = errno;
            look_at_taken(client);
        } while (ready == 0 && Clock::now() < deadline);
        c.blocked.store(false);
        if (ready < 0 && error == EINTR) continue;
        if (ready == 0) reset_on_close(client.fd);
        if (ready <= 0) return false;
    }
    return true;
}

// The staged close of a connection whose answer was handed whole to the socket: its sending side is shut
// (the client sees the answer end), then what the client still sends (the rest of a body refused early, a
// pipelined request) is read and dropped until the client closes, so it never turns into a reset that
// loses the answer. Until the client has taken the whole answer, the answer's own deadline holds; once it
// has, the reading lasts `linger_ms` at most. Dropping more than `linger_bytes` cuts the connection off.
// False when the connection is to be reset.
bool JovLiveGameServer::Impl::close_in_stages(const Client& client) {
    Connection& c = client.c;
    ::shutdown(client.fd, SHUT_WR);
    waiting_on_client(client);
    const auto linger = std::chrono::milliseconds(std::max(limits.linger_ms, 0));
    bool whole = false;  // the client took the whole answer
    Clock::time_point until = c.answer_due;
    std::size_t dropped = 0;
    bool cut = false;
    char sink[16384];
    for (;;) {
        look_at_taken(client);
        const auto now = Clock::now();
        // All taken when nothing but the closing FIN may still be untaken (or the system does not tell).
        if (!whole && c.untaken <= 1) {
            whole = true;
            until = now + linger;
            c.progress.store(now.time_since_epoch().count());
            c.phase.store(Phase::closing);
        }
        if (now >= until) {
            cut = !whole;
            break;
        }
        pollfd p{client.fd, POLLIN, 0};
        const int wait = remaining_ms(until);
        const int ready = ::poll(&p, 1, whole ? wait : std::min(wait, look_ms()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) break;
        if (ready == 0) continue;
        bool ended = false;
        for (;;) {
            const ssize_t n = ::recv(client.fd, sink, sizeof sink, MSG_DONTWAIT);
            if (n > 0) {
                dropped += static_cast<std::size_t>(n);
                if (whole) c.progress.store(Clock::now().time_since_epoch().count());
                if (dropped > limits.linger_bytes) {
                    cut = ended = true;
                    break;
                }
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            // The client's end (it closed or stopped sending: the system still delivers the answer's rest),
            // or an error.
            ended = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            break;
        }
        if (ended) break;
    }
    c.blocked.store(false);
    return !cut;
}

bool JovLiveGameServer::Impl::reply(const Client& client, std::string_view status, std::string_view type,
                                    std::string_view body, bool head_only, std::string_view extra_fields) {
    std::string out;
    out.reserve(160 + extra_fields.size() + body.size());
    out.append("HTTP/1.1 ").append(status).append("\r\nContent-Type: ").append(type);
    out.append("\r\nContent-Length: ").append(std::to_string(body.size())).append("\r\n").append(extra_fields);
    out.append("Cache-Control: no-cache\r\nConnection: close\r\n\r\n");
    if (!head_only) out.append(body);
    begin_answer(client);
    const auto deadline = Clock::now() + std::chrono::milliseconds(limits.send_timeout_ms) +
                          transfer_time(out.size(), limits.min_bytes_per_second);
    if (!send_all(client, out.data(), out.size(), deadline)) return false;
    client.c.answered = true;
    client.c.answer_due = deadline;
    return true;
}

// Reads a body of exactly the announced length before its deadline; false when the client sent fewer
// (closing or too slow). Bytes after it are left to the staged close. A client that waits for
// "100 Continue" gets it first.
bool JovLiveGameServer::Impl::read_request_body(const Client& client, Request& req, std::string& body) {
    client.c.phase.store(Phase::body);
    LiveBodyRead read = begin_live_body(req.content_length, std::move(req.rest));
    if (req.expect_continue && live_body_wanted(read) > 0) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(limits.send_timeout_ms);
        if (!send_all(client, kContinue.data(), kContinue.size(), deadline)) return false;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(limits.body_deadline_ms) +
                          transfer_time(req.content_length, limits.min_bytes_per_second);
    const bool whole = read_live_body(read, [&](char* buf, std::size_t max) { return receive(client, buf, max, deadline); });
    body = std::move(read.body);
    return whole;
}

void JovLiveGameServer::Impl::worker_loop() {
    std::unique_lock lock(pool_mutex);
    for (;;) {
        pool_cv.wait(lock, [this] { return stopping || !queue.empty(); });
        if (queue.empty()) return;  // stopping
        const auto [fd, accepted] = queue.front();
        queue.pop_front();
        Connection& c = active.try_emplace(fd).first->second;
        c.progress.store(accepted.time_since_epoch().count());
        --idle;
        lock.unlock();
        const Client client{fd, c};
        handle_client(client);
        const bool cut = c.answered && !close_in_stages(client);
        lock.lock();
        // Made room for another: reset, unless the client already had its whole answer.
        if (cut || (c.evicted && c.phase.load() != Phase::closing)) reset_on_close(fd);
        active.erase(fd);
        ::close(fd);  // under the lock, so stop never shuts a reused descriptor down
        ++idle;
        room_cv.notify_one();
    }
}

void JovLiveGameServer::Impl::stop_all() {
    {
        std::lock_guard lock(pool_mutex);
        stopping = true;
        for (const auto& [fd, connection] : active) ::shutdown(fd, SHUT_RDWR);
        for (const auto& [fd, accepted] : queue) ::close(fd);
        queue.clear();
    }
    pool_cv.notify_all();
    for (std::thread& t : workers) t.join();
    std::lock_guard lock(pool_mutex);
    workers.clear();
    idle = 0;
    stopping = false;
}

void JovLiveGameServer::Impl::handle_client(const Client& client) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(limits.head_deadline_ms);
    LiveHeadRead read;
    if (!read_live_head(read, [&](char* buf, std::size_t max) { return receive(client, buf, max, deadline); }))
        return;  // closed, failed, too slow or too long: no answer
    auto head = parse_live_request_head(read.head(), port);
    if (!head) return;
    Request req{std::move(*head), read.rest()};
    answer(client, req);
}

void JovLiveGameServer::Impl::answer(const Client& client, Request& req) {
    const bool studio = http_starts_with(req.path, "/quor-studio/");
    const bool head_only = req.method == "HEAD";
    if (!req.host_present || req.malformed_field) {
        if (studio) reply(client, "400 Bad Request", kJsonType, json_error("bad_request"), head_only);
        else reply(client, "400 Bad Request", kTextType, "Bad Request", head_only);
        return;
    }
    if (!req.host_ok || !req.origin_ok) {
        if (studio) reply(client, "403 Forbidden", kJsonType, json_error("forbidden"), head_only);
        else reply(client, "403 Forbidden", kTextType, "Forbidden", head_only);
        return;
    }
    const std::string& m = req.method;
    const bool get_or_head = m == "GET" || m == "HEAD";
    const auto not_allowed = [&](std::string_view allow) {
        reply(client, "405 Method Not Allowed", kTextType, "Method Not Allowed", false, allow);
    };
    // A body the server cannot measure (a transfer coding instead of a length) is refused as such.
    const auto length_required = [&] {
        if (!req.transfer_coded) return false;
        reply(client, "411 Length Required", kJsonType, json_error("length_required"), false);
        return true;
    };
    if (req.path == kTelemetryPath) {
        if (get_or_head) {
            reply(client, "200 OK", kJsonType, state->telemetry_json(), head_only);
        } else if (m == "POST" || m == "PUT") {
            if (length_required()) return;
            std::string body;
            const bool ok = req.content_length >= 1 && req.content_length <= kTelemetryBodyLimit &&
                            read_request_body(client, req, body) && state->ingest_telemetry_json(body);
            if (ok) reply(client, "200 OK", kJsonType, R"({"ok":true,"format":"QUORJOV_TELEMETRY_V1"})", false);
            else reply(client, "400 Bad Request", kJsonType, json_error("invalid_telemetry"), false);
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
            reply(client, "200 OK", kJsonType, state->commands_json_after(after), head_only);
        } else if (m == "POST") {
            if (length_required()) return;
            std::string body;
            if (req.content_length < 1 || req.content_length > kCommandBodyLimit ||
                !read_request_body(client, req, body)) {
                reply(client, "400 Bad Request", kJsonType, json_error("invalid_length"), false);
                return;
            }
            const nlohmann::json doc = quor::detail::json_parse_bounded_or_discarded(body);
            const auto type_it = doc.is_object() ? doc.find("type") : doc.end();
            if (!doc.is_object() || (type_it != doc.end() && !type_it->is_string())) {
                reply(client, "400 Bad Request", kJsonType, json_error("invalid_json"), false);
                return;
            }
            const std::string type = type_it != doc.end() ? type_it->get<std::string>() : std::string();
            if (type.empty()) {
                reply(client, "400 Bad Request", kJsonType, json_error("missing_type"), false);
                return;
            }
            const auto payload_it = doc.find("payload");
            std::string payload = payload_it != doc.end() ? quor::detail::json_dump_compact(*payload_it) : "{}";
            if (payload.size() > kLiveCommandPayloadBytes) {
                reply(client, "400 Bad Request", kJsonType, json_error("payload_too_large"), false);
                return;
            }
            const std::uint64_t id = state->push_command(type, std::move(payload));
            reply(client, "200 OK", kJsonType, R"({"ok":true,"id":)" + std::to_string(id) + "}", false);
        } else if (m == "DELETE") {
            state->clear_commands();
            reply(client, "200 OK", kJsonType, R"({"ok":true,"cleared":true})", false);
        } else {
            not_allowed(kCommandsAllow);
        }
        return;
    }
    if (req.path == kWorkspacePath) {
        if (get_or_head) answer_workspace_get(client, head_only);
        else if (m == "PUT") {
            if (!length_required()) answer_workspace_put(client, req);
        } else not_allowed(kWorkspaceAllow);
        return;
    }
    if (get_or_head) answer_static(client, req);
    else not_allowed(kStaticAllow);
}

void JovLiveGameServer::Impl::answer_workspace_get(const Client& client, bool head_only) {
    const std::string missing = std::string(R"({"format":")") + kWorkspaceFormat + R"(","exists":false})" + "\n";
    const int file = ::open(roots.workspace_file.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        if (errno == ENOENT || errno == ENOTDIR) reply(client, "200 OK", kJsonType, missing, head_only);
        else reply(client, "500 Internal Server Error", kJsonType, json_error("read_failed"), head_only);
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
        reply(client, "500 Internal Server Error", kJsonType, json_error("read_failed"), head_only);
    else if (bytes.empty()) reply(client, "200 OK", kJsonType, missing, head_only);
    else reply(client, "200 OK", kJsonType, bytes, head_only);
}

void JovLiveGameServer::Impl::answer_workspace_put(const Client& client, Request& req) {
    if (req.content_length < 1 || req.content_length > kLiveWorkspaceMaxBytes) {
        reply(client, "400 Bad Request", kJsonType, json_error("invalid_length"), false);
        return;
    }
    std::string body;
    if (!read_request_body(client, req, body)) {
        reply(client, "400 Bad Request", kJsonType, json_error("truncated"), false);
        return;
    }
    const nlohmann::json doc = quor::detail::json_parse_bounded_or_discarded(body);
    const auto format = doc.is_object() ? doc.find("format") : doc.end();
    if (!doc.is_object() || (format != doc.end() && (!format->is_string() || *format != kWorkspaceFormat))) {
        reply(client, "400 Bad Request", kJsonType, json_error("invalid_schema"), false);
        return;
    }
    // Stored indented, so the text can outgrow the body: one the reader would refuse is never stored, and
    // the document before it stays.
    const std::string text = quor::detail::json_dump_pretty(doc) + "\n";
    if (text.size() > kLiveWorkspaceMaxBytes) {
        reply(client, "413 Payload Too Large", kJsonType, json_error("too_large"), false);
        return;
    }
    bool written;
    {
        std::lock_guard lock(jov_workspace_write_mutex());
        std::error_code ec;
        fs::create_directories(roots.workspace_file.parent_path(), ec);
        written = atomic_write_text(roots.workspace_file, text);
    }
    if (written) reply(client, "200 OK", kJsonType, std::string(R"({"ok":true,"format":")") + kWorkspaceFormat + "\"}", false);
    else reply(client, "500 Internal Server Error", kJsonType, json_error("write_failed"), false);
}

void JovLiveGameServer::Impl::answer_static(const Client& client, const Request& req) {
    const bool head_only = req.method == "HEAD";
    const auto file_path = resolve_safe_asset(roots, req.path);
    if (!file_path) {
        reply(client, "404 Not Found", kTextType, "Not Found: " + req.path, head_only);
        return;
    }
    // Opened before the headers and without following a link in its last element, so the file sent is
    // the one that was checked.
    const int file = ::open(file_path->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    struct stat st{};
    if (file < 0 || ::fstat(file, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (file >= 0) ::close(file);
        reply(client, "404 Not Found", kTextType, "Not Found", head_only);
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
    std::string head;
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
    // Every byte has its deadline: the send time-out, then the minimum rate for all bytes up to it.
    begin_answer(client);
    const auto began = Clock::now() + std::chrono::milliseconds(limits.send_timeout_ms);
    std::uint64_t sent = head.size();
    auto deadline = began + transfer_time(sent, limits.min_bytes_per_second);
    const bool head_sent = send_all(client, head.data(), head.size(), deadline);
    std::uint64_t due = head_sent && !head_only && !unsatisfiable ? length : 0;
    thread_local std::vector<char> buffer(kFileChunk);
    off_t offset = static_cast<off_t>(start);
    while (due > 0) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(kFileChunk, due));
        const ssize_t n = ::pread(file, buffer.data(), want, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        sent += static_cast<std::uint64_t>(n);
        deadline = began + transfer_time(sent, limits.min_bytes_per_second);
        if (!send_all(client, buffer.data(), static_cast<std::size_t>(n), deadline)) break;
        due -= static_cast<std::uint64_t>(n);
        offset += n;
    }
    ::close(file);
    if (head_sent && due == 0) {
        client.c.answered = true;
        client.c.answer_due = deadline;
    }
}

JovLiveGameServer::JovLiveGameServer() : impl_(std::make_unique<Impl>()) {}

JovLiveGameServer::~JovLiveGameServer() { stop(); }

bool JovLiveGameServer::start(const JovLiveGameRoots& roots, std::uint16_t requested, std::string* error) {
    stop();
    Impl& s = *impl_;
    std::error_code ec;
    if (roots.web_dist.empty() || !fs::is_directory(roots.web_dist, ec)) {
        if (error) *error = "Primary web dist directory not found";
        return false;
    }
    // Sends use MSG_NOSIGNAL, so SIGPIPE is left as it is (children keep its default).
    std::vector<std::uint16_t> candidates;
    if (requested != 0)
        for (std::uint16_t i = 0; i < 20; ++i) candidates.push_back(static_cast<std::uint16_t>(requested + i));
    candidates.push_back(0);
    for (const std::uint16_t candidate : candidates) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) continue;
        const int one = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(candidate);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 128) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            ::close(fd);
            continue;
        }
        s.listen_fd = fd;
        s.port = ntohs(addr.sin_port);
        s.roots = roots;
        s.limits = s.next_limits;
        s.running = true;
        try {
            s.accept_thread = std::thread([&s] { s.accept_loop(); });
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
    if (s.accept_thread.joinable()) s.accept_thread.join();
    if (s.listen_fd >= 0) ::close(s.listen_fd);
    s.listen_fd = -1;
    s.stop_all();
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
    if (!impl_) return stats;
    std::lock_guard lock(impl_->pool_mutex);
    stats.open = impl_->open_count();
    for (const auto& [fd, c] : impl_->active)
        if (!c.evicted && c.blocked.load()) ++stats.waiting_on_clients;
    return stats;
}

void JovLiveGameServer::set_limits(const JovLiveServerLimits& limits) {
    impl_->next_limits = limits;
    if (impl_->next_limits.max_connections == 0) impl_->next_limits.max_connections = 1;
}

}  // namespace quor::jov
