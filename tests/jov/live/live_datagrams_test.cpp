// Wire formats of the live-match datagrams, read back at hand-written offsets (not through the decoders).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "jov/live/live_datagrams.h"

namespace quor::jov {
namespace {

// Copies the bytes out, since an offset in a packet need not be aligned for T. It uses the byte
// order of the machine and does not check that off + sizeof(T) stays within the packet.
template <typename T, std::size_t N>
T at(const std::array<std::uint8_t, N>& b, std::size_t off) {
    T v;
    std::memcpy(&v, b.data() + off, sizeof(T));
    return v;
}
// The type of the argument decides how many bytes are overwritten, so a plain 0 meant for a 16-bit
// field needs the type spelled out.
template <typename T, std::size_t N>
void put(std::array<std::uint8_t, N>& b, std::size_t off, T v) {
    std::memcpy(b.data() + off, &v, sizeof(T));
}

// FNV-1a 32 written out here on purpose, byte by byte, over the rig table as the wire describes it.
std::uint32_t independent_rig_hash() {
    // The parent is an index into the table, with -1 for the root.
    struct Joint {
        const char* name;
        int parent, x, y, z;
    };
    // Order matters twice: the parent indices count rows, and the hash runs over the rows in
    // sequence. A change to the rig has to be repeated here by hand.
    const Joint joints[] = {{"player", -1, 0, 0, 0},          {"body", 0, 0, 960, 0},
                            {"middle", 1, 0, 150, 0},         {"neck", 2, 0, 500, -30},
                            {"left_shoulder", 2, -160, 480, -10}, {"left_elbow", 4, 10, -330, 0},
                            {"right_shoulder", 2, 160, 480, -10}, {"right_elbow", 6, -10, -330, 0},
                            {"left_thigh", 1, -87, -10, 0},   {"left_knee", 8, 0, -420, 0},
                            {"left_ankle", 9, 0, -440, -40},  {"right_thigh", 1, 87, -10, 0},
                            {"right_knee", 11, 0, -420, 0},   {"right_ankle", 12, 0, -440, -40}};
    std::uint32_t h = 0x811C9DC5u;
    auto feed = [&h](unsigned char c) {
        // FNV-1a mixes the byte in first and multiplies afterwards; the other order is a different
        // hash. The unsigned product wraps at 32 bits as intended.
        h ^= c;
        h *= 0x01000193u;
    };
    auto feed_i32 = [&feed](int v) {
        // Going through unsigned gives negative numbers fixed bytes, FF four times for -1.
        // Shifting then sends the low byte first on every machine.
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) feed(static_cast<unsigned char>(u >> (8 * i)));
    };
    for (const Joint& j : joints) {
        // The name goes in without its terminating zero and without a separator.
        for (const char* c = j.name; *c; ++c) feed(static_cast<unsigned char>(*c));
        feed_i32(j.parent);
        feed_i32(j.x);
        feed_i32(j.y);
        feed_i32(j.z);
    }
    return h;
}

// The sums behind the sizes: 52 + 22 * 24 + 4 = 584 for a frame, 32 + 22 * 132 = 2936 for a pose
// and 88 + 8 * 24 = 280 for a state.
TEST(LiveDatagrams, SizesOfTheThreeFormats) {
    EXPECT_EQ(sizeof(JovUdpPacket{}.bytes), 584u);
    EXPECT_EQ(sizeof(JovPoseUdpPacket{}.bytes), 2936u);
    EXPECT_EQ(sizeof(JovStateUdpPacket{}.bytes), 280u);
}

TEST(LiveDatagrams, RigHashMatchesAnIndependentFnv1a) {
    EXPECT_EQ(jov_rig_hash(), independent_rig_hash());
    EXPECT_EQ(jov_rig_hash(), jov_rig_hash_of_table());
}

// The offsets are written as numbers so that an encoder and a decoder that are wrong in the same
// way cannot hide it. The round trip at the end only adds to that.
TEST(LiveDatagrams, FrameGoldenOffsets) {
    JovMatchFrame f;
    f.clock = 1234.5;
    f.home_score = 2;
    f.away_score = 3;
    f.ball_position = {1.5f, 0.25f, -7.0f};
    f.ball_velocity = {10.0f, 2.0f, -3.5f};
    f.player_count = 30;  // sent as 22
    // Nearly every field varies with the slot, so a swapped or shifted record shows up.
    for (std::size_t i = 0; i < kJovSlots; ++i) {
        f.players[i].team = i < 11 ? 0 : 1;
        f.players[i].shirt = static_cast<std::uint8_t>(i + 1);
        f.players[i].position = {static_cast<float>(i), 0.0f, -static_cast<float>(i) * 2.0f};
        f.players[i].heading = 0.5f * static_cast<float>(i);
        f.players[i].speed = 0.04f * static_cast<float>(i);
        f.players[i].has_ball = i == 9;
    }
    const auto p = encode_jov_udp_packet(f, 77, 2);
    const auto& b = p.bytes;
    EXPECT_EQ(std::memcmp(b.data(), "QUORJOV1", 8), 0);
    EXPECT_EQ(at<std::uint32_t>(b, 8), 77u);
    EXPECT_EQ(at<std::uint32_t>(b, 12), 2u);
    EXPECT_EQ(at<double>(b, 16), 1234.5);
    EXPECT_EQ(b[24], 2);
    EXPECT_EQ(b[25], 3);
    EXPECT_EQ(b[26], 22);
    EXPECT_EQ(b[27], 0);
    EXPECT_EQ(at<float>(b, 28), 1.5f);
    EXPECT_EQ(at<float>(b, 36), -7.0f);
    EXPECT_EQ(at<float>(b, 40), 10.0f);
    EXPECT_EQ(at<float>(b, 48), -3.5f);
    for (std::size_t i = 0; i < kJovSlots; ++i) {
        // Records start at byte 52 and take 24 bytes each: slot 9 begins at 52 + 216 = 268.
        const std::size_t r = 52 + 24 * i;
        EXPECT_EQ(b[r], i < 11 ? 0 : 1);
        EXPECT_EQ(b[r + 1], i + 1);
        EXPECT_EQ(b[r + 2], i == 9 ? 1 : 0);
        EXPECT_EQ(b[r + 3], 0);
        EXPECT_EQ(at<float>(b, r + 4), static_cast<float>(i));
        EXPECT_EQ(at<float>(b, r + 12), -static_cast<float>(i) * 2.0f);
        EXPECT_EQ(at<float>(b, r + 16), 0.5f * static_cast<float>(i));
        EXPECT_EQ(at<float>(b, r + 20), 0.04f * static_cast<float>(i));
    }
    // The four bytes behind the last record, which ends at 52 + 528 = 580, are sent as zero.
    EXPECT_EQ(at<std::uint32_t>(b, 580), 0u);

    std::uint32_t seq = 0, flags = 0;
    auto back = decode_jov_udp_packet(p, &seq, &flags);
    ASSERT_TRUE(back);
    EXPECT_EQ(seq, 77u);
    EXPECT_EQ(flags, 2u);
    // The decoded frame carries the clamped count, so the original is set to 22 before the whole
    // frames are compared.
    f.player_count = 22;
    EXPECT_EQ(*back, f);
}

TEST(LiveDatagrams, FrameCountsMagicAndNonFiniteValues) {
    JovMatchFrame f;
    // The count says four, yet a value in the last slot must still reach the wire.
    f.player_count = 4;
    f.players[21].position = {9.0f, 0.0f, 9.0f};
    auto p = encode_jov_udp_packet(f, 1, 0);
    EXPECT_EQ(p.bytes[26], 4);
    EXPECT_EQ(at<float>(p.bytes, 52 + 24 * 21 + 4), 9.0f);  // all 22 records written
    p.bytes[26] = 40;
    // Too large a count is reduced to 22 here and does not make the packet invalid.
    EXPECT_EQ(decode_jov_udp_packet(p)->player_count, 22);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each value that is not finite is replaced by 0 on its own, and the packet is still accepted;
    // the pose decoder below is stricter.
    put(p.bytes, 16, std::numeric_limits<double>::quiet_NaN());
    put(p.bytes, 28, nan);
    put(p.bytes, 44, -inf);
    put(p.bytes, 52 + 4, inf);
    put(p.bytes, 52 + 16, nan);
    put(p.bytes, 52 + 20, nan);
    const auto d = decode_jov_udp_packet(p);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->clock, 0.0);
    EXPECT_EQ(d->ball_position.x, 0.0f);
    EXPECT_EQ(d->ball_velocity.y, 0.0f);
    EXPECT_EQ(d->players[0].position.x, 0.0f);
    EXPECT_EQ(d->players[0].heading, 0.0f);
    EXPECT_EQ(d->players[0].speed, 0.0f);

