// Shared JSON helpers for document writers and readers (include from .cpp files only).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace quor::detail {

/// Replaces every non-finite number in the tree with 0, so a written document always reads back.
void json_replace_non_finite(nlohmann::json& j);
/// Two-space pretty print, invalid UTF-8 replaced, non-finite numbers written as 0; never throws.
std::string json_dump_pretty(const nlohmann::json& j);
/// Compact print with the same rules as json_dump_pretty.
std::string json_dump_compact(const nlohmann::json& j);
/// Parses text; empty result with the library's message in *error when it is not JSON.
std::optional<nlohmann::json> json_parse(const std::string& text, std::string* error = nullptr);

/// Integer view of a JSON number or boolean: integers saturate to int64, floats truncate toward
/// zero and saturate (NaN gives 0). Empty for any other type.
std::optional<std::int64_t> json_to_i64_saturating(const nlohmann::json& j);
/// Same as json_to_i64_saturating for unsigned targets: negatives give 0, large values saturate.
std::optional<std::uint64_t> json_to_u64_saturating(const nlohmann::json& j);
/// Double view of a JSON number or boolean; empty for any other type.
std::optional<double> json_to_double(const nlohmann::json& j);

}  // namespace quor::detail
