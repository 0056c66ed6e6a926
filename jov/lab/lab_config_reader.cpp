/*
 * Parses a lab configuration text, accepts it by its format tag and reads single numbers from it,
 * so that a config can refuse a foreign document before a field changes.
 */
#include "jov/lab/lab_config_reader.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/core/numeric.h"

namespace quor::jov::lab_detail {

std::optional<nlohmann::json> parse_tagged_object(std::string_view text, std::string_view tag) {
    auto doc = quor::detail::json_parse(std::string(text));
    if (!doc || !doc->is_object()) return std::nullopt;
    const auto it = doc->find("format");
    if (it == doc->end() || !it->is_string() || it->get_ref<const std::string&>() != tag) return std::nullopt;
    return doc;
}

bool read_clamped_number(const nlohmann::json& doc, const char* key, float& field, float lo, float hi,
                         float missing) {
    const auto it = doc.find(key);
    double value = missing;
    if (it != doc.end()) {
        if (!it->is_number()) return false;
        value = it->get<double>();
    }
    // The clamp runs in double before narrowing, so 1e300 becomes hi instead of overflowing the
    // float.
    field = static_cast<float>(clamp_non_finite_low(value, lo, hi));
    return true;
}

}  // namespace quor::jov::lab_detail
