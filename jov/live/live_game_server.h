// The loopback HTTP/1.1 server of the live web game: its build files and the telemetry, command and
// workspace resources through which the page and the studio talk. One request per connection.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "jov/live/live_bridge_state.h"
#include "jov/live/live_game_roots.h"
#include "jov/workspace/workspace_file.h"

namespace quor::jov {

/// Port the studio asks for first; the 19 following ones are tried next, then one the system picks.
inline constexpr std::uint16_t kLiveGameDefaultPort = 41747;
/// Largest workspace document served or accepted (the workspace loader's cap).
inline constexpr std::size_t kLiveWorkspaceMaxBytes = kJovWorkspaceMaxBytes;

/// Bounds of the server's resources; the defaults suit the studio, tests shorten the deadlines.
struct JovLiveServerLimits {
    /// Accepted and unfinished connections. At the cap a new one takes the place of the served connection
    /// that moved a byte least lately among those waiting on their client (an idle or trickling head, a
    /// stalled body, an answer nobody reads) for at least `quiet_ms`; while none does, new connections wait
    /// in the listen queue for a place.
    std::size_t max_connections = 64;
    /// How long a connection must have moved no byte before it may make room: a client whose request or
    /// reading is merely a moment behind keeps its place.
    int quiet_ms = 20;
    int head_deadline_ms = 10000;  ///< whole request head
    /// A request body: this long, plus a second per `min_bytes_per_second` of its length.
    int body_deadline_ms = 5000;
    /// A response: every byte sent by this long plus a second per `min_bytes_per_second` before it, so a
    /// client reading slower than that is cut off whatever the size.
    int send_timeout_ms = 10000;
    std::uint32_t min_bytes_per_second = 262144;  ///< the slowest transfer kept (0 reads as 1)
};

/// The server's connections at one moment.
struct JovLiveServerStats {
    std::size_t open = 0;                ///< accepted and not closed, those waiting for a worker included
    std::size_t waiting_on_clients = 0;  ///< served ones whose worker waits on the client to send or to read
};

class JovLiveGameServer {
public:
    JovLiveGameServer();
    ~JovLiveGameServer();
    JovLiveGameServer(const JovLiveGameServer&) = delete;
    JovLiveGameServer& operator=(const JovLiveGameServer&) = delete;

    /// Stops a running instance, then binds 127.0.0.1 (the port or one of the 19 after it, else one the
    /// system picks; 0 asks the system at once). False with "Primary web dist directory not found" or
    /// "Failed to bind loopback HTTP port".
    bool start(const JovLiveGameRoots& roots, std::uint16_t port, std::string* error = nullptr);
    bool start_for_project(const std::filesystem::path& project_root, std::uint16_t port, std::string* error = nullptr);
    /// Stops accepting, ends the open connections and waits for them; telemetry and commands stay.
    void stop();
    bool is_running() const;
    std::uint16_t port() const;
    /// "http://127.0.0.1:<port>" while running, else empty.
    std::string base_url() const;
    /// base_url() + "/" + the route without its leading slashes, while running; else empty.
    std::string route_url(std::string_view route) const;
    const JovLiveGameRoots& roots() const;
    LiveGameTelemetry latest_telemetry() const;
    /// Queues a command; 0 when the type is empty or the payload longer than 4096 bytes.
    std::uint64_t enqueue_command(std::string type, std::string payload);
    std::size_t pending_command_count() const;
    void clear_commands();
    /// A snapshot of the connections (all 0 when stopped).
    JovLiveServerStats connection_stats() const;
    /// Limits for the next start.
    void set_limits(const JovLiveServerLimits& limits);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace quor::jov
