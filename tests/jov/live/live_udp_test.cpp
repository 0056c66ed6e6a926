// The UDP receiver and sender against raw sockets, against each other and against a sender in another
// process (a Python script that packs the datagrams on its own).
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "jov/live/live_udp.h"
#include "quor_source_dir.h"

namespace quor::jov {
namespace {

// The commands below put this path in single quotes for the shell, so it may hold spaces but no
// single quote.
const std::string kPeer = std::string(QUOR_SOURCE_DIR) + "/tests/jov/live/live_udp_peer.py";

// Returns what the command prints to standard output. If the pipe cannot be opened the result is
// empty and no check fails here, so a caller that needs the text has to test it.
std::string run_capture(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    // pclose waits for the command to end, so the caller goes on after the script has finished its
    // work. A non-zero exit status fails the test, but the text read so far is still returned.
    const int status = ::pclose(pipe);
    EXPECT_EQ(status, 0) << command;
    return out;
}

// Returns once the script has exited, so its datagrams are already sent over loopback when the
// test polls. That is why the tests need no sleep or retry before poll_latest.
void peer_send(std::uint16_t port, const char* scenario) {
    run_capture("python3 '" + kPeer + "' send " + std::to_string(port) + " " + scenario);
}

// Sends raw bytes from a plain socket of this process.
void send_raw(std::uint16_t port, const std::vector<std::uint8_t>& bytes) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    // A failed ASSERT leaves this helper but not the calling test, which then carries on to its
    // own checks.
    ASSERT_GE(fd, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to),
              static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

// Copies an encoded record into a vector, so that a test can change its length as well as its
// bytes.
template <std::size_t N>
std::vector<std::uint8_t> vec(const std::array<std::uint8_t, N>& a) {
    return {a.begin(), a.end()};
}

TEST(LiveUdp, ReceiverBeforeStartAndPortChoice) {
    JovUdpReceiver rx;
    std::uint32_t flags = 42;
    // Polling a receiver that is not listening gives no frame and leaves the caller's flags as
    // they were, here 42.
    EXPECT_FALSE(rx.poll_latest(&flags));
    EXPECT_EQ(flags, 42u);
    EXPECT_FALSE(rx.is_listening());
    EXPECT_EQ(rx.bound_port(), 0);
    std::string error;
    // Port 0 lets the system choose a free port, and bound_port then reports the real one. The
    // tests start this way so that they don't collide with each other or with other programs.
    ASSERT_TRUE(rx.start(0, &error)) << error;
    EXPECT_TRUE(rx.is_listening());
    EXPECT_NE(rx.bound_port(), 0);
    rx.stop();
    EXPECT_FALSE(rx.is_listening());
    EXPECT_EQ(rx.bound_port(), 0);
    EXPECT_FALSE(rx.poll_latest(&flags));
}

TEST(LiveUdp, BusyPortLeavesTheReceiverClosed) {
    // A plain socket without address reuse holds the port, as another program would.
    const int holder = ::socket(AF_INET, SOCK_DGRAM, 0);
    // The port is left at 0, so the system picks one and getsockname reads it back below.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    ::getsockname(holder, reinterpret_cast<sockaddr*>(&addr), &len);
    const std::uint16_t port = ntohs(addr.sin_port);

    JovUdpReceiver rx;
    // The receiver is already listening when it is sent to the busy port. This shows that a failed
    // start also gives up the former socket, instead of leaving the receiver on its old port.
    ASSERT_TRUE(rx.start(0));
    std::string error;
    EXPECT_FALSE(rx.start(port, &error));
    EXPECT_EQ(error, "UDP port " + std::to_string(port) + " busy");
    EXPECT_FALSE(rx.is_listening());
    EXPECT_EQ(rx.bound_port(), 0);
    ::close(holder);

    // And the other way round: a listening receiver cannot be joined by a second socket on its port.
    ASSERT_TRUE(rx.start(0));
    JovUdpReceiver second;
    EXPECT_FALSE(second.start(rx.bound_port(), &error));
    // On Linux two UDP sockets can share a port when both set SO_REUSEADDR. This one sets it and
    // must still be refused, which holds as long as the receiver does not set it on its own
    // socket.
    const int reuse = ::socket(AF_INET, SOCK_DGRAM, 0);
    const int one = 1;
    ::setsockopt(reuse, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    addr.sin_port = htons(rx.bound_port());
    EXPECT_NE(::bind(reuse, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(reuse);
}

TEST(LiveUdp, SenderSequenceNumbersAndRestartResetsCounters) {
    JovUdpReceiver rx;
    ASSERT_TRUE(rx.start(0));
    JovUdpSender tx;
    ASSERT_TRUE(tx.is_open());
    JovMatchState st;
    // This number must not reach the wire: the sender writes the number of the last frame it sent,
    // which is 0 so far.
    st.frame_sequence = 99;
    ASSERT_TRUE(tx.send_state(rx.bound_port(), st));
    // poll_latest returns match frames, so its result is of no use for a state. The call is still
    // needed, because it moves waiting datagrams from the socket into the records that the take
    // calls hand out.
    rx.poll_latest();
    EXPECT_EQ(rx.take_latest_state()->frame_sequence, 0u);  // before any frame

    std::uint32_t seq_seen[3] = {};
    JovMatchFrame f;
    ASSERT_TRUE(tx.send_frame(rx.bound_port(), f, 0));
    // A pose or state takes the number of the frame before it and does not use up one itself. The
    // first frame and this pose carry 1, the second frame and its state carry 2, and the next
    // frame would be 3.
    ASSERT_TRUE(tx.send_pose(rx.bound_port(), JovPoseFrame{}));
    EXPECT_TRUE(rx.poll_latest());
    seq_seen[0] = rx.take_latest_pose()->frame_sequence;
    ASSERT_TRUE(tx.send_frame(rx.bound_port(), f, 0));
    ASSERT_TRUE(tx.send_state(rx.bound_port(), JovMatchState{}));
    EXPECT_TRUE(rx.poll_latest());
    seq_seen[1] = rx.take_latest_state()->frame_sequence;
    EXPECT_EQ(seq_seen[0], 1u);
    EXPECT_EQ(seq_seen[1], 2u);
    EXPECT_EQ(tx.next_sequence(), 3u);
    // packets_received counts match frames alone. Poses and states have their own counters, and
    // the state sent before the first frame makes that count 2.
    EXPECT_EQ(rx.packets_received(), 2u);
    EXPECT_EQ(rx.pose_packets_received(), 1u);
    EXPECT_EQ(rx.state_packets_received(), 2u);

    // A held record survives stop and is emptied by the next start, which also resets the counters.
    ASSERT_TRUE(tx.send_pose(rx.bound_port(), JovPoseFrame{}));
    // Reads the pose into the receiver but does not take it, so that a held record exists when
    // stop is called.
    rx.poll_latest();
    rx.stop();
    EXPECT_EQ(rx.packets_received(), 2u);
    ASSERT_TRUE(rx.start(0));
    EXPECT_EQ(rx.packets_received(), 0u);
    EXPECT_EQ(rx.pose_packets_received(), 0u);
    EXPECT_FALSE(rx.take_latest_pose());
}

TEST(LiveUdp, WrongLengthsAndRejectedDatagramsAreIgnored) {
    JovUdpReceiver rx;
    ASSERT_TRUE(rx.start(0));
    // The second argument is the sequence number and the third the flags. The frame is valid as it
    // stands, so each copy below differs from a good one in a single respect.
    const auto frame = encode_jov_udp_packet(JovMatchFrame{}, 1, 3);
    std::vector<std::uint8_t> short_one = vec(frame.bytes);
    short_one.pop_back();
    std::vector<std::uint8_t> long_one = vec(frame.bytes);
    long_one.push_back(0);
    std::vector<std::uint8_t> wrong_magic = vec(frame.bytes);
    wrong_magic[0] = 'X';
    auto state = encode_jov_state_packet(JovMatchState{});
    // The length stays right, so it is the content of this byte that gets the state refused.
    state.bytes[49] = 9;
    send_raw(rx.bound_port(), short_one);
    send_raw(rx.bound_port(), long_one);
    send_raw(rx.bound_port(), wrong_magic);
    send_raw(rx.bound_port(), vec(state.bytes));
    // A UDP datagram may be empty, and reading it gives 0 bytes. The receiver must drop it and go
    // on to the next one.
    send_raw(rx.bound_port(), {});
    send_raw(rx.bound_port(), std::vector<std::uint8_t>(4000, 0));
    std::uint32_t flags = 7;
    EXPECT_FALSE(rx.poll_latest(&flags));
    EXPECT_EQ(flags, 7u);
    EXPECT_EQ(rx.packets_received(), 0u);
    EXPECT_EQ(rx.state_packets_received(), 0u);
    EXPECT_FALSE(rx.take_latest_state());
}

TEST(LiveUdp, PythonPeerKnownFrame) {
    JovUdpReceiver rx;
    ASSERT_TRUE(rx.start(0));
    peer_send(rx.bound_port(), "known");
    // The start value 9 must be replaced by the frame's own flags and not merged with them, so 0
    // is expected afterwards.
    std::uint32_t flags = 9;
    const auto f = rx.poll_latest(&flags);
    ASSERT_TRUE(f);
    EXPECT_EQ(flags, 0u);
    EXPECT_EQ(f->clock, 61.5);
    EXPECT_EQ(f->home_score, 2);
    EXPECT_EQ(f->away_score, 1);
    EXPECT_EQ(f->player_count, 22);
    EXPECT_EQ(f->ball_position, (Vec3{3.0f, 0.11f, 4.0f}));
    EXPECT_EQ(f->ball_velocity, (Vec3{1.0f, 0.0f, -1.0f}));
    // Index 9 holds shirt 10, since the home players fill the first eleven places. Index 14 below
    // is an away player.
    const JovPlayerPose& p = f->players[9];
    EXPECT_EQ(p.shirt, 10);
    EXPECT_TRUE(p.has_ball);
    EXPECT_EQ(p.position, (Vec3{1.5f, 0.0f, -2.5f}));
    EXPECT_EQ(p.heading, 0.25f);
    EXPECT_EQ(p.speed, 0.75f);
    EXPECT_EQ(f->players[14].team, 1);
    EXPECT_EQ(f->players[14].position, (Vec3{14.0f, 0.0f, -14.0f}));
}

TEST(LiveUdp, PythonPeerBatchKeepsTheLastFrameAndOrsTheFlags) {
    JovUdpReceiver rx;
    ASSERT_TRUE(rx.start(0));
    peer_send(rx.bound_port(), "batch");
    std::uint32_t flags = 0;
    const auto f = rx.poll_latest(&flags);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->clock, 6.0);  // the frame numbered 6 came last
    // The flags of the frames read in one poll are joined with OR, so a bit set in a frame that
    // was replaced by a newer one still reaches the caller.
    EXPECT_EQ(flags, 3u);
    EXPECT_EQ(rx.packets_received(), 3u);  // the 583- and 585-byte ones and the empty one are ignored

    // When a poll finds no valid frame, the flags and the counter both keep their earlier values.
    peer_send(rx.bound_port(), "junk");
    flags = 11;
    EXPECT_FALSE(rx.poll_latest(&flags));
    EXPECT_EQ(flags, 11u);
    EXPECT_EQ(rx.packets_received(), 3u);
}

TEST(LiveUdp, PythonPeerNonFiniteFrameArrivesFinite) {
    // Non-finite numbers don't get the frame refused: it is delivered with finite values in their
    // place, and the clock reads 0.
    JovUdpReceiver rx;
    ASSERT_TRUE(rx.start(0));
    peer_send(rx.bound_port(), "nan");
    const auto f = rx.poll_latest();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->clock, 0.0);
    const float values[] = {f->ball_position.x, f->ball_position.y, f->ball_position.z, f->ball_velocity.x,
                            f->players[0].position.x, f->players[0].position.y, f->players[0].position.z,
                            f->players[0].heading, f->players[0].speed};
    for (float v : values) EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(f->ball_position.y, 1.0f);
    EXPECT_EQ(f->players[0].position.z, 1.0f);
}

TEST(LiveUdp, PythonPeerPosesAndStatesAreHeldUntilTaken) {
    JovUdpReceiver rx;
    ASSERT_TRUE(rx.start(0));
    peer_send(rx.bound_port(), "pose_state");
    std::uint32_t flags = 5;
    // Poses and states are stored during the poll but don't count as a frame, so the result is
    // empty and the flags stay untouched.
    EXPECT_FALSE(rx.poll_latest(&flags));
    EXPECT_EQ(flags, 5u);
    // Both poses are counted although a single one is held.
    EXPECT_EQ(rx.pose_packets_received(), 2u);
    EXPECT_EQ(rx.state_packets_received(), 1u);
    const auto pose = rx.take_latest_pose();
    ASSERT_TRUE(pose);
    EXPECT_EQ(pose->frame_sequence, 4u);  // the newest pose replaces the earlier one
    // A pose with a foreign rig hash is still handed over. The receiver does not compare the hash,
    // so that is left to whoever uses the bones.
    EXPECT_NE(pose->rig_hash, jov_rig_hash());
    EXPECT_TRUE(pose->players[1].valid);
    // Taking a record empties its place, so a second take without a new datagram gives nothing.
    EXPECT_FALSE(rx.take_latest_pose());
    const auto st = rx.take_latest_state();
    ASSERT_TRUE(st);
    ASSERT_EQ(st->event_count, 2);
    EXPECT_EQ(st->events[0].serial, 5u);
    EXPECT_EQ(st->events[1].serial, 6u);
    EXPECT_EQ(st->cards[4], 2);
    EXPECT_FALSE(rx.take_latest_state());

    // A refused pose neither raises the counter nor fills the place that was emptied above.
    peer_send(rx.bound_port(), "bad_pose");
    rx.poll_latest();
    EXPECT_EQ(rx.pose_packets_received(), 2u);
    EXPECT_FALSE(rx.take_latest_pose());
}

TEST(LiveUdp, PythonPeerRigHashIsAccepted) {
    JovUdpReceiver rx;
    ASSERT_TRUE(rx.start(0));
    peer_send(rx.bound_port(), "pose_ok");  // carries the hash Python computes on its own
    rx.poll_latest();
    const auto pose = rx.take_latest_pose();
    ASSERT_TRUE(pose);
    EXPECT_EQ(pose->rig_hash, jov_rig_hash());
    EXPECT_TRUE(pose->players[0].valid);
    EXPECT_TRUE(pose->players[12].valid);
    EXPECT_EQ(pose->players[12].action, 8);
    EXPECT_EQ(pose->players[12].gait, 3);
    // The largest 16-bit value must arrive unchanged, without turning negative or being clamped.
    EXPECT_EQ(pose->players[12].motion_words[3], 0xFFFF);
    EXPECT_EQ(pose->sim_time, 2.5);
}

TEST(LiveUdp, FloodIsReadSixtyFourAtATime) {
    JovUdpReceiver rx;
    ASSERT_TRUE(rx.start(0));
    peer_send(rx.bound_port(), "flood");
    ASSERT_TRUE(rx.poll_latest());
    // One poll reads at most 64 datagrams, so a flood cannot keep the caller inside poll_latest.
    // The rest waits in the socket.
    EXPECT_EQ(rx.packets_received(), 64u);
    // What the socket buffer kept is read on in order, again at most 64.
    const auto second = rx.poll_latest();
    ASSERT_TRUE(second);
    // A range is checked because the system drops datagrams once the socket buffer is full, so the
    // number left for the second poll varies.
    EXPECT_GT(rx.packets_received(), 64u);
    EXPECT_LE(rx.packets_received(), 128u);
    // The script's clocks count up from 0, so the nth frame read carries n - 1: after 128 frames
    // the clock would be 127. A skipped or reordered frame would break this.
    EXPECT_EQ(second->clock, static_cast<double>(rx.packets_received() - 1));
}

TEST(LiveUdp, EncodersReadBackByPythonStruct) {
    JovMatchFrame f;
    f.clock = 90.25;
    f.home_score = 4;
    f.away_score = 5;
    f.player_count = 12;
    f.ball_position = {1.0f, 2.0f, 3.0f};
    f.ball_velocity = {-1.0f, -2.0f, -3.0f};
    f.players[9] = {0, 10, {7.0f, 0.5f, -8.0f}, 1.25f, 0.5f, true};
    JovPoseFrame pose;
    // The encoders are called directly here, without a sender to number the records, so the
    // sequence is set by hand.
    pose.frame_sequence = 17;
    pose.rig_hash = jov_rig_hash();
    pose.sim_time = 4.5;
    pose.players[2].valid = true;
    pose.players[2].position = {1.0f, 2.0f, 3.0f};
    pose.players[2].action = 6;
    pose.players[2].bones[2] = {0.0f, 0.0f, 0.6f, 0.8f};
    JovMatchState st;
    st.frame_sequence = 17;
    st.latest_event_serial = 3;
    st.clock = 120.0f;
    st.phase = 1;
    st.cards[21] = 1;
    st.team_stats[0][0] = 9;
    st.event_count = 1;
    st.events[0].serial = 3;
    st.events[0].kind = 1;
    st.events[0].own_goal = true;
    st.events[0].team = 1;

    const std::string path = ::testing::TempDir() + "live_udp_encoded.bin";
    {
        // The inner scope closes the stream, which writes out its buffer before the script opens
        // the file.
        std::ofstream out(path, std::ios::binary);
        const auto a = encode_jov_udp_packet(f, 33, 2);
        const auto b = encode_jov_pose_packet(pose);
        const auto c = encode_jov_state_packet(st);
        // The three records lie end to end with nothing between them. Their order here is also the
        // order of the decoded documents below.
        out.write(reinterpret_cast<const char*>(a.bytes.data()), a.bytes.size());
        out.write(reinterpret_cast<const char*>(b.bytes.data()), b.bytes.size());
        out.write(reinterpret_cast<const char*>(c.bytes.data()), c.bytes.size());
    }
    const std::string text = run_capture("python3 '" + kPeer + "' decode '" + path + "'");
    std::vector<nlohmann::json> docs;
    std::size_t start = 0;
    // The script prints one JSON document per line. Text after the last newline would not be
    // parsed.
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        docs.push_back(nlohmann::json::parse(text.substr(start, nl - start)));
    ASSERT_EQ(docs.size(), 3u);
    // nlohmann::json sorts object keys by default, so the whole text can be compared whatever
    // order the script wrote them in. It also tells 1.0 from 1.
    EXPECT_EQ(docs[0].dump(),
              R"({"ball":[1.0,2.0,3.0],"clock":90.25,"count":12,"flags":2,"kind":"frame",)"
              R"("p9":[0,10,1,7.0,0.5,-8.0,1.25,0.5],"pad":[0,0,0,0],"score":[4,5],"seq":33,"vel":[-1.0,-2.0,-3.0]})");
    EXPECT_EQ(docs[1]["hash"], docs[1]["expected_hash"]);
    EXPECT_EQ(docs[1]["seq"], 17);
    EXPECT_EQ(docs[1]["bones"], 13);
    EXPECT_EQ(docs[1]["players"], 22);
    // Fields not set above show up with their defaults, such as the 65535 at the end.
    EXPECT_EQ(docs[1]["p2"].dump(), "[1.0,2.0,3.0,0.0,1,6,0,0,0,0,0,65535]");
    // Bone parts travel as 16-bit integers scaled by 32767 and rounded: 0.6 gives 19660.2, so
    // 19660, and 0.8 gives 26213.6, so 26214.
    EXPECT_EQ(docs[1]["p2_bone2"].dump(), "[0,0,19660,26214]");
    EXPECT_EQ(docs[2]["head"].dump(), "[17,3,0.0,120.0,0.0,0.0,0.0,1,0,255,255,0,0,0,0,-1,1]");
    EXPECT_EQ(docs[2]["cards"][21], 1);
    EXPECT_EQ(docs[2]["stats"][0], 9);
    EXPECT_EQ(docs[2]["events"][0].dump(), "[3,0.0,0.0,0.0,1,1,1,255,255,0,2,0]");
    // A place past event_count is still part of the record. It is blank, with 255 for no team.
    EXPECT_EQ(docs[2]["events"][1].dump(), "[0,0.0,0.0,0.0,0,0,255,255,255,0,0,0]");
}

}  // namespace
}  // namespace quor::jov
