// Field tables of the rule models: one row per field of a config or summary record (its name, the member,
// the range a reader holds it to, its enum spellings, how it prints, how a snapshot stores it). One table
// drives the audit document's fields, the binary snapshot's writer and reader, the readers' clamps and the
// lab and workspace widgets, so a field is declared once in its record and once in its table.
//
//   struct Lab { std::string preset_id = "a"; bool on = true; double gain = 0.5; };
//   inline constexpr jov::Field<Lab> kLabFields[] = {
//       jov::field<&Lab::preset_id>("presetId"),
//       jov::field<&Lab::on>("on"),
//       jov::field<&Lab::gain>("gain", jov::limits(0.0, 1.0)),
//   };
//
// Presets are `const` rows of the record itself (applying one is an assignment; see preset_table.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace quor::jov {

/// Where a reader's clamp sends a value that is not finite.
enum class NonFinite : std::uint8_t {
    kLow,      ///< NaN and ±inf → the lower bound
    kDefault,  ///< NaN and ±inf → the field's default (its value in a default-constructed record)
};

/// Range a reader holds a number to; `bounded` false means the field is taken as it stands.
struct FieldLimits {
    bool bounded = false;
    double lo = -std::numeric_limits<double>::infinity();
    double hi = std::numeric_limits<double>::infinity();
    NonFinite non_finite = NonFinite::kLow;
};

/// lo..hi with non-finite values going to `non_finite`'s target.
constexpr FieldLimits limits(double lo, double hi, NonFinite non_finite = NonFinite::kLow) {
    return FieldLimits{true, lo, hi, non_finite};
}

/// How the audit document prints a field.
enum class FieldPrint : std::uint8_t {
    kPlain,            ///< the value as held (texts, booleans, integers, doubles)
    kFiniteOrDefault,  ///< a non-finite double prints as the field's default
    kHidden,           ///< left out of the audit document (widgets and snapshots still see it)
};

/// How a binary snapshot stores a field. By type: texts as u32 length + bytes, int32 as i32, uint32 as u32,
/// doubles as f64, booleans as the next bit of the record's flag word (in table order, bit 0 first; a table
/// without a flag-word row stores no booleans).
enum class SnapshotForm : std::uint8_t {
    kByType,     ///< the type's form above
    kNotStored,  ///< left out of the snapshot (a reader keeps the default)
    kFlagWord,   ///< no member: the u32 word holding every boolean's bit goes here
};

namespace field_detail {

template <class Member>
struct member_traits;
template <class T, class C>
struct member_traits<T C::*> {
    using owner = C;
    using value = T;
};

template <auto First, auto... Rest, class C>
constexpr auto& follow(C& c) {
    if constexpr (sizeof...(Rest) == 0)
        return c.*First;
    else
        return follow<Rest...>(c.*First);
}

template <auto... Path>
struct last_member;
template <auto Only>
struct last_member<Only> {
    using value = typename member_traits<decltype(Only)>::value;
};
template <auto First, auto Second, auto... Rest>
struct last_member<First, Second, Rest...> : last_member<Second, Rest...> {};

}  // namespace field_detail

/// Reference to one member of a record `C` (possibly inside a nested record), by type.
template <class C>
using FieldAccess = std::variant<std::monostate, bool& (*)(C&), std::int32_t& (*)(C&), std::uint32_t& (*)(C&),
                                 double& (*)(C&), std::string& (*)(C&)>;

/// One row of a field table.
template <class C>
struct Field {
    std::string_view name;                        ///< key in documents and widgets
    FieldAccess<C> access;                        ///< the member (monostate for a flag-word row)
    FieldLimits range{};                          ///< what a reader holds a number to
    std::span<const std::string_view> spellings;  ///< accepted words of a text field, the default first
    FieldPrint print = FieldPrint::kPlain;        ///< how the audit document prints it
    SnapshotForm snapshot = SnapshotForm::kByType;
};

/// A row for the member reached by `Path` from the record (`&C::a` or `&C::inner, &Inner::a`).
template <auto First, auto... Rest>
constexpr auto field(std::string_view name, FieldLimits range = {},
                     std::span<const std::string_view> spellings = {}, FieldPrint print = FieldPrint::kPlain,
                     SnapshotForm snapshot = SnapshotForm::kByType) {
    using C = typename field_detail::member_traits<decltype(First)>::owner;
    using T = typename field_detail::last_member<First, Rest...>::value;
    T& (*access)(C&) = [](C& c) -> T& { return field_detail::follow<First, Rest...>(c); };
    return Field<C>{name, FieldAccess<C>{access}, range, spellings, print, snapshot};
}

/// The flag-word row: where a snapshot stores the bits of every boolean of the table.
template <class C>
constexpr Field<C> flag_word(std::string_view name = "flags") {
    return Field<C>{name, FieldAccess<C>{}, {}, {}, FieldPrint::kPlain, SnapshotForm::kFlagWord};
}

