/*
 * Builds a flat JSON object as text, one field per line. The typed adders turn their value into a
 * JSON literal and hand it to line(), which escapes the key, puts the separator in front and
 * returns the writer so that calls can be chained. finish() wraps the collected body in braces
 * without changing it, so it can be called more than once.
 */
#include "jov/rules/common/audit_lines.h"

#include <cmath>

#include "engine/core/text_util.h"

namespace quor::jov {

namespace {

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not valid.
std::size_t utf8_sequence_length(std::string_view text, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) return 1;
    std::size_t len = 0;
    // These bounds apply to the second byte alone; later bytes take the full 0x80 to 0xBF range.
    unsigned char lo = 0x80, hi = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        // After 0xE0 a lower second byte would be overlong, and after 0xED a higher one would
        // encode a surrogate: ED A0 80 gives 0.
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // Tested before the loop so that text[i + k] stays inside the view; a sequence cut off by the
    // end of the text is invalid.
    if (i + len > text.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        const unsigned char l = k == 1 ? lo : 0x80, h = k == 1 ? hi : 0xBF;
        if (b < l || b > h) return 0;
    }
    return len;
}

}  // namespace

std::string json_escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t len = utf8_sequence_length(text, i);
            if (len == 0) {
                out += "\xEF\xBF\xBD";
                // One byte is skipped, not a whole sequence, so a good character after a bad byte
                // survives: C3 followed by A gives U+FFFD and then A.
                ++i;
            } else {
                out.append(text.substr(i, len));
                i += len;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    // Two hex digits complete the escape: 0x1F has high digit 1 and low digit f,
                    // giving 001f.
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    return out;
}

std::string format_g(double value, double fallback) {
    // The fallback is tested too, since nan or inf from %g would not be valid JSON.
    if (!std::isfinite(value)) value = std::isfinite(fallback) ? fallback : 0.0;
    return quor::detail::format_c("%g", value);
}

AuditLineWriter& AuditLineWriter::line(std::string_view key, std::string_view value) {
    if (any_) body_ += ",\n";
    any_ = true;
    body_ += "  \"";
    body_ += json_escape(key);
    body_ += "\": ";
    // The value goes in unescaped, so text() has to quote and escape its own before calling.
    body_ += value;
    return *this;
}

AuditLineWriter& AuditLineWriter::text(std::string_view key, std::string_view value) {
    return line(key, "\"" + json_escape(value) + "\"");
}

AuditLineWriter& AuditLineWriter::number(std::string_view key, double value, double fallback) {
    return line(key, format_g(value, fallback));
}

AuditLineWriter& AuditLineWriter::integer(std::string_view key, std::int64_t value) {
    return line(key, std::to_string(value));
}

AuditLineWriter& AuditLineWriter::unsigned_integer(std::string_view key, std::uint64_t value) {
    return line(key, std::to_string(value));
}

AuditLineWriter& AuditLineWriter::boolean(std::string_view key, bool value) {
    return line(key, value ? "true" : "false");
}

AuditLineWriter& AuditLineWriter::raw(std::string_view key, std::string_view literal) { return line(key, literal); }

std::string AuditLineWriter::finish() const { return any_ ? "{\n" + body_ + "\n}" : std::string("{\n}"); }

}  // namespace quor::jov
