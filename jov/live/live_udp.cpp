/*
 * Carries match frames, poses and states over loopback UDP. On the receiving side, start binds a
 * non-blocking socket, and poll_latest drains it, tells the record kinds apart by datagram size
 * and decodes them. A frame is returned directly, while the newest pose and state wait in Impl
 * until they are taken, so poll_latest has to run before the take calls can yield anything new.
 * The sender stamps poses and states with the sequence of the last frame, so a frame goes out
 * before the pose and state that belong to it.
 */
#include "jov/live/live_udp.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quor::jov {

struct JovUdpReceiver::Impl {
    int socket = -1;
    std::uint16_t port = 0;
    std::uint64_t frames_received = 0;
    std::uint64_t poses_received = 0;
    std::optional<JovPoseFrame> latest_pose;
    std::uint64_t states_received = 0;
    std::optional<JovMatchState> latest_state;

    // Can be called repeatedly, since the descriptor is set to -1 after closing. Counters and held
    // records are left alone.
    void close_socket() {
        if (socket >= 0) ::close(socket);
        socket = -1;
        port = 0;
    }
};

namespace {

sockaddr_in loopback_address(std::uint16_t port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}

bool from_loopback_net(const sockaddr_in& from) {
    return from.sin_family == AF_INET && (ntohl(from.sin_addr.s_addr) >> 24) == 127u;
}

}  // namespace

JovUdpReceiver::JovUdpReceiver() : impl_(std::make_unique<Impl>()) {}
// Defined here because the unique_ptr needs the complete Impl to delete it. Impl has no destructor
// that closes its descriptor, so that is done by hand.
JovUdpReceiver::~JovUdpReceiver() {
    if (impl_) impl_->close_socket();
}

bool JovUdpReceiver::start(std::uint16_t port, std::string* error) {
    Impl& s = *impl_;
    // The old socket goes first, so that restarting on the same port does not collide with itself.
    // If a later step fails, the receiver stays closed.
    s.close_socket();
    // No SO_REUSEADDR: on Linux it would let a later socket bind the same port and take the stream.
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        if (error) *error = "Failed to open UDP socket";
        return false;
    }
    sockaddr_in addr = loopback_address(port);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        if (error) *error = "UDP port " + std::to_string(port) + " busy";
        return false;
    }
    socklen_t len = sizeof addr;
    // Reads the address back because port 0 lets the system choose; bound_port must report the
    // real number.
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        if (error) *error = "UDP port " + std::to_string(port) + " busy";
        return false;
    }
    s.socket = fd;
    s.port = ntohs(addr.sin_port);
    // Reached after a successful bind, so a failed start leaves the previous counters and records
    // in place.
    s.frames_received = s.poses_received = s.states_received = 0;
    s.latest_pose.reset();
    s.latest_state.reset();
    return true;
}

void JovUdpReceiver::stop() { impl_->close_socket(); }
bool JovUdpReceiver::is_listening() const { return impl_->socket >= 0; }
std::uint16_t JovUdpReceiver::bound_port() const { return impl_->port; }
std::uint64_t JovUdpReceiver::packets_received() const { return impl_->frames_received; }
std::uint64_t JovUdpReceiver::pose_packets_received() const { return impl_->poses_received; }
std::uint64_t JovUdpReceiver::state_packets_received() const { return impl_->states_received; }