/// One field of a record seen through its type (for the non-template writers and readers).
using FieldValue = std::variant<std::monostate, bool*, std::int32_t*, std::uint32_t*, double*, std::string*>;

/// The value the row refers to in `c`.
template <class C>
FieldValue field_value(const Field<C>& row, C& c) {
    return std::visit(
        [&](auto access) -> FieldValue {
            if constexpr (std::is_same_v<decltype(access), std::monostate>)
                return std::monostate{};
            else
                return &access(c);
        },
        row.access);
}

namespace field_detail {
/// Non-template workers behind the table functions below (field_table.cpp).
void hold(const FieldLimits& range, std::span<const std::string_view> spellings, FieldValue value,
          FieldValue fallback);
void put_json(nlohmann::json& object, std::string_view name, FieldPrint print, FieldValue value,
              FieldValue fallback);
struct SnapshotWriter {
    std::vector<std::uint8_t>& out;
    void put(FieldValue value);
    void put_flags(std::uint32_t word);
};
struct SnapshotReader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t& pos;
    bool get(FieldValue value);
    bool get_flags(std::uint32_t& word);
};
}  // namespace field_detail

// The functions below take any range of Field<C> rows (an array, a span) and the record they describe.

/// Holds every bounded number to its range (non-finite values to the row's rule) and sets every text field
/// with spellings whose value is not one of them to the first spelling. Other fields are left as they are.
template <class Table, class C>
void hold_fields(const Table& table, C& c) {
    static const C defaults{};
    C& fallback = const_cast<C&>(defaults);
    for (const Field<C>& row : table)
        if (row.range.bounded || !row.spellings.empty())
            field_detail::hold(row.range, row.spellings, field_value(row, c), field_value(row, fallback));
}

/// Sets `object[name]` for every row that has a member and is not hidden, as the row prints it; a
/// kFiniteOrDefault row whose value is not finite prints `defaults`' value of that field instead.
template <class Table, class C>
void put_fields(const Table& table, const C& c, const C& defaults, nlohmann::json& object) {
    C& held = const_cast<C&>(c);
    C& fallback = const_cast<C&>(defaults);
    for (const Field<C>& row : table)
        if (row.snapshot != SnapshotForm::kFlagWord && row.print != FieldPrint::kHidden)
            field_detail::put_json(object, row.name, row.print, field_value(row, held), field_value(row, fallback));
}

/// put_fields with a default-constructed record as the defaults.
template <class Table, class C>
void put_fields(const Table& table, const C& c, nlohmann::json& object) {
    static const C defaults{};
    put_fields(table, c, defaults, object);
}

/// Appends the record's stored fields in table order (see SnapshotForm).
template <class Table, class C>
void write_snapshot_fields(const Table& table, const C& c, std::vector<std::uint8_t>& out) {
    C& held = const_cast<C&>(c);
    field_detail::SnapshotWriter writer{out};
    for (const Field<C>& row : table) {
        if (row.snapshot == SnapshotForm::kNotStored) continue;
        if (row.snapshot == SnapshotForm::kFlagWord) {
            std::uint32_t word = 0, bit = 0;
            for (const Field<C>& flag : table)
                if (const auto* b = std::get_if<bool& (*)(C&)>(&flag.access);
                    b && flag.snapshot == SnapshotForm::kByType && bit < 32)
                    word |= static_cast<std::uint32_t>((*b)(held) ? 1u : 0u) << bit++;
            writer.put_flags(word);
        } else if (!std::holds_alternative<bool& (*)(C&)>(row.access)) {
            writer.put(field_value(row, held));
        }
    }
}

/// Reads the stored fields in table order into `c`, from `pos` on; false at the first field cut short, a
/// text above the snapshot cap or a non-finite double (`c` then holds what was read so far: callers read
/// into a scratch record). Flag bits beyond the table's booleans are ignored. No clamps: see hold_fields.
template <class Table, class C>
bool read_snapshot_fields(const Table& table, const std::uint8_t* data, std::size_t size, std::size_t& pos, C& c) {
    field_detail::SnapshotReader reader{data, size, pos};
    for (const Field<C>& row : table) {
        if (row.snapshot == SnapshotForm::kNotStored) continue;
        if (row.snapshot == SnapshotForm::kFlagWord) {
            std::uint32_t word = 0, bit = 0;
            if (!reader.get_flags(word)) return false;
            for (const Field<C>& flag : table)
                if (const auto* b = std::get_if<bool& (*)(C&)>(&flag.access);
                    b && flag.snapshot == SnapshotForm::kByType && bit < 32)
                    (*b)(c) = ((word >> bit++) & 1u) != 0;
        } else if (!std::holds_alternative<bool& (*)(C&)>(row.access)) {
            if (!reader.get(field_value(row, c))) return false;
        }
    }
    return true;
}

}  // namespace quor::jov
