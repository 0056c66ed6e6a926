/*
 * Routes one parsed request to the telemetry, command, workspace or static answer, and runs the
 * server's life from bind to join. The public methods work on one Impl on the heap, which the
 * server's thread also uses, so start() fills in its fields before the thread begins and stop()
 * joins the thread before taking them down. Telemetry and commands sit in a shared state object
 * made with the server, so they outlive a stop and a new start. Limits take another path:
 * set_limits() stores them apart, and the next successful bind copies them in.
 */
#include "jov/live/live_game_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/live/live_server_connection.h"
#include "jov/live/live_server_disk.h"
#include "jov/live/live_server_files.h"
#include "jov/live/live_server_impl.h"
#include "jov/live/live_server_loop.h"
#include "jov/live/live_server_workspace.h"
#include "jov/live/live_static_files.h"

namespace quor::jov {
namespace fs = std::filesystem;

namespace {

// What a connection's socket holds of an answer the client has not taken: enough to keep a fast reader busy,
// and little to spend on a client that never reads (the system would otherwise size it by the loopback's
// large segments, megabytes each).
constexpr int kSendBufferBytes = 64 * 1024;
// Connections the system may hold for the server before it takes them (the system's own bound applies).
constexpr int kListenBacklog = SOMAXCONN;
// Both body limits are inclusive: a telemetry body of 65536 bytes is read, one of 65537 is refused
// before any of it is taken.
constexpr std::size_t kTelemetryBodyLimit = 65536;
constexpr std::size_t kCommandBodyLimit = 16384;
// These are compared whole with the decoded path, the query already cut off. Any other path under
// "/quor-studio/" falls through to the static answer.
constexpr std::string_view kTelemetryPath = "/quor-studio/telemetry.json";
constexpr std::string_view kCommandsPath = "/quor-studio/commands.json";
constexpr std::string_view kWorkspacePath = "/quor-studio/workspace.json";

// The methods each resource answers, as a 405 lists them.
constexpr std::string_view kTelemetryAllow = "Allow: GET, HEAD, POST, PUT\r\n";
constexpr std::string_view kCommandsAllow = "Allow: GET, HEAD, POST, DELETE\r\n";
constexpr std::string_view kWorkspaceAllow = "Allow: GET, HEAD, PUT\r\n";
constexpr std::string_view kStaticAllow = "Allow: GET, HEAD\r\n";

}  // namespace

// The checks run from the request's form, to its host and origin, to its path and method, so a
// refused request reaches neither the shared state nor the workspace.
void live_server::Server::answer(Connection& c, Request& req) {
    const bool studio = starts_with(req.path, "/quor-studio/");
    const bool head_only = req.method == "HEAD";
    // An HTTP/1.1 request with no Host field still has host_ok at its default of true, so
    // host_present is what refuses it here.
    if (!req.host_present || req.malformed_field || req.lengths_differ || req.length_invalid) {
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
    // Called only where the method is neither GET nor HEAD, so the answer carries its body and
    // head_only is a plain false.
    const auto not_allowed = [&](std::string_view allow) {
        reply(c, "405 Method Not Allowed", kTextType, "Method Not Allowed", false, allow);
    };
    // A body the server cannot measure (a transfer coding instead of a length) is refused as such.
    const auto length_required = [&] {
        // True means the 411 has been sent and the caller must return without a second reply;
        // false leaves the request to the caller.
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
            // The terms run left to right and stop at the first false one: a length of 0 or above
            // the limit takes no body, and a body that did not arrive is not ingested. All these
            // cases give the same "invalid_telemetry".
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
            // The 6 is the length of "after=", so "after=12" is parsed from "12". Without the
            // parameter, after stays 0.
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
            // A body that is not an object, such as [1], and a type that is not text, such as
            // {"type":5}, are "invalid_json". An absent type passes on as an empty string, so {}
            // and {"type":""} both end as "missing_type".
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
            // The limit below applies to this re-serialised text and not to the bytes received. A
            // body may therefore pass the 16384-byte check above and still be refused for its
            // payload. An absent payload is stored as an empty object.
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
            // When length_required() returns true the client already has its 411, so the document
            // is not read.
            if (!length_required()) answer_workspace_put(c, req);
        } else not_allowed(kWorkspaceAllow);
        return;
    }
    if (get_or_head) answer_static(c, req);
    else not_allowed(kStaticAllow);
}

namespace live_server {

// The state is made here and not in start(), so command ids and telemetry can be read before the
// first start and carry on across restarts.
Server::Server()
    : state(std::make_shared<LiveBridgeSharedState>()), folders(std::make_unique<LiveServedFolders>()) {}
Server::~Server() = default;

}  // namespace live_server

// The public face holds the server's inside.
struct JovLiveGameServer::Impl : live_server::Server {};

JovLiveGameServer::JovLiveGameServer() : impl_(std::make_unique<Impl>()) {}

// The thread must be joined before the wake pipe is closed, since it waits on that pipe and stop()
// writes to it.
JovLiveGameServer::~JovLiveGameServer() {
    stop();
    impl_->close_wake();
}

// The running instance is stopped before anything is checked, so a failed start leaves the server
// stopped, not on its old roots.
bool JovLiveGameServer::start(const JovLiveGameRoots& roots, std::uint16_t requested, std::string* error) {
    stop();
    Impl& s = *impl_;
    std::error_code ec;
    // With the error code given, a folder that cannot be tested counts as missing instead of
    // throwing.
    if (roots.web_dist.empty() || !fs::is_directory(roots.web_dist, ec)) {
        if (error) *error = "Primary web dist directory not found";
        return false;
    }
    // What the server's thread waits on, and the pipe that wakes it (to stop, or to answer a stored
    // document), are made once and kept for the next starts.
    if (!s.waiter) s.waiter = std::make_unique<live_server::Waiter>();
    if (!s.waiter->ok()) {
        // A failed waiter is dropped so that the next start makes a new one instead of meeting the
        // same failure.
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
        // Both ends are non-blocking, so stop() cannot hang on writing its wake byte.
        if (!live_server::set_nonblocking(wake[0]) || !live_server::set_nonblocking(wake[1])) {
            s.close_wake();
            if (error) *error = "Failed to start the loopback HTTP server thread";
            return false;
        }
    }
    // Every send uses MSG_NOSIGNAL, so SIGPIPE is left as it is (children keep its default).
    std::vector<std::uint16_t> candidates;
    // A request for 41747 tries 41747 to 41766 in order, then 0, which lets the system pick. A
    // request for 0 has that single candidate.
    if (requested != 0)
        for (std::uint16_t i = 0; i < 20; ++i) candidates.push_back(static_cast<std::uint16_t>(requested + i));
    candidates.push_back(0);
    for (const std::uint16_t candidate : candidates) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) continue;
        if (!live_server::set_nonblocking(fd)) {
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
        // getsockname writes the bound address back into addr. For candidate 0 this is how the
        // real port becomes known, and the Host and Origin checks compare against it.
        if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, kListenBacklog) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            ::close(fd);
            continue;
        }
        // From here to the thread's creation the fields are set without a lock: creating the
        // thread orders these writes before anything it reads.
        s.listen_fd = fd;
        s.port = ntohs(addr.sin_port);
        s.roots = roots;
        s.folders->keep(roots);
        // The thread works on this copy, so a set_limits() call during the run changes next_limits
        // alone.
        s.limits = s.next_limits;
        s.limits.max_descriptors =
            live_server::descriptors_within(s.limits.max_descriptors, live_server::open_descriptor_limit());
        // A connection needs a descriptor of its own, so the smaller limit wins: 100 connections
        // with 40 descriptors become 40.
        s.limits.max_connections = std::min(s.limits.max_connections, s.limits.max_descriptors);
        s.running = true;
        try {
            // The reference stays valid because Impl lives on the heap, the server cannot be
            // copied, and the destructor joins before Impl goes.
            s.thread = std::thread([&s] { s.run(); });
        } catch (const std::system_error&) {
            // Undoes what was set for this candidate. With listen_fd back at -1, a later stop()
            // does not close the same descriptor number twice.
            s.running = false;
            s.folders->close_all();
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

// A project without a web build gives an empty web_dist, which start() turns down after stopping
// the running instance.
bool JovLiveGameServer::start_for_project(const fs::path& project_root, std::uint16_t port, std::string* error) {
    return start(resolve_live_game_roots(project_root), port, error);
}

// May be called repeatedly or before any start: the thread, writer, reader and socket are each
// tested first.
void JovLiveGameServer::stop() {
    if (!impl_) return;
    Impl& s = *impl_;
    // The flag is cleared before the wake byte is written, so a thread woken by that byte finds it
    // already false.
    s.running = false;
    if (s.wake_write >= 0) {
        const char one = 1;
        // The result can be ignored: a write refused because the pipe is full means unread bytes
        // are already there to wake the thread.
        [[maybe_unused]] const ssize_t n = ::write(s.wake_write, &one, 1);
    }
    if (s.thread.joinable()) s.thread.join();
    s.folders->close_all();
    // Documents already taken are stored before the writer's thread ends; their clients are gone. Reads
    // still out on the disk come back, and the files they kept open are closed.
    if (s.writer) s.writer->finish();
    if (s.disk_reader) {
        s.disk_reader->finish();
        // Runs on the caller's thread, which is sound because the server's own thread was joined
        // above.
        s.answer_disk_reads();
    }
    // Closed after the join, so the thread cannot be left waiting on a number the system has given
    // to another file.
    if (s.listen_fd >= 0) ::close(s.listen_fd);
    s.listen_fd = -1;
    s.port = 0;
}

bool JovLiveGameServer::is_running() const { return impl_ && impl_->running.load(); }
std::uint16_t JovLiveGameServer::port() const { return impl_ ? impl_->port : 0; }

std::string JovLiveGameServer::base_url() const {
    if (!is_running()) return {};
    // Uses one of the two host names the request parser accepts, so requests made from this
    // address pass the Host check.
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}

std::string JovLiveGameServer::route_url(std::string_view route) const {
    if (!is_running()) return {};
    while (!route.empty() && route.front() == '/') route.remove_prefix(1);
    // "//a/b" and "a/b" both give "/a/b" after the base. An empty route gives "/", which the
    // request parser reads as "/index.html".
    return base_url() + "/" + std::string(route);
}

// The reference points into the server's own state, so a later successful bind changes what the
// holder sees; copy it to keep the old roots.
const JovLiveGameRoots& JovLiveGameServer::roots() const { return impl_->roots; }

LiveGameTelemetry JovLiveGameServer::latest_telemetry() const {
    return impl_ && impl_->state ? impl_->state->telemetry() : LiveGameTelemetry{};
}

std::uint64_t JovLiveGameServer::enqueue_command(std::string type, std::string payload) {
    // An id of 0 stands for "not queued", matching newest_command_id(), which is 0 before the
    // first command.
    if (!impl_ || !impl_->state || type.empty()) return 0;
    return impl_->state->push_command(std::move(type), std::move(payload));
}

std::size_t JovLiveGameServer::pending_command_count() const {
    return impl_ && impl_->state ? impl_->state->pending_command_count() : 0;
}

std::uint64_t JovLiveGameServer::newest_command_id() const {
    return impl_ && impl_->state ? impl_->state->newest_command_id() : 0;
}

void JovLiveGameServer::clear_commands() {
    if (impl_ && impl_->state) impl_->state->clear_commands();
}

JovLiveServerStats JovLiveGameServer::connection_stats() const {
    JovLiveServerStats stats;
    if (!impl_ || !impl_->running.load()) return stats;
    // Each counter is loaded separately while the thread runs, so the three figures may belong to
    // slightly different moments.
    stats.open = impl_->open_now.load();
    stats.waiting_on_clients = impl_->waiting_now.load();
    stats.descriptors = impl_->descriptors_now.load();
    return stats;
}

void JovLiveGameServer::set_limits(const JovLiveServerLimits& limits) {
    impl_->next_limits = limits;
    // Zero is raised to 1 for both limits, so a started server has room for a connection.
    if (impl_->next_limits.max_connections == 0) impl_->next_limits.max_connections = 1;
    if (impl_->next_limits.max_descriptors == 0) impl_->next_limits.max_descriptors = 1;
}

}  // namespace quor::jov
