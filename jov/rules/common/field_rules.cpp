/*
 * Moves one field at a time between a record and its JSON group object, under a FieldRule for
 * reading and a FieldWrite for writing. A FieldValue points at the field, and each visitor picks
 * its branch by the pointed-to type, then by the rule's kind. Reading goes from read_field to the
 * reader for that type; a missing or refused value usually leaves the field alone, so the record
 * should hold its defaults beforehand. Writing goes through written_value, whose GroupValue is put
 * into the JSON by put_group_value or back into the field by hold_written. No state is kept
 * between calls.
 */
#include "jov/rules/common/field_rules.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "jov/rules/common/group_read.h"
#include "jov/rules/common/saturating.h"

namespace quor::jov {
namespace {

using nlohmann::json;

// A rule keeps its bounds as doubles whatever the field's type, and these three cast them to the
// type a reader needs. The cast is undefined for a bound outside the target type, so lo and hi
// must fit the field they are used for.
std::size_t bytes(double count) { return static_cast<std::size_t>(count); }
int whole(double bound) { return static_cast<int>(bound); }
float single(double bound) { return static_cast<float>(bound); }

// Null stands for both a missing key and a value of another type, so a quoted "5" is skipped like
// no value at all. The pointer leads into `g` and lasts only while that member does.
const json* find_number(const json& g, std::string_view key) {
    const auto it = g.find(key);
    return it != g.end() && it->is_number() ? &*it : nullptr;
}

/// An integer's low 32 bits as a signed value; a fraction cut toward zero and held to the int32 limits.
int wrapped_int(const json& v) {
    // Unsigned is asked first because is_number_integer is also true for unsigned values, and
    // those above the int64 range must not be fetched as signed. 4294967295 keeps its low 32 bits
    // and becomes -1.
    if (v.is_number_unsigned()) return static_cast<std::int32_t>(static_cast<std::uint32_t>(v.get<std::uint64_t>()));
    if (v.is_number_integer())
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v.get<std::int64_t>())));
    // Only numbers stored as floating point get here, and they saturate where integers wrap:
    // 4294967295.0 gives 2147483647, while the integer 4294967295 gives -1. -2.7 gives -2.
    const double d = std::trunc(v.get<double>());
    return d <= -2147483648.0  ? std::numeric_limits<std::int32_t>::min()
           : d >= 2147483647.0 ? std::numeric_limits<std::int32_t>::max()
                               : static_cast<std::int32_t>(d);
}

/// The number rounded half away from zero to a 64-bit integer (saturating), then its low 32 bits as signed.
int stepped_int(const json& v) {
    // Integers pass through double as well, so above 2^53 their lowest bits may already be rounded
    // away. 2.5 gives 3 and -2.5 gives -3.
    const double r = std::round(v.get<double>());
    // The upper literal is 2^63 as a double, the first value that no longer fits, so the test must
    // be >= to keep the cast defined.
    const std::int64_t n = r >= 9223372036854775807.0    ? std::numeric_limits<std::int64_t>::max()
                           : r <= -9223372036854775808.0 ? std::numeric_limits<std::int64_t>::min()
                                                         : static_cast<std::int64_t>(r);
    // Saturation happens at 64 bits and wrapping at 32: 4294967301 becomes 5, and 1e19 saturates
    // to the int64 maximum, whose low 32 bits read as -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(n)));
}

/// The slug an enum member is written as: the word at its place, the first word for a place past the list.
std::string slug_at(std::span<const std::string_view> slugs, std::int64_t place) {
    // front() needs at least one word, so an empty list is answered with an empty text first.
    if (slugs.empty()) return std::string();
    // The sign is tested before the cast to unsigned. With three words, places -1 and 5 both give
    // the first word.
    return std::string(place >= 0 && static_cast<std::uint64_t>(place) < slugs.size() ? slugs[static_cast<std::size_t>(place)]
                                                                                      : slugs.front());
}

/// The place of a listed slug, none for a word not in the list.
std::optional<std::int64_t> place_of(std::span<const std::string_view> slugs, std::string_view text) {
    // The match is exact and case counts; a word listed twice gives its first place.
    const auto at = std::find(slugs.begin(), slugs.end(), text);
    if (at == slugs.end()) return std::nullopt;
    return static_cast<std::int64_t>(at - slugs.begin());
}

