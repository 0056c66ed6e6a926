/*
 * Turns JSON trees into text and outside text into trees, using the nlohmann library. Printing
 * swaps NaN and infinities for a number on a copy, so the caller's tree stays as it was. Parsing
 * scans the raw text for its nesting depth before the library sees it, and the parse functions
 * differ in how they report failure. The number converters saturate where a plain cast would wrap
 * or be undefined. JsonTextWriter builds no tree: it appends to the caller's string, and its
 * methods share a stack of open containers and a flag saying that the separator is already dealt
 * with.
 */
#include "engine/core/json_util.h"

#include <array>
#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>

namespace quor::detail {

void json_replace_non_finite(nlohmann::json& j) {
    if (j.is_number_float()) {
        // Assigning an int also changes the node's type, so it prints as 0, where a float node
        // would print as 0.0.
        if (!std::isfinite(j.get<double>())) j = 0;
    } else if (j.is_structured()) {
        for (auto& child : j) json_replace_non_finite(child);
    }
}

void json_replace_non_finite(nlohmann::json& j, double fallback) {
    if (j.is_number_float()) {
        if (!std::isfinite(j.get<double>())) j = fallback;
    } else if (j.is_structured()) {
        for (auto& child : j) json_replace_non_finite(child, fallback);
    }
}

namespace {
bool has_non_finite(const nlohmann::json& j) {
    if (j.is_number_float()) return !std::isfinite(j.get<double>());
    if (j.is_structured()) {
        for (const auto& child : j)
            if (has_non_finite(child)) return true;
    }
    return false;
}

std::string dump_clean(const nlohmann::json& j, int indent) {
    // A tree with only finite numbers is printed directly and costs no copy. The library prints
    // NaN and infinities as null, which would read back as another type, so they have to be
    // replaced before dump.
    if (!has_non_finite(j)) return j.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
    nlohmann::json copy = j;
    json_replace_non_finite(copy);
    return copy.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

std::string json_dump_pretty(const nlohmann::json& j) { return dump_clean(j, 2); }

std::string json_dump_pretty(const nlohmann::json& j, double non_finite) {
    constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
    if (!has_non_finite(j)) return j.dump(2, ' ', false, kReplace);
    nlohmann::json copy = j;
    json_replace_non_finite(copy, non_finite);
    return copy.dump(2, ' ', false, kReplace);
}

std::string json_dump_compact(const nlohmann::json& j) { return dump_clean(j, -1); }

// Counts open brackets in one pass without recursion or allocation. Bracket kinds are not matched
// against each other, and a closer at depth 0 is ignored so that the unsigned count cannot wrap.
// With max_depth 1, the text [[ gives 1, the offset of the second bracket.
std::size_t json_depth_overrun(std::string_view text, std::size_t max_depth) {
    // Bytes that matter outside strings: brackets and the quote that opens a string.
    static constexpr auto kSpecial = [] {
        std::array<bool, 256> t{};
        for (const unsigned char c : {'"', '[', ']', '{', '}'}) t[c] = true;
        return t;
    }();
    const char* const begin = text.data();
    const char* p = begin;
    const char* const end = begin + text.size();
    std::size_t depth = 0;
    while (p < end) {
        while (p < end && !kSpecial[static_cast<unsigned char>(*p)]) ++p;
        if (p == end) break;
        const char c = *p++;
        if (c == '"') {
            // Skip to the closing quote: one not preceded by an odd run of backslashes.
            for (;;) {
                const void* q = std::memchr(p, '"', static_cast<std::size_t>(end - p));
                // An unterminated string runs to the end of the text, so no later bracket can
                // count.
                if (!q) return std::string_view::npos;
                const char* quote = static_cast<const char*>(q);
                const char* b = quote;
                while (b > p && b[-1] == '\\') --b;
                p = quote + 1;
                if (((quote - b) & 1) == 0) break;
            }
        } else if (c == '[' || c == '{') {
            // p has already moved past the bracket, hence the - 1.
            if (++depth > max_depth) return static_cast<std::size_t>(p - 1 - begin);
        } else if (depth > 0) {
            --depth;
        }
    }
    return std::string_view::npos;
}

void json_check_depth(std::string_view text) {
    const std::size_t at = json_depth_overrun(text, kJsonMaxDepth);
    // The library counts bytes from 1 in its parse errors, so the zero-based offset is raised by
    // one.
    if (at != std::string_view::npos)
        throw nlohmann::json::parse_error::create(
            101, at + 1, "nesting deeper than " + std::to_string(kJsonMaxDepth) + " levels", nullptr);
}

nlohmann::json json_parse_bounded(std::string_view text, bool ignore_comments) {
    // Has to come before the parse. The tree walkers here, such as has_non_finite and
    // JsonTextWriter::value, call themselves once per level, so this limit also bounds their stack
    // use on trees parsed here.
    json_check_depth(text);
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, true, ignore_comments);
}

// Text that nests too deep and text that is malformed give the same discarded value, so callers
// test is_discarded() and get no reason.
nlohmann::json json_parse_bounded_or_discarded(std::string_view text) {
    if (json_depth_overrun(text, kJsonMaxDepth) != std::string_view::npos)
        return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
}

// Catches both the depth error and the parser's own errors, as they share the library's exception
// base class. On success *error is left as it was, so test the returned optional, not the message.
std::optional<nlohmann::json> json_parse(const std::string& text, std::string* error) {
    try {
        return json_parse_bounded(text);
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<std::int64_t> json_to_i64_saturating(const nlohmann::json& j) {
    if (j.is_boolean()) return j.get<bool>() ? 1 : 0;
    // Must be tested before is_number_integer(), which is also true for unsigned values; a value
    // above the int64 maximum would then wrap to a negative number.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::numeric_limits<std::int64_t>::max();
        return static_cast<std::int64_t>(u);
    }
    if (j.is_number_integer()) return j.get<std::int64_t>();
    if (j.is_number_float()) {
        const double d = j.get<double>();
        if (std::isnan(d)) return 0;
        // As a double this literal rounds up to 2^63, the first value that no longer fits, so >=
        // stops every cast that would be undefined. The lower bound, -2^63, is exact.
        if (d >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
        if (d <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

std::optional<std::uint64_t> json_to_u64_saturating(const nlohmann::json& j) {
    if (j.is_number_unsigned()) return j.get<std::uint64_t>();
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // Fractions below zero end here too: -0.5 gives 0.
        if (std::isnan(d) || d <= 0.0) return 0;
        if (d >= 18446744073709551615.0) return std::numeric_limits<std::uint64_t>::max();
        return static_cast<std::uint64_t>(d);
    }
    // Signed integers, booleans and non-numbers are left at this point. The signed converter
    // handles them, and a result such as -5 is raised to 0.
    const auto i = json_to_i64_saturating(j);
    if (!i) return std::nullopt;
    return *i < 0 ? 0 : static_cast<std::uint64_t>(*i);
}

std::optional<double> json_to_double(const nlohmann::json& j) {
    if (j.is_boolean()) return j.get<bool>() ? 1.0 : 0.0;
    if (j.is_number()) return j.get<double>();
    return std::nullopt;
}

// --- direct text writer ---------------------------------------------------------------------------

void JsonTextWriter::newline_indent(std::size_t depth) {
    if (indent_ < 0) return;
    out_ += '\n';
    out_.append(depth * static_cast<std::size_t>(indent_), ' ');
}

// Every value and key starts here. Right after a key the value stays on the key's line, and at the
// top level nothing is written. Otherwise a comma goes before all but the first item, then the
// line break. With indent 2, the items 1 and 2 give "[", "  1,", "  2", "]" on four lines; the
// compact form gives [1,2].
void JsonTextWriter::next_item() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (has_items_.empty()) return;
    if (has_items_.back()) out_ += ',';
    has_items_.back() = true;
    newline_indent(has_items_.size());
}

// Needs an open container. The level is popped before the indent is written, so the bracket lines
// up with the line that opened it. An empty container gets no line break and prints as [] or {}.
void JsonTextWriter::close(char bracket) {
    const bool any = has_items_.back();
    has_items_.pop_back();
    if (any) newline_indent(has_items_.size());
    out_ += bracket;
}

void JsonTextWriter::begin_object() {
    next_item();
    out_ += '{';
    // Pushed after next_item(), which has to count the new object as an item of its parent, not of
    // itself.
    has_items_.push_back(false);
}

void JsonTextWriter::end_object() { close('}'); }

void JsonTextWriter::begin_array() {
    next_item();
    out_ += '[';
    has_items_.push_back(false);
}

void JsonTextWriter::end_array() { close(']'); }

namespace {
// Text that needs no escaping and is valid UTF-8 as it stands: printable ASCII without quote or backslash.
bool plain_ascii(std::string_view s) {
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7f || c == '"' || c == '\\') return false;
    }
    return true;
}

// Plain text is copied between quotes; anything else goes through the library's own dump, so
// escapes and replaced UTF-8 match what the tree printers write.
void append_string(std::string& out, std::string_view s) {
    if (plain_ascii(s)) {
        out += '"';
        out.append(s);
        out += '"';
        return;
    }
    out += nlohmann::json(std::string(s)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

void JsonTextWriter::key(std::string_view k) {
    next_item();
    append_string(out_, k);
    out_ += indent_ < 0 ? ":" : ": ";
    after_key_ = true;
}

void JsonTextWriter::number(double v) {
    next_item();
    // The library's to_chars takes finite values only.
    if (!std::isfinite(v)) v = 0.0;
    char buf[64];
    char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, static_cast<std::size_t>(end - buf));
}

void JsonTextWriter::integer(std::int64_t v) {
    next_item();
    // The longest int64 text, -9223372036854775808, has 20 characters, so the conversion cannot
    // run out of room and r.ec needs no check.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

void JsonTextWriter::unsigned_integer(std::uint64_t v) {
    next_item();
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

void JsonTextWriter::boolean(bool v) {
    next_item();
    out_ += v ? "true" : "false";
}

void JsonTextWriter::string(std::string_view v) {
    next_item();
    append_string(out_, v);
}

void JsonTextWriter::separate() {
    next_item();
    // Setting the flag makes the next value call skip its separator, which was just written;
    // without it a second comma would appear.
    after_key_ = true;
}

// The text is neither escaped nor indented again, so line breaks inside it must already carry the
// indent of this depth.
void JsonTextWriter::verbatim(std::string_view text) {
    next_item();
    out_.append(text);
}

void JsonTextWriter::value(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::object:
            begin_object();
            // The library's default object type keeps its keys sorted, which gives the byte order
            // the writer expects.
            for (auto it = j.begin(); it != j.end(); ++it) {
                key(it.key());
                value(it.value());
            }
            end_object();
            return;
        case nlohmann::json::value_t::array:
            begin_array();
            for (const auto& e : j) value(e);
            end_array();
            return;
        case nlohmann::json::value_t::string: string(j.get_ref<const std::string&>()); return;
        case nlohmann::json::value_t::boolean: boolean(j.get<bool>()); return;
        case nlohmann::json::value_t::number_integer: integer(j.get<std::int64_t>()); return;
        case nlohmann::json::value_t::number_unsigned: unsigned_integer(j.get<std::uint64_t>()); return;
        case nlohmann::json::value_t::number_float: number(j.get<double>()); return;
        // Besides null, binary and discarded values also end up here.
        default:
            next_item();
            out_ += "null";
            return;
    }
}

}  // namespace quor::detail
