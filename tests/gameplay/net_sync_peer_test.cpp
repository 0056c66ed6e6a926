/*
 * Drives NetSyncPeer through real loopback sockets: binding, sending, polling and filtering by
 * sender. Receivers bind to port 0 and hand the port they were given to the sender, so no port
 * number is fixed in advance. Delivery is not instant, so a test that expects a packet waits
 * through poll_for, while a direct poll_packet call checks the idle case. Everything runs on one
 * thread.
 */
#include "engine/gameplay/net_sync_peer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace quor {
namespace {

// Polls with a bounded number of short waits; loopback delivery is near-immediate.
bool poll_for(NetSyncPeer& peer, std::vector<std::uint8_t>& out, int tries = 200) {
    // 200 tries with a 5 ms sleep after each miss give a packet at least one second to arrive
    // before the test fails.
    for (int i = 0; i < tries; ++i) {
        if (peer.poll_packet(out)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST(NetSyncPeerSocket, BindToZeroReportsTheChosenPortAndCloseResets) {
    NetSyncPeer peer;
    EXPECT_FALSE(peer.is_bound());
    EXPECT_EQ(peer.socket(), -1);
    ASSERT_TRUE(peer.bind(0));
    EXPECT_TRUE(peer.is_bound());
    EXPECT_NE(peer.bound_port(), 0);
    EXPECT_GE(peer.socket(), 0);
    peer.close();
    EXPECT_FALSE(peer.is_bound());
    EXPECT_EQ(peer.bound_port(), 0);
    EXPECT_EQ(peer.socket(), -1);
}

TEST(NetSyncPeerSocket, BindingATakenPortFails) {
    NetSyncPeer first;
    ASSERT_TRUE(first.bind(0));
    NetSyncPeer second;
    // The first peer still holds the port here; closing it earlier would free the port and defeat
    // the check.
    EXPECT_FALSE(second.bind(first.bound_port()));
    EXPECT_FALSE(second.is_bound());
}

TEST(NetSyncPeerSocket, SendRefusesBadPayloadsAndAddresses) {
    NetSyncPeer receiver;
    ASSERT_TRUE(receiver.bind(0));
    const std::uint16_t port = receiver.bound_port();
    NetSyncPeer sender;
    // One byte over the largest accepted payload; the 60000 bytes sent further down are the other
    // side of that limit.
    const std::vector<std::uint8_t> big(60001, 1);
    const std::vector<std::uint8_t> small(8, 2);
    EXPECT_FALSE(sender.send_packet("127.0.0.1", port, big));
    EXPECT_FALSE(sender.send_packet("127.0.0.1", port, std::span<const std::uint8_t>()));
    // Host names are not resolved and a fifth number is not ignored: the address has to be a plain
    // dotted IPv4 one.
    EXPECT_FALSE(sender.send_packet("localhost", port, small));
    EXPECT_FALSE(sender.send_packet("127.0.0.1.5", port, small));
    EXPECT_FALSE(sender.send_packet("", port, small));
    const std::vector<std::uint8_t> max(60000, 3);
    EXPECT_TRUE(sender.send_packet("127.0.0.1", port, max));  // unbound: a temporary socket is used
    std::vector<std::uint8_t> got;
    // The first packet to arrive must be the 60000-byte one, which also shows that none of the
    // refused sends reached the receiver.
    ASSERT_TRUE(poll_for(receiver, got));
    EXPECT_EQ(got, max);
}

TEST(NetSyncPeerSocket, PollReturnsExactlyTheSentBytesAndLeavesOutputAloneWhenIdle) {
    NetSyncPeer a;
    NetSyncPeer b;
    ASSERT_TRUE(a.bind(0));
    ASSERT_TRUE(b.bind(0));
    std::vector<std::uint8_t> out{9, 9};
    EXPECT_FALSE(b.poll_packet(out));
    EXPECT_EQ(out, (std::vector<std::uint8_t>{9, 9}));
    NetSyncPeer unbound;
    EXPECT_FALSE(unbound.poll_packet(out));

    const std::vector<std::uint8_t> first{1, 2, 3};
    const std::vector<std::uint8_t> second{4, 5};
    ASSERT_TRUE(a.send_packet("127.0.0.1", b.bound_port(), first));
    ASSERT_TRUE(a.send_packet("127.0.0.1", b.bound_port(), second));
    ASSERT_TRUE(poll_for(b, out));
    EXPECT_EQ(out, first);
    ASSERT_TRUE(poll_for(b, out));
    // The second packet is shorter than the first, so a poll that overwrote the buffer without
    // resizing it would leave a stale third byte.
    EXPECT_EQ(out, second);
}

TEST(NetSyncPeerSocket, ConfiguredPeerIsTheOnlySenderHeard) {
    NetSyncPeer receiver;
    NetSyncPeer trusted;
    NetSyncPeer stranger;
    ASSERT_TRUE(receiver.bind(0));
    ASSERT_TRUE(trusted.bind(0));
    ASSERT_TRUE(stranger.bind(0));
    EXPECT_FALSE(receiver.set_peer("localhost", trusted.bound_port()));
    EXPECT_FALSE(receiver.set_peer("127.0.0.1", 0));
    ASSERT_TRUE(receiver.set_peer("127.0.0.1", trusted.bound_port()));

    const std::vector<std::uint8_t> spoof{6, 6, 6};
    const std::vector<std::uint8_t> real{7, 7};
    // The stranger sends first, so one successful poll has to pass over its packet to return the
    // configured peer's bytes, and the drop counter reads 1.
    ASSERT_TRUE(stranger.send_packet("127.0.0.1", receiver.bound_port(), spoof));
    ASSERT_TRUE(trusted.send_packet("127.0.0.1", receiver.bound_port(), real));
    std::vector<std::uint8_t> out;
    ASSERT_TRUE(poll_for(receiver, out));
    EXPECT_EQ(out, real);
    EXPECT_EQ(receiver.dropped_packets(), 1u);

    // The same stranger and the same bytes now get through, so it was the configured peer that
    // kept them out.
    receiver.clear_peer();
    ASSERT_TRUE(stranger.send_packet("127.0.0.1", receiver.bound_port(), spoof));
    ASSERT_TRUE(poll_for(receiver, out));
    EXPECT_EQ(out, spoof);
}

}  // namespace
}  // namespace quor
