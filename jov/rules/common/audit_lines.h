// Hand-written audit documents: "{", one `  "key": value` line per field, "}" without a final newline.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// JSON string body of a text: escapes `"`, `\` and bytes below 0x20; invalid UTF-8 becomes U+FFFD.
/// Plain ids come back byte for byte.
std::string json_escape(std::string_view text);
/// A double as "%g" prints it in the "C" locale (six significant digits); non-finite gives `fallback`.
std::string format_g(double value, double fallback = 0.0);

/// Builds a hand-written audit document line by line, keys in the order they are added.
class AuditLineWriter {
public:
    /// `"key": "text"` with the text escaped.
    AuditLineWriter& text(std::string_view key, std::string_view value);
    /// `"key": number` in "%g" form; a non-finite value is written as `fallback`.
    AuditLineWriter& number(std::string_view key, double value, double fallback = 0.0);
    /// `"key": integer` in plain decimal.
    AuditLineWriter& integer(std::string_view key, std::int64_t value);
    /// `"key": integer` in plain decimal, unsigned.
    AuditLineWriter& unsigned_integer(std::string_view key, std::uint64_t value);
    /// `"key": true` or `false`.
    AuditLineWriter& boolean(std::string_view key, bool value);
    /// `"key": literal` with the literal written as given (a nested value the caller already wrote).
    AuditLineWriter& raw(std::string_view key, std::string_view literal);
    /// The document: "{\n", the lines joined by ",\n", "\n}" (just "{\n}" without lines).
    std::string finish() const;

private:
    AuditLineWriter& line(std::string_view key, std::string_view value);
    std::string body_;
    bool any_ = false;
};

}  // namespace quor::jov