// For text rules lo and hi are byte counts, not character counts. A kind that is no text rule
// falls to the default and changes nothing.
void read_text(const json& g, std::string_view key, const FieldRule& rule, std::string& field) {
    switch (rule.kind) {
    case ReadRule::kWord:
        // A rule with a `valid` function is judged by it alone; the word list counts only when
        // there is none.
        if (rule.valid) {
            detail::read_enum(g, key, field, rule.valid);
        } else if (const auto it = g.find(key); it != g.end() && it->is_string()) {
            const std::string& text = it->get_ref<const std::string&>();
            if (detail::is_listed(rule.words, text)) field = text;
        }
        break;
    case ReadRule::kWholeText: detail::read_whole_text(g, key, field, bytes(rule.lo), bytes(rule.hi)); break;
    case ReadRule::kFreeText: detail::read_free_text(g, key, field, bytes(rule.hi)); break;
    case ReadRule::kFreeTextOrEmpty: detail::read_free_text_or_empty(g, key, field, bytes(rule.hi)); break;
    case ReadRule::kIdentifier: detail::read_identifier_field(g, key, field); break;
    case ReadRule::kIdentifierWord:
        if (const auto it = g.find(key); it != g.end() && it->is_string()) {
            const std::string& text = it->get_ref<const std::string&>();
            if (detail::is_identifier(text, bytes(rule.hi))) field = text;
        }
        break;
    case ReadRule::kCutChecked: detail::read_cut_checked(g, key, field, bytes(rule.hi), rule.valid); break;
    case ReadRule::kHexColor: detail::read_hex_color_field(g, key, field); break;
    case ReadRule::kHexColorLowered: detail::read_hex_color_lowered(g, key, field); break;
    case ReadRule::kLetters: detail::read_lowered_letters(g, key, field, bytes(rule.hi)); break;
    case ReadRule::kTextThrough:
    case ReadRule::kTextThroughKeyed:
        if (const auto it = g.find(key); it != g.end() && it->is_string()) {
            const std::string& text = it->get_ref<const std::string&>();
            // An empty result is the function's way to refuse the text: the field then keeps its
            // value, so these two kinds can never store an empty text.
            std::string normalised =
                rule.kind == ReadRule::kTextThrough ? rule.text_through(text) : rule.keyed_text_through(key, text);
            if (!normalised.empty()) field = std::move(normalised);
        }
        break;
    default: break;
    }
}

/// One byte within the rule's lo..hi, taken as the character.
void read_letter(const json& g, std::string_view key, const FieldRule& rule, char& field) {
    if (rule.kind != ReadRule::kLetterWithin) return;
    const auto it = g.find(key);
    if (it == g.end() || !it->is_string()) return;
    const std::string& text = it->get_ref<const std::string&>();
    // The size is in bytes, so a character that takes two or more bytes in UTF-8 is refused, as is
    // an empty text.
    if (text.size() != 1) return;
    // Through unsigned char a byte above 127 compares as 128 to 255; a plain char may be signed
    // and would then fall below lo.
    const int code = static_cast<unsigned char>(text[0]);
    if (code >= whole(rule.lo) && code <= whole(rule.hi)) field = text[0];
}

