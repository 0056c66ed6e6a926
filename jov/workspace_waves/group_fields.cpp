/*
 * Carries out one row's rule as a JSON write or read of a single member. Both entry points receive
 * the member as a variant of pointers: the pointer's type picks the worker, and the rule's kind
 * picks the case inside it. Reads work on top of the value the member already holds, so what the
 * caller put there serves as the default when a key is absent or refused. No state is kept between
 * calls.
 */
#include "jov/workspace_waves/group_fields.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace quor::jov::detail {
namespace {

using nlohmann::json;

// FieldRule keeps its bounds as double whatever the member's type; these casts bring them back.
// Every 32-bit integer fits a double exactly, so int bounds return unchanged.
std::size_t bytes(double count) { return static_cast<std::size_t>(count); }
int whole(double bound) { return static_cast<int>(bound); }

// The result points into `g` and is valid only while that element exists; null covers both a
// missing key and a value that is not a number.
const json* find_number(const json& g, std::string_view key) {
    const auto it = g.find(key);
    return it != g.end() && it->is_number() ? &*it : nullptr;
}

/// An integer's low 32 bits as a signed value; a fraction cut toward zero and held to the int32 limits.
int wrapped_int(const json& v) {
    // Unsigned is tested first because is_number_integer() is also true for unsigned values.
    // 4294967295 becomes -1 here.
    if (v.is_number_unsigned()) return static_cast<std::int32_t>(static_cast<std::uint32_t>(v.get<std::uint64_t>()));
    if (v.is_number_integer())
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v.get<std::int64_t>())));
    const double d = std::trunc(v.get<double>());
    // The limits are compared before the cast, since casting a double outside int's range is
    // undefined. So the fraction 1e12 saturates, whereas the integer 4294967297 wraps to 1.
    return d <= -2147483648.0  ? std::numeric_limits<std::int32_t>::min()
           : d >= 2147483647.0 ? std::numeric_limits<std::int32_t>::max()
                               : static_cast<std::int32_t>(d);
}

/// The number rounded half away from zero to a 64-bit integer (saturating), then its low 32 bits as signed.
int stepped_int(const json& v) {
    const double r = std::round(v.get<double>());
    // As a double the upper literal is 2^63, the first value too large for int64, hence `>=`
    // rather than `>`.
    const std::int64_t n = r >= 9223372036854775807.0    ? std::numeric_limits<std::int64_t>::max()
                           : r <= -9223372036854775808.0 ? std::numeric_limits<std::int64_t>::min()
                                                         : static_cast<std::int64_t>(r);
    // Saturation happens at 64 bits, not 32: 1e30 becomes the int64 maximum, whose low 32 bits
    // read as -1, and a range of 0..10 then holds that to 0.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(n)));
}
float single(double bound) { return static_cast<float>(bound); }

void read_text(const json& g, std::string_view key, const FieldRule& rule, std::string& field) {
    switch (rule.kind) {
    case ReadRule::kWord: read_enum(g, key, field, rule.valid); break;
    case ReadRule::kWholeText: read_whole_text(g, key, field, bytes(rule.lo), bytes(rule.hi)); break;
    case ReadRule::kFreeText: read_free_text(g, key, field, bytes(rule.hi)); break;
    case ReadRule::kFreeTextOrEmpty: read_free_text_or_empty(g, key, field, bytes(rule.hi)); break;
    case ReadRule::kIdentifier: read_identifier_field(g, key, field); break;
    case ReadRule::kCutChecked: read_cut_checked(g, key, field, bytes(rule.hi), rule.valid); break;
    case ReadRule::kHexColor: read_hex_color_field(g, key, field); break;
    case ReadRule::kHexColorLowered: read_hex_color_lowered(g, key, field); break;
    case ReadRule::kLetters: read_lowered_letters(g, key, field, bytes(rule.hi)); break;
    case ReadRule::kTextThrough:
    case ReadRule::kTextThroughKeyed:
        if (const auto it = g.find(key); it != g.end() && it->is_string()) {
            const std::string& text = it->get_ref<const std::string&>();
            std::string normalised =
                rule.kind == ReadRule::kTextThrough ? rule.text_through(text) : rule.keyed_text_through(key, text);
            // An empty result counts as a refusal, so the earlier text stays.
            if (!normalised.empty()) field = std::move(normalised);
        }
        break;
    default: break;
    }
}

