// Rules of one field of a JSON group: how a reader takes it (a word of a list, a clamped whole number or
// fraction, a switch, a cut text ...) and how a writer puts it (as held, held to the read rule's range, or
// through a normaliser where the group keeps a normalised form). The rows of the rule models' field tables
// (field_table.h) and the workspace groups' older rows (jov/workspace_groups/group_fields.h) carry these rules;
// the workers below read and write one field through its type, so every row kind shares one reader and writer.
//
//   constexpr std::string_view kModes[] = {"calm", "loud"};
//   word(kModes)                      // a text of the list, stored as given
//   truncated(0, 7), held_to_range()  // read cut toward zero and held to 0..7; written held to 0..7 too
//   word(kStates), written_through(&normalise_state)  // the group holds the normalised word
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace quor::jov {

/// Validator of a text (a record's static `is_valid_…`); the older rows' word rule, where no list is given.
using TextCheck = bool (*)(std::string_view);

/// An enum member seen through the whole number of its enumerator (its place in the row's slug list).
struct EnumRef {
    void* at = nullptr;
    std::int64_t (*get)(const void* at) = nullptr;
    void (*set)(void* at, std::int64_t value) = nullptr;

    std::int64_t value() const { return get(at); }
    void assign(std::int64_t value) const { set(at, value); }
};

/// The enum member `e` as an EnumRef.
template <class E>
EnumRef enum_ref(E& e) {
    static_assert(std::is_enum_v<E>);
    return EnumRef{&e, [](const void* at) { return static_cast<std::int64_t>(*static_cast<const E*>(at)); },
                   [](void* at, std::int64_t value) { *static_cast<E*>(at) = static_cast<E>(value); }};
}

/// One field of a record seen through its type (for the non-template writers and readers). An enum member is
/// only ever a group row: audits and snapshots leave it out.
using FieldValue =
    std::variant<std::monostate, bool*, std::int32_t*, std::uint32_t*, double*, std::string*, float*, EnumRef, char*>;

/// How a reader takes one field from its group (and, for 32-bit floats, what a writer puts for a value that
/// is not finite).
enum class ReadRule : std::uint8_t {
    kWord,               ///< a text of the row's word list (or one its validator accepts), stored as given
    kWholeText,          ///< a text of lo..hi bytes, taken whole
    kFreeText,           ///< any text cut to hi bytes on a character boundary, stored when not empty
    kFreeTextOrEmpty,    ///< the same, the empty text stored too
    kIdentifier,         ///< a text cut to 48 bytes of ASCII letters, digits, "-" and "_"
    kIdentifierWord,     ///< a text of 1..hi bytes, each an ASCII letter, digit, "-" or "_", stored whole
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
    kTruncatedUnsigned,  ///< any number cut toward zero, held to lo..hi (lo at least 0), into an unsigned member
    kTruncatedDouble,    ///< any number cut toward zero, held to lo..hi, into a double member kept whole in the group
    kPercentIf,          ///< any number cut toward zero, stored divided by 100 in a double when the check accepts it
    kLowBitsThrough,     ///< a JSON integer only (no fraction), its low 32 bits as signed, stored through the row's map
    kSlug,               ///< a word of the row's list, stored in an enum member as the enumerator of its place there
    kWholeScaled,        ///< any number cut toward zero, held to lo..hi, stored divided by the rule's scale in a double
    kLetterWithin,       ///< a text of one byte within lo..hi, stored as that character in a char member
};

/// One rule with its bounds and helpers; which members count depends on the kind.
struct FieldRule {
    ReadRule kind = ReadRule::kWord;
    double lo = 0.0;  ///< lower bound (number kinds), least bytes (kWholeText), fixed value (kFixed)
    double hi = 0.0;  ///< upper bound (number kinds), most bytes (text kinds), letter count (kLetters)
    /// What a 32-bit float that is not finite is written as (kFraction: lo; kSignedFraction: by sign).
    float written_if_not_finite = 0.0f;
    TextCheck valid = nullptr;
    std::string (*text_through)(std::string_view) = nullptr;
    std::string (*keyed_text_through)(std::string_view key, std::string_view text) = nullptr;
    int (*whole_through)(int) = nullptr;
    bool (*whole_if)(int) = nullptr;
    bool (*float_if)(float) = nullptr;
    std::span<const int> choices{};
    std::span<const std::string_view> words{};  ///< kWord: the accepted words (when no validator is given); kSlug: the
                                                ///< enumerators' slugs in enumerator order
    bool bounds_from_limits = false;  ///< lo..hi are the row's own limits (field_table.h fills them in)
    double scale = 1.0;  ///< kWholeScaled: the group's units per unit of the member (100: centimetres of metres)
};

/// A rule for a member of type T (the row makers check the pairing at compile time).
template <class T>
struct Rule {
    FieldRule rule;
};

/// A text of the list, stored exactly as given: the one place the list stands.
constexpr Rule<std::string> word(std::span<const std::string_view> words) {
    return {{.kind = ReadRule::kWord, .words = words}};
}
/// A text the validator accepts, stored exactly as given.
constexpr Rule<std::string> word(TextCheck valid) { return {{.kind = ReadRule::kWord, .valid = valid}}; }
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
/// A key-like text of 1..max_bytes ASCII letters, digits, "-" and "_", stored as given (a longer one is refused,
/// never cut).
constexpr Rule<std::string> identifier_word(std::size_t max_bytes) {
    return {{.kind = ReadRule::kIdentifierWord, .hi = double(max_bytes)}};
}
constexpr Rule<std::string> cut_checked(std::size_t max_bytes, TextCheck valid) {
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
/// Any number cut toward zero, held to the row's own limits (a field-table row's `limits`, named once for the
/// snapshot reader's clamp and the group's).
constexpr Rule<int> truncated_to_limits() { return {{.kind = ReadRule::kTruncated, .bounds_from_limits = true}}; }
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
/// A JSON integer only (a number written with a fraction or exponent is refused), its low 32 bits taken as signed
/// and stored through the map (e.g. a side sign: negative → -1, else 1).
constexpr Rule<int> low_bits_through(int (*map)(int)) {
    return {{.kind = ReadRule::kLowBitsThrough, .whole_through = map}};
}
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
/// Any number cut toward zero and held to lo..hi, stored in an unsigned member (a negative number gives lo).
constexpr Rule<std::uint32_t> truncated_unsigned(std::uint32_t lo, std::uint32_t hi) {
    return {{.kind = ReadRule::kTruncatedUnsigned, .lo = double(lo), .hi = double(hi)}};
}
/// Any number cut toward zero and held to lo..hi, stored in a double member; the group writes the member as a
/// whole number, cut toward zero and saturated to int32 (NaN as 0).
constexpr Rule<double> truncated_double(int lo, int hi) {
    return {{.kind = ReadRule::kTruncatedDouble, .lo = double(lo), .hi = double(hi)}};
}
/// A double the group holds as a whole percent: read cut toward zero and, when the check accepts it, stored divided
/// by 100; written as the member times 100 rounded half up (cut toward zero after adding one half), saturated to
/// int32, NaN as 0.
constexpr Rule<double> percent_if(bool (*check)(int)) { return {{.kind = ReadRule::kPercentIf, .whole_if = check}}; }
/// Any enum type (the slug rule's member; the row maker checks the member is an enum).
struct AnyEnum {};
/// An enum member the group holds as its slug: written as `slugs[e]` (an enumerator past the list as the first
/// slug), read back from a listed slug to the enumerator of its place; any other value is refused. The list is in
/// enumerator order, the first slug the enumerator 0.
constexpr Rule<AnyEnum> slug_of(std::span<const std::string_view> slugs) {
    return {{.kind = ReadRule::kSlug, .words = slugs}};
}
/// A double the group holds as a whole number of 1/scale units (centimetres of a metre member for scale 100): read
/// cut toward zero, held to lo..hi and stored divided by the scale; written as the member times the scale rounded
/// half away from zero, saturated to int32, NaN as 0 (held to lo..hi as well under held_to_range).
constexpr Rule<double> whole_scaled(int lo, int hi, double scale) {
    return {{.kind = ReadRule::kWholeScaled, .lo = double(lo), .hi = double(hi), .scale = scale}};
}
/// A char member the group holds as a text of that one byte: read when the text is one byte within first..last,
/// written as the one-byte text (a whole-number write normaliser maps the character first).
constexpr Rule<char> letter_within(char first, char last) {
    return {{.kind = ReadRule::kLetterWithin, .lo = double(first), .hi = double(last)}};
}
constexpr Rule<std::uint32_t> seed() { return {{.kind = ReadRule::kSeed}}; }
constexpr Rule<int> fixed(int value) { return {{.kind = ReadRule::kFixed, .lo = double(value)}}; }
/// A row the group's finish step reads; a float is written with a non-finite value as `written_if_not_finite`.
template <class T>
constexpr Rule<T> read_by_group(float written_if_not_finite = 0.0f) {
    return {{.kind = ReadRule::kByGroup, .written_if_not_finite = written_if_not_finite}};
}

/// The kinds of member a read rule reads into (a double member takes the float rules: see written_value).
enum class RuleMember : std::uint8_t { kText, kSwitch, kWhole, kUnsigned, kFloat, kAny, kDouble, kEnum, kChar };

/// The kind of member `kind` reads into.
constexpr RuleMember rule_member(ReadRule kind) {
    switch (kind) {
    case ReadRule::kSwitch: return RuleMember::kSwitch;
    case ReadRule::kTruncated:
    case ReadRule::kRounded:
    case ReadRule::kTruncatedChoice:
    case ReadRule::kTruncatedThrough:
    case ReadRule::kRoundedThrough:
    case ReadRule::kTruncatedIf:
    case ReadRule::kWrapped:
    case ReadRule::kStep:
    case ReadRule::kLowBitsThrough:
    case ReadRule::kFixed: return RuleMember::kWhole;
    case ReadRule::kUnsigned:
    case ReadRule::kUnsignedChoice:
    case ReadRule::kSeed:
    case ReadRule::kTruncatedUnsigned: return RuleMember::kUnsigned;
    case ReadRule::kTruncatedDouble:
    case ReadRule::kPercentIf:
    case ReadRule::kWholeScaled: return RuleMember::kDouble;
    case ReadRule::kLetterWithin: return RuleMember::kChar;
    case ReadRule::kFraction:
    case ReadRule::kSignedFraction:
    case ReadRule::kFloatIf: return RuleMember::kFloat;
    case ReadRule::kByGroup: return RuleMember::kAny;
    case ReadRule::kSlug: return RuleMember::kEnum;
    default: return RuleMember::kText;
    }
}

// --- writing ----------------------------------------------------------------------------------------------

/// How a group writes a field it keeps in another form than the record's.
enum class WriteRule : std::uint8_t {
    kAsHeld,        ///< the member's value (a float widened, a non-finite one as the read rule says)
    kHeldToRange,   ///< a number held to the read rule's lo..hi, the low bound first
    kWholeThrough,  ///< a whole number (or a char's code) through the row's normaliser
    kTextThrough,   ///< a text through the row's normaliser
    kDoubleThrough, ///< a double through the row's normaliser, then written as the read rule writes the result
};

/// One write rule with its normaliser.
struct FieldWrite {
    WriteRule kind = WriteRule::kAsHeld;
    std::int32_t (*whole)(std::int32_t) = nullptr;
    std::string (*text)(std::string_view) = nullptr;
    double (*number)(double) = nullptr;
};

/// Written held to the read rule's range (the group holds only what its reader would store).
constexpr FieldWrite held_to_range() { return {.kind = WriteRule::kHeldToRange}; }
/// Written through the normaliser (the group holds the normalised number).
constexpr FieldWrite written_through(std::int32_t (*normalise)(std::int32_t)) {
    return {.kind = WriteRule::kWholeThrough, .whole = normalise};
}
/// Written through the normaliser (the group holds the normalised word).
constexpr FieldWrite written_through(std::string (*normalise)(std::string_view)) {
    return {.kind = WriteRule::kTextThrough, .text = normalise};
}
/// Written through the normaliser (the group holds the normalised number, in the read rule's form: a double under
/// a float rule as the 32-bit float of the result).
constexpr FieldWrite written_through(double (*normalise)(double)) {
    return {.kind = WriteRule::kDoubleThrough, .number = normalise};
}

/// A value as a group writes it: a text, a signed or unsigned whole number, a (widened) number or a switch.
using GroupValue = std::variant<std::string, std::int64_t, std::uint64_t, double, bool>;

/// The value a group writes for the field: its write rule applied; a float, and a double under a float rule, as
/// a 32-bit float widened, with a value that is not finite written as the read rule says (never null); a
/// double under no float rule as it is, 0 when it is not finite; a char as its one-byte text. Monostate gives the
/// whole number 0.
GroupValue written_value(const FieldRule& read, const FieldWrite& write, FieldValue value);
/// Puts the value under the key in the (object) group, replacing what was there.
void put_group_value(nlohmann::json& group, std::string_view key, const GroupValue& value);
/// Puts an empty object under the key in the (object) group, replacing what was there, for a writer to fill.
nlohmann::json& put_group_object(nlohmann::json& group, std::string_view key);
/// The group's member `key` when the group is an object and the member is an object too, else null.
const nlohmann::json* group_object(const nlohmann::json& group, std::string_view key);
/// Puts the value under its key as its read rule writes it (no write rule).
void write_field(nlohmann::json& group, std::string_view key, const FieldRule& rule, FieldValue value);
/// Reads the key from the group object into the value by its rule; nothing changes when the key is missing,
/// the value is refused, the rule is read by the group (kByGroup) or the value is monostate.
void read_field(const nlohmann::json& group, std::string_view key, const FieldRule& rule, FieldValue value);
/// Replaces the value with what its group writes for it, as its reader would store it back.
void hold_written(const FieldRule& read, const FieldWrite& write, FieldValue value);
/// Copies `from` into `to` when both refer to members of one type; false (nothing changed) otherwise.
bool assign_value(FieldValue to, FieldValue from);
/// Whether both refer to members of one type holding equal values (false for monostate).
bool equal_values(FieldValue a, FieldValue b);

}  // namespace quor::jov
