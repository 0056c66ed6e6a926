/*
 * Looks keys up in a parsed JSON group and stores their values in typed fields, so a document with
 * missing or mistyped members still loads. Each reader goes through one lookup that yields a
 * pointer into the document or null, then a type test, then a clamp, cut or validator, and assigns
 * the field last. A rejected member therefore leaves the field at the value it had before the
 * call, which makes the caller's prior value the default. Whole numbers share one 64-bit clamping
 * helper, and fractions share one double-to-float conversion. The text predicates and the number
 * writers at the end keep no state.
 */
#include "jov/rules/common/group_read.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "jov/rules/common/text_cut.h"

namespace quor::jov::detail {
namespace {

using nlohmann::json;

// A member holding JSON null still gives a non-null pointer; the type test in each reader is what
// turns it away.
const json* find_member(const json& group, std::string_view key) {
    if (!group.is_object()) return nullptr;
    const auto it = group.find(key);
    return it == group.end() ? nullptr : &*it;
}

// Points at the string inside the document without copying it, so the pointer is good only while
// that document lives unchanged.
const std::string* find_string(const json& group, std::string_view key) {
    const json* value = find_member(group, key);
    return value && value->is_string() ? value->get_ptr<const std::string*>() : nullptr;
}

// A JSON number as an integer in lo..hi: integers are compared in 64 bits, floating values are rounded
// (or cut) and clamped as doubles before any conversion.
bool clamped_whole(const json& value, bool round, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
    // The unsigned test has to come first, because the library's is_number_integer() is true for
    // unsigned values too. Read as signed, 18446744073709551615 would become -1 and clamp to 0 in
    // a 0..100 field; here it exceeds hi and gives 100.
    if (value.is_number_unsigned()) {
        const std::uint64_t u = value.get<std::uint64_t>();
        out = u > static_cast<std::uint64_t>(hi) ? hi : std::max(lo, static_cast<std::int64_t>(u));
        return true;
    }
    if (value.is_number_integer()) {
        out = std::clamp(value.get<std::int64_t>(), lo, hi);
        return true;
    }
    if (value.is_number_float()) {
        double d = value.get<double>();
        // NaN passes through std::clamp unchanged and has no defined integer conversion, so it
        // counts as 0 and is then clamped: a 1..10 field gets 1.
        if (std::isnan(d)) d = 0.0;
        d = round ? std::round(d) : std::trunc(d);
        // Clamping while still a double keeps the cast defined: 1e300 becomes hi before it is
        // converted. With 0..10, 2.5 gives 3 rounded and 2 cut.
        d = std::clamp(d, static_cast<double>(lo), static_cast<double>(hi));
        out = static_cast<std::int64_t>(d);
        return true;
    }
    return false;
}

void read_whole(const json& group, std::string_view key, int& field, int lo, int hi, bool round) {
    const json* value = find_member(group, key);
    std::int64_t n = 0;
    // The narrowing to int loses nothing, since n already lies within the int bounds lo..hi.
    if (value && clamped_whole(*value, round, lo, hi, n)) field = static_cast<int>(n);
}

bool is_ascii_alnum(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool is_hex_digit(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

}  // namespace

// Callers must test for null before passing the result on, as the readers take the group by
// reference.
const json* find_group(const json& document, std::string_view key) {
    const json* value = find_member(document, key);
    return value && value->is_object() ? value : nullptr;
}

void read_rounded_int(const json& group, std::string_view key, int& field, int lo, int hi) {
    read_whole(group, key, field, lo, hi, true);
}

void read_truncated_int(const json& group, std::string_view key, int& field, int lo, int hi) {
    read_whole(group, key, field, lo, hi, false);
}

bool read_rounded_number(const json& group, std::string_view key, int& value) {
    const json* member = find_member(group, key);
    std::int64_t n = 0;
    // The full int range serves as the bounds, so 3e9 saturates to 2147483647 instead of being
    // refused; false means only a missing key or a non-number.
    if (!member || !clamped_whole(*member, true, INT32_MIN, INT32_MAX, n)) return false;
    value = static_cast<int>(n);
    return true;
}

bool read_truncated_number(const json& group, std::string_view key, int& value) {
    const json* member = find_member(group, key);
    std::int64_t n = 0;
    if (!member || !clamped_whole(*member, false, INT32_MIN, INT32_MAX, n)) return false;
    value = static_cast<int>(n);
    return true;
}

bool read_float_number(const json& group, std::string_view key, float& value) {
    const json* member = find_member(group, key);
    if (!member || !member->is_number()) return false;
    const double d = member->get<double>();
    // Doubles below FLT_MAX plus half a float step round to FLT_MAX; from there on they round to infinity
    // (converted here without the cast, whose result is undefined out of range).
    constexpr double kFloatEdge = static_cast<double>(FLT_MAX) + 0x1p103;
    // NaN compares false with everything and would fall through to the plain cast, so it is picked
    // out first.
    if (std::isnan(d))
        value = std::numeric_limits<float>::quiet_NaN();
    else if (std::fabs(d) >= kFloatEdge)
        value = d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    else
        value = static_cast<float>(d);
    return true;
}

bool read_fraction(const json& group, std::string_view key, float& field, float lo, float hi) {
    float value = 0.0f;
    if (!read_float_number(group, key, value)) return false;
    // Every non-finite value goes to lo, even a positive one: with 0..1, 1e300 gives 0, where
    // read_signed_fraction gives 1.
    field = std::isfinite(value) ? std::clamp(value, lo, hi) : lo;
    return true;
}

void read_seed(const json& group, std::string_view key, std::uint32_t& field) {
    const json* value = find_member(group, key);
    // Negative integers and floating values such as 5.0 are ignored, not converted.
    if (!value || !value->is_number_unsigned()) return;
    const auto low = static_cast<std::uint32_t>(value->get<std::uint64_t>() & 0xFFFFFFFFu);
    // The test runs on the low 32 bits, so 4294967296 (low bits 0) is stored as 1 and 4294967303
    // as 7.
    field = low <= 1u ? 1u : low;
}

void read_switch(const json& group, std::string_view key, bool& field) {
    const json* value = find_member(group, key);
    if (value && value->is_boolean()) field = value->get<bool>();
}

void read_enum(const json& group, std::string_view key, std::string& field, TextValidator valid) {
    if (const std::string* text = find_string(group, key); text && valid(*text)) field = *text;
}

void read_free_text(const json& group, std::string_view key, std::string& field, std::size_t max_bytes) {
    if (const std::string* text = find_string(group, key)) {
        // The cut is a view into the document's string; the field gets its own copy.
        const std::string_view cut = utf8_cut(*text, max_bytes);
        if (!cut.empty()) field = std::string(cut);
    }
}

void read_free_text_or_empty(const json& group, std::string_view key, std::string& field, std::size_t max_bytes) {
    if (const std::string* text = find_string(group, key)) field = std::string(utf8_cut(*text, max_bytes));
}

void read_whole_text(const json& group, std::string_view key, std::string& field, std::size_t min_bytes,
                     std::size_t max_bytes) {
    // Both bounds are inclusive and count bytes, so a non-ASCII character weighs more than one.
    if (const std::string* text = find_string(group, key); text && text->size() >= min_bytes && text->size() <= max_bytes)
        field = *text;
}

void read_cut_checked(const json& group, std::string_view key, std::string& field, std::size_t max_bytes,
                      TextValidator valid) {
    if (const std::string* text = find_string(group, key)) {
        const std::string_view cut = std::string_view(*text).substr(0, max_bytes);
        // Only the kept bytes are judged: with a limit of 48, a bad character at byte 60 does not
        // stop the first 48 from being stored.
        if (valid(cut)) field = std::string(cut);
    }
}

void read_identifier_field(const json& group, std::string_view key, std::string& field) {
    read_cut_checked(group, key, field, 48, [](std::string_view cut) { return is_identifier(cut); });
}

void read_hex_color_field(const json& group, std::string_view key, std::string& field) {
    if (const std::string* text = find_string(group, key); text && is_hex_color(*text)) field = *text;
}

void read_lowered_letters(const json& group, std::string_view key, std::string& field, std::size_t count) {
    const std::string* text = find_string(group, key);
    if (!text || text->size() != count) return;
    // Works on a copy so that a bad byte found midway leaves the field untouched: with count 2,
    // "TR" stores "tr" and "T1" changes nothing.
    std::string lowered = *text;
    for (char& ch : lowered) {
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
        else if (ch < 'a' || ch > 'z')
            return;
    }
    field = std::move(lowered);
}

bool is_hex_digits(std::string_view text) {
    for (const char ch : text)
        if (!is_hex_digit(static_cast<unsigned char>(ch))) return false;
    return true;
}

bool is_letter_digit_hyphen(std::string_view text) {
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (!is_ascii_alnum(c) && c != '-') return false;
    }
    return true;
}

void read_hex_color_lowered(const json& group, std::string_view key, std::string& field) {
    const std::string* text = find_string(group, key);
    if (!text || !is_hex_color(*text)) return;
    // Already validated, so the field can be lowered in place; "#A0B1CF" becomes "#a0b1cf".
    field = *text;
    for (char& c : field)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
}

void read_truncated_choice(const json& group, std::string_view key, int& field, std::initializer_list<int> allowed) {
    int value = 0;
    // Cutting comes before the comparison, so 3.9 matches an allowed 3.
    if (!read_truncated_number(group, key, value)) return;
    for (const int a : allowed)
        if (a == value) field = value;
}

bool read_signed_fraction(const json& group, std::string_view key, float& field, float lo, float hi) {
    float value = 0.0f;
    if (!read_float_number(group, key, value)) return false;
    // Only NaN needs its own case, as std::clamp already sends each infinity to the bound of its
    // sign.
    field = std::isnan(value) ? lo : std::clamp(value, lo, hi);
    return true;
}

bool one_of(std::string_view text, std::initializer_list<std::string_view> words) {
    for (const std::string_view w : words)
        if (w == text) return true;
    return false;
}

bool is_listed(std::span<const std::string_view> words, std::string_view text) {
    return std::find(words.begin(), words.end(), text) != words.end();
}

bool is_hex_color(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return false;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!is_hex_digit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

bool is_identifier(std::string_view text, std::size_t max_bytes) {
    if (text.empty() || text.size() > max_bytes) return false;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (!is_ascii_alnum(c) && c != '-' && c != '_') return false;
    }
    return true;
}

double finite_or(float value, float if_not_finite) {
    return static_cast<double>(std::isfinite(value) ? value : if_not_finite);
}

double finite_within(float value, float lo, float hi) {
    if (std::isnan(value)) return static_cast<double>(lo);
    if (std::isinf(value)) return static_cast<double>(value > 0 ? hi : lo);
    // A finite value is widened as it is, without being held to lo..hi.
    return static_cast<double>(value);
}

std::string format_fixed2(double value) {
    // The longest finite double in this form takes 313 characters: a sign, 309 digits, the point
    // and two decimals.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    // std::to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buffer, result.ptr);
}

}  // namespace quor::jov::detail
