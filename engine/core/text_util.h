// Locale-independent text helpers: ASCII classes, "C"-locale number printing and parsing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quor::detail {

/// ASCII-only lower case; other bytes unchanged.
constexpr char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
/// ASCII-only upper case; other bytes unchanged.
constexpr char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
/// Blank, tab, newline, vertical tab, form feed or carriage return.
constexpr bool ascii_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool ascii_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool ascii_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
/// Lower-cased copy (ASCII only).
std::string ascii_lower(std::string_view s);
/// Copy without leading and trailing ASCII blanks.
std::string_view ascii_trim(std::string_view s);
/// Bytes inserted, deleted or replaced to turn `a` into `b` (0 for equal texts).
std::size_t edit_distance(std::string_view a, std::string_view b);

/// printf-style formatting of one double in the "C" locale, e.g. format_c("%.9g", 0.5) == "0.5".
std::string format_c(const char* fmt, double value);
/// strtod in the "C" locale over the whole text: leading blanks, hex and "inf"/"nan" as strtod takes
/// them; empty when nothing or not everything (trailing blanks allowed) was consumed.
std::optional<double> parse_double_c(std::string_view text);
/// The text cut back to at most max_bytes, never inside a UTF-8 character.
std::string_view utf8_truncate(std::string_view text, std::size_t max_bytes);
/// Text percent-encoded for a URL: "A"–"Z", "a"–"z", "0"–"9", "-", ".", "_", "~" and the bytes of
/// also_plain stay; every other byte becomes "%" and two upper-case hexadecimal digits.
std::string percent_encode(std::string_view text, std::string_view also_plain = {});

}  // namespace quor::detail