std::optional<JovMatchFrame> JovUdpReceiver::poll_latest(std::uint32_t* event_flags) {
    if (!impl_ || impl_->socket < 0) return std::nullopt;
    Impl& s = *impl_;
    // Has to be larger than the biggest record: recvfrom cuts a longer datagram to the buffer's
    // length, and the cut one would pass for a record of exactly that size.
    std::uint8_t buffer[3000];
    std::optional<JovMatchFrame> result;
    std::uint32_t batch_flags = 0;
    // The limit keeps a steady stream from holding the caller here; what is left waits for the
    // next poll. Dropped and undecodable datagrams use up a turn too.
    for (int turn = 0; turn < kJovMaxDatagramsPerPoll; ++turn) {
        sockaddr_in from{};
        socklen_t from_len = sizeof from;
        const ssize_t n = ::recvfrom(s.socket, buffer, sizeof buffer, MSG_DONTWAIT,
                                     reinterpret_cast<sockaddr*>(&from), &from_len);
        if (n < 0) break;  // nothing pending, or an error: the next poll tries again
        if (!from_loopback_net(from)) continue;
        const auto size = static_cast<std::size_t>(n);
        // Size is the sole key at this stage, so the three record sizes must differ, or the
        // earlier branch would take the other's datagrams. Any other size, an empty datagram
        // included, is ignored.
        if (size == kJovStateBytes) {
            JovStateUdpPacket packet;
            std::memcpy(packet.bytes.data(), buffer, size);
            // A packet that does not decode leaves the held state and the counter as they were.
            if (auto state = decode_jov_state_packet(packet)) {
                s.latest_state = *state;
                ++s.states_received;
            }
        } else if (size == kJovPoseBytes) {
            JovPoseUdpPacket packet;
            std::memcpy(packet.bytes.data(), buffer, size);
            if (auto pose = decode_jov_pose_packet(packet)) {
                // Overwrites a pose that nobody has taken yet; just the last one read is kept.
                s.latest_pose = *pose;
                ++s.poses_received;
            }
        } else if (size == kJovFrameBytes) {
            JovUdpPacket packet;
            std::memcpy(packet.bytes.data(), buffer, size);
            std::uint32_t flags = 0;
            if (auto frame = decode_jov_udp_packet(packet, nullptr, &flags)) {
                result = *frame;
                // Earlier frames of a batch are replaced, but their events must not vanish with
                // them: frames with flags 1, 0 and 4 return the third frame with flags 5.
                batch_flags |= flags;
                ++s.frames_received;
            }
        }
    }
    if (result && event_flags) *event_flags = batch_flags;
    return result;
}

std::optional<JovPoseFrame> JovUdpReceiver::take_latest_pose() {
    std::optional<JovPoseFrame> out;
    // Swapping with an empty optional hands the pose over and clears the slot in one step, so a
    // second call without a new pose returns nothing.
    out.swap(impl_->latest_pose);
    return out;
}
std::optional<JovMatchState> JovUdpReceiver::take_latest_state() {
    std::optional<JovMatchState> out;
    out.swap(impl_->latest_state);
    return out;
}

// A failed socket call is not reported here; socket_ is then negative, is_open is false and the
// send methods return false.
JovUdpSender::JovUdpSender() { socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0); }
JovUdpSender::~JovUdpSender() {
    if (socket_ >= 0) ::close(socket_);
}

// Does not check the descriptor itself; the public send methods do that first.
bool JovUdpSender::send_bytes(std::uint16_t port, const std::uint8_t* bytes, std::size_t size) {
    const sockaddr_in to = loopback_address(port);
    ssize_t sent;
    do {
        sent = ::sendto(socket_, bytes, size, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    } while (sent < 0 && errno == EINTR);
    return sent == static_cast<ssize_t>(size);
}

bool JovUdpSender::send_frame(std::uint16_t port, const JovMatchFrame& frame, std::uint32_t event_flags) {
    if (socket_ < 0) return false;
    // The number is used up before sending, so a failed send leaves a gap and no two frames share
    // a number. With no open socket the method has already returned and the count does not move.
    const std::uint32_t sequence = next_sequence_++;
    const JovUdpPacket packet = encode_jov_udp_packet(frame, sequence, event_flags);
    return send_bytes(port, packet.bytes.data(), packet.bytes.size());
}

bool JovUdpSender::send_pose(std::uint16_t port, JovPoseFrame pose) {
    if (socket_ < 0) return false;
    // After the second frame next_sequence_ is 3, so the pose carries 2. The record is passed by
    // value, which keeps the stamp out of the caller's copy.
    pose.frame_sequence = next_sequence_ - 1;
    const JovPoseUdpPacket packet = encode_jov_pose_packet(pose);
    return send_bytes(port, packet.bytes.data(), packet.bytes.size());
}

bool JovUdpSender::send_state(std::uint16_t port, JovMatchState state) {
    if (socket_ < 0) return false;
    state.frame_sequence = next_sequence_ - 1;
    const JovStateUdpPacket packet = encode_jov_state_packet(state);
    return send_bytes(port, packet.bytes.data(), packet.bytes.size());
}

}  // namespace quor::jov
