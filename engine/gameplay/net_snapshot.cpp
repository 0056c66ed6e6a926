#include "engine/gameplay/net_snapshot.h"

#include <bit>
#include <cstring>

#include "engine/core/crc32.h"

namespace quor {

namespace {

constexpr std::uint8_t kMagic[4] = {'N', 'E', 'T', '1'};

// Little-endian fields; on a little-endian host each is one plain copy.
void put_u32(std::uint8_t* p, std::uint32_t v) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &v, 4);
    } else {
        for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}
void put_u64(std::uint8_t* p, std::uint64_t v) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &v, 8);
    } else {
        for (int i = 0; i < 8; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}
void put_f32(std::uint8_t* p, float v) { put_u32(p, std::bit_cast<std::uint32_t>(v)); }
void put_f64(std::uint8_t* p, double v) { put_u64(p, std::bit_cast<std::uint64_t>(v)); }

std::uint32_t get_u32(const std::uint8_t* p) {
    std::uint32_t v = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&v, p, 4);
    } else {
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    }
    return v;
}
std::uint64_t get_u64(const std::uint8_t* p) {
    std::uint64_t v = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&v, p, 8);
    } else {
        for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    }
    return v;
}
float get_f32(const std::uint8_t* p) { return std::bit_cast<float>(get_u32(p)); }
double get_f64(const std::uint8_t* p) { return std::bit_cast<double>(get_u64(p)); }

}  // namespace

void write_net_record(std::uint8_t* r, const NetEntityState& s) {
    put_u64(r + 0, s.id);
    put_f64(r + 8, s.position.x);
    put_f64(r + 16, s.position.y);
    put_f64(r + 24, s.position.z);
    put_f32(r + 32, s.rotation.x);
    put_f32(r + 36, s.rotation.y);
    put_f32(r + 40, s.rotation.z);
    put_f32(r + 44, s.rotation.w);
    put_f32(r + 48, s.anim_speed);
    put_u32(r + 52, 0);  // reserved
}

void write_net_header(std::span<std::uint8_t> datagram, std::uint32_t sequence) {
    const std::size_t count = (datagram.size() - kNetHeaderBytes) / kNetRecordBytes;
    std::memcpy(datagram.data(), kMagic, 4);
    put_u32(datagram.data() + 4, sequence);
    put_u32(datagram.data() + 8, static_cast<std::uint32_t>(count));
    const std::uint32_t crc = count == 0 ? 0u : crc32_ieee(datagram.subspan(kNetHeaderBytes, count * kNetRecordBytes));
    put_u32(datagram.data() + 12, crc);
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
    const std::uint32_t count = get_u32(bytes.data() + 8);
    // The count is checked against what the datagram holds before any size is computed from it.
    const std::uint64_t available = (bytes.size() - kNetHeaderBytes) / kNetRecordBytes;
    if (count > available) return std::nullopt;
    const std::uint64_t expected = kNetHeaderBytes + static_cast<std::uint64_t>(kNetRecordBytes) * count;
    if (expected != bytes.size()) return std::nullopt;
    const std::span<const std::uint8_t> body = bytes.subspan(kNetHeaderBytes);
    const std::uint32_t crc = body.empty() ? 0u : crc32_ieee(body);
    if (crc != get_u32(bytes.data() + 12)) return std::nullopt;

    NetDatagram d;
    d.sequence = get_u32(bytes.data() + 4);
    d.records.reserve(count);
    const std::uint8_t* r = body.data();
    for (std::uint32_t i = 0; i < count; ++i, r += kNetRecordBytes) {
        NetEntityState s;
        s.id = get_u64(r + 0);
        s.position = {get_f64(r + 8), get_f64(r + 16), get_f64(r + 24)};
        s.rotation = {get_f32(r + 32), get_f32(r + 36), get_f32(r + 40), get_f32(r + 44)};
        s.anim_speed = get_f32(r + 48);
        d.records.push_back(s);
    }
    return d;
}

}  // namespace quor