    // Marker values: a refused packet must leave both outputs untouched.
    std::uint32_t seq = 99, flags = 98;
    p.bytes[7] = '2';
    EXPECT_FALSE(decode_jov_udp_packet(p, &seq, &flags));
    EXPECT_EQ(seq, 99u);
    EXPECT_EQ(flags, 98u);
}

// A component is clamped to -1..1, scaled by 32767 and rounded to the nearest integer, with halves
// going away from zero: 0.5 gives 16383.5 and so 16384. NaN becomes 0.
TEST(LiveDatagrams, BoneComponentPacking) {
    const struct {
        float in;
        std::int16_t out;
    } rows[] = {{0.0f, 0},       {1.0f, 32767},  {2.0f, 32767},  {-1.0f, -32767}, {-1.5f, -32767},
                {0.5f, 16384},   {-0.5f, -16384}, {std::numeric_limits<float>::quiet_NaN(), 0},
                {0.25f, 8192}, {-0.25f, -8192}};  // 8191.75 rounds up, -8191.75 down
    for (const auto& row : rows) EXPECT_EQ(jov_pack_bone_component(row.in), row.out) << row.in;
}

TEST(LiveDatagrams, PoseGoldenOffsetsAndRules) {
    JovPoseFrame pose;
    pose.frame_sequence = 5;
    pose.rig_hash = jov_rig_hash();
    pose.sim_time = 12.25;
    // Only slot 3 is filled, so the first slot can show what a default player looks like on the
    // wire.
    JovPosePlayer& p = pose.players[3];
    p.valid = true;
    p.position = {1.0f, 2.0f, 3.0f};
    p.heading = 0.75f;
    p.action = 8;
    p.gait = 3;
    p.motion_words = {1, 2, 3, 0xFFFE};
    // A quaternion of length zero is no rotation, so it is sent as the identity.
    p.bones[0] = {0.0f, 0.0f, 0.0f, 0.0f};
    // A w of 2 is too long; it has to arrive as 32767, the same as the identity.
    p.bones[1] = {0.0f, 0.0f, 0.0f, 2.0f};
    // Already of unit length, 0.36 + 0.64 = 1, so its components are only scaled and rounded.
    p.bones[2] = {0.0f, 0.6f, 0.0f, 0.8f};
    const auto pk = encode_jov_pose_packet(pose);
    const auto& b = pk.bytes;
    EXPECT_EQ(std::memcmp(b.data(), "QUORJVP1", 8), 0);
    EXPECT_EQ(at<std::uint32_t>(b, 8), 5u);
    EXPECT_EQ(at<std::uint32_t>(b, 12), independent_rig_hash());
    EXPECT_EQ(at<double>(b, 16), 12.25);
    EXPECT_EQ(b[24], 13);
    EXPECT_EQ(b[25], 22);
    // A player record takes 132 bytes: position and heading in 16, then valid, action and gait,
    // the four motion words from 20, and 13 bones of 8 bytes from 28.
    const std::size_t r = 32 + 132 * 3;
    EXPECT_EQ(at<float>(b, r), 1.0f);
    EXPECT_EQ(at<float>(b, r + 8), 3.0f);
    EXPECT_EQ(at<float>(b, r + 12), 0.75f);
    EXPECT_EQ(b[r + 16], 1);
    EXPECT_EQ(b[r + 17], 8);
    EXPECT_EQ(b[r + 18], 3);
    EXPECT_EQ(at<std::uint16_t>(b, r + 26), 0xFFFE);
    const std::int16_t zero_bone[4] = {at<std::int16_t>(b, r + 28), at<std::int16_t>(b, r + 30),
                                       at<std::int16_t>(b, r + 32), at<std::int16_t>(b, r + 34)};
    EXPECT_EQ(zero_bone[3], 32767);
    EXPECT_EQ(zero_bone[0], 0);
    EXPECT_EQ(at<std::int16_t>(b, r + 36 + 6), 32767);
    EXPECT_EQ(at<std::int16_t>(b, r + 44 + 2), 19660);  // 0.6 * 32767 = 19660.2
    EXPECT_EQ(at<std::int16_t>(b, r + 44 + 6), 26214);  // 0.8 * 32767 = 26213.6
    // An untouched player: invalid, identity bones, motion words 0, 0, 0, -1.
    EXPECT_EQ(b[32 + 16], 0);
    EXPECT_EQ(at<std::int16_t>(b, 32 + 26), -1);
    EXPECT_EQ(at<std::int16_t>(b, 32 + 28 + 6), 32767);

    const auto d = decode_jov_pose_packet(pk);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->rig_hash, pose.rig_hash);
    EXPECT_TRUE(d->players[3].valid);
    EXPECT_EQ(d->players[3].gait, 3);
    // One packing step is about 0.00003, so a tolerance of 0.0001 allows for the rounding but not
    // for a wrong value.
    EXPECT_NEAR(d->players[3].bones[2].y, 0.6f, 1e-4f);
    EXPECT_EQ(d->players[3].bones[0], Quat{});
}