// The checked kinds read into `value` first, so the field changes only once the number has passed
// its check.
void read_whole_field(const json& g, std::string_view key, const FieldRule& rule, int& field) {
    int value = 0;
    switch (rule.kind) {
    case ReadRule::kTruncated: detail::read_truncated_int(g, key, field, whole(rule.lo), whole(rule.hi)); break;
    case ReadRule::kRounded: detail::read_rounded_int(g, key, field, whole(rule.lo), whole(rule.hi)); break;
    // A number that is not among the choices keeps the old value: with choices 1, 2 and 4, 2.9 is
    // cut to 2 and stored, while 3 changes nothing.
    case ReadRule::kTruncatedChoice:
        if (detail::read_truncated_number(g, key, value))
            for (const int choice : rule.choices)
                if (choice == value) field = value;
        break;
    // The `through` kinds apply no range here; what whole_through returns is stored as it is.
    case ReadRule::kTruncatedThrough:
        if (detail::read_truncated_number(g, key, value)) field = rule.whole_through(value);
        break;
    case ReadRule::kRoundedThrough:
        if (detail::read_rounded_number(g, key, value)) field = rule.whole_through(value);
        break;
    case ReadRule::kTruncatedIf:
        if (detail::read_truncated_number(g, key, value) && rule.whole_if(value)) field = value;
        break;
    case ReadRule::kWrapped:
        // Wrapping comes before the range, so a huge number need not end at the upper bound: with
        // 0..100, 4294967295 wraps to -1 and is stored as 0.
        if (const json* v = find_number(g, key)) field = std::clamp(wrapped_int(*v), whole(rule.lo), whole(rule.hi));
        break;
    case ReadRule::kStep:
        if (const json* v = find_number(g, key)) field = std::clamp(stepped_int(*v), whole(rule.lo), whole(rule.hi));
        break;
    case ReadRule::kLowBitsThrough:
        // Only a number stored as an integer counts, so 3.0 is ignored. whole_through has to
        // accept every int32, negative ones included, as the low 32 bits reach it without a clamp.
        if (const auto it = g.find(key); it != g.end() && it->is_number_integer())
            field = rule.whole_through(wrapped_int(*it));
        break;
    // The group is not looked at: the field becomes lo whether or not the key is there.
    case ReadRule::kFixed: field = whole(rule.lo); break;
    default: break;
    }
}

/// The float the rule stores for the key, none when the key is missing or its value refused.
std::optional<float> read_float_rule(const json& g, std::string_view key, const FieldRule& rule) {
    // Serves float fields and double fields with a float rule alike; the caller stores the result,
    // so none means the field keeps its value.
    float value = 0.0f;
    switch (rule.kind) {
    case ReadRule::kFraction:
        if (detail::read_fraction(g, key, value, single(rule.lo), single(rule.hi))) return value;
        return std::nullopt;
    case ReadRule::kSignedFraction:
        if (detail::read_signed_fraction(g, key, value, single(rule.lo), single(rule.hi))) return value;
        return std::nullopt;
    // The predicate alone decides here; lo and hi play no part in reading this kind.
    case ReadRule::kFloatIf:
        if (detail::read_float_number(g, key, value) && rule.float_if(value)) return value;
        return std::nullopt;
    default: return std::nullopt;
    }
}

/// The number cut toward zero and held to the rule's lo..hi; none when the key is missing or not a number.
std::optional<int> truncated_within(const json& g, std::string_view key, const FieldRule& rule) {
    int value = 0;
    if (!detail::read_truncated_number(g, key, value)) return std::nullopt;
    // std::clamp requires lo not above hi. For a scaled field these bounds are in the document's
    // units, before the division by the scale.
    return std::clamp(value, whole(rule.lo), whole(rule.hi));
}

void read_unsigned_field(const json& g, std::string_view key, const FieldRule& rule, std::uint32_t& field) {
    // Handled before the others because it takes negative and fractional numbers too, cutting and
    // clamping them. Its lo must be zero or more, since a negative result would turn into a large
    // number: -1 into 4294967295.
    if (rule.kind == ReadRule::kTruncatedUnsigned) {
        if (const auto v = truncated_within(g, key, rule)) field = static_cast<std::uint32_t>(*v);
        return;
    }
    const auto it = g.find(key);
    // The kinds below accept only a number the JSON holds as unsigned. Parsed text gives that for
    // a whole number without a minus sign, but a JSON value built from a signed int does not
    // count, even when positive.
    if (it == g.end() || !it->is_number_unsigned()) return;
    // The low 32 bits are taken before any range, so 4294967297 is treated as 1.
    const auto n = static_cast<std::uint32_t>(it->get<std::uint64_t>());
    switch (rule.kind) {
    case ReadRule::kSeed: detail::read_seed(g, key, field); break;
    case ReadRule::kUnsigned:
        field = std::clamp(n, static_cast<std::uint32_t>(rule.lo), static_cast<std::uint32_t>(rule.hi));
        break;
    case ReadRule::kUnsignedChoice:
        // Unlike kTruncatedChoice, an unlisted number resets the field: with choices 256 and 512
        // and lo 256, 300 stores 256 even over an old 512. A missing key still changes nothing.
        field = static_cast<std::uint32_t>(rule.lo);
        for (const int choice : rule.choices)
            if (static_cast<std::uint32_t>(choice) == n) field = n;
        break;
    default: break;
    }
}

