// What the running web game and the studio exchange through the live-game server: the page's latest
// telemetry and the studio's command queue, behind one mutex.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

/// Most commands queued; the oldest is dropped beyond it.
inline constexpr std::size_t kLiveCommandQueueCap = 64;
inline constexpr std::size_t kLiveCommandTypeBytes = 64;
/// Longest payload text kept; a longer payload is refused rather than cut.
inline constexpr std::size_t kLiveCommandPayloadBytes = 4096;

struct LiveGameTelemetry {
    bool connected = false;
    std::uint64_t seq = 0;
    std::string page = "menu";
    std::string url;
    std::string matchup = "\xE2\x80\x94";
    std::string gpu = "\xE2\x80\x94";
    std::int32_t fps = 0;
    float avg_frame_ms = 0.0f;
    float p95_frame_ms = 0.0f;
    std::int32_t dropped_frames = 0;
    std::string graphics_profile = "normal";
    std::string render_style = "broadcast2027";
    std::string dribbling_profile = "v29";
    std::string venue = "stadium";
    std::uint32_t error_count = 0;
    std::vector<std::string> recent_logs;
    friend bool operator==(const LiveGameTelemetry&, const LiveGameTelemetry&) = default;
};

struct LiveStudioCommand {
    std::uint64_t id = 0;
    std::string type;     ///< at most 64 bytes
    std::string payload;  ///< JSON text, at most 4096 bytes, never empty
};

class LiveBridgeSharedState {
public:
    /// Queues a command (type cut to 64 bytes, empty payload as "{}"); returns its id, or 0 without
    /// queuing when the payload is longer than 4096 bytes.
    std::uint64_t push_command(std::string type, std::string payload);
    /// Compact "QUORJOV_TELEMETRY_V1" document, keys in byte order.
    std::string telemetry_json() const;
    /// Merges a posted JSON object; false (nothing changed) for anything else.
    bool ingest_telemetry_json(std::string_view text);
    /// Compact "QUORJOV_COMMANDS_V1" document of the queued commands with an id above `after`.
    std::string commands_json_after(std::uint64_t after) const;
    void clear_commands();
    std::size_t pending_command_count() const;
    /// The id of the newest command ever queued (0 before the first); it keeps counting over clears.
    std::uint64_t newest_command_id() const;
    LiveGameTelemetry telemetry() const;

private:
    mutable std::mutex mutex_;
    LiveGameTelemetry telemetry_;
    std::deque<LiveStudioCommand> commands_;
    std::uint64_t next_command_id_ = 1;
};

}  // namespace quor::jov