TEST(LiveDatagrams, PoseDecoderRejectsAndSanitises) {
    JovPoseFrame pose;
    pose.players[0].valid = true;
    pose.players[0].position = {1.0f, 0.0f, 2.0f};
    const auto good = encode_jov_pose_packet(pose);
    // Each row spoils one byte of a good packet. A wrong magic or a wrong count of bones or
    // players refuses the packet, because the layout can no longer be relied on; an action or gait
    // out of range only falls back to 0.
    struct Row {
        const char* what;
        std::size_t off;
        std::uint8_t byte;
        bool accepted;
    } rows[] = {{"bone count 12", 24, 12, false}, {"player count 21", 25, 21, false},
                {"wrong magic", 6, 'X', false},   {"action 15", 32 + 17, 15, true},
                {"gait 4", 32 + 18, 4, true}};
    for (const Row& row : rows) {
        auto pk = good;
        pk.bytes[row.off] = row.byte;
        const auto d = decode_jov_pose_packet(pk);
        EXPECT_EQ(d.has_value(), row.accepted) << row.what;
        if (d) {
            EXPECT_EQ(d->players[0].action, 0) << row.what;
            EXPECT_EQ(d->players[0].gait, 0) << row.what;
        }
    }
    auto pk = good;
    // One heading that is not finite makes the whole player invalid, and the position, finite in
    // itself, is cleared with it.
    put(pk.bytes, 32 + 12, std::numeric_limits<float>::quiet_NaN());
    for (int c = 0; c < 4; ++c) put<std::int16_t>(pk.bytes, 32 + 28 + 8 + 2 * c, 0);  // bone 1 all zero
    put<std::int16_t>(pk.bytes, 32 + 28 + 16 + 2, 32767);
    // The w written by the encoder for an identity bone has to be cleared, or the bone would not
    // be a pure y rotation.
    put<std::int16_t>(pk.bytes, 32 + 28 + 16 + 6, 0);  // bone 2: (0, 1, 0, 0)
    const auto d = decode_jov_pose_packet(pk);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->players[0].valid);
    EXPECT_EQ(d->players[0].position, Vec3{});
    EXPECT_EQ(d->players[0].heading, 0.0f);
    EXPECT_EQ(d->players[0].bones[1], Quat{});
    EXPECT_EQ(d->players[0].bones[2], (Quat{0.0f, 1.0f, 0.0f, 0.0f}));
}

