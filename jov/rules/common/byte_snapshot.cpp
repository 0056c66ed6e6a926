/*
 * Writes and reads one field of a snapshot, choosing the byte form by which pointer the FieldValue
 * holds. No type mark is stored, so put() and get() must agree on the form of each type, and the
 * table's order alone tells the reader what comes next.
 */
#include "jov/rules/common/byte_snapshot.h"

#include <string>

#include "jov/rules/common/snapshot_io.h"

namespace quor::jov::field_detail {

// A kind not tested here appends nothing, and get() answers it with true without moving pos, which
// keeps both sides in step.
void ByteSnapshotWriter::put(FieldValue value) {
    if (auto* b = std::get_if<bool*>(&value)) {
        out.push_back(**b ? 1 : 0);
    } else if (auto* i = std::get_if<std::int32_t*>(&value)) {
        write_i32(out, **i);
    } else if (auto* u = std::get_if<std::uint32_t*>(&value)) {
        write_u32(out, **u);
    } else if (auto* d = std::get_if<double*>(&value)) {
        write_f64(out, **d);
    } else if (auto* f = std::get_if<float*>(&value)) {
        // Widening to double is exact, so no precision is lost here.
        write_f64(out, static_cast<double>(**f));
    } else if (auto* s = std::get_if<std::string*>(&value)) {
        const std::string_view text(**s);
        write_str(out, text.substr(0, text_cap));
    } else if (auto* c = std::get_if<char*>(&value)) {
        out.push_back(static_cast<std::uint8_t>(**c));
    }
}

bool ByteSnapshotReader::get(FieldValue value) {
    if (auto* b = std::get_if<bool*>(&value)) {
        if (pos >= size) return false;
        **b = data[pos++] != 0;
        return true;
    }
    if (auto* i = std::get_if<std::int32_t*>(&value)) return read_i32(data, size, pos, **i);
    if (auto* u = std::get_if<std::uint32_t*>(&value)) return read_u32(data, size, pos, **u);
    if (auto* d = std::get_if<double*>(&value)) return read_f64(data, size, pos, **d);
    if (auto* f = std::get_if<float*>(&value)) return read_f64_as_float(data, size, pos, **f);
    if (auto* s = std::get_if<std::string*>(&value)) {
        std::uint32_t length = 0;
        if (!read_u32(data, size, pos, length)) return false;
        // Comparing with the bytes left avoids a sum that could overflow: with size 20 and pos 18,
        // a length of 3 is refused before assign() reads past the end.
        if (length > text_cap || length > size - pos) return false;
        (*s)->assign(reinterpret_cast<const char*>(data + pos), length);
        pos += length;
        return true;
    }
    if (auto* c = std::get_if<char*>(&value)) {
        if (pos >= size) return false;
        **c = static_cast<char>(data[pos++]);
        return true;
    }
    return true;  // a flag-word row: nothing stored in this form
}

}  // namespace quor::jov::field_detail