// kByGroup counts as a float rule for writing a double, although read_field leaves fields of that
// kind untouched.
bool is_float_rule(ReadRule kind) { return rule_member(kind) == RuleMember::kFloat || kind == ReadRule::kByGroup; }

// The range is applied to finite values only, so an infinity is not turned into a bound here but
// goes on to the non-finite handling below. That step matters because the JSON library writes NaN
// and infinities as null.
double written_float(const FieldRule& rule, bool held, float value) {
    if (held && std::isfinite(value)) value = std::min(std::max(value, single(rule.lo)), single(rule.hi));
    // This kind passes its range on in every case, even when the write rule does not ask for the
    // field to be held.
    if (rule.kind == ReadRule::kSignedFraction) return detail::finite_within(value, single(rule.lo), single(rule.hi));
    return detail::finite_or(value, rule.written_if_not_finite);
}

/// A double as the 32-bit float a float rule keeps it as: out of the float range, an infinity of its sign.
float narrowed(double value) {
    // The midpoint between FLT_MAX and 2^128, half a float step above FLT_MAX. From there on
    // rounding to nearest gives infinity, which is returned explicitly because casting a double
    // beyond the float range is undefined.
    constexpr double kFloatEdge = static_cast<double>(FLT_MAX) + 0x1p103;
    if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
    if (std::fabs(value) >= kFloatEdge)
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// A double holds every int32 and uint32 exactly, so one comparison serves both without mixing
// signed and unsigned. With 0..9, 12 becomes 9.
template <class T>
T held_whole(const FieldRule& rule, T value) {
    const double v = static_cast<double>(value);
    return static_cast<T>(std::min(std::max(v, rule.lo), rule.hi));
}

}  // namespace

// Does not change the field. The alternative returned is fixed by the field's type, except that a
// double may give a double or an int64; hold_written fetches by these same types, so a change to
// one needs the same change in the other.
GroupValue written_value(const FieldRule& read, const FieldWrite& write, FieldValue value) {
    const bool held = write.kind == WriteRule::kHeldToRange;
    return std::visit(
        [&](auto field) -> GroupValue {
            using P = decltype(field);
            if constexpr (std::is_same_v<P, std::monostate>) {
                return std::int64_t{0};
            } else if constexpr (std::is_same_v<P, std::string*>) {
                // The read rule is not applied to a text on the way out: it is neither cut nor
                // checked against the words.
                return write.kind == WriteRule::kTextThrough ? write.text(*field) : *field;
            } else if constexpr (std::is_same_v<P, bool*>) {
                return *field;
            } else if constexpr (std::is_same_v<P, std::int32_t*>) {
                if (write.kind == WriteRule::kWholeThrough) return std::int64_t{write.whole(*field)};
                return std::int64_t{held ? held_whole(read, *field) : *field};
            } else if constexpr (std::is_same_v<P, std::uint32_t*>) {
                // Kept as uint64 so the JSON number is unsigned, which read_unsigned_field demands
                // for most of its kinds.
                return std::uint64_t{held ? held_whole(read, *field) : *field};
            } else if constexpr (std::is_same_v<P, float*>) {
                return written_float(read, held, *field);
            } else if constexpr (std::is_same_v<P, EnumRef>) {
                return slug_at(read.words, field.value());
            } else if constexpr (std::is_same_v<P, char*>) {
                // The function gets the byte as 0 to 255, never negative, and only the low byte of
                // its answer is written.
                const int code = write.kind == WriteRule::kWholeThrough ? write.whole(static_cast<unsigned char>(*field))
                                                                         : static_cast<unsigned char>(*field);
                return std::string(1, static_cast<char>(code));
            } else {  // a double
                const double number = write.kind == WriteRule::kDoubleThrough ? write.number(*field) : *field;
                // Narrowing first makes a double field go out like a float field under the same
                // rule: 0.1 becomes the nearest float before the range is applied.
                if (is_float_rule(read.kind)) return written_float(read, held, narrowed(number));
                // The range is held in written units, after scaling: with scale 100 and hi 100, a
                // held 1.5 becomes 150, is written as 100 and reads back as 1.0.
                if (read.kind == ReadRule::kWholeScaled) {
                    const std::int64_t v = round_to_i32(number * read.scale);
                    return held ? std::clamp<std::int64_t>(v, whole(read.lo), whole(read.hi)) : v;
                }
                if (read.kind == ReadRule::kTruncatedDouble) {
                    const std::int64_t v = double_to_i32(number);
                    return held ? std::clamp<std::int64_t>(v, whole(read.lo), whole(read.hi)) : v;
                }
                // Adding 0.5 before the conversion rounds a non-negative number to the nearest
                // percent: 0.126 gives 13.1, written as 13. No range is applied, even for a held
                // field.
                if (read.kind == ReadRule::kPercentIf) return std::int64_t{double_to_i32(std::fma(number, 100.0, 0.5))};
                // Zero replaces a non-finite number before the range is applied, so a held NaN
                // with lo 1 is written as 1.
                double v = std::isfinite(number) ? number : 0.0;
                if (held) v = std::min(std::max(v, read.lo), read.hi);
                return v;
            }
        },
        value);
}