// The remaining fields keep their defaults, and callers set just what their case needs.
JovMatchEvent make_event(std::uint32_t serial, std::uint8_t kind) {
    JovMatchEvent e;
    e.serial = serial;
    e.kind = kind;
    return e;
}

TEST(LiveDatagrams, StateGoldenOffsets) {
    JovMatchState s;
    s.frame_sequence = 9;
    s.latest_event_serial = 12;
    s.sim_time = 100.5;
    s.clock = 2700.5f;
    s.aux_clock = 3.0f;
    s.phase = 3;
    s.game_mode = 5;
    s.set_piece_team = 1;
    s.set_piece_taker = 14;
    // Only x and z have a place on the wire, at 32 and 36; the height of 4 is not sent.
    s.restart_position = {10.0f, 4.0f, -33.0f};
    s.in_play = false;
    s.stoppage_time = true;
    s.home_score = 1;
    s.away_score = 2;
    s.added_minutes = 4;
    s.direction_sign = 0;  // sent as -1
    s.cards[4] = 2;
    s.team_stats[1][7] = 6;
    s.event_count = 2;
    s.events[0] = make_event(11, 5);
    s.events[0].game_mode = 3;
    // Set on purpose on a restart event, where the shared detail byte carries the game mode. The
    // card is lost and reads back as 0.
    s.events[0].card = 1;
    s.events[1] = make_event(12, 2);
    s.events[1].card = 1;
    s.events[1].penalty = true;
    s.events[1].team = 0;
    s.events[1].player = 4;
    s.events[1].other_player = 17;
    s.events[1].minute = 46;
    s.events[1].added_minute = 1;
    s.events[1].position = {5.0f, 9.0f, 6.0f};
    const auto pk = encode_jov_state_packet(s);
    const auto& b = pk.bytes;
    EXPECT_EQ(std::memcmp(b.data(), "QUORJVS1", 8), 0);
    EXPECT_EQ(at<std::uint32_t>(b, 8), 9u);
    EXPECT_EQ(at<std::uint32_t>(b, 12), 12u);
    EXPECT_EQ(at<double>(b, 16), 100.5);
    EXPECT_EQ(at<float>(b, 24), 2700.5f);
    EXPECT_EQ(at<float>(b, 28), 3.0f);
    EXPECT_EQ(at<float>(b, 32), 10.0f);
    EXPECT_EQ(at<float>(b, 36), -33.0f);
    // Bytes 40 to 49 in order. The fifth holds flags: play is stopped, so bit 1 is clear, and
    // stoppage time sets bit 2. The sign -1 travels as 0xFF.
    const std::uint8_t head[] = {3, 5, 1, 14, 2, 1, 2, 4, 0xFF, 2};
    for (std::size_t i = 0; i < sizeof head; ++i) EXPECT_EQ(b[40 + i], head[i]) << "byte " << 40 + i;
    EXPECT_EQ(b[50 + 4], 2);
    // Team 1, entry 7, with eight entries per team: 72 + 8 + 7 = 87, the last byte before the
    // events.
    EXPECT_EQ(b[72 + 15], 6);
    EXPECT_EQ(at<std::uint32_t>(b, 88), 11u);
    EXPECT_EQ(b[88 + 21], 3);  // restart: detail is the game mode
    const std::size_t e1 = 88 + 24;
    EXPECT_EQ(at<std::uint32_t>(b, e1), 12u);
    EXPECT_EQ(at<float>(b, e1 + 8), 5.0f);
    EXPECT_EQ(at<float>(b, e1 + 12), 6.0f);
    // Kind, minute, team, player, other player, detail, flags and added minute. For this event the
    // detail is the card, and flag 1 is the penalty.
    const std::uint8_t tail[] = {2, 46, 0, 4, 17, 1, 1, 1};
    for (std::size_t i = 0; i < sizeof tail; ++i) EXPECT_EQ(b[e1 + 16 + i], tail[i]) << "event byte " << i;
    // Unused records are written too, with serial 0 and 255 for team and players, since 0 would
    // name a real one.
    for (std::size_t k = 2; k < 8; ++k) {
        const std::size_t r = 88 + 24 * k;
        EXPECT_EQ(at<std::uint32_t>(b, r), 0u);
        EXPECT_EQ(b[r + 18], 255);
        EXPECT_EQ(b[r + 19], 255);
        EXPECT_EQ(b[r + 20], 255);
        EXPECT_EQ(b[r + 21], 0);
    }
    const auto d = decode_jov_state_packet(pk);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->direction_sign, -1);
    EXPECT_EQ(d->event_count, 2);
    EXPECT_EQ(d->events[1].penalty, true);
    // The height of 9 is not part of an event record and comes back as 0.
    EXPECT_EQ(d->events[1].position, (Vec3{5.0f, 0.0f, 6.0f}));
    EXPECT_EQ(d->events[0].game_mode, 3);
    EXPECT_EQ(d->events[0].card, 0);
}

