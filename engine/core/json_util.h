// Shared JSON helpers for document writers and readers (include from .cpp files only).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace quor::detail {

/// Replaces every non-finite number in the tree with the integer 0, so a written document always reads back.
void json_replace_non_finite(nlohmann::json& j);
/// Replaces every non-finite number in the tree with the floating-point number `fallback`, recursively.
void json_replace_non_finite(nlohmann::json& j, double fallback);
/// Two-space pretty print, invalid UTF-8 replaced, non-finite numbers written as the integer 0; never throws.
std::string json_dump_pretty(const nlohmann::json& j);
/// Two-space pretty print with sorted keys as above, non-finite numbers written as the floating-point number
/// `non_finite` (0.0 prints "0.0": the rule models' documents, whose writers store field defaults first).
std::string json_dump_pretty(const nlohmann::json& j, double non_finite);
/// Compact print with the same rules as json_dump_pretty.
std::string json_dump_compact(const nlohmann::json& j);
/// Deepest nesting of arrays and objects a reader of outside JSON accepts.
inline constexpr std::size_t kJsonMaxDepth = 256;
/// Byte offset of the bracket that opens level max_depth + 1, or npos when the text nests no deeper
/// (strings are skipped; the text need not be valid JSON).
std::size_t json_depth_overrun(std::string_view text, std::size_t max_depth = kJsonMaxDepth);
/// Throws the parse_error json_parse_bounded gives for text nesting deeper than kJsonMaxDepth; returns
/// for any other text.
void json_check_depth(std::string_view text);
/// nlohmann::json::parse of outside text with nesting limited to kJsonMaxDepth: throws the library's
/// parse_error ("nesting deeper than 256 levels") before building anything for deeper text.
nlohmann::json json_parse_bounded(std::string_view text, bool ignore_comments = false);
/// json_parse_bounded that answers a discarded value instead of throwing.
nlohmann::json json_parse_bounded_or_discarded(std::string_view text);
/// Parses text (nesting limited as json_parse_bounded); empty result with the library's message in
/// *error when it is not JSON or nests too deep.
std::optional<nlohmann::json> json_parse(const std::string& text, std::string* error = nullptr);

/// Integer view of a JSON number or boolean: integers saturate to int64, floats truncate toward
/// zero and saturate (NaN gives 0). Empty for any other type.
std::optional<std::int64_t> json_to_i64_saturating(const nlohmann::json& j);
/// Same as json_to_i64_saturating for unsigned targets: negatives give 0, large values saturate.
std::optional<std::uint64_t> json_to_u64_saturating(const nlohmann::json& j);
/// Double view of a JSON number or boolean; empty for any other type.
std::optional<double> json_to_double(const nlohmann::json& j);

/// Writes JSON text directly, byte for byte as json_dump_pretty (two-space indent) or json_dump_compact
/// would print the same values: numbers in the library's shortest form, strings with invalid UTF-8
/// replaced. Object keys are written in the order given, so a caller gives them in byte order.
/// Non-finite numbers are written as 0; writers pass the field's default through finite_or first.
class JsonTextWriter {
public:
    /// Appends to out; indent 2 gives the pretty form, -1 the compact form.
    explicit JsonTextWriter(std::string& out, int indent = 2) : out_(out), indent_(indent) {}

    void begin_object();
    void end_object();
    void begin_array();
    void end_array();
    /// The next member's key; its value follows with one of the value calls.
    void key(std::string_view k);

    void number(double v);
    void integer(std::int64_t v);
    void unsigned_integer(std::uint64_t v);
    void boolean(bool v);
    void string(std::string_view v);
    /// A whole tree, as the library would print it at this place.
    void value(const nlohmann::json& j);
    /// Starts the next item of the open array or object (its separator and line break), so that the caller can
    /// see where the item's own text begins; the next value call writes the item.
    void separate();
    /// A value whose text was written before by a writer of the same form at the same depth, taken as it is.
    void verbatim(std::string_view text);

private:
    void next_item();
    void close(char bracket);
    void newline_indent(std::size_t depth);

    std::string& out_;
    int indent_;
    std::vector<bool> has_items_;  // one per open container
    bool after_key_ = false;
};

}  // namespace quor::detail
