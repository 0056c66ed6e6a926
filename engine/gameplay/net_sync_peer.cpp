/*
 * Owns at most one UDP socket, bound to loopback, and moves whole datagrams through it. The
 * descriptor carries the state: -1 means unbound, in which case polling returns false and sending
 * opens a short-lived socket of its own. Polling filters by sender and size, counting what it
 * discards, and hands the first acceptable datagram to the caller.
 */
#include "engine/gameplay/net_sync_peer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace quor {

namespace {

// A receive call drops at most this many unacceptable datagrams before giving up for the frame.
constexpr int kMaxDropsPerPoll = 64;

bool parse_ipv4(std::string_view text, in_addr* out) {
    if (text.empty() || text.size() > 15) return false;
    const std::string copy(text);
    return inet_pton(AF_INET, copy.c_str(), out) == 1;
}

int open_udp_socket(bool non_blocking) {
    int type = SOCK_DGRAM | SOCK_CLOEXEC;
    if (non_blocking) type |= SOCK_NONBLOCK;
    return ::socket(AF_INET, type, 0);
}

}  // namespace

NetSyncPeer::~NetSyncPeer() { close(); }

NetSyncPeer::NetSyncPeer(NetSyncPeer&& other) noexcept { *this = std::move(other); }

NetSyncPeer& NetSyncPeer::operator=(NetSyncPeer&& other) noexcept {
    if (this == &other) return *this;
    close();
    bound_port_ = std::exchange(other.bound_port_, 0);
    // Leaving -1 behind keeps the moved-from object's destructor from closing the descriptor that
    // now belongs here.
    socket_ = std::exchange(other.socket_, -1);
    peer_set_ = std::exchange(other.peer_set_, false);
    peer_address_ = other.peer_address_;
    peer_port_ = other.peer_port_;
    dropped_ = other.dropped_;
    buffer_ = std::move(other.buffer_);
    return *this;
}

bool NetSyncPeer::bind(std::uint16_t port) {
    // Any earlier socket goes first, so a failed bind leaves the peer unbound rather than on its
    // old port.
    close();
    const int fd = open_udp_socket(true);
    if (fd < 0) return false;
    // No SO_REUSEADDR: on Linux it would let another socket take over the port.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) != 0) {
        ::close(fd);
        return false;
    }
    socket_ = fd;
    bound_port_ = port;
    // With port 0 the system picks the port, so the real number has to be read back from the
    // socket.
    sockaddr_in actual{};
    socklen_t len = sizeof(actual);
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&actual), &len) == 0 && actual.sin_family == AF_INET) {
        bound_port_ = ntohs(actual.sin_port);
    }
    return true;
}

// Safe to repeat, since the descriptor is reset to -1. The peer filter and the drop count survive,
// so a later bind still hears only the chosen peer.
void NetSyncPeer::close() {
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
    bound_port_ = 0;
}

bool NetSyncPeer::send_packet(std::string_view address, std::uint16_t port, std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > kMaxSendBytes) return false;
    in_addr ip{};
    if (!parse_ipv4(address, &ip)) return false;
    int fd = socket_;
    // Only a socket opened for this call is closed below; the bound one stays open, and its port
    // is the one receivers see as the sender.
    const bool temporary = fd < 0;
    if (temporary) {
        fd = open_udp_socket(false);
        if (fd < 0) return false;
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr = ip;
    const ssize_t sent =
        ::sendto(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
    if (temporary) ::close(fd);
    return sent >= 0 && static_cast<std::size_t>(sent) == bytes.size();
}

bool NetSyncPeer::poll_packet(std::vector<std::uint8_t>& out) {
    if (socket_ < 0) return false;
    // Allocated on the first poll and kept for later ones; a buffer that was moved away is made
    // again here.
    if (buffer_.size() != kMaxReceiveBytes) buffer_.assign(kMaxReceiveBytes, 0);
    for (int attempt = 0; attempt <= kMaxDropsPerPoll; ++attempt) {
        sockaddr_in from{};
        socklen_t from_len = sizeof(from);
        // MSG_TRUNC reports the datagram's real length, so an oversized one is recognised and dropped.
        const ssize_t got = ::recvfrom(socket_, buffer_.data(), buffer_.size(), MSG_DONTWAIT | MSG_TRUNC,
                                       reinterpret_cast<sockaddr*>(&from), &from_len);
        if (got < 0) return false;  // nothing waiting, or an error
        const bool loopback = from_len >= static_cast<socklen_t>(sizeof(sockaddr_in)) && from.sin_family == AF_INET &&
                              (ntohl(from.sin_addr.s_addr) >> 24) == 127;
        const bool from_peer = !peer_set_ || (from.sin_addr.s_addr == peer_address_ && from.sin_port == peer_port_);
        if (!loopback || !from_peer || static_cast<std::size_t>(got) > buffer_.size()) {
            ++dropped_;
            continue;
        }
        // A zero-length datagram from an accepted sender also arrives here, giving an empty `out`
        // and true.
        out.assign(buffer_.begin(), buffer_.begin() + got);
        return true;
    }
    return false;
}

bool NetSyncPeer::set_peer(std::string_view address, std::uint16_t port) {
    in_addr ip{};
    if (port == 0 || !parse_ipv4(address, &ip)) return false;
    // Set only after both checks pass, and kept in network order so that poll_packet can compare
    // them with the sender's raw fields.
    peer_set_ = true;
    peer_address_ = ip.s_addr;
    peer_port_ = htons(port);
    return true;
}

}  // namespace quor
