// The loopback HTTP/1.1 server of the live web game: its build files and the telemetry, command and
// workspace resources through which the page and the studio talk. One request per connection, each closed
// in stages: the answer, the end of sending, then what the client still sends read and dropped. One thread
// serves every connection and never waits on a client, so a client that sends or reads slowly holds a
// descriptor and a little memory, not a thread.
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

/// Connections served at once (fewer where the process may not open that many descriptors).
inline constexpr std::size_t kLiveMaxConnections = 4096;
/// How long an answer's client may take none of it before the answer may make room at the cap.
inline constexpr int kLiveAnswerStallMs = 1000;
/// How long a connection whose answer the client has taken whole is still read (and the bytes dropped)
/// before it closes, so a client still sending its request receives the answer instead of a reset.
inline constexpr int kLiveLingerMs = 2000;
/// How many bytes that reading drops at most: a client that sends more is cut off.
inline constexpr std::size_t kLiveLingerBytes = std::size_t{4} << 20;

/// Bounds of the server's resources; the defaults suit the studio, tests shorten the deadlines.
struct JovLiveServerLimits {
    /// Accepted and unfinished connections (lowered at the start to what the process may open, less a
    /// reserve for the rest of it). At the cap a new one takes the place of a connection waiting on its
    /// client, chosen in this order: one that has not sent a whole request head,
    /// one stalled in its body, one whose answer its client has taken whole and that is only being read to
    /// its close (all three once their client has moved no byte for `quiet_ms`), and last an answer whose
    /// client has taken none of it for `answer_stall_ms`; of those, the one that moved a byte least lately.
    /// While none qualifies, new connections wait in the listen queue for a place.
    std::size_t max_connections = kLiveMaxConnections;
    /// How long a connection must have moved no byte before its head or body may make room: a client whose
    /// request is merely a moment behind keeps its place.
    int quiet_ms = 20;
    /// How long an answer's client may take no byte before the answer may make room. A client takes bytes
    /// when the part of the answer its socket has not delivered shrinks, at least at `min_bytes_per_second`
    /// since it last did, so a client that reads in paced bursts keeps its answer and one that trickles
    /// does not.
    int answer_stall_ms = kLiveAnswerStallMs;
    int head_deadline_ms = 10000;  ///< whole request head
    /// A request body: this long, plus a second per `min_bytes_per_second` of its length.
    int body_deadline_ms = 5000;
    /// A response: every byte sent by this long plus a second per `min_bytes_per_second` before it, so a
    /// client reading slower than that is cut off whatever the size.
    int send_timeout_ms = 10000;
    std::uint32_t min_bytes_per_second = 262144;  ///< the slowest transfer kept (0 reads as 1)
    /// After an answer the server shuts its sending side and reads what the client still sends, dropping
    /// it: until the client closes, until it has taken the answer and this long has passed, or until
    /// `linger_bytes` were dropped (then the connection is cut).
    int linger_ms = kLiveLingerMs;
    std::size_t linger_bytes = kLiveLingerBytes;
};

/// The server's connections at one moment.
struct JovLiveServerStats {
    std::size_t open = 0;                ///< accepted and not closed
    std::size_t waiting_on_clients = 0;  ///< of those, the ones waiting on their client to send or to read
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
    /// The id of the newest command queued (0 before the first).
    std::uint64_t newest_command_id() const;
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