TEST(LiveDatagrams, StateDecoderRules) {
    JovMatchState base;
    base.latest_event_serial = 6;
    const auto good = encode_jov_state_packet(base);

    auto pk = good;
    // There is room for eight records, so a count of 9 refuses the packet instead of being
    // reduced.
    pk.bytes[49] = 9;
    EXPECT_FALSE(decode_jov_state_packet(pk)) << "event count 9";
    pk.bytes[49] = 8;
    EXPECT_TRUE(decode_jov_state_packet(pk)) << "event count 8";

    // Serials 5, 5, 4, 6, 7 with latest 6, then kinds 0 and 9: keeps 5 and 6.
    pk = good;
    // Serials must rise: the second 5 and the 4 do not exceed the last one kept, and 7 lies beyond
    // the latest serial. The 6 of kind 3 is accepted, the next two have invalid kinds, and the
    // final 6 is a repeat.
    const std::uint32_t serials[] = {5, 5, 4, 6, 7, 6, 6, 6};
    const std::uint8_t kinds[] = {1, 1, 1, 3, 1, 0, 9, 1};
    for (std::size_t i = 0; i < 8; ++i) {
        put(pk.bytes, 88 + 24 * i, serials[i]);
        pk.bytes[88 + 24 * i + 16] = kinds[i];
    }
    pk.bytes[49] = 8;
    auto d = decode_jov_state_packet(pk);
    ASSERT_TRUE(d);
    ASSERT_EQ(d->event_count, 2);
    EXPECT_EQ(d->events[0].serial, 5u);
    EXPECT_EQ(d->events[1].serial, 6u);
    EXPECT_EQ(d->events[1].kind, 3);

    struct Row {
        const char* what;
        std::size_t off;
        std::uint8_t byte;
    };
    pk = good;
    // With game mode 0 there is no set piece, so team and taker become 255 although 1 and 3 would
    // be valid numbers.
    pk.bytes[41] = 0;
    pk.bytes[42] = 1;
    pk.bytes[43] = 3;
    d = decode_jov_state_packet(pk);
    EXPECT_EQ(d->set_piece_team, 255);
    EXPECT_EQ(d->set_piece_taker, 255);
    pk.bytes[41] = 7;
    // A mode beyond the known range is read as 0.
    EXPECT_EQ(decode_jov_state_packet(pk)->game_mode, 0);
    pk.bytes[41] = 3;
    // One above the largest team and one above the last slot; the next case takes 1 and 21, the
    // highest values allowed.
    pk.bytes[42] = 2;
    pk.bytes[43] = 22;
    d = decode_jov_state_packet(pk);
    EXPECT_EQ(d->set_piece_team, 255);
    EXPECT_EQ(d->set_piece_taker, 255);
    pk.bytes[42] = 1;
    pk.bytes[43] = 21;
    d = decode_jov_state_packet(pk);
    EXPECT_EQ(d->set_piece_team, 1);
    EXPECT_EQ(d->set_piece_taker, 21);

    pk = good;
    // A negative clock and times that are not finite are read as 0, and the packet is still
    // accepted.
    put(pk.bytes, 24, -5.0f);
    put(pk.bytes, 28, std::numeric_limits<float>::infinity());
    put(pk.bytes, 16, std::numeric_limits<double>::infinity());
    pk.bytes[48] = 0;
    // Four is accepted as a card value and kept below, while 9 is out of range and becomes 0 for
    // that player alone.
    pk.bytes[50] = 9;
    pk.bytes[51] = 4;
    pk.bytes[40] = 5;
    d = decode_jov_state_packet(pk);
    EXPECT_EQ(d->clock, 0.0f);
    EXPECT_EQ(d->aux_clock, 0.0f);
    EXPECT_EQ(d->sim_time, 0.0);
    EXPECT_EQ(d->direction_sign, -1);
    EXPECT_EQ(d->cards[0], 0);
    EXPECT_EQ(d->cards[1], 4);
    EXPECT_EQ(d->phase, 0);
    pk.bytes[48] = 1;
    EXPECT_EQ(decode_jov_state_packet(pk)->direction_sign, 1);

    // Minute 0 → 1; the penalty bit counts for a foul only; own goal for a goal only.
    pk = good;
    pk.bytes[49] = 3;
    // A foul, another kind and a goal receive the same flag byte, so any difference in the result
    // comes from the kind.
    const std::uint8_t ev_kinds[] = {2, 4, 1};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t r = 88 + 24 * i;
        // The serials 1 to 3 rise and stay below the latest, 6; otherwise the events would be
        // dropped before their fields were read.
        put<std::uint32_t>(pk.bytes, r, static_cast<std::uint32_t>(i + 1));
        pk.bytes[r + 16] = ev_kinds[i];
        pk.bytes[r + 17] = 0;
        pk.bytes[r + 21] = 7;  // card 7 → 0
        // Sets both flag bits, 1 for a penalty and 2 for an own goal.
        pk.bytes[r + 22] = 3;
    }
    d = decode_jov_state_packet(pk);
    ASSERT_EQ(d->event_count, 3);
    EXPECT_EQ(d->events[0].minute, 1);
    EXPECT_TRUE(d->events[0].penalty);
    EXPECT_FALSE(d->events[1].penalty);
    EXPECT_EQ(d->events[1].card, 0);
    EXPECT_TRUE(d->events[2].own_goal);
    EXPECT_FALSE(d->events[0].own_goal);
    EXPECT_EQ(d->events[2].card, 0);
}

}  // namespace
}  // namespace quor::jov
