/*
 * Each reader checks the bytes left before it touches the buffer, then moves the caller's pos past
 * what it took, so calls chain on one cursor. The writers append to the end of the vector in the
 * matching byte layout. No field carries a tag or type, so fields have to be read in the order
 * they were written.
 */
#include "jov/rules/common/snapshot_io.h"

#include <cfloat>
#include <cmath>

#include "engine/core/little_endian.h"

namespace quor::jov {

namespace {
// The test pos <= size comes first because size - pos is unsigned and would wrap to a huge count.
// Comparing the difference with n also avoids the overflow that pos + n could hit.
bool remains(const std::uint8_t* data, std::size_t size, std::size_t pos, std::size_t n) {
    return data != nullptr && pos <= size && size - pos >= n;
}
}  // namespace

bool read_str(const std::uint8_t* data, std::size_t size, std::size_t& pos, std::string& out) {
    if (!remains(data, size, pos, 4)) return false;
    const std::uint32_t length = le::load_u32(data + pos);
    pos += 4;
    if (length > kSnapshotTextCap || !remains(data, size, pos, length)) return false;
    out.assign(reinterpret_cast<const char*>(data + pos), length);
    pos += length;
    return true;
}

bool read_f64(const std::uint8_t* data, std::size_t size, std::size_t& pos, double& out) {
    if (!remains(data, size, pos, 8)) return false;
    out = le::load_f64(data + pos);
    pos += 8;
    return std::isfinite(out);
}

bool read_f64_as_float(const std::uint8_t* data, std::size_t size, std::size_t& pos, float& out) {
    double wide = 0.0;
    // The range test precedes the narrowing because converting a double beyond the float range is
    // undefined; 1e39 is refused here.
    if (!read_f64(data, size, pos, wide) || std::fabs(wide) > static_cast<double>(FLT_MAX)) return false;
    out = static_cast<float>(wide);
    return true;
}

bool read_u32(const std::uint8_t* data, std::size_t size, std::size_t& pos, std::uint32_t& out) {
    if (!remains(data, size, pos, 4)) return false;
    out = le::load_u32(data + pos);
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
    const std::size_t at = out.size();
    // The resize may move the buffer, so data() is taken only after it.
    out.resize(at + 4);
    le::store_u32(out.data() + at, value);
}

void write_i32(std::vector<std::uint8_t>& out, std::int32_t value) { write_u32(out, static_cast<std::uint32_t>(value)); }

void write_f64(std::vector<std::uint8_t>& out, double value) {
    const std::size_t at = out.size();
    out.resize(at + 8);
    le::store_f64(out.data() + at, value);
}

void write_str(std::vector<std::uint8_t>& out, std::string_view text) {
    // Keeps the u32 length word equal to the number of bytes appended after it where size_t is
    // wider than 32 bits.
    if (text.size() > UINT32_MAX) text = text.substr(0, UINT32_MAX);
    write_u32(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

void write_raw(std::vector<std::uint8_t>& out, std::string_view bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

}  // namespace quor::jov