void read_whole_field(const json& g, std::string_view key, const FieldRule& rule, int& field) {
    int value = 0;
    switch (rule.kind) {
    case ReadRule::kTruncated: read_truncated_int(g, key, field, whole(rule.lo), whole(rule.hi)); break;
    case ReadRule::kRounded: read_rounded_int(g, key, field, whole(rule.lo), whole(rule.hi)); break;
    case ReadRule::kTruncatedChoice:
        // `value` is scratch: the member changes only once a choice matches, otherwise it keeps
        // what it had.
        if (read_truncated_number(g, key, value))
            for (const int choice : rule.choices)
                if (choice == value) field = value;
        break;
    case ReadRule::kTruncatedThrough:
        if (read_truncated_number(g, key, value)) field = rule.whole_through(value);
        break;
    case ReadRule::kRoundedThrough:
        if (read_rounded_number(g, key, value)) field = rule.whole_through(value);
        break;
    case ReadRule::kTruncatedIf:
        if (read_truncated_number(g, key, value) && rule.whole_if(value)) field = value;
        break;
    case ReadRule::kWrapped:
        // Wrapping comes before the clamp: with a range of 0..10, 4294967301 wraps to 5 and is
        // stored as 5, not 10.
        if (const json* v = find_number(g, key)) field = std::clamp(wrapped_int(*v), whole(rule.lo), whole(rule.hi));
        break;
    case ReadRule::kStep:
        if (const json* v = find_number(g, key)) field = std::clamp(stepped_int(*v), whole(rule.lo), whole(rule.hi));
        break;
    // Ignores the group altogether, so the member is overwritten even when the key is missing.
    case ReadRule::kFixed: field = whole(rule.lo); break;
    default: break;
    }
}

void read_float_field(const json& g, std::string_view key, const FieldRule& rule, float& field) {
    float value = 0.0f;
    switch (rule.kind) {
    case ReadRule::kFraction: read_fraction(g, key, field, single(rule.lo), single(rule.hi)); break;
    case ReadRule::kSignedFraction: read_signed_fraction(g, key, field, single(rule.lo), single(rule.hi)); break;
    case ReadRule::kFloatIf:
        if (read_float_number(g, key, value) && rule.float_if(value)) field = value;
        break;
    default: break;
    }
}

void read_unsigned_field(const json& g, std::string_view key, const FieldRule& rule, std::uint32_t& field) {
    const auto it = g.find(key);
    // Negative numbers and fractions, even 5.0, are not unsigned in nlohmann's typing and leave
    // the member alone.
    if (it == g.end() || !it->is_number_unsigned()) return;
    const auto n = static_cast<std::uint32_t>(it->get<std::uint64_t>());
    switch (rule.kind) {
    case ReadRule::kSeed: read_seed(g, key, field); break;
    case ReadRule::kUnsigned:
        field = std::clamp(n, static_cast<std::uint32_t>(rule.lo), static_cast<std::uint32_t>(rule.hi));
        break;
    case ReadRule::kUnsignedChoice:
        // Unlike kTruncatedChoice, an unlisted number does not keep the old value: `lo` is stored
        // first and replaced only on a match.
        field = static_cast<std::uint32_t>(rule.lo);
        for (const int choice : rule.choices)
            if (static_cast<std::uint32_t>(choice) == n) field = n;
        break;
    default: break;
    }
}

// nlohmann dumps NaN and infinities as null, which a number reader would not take back, so a
// replacement is chosen before the value reaches the document.
double written_float(const FieldRule& rule, float value) {
    if (rule.kind == ReadRule::kSignedFraction) return finite_within(value, single(rule.lo), single(rule.hi));
    return finite_or(value, rule.written_if_not_finite);
}

}  // namespace

// Only floats pass through the rule; other types are written as held, without clamping. A uint32_t
// becomes an unsigned JSON number, the one kind read_unsigned_field accepts.
void write_field(json& group, std::string_view key, const FieldRule& rule, FieldRef value) {
    json& slot = group[std::string(key)];
    std::visit(
        [&](auto* field) {
            if constexpr (std::is_same_v<decltype(field), float*>)
                slot = written_float(rule, *field);
            else
                slot = *field;
        },
        value);
}

void read_field(const json& group, std::string_view key, const FieldRule& rule, FieldRef value) {
    // Must come before the visit: the bool branch never looks at the rule, so a switch left to the
    // finish step would otherwise be read here as well.
    if (rule.kind == ReadRule::kByGroup) return;
    std::visit(
        [&](auto* field) {
            using T = std::remove_pointer_t<decltype(field)>;
            if constexpr (std::is_same_v<T, std::string>)
                read_text(group, key, rule, *field);
            else if constexpr (std::is_same_v<T, bool>)
                read_switch(group, key, *field);  // the only rule of a switch
            else if constexpr (std::is_same_v<T, int>)
                read_whole_field(group, key, rule, *field);
            else if constexpr (std::is_same_v<T, float>)
                read_float_field(group, key, rule, *field);
            else
                read_unsigned_field(group, key, rule, *field);
        },
        value);
}

int one_or_two(int version) { return version >= 2 ? 2 : 1; }

json& new_group(json& document, std::string_view key) {
    json& group = document[std::string(key)];
    // Replaces whatever was under the key, so members from an earlier write do not linger. The
    // returned reference points into `document`.
    group = json::object();
    return group;
}

}  // namespace quor::jov::detail
