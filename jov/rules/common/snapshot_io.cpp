#include "jov/rules/common/snapshot_io.h"

#include <bit>
#include <cmath>

namespace quor::jov {

namespace {
std::uint32_t le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
bool remains(const std::uint8_t* data, std::size_t size, std::size_t pos, std::size_t n) {
    return data != nullptr && pos <= size && size - pos >= n;
}
}  // namespace

bool read_str(const std::uint8_t* data, std::size_t size, std::size_t& pos, std::string& out) {
    if (!remains(data, size, pos, 4)) return false;
    const std::uint32_t length = le32(data + pos);
    pos += 4;
    if (length > kSnapshotTextCap || !remains(data, size, pos, length)) return false;
    out.assign(reinterpret_cast<const char*>(data + pos), length);
    pos += length;
    return true;
}

bool read_f64(const std::uint8_t* data, std::size_t size, std::size_t& pos, double& out) {
    if (!remains(data, size, pos, 8)) return false;
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | data[pos + static_cast<std::size_t>(i)];
    out = std::bit_cast<double>(bits);
    pos += 8;
    return std::isfinite(out);
}

bool read_u32(const std::uint8_t* data, std::size_t size, std::size_t& pos, std::uint32_t& out) {
    if (!remains(data, size, pos, 4)) return false;
    out = le32(data + pos);
    pos += 4;
    return true;
}

bool read_i32(const std::uint8_t* data, std::size_t size, std::size_t& pos, std::int32_t& out) {
    std::uint32_t u = 0;
    if (!read_u32(data, size, pos, u)) return false;
    out = static_cast<std::int32_t>(u);
    return true;
}

void write_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void write_i32(std::vector<std::uint8_t>& out, std::int32_t value) { write_u32(out, static_cast<std::uint32_t>(value)); }

void write_f64(std::vector<std::uint8_t>& out, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void write_str(std::vector<std::uint8_t>& out, std::string_view text) {
    if (text.size() > UINT32_MAX) text = text.substr(0, UINT32_MAX);
    write_u32(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

void write_raw(std::vector<std::uint8_t>& out, std::string_view bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

}  // namespace quor::jov
