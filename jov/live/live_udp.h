// The editor's end of the live-match link (a non-blocking loopback UDP receiver drained once per frame)
// and its small sender.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "jov/live/live_datagrams.h"

namespace quor::jov {

/// Default UDP port of the live-match stream.
inline constexpr std::uint16_t kJovDefaultUdpPort = 20270;
/// Most datagrams read by one poll.
inline constexpr int kJovMaxDatagramsPerPoll = 64;

/// Receives frame, pose and state datagrams on 127.0.0.1. Datagrams from outside 127.0.0.0/8 are dropped;
/// the port is not shared with other sockets.
class JovUdpReceiver {
public:
    JovUdpReceiver();
    ~JovUdpReceiver();
    JovUdpReceiver(const JovUdpReceiver&) = delete;
    JovUdpReceiver& operator=(const JovUdpReceiver&) = delete;

    /// Binds 127.0.0.1:`port` (0 lets the system choose), restarting the counters and emptying the held
    /// records. False with a reason ("Failed to open UDP socket", "UDP port N busy") on failure; the
    /// receiver is then closed.
    bool start(std::uint16_t port, std::string* error = nullptr);
    /// Closes the socket; counters and held records stay.
    void stop();
    bool is_listening() const;
    std::uint16_t bound_port() const;
    std::uint64_t packets_received() const;
    std::uint64_t pose_packets_received() const;
    std::uint64_t state_packets_received() const;

    /// Drains at most 64 pending datagrams; returns the last valid frame of the batch with the OR of the
    /// batch's event flags written through `event_flags` (untouched when no frame arrived).
    std::optional<JovMatchFrame> poll_latest(std::uint32_t* event_flags = nullptr);
    /// The newest pose or state not yet taken; empties the slot.
    std::optional<JovPoseFrame> take_latest_pose();
    std::optional<JovMatchState> take_latest_state();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

/// Packs records and sends them to 127.0.0.1 with a running frame sequence (from 1).
class JovUdpSender {
public:
    JovUdpSender();
    ~JovUdpSender();
    JovUdpSender(const JovUdpSender&) = delete;
    JovUdpSender& operator=(const JovUdpSender&) = delete;

    /// Sends the frame with the next sequence number (which advances even when the send fails).
    bool send_frame(std::uint16_t port, const JovMatchFrame& frame, std::uint32_t event_flags);
    /// Send with `frame_sequence` set to the last frame's sequence (0 before any frame).
    bool send_pose(std::uint16_t port, JovPoseFrame pose);
    bool send_state(std::uint16_t port, JovMatchState state);

    bool is_open() const { return socket_ >= 0; }
    std::uint32_t next_sequence() const { return next_sequence_; }

private:
    bool send_bytes(std::uint16_t port, const std::uint8_t* bytes, std::size_t size);
    int socket_ = -1;
    std::uint32_t next_sequence_ = 1;
};

}  // namespace quor::jov
