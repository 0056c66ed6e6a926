#include "jov/live/live_game_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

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
#include "jov/live/live_static_files.h"

namespace quor::jov {
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kHeadLimit = 65536;
constexpr std::size_t kRecvChunk = 8192;
constexpr std::size_t kFileChunk = 131072;
constexpr std::size_t kTelemetryBodyLimit = 65536;
constexpr std::size_t kCommandBodyLimit = 16384;
constexpr const char* kJsonType = "application/json; charset=utf-8";
constexpr const char* kTextType = "text/plain; charset=utf-8";
constexpr const char* kWorkspaceFormat = "DUDUDER_IZIVOVEZO_V1";
constexpr std::string_view kTelemetryPath = "/quor-studio/telemetry.json";
constexpr std::string_view kCommandsPath = "/quor-studio/commands.json";
constexpr std::string_view kWorkspacePath = "/quor-studio/workspace.json";

int remaining_ms(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 1 << 30));
}

// One receive of at most `max` bytes before the deadline; <= 0 on close, error or time-out.
ssize_t recv_before(int fd, char* buf, std::size_t max, Clock::time_point deadline) {
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, remaining_ms(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return -1;
        const ssize_t n = ::recv(fd, buf, max, 0);
        if (n < 0 && errno == EINTR) continue;
        return n;
    }
}

// Makes the coming close reset the connection: what the client has not read yet is dropped at once instead
// of trickling out to a client that was cut off.
void reset_on_close(int fd) {
    const linger hard{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
}

// Sends every byte before the deadline (EINTR repeated; a full socket waited for); false on any failure, the
// deadline (the connection is then reset on close) or a send of nothing.
bool send_all(int fd, const char* data, std::size_t size, Clock::time_point deadline) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return false;
        pollfd p{fd, POLLOUT, 0};
        const int ready = ::poll(&p, 1, remaining_ms(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) reset_on_close(fd);
        if (ready <= 0) return false;
    }
    return true;
}

// The time `bytes` take at `rate` bytes a second.
Clock::duration transfer_time(std::uint64_t bytes, std::uint32_t rate) {
    const std::uint64_t r = rate == 0 ? 1 : rate;
    const std::uint64_t seconds = std::min<std::uint64_t>(bytes / r, std::uint64_t{1} << 32);
    return std::chrono::seconds(seconds) + std::chrono::microseconds((bytes % r) * 1000000 / r);
}

bool http_starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// A request: its head and the bytes that came after it.
struct Request : LiveRequestHead {
    std::string rest;
};

// Reads a body of exactly `length` bytes before the deadline; false when the client sent fewer (closing or
// too slow) or had already sent more.
bool read_body(int fd, Request& req, std::uint64_t length, Clock::time_point deadline, std::string& body) {
    if (req.rest.size() > length) return false;
    body = std::move(req.rest);
    char buf[kRecvChunk];
    while (body.size() < length) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(kRecvChunk, length - body.size()));
        const ssize_t n = recv_before(fd, buf, want, deadline);
        if (n <= 0) break;
        body.append(buf, static_cast<std::size_t>(n));
    }
    return body.size() == length;
}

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
    std::condition_variable pool_cv;
    std::deque<std::pair<int, Clock::time_point>> queue;
    // The connections workers serve, by descriptor: when they were accepted, whether they are being answered
    // (and since when) or the client has yet to send its whole request; an evicted one is shut down and about
    // to close.
    struct Connection {
        Clock::time_point since;
        bool answering = false;
        Clock::time_point answering_since{};
        bool evicted = false;
    };
    std::map<int, Connection> active;
    std::vector<std::thread> workers;
    std::size_t idle = 0;
    bool stopping = false;

    void accept_loop();
    void worker_loop();
    void handle_client(int fd);
    bool make_room();
    void answering(int fd);
    bool reply(int fd, std::string_view status, std::string_view type, std::string_view body, bool head_only);
    bool read_request_body(int fd, Request& req, std::string& body);
    void answer(int fd, Request& req);
    void answer_static(int fd, const Request& req);
    void answer_workspace_get(int fd, bool head_only);
    void answer_workspace_put(int fd, Request& req);
    void stop_all();
};

