/*
 * Turns entity poses into a fixed-layout byte datagram and back. Encoding lays the records down
 * first and fills in the header last, because the header's count and CRC are taken from the bytes
 * already in place. Decoding runs the other way: it rejects bad input by length, magic, count and
 * CRC before it builds a single record. The writers work on caller-owned bytes, so a datagram can
 * also be built up record by record.
 */
#include "engine/gameplay/net_snapshot.h"

#include <bit>
#include <cstring>

#include "engine/core/crc32.h"
#include "engine/core/little_endian.h"

namespace quor {

namespace {

constexpr std::uint8_t kMagic[4] = {'N', 'E', 'T', '1'};


}  // namespace

// The byte offsets here and in decode_net_datagram are one layout and must change together: id at
// 0, three doubles at 8 to 31, five floats at 32 to 51 and four zero bytes up to 56.
void write_net_record(std::uint8_t* r, const NetEntityState& s) {
    le::store_u64(r + 0, s.id);
    le::store_f64(r + 8, s.position.x);
    le::store_f64(r + 16, s.position.y);
    le::store_f64(r + 24, s.position.z);
    le::store_f32(r + 32, s.rotation.x);
    le::store_f32(r + 36, s.rotation.y);
    le::store_f32(r + 40, s.rotation.z);
    le::store_f32(r + 44, s.rotation.w);
    le::store_f32(r + 48, s.anim_speed);
    le::store_u32(r + 52, 0);  // reserved
}

void write_net_header(std::span<std::uint8_t> datagram, std::uint32_t sequence) {
    // The count comes from the length, so a 128-byte datagram gives (128 - 16) / 56 = 2. A span
    // shorter than the header would wrap the unsigned subtraction.
    const std::size_t count = (datagram.size() - kNetHeaderBytes) / kNetRecordBytes;
    std::memcpy(datagram.data(), kMagic, 4);
    le::store_u32(datagram.data() + 4, sequence);
    le::store_u32(datagram.data() + 8, static_cast<std::uint32_t>(count));
    const std::uint32_t crc = count == 0 ? 0u : crc32_ieee(datagram.subspan(kNetHeaderBytes, count * kNetRecordBytes));
    le::store_u32(datagram.data() + 12, crc);
}

std::vector<std::uint8_t> encode_net_datagram(std::uint32_t sequence, std::span<const NetEntityState> records) {
    std::vector<std::uint8_t> out(kNetHeaderBytes + kNetRecordBytes * records.size(), 0);
    std::uint8_t* r = out.data() + kNetHeaderBytes;
    for (const NetEntityState& s : records) {
        write_net_record(r, s);
        r += kNetRecordBytes;
    }
    write_net_header(out, sequence);
    return out;
}

std::optional<NetDatagram> decode_net_datagram(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kNetHeaderBytes) return std::nullopt;
    if (std::memcmp(bytes.data(), kMagic, 4) != 0) return std::nullopt;
    const std::uint32_t count = le::load_u32(bytes.data() + 8);
    // The count is checked against what the datagram holds before any size is computed from it.
    const std::uint64_t available = (bytes.size() - kNetHeaderBytes) / kNetRecordBytes;
    if (count > available) return std::nullopt;
    const std::uint64_t expected = kNetHeaderBytes + static_cast<std::uint64_t>(kNetRecordBytes) * count;
    // Trailing bytes are refused too: 128 bytes with a count of 1 passes the check above, but 72
    // is not 128.
    if (expected != bytes.size()) return std::nullopt;
    const std::span<const std::uint8_t> body = bytes.subspan(kNetHeaderBytes);
    const std::uint32_t crc = body.empty() ? 0u : crc32_ieee(body);
    if (crc != le::load_u32(bytes.data() + 12)) return std::nullopt;

    NetDatagram d;
    d.sequence = le::load_u32(bytes.data() + 4);
    d.records.reserve(count);
    const std::uint8_t* r = body.data();
    for (std::uint32_t i = 0; i < count; ++i, r += kNetRecordBytes) {
        NetEntityState s;
        s.id = le::load_u64(r + 0);
        s.position = {le::load_f64(r + 8), le::load_f64(r + 16), le::load_f64(r + 24)};
        s.rotation = {le::load_f32(r + 32), le::load_f32(r + 36), le::load_f32(r + 40), le::load_f32(r + 44)};
        s.anim_speed = le::load_f32(r + 48);
        d.records.push_back(s);
    }
    return d;
}

}  // namespace quor
