// Minimal non-blocking UDP endpoint on the loopback address for snapshot datagrams.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quor {

/// Loopback UDP endpoint: binds 127.0.0.1, sends and polls whole datagrams without blocking.
/// Datagrams from non-loopback senders are dropped; with a peer set, only that peer is heard.
class NetSyncPeer {
public:
    /// Largest payload send_packet accepts.
    static constexpr std::size_t kMaxSendBytes = 60000;
    /// Largest datagram poll_packet receives; bigger ones are dropped.
    static constexpr std::size_t kMaxReceiveBytes = 65507;

    NetSyncPeer() = default;
    /// Closes the socket.
    ~NetSyncPeer();
    NetSyncPeer(const NetSyncPeer&) = delete;
    NetSyncPeer& operator=(const NetSyncPeer&) = delete;
    NetSyncPeer(NetSyncPeer&& other) noexcept;
    NetSyncPeer& operator=(NetSyncPeer&& other) noexcept;

    /// Binds 127.0.0.1:port (0 lets the system choose); false when the socket cannot be made or bound.
    bool bind(std::uint16_t port);
    /// Whether a socket is bound.
    bool is_bound() const { return socket_ >= 0; }
    /// Closes the socket; the peer reads as unbound afterwards.
    void close();
    /// Port the socket is bound to; 0 when not bound.
    std::uint16_t bound_port() const { return bound_port_; }
    /// The socket descriptor; -1 when closed.
    int socket() const { return socket_; }

    /// Sends one datagram to a dotted IPv4 address; false for an empty payload, one over
    /// kMaxSendBytes, an address that is not dotted IPv4, or a send that did not take every byte.
    bool send_packet(std::string_view address, std::uint16_t port, std::span<const std::uint8_t> bytes);
    /// Takes one waiting datagram into `out` (exactly its bytes); false (out untouched) when not bound,
    /// nothing acceptable is waiting, or on an error.
    bool poll_packet(std::vector<std::uint8_t>& out);

    /// Accepts datagrams only from this sender from now on; false (filter unchanged) when the address
    /// is not dotted IPv4 or the port is 0.
    bool set_peer(std::string_view address, std::uint16_t port);
    /// Accepts datagrams from any loopback sender again.
    void clear_peer() { peer_set_ = false; }
    /// Datagrams dropped by the sender and size checks since construction.
    std::uint64_t dropped_packets() const { return dropped_; }

private:
    std::uint16_t bound_port_ = 0;
    int socket_ = -1;
    bool peer_set_ = false;
    std::uint32_t peer_address_ = 0;  // network byte order
    std::uint16_t peer_port_ = 0;     // network byte order
    std::uint64_t dropped_ = 0;
    std::vector<std::uint8_t> buffer_;
};

}  // namespace quor
