// Field rows of the workspace document's groups: one row per field of a snapshot record (its JSON key, the
// member and the rule a reader holds it to). The group's writer and its reader both walk the same rows, so a
// key, a range or a word list is named once for both directions.
//
//   using R = PetLabSnapshot;
//   constexpr GroupField<R> kPetFields[] = {
//       field("species", &R::species, word(&R::is_valid_species)),
//       field("loyalty", &R::loyalty, truncated(0, 100)),
//       field("wanderRadiusM", &R::wander_radius_m, fraction(0.5f, 20.0f)),
//   };
//   constexpr GroupRows<R> kPetGroup{kPetFields};
//
// A group whose fields hang together (one held to another, one reset by another) names a `finish` step that
// runs after every row was read; a field whose reading needs the group's other fields is written by its row
// (rule `read_by_group`) and read by that step.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/common/field_table.h"
#include "jov/workspace_waves/wave_read.h"

namespace quor::jov::detail {

/// How a reader takes one field from its group (and, for 32-bit floats, what a writer puts for a value that
/// is not finite).
enum class ReadRule : std::uint8_t {
    kWord,               ///< a text the validator accepts, stored as given
    kWholeText,          ///< a text of lo..hi bytes, taken whole
    kFreeText,           ///< any text cut to hi bytes on a character boundary, stored when not empty
    kFreeTextOrEmpty,    ///< the same, the empty text stored too
    kIdentifier,         ///< a text cut to 48 bytes of ASCII letters, digits, "-" and "_"
    kCutChecked,         ///< a text cut to its first hi bytes, stored when the validator accepts the cut
    kHexColor,           ///< "#" and six hexadecimal digits, stored as given
    kHexColorLowered,    ///< "#" and six hexadecimal digits, stored in lower case
    kLetters,            ///< exactly hi ASCII letters, stored lower-cased
    kTextThrough,        ///< any text through the row's normaliser, stored when the result is not empty
    kTextThroughKeyed,   ///< the same with a normaliser that also takes the key
    kSwitch,             ///< a JSON boolean
    kTruncated,          ///< any number cut toward zero, held to lo..hi
    kRounded,            ///< any number rounded half away from zero, held to lo..hi
    kTruncatedChoice,    ///< any number cut toward zero, stored when one of the row's choices
    kTruncatedThrough,   ///< any number cut toward zero, stored through the row's map
    kRoundedThrough,     ///< any number rounded half away from zero, stored through the row's map
    kTruncatedIf,        ///< any number cut toward zero, stored when the row's check accepts it
    kWrapped,            ///< an integer's low 32 bits as signed (a fraction cut and saturated), held to lo..hi
    kStep,               ///< any number rounded half away from zero, its low 32 bits as signed, held to lo..hi
    kUnsigned,           ///< an unsigned integer's low 32 bits, held to lo..hi
    kUnsignedChoice,     ///< an unsigned integer's low 32 bits when one of the row's choices, else lo
    kFraction,           ///< any number as a float held to lo..hi, a non-finite one going to lo
    kSignedFraction,     ///< the same, but an infinity goes to the bound of its sign
    kFloatIf,            ///< any number as a float, stored when the row's check accepts it
    kSeed,               ///< an unsigned integer's low 32 bits, 0 and 1 both stored as 1
    kFixed,              ///< not read: the field always takes lo
    kByGroup,            ///< not read by the row: the group's finish step reads it
};

/// One rule with its bounds and helpers; which members count depends on the kind.
struct FieldRule {
    ReadRule kind = ReadRule::kWord;
    double lo = 0.0;  ///< lower bound (number kinds), least bytes (kWholeText), fixed value (kFixed)
    double hi = 0.0;  ///< upper bound (number kinds), most bytes (text kinds), letter count (kLetters)
    /// What a 32-bit float that is not finite is written as (kFraction: lo; kSignedFraction: by sign).
    float written_if_not_finite = 0.0f;
    TextValidator valid = nullptr;
    std::string (*text_through)(std::string_view) = nullptr;
    std::string (*keyed_text_through)(std::string_view key, std::string_view text) = nullptr;
    int (*whole_through)(int) = nullptr;
    bool (*whole_if)(int) = nullptr;
    bool (*float_if)(float) = nullptr;
    std::span<const int> choices{};
};

/// A rule for a member of type T (the row maker checks the pairing at compile time).
template <class T>
struct Rule {
    FieldRule rule;
};

constexpr Rule<std::string> word(TextValidator valid) { return {{.kind = ReadRule::kWord, .valid = valid}}; }
constexpr Rule<std::string> whole_text(std::size_t min_bytes, std::size_t max_bytes) {
    return {{.kind = ReadRule::kWholeText, .lo = double(min_bytes), .hi = double(max_bytes)}};
}
constexpr Rule<std::string> free_text(std::size_t max_bytes) {
    return {{.kind = ReadRule::kFreeText, .hi = double(max_bytes)}};
}
constexpr Rule<std::string> free_text_or_empty(std::size_t max_bytes) {
    return {{.kind = ReadRule::kFreeTextOrEmpty, .hi = double(max_bytes)}};
}
constexpr Rule<std::string> identifier() { return {{.kind = ReadRule::kIdentifier}}; }
constexpr Rule<std::string> cut_checked(std::size_t max_bytes, TextValidator valid) {
    return {{.kind = ReadRule::kCutChecked, .hi = double(max_bytes), .valid = valid}};
}
constexpr Rule<std::string> hex_color() { return {{.kind = ReadRule::kHexColor}}; }
constexpr Rule<std::string> hex_color_lowered() { return {{.kind = ReadRule::kHexColorLowered}}; }
constexpr Rule<std::string> letters(std::size_t count) { return {{.kind = ReadRule::kLetters, .hi = double(count)}}; }
constexpr Rule<std::string> text_through(std::string (*normalise)(std::string_view)) {
    return {{.kind = ReadRule::kTextThrough, .text_through = normalise}};
}
constexpr Rule<std::string> text_through_keyed(std::string (*normalise)(std::string_view key, std::string_view text)) {
    return {{.kind = ReadRule::kTextThroughKeyed, .keyed_text_through = normalise}};
}
constexpr Rule<bool> on_off() { return {{.kind = ReadRule::kSwitch}}; }
constexpr Rule<int> truncated(int lo, int hi) { return {{.kind = ReadRule::kTruncated, .lo = double(lo), .hi = double(hi)}}; }
constexpr Rule<int> rounded(int lo, int hi) { return {{.kind = ReadRule::kRounded, .lo = double(lo), .hi = double(hi)}}; }
/// Any number rounded half away from zero and saturated to int (a finish step holds it).
constexpr Rule<int> rounded_any() {
    return rounded(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}
constexpr Rule<int> truncated_choice(std::span<const int> choices) {
    return {{.kind = ReadRule::kTruncatedChoice, .choices = choices}};
}
constexpr Rule<int> truncated_through(int (*map)(int)) {
    return {{.kind = ReadRule::kTruncatedThrough, .whole_through = map}};
}
constexpr Rule<int> rounded_through(int (*map)(int)) { return {{.kind = ReadRule::kRoundedThrough, .whole_through = map}}; }
/// A format version of 1 or 2: 2 or more gives 2, anything lower 1.
int one_or_two(int version);
constexpr Rule<int> truncated_if(bool (*check)(int)) { return {{.kind = ReadRule::kTruncatedIf, .whole_if = check}}; }
constexpr Rule<int> wrapped(int lo, int hi) { return {{.kind = ReadRule::kWrapped, .lo = double(lo), .hi = double(hi)}}; }
constexpr Rule<int> step(int lo, int hi) { return {{.kind = ReadRule::kStep, .lo = double(lo), .hi = double(hi)}}; }
constexpr Rule<std::uint32_t> unsigned_range(std::uint32_t lo, std::uint32_t hi) {
    return {{.kind = ReadRule::kUnsigned, .lo = double(lo), .hi = double(hi)}};
}
constexpr Rule<std::uint32_t> unsigned_choice(std::span<const int> choices, std::uint32_t otherwise) {
    return {{.kind = ReadRule::kUnsignedChoice, .lo = double(otherwise), .choices = choices}};
}
/// Written with a non-finite value as lo, the value its reader stores for it.
constexpr Rule<float> fraction(float lo, float hi) {
    return {{.kind = ReadRule::kFraction, .lo = lo, .hi = hi, .written_if_not_finite = lo}};
}
/// Written with NaN and -inf as lo, +inf as hi.
constexpr Rule<float> signed_fraction(float lo, float hi) {
    return {{.kind = ReadRule::kSignedFraction, .lo = lo, .hi = hi}};
}
constexpr Rule<float> float_if(bool (*check)(float), float written_if_not_finite) {
    return {{.kind = ReadRule::kFloatIf, .written_if_not_finite = written_if_not_finite, .float_if = check}};
}
constexpr Rule<std::uint32_t> seed() { return {{.kind = ReadRule::kSeed}}; }
constexpr Rule<int> fixed(int value) { return {{.kind = ReadRule::kFixed, .lo = double(value)}}; }
/// A row the group's finish step reads; a float is written with a non-finite value as `written_if_not_finite`.
template <class T>
constexpr Rule<T> read_by_group(float written_if_not_finite = 0.0f) {
    return {{.kind = ReadRule::kByGroup, .written_if_not_finite = written_if_not_finite}};
}

/// The member a row refers to.
template <class R>
using FieldMember = std::variant<std::string R::*, bool R::*, int R::*, float R::*, std::uint32_t R::*>;

/// One field of a group.
template <class R>
struct GroupField {
    std::string_view key;
    FieldMember<R> member;
    FieldRule rule;
};

template <class R, class T>
constexpr GroupField<R> field(std::string_view key, T R::*member, Rule<T> rule) {
    return GroupField<R>{key, FieldMember<R>{member}, rule.rule};
}

/// A group's rows and the steps run before and after they are read (null: none).
template <class R>
struct GroupRows {
    std::span<const GroupField<R>> fields;
    void (*finish)(const nlohmann::json& group, R& record) = nullptr;
    void (*start)(const nlohmann::json& group, R& record) = nullptr;  ///< e.g. a named profile replacing the record
};

/// One field's value seen through its type (for the non-template workers).
using FieldRef = std::variant<std::string*, bool*, int*, float*, std::uint32_t*>;

/// Puts the value under its key in the group object, as its rule writes it.
void write_field(nlohmann::json& group, std::string_view key, const FieldRule& rule, FieldRef value);
/// Reads the key from the group object into the value, by its rule (nothing changes when the key is missing
/// or the value is refused).
void read_field(const nlohmann::json& group, std::string_view key, const FieldRule& rule, FieldRef value);

template <class R>
FieldRef field_ref(const GroupField<R>& row, R& record) {
    return std::visit([&](auto member) -> FieldRef { return &(record.*member); }, row.member);
}

/// Fills the (object) group with every row of the record.
template <class R>
void write_rows(const GroupRows<R>& rows, const R& record, nlohmann::json& group) {
    R& held = const_cast<R&>(record);  // only read through the references
    for (const GroupField<R>& row : rows.fields) write_field(group, row.key, row.rule, field_ref(row, held));
}

/// Runs the group's start step, reads every row from the group object, then runs its finish step.
template <class R>
void read_rows(const GroupRows<R>& rows, const nlohmann::json& group, R& record) {
    if (rows.start) rows.start(group, record);
    for (const GroupField<R>& row : rows.fields) read_field(group, row.key, row.rule, field_ref(row, record));
    if (rows.finish) rows.finish(group, record);
}

/// One group of a set of records held by `Owner`: its key in the document and its writer and reader.
template <class Owner>
struct GroupEntry {
    std::string_view key;
    void (*write)(const Owner& owner, nlohmann::json& group);
    void (*read)(const nlohmann::json& group, Owner& owner);
};

/// The entry of the record `Member` of its owner, described by `Rows`.
template <auto Member, auto& Rows>
constexpr auto group(std::string_view key) {
    using Owner = typename field_detail::member_traits<decltype(Member)>::owner;
    return GroupEntry<Owner>{key, [](const Owner& owner, nlohmann::json& g) { write_rows(Rows, owner.*Member, g); },
                             [](const nlohmann::json& g, Owner& owner) { read_rows(Rows, g, owner.*Member); }};
}

/// The entry of the record `Member` of its owner, written and read by hand.
template <auto Member, auto Write, auto Read>
constexpr auto group_by(std::string_view key) {
    using Owner = typename field_detail::member_traits<decltype(Member)>::owner;
    return GroupEntry<Owner>{key, [](const Owner& owner, nlohmann::json& g) { Write(owner.*Member, g); },
                             [](const nlohmann::json& g, Owner& owner) { Read(g, owner.*Member); }};
}

/// The document's member `key`, made an empty object (for a writer to fill).
nlohmann::json& new_group(nlohmann::json& document, std::string_view key);

/// Writes every group of the owner into the document, one member per entry.
template <class Entries, class Owner>
void write_groups(const Entries& entries, const Owner& owner, nlohmann::json& document) {
    for (const GroupEntry<Owner>& entry : entries) entry.write(owner, new_group(document, entry.key));
}

/// Reads every group the document holds as an object; groups missing or of another kind are left as they are.
template <class Entries, class Owner>
void read_groups(const Entries& entries, const nlohmann::json& document, Owner& owner) {
    for (const GroupEntry<Owner>& entry : entries)
        if (const nlohmann::json* g = find_group(document, entry.key)) entry.read(*g, owner);
}

}  // namespace quor::jov::detail
