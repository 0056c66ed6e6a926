// Shared reader steps of the lab configuration documents (include from .cpp files of this folder only):
// tag check, then one key at a time, each clamped, a wrong type ending the read.
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace quor::jov::lab_detail {

/// The parsed document when the text is a JSON object whose "format" is exactly `tag`; none otherwise.
std::optional<nlohmann::json> parse_tagged_object(std::string_view text, std::string_view tag);

/// One number field: the key's value (or `missing` when the key is absent) clamped to lo..hi into
/// `field`. False, with `field` untouched, when the key holds anything but a number.
bool read_clamped_number(const nlohmann::json& doc, const char* key, float& field, float lo, float hi,
                         float missing);

/// Row of a number field table: key, member, range.
template <typename Config>
struct LabNumberField {
    const char* key;
    float Config::*member;
    float lo;
    float hi;
};

/// Applies the rows in order, each keeping the current value when its key is missing; stops with false
/// at the first key of the wrong type (earlier rows stay applied).
template <typename Config, std::size_t N>
bool apply_number_fields(const nlohmann::json& doc, Config& config, const LabNumberField<Config> (&rows)[N]) {
    for (const auto& row : rows)
        if (!read_clamped_number(doc, row.key, config.*row.member, row.lo, row.hi, config.*row.member)) return false;
    return true;
}

}  // namespace quor::jov::lab_detail