// An existing value under the key is replaced. The JSON library turns a null group into an object
// here and throws for a group of another type, such as an array.
void put_group_value(json& group, std::string_view key, const GroupValue& value) {
    json& slot = group[std::string(key)];
    std::visit([&](const auto& v) { slot = v; }, value);
}

// Whatever stood under the key is dropped, so call this before writing the object's rows, not
// after. The reference leads into `group`.
json& put_group_object(json& group, std::string_view key) {
    json& object = group[std::string(key)];
    object = json::object();
    return object;
}

// Unlike operator[] this lookup never creates the key. Null covers a group that is no object, a
// missing key and a member of another type.
const json* group_object(const json& group, std::string_view key) {
    if (!group.is_object()) return nullptr;
    const auto it = group.find(std::string(key));
    return it != group.end() && it->is_object() ? &*it : nullptr;
}

// The write side uses FieldWrite's defaults, while the read rule still supplies the words, scale
// and bounds.
void write_field(json& group, std::string_view key, const FieldRule& rule, FieldValue value) {
    put_group_value(group, key, written_value(rule, {}, value));
}

// A kByGroup field is left entirely to other code. For the rest the field's type chooses the
// reader, and a kind that does not fit that type mostly falls through without a change.
void read_field(const json& group, std::string_view key, const FieldRule& rule, FieldValue value) {
    if (rule.kind == ReadRule::kByGroup) return;
    std::visit(
        [&](auto field) {
            using P = decltype(field);
            if constexpr (std::is_same_v<P, std::string*>) {
                read_text(group, key, rule, *field);
            } else if constexpr (std::is_same_v<P, bool*>) {
                detail::read_switch(group, key, *field);  // the only rule of a switch
            } else if constexpr (std::is_same_v<P, std::int32_t*>) {
                read_whole_field(group, key, rule, *field);
            } else if constexpr (std::is_same_v<P, float*>) {
                if (const auto v = read_float_rule(group, key, rule)) *field = *v;
            } else if constexpr (std::is_same_v<P, double*>) {
                int percent = 0;
                // The whole-number kinds are asked before the float rules, since read_float_rule
                // knows none of them and would return none. The scale must not be zero; 25 with
                // scale 100 is stored as 0.25.
                if (rule.kind == ReadRule::kTruncatedDouble) {
                    if (const auto v = truncated_within(group, key, rule)) *field = static_cast<double>(*v);
                } else if (rule.kind == ReadRule::kWholeScaled) {
                    if (const auto v = truncated_within(group, key, rule)) *field = static_cast<double>(*v) / rule.scale;
                } else if (rule.kind == ReadRule::kPercentIf) {
                    // The predicate judges the percent, not the fraction: for 55 it sees 55, and
                    // the field gets 0.55.
                    if (detail::read_truncated_number(group, key, percent) && rule.whole_if(percent))
                        *field = percent / 100.0;
                } else if (const auto v = read_float_rule(group, key, rule)) {
                    *field = static_cast<double>(*v);
                }
            } else if constexpr (std::is_same_v<P, std::uint32_t*>) {
                read_unsigned_field(group, key, rule, *field);
            } else if constexpr (std::is_same_v<P, EnumRef>) {
                // An unlisted word leaves the enum as it was; it does not fall back to the first
                // member as writing does.
                if (const auto it = group.find(key); rule.kind == ReadRule::kSlug && it != group.end() && it->is_string())
                    if (const auto place = place_of(rule.words, it->get_ref<const std::string&>())) field.assign(*place);
            } else if constexpr (std::is_same_v<P, char*>) {
                read_letter(group, key, rule, *field);
            }
        },
        value);
}

