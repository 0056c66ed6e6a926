// The loopback HTTP/1.1 server of the live web game: its build files and the telemetry, command and
// workspace resources through which the page and the studio talk. One request per connection, each closed
// in stages: the answer, the end of sending, then what the client still sends read and dropped. One thread
// serves every connection and never waits on a client, so a client that sends or reads slowly holds a
// descriptor and a little memory, not a thread; nor on the disk's sync, since workspace documents are
// stored on a thread of their own; nor on the disk, since what is not in memory yet is read on a thread of
// its own first; nor on a special file, since files are opened without waiting, beneath the folder that
// serves them, and only regular files are sent.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "jov/live/live_bridge_state.h"
#include "jov/live/live_game_roots.h"
#include "jov/live/live_server_limits.h"
#include "jov/workspace/workspace_file.h"

namespace quor::jov {

/// Port the studio asks for first; the 19 following ones are tried next, then one the system picks.
inline constexpr std::uint16_t kLiveGameDefaultPort = 41747;
/// Largest workspace document served or accepted (the workspace loader's cap).
inline constexpr std::size_t kLiveWorkspaceMaxBytes = kJovWorkspaceMaxBytes;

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
