// Locale-independent text helpers: ASCII classes, "C"-locale number printing and parsing.
#pragma once

#include <cstddef>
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

/// One UTF-8 character at the start of a text: its code point and its byte count, which is 0 when the bytes there
/// are no well-formed character (an empty text, a stray or missing continuation byte, an overlong form such as
/// C0 80 for NUL, a surrogate, a code point past U+10FFFF).
struct Utf8Char {
    char32_t code_point = 0;
    std::size_t bytes = 0;
};
Utf8Char utf8_first_char(std::string_view text);
/// True when the whole text is well-formed UTF-8.
bool utf8_well_formed(std::string_view text);
/// A control character: the C0 controls, DEL and the C1 controls U+0080–U+009F.
constexpr bool control_code_point(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }

/// Stands for each byte printable_text leaves out.
inline constexpr char kUnprintableByte = '?';
/// No cut: the whole text is printed.
inline constexpr std::size_t kWholeText = static_cast<std::size_t>(-1);

/// Text from outside (a path, an entry name, a key, an argument, a title) made fit to print inside one line of
/// our own: well-formed UTF-8 characters other than control characters stay as they are; every other byte
/// becomes kUnprintableByte, one for one: the C0 controls (NUL, tab, the line breaks, ESC …), DEL, the C1
/// controls U+0080–U+009F (both as their two-byte characters and as stray bytes) and each byte of ill-formed
/// UTF-8, overlong forms included. The result is well-formed UTF-8 with no control character, so it can
/// neither end a line nor start a terminal sequence. Before that the text is cut to at most max_bytes, back to
/// the start of the character (or the stray byte) the cut would split.
std::string printable_text(std::string_view text, std::size_t max_bytes = kWholeText);

/// Most bytes of an outside value a message repeats.
inline constexpr std::size_t kEchoedValueBytes = 64;
/// Most bytes of a diagnosis from outside code (a driver's or a parser's message) a line repeats: more than a
/// value's, as it is read to find a fault.
inline constexpr std::size_t kEchoedDiagnosisBytes = 1024;
/// No quote marks around an echoed value.
inline constexpr char kNoQuote = '\0';
/// An outside value repeated in a message (a path in an error line too): printable_text cut to max_bytes, in
/// `quote` marks (a backslash before an embedded quote mark or backslash; none of either for kNoQuote); a cut
/// value is followed by "... (<length> bytes)".
std::string echoed_value(std::string_view value, char quote = '"', std::size_t max_bytes = kEchoedValueBytes);
/// A path (of the file system, or of an entry in an archive) repeated in a message: as echoed_value, except that a cut
/// keeps the path's end, where its file's name and the folders nearest it are: "..." and at most max_bytes of the
/// printable path's last bytes, from the first whole folder or name that fits (the name's own last bytes when the
/// name alone is longer), then " (<length> bytes)", e.g. "...QuorGameStudio-4.92.5/bin/shaders/instanced.wgsl (87
/// bytes)". A path that fits prints as echoed_value prints it.
std::string echoed_path(std::string_view path, char quote = '"', std::size_t max_bytes = kEchoedValueBytes);
/// Text percent-encoded for a URL: "A"–"Z", "a"–"z", "0"–"9", "-", ".", "_", "~" and the bytes of
/// also_plain stay; every other byte becomes "%" and two upper-case hexadecimal digits.
std::string percent_encode(std::string_view text, std::string_view also_plain = {});

}  // namespace quor::detail
