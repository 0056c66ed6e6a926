/*
 * Does the work on one field for the table functions, choosing the branch by which pointer the
 * FieldValue holds. The templates in the header walk the rows and pass each member here, so these
 * bodies exist once and not per record type. A snapshot carries no type tags or names, so the
 * writer and the reader must agree on the form of each type and on the row order. Both work on
 * state the caller owns: the output vector, and the read position that moves on from row to row.
 */
#include "jov/rules/common/field_table.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/numeric.h"
#include "jov/rules/common/snapshot_io.h"

namespace quor::jov::field_detail {

// Numbers need a bounded range and texts need spellings; a switch, a char, an enum or monostate
// passes through unchanged.
void hold(const FieldLimits& range, std::span<const std::string_view> spellings, FieldValue value,
          FieldValue fallback) {
    if (auto* d = std::get_if<double*>(&value)) {
        if (!range.bounded) return;
        // Null when the fallback is of another type, in which case even a kDefault range uses its
        // lower bound.
        const double* def = std::get_if<double*>(&fallback) ? *std::get_if<double*>(&fallback) : nullptr;
        const double non_finite = range.non_finite == NonFinite::kDefault && def ? *def : range.lo;
        **d = clamp_non_finite_to(**d, range.lo, range.hi, non_finite);
    } else if (auto* f = std::get_if<float*>(&value)) {
        if (!range.bounded) return;
        const float* def = std::get_if<float*>(&fallback) ? *std::get_if<float*>(&fallback) : nullptr;
        const double non_finite = range.non_finite == NonFinite::kDefault && def ? *def : range.lo;
        **f = static_cast<float>(clamp_non_finite_to(static_cast<double>(**f), range.lo, range.hi, non_finite));
    } else if (auto* i = std::get_if<std::int32_t*>(&value)) {
        if (!range.bounded) return;
        // A double holds every 32-bit integer exactly, so comparing with the double bounds loses
        // nothing: with limits 0..7, 9 becomes 7 and -3 becomes 0.
        const double v = static_cast<double>(**i);
        **i = static_cast<std::int32_t>(v < range.lo ? range.lo : (v > range.hi ? range.hi : v));
    } else if (auto* u = std::get_if<std::uint32_t*>(&value)) {
        if (!range.bounded) return;
        const double v = static_cast<double>(**u);
        **u = static_cast<std::uint32_t>(v < range.lo ? range.lo : (v > range.hi ? range.hi : v));
    } else if (auto* s = std::get_if<std::string*>(&value)) {
        if (spellings.empty()) return;
        // The match is exact, case included: with spellings "a" and "b", both "B" and an empty
        // text become "a".
        if (std::find(spellings.begin(), spellings.end(), std::string_view(**s)) == spellings.end())
            **s = std::string(spellings.front());
    }
}

// Replaces a value already under the key; an enum or monostate adds no key.
void put_json(nlohmann::json& object, std::string_view name, FieldPrint print, FieldValue value,
              FieldValue fallback) {
    const std::string key(name);
    if (auto* b = std::get_if<bool*>(&value)) {
        object[key] = **b;
    } else if (auto* i = std::get_if<std::int32_t*>(&value)) {
        object[key] = **i;
    } else if (auto* u = std::get_if<std::uint32_t*>(&value)) {
        object[key] = **u;
    } else if (auto* d = std::get_if<double*>(&value)) {
        const double* def = std::get_if<double*>(&fallback) ? *std::get_if<double*>(&fallback) : nullptr;
        object[key] = print == FieldPrint::kFiniteOrDefault && def ? finite_or(**d, *def) : **d;
    } else if (auto* f = std::get_if<float*>(&value)) {
        const float* def = std::get_if<float*>(&fallback) ? *std::get_if<float*>(&fallback) : nullptr;
        // Widening is exact but shows the float's rounding: 0.1f prints as about 0.10000000149.
        const double wide = static_cast<double>(**f);
        object[key] = print == FieldPrint::kFiniteOrDefault && def ? finite_or(wide, static_cast<double>(*def)) : wide;
    } else if (auto* s = std::get_if<std::string*>(&value)) {
        object[key] = **s;
    } else if (auto* c = std::get_if<char*>(&value)) {
        // A bare char would go into the JSON as a number, 65 for 'A', so it is wrapped in a
        // one-byte text.
        object[key] = std::string(1, **c);
    }
}

// An enum or monostate appends nothing, which matches get consuming nothing for them.
void SnapshotWriter::put(FieldValue value) {
    if (auto* i = std::get_if<std::int32_t*>(&value)) {
        write_i32(out, **i);
    } else if (auto* u = std::get_if<std::uint32_t*>(&value)) {
        write_u32(out, **u);
    } else if (auto* d = std::get_if<double*>(&value)) {
        write_f64(out, **d);
    } else if (auto* f = std::get_if<float*>(&value)) {
        write_f64(out, static_cast<double>(**f));
    } else if (auto* s = std::get_if<std::string*>(&value)) {
        write_str(out, **s);
    } else if (auto* c = std::get_if<char*>(&value)) {
        out.push_back(static_cast<std::uint8_t>(**c));
    }  // booleans go into the flag word (put_flags)
}

void SnapshotWriter::put_flags(std::uint32_t word) { write_u32(out, word); }

bool SnapshotReader::get(FieldValue value) {
    if (auto* i = std::get_if<std::int32_t*>(&value)) return read_i32(data, size, pos, **i);
    if (auto* u = std::get_if<std::uint32_t*>(&value)) return read_u32(data, size, pos, **u);
    if (auto* d = std::get_if<double*>(&value)) return read_f64(data, size, pos, **d);
    if (auto* f = std::get_if<float*>(&value)) return read_f64_as_float(data, size, pos, **f);
    if (auto* s = std::get_if<std::string*>(&value)) return read_str(data, size, pos, **s);
    if (auto* c = std::get_if<char*>(&value)) {
        // The position may equal the size after the last field, so this check must come before the
        // byte is read.
        if (pos >= size) return false;
        **c = static_cast<char>(data[pos++]);
        return true;
    }
    // Consumes no bytes, yet must report success, since false makes read_snapshot_fields give up
    // on the record.
    return true;  // booleans come from the flag word (get_flags)
}

bool SnapshotReader::get_flags(std::uint32_t& word) { return read_u32(data, size, pos, word); }

}  // namespace quor::jov::field_detail