// Brings the field in line with what is written for it, without touching any JSON: an int of 12
// held to 0..9 becomes 9 in the record too. std::get throws if written_value gave another type
// than the branch expects.
void hold_written(const FieldRule& read, const FieldWrite& write, FieldValue value) {
    const GroupValue written = written_value(read, write, value);
    std::visit(
        [&](auto field) {
            using P = decltype(field);
            if constexpr (std::is_same_v<P, std::string*>) {
                *field = std::get<std::string>(written);
            } else if constexpr (std::is_same_v<P, bool*>) {
                *field = std::get<bool>(written);
            } else if constexpr (std::is_same_v<P, std::int32_t*>) {
                *field = static_cast<std::int32_t>(std::get<std::int64_t>(written));
            } else if constexpr (std::is_same_v<P, std::uint32_t*>) {
                *field = static_cast<std::uint32_t>(std::get<std::uint64_t>(written));
            } else if constexpr (std::is_same_v<P, float*>) {
                *field = static_cast<float>(std::get<double>(written));  // a float widened: exact back
            } else if constexpr (std::is_same_v<P, double*>) {
                // A whole-number rule writes an integer for its double (a percent: a hundredth of it; a scaled
                // number: its units divided by the scale).
                if (const auto* n = std::get_if<std::int64_t>(&written))
                    *field = read.kind == ReadRule::kPercentIf     ? static_cast<double>(*n) / 100.0
                             : read.kind == ReadRule::kWholeScaled ? static_cast<double>(*n) / read.scale
                                                                   : static_cast<double>(*n);
                else
                    *field = std::get<double>(written);
            } else if constexpr (std::is_same_v<P, EnumRef>) {
                // A place past the list was written as the first word and so comes back as 0. An
                // empty list gives an empty text that is not found, which also ends at 0.
                field.assign(place_of(read.words, std::get<std::string>(written)).value_or(0));
            } else if constexpr (std::is_same_v<P, char*>) {
                *field = std::get<std::string>(written)[0];  // always one byte
            }
        },
        value);
}

// Copies the value behind `from` into the field behind `to`, not the pointer. Fields of different
// types, or two without a field, return false and change nothing; there is no conversion between
// int and double.
bool assign_value(FieldValue to, FieldValue from) {
    if (to.index() != from.index() || std::holds_alternative<std::monostate>(to)) return false;
    std::visit(
        [&](auto target) {
            // An EnumRef is a handle and not a pointer, so it goes through value() and assign()
            // instead of being dereferenced.
            if constexpr (std::is_same_v<decltype(target), EnumRef>)
                target.assign(std::get<EnumRef>(from).value());
            else if constexpr (!std::is_same_v<decltype(target), std::monostate>)
                *target = *std::get<decltype(target)>(from);
        },
        to);
    return true;
}

// Two values without a field count as unequal. Floating-point fields use plain ==, so NaN differs
// from itself and -0.0 equals 0.0.
bool equal_values(FieldValue a, FieldValue b) {
    if (a.index() != b.index() || std::holds_alternative<std::monostate>(a)) return false;
    return std::visit(
        [&](auto left) {
            // The check above already returned for this type, but the visitor must still compile
            // for it, and monostate cannot be dereferenced.
            if constexpr (std::is_same_v<decltype(left), std::monostate>)
                return false;
            else if constexpr (std::is_same_v<decltype(left), EnumRef>)
                return left.value() == std::get<EnumRef>(b).value();
            else
                return *left == *std::get<decltype(left)>(b);
        },
        a);
}

// Numbers outside the two versions go to the nearer one: 0 and -3 give 1, 7 gives 2.
int one_or_two(int version) { return version >= 2 ? 2 : 1; }

}  // namespace quor::jov
