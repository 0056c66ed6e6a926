/*
 * Implements the text helpers that must behave the same whatever locale the process runs in.
 * Number printing and parsing share one "C" locale object. The UTF-8 functions all rest on
 * utf8_first_char, which judges one character at a time: printable_text uses it to replace unfit
 * bytes without changing the byte count, and the two echo functions rely on that count to detect a
 * cut and find a path's end.
 */
#include "engine/core/text_util.h"

#include <locale.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quor::detail {

namespace {
// Created on first use and kept for the life of the program; initialisation of a local static is
// thread-safe.
locale_t c_locale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return loc;
}
}  // namespace

std::string ascii_lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = ascii_lower(c);
    return out;
}

// The result is a view into the caller's text, so it is valid only as long as that text is. A text
// of blanks alone gives an empty view.
std::string_view ascii_trim(std::string_view s) {
    while (!s.empty() && ascii_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && ascii_space(s.back())) s.remove_suffix(1);
    return s;
}

// Levenshtein distance with one table row instead of the full matrix, so memory grows with b only.
// For "ab" and "b" the row goes from 0 1 to 1 1 to 2 1, and the answer is its last entry, 1.
std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before the overwrite, because the next column needs this old value as its
            // diagonal.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0u : 1u)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string format_c(const char* fmt, double value) {
    // uselocale switches the calling thread only, and the old locale must be put back before
    // returning. Without the switch, a locale with a decimal comma would print "0,5".
    const locale_t old = uselocale(c_locale());
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, fmt, value);
    std::string out;
    // snprintf returns the length without the terminator, so 63 characters still fit in buf. At 64
    // the text is printed again into 65 bytes and the terminator is then trimmed off.
    if (n >= static_cast<int>(sizeof buf)) {
        out.resize(static_cast<std::size_t>(n) + 1);
        std::snprintf(out.data(), out.size(), fmt, value);
        out.resize(static_cast<std::size_t>(n));
    } else if (n > 0) {
        out.assign(buf, static_cast<std::size_t>(n));
    }
    uselocale(old);
    return out;
}

std::optional<double> parse_double_c(std::string_view text) {
    const std::string s(text);
    char* end = nullptr;
    const double v = strtod_l(s.c_str(), &end, c_locale());
    // strtod leaves end at the start when it found no number, as for an empty or blank text.
    if (end == s.c_str()) return std::nullopt;
    for (const char* p = end; *p; ++p)
        if (!ascii_space(*p)) return std::nullopt;
    return v;
}

std::string_view utf8_truncate(std::string_view text, std::size_t max_bytes) {
    if (text.size() <= max_bytes) return text;
    // text[n] is the first byte left out. While it is a continuation byte the cut lies inside a
    // character and moves back: "aé" (61 C3 A9) cut to 2 bytes gives "a".
    std::size_t n = max_bytes;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return text.substr(0, n);
}

Utf8Char utf8_first_char(std::string_view text) {
    if (text.empty()) return {};
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    // The lead byte gives the length and the lowest code point of that length (anything below is overlong).
    std::size_t n = 0;
    char32_t cp = 0, least = 0;
    if ((lead & 0xE0) == 0xC0) n = 2, cp = lead & 0x1Fu, least = 0x80;
    else if ((lead & 0xF0) == 0xE0) n = 3, cp = lead & 0x0Fu, least = 0x800;
    else if ((lead & 0xF8) == 0xF0) n = 4, cp = lead & 0x07u, least = 0x10000;
    else return {};
    if (text.size() < n) return {};
    // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC, the euro sign.
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(text[k]);
        if ((c & 0xC0) != 0x80) return {};
        cp = (cp << 6) | (c & 0x3Fu);
    }
    // The lead-byte masks also let through forms such as F5, so the range is checked on the
    // finished code point.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
    return {cp, n};
}

bool utf8_well_formed(std::string_view text) {
    while (!text.empty()) {
        const std::size_t n = utf8_first_char(text).bytes;
        if (n == 0) return false;
        text.remove_prefix(n);
    }
    return true;
}

std::string printable_text(std::string_view text, std::size_t max_bytes) {
    std::string out;
    out.reserve(std::min(text.size(), max_bytes));
    std::size_t taken = 0;
    while (taken < text.size()) {
        const Utf8Char ch = utf8_first_char(text.substr(taken));
        const std::size_t n = ch.bytes == 0 ? 1 : ch.bytes;  // a byte of no character goes alone
        // taken never exceeds max_bytes, so the subtraction can't wrap, whereas taken + n could
        // when max_bytes is near its largest value.
        if (n > max_bytes - taken) break;
        const bool control = ch.bytes == 0 || control_code_point(ch.code_point);
        if (control) out.append(n, kUnprintableByte);
        else out.append(text.substr(taken, n));
        taken += n;
    }
    return out;
}

namespace {

// `shown` in `quote` marks, a backslash before an embedded quote mark or backslash (no marks for kNoQuote).
std::string in_quotes(std::string_view shown, char quote) {
    std::string q;
    if (quote != kNoQuote) q += quote;
    for (const char c : shown) {
        if (quote != kNoQuote && (c == quote || c == '\\')) q += '\\';
        q += c;
    }
    if (quote != kNoQuote) q += quote;
    return q;
}

}  // namespace

std::string echoed_value(std::string_view value, char quote, std::size_t max_bytes) {
    const std::string shown = printable_text(value, max_bytes);
    // Marks and backslashes are added after the cut, so the result may be longer than max_bytes.
    std::string q = in_quotes(shown, quote);
    // printable_text keeps the byte count: anything shorter was cut.
    if (shown.size() < value.size()) q += "... (" + std::to_string(value.size()) + " bytes)";
    return q;
}

std::string echoed_path(std::string_view path, char quote, std::size_t max_bytes) {
    if (path.size() <= max_bytes) return echoed_value(path, quote, max_bytes);
    // printable_text keeps the byte count and gives well-formed UTF-8, so its end is the path's end.
    const std::string shown = printable_text(path);
    // The path is longer than max_bytes here, so start is at least 1 and reading shown[start - 1]
    // is valid.
    std::size_t start = shown.size() - max_bytes;
    while (start < shown.size() && (static_cast<unsigned char>(shown[start]) & 0xC0) == 0x80) ++start;
    // From the first whole folder or name: a piece cut at its front says less than the piece left out.
    if (shown[start - 1] != '/') {
        // With max_bytes 8, "abc/defg/h.txt" starts at "fg/h.txt" and moves on to "h.txt". A slash
        // that ends the path is not used, as nothing would be left after it.
        const std::size_t slash = shown.find('/', start);
        if (slash != std::string::npos && slash + 1 < shown.size()) start = slash + 1;
    }
    return "..." + in_quotes(std::string_view(shown).substr(start), quote) + " (" + std::to_string(path.size()) +
           " bytes)";
}

std::string percent_encode(std::string_view text, std::string_view also_plain) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // char may be signed, and a negative value shifted right would index before kHex; as
        // unsigned, byte E9 gives "%E9".
        const auto c = static_cast<unsigned char>(ch);
        if (ascii_alpha(ch) || ascii_digit(ch) || ch == '-' || ch == '.' || ch == '_' || ch == '~' ||
            also_plain.find(ch) != std::string_view::npos) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

}  // namespace quor::detail
