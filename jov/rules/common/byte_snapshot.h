// Tagged byte snapshots of the lab configs: a short magic tag, then every field of a field table in table
// order (texts as u32 length + bytes cut to a cap, int32 and uint32 as 4 little-endian bytes, doubles as
// f64, booleans as one byte each, non-zero reading as true, chars as their one byte). The reader refuses a text above the cap, a
// non-finite double and a record cut short, then holds every bounded number to its range (hold_fields).
//
//   std::vector<std::uint8_t> bytes = jov::write_tagged_snapshot(kLabFields, "LAB1", config);
//   jov::read_tagged_snapshot(kLabFields, "LAB1", bytes.data(), bytes.size(), config);  // all or nothing
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// Longest text a tagged snapshot holds, in bytes: writers cut longer ones, readers refuse them.
inline constexpr std::uint32_t kTaggedSnapshotTextCap = 128;
/// Fewest bytes a tagged snapshot reader looks at by default; shorter input is refused outright.
inline constexpr std::size_t kTaggedSnapshotMinSize = 16;

namespace field_detail {
struct ByteSnapshotWriter {
    std::vector<std::uint8_t>& out;
    std::uint32_t text_cap;
    void put(FieldValue value);
};
struct ByteSnapshotReader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t& pos;
    std::uint32_t text_cap;
    bool get(FieldValue value);
};
}  // namespace field_detail

/// Appends the magic tag and the record's stored fields (kNotStored rows left out, flag-word rows ignored).
template <class Table, class C>
std::vector<std::uint8_t> write_tagged_snapshot(const Table& table, std::string_view magic, const C& c,
                                                std::size_t reserve = 256,
                                                std::uint32_t text_cap = kTaggedSnapshotTextCap) {
    std::vector<std::uint8_t> out;
    out.reserve(reserve);
    out.insert(out.end(), magic.begin(), magic.end());
    C& held = const_cast<C&>(c);
    field_detail::ByteSnapshotWriter writer{out, text_cap};
    for (const Field<C>& row : table)
        if (row.snapshot == SnapshotForm::kByType) writer.put(field_value(row, held));
    return out;
}

/// Reads a snapshot written by write_tagged_snapshot into a fresh default record, holds it to the table's
/// ranges and assigns it to `c`; false (and `c` unchanged) for null data, fewer than `min_size` bytes,
/// another magic, a field cut short, a text above the cap or a non-finite double. Bytes after the last
/// field are ignored.
template <class Table, class C>
bool read_tagged_snapshot(const Table& table, std::string_view magic, const std::uint8_t* data, std::size_t size,
                          C& c, std::uint32_t text_cap = kTaggedSnapshotTextCap,
                          std::size_t min_size = kTaggedSnapshotMinSize) {
    if (data == nullptr || size < min_size || size < magic.size()) return false;
    if (std::string_view(reinterpret_cast<const char*>(data), magic.size()) != magic) return false;
    C fresh{};
    std::size_t pos = magic.size();
    field_detail::ByteSnapshotReader reader{data, size, pos, text_cap};
    for (const Field<C>& row : table)
        if (row.snapshot == SnapshotForm::kByType && !reader.get(field_value(row, fresh))) return false;
    hold_fields(table, fresh);
    c = std::move(fresh);
    return true;
}

}  // namespace quor::jov
