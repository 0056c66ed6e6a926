/*
 * Fixes the byte layout that encode_net_datagram writes and the inputs that decode_net_datagram
 * must refuse. A datagram is a 16-byte header (tag, sequence, record count, checksum) followed by
 * 56-byte records. The layout test reads single bytes at known offsets and then decodes the whole,
 * while the refusal test damages copies of one good datagram.
 */
#include "engine/gameplay/net_snapshot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/crc32.h"
#include "tests/gameplay/byte_test_util.h"

namespace quor {
namespace {

using test::read_u32;

// Low byte first, matching the header fields: 0x20000001 is stored as 01 00 00 20. at() throws if
// the field would run past the end.
void write_u32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) b.at(at + i) = static_cast<std::uint8_t>(v >> (8 * i));
}

NetEntityState sample(std::uint64_t id) {
    NetEntityState s;
    s.id = id;
    // 1e9 + 0.125 is exact in a double but not in a float, so narrowing a position on the way
    // would fail the comparison.
    s.position = {1.25 + static_cast<double>(id), -2.5, 1e9 + 0.125};
    s.rotation = {0.0f, 0.70710677f, 0.0f, 0.70710677f};
    s.anim_speed = 1.5f;
    return s;
}

TEST(NetDatagram, LayoutIsLittleEndianWithHeaderAndFixedRecords) {
    const NetEntityState records[] = {sample(0x0102030405060708ull), sample(9)};
    const auto bytes = encode_net_datagram(0xA1B2C3D4u, records);
    ASSERT_EQ(bytes.size(), 16u + 2u * 56u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "NET1");
    EXPECT_EQ(read_u32(bytes, 4), 0xA1B2C3D4u);
    EXPECT_EQ(bytes[4], 0xD4);
    EXPECT_EQ(read_u32(bytes, 8), 2u);
    // The checksum covers the records only. Tag, sequence and count lie outside it, so a wrong tag
    // or count has to be caught by separate checks.
    EXPECT_EQ(read_u32(bytes, 12), crc32_ieee(std::span<const std::uint8_t>(bytes.data() + 16, bytes.size() - 16)));
    EXPECT_EQ(bytes[16], 0x08);  // id low byte first
    EXPECT_EQ(bytes[23], 0x01);
    double x = 0;
    // Within a record x follows the 8-byte id, and w at offset 44 is the last of four rotation
    // floats. Copying the bytes straight into a number assumes a little-endian host.
    std::memcpy(&x, bytes.data() + 16 + 8, 8);
    EXPECT_EQ(x, records[0].position.x);
    float w = 0;
    std::memcpy(&w, bytes.data() + 16 + 44, 4);
    EXPECT_EQ(w, 0.70710677f);
    EXPECT_EQ(read_u32(bytes, 16 + 52), 0u);  // reserved

    const auto decoded = decode_net_datagram(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->sequence, 0xA1B2C3D4u);
    ASSERT_EQ(decoded->records.size(), 2u);
    EXPECT_EQ(decoded->records[0].id, records[0].id);
    EXPECT_EQ(decoded->records[0].position, records[0].position);
    EXPECT_EQ(decoded->records[1].rotation, records[1].rotation);
    EXPECT_EQ(decoded->records[1].anim_speed, 1.5f);
}

TEST(NetDatagram, EmptyDatagramIsSixteenBytesWithCrcZero) {
    const auto bytes = encode_net_datagram(2, {});
    ASSERT_EQ(bytes.size(), 16u);
    EXPECT_EQ(read_u32(bytes, 8), 0u);
    // The CRC-32 of no bytes is 0.
    EXPECT_EQ(read_u32(bytes, 12), 0u);
    const auto decoded = decode_net_datagram(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->records.empty());
}

TEST(NetDatagram, CraftedAndDamagedDatagramsAreRefused) {
    const NetEntityState one[] = {sample(5)};
    const auto good = encode_net_datagram(1, one);

    std::vector<std::vector<std::uint8_t>> bad;
    bad.push_back({});                                              // empty
    bad.push_back(std::vector<std::uint8_t>(good.begin(), good.begin() + 15));  // short header
    bad.push_back(std::vector<std::uint8_t>(good.begin(), good.end() - 1));     // truncated record
    auto extra = good;
    extra.push_back(0);
    bad.push_back(extra);  // one byte too many
    auto magic = good;
    magic[3] = '2';
    bad.push_back(magic);
    auto flipped = good;
    // Byte 20 of the record is part of the position. Length, tag and count still agree, so only
    // the checksum can reveal the change.
    flipped[16 + 20] ^= 0x01;
    bad.push_back(flipped);  // CRC mismatch
    // A count whose 32-bit length wraps to the real size: 16 + 56 x (2^29 + 1) = 72 (mod 2^32).
    std::vector<std::uint8_t> wrap(good.begin(), good.begin() + 72);
    // 56 x 2^29 equals 7 x 2^32, which vanishes in 32 bits and leaves 16 + 56 = 72, the true size.
    // The length has to be worked out in a wider type, or checked by division.
    write_u32(wrap, 8, (1u << 29) + 1u);
    bad.push_back(wrap);
    auto huge = good;
    write_u32(huge, 8, 0xFFFFFFFFu);
    bad.push_back(huge);
    auto zero_count = good;  // records present but a count of 0
    write_u32(zero_count, 8, 0);
    bad.push_back(zero_count);
    for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_FALSE(decode_net_datagram(bad[i])) << i;
    // The undamaged datagram still decodes, so the refusals above come from the damage.
    EXPECT_TRUE(decode_net_datagram(good));
}

TEST(NetDatagram, FullDatagramAtTheCapFitsOneSend) {
    std::vector<NetEntityState> records(kNetMaxRecordsPerDatagram, sample(1));
    const auto bytes = encode_net_datagram(1, records);
    // 16 + 56 x 1071 = 59992; one more record would make 60048 and pass the 60000 limit.
    EXPECT_EQ(bytes.size(), 59992u);
    EXPECT_LE(bytes.size(), 60000u);
    EXPECT_GT(16u + 56u * (kNetMaxRecordsPerDatagram + 1), 60000u);
}

}  // namespace
}  // namespace quor