void JovLiveGameServer::Impl::accept_loop() {
    while (running.load()) {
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
        if (!make_room()) {
            lock.unlock();
            ::close(fd);  // over the cap and every connection is being answered: refused at once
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

// At the cap, the client that has waited longest without being answered (still queued for a worker, or
// sending its head or body) is shut out, so stalled requests never keep the studio's own requests out; when
// every connection is being answered, the one answered longest once it has gone on for the hold time, so
// slow readers do not either. False when every connection is a fresh answer. Called under pool_mutex.
bool JovLiveGameServer::Impl::make_room() {
    std::size_t open = queue.size();
    auto waiting = active.end();
    auto answered = active.end();
    for (auto it = active.begin(); it != active.end(); ++it) {
        const Connection& c = it->second;
        if (c.evicted) continue;
        ++open;
        if (!c.answering && (waiting == active.end() || c.since < waiting->second.since)) waiting = it;
        if (c.answering && (answered == active.end() || c.answering_since < answered->second.answering_since))
            answered = it;
    }
    if (open < limits.max_connections) return true;
    if (!queue.empty() && (waiting == active.end() || queue.front().second <= waiting->second.since)) {
        ::close(queue.front().first);  // never handed to a worker
        queue.pop_front();
        return true;
    }
    auto victim = waiting;
    if (victim == active.end() && answered != active.end() &&
        Clock::now() - answered->second.answering_since >= std::chrono::milliseconds(limits.answer_hold_ms))
        victim = answered;
    if (victim == active.end()) return false;
    ::shutdown(victim->first, SHUT_RDWR);  // its worker sees the end at once and closes it
    victim->second.evicted = true;
    return true;
}

void JovLiveGameServer::Impl::answering(int fd) {
    std::lock_guard lock(pool_mutex);
    if (const auto it = active.find(fd); it != active.end() && !it->second.answering) {
        it->second.answering = true;
        it->second.answering_since = Clock::now();
    }
}

bool JovLiveGameServer::Impl::reply(int fd, std::string_view status, std::string_view type, std::string_view body,
                                    bool head_only) {
    answering(fd);
    std::string out;
    out.reserve(160 + body.size());
    out.append("HTTP/1.1 ").append(status).append("\r\nContent-Type: ").append(type);
    out.append("\r\nContent-Length: ").append(std::to_string(body.size()));
    out.append("\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n");
    if (!head_only) out.append(body);
    const auto deadline = Clock::now() + std::chrono::milliseconds(limits.send_timeout_ms) +
                          transfer_time(out.size(), limits.min_bytes_per_second);
    return send_all(fd, out.data(), out.size(), deadline);
}

bool JovLiveGameServer::Impl::read_request_body(int fd, Request& req, std::string& body) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(limits.body_deadline_ms) +
                          transfer_time(req.content_length, limits.min_bytes_per_second);
    return read_body(fd, req, req.content_length, deadline, body);
}

void JovLiveGameServer::Impl::worker_loop() {
    std::unique_lock lock(pool_mutex);
    for (;;) {
        pool_cv.wait(lock, [this] { return stopping || !queue.empty(); });
        if (queue.empty()) return;  // stopping
        const auto [fd, accepted] = queue.front();
        queue.pop_front();
        active[fd] = Connection{accepted};
        --idle;
        lock.unlock();
        handle_client(fd);
        lock.lock();
        if (active[fd].evicted) reset_on_close(fd);
        active.erase(fd);
        ::close(fd);  // under the lock, so stop never shuts a reused descriptor down
        ++idle;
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

void JovLiveGameServer::Impl::handle_client(int fd) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(limits.head_deadline_ms);
    std::string buffer;
    char chunk[kRecvChunk];
    std::size_t head_end = std::string::npos;
    while (head_end == std::string::npos) {
        const ssize_t n = recv_before(fd, chunk, sizeof chunk, deadline);
        if (n <= 0) return;  // closed, failed or too slow: no answer
        const std::size_t from = buffer.size() >= 3 ? buffer.size() - 3 : 0;
        buffer.append(chunk, static_cast<std::size_t>(n));
        head_end = buffer.find("\r\n\r\n", from);
        if (head_end == std::string::npos && buffer.size() >= kHeadLimit) return;
    }
    auto head = parse_live_request_head(std::string_view(buffer).substr(0, head_end), port);
    if (!head) return;
    Request req{std::move(*head), buffer.substr(head_end + 4)};
    answer(fd, req);
}

void JovLiveGameServer::Impl::answer(int fd, Request& req) {
    const bool studio = http_starts_with(req.path, "/quor-studio/");
    if (!req.host_ok || !req.origin_ok) {
        const bool head = req.method == "HEAD";
        if (studio) reply(fd, "403 Forbidden", kJsonType, json_error("forbidden"), head);
        else reply(fd, "403 Forbidden", kTextType, "Forbidden", head);
        return;
    }
    const std::string& m = req.method;
    const bool get_or_head = m == "GET" || m == "HEAD";
    const bool head_only = m == "HEAD";
    if (req.path == kTelemetryPath) {
        if (get_or_head) {
            reply(fd, "200 OK", kJsonType, state->telemetry_json(), head_only);
        } else if (m == "POST" || m == "PUT") {
            std::string body;
            const bool ok = req.content_length >= 1 && req.content_length <= kTelemetryBodyLimit &&
                            read_request_body(fd, req, body) &&
                            state->ingest_telemetry_json(body);
            if (ok) reply(fd, "200 OK", kJsonType, R"({"ok":true,"format":"QUORJOV_TELEMETRY_V1"})", false);
            else reply(fd, "400 Bad Request", kJsonType, json_error("invalid_telemetry"), false);
        } else {
            reply(fd, "405 Method Not Allowed", kTextType, "Method Not Allowed", false);
        }
        return;
    }
    if (req.path == kCommandsPath) {
        if (get_or_head) {
            std::uint64_t after = 0;
            if (const auto at = req.query.find("after="); at != std::string::npos)
                after = parse_decimal_saturating(std::string_view(req.query).substr(at + 6));
            reply(fd, "200 OK", kJsonType, state->commands_json_after(after), head_only);
        } else if (m == "POST") {
            std::string body;
            if (req.content_length < 1 || req.content_length > kCommandBodyLimit ||
                !read_request_body(fd, req, body)) {
                reply(fd, "400 Bad Request", kJsonType, json_error("invalid_length"), false);
                return;
            }
            const nlohmann::json doc = quor::detail::json_parse_bounded_or_discarded(body);
            const auto type_it = doc.is_object() ? doc.find("type") : doc.end();
            if (!doc.is_object() || (type_it != doc.end() && !type_it->is_string())) {
                reply(fd, "400 Bad Request", kJsonType, json_error("invalid_json"), false);
                return;
            }
            const std::string type = type_it != doc.end() ? type_it->get<std::string>() : std::string();
            if (type.empty()) {
                reply(fd, "400 Bad Request", kJsonType, json_error("missing_type"), false);
                return;
            }
            const auto payload_it = doc.find("payload");
            std::string payload = payload_it != doc.end() ? quor::detail::json_dump_compact(*payload_it) : "{}";
            if (payload.size() > kLiveCommandPayloadBytes) {
                reply(fd, "400 Bad Request", kJsonType, json_error("payload_too_large"), false);
                return;
            }
            const std::uint64_t id = state->push_command(type, std::move(payload));
            reply(fd, "200 OK", kJsonType, R"({"ok":true,"id":)" + std::to_string(id) + "}", false);
        } else if (m == "DELETE") {
            state->clear_commands();
            reply(fd, "200 OK", kJsonType, R"({"ok":true,"cleared":true})", false);
        } else {
            reply(fd, "405 Method Not Allowed", kTextType, "Method Not Allowed", false);
        }
        return;
    }
    if (req.path == kWorkspacePath) {
        if (get_or_head) answer_workspace_get(fd, head_only);
        else if (m == "PUT") answer_workspace_put(fd, req);
        else reply(fd, "405 Method Not Allowed", kTextType, "Method Not Allowed", false);
        return;
    }
    if (get_or_head) answer_static(fd, req);
    else reply(fd, "405 Method Not Allowed", kTextType, "Method Not Allowed", false);
}

void JovLiveGameServer::Impl::answer_workspace_get(int fd, bool head_only) {
    const std::string missing = std::string(R"({"format":")") + kWorkspaceFormat + R"(","exists":false})" + "\n";
    const int file = ::open(roots.workspace_file.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        if (errno == ENOENT || errno == ENOTDIR) reply(fd, "200 OK", kJsonType, missing, head_only);
        else reply(fd, "500 Internal Server Error", kJsonType, json_error("read_failed"), head_only);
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
        reply(fd, "500 Internal Server Error", kJsonType, json_error("read_failed"), head_only);
    else if (bytes.empty()) reply(fd, "200 OK", kJsonType, missing, head_only);
    else reply(fd, "200 OK", kJsonType, bytes, head_only);
}

void JovLiveGameServer::Impl::answer_workspace_put(int fd, Request& req) {
    if (req.content_length < 1 || req.content_length > kLiveWorkspaceMaxBytes) {
        reply(fd, "400 Bad Request", kJsonType, json_error("invalid_length"), false);
        return;
    }
    std::string body;
    if (!read_request_body(fd, req, body)) {
        reply(fd, "400 Bad Request", kJsonType, json_error("truncated"), false);
        return;
    }
    const nlohmann::json doc = quor::detail::json_parse_bounded_or_discarded(body);
    const auto format = doc.is_object() ? doc.find("format") : doc.end();
    if (!doc.is_object() || (format != doc.end() && (!format->is_string() || *format != kWorkspaceFormat))) {
        reply(fd, "400 Bad Request", kJsonType, json_error("invalid_schema"), false);
        return;
    }
    // Stored indented, so the text can outgrow the body: one the reader would refuse is never stored, and
    // the document before it stays.
    const std::string text = quor::detail::json_dump_pretty(doc) + "\n";
    if (text.size() > kLiveWorkspaceMaxBytes) {
        reply(fd, "413 Payload Too Large", kJsonType, json_error("too_large"), false);
        return;
    }
    bool written;
    {
        std::lock_guard lock(jov_workspace_write_mutex());
        std::error_code ec;
        fs::create_directories(roots.workspace_file.parent_path(), ec);
        written = atomic_write_text(roots.workspace_file, text);
    }
    if (written) reply(fd, "200 OK", kJsonType, std::string(R"({"ok":true,"format":")") + kWorkspaceFormat + "\"}", false);
    else reply(fd, "500 Internal Server Error", kJsonType, json_error("write_failed"), false);
}

void JovLiveGameServer::Impl::answer_static(int fd, const Request& req) {
    const bool head_only = req.method == "HEAD";
    const auto file_path = resolve_safe_asset(roots, req.path);
    if (!file_path) {
        reply(fd, "404 Not Found", kTextType, "Not Found: " + req.path, head_only);
        return;
    }
    // Opened before the headers and without following a link in its last element, so the file sent is
    // the one that was checked.
    const int file = ::open(file_path->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    struct stat st{};
    if (file < 0 || ::fstat(file, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (file >= 0) ::close(file);
        reply(fd, "404 Not Found", kTextType, "Not Found", head_only);
        return;
    }
    const auto size = static_cast<std::uint64_t>(st.st_size);
    const auto range = parse_live_byte_range(req.range, size);
    const std::uint64_t start = range ? range->start : 0;
    const std::uint64_t length = range ? range->end - range->start + 1 : size;
    const bool immutable = http_starts_with(req.path, "/assets/");
    std::string head;
    head.append(range ? "HTTP/1.1 206 Partial Content\r\n" : "HTTP/1.1 200 OK\r\n");
    head.append("Content-Type: ").append(mime_type_for_ext(file_path->extension().string())).append("\r\n");
    head.append("Content-Length: ").append(std::to_string(length)).append("\r\n");
    head.append("Accept-Ranges: bytes\r\n");
    if (range) {
        head.append("Content-Range: bytes ").append(std::to_string(range->start)).append("-");
        head.append(std::to_string(range->end)).append("/").append(std::to_string(size)).append("\r\n");
    }
    head.append("Cache-Control: ")
        .append(immutable ? "public, max-age=31536000, immutable" : "no-store, no-cache, must-revalidate")
        .append("\r\n");
    if (!immutable) head.append("Pragma: no-cache\r\n");
    head.append("Connection: close\r\n\r\n");
    // Every byte has its deadline: the send time-out, then the minimum rate for all bytes up to it.
    answering(fd);
    const auto began = Clock::now() + std::chrono::milliseconds(limits.send_timeout_ms);
    std::uint64_t sent = head.size();
    if (!send_all(fd, head.data(), head.size(), began + transfer_time(sent, limits.min_bytes_per_second)) ||
        head_only || length == 0) {
        ::close(file);
        return;
    }
    thread_local std::vector<char> buffer(kFileChunk);
    std::uint64_t due = length;
    off_t offset = static_cast<off_t>(start);
    while (due > 0) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(kFileChunk, due));
        const ssize_t n = ::pread(file, buffer.data(), want, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        sent += static_cast<std::uint64_t>(n);
        const auto deadline = began + transfer_time(sent, limits.min_bytes_per_second);
        if (!send_all(fd, buffer.data(), static_cast<std::size_t>(n), deadline)) break;
        due -= static_cast<std::uint64_t>(n);
        offset += n;
    }
    ::close(file);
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

void JovLiveGameServer::set_limits(const JovLiveServerLimits& limits) {
    impl_->next_limits = limits;
    if (impl_->next_limits.max_connections == 0) impl_->next_limits.max_connections = 1;
}

}  // namespace quor::jov
